// The real executable, started the way a user starts it, on a real X server:
// it creates its catalogue, shows its window at the scale the screen asks for,
// and quits cleanly when the window is closed, with nothing on stderr.
#include <QFile>
#include <QProcess>
#include <QTest>

#include "testsupport.h"
#include "xsession.h"

using qstest::findWindow;
using qstest::requestClose;
using qstest::setXftDpi;

class SmokeTest : public qstest::TestCase
{
    Q_OBJECT

private slots:
    void startsCreatesCatalogueAndQuitsCleanly_data();
    void startsCreatesCatalogueAndQuitsCleanly();
};

// The window is laid out in fixed pixels; on a screen of twice the density
// every one of them takes two, on both Qt versions.
void SmokeTest::startsCreatesCatalogueAndQuitsCleanly_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("windowSize");
    QTest::newRow("1x screen") << 96 << QSize(1037, 673);
    QTest::newRow("2x screen") << 192 << QSize(2074, 1346);
}

void SmokeTest::startsCreatesCatalogueAndQuitsCleanly()
{
    QFETCH(int, dpi);
    QFETCH(QSize, windowSize);
    const QString exe = qEnvironmentVariable("QUILLSTACK_EXE");
    QVERIFY2(QFile::exists(exe), "QUILLSTACK_EXE must name the built program");

    qstest::XServer xserver;
    QVERIFY2(xserver.isRunning(), "Xvfb is needed for this test");
    const QByteArray display = xserver.display();
    Display *dpy = XOpenDisplay(display.constData());
    QVERIFY(dpy);
    setXftDpi(dpy, dpi);

    QProcess app;
    app.setProcessEnvironment(xserver.environment());
    app.setWorkingDirectory(dir().path());
    app.start(exe, QStringList());
    QVERIFY(app.waitForStarted());

    Window window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = findWindow(dpy, DefaultRootWindow(dpy), "Quillstack")) != 0, 15000);
    QVERIFY(QFile::exists(dir().file("qskmain.db")));
    XWindowAttributes attributes;
    QVERIFY(XGetWindowAttributes(dpy, window, &attributes));
    QCOMPARE(QSize(attributes.width, attributes.height), windowSize);
    requestClose(dpy, window);
    XCloseDisplay(dpy);

    QVERIFY(app.waitForFinished(15000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    const QString err = QString::fromLocal8Bit(app.readAllStandardError());
    QVERIFY2(err.trimmed().isEmpty(), qPrintable(err));

    qstest::CheckDb db;
    QCOMPARE(db.value("SELECT count(*) FROM sqlite_master WHERE type = 'table'").toInt() >= 4, true);
}

QTEST_GUILESS_MAIN(SmokeTest)
#include "tst_smoke.moc"

// The real executable, started the way a user starts it, on a real X server:
// it creates its catalogue, shows its window, and quits cleanly when the
// window is closed, with nothing on stderr.
#include <QFile>
#include <QProcess>
#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "testsupport.h"

namespace {

Window findWindow(Display *dpy, Window parent, const char *title)
{
    Window root, up, *children = nullptr;
    unsigned int n = 0;
    Window found = 0;
    if (!XQueryTree(dpy, parent, &root, &up, &children, &n))
        return 0;
    for (unsigned int i = 0; i < n && !found; ++i) {
        char *name = nullptr;
        if (XFetchName(dpy, children[i], &name) && name) {
            if (qstrcmp(name, title) == 0)
                found = children[i];
            XFree(name);
        }
        if (!found)
            found = findWindow(dpy, children[i], title);
    }
    if (children)
        XFree(children);
    return found;
}

// What a window manager sends when the user clicks the close button.
void requestClose(Display *dpy, Window w)
{
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &ev);
    XFlush(dpy);
}

} // namespace

class SmokeTest : public QObject
{
    Q_OBJECT

private slots:
    void startsCreatesCatalogueAndQuitsCleanly();
};

void SmokeTest::startsCreatesCatalogueAndQuitsCleanly()
{
    const QString exe = qEnvironmentVariable("QUILLSTACK_EXE");
    QVERIFY2(QFile::exists(exe), "QUILLSTACK_EXE must name the built program");
    qstest::WorkDir dir;

    QProcess xvfb;
    xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    QVERIFY2(xvfb.waitForStarted(), "Xvfb is needed for this test");
    QTRY_VERIFY_WITH_TIMEOUT(xvfb.canReadLine(), 10000);
    const QByteArray display = ":" + xvfb.readLine().trimmed();

    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromLatin1(display));
    env.insert("QT_QPA_PLATFORM", "xcb");
    app.setProcessEnvironment(env);
    app.setWorkingDirectory(dir.path());
    app.start(exe, QStringList());
    QVERIFY(app.waitForStarted());

    Display *dpy = XOpenDisplay(display.constData());
    QVERIFY(dpy);
    Window window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = findWindow(dpy, DefaultRootWindow(dpy), "Quillstack")) != 0, 15000);
    QVERIFY(QFile::exists(dir.file("qskmain.db")));
    requestClose(dpy, window);
    XCloseDisplay(dpy);

    QVERIFY(app.waitForFinished(15000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    const QString err = QString::fromLocal8Bit(app.readAllStandardError());
    QVERIFY2(err.trimmed().isEmpty(), qPrintable(err));

    xvfb.terminate();
    xvfb.waitForFinished(5000);

    qstest::CheckDb db;
    QCOMPARE(db.value("SELECT count(*) FROM sqlite_master WHERE type = 'table'").toInt() >= 4, true);
}

QTEST_GUILESS_MAIN(SmokeTest)
#include "tst_smoke.moc"

// The real executable under valgrind's memcheck on a real X server, driven by
// synthetic input: the Search, Print and About dialogs are opened from the menu
// and closed again many times. No invalid access and no definite leak.
#include <QFile>
#include <QProcess>
#include <QTest>

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "testsupport.h"
#include "xsession.h"

using qstest::findWindow;
using qstest::requestClose;

namespace {

const int Rounds = 6;
// Under memcheck the program runs some thirty times slower than usual.
const int Patience = 120000;

class Driver
{
public:
    explicit Driver(Display *dpy) : m_dpy(dpy) {}

    Window waitFor(const char *title, int timeout = Patience)
    {
        Window w = 0;
        QElapsedTimer t;
        t.start();
        while (!(w = findWindow(m_dpy, DefaultRootWindow(m_dpy), title)) && t.elapsed() < timeout)
            QTest::qWait(100);
        return w;
    }
    bool waitGone(const char *title)
    {
        QElapsedTimer t;
        t.start();
        while (findWindow(m_dpy, DefaultRootWindow(m_dpy), title)) {
            if (t.elapsed() > Patience)
                return false;
            QTest::qWait(100);
        }
        return true;
    }
    // Clicks at a point given relative to a window.
    void click(Window w, int x, int y)
    {
        int rx = 0, ry = 0;
        Window child;
        XTranslateCoordinates(m_dpy, w, DefaultRootWindow(m_dpy), x, y, &rx, &ry, &child);
        XTestFakeMotionEvent(m_dpy, -1, rx, ry, CurrentTime);
        XTestFakeButtonEvent(m_dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_dpy, 1, False, CurrentTime);
        XFlush(m_dpy);
    }
    void key(KeySym sym)
    {
        const KeyCode code = XKeysymToKeycode(m_dpy, sym);
        XTestFakeKeyEvent(m_dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(m_dpy, code, False, CurrentTime);
        XFlush(m_dpy);
    }
    // Opens a menu of the main window's menu bar and chooses its entry by keyboard.
    void menu(Window main, int menuX, int entry)
    {
        click(main, menuX, 10);
        QTest::qWait(m_menuDelay);
        for (int i = 0; i <= entry; ++i) {
            key(XK_Down);
            QTest::qWait(m_keyDelay);
        }
        key(XK_Return);
        XFlush(m_dpy);
    }
    // Opens a dialog from the menu. A busy machine can drop the menu's first
    // key presses, so the menu is tried again, closed first, a few times.
    Window open(Window main, int menuX, int entry, const char *title)
    {
        for (int attempt = 0; attempt < 4; ++attempt) {
            menu(main, menuX, entry);
            if (const Window w = waitFor(title, Patience / 4))
                return w;
            key(XK_Escape);
            key(XK_Escape);
            QTest::qWait(m_menuDelay);
        }
        return 0;
    }
    void setSlow(bool slow)
    {
        m_menuDelay = slow ? 3000 : 300;
        m_keyDelay = slow ? 700 : 50;
    }

private:
    Display *m_dpy;
    int m_menuDelay = 300;
    int m_keyDelay = 50;
};

// Windows come and go while the tree is walked; a vanished one is simply skipped.
int ignoreXError(Display *, XErrorEvent *) { return 0; }

} // namespace

class MemcheckTest : public qstest::TestCase
{
    Q_OBJECT

private slots:
    void dialogsOpenedAndClosedManyTimes();
};

void MemcheckTest::dialogsOpenedAndClosedManyTimes()
{
    const QString exe = qEnvironmentVariable("QUILLSTACK_EXE");
    const QString supp = qEnvironmentVariable("QUILLSTACK_VALGRIND_SUPP");
    QVERIFY2(QFile::exists(exe), "QUILLSTACK_EXE must name the built program");
    QVERIFY2(QFile::exists(supp), "QUILLSTACK_VALGRIND_SUPP must name the suppressions file");
    // Set to drive the program without valgrind, when changing this test.
    const bool direct = qEnvironmentVariableIsSet("QUILLSTACK_MEMCHECK_DIRECT");
    QVERIFY(qstest::makeCatalogue());
    {
        qstest::CheckDb db;
        QVERIFY(qstest::addBook(db, 1));
    }

    qstest::XServer xserver;
    QVERIFY2(xserver.isRunning(), "Xvfb is needed for this test");
    const QByteArray display = xserver.display();

    QProcess app;
    app.setProcessEnvironment(xserver.environment());
    app.setWorkingDirectory(dir().path());
    const QString log = dir().file("valgrind.log");
    if (direct)
        app.start(exe, QStringList());
    else
        app.start("valgrind", {"--error-exitcode=1", "--errors-for-leak-kinds=definite", "--leak-check=full",
                               "--show-leak-kinds=definite", "--num-callers=40",
                               // A forked helper that runs another program is not this program.
                               "--child-silent-after-fork=yes", "--suppressions=" + supp, "--log-file=" + log, exe});
    QVERIFY(app.waitForStarted());

    Display *dpy = XOpenDisplay(display.constData());
    QVERIFY(dpy);
    XSetErrorHandler(ignoreXError);
    Driver drive(dpy);
    drive.setSlow(!direct);
    const Window main = drive.waitFor("Quillstack");
    QVERIFY2(main, "the main window did not appear");
    QTest::qWait(direct ? 300 : 3000);

    for (int round = 0; round < Rounds; ++round) {
        Window w = drive.open(main, 15, 0, "QSK - Search");
        QVERIFY2(w, qPrintable(QStringLiteral("round %1: no search dialog").arg(round)));
        XSetInputFocus(dpy, w, RevertToParent, CurrentTime);
        drive.key(XK_Escape);
        QVERIFY(drive.waitGone("QSK - Search"));

        w = drive.open(main, 15, 2, "QSK - Drukuj");
        QVERIFY2(w, qPrintable(QStringLiteral("round %1: no print dialog").arg(round)));
        drive.click(w, 324 + 37, 220 + 11);
        QVERIFY(drive.waitGone("QSK - Drukuj"));

        w = drive.open(main, 50, 0, "QSK - About");
        QVERIFY2(w, qPrintable(QStringLiteral("round %1: no About dialog").arg(round)));
        drive.click(w, 236 + 37, 224 + 11);
        QVERIFY(drive.waitGone("QSK - About"));
    }

    requestClose(dpy, main);
    XCloseDisplay(dpy);
    QVERIFY2(app.waitForFinished(Patience * 2), "the program did not end");

    QFile report(log);
    const QString text = report.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(report.readAll()) : QString();
    if (app.exitCode() != 0 || !(direct || text.contains("ERROR SUMMARY: 0 errors")))
        qInfo().noquote() << text;
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    QVERIFY(direct || text.contains("ERROR SUMMARY: 0 errors"));
}

QTEST_GUILESS_MAIN(MemcheckTest)
#include "tst_memcheck.moc"

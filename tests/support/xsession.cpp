/*
 * Runs a private Xvfb and acts on its windows from outside, through Xlib. A test builds an
 * XServer, checks isRunning(), starts the program with environment() and opens a Display
 * connection of its own, which it hands to the free functions. Those find a window by title, ask
 * it to close and set the scale.
 */
#include "xsession.h"

#include <QDeadlineTimer>
#include <QThread>

#include <X11/Xatom.h>

namespace qstest {

XServer::XServer()
{
    // With -displayfd 1 the server picks a free display itself and writes its number to standard
    // output, which QProcess reads.
    m_xvfb.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    if (!m_xvfb.waitForStarted())
        return;
    // Xvfb writes the display number it chose once it accepts clients.
    QDeadlineTimer deadline(10000);
    // Waits for a whole line, at most about ten seconds. On a timeout m_display stays empty and
    // isRunning() is false.
    while (!m_xvfb.canReadLine() && !deadline.hasExpired())
        m_xvfb.waitForReadyRead(100);
    if (m_xvfb.canReadLine())
        m_display = ":" + m_xvfb.readLine().trimmed();
}

XServer::~XServer()
{
    m_xvfb.terminate();
    m_xvfb.waitForFinished(5000);
}

QProcessEnvironment XServer::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // On X the program loads libraries, D-Bus and Mesa among them, whose leaks
    // the suppressions name but which are built without frame pointers: their
    // allocation stacks need the slow unwinder to be recognised.
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    // Options are separated by colons: "detect_leaks=1" becomes
    // "detect_leaks=1:fast_unwind_on_malloc=0". An unset or empty variable is left alone.
    if (!asan.isEmpty())
        env.insert(QStringLiteral("ASAN_OPTIONS"), asan + QStringLiteral(":fast_unwind_on_malloc=0"));
    return env;
}

Window findWindow(Display *dpy, Window parent, const char *title)
{
    Window root, up, *children = nullptr;
    unsigned int n = 0;
    Window found = 0;
    if (!XQueryTree(dpy, parent, &root, &up, &children, &n))
        return 0;
    // Searches depth first through all descendants, because a window manager may have put the
    // window inside a frame. A window with the right title that is not viewable is passed over and
    // the search goes on.
    for (unsigned int i = 0; i < n && !found; ++i) {
        char *name = nullptr;
        if (XFetchName(dpy, children[i], &name) && name) {
            XWindowAttributes a;
            if (qstrcmp(name, title) == 0 && XGetWindowAttributes(dpy, children[i], &a) && a.map_state == IsViewable)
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

void requestClose(Display *dpy, Window w)
{
    // The ICCCM close request: the program receives it as an event and may still ask the user or
    // refuse, whereas killing the client would give it no say.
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

void setXftDpi(Display *dpy, int dpi)
{
    // A dpi of 192 gives "Xft.dpi:", a tab, "192" and a newline. PropModeReplace drops whatever
    // resources the root window held before.
    const QByteArray resources = "Xft.dpi:\t" + QByteArray::number(dpi) + "\n";
    XChangeProperty(dpy, DefaultRootWindow(dpy), XInternAtom(dpy, "RESOURCE_MANAGER", False), XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char *>(resources.constData()),
                    int(resources.size()));
    // Waits until the server has handled the change, so a program started after this call finds
    // it.
    XSync(dpy, False);
}

} // namespace qstest

#ifndef QUILLSTACK_XSESSION_H
#define QUILLSTACK_XSESSION_H

#include <QByteArray>
#include <QProcess>

#include <X11/Xlib.h>

namespace qstest {

// A private X server (Xvfb) for running the real program as a user would.
class XServer
{
public:
    XServer();
    ~XServer();
    bool isRunning() const { return !m_display.isEmpty(); }
    // The display name, such as ":5", for DISPLAY.
    QByteArray display() const { return m_display; }
    // This process's environment, set to show windows on this server, with
    // full allocation stacks under AddressSanitizer.
    QProcessEnvironment environment() const;

private:
    QProcess m_xvfb;
    QByteArray m_display;
};

// The visible top-level window with the given title, 0 when there is none.
Window findWindow(Display *dpy, Window parent, const char *title);

// What a window manager sends when the user clicks a window's close button.
void requestClose(Display *dpy, Window w);

// Sets the X resource Xft.dpi, by which a desktop asks its programs for a
// scale: 96 for 1x, 192 for 2x. It lasts while `dpy` stays open, since an X
// server left without clients starts afresh. Programs started later see it.
void setXftDpi(Display *dpy, int dpi);

} // namespace qstest

#endif

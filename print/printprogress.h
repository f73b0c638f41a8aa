#ifndef QUILLSTACK_PRINTPROGRESS_H
#define QUILLSTACK_PRINTPROGRESS_H

#include <QElapsedTimer>

#include <memory>

class QProgressDialog;
class QWidget;

// Shows how far a print has got, over the window that started it, once the
// print has taken about a second; short prints show nothing. While it shows,
// the other windows repaint but take no input, and its Cancel stops the print.
class PrintProgress
{
public:
    // How long a print runs before it shows its progress.
    static inline int delayMs = 1000;

    explicit PrintProgress(QWidget *over);
    ~PrintProgress();

    // Books printed so far and in all; false once the user has cancelled.
    bool update(int done, int total);

private:
    QWidget *m_over;
    QElapsedTimer m_clock;
    std::unique_ptr<QProgressDialog> m_dialog;
};

#endif // QUILLSTACK_PRINTPROGRESS_H

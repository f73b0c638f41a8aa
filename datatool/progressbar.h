#ifndef QUILLSTACK_DATATOOL_PROGRESSBAR_H
#define QUILLSTACK_DATATOOL_PROGRESSBAR_H

#include <QtGlobal>

// A bar on standard error, for imports long enough to wait for, and only
// where a person watches: on a terminal.
class ProgressBar
{
public:
    explicit ProgressBar(qint64 total);

    void step(qint64 done);
    // Fills the bar and ends its line, if it was shown.
    void finish();

private:
    qint64 m_total;
    bool m_shown;
    int m_percent = -1;
};

#endif // QUILLSTACK_DATATOOL_PROGRESSBAR_H

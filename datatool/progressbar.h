#ifndef QUILLSTACK_DATATOOL_PROGRESSBAR_H
#define QUILLSTACK_DATATOOL_PROGRESSBAR_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>

// A bar on standard error, for imports long enough to wait for, and only
// where a person watches: on a terminal.
class ProgressBar
{
public:
    // Bytes read, shown from a megabyte on.
    explicit ProgressBar(qint64 total);
    // Things done one by one, such as ISBNs looked up within a service's
    // rate, however few: each may take a second. The count follows the bar.
    ProgressBar(qint64 total, const QString &label);

    void step(qint64 done);
    // Fills the bar and ends its line, if it was shown.
    void finish();

private:
    qint64 m_total;
    bool m_shown;
    QByteArray m_label = "Importing";
    bool m_counted = false;
    qint64 m_done = -1;
    QElapsedTimer m_clock;
    int m_percent = -1;
};

#endif // QUILLSTACK_DATATOOL_PROGRESSBAR_H

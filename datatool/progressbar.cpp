#include "datatool/progressbar.h"

#include <QByteArray>

#include <cstdio>
#include <unistd.h>

ProgressBar::ProgressBar(qint64 total) : m_total(total), m_shown(total >= (1 << 20) && isatty(fileno(stderr))) {}

ProgressBar::ProgressBar(qint64 total, const QString &label)
    : m_total(total), m_shown(total > 0 && isatty(fileno(stderr))), m_label(label.toLocal8Bit()), m_counted(true)
{
    m_clock.start();
}

namespace {

// What is left to wait, from the pace so far, once there is a pace to go by.
QByteArray timeLeft(qint64 elapsedMs, qint64 done, qint64 total)
{
    if (done < 3 || elapsedMs < 3000 || done >= total)
        return QByteArray();
    const qint64 seconds = elapsedMs * (total - done) / done / 1000;
    return seconds >= 90 ? " ~" + QByteArray::number((seconds + 30) / 60) + " min"
                         : " ~" + QByteArray::number(seconds) + " s";
}

} // namespace

void ProgressBar::step(qint64 done)
{
    const int percent = m_total ? int(done * 100 / m_total) : 100;
    if (!m_shown || (m_counted ? done == m_done : percent == m_percent))
        return;
    m_percent = percent;
    m_done = done;
    const int filled = percent * 30 / 100;
    const QByteArray bar = QByteArray(filled, '#') + QByteArray(30 - filled, ' ');
    if (m_counted) {
        // Spaces wipe out a longer estimate shown before.
        std::fprintf(stderr, "\r%s [%s] %lld/%lld%s        ", m_label.constData(), bar.constData(),
                     static_cast<long long>(done), static_cast<long long>(m_total),
                     timeLeft(m_clock.elapsed(), done, m_total).constData());
    } else {
        std::fprintf(stderr, "\r%s [%s] %3d%%", m_label.constData(), bar.constData(), percent);
    }
    std::fflush(stderr);
}

void ProgressBar::finish()
{
    if (m_shown && m_percent >= 0) {
        step(m_total);
        std::fputc('\n', stderr);
        m_shown = false;
    }
}

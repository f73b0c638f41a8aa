#include "datatool/progressbar.h"

#include <QByteArray>

#include <cstdio>
#include <unistd.h>

ProgressBar::ProgressBar(qint64 total) : m_total(total), m_shown(total >= (1 << 20) && isatty(fileno(stderr))) {}

void ProgressBar::step(qint64 done)
{
    const int percent = m_total ? int(done * 100 / m_total) : 100;
    if (!m_shown || percent == m_percent)
        return;
    m_percent = percent;
    const int filled = percent * 30 / 100;
    std::fprintf(stderr, "\rImporting [%s%s] %3d%%", QByteArray(filled, '#').constData(),
                 QByteArray(30 - filled, ' ').constData(), percent);
    std::fflush(stderr);
}

void ProgressBar::finish()
{
    if (m_shown && m_percent >= 0) {
        step(m_total);
        std::fputc('\n', stderr);
    }
}

#include "lookup/ratelimit.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>

bool pauseFor(std::chrono::nanoseconds wait, const std::function<bool()> &stop)
{
    constexpr qint64 pollNs = 50 * 1000 * 1000;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (stop && stop())
            return false;
        const qint64 left = wait.count() - clock.nsecsElapsed();
        if (left <= 0)
            return true;
        // Rounded up, so the loop never spins on a wait shorter than a millisecond.
        const int ms = int((std::min(left, pollNs) + 999999) / 1000000);
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

RateLimit::RateLimit(int perSecond) : m_interval(1000000000LL / std::max(1, perSecond)) { m_clock.start(); }

bool RateLimit::awaitTurn(const std::function<bool()> &stop)
{
    if (m_lastStart >= 0) {
        // From the previous actual start, never from the slot it was due in:
        // a late start must not let the next one come early.
        const qint64 left = m_lastStart + m_interval - m_clock.nsecsElapsed();
        if (left > 0 && !pauseFor(std::chrono::nanoseconds(left), stop))
            return false;
    }
    if (stop && stop())
        return false;
    m_lastStart = m_clock.nsecsElapsed();
    return true;
}

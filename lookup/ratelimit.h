#ifndef QUILLSTACK_LOOKUP_RATELIMIT_H
#define QUILLSTACK_LOOKUP_RATELIMIT_H

#include <QElapsedTimer>

#include <chrono>
#include <functional>

// Waits in an event loop of its own, asking `stop` at least every 50 ms, so
// a request to stop is heard while a service is waited for. False when
// `stop` said so.
bool pauseFor(std::chrono::nanoseconds wait, const std::function<bool()> &stop);

// The starts of one service's requests, spaced evenly: at most perSecond in
// any one second. The first goes at once.
class RateLimit
{
public:
    explicit RateLimit(int perSecond = 1);

    // Waits until the next request may start and marks it started; false
    // when `stop` said so meanwhile.
    bool awaitTurn(const std::function<bool()> &stop);

private:
    // Nanoseconds, so that 1000/3 ms does not drift over a long lookup.
    qint64 m_interval;
    QElapsedTimer m_clock;
    qint64 m_lastStart = -1;
};

#endif // QUILLSTACK_LOOKUP_RATELIMIT_H

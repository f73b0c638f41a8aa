/*
 * Swaps the handlers of three signals for one that only records the number, then puts the old ones
 * back and raises the recorded signal again.
 */
#include "transfer/stopsignals.h"

#include <cstdio>

namespace {

volatile std::sig_atomic_t caughtSignal = 0;

extern "C" void catchSignal(int signal) { caughtSignal = signal; }

} // namespace

StopSignals::StopSignals()
{
    struct sigaction action = {};
    action.sa_handler = catchSignal;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(Signals); ++i) {
        // This call only reads the present action, so an ignored signal is never touched.
        sigaction(Signals[i], nullptr, &m_previous[i]);
        if (m_previous[i].sa_handler != SIG_IGN)
            sigaction(Signals[i], &action, nullptr);
    }
    m_installed = true;
}

StopSignals::~StopSignals() { restore(); }

bool StopSignals::caught() { return caughtSignal != 0; }

void StopSignals::endAsAsked()
{
    // The old handlers go back first, or the raise would merely be recorded again.
    restore();
    if (caughtSignal == 0)
        return;
    std::fflush(nullptr);
    std::raise(caughtSignal);
}

void StopSignals::restore()
{
    if (!m_installed)
        return;
    for (size_t i = 0; i < std::size(Signals); ++i)
        sigaction(Signals[i], &m_previous[i], nullptr);
    m_installed = false;
}

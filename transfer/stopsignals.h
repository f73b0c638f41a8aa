#ifndef QUILLSTACK_TRANSFER_STOPSIGNALS_H
#define QUILLSTACK_TRANSFER_STOPSIGNALS_H

#include <csignal>
#include <iterator>

// While one lives, Ctrl-C, a closed terminal or a kill (SIGINT, SIGHUP,
// SIGTERM) no longer end the process: they ask the import to stop, which it
// does as a failure that undoes itself, the copy of the catalogue made for it
// included, rather than leave the copy behind to push an older one out of
// backups/. Signals the shell has the command ignore stay ignored.
class StopSignals
{
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals &) = delete;
    StopSignals &operator=(const StopSignals &) = delete;

    // Whether one of the signals has come; for ImportRequest::stopRequested.
    static bool caught();
    // Once the import has undone itself and said so: puts the handlers back
    // and ends the process as the signal that came asked. Nothing when none came.
    void endAsAsked();

private:
    void restore();

    static constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction m_previous[std::size(Signals)] = {};
    bool m_installed = false;
};

#endif // QUILLSTACK_TRANSFER_STOPSIGNALS_H

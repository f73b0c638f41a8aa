/*
 * A reader thread gathers books into batches and appends them to a shared vector under a mutex,
 * while the calling thread swaps the whole vector out and runs the sink with the mutex released.
 * One condition variable serves both directions: books to take or the end of reading, and room to
 * fill or a stop. The outcome and any exception of the reader are looked at only after the join.
 */
#include "fileio/readahead.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Enough to keep both sides busy; a few hundred books are a few hundred kilobytes.
constexpr size_t Waiting = 512;
// Books cross in batches: a hand-over for each one cost more than reading it.
constexpr size_t Batch = 64;

struct Pipe {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<BookRecord> books;
    bool done = false;    // the reader has returned
    bool stopped = false; // the sink has said stop
};

} // namespace

Outcome readAhead(const std::function<Outcome(const BookSink &)> &read, const BookSink &sink)
{
    Pipe pipe;
    Outcome result;
    std::exception_ptr thrown;
    std::thread reader([&] {
        std::vector<BookRecord> batch;
        // Hands the batch over; false once the sink has said stop.
        const auto handOver = [&pipe, &batch] {
            std::unique_lock<std::mutex> lock(pipe.mutex);
            // A stop must end this wait too, or a reader facing a full pipe would never return and
            // the join would hang.
            pipe.changed.wait(lock, [&pipe] { return pipe.books.size() < Waiting || pipe.stopped; });
            if (pipe.stopped)
                return false;
            const bool wasEmpty = pipe.books.empty();
            for (BookRecord &book : batch)
                pipe.books.push_back(std::move(book));
            batch.clear();
            // The taker sleeps only on an empty pipe, so only the first batch into one needs to
            // wake it.
            if (wasEmpty)
                pipe.changed.notify_all();
            return true;
        };
        const BookSink queue = [&batch, &handOver](const BookRecord &book) {
            batch.push_back(book);
            return batch.size() < Batch || handOver();
        };
        try {
            result = read(queue);
            if (!batch.empty())
                handOver();
        } catch (...) {
            thrown = std::current_exception();
        }
        const std::lock_guard<std::mutex> lock(pipe.mutex);
        pipe.done = true;
        pipe.changed.notify_all();
    });

    bool stopped = false;
    std::vector<BookRecord> taken;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(pipe.mutex);
            // The end counts only once the pipe is empty, so books queued before `done` still
            // reach the sink.
            pipe.changed.wait(lock, [&pipe] { return !pipe.books.empty() || pipe.done; });
            if (pipe.books.empty())
                break;
            const bool wasFull = pipe.books.size() >= Waiting;
            // `taken` is empty here, so the swap empties the pipe in one short step.
            taken.swap(pipe.books);
            if (wasFull)
                pipe.changed.notify_all();
        }
        for (const BookRecord &book : taken) {
            if (!sink(book)) {
                stopped = true;
                break;
            }
        }
        taken.clear();
        if (stopped) {
            const std::lock_guard<std::mutex> lock(pipe.mutex);
            pipe.stopped = true;
            pipe.books.clear();
            pipe.changed.notify_all();
            break;
        }
    }
    reader.join();
    // An exception from the reader goes before a stop.
    if (thrown)
        std::rethrow_exception(thrown);
    if (stopped)
        return Outcome::stopped();
    return result;
}

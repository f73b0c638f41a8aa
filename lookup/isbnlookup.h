#ifndef QUILLSTACK_LOOKUP_ISBNLOOKUP_H
#define QUILLSTACK_LOOKUP_ISBNLOOKUP_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

#include "catalogue/bookrecord.h"
#include "catalogue/outcome.h"
#include "sources/booksource.h"

// What a lookup is told besides the ISBNs.
struct LookupOptions {
    // The sources to ask, in order: an ISBN one of them knows is not asked of the next.
    QList<const BookSource *> sources;
    // --endpoint: the scheme and host (and port) that replace a source's
    // origin, by the source's name; under the empty name, every source's.
    QHash<QString, QString> endpoints;
    QString key;                              // Google Books' key, sent where given
    QString cacheDir;                         // where answers are kept ($XDG_CACHE_HOME/quillstack); empty keeps none
    bool refresh = false;                     // ask again what the cache knows (and keep the new answers)
    QByteArray userAgent;                     // "Quillstack/1.0.0 (quillstack-data)"
    std::chrono::milliseconds timeout{30000}; // for one request
    int retries = 4;                          // of a 429 or 503 (or a dropped connection) before it is reported
    // The pause before the first retry when the service names none; it doubles each time.
    std::chrono::milliseconds firstPause{2000};
    // Asked often while waiting: true ends the lookup as Stopped.
    std::function<bool()> stopRequested;
    // ISBNs settled so far (found or not, by the cache or a source), of all asked.
    std::function<void(int done, int total)> progress;
    // The ISBNs a source has been asked over the network so far, of those it
    // is to be asked: what a person waits for, a source at a time.
    std::function<void(const BookSource &source, int asked, int toAsk)> asking;
};

// A book found, and the source that knew it.
struct FoundBook {
    BookRecord book;
    const BookSource *source = nullptr;
};

// Looks books up by ISBN in the sources, through the cache, within each
// service's rate limit. Needs a QCoreApplication; runs its own event loop
// while it waits.
class IsbnLookup
{
public:
    explicit IsbnLookup(const LookupOptions &options);
    ~IsbnLookup();
    IsbnLookup(const IsbnLookup &) = delete;
    IsbnLookup &operator=(const IsbnLookup &) = delete;

    // Looks up every ISBN (compact, each once); `found` gets, by the ISBN as
    // given, those a source knows. A service that cannot be reached, answers
    // an error after its retries, or answers what is not its answer ends it
    // as Failed, naming the service and what happened ("cannot reach
    // openlibrary.org: Connection refused"); what was found before stays in
    // `found` and in the cache.
    Outcome find(const QStringList &isbns, QHash<QString, FoundBook> &found);

    // Requests sent over the network so far, for the benchmark.
    int requests() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// $XDG_CACHE_HOME/quillstack, or ~/.cache/quillstack when XDG_CACHE_HOME is
// unset or not an absolute path.
QString defaultCacheDir();

#endif // QUILLSTACK_LOOKUP_ISBNLOOKUP_H

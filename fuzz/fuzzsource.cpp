// The harness of every online source's reader, built once for each
// sources/*/fuzz/NAME.dict as fuzz_NAME: the answer is read as the source
// named NAME answers a request for a few ISBNs, and the books it gives are
// stored and read back as a file's are.
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzzimport.h"
#include "transfer/sources.h"

namespace {

const BookSource &source()
{
    static const BookSource *const found = Sources::named(QStringLiteral(QS_FUZZ_SOURCE));
    if (!found) {
        std::fprintf(stderr, "no source is named %s\n", QS_FUZZ_SOURCE);
        std::abort();
    }
    return *found;
}

Outcome read(const QByteArray &data, const BookSink &sink)
{
    // An ISBN-13, an ISBN-10 with X and one with hyphens, as a list may hold them.
    const QStringList isbns{QStringLiteral("9788324631766"), QStringLiteral("080442957X"),
                            QStringLiteral("9780441172719")};
    SourceAnswer answer;
    const Outcome read = readAnswer(source(), data, isbns, answer);
    if (!read.ok())
        return read;
    for (const QString &isbn : isbns) {
        const auto it = answer.books.constFind(isbn);
        if (it == answer.books.constEnd())
            continue;
        // The cache's part must read as the same answer.
        SourceAnswer again;
        if (!readAnswer(source(), answer.parts.value(isbn), {isbn}, again).ok() || !again.books.contains(isbn)) {
            std::fprintf(stderr, "the cached part of %s does not read again\n", qPrintable(isbn));
            std::abort();
        }
        if (Outcome handed = handOver(sink, *it); !handed.ok())
            return handed;
    }
    return Outcome::done();
}

} // namespace

QS_FUZZ_READER(read)

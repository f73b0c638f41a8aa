// The harness of every format's reader, built once for each
// formats/*/fuzz/NAME.dict as fuzz_NAME: it reads with the format named
// NAME, or with the one whose files end in ".NAME" (tc: Tellico's zipped
// file, reached through the zip layer, whose seeds are archives).
#include <cstdio>
#include <cstdlib>

#include "bookrules/shelves.h"
#include "formats/leftbehind.h"
#include "fuzz/fuzzimport.h"
#include "transfer/formats.h"

namespace {

const FileFormat &format()
{
    static const FileFormat *const found = [] {
        const QString name = QStringLiteral(QS_FUZZ_FORMAT);
        if (const FileFormat *f = Formats::named(name))
            return f;
        for (const FileFormat *f : Formats::all()) {
            if (f->suffixes.contains(QLatin1Char('.') + name))
                return f;
        }
        return static_cast<const FileFormat *>(nullptr);
    }();
    if (!found || !found->read) {
        std::fprintf(stderr, "no format reads %s\n", QS_FUZZ_FORMAT);
        std::abort();
    }
    return *found;
}

Outcome read(const QByteArray &data, const BookSink &sink)
{
    // Shelves are left out as --skip-shelf does, so that path is read too.
    ShelfFilter shelves({QStringLiteral("to-read"), QStringLiteral("Wishlist")});
    LeftBehind left;
    const FormatOptions options;
    ReadContext context{options, shelves, left};
    return format().read(data, sink, context);
}

} // namespace

QS_FUZZ_READER(read)

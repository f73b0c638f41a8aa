// LibraryThing's tab-separated export; a collection is left out as
// --skip-shelf does, so that path is read too.
#include "fuzz/fuzzimport.h"
#include "transfer/librarything.h"
#include "transfer/shelves.h"

namespace {
ReadResult read(const QByteArray &data, const BookSink &sink)
{
    ShelfFilter shelves({QStringLiteral("Wishlist")});
    return LibraryThing::read(data, sink, shelves);
}
} // namespace

QS_FUZZ_READER(read)

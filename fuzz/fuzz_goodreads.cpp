// Goodreads' library export, with its formula cells; a shelf is left out as
// --skip-shelf does, so that path is read too.
#include "fuzz/fuzzimport.h"
#include "transfer/shelves.h"
#include "transfer/tablefiles.h"

namespace {
ReadResult read(const QByteArray &data, const BookSink &sink)
{
    ShelfFilter shelves({QStringLiteral("to-read")});
    return TableFiles::readGoodreads(data, sink, shelves);
}
} // namespace

QS_FUZZ_READER(read)

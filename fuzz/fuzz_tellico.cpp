// Tellico's XML, as a plain file.
#include "fuzz/fuzzimport.h"
#include "transfer/leftbehind.h"
#include "transfer/tellicoformat.h"

namespace {
ReadResult read(const QByteArray &data, const BookSink &sink)
{
    LeftBehind left;
    return TellicoBooks::read(data, sink, left);
}
} // namespace

QS_FUZZ_READER(read)

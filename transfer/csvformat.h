#ifndef QUILLSTACK_TRANSFER_CSVFORMAT_H
#define QUILLSTACK_TRANSFER_CSVFORMAT_H

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <optional>

#include "transfer/bookrecord.h"

// RFC 4180 files through libcsv: strict, so that malformed quoting is an
// error rather than a guess, and with no trimming, so that values keep their
// spaces.
namespace Csv {

// Called with each record and the line it starts on; returns an error to stop.
using RecordSink = std::function<std::optional<InputError>(const QStringList &fields, int line)>;

// Reads UTF-8 records, skipping a byte order mark; the first is the header.
// Every record must have as many fields as the header.
std::optional<InputError> read(const QByteArray &data, const RecordSink &sink);

// Appends one record, every field quoted, ended with CRLF.
void appendRecord(QByteArray &out, const QVector<QByteArray> &fields);

} // namespace Csv

#endif // QUILLSTACK_TRANSFER_CSVFORMAT_H

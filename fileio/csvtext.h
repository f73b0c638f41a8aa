#ifndef QUILLSTACK_FILEIO_CSVTEXT_H
#define QUILLSTACK_FILEIO_CSVTEXT_H

#include <QByteArray>
#include <QStringList>

#include <functional>

#include "catalogue/bookrecord.h"

// RFC 4180 files through libcsv: strict, so that malformed quoting is an
// error rather than a guess, and with no trimming, so that values keep their
// spaces.
namespace Csv {

// Called with each record, the line it starts on and its first byte. It
// returns Ok to go on, a fault of the file to stop there, or Stopped to stop
// without one.
using RecordSink = std::function<Outcome(const QStringList &fields, int line, qint64 offset)>;

// The most one field may hold, and the most fields a header may have: far
// beyond any real file, and small enough that a hostile one is refused before
// it costs much memory.
inline constexpr int MaxFieldBytes = 16 << 20;
inline constexpr int MaxColumns = 1024;

// What a file may hold beyond RFC 4180.
enum class Dialect {
    Strict,
    // Formula cells left unquoted, as ,="0441172717", are read as if they were
    // quoted ("=""0441172717"""), the way a spreadsheet reads them; the same
    // text inside a quoted field stays as it is.
    BareFormulaCells,
};

// The fault of a record whose number of fields is not the header's.
QString fieldCountFault(qint64 count, qint64 columns);

// Reads UTF-8 records, skipping a byte order mark; the first is the header.
// Every record must have as many fields as the header.
Outcome read(const QByteArray &data, const RecordSink &sink, Dialect dialect = Dialect::Strict, char separator = ',');

// What stands between the header's fields: the first comma, semicolon or tab
// outside quotes on its first line; a comma when there is none.
char headerSeparator(const QByteArray &data);

// Appends a field, quoted, with the separator before it unless it is the
// first of its record; then the CRLF that ends the record.
void appendField(QByteArray &out, const char *data, int size, bool first, char separator = ',');
void endRecord(QByteArray &out);

} // namespace Csv

#endif // QUILLSTACK_FILEIO_CSVTEXT_H

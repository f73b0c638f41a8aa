#ifndef QUILLSTACK_FORMATS_CALIBRE_CALIBRE_H
#define QUILLSTACK_FORMATS_CALIBRE_CALIBRE_H

#include <QByteArray>

#include "formats/fileformat.h"

// The CSV catalog calibre writes (calibredb catalog books.csv): a header of
// calibre's field names, in whatever order and choice the user asked for,
// then one book a record.
namespace Calibre {

// Whether UTF-8 text starts with a header of calibre's names.
bool looksLike(const QByteArray &utf8);

Outcome read(const QByteArray &utf8, const BookSink &sink);

// Read, not written.
extern const FileFormat Format;

} // namespace Calibre

#endif // QUILLSTACK_FORMATS_CALIBRE_CALIBRE_H

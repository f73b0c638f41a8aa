#ifndef QUILLSTACK_TRANSFER_CALIBRE_H
#define QUILLSTACK_TRANSFER_CALIBRE_H

#include <QByteArray>

#include "catalogue/bookrecord.h"

// The CSV catalog calibre writes (calibredb catalog books.csv): a header of
// calibre's field names, in whatever order and choice the user asked for,
// then one book a record.
namespace Calibre {

// Whether UTF-8 text starts with a header of calibre's names.
bool looksLike(const QByteArray &utf8);

ReadResult read(const QByteArray &utf8, const BookSink &sink);

} // namespace Calibre

#endif // QUILLSTACK_TRANSFER_CALIBRE_H

#ifndef QUILLSTACK_FORMATS_GOODREADS_GOODREADS_H
#define QUILLSTACK_FORMATS_GOODREADS_GOODREADS_H

#include <QByteArray>

#include "formats/fileformat.h"

class ShelfFilter;

// The library export of Goodreads: a CSV file of its own columns.
namespace Goodreads {

// The header Goodreads starts its library export with.
extern const char Header[];
bool looksLike(const QByteArray &data);
Outcome read(const QByteArray &data, const BookSink &sink);
// Leaves out the books on a shelf (Bookshelves or Exclusive Shelf) that the
// filter names.
Outcome read(const QByteArray &data, const BookSink &sink, ShelfFilter &shelves);

// Read only.
extern const FileFormat Format;

} // namespace Goodreads

#endif // QUILLSTACK_FORMATS_GOODREADS_GOODREADS_H

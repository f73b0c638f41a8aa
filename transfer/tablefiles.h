#ifndef QUILLSTACK_TRANSFER_TABLEFILES_H
#define QUILLSTACK_TRANSFER_TABLEFILES_H

#include <QByteArray>

#include "catalogue/bookrecord.h"

class ShelfFilter;

// Books as rows of a table: the spreadsheet file this program writes and
// reads, and the library export of Goodreads.
namespace TableFiles {

// The CSV file's own names: the column of ids, the column of authors' names
// and what joins those names.
extern const QString AuthorSeparator;
extern const char IdColumn[];
extern const char AuthorsColumn[];

// Reads the file CsvWriter writes; its header may hold any of those columns,
// in any order.
ReadResult readCsv(const QByteArray &data, const BookSink &sink);

// The header Goodreads starts its library export with.
extern const char GoodreadsHeader[];
bool looksLikeGoodreads(const QByteArray &data);
ReadResult readGoodreads(const QByteArray &data, const BookSink &sink);
// Leaves out the books on a shelf (Bookshelves or Exclusive Shelf) that the
// filter names.
ReadResult readGoodreads(const QByteArray &data, const BookSink &sink, ShelfFilter &shelves);

} // namespace TableFiles

#endif // QUILLSTACK_TRANSFER_TABLEFILES_H

#ifndef QUILLSTACK_FORMATS_LIBRARYTHING_LIBRARYTHING_H
#define QUILLSTACK_FORMATS_LIBRARYTHING_LIBRARYTHING_H

#include <QByteArray>

#include "formats/fileformat.h"

class ShelfFilter;

// LibraryThing's tab-separated export of a catalogue: one book a line under
// a header of LibraryThing's column names. A book lent out carries its
// borrower and the dates of the loan.
namespace LibraryThing {

// The header LibraryThing starts its export with.
extern const char Header[];

// Whether UTF-8 text starts with that header.
bool looksLike(const QByteArray &utf8);

// Reads UTF-8 text; books in a collection the filter leaves out are passed over.
Outcome read(const QByteArray &utf8, const BookSink &sink, ShelfFilter &shelves);

// Read, not written.
extern const FileFormat Format;

} // namespace LibraryThing

#endif // QUILLSTACK_FORMATS_LIBRARYTHING_LIBRARYTHING_H

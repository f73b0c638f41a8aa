#ifndef QUILLSTACK_SOURCES_OPENLIBRARY_OPENLIBRARY_H
#define QUILLSTACK_SOURCES_OPENLIBRARY_OPENLIBRARY_H

#include "sources/booksource.h"

// Open Library's Books API, asked for the data of up to 25 ISBNs at a time:
// /api/books?bibkeys=ISBN:…&format=json&jscmd=data answers one object per
// bibkey it knows, keyed by the bibkey as it was sent.
namespace OpenLibrary {

extern const BookSource Source;

} // namespace OpenLibrary

#endif // QUILLSTACK_SOURCES_OPENLIBRARY_OPENLIBRARY_H

#ifndef QUILLSTACK_SOURCES_GOOGLE_GOOGLEBOOKS_H
#define QUILLSTACK_SOURCES_GOOGLE_GOOGLEBOOKS_H

#include "sources/booksource.h"

// The Google Books API, searched for one ISBN at a time:
// /books/v1/volumes?q=isbn:… answers the volumes the search found, which
// are not always the book asked for.
namespace GoogleBooks {

extern const BookSource Source;

} // namespace GoogleBooks

#endif // QUILLSTACK_SOURCES_GOOGLE_GOOGLEBOOKS_H

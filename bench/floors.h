#ifndef QUILLSTACK_BENCH_FLOORS_H
#define QUILLSTACK_BENCH_FLOORS_H

#include <cstddef>

// The least work each measured operation could do: the rows it must read,
// read straight through the SQLite C library from "qskmain.db" in the working
// directory, opening and closing the file around each group of reads as the
// program does. Each returns a checksum of what it read (so nothing is
// optimised away), or 0 on failure.
namespace bench {

// The first book with its author, edition and borrow rows, then the id,
// title, genre and publication date of every book.
size_t floorStartup();
// Book `id` with its author, edition and borrow rows, and the book count.
size_t floorMove(int id);
// The id, title, genre and publication date of every book.
size_t floorSave();
// The search's own LIKE query on the title, for `phrase` anywhere.
size_t floorSearch(const char *phrase);
// Every book with all its columns and the rows of its three lists.
size_t floorReport();

// Scalar helpers for the harness.
int countBooks();
int bookIdAt(int offset);
int countTitlesLike(const char *phrase);

} // namespace bench

#endif

#ifndef QUILLSTACK_BENCH_FLOORS_H
#define QUILLSTACK_BENCH_FLOORS_H

#include <cstddef>
#include <string>
#include <vector>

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

// The export's reads: every book with all its columns in id order, and each
// list grouped by book, stepped side by side.
size_t floorExport();

// The loans' read: the open borrows with their books' titles and ISBNs.
size_t floorLoans();
// The statistics' reads: the book ids, then the authors, the books, the
// editions and the borrows, each in id order, every value read.
size_t floorStats();

// Every value of the catalogue, held in memory, for the import's floor.
struct CatalogueValues {
    std::vector<std::vector<std::string>> books;   // the eighteen texts
    std::vector<std::vector<std::string>> rows[3]; // the book's index, then the texts
};
bool loadCatalogueValues(CatalogueValues &values);
// The import's writes: a new catalogue file at `path` with its four tables,
// then every book and row of `values` in one transaction, through the
// program's own insert statements.
size_t floorImport(const CatalogueValues &values, const char *path);

// Scalar helpers for the harness.
int countBooks();
int bookIdAt(int offset);
int countTitlesLike(const char *phrase);

} // namespace bench

#endif

#ifndef QUILLSTACK_BENCH_IMPORTFILES_H
#define QUILLSTACK_BENCH_IMPORTFILES_H

#include <string>

namespace bench {

// The names of the files writeImportFiles writes.
extern const char ImportCsv[];
extern const char ImportLibraryThing[];
extern const char ImportCalibre[];

// Writes the same `books` books, each with two authors, as quillstack-data's
// CSV, as LibraryThing's export (with a loan each) and as calibre's catalog,
// into `dir`. False with `error` when a file cannot be written.
bool writeImportFiles(const std::string &dir, int books, std::string &error);

} // namespace bench

#endif // QUILLSTACK_BENCH_IMPORTFILES_H

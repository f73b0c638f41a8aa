#ifndef QUILLSTACK_BENCH_CATALOGUE_H
#define QUILLSTACK_BENCH_CATALOGUE_H

#include <string>

namespace bench {

// Two letters that occur in exactly one title in ten, in either case, and in
// no other title.
extern const char *const SearchPhrase;

// Writes "qskmain.db" into `dir` with `books` books, each with two authors,
// one edition and one borrow, all fields filled with varied text; every
// `longListEvery`-th book (0: none) has `longListBorrows` borrows instead.
// A borrow is given back four times in five, or with `halfOnLoan` every
// other one. The whole catalogue goes in one transaction. Returns false and
// sets `error` on failure.
bool generateCatalogue(const std::string &dir, int books, std::string &error, int longListEvery = 0,
                       int longListBorrows = 1, bool halfOnLoan = false);

} // namespace bench

#endif

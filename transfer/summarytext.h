#ifndef QUILLSTACK_TRANSFER_SUMMARYTEXT_H
#define QUILLSTACK_TRANSFER_SUMMARYTEXT_H

#include <QString>

#include "transfer/bookrecord.h"
#include "transfer/leftbehind.h"

class ShelfFilter;

// What an import adds, kind by kind.
struct ImportCounts {
    int books = 0;
    int authors = 0;
    int editions = 0;
    int borrows = 0;

    void add(const BookRecord &book)
    {
        ++books;
        authors += book.rowsOf(RowKind::Authors).size();
        editions += book.rowsOf(RowKind::Editions).size();
        borrows += book.rowsOf(RowKind::Borrows).size();
    }
};

namespace SummaryText {

// "39 books, 54 authors, 3 editions, 12 borrows".
QString counts(const ImportCounts &counts);

// The columns of the file that stayed behind, one a line with its number of
// values; empty when none did.
QString leftBehind(const LeftBehind &left);

// The books left out by their shelves, and the books on to-read or
// wish-list shelves that came in, with how to leave those out; empty when
// there are neither.
QString shelves(const ShelfFilter &filter);

} // namespace SummaryText

#endif // QUILLSTACK_TRANSFER_SUMMARYTEXT_H

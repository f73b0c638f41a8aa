#ifndef QUILLSTACK_DATATOOL_SUMMARYTEXT_H
#define QUILLSTACK_DATATOOL_SUMMARYTEXT_H

#include <QString>

class LeftBehind;
class ShelfFilter;
struct ImportSummary;

// The pieces of an import's summary, as the person who ran it reads them.
namespace SummaryText {

// All of it: what was added, or would be in a dry run with a sample of the
// books, to the catalogue, the duplicates skipped or kept, what stayed behind,
// the shelves and the copy kept.
QString whole(const ImportSummary &summary, const QString &catalogue, bool dryRun);

// The first books to be added, each with its title, first author and
// publisher; empty when there are none.
QString sample(const ImportSummary &summary);

// The duplicates skipped, or kept when asked, one a line with the book it
// repeats; or that there were none. A dry run tells what it would do.
QString duplicates(const ImportSummary &summary, bool dryRun);

// "39 books, 54 authors, 3 editions, 12 borrows".
QString counts(const ImportSummary &summary);

// The columns of the file that stayed behind, one a line with its number of
// values; empty when none did.
QString leftBehind(const LeftBehind &left);

// The books left out by their shelves, and the books on to-read or
// wish-list shelves that came in, with how to leave those out; empty when
// there are neither.
QString shelves(const ShelfFilter &filter);

// For a list of ISBNs: how many books each source gave, the ISBNs no source
// knows and the lines that hold none, each with its line; empty for a file.
QString lookedUp(const ImportSummary &summary, bool dryRun);

} // namespace SummaryText

#endif // QUILLSTACK_DATATOOL_SUMMARYTEXT_H

#ifndef QUILLSTACK_TRANSFER_TABLEFILES_H
#define QUILLSTACK_TRANSFER_TABLEFILES_H

#include <QByteArray>

#include "transfer/bookrecord.h"

// Books as rows of a table: the spreadsheet file this program writes and
// reads, and the library export of Goodreads.
namespace TableFiles {

// One row per book: id, the eighteen fields, and the authors' names joined by
// "; ". Lists other than the authors' names, and NULL, do not fit a table.
QByteArray csvHeader();
void appendCsvBook(QByteArray &out, qint64 id, const BookRecord &book);
// Reads such a file; its header may hold any of those columns, in any order.
ParsedBooks readCsv(const QByteArray &data);

// The header Goodreads starts its library export with.
extern const char GoodreadsHeader[];
bool looksLikeGoodreads(const QByteArray &data);
ParsedBooks readGoodreads(const QByteArray &data);

} // namespace TableFiles

#endif // QUILLSTACK_TRANSFER_TABLEFILES_H

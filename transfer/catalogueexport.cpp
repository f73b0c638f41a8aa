/*
 * Passes the books one after another through a format into a buffer, which goes to flush when it
 * holds at least 1 MiB after a book, and once more at the end.
 */
#include "transfer/catalogueexport.h"

#include "catalogue/bookstreams.h"
#include "formats/exportformat.h"

Outcome exportCatalogue(CatalogueConnection &db, ExportFormat &format, const ExportFlush &flush)
{
    BooksWithRows books(db);
    if (!books.outcome().ok())
        return books.outcome();
    QByteArray out;
    format.begin(out);
    while (books.next()) {
        format.beginBook(out, books.id(), books.fields());
        for (RowKind kind : RowKinds) {
            while (books.nextRow(kind))
                format.row(out, kind, books.row(kind));
        }
        // A row list that ended through a failed read must not be closed like a complete book.
        if (!books.outcome().ok())
            break;
        format.endBook(out);
        if (out.size() >= (1 << 20)) {
            if (Outcome flushed = flush(out); !flushed.ok())
                return flushed;
        }
    }
    if (!books.outcome().ok())
        return books.outcome();
    format.end(out);
    return flush(out);
}

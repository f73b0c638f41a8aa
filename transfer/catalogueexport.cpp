#include "transfer/catalogueexport.h"

#include "catalogue/bookstreams.h"
#include "formats/exportformat.h"

bool exportCatalogue(CatalogueConnection &db, ExportFormat &format, const ExportFlush &flush, QString &error)
{
    BooksWithRows books(db);
    if (!books.outcome().ok()) {
        error = books.outcome().error;
        return false;
    }
    QByteArray out;
    format.begin(out);
    while (books.next()) {
        format.beginBook(out, books.id(), books.fields());
        for (RowKind kind : RowKinds) {
            while (books.nextRow(kind))
                format.row(out, kind, books.row(kind));
        }
        if (!books.outcome().ok())
            break;
        format.endBook(out);
        if (out.size() >= (1 << 20) && !flush(out))
            return false;
    }
    if (!books.outcome().ok()) {
        error = books.outcome().error;
        return false;
    }
    format.end(out);
    return flush(out);
}

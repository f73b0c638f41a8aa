#ifndef QUILLSTACK_TRANSFER_CATALOGUEEXPORT_H
#define QUILLSTACK_TRANSFER_CATALOGUEEXPORT_H

#include <QByteArray>
#include <QString>

#include <functional>

class CatalogueConnection;
class ExportFormat;

// Takes what has gathered of the file; false when it cannot be written.
using ExportFlush = std::function<bool(QByteArray &out)>;

// Writes every book with its rows, in id order, in the format, as the
// catalogue streams them (BooksWithRows): never the whole catalogue in memory
// at once; `flush` takes each megabyte as it is made. False with `error` when
// a read fails.
bool exportCatalogue(CatalogueConnection &db, ExportFormat &format, const ExportFlush &flush, QString &error);

#endif // QUILLSTACK_TRANSFER_CATALOGUEEXPORT_H

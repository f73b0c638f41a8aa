#ifndef QUILLSTACK_TRANSFER_CATALOGUEEXPORT_H
#define QUILLSTACK_TRANSFER_CATALOGUEEXPORT_H

#include <QByteArray>
#include <QString>

#include <functional>

#include "catalogue/outcome.h"

class CatalogueConnection;
class ExportFormat;

// Takes what has gathered of the file; Failed, with why, when it cannot be written.
using ExportFlush = std::function<Outcome(QByteArray &out)>;

// Writes every book with its rows, in id order, in the format, as the
// catalogue streams them (BooksWithRows): never the whole catalogue in memory
// at once; `flush` takes each megabyte as it is made. Failed when a read or
// a flush fails.
Outcome exportCatalogue(CatalogueConnection &db, ExportFormat &format, const ExportFlush &flush);

#endif // QUILLSTACK_TRANSFER_CATALOGUEEXPORT_H

#ifndef QUILLSTACK_TRANSFER_CATALOGUEEXPORT_H
#define QUILLSTACK_TRANSFER_CATALOGUEEXPORT_H

#include <QByteArray>
#include <QString>

#include <functional>

class QSqlDatabase;
class ExportFormat;

// Takes what has gathered of the file; false when it cannot be written.
using ExportFlush = std::function<bool(QByteArray &out)>;

// Writes every book with its rows, in id order, in the format. The books and
// the three lists are read side by side by four statements, so the catalogue
// is never in memory at once; `flush` takes each megabyte as it is made. Rows
// of no stored book are passed over. False with `error` when a read fails.
bool exportCatalogue(QSqlDatabase &db, ExportFormat &format, const ExportFlush &flush, QString &error);

#endif // QUILLSTACK_TRANSFER_CATALOGUEEXPORT_H

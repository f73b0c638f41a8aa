#ifndef QUILLSTACK_TRANSFER_FORMATS_H
#define QUILLSTACK_TRANSFER_FORMATS_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

#include "transfer/bookrecord.h"

class ExportFormat;

// The file formats books come in by, each under the name --format takes. A
// new reader is one more line in the table in formats.cpp.
namespace ImportFormats {

// The names, in the order the help lists them.
QStringList names();
// The format of a file when none is named: by its name, then by how it starts.
QString guess(const QString &fileName, const QByteArray &data);
// Reads the books of a file in the named format, which is one of names().
ReadResult read(const QString &format, const QByteArray &data, const BookSink &sink);

} // namespace ImportFormats

// The file formats the catalogue goes out in; the first is the default.
namespace ExportFormats {

QStringList names();
// The writer of the named format, which is one of names().
std::unique_ptr<ExportFormat> make(const QString &format);

} // namespace ExportFormats

// "a, b or c", for messages that list the choices.
QString choices(const QStringList &names);

#endif // QUILLSTACK_TRANSFER_FORMATS_H

#ifndef QUILLSTACK_TRANSFER_FORMATS_H
#define QUILLSTACK_TRANSFER_FORMATS_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

#include "catalogue/bookrecord.h"

class ExportFormat;
class LeftBehind;
class ShelfFilter;

// The file formats books come in by, each under the name --format takes. A
// new reader is one more line in the table in formats.cpp.
namespace ImportFormats {

// The names, in the order the help lists them.
QStringList names();
// The format of a file when none is named: by its name, then by how it starts.
QString guess(const QString &fileName, const QByteArray &data);
// Reads the books of a file in the named format, which is one of names();
// in a format with shelves, the books on the shelves the filter names stay out;
// a reader that counts what stays behind for the whole file counts it in `left`.
ReadResult read(const QString &format, const QByteArray &data, const BookSink &sink, ShelfFilter &shelves,
                LeftBehind &left);
// Whether the format keeps books on shelves that --skip-shelf can name.
bool hasShelves(const QString &format);

} // namespace ImportFormats

// The file formats the catalogue goes out in; the first is the default.
namespace ExportFormats {

QStringList names();
// The writer of the named format, which is one of names(); `bom` starts a
// CSV file with the byte order mark.
std::unique_ptr<ExportFormat> make(const QString &format, bool bom = false);

} // namespace ExportFormats

// "a, b or c", for messages that list the choices.
QString choices(const QStringList &names);

#endif // QUILLSTACK_TRANSFER_FORMATS_H

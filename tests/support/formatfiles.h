#ifndef QUILLSTACK_FORMATFILES_H
#define QUILLSTACK_FORMATFILES_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// Files in the shape other programs export them, made to order.
namespace qstest {

// A line of LibraryThing's export with the cells put under their columns,
// and a whole export: its header and a line for each row.
QByteArray libraryThingRow(const QMap<QString, QString> &cells);
QByteArray libraryThingFile(const QList<QMap<QString, QString>> &rows);

// The header of calibre's CSV catalog with every column, and a record of a
// book with these authors, title, ISBN and comments under it.
extern const QByteArray CalibreHeader;
QByteArray calibreRow(const QString &authors, const QString &title, const QString &isbn,
                      const QString &comments = QString());

// Goodreads' library export of three books: a review with a line break, one
// on the to-read shelf with additional authors and no ISBN, one with only
// an ISBN-10.
QByteArray goodreadsExport();

} // namespace qstest

#endif

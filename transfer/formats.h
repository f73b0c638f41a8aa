#ifndef QUILLSTACK_TRANSFER_FORMATS_H
#define QUILLSTACK_TRANSFER_FORMATS_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "formats/fileformat.h"

// Every file format, registered once: the import, the export, the command
// line's help and the guessing all read this table.
namespace Formats {

// In the order of registration, which is the order the help lists them in.
const QList<const FileFormat *> &all();
// The format of that name; null when there is none.
const FileFormat *named(const QString &name);

// The names of the formats import reads, and of those export writes (the
// first is export's default).
QStringList readNames();
QStringList writeNames();

// The format of a file when none is named: by its name, then by how it starts.
// `claimed`, when given, says whether the name or the bytes told the format,
// or it is only the format of any file that no other claims.
const FileFormat &guess(const QString &fileName, const QByteArray &utf8, bool *claimed = nullptr);

// The formats' options of import, and of export, each once, in the order of
// registration.
QList<const FormatOption *> readOptions();
QList<const FormatOption *> writeOptions();

// The zip member that holds the format's file when the output name asks
// for an archive; empty for a plain file.
QString packedMember(const FileFormat &format, const QString &output);

} // namespace Formats

// "a, b or c", for messages that list the choices; "a, b and c", for those
// that list them all.
QString choices(const QStringList &names);
QString allOf(const QStringList &names);

#endif // QUILLSTACK_TRANSFER_FORMATS_H

#ifndef QUILLSTACK_FILEIO_TEXTENCODING_H
#define QUILLSTACK_FILEIO_TEXTENCODING_H

#include <QByteArray>
#include <QString>

#include "catalogue/bookrecord.h"
#include "fileio/formatoption.h"

// The text files the import reads come as UTF-8, or as whatever a byte order
// mark or the user names. The readers after this step see UTF-8 without a
// byte order mark; nothing is ever decoded on a guess.
namespace TextEncoding {

// Whether ICU knows an encoding of that name (windows-1250, iso-8859-2, ...).
bool isKnown(const QString &name);

// --encoding NAME, taken by the formats that read text; a file that decodes
// itself passes it over.
extern const FormatOption Option;

// The text of `data` as UTF-8, into `out`: decoded from UTF-16 LE or BE when a
// byte order mark says so, from `encoding` when one is named and there is no
// mark, and otherwise checked to be UTF-8. A UTF-8 byte order mark is taken
// off. Text already in UTF-8 is not copied: `out` then shares `data`'s bytes,
// so `data` must outlive it. The first line that cannot be decoded is a fault.
Outcome toUtf8(const QByteArray &data, const QString &encoding, QByteArray &out);

// Whether a file is left to decode itself: a zip, or XML, which names its
// own encoding.
bool decodesItself(const QByteArray &data);

// The offset of the first byte that does not belong to valid UTF-8 (overlong
// forms, surrogates and code points past U+10FFFF included), or -1.
qint64 firstInvalidUtf8(const char *data, qint64 size);

} // namespace TextEncoding

#endif // QUILLSTACK_FILEIO_TEXTENCODING_H

#ifndef QUILLSTACK_FORMATS_FILEFORMAT_H
#define QUILLSTACK_FORMATS_FILEFORMAT_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

#include "catalogue/bookrecord.h"
#include "fileio/formatoption.h"

class ExportFormat;
class LeftBehind;
class ShelfFilter;

// A line a reader passes over without a book or a fault, such as an ISBN
// misread by a scanner: the summary names it so the user can mend it.
struct UnreadLine {
    int line = 0;
    QString text; // the line as it stands
    QString why;
};

// What a reader has besides the bytes: the options given, the shelves the
// user leaves out, and where it counts, for the whole file, what stays behind
// and the lines passed over (null where nobody asks).
struct ReadContext {
    const FormatOptions &options;
    ShelfFilter &shelves;
    LeftBehind &left;
    QVector<UnreadLine> *unread = nullptr;
};

// How a format's files are told when --format does not name one. A file
// name ending in one of a format's suffixes decides first; then each kind of
// evidence in the order below, the formats of one kind in the order they are
// registered.
enum class Evidence {
    None,      // only ever read when named
    Signature, // a magic number or a root element
    Header,    // a header row of the program's own column names
    Shape,     // the shape of the text alone, such as JSON's opening brace
    Otherwise, // any file no other format claims
};

// One file format: everything the import, the export, the command line's
// help and the guessing know of it. A new format is its own files, with its
// record among them, and one line in the table in formats.cpp.
struct FileFormat {
    const char *name; // what --format takes
    const char *help; // what its files are, for the help's list of formats

    // Recognition.
    QStringList suffixes; // ".json"; compared without case
    Evidence evidence = Evidence::None;
    bool (*looksLike)(const QByteArray &utf8) = nullptr; // for Signature, Header and Shape

    // Reading, when the format is read: the books of UTF-8 text (or of bytes
    // that decode themselves), and the options of import it takes.
    Outcome (*read)(const QByteArray &data, const BookSink &sink, ReadContext &context) = nullptr;
    QList<const FormatOption *> readOptions;
    // Its books hold an ISBN alone: the import looks each up in the online
    // sources and adds what they know instead.
    bool lookedUp = false;

    // Writing, when the format is written, and the options of export it takes.
    std::unique_ptr<ExportFormat> (*makeWriter)(const FormatOptions &options) = nullptr;
    QList<const FormatOption *> writeOptions;
    // An output whose name ends in this suffix is a zip archive holding the
    // file as this member.
    const char *packedSuffix = nullptr;
    const char *packedMember = nullptr;
};

#endif // QUILLSTACK_FORMATS_FILEFORMAT_H

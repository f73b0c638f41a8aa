#ifndef QUILLSTACK_FORMATS_ISBNS_ISBNLIST_H
#define QUILLSTACK_FORMATS_ISBNS_ISBNLIST_H

#include <QByteArray>
#include <QString>

#include "formats/fileformat.h"

// ISBNs as a phone app or a scanner's memory leaves them: one a line, alone
// or among other text (a barcode app's CSV row with its date and type), with
// hyphens and spaces, X as an ISBN-10's check character. Each becomes a book
// holding that ISBN alone, for the import to look up.
namespace IsbnList {

// What one line holds.
struct LineIsbn {
    enum Kind {
        Nothing, // no digit at all: blank, or a header row
        Found,   // one ISBN, whose check digit is right
        Misread, // digits, but not one good ISBN: `why` says what is wrong
    };
    Kind kind = Nothing;
    QString isbn; // compact, when found
    QString why;
    // Of a misread: the digits that look meant for an ISBN, as written; empty
    // when the whole line tells better.
    QString shown;
};
LineIsbn classify(const QString &line);

// The line as the summary quotes it: trimmed, and cut when long.
QString quoted(const QString &line);

// Every line that is not blank holds an ISBN.
bool looksLike(const QByteArray &utf8);
// Most of them do: a list with a header row or a few misreads, which only
// --format isbns reads as one.
bool mostLinesHoldAnIsbn(const QByteArray &utf8);

// Read only: the books are the ISBNs, to be looked up.
extern const FileFormat Format;

} // namespace IsbnList

#endif // QUILLSTACK_FORMATS_ISBNS_ISBNLIST_H

#ifndef QUILLSTACK_FORMATS_TELLICO_TELLICOFIELDS_H
#define QUILLSTACK_FORMATS_TELLICO_TELLICOFIELDS_H

#include <QString>

#include "catalogue/schema.h"

// Where each value of a book goes in a Tellico file, shared by the reader
// and the writer so that the two cannot drift apart.
namespace TellicoFields {

enum class Kind {
    Line,      // one value
    Multiple,  // several values, joined in the catalogue by "; "
    Paragraph, // HTML: a line break is "<br/>"
};

struct BookFieldMap {
    const char *key;   // the catalogue's key of the column (see BookColumns)
    const char *name;  // the field in the file: Tellico's own where it has one
    const char *title; // as Tellico shows it
    const char *category;
    Kind kind;
    bool own; // a field of this program's, not one of Tellico's
};

// One per column of a book, in the order of BookColumns.
extern const BookFieldMap Books[BookColumnCount];

// The table field that holds every row of a list, with all its columns.
const char *tableName(RowKind kind);
const char *tableTitle(RowKind kind);
// The titles of a table's columns, in the order of the list's columns.
const char *columnTitle(RowKind kind, int column);

// Tellico's field of authors' names, one value per named author row.
inline constexpr char AuthorField[] = "author";
// Tellico's field of translators' names: the author rows whose specialty
// is the translator's (BookBuilder::TranslatorRole) go there instead.
inline constexpr char TranslatorField[] = "translator";
// Tellico's flag field of a book out on loan, made from the loans.
inline constexpr char LoanedField[] = "loaned";
// The field of the values that are NULL in the catalogue: a book column by
// its key, a cell as the list's key, the row's number from 1 and the
// column's key ("borrows 2 returned_on"). Tellico leaves empty fields out,
// so a value missing from a file is empty text unless this names it.
inline constexpr char NullField[] = "qs_null";
// Tellico's field of the subtitle, joined to the title as "Title: Subtitle".
inline constexpr char SubtitleField[] = "subtitle";
// Tellico's field of the edition, as a row of editions with its number.
inline constexpr char EditionField[] = "edition";

// The catalogue's column that a field's name fills, or -1.
int columnOfField(const QString &name);

// The table of exact values: Tellico trims its values, drops U+FEFF,
// splits its multiple fields at every ";" and rewrites ISBNs as it thinks
// right, so a value of one of its fields that Tellico would change is kept
// here too, as the field's key and the value.
inline constexpr char ExactField[] = "qs_exact";

// What Tellico makes of a value when it loads a file.
QString tellicoNormal(const QString &value, bool multiple);
// Whether an ISBN as Tellico holds it is still the one kept exact: its
// digits but for the check digit begin the exact one's, or it has none
// where Tellico found no ISBN.
bool isbnAgrees(const QString &inTellico, const QString &exact);

// Values of this program's own fields and cells of its tables, written so
// that Tellico keeps them: a backslash is doubled, and written as \uXXXX are
// white space at either end and U+FEFF, U+2028 and U+2029 anywhere, and in
// a cell, whose columns Tellico joins with "::", a colon at either end or
// beside another colon.
QString escapeOwn(const QString &value, bool cell);
QString unescapeOwn(const QString &value);

// A list's path for the field of NULLs.
QString nullPath(int column);
QString nullPath(RowKind kind, int row, int column);

// Comments are HTML in Tellico: the description's line breaks become
// "<br/>", and &, < and > are written as entities so that text which looks
// like markup stays text.
QString toHtml(const QString &text);
// And back: <br>, <br/> and <br /> become line breaks, and entities
// characters; other markup stays as it is written.
QString fromHtml(const QString &html);

} // namespace TellicoFields

#endif // QUILLSTACK_FORMATS_TELLICO_TELLICOFIELDS_H

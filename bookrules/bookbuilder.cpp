/*
 * Puts together book records whose unset values are empty text, and checks the header and values
 * they are made from. A record starts from blank(), and the add functions then append one author
 * or borrow row per call. Header maps column names to positions once, at construction, so later
 * lookups by name need no scan. Checks stop at the first fault and return it as an Outcome with
 * the line number they were handed.
 */
#include "bookrules/bookbuilder.h"

#include <QCoreApplication>

#include "catalogue/catalogdb.h"
#include "catalogue/schema.h"

namespace BookBuilder {

BookRecord blank(int line, qint64 offset)
{
    BookRecord book;
    book.line = line;
    book.offset = offset;
    // An empty QString that is not null replaces the default QVariant, so no field is left
    // invalid.
    for (QVariant &f : book.fields)
        f = QStringLiteral("");
    return book;
}

namespace {

// Sized by the row kind's text columns, so a column the callers below leave alone, such as index 1
// of an author row, still holds empty text.
RowValues emptyRow(RowKind kind) { return RowValues(rowKindInfo(kind).textColumns.count, QStringLiteral("")); }

} // namespace

void addAuthor(BookRecord &book, const QString &name, const QString &specialty)
{
    RowValues row = emptyRow(RowKind::Authors);
    row[0] = textValue(name);
    row[2] = textValue(specialty);
    book.rowsOf(RowKind::Authors).append(row);
}

void addBorrow(BookRecord &book, const QString &person, const QString &borrowedOn, const QString &returnedOn)
{
    RowValues row = emptyRow(RowKind::Borrows);
    row[0] = textValue(person);
    row[1] = textValue(borrowedOn);
    row[2] = textValue(returnedOn);
    book.rowsOf(RowKind::Borrows).append(row);
}

Outcome unstorable(const QStringList &values, int line)
{
    for (const QString &v : values) {
        if (!CatalogDb::storable(v))
            return Outcome::badInput(
                line, QString(),
                QCoreApplication::translate("DataTool", "a value holds characters the catalogue cannot store exactly "
                                                        "(an unpaired surrogate, U+FFFE or U+FFFF)"));
    }
    return Outcome::done();
}

bool mayHoldUnstorable(const QByteArray &utf8)
{
    // Searching raw bytes is enough: in valid UTF-8, EF only ever begins a character, so neither
    // sequence can match across two characters.
    return utf8.contains("\xEF\xBF\xBE") || utf8.contains("\xEF\xBF\xBF");
}

QStringList splitList(const QString &cell, const QString &separator)
{
    QStringList parts;
    if (cell.isEmpty())
        return parts;
    // With ";" as separator, "a; ;b" gives "a" and "b": the middle part is empty once trimmed.
    for (const QString &part : cell.split(separator)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts << trimmed;
    }
    return parts;
}

Header::Header(const QStringList &header) : names(header)
{
    // A repeated name overwrites its earlier position, so the hash keeps the last one; check()
    // relies on this.
    for (int i = 0; i < header.size(); ++i)
        at.insert(header[i], i);
}

Outcome Header::requireAll(const char *const *required, int count, int line) const
{
    for (int i = 0; i < count; ++i) {
        if ((*this)[required[i]] < 0)
            return Outcome::badInput(line, QString(),
                                     QCoreApplication::translate("DataTool", "the column \"%1\" is missing")
                                         .arg(QLatin1String(required[i])));
    }
    return Outcome::done();
}

Outcome Header::check(const char *const *required, int count, int line) const
{
    if (Outcome missing = requireAll(required, count, line); !missing.ok())
        return missing;
    for (int i = 0; i < names.size(); ++i) {
        // For the header a, b, a the hash holds 2 for "a", so position 0 disagrees and "a" is
        // reported.
        if (at.value(names[i]) != i)
            return Outcome::badInput(
                line, QString(),
                QCoreApplication::translate("DataTool", "the column \"%1\" appears twice").arg(names[i]));
    }
    return Outcome::done();
}

bool Header::listed(const QString &name, const char *const *list, size_t count)
{
    for (size_t k = 0; k < count; ++k) {
        if (name == QLatin1String(list[k]))
            return true;
    }
    return false;
}

} // namespace BookBuilder

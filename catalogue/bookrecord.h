#ifndef QUILLSTACK_CATALOGUE_BOOKRECORD_H
#define QUILLSTACK_CATALOGUE_BOOKRECORD_H

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <array>
#include <functional>

#include "catalogue/catalogdb.h"
#include "catalogue/outcome.h"
#include "catalogue/schema.h"

// One row of a list: the values of its kind's text columns, in order.
using RowValues = QVector<QVariant>;

// A book as a file carries it: its eighteen values in form order and its rows
// of each kind. A value is text, or null where the catalogue holds NULL.
struct BookRecord {
    int line = 0;      // where the book starts in its file
    qint64 offset = 0; // and the byte it starts at
    // Where the book is when the line alone does not say, as in JSON all on
    // one line: "line 1, books[8]". Empty for "line N".
    QString place;
    std::array<QVariant, BookColumnCount> fields;
    std::array<QVector<RowValues>, 3> rows;
    // The columns of another program's file that held a value here and have
    // no field to go to, once per value: the import lists what stayed behind.
    QStringList leftBehind;

    QVariant &field(BookField f) { return fields[static_cast<size_t>(f)]; }
    const QVariant &field(BookField f) const { return fields[static_cast<size_t>(f)]; }
    QVector<RowValues> &rowsOf(RowKind kind) { return rows[static_cast<size_t>(kind)]; }
    const QVector<RowValues> &rowsOf(RowKind kind) const { return rows[static_cast<size_t>(kind)]; }
    int rowCount() const { return rows[0].size() + rows[1].size() + rows[2].size(); }
};

// What a reader hands each book to, in file order; false stops the reading,
// when the receiver has failed for reasons of its own.
using BookSink = std::function<bool(const BookRecord &)>;

// A reader's result is an Outcome: Ok; the first fault of the file, as
// BadInput with its place; or Stopped when the sink said stop. Books before a
// fault have gone to the sink already, so a receiver that writes them must be
// able to take them back.

// Gives the sink a book; Stopped when it says stop.
inline Outcome handOver(const BookSink &sink, const BookRecord &book)
{
    return sink(book) ? Outcome::done() : Outcome::stopped();
}

// A text from UTF-8 bytes, every character kept: QString::fromUtf8 takes a
// U+FEFF that starts its input for a byte order mark and drops it.
inline QString textFromUtf8(const char *bytes, int size)
{
    QString text;
    int at = 0;
    while (size - at >= 3 && bytes[at] == '\xEF' && bytes[at + 1] == '\xBB' && bytes[at + 2] == '\xBF') {
        text += QChar(0xFEFF);
        at += 3;
    }
    return text + QString::fromUtf8(bytes + at, size - at);
}

// The value of a field as a text, with null read as empty.
inline QString fieldText(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

#endif // QUILLSTACK_CATALOGUE_BOOKRECORD_H

#ifndef QUILLSTACK_CATALOGUE_BOOKSTREAMS_H
#define QUILLSTACK_CATALOGUE_BOOKSTREAMS_H

#include <QByteArray>
#include <QHash>

#include <array>
#include <memory>

#include "catalogue/outcome.h"
#include "catalogue/schema.h"
#include "catalogue/textview.h"

class CatalogueConnection;
class RawStatement;

// The whole catalogue read row after row, for the data tool's export, loans,
// statistics and duplicate check: nothing is held but the row a stream
// stands on, whose values are valid until it steps again. Each stream runs
// inside its connection's transaction and is declared after the connection.
//
// A stream's next() is false past its last row and when a read fails;
// outcome() then tells which. A stream whose statement cannot run (a missing
// table, say) yields no row and its outcome says why.

// What every stream shares: its statement and how reading it went.
class CatalogueStream
{
public:
    CatalogueStream(const CatalogueStream &) = delete;
    CatalogueStream &operator=(const CatalogueStream &) = delete;

    const Outcome &outcome() const { return m_outcome; }

protected:
    explicit CatalogueStream(CatalogueConnection &connection);
    ~CatalogueStream();

    // Prepares the stream's statement; false, noted, when it cannot.
    bool prepare(const QString &sql);
    // Steps the statement: true on a row; false past the last, or on a failure, noted.
    bool step();
    bool fail(const QString &error);
    RawStatement &statement() { return *m_statement; }
    TextView text(int column) const;
    qint64 number(int column) const;

private:
    CatalogueConnection &m_connection;
    std::unique_ptr<RawStatement> m_statement;
    Outcome m_outcome;
    bool m_done = false;
};

// Every book's id, in id order.
class BookIdStream : public CatalogueStream
{
public:
    explicit BookIdStream(CatalogueConnection &connection);
    bool next() { return step(); }
    qint64 id() const { return number(0); }
};

// Every book in id order: its id and its eighteen values, each read from
// SQLite only when asked for.
class BookStream : public CatalogueStream
{
public:
    explicit BookStream(CatalogueConnection &connection);
    bool next() { return step(); }
    qint64 id() const { return number(0); }
    TextView field(BookField f) const { return text(1 + static_cast<int>(f)); }
};

// Every row of a kind in id order, the rows whose book is gone included.
class RowStream : public CatalogueStream
{
public:
    RowStream(CatalogueConnection &connection, RowKind kind);
    bool next() { return step(); }
    qint64 id() const { return number(0); }
    qint64 bookId() const { return number(1); }
    // The value of the kind's text column `column`.
    TextView value(int column) const { return text(column + 2); }
};

// Every book with its rows, in id order, each kind's rows in id order: for
// each book from next(), nextRow() steps through its rows of a kind. The
// books and the three lists are read side by side by four statements, so
// the catalogue is never in memory at once. Rows of no stored book are passed
// over.
class BooksWithRows : public CatalogueStream
{
public:
    explicit BooksWithRows(CatalogueConnection &connection);
    ~BooksWithRows();
    bool next();
    qint64 id() const { return m_id; }
    // The eighteen values in form order.
    const TextView *fields() const { return m_fields.data(); }
    // Steps to the book's next row of the kind; false after its last, or when a read fails.
    bool nextRow(RowKind kind);
    // The values of that row's text columns.
    const TextView *row(RowKind kind) const;

private:
    struct List;

    qint64 m_id = 0;
    std::array<TextView, BookColumnCount> m_fields;
    std::array<std::unique_ptr<List>, 3> m_lists;
};

// Stored books looked up by id.
class BookLookup : public CatalogueStream
{
public:
    explicit BookLookup(CatalogueConnection &connection);
    // Reads the book: true when it is stored, its values then in field(),
    // valid until the next find(); false when it is not or the read fails.
    bool find(qint64 id);
    TextView field(BookField f) const { return text(1 + static_cast<int>(f)); }
};

// A borrow not given back: its date of return empty or only spaces, its
// person filled in.
struct OpenLoan {
    qint64 borrowId = 0;
    qint64 bookId = 0;
    TextView person;
    TextView borrowedOn;
    TextView conditionBefore;
    TextView title; // the book's
    TextView isbn;  // the book's
};

// The open loans of stored books, in the borrows' id order.
class OpenLoanStream : public CatalogueStream
{
public:
    explicit OpenLoanStream(CatalogueConnection &connection);
    bool next();
    const OpenLoan &loan() const { return m_loan; }

private:
    OpenLoan m_loan;
};

// What tells a stored book from another: its title, its ISBN as stored, and
// the name of its first author (its author row of the lowest id), empty when
// it has none.
struct StoredBookKey {
    qint64 id = 0;
    TextView title;
    TextView isbn;
    TextView firstAuthor;
};

// Every stored book's key, in the order the file gives the books. The first
// authors are read first, into memory: one name a book.
class StoredBookKeys : public CatalogueStream
{
public:
    explicit StoredBookKeys(CatalogueConnection &connection);
    bool next();
    const StoredBookKey &key() const { return m_key; }

private:
    QHash<qint64, QByteArray> m_firstAuthors;
    StoredBookKey m_key;
};

#endif // QUILLSTACK_CATALOGUE_BOOKSTREAMS_H

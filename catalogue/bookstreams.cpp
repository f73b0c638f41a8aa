/*
 * Reads the catalogue through SQLite statements, one row at a time. Each stream prepares its
 * statement when constructed; an error there or in a later read goes through fail(), which keeps
 * it in the outcome and ends the stream. BooksWithRows merges the book statement with three row
 * lists by comparing book ids, so next() has to come before nextRow(), and the lists must arrive
 * in ascending book id. StoredBookKeys is the exception to reading row by row: it loads the first
 * authors' names before its books.
 */
#include "catalogue/bookstreams.h"

#include <vector>

#include "catalogue/catalogdb.h"
#include "catalogue/connection.h"
#include "catalogue/rawstatement.h"
#include "catalogue/statements.h"

CatalogueStream::CatalogueStream(CatalogueConnection &connection) : m_connection(connection)
{
    m_outcome = Outcome::done();
}

// Defined here, where RawStatement is a complete type, as the unique_ptr needs that to delete it.
CatalogueStream::~CatalogueStream() = default;

bool CatalogueStream::prepare(const QString &sql)
{
    m_statement = std::make_unique<RawStatement>(m_connection.db().database(), sql);
    return m_statement->isValid() || fail(m_statement->error());
}

// Returns false so that a caller can note the error and report failure in one return.
bool CatalogueStream::fail(const QString &error)
{
    m_outcome = Outcome::failure(error);
    m_done = true;
    return false;
}

bool CatalogueStream::step()
{
    // Past its last row a statement would start again.
    if (m_done)
        return false;
    switch (m_statement->step()) {
    case RawStatement::Row:
        return true;
    case RawStatement::Done:
        m_done = true;
        return false;
    case RawStatement::Failed:
        break;
    }
    return fail(m_statement->error());
}

TextView CatalogueStream::text(int column) const { return m_statement->text(column); }

qint64 CatalogueStream::number(int column) const { return m_statement->int64(column); }

BookIdStream::BookIdStream(CatalogueConnection &connection) : CatalogueStream(connection)
{
    prepare(CatalogSql::bookIds());
}

// ----- books

namespace {

// The statement's id and eighteen values, as the book statements give them.
qint64 readBook(const RawStatement &q, std::array<TextView, BookColumnCount> &fields)
{
    for (int c = 0; c < BookColumnCount; ++c)
        fields[size_t(c)] = q.text(c + 1);
    return q.int64(0);
}

} // namespace

BookStream::BookStream(CatalogueConnection &connection) : CatalogueStream(connection)
{
    prepare(CatalogSql::allBooksInIdOrder());
}

RowStream::RowStream(CatalogueConnection &connection, RowKind kind) : CatalogueStream(connection)
{
    prepare(CatalogSql::rowsInIdOrder(kind));
}

// ----- books with their rows

// One list of every book, grouped by book: each row's id, its book's id, then its texts.
struct BooksWithRows::List {
    // values gets its size once and is only overwritten afterwards, so the pointer from row()
    // stays the same while its contents change.
    List(CatalogDb &db, RowKind kind)
        : statement(db.database(), CatalogSql::rowsOfAllBooks(kind)),
          values(size_t(rowKindInfo(kind).textColumns.count))
    {
    }

    RawStatement statement;
    std::vector<TextView> values;
    // False past the last row or after a failure. The list is stepped again only while this is
    // true, since a finished statement would start over.
    bool onRow = false;
    bool handedOut = false; // the row stood on has gone to the reader
};

BooksWithRows::BooksWithRows(CatalogueConnection &connection) : CatalogueStream(connection)
{
    if (!prepare(CatalogSql::allBooksInIdOrder()))
        return;
    for (RowKind kind : RowKinds) {
        auto &list = m_lists[size_t(kind)];
        list = std::make_unique<List>(connection.db(), kind);
        if (!list->statement.isValid()) {
            fail(list->statement.error());
            return;
        }
        // Every list is put on its first row now, because nextRow() looks at the row a list stands
        // on before it moves.
        const RawStatement::Step first = list->statement.step();
        if (first == RawStatement::Failed) {
            fail(list->statement.error());
            return;
        }
        list->onRow = first == RawStatement::Row;
    }
}

BooksWithRows::~BooksWithRows() = default;

bool BooksWithRows::next()
{
    if (!step())
        return false;
    // Only the books move here. Rows the caller did not ask for stay in the lists until nextRow()
    // passes over them by comparing with m_id.
    m_id = readBook(statement(), m_fields);
    return true;
}

bool BooksWithRows::nextRow(RowKind kind)
{
    // The outcome is shared by all four statements, so a failure in one list also ends the other
    // lists and the books.
    if (!outcome().ok())
        return false;
    List &list = *m_lists[size_t(kind)];
    const auto advance = [&] {
        const RawStatement::Step step = list.statement.step();
        list.onRow = step == RawStatement::Row;
        return step != RawStatement::Failed || fail(list.statement.error());
    };
    // The row handed out last time is left only now: stepping earlier would invalidate the values
    // the caller was still reading.
    if (list.handedOut) {
        list.handedOut = false;
        if (!advance())
            return false;
    }
    // Rows of books before this one belong to no stored book.
    while (list.onRow && list.statement.int64(1) < m_id) {
        if (!advance())
            return false;
    }
    // A later book's row stays where it is. With rows of books 3, 5, 5 and 8 and m_id 5, the row
    // of 3 is passed over, two calls return true, and the third stops at 8, which waits for its
    // own book.
    if (!list.onRow || list.statement.int64(1) != m_id)
        return false;
    for (size_t c = 0; c < list.values.size(); ++c)
        list.values[c] = list.statement.text(int(c) + 2);
    list.handedOut = true;
    return true;
}

const TextView *BooksWithRows::row(RowKind kind) const { return m_lists[size_t(kind)]->values.data(); }

BookLookup::BookLookup(CatalogueConnection &connection) : CatalogueStream(connection)
{
    prepare(CatalogSql::bookById());
}

bool BookLookup::find(qint64 id)
{
    if (!outcome().ok())
        return false;
    RawStatement &q = statement();
    // SQLite takes a new binding on a statement that has been stepped only after a reset.
    q.reset();
    q.bindInt64(1, id);
    // Steps the statement directly, since the stream's own step() would set m_done at the first id
    // not found and refuse every later row.
    switch (q.step()) {
    case RawStatement::Row:
        return true;
    case RawStatement::Done:
        // The outcome stays ok here, which is how a caller tells a book that is not stored from a
        // failed read.
        return false;
    case RawStatement::Failed:
        break;
    }
    return fail(q.error());
}

// ----- loans

OpenLoanStream::OpenLoanStream(CatalogueConnection &connection) : CatalogueStream(connection)
{
    prepare(CatalogSql::openLoans());
}

bool OpenLoanStream::next()
{
    if (!step())
        return false;
    m_loan.borrowId = number(0);
    m_loan.bookId = number(1);
    m_loan.person = text(2);
    m_loan.borrowedOn = text(3);
    m_loan.conditionBefore = text(4);
    m_loan.title = text(5);
    m_loan.isbn = text(6);
    return true;
}

// ----- the duplicate check's keys

StoredBookKeys::StoredBookKeys(CatalogueConnection &connection) : CatalogueStream(connection)
{
    {
        RawStatement authors(connection.db().database(), CatalogSql::firstAuthors());
        if (!authors.isValid()) {
            // Returning without a prepared statement is fine for next(): fail() has set m_done,
            // which step() tests before it touches the statement.
            fail(authors.error());
            return;
        }
        RawStatement::Step step;
        while ((step = authors.step()) == RawStatement::Row) {
            const TextView name = authors.text(1);
            // Copies the bytes, as the view is valid only until the next step.
            m_firstAuthors.insert(authors.int64(0), QByteArray(name.data, name.size));
        }
        if (step == RawStatement::Failed) {
            fail(authors.error());
            return;
        }
    }
    prepare(CatalogSql::bookKeys());
}

bool StoredBookKeys::next()
{
    if (!step())
        return false;
    m_key.id = number(0);
    m_key.title = text(1);
    m_key.isbn = text(2);
    const auto author = m_firstAuthors.constFind(m_key.id);
    // The view points into m_firstAuthors, which does not change after the constructor. A book
    // without an author row gets a text of length zero.
    m_key.firstAuthor = author == m_firstAuthors.constEnd() ? TextView{"", 0, false}
                                                            : TextView{author->constData(), int(author->size()), false};
    return true;
}

/*
 * Merges four sorted queries in one forward pass: the books by id and three row lists by the book
 * each row belongs to. start() has to succeed first, as it leaves each list standing on its first
 * row; next() then takes one book and moves each list past that book's rows.
 */
#include "transfer/bookstream.h"

#include <QSqlError>

#include "catalogue/catalogdb.h"
#include "catalogue/statements.h"

BookStream::BookStream(QSqlDatabase &db) : m_books(db), m_rows{QSqlQuery(db), QSqlQuery(db), QSqlQuery(db)} {}

bool BookStream::fail(const QSqlQuery &q)
{
    m_error = q.lastError().text();
    return false;
}

bool BookStream::start()
{
    m_books.setForwardOnly(true);
    if (!runStatement(m_books, CatalogSql::allBooks() + QLatin1String(" ORDER BY id")))
        return fail(m_books);
    for (RowKind kind : RowKinds) {
        QSqlQuery &q = m_rows[size_t(kind)];
        q.setForwardOnly(true);
        if (!runStatement(q, CatalogSql::rowsOfAllBooks(kind)))
            return fail(q);
        m_rowReady[size_t(kind)] = q.next();
    }
    return true;
}

bool BookStream::next(qint64 &id, BookRecord &book)
{
    if (!m_books.next())
        return m_books.lastError().isValid() ? fail(m_books) : false;
    id = m_books.value(0).toLongLong();
    for (int c = 0; c < BookColumnCount; ++c)
        book.fields[c] = m_books.value(c + 1);
    for (RowKind kind : RowKinds) {
        QSqlQuery &q = m_rows[size_t(kind)];
        bool &ready = m_rowReady[size_t(kind)];
        QVector<RowValues> &rows = book.rowsOf(kind);
        rows.clear();
        const int columns = rowKindInfo(kind).textColumns.count;
        // Columns are id, id_m, then the texts; rows come grouped by id_m.
        while (ready && q.value(1).toLongLong() <= id) {
            // A smaller id_m belongs to no stored book: with books 3 and 7 and rows of 3, 5 and 7,
            // the row of 5 is stepped over while book 7 is read.
            if (q.value(1).toLongLong() == id) {
                RowValues row(columns);
                for (int c = 0; c < columns; ++c)
                    row[c] = q.value(c + 2);
                rows.append(std::move(row));
            }
            ready = q.next();
        }
        if (!ready && q.lastError().isValid())
            return fail(q);
    }
    return true;
}

#ifndef QUILLSTACK_TRANSFER_BOOKSTREAM_H
#define QUILLSTACK_TRANSFER_BOOKSTREAM_H

#include <QSqlQuery>

#include <array>

#include "transfer/bookrecord.h"

class QSqlDatabase;

// Every book of the catalogue with its rows, in id order, one book at a time:
// the books and the three lists are read side by side by four forward-only
// queries, so the whole catalogue is never in memory. Rows of no stored book
// are passed over.
class BookStream
{
public:
    explicit BookStream(QSqlDatabase &db);

    // Runs the queries; false with error() when one fails.
    bool start();
    // The next book; false at the end, or on a failure, with error().
    bool next(qint64 &id, BookRecord &book);
    QString error() const { return m_error; }

private:
    bool fail(const QSqlQuery &q);

    QSqlQuery m_books;
    std::array<QSqlQuery, 3> m_rows;
    std::array<bool, 3> m_rowReady{}; // whether m_rows[k] stands on a row not yet taken
    QString m_error;
};

#endif // QUILLSTACK_TRANSFER_BOOKSTREAM_H

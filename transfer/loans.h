#ifndef QUILLSTACK_TRANSFER_LOANS_H
#define QUILLSTACK_TRANSFER_LOANS_H

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

class QSqlDatabase;

// A borrow not given back: who has which book, since when. The texts are
// UTF-8, as stored.
struct Loan {
    qint64 id = 0; // the borrow row's
    qint64 bookId = 0;
    QByteArray person;
    QByteArray title;
    QByteArray isbn;
    QByteArray borrowedOn;         // as typed
    QByteArray condition;          // before borrowing
    std::optional<qint64> daysOut; // when the date reads
};

struct LoanList {
    // Oldest first; those whose date does not read come last, in id order.
    QVector<Loan> loans;
    // With a limit: the loans left out because their date does not read.
    std::optional<int> olderThan;
    int undatedLeftOut = 0;
};

// Reads every borrow whose date of return is empty or only spaces and whose
// person is filled in, counting days out up to `today`. With `olderThan`,
// keeps only the loans out more than that many days. False with `error` when
// a read fails.
bool readLoans(QSqlDatabase &db, const QDate &today, std::optional<int> olderThan, LoanList &list, QString &error);

// The list as an aligned table for an 80-column terminal, long values cut
// with "…", and a closing line.
QByteArray loansText(const LoanList &list);
// The list for spreadsheets: a header, then one record per loan, every field
// quoted, CRLF line ends, as the export writes.
QByteArray loansCsv(const LoanList &list);
// The list as JSON: one loan a line, under English keys, as the export writes.
QByteArray loansJson(const LoanList &list);

#endif // QUILLSTACK_TRANSFER_LOANS_H

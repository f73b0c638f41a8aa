#ifndef QUILLSTACK_REPORTS_LOANS_H
#define QUILLSTACK_REPORTS_LOANS_H

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

#include "catalogue/outcome.h"

class CatalogueConnection;

// The texts of a loan, UTF-8 as stored.
enum class LoanText { Person, Title, Isbn, BorrowedOn, Condition };
inline constexpr int LoanTextCount = 5;

// A borrow not given back: who has which book, since when. Its texts lie in
// the list's one buffer, which keeps a long list in few allocations.
struct Loan {
    qint64 id = 0; // the borrow row's
    qint64 bookId = 0;
    std::optional<qint64> daysOut; // when the date borrowed reads
    std::array<int, LoanTextCount> at{};
    std::array<int, LoanTextCount> size{};
    // Characters a terminal shows for each, white space around left out.
    std::array<int, LoanTextCount> width{};
};

struct LoanList {
    // Oldest first; those whose date does not read come last, in id order.
    QVector<Loan> loans;
    QByteArray texts;
    std::optional<int> olderThan;
    // With a limit: the loans left out because their date does not read.
    int undatedLeftOut = 0;

    const char *data(const Loan &loan, LoanText t) const { return texts.constData() + loan.at[size_t(t)]; }
    int size(const Loan &loan, LoanText t) const { return loan.size[size_t(t)]; }
    QByteArray text(const Loan &loan, LoanText t) const { return QByteArray(data(loan, t), size(loan, t)); }
};

// Reads every borrow whose date of return is blank (Blank) and whose person
// is not, counting days out up to `today`. With `olderThan`,
// keeps only the loans out more than that many days. The read's failure, if it fails.
Outcome readLoans(CatalogueConnection &db, const QDate &today, std::optional<int> olderThan, LoanList &list);

// The list as an aligned table for an 80-column terminal, long values cut
// with "…", and a closing line.
QByteArray loansText(const LoanList &list);
// The list for spreadsheets: a header, then one record per loan, every field
// quoted, CRLF line ends, as the export writes.
QByteArray loansCsv(const LoanList &list);
// The list as JSON: one loan a line, under English keys, as the export writes.
QByteArray loansJson(const LoanList &list);

#endif // QUILLSTACK_REPORTS_LOANS_H

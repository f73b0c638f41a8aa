#include "transfer/loans.h"

#include <QSqlDatabase>

#include <algorithm>
#include <array>

#include "catalogue/rawstatement.h"
#include "catalogue/statements.h"
#include "transfer/csvformat.h"
#include "transfer/exportformat.h"
#include "transfer/loosedate.h"

namespace {

QString textOf(const TextView &v) { return v.null ? QString() : QString::fromUtf8(v.data, v.size); }

QString plural(qint64 n, const char *one, const char *many)
{
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

// ----- the table

// Characters as a terminal shows them: a surrogate pair is one.
int widthOf(const QString &s)
{
    int width = 0;
    for (QChar c : s)
        width += c.isLowSurrogate() ? 0 : 1;
    return width;
}

// One line of a cell: controls (a new line in a note) shown as spaces.
QString cellText(const QString &s)
{
    QString out = s;
    for (QChar &c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    return out;
}

QString cut(const QString &s, int width)
{
    if (widthOf(s) <= width)
        return s;
    QString out;
    int used = 0;
    for (int i = 0; i < s.size() && used < width - 1; ++i) {
        out += s[i];
        if (s[i].isHighSurrogate() && i + 1 < s.size())
            out += s[++i];
        ++used;
    }
    return out + QChar(0x2026);
}

enum Column { Person, Title, Isbn, Borrowed, Days, Condition, ColumnCount };

constexpr int TerminalWidth = 80;
constexpr int Gap = 1;

// The order in which columns give way when the table is too wide, each down
// to a width: the title first, the ISBN and the date last. Together the last
// widths fit the terminal whatever the days out.
struct Narrowing {
    Column column;
    int width;
};
constexpr Narrowing Narrowings[] = {{Title, 24},     {Condition, 12}, {Person, 16}, {Title, 20},
                                    {Condition, 10}, {Person, 12},    {Title, 16},  {Person, 10},
                                    {Condition, 8},  {Borrowed, 10},  {Isbn, 13},   {Title, 12}};

QString pad(const QString &s, int width, bool right)
{
    const QString fill(qMax(0, width - widthOf(s)), QLatin1Char(' '));
    return right ? fill + s : s + fill;
}

} // namespace

bool readLoans(QSqlDatabase &db, const QDate &today, std::optional<int> olderThan, LoanList &list, QString &error)
{
    list = LoanList();
    list.olderThan = olderThan;
    RawStatement q(db, CatalogSql::openLoans());
    if (!q.isValid()) {
        error = q.error();
        return false;
    }
    RawStatement::Step step;
    while ((step = q.step()) == RawStatement::Row) {
        Loan loan;
        loan.id = q.int64(0);
        loan.bookId = q.int64(1);
        loan.person = textOf(q.text(2));
        loan.borrowedOn = textOf(q.text(3));
        loan.daysOut = daysSince(loan.borrowedOn, today);
        if (olderThan) {
            if (!loan.daysOut) {
                ++list.undatedLeftOut;
                continue;
            }
            if (*loan.daysOut <= *olderThan)
                continue;
        }
        loan.condition = textOf(q.text(4));
        loan.title = textOf(q.text(5));
        loan.isbn = textOf(q.text(6));
        list.loans.append(std::move(loan));
    }
    if (step == RawStatement::Failed) {
        error = q.error();
        return false;
    }
    // The rows come in id order, which a stable sort keeps among equals.
    std::stable_sort(list.loans.begin(), list.loans.end(), [](const Loan &a, const Loan &b) {
        if (!a.daysOut || !b.daysOut)
            return a.daysOut.has_value() && !b.daysOut.has_value();
        return *a.daysOut > *b.daysOut;
    });
    return true;
}

QByteArray loansText(const LoanList &list)
{
    QString out;
    if (list.loans.isEmpty()) {
        out = list.olderThan
                  ? QStringLiteral("No loan is out more than %1.\n").arg(plural(*list.olderThan, "day", "days"))
                  : QStringLiteral("No book is on loan.\n");
    } else {
        QVector<std::array<QString, ColumnCount>> cells;
        cells.reserve(list.loans.size() + 1);
        cells.append({QStringLiteral("Person"), QStringLiteral("Title"), QStringLiteral("ISBN"),
                      QStringLiteral("Borrowed"), QStringLiteral("Days"), QStringLiteral("Condition")});
        for (const Loan &l : list.loans)
            cells.append({cellText(l.person).trimmed(), cellText(l.title).trimmed(), cellText(l.isbn).trimmed(),
                          cellText(l.borrowedOn).trimmed(), l.daysOut ? QString::number(*l.daysOut) : QString(),
                          cellText(l.condition).trimmed()});
        std::array<int, ColumnCount> widths{};
        for (const auto &row : cells)
            for (int c = 0; c < ColumnCount; ++c)
                widths[c] = qMax(widths[c], widthOf(row[c]));
        int total = Gap * (ColumnCount - 1);
        for (int w : widths)
            total += w;
        for (const Narrowing &n : Narrowings) {
            const int give = qMin(total - TerminalWidth, widths[n.column] - n.width);
            if (give > 0) {
                widths[n.column] -= give;
                total -= give;
            }
        }
        auto line = [&](const std::array<QString, ColumnCount> &row) {
            QString text;
            for (int c = 0; c < ColumnCount; ++c) {
                if (c > 0)
                    text += QString(Gap, QLatin1Char(' '));
                text += pad(cut(row[c], widths[c]), c == ColumnCount - 1 ? 0 : widths[c], c == Days);
            }
            // The last column is not padded, but a short value in a right-aligned one keeps its place.
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
            out += text + QLatin1Char('\n');
        };
        line(cells[0]);
        std::array<QString, ColumnCount> rule;
        for (int c = 0; c < ColumnCount; ++c)
            rule[c] = QString(widths[c], QLatin1Char('-'));
        line(rule);
        for (int i = 1; i < cells.size(); ++i)
            line(cells[i]);
        out += QLatin1Char('\n');
        if (list.olderThan)
            out += QStringLiteral("%1 out more than %2.\n")
                       .arg(plural(list.loans.size(), "loan", "loans"), plural(*list.olderThan, "day", "days"));
        else
            out += QStringLiteral("%1.\n").arg(plural(list.loans.size(), "book on loan", "books on loan"));
    }
    if (list.olderThan)
        out += QStringLiteral("Left out: %1 whose date does not read as a date.\n")
                   .arg(plural(list.undatedLeftOut, "loan", "loans"));
    return out.toUtf8();
}

QByteArray loansCsv(const LoanList &list)
{
    QByteArray out;
    const char *const header[] = {"borrow_id", "book_id",     "person",   "title",
                                  "isbn",      "borrowed_on", "days_out", "condition_before"};
    for (const char *name : header)
        Csv::appendField(out, name, int(qstrlen(name)), name == header[0]);
    Csv::endRecord(out);
    for (const Loan &l : list.loans) {
        const QByteArray values[] = {QByteArray::number(l.id),
                                     QByteArray::number(l.bookId),
                                     l.person.toUtf8(),
                                     l.title.toUtf8(),
                                     l.isbn.toUtf8(),
                                     l.borrowedOn.toUtf8(),
                                     l.daysOut ? QByteArray::number(*l.daysOut) : QByteArray(),
                                     l.condition.toUtf8()};
        bool first = true;
        for (const QByteArray &v : values) {
            Csv::appendField(out, v.constData(), int(v.size()), first);
            first = false;
        }
        Csv::endRecord(out);
    }
    return out;
}

QByteArray loansJson(const LoanList &list)
{
    QByteArray out = "{\n\"format\": {\"name\": \"quillstack-data-loans\", \"version\": 1},\n\"loans\": [\n";
    auto text = [&](const char *key, const QString &value) {
        const QByteArray utf8 = value.toUtf8();
        out += ", \"";
        out += key;
        out += "\": ";
        appendJsonText(out, TextView{utf8.constData(), int(utf8.size()), false});
    };
    for (int i = 0; i < list.loans.size(); ++i) {
        const Loan &l = list.loans[i];
        out += "{\"borrow_id\": " + QByteArray::number(l.id) + ", \"book_id\": " + QByteArray::number(l.bookId);
        text("person", l.person);
        text("title", l.title);
        text("isbn", l.isbn);
        text("borrowed_on", l.borrowedOn);
        out += ", \"days_out\": " + (l.daysOut ? QByteArray::number(*l.daysOut) : QByteArray("null"));
        text("condition_before", l.condition);
        out += i + 1 < list.loans.size() ? "},\n" : "}\n";
    }
    out += "]";
    if (list.olderThan)
        out += ",\n\"older_than_days\": " + QByteArray::number(*list.olderThan)
               + ",\n\"undated_left_out\": " + QByteArray::number(list.undatedLeftOut);
    out += "\n}\n";
    return out;
}

/*
 * Reads the loans still out into a LoanList and writes such a list as a terminal table, as CSV or
 * as JSON. readLoans comes first and must succeed: it copies each row's texts into one buffer,
 * notes where each lies and how many columns it takes, then puts the rows in order. The three
 * writers only read the finished list, so their order does not matter. The table trims and cuts
 * the texts to fit, while CSV and JSON hand over the stored bytes whole.
 */
#include "reports/loans.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <vector>

#include "bookrules/loosedate.h"
#include "catalogue/blank.h"
#include "catalogue/bookstreams.h"
#include "fileio/csvtext.h"
#include "fileio/jsontext.h"
#include "reports/counted.h"
#include "reports/terminalcolumns.h"

namespace {

// The macros hand back the bare literals and let lupdate collect them; counted looks them up under
// "DataTool", so the context named here has to stay the same.
QString dayCount(qint64 n)
{
    return counted(n, QT_TRANSLATE_N_NOOP("DataTool", "%n day"), QT_TRANSLATE_N_NOOP("DataTool", "%n days"));
}

// ----- the table, built in UTF-8 straight from the stored bytes

bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// Appends the bytes with each control shown as a space.
void appendShown(QByteArray &out, const char *data, int size)
{
    // Only the bytes added here are looked at: the line ends already in the table are controls too
    // and would turn into spaces. UTF-8 bytes of 0x80 and up pass isControl's unsigned compare, so
    // no character is torn.
    const int at = out.size();
    out.append(data, size);
    for (int i = at; i < out.size(); ++i)
        if (isControl(out.at(i)))
            out[i] = ' ';
}

// A value as a cell shows it: without the white space around it, on one
// line (a control, such as a new line in a note, shows as a space).
struct Cell {
    // Borrowed, not copied: the bytes must outlive the cell.
    const char *data = "";
    int size = 0;
    int width = 0; // columns, as a terminal shows it

    Cell() = default;
    explicit Cell(const QByteArray &bytes) : Cell(bytes.constData(), int(bytes.size())) {}
    Cell(const LoanList &list, const Loan &loan, LoanText t) : Cell(list.data(loan, t), list.size(loan, t)) {}
    Cell(const char *bytes, int length) : data(bytes), size(length)
    {
        while (size > 0 && Blank::isWhiteSpace(*data)) {
            ++data;
            --size;
        }
        while (size > 0 && Blank::isWhiteSpace(data[size - 1]))
            --size;
        // utf8CharAt sets n to the bytes it took, and the loop steps by that, so a character of
        // several bytes is measured once.
        for (int i = 0, n = 0; i < size; i += n)
            width += terminalColumns(utf8CharAt(data, size, i, n));
    }
    explicit Cell(const char *text) : data(text), size(int(qstrlen(text))), width(size) {}
};

// Appends the cell in `width` characters: cut with "…" when longer, padded
// with spaces (before it when aligned right, unless it ends the line).
void appendCell(QByteArray &out, const Cell &cell, int width, bool right, bool last)
{
    if (cell.width <= width) {
        if (right)
            out.append(width - cell.width, ' ');
        appendShown(out, cell.data, cell.size);
        if (!right && !last)
            out.append(width - cell.width, ' ');
        return;
    }
    // The last column goes to the ellipsis; a wide character that would
    // pass it leaves a space instead.
    int end = 0;
    // With a width of 12 and 10 columns shown, a character two columns wide would reach 12, past
    // the 11 allowed, so the loop stops; the padding below then adds 12 - 1 - 10 = 1 space and the
    // next column still lines up.
    int shown = 0;
    for (int bytes = 0; end < cell.size; end += bytes) {
        const int columns = terminalColumns(utf8CharAt(cell.data, cell.size, end, bytes));
        if (shown + columns > width - 1)
            break;
        shown += columns;
    }
    appendShown(out, cell.data, end);
    out += "\xE2\x80\xA6";
    if (!last)
        out.append(width - 1 - shown, ' ');
}

// A number's decimal digits, without an allocation.
struct Number {
    // A qint64 needs at most 20 characters, sign included. to_chars writes no terminating zero, so
    // size alone tells where the digits end; 0 stands for no number.
    char digits[24] = {};
    int size = 0;

    Number() = default;
    explicit Number(qint64 n) { size = int(std::to_chars(digits, digits + sizeof digits, n).ptr - digits); }
};

// The columns from left to right. The heading names, the widths and the cells of a row all follow
// this order, so they change together, and ColumnCount stays last.
enum Column { Person, Title, Isbn, Borrowed, Days, Condition, ColumnCount };

// The column of each text of a loan, in the order of LoanText.
constexpr Column TextColumn[LoanTextCount] = {Person, Title, Isbn, Borrowed, Condition};

constexpr int TerminalWidth = 80;
constexpr int Gap = 1;

// The order in which columns give way when the table is too wide, each down
// to a width: the title first, the ISBN and the date last. Together the last
// widths fit the terminal whatever the days out.
struct Narrowing {
    Column column;
    // The floor for this step alone: a column that comes up again gives way further, so its widths
    // have to go down along the list.
    int width;
};
// The last widths add up to 53 (12 + 8 + 10 + 10 + 13) and five gaps make 58, which leaves 22 for
// Days.
constexpr Narrowing Narrowings[] = {{Title, 24},     {Condition, 12}, {Person, 16}, {Title, 20},
                                    {Condition, 10}, {Person, 12},    {Title, 16},  {Person, 10},
                                    {Condition, 8},  {Borrowed, 10},  {Isbn, 13},   {Title, 12}};

} // namespace

Outcome readLoans(CatalogueConnection &db, const QDate &today, std::optional<int> olderThan, LoanList &list)
{
    // Starts afresh, so that a list used before keeps nothing of its old rows or count. The limit
    // is kept because the writers word their closing lines by it.
    list = LoanList();
    list.olderThan = olderThan;
    OpenLoanStream loans(db);
    while (loans.next()) {
        const OpenLoan &open = loans.loan();
        const TextView &borrowed = open.borrowedOn;
        const std::optional<QDate> date = readLooseDate(borrowed.data, borrowed.size);
        // Ten for a loan made ten days ago, below zero for a date still to come. A date that does
        // not read gives no number, since 0 would pass for a loan made today.
        const std::optional<qint64> days = date ? std::optional<qint64>(date->daysTo(today)) : std::nullopt;
        if (olderThan) {
            if (!days) {
                ++list.undatedLeftOut;
                continue;
            }
            // Strictly more than the limit: with 30, a loan out 30 days is dropped and one out 31
            // stays.
            if (*days <= *olderThan)
                continue;
        }
        Loan loan{open.borrowId, open.bookId, days, {}, {}, {}};
        // In the order of LoanText: person, title, ISBN, date borrowed, condition.
        const TextView texts[] = {open.person, open.title, open.isbn, borrowed, open.conditionBefore};
        for (int t = 0; t < LoanTextCount; ++t) {
            // An offset and not a pointer, since a later append may move the buffer. It is noted
            // before the append, while the buffer's size is still the place where this text will
            // start.
            loan.at[size_t(t)] = int(list.texts.size());
            loan.size[size_t(t)] = texts[t].size;
            // The width is that of the trimmed text, while the offset and size cover all the
            // stored bytes.
            loan.width[size_t(t)] = Cell(texts[t].data, texts[t].size).width;
            list.texts.append(texts[t].data, texts[t].size);
        }
        list.loans.append(loan);
    }
    // The loop ends on a failed read as well as after the last row, so the outcome has to be
    // asked. On failure the list holds what was read so far, unsorted.
    if (!loans.outcome().ok())
        return loans.outcome();
    // Oldest first, then those whose date does not read; among equals the id
    // order the rows came in. Sorted as small keys, then moved once.
    struct Key {
        // The days negated, so that ascending order puts the oldest first: 40 days becomes -40 and
        // sorts before -3. The largest qint64 puts the undated last.
        qint64 order;
        // The place in the list before sorting. It settles ties, which std::sort alone may leave
        // in any order.
        int at;
        bool operator<(const Key &o) const { return order != o.order ? order < o.order : at < o.at; }
    };
    std::vector<Key> keys;
    keys.reserve(size_t(list.loans.size()));
    for (int i = 0; i < list.loans.size(); ++i) {
        const std::optional<qint64> &days = list.loans[i].daysOut;
        keys.push_back({days ? -*days : std::numeric_limits<qint64>::max(), i});
    }
    std::sort(keys.begin(), keys.end());
    QVector<Loan> sorted;
    sorted.reserve(list.loans.size());
    for (const Key &k : keys)
        sorted.append(list.loans[k.at]);
    list.loans = std::move(sorted);
    return Outcome::done();
}

QByteArray loansText(const LoanList &list)
{
    QByteArray out;
    if (list.loans.isEmpty()) {
        out = (list.olderThan ? QCoreApplication::translate("DataTool", "No loan is out more than %1.")
                                    .arg(dayCount(*list.olderThan))
                              : QCoreApplication::translate("DataTool", "No book is on loan."))
                  .toUtf8()
              + '\n';
    } else {
        const char *const names[ColumnCount] = {
            QT_TRANSLATE_NOOP("DataTool", "Person"), QT_TRANSLATE_NOOP("DataTool", "Title"),
            QT_TRANSLATE_NOOP("DataTool", "ISBN"),   QT_TRANSLATE_NOOP("DataTool", "Borrowed"),
            QT_TRANSLATE_NOOP("DataTool", "Days"),   QT_TRANSLATE_NOOP("DataTool", "Condition")};
        // The cells point into these.
        std::array<QByteArray, ColumnCount> headings;
        std::array<Cell, ColumnCount> header;
        for (int c = 0; c < ColumnCount; ++c) {
            // Stored in its final place before the cell is made, since the cell keeps a pointer
            // into these bytes.
            headings[size_t(c)] = QCoreApplication::translate("DataTool", names[c]).toUtf8();
            header[size_t(c)] = Cell(headings[size_t(c)]);
        }
        std::array<int, ColumnCount> widths{};
        for (int c = 0; c < ColumnCount; ++c)
            widths[c] = header[c].width;
        // From the widths noted as the loans were read: the texts
        // themselves, in date order, lie scattered.
        for (const Loan &l : list.loans) {
            for (int t = 0; t < LoanTextCount; ++t)
                widths[TextColumn[t]] = qMax(widths[TextColumn[t]], l.width[size_t(t)]);
            if (l.daysOut)
                widths[Days] = qMax(widths[Days], Number(*l.daysOut).size);
        }
        int total = Gap * (ColumnCount - 1);
        for (int w : widths)
            total += w;
        for (const Narrowing &n : Narrowings) {
            // What is still too much, but no more than this column can give. With a total of 100
            // and a Title of 50, the first step takes min(20, 26) = 20, leaving Title at 30 and
            // the total at 80, and the later steps do nothing. A column already narrower than the
            // step yields a negative number and is left alone.
            const int give = qMin(total - TerminalWidth, widths[n.column] - n.width);
            if (give > 0) {
                widths[n.column] -= give;
                total -= give;
            }
        }
        auto line = [&](const std::array<Cell, ColumnCount> &row) {
            for (int c = 0; c < ColumnCount; ++c) {
                if (c > 0)
                    out.append(Gap, ' ');
                appendCell(out, row[c], widths[c], c == Days, c == ColumnCount - 1);
            }
            // An empty last cell leaves the gap and the padding before it at the end of the line.
            // The previous line's newline stops the loop.
            while (out.endsWith(' '))
                out.chop(1);
            out += '\n';
        };
        out.reserve(list.loans.size() * (TerminalWidth + 8));
        line(header);
        for (int c = 0; c < ColumnCount; ++c) {
            if (c > 0)
                out.append(Gap, ' ');
            out.append(widths[c], '-');
        }
        out += '\n';
        for (const Loan &l : list.loans) {
            // Has to live until the line is written, as the Days cell points into its digits.
            // Without days the cell comes out blank.
            const Number days = l.daysOut ? Number(*l.daysOut) : Number();
            line({Cell(list, l, LoanText::Person), Cell(list, l, LoanText::Title), Cell(list, l, LoanText::Isbn),
                  Cell(list, l, LoanText::BorrowedOn), Cell(days.digits, days.size),
                  Cell(list, l, LoanText::Condition)});
        }
        out += '\n';
        if (list.olderThan)
            out += counted(list.loans.size(), QT_TRANSLATE_N_NOOP("DataTool", "%n loan out more than %1."),
                           QT_TRANSLATE_N_NOOP("DataTool", "%n loans out more than %1."))
                       .arg(dayCount(*list.olderThan))
                       .toUtf8();
        else
            out += counted(list.loans.size(), QT_TRANSLATE_N_NOOP("DataTool", "%n loan."),
                           QT_TRANSLATE_N_NOOP("DataTool", "%n loans."))
                       .toUtf8();
        out += '\n';
    }
    // Stands after both branches, so that an empty result also tells how many loans were passed
    // over, even when that is 0.
    if (list.olderThan)
        out += counted(list.undatedLeftOut,
                       QT_TRANSLATE_N_NOOP("DataTool", "Left out: %n loan whose date does not read as a date."),
                       QT_TRANSLATE_N_NOOP("DataTool", "Left out: %n loans whose date does not read as a date."))
                   .toUtf8()
               + '\n';
    return out;
}

QByteArray loansCsv(const LoanList &list)
{
    QByteArray out;
    const char *const header[] = {"borrow_id", "book_id",     "person",   "title",
                                  "isbn",      "borrowed_on", "days_out", "condition_before"};
    // The comparison is of pointers, not texts: it is true for the first name alone, which opens
    // the record.
    for (const char *name : header)
        Csv::appendField(out, name, int(qstrlen(name)), name == header[0]);
    Csv::endRecord(out);
    out.reserve(list.loans.size() * 128);
    for (const Loan &l : list.loans) {
        const QByteArray id = QByteArray::number(l.id);
        const QByteArray book = QByteArray::number(l.bookId);
        const QByteArray days = l.daysOut ? QByteArray::number(*l.daysOut) : QByteArray();
        Csv::appendField(out, id.constData(), int(id.size()), true);
        Csv::appendField(out, book.constData(), int(book.size()), false);
        // Condition stays out of this loop because days_out comes before it in the header, and the
        // two orders must match.
        for (LoanText t : {LoanText::Person, LoanText::Title, LoanText::Isbn, LoanText::BorrowedOn})
            Csv::appendField(out, list.data(l, t), list.size(l, t), false);
        Csv::appendField(out, days.constData(), int(days.size()), false);
        Csv::appendField(out, list.data(l, LoanText::Condition), list.size(l, LoanText::Condition), false);
        Csv::endRecord(out);
    }
    return out;
}

QByteArray loansJson(const LoanList &list)
{
    // Built at the first call and kept, so that the loop over the loans does not make the keys
    // again for each one.
    static const JsonText::Key borrowId("borrow_id"), bookId("book_id"), person("person"), title("title"), isbn("isbn"),
        borrowedOn("borrowed_on"), daysOut("days_out"), condition("condition_before");
    QByteArray out;
    out.reserve(list.loans.size() * 256);
    JsonText json(out);
    json.beginDocument("quillstack-data-loans", 1);
    json.key("loans");
    json.beginArray(JsonText::Lines);
    auto text = [&](const JsonText::Key &key, const Loan &l, LoanText t) {
        json.key(key);
        json.text(list.data(l, t), list.size(l, t));
    };
    for (const Loan &l : list.loans) {
        json.beginObject();
        json.key(borrowId);
        json.number(l.id);
        json.key(bookId);
        json.number(l.bookId);
        text(person, l, LoanText::Person);
        text(title, l, LoanText::Title);
        text(isbn, l, LoanText::Isbn);
        text(borrowedOn, l, LoanText::BorrowedOn);
        json.key(daysOut);
        // An undated loan gets null instead of losing the key, so each loan has the same eight
        // keys.
        if (l.daysOut)
            json.number(*l.daysOut);
        else
            json.null();
        text(condition, l, LoanText::Condition);
        json.endObject();
    }
    json.endArray();
    if (list.olderThan) {
        json.key("older_than_days");
        json.number(*list.olderThan);
        json.key("undated_left_out");
        json.number(list.undatedLeftOut);
    }
    json.endDocument();
    return out;
}

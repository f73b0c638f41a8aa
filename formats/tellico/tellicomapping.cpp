/*
 * Turns the element tree of one entry into a BookRecord. makeBook first sorts the elements into
 * raw column values, table rows, names, exact values and NULL paths, whatever their order in the
 * entry. It then settles the columns, the blank cells, the authors, the editions and the loans,
 * and sets the NULLs last, because only then is it known which places are still empty. Loans are
 * taken out of the shared hash as they are used, and what finds no place is counted in `left`.
 */
#include <array>

#include "bookrules/bookbuilder.h"
#include "bookrules/loosedate.h"
#include "catalogue/blank.h"
#include "formats/leftbehind.h"
#include "formats/tellico/tellicoentry.h"
#include "formats/tellico/tellicofields.h"

using namespace TellicoFields;

namespace TellicoBooks {

namespace {

// Gives the values of a plain field or of a wrapper's children. Empty ones are dropped, so
// makeBook treats a field with nothing in it like one that is absent.
QStringList valuesOf(const Node &node)
{
    if (node.children.empty())
        return node.text.isEmpty() ? QStringList() : QStringList{node.text};
    QStringList values;
    for (const Node &child : node.children) {
        if (!child.text.isEmpty())
            values << child.text;
    }
    return values;
}

// Cells start as empty text, not NULL; only a path in the NULL field makes a cell NULL.
RowValues blankRow(RowKind kind) { return RowValues(rowKindInfo(kind).textColumns.count, QStringLiteral("")); }

// The cell a path names ("borrows 2 returned_on", the row from 1), or none.
QVariant *cellAt(BookRecord &book, const QStringList &parts)
{
    if (parts.size() != 3)
        return nullptr;
    for (RowKind k : RowKinds) {
        const RowKindInfo &info = rowKindInfo(k);
        bool ok = false;
        // "borrows 2 returned_on" leads to row index 1. A number that does not parse, or a row the
        // book lacks, gives no cell. The pointer returned goes into the book's own rows, so use it
        // before rows are added or replaced.
        const int row = parts[1].toInt(&ok) - 1;
        if (parts[0] != QLatin1String(info.key) || !ok || row < 0 || row >= book.rowsOf(k).size())
            continue;
        for (int c = 0; c < info.textColumns.count; ++c) {
            if (parts[2] == QLatin1String(info.textColumns[c].key))
                return &book.rowsOf(k)[row][c];
        }
    }
    return nullptr;
}

// The author cells used here are 0, the name, and 2, the specialty that marks a translator.
bool named(const RowValues &author) { return !Blank::isBlank(fieldText(author[0])); }
bool isTranslator(const RowValues &author)
{
    return fieldText(author[2]) == QString::fromUtf8(BookBuilder::TranslatorRole);
}

// Whether two values read the same, a blank one as empty.
bool sameValue(const QString &a, const QString &b) { return a == b || (Blank::isBlank(a) && Blank::isBlank(b)); }

// A borrow's date and the date of its loan, which Tellico writes as YYYY-MM-DD.
bool sameDay(const QString &borrowed, const QString &lent)
{
    if (sameValue(borrowed, lent))
        return true;
    const std::optional<QDate> a = readLooseDate(borrowed.toUtf8());
    // The test of `a` matters: two empty optionals compare equal, so without it two different
    // unreadable dates would count as the same day.
    return a && a == readLooseDate(lent.toUtf8());
}

} // namespace

BookRecord makeBook(const std::vector<Node> &fields, const QString &id, Loans &loans, LeftBehind &left)
{
    BookRecord book;
    // Every column starts as empty text, since Tellico leaves empty fields out and a missing one
    // must not read as NULL.
    for (QVariant &f : book.fields)
        f = QStringLiteral("");
    QString title;
    QString subtitle;
    QStringList authorNames;
    QStringList translatorNames;
    bool hasAuthorTable = false;
    QStringList nulls;
    QVector<RowValues> extraEditions;
    // Set for the columns that received a value; a NULL path for such a column is refused at the
    // end.
    std::array<bool, BookColumnCount> filled{};
    std::array<QString, BookColumnCount> raw; // as the file has them, the values of several joined
    QHash<QString, QString> exact;
    for (const Node &node : fields) {
        // A wrapper holds the values of the field its children are named after.
        const bool wrapped = !node.children.empty();
        // A wrapper <authors> with <author> children is thus handled as "author".
        const QString name = wrapped ? node.children.front().name : node.name;
        const bool isDate =
            wrapped
            && (name == QLatin1String("year") || name == QLatin1String("month") || name == QLatin1String("day"));
        if (isDate) {
            // Counted under the wrapper's name, since "year" or "day" would not tell which field
            // was left behind.
            left.count(node.name);
            continue;
        }
        bool isTable = false;
        RowKind kind = RowKind::Authors;
        for (RowKind k : RowKinds) {
            if (name == QLatin1String(tableName(k))) {
                isTable = true;
                kind = k;
            }
        }
        if (isTable) {
            const int columns = rowKindInfo(kind).textColumns.count;
            for (const Node &row : node.children) {
                // Starting from a blank row pads one with too few columns. Rows are kept even when
                // all their cells are empty, because NULL paths, exact keys and loan uids refer to
                // them by number.
                RowValues values = blankRow(kind);
                for (int c = 0; c < int(row.children.size()); ++c) {
                    if (c < columns)
                        values[c] = textValue(unescapeOwn(row.children[c].text));
                    else if (!row.children[c].text.isEmpty())
                        left.count(name + QLatin1String(" column ") + QString::number(c + 1));
                }
                book.rowsOf(kind).append(values);
            }
            // Remembers that the table was present even if it holds no rows, so an empty table
            // still counts as an answer about the authors.
            hasAuthorTable = hasAuthorTable || kind == RowKind::Authors;
            continue;
        }
        if (name == QLatin1String(ExactField)) {
            for (const Node &row : node.children) {
                // Only the value is unescaped; the key is used as it stands. If a key is repeated,
                // the later row wins.
                if (row.children.size() >= 2)
                    exact.insert(row.children[0].text, unescapeOwn(row.children[1].text));
            }
            continue;
        }
        if (wrapped && !node.children.front().children.empty()) {
            // A table of Tellico's or another program's: its rows stay behind.
            left.count(name, int(node.children.size()));
            continue;
        }
        const QStringList values = valuesOf(node);
        if (values.isEmpty())
            continue;
        const int column = columnOfField(name);
        if (column >= 0) {
            // Indexed like Books. The text stays unconverted here because the comparison with the
            // exact value needs it as the file has it.
            raw[size_t(column)] = values.join(QLatin1String("; "));
            filled[size_t(column)] = true;
        } else if (name == QLatin1String(SubtitleField)) {
            subtitle = values.join(QLatin1String("; "));
        } else if (name == QLatin1String(AuthorField)) {
            authorNames = values;
        } else if (name == QLatin1String(TranslatorField)) {
            translatorNames = values;
        } else if (name == QLatin1String(EditionField)) {
            for (const QString &v : values) {
                RowValues row = blankRow(RowKind::Editions);
                // Cell 3 is the edition number; the rest of the row stays empty.
                row[3] = v;
                extraEditions << row;
            }
        } else if (name == QLatin1String(NullField)) {
            nulls = values;
        } else if (name == QLatin1String(LoanedField) || name == QLatin1String("id")) {
            // Made from the loans, and the entry's own number: nothing of the book.
        } else {
            left.count(name, values.size());
        }
    }
    for (int c = 0; c < BookColumnCount; ++c) {
        const BookFieldMap &f = Books[c];
        const auto kept = exact.isEmpty() ? exact.cend() : exact.constFind(QLatin1String(f.key));
        QString text;
        if (kept != exact.cend()) {
            // The exact value, unless the one in Tellico's field is no longer what Tellico made of it.
            const bool agrees =
                qstrcmp(f.name, "isbn") == 0
                    ? isbnAgrees(raw[c], *kept)
                    : tellicoNormal(f.kind == Kind::Paragraph ? toHtml(*kept) : *kept, f.kind == Kind::Multiple)
                          == tellicoNormal(raw[c], f.kind == Kind::Multiple);
            // For a genre kept as "Sci-Fi;Space" and found as "Sci-Fi; Space", both sides
            // normalise alike and the kept text returns. Had the field been edited to "Sci-Fi",
            // they would differ and the file's value would stand. A kept value of spaces alone
            // agrees with a missing field, and the column then counts as filled.
            if (agrees) {
                text = *kept;
                filled[size_t(c)] = true;
            }
        }
        // Still null means no exact value was used. Own fields are then unescaped, the paragraph
        // is read as HTML and the others are taken as they are.
        if (text.isNull() && filled[size_t(c)])
            text = f.own ? unescapeOwn(raw[c]) : f.kind == Kind::Paragraph ? fromHtml(raw[c]) : raw[c];
        // The title waits for the subtitle, so it is not stored in the loop.
        if (c == 0)
            title = text;
        else if (!text.isNull())
            book.fields[size_t(c)] = text;
    }
    // "Sum" with the subtitle "Parts" becomes "Sum: Parts"; if only one of them has text, it
    // stands alone without the colon.
    book.fields[0] = textValue(title.isEmpty()      ? subtitle
                               : subtitle.isEmpty() ? title
                                                    : title + QLatin1String(": ") + subtitle);
    filled[0] = !title.isEmpty() || !subtitle.isEmpty();

    // Blank cells, written empty so that Tellico shows nothing, as they were
    // unless a value was typed there since.
    for (auto kept = exact.cbegin(); kept != exact.cend(); ++kept) {
        // A key with spaces is the path of a cell; column keys have none and were dealt with
        // above.
        QVariant *cell =
            kept.key().contains(QLatin1Char(' ')) ? cellAt(book, kept.key().split(QLatin1Char(' '))) : nullptr;
        if (cell && fieldText(*cell).isEmpty() && Blank::isBlank(*kept))
            *cell = *kept;
    }

    // The authors and translators: the table's rows, unless Tellico's names
    // were changed since; then the names decide, each keeping the other
    // columns of the row of its name.
    auto &authors = book.rowsOf(RowKind::Authors);
    // Names are compared after the split that Tellico makes at each ";". A single table name "A;
    // B" therefore equals the two names "A" and "B" and does not pass for a change.
    const auto asTellicoHasThem = [](const QStringList &names) {
        return tellicoNormal(names.join(QLatin1Char(';')), true);
    };
    const auto tableNames = [&authors](bool translators) {
        QStringList names;
        for (const RowValues &a : authors) {
            if (named(a) && isTranslator(a) == translators)
                names << fieldText(a[0]);
        }
        return names;
    };
    // Without a table the names are all there is. With one, a difference in either list rebuilds
    // both.
    if (!hasAuthorTable || asTellicoHasThem(tableNames(false)) != asTellicoHasThem(authorNames)
        || asTellicoHasThem(tableNames(true)) != asTellicoHasThem(translatorNames)) {
        QVector<RowValues> rows;
        // Lets each old row serve once, so two authors of the same name keep their separate rows.
        QVector<bool> used(authors.size(), false);
        for (const bool translators : {false, true}) {
            for (const QString &n : translators ? translatorNames : authorNames) {
                RowValues row = blankRow(RowKind::Authors);
                row[0] = n;
                if (translators)
                    row[2] = QString::fromUtf8(BookBuilder::TranslatorRole);
                for (int i = 0; i < authors.size(); ++i) {
                    // If the table has Ann and Bob and the names are now Bob and Cy, Bob's whole
                    // row is carried over, Cy gets a blank row with his name, and Ann's row is
                    // dropped.
                    if (!used[i] && fieldText(authors[i][0]) == n && isTranslator(authors[i]) == translators) {
                        row = authors[i];
                        used[i] = true;
                        break;
                    }
                }
                rows << row;
            }
        }
        // Rows without a name have no place in Tellico's fields; they stay, after the named.
        for (int i = 0; i < authors.size(); ++i) {
            if (!used[i] && !named(authors[i]))
                rows << authors[i];
        }
        authors = rows;
    }
    // Added only now because an edition field may stand ahead of the table in the entry; the
    // table's rows must come first for their numbers to hold.
    book.rowsOf(RowKind::Editions) += extraEditions;

    // The loans: those the table of borrows holds already are known by their
    // uid, or by person and date among the borrows not returned; the others,
    // Tellico's own, are added.
    auto &borrows = book.rowsOf(RowKind::Borrows);
    // Taken before any row is added, so loans are matched against the table's borrows only, and
    // never against each other.
    const int tableBorrows = borrows.size();
    QVector<bool> matched(tableBorrows, false);
    // Taking removes the loans from the hash, so a second entry with the same id would get none.
    const QVector<Loan> lent = loans.isEmpty() ? QVector<Loan>() : loans.take(id);
    const QString uidPrefix = lent.isEmpty() ? QString() : QStringLiteral("qs-%1-").arg(id);
    for (const Loan &loan : lent) {
        int at = -1;
        if (loan.uid.startsWith(uidPrefix)) {
            bool ok = false;
            // For entry 12 the uid "qs-12-3" names row index 2. If that row does not exist or is
            // already matched, the search by person and date below gets its turn.
            const int row = loan.uid.mid(uidPrefix.size()).toInt(&ok) - 1;
            if (ok && row >= 0 && row < tableBorrows && !matched[row])
                at = row;
        }
        // The test of `at` skips the search when the uid was enough, and ends it at the first
        // match.
        for (int r = 0; at < 0 && r < tableBorrows; ++r) {
            const RowValues &b = borrows[r];
            if (!matched[r] && fieldText(b[0]) == loan.person && sameDay(fieldText(b[1]), loan.loanDate)
                && Blank::isBlank(fieldText(b[2])))
                at = r;
        }
        if (at >= 0) {
            matched[at] = true;
            // The table's row already stands for this loan, so nothing is added or overwritten.
            continue;
        }
        // The due date has no column among the borrows, so it is counted as left behind; the note
        // goes to the condition before lending.
        RowValues row = blankRow(RowKind::Borrows);
        row[0] = textValue(loan.person);
        row[1] = textValue(loan.loanDate);
        row[3] = textValue(loan.note);
        borrows << row;
        if (!loan.dueDate.isEmpty())
            left.count(QStringLiteral("loan dueDate"));
    }

    // What the catalogue held as NULL, where the file still has nothing.
    for (const QString &path : nulls) {
        // A single word names a book column: "price" becomes NULL only if no value was found for
        // it. Three words name a cell, which must still be empty. Anything else, such as a value
        // typed in since, keeps its text, and the path is counted.
        const QStringList parts = path.split(QLatin1Char(' '));
        bool known = false;
        if (parts.size() == 1) {
            for (int c = 0; c < BookColumnCount; ++c) {
                if (parts[0] == QLatin1String(BookColumns[c].key) && !filled[size_t(c)]) {
                    book.fields[size_t(c)] = QVariant();
                    known = true;
                }
            }
        } else if (QVariant *cell = cellAt(book, parts); cell && fieldText(*cell).isEmpty()) {
            *cell = QVariant();
            known = true;
        }
        if (!known)
            left.count(QLatin1String(NullField));
    }
    return book;
}

} // namespace TellicoBooks

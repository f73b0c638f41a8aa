/*
 * Turns gathered statistics into a report for a terminal or into a JSON document, without changing
 * them. Both forms open with the counts in Totals, so a count added there shows up in both, in the
 * same order. The text is built as a QString and converted to UTF-8 at the end; it cuts long
 * names, shortens long id lists and leaves out findings that are empty. The JSON goes through one
 * JsonText writer and keeps names, ids and empty lists whole.
 */
#include "reports/stats.h"

#include <QCoreApplication>
#include <QStringList>

#include "fileio/jsontext.h"
#include "reports/counted.h"
#include "reports/terminalcolumns.h"

// The statistics written out: as text for a terminal, and as JSON.

namespace {

// The counts that open both forms: the text's label and the JSON's key.
struct Total {
    // Kept untranslated, since the table is static; translated() looks the label up each time the
    // text is written.
    const char *label;
    const char *key;
    // A pointer to the member, read as s.*t.value, so that one table serves whichever statistics
    // are passed in.
    qint64 CatalogueStats::*value;
};
const Total Totals[] = {
    {QT_TRANSLATE_NOOP("DataTool", "Books"), "books", &CatalogueStats::books},
    {QT_TRANSLATE_NOOP("DataTool", "Authors"), "authors", &CatalogueStats::authors},
    {QT_TRANSLATE_NOOP("DataTool", "Editions"), "editions", &CatalogueStats::editions},
    {QT_TRANSLATE_NOOP("DataTool", "Borrows"), "borrows", &CatalogueStats::borrows},
    {QT_TRANSLATE_NOOP("DataTool", "Books on loan now"), "books_on_loan", &CatalogueStats::booksOnLoan},
    {QT_TRANSLATE_NOOP("DataTool", "Borrowers holding them"), "borrowers_holding", &CatalogueStats::borrowersHolding}};

// A row of each list, and many.
const char *const RowNames[3][2] = {
    {QT_TRANSLATE_N_NOOP("DataTool", "%n author row %1"), QT_TRANSLATE_N_NOOP("DataTool", "%n author rows %1")},
    {QT_TRANSLATE_N_NOOP("DataTool", "%n edition row %1"), QT_TRANSLATE_N_NOOP("DataTool", "%n edition rows %1")},
    {QT_TRANSLATE_N_NOOP("DataTool", "%n borrow row %1"), QT_TRANSLATE_N_NOOP("DataTool", "%n borrow rows %1")}};

QString translated(const char *text) { return QCoreApplication::translate("DataTool", text); }

// The text shows this many ids on a line; the JSON has them all.
constexpr int IdsShown = 20;

QString idList(const QVector<qint64> &ids)
{
    // With 23 ids, the first 20 are listed and " and 3 more" follows; with exactly 20 nothing is
    // added.
    QStringList shown;
    for (int i = 0; i < ids.size() && i < IdsShown; ++i)
        shown << QString::number(ids[i]);
    QString text = shown.join(QStringLiteral(", "));
    if (ids.size() > IdsShown)
        text += QCoreApplication::translate("DataTool", " and %1 more").arg(ids.size() - IdsShown);
    return text;
}

// A line of "worth a look", broken at a space where it would pass 80
// columns, the rest indented under it.
void appendWrapped(QString &out, const QString &line)
{
    constexpr int Width = 80;
    const QString indent(6, QLatin1Char(' '));
    QString rest = QStringLiteral("  ") + line;
    while (rest.size() > Width) {
        // The search runs backwards from index 80, so a space right there still gives a line of 80
        // characters. The space at the break is dropped.
        int at = rest.lastIndexOf(QLatin1Char(' '), Width);
        // A space this near the start is the indent or just after it, and breaking there would
        // print an almost empty line and gain nothing. The line then runs past the width to the
        // next space, or is written whole if there is none. Breaks past the indent take off more
        // than the indent puts back, so the loop ends.
        if (at <= indent.size())
            at = rest.indexOf(QLatin1Char(' '), Width);
        if (at < 0)
            break;
        out += rest.left(at) + QLatin1Char('\n');
        rest = indent + rest.mid(at + 1);
    }
    out += rest + QLatin1Char('\n');
}

void appendTop(QString &out, const char *heading, const QVector<CatalogueStats::Count> &top)
{
    out += translated(heading) + QLatin1Char('\n');
    if (top.isEmpty())
        out += QLatin1String("  ") + QCoreApplication::translate("DataTool", "(none)") + QLatin1Char('\n');
    // As wide as the longest name, up to what leaves room for the count.
    int width = 0;
    // Names of 12 and 75 columns give a width of 60; the long one is cut and the short one gets 48
    // spaces. The cap here and the cut below must be the same number, or the counts no longer line
    // up.
    for (const CatalogueStats::Count &c : top)
        width = qMax(width, qMin(terminalColumns(c.name), 60));
    for (const CatalogueStats::Count &c : top) {
        const QString name = cutToColumns(c.name, 60);
        // The count is filled into its own literal before the parts are joined, so a "%1" inside a
        // name stays as it is.
        out += QLatin1String("  ") + name + QString(width - terminalColumns(name), QLatin1Char(' '))
               + QStringLiteral(" %1\n").arg(c.count, 9);
    }
}

void writeTop(JsonText &json, const char *key, const QVector<CatalogueStats::Count> &top)
{
    json.objects(key, top, [&](const CatalogueStats::Count &c) {
        json.key("name");
        json.text(c.name);
        json.key("count");
        json.number(c.count);
    });
}

void writeRows(JsonText &json, const char *key, const QVector<CatalogueStats::RowRef> &rows)
{
    json.objects(key, rows, [&](const CatalogueStats::RowRef &r) {
        json.key("list");
        // The key comes from the table of row kinds, so the name written here changes with it.
        const char *list = rowKindInfo(r.kind).key;
        json.text(list, int(qstrlen(list)));
        json.key("id");
        json.number(r.id);
        json.key("book_id");
        json.number(r.bookId);
    });
}

void writeGroups(JsonText &json, const char *key, const QVector<CatalogueStats::Group> &groups, bool byIsbn)
{
    json.objects(key, groups, [&](const CatalogueStats::Group &g) {
        // Picks the fields that say what the group shares. The caller must pass the flag that fits
        // the list, as the group itself does not tell which kind it is.
        if (byIsbn) {
            json.key("isbn");
            json.text(g.isbn);
        } else {
            json.key("title");
            json.text(g.title);
            json.key("author");
            json.text(g.author);
        }
        json.key("book_ids");
        json.numbers(g.ids);
    });
}

} // namespace

bool CatalogueStats::nothingWorthALook() const
{
    // Has to name each list that statsText prints under "Worth a look": one missing here could put
    // "nothing" above its own lines. Books without a year are not counted as a finding, as they
    // have their line under the decades.
    return withoutIsbn.isEmpty() && wrongCheckDigit.isEmpty() && notAnIsbn.isEmpty() && sameIsbn.isEmpty()
           && sameTitleAndAuthor.isEmpty() && orphanRows.isEmpty() && blankRows.isEmpty() && blankBooks.isEmpty();
}

QByteArray statsText(const CatalogueStats &s)
{
    QString out;
    // The labels' column is at least as wide as the English one.
    int labelWidth = 22;
    // A longer translated label widens the column for all the rows, so the numbers stay aligned.
    for (const Total &t : Totals)
        labelWidth = qMax(labelWidth, int(translated(t.label).size()));
    // A negative field width aligns to the left, a positive one to the right.
    for (const Total &t : Totals)
        out += QStringLiteral("%1 %2\n").arg(translated(t.label), -labelWidth).arg(s.*t.value, 9);
    out += QLatin1Char('\n');
    appendTop(out, QT_TRANSLATE_NOOP("DataTool", "Most frequent authors"), s.topAuthors);
    appendTop(out, QT_TRANSLATE_NOOP("DataTool", "Most frequent publishers"), s.topPublishers);
    appendTop(out, QT_TRANSLATE_NOOP("DataTool", "Most frequent genres"), s.topGenres);
    out += QCoreApplication::translate("DataTool", "Books per decade of publication") + QLatin1Char('\n');
    // QMap goes through its keys in ascending order, so the decades come out oldest first. A key
    // of 1990 becomes "1990s", padded to 8 characters. A decade without an entry in the map gets
    // no line.
    for (auto it = s.decades.begin(); it != s.decades.end(); ++it)
        out += QStringLiteral("  %1 %2\n")
                   .arg(QCoreApplication::translate("DataTool", "%1s", "a decade such as 1990s").arg(it.key()), -8)
                   .arg(it.value(), 9);
    out += QStringLiteral("  %1 %2\n")
               .arg(QCoreApplication::translate("DataTool", "no year"), -8)
               .arg(s.booksWithoutYear, 9);

    out += QLatin1Char('\n') + QCoreApplication::translate("DataTool", "Worth a look") + QLatin1Char('\n');
    if (s.nothingWorthALook())
        out += QLatin1String("  ") + QCoreApplication::translate("DataTool", "nothing") + QLatin1Char('\n');
    // An empty list prints no line. counted fills in %n first and leaves %1 for the ids.
    auto books = [&](const QVector<qint64> &ids, const char *one, const char *many) {
        if (!ids.isEmpty())
            appendWrapped(out, counted(ids.size(), one, many).arg(idList(ids)));
    };
    books(s.withoutIsbn, QT_TRANSLATE_N_NOOP("DataTool", "%n book without an ISBN: %1"),
          QT_TRANSLATE_N_NOOP("DataTool", "%n books without an ISBN: %1"));
    books(s.wrongCheckDigit, QT_TRANSLATE_N_NOOP("DataTool", "%n book whose ISBN has a wrong check digit: %1"),
          QT_TRANSLATE_N_NOOP("DataTool", "%n books whose ISBN has a wrong check digit: %1"));
    books(s.notAnIsbn, QT_TRANSLATE_N_NOOP("DataTool", "%n book whose ISBN is not the shape of one: %1"),
          QT_TRANSLATE_N_NOOP("DataTool", "%n books whose ISBN is not the shape of one: %1"));
    // Both values go into a single arg call, which replaces the markers in one pass: a "%2" inside
    // a stored text is not taken for a marker. The titles and authors below rely on the same.
    for (const CatalogueStats::Group &g : s.sameIsbn)
        appendWrapped(out, QCoreApplication::translate("DataTool", "Likely duplicates, books %1: same ISBN %2")
                               .arg(idList(g.ids), g.isbn));
    for (const CatalogueStats::Group &g : s.sameTitleAndAuthor)
        appendWrapped(out, g.author.isEmpty()
                               ? QCoreApplication::translate(
                                     "DataTool", "Likely duplicates, books %1: same title \"%2\" and no author")
                                     .arg(idList(g.ids), cutToColumns(g.title, 50))
                               : QCoreApplication::translate(
                                     "DataTool", "Likely duplicates, books %1: same title \"%2\" and first author %3")
                                     .arg(idList(g.ids), cutToColumns(g.title, 50), cutToColumns(g.author, 30)));
    auto rows = [&](const QVector<CatalogueStats::RowRef> &list, const QString &what) {
        // Gives one line for each kind that has rows. int(kind) picks the pair of texts, so
        // RowNames must follow the values of RowKind. For borrow rows 4 and 9, "%n borrow rows %1"
        // becomes "2 borrow rows %1", and the finding with its ids goes into %1: "2 borrow rows
        // holding only blanks: 4, 9".
        for (RowKind kind : RowKinds) {
            QVector<qint64> ids;
            for (const CatalogueStats::RowRef &r : list)
                if (r.kind == kind)
                    ids.append(r.id);
            if (!ids.isEmpty())
                appendWrapped(
                    out,
                    counted(ids.size(), RowNames[int(kind)][0], RowNames[int(kind)][1]).arg(what.arg(idList(ids))));
        }
    };
    rows(s.orphanRows, QCoreApplication::translate("DataTool", "whose book no longer exists: %1"));
    rows(s.blankRows, QCoreApplication::translate("DataTool", "holding only blanks: %1"));
    books(s.blankBooks, QT_TRANSLATE_N_NOOP("DataTool", "%n book holding only blanks: %1"),
          QT_TRANSLATE_N_NOOP("DataTool", "%n books holding only blanks: %1"));
    return out.toUtf8();
}

QByteArray statsJson(const CatalogueStats &s)
{
    QByteArray out;
    JsonText json(out);
    json.beginDocument("quillstack-data-stats", 1);
    auto number = [&](const char *key, qint64 n) {
        json.key(key);
        json.number(n);
    };
    for (const Total &t : Totals)
        number(t.key, s.*t.value);
    writeTop(json, "top_authors", s.topAuthors);
    writeTop(json, "top_publishers", s.topPublishers);
    writeTop(json, "top_genres", s.topGenres);
    // The callback writes the members of one object, as in the helpers above. The decades come
    // from the map's own keys, so value() finds each of them and does not fall back to 0.
    json.objects("books_per_decade", s.decades.keys(), [&](int decade) {
        number("decade", decade);
        number("books", s.decades.value(decade));
    });
    number("books_without_year", s.booksWithoutYear);
    json.key("worth_a_look");
    // The findings sit in an object of their own, which has to be closed before the document is.
    // Their keys are written even when a list is empty, so a reader can count on finding them.
    json.beginObject(JsonText::Lines, 2);
    auto ids = [&](const char *key, const QVector<qint64> &list) {
        json.key(key);
        json.numbers(list);
    };
    ids("books_without_isbn", s.withoutIsbn);
    ids("isbn_wrong_check_digit", s.wrongCheckDigit);
    ids("isbn_not_an_isbn", s.notAnIsbn);
    writeGroups(json, "same_isbn", s.sameIsbn, true);
    writeGroups(json, "same_title_and_first_author", s.sameTitleAndAuthor, false);
    writeRows(json, "rows_without_book", s.orphanRows);
    writeRows(json, "blank_rows", s.blankRows);
    ids("blank_books", s.blankBooks);
    json.endObject();
    json.endDocument();
    return out;
}

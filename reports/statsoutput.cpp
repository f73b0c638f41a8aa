#include "reports/stats.h"

#include <QStringList>

#include "fileio/jsontext.h"

// The statistics written out: as text for a terminal, and as JSON.

namespace {

// The counts that open both forms: the text's label and the JSON's key.
struct Total {
    const char *label;
    const char *key;
    qint64 CatalogueStats::*value;
};
const Total Totals[] = {{"Books", "books", &CatalogueStats::books},
                        {"Authors", "authors", &CatalogueStats::authors},
                        {"Editions", "editions", &CatalogueStats::editions},
                        {"Borrows", "borrows", &CatalogueStats::borrows},
                        {"Books on loan now", "books_on_loan", &CatalogueStats::booksOnLoan},
                        {"Borrowers holding them", "borrowers_holding", &CatalogueStats::borrowersHolding}};

// A row of each list, and many.
const char *const RowNames[3][2] = {
    {"author row", "author rows"}, {"edition row", "edition rows"}, {"borrow row", "borrow rows"}};

QString plural(qint64 n, const char *one, const char *many)
{
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

QString cut(const QString &s, int width) { return s.size() <= width ? s : s.left(width - 1) + QChar(0x2026); }

// The text shows this many ids on a line; the JSON has them all.
constexpr int IdsShown = 20;

QString idList(const QVector<qint64> &ids)
{
    QStringList shown;
    for (int i = 0; i < ids.size() && i < IdsShown; ++i)
        shown << QString::number(ids[i]);
    QString text = shown.join(QStringLiteral(", "));
    if (ids.size() > IdsShown)
        text += QStringLiteral(" and %1 more").arg(ids.size() - IdsShown);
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
        int at = rest.lastIndexOf(QLatin1Char(' '), Width);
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
    out += QLatin1String(heading) + QLatin1Char('\n');
    if (top.isEmpty())
        out += QStringLiteral("  (none)\n");
    // As wide as the longest name, up to what leaves room for the count.
    int width = 0;
    for (const CatalogueStats::Count &c : top)
        width = qMax(width, qMin(int(c.name.size()), 60));
    for (const CatalogueStats::Count &c : top)
        out += QStringLiteral("  %1 %2\n").arg(cut(c.name, 60), -width).arg(c.count, 9);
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
    return withoutIsbn.isEmpty() && wrongCheckDigit.isEmpty() && notAnIsbn.isEmpty() && sameIsbn.isEmpty()
           && sameTitleAndAuthor.isEmpty() && orphanRows.isEmpty() && blankRows.isEmpty() && blankBooks.isEmpty();
}

QByteArray statsText(const CatalogueStats &s)
{
    QString out;
    for (const Total &t : Totals)
        out += QStringLiteral("%1 %2\n").arg(QLatin1String(t.label), -22).arg(s.*t.value, 9);
    out += QLatin1Char('\n');
    appendTop(out, "Most frequent authors", s.topAuthors);
    appendTop(out, "Most frequent publishers", s.topPublishers);
    appendTop(out, "Most frequent genres", s.topGenres);
    out += QStringLiteral("Books per decade of publication\n");
    for (auto it = s.decades.begin(); it != s.decades.end(); ++it)
        out += QStringLiteral("  %1 %2\n").arg(QString::number(it.key()) + QLatin1Char('s'), -8).arg(it.value(), 9);
    out += QStringLiteral("  %1 %2\n").arg(QStringLiteral("no year"), -8).arg(s.booksWithoutYear, 9);

    out += QStringLiteral("\nWorth a look\n");
    if (s.nothingWorthALook())
        out += QStringLiteral("  nothing\n");
    auto books = [&](const QVector<qint64> &ids, const char *one, const char *many) {
        if (!ids.isEmpty())
            appendWrapped(out, QStringLiteral("%1: %2").arg(plural(ids.size(), one, many), idList(ids)));
    };
    books(s.withoutIsbn, "book without an ISBN", "books without an ISBN");
    books(s.wrongCheckDigit, "book whose ISBN has a wrong check digit", "books whose ISBN has a wrong check digit");
    books(s.notAnIsbn, "book whose ISBN is not the shape of one", "books whose ISBN is not the shape of one");
    for (const CatalogueStats::Group &g : s.sameIsbn)
        appendWrapped(out, QStringLiteral("Likely duplicates, books %1: same ISBN %2").arg(idList(g.ids), g.isbn));
    for (const CatalogueStats::Group &g : s.sameTitleAndAuthor)
        appendWrapped(out, QStringLiteral("Likely duplicates, books %1: same title \"%2\" and %3")
                               .arg(idList(g.ids), cut(g.title, 50),
                                    g.author.isEmpty() ? QStringLiteral("no author")
                                                       : QStringLiteral("first author ") + cut(g.author, 30)));
    auto rows = [&](const QVector<CatalogueStats::RowRef> &list, const char *what) {
        for (RowKind kind : RowKinds) {
            QVector<qint64> ids;
            for (const CatalogueStats::RowRef &r : list)
                if (r.kind == kind)
                    ids.append(r.id);
            if (!ids.isEmpty())
                appendWrapped(out, QStringLiteral("%1 %2: %3")
                                       .arg(plural(ids.size(), RowNames[int(kind)][0], RowNames[int(kind)][1]),
                                            QLatin1String(what), idList(ids)));
        }
    };
    rows(s.orphanRows, "whose book no longer exists");
    rows(s.blankRows, "holding only blanks");
    books(s.blankBooks, "book holding only blanks", "books holding only blanks");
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
    json.objects("books_per_decade", s.decades.keys(), [&](int decade) {
        number("decade", decade);
        number("books", s.decades.value(decade));
    });
    number("books_without_year", s.booksWithoutYear);
    json.key("worth_a_look");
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

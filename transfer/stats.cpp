#include "transfer/stats.h"

#include <QSqlDatabase>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "catalogue/rawstatement.h"
#include "catalogue/statements.h"
#include "transfer/exportformat.h"
#include "transfer/isbn.h"
#include "transfer/matchkey.h"

namespace {

QString textOf(const TextView &v) { return v.null ? QString() : QString::fromUtf8(v.data, v.size); }

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Empty, NULL, or white space only.
bool isBlank(const TextView &v)
{
    for (int i = 0; i < v.size; ++i)
        if (!isSpace(v.data[i]))
            return false;
    return true;
}

// Empty, NULL, or spaces only: a date of return the loans take for none.
bool onlySpaces(const TextView &v)
{
    for (int i = 0; i < v.size; ++i)
        if (v.data[i] != ' ')
            return false;
    return true;
}

// What matchKey() makes of a stored text, as UTF-8. Plain ASCII, most of
// what a catalogue holds, is folded here without the trip through UTF-16.
void foldKey(const TextView &v, std::string &key)
{
    key.clear();
    bool ascii = true;
    for (int i = 0; i < v.size && ascii; ++i)
        ascii = static_cast<unsigned char>(v.data[i]) < 0x80;
    if (!ascii) {
        key = matchKey(textOf(v)).toStdString();
        return;
    }
    bool space = false;
    for (int i = 0; i < v.size; ++i) {
        char c = v.data[i];
        if (isSpace(c)) {
            space = !key.empty();
            continue;
        }
        if (space)
            key += ' ';
        space = false;
        key += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
}

// Values counted under their matching key, each shown as first spelled. The
// stored spellings are remembered too, since a repeated spelling, the usual
// case, then costs no folding.
class Tally
{
public:
    // The value's entry; -1 for a blank value.
    int add(const TextView &v)
    {
        if (isBlank(v))
            return -1;
        m_raw.assign(v.data, size_t(v.size));
        const auto known = m_byRaw.find(m_raw);
        int index;
        if (known != m_byRaw.end()) {
            index = known->second;
        } else {
            foldKey(v, m_key);
            const auto [at, added] = m_byKey.try_emplace(m_key, int(m_entries.size()));
            if (added)
                m_entries.push_back({&at->first, textOf(v).simplified(), 0});
            index = at->second;
            m_byRaw.emplace(m_raw, index);
        }
        ++m_entries[size_t(index)].count;
        return index;
    }

    qint64 distinct() const { return qint64(m_entries.size()); }
    const std::string &key(int index) const { return *m_entries[size_t(index)].key; }
    const QString &shown(int index) const { return m_entries[size_t(index)].shown; }

    // The most frequent, the more frequent first, then by name.
    QVector<CatalogueStats::Count> top(int n) const
    {
        std::vector<const Entry *> order;
        order.reserve(m_entries.size());
        for (const Entry &e : m_entries)
            order.push_back(&e);
        const auto cmp = [](const Entry *a, const Entry *b) {
            return a->count != b->count ? a->count > b->count : *a->key < *b->key;
        };
        const size_t count = std::min(order.size(), size_t(n));
        std::partial_sort(order.begin(), order.begin() + count, order.end(), cmp);
        QVector<CatalogueStats::Count> out;
        for (size_t i = 0; i < count; ++i)
            out.append({order[i]->shown, order[i]->count});
        return out;
    }

private:
    struct Entry {
        const std::string *key; // in m_byKey, whose nodes stay put
        QString shown;
        qint64 count;
    };
    std::unordered_map<std::string, int> m_byRaw;
    std::unordered_map<std::string, int> m_byKey;
    std::vector<Entry> m_entries;
    std::string m_raw;
    std::string m_key;
};

// The ids of the stored books, to tell the rows whose book is gone: a bit per
// id where ids lie close together, as autoincrement ids do, else a sorted list.
class BookIds
{
public:
    void add(qint64 id) { m_ids.push_back(id); } // ascending
    void seal()
    {
        m_ids.shrink_to_fit();
        const qint64 top = m_ids.empty() ? 0 : m_ids.back();
        if (m_ids.empty() || m_ids.front() < 0 || top > 16 * qint64(m_ids.size()) + 65536)
            return;
        m_bits.assign(size_t(top) + 1, false);
        for (qint64 id : m_ids)
            m_bits[size_t(id)] = true;
        m_ids.clear();
        m_ids.shrink_to_fit();
    }
    bool contains(qint64 id) const
    {
        if (!m_bits.empty())
            return id >= 0 && id < qint64(m_bits.size()) && m_bits[size_t(id)];
        return std::binary_search(m_ids.begin(), m_ids.end(), id);
    }

private:
    std::vector<qint64> m_ids;
    std::vector<bool> m_bits;
};

// Keys seen once, with the book that had each; a key seen again makes a group.
class RepeatFinder
{
public:
    // The group the book joins, or nullptr when it is the first with its key.
    CatalogueStats::Group *see(const std::string &key, qint64 id, QVector<CatalogueStats::Group> &groups)
    {
        const auto [at, added] = m_seen.try_emplace(key, Seen{id, -1});
        if (added)
            return nullptr;
        Seen &seen = at->second;
        if (seen.group < 0) {
            seen.group = int(groups.size());
            groups.append({QString(), QString(), QString(), {seen.first}});
        }
        CatalogueStats::Group &group = groups[seen.group];
        group.ids.append(id);
        return &group;
    }

private:
    struct Seen {
        qint64 first;
        int group;
    };
    std::unordered_map<std::string, Seen> m_seen;
};

// The first run of exactly four digits: a year, when it reads as one.
int yearIn(const TextView &v)
{
    for (int i = 0; i < v.size;) {
        int j = i;
        while (j < v.size && v.data[j] >= '0' && v.data[j] <= '9')
            ++j;
        if (j - i == 4)
            return (v.data[i] - '0') * 1000 + (v.data[i + 1] - '0') * 100 + (v.data[i + 2] - '0') * 10
                   + (v.data[i + 3] - '0');
        i = j > i ? j : i + 1;
    }
    return -1;
}

// Ten digits (the last may be X) or thirteen: the shape of an ISBN.
bool shapedLikeIsbn(const QString &compact)
{
    const int n = compact.size();
    if (n != 10 && n != 13)
        return false;
    for (int i = 0; i < n; ++i) {
        const QChar c = compact[i];
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digit && !(n == 10 && i == 9 && c == QLatin1Char('X')))
            return false;
    }
    return true;
}

class Gatherer
{
public:
    Gatherer(QSqlDatabase &db, CatalogueStats &stats, QString &error) : m_db(db), m_stats(stats), m_error(error) {}

    bool run()
    {
        m_stats = CatalogueStats();
        if (!readBookIds() || !readAuthors() || !readBooks() || !nameTitleGroups())
            return false;
        m_firstAuthor = {};
        if (!readRows(RowKind::Editions) || !readRows(RowKind::Borrows))
            return false;
        m_stats.authors = m_authors.distinct();
        m_stats.topAuthors = m_authors.top(10);
        m_stats.topPublishers = m_publishers.top(10);
        m_stats.topGenres = m_genres.top(10);
        m_stats.booksOnLoan = qint64(m_booksOnLoan.size());
        m_stats.borrowersHolding = m_borrowers.distinct();
        return true;
    }

private:
    // Steps the statement, handing each row to `take`.
    template <typename Take>
    bool each(const QString &sql, Take take)
    {
        RawStatement q(m_db, sql);
        if (!q.isValid()) {
            m_error = q.error();
            return false;
        }
        RawStatement::Step step;
        while ((step = q.step()) == RawStatement::Row)
            take(q);
        if (step == RawStatement::Failed) {
            m_error = q.error();
            return false;
        }
        return true;
    }

    bool readBookIds()
    {
        const bool ok = each(CatalogSql::bookIds(), [&](RawStatement &q) { m_bookIds.add(q.int64(0)); });
        m_bookIds.seal();
        return ok;
    }

    // Checks a row of a list; false when it is counted under "worth a look" instead.
    bool usable(RowKind kind, RawStatement &q, int texts)
    {
        const qint64 id = q.int64(0);
        const qint64 bookId = q.int64(1);
        if (!m_bookIds.contains(bookId)) {
            m_stats.orphanRows.append({kind, id, bookId});
            return false;
        }
        for (int c = 0; c < texts; ++c)
            if (!isBlank(q.text(c + 2)))
                return true;
        m_stats.blankRows.append({kind, id, bookId});
        return false;
    }

    bool readAuthors()
    {
        const int texts = rowKindInfo(RowKind::Authors).textColumns.count;
        return each(CatalogSql::rowsInIdOrder(RowKind::Authors), [&](RawStatement &q) {
            const bool counted = usable(RowKind::Authors, q, texts);
            // Rows come in id order: a book's first row is its first author,
            // blank or not, as the import takes it.
            const int author = counted ? m_authors.add(q.text(2)) : -1;
            if (m_bookIds.contains(q.int64(1)))
                m_firstAuthor.try_emplace(q.int64(1), author);
        });
    }

    void checkIsbn(qint64 id, const TextView &isbn)
    {
        if (isBlank(isbn)) {
            m_stats.withoutIsbn.append(id);
            return;
        }
        const QString text = textOf(isbn);
        if (!Isbn::isValid(text))
            (shapedLikeIsbn(Isbn::compact(text)) ? m_stats.wrongCheckDigit : m_stats.notAnIsbn).append(id);
        m_key = Isbn::matchKey(text).toStdString();
        if (CatalogueStats::Group *group = m_sameIsbn.see(m_key, id, m_stats.sameIsbn))
            if (group->isbn.isEmpty())
                group->isbn = QString::fromStdString(m_key);
    }

    void checkTitle(qint64 id, const TextView &title)
    {
        foldKey(title, m_key);
        if (m_key.empty())
            return;
        const auto first = m_firstAuthor.find(id);
        const int author = first == m_firstAuthor.end() ? -1 : first->second;
        m_key += '\x1f';
        if (author >= 0)
            m_key += m_authors.key(author);
        if (CatalogueStats::Group *group = m_sameTitle.see(m_key, id, m_stats.sameTitleAndAuthor))
            if (group->author.isNull())
                group->author = author >= 0 ? m_authors.shown(author) : QStringLiteral("");
    }

    // Each group of a shared title is shown with its first book's title.
    bool nameTitleGroups()
    {
        if (m_stats.sameTitleAndAuthor.isEmpty())
            return true;
        RawStatement q(m_db, CatalogSql::bookById());
        if (!q.isValid()) {
            m_error = q.error();
            return false;
        }
        for (CatalogueStats::Group &group : m_stats.sameTitleAndAuthor) {
            q.reset();
            q.bindInt64(1, group.ids.first());
            const RawStatement::Step step = q.step();
            if (step == RawStatement::Failed) {
                m_error = q.error();
                return false;
            }
            if (step == RawStatement::Row)
                group.title = textOf(q.text(1)).simplified();
        }
        return true;
    }

    bool readBooks()
    {
        return each(CatalogSql::allBooks() + QLatin1String(" ORDER BY id"), [&](RawStatement &q) {
            const qint64 id = q.int64(0);
            ++m_stats.books;
            bool blank = true;
            for (int c = 1; c <= BookColumnCount && blank; ++c)
                blank = isBlank(q.text(c));
            if (blank)
                m_stats.blankBooks.append(id);
            m_genres.add(q.text(1 + 2));
            m_publishers.add(q.text(1 + 5));
            const int year = yearIn(q.text(1 + 4));
            if (year < 0)
                ++m_stats.booksWithoutYear;
            else
                ++m_stats.decades[year / 10 * 10];
            checkIsbn(id, q.text(BookColumnCount));
            checkTitle(id, q.text(1));
        });
    }

    bool readRows(RowKind kind)
    {
        const int texts = rowKindInfo(kind).textColumns.count;
        return each(CatalogSql::rowsInIdOrder(kind), [&](RawStatement &q) {
            if (!usable(kind, q, texts))
                return;
            if (kind == RowKind::Editions) {
                ++m_stats.editions;
                return;
            }
            ++m_stats.borrows;
            // person, date borrowed, date of return: as the loans read them.
            if (onlySpaces(q.text(4)) && !onlySpaces(q.text(2))) {
                m_booksOnLoan.insert(q.int64(1));
                m_borrowers.add(q.text(2));
            }
        });
    }

    QSqlDatabase &m_db;
    CatalogueStats &m_stats;
    QString &m_error;
    BookIds m_bookIds;
    Tally m_authors;
    Tally m_publishers;
    Tally m_genres;
    Tally m_borrowers;
    std::unordered_map<qint64, int> m_firstAuthor; // a book's first author, an entry of m_authors
    std::unordered_set<qint64> m_booksOnLoan;
    RepeatFinder m_sameIsbn;
    RepeatFinder m_sameTitle;
    std::string m_key;
};

// ----- writing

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
    for (const CatalogueStats::Count &c : top)
        out += QStringLiteral("  %1 %2\n").arg(cut(c.name, 60), -60).arg(c.count, 8);
}

void appendJsonString(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    appendJsonText(out, TextView{utf8.constData(), int(utf8.size()), false});
}

void appendJsonIds(QByteArray &out, const QVector<qint64> &ids)
{
    out += '[';
    for (int i = 0; i < ids.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += QByteArray::number(ids[i]);
    }
    out += ']';
}

void appendJsonTop(QByteArray &out, const char *key, const QVector<CatalogueStats::Count> &top)
{
    out += QByteArray(",\n\"") + key + "\": [";
    for (int i = 0; i < top.size(); ++i) {
        out += i > 0 ? ", {\"name\": " : "{\"name\": ";
        appendJsonString(out, top[i].name);
        out += ", \"count\": " + QByteArray::number(top[i].count) + '}';
    }
    out += ']';
}

void appendJsonRows(QByteArray &out, const char *key, const QVector<CatalogueStats::RowRef> &rows)
{
    out += QByteArray(",\n  \"") + key + "\": [";
    for (int i = 0; i < rows.size(); ++i) {
        out += i > 0 ? ", {\"list\": \"" : "{\"list\": \"";
        out += rowKindInfo(rows[i].kind).key;
        out += "\", \"id\": " + QByteArray::number(rows[i].id) + ", \"book_id\": " + QByteArray::number(rows[i].bookId)
               + '}';
    }
    out += ']';
}

} // namespace

bool CatalogueStats::nothingWorthALook() const
{
    return withoutIsbn.isEmpty() && wrongCheckDigit.isEmpty() && notAnIsbn.isEmpty() && sameIsbn.isEmpty()
           && sameTitleAndAuthor.isEmpty() && orphanRows.isEmpty() && blankRows.isEmpty() && blankBooks.isEmpty();
}

bool gatherStats(QSqlDatabase &db, CatalogueStats &stats, QString &error) { return Gatherer(db, stats, error).run(); }

QByteArray statsText(const CatalogueStats &s)
{
    QString out;
    auto count = [&](const char *label, qint64 n) {
        out += QStringLiteral("%1 %2\n").arg(QLatin1String(label), -20).arg(n, 9);
    };
    count("Books", s.books);
    count("Authors", s.authors);
    count("Editions", s.editions);
    count("Borrows", s.borrows);
    count("Books on loan now", s.booksOnLoan);
    count("Borrowers holding", s.borrowersHolding);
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
    QByteArray out = "{\n\"format\": {\"name\": \"quillstack-data-stats\", \"version\": 1}";
    auto number = [&](const char *key, qint64 n) { out += QByteArray(",\n\"") + key + "\": " + QByteArray::number(n); };
    number("books", s.books);
    number("authors", s.authors);
    number("editions", s.editions);
    number("borrows", s.borrows);
    number("books_on_loan", s.booksOnLoan);
    number("borrowers_holding", s.borrowersHolding);
    appendJsonTop(out, "top_authors", s.topAuthors);
    appendJsonTop(out, "top_publishers", s.topPublishers);
    appendJsonTop(out, "top_genres", s.topGenres);
    out += ",\n\"books_per_decade\": [";
    for (auto it = s.decades.begin(); it != s.decades.end(); ++it)
        out += QByteArray(it == s.decades.begin() ? "" : ", ") + "{\"decade\": " + QByteArray::number(it.key())
               + ", \"books\": " + QByteArray::number(it.value()) + '}';
    out += ']';
    number("books_without_year", s.booksWithoutYear);
    out += ",\n\"worth_a_look\": {\n  \"books_without_isbn\": ";
    appendJsonIds(out, s.withoutIsbn);
    out += ",\n  \"isbn_wrong_check_digit\": ";
    appendJsonIds(out, s.wrongCheckDigit);
    out += ",\n  \"isbn_not_an_isbn\": ";
    appendJsonIds(out, s.notAnIsbn);
    auto groups = [&](const char *key, const QVector<CatalogueStats::Group> &list, bool byIsbn) {
        out += QByteArray(",\n  \"") + key + "\": [";
        for (int i = 0; i < list.size(); ++i) {
            out += i > 0 ? ", {" : "{";
            if (byIsbn) {
                out += "\"isbn\": ";
                appendJsonString(out, list[i].isbn);
            } else {
                out += "\"title\": ";
                appendJsonString(out, list[i].title);
                out += ", \"author\": ";
                appendJsonString(out, list[i].author);
            }
            out += ", \"book_ids\": ";
            appendJsonIds(out, list[i].ids);
            out += '}';
        }
        out += ']';
    };
    groups("same_isbn", s.sameIsbn, true);
    groups("same_title_and_first_author", s.sameTitleAndAuthor, false);
    appendJsonRows(out, "rows_without_book", s.orphanRows);
    appendJsonRows(out, "blank_rows", s.blankRows);
    out += ",\n  \"blank_books\": ";
    appendJsonIds(out, s.blankBooks);
    out += "\n}\n}\n";
    return out;
}

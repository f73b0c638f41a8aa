#include "transfer/stats.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalogue/bookstreams.h"
#include "transfer/duplicaterule.h"
#include "transfer/isbn.h"
#include "transfer/jsontext.h"

namespace {

QString textOf(const TextView &v) { return v.null ? QString() : QString::fromUtf8(v.data, v.size); }

std::string_view view(const TextView &v) { return {v.data, size_t(v.size)}; }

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

// Values counted under their matching key, each shown as first spelled. The
// stored spellings are remembered too, since a repeated spelling, the usual
// case, then costs no folding.
class Tally
{
public:
    explicit Tally(DuplicateRule &rule) : m_rule(rule) {}

    // The value's entry; -1 for a value with nothing to count (blank, or
    // only what folding drops).
    int add(const TextView &v)
    {
        if (isBlank(v))
            return -1;
        m_raw.assign(v.data, size_t(v.size));
        const auto known = m_byRaw.find(m_raw);
        int index = -1;
        if (known != m_byRaw.end()) {
            index = known->second;
        } else {
            m_rule.nameKey(view(v), m_key);
            if (!m_key.empty()) {
                const auto [at, added] = m_byKey.try_emplace(m_key, int(m_entries.size()));
                if (added)
                    m_entries.push_back({&at->first, textOf(v).simplified(), 0});
                index = at->second;
            }
            m_byRaw.emplace(m_raw, index);
        }
        if (index >= 0)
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
    DuplicateRule &m_rule;
    std::unordered_map<std::string, int> m_byRaw;
    std::unordered_map<std::string, int> m_byKey;
    std::vector<Entry> m_entries;
    std::string m_raw;
    std::string m_key;
    std::string m_title;
};

// The ids of the stored books, to tell the rows whose book is gone, and a
// slot for each book: its id where ids lie close together, as autoincrement
// ids do, else its place among the ids.
class BookIds
{
public:
    void add(qint64 id) { m_ids.push_back(id); } // ascending
    void seal()
    {
        const qint64 top = m_ids.empty() ? -1 : m_ids.back();
        if (!m_ids.empty() && m_ids.front() >= 0 && top <= 16 * qint64(m_ids.size()) + 65536) {
            m_present.assign(size_t(top) + 1, false);
            for (qint64 id : m_ids)
                m_present[size_t(id)] = true;
            m_ids = {};
        } else {
            m_ids.shrink_to_fit();
        }
    }
    // The book's slot, -1 when no stored book has the id.
    qint64 slot(qint64 id) const
    {
        if (!m_present.empty() || m_ids.empty())
            return id >= 0 && id < qint64(m_present.size()) && m_present[size_t(id)] ? id : -1;
        const auto at = std::lower_bound(m_ids.begin(), m_ids.end(), id);
        return at != m_ids.end() && *at == id ? qint64(at - m_ids.begin()) : -1;
    }
    size_t slotCount() const { return m_present.empty() ? m_ids.size() : m_present.size(); }

private:
    std::vector<qint64> m_ids;
    std::vector<bool> m_present;
};

// 64-bit FNV-1a, mixed at the end so that close keys spread.
quint64 hashOf(const std::string &key)
{
    quint64 h = 0xcbf29ce484222325ull;
    for (const char c : key) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

// Books that may share a key: each book's key is kept as a hash only, and
// the books whose hashes meet are checked against their real keys at the end.
// The memory stays a few bytes a book however long the titles.
class RepeatFinder
{
public:
    void see(const std::string &key, qint64 id, int author = -1) { m_seen.push_back({hashOf(key), id, author}); }

    struct Candidate {
        qint64 id;
        int author;
    };
    // Each run of books whose hashes meet, in the order of their first ids.
    template <typename Each>
    bool eachCandidateRun(Each each)
    {
        std::stable_sort(m_seen.begin(), m_seen.end(), [](const Seen &a, const Seen &b) { return a.hash < b.hash; });
        std::vector<std::vector<Candidate>> runs;
        for (size_t i = 0; i < m_seen.size();) {
            size_t j = i + 1;
            while (j < m_seen.size() && m_seen[j].hash == m_seen[i].hash)
                ++j;
            if (j - i > 1) {
                runs.emplace_back();
                for (size_t k = i; k < j; ++k)
                    runs.back().push_back({m_seen[k].id, m_seen[k].author});
            }
            i = j;
        }
        m_seen = {};
        std::sort(runs.begin(), runs.end(), [](const auto &a, const auto &b) { return a[0].id < b[0].id; });
        for (const auto &run : runs)
            if (!each(run))
                return false;
        return true;
    }

private:
    struct Seen {
        quint64 hash;
        qint64 id;
        int author;
    };
    std::vector<Seen> m_seen;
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

class Gatherer
{
public:
    Gatherer(CatalogueConnection &db, CatalogueStats &stats) : m_db(db), m_stats(stats) {}

    Outcome run()
    {
        m_stats = CatalogueStats();
        if (!readBookIds() || !readAuthors() || !readBooks() || !readRows(RowKind::Editions)
            || !readRows(RowKind::Borrows) || !groupRepeats())
            return m_failure;
        m_stats.authors = m_authors.distinct();
        m_stats.topAuthors = m_authors.top(10);
        m_stats.topPublishers = m_publishers.top(10);
        m_stats.topGenres = m_genres.top(10);
        m_stats.borrowersHolding = m_borrowers.distinct();
        return Outcome::done();
    }

private:
    // Steps the stream, handing it to `take` on each row.
    template <typename Stream, typename Take>
    bool each(Stream &&stream, Take take)
    {
        while (stream.next())
            take(stream);
        return done(stream);
    }

    // Whether the stream ran to its end; its failure is noted otherwise.
    bool done(const CatalogueStream &stream)
    {
        if (stream.outcome().ok())
            return true;
        m_failure = stream.outcome();
        return false;
    }

    bool readBookIds()
    {
        const bool ok = each(BookIdStream(m_db), [&](BookIdStream &q) { m_bookIds.add(q.id()); });
        m_bookIds.seal();
        m_firstAuthor.assign(m_bookIds.slotCount(), NoRow);
        m_onLoan.assign(m_bookIds.slotCount(), false);
        return ok;
    }

    // The slot of the row's book; -1 when the row is counted under "worth a
    // look" instead: its book is gone, or it holds only blanks.
    qint64 usable(RowKind kind, const RowStream &q, int texts)
    {
        const qint64 id = q.id();
        const qint64 bookId = q.bookId();
        const qint64 slot = m_bookIds.slot(bookId);
        if (slot < 0) {
            m_stats.orphanRows.append({kind, id, bookId});
            return -1;
        }
        for (int c = 0; c < texts; ++c)
            if (!isBlank(q.value(c)))
                return slot;
        m_stats.blankRows.append({kind, id, bookId});
        return -1;
    }

    bool readAuthors()
    {
        const int texts = rowKindInfo(RowKind::Authors).textColumns.count;
        return each(RowStream(m_db, RowKind::Authors), [&](const RowStream &q) {
            const qint64 slot = usable(RowKind::Authors, q, texts);
            const int author = slot >= 0 ? m_authors.add(q.value(0)) : NoAuthor;
            // Rows come in id order: a book's first row is its first author,
            // blank or not, as the import takes it.
            const qint64 book = slot >= 0 ? slot : m_bookIds.slot(q.bookId());
            if (book >= 0 && m_firstAuthor[size_t(book)] == NoRow)
                m_firstAuthor[size_t(book)] = author;
        });
    }

    void checkIsbn(qint64 id, const TextView &isbn)
    {
        if (isBlank(isbn)) {
            m_stats.withoutIsbn.append(id);
            return;
        }
        switch (Isbn::check(view(isbn))) {
        case Isbn::Verdict::Valid:
            break;
        case Isbn::Verdict::WrongCheckDigit:
            m_stats.wrongCheckDigit.append(id);
            break;
        case Isbn::Verdict::NotAnIsbn:
            m_stats.notAnIsbn.append(id);
            break;
        }
    }

    void seeIsbn(qint64 id, const TextView &isbn)
    {
        DuplicateRule::isbnKey(view(isbn), m_key);
        if (!m_key.empty())
            m_sameIsbn.see(m_key, id);
    }

    // The title's key with the first author's: empty for a blank title, which matches nothing.
    void titleKey(const TextView &title, int author, std::string &key)
    {
        m_rule.nameKey(view(title), m_title);
        DuplicateRule::titleKey(m_title, author >= 0 ? m_authors.key(author) : std::string(), key);
    }

    bool readBooks()
    {
        return each(BookStream(m_db), [&](const BookStream &q) {
            const qint64 id = q.id();
            ++m_stats.books;
            bool blank = true;
            for (int c = 0; c < BookColumnCount && blank; ++c)
                blank = isBlank(q.fields()[c]);
            if (blank)
                m_stats.blankBooks.append(id);
            m_genres.add(q.field(BookField::Genre));
            m_publishers.add(q.field(BookField::Publisher));
            const int year = yearIn(q.field(BookField::PublicationDate));
            if (year < 0)
                ++m_stats.booksWithoutYear;
            else
                ++m_stats.decades[year / 10 * 10];
            checkIsbn(id, q.field(BookField::Isbn));
            seeIsbn(id, q.field(BookField::Isbn));
            const qint64 slot = m_bookIds.slot(id);
            const int first = slot >= 0 ? m_firstAuthor[size_t(slot)] : NoRow;
            const int author = first == NoRow ? NoAuthor : first;
            titleKey(q.field(BookField::Title), author, m_key);
            if (!m_key.empty())
                m_sameTitle.see(m_key, id, author);
        });
    }

    bool readRows(RowKind kind)
    {
        const int texts = rowKindInfo(kind).textColumns.count;
        return each(RowStream(m_db, kind), [&](const RowStream &q) {
            const qint64 slot = usable(kind, q, texts);
            if (slot < 0)
                return;
            if (kind == RowKind::Editions) {
                ++m_stats.editions;
                return;
            }
            ++m_stats.borrows;
            // person, date borrowed, date of return: as the loans read them.
            if (onlySpaces(q.value(2)) && !onlySpaces(q.value(0))) {
                if (!m_onLoan[size_t(slot)])
                    ++m_stats.booksOnLoan;
                m_onLoan[size_t(slot)] = true;
                m_borrowers.add(q.value(0));
            }
        });
    }

    // The books whose key hashes met, read again and split by their real
    // keys; what still has two books or more is a group.
    bool groupRepeats()
    {
        BookLookup q(m_db);
        if (!done(q))
            return false;
        struct Keyed {
            std::string key;
            qint64 id;
            QString title;
            int author;
        };
        const auto split = [&](const std::vector<RepeatFinder::Candidate> &run, bool byIsbn,
                               QVector<CatalogueStats::Group> &groups) {
            std::vector<Keyed> keyed;
            for (const RepeatFinder::Candidate &c : run) {
                if (!q.find(c.id)) {
                    if (!done(q))
                        return false;
                    continue;
                }
                const TextView &title = q.field(BookField::Title);
                std::string key;
                if (byIsbn) {
                    DuplicateRule::isbnKey(view(q.field(BookField::Isbn)), key);
                } else {
                    titleKey(title, c.author, key);
                }
                keyed.push_back({key, c.id, byIsbn ? QString() : textOf(title).simplified(), c.author});
            }
            std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) { return a.key < b.key; });
            for (size_t i = 0; i < keyed.size();) {
                size_t j = i + 1;
                while (j < keyed.size() && keyed[j].key == keyed[i].key)
                    ++j;
                if (j - i > 1) {
                    CatalogueStats::Group group;
                    if (byIsbn) {
                        group.isbn = QString::fromStdString(keyed[i].key);
                    } else {
                        group.title = keyed[i].title;
                        group.author = keyed[i].author >= 0 ? m_authors.shown(keyed[i].author) : QString();
                    }
                    for (size_t k = i; k < j; ++k)
                        group.ids.append(keyed[k].id);
                    std::sort(group.ids.begin(), group.ids.end());
                    groups.append(group);
                }
                i = j;
            }
            return true;
        };
        const bool ok = m_sameIsbn.eachCandidateRun([&](const auto &run) { return split(run, true, m_stats.sameIsbn); })
                        && m_sameTitle.eachCandidateRun(
                            [&](const auto &run) { return split(run, false, m_stats.sameTitleAndAuthor); });
        const auto byFirstId = [](const CatalogueStats::Group &a, const CatalogueStats::Group &b) {
            return a.ids.first() < b.ids.first();
        };
        std::sort(m_stats.sameIsbn.begin(), m_stats.sameIsbn.end(), byFirstId);
        std::sort(m_stats.sameTitleAndAuthor.begin(), m_stats.sameTitleAndAuthor.end(), byFirstId);
        return ok;
    }

    static constexpr int NoRow = -2;    // the book has no author row yet
    static constexpr int NoAuthor = -1; // its first row has no name

    CatalogueConnection &m_db;
    CatalogueStats &m_stats;
    Outcome m_failure;
    BookIds m_bookIds;
    DuplicateRule m_rule;
    Tally m_authors{m_rule};
    Tally m_publishers{m_rule};
    Tally m_genres{m_rule};
    Tally m_borrowers{m_rule};
    std::vector<int> m_firstAuthor; // per slot: an entry of m_authors, or NoRow or NoAuthor
    std::vector<bool> m_onLoan;     // per slot
    RepeatFinder m_sameIsbn;
    RepeatFinder m_sameTitle;
    std::string m_key;
    std::string m_title;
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

Outcome gatherStats(CatalogueConnection &db, CatalogueStats &stats) { return Gatherer(db, stats).run(); }

QByteArray statsText(const CatalogueStats &s)
{
    QString out;
    auto count = [&](const char *label, qint64 n) {
        out += QStringLiteral("%1 %2\n").arg(QLatin1String(label), -22).arg(n, 9);
    };
    count("Books", s.books);
    count("Authors", s.authors);
    count("Editions", s.editions);
    count("Borrows", s.borrows);
    count("Books on loan now", s.booksOnLoan);
    count("Borrowers holding them", s.borrowersHolding);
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
    number("books", s.books);
    number("authors", s.authors);
    number("editions", s.editions);
    number("borrows", s.borrows);
    number("books_on_loan", s.booksOnLoan);
    number("borrowers_holding", s.borrowersHolding);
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

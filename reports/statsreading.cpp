#include "reports/stats.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bookrules/bookbuilder.h"
#include "bookrules/duplicaterule.h"
#include "catalogue/bookstreams.h"
#include "reports/statsrules.h"

// The statistics' reading: the catalogue once, table by table, in id order,
// each value through the rules as it passes.

namespace {

using namespace StatsRules;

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
            // A translator is no author of the book: the ranking leaves the
            // row out, though the name still keys the book as its first.
            const int author = slot < 0                                 ? NoAuthor
                               : isTranslator(q.value(SpecialtyColumn)) ? m_authors.entry(q.value(0))
                                                                        : m_authors.add(q.value(0));
            // Rows come in id order: a book's first row is its first author,
            // blank or not, as the import takes it.
            const qint64 book = slot >= 0 ? slot : m_bookIds.slot(q.bookId());
            if (book >= 0 && m_firstAuthor[size_t(book)] == NoRow)
                m_firstAuthor[size_t(book)] = author;
        });
    }

    void checkIsbn(qint64 id, const TextView &isbn)
    {
        switch (isbnState(isbn)) {
        case IsbnState::Fine:
            break;
        case IsbnState::Missing:
            m_stats.withoutIsbn.append(id);
            break;
        case IsbnState::WrongCheckDigit:
            m_stats.wrongCheckDigit.append(id);
            break;
        case IsbnState::NotAnIsbn:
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

    static bool isTranslator(const TextView &specialty)
    {
        std::string_view role = view(specialty);
        const size_t from = role.find_first_not_of(Blank::WhiteSpace);
        role = from == std::string_view::npos ? std::string_view() : role.substr(from);
        role = role.substr(0, role.find_last_not_of(Blank::WhiteSpace) + 1);
        return role == std::string_view(BookBuilder::TranslatorRole);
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
                blank = isBlank(q.field(static_cast<BookField>(c)));
            if (blank)
                m_stats.blankBooks.append(id);
            // Several genres are joined by "; ", as the imports write them.
            m_genres.addParts(q.field(BookField::Genre), "; ");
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
            if (isBlank(q.value(2)) && !isBlank(q.value(0))) {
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
            bool isbnDecides;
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
                const TextView title = q.field(BookField::Title);
                std::string key;
                if (byIsbn) {
                    DuplicateRule::isbnKey(view(q.field(BookField::Isbn)), key);
                } else {
                    titleKey(title, c.author, key);
                }
                keyed.push_back({key, c.id, byIsbn ? QString() : textOf(title).simplified(), c.author,
                                 !byIsbn && DuplicateRule::isbnDecides(view(q.field(BookField::Isbn)))});
            }
            // In id order within a key, as the import meets them.
            std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) { return a.key < b.key; });
            for (size_t i = 0; i < keyed.size();) {
                size_t j = i + 1;
                while (j < keyed.size() && keyed[j].key == keyed[i].key)
                    ++j;
                // Each book joins the group of the book the import would skip it for; the
                // others head groups of their own.
                std::vector<QVector<qint64>> members(j - i);
                DuplicateRule::TitleRepeats<size_t> kept;
                for (size_t k = i; k < j; ++k) {
                    const std::optional<size_t> &repeated = kept.repeated(keyed[k].isbnDecides);
                    members[(repeated ? *repeated : k) - i].append(keyed[k].id);
                    if (!repeated)
                        kept.keep(k, keyed[k].isbnDecides);
                }
                for (size_t h = i; h < j; ++h) {
                    if (members[h - i].size() < 2)
                        continue;
                    CatalogueStats::Group group;
                    if (byIsbn) {
                        group.isbn = QString::fromStdString(keyed[h].key);
                    } else {
                        group.title = keyed[h].title;
                        group.author = keyed[h].author >= 0 ? m_authors.shown(keyed[h].author) : QString();
                    }
                    group.ids = members[h - i];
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

    static constexpr int SpecialtyColumn = 2; // of an author row
    static constexpr int NoRow = -2;          // the book has no author row yet
    static constexpr int NoAuthor = -1;       // its first row has no name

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

} // namespace

Outcome gatherStats(CatalogueConnection &db, CatalogueStats &stats) { return Gatherer(db, stats).run(); }

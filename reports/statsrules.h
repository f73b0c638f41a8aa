#ifndef QUILLSTACK_REPORTS_STATSRULES_H
#define QUILLSTACK_REPORTS_STATSRULES_H

#include <QString>
#include <QVector>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bookrules/duplicaterule.h"
#include "catalogue/blank.h"
#include "catalogue/textview.h"
#include "reports/stats.h"

// What the statistics make of the values they read, on the stored UTF-8
// bytes. Which books are likely duplicates is the import's rule
// (DuplicateRule), and what makes an ISBN is Isbn's.
namespace StatsRules {

inline QString textOf(const TextView &v) { return v.null ? QString() : QString::fromUtf8(v.data, v.size); }
inline std::string_view view(const TextView &v) { return {v.data, size_t(v.size)}; }

using Blank::isBlank;
// The first run of exactly four digits: a year, when it reads as one; -1 for none.
int yearIn(const TextView &v);

// What a stored ISBN is worth a look for, if anything.
enum class IsbnState { Fine, Missing, WrongCheckDigit, NotAnIsbn };
IsbnState isbnState(const TextView &isbn);

// Values counted under their matching key, each shown as first spelled. The
// stored spellings are remembered too, since a repeated spelling, the usual
// case, then costs no folding.
class Tally
{
public:
    explicit Tally(DuplicateRule &rule) : m_rule(rule) {}

    // The value's entry; -1 for a value with nothing to count (blank, or
    // only what folding drops).
    int add(const TextView &v);
    // The value's entry, not counted: a name the matching keys by but the
    // ranking leaves out.
    int entry(const TextView &v);
    // Each part of a value of several, joined by `separator`: a part the
    // value repeats counts once.
    void addParts(const TextView &v, std::string_view separator);

    qint64 distinct() const { return qint64(m_entries.size()); }
    const std::string &key(int index) const { return *m_entries[size_t(index)].key; }
    const QString &shown(int index) const { return m_entries[size_t(index)].shown; }

    // The most frequent, the more frequent first, then by name; never one
    // counted nowhere.
    QVector<CatalogueStats::Count> top(int n) const;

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
    std::vector<int> m_parts;
};

} // namespace StatsRules

#endif // QUILLSTACK_REPORTS_STATSRULES_H

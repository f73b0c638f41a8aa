#include "reports/statsrules.h"

#include <algorithm>

#include "bookrules/isbn.h"

namespace StatsRules {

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

IsbnState isbnState(const TextView &isbn)
{
    if (isBlank(isbn))
        return IsbnState::Missing;
    switch (Isbn::check(view(isbn))) {
    case Isbn::Verdict::Valid:
        break;
    case Isbn::Verdict::WrongCheckDigit:
        return IsbnState::WrongCheckDigit;
    case Isbn::Verdict::NotAnIsbn:
        return IsbnState::NotAnIsbn;
    }
    return IsbnState::Fine;
}

int Tally::add(const TextView &v)
{
    const int index = entry(v);
    if (index >= 0)
        ++m_entries[size_t(index)].count;
    return index;
}

void Tally::addParts(const TextView &v, std::string_view separator)
{
    m_parts.clear();
    const std::string_view text = view(v);
    for (size_t from = 0; from <= text.size();) {
        size_t to = text.find(separator, from);
        if (to == std::string_view::npos)
            to = text.size();
        const int index = entry(TextView{text.data() + from, int(to - from), false});
        if (index >= 0 && std::find(m_parts.begin(), m_parts.end(), index) == m_parts.end()) {
            m_parts.push_back(index);
            ++m_entries[size_t(index)].count;
        }
        from = to + separator.size();
    }
}

int Tally::entry(const TextView &v)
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
    return index;
}

QVector<CatalogueStats::Count> Tally::top(int n) const
{
    std::vector<const Entry *> order;
    order.reserve(m_entries.size());
    for (const Entry &e : m_entries)
        if (e.count > 0)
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

} // namespace StatsRules

#include "transfer/importer.h"

#include <QCoreApplication>

#include "catalogue/bookstreams.h"

namespace {

std::string_view view(const TextView &v) { return {v.data, size_t(v.size)}; }
std::string_view view(const QByteArray &utf8) { return {utf8.constData(), size_t(utf8.size())}; }

} // namespace

void DuplicateIndex::makeKeys(std::string_view isbn, std::string_view title, std::string_view firstAuthor)
{
    m_rule.keys(isbn, title, firstAuthor, m_keys);
}

void DuplicateIndex::remember(const QString &place)
{
    if (!m_keys.isbn.empty())
        m_isbns.insert_or_assign(m_keys.isbn, place);
    if (!m_keys.title.empty())
        m_titles[m_keys.title].keep(place, m_keys.isbnDecides);
}

Outcome DuplicateIndex::addStored(CatalogueConnection &db)
{
    StoredBookKeys stored(db);
    while (stored.next()) {
        const StoredBookKey &key = stored.key();
        if (m_byIsbn) {
            DuplicateRule::isbnKey(view(key.isbn), m_keys.isbn);
            m_keys.title.clear();
            if (!m_keys.isbn.empty())
                m_storedTitles.insert_or_assign(m_keys.isbn, QString::fromUtf8(key.title.data, int(key.title.size)));
        } else {
            makeKeys(view(key.isbn), view(key.title), view(key.firstAuthor));
        }
        remember(QCoreApplication::translate("DataTool", "book %1 of the catalogue").arg(key.id));
    }
    return stored.outcome();
}

std::optional<QString> DuplicateIndex::check(const BookRecord &book, const QString &place)
{
    const QVector<RowValues> &authors = book.rowsOf(RowKind::Authors);
    const QByteArray isbn = fieldText(book.field(BookField::Isbn)).toUtf8();
    const QByteArray title = fieldText(book.field(BookField::Title)).toUtf8();
    const QByteArray firstAuthor = authors.isEmpty() ? QByteArray() : fieldText(authors.first()[0]).toUtf8();
    makeKeys(view(isbn), view(title), view(firstAuthor));
    m_repeatedTitle.clear();
    if (!m_keys.isbn.empty()) {
        const auto it = m_isbns.find(m_keys.isbn);
        if (const auto stored = m_storedTitles.find(m_keys.isbn); it != m_isbns.end() && stored != m_storedTitles.end())
            m_repeatedTitle = stored->second;
        if (it != m_isbns.end())
            return QCoreApplication::translate("DataTool", "same ISBN as %1").arg(it->second);
    }
    if (!m_keys.title.empty()) {
        const auto it = m_titles.find(m_keys.title);
        if (it != m_titles.end() && it->second.repeated(m_keys.isbnDecides))
            return QCoreApplication::translate("DataTool", "same title and first author as %1")
                .arg(*it->second.repeated(m_keys.isbnDecides));
    }
    remember(place);
    return std::nullopt;
}

#include "transfer/importer.h"

#include "catalogue/bookstreams.h"

namespace {

std::string_view view(const TextView &v) { return {v.data, size_t(v.size)}; }
std::string_view view(const QByteArray &utf8) { return {utf8.constData(), size_t(utf8.size())}; }

} // namespace

void DuplicateIndex::makeKeys(std::string_view isbn, std::string_view title, std::string_view firstAuthor)
{
    DuplicateRule::isbnKey(isbn, m_isbn);
    m_rule.nameKey(title, m_titleOnly);
    m_rule.nameKey(firstAuthor, m_author);
    DuplicateRule::titleKey(m_titleOnly, m_author, m_title);
}

void DuplicateIndex::remember(const QString &place)
{
    if (!m_isbn.empty())
        m_isbns.insert_or_assign(m_isbn, place);
    if (!m_title.empty())
        m_titles.insert_or_assign(m_title, place);
}

Outcome DuplicateIndex::addStored(CatalogueConnection &db)
{
    StoredBookKeys stored(db);
    while (stored.next()) {
        const StoredBookKey &key = stored.key();
        makeKeys(view(key.isbn), view(key.title), view(key.firstAuthor));
        remember(QStringLiteral("book %1 of the catalogue").arg(key.id));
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
    if (!m_isbn.empty()) {
        const auto it = m_isbns.find(m_isbn);
        if (it != m_isbns.end())
            return QStringLiteral("same ISBN as %1").arg(it->second);
    }
    if (!m_title.empty()) {
        const auto it = m_titles.find(m_title);
        if (it != m_titles.end())
            return QStringLiteral("same title and first author as %1").arg(it->second);
    }
    remember(place);
    return std::nullopt;
}

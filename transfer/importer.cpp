#include "transfer/importer.h"

#include "catalogue/bookstreams.h"
#include "transfer/isbn.h"
#include "transfer/matchkey.h"

QString DuplicateIndex::isbnKey(const QVariant &isbn) { return Isbn::matchKey(fieldText(isbn)); }

void DuplicateIndex::remember(const QString &isbn, const QString &title, const QString &firstAuthor,
                              const QString &place)
{
    if (!isbn.isEmpty())
        m_isbns.insert(isbn, place);
    if (!title.isEmpty())
        m_titles.insert({title, firstAuthor}, place);
}

namespace {

QString textOf(const TextView &v) { return v.null ? QString() : textFromUtf8(v.data, v.size); }

} // namespace

Outcome DuplicateIndex::addStored(CatalogueConnection &db)
{
    StoredBookKeys stored(db);
    while (stored.next()) {
        const StoredBookKey &key = stored.key();
        remember(Isbn::matchKey(textOf(key.isbn)), matchKey(textOf(key.title)), matchKey(textOf(key.firstAuthor)),
                 QStringLiteral("book %1 of the catalogue").arg(key.id));
    }
    return stored.outcome();
}

std::optional<QString> DuplicateIndex::check(const BookRecord &book, const QString &place)
{
    const QString isbn = isbnKey(book.field(BookField::Isbn));
    const QString title = matchKey(fieldText(book.field(BookField::Title)));
    const QVector<RowValues> &authors = book.rowsOf(RowKind::Authors);
    const QString firstAuthor = matchKey(authors.isEmpty() ? QString() : fieldText(authors.first()[0]));
    if (!isbn.isEmpty()) {
        const auto it = m_isbns.constFind(isbn);
        if (it != m_isbns.constEnd())
            return QStringLiteral("same ISBN as %1").arg(*it);
    }
    if (!title.isEmpty()) {
        const auto it = m_titles.constFind({title, firstAuthor});
        if (it != m_titles.constEnd())
            return QStringLiteral("same title and first author as %1").arg(*it);
    }
    remember(isbn, title, firstAuthor, place);
    return std::nullopt;
}

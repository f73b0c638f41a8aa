#include "transfer/importer.h"

#include "catalogue/bulk.h"
#include "catalogue/statements.h"

QString DuplicateIndex::isbnKey(const QVariant &isbn)
{
    QString key = fieldText(isbn);
    key.remove(QLatin1Char('-'));
    key.remove(QLatin1Char(' '));
    return key;
}

void DuplicateIndex::remember(const QString &isbn, const QString &title, const QString &firstAuthor,
                              const QString &place)
{
    if (!isbn.isEmpty())
        m_isbns.insert(isbn, place);
    if (!title.isEmpty())
        m_titles.insert({title, firstAuthor}, place);
}

bool DuplicateIndex::addStored(QSqlDatabase &db, QString &error)
{
    return readStoredBookKeys(
        db,
        [this](const StoredBookKey &key) {
            remember(isbnKey(key.isbn), key.title, key.firstAuthor,
                     QStringLiteral("book %1 of the catalogue").arg(key.id));
        },
        error);
}

std::optional<QString> DuplicateIndex::check(const BookRecord &book, const QString &place)
{
    const QString isbn = isbnKey(book.field(BookField::Isbn));
    const QString title = fieldText(book.field(BookField::Title));
    const QVector<RowValues> &authors = book.rowsOf(RowKind::Authors);
    const QString firstAuthor = authors.isEmpty() ? QString() : fieldText(authors.first()[0]);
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

BookInserter::BookInserter(QSqlDatabase &db) : m_book(db, CatalogSql::insertBook())
{
    for (RowKind kind : RowKinds)
        m_rows[size_t(kind)] = std::make_unique<RawStatement>(db, CatalogSql::insertRow(kind));
}

bool BookInserter::isReady()
{
    for (const RawStatement *s : {&m_book, m_rows[0].get(), m_rows[1].get(), m_rows[2].get()}) {
        if (!s->isValid()) {
            m_error = s->error();
            return false;
        }
    }
    return true;
}

// Binds the values from parameter `first` on, runs the statement and makes it ready again.
bool BookInserter::run(RawStatement &statement, const QVariant *values, int count, int first)
{
    m_bound.resize(count);
    for (int i = 0; i < count; ++i) {
        if (values[i].isNull()) {
            statement.bindNull(first + i);
        } else {
            m_bound[i] = values[i].toString().toUtf8();
            statement.bindText(first + i, m_bound[i]);
        }
    }
    const bool done = statement.step() == RawStatement::Done;
    if (!done)
        m_error = statement.error();
    statement.reset();
    return done;
}

bool BookInserter::add(const BookRecord &book)
{
    if (!run(m_book, book.fields.data(), BookColumnCount, 1))
        return false;
    const qint64 id = m_book.lastInsertId();
    for (RowKind kind : RowKinds) {
        RawStatement &insert = *m_rows[size_t(kind)];
        for (const RowValues &row : book.rowsOf(kind)) {
            insert.bindInt64(1, id);
            if (!run(insert, row.constData(), int(row.size()), 2))
                return false;
        }
    }
    return true;
}

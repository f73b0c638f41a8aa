#include "catalogue/catalogue.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "catalogue/statements.h"

namespace {

// An empty field must reach the database as empty text, never as NULL, and a
// null QString would be bound as NULL.
QVariant asText(const QString &s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }

QVariantList asTexts(const QStringList &texts)
{
    QVariantList values;
    values.reserve(texts.size());
    for (const QString &t : texts)
        values << asText(t);
    return values;
}

bool allStorable(const QStringList &texts)
{
    for (const QString &t : texts) {
        if (!CatalogDb::storable(t))
            return false;
    }
    return true;
}

Outcome ok() { return {Outcome::Ok, QString()}; }

Outcome failure(const QString &error) { return {Outcome::Failed, error}; }

Outcome failure(const QSqlQuery &q) { return failure(q.lastError().text()); }

template <typename T>
Result<T> done(T value)
{
    Result<T> r;
    r.code = Outcome::Ok;
    r.value = std::move(value);
    return r;
}

template <typename T>
Result<T> failed(const QSqlQuery &q)
{
    Result<T> r;
    static_cast<Outcome &>(r) = failure(q);
    return r;
}

// Runs a statement whose result is a single integer; 0 when it fails or yields no row.
int scalar(QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(db);
    if (!runStatement(q, sql, values) || !q.next())
        return 0;
    return q.value(0).toInt();
}

// Reads every row of a query that has run, taking the named columns in order.
TextRows readRows(QSqlQuery &q, const QStringList &columns)
{
    const QSqlRecord record = q.record();
    QVector<int> index;
    for (const QString &c : columns)
        index << record.indexOf(c);
    TextRows rows;
    rows.columns = columns.size();
    while (q.next()) {
        for (int i : index)
            rows.cells << q.value(i).toString();
    }
    return rows;
}

QStringList columnNames(CatalogColumns columns)
{
    QStringList names;
    for (const CatalogColumn &c : columns)
        names << QLatin1String(c.name);
    return names;
}

} // namespace

Outcome Catalogue::createTable(int index)
{
    if (!isOpen())
        return {};
    QSqlQuery q(m_db.database());
    return runStatement(q, QLatin1String(CatalogSchema[index])) ? ok() : failure(q);
}

int Catalogue::lastId()
{
    if (!isOpen())
        return 0;
    return scalar(m_db.database(), QStringLiteral("SELECT max(id) FROM qskmain"));
}

int Catalogue::nextId(int id)
{
    if (!isOpen())
        return 0;
    // Yields a row only when `id` is stored; past the last book it wraps to the first.
    return scalar(
        m_db.database(),
        QStringLiteral("SELECT coalesce((SELECT min(id) FROM qskmain WHERE id > ?), (SELECT min(id) FROM qskmain)) "
                       "FROM qskmain WHERE id = ?"),
        {id, id});
}

int Catalogue::prevId(int id)
{
    if (!isOpen())
        return 0;
    // From the first book a move back stays on it.
    return scalar(
        m_db.database(),
        QStringLiteral("SELECT coalesce((SELECT max(id) FROM qskmain WHERE id < ?), id) FROM qskmain WHERE id = ?"),
        {id, id});
}

Result<std::optional<int>> Catalogue::firstId()
{
    if (!isOpen())
        return {};
    QSqlQuery q(m_db.database());
    if (!runStatement(q, QStringLiteral("SELECT id FROM qskmain ORDER BY id LIMIT 1")))
        return failed<std::optional<int>>(q);
    return done(q.next() ? std::optional<int>(q.value(0).toInt()) : std::nullopt);
}

Result<RecordNumber> Catalogue::recordNumber(int id)
{
    if (!isOpen())
        return {};
    // The record number is the book's 1-based position in id order; the
    // count, the position and whether the book is stored come from one pass.
    QSqlQuery q(m_db.database());
    if (!runStatement(q, QStringLiteral("SELECT count(*), total(id <= ?), max(id = ?) FROM qskmain"), {id, id})
        || !q.next())
        return failed<RecordNumber>(q);
    RecordNumber n;
    n.count = q.value(0).toInt();
    n.position = q.value(1).toInt();
    n.stored = q.value(2).toBool();
    return done(n);
}

Result<QStringList> Catalogue::book(int id)
{
    if (!isOpen())
        return {};
    QSqlQuery q(m_db.database());
    q.setForwardOnly(true);
    if (!runStatement(q, CatalogSql::bookById(), {id}))
        return failed<QStringList>(q);
    const bool found = q.next();
    const QSqlRecord record = q.record();
    QStringList texts;
    for (const CatalogColumn &c : BookColumns)
        texts << (found ? q.value(record.indexOf(QLatin1String(c.name))).toString() : QString());
    return done(texts);
}

Outcome Catalogue::addBook(const QStringList &texts)
{
    if (!isOpen())
        return {};
    if (!allStorable(texts))
        return failure(QLatin1String(CatalogDb::UnstorableText));
    QSqlQuery q(m_db.database());
    return runStatement(q, CatalogSql::insertBook(), asTexts(texts)) ? ok() : failure(q);
}

Outcome Catalogue::updateBook(int id, const QStringList &texts)
{
    if (!isOpen())
        return {};
    if (!allStorable(texts))
        return failure(QLatin1String(CatalogDb::UnstorableText));
    QSqlQuery q(m_db.database());
    return runStatement(q, CatalogSql::updateBook(), asTexts(texts) << id) ? ok() : failure(q);
}

bool Catalogue::deleteBook(int id)
{
    // The book and its rows go together or not at all: a failure or a crash
    // part-way must never leave rows whose book is gone.
    QSqlDatabase &db = m_db.database();
    if (!isOpen() || !db.transaction())
        return false;
    if (deleteBookAndRows(id) && db.commit())
        return true;
    db.rollback();
    return false;
}

// Inside the delete's transaction. A list whose table is missing holds no rows
// to leave behind, so it is passed over rather than taking the whole delete
// down with it.
bool Catalogue::deleteBookAndRows(int id)
{
    QSqlQuery book(m_db.database());
    if (!runStatement(book, QStringLiteral("DELETE FROM qskmain WHERE id = ?"), {id}))
        return false;
    QStringList present;
    if (!readTableNames(m_db.database(), present))
        return false;
    for (RowKind kind : RowKinds) {
        if (!present.contains(QLatin1String(rowKindInfo(kind).table)))
            continue;
        QSqlQuery rows(m_db.database());
        if (!runStatement(rows, CatalogSql::deleteRowsOfBook(kind), {id}))
            return false;
    }
    return true;
}

Result<TextRows> Catalogue::rows(RowKind kind, int bookId)
{
    if (!isOpen())
        return {};
    QSqlQuery q(m_db.database());
    q.setForwardOnly(true);
    if (!runStatement(q, CatalogSql::rowsOfBook(kind), {bookId}))
        return failed<TextRows>(q);
    return done(readRows(q, QStringList{QStringLiteral("id"), QStringLiteral("id_m")}
                                + columnNames(rowKindInfo(kind).textColumns)));
}

Outcome Catalogue::addRow(RowKind kind, int bookId)
{
    if (!isOpen())
        return {};
    {
        QSqlQuery owner(m_db.database());
        if (!runStatement(owner, QStringLiteral("SELECT 1 FROM qskmain WHERE id = ?"), {bookId}))
            return failure(owner);
        if (!owner.next())
            return ok();
    }
    QVariantList values{bookId};
    for (int i = 0; i < rowKindInfo(kind).textColumns.count; ++i)
        values << QStringLiteral(" ");
    QSqlQuery q(m_db.database());
    return runStatement(q, CatalogSql::insertRow(kind), values) ? ok() : failure(q);
}

Outcome Catalogue::updateRow(RowKind kind, const QString &id, const QStringList &texts)
{
    if (!isOpen())
        return {};
    if (!allStorable(texts))
        return failure(QLatin1String(CatalogDb::UnstorableText));
    QSqlQuery q(m_db.database());
    return runStatement(q, CatalogSql::updateRow(kind), asTexts(texts) << asText(id)) ? ok() : failure(q);
}

void Catalogue::deleteRow(RowKind kind, const QString &id)
{
    if (!isOpen())
        return;
    QSqlQuery q(m_db.database());
    runStatement(q, CatalogSql::deleteRow(kind), {asText(id)});
}

TextRows Catalogue::bookList()
{
    TextRows list;
    list.columns = 4;
    if (!isOpen())
        return list;
    QSqlQuery q(m_db.database());
    q.setForwardOnly(true);
    if (runStatement(q, CatalogSql::bookList())) {
        while (q.next()) {
            for (int c = 0; c < list.columns; ++c)
                list.cells << q.value(c).toString();
        }
    }
    return list;
}

Result<SearchHits> Catalogue::search(int field, const QString &phrase)
{
    if (!isOpen())
        return {};
    // Statements are built only from the column names, never from what the user typed.
    if (field < 0 || field >= searchColumns().count)
        return done(SearchHits{{}, TextRows{4, {}}});
    QSqlQuery q(m_db.database());
    q.setForwardOnly(true);
    if (!runStatement(q, CatalogSql::search(field), {QString(QLatin1Char('%') + phrase + QLatin1Char('%'))}))
        return failed<SearchHits>(q);
    const TextRows found = readRows(q, {QStringLiteral("id"), QStringLiteral("tytul"), QStringLiteral("tytul_oryg"),
                                        QStringLiteral("gatunek"), QStringLiteral("rok_wyd")});
    SearchHits hits;
    hits.rows.columns = found.columns - 1;
    hits.ids.reserve(found.rowCount());
    hits.rows.cells.reserve(found.rowCount() * hits.rows.columns);
    for (int r = 0; r < found.rowCount(); ++r) {
        hits.ids << found.at(r, 0);
        for (int c = 1; c < found.columns; ++c)
            hits.rows.cells << found.at(r, c);
    }
    return done(hits);
}

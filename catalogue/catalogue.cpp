#include "catalogue/catalogue.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "catalogue/sqlsupport.h"
#include "catalogue/statements.h"

namespace {

QVariantList asTexts(const QStringList &texts)
{
    QVariantList values;
    values.reserve(texts.size());
    for (const QString &t : texts)
        values << textValue(t);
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

// Runs a statement whose result is a single integer; 0 when it yields no row.
Result<int> scalar(QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(db);
    if (!runStatement(q, sql, values))
        return failed<int>(q);
    return done(q.next() ? q.value(0).toInt() : 0);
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

Result<int> Catalogue::lastId()
{
    if (!isOpen())
        return {};
    return scalar(m_db.database(), CatalogSql::lastId());
}

Result<int> Catalogue::nextId(int id)
{
    if (!isOpen())
        return {};
    return scalar(m_db.database(), CatalogSql::nextId(), {id, id});
}

Result<int> Catalogue::prevId(int id)
{
    if (!isOpen())
        return {};
    return scalar(m_db.database(), CatalogSql::prevId(), {id, id});
}

Result<std::optional<int>> Catalogue::firstId()
{
    if (!isOpen())
        return {};
    QSqlQuery q(m_db.database());
    if (!runStatement(q, CatalogSql::firstId()))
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
    if (!runStatement(q, CatalogSql::recordNumber(), {id, id}) || !q.next())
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

Outcome Catalogue::deleteBook(int id)
{
    if (!isOpen())
        return {};
    // The book and its rows go together or not at all: a failure or a crash
    // part-way must never leave rows whose book is gone.
    QSqlDatabase &db = m_db.database();
    if (!db.transaction())
        return failure(db.lastError().text());
    Outcome deleted = deleteBookAndRows(id);
    if (deleted.ok() && db.commit())
        return deleted;
    if (deleted.ok())
        deleted = failure(db.lastError().text());
    db.rollback();
    return deleted;
}

// Inside the delete's transaction. A list whose table is missing holds no rows
// to leave behind, so it is passed over rather than taking the whole delete
// down with it.
Outcome Catalogue::deleteBookAndRows(int id)
{
    QSqlQuery book(m_db.database());
    if (!runStatement(book, CatalogSql::deleteBook(), {id}))
        return failure(book);
    QStringList present;
    QSqlError readError;
    if (!readTableNames(m_db.database(), present, &readError))
        return failure(readError.text());
    for (RowKind kind : RowKinds) {
        if (!present.contains(QString::fromLatin1(rowKindInfo(kind).table).toLower()))
            continue;
        QSqlQuery rows(m_db.database());
        if (!runStatement(rows, CatalogSql::deleteRowsOfBook(kind), {id}))
            return failure(rows);
    }
    return ok();
}

Result<TextRows> Catalogue::rows(RowKind kind, int bookId)
{
    if (!isOpen())
        return {};
    QSqlQuery q(m_db.database());
    q.setForwardOnly(true);
    if (!runStatement(q, CatalogSql::rowsOfBook(kind), {bookId}))
        return failed<TextRows>(q);
    return done(readRows(q, QStringList{QLatin1String(IdColumn), QLatin1String(OwnerColumn)}
                                + columnNames(rowKindInfo(kind).textColumns)));
}

Outcome Catalogue::addRow(RowKind kind, int bookId)
{
    if (!isOpen())
        return {};
    {
        QSqlQuery owner(m_db.database());
        if (!runStatement(owner, CatalogSql::bookExists(), {bookId}))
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
    return runStatement(q, CatalogSql::updateRow(kind), asTexts(texts) << textValue(id)) ? ok() : failure(q);
}

Outcome Catalogue::deleteRow(RowKind kind, const QString &id)
{
    if (!isOpen())
        return {};
    QSqlQuery q(m_db.database());
    return runStatement(q, CatalogSql::deleteRow(kind), {textValue(id)}) ? ok() : failure(q);
}

Result<TextRows> Catalogue::bookList()
{
    if (!isOpen())
        return {};
    QSqlQuery q(m_db.database());
    q.setForwardOnly(true);
    if (!runStatement(q, CatalogSql::bookList()))
        return failed<TextRows>(q);
    TextRows list;
    list.columns = 4;
    while (q.next()) {
        for (int c = 0; c < list.columns; ++c)
            list.cells << q.value(c).toString();
    }
    return done(list);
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
    const TextRows found = readRows(q, CatalogSql::searchResultColumns());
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

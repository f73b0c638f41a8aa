#include "catalogue/catalogue.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <vector>

#include "catalogue/rawstatement.h"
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
Result<T> failure(const QString &error)
{
    Result<T> r;
    static_cast<Outcome &>(r) = failure(error);
    return r;
}

template <typename T>
Result<T> failed(const QSqlQuery &q)
{
    return failure<T>(q.lastError().text());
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

// Reads the rows of a statement that has taken its first step into `rows`,
// from column `from` on, with each text of a column made once; the column
// before `from`, if any, goes to `ids`. A step that fails part-way ends the
// rows there, as the driver's next() does.
void readSharedRows(RawStatement &q, RawStatement::Step step, TextRows &rows, int from, QStringList *ids = nullptr)
{
    std::vector<SharedTexts> texts(size_t(rows.columns));
    int number = 0;
    for (; step == RawStatement::Row; step = q.step()) {
        if (ids)
            *ids << q.qtText(from - 1);
        for (int c = 0; c < rows.columns; ++c) {
            rows.cells << texts[size_t(c)].text(q, from + c, number);
            rows.textNumbers << number;
        }
    }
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
    // Read straight from SQLite: through the driver every value would be
    // copied into a cached row of QVariants on its way to a QString.
    RawStatement q(m_db.database(), CatalogSql::bookList());
    const RawStatement::Step step = q.isValid() ? q.step() : RawStatement::Failed;
    if (step == RawStatement::Failed)
        return failure<TextRows>(q.error());
    TextRows list;
    list.columns = 4;
    readSharedRows(q, step, list, 0);
    return done(list);
}

Result<SearchHits> Catalogue::search(int field, const QString &phrase)
{
    if (!isOpen())
        return {};
    // Statements are built only from the column names, never from what the user typed.
    if (field < 0 || field >= searchColumns().count)
        return done(SearchHits{{}, TextRows{4, {}, {}}});
    const QString pattern = QLatin1Char('%') + phrase + QLatin1Char('%');
    {
        RawStatement q(m_db.database(), CatalogSql::search(field));
        q.bindText(1, pattern);
        const RawStatement::Step step = q.isValid() ? q.step() : RawStatement::Failed;
        if (step != RawStatement::Failed) {
            SearchHits hits;
            hits.rows.columns = CatalogSql::searchResultColumns().size() - 1;
            readSharedRows(q, step, hits.rows, 1, &hits.ids);
            return done(hits);
        }
    }
    // The driver runs it again, so that a failure reads as the driver words it.
    NoBusyWait once(m_db.database());
    QSqlQuery q(m_db.database());
    q.setForwardOnly(true);
    if (!runStatement(q, CatalogSql::search(field), {pattern}))
        return failed<SearchHits>(q);
    const TextRows found = readRows(q, CatalogSql::searchResultColumns());
    SearchHits hits;
    hits.rows.columns = found.columns - 1;
    for (int r = 0; r < found.rowCount(); ++r) {
        hits.ids << found.at(r, 0);
        for (int c = 1; c < found.columns; ++c)
            hits.rows.cells << found.at(r, c);
    }
    return done(hits);
}

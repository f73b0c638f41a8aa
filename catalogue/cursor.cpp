/*
 * Runs a statement and reads its rows by place in a list of column names, whatever order the
 * result has them in. run() maps each listed name to its index in the record, and value() reads
 * through that map. The book and row cursors list their text columns first and the book id last.
 * Their constructors run the statement at once, so a caller needs next() before the first row can
 * be read.
 */
#include "catalogue/cursor.h"

#include <QSqlRecord>

#include "catalogue/catalogdb.h"
#include "catalogue/sqlsupport.h"
#include "catalogue/statements.h"

CatalogCursor::CatalogCursor(CatalogDb &db) : m_query(std::make_unique<QSqlQuery>(db.database()))
{
    // Set before the statement runs, so that the driver need not cache the rows already passed.
    m_query->setForwardOnly(true);
}

CatalogCursor::~CatalogCursor() = default;

bool CatalogCursor::next() { return m_query->next(); }

void CatalogCursor::finish() { m_query->finish(); }

bool CatalogCursor::run(const QString &sql, const QVariantList &values, const QStringList &columns)
{
    m_ran = runStatement(*m_query, sql, values);
    if (m_ran) {
        // indexOf() gives -1 for a name the result lacks, and value() turns that into an empty
        // QVariant.
        const QSqlRecord record = m_query->record();
        m_index.resize(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            m_index[i] = record.indexOf(columns[i]);
    }
    return m_ran;
}

QVariant CatalogCursor::value(int column) const
{
    const int index = m_index.value(column, -1);
    return m_query->isValid() && index >= 0 ? m_query->value(index) : QVariant();
}

QString CatalogCursor::text(int column) const
{
    // A query standing on no row yields empty values, as does a missing column.
    return value(column).toString();
}

namespace {

// The book cursor's columns: the eighteen texts at their fields' places, then the id.
QStringList bookColumns()
{
    QStringList names;
    for (const CatalogColumn &c : BookColumns)
        names << QLatin1String(c.name);
    return names << QLatin1String(IdColumn);
}

} // namespace

ReportBookCursor::ReportBookCursor(CatalogDb &db) : CatalogCursor(db)
{
    run(CatalogSql::reportBooks(), {}, bookColumns());
}

ReportBookCursor::ReportBookCursor(CatalogDb &db, int id) : CatalogCursor(db)
{
    run(CatalogSql::reportBookById(), {id}, bookColumns());
}

// The id follows the texts: with those at 0 to 17, it is at 18. Without a row this gives 0.
int ReportBookCursor::id() const { return value(BookColumnCount).toInt(); }

// The enum's value is the index, so BookField must keep the order of BookColumns.
QString ReportBookCursor::text(BookField field) const { return CatalogCursor::text(static_cast<int>(field)); }

ReportRowCursor::ReportRowCursor(CatalogDb &db, RowKind kind) : CatalogCursor(db), m_kind(kind) { restart(); }

ReportRowCursor::ReportRowCursor(CatalogDb &db, RowKind kind, int bookId) : CatalogCursor(db), m_kind(kind)
{
    run(CatalogSql::reportRowsOfBook(kind), {bookId}, columns());
}

// On a cursor made for one book, this switches it to the rows of every book.
bool ReportRowCursor::restart() { return run(CatalogSql::rowsOfAllBooks(m_kind), {}, columns()); }

// The text columns at their places, then the book id.
QStringList ReportRowCursor::columns() const
{
    QStringList names;
    for (const CatalogColumn &c : rowKindInfo(m_kind).textColumns)
        names << QLatin1String(c.name);
    return names << QLatin1String(OwnerColumn);
}

// Left as a QVariant because toInt() would make NULL look like book 0.
QVariant ReportRowCursor::owner() const { return value(rowKindInfo(m_kind).textColumns.count); }

QString ReportRowCursor::text(int column) const { return CatalogCursor::text(column); }

#include "catalogue/rawstatement.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

RawStatement::RawStatement(QSqlDatabase &db, const QString &sql)
{
    // The QSQLITE driver's handle is the sqlite3 connection itself.
    const QVariant handle = db.isOpen() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        m_error = QStringLiteral("the catalogue is not open");
        return;
    }
    m_db = *static_cast<sqlite3 *const *>(handle.constData());
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

RawStatement::~RawStatement() { sqlite3_finalize(m_stmt); }

void RawStatement::bindText(int index, const QByteArray &utf8)
{
    // An empty text is still text, never NULL: SQLite takes a null pointer for NULL.
    sqlite3_bind_text(m_stmt, index, utf8.isNull() ? "" : utf8.constData(), int(utf8.size()), SQLITE_STATIC);
}

void RawStatement::bindNull(int index) { sqlite3_bind_null(m_stmt, index); }

void RawStatement::bindInt64(int index, qint64 value) { sqlite3_bind_int64(m_stmt, index, value); }

RawStatement::Step RawStatement::fail()
{
    m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    return Failed;
}

RawStatement::Step RawStatement::step()
{
    switch (sqlite3_step(m_stmt)) {
    case SQLITE_ROW:
        return Row;
    case SQLITE_DONE:
        return Done;
    default:
        return fail();
    }
}

void RawStatement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

qint64 RawStatement::lastInsertId() const { return sqlite3_last_insert_rowid(m_db); }

TextView RawStatement::text(int column) const
{
    if (sqlite3_column_type(m_stmt, column) == SQLITE_NULL)
        return {};
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return {data ? data : "", sqlite3_column_bytes(m_stmt, column), false};
}

qint64 RawStatement::int64(int column) const { return sqlite3_column_int64(m_stmt, column); }

/*
 * Opens one SQLite file through CatalogDb and brackets the work on it in a transaction. The
 * constructor records how the opening went, and begin() returns that record when the file is not
 * open. After that m_inTransaction steers the rest: commit() and rollback() refuse while it is
 * false, and the destructor rolls back while it is true.
 */
#include "catalogue/connection.h"

#include "catalogue/catalogdb.h"
#include "catalogue/sqlsupport.h"

namespace {

QString connectOptions(CatalogueConnection::Access access, std::chrono::milliseconds busyWait)
{
    const QString wait = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyWait.count());
    return access == CatalogueConnection::Access::ReadOnly ? QLatin1String("QSQLITE_OPEN_READONLY;") + wait : wait;
}

// Runs a statement of the transaction itself.
Outcome run(CatalogDb &db, const char *statement)
{
    QSqlQuery q(db.database());
    return runStatement(q, QLatin1String(statement)) ? Outcome::done() : sqliteFailure(q.lastError());
}

} // namespace

CatalogueConnection::CatalogueConnection(const QString &path, Access access, std::chrono::milliseconds busyWait)
    : m_access(access), m_db(std::make_unique<CatalogDb>(path, connectOptions(access, busyWait)))
{
    if (m_db->isOpen())
        m_opened = Outcome::done();
    else
        m_opened.error = sqliteMessage(m_db->database().lastError());
}

CatalogueConnection::~CatalogueConnection()
{
    if (m_inTransaction)
        silently(run(*m_db, "ROLLBACK"));
}

Outcome CatalogueConnection::begin()
{
    if (!isOpen())
        return m_opened;
    if (m_access == Access::Write) {
        const Outcome begun = run(*m_db, "BEGIN IMMEDIATE");
        m_inTransaction = begun.ok();
        return begun;
    }
    // A deferred transaction takes its lock with its first read.
    const Outcome begun = run(*m_db, "BEGIN");
    if (!begun.ok())
        return begun;
    // Set before the read below: if that read fails, BEGIN still stands, and rollback() must end
    // it before another begin().
    m_inTransaction = true;
    return run(*m_db, "SELECT count(*) FROM sqlite_master");
}

Outcome CatalogueConnection::rollback()
{
    if (!m_inTransaction)
        return Outcome::failure(QStringLiteral("no transaction to roll back"));
    // Cleared first, so the destructor does not repeat a ROLLBACK that failed.
    m_inTransaction = false;
    return run(*m_db, "ROLLBACK");
}

Outcome CatalogueConnection::commit()
{
    if (!m_inTransaction)
        return Outcome::failure(QStringLiteral("no transaction to commit"));
    const Outcome committed = run(*m_db, "COMMIT");
    // A COMMIT that finds the file busy leaves the transaction open, so commit() can be tried
    // again.
    m_inTransaction = !committed.ok();
    return committed;
}

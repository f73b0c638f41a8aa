/*
 * Runs statements through Qt's SQL classes and turns their errors into an Outcome, keeping
 * SQLite's wording and whether a lock was the cause.
 */
#include "catalogue/sqlsupport.h"

bool runStatement(QSqlQuery &q, const QString &sql, const QVariantList &values)
{
    if (!q.prepare(sql))
        return false;
    for (const QVariant &v : values)
        q.addBindValue(v);
    return q.exec();
}

bool readTableNames(QSqlDatabase &db, QStringList &names, QSqlError *error)
{
    QSqlQuery q(db);
    if (!runStatement(q, QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'table'"))) {
        if (error)
            *error = q.lastError();
        return false;
    }
    // Cleared only once the query has run, so a failed read leaves the caller's list as it was.
    names.clear();
    while (q.next())
        names << q.value(0).toString();
    return true;
}

QString sqliteMessage(const QSqlError &error)
{
    // Errors without any database text fall back to Qt's combined text.
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

bool isBusy(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6"); // SQLITE_BUSY, SQLITE_LOCKED
}

Outcome sqliteFailure(const QSqlError &error) { return Outcome::failure(sqliteMessage(error), isBusy(error)); }

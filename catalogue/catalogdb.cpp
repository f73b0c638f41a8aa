#include "catalogue/catalogdb.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

const char *const CatalogDb::FileName = "qskmain.db";
const char *const CatalogDb::UnstorableText = "Text holds characters that cannot be stored";

CatalogDb::CatalogDb() : CatalogDb(QString::fromLatin1(FileName), QString()) {}

CatalogDb::CatalogDb(const QString &path, const QString &connectOptions)
{
    const QString name = QLatin1String(QSqlDatabase::defaultConnection);
    m_db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    m_db.setDatabaseName(path);
    // The program's own opens keep whatever options the connection has.
    if (!connectOptions.isNull())
        m_db.setConnectOptions(connectOptions);
    m_open = m_db.open();
}

CatalogDb::~CatalogDb()
{
    if (m_open)
        m_db.close();
}

bool CatalogDb::fileExists() { return QFileInfo::exists(QString::fromLatin1(FileName)); }

bool CatalogDb::storable(const QString &text)
{
    if (!text.isValidUtf16())
        return false;
    for (const QChar c : text) {
        if (c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            return false;
    }
    return true;
}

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
    names.clear();
    while (q.next())
        names << q.value(0).toString();
    return true;
}

QString sqliteMessage(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

bool isBusy(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6"); // SQLITE_BUSY, SQLITE_LOCKED
}

/*
 * Opens a database file on Qt's default connection for the lifetime of one object. Because that
 * connection is shared, a second CatalogDb made while the first is alive would redirect it.
 */
#include "catalogue/catalogdb.h"

#include <QFileInfo>

#include "catalogue/sqlsupport.h"

const char *const CatalogDb::FileName = "qskmain.db";
const char *const CatalogDb::UnstorableText = "Text holds characters that cannot be stored";

CatalogDb::CatalogDb() : CatalogDb(QString::fromLatin1(FileName), QString()) {}

CatalogDb::CatalogDb(const QString &path, const QString &connectOptions)
{
    const QString name = QLatin1String(QSqlDatabase::defaultConnection);
    m_db = std::make_unique<QSqlDatabase>(QSqlDatabase::contains(name)
                                              ? QSqlDatabase::database(name, false)
                                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE")));
    m_db->setDatabaseName(path);
    // The program's own opens keep whatever options the connection has; other
    // options hold for this open only, so that a read-only one never outlives it.
    if (!connectOptions.isNull()) {
        m_keptOptions = m_db->connectOptions();
        // Qt applies connect options while opening, so they are set before open.
        m_db->setConnectOptions(connectOptions);
    }
    m_open = m_db->open();
}

CatalogDb::~CatalogDb()
{
    if (m_open)
        m_db->close();
    // Restored even when the open failed.
    if (m_keptOptions)
        m_db->setConnectOptions(*m_keptOptions);
}

bool CatalogDb::fileExists() { return QFileInfo::exists(QString::fromLatin1(FileName)); }

bool CatalogDb::storable(const QString &text)
{
    if (!text.isValidUtf16())
        return false;
    // These two are valid UTF-16, so the check above passes them. U+1FFFE is accepted: its units
    // are D83F and DFFE.
    for (const QChar c : text) {
        if (c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            return false;
    }
    return true;
}

/*
 * Creates missing catalogue tables and hands a key for each stored book to a callback. The first
 * authors are read into a hash by book id beforehand, so the books take one pass with no query per
 * book.
 */
#include "catalogue/bulk.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <iterator>

#include "catalogue/catalogdb.h"
#include "catalogue/statements.h"

bool createMissingTables(QSqlDatabase &db, QString &error, int &created)
{
    created = 0;
    QStringList present;
    QSqlError readError;
    if (!readTableNames(db, present, &readError)) {
        error = sqliteMessage(readError);
        return false;
    }
    for (int i = 0; i < int(std::size(CatalogSchema)); ++i) {
        if (present.contains(QString::fromLatin1(CatalogTableNames[i]).toLower()))
            continue;
        QSqlQuery q(db);
        if (!runStatement(q, QLatin1String(CatalogSchema[i]))) {
            error = sqliteMessage(q.lastError());
            // By now created holds the number of tables made before the failure.
            return false;
        }
        ++created;
    }
    return true;
}

bool readStoredBookKeys(QSqlDatabase &db, const std::function<void(const StoredBookKey &)> &take, QString &error)
{
    QHash<qint64, QString> firstAuthors;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!runStatement(q, CatalogSql::firstAuthors())) {
            error = sqliteMessage(q.lastError());
            return false;
        }
        while (q.next())
            firstAuthors.insert(q.value(0).toLongLong(), q.value(1).toString());
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!runStatement(q, CatalogSql::bookKeys())) {
        error = sqliteMessage(q.lastError());
        return false;
    }
    // One key object serves every row, so take must copy whatever it needs after it returns.
    StoredBookKey key;
    while (q.next()) {
        key.id = q.value(0).toLongLong();
        key.title = q.value(1).toString();
        key.isbn = q.value(2);
        // A book missing from the hash gets a null string, which also clears the previous book's
        // author.
        key.firstAuthor = firstAuthors.value(key.id);
        take(key);
    }
    return true;
}

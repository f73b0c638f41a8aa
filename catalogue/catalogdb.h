#ifndef QUILLSTACK_CATALOGDB_H
#define QUILLSTACK_CATALOGDB_H

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>

class QSqlError;
class QSqlQuery;

// The catalogue file, opened for the span of one operation.
//
// Every database operation of the program declares one CatalogDb first (most
// through a Catalogue) and its queries after it, so the queries end before the
// destructor closes the file: "close on every path" holds by construction.
// The default connection is registered once and reused, so no operation ever
// re-adds it.
class CatalogDb
{
public:
    CatalogDb();
    // Another catalogue file, with QSQLITE connect options (a busy timeout,
    // read-only) unless they are null; for the command-line tool, which is its
    // own process.
    CatalogDb(const QString &path, const QString &connectOptions);
    ~CatalogDb();
    CatalogDb(const CatalogDb &) = delete;
    CatalogDb &operator=(const CatalogDb &) = delete;

    bool isOpen() const { return m_open; }
    QSqlDatabase &database() { return m_db; }

    static const char *const FileName;
    // True when a file system entry named "qskmain.db" exists in the working directory.
    static bool fileExists();

    // True when the text comes back from the catalogue exactly as it went in.
    // The file keeps text as UTF-8, and SQLite reads an unpaired surrogate or
    // U+FFFE/U+FFFF back as U+FFFD, so such text would be changed silently.
    static bool storable(const QString &text);
    // The text of the box that refuses such a value.
    static const char *const UnstorableText;

private:
    QSqlDatabase m_db;
    bool m_open = false;
};

// Prepares a statement, binds its values in order and runs it; false when
// either step fails, with the error in the query. A statement that cannot be
// prepared (a missing table, say) keeps that error instead of the "Parameter
// count mismatch" that binding and running it anyway would report.
bool runStatement(QSqlQuery &q, const QString &sql, const QVariantList &values = {});

// A text as a value to bind: an empty field must reach the catalogue as empty
// text, never as NULL, and a null QString would be bound as NULL.
inline QVariant textValue(const QString &text) { return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text); }

// SQLite's own words for a failure, without the driver's "Unable to fetch row".
QString sqliteMessage(const QSqlError &error);
// Whether the failure is another connection's lock, still held after the busy timeout.
bool isBusy(const QSqlError &error);

// The lower-case names of the file's tables (SQLite matches names in any
// case); false when they cannot be read, with the error in `error` if given.
bool readTableNames(QSqlDatabase &db, QStringList &names, QSqlError *error = nullptr);

#endif

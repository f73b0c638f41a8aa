#ifndef QUILLSTACK_CATALOGDB_H
#define QUILLSTACK_CATALOGDB_H

#include <QSqlDatabase>

// The catalogue file, opened for the span of one operation.
//
// Every database operation of the program declares one CatalogDb first and its
// queries after it, so the queries end before the destructor closes the file:
// "close on every path" holds by construction. The default connection is
// registered once and reused, so no operation ever re-adds it.
class CatalogDb
{
public:
    CatalogDb();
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

// The statements that create the catalogue's four tables, in the order they run.
extern const char *const CatalogSchema[4];

#endif

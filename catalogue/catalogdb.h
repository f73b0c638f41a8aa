#ifndef QUILLSTACK_CATALOGDB_H
#define QUILLSTACK_CATALOGDB_H

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class QSqlDatabase;

// The catalogue file, opened for the span of one operation.
//
// Every database operation of the program declares one CatalogDb first (most
// through a Catalogue, the data tool's through a CatalogueConnection) and its
// queries after it, so the queries end before the destructor closes the file:
// "close on every path" holds by construction. The default connection is
// registered once and reused, so no operation ever re-adds it.
class CatalogDb
{
public:
    CatalogDb();
    // Another catalogue file, with QSQLITE connect options (a busy timeout,
    // read-only) for this open unless they are null; for the command line.
    CatalogDb(const QString &path, const QString &connectOptions);
    ~CatalogDb();
    CatalogDb(const CatalogDb &) = delete;
    CatalogDb &operator=(const CatalogDb &) = delete;

    bool isOpen() const { return m_open; }
    // For the catalogue's own units, which run the statements.
    QSqlDatabase &database() { return *m_db; }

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
    std::unique_ptr<QSqlDatabase> m_db;
    std::optional<QString> m_keptOptions;
    bool m_open = false;
};

// A text as a value to bind: an empty field must reach the catalogue as empty
// text, never as NULL, and a null QString would be bound as NULL.
inline QVariant textValue(const QString &text) { return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text); }

#endif

#ifndef QUILLSTACK_CATALOGUE_CONNECTION_H
#define QUILLSTACK_CATALOGUE_CONNECTION_H

#include <QString>

#include <chrono>
#include <memory>

#include "catalogue/outcome.h"

class CatalogDb;

// A catalogue file opened by one command of the data tool, which is its own
// process: for reading only or for writing, and for one transaction, which
// ends with the connection. It is committed only when commit() is asked for
// and succeeds; any other way out (a failure, an early return) rolls it back.
// The streams, the writer and the table check of the catalogue run inside it,
// each declared after it so that it ends first.
class CatalogueConnection
{
public:
    enum class Access { ReadOnly, Write };

    // Opens the file; for writing, a missing file is created. Every statement
    // waits up to `busyWait` for a lock another program holds.
    CatalogueConnection(const QString &path, Access access, std::chrono::milliseconds busyWait);
    ~CatalogueConnection();
    CatalogueConnection(const CatalogueConnection &) = delete;
    CatalogueConnection &operator=(const CatalogueConnection &) = delete;

    // Ok when the file opened; NotOpen with SQLite's words when it did not.
    const Outcome &opened() const { return m_opened; }
    bool isOpen() const { return m_opened.ok(); }

    // Begins the transaction. Reading, it takes the read lock at once, so
    // that a writer still holding the file is met here and every read after
    // sees one moment of it. Writing, it takes the write lock at once, so
    // that nothing changes the file between what the writer reads and writes.
    Outcome begin();
    // Commits the transaction; on failure it is rolled back when the connection goes.
    Outcome commit();
    // Ends the transaction leaving the file as it was, as the connection's
    // end would. After either, begin() may start another.
    Outcome rollback();

    // For the catalogue's own units, which run the statements.
    CatalogDb &db() { return *m_db; }

private:
    Access m_access;
    std::unique_ptr<CatalogDb> m_db;
    Outcome m_opened;
    bool m_inTransaction = false;
};

#endif // QUILLSTACK_CATALOGUE_CONNECTION_H

#ifndef QUILLSTACK_CATALOGUE_RAWSTATEMENT_H
#define QUILLSTACK_CATALOGUE_RAWSTATEMENT_H

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

#include "catalogue/textview.h"

class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

// A statement run straight through SQLite on the catalogue's open connection,
// for the data tool's reads and writes, where Qt's conversion of every value
// to UTF-16 and back would cost more than SQLite's own work. Declared after
// the CatalogDb it runs on, so it is finalised before the file closes. Only
// the catalogue's own units use it.
class RawStatement
{
public:
    RawStatement(QSqlDatabase &db, const QString &sql);
    ~RawStatement();
    RawStatement(const RawStatement &) = delete;
    RawStatement &operator=(const RawStatement &) = delete;

    bool isValid() const { return m_stmt != nullptr; }
    QString error() const { return m_error; }

    // Values bind from 1; the bytes must live until the statement has run.
    void bindText(int index, const QByteArray &utf8);
    // UTF-16, as the Qt driver binds a text, so that SQLite reads it exactly as it would.
    void bindText(int index, const QString &text);
    void bindNull(int index);
    void bindInt64(int index, qint64 value);

    enum Step { Row, Done, Failed };
    Step step();
    // Makes the statement ready to run again with new values.
    void reset();
    qint64 lastInsertId() const;

    TextView text(int column) const;
    qint64 int64(int column) const;
    bool holdsInteger(int column) const;
    // The value's bytes when SQLite holds it as text, rather than a number,
    // bytes or NULL; a null view otherwise.
    TextView storedText(int column) const;
    // The value as QSqlQuery::value(column).toString() gives it on this
    // connection, for the window's lists, which must show what the driver shows.
    QString qtText(int column) const;
    // The same for a value whose storedText() is `utf8`.
    QString qtText(int column, const TextView &utf8) const;

private:
    Step fail();

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_error;
};

// The texts of one column of a statement's rows, exactly as
// RawStatement::qtText gives them, each distinct text made once: the cells of
// a long list that repeat a genre, a year or a title share one implicitly
// shared QString instead of holding a copy each.
class SharedTexts
{
public:
    // Texts not looked up are made afresh each time, as values that are not text are.
    explicit SharedTexts(bool lookUp = true) : m_lookUp(lookUp) {}

    // The text of the row's value, and in `number` which of the texts made so
    // far it is, counted from 0 in the order they were first read; -1 for a
    // value SQLite does not hold as text, which is made afresh each time.
    QString text(const RawStatement &statement, int column, int &number);

private:
    // Open addressing in one block, the keys' bytes in another: a look-up
    // touches a slot and the bytes it compares, where a node per text would
    // scatter them over the heap.
    struct Slot {
        unsigned hash = 0;
        int size = 0;    // of the UTF-8 bytes the text was made from
        int bytesAt = 0; // where they start in m_bytes
        int number = -1; // -1: an empty slot
        QString text;
    };
    void grow();

    std::vector<Slot> m_slots; // a power of two of them, at most half in use
    QByteArray m_bytes;
    int m_count = 0;
    bool m_lookUp;
};

// Lets a statement that failed be run again by the Qt driver, so that its
// failure reads as the driver words it, without waiting a second time for a
// lock another connection holds: the connection's busy timeout is 0 while it lives.
class NoBusyWait
{
public:
    explicit NoBusyWait(QSqlDatabase &db);
    ~NoBusyWait();
    NoBusyWait(const NoBusyWait &) = delete;
    NoBusyWait &operator=(const NoBusyWait &) = delete;

private:
    sqlite3 *m_db = nullptr;
    int m_timeout = 0;
};

// The change counter in the header of the connection's file, which every
// commit that changes the file moves on by one while the file keeps a
// rollback journal (SQLite's own caches rely on it); none in WAL mode, which
// leaves it behind, and none unless the connection holds a read lock, without
// which the header may be changing.
std::optional<quint32> changeCounter(QSqlDatabase &db);
// The pages the connection has written to its file so far; -1 when unknown.
// A commit that wrote none left the file as it was.
int pagesWritten(QSqlDatabase &db);

#endif // QUILLSTACK_CATALOGUE_RAWSTATEMENT_H

#ifndef QUILLSTACK_CATALOGUE_RAWSTATEMENT_H
#define QUILLSTACK_CATALOGUE_RAWSTATEMENT_H

#include <QByteArray>
#include <QString>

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
    void bindNull(int index);
    void bindInt64(int index, qint64 value);

    enum Step { Row, Done, Failed };
    Step step();
    // Makes the statement ready to run again with new values.
    void reset();
    qint64 lastInsertId() const;

    TextView text(int column) const;
    qint64 int64(int column) const;

private:
    Step fail();

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_error;
};

#endif // QUILLSTACK_CATALOGUE_RAWSTATEMENT_H

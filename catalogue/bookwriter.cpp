/*
 * Decides whether a database file belongs to another program, fills in the catalogue's schema and
 * stores books with their rows. The tables must be there before a BookWriter is made, since SQLite
 * cannot prepare an insert into a missing table. Each add sends the book and then its rows through
 * run, and the first failure, kept in m_outcome, makes every later add return false without
 * running anything.
 */
#include "catalogue/bookwriter.h"

#include <iterator>

#include "catalogue/catalogdb.h"
#include "catalogue/connection.h"
#include "catalogue/rawstatement.h"
#include "catalogue/sqlsupport.h"
#include "catalogue/statements.h"

Result<int> createMissingTables(CatalogueConnection &connection)
{
    Result<int> created;
    QSqlDatabase &db = connection.db().database();
    QStringList present;
    QSqlError readError;
    if (!readTableNames(db, present, &readError)) {
        static_cast<Outcome &>(created) = sqliteFailure(readError);
        return created;
    }
    // The two arrays are read in step: entry i of CatalogSchema must create the table that entry i
    // of CatalogTableNames names.
    for (int i = 0; i < int(std::size(CatalogSchema)); ++i) {
        if (present.contains(QString::fromLatin1(CatalogTableNames[i]).toLower()))
            continue;
        QSqlQuery q(db);
        if (!runStatement(q, QLatin1String(CatalogSchema[i]))) {
            // Only the Outcome part is replaced, so value still counts the tables made before the
            // failure.
            static_cast<Outcome &>(created) = sqliteFailure(q.lastError());
            return created;
        }
        ++created.value;
    }
    created.code = Outcome::Ok;
    return created;
}

Result<QStringList> foreignTables(CatalogueConnection &connection)
{
    Result<QStringList> foreign;
    QStringList present;
    QSqlError readError;
    if (!readTableNames(connection.db().database(), present, &readError)) {
        static_cast<Outcome &>(foreign) = sqliteFailure(readError);
        return foreign;
    }
    bool ours = false;
    for (const char *name : CatalogTableNames)
        ours = ours || present.contains(QString::fromLatin1(name).toLower());
    // One catalogue table is enough for the result to stay empty, whatever other tables the file
    // holds.
    if (!ours) {
        for (const QString &name : present) {
            if (!name.startsWith(QLatin1String("sqlite_")))
                foreign.value << name;
        }
        foreign.value.sort();
    }
    foreign.code = Outcome::Ok;
    return foreign;
}

BookWriter::BookWriter(CatalogueConnection &connection)
{
    QSqlDatabase &db = connection.db().database();
    m_book = std::make_unique<RawStatement>(db, CatalogSql::insertBook());
    for (RowKind kind : RowKinds)
        m_rows[size_t(kind)] = std::make_unique<RawStatement>(db, CatalogSql::insertRow(kind));
    m_outcome = Outcome::done();
    for (const RawStatement *s : {m_book.get(), m_rows[0].get(), m_rows[1].get(), m_rows[2].get()}) {
        if (!s->isValid()) {
            m_outcome = Outcome::failure(s->error());
            break;
        }
    }
}

// Defined here because destroying the unique_ptr members needs the complete RawStatement, which
// the header only declares.
BookWriter::~BookWriter() = default;

// Binds the values from parameter `first` on, runs the statement and makes it ready again.
bool BookWriter::run(RawStatement &statement, const QVariant *values, int count, int first)
{
    m_bound.resize(count);
    for (int i = 0; i < count; ++i) {
        if (values[i].isNull()) {
            statement.bindNull(first + i);
        } else {
            m_bound[i] = values[i].toString().toUtf8();
            statement.bindText(first + i, m_bound[i]);
        }
    }
    const bool done = statement.step() == RawStatement::Done;
    if (!done)
        m_outcome = Outcome::failure(statement.error());
    statement.reset();
    return done;
}

bool BookWriter::add(const BookRecord &book)
{
    if (!m_outcome.ok() || !run(*m_book, book.fields.data(), BookColumnCount, 1))
        return false;
    // Taken before the rows go in, since each row's insert moves SQLite's last insert rowid.
    const qint64 id = m_book->lastInsertId();
    for (RowKind kind : RowKinds) {
        RawStatement &insert = *m_rows[size_t(kind)];
        for (const RowValues &row : book.rowsOf(kind)) {
            // The id takes parameter 1, so a row of three values fills parameters 2 to 4.
            insert.bindInt64(1, id);
            if (!run(insert, row.constData(), int(row.size()), 2))
                return false;
        }
    }
    return true;
}

/*
 * Measures the lower bound for each benchmarked operation by running the catalogue's statements
 * through the SQLite C interface, without the program's own layers. Each measured function opens
 * its own connection, prepares its queries on it, steps through the rows and folds them into a
 * checksum; two small owner classes release the handles. A result of 0 is kept for failure, so
 * rows and empty lists contribute at least 1. The import works the other way round: the
 * catalogue's values are first loaded into memory, then written to another file, so that reading
 * is not part of the write.
 */
#include "bench/floors.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalogue/catalogdb.h"
#include "catalogue/schema.h"
#include "catalogue/statements.h"

namespace bench {

namespace {

// The program's own statements, read straight through SQLite.
std::string sql(const QString &statement) { return statement.toStdString(); }

// Every row of a kind in id order: the rows the report reads, without the
// sort by book that its merge needs, since the floor groups them in a map.
std::string allRowsOf(RowKind kind)
{
    // The layout matters to floorReport: column 0 is the row's own id, column 1 the book it
    // belongs to, and the texts follow.
    const RowKindInfo &k = rowKindInfo(kind);
    std::string columns = std::string(IdColumn) + ", " + OwnerColumn;
    for (const CatalogColumn &c : k.textColumns)
        columns += std::string(", ") + c.name;
    return "SELECT " + columns + " FROM " + k.table + " ORDER BY " + IdColumn;
}

// One open of the catalogue, closed on scope exit.
class Db
{
public:
    Db()
    {
        // SQLite usually hands back a handle even when opening fails, and it must still be closed.
        // Setting it to null afterwards makes the bool test false and the destructor's close a
        // no-op. Without the create flag a missing file is a failure, not a new empty catalogue.
        if (sqlite3_open_v2(CatalogDb::FileName, &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
    ~Db() { sqlite3_close(m_db); }
    Db(const Db &) = delete;
    Db &operator=(const Db &) = delete;
    // Another file, created when missing.
    explicit Db(const char *path)
    {
        if (sqlite3_open_v2(path, &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
    explicit operator bool() const { return m_db != nullptr; }
    sqlite3 *get() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
};

// One prepared statement, finalised on scope exit. Declare it after its Db, so that it is
// destroyed first: sqlite3_close refuses to close a connection that still has statements. A Db
// that failed to open gives an empty Query, so testing the Query covers both.
class Query
{
public:
    Query(const Db &db, const std::string &sql)
    {
        if (db && sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &m_stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
        }
    }
    ~Query() { sqlite3_finalize(m_stmt); }
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;
    explicit operator bool() const { return m_stmt != nullptr; }
    sqlite3_stmt *get() const { return m_stmt; }
    // False at the end of the rows, on an error and for an empty Query alike; callers cannot tell
    // these apart here.
    bool step() { return m_stmt && sqlite3_step(m_stmt) == SQLITE_ROW; }

    // Reads every column of the current row as text, as the program shows them.
    size_t readRow() const
    {
        size_t sum = 0;
        const int n = sqlite3_column_count(m_stmt);
        for (int c = 0; c < n; ++c) {
            // The text is fetched before its length because fetching converts numbers to text, and
            // the byte count then refers to that form. A row of 7 and "Lem" adds 1 + 55 and 3 +
            // 76, and with the final 1 gives 136.
            const unsigned char *text = sqlite3_column_text(m_stmt, c);
            sum += static_cast<size_t>(sqlite3_column_bytes(m_stmt, c)) + (text ? text[0] : 0);
        }
        return sum + 1;
    }
    size_t readAll()
    {
        // Starts at 1 so that an empty result differs from failure. An empty Query gives 1 as
        // well, so reporting 0 requires testing the Query beforehand.
        size_t sum = 1;
        while (step())
            sum += readRow();
        return sum;
    }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

// The book and its three lists, as loading it into the form reads them.
size_t readBookWithRows(const Db &db, int id)
{
    size_t sum = 0;
    Query book(db, sql(CatalogSql::bookById()));
    sqlite3_bind_int(book.get(), 1, id);
    sum += book.readAll();
    for (RowKind kind : RowKinds) {
        Query rows(db, sql(CatalogSql::rowsOfBook(kind)));
        sqlite3_bind_int(rows.get(), 1, id);
        sum += rows.readAll();
    }
    return sum;
}

// Opens the catalogue for this one value: the first column of the first row, or 0 when there is no
// row or something failed. The optional text is bound to the first parameter.
int scalar(const std::string &sql, const char *text = nullptr)
{
    Db db;
    Query q(db, sql);
    if (text)
        sqlite3_bind_text(q.get(), 1, text, -1, SQLITE_TRANSIENT);
    return q.step() ? sqlite3_column_int(q.get(), 0) : 0;
}

} // namespace

size_t floorStartup()
{
    // The inner block closes the first connection before the second opens, so the cost of two
    // opens is counted. A catalogue without books returns 0 here.
    size_t sum = 0;
    {
        Db db;
        if (!db)
            return 0;
        Query first(db, sql(CatalogSql::firstId()));
        if (!first.step())
            return 0;
        sum += readBookWithRows(db, sqlite3_column_int(first.get(), 0));
    }
    Db db;
    Query list(db, sql(CatalogSql::bookList()));
    return sum + list.readAll();
}

size_t floorMove(int id)
{
    Db db;
    if (!db)
        return 0;
    size_t sum = readBookWithRows(db, id);
    Query count(db, "SELECT count(*) FROM " + std::string(BookTable));
    return sum + count.readAll();
}

size_t floorSave()
{
    Db db;
    Query list(db, sql(CatalogSql::bookList()));
    return list ? list.readAll() : 0;
}

size_t floorSearch(const char *phrase)
{
    Db db;
    Query q(db, sql(CatalogSql::search(0))); // field 0: the title
    if (!q)
        return 0;
    // The phrase "xy" becomes "%xy%"; a percent sign or underscore inside the phrase would act as
    // a wildcard. SQLITE_STATIC makes no copy, so the pattern has to stay alive until the rows are
    // read.
    const std::string pattern = std::string("%") + phrase + "%";
    sqlite3_bind_text(q.get(), 1, pattern.data(), static_cast<int>(pattern.size()), SQLITE_STATIC);
    return q.readAll();
}

size_t floorReport()
{
    // Each list is read once and handed out per book: with no index on id_m,
    // one query per book would make the floor itself grow with the square of
    // the catalogue.
    Db db;
    if (!db)
        return 0;
    // One map per list, from book id to the summed checksum of that book's rows. Two rows worth
    // 100 and 90 leave 190 under their book.
    std::unordered_map<int, size_t> rowsOf[3];
    for (RowKind kind : RowKinds) {
        Query rows(db, allRowsOf(kind));
        while (rows.step())
            rowsOf[static_cast<int>(kind)][sqlite3_column_int(rows.get(), 1)] += rows.readRow();
    }
    size_t sum = 0;
    Query books(db, sql(CatalogSql::allBooks()));
    while (books.step()) {
        sum += books.readRow();
        const int id = sqlite3_column_int(books.get(), 0);
        for (const auto &rows : rowsOf) {
            const auto it = rows.find(id);
            // A book without rows in this list counts 1, as readAll gives for an empty result.
            sum += it == rows.end() ? 1 : it->second;
        }
    }
    return sum;
}

size_t floorExport()
{
    Db db;
    if (!db)
        return 0;
    Query books(db, sql(CatalogSql::allBooksInIdOrder()));
    std::vector<std::unique_ptr<Query>> lists;
    std::vector<bool> ready;
    for (RowKind kind : RowKinds) {
        lists.push_back(std::make_unique<Query>(db, sql(CatalogSql::rowsOfAllBooks(kind))));
        // Each list is moved to its first row in advance; ready[k] means that list k stands on a
        // row not yet counted.
        ready.push_back(lists.back()->step());
    }
    size_t sum = 0;
    while (books.step()) {
        sum += books.readRow();
        const sqlite3_int64 id = sqlite3_column_int64(books.get(), 0);
        for (size_t k = 0; k < lists.size(); ++k) {
            // A merge that needs the books in id order and the lists ordered by book. With owners
            // 1, 1, 3 in a list, book 1 takes two rows and stops at the third, which waits for
            // book 3. "Less or equal" also steps over rows whose book does not exist, which would
            // otherwise block the list. Testing ready first keeps a finished statement from being
            // stepped again, which would restart it.
            while (ready[k] && sqlite3_column_int64(lists[k]->get(), 1) <= id) {
                sum += lists[k]->readRow();
                ready[k] = lists[k]->step();
            }
        }
    }
    return sum;
}

size_t floorLoans()
{
    Db db;
    Query q(db, sql(CatalogSql::openLoans()));
    return q ? q.readAll() : 0;
}

size_t floorStats()
{
    Db db;
    if (!db)
        return 0;
    size_t sum = 0;
    // The statements run one after another on one connection, each finalised before the next is
    // prepared.
    for (const std::string &statement :
         {sql(CatalogSql::bookIds()), sql(CatalogSql::rowsInIdOrder(RowKind::Authors)),
          sql(CatalogSql::allBooksInIdOrder()), sql(CatalogSql::rowsInIdOrder(RowKind::Editions)),
          sql(CatalogSql::rowsInIdOrder(RowKind::Borrows))}) {
        Query q(db, statement);
        if (!q)
            return 0;
        sum += q.readAll();
    }
    return sum;
}

// Appends to `values`, so pass an empty one. Returns false when the file cannot be opened or holds
// no books.
bool loadCatalogueValues(CatalogueValues &values)
{
    Db db;
    if (!db)
        return false;
    auto texts = [](const Query &q, int from) {
        std::vector<std::string> row;
        for (int c = from; c < sqlite3_column_count(q.get()); ++c) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(q.get(), c));
            row.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(q.get(), c)));
        }
        return row;
    };
    // Ids may have gaps, so rows refer to a book by its position: ids 1, 2 and 5 become 0, 1 and
    // 2. The size is noted before the push, which makes it the new book's index.
    std::unordered_map<sqlite3_int64, size_t> indexOf;
    Query books(db, sql(CatalogSql::allBooksInIdOrder()));
    while (books.step()) {
        indexOf[sqlite3_column_int64(books.get(), 0)] = values.books.size();
        values.books.push_back(texts(books, 1));
    }
    for (RowKind kind : RowKinds) {
        Query rows(db, sql(CatalogSql::rowsOfAllBooks(kind)));
        while (rows.step()) {
            // Skips the row's own id and its book's id; the position then goes in front as text.
            std::vector<std::string> row = texts(rows, 2);
            row.insert(row.begin(), std::to_string(indexOf[sqlite3_column_int64(rows.get(), 1)]));
            values.rows[static_cast<int>(kind)].push_back(std::move(row));
        }
    }
    return !values.books.empty();
}

size_t floorImport(const CatalogueValues &values, const char *path)
{
    Db db(path);
    if (!db)
        return 0;
    for (const char *statement : CatalogSchema)
        if (sqlite3_exec(db.get(), statement, nullptr, nullptr, nullptr) != SQLITE_OK)
            return 0;
    if (sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return 0;
    // Binds texts[from] to parameter `first` and the rest in sequence. For a row, from 1 and first
    // 2 skip the stored index and leave parameter 1 to the new book id. Nothing is copied, so
    // `values` must stay unchanged while the statements run.
    auto bindAll = [](sqlite3_stmt *stmt, const std::vector<std::string> &texts, size_t from, int first) {
        for (size_t i = from; i < texts.size(); ++i)
            sqlite3_bind_text(stmt, first + int(i - from), texts[i].data(), int(texts[i].size()), SQLITE_STATIC);
    };
    // Each book with its rows, in the order an import writes them.
    std::vector<std::vector<const std::vector<std::string> *>> rowsOf[3];
    // Groups the rows by book beforehand, as pointers into `values`, so that the timed loop need
    // not search for them.
    for (int k = 0; k < 3; ++k) {
        rowsOf[k].resize(values.books.size());
        for (const auto &row : values.rows[k])
            rowsOf[k][std::stoul(row[0])].push_back(&row);
    }
    Query book(db, sql(CatalogSql::insertBook()));
    std::unique_ptr<Query> rowInserts[3];
    for (RowKind kind : RowKinds)
        rowInserts[static_cast<int>(kind)] = std::make_unique<Query>(db, sql(CatalogSql::insertRow(kind)));
    size_t sum = 0;
    for (size_t b = 0; b < values.books.size(); ++b) {
        bindAll(book.get(), values.books[b], 0, 1);
        if (sqlite3_step(book.get()) != SQLITE_DONE)
            return 0;
        sqlite3_reset(book.get());
        // Read before the list rows go in, because each of those inserts changes the last row id.
        const sqlite3_int64 id = sqlite3_last_insert_rowid(db.get());
        for (int k = 0; k < 3; ++k) {
            sqlite3_stmt *insert = rowInserts[k]->get();
            for (const auto *row : rowsOf[k][b]) {
                sqlite3_bind_int64(insert, 1, id);
                bindAll(insert, *row, 1, 2);
                if (sqlite3_step(insert) != SQLITE_DONE)
                    return 0;
                sqlite3_reset(insert);
                ++sum;
            }
        }
        ++sum;
    }
    // The result counts books and rows: ten books with two authors, one edition and one borrow
    // each give 50. Any earlier return closes the connection with the transaction open, and SQLite
    // then rolls it back.
    return sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK ? sum : 0;
}

int countBooks() { return scalar("SELECT count(*) FROM " + std::string(BookTable)); }

int bookIdAt(int offset)
{
    Db db;
    // SQLite accepts OFFSET only after LIMIT, so this relies on the first-id statement ending in
    // its LIMIT clause. Offset 0 is the first book, and an offset past the end gives 0.
    Query q(db, sql(CatalogSql::firstId() + QLatin1String(" OFFSET ?")));
    sqlite3_bind_int(q.get(), 1, offset);
    return q.step() ? sqlite3_column_int(q.get(), 0) : 0;
}

int countTitlesLike(const char *phrase)
{
    // The wildcards are joined on in SQL, so the phrase itself is bound as a plain value.
    return scalar("SELECT count(*) FROM " + std::string(BookTable) + " WHERE " + bookColumn(BookField::Title).name
                      + " LIKE '%' || ? || '%'",
                  phrase);
}

} // namespace bench

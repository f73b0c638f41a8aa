#include "catalogue/catalogue.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

#include "catalogue/rawstatement.h"
#include "catalogue/sqlsupport.h"
#include "catalogue/statements.h"

namespace {

QVariantList asTexts(const QStringList &texts)
{
    QVariantList values;
    values.reserve(texts.size());
    for (const QString &t : texts)
        values << textValue(t);
    return values;
}

bool allStorable(const QStringList &texts)
{
    for (const QString &t : texts) {
        if (!CatalogDb::storable(t))
            return false;
    }
    return true;
}

Outcome ok() { return Outcome::done(); }

Outcome failure(const QString &error) { return Outcome::failure(error); }

Outcome failure(const QSqlQuery &q) { return failure(q.lastError().text()); }

template <typename T>
Result<T> done(T value)
{
    Result<T> r;
    r.code = Outcome::Ok;
    r.value = std::move(value);
    return r;
}

template <typename T>
Result<T> failure(const QString &error)
{
    Result<T> r;
    static_cast<Outcome &>(r) = failure(error);
    return r;
}

template <typename T>
Result<T> failed(const QSqlQuery &q)
{
    return failure<T>(q.lastError().text());
}

// Runs a statement whose result is a single integer; 0 when it yields no row.
Result<int> scalar(QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(db);
    if (!runStatement(q, sql, values))
        return failed<int>(q);
    return done(q.next() ? q.value(0).toInt() : 0);
}

// Reads every row of a query that has run, taking the named columns in order.
TextRows readRows(QSqlQuery &q, const QStringList &columns)
{
    const QSqlRecord record = q.record();
    QVector<int> index;
    for (const QString &c : columns)
        index << record.indexOf(c);
    TextRows rows;
    rows.columns = columns.size();
    while (q.next()) {
        for (int i : index)
            rows.cells << q.value(i).toString();
    }
    return rows;
}

// Appends the row a statement stands on to `rows`, its columns from `from`
// on, each distinct text of a column made once by `texts`, one per column.
void appendSharedRow(const RawStatement &q, int from, TextRows &rows, std::vector<SharedTexts> &texts)
{
    int number = 0;
    for (int c = 0; c < rows.columns; ++c) {
        rows.cells << texts[size_t(c)].text(q, from + c, number);
        rows.textNumbers << number;
    }
}

// The texts of the book list's columns: id, title, genre, date. Titles seldom
// repeat, and looking each of a long list's up costs more than the repeats
// save; genres and dates repeat.
std::vector<SharedTexts> bookListTexts()
{
    std::vector<SharedTexts> texts;
    texts.reserve(4);
    texts.emplace_back(false);
    texts.emplace_back(false);
    texts.emplace_back();
    texts.emplace_back();
    return texts;
}

// What a write touched, as a book list needs to know it.
struct Written {
    enum Kind { NoBook, Book, Unknown };
    Kind kind = Unknown;
    qint64 book = 0;
};

// The commits this process made through Catalogue that changed the file, in
// order, each with the book it wrote, so that a book list read before them
// can read again just those books. The last few are kept, which is all a list
// brought up to date after each operation needs.
class OwnChanges
{
public:
    static OwnChanges &instance()
    {
        static OwnChanges changes;
        return changes;
    }

    quint64 count() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_count;
    }

    void add(const Written &written)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_recent.push_back({++m_count, written});
        if (m_recent.size() > Kept)
            m_recent.pop_front();
    }

    // The books the changes after the first `since` wrote, in id order;
    // false when one of them is no longer kept or wrote a book not known.
    bool booksSince(quint64 since, QVector<qint64> &books) const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (since > m_count || (since < m_count && (m_recent.empty() || m_recent.front().first > since + 1)))
            return false;
        for (const auto &[number, written] : m_recent) {
            if (number <= since || written.kind == Written::NoBook)
                continue;
            if (written.kind == Written::Unknown)
                return false;
            books << written.book;
        }
        std::sort(books.begin(), books.end());
        books.erase(std::unique(books.begin(), books.end()), books.end());
        return true;
    }

private:
    static constexpr size_t Kept = 256;
    mutable std::mutex m_mutex;
    quint64 m_count = 0;
    std::deque<std::pair<quint64, Written>> m_recent;
};

// Notes a write of this process that changed the file: what it wrote when
// it went through, and a book not known when it failed after writing pages
// or the pages cannot be counted. `pagesBefore` is pagesWritten() from just
// before it began.
void noteWrite(QSqlDatabase &db, int pagesBefore, bool wentThrough, const Written &written)
{
    const int pages = pagesWritten(db);
    const bool counted = pages >= 0 && pagesBefore >= 0;
    if (counted && pages == pagesBefore)
        return;
    OwnChanges::instance().add(counted && wentThrough ? written : Written{});
}

// Runs a write that is a commit of its own, and notes what it changed.
Outcome runWrite(QSqlDatabase &db, const QString &sql, const QVariantList &values, const Written &written)
{
    const int pages = pagesWritten(db);
    QSqlQuery q(db);
    const bool ran = runStatement(q, sql, values);
    noteWrite(db, pages, ran, written);
    return ran ? ok() : failure(q);
}

QStringList columnNames(CatalogColumns columns)
{
    QStringList names;
    for (const CatalogColumn &c : columns)
        names << QLatin1String(c.name);
    return names;
}

} // namespace

Outcome Catalogue::createTable(int index)
{
    if (!isOpen())
        return {};
    return runWrite(m_db.database(), QLatin1String(CatalogSchema[index]), {}, {Written::NoBook});
}

Result<int> Catalogue::lastId()
{
    if (!isOpen())
        return {};
    return scalar(m_db.database(), CatalogSql::lastId());
}

Result<int> Catalogue::nextId(int id)
{
    if (!isOpen())
        return {};
    return scalar(m_db.database(), CatalogSql::nextId(), {id, id});
}

Result<int> Catalogue::prevId(int id)
{
    if (!isOpen())
        return {};
    return scalar(m_db.database(), CatalogSql::prevId(), {id, id});
}

Result<std::optional<int>> Catalogue::firstId()
{
    if (!isOpen())
        return {};
    QSqlQuery q(m_db.database());
    if (!runStatement(q, CatalogSql::firstId()))
        return failed<std::optional<int>>(q);
    return done(q.next() ? std::optional<int>(q.value(0).toInt()) : std::nullopt);
}

Result<RecordNumber> Catalogue::recordNumber(int id)
{
    if (!isOpen())
        return {};
    // The record number is the book's 1-based position in id order; the
    // count, the position and whether the book is stored come from one pass.
    QSqlQuery q(m_db.database());
    if (!runStatement(q, CatalogSql::recordNumber(), {id, id}) || !q.next())
        return failed<RecordNumber>(q);
    RecordNumber n;
    n.count = q.value(0).toInt();
    n.position = q.value(1).toInt();
    n.stored = q.value(2).toBool();
    return done(n);
}

Result<RecordNumber> Catalogue::recordNumberReadingList(int id, std::optional<BookListRows> &list)
{
    list.reset();
    if (!isOpen())
        return {};
    // The texts of a list that cannot be stamped could never be shown.
    int rowCount = 0;
    Result<BookListRows> read = readBookList(true, rowCount);
    // A list read to its end whose ids are integers, each above the one
    // before, counts the books and places `id` as recordNumber does.
    const QVector<qint64> &ids = read.value.ids;
    if (!read.ok() || ids.size() != rowCount)
        return recordNumber(id);
    const auto at = std::upper_bound(ids.cbegin(), ids.cend(), qint64(id));
    RecordNumber n;
    n.count = int(ids.size());
    n.position = int(at - ids.cbegin());
    n.stored = at != ids.cbegin() && *(at - 1) == id;
    if (read.value.stamp.known)
        list = std::move(read.value);
    return done(n);
}

Result<QStringList> Catalogue::book(int id)
{
    if (!isOpen())
        return {};
    QSqlQuery q(m_db.database());
    q.setForwardOnly(true);
    if (!runStatement(q, CatalogSql::bookById(), {id}))
        return failed<QStringList>(q);
    const bool found = q.next();
    const QSqlRecord record = q.record();
    QStringList texts;
    for (const CatalogColumn &c : BookColumns)
        texts << (found ? q.value(record.indexOf(QLatin1String(c.name))).toString() : QString());
    return done(texts);
}

Outcome Catalogue::addBook(const QStringList &texts)
{
    if (!isOpen())
        return {};
    if (!allStorable(texts))
        return failure(QLatin1String(CatalogDb::UnstorableText));
    QSqlDatabase &db = m_db.database();
    const int pages = pagesWritten(db);
    QSqlQuery q(db);
    const bool ran = runStatement(q, CatalogSql::insertBook(), asTexts(texts));
    // The list shows the book by its id, which need not be the row's rowid.
    Written written;
    if (ran) {
        RawStatement id(db, CatalogSql::insertedBookId());
        if (id.isValid() && id.step() == RawStatement::Row && id.holdsInteger(0))
            written = {Written::Book, id.int64(0)};
    }
    noteWrite(db, pages, ran, written);
    return ran ? ok() : failure(q);
}

Outcome Catalogue::updateBook(int id, const QStringList &texts)
{
    if (!isOpen())
        return {};
    if (!allStorable(texts))
        return failure(QLatin1String(CatalogDb::UnstorableText));
    return runWrite(m_db.database(), CatalogSql::updateBook(), asTexts(texts) << id, {Written::Book, id});
}

Outcome Catalogue::deleteBook(int id)
{
    if (!isOpen())
        return {};
    // The book and its rows go together or not at all: a failure or a crash
    // part-way must never leave rows whose book is gone.
    QSqlDatabase &db = m_db.database();
    const int pages = pagesWritten(db);
    if (!db.transaction())
        return failure(db.lastError().text());
    Outcome deleted = deleteBookAndRows(id);
    if (deleted.ok() && !db.commit())
        deleted = failure(db.lastError().text());
    if (!deleted.ok())
        db.rollback();
    noteWrite(db, pages, deleted.ok(), {Written::Book, id});
    return deleted;
}

// Inside the delete's transaction. A list whose table is missing holds no rows
// to leave behind, so it is passed over rather than taking the whole delete
// down with it.
Outcome Catalogue::deleteBookAndRows(int id)
{
    QSqlQuery book(m_db.database());
    if (!runStatement(book, CatalogSql::deleteBook(), {id}))
        return failure(book);
    QStringList present;
    QSqlError readError;
    if (!readTableNames(m_db.database(), present, &readError))
        return failure(readError.text());
    for (RowKind kind : RowKinds) {
        if (!present.contains(QString::fromLatin1(rowKindInfo(kind).table).toLower()))
            continue;
        QSqlQuery rows(m_db.database());
        if (!runStatement(rows, CatalogSql::deleteRowsOfBook(kind), {id}))
            return failure(rows);
    }
    return ok();
}

Result<TextRows> Catalogue::rows(RowKind kind, int bookId)
{
    if (!isOpen())
        return {};
    QSqlQuery q(m_db.database());
    q.setForwardOnly(true);
    if (!runStatement(q, CatalogSql::rowsOfBook(kind), {bookId}))
        return failed<TextRows>(q);
    return done(readRows(q, QStringList{QLatin1String(IdColumn), QLatin1String(OwnerColumn)}
                                + columnNames(rowKindInfo(kind).textColumns)));
}

Outcome Catalogue::addRow(RowKind kind, int bookId)
{
    if (!isOpen())
        return {};
    {
        QSqlQuery owner(m_db.database());
        if (!runStatement(owner, CatalogSql::bookExists(), {bookId}))
            return failure(owner);
        if (!owner.next())
            return ok();
    }
    QVariantList values{bookId};
    for (int i = 0; i < rowKindInfo(kind).textColumns.count; ++i)
        values << QStringLiteral(" ");
    return runWrite(m_db.database(), CatalogSql::insertRow(kind), values, {Written::NoBook});
}

Outcome Catalogue::updateRow(RowKind kind, const QString &id, const QStringList &texts)
{
    if (!isOpen())
        return {};
    if (!allStorable(texts))
        return failure(QLatin1String(CatalogDb::UnstorableText));
    return runWrite(m_db.database(), CatalogSql::updateRow(kind), asTexts(texts) << textValue(id), {Written::NoBook});
}

Outcome Catalogue::deleteRow(RowKind kind, const QString &id)
{
    if (!isOpen())
        return {};
    return runWrite(m_db.database(), CatalogSql::deleteRow(kind), {textValue(id)}, {Written::NoBook});
}

Result<BookListRows> Catalogue::bookList()
{
    int rowCount = 0;
    return readBookList(false, rowCount);
}

Result<BookListRows> Catalogue::readBookList(bool onlyStamped, int &rowCount)
{
    rowCount = 0;
    if (!isOpen())
        return {};
    // One read transaction, so that the stamp is the file's as the rows were read.
    QSqlDatabase &db = m_db.database();
    const bool together = db.transaction();
    Result<BookListRows> read;
    {
        // Read straight from SQLite: through the driver every value would be
        // copied into a cached row of QVariants on its way to a QString.
        RawStatement q(db, CatalogSql::bookList());
        RawStatement::Step step = q.isValid() ? q.step() : RawStatement::Failed;
        if (step == RawStatement::Failed) {
            read = failure<BookListRows>(q.error());
        } else {
            BookListRows list;
            list.rows.columns = 4;
            // The read lock the first step took is held until the commit.
            const CatalogStamp now = stamp();
            const bool texts = now.known || !onlyStamped;
            std::vector<SharedTexts> shared = bookListTexts();
            bool rising = true;
            // A step that fails part-way ends the list there, as the driver's next() does.
            for (; step == RawStatement::Row; step = q.step()) {
                rising = rising && q.holdsInteger(0) && (list.ids.isEmpty() || q.int64(0) > list.ids.last());
                if (rising)
                    list.ids << q.int64(0);
                if (texts)
                    appendSharedRow(q, 0, list.rows, shared);
                ++rowCount;
            }
            if (!rising || step == RawStatement::Failed)
                list.ids.clear();
            else
                list.stamp = now;
            read = done(list);
        }
    }
    if (together)
        db.commit();
    return read;
}

Result<std::optional<BookListChanges>> Catalogue::bookListChangesSince(const CatalogStamp &since)
{
    if (!isOpen())
        return {};
    const Result<std::optional<BookListChanges>> unknown = done(std::optional<BookListChanges>());
    QVector<qint64> books;
    QSqlDatabase &db = m_db.database();
    if (!since.known || !OwnChanges::instance().booksSince(since.ownChanges, books) || !db.transaction())
        return unknown;
    BookListChanges changes;
    changes.rows.columns = 4;
    std::vector<SharedTexts> texts = bookListTexts();
    bool read = true;
    for (qint64 id : books) {
        RawStatement q(db, CatalogSql::bookListRow());
        q.bindInt64(1, id);
        RawStatement::Step step = q.isValid() ? q.step() : RawStatement::Failed;
        if (step == RawStatement::Row && q.holdsInteger(0) && q.int64(0) == id) {
            changes.stored << id;
            appendSharedRow(q, 0, changes.rows, texts);
            step = q.step();
        } else if (step == RawStatement::Done) {
            changes.gone << id;
        }
        // A failure, or more than one book of the id: the list must be read whole.
        if (step != RawStatement::Done) {
            read = false;
            break;
        }
    }
    if (read && books.isEmpty()) {
        RawStatement header(db, CatalogSql::fileHeader());
        read = header.isValid() && header.step() == RawStatement::Row;
    }
    changes.stamp = stamp();
    db.commit();
    // Every change of this process moved the counter on by one; other
    // programs' changes moved it further.
    if (!read || !changes.stamp.known || changes.stamp.file != since.file
        || quint32(changes.stamp.counter - since.counter) != quint32(changes.stamp.ownChanges - since.ownChanges))
        return unknown;
    return done(std::optional<BookListChanges>(std::move(changes)));
}

CatalogStamp Catalogue::stamp()
{
    const std::optional<quint32> counter = changeCounter(m_db.database());
    return {counter.has_value(), QFileInfo(m_db.database().databaseName()).absoluteFilePath(), counter.value_or(0),
            OwnChanges::instance().count()};
}

Result<SearchHits> Catalogue::search(int field, const QString &phrase)
{
    if (!isOpen())
        return {};
    // Statements are built only from the column names, never from what the user typed.
    if (field < 0 || field >= searchColumns().count)
        return done(SearchHits{{}, TextRows{4, {}, {}}});
    const QString pattern = QLatin1Char('%') + phrase + QLatin1Char('%');
    {
        RawStatement q(m_db.database(), CatalogSql::search(field));
        q.bindText(1, pattern);
        RawStatement::Step step = q.isValid() ? q.step() : RawStatement::Failed;
        if (step != RawStatement::Failed) {
            SearchHits hits;
            hits.rows.columns = CatalogSql::searchResultColumns().size() - 1;
            // Title, original title, genre, date: a few thousand hits seldom
            // repeat a title, and looking each up would cost more than the
            // repeats save; genres and dates repeat.
            std::vector<SharedTexts> texts{SharedTexts(false), SharedTexts(false), SharedTexts(), SharedTexts()};
            // A step that fails part-way ends the hits there, as the driver's next() does.
            for (; step == RawStatement::Row; step = q.step()) {
                hits.ids << q.qtText(0);
                appendSharedRow(q, 1, hits.rows, texts);
            }
            return done(hits);
        }
    }
    // The driver runs it again, so that a failure reads as the driver words it.
    NoBusyWait once(m_db.database());
    QSqlQuery q(m_db.database());
    q.setForwardOnly(true);
    if (!runStatement(q, CatalogSql::search(field), {pattern}))
        return failed<SearchHits>(q);
    const TextRows found = readRows(q, CatalogSql::searchResultColumns());
    SearchHits hits;
    hits.rows.columns = found.columns - 1;
    for (int r = 0; r < found.rowCount(); ++r) {
        hits.ids << found.at(r, 0);
        for (int c = 1; c < found.columns; ++c)
            hits.rows.cells << found.at(r, c);
    }
    return done(hits);
}

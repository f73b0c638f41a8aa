/*
 * Builds the catalogue's SQL from the column descriptors of the schema, so that column names are
 * not typed again here. Small helpers make the pieces (name lists, parameter marks, the id
 * condition), and the public functions join them. Most texts are built on the first call, kept in
 * a function's static and returned by reference; search() builds its text anew because it depends
 * on the field. Callers read results and bind values by position, so the order of the descriptors
 * is part of each such statement's contract.
 */
#include "catalogue/statements.h"

#include <QStringList>

#include <array>

#include "catalogue/blank.h"

namespace CatalogSql {

namespace {

// `after` is put behind each name, before the comma: with " = ?" the columns narod and spec become
// "narod = ?, spec = ?", which is the SET list of an update.
QString names(CatalogColumns columns, const QString &after = QString())
{
    QStringList list;
    for (const CatalogColumn &c : columns)
        list << QLatin1String(c.name) + after;
    return list.join(QStringLiteral(", "));
}

// marks(3) is one "?" followed by ", ?" twice: "?, ?, ?". The count must be at least 1, since the
// first mark is always there.
QString marks(int count) { return QStringLiteral("?") + QStringLiteral(", ?").repeated(count - 1); }

const CatalogColumns Book{BookColumns, BookColumnCount};

// The statement of each kind, built once: every call site passes its own
// lambda, so each has its own three statements.
template <typename Build>
const QString &perKind(RowKind kind, Build build)
{
    // All three texts are made on the first call and `build` is not run again, so it may depend on
    // nothing but the RowKindInfo it is given. The entries stand in the order of RowKind's values,
    // which index them below.
    static const std::array<QString, 3> built{build(rowKindInfo(RowKind::Authors)),
                                              build(rowKindInfo(RowKind::Editions)),
                                              build(rowKindInfo(RowKind::Borrows))};
    return built[static_cast<size_t>(kind)];
}

const QLatin1String Id(IdColumn);
const QLatin1String Owner(OwnerColumn);
const QLatin1String Books(BookTable);

QLatin1String column(BookField field) { return QLatin1String(bookColumn(field).name); }

// Ends at the table's name so that callers can append their own WHERE or ORDER BY. In the result,
// id is column 0, id_m column 1, and the texts start at column 2.
QString rowsOf(const RowKindInfo &k)
{
    return QLatin1String("SELECT ") + Id + QLatin1String(", ") + Owner + QLatin1String(", ") + names(k.textColumns)
           + QLatin1String(" FROM ") + QLatin1String(k.table);
}

QString whereId() { return QLatin1String(" WHERE ") + Id + QLatin1String(" = ?"); }

} // namespace

const QString &allBooks()
{
    // With id at column 0, a BookField's value is found one column further on than its number:
    // Title at 1, Isbn at 18. The text must end with the table's name, because other statements
    // append their clauses to it.
    static const QString sql =
        QLatin1String("SELECT ") + Id + QLatin1String(", ") + names(Book) + QLatin1String(" FROM ") + Books;
    return sql;
}

const QString &allBooksInIdOrder()
{
    static const QString sql = allBooks() + QLatin1String(" ORDER BY ") + Id;
    return sql;
}

const QString &bookById()
{
    static const QString sql = allBooks() + whereId();
    return sql;
}

const QString &rowsOfBook(RowKind kind)
{
    return perKind(kind, [](const RowKindInfo &k) {
        return rowsOf(k) + QLatin1String(" WHERE ") + Owner + QLatin1String(" = ? ORDER BY ") + Id;
    });
}

const QString &rowsOfAllBooks(RowKind kind)
{
    return perKind(kind, [](const RowKindInfo &k) {
        // Sorting by owner first keeps a book's rows together, so a single pass can follow them
        // alongside the books in id order.
        return rowsOf(k) + QLatin1String(" ORDER BY ") + Owner + QLatin1String(", ") + Id;
    });
}

const QString &reportBooks()
{
    // The report has always been read with the book table's column list as
    // the table was created, where two spaces stand before the binding.
    static const QString sql = [] {
        const QString binding = column(BookField::Binding);
        // The replacement works on a copy, as allBooks() returns a shared text that must not
        // change. Only the gap before INFO_Oprawa becomes two spaces.
        return QString(allBooks()).replace(QLatin1String(", ") + binding, QLatin1String(",  ") + binding);
    }();
    return sql;
}

const QString &reportBookById()
{
    static const QString sql = reportBooks() + whereId();
    return sql;
}

const QString &reportRowsOfBook(RowKind kind)
{
    return perKind(kind, [](const RowKindInfo &k) {
        return rowsOf(k) + QLatin1String(" WHERE ") + Owner + QLatin1String(" = ?");
    });
}

namespace {

QString bookListColumns()
{
    return QLatin1String("SELECT ") + Id + QLatin1String(", ") + column(BookField::Title) + QLatin1String(", ")
           + column(BookField::Genre) + QLatin1String(", ") + column(BookField::PublicationDate)
           + QLatin1String(" FROM ") + Books;
}

} // namespace

const QString &bookList()
{
    static const QString sql = bookListColumns() + QLatin1String(" ORDER BY ") + Id;
    return sql;
}

const QString &bookListRow()
{
    static const QString sql = bookListColumns() + whereId();
    return sql;
}

const QString &insertedBookId()
{
    // last_insert_rowid() covers inserts into any table of the connection, so this must run right
    // after the book's insert and before its list rows are added. The id is an integer primary key
    // and therefore the same as the rowid.
    static const QString sql = QLatin1String("SELECT ") + Id + QLatin1String(" FROM ") + Books
                               + QLatin1String(" WHERE rowid = last_insert_rowid()");
    return sql;
}

const QString &fileHeader()
{
    static const QString sql = QStringLiteral("PRAGMA schema_version");
    return sql;
}

const QStringList &searchResultColumns()
{
    // search() selects from this very list, so result column i is the one named at place i.
    static const QStringList columns{Id, column(BookField::Title), column(BookField::OriginalTitle),
                                     column(BookField::Genre), column(BookField::PublicationDate)};
    return columns;
}

QString search(int field)
{
    // `field` is not checked and must be from 0 to 16. It only chooses the column's name; the
    // pattern is bound, along with whatever wildcards the caller wants in it.
    return QLatin1String("SELECT ") + searchResultColumns().join(QStringLiteral(", ")) + QLatin1String(" FROM ") + Books
           + QLatin1String(" WHERE ") + QLatin1String(searchColumns()[field].name) + QLatin1String(" LIKE ?");
}

const QString &lastId()
{
    static const QString sql = QLatin1String("SELECT max(") + Id + QLatin1String(") FROM ") + Books;
    return sql;
}

const QString &nextId()
{
    // With ids 2, 5 and 9, book 5 gives 9. For book 9 the first subquery is NULL, so coalesce
    // falls back to the smallest id, 2. The outer WHERE is what yields no row for an id that is
    // not stored.
    static const QString sql = QStringLiteral("SELECT coalesce((SELECT min(%1) FROM %2 WHERE %1 > ?), (SELECT min(%1) "
                                              "FROM %2)) FROM %2 WHERE %1 = ?")
                                   .arg(Id, Books);
    return sql;
}

const QString &prevId()
{
    // With ids 2, 5 and 9, book 5 gives 2. Book 2 has nothing below it, so coalesce falls back to
    // its own id.
    static const QString sql =
        QStringLiteral("SELECT coalesce((SELECT max(%1) FROM %2 WHERE %1 < ?), %1) FROM %2 WHERE %1 = ?")
            .arg(Id, Books);
    return sql;
}

const QString &firstId()
{
    static const QString sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY %1 LIMIT 1").arg(Id, Books);
    return sql;
}

const QString &recordNumber()
{
    // The comparisons count as 0 or 1. With ids 2, 5 and 9, asking for 5 gives 3, 2 and 1, and
    // asking for 4 gives 3, 1 and 0. On an empty table total() gives 0.0, where sum() would give
    // NULL, but max() is still NULL.
    static const QString sql = QStringLiteral("SELECT count(*), total(%1 <= ?), max(%1 = ?) FROM %2").arg(Id, Books);
    return sql;
}

const QString &bookExists()
{
    static const QString sql = QLatin1String("SELECT 1 FROM ") + Books + whereId();
    return sql;
}

// The third column, min(id), is there to pick the row; readers need only the first two. A book
// without authors has no row here.
const QString &firstAuthors()
{
    // SQLite takes the other columns from the row of min(id): each book's first author.
    static const QString sql = QStringLiteral("SELECT %1, %2, min(%3) FROM %4 GROUP BY %1")
                                   .arg(Owner, QLatin1String(rowKindInfo(RowKind::Authors).textColumns[0].name), Id,
                                        QLatin1String(rowKindInfo(RowKind::Authors).table));
    return sql;
}

const QString &bookKeys()
{
    static const QString sql =
        QStringLiteral("SELECT %1, %2, %3 FROM %4").arg(Id, column(BookField::Title), column(BookField::Isbn), Books);
    return sql;
}

const QString &deleteBook()
{
    static const QString sql = QLatin1String("DELETE FROM ") + Books + whereId();
    return sql;
}

const QString &insertBook()
{
    // The id is left out of the column list so that SQLite assigns it.
    static const QString sql = QLatin1String("INSERT INTO ") + Books + QLatin1String(" (") + names(Book)
                               + QLatin1String(") VALUES (") + marks(BookColumnCount) + QLatin1String(")");
    return sql;
}

const QString &updateBook()
{
    // Takes 19 values: the eighteen texts in the order of BookColumns, then the id.
    static const QString sql =
        QLatin1String("UPDATE ") + Books + QLatin1String(" SET ") + names(Book, QStringLiteral(" = ?")) + whereId();
    return sql;
}

const QString &insertRow(RowKind kind)
{
    return perKind(kind, [](const RowKindInfo &k) {
        // The extra mark is for id_m, which is bound first: an author has four texts and so five
        // marks.
        return QLatin1String("INSERT INTO ") + QLatin1String(k.table) + QLatin1String(" (") + Owner
               + QLatin1String(", ") + names(k.textColumns) + QLatin1String(") VALUES (")
               + marks(k.textColumns.count + 1) + QLatin1String(")");
    });
}

const QString &updateRow(RowKind kind)
{
    return perKind(kind, [](const RowKindInfo &k) {
        return QLatin1String("UPDATE ") + QLatin1String(k.table) + QLatin1String(" SET ")
               + names(k.textColumns, QStringLiteral(" = ?")) + whereId();
    });
}

const QString &deleteRow(RowKind kind)
{
    return perKind(
        kind, [](const RowKindInfo &k) { return QLatin1String("DELETE FROM ") + QLatin1String(k.table) + whereId(); });
}

const QString &deleteRowsOfBook(RowKind kind)
{
    return perKind(kind, [](const RowKindInfo &k) {
        return QLatin1String("DELETE FROM ") + QLatin1String(k.table) + QLatin1String(" WHERE ") + Owner
               + QLatin1String(" = ?");
    });
}

const QString &bookIds()
{
    static const QString sql =
        QLatin1String("SELECT ") + Id + QLatin1String(" FROM ") + Books + QLatin1String(" ORDER BY ") + Id;
    return sql;
}

const QString &rowsInIdOrder(RowKind kind)
{
    return perKind(kind, [](const RowKindInfo &k) { return rowsOf(k) + QLatin1String(" ORDER BY ") + Id; });
}

const QString &openLoans()
{
    const RowKindInfo &b = rowKindInfo(RowKind::Borrows);
    // The borrow's columns: person, date borrowed, date of return, condition before.
    auto borrow = [&b](int i) { return QLatin1String("b.") + QLatin1String(b.textColumns[i].name); };
    // The prefixes are needed because both tables have a column named id. The inner join leaves
    // out a borrow whose book no longer exists. Borrow column 2, the return date, is used only in
    // the condition, which is why the selected ones are 0, 1 and 3.
    auto book = [](BookField f) { return QLatin1String("m.") + column(f); };
    // The book is looked up by its key, so only the open loans cost a look-up.
    static const QString sql =
        QLatin1String("SELECT b.") + Id + QLatin1String(", b.") + Owner + QLatin1String(", ") + borrow(0)
        + QLatin1String(", ") + borrow(1) + QLatin1String(", ") + borrow(3) + QLatin1String(", ")
        + book(BookField::Title) + QLatin1String(", ") + book(BookField::Isbn) + QLatin1String(" FROM ")
        + QLatin1String(b.table) + QLatin1String(" b JOIN ") + Books + QLatin1String(" m ON m.") + Id
        + QLatin1String(" = b.") + Owner + QLatin1String(" WHERE ") + Blank::trimmedSql(borrow(2))
        + QLatin1String(" = '' AND ") + Blank::trimmedSql(borrow(0)) + QLatin1String(" <> '' ORDER BY b.") + Id;
    return sql;
}

} // namespace CatalogSql

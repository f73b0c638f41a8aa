#ifndef QUILLSTACK_CATALOGUE_STATEMENTS_H
#define QUILLSTACK_CATALOGUE_STATEMENTS_H

#include <QString>

#include "catalogue/schema.h"

// The catalogue's statements, built from its columns. No value is ever part of
// a statement: each ? is bound, in order.
namespace CatalogSql {

// id and the eighteen columns of every book, in the database's order.
const QString &allBooks();
// The same, in id order.
const QString &allBooksInIdOrder();
// The same for one book: its id.
const QString &bookById();
// id, id_m and the text columns of one book's rows of a kind, in id order: the book's id.
const QString &rowsOfBook(RowKind kind);
// The same for every book's rows of a kind, grouped by book in id order.
const QString &rowsOfAllBooks(RowKind kind);
// id, title, genre and publication date of every book, in id order.
const QString &bookList();
// The same for one book: its id.
const QString &bookListRow();
// The id of the book the connection inserted last.
const QString &insertedBookId();
// A read of the file's header alone: it takes the read lock and nothing more.
const QString &fileHeader();
// id, title, original title, genre and publication date of the books whose
// search column `field` (an index into searchColumns()) is like the pattern.
QString search(int field);
// The columns search() yields, in order.
const QStringList &searchResultColumns();
// The printed report's own statements: its book statement as the report has
// always run it (allBooks() spaced as the table was created), and one book's
// rows with no ordering clause.
const QString &reportBooks();
const QString &reportBookById();
const QString &reportRowsOfBook(RowKind kind);
// The largest book id, or NULL.
const QString &lastId();
// The id after a book's, wrapping to the first; a row only when the book is stored: the id twice.
const QString &nextId();
// The id before a book's, staying on the first; a row only when the book is stored: the id twice.
const QString &prevId();
// The first book's id, if any.
const QString &firstId();
// The count of books, the count of those up to an id, and whether the id is
// stored, in one row: the id twice.
const QString &recordNumber();
// A row when the book is stored: its id.
const QString &bookExists();
// The duplicate check's reads: each book's first author (id_m, name) and each
// book's id, title and ISBN.
const QString &firstAuthors();
const QString &bookKeys();
// A book: its eighteen texts.
const QString &insertBook();
// The eighteen texts of a book, then its id.
const QString &updateBook();
// A row of a kind: its book's id, then its texts.
const QString &insertRow(RowKind kind);
// The texts of a row of a kind, then its id.
const QString &updateRow(RowKind kind);
// A book: its id.
const QString &deleteBook();
// A row of a kind: its id.
const QString &deleteRow(RowKind kind);
// Every row of a kind of one book: the book's id.
const QString &deleteRowsOfBook(RowKind kind);

// The reads of the loans and the statistics, each row in id order with no
// sort for SQLite to make.
// The id of every book.
const QString &bookIds();
// id, id_m and the text columns of every row of a kind.
const QString &rowsInIdOrder(RowKind kind);
// The borrows not given back (the date of return empty or only spaces) whose
// person is filled in, with their book: the borrow's id, the book's id,
// person, date borrowed, condition before, title and ISBN.
const QString &openLoans();

} // namespace CatalogSql

#endif // QUILLSTACK_CATALOGUE_STATEMENTS_H

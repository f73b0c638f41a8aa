#ifndef QUILLSTACK_CATALOGUE_CATALOGUE_H
#define QUILLSTACK_CATALOGUE_CATALOGUE_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

#include "catalogue/catalogdb.h"
#include "catalogue/outcome.h"
#include "catalogue/schema.h"

// Texts in rows of equal length, kept row after row in one vector, so that a
// list of many books costs one allocation rather than one a row.
struct TextRows {
    int columns = 0;
    QVector<QString> cells;
    // Empty, or one per cell: the cells of a column with the same number hold
    // one text, shared; the numbers of a column count up from 0 in the order
    // their texts first appear, and -1 marks a cell that shares with none.
    QVector<int> textNumbers;

    int rowCount() const { return columns > 0 ? cells.size() / columns : 0; }
    const QString &at(int row, int column) const { return cells[row * columns + column]; }
};

struct RecordNumber {
    int count = 0;       // books in the catalogue
    bool stored = false; // whether the book asked about is one of them
    int position = 0;    // its 1-based place in id order, when it is
};

// A moment in the catalogue file's history: its change counter, read under a
// read lock, and how many changes this process had made to the file through
// Catalogue by then. Each commit that changes the file moves the counter on
// by one, so between two stamps other programs changed nothing exactly when
// the counter moved as far as this process's own changes. Unknown for a file
// in WAL mode, whose counter is left behind, and when no lock was held.
struct CatalogStamp {
    bool known = false;
    QString file; // the file's absolute path: another file's counter tells nothing
    quint32 counter = 0;
    quint64 ownChanges = 0;
};

// The window's list of every book: id, title, genre and publication date of
// each in id order, and when it was read.
struct BookListRows {
    TextRows rows;
    // The ids again as numbers, when each is an integer greater than the one
    // before it; empty otherwise.
    QVector<qint64> ids;
    CatalogStamp stamp;
};

// The books this process changed since a stamp, as the book list shows them.
struct BookListChanges {
    QVector<qint64> stored; // the ids of those still stored, in id order
    TextRows rows;          // their list rows, in the same order
    QVector<qint64> gone;   // the ids of those no longer stored
    CatalogStamp stamp;     // now
};

struct SearchHits {
    QStringList ids; // the book id of each hit, as decimal text
    TextRows rows;   // title, original title, genre and publication date of each hit
};

// One operation's span on the catalogue: the file is opened when a Catalogue
// is made and closed when it goes (CatalogDb). Every call runs its statements
// to the end before it returns, so between two calls the session holds no
// statement, no transaction and no lock, and a window may stop between them to
// show a failure. Every call on a session that did not open runs nothing.
class Catalogue
{
public:
    bool isOpen() const { return m_db.isOpen(); }

    // Runs statement `index` of CatalogSchema.
    Outcome createTable(int index);

    // Book ids in id order, 0 for none (and in a failed result).
    Result<int> lastId();
    // The id after `id`, wrapping to the first; 0 when `id` is not stored.
    Result<int> nextId(int id);
    // The id before `id`, staying on the first; 0 when `id` is not stored.
    Result<int> prevId(int id);
    // The first book's id; none when there is no book.
    Result<std::optional<int>> firstId();
    Result<RecordNumber> recordNumber(int id);
    // As recordNumber(id), counted while reading the whole book list in the
    // same pass over the books; the list goes to `list` when that count is
    // the one recordNumber gives, and it is stamped. Otherwise `list` stays
    // empty and recordNumber counts.
    Result<RecordNumber> recordNumberReadingList(int id, std::optional<BookListRows> &list);

    // The eighteen texts of a book in form order; empty texts when no book has the id.
    Result<QStringList> book(int id);
    // Stores the eighteen texts, in form order, as a new book or over book `id`.
    // Texts that would not come back as they are refuse the whole book.
    Outcome addBook(const QStringList &texts);
    Outcome updateBook(int id, const QStringList &texts);
    // Deletes the book with all its rows, as one transaction: all or nothing.
    Outcome deleteBook(int id);

    // id, id_m and the text columns of the book's rows of a kind, in id order.
    Result<TextRows> rows(RowKind kind, int bookId);
    // Adds a row of blanks to the book; nothing when the book is not stored,
    // since a row of no book could never be reached again.
    Outcome addRow(RowKind kind, int bookId);
    // Writes the texts over the row whose id is the text `id`, as a form holds it.
    Outcome updateRow(RowKind kind, const QString &id, const QStringList &texts);
    Outcome deleteRow(RowKind kind, const QString &id);

    // id, title, genre and publication date of every book in id order.
    Result<BookListRows> bookList();
    // What a book list read at `since` needs to show the catalogue as it is
    // now, when no other program changed the file since: the list rows of
    // the books this process changed. None when that cannot be told (an
    // unknown stamp, another program's change, a change whose book is not
    // known), and the whole list must be read again.
    Result<std::optional<BookListChanges>> bookListChangesSince(const CatalogStamp &since);
    // The books whose search column `field` (see searchColumns()) holds the
    // phrase anywhere; none, and no statement, for a field the search lacks.
    Result<SearchHits> search(int field, const QString &phrase);

private:
    Outcome deleteBookAndRows(int id);
    // The book list, and how many books it read; `onlyStamped` leaves out
    // the texts of a list that cannot be stamped.
    Result<BookListRows> readBookList(bool onlyStamped, int &rowCount);
    // The stamp of the file now; call under a read lock.
    CatalogStamp stamp();

    CatalogDb m_db;
};

#endif // QUILLSTACK_CATALOGUE_CATALOGUE_H

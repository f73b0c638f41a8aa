#ifndef QUILLSTACK_MAINWINDOW_BOOKLIST_H
#define QUILLSTACK_MAINWINDOW_BOOKLIST_H

#include <QVector>

#include <optional>

#include "catalogue/catalogue.h"

class QTableWidget;

// The list of every book beside the form. A refill after an operation reads
// again only the books this program changed, when the catalogue file shows
// that no other program changed it since the list was read and the changes
// leave every other row where it was; otherwise it reads the whole list.
// Either way the table ends as a whole refill would leave it.
class BookList
{
public:
    // Shows the catalogue as it is now in `table`, with nothing selected
    // and the view at the top; a failed read empties it.
    void refill(QTableWidget *table);
    // The record number of book `id`, as Catalogue::recordNumber counts it.
    // Until the table is first filled, which at start-up follows the first
    // count, the count reads the whole list on its way, and that fill shows
    // what it read unless the file has changed since.
    Result<RecordNumber> recordNumber(Catalogue &catalogue, int id);

private:
    // The table's rows those changes touch, in the order of their rows;
    // false when a change would move rows that stay.
    bool rowsOf(const BookListChanges &changes, QVector<int> &at) const;

    bool m_filled = false;
    std::optional<BookListRows> m_ahead; // read by a count, for the fill that follows it
    CatalogStamp m_stamp;                // when the table last showed the file as it was
    QVector<qint64> m_ids;               // the ids of the table's rows, each above the one before
};

#endif // QUILLSTACK_MAINWINDOW_BOOKLIST_H

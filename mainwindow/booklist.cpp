#include "mainwindow/booklist.h"

#include <QTableWidget>

#include <algorithm>
#include <optional>

#include "widgets/tablefill.h"

namespace {

// Whether neither this process nor another has changed the catalogue file since `stamp`.
bool unchangedSince(Catalogue &catalogue, const CatalogStamp &stamp)
{
    const std::optional<BookListChanges> changes = silently(catalogue.bookListChangesSince(stamp));
    return changes && changes->stored.isEmpty() && changes->gone.isEmpty();
}

} // namespace

Result<RecordNumber> BookList::recordNumber(Catalogue &catalogue, int id)
{
    if (m_filled)
        return catalogue.recordNumber(id);
    return catalogue.recordNumberReadingList(id, m_ahead);
}

void BookList::refill(QTableWidget *table)
{
    m_filled = true;
    std::optional<BookListRows> ahead;
    ahead.swap(m_ahead);
    std::optional<BookListChanges> changes;
    QVector<int> at;
    BookListRows all;
    {
        Catalogue catalogue;
        if (!catalogue.isOpen())
            return;
        if (ahead && unchangedSince(catalogue, ahead->stamp)) {
            all = std::move(*ahead);
        } else {
            if (m_stamp.known && m_ids.size() == table->rowCount())
                changes = silently(catalogue.bookListChangesSince(m_stamp));
            if (!changes || !rowsOf(*changes, at)) {
                changes.reset();
                // A failed read empties the list.
                all = silently(catalogue.bookList());
            }
        }
    }

    if (changes) {
        fillTableRows(table, at, changes->rows);
        for (int i = 0; i < at.size(); ++i) {
            if (at[i] == m_ids.size())
                m_ids << changes->stored[i];
        }
        m_stamp = changes->stamp;
        return;
    }
    // A save changes one book, and recreating every item of a long list costs
    // more than reading it.
    fillTable(table, all.rows, TableItems::Kept);
    m_ids = all.ids;
    m_stamp = m_ids.size() == all.rows.rowCount() ? all.stamp : CatalogStamp();
}

bool BookList::rowsOf(const BookListChanges &changes, QVector<int> &at) const
{
    for (qint64 id : changes.gone) {
        if (std::binary_search(m_ids.cbegin(), m_ids.cend(), id))
            return false;
    }
    // A book not listed yet follows on from the last one, or rows would move.
    int added = 0;
    for (qint64 id : changes.stored) {
        const auto found = std::lower_bound(m_ids.cbegin(), m_ids.cend(), id);
        if (found != m_ids.cend() && *found == id)
            at << int(found - m_ids.cbegin());
        else if (found == m_ids.cend())
            at << m_ids.size() + added++;
        else
            return false;
    }
    return true;
}

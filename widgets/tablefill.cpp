#include "widgets/tablefill.h"

#include <QTableWidget>
#include <QVector>

#include <algorithm>
#include <vector>

#include "catalogue/catalogue.h"

QTableWidgetItem *plainCell(int, const QString &text) { return new QTableWidgetItem(text); }

namespace {

// A cell that repeats a text of its column gets a copy of the item made for
// that text in this fill: a copy shares that item's data until either is
// changed, so a column that repeats a few texts costs an item a cell, not an
// item and a text. The copy constructor makes an item of the plain type, so
// only such an item stands for the cells after it.
class SharedItems
{
public:
    SharedItems(const TextRows &rows, CellMaker makeCell)
        : m_numbers(rows.textNumbers), m_made(size_t(rows.columns)), m_makeCell(makeCell)
    {
    }

    QTableWidgetItem *item(int index, int column, const QString &text)
    {
        const int number = index < m_numbers.size() ? m_numbers[index] : -1;
        if (number < 0)
            return m_makeCell(column, text);
        std::vector<QTableWidgetItem *> &made = m_made[size_t(column)];
        if (size_t(number) >= made.size())
            made.resize(size_t(number) + 1, nullptr);
        QTableWidgetItem *&item = made[size_t(number)];
        if (item && item->type() == QTableWidgetItem::Type)
            return new QTableWidgetItem(*item);
        item = m_makeCell(column, text);
        return item;
    }

private:
    const QVector<int> &m_numbers;
    // By column and by text number, the item made for that text in this fill.
    std::vector<std::vector<QTableWidgetItem *>> m_made;
    CellMaker m_makeCell;
};

} // namespace

void fillTable(QTableWidget *table, const TextRows &rows, TableItems items, CellMaker makeCell)
{
    const bool updates = table->updatesEnabled();
    table->setUpdatesEnabled(false);
    if (items == TableItems::New) {
        table->setRowCount(0);
    } else {
        // As after emptying the table.
        table->clearSelection();
        table->setCurrentItem(nullptr);
        table->scrollToTop();
    }
    // The rows that may hold items to keep; the others are new.
    const int kept = std::min(table->rowCount(), rows.rowCount());
    table->setRowCount(rows.rowCount());
    // The view hears of no cell; it repaints once, at the end.
    QAbstractItemModel *model = table->model();
    const bool blocked = model->blockSignals(true);
    SharedItems made(rows, makeCell);
    for (int r = 0; r < rows.rowCount(); ++r) {
        for (int c = 0; c < rows.columns; ++c) {
            const QString &text = rows.at(r, c);
            QTableWidgetItem *item = r < kept ? table->item(r, c) : nullptr;
            if (!item)
                table->setItem(r, c, made.item(r * rows.columns + c, c, text));
            else if (item->text() != text)
                item->setText(text);
        }
    }
    model->blockSignals(blocked);
    table->setUpdatesEnabled(updates);
    table->viewport()->update();
}

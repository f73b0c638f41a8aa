#include "widgets/tablefill.h"

#include <QTableWidget>

#include "catalogue/catalogue.h"

QTableWidgetItem *plainCell(int, const QString &text) { return new QTableWidgetItem(text); }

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
    table->setRowCount(rows.rowCount());
    // The view hears of no cell; it repaints once, at the end.
    QAbstractItemModel *model = table->model();
    const bool blocked = model->blockSignals(true);
    for (int r = 0; r < rows.rowCount(); ++r) {
        for (int c = 0; c < rows.columns; ++c) {
            const QString &text = rows.at(r, c);
            QTableWidgetItem *item = items == TableItems::Kept ? table->item(r, c) : nullptr;
            if (!item)
                table->setItem(r, c, makeCell(c, text));
            else if (item->text() != text)
                item->setText(text);
        }
    }
    model->blockSignals(blocked);
    table->setUpdatesEnabled(updates);
    table->viewport()->update();
}

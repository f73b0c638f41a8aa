#ifndef QUILLSTACK_WIDGETS_TABLEFILL_H
#define QUILLSTACK_WIDGETS_TABLEFILL_H

#include <QVector>

class QString;
class QTableWidget;
class QTableWidgetItem;
struct TextRows;

// What a refill does with the items of the rows that stay.
enum class TableItems {
    New,  // every cell gets a new item, and the old rows go first
    Kept, // rows that stay keep their items, brought up to date
};

// Makes the item of a new cell.
using CellMaker = QTableWidgetItem *(*)(int column, const QString &text);
QTableWidgetItem *plainCell(int column, const QString &text);

// Shows `rows` in `table`, one table row each, with nothing selected and the
// view back at the top. One row count, no per-cell notifications and a single
// repaint at the end keep a long list quick.
void fillTable(QTableWidget *table, const TextRows &rows, TableItems items, CellMaker makeCell = plainCell);
// As fillTable(table, all, TableItems::Kept) when `all` differs from what the
// table shows only in the rows `at`, which are rows of the table or follow on
// from its last one, and hold `rows`, one for each: just those rows are made
// or brought up to date.
void fillTableRows(QTableWidget *table, const QVector<int> &at, const TextRows &rows, CellMaker makeCell = plainCell);

#endif // QUILLSTACK_WIDGETS_TABLEFILL_H

#include "search/wyszukaj.h"

#include <QTableWidgetItem>

#include "catalogue/catalogue.h"
#include "widgets/failurebox.h"

Wyszukaj::Wyszukaj(QWidget *parent, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    ui.setupUi(this);
}

void Wyszukaj::BTN_SEARCH_CLICKED()
{
    const QString phrase = ui.lineEdit_SzFraza->text();
    if (phrase.isEmpty())
        return;

    const int field = ui.comboBox_SzPole->currentIndex();
    SearchHits hits;
    {
        Catalogue catalogue;
        if (!catalogue.isOpen())
            return;
        Result<SearchHits> found = catalogue.search(field, phrase);
        if (found.failed())
            failureBox(this, QStringLiteral("Fail Search index %1").arg(field), found.error);
        hits = std::move(found.value);
    }

    QTableWidget *table = ui.tableWidget_Wyniki;
    table->setRowCount(0);
    wynikiId.clear();

    // One row count, no repaints and no per-cell notifications while filling
    // keep large result sets quick; the view repaints once at the end.
    const bool updates = table->updatesEnabled();
    table->setUpdatesEnabled(false);
    table->setRowCount(hits.rows.rowCount());
    QAbstractItemModel *model = table->model();
    const bool blocked = model->blockSignals(true);
    for (int r = 0; r < hits.rows.rowCount(); ++r) {
        for (int c = 0; c < hits.rows.columns; ++c)
            table->setItem(r, c, new QTableWidgetItem(hits.rows.at(r, c)));
    }
    wynikiId = hits.ids;
    model->blockSignals(blocked);
    table->setUpdatesEnabled(updates);
    table->viewport()->update();
}

void Wyszukaj::ITEM_CLICKED(int row, int column)
{
    Q_UNUSED(column)
    if (row < 0 || row >= wynikiId.size())
        return;
    emit ustaw_rec(wynikiId.at(row));
}

#include "search/wyszukaj.h"

#include "catalogue/catalogue.h"
#include "widgets/failurebox.h"
#include "widgets/returnoncell.h"
#include "widgets/tablefill.h"

Wyszukaj::Wyszukaj(QWidget *parent, Qt::WindowFlags f) : QDialog(parent, f)
{
    ui.setupUi(this);
    // Return on a result chooses its book, as a click on it does.
    connect(new ReturnOnCell(ui.tableWidget_Wyniki), &ReturnOnCell::pressedOn, this,
            [this](QTableWidgetItem *item) { ITEM_CLICKED(item->row(), item->column()); });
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

    fillTable(ui.tableWidget_Wyniki, hits.rows, TableItems::New);
    wynikiId = hits.ids;
}

void Wyszukaj::ITEM_CLICKED(int row, int column)
{
    Q_UNUSED(column)
    if (row < 0 || row >= wynikiId.size())
        return;
    emit ustaw_rec(wynikiId.at(row));
}

#include "search/wyszukaj.h"

Wyszukaj::Wyszukaj(QWidget *parent, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    ui.setupUi(this);
}

void Wyszukaj::BTN_SEARCH_CLICKED()
{
}

void Wyszukaj::ITEM_CLICKED(int row, int column)
{
    Q_UNUSED(row)
    Q_UNUSED(column)
}

#include "print/drukuj.h"

Drukuj::Drukuj(QWidget *parent, Qt::WindowFlags f, int recAkt)
    : QDialog(parent, f)
{
    ui.setupUi(this);
    RecAkt = recAkt;
}

void Drukuj::BTN_PRINT_CLICKED()
{
}

void Drukuj::BTN_CANCEL_CLICKED()
{
    close();
}

void Drukuj::PrintFile()
{
}

#ifndef QUILLSTACK_DRUKUJ_H
#define QUILLSTACK_DRUKUJ_H

#include <QDialog>

#include "ui_drukuj.h"

// Chooses what to print (the current book or all books, and which lists)
// and prints the report.
class Drukuj : public QDialog
{
    Q_OBJECT

public:
    Drukuj(QWidget *parent, Qt::WindowFlags f, int recAkt);

    // Id of the book that was current when the dialog was opened; 0 means none.
    int RecAkt;
    Ui_Drukuj ui;

    void PrintFile();

public slots:
    void BTN_PRINT_CLICKED();
    void BTN_CANCEL_CLICKED();
};

#endif // QUILLSTACK_DRUKUJ_H

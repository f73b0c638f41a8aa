#ifndef QUILLSTACK_WYSZUKAJ_H
#define QUILLSTACK_WYSZUKAJ_H

#include <QDialog>
#include <QString>
#include <QStringList>

#include "ui_wyszukaj.h"

// Finds the books whose chosen field contains a phrase and reports the one
// the user clicks to the main window.
class Wyszukaj : public QDialog
{
    Q_OBJECT

public:
    explicit Wyszukaj(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    // Book id of each result row, as decimal text, row for row.
    QStringList wynikiId;
    Ui_Wyszukaj ui;

signals:
    void ustaw_rec(QString);

public slots:
    void BTN_SEARCH_CLICKED();
    void ITEM_CLICKED(int row, int column);
};

#endif // QUILLSTACK_WYSZUKAJ_H

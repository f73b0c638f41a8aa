#ifndef QUILLSTACK_ABOUT_H
#define QUILLSTACK_ABOUT_H

#include <QDialog>

#include "ui_about.h"

// Program name, rights notice, web address and the Qt library notice.
class About : public QDialog
{
    Q_OBJECT

public:
    explicit About(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    Ui_About ui;

public slots:
    void BTN_OK_CLICKED();
};

#endif // QUILLSTACK_ABOUT_H

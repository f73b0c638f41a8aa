#include "about/about.h"

#include "app/maker.h"

About::About(QWidget *parent, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    ui.setupUi(this);
    // The address is shared with the printed report's title.
    ui.label_4->setText(QString::fromLatin1(Maker::WebAddress));
}

void About::BTN_OK_CLICKED()
{
    close();
}

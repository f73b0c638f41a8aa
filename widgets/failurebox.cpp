/*
 * Shows a message box and returns once it is closed.
 */
#include "widgets/failurebox.h"

#include <QMessageBox>

void failureBox(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

#include "printdriver.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QTimer>

namespace qstest {

PrintDialogDriver::PrintDialogDriver() { qApp->installEventFilter(this); }

PrintDialogDriver::~PrintDialogDriver() { qApp->removeEventFilter(this); }

bool PrintDialogDriver::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show)
        return false;
    if (auto *progress = qobject_cast<QProgressDialog *>(watched)) {
        ++m_progressShown;
        if (m_cancelProgress)
            QTimer::singleShot(0, progress, &QProgressDialog::cancel);
        return false;
    }
    auto *dialog = qobject_cast<QPrintDialog *>(watched);
    if (!dialog)
        return false;
    m_parents << dialog->parent();
    const QString pdfPath = m_pdfPath;
    // Answer from the dialog's own event loop, once it is running.
    QTimer::singleShot(0, dialog, [dialog, pdfPath] {
        if (pdfPath.isEmpty()) {
            dialog->reject();
            return;
        }
        if (auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"))) {
            int toFile = printers->findText(QPrintDialog::tr("Print to File (PDF)"));
            if (toFile < 0)
                toFile = printers->count() - 1;
            printers->setCurrentIndex(toFile);
        }
        if (auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
            fileName->setText(pdfPath);
        dialog->accept();
    });
    return false;
}

} // namespace qstest

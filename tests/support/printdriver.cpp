#include "printdriver.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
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

namespace {

QList<QList<PdfWord>> pdfBoxes(const QString &pdf, const QStringList &options)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), options + QStringList{QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                                 "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<QList<PdfWord>> pages;
    for (const QString &page : html.split(QStringLiteral("<page")).mid(1)) {
        QList<PdfWord> words;
        for (auto it = word.globalMatch(page); it.hasNext();) {
            const auto m = it.next();
            // pdftotext writes the text as XML: the five entities are all it escapes.
            QString text = m.captured(5);
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            words.append({text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                          m.captured(4).toDouble()});
        }
        pages << words;
    }
    return pages;
}

} // namespace

// Each page of a PDF as the words on it, each with where it starts.
QList<QStringList> pdfWords(const QString &pdf)
{
    QList<QStringList> pages;
    for (const QList<PdfWord> &page : pdfBoxes(pdf, {})) {
        QStringList words;
        for (const PdfWord &w : page)
            words << QStringLiteral("%1@%2,%3").arg(w.text).arg(w.xMin, 0, 'f', 1).arg(w.yMin, 0, 'f', 1);
        pages << words;
    }
    return pages;
}

QList<QList<PdfWord>> pdfWordsDrawn(const QString &pdf) { return pdfBoxes(pdf, {QStringLiteral("-raw")}); }

} // namespace qstest

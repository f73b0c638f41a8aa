#ifndef QUILLSTACK_PRINTDRIVER_H
#define QUILLSTACK_PRINTDRIVER_H

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace qstest {

// Answers every platform print dialog (QPrintDialog) shown while it lives, so
// no modal print dialog can block a test, and records who showed it.
//
// Printing to a PDF file: Qt's own print dialog (the one used on X11 and on
// the offscreen platform) lists the CUPS printers followed by the entry
// "Print to File (PDF)"; only with that entry chosen does accepting write the
// file named in its QLineEdit "filename". The driver therefore chooses the
// entry first (choosing it resets the file name), then sets the name, then
// accepts. The file must not exist yet: otherwise the dialog asks whether to
// overwrite it.
//
// It also notes each progress dialog a long print shows, and can cancel it.
class PrintDialogDriver : public QObject
{
public:
    // Rejects every print dialog until told to print.
    PrintDialogDriver();
    ~PrintDialogDriver() override;

    // The next print dialogs print to `pdfPath`.
    void printTo(const QString &pdfPath) { m_pdfPath = pdfPath; }
    // The next print dialogs are cancelled.
    void reject() { m_pdfPath.clear(); }

    // The progress of the next prints is cancelled as soon as it shows.
    void cancelProgress() { m_cancelProgress = true; }

    int shown() const { return m_parents.size(); }
    // How often a print showed its progress.
    int progressShown() const { return m_progressShown; }
    // The parent each print dialog had when it was shown.
    const QList<const QObject *> &parents() const { return m_parents; }
    void clear() { m_parents.clear(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_pdfPath;
    QList<const QObject *> m_parents;
    int m_progressShown = 0;
    bool m_cancelProgress = false;
};

// Each page of a PDF as the words on it, each as "word@x,y" with where it
// starts, in points to a tenth; empty when pdftotext fails.
QList<QStringList> pdfWords(const QString &pdf);

// A word printed on a PDF page and its box, in points from the page's top left.
struct PdfWord {
    QString text;
    double xMin;
    double yMin;
    double xMax;
    double yMax;
};
// Each page of a PDF as the words on it in the order they were drawn; empty
// when pdftotext fails.
QList<QList<PdfWord>> pdfWordsDrawn(const QString &pdf);

} // namespace qstest

#endif

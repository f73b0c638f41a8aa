#include "print/drukuj.h"

#include <QFile>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

#include "print/localetext.h"
#include "print/printprogress.h"
#include "print/report.h"
#include "print/reportprinter.h"
#include "print/reportslices.h"

Drukuj::Drukuj(QWidget *parent, Qt::WindowFlags f, int recAkt) : QDialog(parent, f)
{
    ui.setupUi(this);
    RecAkt = recAkt;
}

void Drukuj::BTN_PRINT_CLICKED()
{
    const QString fileName = QString::fromLatin1(ReportFileName);
    ReportChoices choices;
    if (ui.radioButton_CUR->isChecked()) {
        choices.scope = ReportChoices::CurrentBook;
    } else if (ui.radioButton_ALL->isChecked()) {
        choices.scope = ReportChoices::AllBooks;
    } else {
        // With no scope chosen a press only takes the last report away.
        QFile::remove(fileName);
        return;
    }
    choices.authors = ui.checkBox_AUTHORS->isChecked();
    choices.editions = ui.checkBox_PUBS->isChecked();
    choices.borrows = ui.checkBox_BORROWS->isChecked();
    if (writeReportFile(fileName, choices, RecAkt).ok())
        PrintFile();
}

void Drukuj::BTN_CANCEL_CLICKED() { close(); }

void Drukuj::PrintFile()
{
    QFile file(QString::fromLatin1(ReportFileName));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    // Held by a guard: were this dialog deleted while the print dialog runs,
    // its child would go with it.
    QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, this);
    const int result = dialog->exec();
    if (!dialog)
        return;
    delete dialog;
    if (result != QDialog::Accepted)
        return;

    // The report is read twice, never held whole: once to count its books for
    // the progress shown, once to print it.
    int books;
    {
        LocaleTextStream in(file);
        books = ReportSlices::countBooks(in.stream());
    }
    if (!file.seek(0))
        return;
    LocaleTextStream in(file);
    PrintProgress progress(this);
    const ReportPrinter::Outcome printed = ReportPrinter(printer).print(
        in.stream(), books, [&progress](int done, int total) { return progress.update(done, total); });
    // Printing reports nothing, however it ends: a cancelled print has taken
    // its pages back already, and a printer that would not start printed none.
    switch (printed) {
    case ReportPrinter::Printed:
    case ReportPrinter::Cancelled:
    case ReportPrinter::Failed:
        break;
    }
}

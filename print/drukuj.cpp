#include "print/drukuj.h"

#include <QFile>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextStream>

#include "print/printprogress.h"
#include "print/report.h"
#include "print/reportprinter.h"
#include "print/reportslices.h"

namespace {
const char ReportFileName[] = "wydruk.html";
}

Drukuj::Drukuj(QWidget *parent, Qt::WindowFlags f, int recAkt)
    : QDialog(parent, f)
{
    ui.setupUi(this);
    RecAkt = recAkt;
}

void Drukuj::BTN_PRINT_CLICKED()
{
    const QString fileName = QString::fromLatin1(ReportFileName);
    if (QFile::exists(fileName))
        QFile::remove(fileName);

    ReportChoices choices;
    if (ui.radioButton_CUR->isChecked())
        choices.scope = ReportChoices::CurrentBook;
    else if (ui.radioButton_ALL->isChecked())
        choices.scope = ReportChoices::AllBooks;
    else
        return;
    choices.authors = ui.checkBox_AUTHORS->isChecked();
    choices.editions = ui.checkBox_PUBS->isChecked();
    choices.borrows = ui.checkBox_BORROWS->isChecked();

    // Truncating, and printing only a report that was written in full, keeps
    // a previous report that could not be removed from ever being printed.
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    bool print;
    {
        QTextStream out(&file);
        print = ReportWriter(out, choices).write(RecAkt);
        out.flush();
        print = print && out.status() == QTextStream::Ok;
    }
    file.close();
    if (print && file.error() == QFileDevice::NoError)
        PrintFile();
}

void Drukuj::BTN_CANCEL_CLICKED()
{
    close();
}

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
        QTextStream in(&file);
        books = ReportSlices::countBooks(in);
    }
    if (!file.seek(0))
        return;
    QTextStream in(&file);
    PrintProgress progress(this);
    ReportPrinter(printer).print(in, books, [&progress](int done, int total) { return progress.update(done, total); });
}

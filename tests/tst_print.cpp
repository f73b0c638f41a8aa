// The print dialog: its form, its life, and what reaches the printer.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTextStream>

#include "mainwindow/quillstack.h"
#include "print/drukuj.h"
#include "print/printprogress.h"
#include "print/report.h"
#include "print/reportprinter.h"
#include "print/reportslices.h"
#include "printdriver.h"
#include "testsupport.h"

using namespace qstest;

namespace {

// The text pdftotext finds in a PDF, row by row, with runs of white space as one blank.
QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

QPrinter *pdfPrinter(QPrinter &printer, const QString &file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return &printer;
}

// Books 1 to `books`, book n with n % 4 authors, n % 3 editions and n % 5
// borrows, and a description that grows with n.
void storeVariedBooks(int books)
{
    makeCatalogue();
    CheckDb db;
    db.exec("BEGIN");
    for (int n = 1; n <= books; ++n) {
        addBook(db, n, {{"opis", QStringLiteral("Opis %1 ").arg(n).repeated(n % 9 * 12 + 1)}});
        for (int i = 0; i < n % 4; ++i)
            addRow(db, "qska", n);
        for (int i = 0; i < n % 3; ++i)
            addRow(db, "qskp", n);
        for (int i = 0; i < n % 5; ++i)
            addRow(db, "qskb", n);
    }
    db.exec("COMMIT");
}

void writeReport(const QString &file, ReportChoices::Scope scope, int recAkt)
{
    ReportChoices choices;
    choices.scope = scope;
    choices.authors = choices.editions = choices.borrows = true;
    QVERIFY(writeReportFile(file, choices, recAkt));
}

// Chooses all books or the current one, with every list.
void chooseEveryList(Drukuj &d, bool allBooks)
{
    (allBooks ? d.ui.radioButton_ALL : d.ui.radioButton_CUR)->setChecked(true);
    for (QCheckBox *list : {d.ui.checkBox_AUTHORS, d.ui.checkBox_PUBS, d.ui.checkBox_BORROWS})
        list->setChecked(true);
}

} // namespace

class PrintTest : public TestCase
{
    Q_OBJECT

private slots:
    void form_data();
    void form();
    void opensWithNothingChosen();
    void cancelCloses();
    void printsToPdf();
    void cancelledPrintKeepsReport();
    void dialogsKeepTheirBooks();
    void printsLongReports_data();
    void printsLongReports();
    void slicesPrintLikeOneDocument_data();
    void slicesPrintLikeOneDocument();
    void cancelPartWay();
    void slicing_data();
    void slicing();
};

void PrintTest::form_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::newRow("groupBox") << "QGroupBox"
                              << "Drukuj" << QRect(12, 12, 389, 80) << "Select how many book records to print";
    QTest::newRow("radioButton_ALL") << "QRadioButton"
                                     << "groupBox" << QRect(24, 28, 82, 17) << "All";
    QTest::newRow("radioButton_CUR") << "QRadioButton"
                                     << "groupBox" << QRect(260, 28, 101, 17) << "Current record";
    QTest::newRow("groupBox_2") << "QGroupBox"
                                << "Drukuj" << QRect(12, 100, 389, 113) << "Select what data to print";
    QTest::newRow("checkBox_BASIC") << "QCheckBox"
                                    << "groupBox_2" << QRect(12, 28, 317, 17) << "Basic information";
    QTest::newRow("checkBox_BORROWS") << "QCheckBox"
                                      << "groupBox_2" << QRect(12, 48, 109, 17) << "Borrows register";
    QTest::newRow("checkBox_AUTHORS") << "QCheckBox"
                                      << "groupBox_2" << QRect(12, 68, 70, 17) << "Authors";
    QTest::newRow("checkBox_PUBS") << "QCheckBox"
                                   << "groupBox_2" << QRect(12, 88, 77, 17) << "Publishings";
    QTest::newRow("pushButton_CANCEL") << "QPushButton"
                                       << "Drukuj" << QRect(324, 220, 75, 23) << "Cancel";
    QTest::newRow("pushButton_PRINT") << "QPushButton"
                                      << "Drukuj" << QRect(244, 220, 75, 23) << "Print";
}

void PrintTest::form()
{
    QFETCH(QString, className);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    Drukuj d(nullptr, Qt::WindowFlags(), 3);
    QCOMPARE(d.objectName(), QString("Drukuj"));
    QCOMPARE(d.windowTitle(), QString("QSK - Drukuj"));
    QCOMPARE(d.size(), QSize(410, 258));
    QVERIFY(!d.layout());

    auto *w = d.findChild<QWidget *>(QTest::currentDataTag());
    QVERIFY(w);
    QCOMPARE(w->metaObject()->className(), qPrintable(className));
    QCOMPARE(w->parent()->objectName(), parent);
    QCOMPARE(w->geometry(), geometry);
    if (auto *box = qobject_cast<QGroupBox *>(w))
        QCOMPARE(box->title(), text);
    else
        QCOMPARE(qobject_cast<QAbstractButton *>(w)->text(), text);
    const bool print = w == d.ui.pushButton_PRINT;
    QCOMPARE(w->font().bold(), print);
    if (print)
        // Weight 75 on Qt 5's scale, 700 on Qt 6's: bold on both.
        QCOMPARE(int(w->font().weight()), int(QFont::Bold));

    // Without a layout, resizing leaves every widget where it was.
    d.resize(800, 600);
    QCOMPARE(w->geometry(), geometry);
}

void PrintTest::opensWithNothingChosen()
{
    Drukuj d(nullptr, Qt::WindowFlags(), 3);
    d.show();
    QCOMPARE(d.RecAkt, 3);
    for (QAbstractButton *b : d.findChildren<QAbstractButton *>()) {
        if (qobject_cast<QRadioButton *>(b) || qobject_cast<QCheckBox *>(b))
            QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
    }
}

void PrintTest::cancelCloses()
{
    makeCatalogue();
    Quillstack w;
    w.ActionPrint();
    const QList<Drukuj *> dialogs = openDialogs<Drukuj>();
    QCOMPARE(dialogs.size(), 1);
    QPointer<Drukuj> d = dialogs.first();
    QVERIFY(!d->parent());
    QVERIFY(!d->isModal());
    d->ui.pushButton_CANCEL->click();
    QVERIFY(!d || !d->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!d);
}

void PrintTest::printsToPdf()
{
    makeCatalogue();
    {
        CheckDb db;
        addBook(db, 1, {{"tytul", "<b>Lalka</b> i inne"}, {"INFO_Ocena", QString::fromUtf8("35 zł")}});
        db.exec("INSERT INTO qska (id_m, imie_nazw, narod) VALUES (1, 'Bolesław Prus', 'polska')");
        db.exec("INSERT INTO qskb (id_m, osoba, data_wyp) VALUES (1, 'Anna', '2024-05-01')");
    }
    PrintDialogDriver printing;
    printing.printTo(dir().file("report.pdf"));
    Drukuj d(nullptr, Qt::WindowFlags(), 1);
    d.show();
    d.ui.radioButton_CUR->setChecked(true);
    d.ui.checkBox_AUTHORS->setChecked(true);
    d.ui.checkBox_BORROWS->setChecked(true);
    d.ui.pushButton_PRINT->click();

    QCOMPARE(printing.shown(), 1);
    QVERIFY(recorder().boxes().isEmpty());
    // A short print shows no progress.
    QCOMPARE(printing.progressShown(), 0);
    const QString text = pdfText(dir().file("report.pdf"));
    for (const char *expected :
         {"Lalka i inne", "Oryginalny tytuł tytul_oryg-1", "Ilość ilosc-1", "Ocena książki 35 zł", "ISBN ISBN-1",
          "Autorzy", "Imie i Nazwisko Bolesław Prus", "Narodowość polska", "Bibliotekarz", "Osoba wypożyczająca Anna"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(expected + QString(" in: ") + text));
    QVERIFY(!text.contains("<b>"));
    // The title in the head names the document; it is not printed.
    QVERIFY(!text.contains("Quillstack Printing"));
    QVERIFY(d.isVisible());
    QVERIFY(d.ui.radioButton_CUR->isChecked());
    QVERIFY(d.ui.checkBox_AUTHORS->isChecked());
}

void PrintTest::cancelledPrintKeepsReport()
{
    makeCatalogue();
    {
        CheckDb db;
        addBook(db, 1);
    }
    PrintDialogDriver printing;
    Drukuj d(nullptr, Qt::WindowFlags(), 1);
    d.ui.radioButton_ALL->setChecked(true);
    d.ui.pushButton_PRINT->click();

    QCOMPARE(printing.shown(), 1);
    QCOMPARE(QDir(dir().path()).entryList(QDir::Files), QStringList({"qskmain.db", "wydruk.html"}));
    QFile report(dir().file("wydruk.html"));
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QByteArray html = report.readAll();
    QVERIFY(html.contains("<h1>tytul-1</h1>"));
    QVERIFY(html.endsWith("</table ></body></html>"));
}

void PrintTest::dialogsKeepTheirBooks()
{
    makeCatalogue();
    {
        CheckDb db;
        addBook(db, 1);
        addBook(db, 2);
    }
    Quillstack w;
    QCOMPARE(w.recAkt(), 1);
    w.ActionPrint();
    QList<Drukuj *> dialogs = openDialogs<Drukuj>();
    QCOMPARE(dialogs.size(), 1);
    Drukuj *first = dialogs.first();
    w.BTN_NEXT_CLICKED();
    QCOMPARE(w.recAkt(), 2);
    w.ActionPrint();
    dialogs = openDialogs<Drukuj>();
    QCOMPARE(dialogs.size(), 2);
    dialogs.removeOne(first);
    Drukuj *second = dialogs.first();
    w.BTN_FIRST_CLICKED();

    PrintDialogDriver printing;
    for (Drukuj *d : {second, first}) {
        printing.printTo(dir().file(QStringLiteral("book-%1.pdf").arg(d == first ? 1 : 2)));
        d->ui.radioButton_CUR->setChecked(true);
        d->ui.pushButton_PRINT->click();
    }
    QCOMPARE(printing.parents(), (QList<const QObject *>{second, first}));
    const QString one = pdfText(dir().file("book-1.pdf"));
    const QString two = pdfText(dir().file("book-2.pdf"));
    QVERIFY2(one.contains("tytul-1") && !one.contains("tytul-2"), qPrintable(one));
    QVERIFY2(two.contains("tytul-2") && !two.contains("tytul-1"), qPrintable(two));
    first->close();
    second->close();
}

void PrintTest::printsLongReports_data()
{
    QTest::addColumn<int>("books");
    QTest::addColumn<int>("rowsPerList");
    QTest::addColumn<QString>("scope");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("a book with 40 borrows")
        << 1 << 40 << "current"
        << QStringList{"tytul-1", "ISBN ISBN-1", "Osoba wypożyczająca borrower 1 of 1",
                       "Osoba wypożyczająca borrower 40 of 1", "Stan po oddaniu stan_odd of 1"};
    QTest::newRow("all of 30 books, 3 rows per list")
        << 30 << 3 << "all" << QStringList{"tytul-1",
                                           "Gatunek gatunek-1",
                                           "Imie i Nazwisko imie_nazw of 1",
                                           "Kraj Wydania kraj_wyd of 1",
                                           "tytul-30",
                                           "ISBN ISBN-30",
                                           "Osoba wypożyczająca borrower 3 of 30",
                                           "Stan po oddaniu stan_odd of 30"};
}

void PrintTest::printsLongReports()
{
    QFETCH(int, books);
    QFETCH(int, rowsPerList);
    QFETCH(QString, scope);
    QFETCH(QStringList, expected);
    makeCatalogue();
    {
        CheckDb db;
        db.exec("BEGIN");
        for (int n = 1; n <= books; ++n) {
            addBook(db, n);
            for (int i = 1; i <= rowsPerList; ++i) {
                addRow(db, "qska", n);
                addRow(db, "qskp", n);
                addRow(db, "qskb", n, {QStringLiteral("borrower %1 of %2").arg(i).arg(n)});
            }
        }
        db.exec("COMMIT");
    }
    PrintDialogDriver printing;
    printing.printTo(dir().file("report.pdf"));
    Drukuj d(nullptr, Qt::WindowFlags(), 1);
    d.show();
    chooseEveryList(d, scope == "all");
    d.ui.pushButton_PRINT->click();

    QCOMPARE(printing.shown(), 1);
    QVERIFY(recorder().boxes().isEmpty());
    const QString text = pdfText(dir().file("report.pdf"));
    for (const QString &value : expected)
        QVERIFY2(text.contains(value), qPrintable(value));
    QVERIFY(d.isVisible());
}

// Printed a slice at a time, the report lands on the pages, word for word and
// place for place, where Qt puts it when it prints the report as one document.
void PrintTest::slicesPrintLikeOneDocument_data()
{
    QTest::addColumn<int>("fromPage");
    QTest::addColumn<int>("toPage");
    QTest::newRow("every page") << 0 << 0;
    QTest::newRow("pages 3 to 5") << 3 << 5;
    QTest::newRow("from page 7 on") << 7 << 9999;
}

void PrintTest::slicesPrintLikeOneDocument()
{
    QFETCH(int, fromPage);
    QFETCH(int, toPage);
    storeVariedBooks(12);
    writeReport(dir().file("wydruk.html"), ReportChoices::AllBooks, 1);
    QFile file(dir().file("wydruk.html"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    const QString html = in.readAll();

    QTextDocument whole;
    whole.setHtml(html);
    QPrinter wholePrinter(QPrinter::ScreenResolution);
    wholePrinter.setFromTo(fromPage, toPage);
    whole.print(pdfPrinter(wholePrinter, dir().file("whole.pdf")));

    const int savedSliceChars = ReportPrinter::sliceChars;
    ReportPrinter::sliceChars = 1500;
    QTextStream again(&file);
    QVERIFY(file.seek(0));
    int calls = 0;
    QPrinter slicedPrinter(QPrinter::ScreenResolution);
    slicedPrinter.setFromTo(fromPage, toPage);
    const auto outcome =
        ReportPrinter(*pdfPrinter(slicedPrinter, dir().file("sliced.pdf"))).print(again, 12, [&](int, int) {
            ++calls;
            return true;
        });
    ReportPrinter::sliceChars = savedSliceChars;
    QCOMPARE(outcome, ReportPrinter::Printed);
    QVERIFY2(calls > 4, "the report was not cut into slices");

    const QList<QStringList> expected = pdfWords(dir().file("whole.pdf"));
    const QList<QStringList> printed = pdfWords(dir().file("sliced.pdf"));
    QVERIFY(expected.size() >= 3);
    // Qt may end with a page that holds nothing but its number.
    QVERIFY(printed.size() == expected.size()
            || (printed.size() == expected.size() - 1 && expected.last().size() == 1));
    for (int page = 0; page < printed.size(); ++page)
        QCOMPARE(printed[page], expected[page]);
}

void PrintTest::cancelPartWay()
{
    storeVariedBooks(120);
    const int savedDelay = PrintProgress::delayMs;
    const int savedSliceChars = ReportPrinter::sliceChars;
    PrintProgress::delayMs = 0;
    ReportPrinter::sliceChars = 2000;
    PrintDialogDriver printing;
    printing.printTo(dir().file("report.pdf"));
    printing.cancelProgress();
    Drukuj d(nullptr, Qt::WindowFlags(), 1);
    d.show();
    chooseEveryList(d, true);
    d.ui.pushButton_PRINT->click();
    PrintProgress::delayMs = savedDelay;
    ReportPrinter::sliceChars = savedSliceChars;

    QCOMPARE(printing.shown(), 1);
    QCOMPARE(printing.progressShown(), 1);
    QVERIFY(recorder().boxes().isEmpty());
    QVERIFY(!QFile::exists(dir().file("report.pdf")));
    QVERIFY(d.isVisible());
    QVERIFY(!d.findChild<QProgressDialog *>());
    // The report file is whole: it matches one written afresh.
    writeReport(dir().file("again.html"), ReportChoices::AllBooks, 1);
    QFile report(dir().file("wydruk.html")), again(dir().file("again.html"));
    QVERIFY(report.open(QIODevice::ReadOnly) && again.open(QIODevice::ReadOnly));
    QCOMPARE(report.readAll(), again.readAll());
}

void PrintTest::slicing_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("sliceChars");
    QTest::addColumn<QStringList>("slices");
    QTest::addColumn<int>("books");
    const QString head = "<html><head><style>p {}</style></head><body>";
    const QString book1 = "<h1>One</h1><table ><tr><td>a</td></tr></table >";
    const QString book2 = "<h1>Two</h1><table ><tr><td>b</td></tr></table >";
    const QString authors = "<h1>Autorzy</h1><table ><tr><td>c</td></tr></table>";
    QTest::newRow("one slice when long enough")
        << head + book1 + book2 << 1000 << QStringList{head + book1 + book2} << 2;
    QTest::newRow("a slice per heading, the head repeated")
        << head + "\n" + book1 + authors + book2 + "</body></html>" << 1
        << QStringList{head + "\n" + book1, head + authors, head + book2 + "</body></html>"} << 2;
    QTest::newRow("not before a heading in a table")
        << head + "<h1>One</h1><table ><tr><td><h1>x</h1></td></tr></TABLE >" + book2 << 1
        << QStringList{head + "<h1>One</h1><table ><tr><td><h1>x</h1></td></tr></TABLE >", head + book2} << 2;
    QTest::newRow("not before a heading in a comment")
        << head + book1 + "<!-- <h1>x</h1> -->" + book2 << 1
        << QStringList{head + book1 + "<!-- <h1>x</h1> -->", head + book2} << 2;
    QTest::newRow("a stray closing tag opens nothing")
        << head + "<h1>One</table></table>" + book2 << 1 << QStringList{head + "<h1>One</table></table>", head + book2}
        << 2;
    QTest::newRow("tables that look alike are not tables")
        << head + "<h1>One <tablet> <table2>" + book2 << 1
        << QStringList{head + "<h1>One <tablet> <table2>", head + book2} << 2;
    QTest::newRow("no body, no head") << book1 + book2 << 1 << QStringList{book1, book2} << 2;
    QTest::newRow("nothing after the head")
        << head + "</body></html>" << 1 << QStringList{head + "</body></html>"} << 0;
    QTest::newRow("empty") << QString() << 1 << QStringList{} << 0;
    // Far longer than what is read at a time, with cuts falling anywhere in it.
    QString longReport = head;
    QStringList longSlices;
    for (int n = 0; n < 300; ++n) {
        const QString book = QStringLiteral("<h1>Book %1</h1><table ><tr><td>").arg(n) + QString(n * 7 % 1000, 'x')
                             + "</td></tr></table >";
        longReport += book;
        longSlices << head + book;
    }
    QTest::newRow("a long report") << longReport << 1 << longSlices << 300;
}

void PrintTest::slicing()
{
    QFETCH(QString, html);
    QFETCH(int, sliceChars);
    QFETCH(QStringList, slices);
    QFETCH(int, books);
    QTextStream in(&html, QIODevice::ReadOnly);
    ReportSlices cutter(in, sliceChars);
    QStringList got;
    for (QString slice; cutter.next(slice);)
        got << slice;
    QCOMPARE(got, slices);
    QCOMPARE(cutter.books(), books);
    QTextStream again(&html, QIODevice::ReadOnly);
    QCOMPARE(ReportSlices::countBooks(again), books);
}

QTEST_MAIN(PrintTest)
#include "tst_print.moc"

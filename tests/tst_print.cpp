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
#include <QScopeGuard>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextStream>
#include <QTextTable>

#include <memory>

#include "mainwindow/quillstack.h"
#include "print/drukuj.h"
#include "print/printprogress.h"
#include "print/report.h"
#include "print/reportprinter.h"
#include "print/reportslices.h"
#include "print/slicelayout.h"
#include "printdriver.h"
#include "readonlyfolder.h"
#include "testsupport.h"

using namespace qstest;

namespace {

// The text pdftotext finds in a PDF, row by row, with runs of white space as one blank.
QString pdfText(const QString &pdf)
{
    QProcess p;
    // With -layout a label and the value beside it stay on one row, so tests can look for "ISBN
    // ISBN-1" as one text. The last "-" sends the text to standard output.
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // If the tool does not start, runs past 30 seconds or exits with an error, the text is empty,
    // and the callers' checks for expected words fail.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// Hands back the address of the caller's own printer, so that it can be set up inside the call
// that takes a pointer. Ownership stays with the caller.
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
    // One transaction holds all the inserts, rather than one for each statement.
    db.exec("BEGIN");
    for (int n = 1; n <= books; ++n) {
        // The text is repeated n % 9 * 12 + 1 times: once for book 9, 97 times for book 8. The 1
        // keeps the description from being empty.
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

// Books as they come in a catalogue: Polish texts, descriptions from none to
// many lines, titles of one line and of two, empty lists and lists of dozens
// of rows. As the books go by, rows and headings fall at every height of a
// page, so that page breaks meet each case: a row that does not fit, a heading
// with no room for its first row, a heading after a heading.
void storeCatalogueShapedBooks(int books)
{
    makeCatalogue();
    CheckDb db;
    db.exec("BEGIN");
    const QString sentence = QString::fromUtf8("Zażółć gęślą jaźń, powieść o dworze nad Niemnem. ");
    const QString longTitle = QString::fromUtf8("Pan Tadeusz czyli ostatni zajazd na Litwie, historia szlachecka "
                                                "z roku 1811 i 1812 we dwunastu księgach wierszem");
    for (int n = 1; n <= books; ++n) {
        // Books 3, 10, 17 and so on get the long title. The description has n % 11 * 2 sentences:
        // none for book 11, 20 for book 10.
        addBook(db, n,
                {{"tytul", n % 7 == 3 ? QStringLiteral("%1 (%2)").arg(longTitle).arg(n)
                                      : QString::fromUtf8("Książka nr %1").arg(n)},
                 {"opis", sentence.repeated(n % 11 * 2)},
                 {"jezyk_wydania", QString::fromUtf8("polski")},
                 {"INFO_Oprawa", n % 2 ? QString::fromUtf8("twarda") : QString::fromUtf8("miękka")},
                 {"INFO_Ocena", QString::fromUtf8("%1 zł").arg(n * 3)}});
        // Most books have up to three authors, but every thirteenth from book 5 on gets 20 more:
        // book 5 has 1 + 20 = 21 rows, enough to make a long table.
        for (int i = 1; i <= n % 4 + (n % 13 == 5 ? 20 : 0); ++i)
            addRow(db, "qska", n, {QString::fromUtf8("Józef Ignacy Kraszewski %1.%2").arg(n).arg(i), "polska"});
        for (int i = 1; i <= n % 3; ++i)
            addRow(db, "qskp", n, {QStringLiteral("19%1").arg(n % 90, 2, 10, QLatin1Char('0')), "Gebethner i Wolff"});
        // Book 8 gets 3 + 36 = 39 borrows. The last book gets one extra, so it ends in a row even
        // when n % 5 is 0: for 60 books that row is numbered "60.1", which pagesBreakBetweenRows
        // looks for on the last page.
        for (int i = 1; i <= n % 5 + (n % 17 == 8 ? 36 : 0) + (n == books ? 1 : 0); ++i)
            addRow(db, "qskb", n,
                   {QString::fromUtf8("Małgorzata Wiśniewska-Żak %1.%2").arg(n).arg(i), "2024-03-01", "2024-04-15",
                    "dobry", QString::fromUtf8("lekko zagięty róg, plama na stronie %1").arg(i)});
    }
    db.exec("COMMIT");
}

// What a report holds, in reading order: its headings and its table rows,
// each with its words.
struct ReportItem {
    QStringList words;
    // Tells pageBreaks which rule to check: a heading must be on the page where the next item
    // starts, while anything else must start and end on one page.
    bool heading = false;
};

QStringList wordsOf(QString text)
{
    // Text selected in a document has these separators in place of line ends. As blanks they part
    // the words of neighbouring lines.
    text.replace(QChar::ParagraphSeparator, QLatin1Char(' ')).replace(QChar::LineSeparator, QLatin1Char(' '));
    // Compatibility forms such as ligatures are folded into plain letters. printedWords does the
    // same to the words of the PDF, so the two can be compared as they are.
    return text.normalized(QString::NormalizationForm_KC).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

// Lets Qt read the HTML and walks the top level of the document, where a table comes as a frame
// and a heading or paragraph as a block. The result is the order in which pageBreaks expects the
// words in print.
QList<ReportItem> reportItems(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    QList<ReportItem> items;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame())) {
            for (int row = 0; row < table->rows(); ++row) {
                // A whole row is one item, with its cells read from left to right. A cell that
                // spanned columns would be met once for each of them and its words would be
                // doubled.
                ReportItem item;
                for (int column = 0; column < table->columns(); ++column) {
                    const QTextTableCell cell = table->cellAt(row, column);
                    QTextCursor cursor(&doc);
                    cursor.setPosition(cell.firstPosition());
                    cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
                    item.words << wordsOf(cursor.selectedText());
                }
                items << item;
            }
        } else if (!it.currentFrame()) {
            ReportItem item{wordsOf(it.currentBlock().text()), it.currentBlock().blockFormat().headingLevel() > 0};
            // Qt keeps empty blocks around tables. Taken as items, they would stand between a
            // heading and its first row and spoil the check on what follows a heading.
            if (!item.words.isEmpty())
                items << item;
        }
    }
    return items;
}

// The words of a printed report, each with the page it is on, its page
// number left out; fails the test when a page has no number or nothing else.
struct PrintedWord {
    QString text;
    // Counted from 1, which leaves 0 free in pageBreaks to mean that no word has been met yet.
    int page;
};

QList<PrintedWord> printedWords(const QList<QList<PdfWord>> &pages)
{
    QList<PrintedWord> words;
    for (int page = 0; page < pages.size(); ++page) {
        QList<PdfWord> onPage = pages[page];
        // The page number is the lowest word of its page.
        int number = -1;
        // Finds the word with the greatest yMin, that is, the one that starts furthest down. Of
        // several at the same height the first is kept.
        for (int i = 0; i < onPage.size(); ++i) {
            if (number < 0 || onPage[i].yMin > onPage[number].yMin)
                number = i;
        }
        // Page index 0 must carry "1", and so on. qFail only records the failure, so the function
        // has to return by itself; the empty list is no result, and the caller asks
        // currentTestFailed.
        if (number < 0 || onPage[number].text != QString::number(page + 1)) {
            QTest::qFail(qPrintable(QStringLiteral("page %1 has no page number").arg(page + 1)), __FILE__, __LINE__);
            return {};
        }
        // The number goes first, so that a page holding nothing else counts as blank.
        onPage.removeAt(number);
        if (onPage.isEmpty()) {
            QTest::qFail(qPrintable(QStringLiteral("page %1 is blank").arg(page + 1)), __FILE__, __LINE__);
            return {};
        }
        for (const PdfWord &w : onPage)
            words.append({w.text.normalized(QString::NormalizationForm_KC), page + 1});
    }
    return words;
}

// How a print broke its pages: rows parted, and headings left at the end of a
// page. Fails the test unless every word of `items` is printed once, in order.
struct PageBreaks {
    // Each entry is the item's words joined by blanks, ready to be shown in a failure message.
    QStringList partedRows;
    QStringList lonelyHeadings;
    int pages = 0;
};

// Walks the items and the printed words side by side, with `next` as the place in print. A word
// lost, doubled or out of order stops the walk with a failure; otherwise each item gets the pages
// of its first and last word, and the two rules are checked on those. After a failure the lists
// may be empty without meaning anything, so a caller has to ask currentTestFailed before it trusts
// them.
PageBreaks pageBreaks(const QList<ReportItem> &items, const QString &pdf)
{
    const QList<QList<PdfWord>> pages = pdfWordsDrawn(pdf);
    const QList<PrintedWord> printed = printedWords(pages);
    PageBreaks breaks;
    breaks.pages = pages.size();
    if (QTest::currentTestFailed())
        return breaks;
    // The page of each item's first and last word.
    QList<QPair<int, int>> itemPages;
    int next = 0;
    for (const ReportItem &item : items) {
        QPair<int, int> onPages{0, 0};
        for (const QString &word : item.words) {
            if (next >= printed.size() || printed[next].text != word) {
                QTest::qFail(qPrintable(QStringLiteral("printed word %1 is \"%2\", not \"%3\"")
                                            .arg(next)
                                            .arg(next < printed.size() ? printed[next].text : QString("(none)"), word)),
                             __FILE__, __LINE__);
                return breaks;
            }
            // Set at the item's first word alone, while `second` moves on with every word. An item
            // whose words lie on pages 3 and 4 ends as {3, 4}.
            if (onPages.first == 0)
                onPages.first = printed[next].page;
            onPages.second = printed[next].page;
            ++next;
        }
        itemPages << onPages;
    }
    // All items are matched by now, so any word left over was printed beyond what the report
    // holds.
    if (next != printed.size()) {
        QTest::qFail(qPrintable(QStringLiteral("\"%1\" is printed after the end").arg(printed[next].text)), __FILE__,
                     __LINE__);
        return breaks;
    }
    for (int i = 0; i < items.size(); ++i) {
        if (!items[i].heading && itemPages[i].first != itemPages[i].second)
            breaks.partedRows << items[i].words.join(' ');
        // The next item may itself be a heading, so headings in a row are checked link by link.
        // The last item has nothing after it to keep with.
        if (items[i].heading && i + 1 < items.size() && itemPages[i + 1].first != itemPages[i].second)
            breaks.lonelyHeadings << items[i].words.join(' ');
    }
    return breaks;
}

void writeReport(const QString &file, ReportChoices::Scope scope, int recAkt)
{
    ReportChoices choices;
    choices.scope = scope;
    // The same three lists that chooseEveryList ticks, so a file written here can be compared with
    // one written through the dialog.
    choices.authors = choices.editions = choices.borrows = true;
    const Outcome written = writeReportFile(file, choices, recAkt);
    QVERIFY2(written.ok(), qPrintable(written.error));
}

// Chooses all books or the current one, with every list.
void chooseEveryList(Drukuj &d, bool allBooks)
{
    (allBooks ? d.ui.radioButton_ALL : d.ui.radioButton_CUR)->setChecked(true);
    for (QCheckBox *list : {d.ui.checkBox_AUTHORS, d.ui.checkBox_PUBS, d.ui.checkBox_BORROWS})
        list->setChecked(true);
}

} // namespace

// The tests that print through the dialog prepare a PrintDialogDriver before they click Print, and
// look at its counts and at the files once the click returns. PrintProgress::delayMs and
// ReportPrinter::sliceChars are static and shared by the whole process, so a test that changes
// them puts the old values back even when one of its checks fails.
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
    void pagesBreakBetweenRows_data();
    void pagesBreakBetweenRows();
    void printOverAnExistingPdf_data();
    void printOverAnExistingPdf();
    void cancelPartWay();
    void slicing_data();
    void slicing();
};

// The name of each row is the object name of a widget, which form() uses to find it. Geometries
// are relative to the parent, so the radio buttons count from the corner of their group box.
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
    // The fixed geometries below hold only while no layout is there to move the widgets.
    QVERIFY(!d.layout());

    auto *w = d.findChild<QWidget *>(QTest::currentDataTag());
    QVERIFY(w);
    // Compares the exact class, so a subclass put in the widget's place would fail here.
    QCOMPARE(w->metaObject()->className(), qPrintable(className));
    QCOMPARE(w->parent()->objectName(), parent);
    QCOMPARE(w->geometry(), geometry);
    // A group box has a title and is no QAbstractButton; the other widgets of the table all are,
    // and have a text.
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
    // Radio buttons and check boxes share this base class, so one search finds both. The push
    // buttons it also finds are skipped below.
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
    // A QPointer turns null when its object is deleted, which lets the checks below tell a closed
    // dialog from a deleted one.
    QPointer<Drukuj> d = dialogs.first();
    // No window owns the dialog, so nothing but its own closing can delete it.
    QVERIFY(!d->parent());
    QVERIFY(!d->isModal());
    d->ui.pushButton_CANCEL->click();
    QVERIFY(!d || !d->isVisible());
    // The test does not return to an event loop, where a deferred delete would normally be carried
    // out, so it is carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!d);
}

void PrintTest::printsToPdf()
{
    makeCatalogue();
    {
        // The braces end the life of this connection before the dialog reads the catalogue.
        CheckDb db;
        addBook(db, 1, {{"tytul", "<b>Lalka</b> i inne"}, {"INFO_Ocena", QString::fromUtf8("35 zł")}});
        db.exec("INSERT INTO qska (id_m, imie_nazw, narod) VALUES (1, 'Bolesław Prus', 'polska')");
        db.exec("INSERT INTO qskb (id_m, osoba, data_wyp) VALUES (1, 'Anna', '2024-05-01')");
    }
    // Set up before the click, because the whole print, its dialog included, is over when click()
    // returns.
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
    // Each text is a label followed by its value, as they stand side by side in the printed table.
    for (const char *expected :
         {"Lalka i inne", "Oryginalny tytuł tytul_oryg-1", "Ilość ilosc-1", "Ocena książki 35 zł", "ISBN ISBN-1",
          "Autorzy", "Imie i Nazwisko Bolesław Prus", "Narodowość polska", "Bibliotekarz", "Osoba wypożyczająca Anna"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(expected + QString(" in: ") + text));
    // The tags in the title act as markup in the report, so their text is printed and they are
    // not.
    QVERIFY(!text.contains("<b>"));
    // The title in the head names the document; it is not printed.
    QVERIFY(!text.contains("Quillstack Printing"));
    // Printing neither closes the dialog nor clears what was chosen.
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
    // The driver was given no file to print to, so this print ends at the print dialog.
    Drukuj d(nullptr, Qt::WindowFlags(), 1);
    d.ui.radioButton_ALL->setChecked(true);
    d.ui.pushButton_PRINT->click();

    QCOMPARE(printing.shown(), 1);
    // The full list of files: the catalogue and the report, with no PDF beside them.
    QCOMPARE(QDir(dir().path()).entryList(QDir::Files), QStringList({"qskmain.db", "wydruk.html"}));
    QFile report(dir().file("wydruk.html"));
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QByteArray html = report.readAll();
    QVERIFY(html.contains("<h1>tytul-1</h1>"));
    // The closing tags show that the report was written to its end before the print dialog was
    // turned down.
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
    // The new dialog is found by taking away the known one, so the order in which openDialogs
    // lists them does not matter.
    dialogs.removeOne(first);
    Drukuj *second = dialogs.first();
    // The window goes back to book 1, so the second dialog can print book 2 only if it kept the
    // number it was opened with.
    w.BTN_FIRST_CLICKED();

    PrintDialogDriver printing;
    // The newer dialog prints first, so neither the order of opening nor the window's present book
    // could give the right files by chance.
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
    // The dialogs have no parent to close them, so the test does.
    first->close();
    second->close();
}

// A value such as "stan_odd of 1" is what addRow puts in a column that was given no value: the
// column's name and the book's number. Only the first column of a borrow is given here, as
// "borrower 40 of 1", which tells the rows apart.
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
    // 30 books with three lists of 3 rows make 270 rows, and the texts looked for come from the
    // first and the last book.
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
                // Numbered within its book, so that finding the last number shows the list was
                // printed to its end.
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

// A report printed a slice at a time breaks its pages between rows, keeps each
// heading on the page of the row after it, and prints every word once, in
// order, on numbered pages without a blank one. Qt's own paging of the same
// report shows that the report puts each of these rules to the test. A range
// of pages prints those pages of the whole print.
void PrintTest::pagesBreakBetweenRows_data()
{
    QTest::addColumn<int>("fromPage");
    QTest::addColumn<int>("toPage");
    // Zero for both ends is how QPrinter says that no range is set.
    QTest::newRow("every page") << 0 << 0;
    QTest::newRow("pages 3 to 5") << 3 << 5;
    // The end lies far past the last page, so the range has to stop where the report does.
    QTest::newRow("from page 7 on") << 7 << 9999;
}

void PrintTest::pagesBreakBetweenRows()
{
    QFETCH(int, fromPage);
    QFETCH(int, toPage);
    const int books = 60;
    storeCatalogueShapedBooks(books);
    writeReport(dir().file("wydruk.html"), ReportChoices::AllBooks, 1);
    QFile file(dir().file("wydruk.html"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    const QString html = in.readAll();
    const QList<ReportItem> items = reportItems(html);
    // 60 books must give more than 1020 items. Were far fewer found, the checks on page breaks
    // would pass without having looked at much.
    QVERIFY(items.size() > books * 17);

    const int savedSliceChars = ReportPrinter::sliceChars;
    // A failing check returns from the test at once, so a guard restores the value on every way
    // out.
    auto restore = qScopeGuard([savedSliceChars] { ReportPrinter::sliceChars = savedSliceChars; });
    ReportPrinter::sliceChars = 1500;
    // Prints the report file from its start into `pdf`. Its checks return from the lambda alone,
    // so the test asks currentTestFailed after each call.
    auto printSliced = [&](const QString &pdf, int from, int to) {
        QTextStream again(&file);
        // `in` has already read the file to its end, so the file is wound back before the new
        // stream reads from it.
        file.seek(0);
        int calls = 0;
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setFromTo(from, to);
        // The callback counts the progress steps and returns true to let the print go on. More
        // than four steps show that the text really was cut, without which the page breaks between
        // slices would go untested.
        const auto outcome = ReportPrinter(*pdfPrinter(printer, pdf)).print(again, books, [&](int, int) {
            ++calls;
            return true;
        });
        QCOMPARE(outcome, ReportPrinter::Printed);
        QVERIFY2(calls > 4, "the report was not cut into slices");
    };
    // Every row of the test needs the whole print: the first examines its breaks, the others
    // compare their range with it.
    printSliced(dir().file("sliced.pdf"), 0, 0);
    if (QTest::currentTestFailed())
        return;

    if (fromPage == 0) {
        // Qt's own paging, with the same styles, as the witness of the cases.
        QTextDocument whole;
        // A default style sheet applies only to HTML set after it, so it has to come before
        // setHtml.
        whole.setDefaultStyleSheet(QString::fromLatin1(SliceReader::StyleSheet));
        whole.setHtml(html);
        // The same resolution as the sliced print, so that both lay out the text for pages of the
        // same measure.
        QPrinter wholePrinter(QPrinter::ScreenResolution);
        whole.print(pdfPrinter(wholePrinter, dir().file("whole.pdf")));
        const PageBreaks qt = pageBreaks(items, dir().file("whole.pdf"));
        QVERIFY2(!qt.partedRows.isEmpty(), "no row of the report falls across a page end");
        QVERIFY2(!qt.lonelyHeadings.isEmpty(), "no heading of the report falls at a page end");

        const PageBreaks sliced = pageBreaks(items, dir().file("sliced.pdf"));
        // Checked before the lists, since pageBreaks leaves them empty when the words do not
        // match.
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(sliced.partedRows.isEmpty(), qPrintable(sliced.partedRows.join('\n')));
        QVERIFY2(sliced.lonelyHeadings.isEmpty(), qPrintable(sliced.lonelyHeadings.join('\n')));
        QVERIFY(sliced.pages >= 20);
        // The last book is there, down to its last row.
        const QList<QList<PdfWord>> pages = pdfWordsDrawn(dir().file("sliced.pdf"));
        QStringList last;
        for (const PdfWord &w : pages.last())
            last << w.text;
        // The last book has at least one borrow, numbered "60.1", so the search does not depend on
        // how many rows its lists happen to have.
        QVERIFY2(last.contains(QString::number(books) + ".1"), qPrintable(last.join(' ')));
        return;
    }

    // A range prints the pages of the whole print that it names.
    printSliced(dir().file("range.pdf"), fromPage, toPage);
    if (QTest::currentTestFailed())
        return;
    const QList<QStringList> all = pdfWords(dir().file("sliced.pdf"));
    const QList<QStringList> range = pdfWords(dir().file("range.pdf"));
    // Makes sure that pages 3, 4 and 5 exist, or that there are at least three pages from page 7
    // on.
    QVERIFY(all.size() >= fromPage + 2);
    // Pages count from 1 and the list from 0: pages 3 to 5 are mid(2, 3). For 7 to 9999 the length
    // asked for is 9993, and mid() stops at the end of the list.
    QCOMPARE(range, all.mid(fromPage - 1, toPage - fromPage + 1));
}

void PrintTest::cancelPartWay()
{
    storeVariedBooks(120);
    const int savedDelay = PrintProgress::delayMs;
    const int savedSliceChars = ReportPrinter::sliceChars;
    // Without a delay the progress dialog comes up at once, and with small slices the print has
    // many steps, so there is a dialog to cancel while work remains.
    PrintProgress::delayMs = 0;
    ReportPrinter::sliceChars = 2000;
    PrintDialogDriver printing;
    printing.printTo(dir().file("report.pdf"));
    printing.cancelProgress();
    Drukuj d(nullptr, Qt::WindowFlags(), 1);
    d.show();
    chooseEveryList(d, true);
    d.ui.pushButton_PRINT->click();
    // Put back before the first check, because a check that fails leaves the test right there.
    PrintProgress::delayMs = savedDelay;
    ReportPrinter::sliceChars = savedSliceChars;

    QCOMPARE(printing.shown(), 1);
    QCOMPARE(printing.progressShown(), 1);
    QVERIFY(recorder().boxes().isEmpty());
    // What had been printed before the cancel must not stay behind as a file.
    QVERIFY(!QFile::exists(dir().file("report.pdf")));
    QVERIFY(d.isVisible());
    QVERIFY(!d.findChild<QProgressDialog *>());
    // The report file is whole: it matches one written afresh.
    writeReport(dir().file("again.html"), ReportChoices::AllBooks, 1);
    QFile report(dir().file("wydruk.html")), again(dir().file("again.html"));
    QVERIFY(report.open(QIODevice::ReadOnly) && again.open(QIODevice::ReadOnly));
    QCOMPARE(report.readAll(), again.readAll());
}

// A print into a file that exists replaces it only once the print is whole:
// a cancelled print, or one that cannot write beside the file, leaves the old
// file as it was. No part of a print is left behind in any case.
void PrintTest::printOverAnExistingPdf_data()
{
    // Chooses both what is done to the print and what is expected of the file afterwards.
    QTest::addColumn<QString>("ending");
    QTest::newRow("finished") << "finished";
    QTest::newRow("cancelled") << "cancelled";
    QTest::newRow("folder takes no new file") << "unwritable";
}

void PrintTest::printOverAnExistingPdf()
{
    QFETCH(QString, ending);
    storeVariedBooks(120);
    // A folder for the PDF alone: it can be made read-only while the catalogue and the report stay
    // writable, and whatever else turns up in it was left by the print.
    QVERIFY(QDir(dir().path()).mkdir("wydruki"));
    const QString folder = dir().file("wydruki");
    const QString target = dir().file(QString::fromUtf8("wydruki/katalog książek.pdf"));
    const QByteArray old = "%PDF-1.4\n% the print of last year\n%%EOF\n";
    {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    // Owner, group and others; the user's own depend on who runs the test.
    const QFileDevice::Permissions modeBits(0x7777 & ~0x0700);
    // Nothing for others, so that the finished print can be seen to take over the old file's
    // permissions rather than those a new file happens to get.
    const QFileDevice::Permissions permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(target, permissions));

    const int savedDelay = PrintProgress::delayMs;
    const int savedSliceChars = ReportPrinter::sliceChars;
    // Set up before the checks that follow, any of which may leave the test early.
    auto restore = qScopeGuard([=] {
        PrintProgress::delayMs = savedDelay;
        ReportPrinter::sliceChars = savedSliceChars;
    });
    PrintProgress::delayMs = 0;
    ReportPrinter::sliceChars = 2000;
    PrintDialogDriver printing;
    printing.printTo(target);
    if (ending == "cancelled")
        printing.cancelProgress();
    Drukuj d(nullptr, Qt::WindowFlags(), 1);
    d.show();
    chooseEveryList(d, true);
    {
        // Declared outside the `if` so that the folder stays read-only through the click. It goes
        // at the closing brace, before the folder and the file are examined.
        std::unique_ptr<ReadOnlyFolder> readOnly;
        if (ending == "unwritable") {
            readOnly = std::make_unique<ReadOnlyFolder>(folder);
            // A user who may write anywhere would turn this case into an ordinary print, so the
            // folder is tried first.
            QVERIFY(readOnly->isReadOnly());
        }
        d.ui.pushButton_PRINT->click();
    }

    QCOMPARE(printing.shown(), 1);
    QVERIFY2(recorder().boxes().isEmpty(), qPrintable(recorder().listed()));
    // Hidden files are listed too, so a temporary file under a dotted name would also be seen.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(target).fileName()});
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray now = f.readAll();
    if (ending == "finished") {
        // The old content begins with "%PDF" as well, so only the comparison with it shows that
        // the file was replaced.
        QVERIFY(now.startsWith("%PDF") && now != old);
        QVERIFY(pdfText(target).contains("ISBN ISBN-120"));
        // The new file carries the permissions of the one it replaced.
        QCOMPARE(QFileInfo(target).permissions() & modeBits, permissions);
    } else {
        QCOMPARE(now, old);
    }
    QVERIFY(d.isVisible());
}

void PrintTest::slicing_data()
{
    // `sliceChars` is 1 in most rows, which asks for a cut at every heading where one is allowed;
    // the slices then show which headings those are.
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
    // The part repeated ends with the body tag: the line break after it stays in the first slice
    // alone. The "Autorzy" heading starts a slice of its own but is not counted as a book, so
    // three slices hold two books.
    QTest::newRow("a slice per heading, the head repeated")
        << head + "\n" + book1 + authors + book2 + "</body></html>" << 1
        << QStringList{head + "\n" + book1, head + authors, head + book2 + "</body></html>"} << 2;
    // The closing tag, in capitals and with a blank, must still end the table, or the heading of
    // the second book would be taken as lying inside it.
    QTest::newRow("not before a heading in a table")
        << head + "<h1>One</h1><table ><tr><td><h1>x</h1></td></tr></TABLE >" + book2 << 1
        << QStringList{head + "<h1>One</h1><table ><tr><td><h1>x</h1></td></tr></TABLE >", head + book2} << 2;
    QTest::newRow("not before a heading in a comment")
        << head + book1 + "<!-- <h1>x</h1> -->" + book2 << 1
        << QStringList{head + book1 + "<!-- <h1>x</h1> -->", head + book2} << 2;
    // Closing tags without a table must not upset the count of open ones; the next heading is
    // still outside any table and gets its cut.
    QTest::newRow("a stray closing tag opens nothing")
        << head + "<h1>One</table></table>" + book2 << 1 << QStringList{head + "<h1>One</table></table>", head + book2}
        << 2;
    QTest::newRow("tables that look alike are not tables")
        << head + "<h1>One <tablet> <table2>" + book2 << 1
        << QStringList{head + "<h1>One <tablet> <table2>", head + book2} << 2;
    // Without a body tag there is nothing to repeat, so the slices are plain pieces of the text.
    QTest::newRow("no body, no head") << book1 + book2 << 1 << QStringList{book1, book2} << 2;
    // Text without a heading still comes out as one slice, with no books; the empty text below
    // gives no slice at all.
    QTest::newRow("nothing after the head")
        << head + "</body></html>" << 1 << QStringList{head + "</body></html>"} << 0;
    QTest::newRow("empty") << QString() << 1 << QStringList{} << 0;
    // Far longer than what is read at a time, with cuts falling anywhere in it.
    QString longReport = head;
    QStringList longSlices;
    for (int n = 0; n < 300; ++n) {
        // The filler is n * 7 % 1000 characters long: none for book 0, 994 for book 142, 1 for
        // book 143. Tags thus fall at ever different places in what is read.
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
    // next() fills `slice` and returns false when the text is used up, which ends the loop.
    for (QString slice; cutter.next(slice);)
        got << slice;
    QCOMPARE(got, slices);
    // Asked once all slices are taken, when the whole text has been read.
    QCOMPARE(cutter.books(), books);
    // The first stream is at its end, so the count gets one of its own. Counting without cutting
    // has to give the same number of books.
    QTextStream again(&html, QIODevice::ReadOnly);
    QCOMPARE(ReportSlices::countBooks(again), books);
}

QTEST_MAIN(PrintTest)
#include "tst_print.moc"

// The print dialog: its form, its life, and what reaches the printer.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "mainwindow/quillstack.h"
#include "print/drukuj.h"
#include "printdriver.h"
#include "testsupport.h"

using namespace qstest;

namespace {

// The text pdftotext finds in a PDF, row by row, with runs of white space as one blank.
QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

QList<Drukuj *> openPrintDialogs()
{
    QList<Drukuj *> dialogs;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<Drukuj *>(w); d && d->isVisible())
            dialogs << d;
    }
    return dialogs;
}

} // namespace

class PrintTest : public QObject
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
};

void PrintTest::form_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::newRow("groupBox") << "QGroupBox" << "Drukuj" << QRect(12, 12, 389, 80)
                              << "Select how many book records to print";
    QTest::newRow("radioButton_ALL") << "QRadioButton" << "groupBox" << QRect(24, 28, 82, 17) << "All";
    QTest::newRow("radioButton_CUR") << "QRadioButton" << "groupBox" << QRect(260, 28, 101, 17) << "Current record";
    QTest::newRow("groupBox_2") << "QGroupBox" << "Drukuj" << QRect(12, 100, 389, 113) << "Select what data to print";
    QTest::newRow("checkBox_BASIC") << "QCheckBox" << "groupBox_2" << QRect(12, 28, 317, 17) << "Basic information";
    QTest::newRow("checkBox_BORROWS") << "QCheckBox" << "groupBox_2" << QRect(12, 48, 109, 17) << "Borrows register";
    QTest::newRow("checkBox_AUTHORS") << "QCheckBox" << "groupBox_2" << QRect(12, 68, 70, 17) << "Authors";
    QTest::newRow("checkBox_PUBS") << "QCheckBox" << "groupBox_2" << QRect(12, 88, 77, 17) << "Publishings";
    QTest::newRow("pushButton_CANCEL") << "QPushButton" << "Drukuj" << QRect(324, 220, 75, 23) << "Cancel";
    QTest::newRow("pushButton_PRINT") << "QPushButton" << "Drukuj" << QRect(244, 220, 75, 23) << "Print";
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
        QCOMPARE(w->font().weight(), 75);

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
    WorkDir dir;
    makeCatalogue();
    Quillstack w;
    w.ActionPrint();
    const QList<Drukuj *> dialogs = openPrintDialogs();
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
    WorkDir dir;
    makeCatalogue();
    {
        CheckDb db;
        addBook(db, 1, {{"tytul", "<b>Lalka</b> i inne"}, {"INFO_Ocena", QString::fromUtf8("35 zł")}});
        db.exec("INSERT INTO qska (id_m, imie_nazw, narod) VALUES (1, 'Bolesław Prus', 'polska')");
        db.exec("INSERT INTO qskb (id_m, osoba, data_wyp) VALUES (1, 'Anna', '2024-05-01')");
    }
    BoxRecorder boxes;
    PrintDialogDriver printing;
    printing.printTo(dir.file("report.pdf"));
    Drukuj d(nullptr, Qt::WindowFlags(), 1);
    d.show();
    d.ui.radioButton_CUR->setChecked(true);
    d.ui.checkBox_AUTHORS->setChecked(true);
    d.ui.checkBox_BORROWS->setChecked(true);
    d.ui.pushButton_PRINT->click();

    QCOMPARE(printing.shown(), 1);
    QVERIFY(boxes.boxes().isEmpty());
    const QString text = pdfText(dir.file("report.pdf"));
    for (const char *expected : {"Lalka i inne", "Oryginalny tytuł tytul_oryg-1", "Ilość ilosc-1",
                                 "Ocena książki 35 zł", "ISBN ISBN-1", "Autorzy", "Imie i Nazwisko Bolesław Prus",
                                 "Narodowość polska", "Bibliotekarz", "Osoba wypożyczająca Anna"})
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
    WorkDir dir;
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
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"qskmain.db", "wydruk.html"}));
    QFile report(dir.file("wydruk.html"));
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QByteArray html = report.readAll();
    QVERIFY(html.contains("<h1>tytul-1</h1>"));
    QVERIFY(html.endsWith("</table ></body></html>"));
}

void PrintTest::dialogsKeepTheirBooks()
{
    WorkDir dir;
    makeCatalogue();
    {
        CheckDb db;
        addBook(db, 1);
        addBook(db, 2);
    }
    Quillstack w;
    QCOMPARE(w.RecAkt, 1);
    w.ActionPrint();
    QList<Drukuj *> dialogs = openPrintDialogs();
    QCOMPARE(dialogs.size(), 1);
    Drukuj *first = dialogs.first();
    w.BTN_NEXT_CLICKED();
    QCOMPARE(w.RecAkt, 2);
    w.ActionPrint();
    dialogs = openPrintDialogs();
    QCOMPARE(dialogs.size(), 2);
    dialogs.removeOne(first);
    Drukuj *second = dialogs.first();
    w.BTN_FIRST_CLICKED();

    PrintDialogDriver printing;
    for (Drukuj *d : {second, first}) {
        printing.printTo(dir.file(QStringLiteral("book-%1.pdf").arg(d == first ? 1 : 2)));
        d->ui.radioButton_CUR->setChecked(true);
        d->ui.pushButton_PRINT->click();
    }
    QCOMPARE(printing.parents(), (QList<const QObject *>{second, first}));
    const QString one = pdfText(dir.file("book-1.pdf"));
    const QString two = pdfText(dir.file("book-2.pdf"));
    QVERIFY2(one.contains("tytul-1") && !one.contains("tytul-2"), qPrintable(one));
    QVERIFY2(two.contains("tytul-2") && !two.contains("tytul-1"), qPrintable(two));
    first->close();
    second->close();
}

QTEST_MAIN(PrintTest)
#include "tst_print.moc"

// Hostile text: every value a user can put into the form or a row cell either
// comes back byte for byte (from the database, after a reload, in a search and
// in the report) or is refused with a visible box. Nothing changes silently.

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include "catalogue/catalogdb.h"
#include "hostilevalues.h"
#include "mainwindow/quillstack.h"
#include "print/drukuj.h"
#include "printdriver.h"
#include "search/wyszukaj.h"
#include "testsupport.h"

using namespace qstest;

namespace {

const QString Unstorable = QStringLiteral("Text holds characters that cannot be stored");

void addValueRows(const Values &values)
{
    QTest::addColumn<QString>("value");
    for (const auto &v : values)
        QTest::newRow(v.first) << v.second;
}

// Books 1 and 2, each with two authors, two editions and two borrows; false
// after a failure.
bool makeFixture()
{
    if (!makeCatalogue())
        return false;
    CheckDb db;
    return addBookWithRows(db, 1, 2) && addBookWithRows(db, 2, 2);
}

// What the field holds after the user pasted the value into it.
QString type(QWidget *field, const QString &value)
{
    if (auto *edit = qobject_cast<QTextEdit *>(field)) {
        edit->setPlainText(value);
        return edit->toPlainText();
    }
    auto *edit = qobject_cast<QLineEdit *>(field);
    edit->setText(value);
    return edit->text();
}

QString textOf(QWidget *field)
{
    if (auto *edit = qobject_cast<QTextEdit *>(field))
        return edit->toPlainText();
    return qobject_cast<QLineEdit *>(field)->text();
}

// Opens the cell's editor as a double click would, pastes the value and
// commits it with Return. Returns what the cell holds afterwards.
QString editCell(QTableWidget *table, int row, int column, const QString &value)
{
    const QModelIndex index = table->model()->index(row, column);
    table->setCurrentIndex(index);
    table->edit(index);
    QLineEdit *editor = nullptr;
    for (QLineEdit *e : table->viewport()->findChildren<QLineEdit *>()) {
        editor = e;
    }
    if (!editor)
        return QStringLiteral("<no editor>");
    editor->setText(value);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits from the event loop.
    QCoreApplication::processEvents();
    QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QStringLiteral("<no item>");
}

struct RowList {
    const char *table;
    const char *column; // the text column shown in `cell`
    int cell;
    QTableWidget *Ui_Quillstack::*widget;
    QPushButton *Ui_Quillstack::*save;
    int tab;
    const char *updateFail;
};

const RowList RowLists[] = {
    {"qska", "narod", 3, &Ui_Quillstack::tableWidget_Autorzy, &Ui_Quillstack::pushButton, 0, "Fail qska update"},
    {"qskp", "kraj_wyd", 6, &Ui_Quillstack::tableWidget_Wydania, &Ui_Quillstack::pushButton_PUB_SAVE, 0,
     "Fail qskp update"},
    {"qskb", "osoba", 2, &Ui_Quillstack::tableWidget_BIBLIO_WypoIN, &Ui_Quillstack::pushButton_B_SAVE, 2,
     "Fail qskb update"},
};

// One data row for each value in each list, in columns "value" and "list".
void addValueInListRows(const Values &values)
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("list");
    for (const auto &v : values) {
        for (int list = 0; list < 3; ++list)
            QTest::addRow("%s in %s", v.first, RowLists[list].table) << v.second << list;
    }
}

// The report of the current book with all its lists, as the file holds it.
QString printReport(Quillstack &w)
{
    PrintDialogDriver printing;
    w.ActionPrint();
    Drukuj *dialog = openDialog<Drukuj>();
    if (!dialog)
        return QString();
    dialog->ui.radioButton_CUR->click();
    dialog->ui.checkBox_AUTHORS->click();
    dialog->ui.checkBox_PUBS->click();
    dialog->ui.checkBox_BORROWS->click();
    dialog->ui.pushButton_PRINT->click();
    dialog->ui.pushButton_CANCEL->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile file(QStringLiteral("wydruk.html"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    // The sized overload: the QByteArray one stops at the first NUL.
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

} // namespace

class HostileTest : public TestCase
{
    Q_OBJECT

    // The boxes shown, each as its title, its text and the window it was shown over.
    QStringList shownBoxes() const
    {
        QStringList shown;
        for (const Box &box : recorder().boxes())
            shown << QStringLiteral("%1 | %2 | %3")
                         .arg(box.title, box.text,
                              box.parentAtShow ? box.parentAtShow->objectName() : QStringLiteral("no parent"));
        return shown;
    }

private slots:
    void bookField_data();
    void bookField();
    void searchFindsIt_data() { addValueRows(storableValues()); }
    void searchFindsIt();
    void rowCell_data() { addValueInListRows(storableValues()); }
    void rowCell();
    void storableAgreesWithTheEngine_data();
    void storableAgreesWithTheEngine();
    void refusedBookSave_data() { addValueRows(unstorableValues()); }
    void refusedBookSave();
    void refusedNewBook_data() { addValueRows(unstorableValues()); }
    void refusedNewBook();
    void refusedRowSave_data() { addValueInListRows(unstorableValues()); }
    void refusedRowSave();
};

void HostileTest::bookField_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("inReport");
    const struct {
        const char *widget, *column, *report;
    } fields[] = {
        {"lineEdit_Tytul", "tytul", "<h1>%1</h1>"},
        {"textEdit_Opis", "opis", "Opis</p></td><td>%1</td></tr>"},
        {"lineEdit_INFO_Cena", "INFO_Ocena", "Ocena ksi\u0105\u017Cki</p></td><td>%1</td></tr>"},
    };
    for (const auto &v : storableValues()) {
        for (const auto &f : fields)
            QTest::addRow("%s in %s", v.first, f.column)
                << v.second << f.widget << f.column << QString::fromUtf8(f.report);
    }
}

void HostileTest::bookField()
{
    QFETCH(QString, value);
    QFETCH(QString, widget);
    QFETCH(QString, column);
    QFETCH(QString, inReport);
    QVERIFY(makeFixture());
    Quillstack w;
    QWidget *field = w.findChild<QWidget *>(widget);
    QVERIFY(field);

    // Whole values, long ones too: a field that cut them would save them back shorter.
    const QString held = type(field, value);
    QCOMPARE(held, value);
    w.form().pushButton_SAVE->click();
    {
        CheckDb db;
        QCOMPARE(db.value("SELECT " + column + " FROM qskmain WHERE id = 1").toString(), held);
        QCOMPARE(db.value("SELECT count(*) FROM qskmain").toInt(), 2);
    }
    QCOMPARE(textOf(field), held);

    w.form().pushButton_NEXT->click();
    QCOMPARE(w.recAkt(), 2);
    QCOMPARE(w.form().lineEdit_Tytul->text(), QStringLiteral("tytul-2"));
    w.form().pushButton_PREV->click();
    QCOMPARE(w.recAkt(), 1);
    QCOMPARE(textOf(field), held);
    // The move saved the reloaded form over the book again: still unchanged.
    {
        CheckDb db;
        QCOMPARE(db.value("SELECT " + column + " FROM qskmain WHERE id = 1").toString(), held);
    }

    const QString report = printReport(w);
    QVERIFY2(report.contains(inReport.arg(held)), qPrintable(report.left(2000)));
    QVERIFY2(recorder().boxes().isEmpty(), qPrintable(recorder().listed()));
}

void HostileTest::searchFindsIt()
{
    QFETCH(QString, value);
    QVERIFY(makeFixture());
    Quillstack w;
    const QString held = type(w.form().lineEdit_WL_Adres, value);
    w.form().pushButton_SAVE->click();

    w.ActionSearch();
    QPointer<Wyszukaj> dialog = openDialog<Wyszukaj>();
    QVERIFY(dialog);
    dialog->ui.comboBox_SzPole->setCurrentIndex(9); // "Owner - Adress"
    const QString phrase = type(dialog->ui.lineEdit_SzFraza, held);
    QVERIFY(held.startsWith(phrase));
    dialog->ui.pushButton_Search->click();
    QVERIFY2(dialog->wynikiId.contains(QStringLiteral("1")), qPrintable(dialog->wynikiId.join(',')));
    // "%" and "_" match anything, so other books may be found too; so does a
    // NUL, where SQLite ends the pattern. Other text finds only its book.
    if (!phrase.contains(QLatin1Char('%')) && !phrase.contains(QLatin1Char('_')) && !phrase.contains(QChar(0)))
        QCOMPARE(dialog->wynikiId, QStringList{QStringLiteral("1")});
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(recorder().boxes().isEmpty(), qPrintable(recorder().listed()));
}

void HostileTest::rowCell()
{
    QFETCH(QString, value);
    QFETCH(int, list);
    const RowList &rows = RowLists[list];
    QVERIFY(makeFixture());
    Quillstack w;
    w.form().tabWidget->setCurrentIndex(rows.tab);
    QTableWidget *table = w.form().*rows.widget;
    QCOMPARE(table->rowCount(), 2);
    const QString rowId = table->item(1, 0)->text();

    const QString held = editCell(table, 1, rows.cell, value);
    QCOMPARE(held, value); // the cell editor has no length limit either
    (w.form().*rows.save)->click();
    const QString select = QStringLiteral("SELECT %1 FROM %2 WHERE id = ?").arg(rows.column, rows.table);
    {
        CheckDb db;
        QCOMPARE(db.value(select, {rowId}).toString(), held);
    }
    QCOMPARE(table->item(1, rows.cell)->text(), held);

    w.form().pushButton_NEXT->click();
    w.form().pushButton_PREV->click();
    QCOMPARE(table->item(1, 0)->text(), rowId);
    QCOMPARE(table->item(1, rows.cell)->text(), held);

    const QString report = printReport(w);
    QVERIFY2(report.contains(QStringLiteral("</p></td><td>") + held + QStringLiteral("</td></tr>")),
             qPrintable(report.left(2000)));
    QVERIFY2(recorder().boxes().isEmpty(), qPrintable(recorder().listed()));
}

void HostileTest::storableAgreesWithTheEngine_data() { addValueRows(storableValues() + unstorableValues()); }

// The check is the engine's own behaviour: text passes exactly when SQLite
// gives it back unchanged.
void HostileTest::storableAgreesWithTheEngine()
{
    QFETCH(QString, value);
    CheckDb db(QStringLiteral("scratch.db"));
    QVERIFY(db.exec("CREATE TABLE t (v varchar (1024))"));
    QVERIFY(db.exec("INSERT INTO t (v) VALUES (?)", {value}));
    const bool roundTrips = db.value("SELECT v FROM t").toString() == value;
    QCOMPARE(CatalogDb::storable(value), roundTrips);
}

void HostileTest::refusedBookSave()
{
    QFETCH(QString, value);
    QVERIFY(makeFixture());
    Quillstack w;
    type(w.form().lineEdit_Gatunek, QStringLiteral("typed genre"));
    type(w.form().textEdit_Opis, value);
    w.form().pushButton_SAVE->click();

    QCOMPARE(shownBoxes(), QStringList{QStringLiteral("Fail REC qskmain SAVE | ") + Unstorable + " | Quillstack"});
    {
        CheckDb db;
        const QList<QVariantList> stored = db.rows("SELECT gatunek, opis FROM qskmain WHERE id = 1");
        QCOMPARE(stored, (QList<QVariantList>{{QStringLiteral("gatunek-1"), QStringLiteral("opis-1")}}));
    }
    // The reload shows what is stored, so the refusal is seen in the form too.
    QCOMPARE(w.form().lineEdit_Gatunek->text(), QStringLiteral("gatunek-1"));
    QCOMPARE(w.form().textEdit_Opis->toPlainText(), QStringLiteral("opis-1"));

    // A move saves the same way, and refuses the same way before it moves on.
    recorder().clear();
    type(w.form().lineEdit_Tytul, value);
    w.form().pushButton_NEXT->click();
    QCOMPARE(recorder().titles(), QStringList{QStringLiteral("Fail REC qskmain SAVE")});
    QCOMPARE(w.recAkt(), 2);
    CheckDb db;
    QCOMPARE(db.value("SELECT tytul FROM qskmain WHERE id = 1").toString(), QStringLiteral("tytul-1"));
}

void HostileTest::refusedNewBook()
{
    QFETCH(QString, value);
    QVERIFY(makeFixture());
    Quillstack w;
    w.form().pushButton_NEW->click();
    type(w.form().lineEdit_Tytul, QStringLiteral("new title"));
    type(w.form().lineEdit_ISBN, value);
    w.form().pushButton_SAVE->click();

    QCOMPARE(shownBoxes(), QStringList{QStringLiteral("Fail Add new rec | ") + Unstorable + " | Quillstack"});
    {
        CheckDb db;
        QCOMPARE(db.count("qskmain"), 2);
    }
    // As after any failed insert: the mode ends and the last stored book is shown.
    QVERIFY(!w.newRec());
    QVERIFY(w.form().pushButton_NEW->isEnabled());
    QCOMPARE(w.recAkt(), 2);
    QCOMPARE(w.form().lineEdit_Tytul->text(), QStringLiteral("tytul-2"));
    QCOMPARE(w.form().tableWidget_BooksList->rowCount(), 2);
}

void HostileTest::refusedRowSave()
{
    QFETCH(QString, value);
    QFETCH(int, list);
    const RowList &rows = RowLists[list];
    QVERIFY(makeFixture());
    Quillstack w;
    w.form().tabWidget->setCurrentIndex(rows.tab);
    QTableWidget *table = w.form().*rows.widget;
    const QString refusedId = table->item(0, 0)->text();
    const QString storedId = table->item(1, 0)->text();
    QCOMPARE(editCell(table, 0, rows.cell, value), value);
    QCOMPARE(editCell(table, 1, rows.cell, QStringLiteral("second row")), QStringLiteral("second row"));
    (w.form().*rows.save)->click();

    QCOMPARE(shownBoxes(), QStringList{QString::fromLatin1(rows.updateFail) + " | " + Unstorable + " | Quillstack"});
    const QString select = QStringLiteral("SELECT %1 FROM %2 WHERE id = ?").arg(rows.column, rows.table);
    CheckDb db;
    // The refused row keeps what the fixture stored, in the catalogue and on screen.
    const QString fixtureText = QStringLiteral("%1 of 1").arg(rows.column);
    QCOMPARE(db.value(select, {refusedId}).toString(), fixtureText);
    QCOMPARE(table->item(0, rows.cell)->text(), fixtureText);
    // The other rows are still written.
    QCOMPARE(db.value(select, {storedId}).toString(), QStringLiteral("second row"));
    QCOMPARE(table->item(1, rows.cell)->text(), QStringLiteral("second row"));
}

QTEST_MAIN(HostileTest)
#include "tst_hostile.moc"

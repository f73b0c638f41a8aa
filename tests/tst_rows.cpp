// The author, edition and borrow rows of a book: New, Delete and Save under
// each of the three lists.
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "mainwindow/quillstack.h"
#include "testsupport.h"

using namespace qstest;

namespace {

// The button members hold object names, which the tests hand to clickButton() to find the button
// in the window.
struct Kind {
    const char *table;
    const char *newButton;
    const char *delButton;
    const char *saveButton;
};

// The position in this array is the "kind" of the test data. tableOf() and RowKinds are indexed
// with the same number, so all three must keep the order authors, editions, borrows.
const Kind Kinds[3] = {
    {"qska", "pushButton_AUT_NOWY", "pushButton_AUT_USUN", "pushButton"},
    {"qskp", "pushButton_WYD_NOWY", "pushButton_WYD_USUN", "pushButton_PUB_SAVE"},
    {"qskb", "pushButton_BIBLIO_Nowy", "pushButton_BIBLIO_USUN", "pushButton_B_SAVE"},
};

QTableWidget *tableOf(Quillstack &w, int kind)
{
    // The index is not checked; it must be 0, 1 or 2, in the order of Kinds.
    QTableWidget *tables[3] = {w.form().tableWidget_Autorzy, w.form().tableWidget_Wydania,
                               w.form().tableWidget_BIBLIO_WypoIN};
    return tables[kind];
}

// One data row per list, in a column "kind".
void kindRows(const QString &suffix = QString())
{
    QTest::addColumn<int>("kind");
    for (int k = 0; k < 3; ++k)
        QTest::newRow(qPrintable(QString::fromLatin1(Kinds[k].table) + suffix)) << k;
}

// Rows of a table as the table widget shows them: id, id_m and the texts.
QList<QStringList> storedRows(CheckDb &db, const QString &table, int bookId)
{
    // Ordering by id makes the result comparable with the rows of the widget. toString() turns
    // NULL into an empty string, so a test that has to tell NULL from empty text must ask SQLite
    // for the type.
    QList<QStringList> out;
    for (const QVariantList &row : db.rows(QStringLiteral("SELECT id, id_m, %1 FROM %2 WHERE id_m = ? ORDER BY id")
                                               .arg(rowColumns(table).join(", "), table),
                                           {bookId})) {
        QStringList texts;
        for (const QVariant &v : row)
            texts << v.toString();
        out << texts;
    }
    return out;
}

QList<QStringList> shownRows(const QTableWidget *t)
{
    QList<QStringList> out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << rowTexts(t, r);
    return out;
}

// Unlike storedRows() this keeps the raw values of all columns, so a change from NULL to empty
// text shows too. A catalogue without rows gives four empty lists.
QList<QList<QVariantList>> snapshot(CheckDb &db)
{
    QList<QList<QVariantList>> out;
    for (const char *table : {"qskmain", "qska", "qskp", "qskb"})
        out << db.rows(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table));
    return out;
}

// Book 1 with two rows in each of its three lists; false after a failure.
bool makeBookWithTwoRowsEach()
{
    if (!makeCatalogue())
        return false;
    CheckDb db;
    return addBookWithRows(db, 1, 2);
}

} // namespace

// Most tests here store a book first, build the window, press a button by name, and then compare
// the database, the table widgets and the recorded message boxes.
class RowsTest : public TestCase
{
    Q_OBJECT

private slots:
    void newRowIsBlank_data();
    void newRowIsBlank();
    void deleteRow_data();
    void deleteRow();
    void saveWritesAllLists_data();
    void saveWritesAllLists();
    void rowButtonReloadsBook_data();
    void rowButtonReloadsBook();
    void idCellsCannotBeEdited_data();
    void idCellsCannotBeEdited();
    void newRowWithoutStoredBook_data();
    void newRowWithoutStoredBook();
    void missingTable_data();
    void missingTable();
    void rowsWithoutItems();
};

void RowsTest::newRowIsBlank_data() { kindRows(); }

void RowsTest::newRowIsBlank()
{
    QFETCH(int, kind);
    const QString table = Kinds[kind].table;
    QVERIFY(makeCatalogue());
    int existing;
    {
        CheckDb db;
        QVERIFY(addBook(db, 2));
        // Two books are stored so that the new row has to go to the one chosen through
        // SetRecAkt(), not just to any book.
        QVERIFY(addBook(db, 5));
        existing = addRow(db, table, 5);
        QVERIFY(existing);
    }
    Quillstack w;
    w.SetRecAkt("5");
    clickButton(w, Kinds[kind].newButton);

    CheckDb db;
    const QList<QStringList> rows = storedRows(db, table, 5);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0][0], QString::number(existing));
    // The id is taken from the stored row, as its value is not fixed. The rest is: book 5, then a
    // single space in each text column, not an empty string.
    QStringList blank{rows[1][0], "5"};
    for (int i = 0; i < rowColumns(table).size(); ++i)
        blank << " ";
    QCOMPARE(rows[1], blank);
    QCOMPARE(shownRows(tableOf(w, kind)), rows);
    // Counted over all three tables: the existing row and the new one. A row added to another list
    // as well would make it 3.
    QCOMPARE(db.value("SELECT count(*) FROM qska").toInt() + db.value("SELECT count(*) FROM qskp").toInt()
                 + db.value("SELECT count(*) FROM qskb").toInt(),
             2);
    QVERIFY(recorder().boxes().isEmpty());
}

void RowsTest::deleteRow_data()
{
    // Both lists hold row positions from 0 to 2, not ids; deleteRow() translates them through the
    // ids it got when storing.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QList<int>>("remaining");
    for (int k = 0; k < 3; ++k) {
        QTest::newRow(qPrintable(QStringLiteral("%1, nothing selected").arg(Kinds[k].table)))
            << k << QList<int>{} << QList<int>{0, 1, 2};
        QTest::newRow(qPrintable(QStringLiteral("%1, one row").arg(Kinds[k].table)))
            << k << QList<int>{2} << QList<int>{0, 1};
        // One press deletes one row, the first of the selection: with rows 1 and 2 selected, row 1
        // goes and row 2 stays.
        QTest::newRow(qPrintable(QStringLiteral("%1, two rows").arg(Kinds[k].table)))
            << k << QList<int>{1, 2} << QList<int>{0, 2};
    }
}

void RowsTest::deleteRow()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, remaining);
    const QString table = Kinds[kind].table;
    QVERIFY(makeCatalogue());
    QList<int> ids;
    {
        CheckDb db;
        QVERIFY(addBook(db, 1));
        for (int i = 0; i < 3; ++i) {
            ids << addRow(db, table, 1, {QStringLiteral("row %1").arg(i)});
            QVERIFY(ids.last());
        }
        // Each of the other two lists gets a row that must survive; these are the 2 added to the
        // total at the end.
        for (const QString &other : rowTables())
            if (table != other)
                QVERIFY(addRow(db, other, 1));
    }
    Quillstack w;
    QTableWidget *t = tableOf(w, kind);
    // Going through the selection model adds whole rows one by one without clearing the earlier
    // ones, so two rows can be selected whatever the view's own selection mode.
    for (int r : selected)
        t->selectionModel()->select(t->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    clickButton(w, Kinds[kind].delButton);

    QList<int> expected;
    for (int r : remaining)
        expected << ids[r];
    CheckDb db;
    QList<int> stored;
    for (const QVariantList &row : db.rows("SELECT id FROM " + table + " ORDER BY id"))
        stored << row[0].toInt();
    QCOMPARE(stored, expected);
    QCOMPARE(t->rowCount(), expected.size());
    QCOMPARE(db.count("qska") + db.count("qskp") + db.count("qskb"), expected.size() + 2);
    // The save that follows the delete still sends an update for the deleted row; it matches nothing.
    QVERIFY(recorder().boxes().isEmpty());
}

void RowsTest::saveWritesAllLists_data() { kindRows(" Save"); }

void RowsTest::saveWritesAllLists()
{
    QFETCH(int, kind);
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        QVERIFY(addBook(db, 1));
        for (const Kind &k : Kinds) {
            QVERIFY(addRow(db, k.table, 1, {"one", "two", "three", "four", "five"}));
            QVERIFY(addRow(db, k.table, 1, {"six", "seven", "eight", "nine", "ten"}));
        }
    }
    Quillstack w;
    QList<QList<QStringList>> expected;
    for (int k = 0; k < 3; ++k) {
        QTableWidget *t = tableOf(w, k);
        // The first text cell emptied, the next two with quotes, the last row left alone.
        t->item(0, 2)->setText(QString());
        t->item(0, 3)->setText("O'Brien's");
        t->item(0, 4)->setText("the \"best\" one");
        // Taken after the edits and before the press, so what the user sees at that moment is what
        // must be stored. Column 2 is the first text column, after id and id_m.
        expected << shownRows(t);
    }
    // Only one of the three buttons is pressed, but the edits in all three lists must be saved.
    clickButton(w, Kinds[kind].saveButton);

    CheckDb db;
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(storedRows(db, Kinds[k].table, 1), expected[k]);
        QCOMPARE(shownRows(tableOf(w, k)), expected[k]);
        // The first row by id is the one whose first text cell was emptied. It must be stored as
        // empty text; NULL would pass the comparison above, as both read as an empty string.
        QCOMPARE(db.value(QStringLiteral("SELECT typeof(%1) FROM %2 ORDER BY id LIMIT 1")
                              .arg(rowColumns(Kinds[k].table).first(), Kinds[k].table))
                     .toString(),
                 QString("text"));
    }
    QVERIFY(recorder().boxes().isEmpty());
}

void RowsTest::rowButtonReloadsBook_data()
{
    QTest::addColumn<QString>("button");
    for (const Kind &k : Kinds)
        for (const char *button : {k.newButton, k.delButton, k.saveButton})
            QTest::newRow(button) << button;
}

void RowsTest::rowButtonReloadsBook()
{
    QFETCH(QString, button);
    QVERIFY(makeCatalogue());
    QStringList stored;
    {
        CheckDb db;
        QVERIFY(addBook(db, 1));
        stored = storedBook(db, 1);
    }
    Quillstack w;
    QStringList typed;
    for (int i = 0; i < 18; ++i)
        typed << QStringLiteral("unsaved %1").arg(i);
    fillForm(w, typed);
    clickButton(w, button);
    // The typed texts are gone from the form and, as the next check shows, were not saved either:
    // a row button writes rows, not the book.
    QCOMPARE(formValues(w), stored);
    CheckDb db;
    QCOMPARE(storedBook(db, 1), stored);
    QVERIFY(recorder().boxes().isEmpty());
}

void RowsTest::idCellsCannotBeEdited_data() { kindRows(); }

void RowsTest::idCellsCannotBeEdited()
{
    QFETCH(int, kind);
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        QVERIFY(addBook(db, 1));
        QVERIFY(addRow(db, Kinds[kind].table, 1));
    }
    Quillstack w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTableWidget *t = tableOf(w, kind);
    // The list must be on the visible tab page, since a cell editor opened by a key needs a table
    // that is shown and can take input.
    w.form().tabWidget->setCurrentWidget(t->parentWidget());
    for (int c = 0; c < t->columnCount(); ++c) {
        // Columns 0 and 1 hold id and id_m, which tie the row to its record and its book; the
        // texts start at column 2.
        const bool editable = c >= 2;
        QCOMPARE(bool(t->item(0, c)->flags() & Qt::ItemIsEditable), editable);
        // The edit key opens a cell editor only on a text cell.
        t->setCurrentCell(0, c);
        QTest::keyClick(t, Qt::Key_F2);
        QLineEdit *editor = t->viewport()->findChild<QLineEdit *>();
        QCOMPARE(editor != nullptr, editable);
        if (editor) {
            // Qt removes a closed editor only later, from the event loop. Without the wait the
            // next column could find the old editor and count it as its own.
            QTest::keyClick(editor, Qt::Key_Escape);
            QTRY_VERIFY(!t->viewport()->findChild<QLineEdit *>());
        }
    }
}

void RowsTest::newRowWithoutStoredBook_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("bookDeleted");
    for (int k = 0; k < 3; ++k) {
        QTest::newRow(qPrintable(QStringLiteral("%1, empty catalogue").arg(Kinds[k].table))) << k << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, only book deleted").arg(Kinds[k].table))) << k << true;
    }
}

void RowsTest::newRowWithoutStoredBook()
{
    QFETCH(int, kind);
    QFETCH(bool, bookDeleted);
    QVERIFY(makeCatalogue());
    if (bookDeleted) {
        CheckDb db;
        QVERIFY(addBook(db, 4));
    }
    Quillstack w;
    if (bookDeleted) {
        w.form().pushButton_DEL->click();
        // The window keeps the id of the deleted book, so a New that trusted the number alone
        // would store a row for a book that no longer exists.
        QCOMPARE(w.recAkt(), 4);
    }
    w.form().lineEdit_Tytul->setText("typed");
    clickButton(w, Kinds[kind].newButton);
    CheckDb db;
    // All four tables must be empty: neither a row nor a book made from the typed title may have
    // been stored.
    QCOMPARE(snapshot(db), (QList<QList<QVariantList>>{{}, {}, {}, {}}));
    QCOMPARE(tableOf(w, kind)->rowCount(), 0);
    // The reload still ran and emptied the form.
    QCOMPARE(w.form().lineEdit_Tytul->text(), QString());
    QVERIFY(recorder().boxes().isEmpty());
}

void RowsTest::missingTable_data()
{
    QTest::addColumn<int>("missing");
    QTest::addColumn<QString>("button");
    for (int k = 0; k < 3; ++k) {
        QTest::newRow(qPrintable(QStringLiteral("%1, New").arg(Kinds[k].table))) << k << Kinds[k].newButton;
        QTest::newRow(qPrintable(QStringLiteral("%1, authors' Save").arg(Kinds[k].table))) << k << "pushButton";
    }
}

void RowsTest::missingTable()
{
    QFETCH(int, missing);
    QFETCH(QString, button);
    const QString table = Kinds[missing].table;
    QVERIFY(makeBookWithTwoRowsEach());
    Quillstack w;
    {
        // The table is dropped after the window has loaded it, so the widget still shows two rows
        // that the save will try to update.
        CheckDb db;
        QVERIFY(db.exec("DROP TABLE " + table));
    }
    for (int k = 0; k < 3; ++k)
        tableOf(w, k)->item(1, 2)->setText("edited");
    w.form().lineEdit_Tytul->setText("unsaved");
    clickButton(w, button);

    // The order follows the work done: New first fails to insert, then each of the two shown rows
    // fails to update, then the reload fails to read. New thus gives four boxes and Save three.
    QStringList titles;
    if (button == Kinds[missing].newButton)
        titles << "Fail new rec " + table;
    titles << "Fail " + table + " update"
           << "Fail " + table + " update"
           << "FAIL read rec " + table + " qry ";
    QCOMPARE(recorder().titles(), titles);
    for (int i = 0; i < titles.size() - 1; ++i)
        QVERIFY2(recorder().boxes()[i].text.contains("no such table: " + table),
                 qPrintable(recorder().boxes()[i].text));
    // The last box comes from the failed read and has a text of its own, without SQLite's message,
    // so the loop above stops before it.
    QCOMPARE(recorder().boxes().last().text, "query to " + table + " failed");
    for (const Box &b : recorder().boxes())
        QCOMPARE(b.parentAtShow, &w);

    CheckDb db;
    for (int k = 0; k < 3; ++k) {
        if (k == missing)
            continue;
        // One missing table must not hold up the others: their edited second rows are stored and
        // shown again after the reload.
        const QList<QStringList> rows = storedRows(db, Kinds[k].table, 1);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1][2], QString("edited"));
        QCOMPARE(shownRows(tableOf(w, k)), rows);
    }
    QCOMPARE(w.form().lineEdit_Tytul->text(), QString("tytul-1"));
}

void RowsTest::rowsWithoutItems()
{
    QVERIFY(makeBookWithTwoRowsEach());
    Quillstack w;
    w.form().pushButton_NEW->click();
    CheckDb db;
    // Taken after the press on pushButton_NEW, so only the calls to DelRow() and SaveRows() below
    // could make a difference.
    const auto before = snapshot(db);
    for (int k = 0; k < 3; ++k) {
        QTableWidget *t = tableOf(w, k);
        // The press leaves the row count at two, so a row can still be selected and DelRow() is
        // called with a selection in place. Neither it nor SaveRows() may change the stored rows.
        QCOMPARE(t->rowCount(), 2);
        t->selectRow(0);
        w.DelRow(RowKinds[k]);
    }
    w.SaveRows();
    QCOMPARE(snapshot(db), before);
    QVERIFY(recorder().boxes().isEmpty());
}

QTEST_MAIN(RowsTest)
#include "tst_rows.moc"

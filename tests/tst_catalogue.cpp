// Moving through the catalogue, loading and saving the current book, the book
// list, and adding and deleting books.
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include "catalogue/catalogue.h"
#include "datatoolrun.h"
#include "mainwindow/booklist.h"
#include "mainwindow/quillstack.h"
#include "testsupport.h"

using namespace qstest;

namespace {

// What addBook stores for a book when no field is overridden.
QStringList bookValues(int id)
{
    QStringList values;
    // The column name and the book id both go into the value, so id 3 gives "tytul-3", "gatunek-3"
    // and so on. No two fields of a book and no two books share a value, and a comparison fails if
    // fields are swapped or a row belongs to another book.
    for (const QString &c : bookColumns())
        values << QStringLiteral("%1-%2").arg(c).arg(id);
    return values;
}

// Builds one copy of the value for each of the 18 book fields, in a list that can be given to
// fillForm or compared with formValues and storedBook. The 18 must match the number of names in
// bookColumns(). same(QString()) stands for an emptied form, since Qt compares a null string and
// an empty one as equal.
QStringList same(const QString &value)
{
    QStringList values;
    for (int i = 0; i < 18; ++i)
        values << value;
    return values;
}

// Texts of one column of the book list, from the top row down. A row with too few cells gives an
// empty string, because value() does not fail on a bad index, so the result has one entry for each
// row.
QStringList listColumn(const Quillstack &w, int column)
{
    QStringList texts;
    const QTableWidget *list = w.form().tableWidget_BooksList;
    for (int r = 0; r < list->rowCount(); ++r)
        texts << rowTexts(list, r).value(column);
    return texts;
}

// Every row of the book list, cell by cell.
QList<QStringList> listRows(const Quillstack &w)
{
    QList<QStringList> rows;
    const QTableWidget *list = w.form().tableWidget_BooksList;
    for (int r = 0; r < list->rowCount(); ++r)
        rows << rowTexts(list, r);
    return rows;
}

// Asks SQLite for the storage class of each column of one book, such as "text" or "null", which
// the value alone may not reveal. An id that is not stored gives an empty list, because value(0)
// on no rows is an empty row.
QStringList types(CheckDb &db, int id)
{
    QStringList expr;
    for (const QString &c : bookColumns())
        expr << QStringLiteral("typeof(%1)").arg(c);
    QStringList out;
    for (const QVariant &v :
         db.rows(QStringLiteral("SELECT %1 FROM qskmain WHERE id = ?").arg(expr.join(", ")), {id}).value(0))
        out << v.toString();
    return out;
}

// The books, each with one row in every list when asked; false after a failure.
bool makeBooks(const QList<int> &ids, bool withRows = false)
{
    // The catalogue has to exist before the CheckDb opens it. The books get exactly the ids given,
    // in the order given, so tests can leave gaps between ids and tell an id from a position in
    // the list.
    if (!makeCatalogue())
        return false;
    CheckDb db;
    for (int id : ids) {
        if (!(withRows ? addBookWithRows(db, id) : addBook(db, id)))
            return false;
    }
    return true;
}

} // namespace

// Tests the window against a real database file. A test first prepares the catalogue, then
// constructs Quillstack, which loads a book and the list as it opens, drives it through its
// buttons, and finally reads the file through a separate CheckDb. Comparing form, list and file
// shows whether the three agree. Message boxes are collected by recorder(), so a test that expects
// no trouble ends by checking that none was shown.
class CatalogueTest : public TestCase
{
    Q_OBJECT

private slots:
    void navigation_data();
    void navigation();
    void navigationOnEmptyCatalogue_data();
    void navigationOnEmptyCatalogue();
    void setRecAktToUnstoredBook_data();
    void setRecAktToUnstoredBook();
    void moveFromUnstoredBook_data();
    void moveFromUnstoredBook();
    void rowReadFailure_data();
    void rowReadFailure();
    void operationFailure_data();
    void operationFailure();
    void roundTrip_data();
    void roundTrip();
    void newThenSaveStoresEmptyBook();
    void deleteRemovesOnlyItsRows();
    void deleteOnlyBook();
    void deleteOnEmptyCatalogue();
    void deleteWithoutRowTable_data();
    void deleteWithoutRowTable();
    void pendingBookStoredFirst_data();
    void pendingBookStoredFirst();
    void deleteDiscardsPendingBook();
    void bookListContents();
    void bookListShowsStoredValues_data();
    void bookListShowsStoredValues();
    void bookListClick_data();
    void bookListClick();
    void bookListRefresh();
    void bookListRefillStartsAfresh();
    void importedBooksAreShown();
    void bookListAfterChanges_data();
    void bookListAfterChanges();
    void recordNumberReadingList_data();
    void recordNumberReadingList();
    void listReadByTheFirstCount_data();
    void listReadByTheFirstCount();
};

void CatalogueTest::navigation_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("recNo");

    // The ids have gaps so that a book's id and its number in the catalogue differ: book 7 is the
    // second of three, so recAkt must be 7 while the record number field shows "2".
    const QList<int> three{3, 7, 12};
    QTest::newRow("next") << three << 3 << "pushButton_NEXT" << 7 << "2";
    // The two ends behave differently: next from the last book 12 goes round to 3, while previous
    // from the first book 3 stays on 3.
    QTest::newRow("next from last wraps to first") << three << 12 << "pushButton_NEXT" << 3 << "1";
    QTest::newRow("previous") << three << 12 << "pushButton_PREV" << 7 << "2";
    QTest::newRow("previous from first stays") << three << 3 << "pushButton_PREV" << 3 << "1";
    QTest::newRow("first") << three << 12 << "pushButton_FIRST" << 3 << "1";
    QTest::newRow("last") << three << 3 << "pushButton_LAST" << 12 << "3";
    // With a single book each of the four buttons has to end on that same book, still numbered 1
    // of 1.
    for (const char *button : {"pushButton_FIRST", "pushButton_PREV", "pushButton_NEXT", "pushButton_LAST"})
        QTest::newRow(qPrintable(QStringLiteral("one book, %1").arg(button)))
            << QList<int>{5} << 5 << button << 5 << "1";
}

void CatalogueTest::navigation()
{
    QFETCH(QList<int>, ids);
    QFETCH(int, start);
    QFETCH(QString, button);
    QFETCH(int, expected);
    QFETCH(QString, recNo);

    QVERIFY(makeBooks(ids, true));
    Quillstack w;
    w.SetRecAkt(QString::number(start));
    // The title is changed in the form only. Finding it in the file afterwards proves that the
    // move itself did the saving, as no save button is clicked.
    w.form().lineEdit_Tytul->setText("edited before the move");
    clickButton(w, button);

    QCOMPARE(w.recAkt(), expected);
    QCOMPARE(w.form().lineEdit__RecNo->text(), recNo);
    QCOMPARE(w.form().lineEdit_RecCount->text(), QString::number(ids.size()));
    CheckDb db;
    // The shown book is saved before every move, and no other book is touched.
    QCOMPARE(db.value("SELECT tytul FROM qskmain WHERE id = ?", {start}).toString(), QString("edited before the move"));
    // The start book is left out because its title has just been changed; the others must still
    // hold what addBook gave them.
    for (int id : ids)
        if (id != start)
            QCOMPARE(storedBook(db, id), bookValues(id));
    // The expected values are read from the file rather than taken from bookValues, because in the
    // rows where the move ends on the start book the form must show the edited title.
    QCOMPARE(formValues(w), storedBook(db, expected));
    // Cells 1 and 2 of an edition row are the id of the owning book and the edition date, so this
    // checks that the row tables follow the move as well as the form fields.
    QCOMPARE(rowTexts(w.form().tableWidget_Wydania, 0).mid(1, 2),
             (QStringList{QString::number(expected), QStringLiteral("data_wyd of %1").arg(expected)}));
    // A move does not refresh the list.
    QCOMPARE(listColumn(w, 1).value(ids.indexOf(start)), QStringLiteral("tytul-%1").arg(start));
    QVERIFY(recorder().boxes().isEmpty());
}

void CatalogueTest::navigationOnEmptyCatalogue_data()
{
    QTest::addColumn<QString>("button");
    for (const char *button : {"pushButton_FIRST", "pushButton_PREV", "pushButton_NEXT", "pushButton_LAST"})
        QTest::newRow(button) << button;
}

// With no book to save or to go to, a move must leave things alone: recAkt is 0, the typed title
// stays in the form, both number fields stay blank, and the text does not become a book.
void CatalogueTest::navigationOnEmptyCatalogue()
{
    QFETCH(QString, button);
    QVERIFY(makeCatalogue());
    Quillstack w;
    w.form().lineEdit_Tytul->setText("typed");
    clickButton(w, button);
    QCOMPARE(w.recAkt(), 0);
    QCOMPARE(w.form().lineEdit_Tytul->text(), QString("typed"));
    QCOMPARE(w.form().lineEdit__RecNo->text(), QString());
    QCOMPARE(w.form().lineEdit_RecCount->text(), QString());
    CheckDb db;
    QCOMPARE(db.count("qskmain"), 0);
    QVERIFY(recorder().boxes().isEmpty());
}

void CatalogueTest::setRecAktToUnstoredBook_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("recAkt");
    // Text that is no number leaves recAkt at 0, while a number is kept even if no such book is
    // stored any more.
    QTest::newRow("not a number") << "abc" << 0;
    QTest::newRow("deleted book") << "5" << 5;
}

void CatalogueTest::setRecAktToUnstoredBook()
{
    QFETCH(QString, id);
    QFETCH(int, recAkt);
    QVERIFY(makeBooks({1, 2, 5}, true));
    Quillstack w;
    {
        // The book is removed through a second connection while the window is open, so the window
        // is not told. The inner block closes this connection before the window is used again.
        CheckDb db;
        // The book's own table is keyed by id, and the three row tables point to their book with
        // id_m, hence the choice of column for each DELETE.
        for (const char *table : {"qskmain", "qska", "qskp", "qskb"})
            QVERIFY(db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = 5")
                                .arg(table, table == QLatin1String("qskmain") ? "id" : "id_m")));
    }
    // The window opened on book 1 with its one author. Without a row shown here, the zero row
    // counts further down would not prove that the tables were emptied.
    QCOMPARE(w.form().tableWidget_Autorzy->rowCount(), 1);
    w.SetRecAkt(id);
    QCOMPARE(w.recAkt(), recAkt);
    QCOMPARE(formValues(w), same(QString()));
    for (QTableWidget *t :
         {w.form().tableWidget_Autorzy, w.form().tableWidget_Wydania, w.form().tableWidget_BIBLIO_WypoIN})
        QCOMPARE(t->rowCount(), 0);
    // For a book that is not stored the number shown falls back to 1, while the count is the true
    // one: of books 1, 2 and 5 two are left.
    QCOMPARE(w.form().lineEdit__RecNo->text(), QString("1"));
    QCOMPARE(w.form().lineEdit_RecCount->text(), QString("2"));
    QVERIFY(recorder().boxes().isEmpty());
}

void CatalogueTest::moveFromUnstoredBook_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("next") << "pushButton_NEXT";
    QTest::newRow("previous") << "pushButton_PREV";
}

void CatalogueTest::moveFromUnstoredBook()
{
    QFETCH(QString, button);
    QVERIFY(makeBooks({1, 2}));
    Quillstack w;
    // Book 9 was never stored, so the window now stands on an id that has no row in the file.
    w.SetRecAkt("9");
    w.form().lineEdit_Tytul->setText("typed");
    clickButton(w, button);
    // Having no stored book to move from, both buttons end with recAkt 0 and an empty form, not on
    // book 1 or 2. The typed title is gone from the form and must not have reached either stored
    // book.
    QCOMPARE(w.recAkt(), 0);
    QCOMPARE(formValues(w), same(QString()));
    CheckDb db;
    QCOMPARE(storedBook(db, 1), bookValues(1));
    QCOMPARE(storedBook(db, 2), bookValues(2));
    QVERIFY(recorder().boxes().isEmpty());
}

void CatalogueTest::rowReadFailure_data()
{
    // The number picks both the table to drop from rowTables() and the widget that shows it, so
    // the widget list in rowReadFailure() must keep the order of rowTables().
    QTest::addColumn<int>("failing");
    QTest::newRow("authors") << 0;
    QTest::newRow("editions") << 1;
    QTest::newRow("borrows") << 2;
}

void CatalogueTest::rowReadFailure()
{
    QFETCH(int, failing);
    const QStringList tables = rowTables();
    QVERIFY(makeBooks({1, 2}, true));
    Quillstack w;
    const QList<QTableWidget *> widgets{w.form().tableWidget_Autorzy, w.form().tableWidget_Wydania,
                                        w.form().tableWidget_BIBLIO_WypoIN};
    {
        // The table is dropped only after the window has opened and filled its tables from book 1.
        // The failure then comes from the move, and there are old rows on screen to look at.
        CheckDb db;
        QVERIFY(db.exec("DROP TABLE " + tables[failing]));
    }
    clickButton(w, "pushButton_NEXT");

    // Exactly one box is expected: the other two row tables are read without complaint, and the
    // failing one is reported once. The title ends with a space, which is part of the comparison.
    QCOMPARE(recorder().titles(), QStringList{QStringLiteral("FAIL read rec %1 qry ").arg(tables[failing])});
    QCOMPARE(recorder().boxes()[0].text, QStringLiteral("query to %1 failed").arg(tables[failing]));
    QCOMPARE(recorder().boxes()[0].parentAtShow, &w);
    // A row table that cannot be read does not stop the move: the form and the record number
    // belong to book 2.
    QCOMPARE(w.form().lineEdit_Tytul->text(), QString("tytul-2"));
    QCOMPARE(w.form().lineEdit__RecNo->text(), QString("2"));
    // The failing table keeps the first book's rows; the others show the second book's.
    for (int k = 0; k < 3; ++k) {
        // Each book has one row in each list, so the row count is the same either way. Cell 1, the
        // owner's id, tells whose row is shown.
        QCOMPARE(widgets[k]->rowCount(), 1);
        QCOMPARE(rowTexts(widgets[k], 0).value(1), QString(k == failing ? "1" : "2"));
    }
}

void CatalogueTest::operationFailure_data()
{
    // Statements in beforeStart run before the window is constructed, those in afterStart once it
    // is open, so a row can choose whether opening the window or a later click fails. An expected
    // recAkt of 0 means that no book could be loaded.
    QTest::addColumn<QStringList>("beforeStart");
    QTest::addColumn<QStringList>("afterStart");
    QTest::addColumn<bool>("enterNewBook");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("recAkt");

    // No button is named, because the box already appears while the window opens.
    QTest::newRow("no book table at start-up")
        << QStringList{"DROP TABLE qskmain"} << QStringList{} << false << QString() << "FAIL read start rec"
        << "no such table: qskmain" << 0;
    // The trigger makes SQLite refuse each UPDATE with a text of its own, which the box must pass
    // on. The move is still carried out: from book 3 the window goes on to 7.
    QTest::newRow("save before a move fails")
        << QStringList{}
        << QStringList{"CREATE TRIGGER no_update BEFORE UPDATE ON qskmain BEGIN SELECT RAISE(ABORT, 'read-only "
                       "shelf'); END"}
        << false << "pushButton_NEXT"
        << "Fail REC qskmain SAVE"
        << "read-only shelf" << 7;
    // Inserts are refused, so the new book cannot be stored. The window then shows book 7, the
    // last one stored, rather than the book it was on before New.
    QTest::newRow("insert of a new book fails")
        << QStringList{}
        << QStringList{"CREATE TRIGGER no_insert BEFORE INSERT ON qskmain BEGIN SELECT RAISE(ABORT, 'shelf is "
                       "full'); END"}
        << true << "pushButton_SAVE"
        << "Fail Add new rec"
        << "shelf is full" << 7;
}

void CatalogueTest::operationFailure()
{
    QFETCH(QStringList, beforeStart);
    QFETCH(QStringList, afterStart);
    QFETCH(bool, enterNewBook);
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, recAkt);

    QVERIFY(makeBooks({3, 7}));
    {
        CheckDb db;
        for (const QString &sql : beforeStart)
            QVERIFY(db.exec(sql));
    }
    Quillstack w;
    {
        CheckDb db;
        for (const QString &sql : afterStart)
            QVERIFY(db.exec(sql));
    }
    // New comes before fillForm because it empties the form; the other way round the typed values
    // would be lost before the save.
    if (enterNewBook)
        clickButton(w, "pushButton_NEW");
    fillForm(w, same("typed"));
    if (!button.isEmpty())
        clickButton(w, button);

    QCOMPARE(recorder().titles(), QStringList{title});
    // The box only has to contain the expected words, since a database error text can carry more
    // wording around SQLite's own message.
    QVERIFY2(recorder().boxes()[0].text.contains(text), qPrintable(recorder().boxes()[0].text));
    QCOMPARE(recorder().boxes()[0].parentAtShow, &w);
    QCOMPARE(w.recAkt(), recAkt);
    // After each of these failures the window is out of the new-book state and New can be clicked
    // again, even where the insert was refused.
    QCOMPARE(w.newRec(), false);
    QVERIFY(w.form().pushButton_NEW->isEnabled());
    // Where the book table was dropped there is nothing to compare with. In the other rows the
    // form must show the stored book instead of the "typed" values, and both books must be
    // unchanged, with no third one added.
    if (recAkt != 0) {
        CheckDb db;
        QCOMPARE(formValues(w), bookValues(recAkt));
        QCOMPARE(storedBook(db, 3), bookValues(3));
        QCOMPARE(storedBook(db, 7), bookValues(7));
        QCOMPARE(db.count("qskmain"), 2);
    }
}

void CatalogueTest::roundTrip_data()
{
    QTest::addColumn<QString>("value");
    // When false, the value goes only into the description, opis, and the other fields keep
    // ordinary texts. Line breaks need this, since a single-line edit does not hold them as typed.
    QTest::addColumn<bool>("everyField");
    QTest::addColumn<bool>("byMove");

    const QList<std::tuple<const char *, QString, bool>> values{
        {"apostrophe", "O'Reilly's 'quoted'", true},
        {"double quote", "say \"hi\"", true},
        {"percent", "100% _under_ %", true},
        {"backslash", "C:\\books\\new\\", true},
        {"semicolon", "x'; DROP TABLE qskmain; --", true},
        {"Polish letters", QString::fromUtf8("Zażółć gęślą jaźń ŁÓDŹ"), true},
        {"emoji", QString::fromUtf8("\xF0\x9F\x93\x9A books \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"), true},
        {"markup", "<b>bold</b> &amp; <i>x</i>", true},
        {"all empty", QString(""), true},
        {"multi-line description", "first line\nsecond line\n\n    indented\n", false},
        {"1 MB description", QString(1 << 20, QLatin1Char('q')), false},
    };
    // Each value is tested twice, because a book can be stored by the save button or by moving
    // away from it, and both ways must keep the text exactly.
    for (const auto &v : values) {
        QTest::newRow(qPrintable(QStringLiteral("save, %1").arg(std::get<0>(v))))
            << std::get<1>(v) << std::get<2>(v) << false;
        QTest::newRow(qPrintable(QStringLiteral("move, %1").arg(std::get<0>(v))))
            << std::get<1>(v) << std::get<2>(v) << true;
    }
}

void CatalogueTest::roundTrip()
{
    QFETCH(QString, value);
    QFETCH(bool, everyField);
    QFETCH(bool, byMove);

    QVERIFY(makeBooks({1, 2}));
    Quillstack w;
    // In the description-only rows the list starts from what book 1 already holds, so one
    // comparison of the whole book also shows that the other fields did not change.
    QStringList typed = everyField ? same(value) : bookValues(1);
    typed[bookColumns().indexOf("opis")] = value;
    fillForm(w, typed);
    if (byMove) {
        // Next saves book 1 and loads book 2; previous then loads book 1 again. The form compared
        // below is therefore filled from the file and is not just the text left over from typing.
        clickButton(w, "pushButton_NEXT");
        QCOMPARE(w.recAkt(), 2);
        clickButton(w, "pushButton_PREV");
    } else {
        clickButton(w, "pushButton_SAVE");
    }
    QCOMPARE(w.recAkt(), 1);
    CheckDb db;
    QCOMPARE(storedBook(db, 1), typed);
    // Each column must be stored as text. For the "all empty" rows this is what tells an empty
    // string from NULL, which would look the same in the form.
    QCOMPARE(types(db, 1), same("text"));
    QCOMPARE(formValues(w), typed);
    QVERIFY(recorder().boxes().isEmpty());
}

void CatalogueTest::newThenSaveStoresEmptyBook()
{
    QVERIFY(makeBooks({3, 7}, true));
    Quillstack w;
    clickButton(w, "pushButton_NEW");
    // New by itself stores nothing: it sets newRec, disables its own button and empties the form.
    // recAkt, the record number and the list still belong to book 3 until the save.
    QVERIFY(w.newRec());
    QVERIFY(!w.form().pushButton_NEW->isEnabled());
    QCOMPARE(w.recAkt(), 3);
    QCOMPARE(formValues(w), same(QString()));
    // The row tables keep their rows, without items.
    QCOMPARE(w.form().tableWidget_Autorzy->rowCount(), 1);
    QCOMPARE(w.form().tableWidget_Autorzy->item(0, 0), nullptr);
    QCOMPARE(w.form().lineEdit__RecNo->text(), QString("1"));
    QCOMPARE(listColumn(w, 0), (QStringList{"3", "7"}));

    clickButton(w, "pushButton_SAVE");
    QCOMPARE(w.newRec(), false);
    QVERIFY(w.form().pushButton_NEW->isEnabled());
    // The new book gets the id after the highest one, 7, and becomes the current book, so the
    // record number changes from 1 to 3.
    QCOMPARE(w.recAkt(), 8);
    CheckDb db;
    QCOMPARE(storedBook(db, 8), same(QString()));
    // Fields left empty are stored as empty strings, not as NULL; the comparison of the texts
    // alone could not tell them apart.
    QCOMPARE(types(db, 8), same("text"));
    // The new book has no authors, so the row left on screen by New is gone once the saved book
    // has been loaded.
    QCOMPARE(w.form().tableWidget_Autorzy->rowCount(), 0);
    QCOMPARE(listColumn(w, 0), (QStringList{"3", "7", "8"}));
    QCOMPARE(w.form().lineEdit__RecNo->text(), QString("3"));
    QCOMPARE(w.form().lineEdit_RecCount->text(), QString("3"));
    QVERIFY(recorder().boxes().isEmpty());
}

void CatalogueTest::deleteRemovesOnlyItsRows()
{
    QVERIFY(makeBooks({1, 2, 3}, true));
    Quillstack w;
    w.SetRecAkt("2");
    clickButton(w, "pushButton_DEL");
    CheckDb db;
    // Each row table had one row for each of the three books. The owners left, 1 and 3, show both
    // that the rows of book 2 went and that its neighbours kept theirs.
    for (const QString &table : rowTables()) {
        QList<int> owners;
        for (const QVariantList &row : db.rows("SELECT id_m FROM " + table + " ORDER BY id"))
            owners << row[0].toInt();
        QCOMPARE(owners, (QList<int>{1, 3}));
    }
    QCOMPARE(storedBook(db, 2), QStringList());
    QCOMPARE(storedBook(db, 1), bookValues(1));
    QCOMPARE(storedBook(db, 3), bookValues(3));
    // After deleting book 2 the window goes to the first book, not to the next one, which would be
    // 3.
    QCOMPARE(w.recAkt(), 1);
    QCOMPARE(formValues(w), bookValues(1));
    QCOMPARE(listColumn(w, 0), (QStringList{"1", "3"}));
    QCOMPARE(w.form().lineEdit__RecNo->text(), QString("1"));
    QCOMPARE(w.form().lineEdit_RecCount->text(), QString("2"));
    QVERIFY(recorder().boxes().isEmpty());
}

void CatalogueTest::deleteOnlyBook()
{
    QVERIFY(makeBooks({4}, true));
    Quillstack w;
    w.form().lineEdit_Tytul->setText("typed before delete");
    clickButton(w, "pushButton_DEL");
    {
        CheckDb db;
        for (const QString &table : QStringList{"qskmain", "qska", "qskp", "qskb"})
            QCOMPARE(db.count(table), 0);
    }
    // With no book left to load, the form is not emptied: it still shows book 4 with the typed
    // title, and recAkt stays 4. Only the count and the list show that the catalogue is empty.
    // Index 0 is the title, the first of the book columns.
    QStringList shown = bookValues(4);
    shown[0] = "typed before delete";
    QCOMPARE(formValues(w), shown);
    QCOMPARE(w.recAkt(), 4);
    QCOMPARE(w.form().lineEdit_RecCount->text(), QString("0"));
    QCOMPARE(w.form().tableWidget_BooksList->rowCount(), 0);

    // The deleted id is not given to the next book.
    clickButton(w, "pushButton_NEW");
    clickButton(w, "pushButton_SAVE");
    // Counting from the highest stored id would give 1 here, because the table is empty. The
    // expected 5 means that the deleted id 4 still counts.
    QCOMPARE(w.recAkt(), 5);
    CheckDb db;
    QCOMPARE(db.value("SELECT group_concat(id) FROM qskmain").toString(), QString("5"));
    QVERIFY(recorder().boxes().isEmpty());
}

void CatalogueTest::deleteOnEmptyCatalogue()
{
    QVERIFY(makeCatalogue());
    Quillstack w;
    w.form().lineEdit_Tytul->setText("typed");
    clickButton(w, "pushButton_DEL");
    QCOMPARE(w.form().lineEdit_Tytul->text(), QString("typed"));
    // The count field stays blank because nothing was deleted and so nothing was counted again.
    // After deleting the only book it shows "0" instead.
    QCOMPARE(w.form().lineEdit_RecCount->text(), QString());
    CheckDb db;
    QCOMPARE(db.count("qskmain"), 0);
    QVERIFY(recorder().boxes().isEmpty());
}

void CatalogueTest::deleteWithoutRowTable_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("refusing"); // a table whose rows will not go
    QTest::addColumn<bool>("deleted");
    // A missing row table must not keep a book from being deleted, whichever of the lists it is.
    for (const QString &table : rowTables())
        QTest::newRow(qPrintable(QStringLiteral("no %1").arg(table))) << table << QString() << true;
    // Still one transaction: a list that cannot be emptied keeps the book and all its rows.
    QTest::newRow("no qska, borrows refuse") << "qska"
                                             << "qskb" << false;
}

void CatalogueTest::deleteWithoutRowTable()
{
    QFETCH(QString, missing);
    QFETCH(QString, refusing);
    QFETCH(bool, deleted);

    QVERIFY(makeBooks({1, 2, 3}, true));
    Quillstack w;
    {
        CheckDb db;
        QVERIFY(db.exec("DROP TABLE " + missing));
        // The trigger aborts each DELETE on this table, so the rows of the lists can be removed
        // only in part. The table is a different one from the missing one, which gives both
        // conditions in the same delete.
        if (!refusing.isEmpty())
            QVERIFY(
                db.exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'kept'); END")
                            .arg(refusing)));
    }
    w.SetRecAkt("2");
    // Going to book 2 already reports the missing list once. Clearing the recorder leaves only
    // what the delete and its reload show.
    recorder().clear();
    clickButton(w, "pushButton_DEL");

    CheckDb db;
    QCOMPARE(storedBook(db, 2), deleted ? QStringList() : bookValues(2));
    QCOMPARE(storedBook(db, 1), bookValues(1));
    QCOMPARE(storedBook(db, 3), bookValues(3));
    // If the delete is refused, the rows of book 2 must still be there in each remaining list,
    // including any that could have been removed before the refusal.
    const QList<int> owners = deleted ? QList<int>{1, 3} : QList<int>{1, 2, 3};
    for (const QString &table : rowTables()) {
        if (table == missing)
            continue;
        QList<int> stored;
        for (const QVariantList &row : db.rows("SELECT id_m FROM " + table + " ORDER BY id"))
            stored << row[0].toInt();
        QCOMPARE(stored, owners);
    }
    QCOMPARE(listColumn(w, 0).size(), owners.size());
    // The window ends on the first book whether or not book 2 was deleted, so recAkt alone does
    // not tell the two outcomes apart; the file and the number of list rows do.
    QCOMPARE(w.recAkt(), 1);
    // The reload after the delete reports the missing list as every read of it does.
    QCOMPARE(recorder().titles(), QStringList{"FAIL read rec " + missing + " qry "});
}

void CatalogueTest::pendingBookStoredFirst_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("recAkt");
    QTest::addColumn<QString>("recNo");
    QTest::addColumn<QString>("newRowTable");

    // The catalogue holds 3 and 7, and the pending book is stored as 8 before the operation runs.
    // The move therefore starts from 8: previous gives 7, and next wraps round to 3.
    QTest::newRow("first") << "pushButton_FIRST" << 3 << "1" << QString();
    QTest::newRow("previous") << "pushButton_PREV" << 7 << "2" << QString();
    QTest::newRow("next") << "pushButton_NEXT" << 3 << "1" << QString();
    QTest::newRow("last") << "pushButton_LAST" << 8 << "3" << QString();
    // The row buttons act on the stored book; a New adds its row to that book.
    const QList<QPair<QString, QString>> rowButtons{
        {"pushButton_AUT_NOWY", "qska"},    {"pushButton_AUT_USUN", ""},    {"pushButton", ""},
        {"pushButton_WYD_NOWY", "qskp"},    {"pushButton_WYD_USUN", ""},    {"pushButton_PUB_SAVE", ""},
        {"pushButton_BIBLIO_Nowy", "qskb"}, {"pushButton_BIBLIO_USUN", ""}, {"pushButton_B_SAVE", ""}};
    for (const auto &b : rowButtons)
        QTest::newRow(qPrintable(b.first)) << b.first << 8 << "3" << b.second;
    QTest::newRow("book list click") << "list" << 7 << "2" << QString();
    QTest::newRow("search jump") << "search" << 7 << "2" << QString();
}

void CatalogueTest::pendingBookStoredFirst()
{
    QFETCH(QString, operation);
    QFETCH(int, recAkt);
    QFETCH(QString, recNo);
    QFETCH(QString, newRowTable);

    QVERIFY(makeBooks({3, 7}, true));
    Quillstack w;
    w.show();
    // The window has to be on screen before a list cell can be clicked with the mouse.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    clickButton(w, "pushButton_NEW");
    QStringList pending;
    // Each field gets a text of its own, so a value stored in the wrong column would show up.
    for (const QString &c : bookColumns())
        pending << "pending " + c;
    fillForm(w, pending);

    // Row 1 of the list is book 7, the same book the search jump opens through SetRecAkt. Any
    // other operation is the name of a button.
    if (operation == "list")
        clickCell(w.form().tableWidget_BooksList, 1, 1);
    else if (operation == "search")
        w.SetRecAkt("7");
    else
        clickButton(w, operation);

    CheckDb db;
    QCOMPARE(storedBook(db, 8), pending);
    QCOMPARE(storedBook(db, 3), bookValues(3));
    QCOMPARE(storedBook(db, 7), bookValues(7));
    QCOMPARE(w.newRec(), false);
    QVERIFY(w.form().pushButton_NEW->isEnabled());
    QCOMPARE(w.recAkt(), recAkt);
    QCOMPARE(formValues(w), storedBook(db, recAkt));
    // A plain move leaves the list as it was, but storing a pending book adds it to the list,
    // whichever operation caused the storing.
    QCOMPARE(listColumn(w, 0), (QStringList{"3", "7", "8"}));
    QCOMPARE(w.form().lineEdit__RecNo->text(), recNo);
    QCOMPARE(w.form().lineEdit_RecCount->text(), QString("3"));
    // Only the New button of a list may leave a row for book 8, and only in its own table; in the
    // other tables the count must be 0.
    for (const QString &table : rowTables())
        QCOMPARE(db.value("SELECT count(*) FROM " + table + " WHERE id_m = 8").toInt(), table == newRowTable ? 1 : 0);
    QVERIFY(recorder().boxes().isEmpty());
}

void CatalogueTest::deleteDiscardsPendingBook()
{
    QVERIFY(makeBooks({3, 7}, true));
    Quillstack w;
    clickButton(w, "pushButton_NEW");
    fillForm(w, same("pending"));
    // While a new book is pending, delete drops that book and nothing else. Book 3, which recAkt
    // still names, must not be deleted; it is loaded again with its author row.
    clickButton(w, "pushButton_DEL");
    QCOMPARE(w.newRec(), false);
    QVERIFY(w.form().pushButton_NEW->isEnabled());
    QCOMPARE(w.recAkt(), 3);
    QCOMPARE(formValues(w), bookValues(3));
    QCOMPARE(w.form().tableWidget_Autorzy->rowCount(), 1);
    CheckDb db;
    QCOMPARE(db.value("SELECT group_concat(id) FROM qskmain").toString(), QString("3,7"));
    QCOMPARE(storedBook(db, 3), bookValues(3));
    // One author row for each of the books 3 and 7.
    QCOMPARE(db.count("qska"), 2);
    QVERIFY(recorder().boxes().isEmpty());
}

void CatalogueTest::bookListContents()
{
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        // The books are added out of order, yet the list must run 3, 7, 12. Sorting the ids as
        // text would put 12 first.
        QVERIFY(addBook(db, 12, {{"tytul", "Solaris"}, {"gatunek", "sf"}, {"rok_wyd", "1961"}}));
        QVERIFY(addBook(db, 3, {{"tytul", ""}, {"gatunek", ""}, {"rok_wyd", ""}}));
        QVERIFY(addBook(db, 7, {{"tytul", QString::fromUtf8("Lalka")}, {"gatunek", "novel"}, {"rok_wyd", "1890"}}));
    }
    Quillstack w;
    const QTableWidget *list = w.form().tableWidget_BooksList;
    QCOMPARE(list->columnCount(), 4);
    QCOMPARE(list->rowCount(), 3);
    QCOMPARE(rowTexts(list, 0), (QStringList{"3", "", "", ""}));
    QCOMPARE(rowTexts(list, 1), (QStringList{"7", "Lalka", "novel", "1890"}));
    QCOMPARE(rowTexts(list, 2), (QStringList{"12", "Solaris", "sf", "1961"}));
}

// The list is read straight from SQLite, not through the Qt driver, yet must
// show every stored value as the driver reads it: numbers, bytes and NULL as
// well as text, and bytes that are not UTF-8 as SQLite turns them into UTF-16.
void CatalogueTest::bookListShowsStoredValues_data()
{
    QTest::addColumn<QString>("value"); // an SQL expression
    QTest::newRow("text") << "'Lalka'";
    QTest::newRow("empty") << "''";
    QTest::newRow("null") << "NULL";
    QTest::newRow("integer") << "1961";
    QTest::newRow("negative integer") << "-9223372036854775808";
    QTest::newRow("real") << "1961.0";
    QTest::newRow("real fraction") << "0.1";
    QTest::newRow("huge real") << "-1e300";
    QTest::newRow("blob") << "X'416200FF'";
    // CAST of a blob to TEXT keeps the bytes as they are, so a row can store text that is not
    // valid UTF-8, which an ordinary string literal in this source could not express reliably.
    QTest::newRow("polish") << "CAST(X'C582C3B3647A' AS TEXT)";
    QTest::newRow("four bytes") << "CAST(X'F09F9880' AS TEXT)";
    QTest::newRow("nul inside") << "CAST(X'410042' AS TEXT)";
    QTest::newRow("byte order mark") << "CAST(X'EFBBBF41' AS TEXT)";
    QTest::newRow("overlong") << "CAST(X'C0AF41' AS TEXT)";
    QTest::newRow("lone continuation") << "CAST(X'4180' AS TEXT)";
    QTest::newRow("stray continuation") << "CAST(X'C3A98041' AS TEXT)";
    QTest::newRow("cut short") << "CAST(X'41E282' AS TEXT)";
    QTest::newRow("surrogate") << "CAST(X'EDA08041' AS TEXT)";
    QTest::newRow("U+FFFE") << "CAST(X'EFBFBE' AS TEXT)";
    QTest::newRow("beyond U+10FFFF") << "CAST(X'F4908080' AS TEXT)";
    QTest::newRow("latin-1") << "CAST(X'4CF36464' AS TEXT)";
}

void CatalogueTest::bookListShowsStoredValues()
{
    QFETCH(QString, value);
    QVERIFY(makeCatalogue());
    CheckDb db;
    // Twice, so that the second book repeats the first one's texts.
    for (int id : {4, 9})
        QVERIFY(db.exec(QStringLiteral("INSERT INTO qskmain (id, tytul, gatunek, rok_wyd) VALUES (%1, %2, %2, %2)")
                            .arg(id)
                            .arg(value)));
    // The expected text is what the Qt driver makes of the stored value, not a text written out
    // here, because the rule is that list and driver agree, also on malformed bytes.
    const QVariant stored = db.value(QStringLiteral("SELECT tytul FROM qskmain WHERE id = 4"));
    Quillstack w;
    const QTableWidget *list = w.form().tableWidget_BooksList;
    QCOMPARE(list->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        // Column 0 is the id, so the comparison starts at 1 and covers title, genre and year.
        for (int column = 1; column < 4; ++column)
            QCOMPARE(list->item(row, column)->text(), stored.toString());
    }
}

void CatalogueTest::bookListClick_data()
{
    // A click in any of the four columns must open the book of that row, not only a click on its
    // id.
    QTest::addColumn<int>("column");
    QTest::newRow("ID") << 0;
    QTest::newRow("Tytul") << 1;
    QTest::newRow("Gatunek") << 2;
    QTest::newRow("Premiera") << 3;
}

void CatalogueTest::bookListClick()
{
    QFETCH(int, column);
    QVERIFY(makeBooks({3, 7, 12}, true));
    Quillstack w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.form().lineEdit_Tytul->setText("not saved by a click");
    // Row 1 is book 7. Unlike the move buttons, a click on the list does not save the form first,
    // so the title typed for book 3 is lost and the file keeps the old one.
    clickCell(w.form().tableWidget_BooksList, 1, column);
    QCOMPARE(w.recAkt(), 7);
    QCOMPARE(formValues(w), bookValues(7));
    QCOMPARE(rowTexts(w.form().tableWidget_Autorzy, 0).value(1), QString("7"));
    QCOMPARE(w.form().lineEdit__RecNo->text(), QString("2"));
    CheckDb db;
    QCOMPARE(storedBook(db, 3), bookValues(3));
    QVERIFY(recorder().boxes().isEmpty());
}

void CatalogueTest::bookListRefresh()
{
    QVERIFY(makeBooks({3, 7}));
    Quillstack w;
    w.form().lineEdit_Tytul->setText("renamed");
    // The move saves "renamed" to the file, but the list keeps "tytul-3" until the save on book 7
    // refreshes it. The delete then removes book 7, the current one, and leaves 3.
    clickButton(w, "pushButton_NEXT");
    QCOMPARE(listColumn(w, 1), (QStringList{"tytul-3", "tytul-7"}));
    clickButton(w, "pushButton_SAVE");
    QCOMPARE(listColumn(w, 1), (QStringList{"renamed", "tytul-7"}));
    clickButton(w, "pushButton_DEL");
    QCOMPARE(listColumn(w, 0), QStringList{"3"});
    QVERIFY(recorder().boxes().isEmpty());
}

// A refill shows the catalogue as it is, and like a fresh list nothing is
// selected and it starts at the top, however far the user had scrolled.
void CatalogueTest::bookListRefillStartsAfresh()
{
    // With 80 books the list is longer than its view, so it can be scrolled; the check that the
    // scroll bar is above 0 confirms this before the refill.
    QList<int> ids;
    for (int id = 1; id <= 80; ++id)
        ids << id;
    QVERIFY(makeBooks(ids));
    Quillstack w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTableWidget *list = w.form().tableWidget_BooksList;
    list->scrollToBottom();
    // Row 79 is the last row and holds book 80. The click makes that book current and also leaves
    // a selection, which the refill has to remove.
    clickCell(w.form().tableWidget_BooksList, 79, 2);
    QCOMPARE(w.recAkt(), 80);
    QVERIFY(list->verticalScrollBar()->value() > 0);
    QVERIFY(!list->selectedItems().isEmpty());

    w.form().lineEdit_Tytul->setText("renamed");
    // Saving refills the list. The row count stays 80 and the last row has the new title, while
    // the selection, the current cell and the scroll position are back to those of a new list.
    clickButton(w, "pushButton_SAVE");
    QCOMPARE(list->rowCount(), 80);
    QCOMPARE(rowTexts(list, 79), (QStringList{"80", "renamed", "gatunek-80", "rok_wyd-80"}));
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(list->currentItem(), nullptr);
    QCOMPARE(list->verticalScrollBar()->value(), 0);

    clickButton(w, "pushButton_NEW");
    w.form().lineEdit_Tytul->setText("new one");
    clickButton(w, "pushButton_SAVE");
    QCOMPARE(list->rowCount(), 81);
    QCOMPARE(rowTexts(list, 80), (QStringList{"81", "new one", "", ""}));

    // Deletes book 1 from the top, so the rows below move up by one: row 0 becomes book 2, and of
    // 81 rows 80 are left, with book 81 now in row 79.
    clickCell(w.form().tableWidget_BooksList, 0, 0);
    clickButton(w, "pushButton_DEL");
    QCOMPARE(list->rowCount(), 80);
    QCOMPARE(list->item(0, 0)->text(), QString("2"));
    QCOMPARE(list->item(79, 0)->text(), QString("81"));
}

// What quillstack-data imports, the window shows, lists and all.
void CatalogueTest::importedBooksAreShown()
{
    QVERIFY(makeCatalogue());
    // The two books are unlike on purpose: the first has two authors and a borrow, the second only
    // an edition. Each of the three lists is thus filled by one of them.
    QVERIFY(writeFile("in.json", "{\"format\": {\"name\": \"quillstack-data\", \"version\": 1}, \"books\": [\n"
                                 "{\"title\": \"First\", \"genre\": \"Novel\", \"authors\": [{\"name\": \"Ann\", "
                                 "\"nationality\": \"PL\"}, {\"name\": \"Bo\"}], \"borrows\": [{\"person\": "
                                 "\"Cy\"}]},\n{\"title\": \"Second\", \"editions\": [{\"date\": \"1999\"}]}]}"));
    // The import has to be finished before the window is constructed, as the window reads the
    // catalogue when it opens.
    QCOMPARE(runDataTool({"import", "in.json"}).code, 0);

    Quillstack w;
    w.show();
    const auto *list = child<QTableWidget>(w, "tableWidget_BooksList");
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(rowTexts(list, 0).mid(1, 2), (QStringList{"First", "Novel"}));
    QCOMPARE(rowTexts(list, 1)[1], QStringLiteral("Second"));
    QCOMPARE(formValues(w)[0], QStringLiteral("First"));
    const auto *authors = child<QTableWidget>(w, "tableWidget_Autorzy");
    QCOMPARE(authors->rowCount(), 2);
    // The first two cells of an author row are ids, so name and nationality are cells 2 and 3.
    QCOMPARE(rowTexts(authors, 0).mid(2, 2), (QStringList{"Ann", "PL"}));
    QCOMPARE(child<QTableWidget>(w, "tableWidget_BIBLIO_WypoIN")->rowCount(), 1);
    // The import chooses the ids, so the id of the second book is taken from its list row and not
    // assumed.
    w.SetRecAkt(rowTexts(list, 1)[0]);
    QCOMPARE(formValues(w)[0], QStringLiteral("Second"));
    QCOMPARE(child<QTableWidget>(w, "tableWidget_Wydania")->rowCount(), 1);
    QVERIFY(recorder().boxes().isEmpty());
}

// After an operation the list reads again only the books the window changed,
// unless the file shows another program's change too: either way it must end
// as a list read afresh.
void CatalogueTest::bookListAfterChanges_data()
{
    QTest::addColumn<QStringList>(
        "steps"); // window buttons, "title:TEXT", "author row", or "sql:" another program runs

    QTest::newRow("book edited") << QStringList{"title:edited", "pushButton_SAVE"};
    QTest::newRow("saved unchanged") << QStringList{"pushButton_SAVE"};
    // The first title is saved by the move, which does not refresh the list, so the save on the
    // second book has two changed books to bring into it.
    QTest::newRow("edited, moved on, another edited")
        << QStringList{"title:first", "pushButton_NEXT", "title:second", "pushButton_SAVE"};
    QTest::newRow("new book") << QStringList{"pushButton_NEW", "title:new", "pushButton_SAVE"};
    QTest::newRow("two new books") << QStringList{"pushButton_NEW", "title:one", "pushButton_SAVE",
                                                  "pushButton_NEW", "title:two", "pushButton_SAVE"};
    // The move stores the new book, and the later save changes a different one, so the list must
    // show an added book and an edited one.
    QTest::newRow("new book saved by a move")
        << QStringList{"pushButton_NEW", "title:new", "pushButton_FIRST", "title:edited", "pushButton_SAVE"};
    QTest::newRow("book deleted") << QStringList{"pushButton_NEXT", "pushButton_DEL"};
    QTest::newRow("last book deleted, one added")
        << QStringList{"pushButton_LAST", "pushButton_DEL", "pushButton_NEW", "title:new", "pushButton_SAVE"};
    // The author row changes a table that the list does not show, followed by a change to the book
    // itself.
    QTest::newRow("rows changed") << QStringList{"author row", "title:edited", "pushButton_SAVE"};
    // The change is made to book 12 while the window only saves book 3. Reading again just the
    // window's own book would miss it.
    QTest::newRow("another program's edit")
        << QStringList{"sql:UPDATE qskmain SET tytul = 'elsewhere' WHERE id = 12", "pushButton_SAVE"};
    QTest::newRow("another program's edit beside one")
        << QStringList{"title:edited", "sql:UPDATE qskmain SET gatunek = 'elsewhere' WHERE id = 7", "pushButton_SAVE"};
    QTest::newRow("another program's book") << QStringList{
        "sql:INSERT INTO qskmain (id, tytul) VALUES (20, 'elsewhere')", "title:edited", "pushButton_SAVE"};
    // Book 1 sorts before all the others, so each existing row moves down while the window adds a
    // book at the end.
    QTest::newRow("another program's book before the others")
        << QStringList{"sql:INSERT INTO qskmain (id, tytul) VALUES (1, 'elsewhere')", "pushButton_NEW", "title:new",
                       "pushButton_SAVE"};
    QTest::newRow("another program's delete")
        << QStringList{"sql:DELETE FROM qskmain WHERE id = 7", "title:edited", "pushButton_SAVE"};
    QTest::newRow("another program's author row")
        << QStringList{"sql:INSERT INTO qska (id_m, imie_nazw) VALUES (3, 'elsewhere')", "pushButton_SAVE"};
    // In WAL mode a commit goes to a separate log first, so the database file itself need not show
    // that another program has changed something. The list must still come out right.
    QTest::newRow("WAL mode") << QStringList{"sql:PRAGMA journal_mode = WAL",
                                             "sql:UPDATE qskmain SET tytul = 'elsewhere' WHERE id = 12", "title:edited",
                                             "pushButton_SAVE"};
}

void CatalogueTest::bookListAfterChanges()
{
    QFETCH(QStringList, steps);
    QVERIFY(makeBooks({3, 7, 12}));
    Quillstack w;
    for (const QString &step : steps) {
        // A step is told by its prefix: six characters are cut from "title:" and four from "sql:".
        // Anything else, apart from "author row", is taken as the name of a button.
        if (step.startsWith("title:")) {
            w.form().lineEdit_Tytul->setText(step.mid(6));
        } else if (step == "author row") {
            clickButton(w, "pushButton_AUT_NOWY");
        } else if (step.startsWith("sql:")) {
            // A connection of its own plays the other program. It is closed at the end of the
            // step, before the window acts again.
            CheckDb other;
            QVERIFY2(other.exec(step.mid(4)), qPrintable(step));
        } else {
            clickButton(w, step);
        }
    }
    // The new window reads its whole list from the file, so it serves as the reference for the
    // list that was kept up to date step by step. It must be opened after the last step.
    const Quillstack fresh;
    QCOMPARE(listRows(w), listRows(fresh));
    QVERIFY2(recorder().boxes().isEmpty(), qPrintable(recorder().listed()));
}

// Counting the books while reading the list must give what the count alone
// gives, whatever the table holds; the list comes with it only when the
// count could come from it and the list can be stamped.
void CatalogueTest::recordNumberReadingList_data()
{
    QTest::addColumn<QStringList>("setup"); // statements run before the books are added
    QTest::addColumn<QStringList>("ids");   // SQL values, one book each
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("listed");

    const QStringList three{"3", "7", "12"};
    // The ids asked for cover each place a number can have relative to the stored ones, including
    // 8, 1 and 99, which are not stored, and a table with no books.
    QTest::newRow("first") << QStringList{} << three << 3 << true;
    QTest::newRow("middle") << QStringList{} << three << 7 << true;
    QTest::newRow("last") << QStringList{} << three << 12 << true;
    QTest::newRow("between two") << QStringList{} << three << 8 << true;
    QTest::newRow("before all") << QStringList{} << three << 1 << true;
    QTest::newRow("after all") << QStringList{} << three << 99 << true;
    QTest::newRow("no book") << QStringList{} << QStringList{} << 3 << true;
    QTest::newRow("WAL mode") << QStringList{"PRAGMA journal_mode = WAL"} << three << 7 << false;
    // Replaces the book table with one whose columns are chosen by the row. Without a type or
    // primary key on id, SQLite accepts repeated, text, real and NULL ids, which the following
    // rows need.
    const auto remade = [](const QString &columns) {
        return QStringList{"DROP TABLE qskmain", "CREATE TABLE qskmain (" + columns + ")"};
    };
    const QStringList plain = remade("id, tytul, gatunek, rok_wyd");
    QTest::newRow("ids repeated") << plain << QStringList{"7", "3", "7"} << 7 << false;
    QTest::newRow("ids as text") << plain << QStringList{"'12'", "'3'"} << 3 << false;
    QTest::newRow("ids as reals") << plain << QStringList{"3.0", "7.5"} << 3 << false;
    QTest::newRow("a NULL id") << plain << QStringList{"NULL", "3"} << 3 << false;
    // Counting needs only the ids and still works here, but the list cannot be read without its
    // genre column, so none is returned.
    QTest::newRow("no genre column") << remade("id integer primary key, tytul, rok_wyd") << three << 7 << false;
}

void CatalogueTest::recordNumberReadingList()
{
    QFETCH(QStringList, setup);
    QFETCH(QStringList, ids);
    QFETCH(int, id);
    QFETCH(bool, listed);
    QVERIFY(makeCatalogue());
    {
        // The setup runs before the inserts, because some rows replace the table that the books go
        // into. The block closes the connection before the catalogue is used.
        CheckDb db;
        for (const QString &statement : setup)
            QVERIFY2(db.exec(statement), qPrintable(statement));
        for (const QString &value : ids)
            QVERIFY(db.exec(QStringLiteral("INSERT INTO qskmain (id, tytul) VALUES (%1, 'title')").arg(value)));
    }
    Catalogue catalogue;
    // The plain count serves as the expected result, so the rows do not have to state count or
    // position; they only say whether a list must come along.
    const Result<RecordNumber> alone = catalogue.recordNumber(id);
    std::optional<BookListRows> list;
    const Result<RecordNumber> reading = catalogue.recordNumberReadingList(id, list);
    QVERIFY(alone.ok());
    QCOMPARE(reading.code, alone.code);
    QCOMPARE(reading.value.count, alone.value.count);
    QCOMPARE(reading.value.stored, alone.value.stored);
    QCOMPARE(reading.value.position, alone.value.position);
    // The list is optional: the number must be right in both cases, and an empty optional means
    // that the caller has to read the list separately.
    QCOMPARE(list.has_value(), listed);
    if (list)
        QCOMPARE(list->rows.rowCount(), ids.size());
}

// The list read by the count before the window's first fill is shown only
// while no program has changed the file since; otherwise the fill reads it again.
void CatalogueTest::listReadByTheFirstCount_data()
{
    QTest::addColumn<QString>("between"); // what another program runs after the count; empty: nothing
    QTest::newRow("nothing") << "";
    QTest::newRow("a title changed") << "UPDATE qskmain SET tytul = 'elsewhere' WHERE id = 7";
    QTest::newRow("a book added") << "INSERT INTO qskmain (id, tytul) VALUES (20, 'elsewhere')";
    QTest::newRow("a book deleted") << "DELETE FROM qskmain WHERE id = 3";
    QTest::newRow("WAL mode") << "PRAGMA journal_mode = WAL";
}

void CatalogueTest::listReadByTheFirstCount()
{
    QFETCH(QString, between);
    QVERIFY(makeBooks({3, 7, 12}));
    BookList books;
    {
        Catalogue catalogue;
        // The count for book 7 gives position 2 of 3, and books may keep the list it read along
        // the way for the first refill.
        const Result<RecordNumber> number = books.recordNumber(catalogue, 7);
        QVERIFY(number.ok());
        QCOMPARE(number.value.count, 3);
        QCOMPARE(number.value.position, 2);
    }
    // The change falls between the count and the refill, when a list kept from the count would be
    // out of date.
    if (!between.isEmpty()) {
        CheckDb other;
        QVERIFY(other.exec(between));
    }
    // The table starts with no rows and the four columns of the window's book list, so what it
    // shows comes from this one refill.
    QTableWidget table(0, 4);
    books.refill(&table);
    QList<QStringList> shown;
    for (int r = 0; r < table.rowCount(); ++r)
        shown << rowTexts(&table, r);
    // The expected rows come from a window opened after the change, so the row with no change and
    // those with one are checked by the same comparison.
    const Quillstack fresh;
    QCOMPARE(shown, listRows(fresh));
}

// Provides a main() that creates the application object the widgets need and runs the private
// slots as tests. The moc file is included below because the Q_OBJECT class is declared in this
// source file and not in a header.
QTEST_MAIN(CatalogueTest)
#include "tst_catalogue.moc"

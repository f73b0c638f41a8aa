// The search dialog: which books a phrase finds in which field, what a failed
// or impossible search leaves behind, how a click on a result reaches the main
// window, and the dialog's form.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include "mainwindow/quillstack.h"
#include "search/wyszukaj.h"
#include "testsupport.h"

namespace {

// The ids are in row order: entry r belongs to table row r, so comparisons with this list check
// the order of the results too.
QStringList resultIds(const Wyszukaj &dialog) { return dialog.wynikiId; }

// A cell that was never given an item reads as "<no item>", which keeps it distinct from a cell
// holding empty text.
QStringList columnTexts(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem *item = table->item(r, column);
        texts << (item ? item->text() : QStringLiteral("<no item>"));
    }
    return texts;
}

// Works through the widgets as a user would. click() emits its signal before returning, so callers
// read the results straight away. A field of -1 leaves the box with no current item.
void search(Wyszukaj &dialog, const QString &phrase, int field = 0)
{
    dialog.ui.comboBox_SzPole->setCurrentIndex(field);
    dialog.ui.lineEdit_SzFraza->setText(phrase);
    dialog.ui.pushButton_Search->click();
}

// Titles chosen so that each phrase of the match rule table has one clear
// answer; false after a failure.
bool makeTitleCatalogue()
{
    if (!qstest::makeCatalogue())
        return false;
    qstest::CheckDb db;
    // The ids are fixed because the expected lists in matchRule_data() name them, and matchRule()
    // counts 14 books; a title added here must be weighed against each phrase there. Books 11 to
    // 13 hold one, no and two characters between x and y.
    const QVector<QPair<int, QVariant>> titles = {
        {1, QStringLiteral("Owls at Dusk")},
        {2, QStringLiteral("A SNOWY DAY")},
        {3, QStringLiteral("The Shadow")},
        {4, QStringLiteral("Orwell")},
        {5, QString::fromUtf8("Łódź Nights")},
        {6, QString::fromUtf8("Mała łódka")},
        {7, QStringLiteral("Finnegan's Wake")},
        {8, QStringLiteral("Finnegans Wake")},
        {9, QStringLiteral("")},
        {10, QVariant()}, // NULL
        {11, QStringLiteral("x1y")},
        {12, QStringLiteral("xy")},
        {13, QStringLiteral("x12y")},
        {14, QStringLiteral("Two  Spaces")},
    };
    for (const auto &t : titles) {
        if (!qstest::addBook(db, t.first, {{QStringLiteral("tytul"), t.second}}))
            return false;
    }
    return true;
}

// The column searched by each item of the field box, in item order.
const QVector<QPair<QString, QString>> &searchFields()
{
    // The position in this list is the item index in the field box, so the order matters:
    // failingQueryIsReported_data() uses 0, 7 and 16 for Title, Description and Price, and
    // form_data() expects the box to show these labels in this order.
    static const QVector<QPair<QString, QString>> fields = {
        {"Title", "tytul"},
        {"Original Title", "tytul_oryg"},
        {"Genre", "gatunek"},
        {"Count", "ilosc"},
        {"Date Published", "rok_wyd"},
        {"Publisher", "wydawnictwo"},
        {"Published in Language", "jezyk_wydania"},
        {"Description", "opis"},
        {"Owner - Name & Lastname", "WL_ImieNazw"},
        {"Owner - Adress", "WL_Adres"},
        {"Shop - Name", "MZ_Nazwa"},
        {"Shop - Adress", "MZ_Adres"},
        {"Shop - WWW", "MZ_WWW"},
        {"Pages Count", "INFO_IloscStr"},
        {"Format", "INFO_Format"},
        {"Binding", "INFO_Oprawa"},
        {"Price", "INFO_Ocena"},
    };
    return fields;
}

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the one with the same name plus
// _data. The tests that search build their own catalogue first, so none relies on books left by
// another. An empty recorder().titles() stands for "no message box was shown".
class SearchTest : public qstest::TestCase
{
    Q_OBJECT

private slots:
    void matchRule_data();
    void matchRule();
    void eachFieldSearchesItsColumn_data();
    void eachFieldSearchesItsColumn();
    void emptyPhraseRunsNoQuery();
    void searchFindingNothingEmptiesResults();
    void noCurrentFieldRunsNoQuery();
    void failingQueryIsReported_data();
    void failingQueryIsReported();
    void unopenableCatalogueChangesNothing();
    void largeCatalogue();
    void clickChoosesTheRowsBook();
    void clickOutsideResultsIsIgnored();
    void resultCellsCannotBeEdited();
    void dialogIsModalAndFreedWhenClosed();
    void form_data();
    void form();
};

void SearchTest::matchRule_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QStringList>("ids");

    // "ow" opens "Owls", sits inside "SNOWY" and ends "Shadow"; "Orwell" has the letters apart and
    // stays out.
    QTest::newRow("ASCII letters in either case, start middle end") << "ow" << QStringList{"1", "2", "3"};
    // SQLite's LIKE folds case for ASCII letters only, so "łó" matches "łódka" in book 6 but not
    // "Łódź" in book 5. The next row is the reverse case.
    QTest::newRow("lower-case diacritic does not find upper-case") << QString::fromUtf8("łó") << QStringList{"6"};
    QTest::newRow("upper-case diacritic finds upper-case") << QString::fromUtf8("Łó") << QStringList{"5"};
    // An apostrophe closes a text literal in SQL, so this row and the two after it hold only if
    // the phrase reaches the query as plain data. Book 8, the same title without the apostrophe,
    // must stay out.
    QTest::newRow("apostrophe alone") << "'" << QStringList{"7"};
    QTest::newRow("apostrophe inside a word") << "n's W" << QStringList{"7"};
    QTest::newRow("quote cannot widen the statement") << "' OR 1=1 --" << QStringList{};
    // The wildcard also matches zero characters, so book 9 with its empty title is found. Book 10
    // is absent because LIKE on NULL gives NULL, which does not count as a match.
    QTest::newRow("percent finds every text, empty included")
        << "%" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "11", "12", "13", "14"};
    // "x1y" has one character between the letters; "xy" has none and "x12y" has two, so book 11 is
    // the sole match.
    QTest::newRow("underscore matches exactly one character") << "x_y" << QStringList{"11"};
    // Two blanks match just the doubled gap in "Two  Spaces". If the phrase were trimmed it would
    // become empty, and an empty phrase runs no query.
    QTest::newRow("blanks are searched unchanged") << "  " << QStringList{"14"};
}

void SearchTest::matchRule()
{
    QFETCH(QString, phrase);
    QFETCH(QStringList, ids);

    QVERIFY(makeTitleCatalogue());
    Wyszukaj dialog;

    search(dialog, phrase);

    QCOMPARE(resultIds(dialog), ids);
    QCOMPARE(recorder().titles(), QStringList());

    // Each row shows the title of the book whose id it carries.
    qstest::CheckDb db;
    // The titles are read one id at a time through a separate connection, so they come in the
    // order of the expected ids and can be compared with the rows directly. An empty id list gives
    // an empty title list, which demands an empty table.
    QStringList titles;
    for (const QString &id : ids)
        titles << db.value(QStringLiteral("SELECT tytul FROM qskmain WHERE id = ?"), {id.toInt()}).toString();
    QCOMPARE(columnTexts(dialog.ui.tableWidget_Wyniki, 0), titles);
    // Searching must leave the catalogue as it was, even with a phrase that contains SQL.
    QCOMPARE(db.count(QStringLiteral("qskmain")), 14);
}

void SearchTest::eachFieldSearchesItsColumn_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("column");

    // Rows are generated from the shared list, so a pair added there is tested here under its own
    // index.
    for (int i = 0; i < searchFields().size(); ++i)
        QTest::newRow(qPrintable(searchFields().at(i).first))
            << i << searchFields().at(i).first << searchFields().at(i).second;
}

// Plants the same word in a different column of each book, so a search in the wrong column finds
// the wrong book. For field 3, "Count", the marker is in ilosc of book 104, and that id alone may
// come back.
void SearchTest::eachFieldSearchesItsColumn()
{
    QFETCH(int, field);
    QFETCH(QString, item);
    QFETCH(QString, column);

    QVERIFY(qstest::makeCatalogue());
    {
        // Book 101 + i holds the marker in the column of field i only; book 200
        // holds it in the ISBN, which no field searches.
        qstest::CheckDb db;
        for (int i = 0; i < searchFields().size(); ++i)
            QVERIFY(qstest::addBook(db, 101 + i, {{searchFields().at(i).second, QStringLiteral("marker")}}));
        QVERIFY(qstest::addBook(db, 200, {{QStringLiteral("ISBN"), QStringLiteral("marker")}}));
    }
    Wyszukaj dialog;

    // Ties the list index to the real item of the box before searching; otherwise a reordered box
    // would show up as a puzzling wrong id.
    QCOMPARE(dialog.ui.comboBox_SzPole->itemText(field), item);
    search(dialog, QStringLiteral("marker"), field);

    qstest::CheckDb db;
    // The expected id is looked up through the column instead of computed as 101 + field, which
    // also proves that the marker was stored where the test assumes.
    const int book = db.value(QStringLiteral("SELECT id FROM qskmain WHERE %1 = 'marker'").arg(column)).toInt();
    QCOMPARE(resultIds(dialog), QStringList{QString::number(book)});
    QCOMPARE(recorder().titles(), QStringList());

    // The SELECT order is that of the table's four columns. If no row is found, value(0) yields an
    // empty list and the size check ends the test before at(c) could go out of range.
    const QVariantList stored =
        db.rows(QStringLiteral("SELECT tytul, tytul_oryg, gatunek, rok_wyd FROM qskmain WHERE id = ?"), {book})
            .value(0);
    QCOMPARE(stored.size(), 4);
    const QTableWidget *table = dialog.ui.tableWidget_Wyniki;
    QCOMPARE(table->rowCount(), 1);
    // A NULL in the database converts to an empty string here, so its cell still needs an item
    // with empty text; a missing item would read "<no item>" and fail.
    for (int c = 0; c < 4; ++c)
        QCOMPARE(columnTexts(table, c), QStringList{stored.at(c).toString()});
}

// An empty phrase leaves the earlier results standing, unlike a missing field, which clears them
// in noCurrentFieldRunsNoQuery().
void SearchTest::emptyPhraseRunsNoQuery()
{
    QVERIFY(makeTitleCatalogue());
    Wyszukaj dialog;
    search(dialog, QStringLiteral("ow"));
    QCOMPARE(resultIds(dialog), (QStringList{"1", "2", "3"}));

    // With the table gone any query would fail with a box.
    QVERIFY(qstest::CheckDb().exec(QStringLiteral("DROP TABLE qskmain")));
    search(dialog, QString());

    QCOMPARE(recorder().titles(), QStringList());
    QCOMPARE(resultIds(dialog), (QStringList{"1", "2", "3"}));
    QCOMPARE(columnTexts(dialog.ui.tableWidget_Wyniki, 0), (QStringList{"Owls at Dusk", "A SNOWY DAY", "The Shadow"}));
}

void SearchTest::searchFindingNothingEmptiesResults()
{
    QVERIFY(makeTitleCatalogue());
    Wyszukaj dialog;
    // The table must hold rows first, or the emptiness checked below could not be told from a
    // dialog that was never used.
    search(dialog, QStringLiteral("ow"));
    QCOMPARE(dialog.ui.tableWidget_Wyniki->rowCount(), 3);

    search(dialog, QStringLiteral("no such words"));

    QCOMPARE(dialog.ui.tableWidget_Wyniki->rowCount(), 0);
    QVERIFY(dialog.wynikiId.isEmpty());
    QCOMPARE(recorder().titles(), QStringList());
}

void SearchTest::noCurrentFieldRunsNoQuery()
{
    QVERIFY(makeTitleCatalogue());
    Wyszukaj dialog;
    search(dialog, QStringLiteral("ow"));
    QVERIFY(qstest::CheckDb().exec(QStringLiteral("DROP TABLE qskmain")));

    // The phrase is one that found three books a moment ago, so the missing field is the sole
    // change in the request. With the table dropped, a query on any column would show a box.
    search(dialog, QStringLiteral("ow"), -1);

    // Confirms that the box really accepted -1 and did not keep the earlier item.
    QCOMPARE(dialog.ui.comboBox_SzPole->currentIndex(), -1);
    QCOMPARE(recorder().titles(), QStringList());
    // Rows and ids must go together, since a click turns a row number into an id through the list.
    QCOMPARE(dialog.ui.tableWidget_Wyniki->rowCount(), 0);
    QVERIFY(dialog.wynikiId.isEmpty());
}

void SearchTest::failingQueryIsReported_data()
{
    QTest::addColumn<int>("field");
    // The first, a middle and the last of the 17 fields, since the index appears in the title of
    // the error box.
    QTest::newRow("Title") << 0;
    QTest::newRow("Description") << 7;
    QTest::newRow("Price") << 16;
}

void SearchTest::failingQueryIsReported()
{
    QFETCH(int, field);

    QVERIFY(makeTitleCatalogue());
    Wyszukaj dialog;
    // The percent sign matches any text that is not NULL, so this fills the results whichever
    // field is under test. The check that follows guards this precondition for the emptiness
    // tested at the end.
    search(dialog, QStringLiteral("%"), field);
    QVERIFY(!dialog.wynikiId.isEmpty());
    QVERIFY(qstest::CheckDb().exec(QStringLiteral("DROP TABLE qskmain")));

    search(dialog, QStringLiteral("ow"), field);

    // One failed search must give exactly one box. Its title carries the field index, as in "Fail
    // Search index 7" for Description.
    QCOMPARE(recorder().boxes().size(), 1);
    const qstest::Box &box = recorder().boxes().first();
    QCOMPARE(box.title, QStringLiteral("Fail Search index %1").arg(field));
    // These words are SQLite's own error message, so the box must pass on the database's reason.
    QVERIFY2(box.text.contains(QStringLiteral("no such table")), qPrintable(box.text));
    QCOMPARE(box.parentAtShow, static_cast<const QWidget *>(&dialog));
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(dialog.ui.tableWidget_Wyniki->rowCount(), 0);
    QVERIFY(dialog.wynikiId.isEmpty());
}

// A catalogue that cannot be opened keeps the old results and shows no box, whereas a query that
// fails on an open one clears them and reports.
void SearchTest::unopenableCatalogueChangesNothing()
{
    QVERIFY(makeTitleCatalogue());
    Wyszukaj dialog;
    search(dialog, QStringLiteral("ow"));

    // A directory in place of the file cannot be opened as a database.
    QVERIFY(QFile::remove(dir().file(QStringLiteral("qskmain.db"))));
    QVERIFY(QDir(dir().path()).mkdir(QStringLiteral("qskmain.db")));
    // "Wake" would find books 7 and 8 in the old file, so still seeing 1, 2 and 3 shows that no
    // results were replaced.
    search(dialog, QStringLiteral("Wake"));

    QCOMPARE(recorder().titles(), QStringList());
    QCOMPARE(resultIds(dialog), (QStringList{"1", "2", "3"}));
    QCOMPARE(columnTexts(dialog.ui.tableWidget_Wyniki, 0), (QStringList{"Owls at Dusk", "A SNOWY DAY", "The Shadow"}));
}

void SearchTest::largeCatalogue()
{
    // One recursive statement makes all the books inside SQLite, which is far quicker than 100000
    // separate inserts. The numbered titles let the last row be checked exactly.
    QVERIFY(qstest::makeCatalogue(
        {QStringLiteral("INSERT INTO qskmain (tytul, tytul_oryg, gatunek, rok_wyd) "
                        "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 100000) "
                        "SELECT 'Book ' || x, 'Orig ' || x, 'Genre ' || (x % 7), 'Year ' || x FROM n")}));
    Wyszukaj dialog;
    // The dialog is shown first so that the measured time includes painting a visible table.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QElapsedTimer timer;
    timer.start();
    search(dialog, QStringLiteral("Book"));
    // Handles the pending layout and paint events inside the timed span; without this the timer
    // would stop before the results are drawn.
    QApplication::processEvents();
    const qint64 elapsed = timer.elapsed();

    const QTableWidget *table = dialog.ui.tableWidget_Wyniki;
    QCOMPARE(table->rowCount(), 100000);
    QCOMPARE(dialog.wynikiId.size(), 100000);
    // The last id and the last row's texts show that the rows are complete and still in step with
    // the ids at the far end.
    QCOMPARE(dialog.wynikiId.last(), QStringLiteral("100000"));
    QCOMPARE(table->item(99999, 0)->text(), QStringLiteral("Book 100000"));
    QCOMPARE(table->item(99999, 3)->text(), QStringLiteral("Year 100000"));
    // If repainting is suspended while the table fills, it must be on again afterwards, or the
    // view would stay frozen.
    QVERIFY(table->updatesEnabled());
    // Generous even for a debug build under load; the point is seconds, not minutes.
#ifdef __SANITIZE_ADDRESS__
    const qint64 limit = 60000; // every allocation and access is checked
#else
    const qint64 limit = 15000;
#endif
    // Printed, so a slow machine's margin shows before it runs out.
    qInfo("search of 100000 books took %lld ms of %lld", elapsed, limit);
    QVERIFY2(elapsed < limit, qPrintable(QStringLiteral("search took %1 ms").arg(elapsed)));
}

// Follows a click from the result table to the main window's current record and form, with data in
// which a row number, a cell's text and a book id all differ.
void SearchTest::clickChoosesTheRowsBook()
{
    QVERIFY(qstest::makeCatalogue());
    {
        // Ids far from the row numbers, and a genre that reads like another book's id.
        qstest::CheckDb db;
        QVERIFY(qstest::addBook(db, 5, {{"tytul", "Alpha Red"}, {"gatunek", "9"}}));
        QVERIFY(qstest::addBook(db, 9, {{"tytul", "Beta Red"}, {"gatunek", "5"}}));
        QVERIFY(qstest::addBook(db, 14, {{"tytul", "Gamma Blue"}, {"gatunek", "9"}}));
        QVERIFY(qstest::addBook(db, 20, {{"tytul", "Delta Red"}, {"gatunek", "14"}}));
        QVERIFY(qstest::addBook(db, 23, {{"tytul", "Epsilon Blue"}, {"gatunek", "5"}}));
    }
    Quillstack window;
    window.show();
    // The window starts on book 5, so the later move to 9 is a real change and not the initial
    // state.
    QCOMPARE(window.recAkt(), 5);

    window.ActionSearch();
    QPointer<Wyszukaj> dialog = qstest::openDialog<Wyszukaj>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    QTableWidget *table = dialog->ui.tableWidget_Wyniki;

    search(*dialog, QStringLiteral("Red"));
    QCOMPARE(dialog->wynikiId, (QStringList{"5", "9", "20"}));
    // Row 1, column 2 is the genre of "Beta Red", which reads "5". Taking the cell text would
    // choose book 5 and taking the row number would give 1; the right answer is 9, from the id
    // list.
    qstest::clickCell(table, 1, 2);
    QCOMPARE(window.recAkt(), 9);
    QCOMPARE(window.form().lineEdit_Tytul->text(), QStringLiteral("Beta Red"));

    // The dialog stays open with its results.
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->wynikiId, (QStringList{"5", "9", "20"}));
    QCOMPARE(columnTexts(table, 0), (QStringList{"Alpha Red", "Beta Red", "Delta Red"}));

    search(*dialog, QStringLiteral("Blue"));
    const QStringList second{"14", "23"};
    QCOMPARE(dialog->wynikiId, second);
    // The same row numbers now mean other books: row 0 is 14 and row 1 is 23, where a stale list
    // would give 5 and 9. The column moves from 3 to 2, as any cell of a row must choose its book.
    for (int r = 0; r < second.size(); ++r) {
        qstest::clickCell(table, r, 3 - r);
        QCOMPARE(window.recAkt(), second.at(r).toInt());
        QCOMPARE(window.form().lineEdit_Tytul->text(), table->item(r, 0)->text());
    }
    QCOMPARE(recorder().titles(), QStringList());
    // The dialog has no parent, so the window's destructor would not take it along; closing is
    // what frees it.
    dialog->close();
}

void SearchTest::clickOutsideResultsIsIgnored()
{
    QVERIFY(makeTitleCatalogue());
    Wyszukaj dialog;
    QSignalSpy chosen(&dialog, &Wyszukaj::ustaw_rec);
    search(dialog, QStringLiteral("ow"));

    // Calls the slot directly, because a real click cannot deliver these rows. With three results
    // the valid rows are 0 to 2, so 3 is the first past the end and -1 lies before the start.
    dialog.ITEM_CLICKED(3, 0);
    dialog.ITEM_CLICKED(-1, 0);
    QCOMPARE(chosen.count(), 0);

    // The last valid row must still work, which pins the upper bound from both sides. The signal
    // carries the book id as text.
    dialog.ITEM_CLICKED(2, 0);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("3"));

    // After an empty result even row 0 is out of range; the count staying at 1 shows that no id
    // from the earlier search was sent.
    search(dialog, QStringLiteral("no such words"));
    dialog.ITEM_CLICKED(0, 0);
    QCOMPARE(chosen.count(), 1);
}

void SearchTest::resultCellsCannotBeEdited()
{
    QVERIFY(makeTitleCatalogue());
    Wyszukaj dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    search(dialog, QStringLiteral("ow"));
    QTableWidget *table = dialog.ui.tableWidget_Wyniki;
    QCOMPARE(table->rowCount(), 3);
    const QStringList titles = columnTexts(table, 0);

    // The keys act on the current cell, so one must be set before F2, Space and typing can try to
    // open an editor.
    table->setCurrentCell(1, 0);
    QTest::keyClick(table, Qt::Key_F2);
    QTest::keyClick(table, Qt::Key_Space);
    QTest::keyClicks(table, QStringLiteral("x"));
    // visualItemRect() answers in viewport coordinates, so the double click has to go to the
    // viewport and not to the table itself.
    const QRect cell = table->visualItemRect(table->item(1, 0));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // An item view places its cell editor as a child of the viewport, by default a QLineEdit for
    // text, so finding none means that no attempt opened one.
    QVERIFY(table->viewport()->findChildren<QLineEdit *>().isEmpty());
    QCOMPARE(columnTexts(table, 0), titles);
    dialog.close();
}

void SearchTest::dialogIsModalAndFreedWhenClosed()
{
    QVERIFY(makeTitleCatalogue());
    Quillstack window;
    window.show();

    window.ActionSearch();
    QPointer<Wyszukaj> dialog = qstest::openDialog<Wyszukaj>();
    QVERIFY(dialog);
    // With no parent to delete it, the dialog has to free itself on closing, which the end of this
    // test checks.
    QVERIFY(!dialog->parentWidget());
    QVERIFY(dialog->isModal());
    QVERIFY(dialog->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(dialog.data()));

    dialog->close();
    // A deferred delete normally waits for control to return to the event loop, so it is delivered
    // by hand here. The QPointer then turns null by itself once the dialog is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog.isNull());
    QVERIFY(!qstest::openDialog<Wyszukaj>());
    QCOMPARE(recorder().titles(), QStringList());
}

// Each row names a widget, its class, one aspect and the expected value. form() chooses how to
// read the value from the aspect, so a new aspect needs a branch there, and the expected QVariant
// should have the type that branch produces.
void SearchTest::form_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("aspect");
    QTest::addColumn<QVariant>("expected");

    auto row = [](const char *object, const char *cls, const char *aspect, const QVariant &expected) {
        QTest::addRow("%s %s", object, aspect) << object << cls << aspect << expected;
    };
    QStringList items;
    for (const auto &f : searchFields())
        items << f.first;

    row("Wyszukaj", "Wyszukaj", "size", QSize(487, 382));
    row("Wyszukaj", "Wyszukaj", "title", "QSK - Search");
    row("Wyszukaj", "Wyszukaj", "modal", true);
    row("Wyszukaj", "Wyszukaj", "fixed", true);
    row("Wyszukaj", "Wyszukaj", "locale", QLocale(QLocale::English, QLocale::UnitedStates));
    // The order counts: children() lists widgets as they were added to the dialog, so building
    // them in another order would fail this row.
    row("Wyszukaj", "Wyszukaj", "children",
        QStringList{"label", "lineEdit_SzFraza", "comboBox_SzPole", "label_2", "tableWidget_Wyniki",
                    "pushButton_Search", "label_3"});
    row("label", "QLabel", "geometry", QRect(18, 18, 46, 13));
    row("label", "QLabel", "text", "Search");
    row("lineEdit_SzFraza", "QLineEdit", "geometry", QRect(90, 18, 355, 16));
    row("lineEdit_SzFraza", "QLineEdit", "text", "");
    row("comboBox_SzPole", "QComboBox", "geometry", QRect(90, 54, 217, 19));
    row("comboBox_SzPole", "QComboBox", "items", items);
    row("comboBox_SzPole", "QComboBox", "current", 0);
    row("label_2", "QLabel", "geometry", QRect(18, 54, 73, 16));
    row("label_2", "QLabel", "text", "Search in field");
    row("tableWidget_Wyniki", "QTableWidget", "geometry", QRect(6, 108, 475, 265));
    row("tableWidget_Wyniki", "QTableWidget", "headers", QStringList{"Title", "Orig. Title", "Genre", "Date Pub."});
    row("tableWidget_Wyniki", "QTableWidget", "rows", 0);
    row("tableWidget_Wyniki", "QTableWidget", "fixed", true);
    // Nothing typed into a result would be stored, so no cell is edited; Tab
    // leaves the table.
    row("tableWidget_Wyniki", "QTableWidget", "editTriggers", int(QAbstractItemView::NoEditTriggers));
    row("tableWidget_Wyniki", "QTableWidget", "tabKeyNavigation", false);
    row("pushButton_Search", "QPushButton", "geometry", QRect(348, 58, 97, 25));
    row("pushButton_Search", "QPushButton", "text", "S E A R C H");
    // Weight 75 on Qt 5's scale, 700 on Qt 6's: bold on both.
    row("pushButton_Search", "QPushButton", "weight", int(QFont::Bold));
    row("label_3", "QLabel", "geometry", QRect(6, 90, 46, 13));
    row("label_3", "QLabel", "text", "Results");
}

void SearchTest::form()
{
    QFETCH(QString, object);
    QFETCH(QString, className);
    QFETCH(QString, aspect);
    QFETCH(QVariant, expected);

    Wyszukaj dialog;
    // findChild() searches below the dialog and would not return the dialog itself, hence the
    // separate case.
    QWidget *w = object == QLatin1String("Wyszukaj") ? &dialog : dialog.findChild<QWidget *>(object);
    QVERIFY2(w, qPrintable(object));
    QCOMPARE(w->objectName(), object);
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
    // findChild() also descends into nested widgets, so this makes sure that the widget sits
    // directly on the dialog and its geometry is in dialog coordinates.
    if (w != &dialog)
        QCOMPARE(w->parentWidget(), static_cast<QWidget *>(&dialog));

    QVariant actual;
    if (aspect == QLatin1String("size")) {
        actual = w->size();
    } else if (aspect == QLatin1String("title")) {
        actual = w->windowTitle();
    } else if (aspect == QLatin1String("modal")) {
        actual = w->isModal();
    } else if (aspect == QLatin1String("fixed")) {
        const QSizePolicy p = w->sizePolicy();
        // Fixed means both directions use the Fixed policy and neither has a stretch factor.
        actual = p.horizontalPolicy() == QSizePolicy::Fixed && p.verticalPolicy() == QSizePolicy::Fixed
                 && p.horizontalStretch() == 0 && p.verticalStretch() == 0;
    } else if (aspect == QLatin1String("locale")) {
        actual = w->locale();
    } else if (aspect == QLatin1String("children")) {
        QStringList names;
        for (QObject *child : w->children()) {
            // Children that are not widgets, such as layouts or actions, are left out of the list.
            if (child->isWidgetType())
                names << child->objectName();
        }
        actual = names;
    } else if (aspect == QLatin1String("geometry")) {
        actual = w->geometry();
    } else if (aspect == QLatin1String("text")) {
        // Reading the property by name serves labels, line edits and buttons alike without a cast.
        actual = w->property("text");
    } else if (aspect == QLatin1String("items")) {
        // The cast gives null for another class; the class name comparison above has already
        // confirmed the type named in the row.
        auto *box = qobject_cast<QComboBox *>(w);
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        actual = texts;
    } else if (aspect == QLatin1String("current")) {
        actual = qobject_cast<QComboBox *>(w)->currentIndex();
    } else if (aspect == QLatin1String("headers")) {
        auto *table = qobject_cast<QTableWidget *>(w);
        QStringList texts;
        for (int c = 0; c < table->columnCount(); ++c)
            texts << (table->horizontalHeaderItem(c) ? table->horizontalHeaderItem(c)->text() : QString());
        actual = texts;
    } else if (aspect == QLatin1String("rows")) {
        actual = qobject_cast<QTableWidget *>(w)->rowCount();
    } else if (aspect == QLatin1String("editTriggers")) {
        actual = int(qobject_cast<QTableWidget *>(w)->editTriggers());
    } else if (aspect == QLatin1String("tabKeyNavigation")) {
        actual = qobject_cast<QTableWidget *>(w)->tabKeyNavigation();
    } else if (aspect == QLatin1String("weight")) {
        // weight() returns an int in Qt 5 and an enum in Qt 6; the cast gives both the type of the
        // expected value.
        actual = int(w->font().weight());
    } else {
        // A misspelt aspect stops here with its name, instead of comparing an unset value further
        // down.
        QFAIL(qPrintable(QStringLiteral("unknown aspect ") + aspect));
    }
    QCOMPARE(actual, expected);
}

QTEST_MAIN(SearchTest)
#include "tst_search.moc"

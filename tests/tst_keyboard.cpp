// The windows without a mouse: Tab leaves every text and table it enters,
// Return on a listed book opens it, and a book is entered and saved from the
// keyboard alone.

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <memory>

#include "mainwindow/quillstack.h"
#include "search/wyszukaj.h"
#include "testsupport.h"

using namespace qstest;

namespace {

QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<no focus>");
}

// A key pressed on whatever has the keyboard focus, as the user presses it.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, "nothing has the keyboard focus");
    QTest::keyClick(focus, key, modifiers);
}

void tab(bool backwards = false)
{
    if (backwards)
        press(Qt::Key_Backtab, Qt::ShiftModifier);
    else
        press(Qt::Key_Tab);
}

void type(const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, "nothing has the keyboard focus");
    QTest::keyClicks(focus, text);
}

// Presses Tab, or Shift+Tab, until the widget of that name has the focus;
// false when a walk round the whole window does not reach it.
bool tabTo(const QString &name, bool backwards = false)
{
    for (int presses = 0; presses < 80; ++presses) {
        if (focusName() == name)
            return true;
        tab(backwards);
    }
    return false;
}

// Walks the focused table's current cell to that cell with the arrow keys;
// the first arrow in a table without a current cell goes to its first cell.
bool arrowTo(QTableWidget *table, int row, int column)
{
    for (int presses = 0; presses < 20; ++presses) {
        if (!table->currentIndex().isValid())
            press(Qt::Key_Down);
        else if (table->currentRow() != row)
            press(table->currentRow() < row ? Qt::Key_Down : Qt::Key_Up);
        else if (table->currentColumn() != column)
            press(table->currentColumn() < column ? Qt::Key_Right : Qt::Key_Left);
        else
            return true;
    }
    return false;
}

// Opens the current cell's editor with the edit key, types the text and
// commits it with Return.
void editCurrentCell(QTableWidget *table, const QString &text)
{
    press(Qt::Key_F2);
    QVERIFY2(QApplication::focusWidget() != table, "no cell editor opened");
    type(text);
    press(Qt::Key_Return);
    // The delegate commits and closes the editor from the event loop.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(table));
    QCOMPARE(table->currentItem()->text(), text);
}

void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

QStringList tableTexts(const QTableWidget *table)
{
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r)
        texts << rowTexts(table, r);
    return texts;
}

} // namespace

class KeyboardTest : public TestCase
{
    Q_OBJECT

private slots:
    void tabLeaves_data();
    void tabLeaves();
    void returnOpensBook_data();
    void returnOpensBook();
    void bookEnteredWithKeyboardOnly();
};

void KeyboardTest::tabLeaves_data()
{
    QTest::addColumn<bool>("inSearch");
    QTest::addColumn<QString>("object");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("reached");

    const struct {
        bool inSearch;
        const char *object, *next, *previous;
    } traps[] = {
        {false, "textEdit_Opis", "tableWidget_Autorzy", "qt_tabwidget_tabbar"},
        {false, "tableWidget_Autorzy", "pushButton_AUT_USUN", "textEdit_Opis"},
        {false, "tableWidget_Wydania", "pushButton_WYD_NOWY", "pushButton_AUT_NOWY"},
        {false, "tableWidget_BIBLIO_WypoIN", "pushButton_BIBLIO_Nowy", "qt_tabwidget_tabbar"},
        {false, "tableWidget_BooksList", "lineEdit_Tytul", "lineEdit_ISBN"},
        {true, "tableWidget_Wyniki", "pushButton_Search", "comboBox_SzPole"},
    };
    for (const auto &t : traps) {
        QTest::addRow("%s, Tab", t.object) << t.inSearch << t.object << false << t.next;
        QTest::addRow("%s, Shift+Tab", t.object) << t.inSearch << t.object << true << t.previous;
    }
}

// Tab and Shift+Tab go on to the neighbours in the window's order and type
// nothing, where the description would type a tab character and a table move
// from cell to cell; the arrows still move between a table's cells.
void KeyboardTest::tabLeaves()
{
    QFETCH(bool, inSearch);
    QFETCH(QString, object);
    QFETCH(bool, backwards);
    QFETCH(QString, reached);

    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        QVERIFY(addBookWithRows(db, 1, 2));
        QVERIFY(addBookWithRows(db, 2, 2));
    }
    Quillstack window;
    showActive(window);
    QWidget *top = &window;
    std::unique_ptr<Wyszukaj> dialog;
    if (inSearch) {
        dialog.reset(new Wyszukaj);
        dialog->ui.lineEdit_SzFraza->setText(QStringLiteral("tytul"));
        dialog->ui.pushButton_Search->click();
        QCOMPARE(dialog->wynikiId.size(), 2);
        showActive(*dialog);
        top = dialog.get();
    }
    QWidget *start = child<QWidget>(*top, object);
    if (window.form().tabWidget->indexOf(start->parentWidget()) >= 0)
        window.form().tabWidget->setCurrentWidget(start->parentWidget());
    start->setFocus();
    QCOMPARE(focusName(), object);

    auto *table = qobject_cast<QTableWidget *>(start);
    const QString textBefore = table ? tableTexts(table).join('|') : window.form().textEdit_Opis->toPlainText();
    if (table) {
        QCOMPARE(table->rowCount(), 2);
        table->setCurrentCell(0, 1);
        press(Qt::Key_Right);
        QCOMPARE(table->currentColumn(), 2);
        press(Qt::Key_Down);
        QCOMPARE(table->currentRow(), 1);
        QCOMPARE(focusName(), object);
    }

    tab(backwards);
    QCOMPARE(focusName(), reached);
    const QString textAfter = table ? tableTexts(table).join('|') : window.form().textEdit_Opis->toPlainText();
    QCOMPARE(textAfter, textBefore);
    QVERIFY(start->findChildren<QLineEdit *>().isEmpty()); // no cell editor was opened
    QVERIFY(recorder().boxes().isEmpty());
}

void KeyboardTest::returnOpensBook_data()
{
    QTest::addColumn<bool>("inSearch");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("book list, Return") << false << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("book list, keypad Enter") << false << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("search result, Return") << true << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("search result, keypad Enter") << true << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// Return on a row does what a click on it does: that row's book is shown.
void KeyboardTest::returnOpensBook()
{
    QFETCH(bool, inSearch);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    QVERIFY(makeCatalogue());
    {
        // Ids far from the row numbers.
        CheckDb db;
        QVERIFY(addBook(db, 5, {{"tytul", "Alpha"}}));
        QVERIFY(addBook(db, 9, {{"tytul", "Beta"}}));
        QVERIFY(addBook(db, 14, {{"tytul", "Gamma"}}));
    }
    Quillstack window;
    showActive(window);
    QCOMPARE(window.recAkt(), 5);

    QTableWidget *table = window.form().tableWidget_BooksList;
    QPointer<Wyszukaj> dialog;
    // A modal dialog left open would keep the next test's windows inactive.
    const auto closeDialog = qScopeGuard([&dialog] {
        if (dialog)
            dialog->close();
    });
    QStringList rowBooks{"5", "9", "14"};
    if (inSearch) {
        window.ActionSearch();
        dialog = openDialog<Wyszukaj>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog.data()));
        QCOMPARE(focusName(), QStringLiteral("lineEdit_SzFraza"));
        type(QStringLiteral("a"));
        QVERIFY(tabTo(QStringLiteral("pushButton_Search")));
        press(Qt::Key_Space);
        rowBooks = dialog->wynikiId;
        QCOMPARE(rowBooks.size(), 3);
        table = dialog->ui.tableWidget_Wyniki;
        // Return reaching the dialog's default button would search again.
        dialog->ui.lineEdit_SzFraza->setText(QStringLiteral("Gamma"));
    }
    // The list is last in the window's order, the results come before the button.
    tab(true);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(table));
    const QStringList shown = tableTexts(table);

    for (int row : {2, 1}) {
        QVERIFY(arrowTo(table, row, 0));
        press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Nothing was edited, and the search did not run again.
        QCOMPARE(tableTexts(table), shown);
        QCOMPARE(window.recAkt(), rowBooks.at(row).toInt());
        const QString title = inSearch ? table->item(row, 0)->text() : table->item(row, 1)->text();
        QCOMPARE(window.form().lineEdit_Tytul->text(), title);
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(table));
    if (dialog) {
        QCOMPARE(dialog->wynikiId, rowBooks);
        QVERIFY(dialog->isVisible());
    }
    QVERIFY(recorder().boxes().isEmpty());
}

void KeyboardTest::bookEnteredWithKeyboardOnly()
{
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        QVERIFY(addBook(db, 1));
    }
    Quillstack window;
    showActive(window);
    const Ui_Quillstack &ui = window.form();
    QCOMPARE(focusName(), QStringLiteral("lineEdit_Tytul"));

    QVERIFY(tabTo(QStringLiteral("pushButton_NEW")));
    press(Qt::Key_Space);
    QVERIFY(window.newRec());
    QVERIFY(tabTo(QStringLiteral("lineEdit_Tytul")));
    type(QStringLiteral("Typed Book"));
    QVERIFY(tabTo(QStringLiteral("textEdit_Opis")));
    type(QStringLiteral("first line"));
    press(Qt::Key_Return);
    type(QStringLiteral("second line"));

    // An author: the new row, its name, and the list's Save.
    QVERIFY(tabTo(QStringLiteral("pushButton_AUT_NOWY")));
    press(Qt::Key_Space);
    QVERIFY(!window.newRec());
    QCOMPARE(ui.tableWidget_Autorzy->rowCount(), 1);
    QVERIFY(tabTo(QStringLiteral("tableWidget_Autorzy"), true));
    QVERIFY(arrowTo(ui.tableWidget_Autorzy, 0, 2));
    editCurrentCell(ui.tableWidget_Autorzy, QStringLiteral("Ada Author"));
    tab();
    QVERIFY(tabTo(QStringLiteral("pushButton")));
    press(Qt::Key_Space);

    // A borrow, on the third page.
    QVERIFY(tabTo(QStringLiteral("qt_tabwidget_tabbar")));
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    QCOMPARE(ui.tabWidget->currentWidget(), ui.TAB_BIBLIO);
    QVERIFY(tabTo(QStringLiteral("pushButton_BIBLIO_Nowy")));
    press(Qt::Key_Space);
    QCOMPARE(ui.tableWidget_BIBLIO_WypoIN->rowCount(), 1);
    tab(true);
    QCOMPARE(focusName(), QStringLiteral("tableWidget_BIBLIO_WypoIN"));
    QVERIFY(arrowTo(ui.tableWidget_BIBLIO_WypoIN, 0, 2));
    editCurrentCell(ui.tableWidget_BIBLIO_WypoIN, QStringLiteral("Ben Borrower"));
    QVERIFY(arrowTo(ui.tableWidget_BIBLIO_WypoIN, 0, 3));
    editCurrentCell(ui.tableWidget_BIBLIO_WypoIN, QStringLiteral("2024-05-01"));
    QVERIFY(tabTo(QStringLiteral("pushButton_B_SAVE")));
    press(Qt::Key_Space);

    QVERIFY(tabTo(QStringLiteral("pushButton_SAVE")));
    press(Qt::Key_Space);
    QVERIFY(recorder().boxes().isEmpty());

    CheckDb db;
    QCOMPARE(db.count(QStringLiteral("qskmain")), 2);
    const int id = db.value(QStringLiteral("SELECT MAX(id) FROM qskmain")).toInt();
    QCOMPARE(window.recAkt(), id);
    const QStringList book = storedBook(db, id);
    QCOMPARE(book.value(0), QStringLiteral("Typed Book"));
    QCOMPARE(book.value(7), QStringLiteral("first line\nsecond line"));
    QCOMPARE(db.rows(QStringLiteral("SELECT imie_nazw FROM qska WHERE id_m = ?"), {id}),
             (QList<QVariantList>{{QStringLiteral("Ada Author")}}));
    QCOMPARE(db.rows(QStringLiteral("SELECT osoba, data_wyp FROM qskb WHERE id_m = ?"), {id}),
             (QList<QVariantList>{{QStringLiteral("Ben Borrower"), QStringLiteral("2024-05-01")}}));
    QCOMPARE(storedBook(db, 1).value(0), QStringLiteral("tytul-1"));
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"

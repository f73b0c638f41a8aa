// The windows without a mouse: Tab leaves every text and table it enters.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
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

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"

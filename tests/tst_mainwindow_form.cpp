// The main window's form: every widget where it belongs, with its texts and
// settings, the menus, and the wiring of every button and action.

#include <QAbstractItemView>
#include <QAction>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include <memory>

#include "mainwindow/quillstack.h"
#include "testsupport.h"

namespace {

// Expected state of one widget. The name is both the lookup key for findChild and the row name of
// the widgets() test, so it has to be unique in the form.
struct FormWidget {
    const char *name;
    const char *className;
    // Object name of the direct parent, not of some outer ancestor: a field inside a group box
    // names the box, and the box names its tab page.
    const char *parent;
    // Position and size as x, y, width, height in the parent's coordinates, as QWidget::geometry()
    // reports them. label_11 at (12, 18) is therefore measured from the corner of groupBox, which
    // itself sits at (6, 6) in TAB_INFO.
    QRect geometry;
    const char *text; // UTF-8
};

// Every widget of the form that has a geometry of its own, in creation order.
const QVector<FormWidget> &formWidgets()
{
    // Row order is part of the test: creationOrderIsFocusOrder() compares these names, in
    // sequence, with the window's focus chain. A new widget's row belongs where the form creates
    // it, not next to its visual neighbours; lineEdit_ISBN, for one, comes after the record
    // buttons although it sits near the top of the window.
    static const QVector<FormWidget> widgets = {
        {"label", "QLabel", "centralwidget", {6, 6, 46, 13}, "Title"},
        {"lineEdit_Tytul", "QLineEdit", "centralwidget", {90, 6, 307, 16}, ""},
        {"label_2", "QLabel", "centralwidget", {6, 24, 85, 16}, "Orig. title"},
        {"lineEdit_TytulOryg", "QLineEdit", "centralwidget", {90, 24, 307, 16}, ""},
        {"label_3", "QLabel", "centralwidget", {6, 42, 46, 13}, "Genre"},
        {"lineEdit_Gatunek", "QLineEdit", "centralwidget", {90, 42, 259, 16}, ""},
        {"label_8", "QLabel", "centralwidget", {6, 60, 46, 13}, "Amount"},
        {"lineEdit_Count", "QLineEdit", "centralwidget", {90, 60, 79, 16}, ""},
        {"label_10", "QLabel", "centralwidget", {450, 6, 73, 16}, "Date Pub."},
        {"lineEdit_DatePub", "QLineEdit", "centralwidget", {524, 6, 77, 16}, ""},
        {"label_20", "QLabel", "centralwidget", {450, 24, 73, 16}, "Publisher"},
        {"lineEdit_Publisher", "QLineEdit", "centralwidget", {524, 24, 209, 16}, ""},
        {"label_21", "QLabel", "centralwidget", {450, 42, 79, 16}, "Pub. Lang."},
        {"lineEdit_PubLang", "QLineEdit", "centralwidget", {524, 42, 209, 16}, ""},
        {"tabWidget", "QTabWidget", "centralwidget", {6, 84, 751, 489}, ""},
        {"textEdit_Opis", "QTextEdit", "TAB_OPIS", {7, 24, 733, 115}, ""},
        {"label_6", "QLabel", "TAB_OPIS", {6, 6, 49, 16}, "Decription"},
        {"tableWidget_Autorzy", "QTableWidget", "TAB_OPIS", {6, 156, 733, 121}, ""},
        {"label_7", "QLabel", "TAB_OPIS", {6, 144, 46, 13}, "Authors"},
        {"pushButton_AUT_USUN", "QPushButton", "TAB_OPIS", {664, 276, 75, 23}, "Delete"},
        {"pushButton_AUT_NOWY", "QPushButton", "TAB_OPIS", {8, 276, 75, 23}, "New"},
        {"label_9", "QLabel", "TAB_OPIS", {8, 304, 46, 13}, "Editions"},
        {"tableWidget_Wydania", "QTableWidget", "TAB_OPIS", {6, 318, 733, 117}, ""},
        {"pushButton_WYD_NOWY", "QPushButton", "TAB_OPIS", {8, 436, 75, 23}, "New"},
        {"pushButton_WYD_USUN", "QPushButton", "TAB_OPIS", {664, 436, 75, 23}, "Delete"},
        {"pushButton", "QPushButton", "TAB_OPIS", {88, 276, 75, 23}, "Save"},
        {"pushButton_PUB_SAVE", "QPushButton", "TAB_OPIS", {84, 436, 75, 23}, "Save"},
        {"groupBox", "QGroupBox", "TAB_INFO", {6, 6, 733, 67}, "Owner Data"},
        {"label_11", "QLabel", "groupBox", {12, 18, 91, 16}, "Name & Lastname"},
        {"lineEdit_WL_Imienazw", "QLineEdit", "groupBox", {102, 18, 253, 16}, ""},
        {"label_12", "QLabel", "groupBox", {360, 18, 46, 13}, "Adress"},
        {"lineEdit_WL_Adres", "QLineEdit", "groupBox", {396, 18, 319, 16}, ""},
        {"groupBox_2", "QGroupBox", "TAB_INFO", {6, 84, 379, 79}, "Shop Data"},
        {"label_14", "QLabel", "groupBox_2", {12, 18, 46, 13}, "Name"},
        {"lineEdit_MZ_Nazwa", "QLineEdit", "groupBox_2", {60, 18, 307, 16}, ""},
        {"label_15", "QLabel", "groupBox_2", {12, 36, 37, 16}, "Adress"},
        {"lineEdit__MZ_Adres", "QLineEdit", "groupBox_2", {60, 36, 307, 16}, ""},
        {"label_16", "QLabel", "groupBox_2", {12, 54, 46, 13}, "WWW"},
        {"lineEdit_MZ_WWW", "QLineEdit", "groupBox_2", {60, 54, 307, 16}, ""},
        {"groupBox_3", "QGroupBox", "TAB_INFO", {396, 84, 343, 97}, "Additional Info"},
        {"label_22", "QLabel", "groupBox_3", {12, 72, 46, 16}, "Price"},
        {"label_25", "QLabel", "groupBox_3", {12, 18, 61, 16}, "Pages count"},
        {"label_26", "QLabel", "groupBox_3", {12, 36, 46, 13}, "Format"},
        {"label_27", "QLabel", "groupBox_3", {12, 54, 46, 13}, "Binding"},
        {"lineEdit_INFO_PageCount", "QLineEdit", "groupBox_3", {114, 18, 55, 16}, ""},
        {"lineEdit_INFO_Format", "QLineEdit", "groupBox_3", {114, 36, 55, 16}, ""},
        {"lineEdit_INFO_Oprawa", "QLineEdit", "groupBox_3", {114, 54, 113, 16}, ""},
        {"lineEdit_INFO_Cena", "QLineEdit", "groupBox_3", {114, 72, 55, 16}, ""},
        {"label_29", "QLabel", "TAB_BIBLIO", {6, 6, 79, 16}, "Borrows"},
        {"tableWidget_BIBLIO_WypoIN", "QTableWidget", "TAB_BIBLIO", {6, 24, 733, 357}, ""},
        {"pushButton_BIBLIO_Nowy", "QPushButton", "TAB_BIBLIO", {4, 380, 75, 23}, "New"},
        {"pushButton_BIBLIO_USUN", "QPushButton", "TAB_BIBLIO", {664, 380, 75, 23}, "Delete"},
        {"pushButton_B_SAVE", "QPushButton", "TAB_BIBLIO", {92, 380, 75, 23}, "Save"},
        {"label_4", "QLabel", "centralwidget", {8, 580, 43, 16}, "Record"},
        {"lineEdit__RecNo", "QLineEdit", "centralwidget", {44, 576, 31, 16}, ""},
        {"label_5", "QLabel", "centralwidget", {84, 580, 16, 16}, "of"},
        {"lineEdit_RecCount", "QLineEdit", "centralwidget", {96, 576, 31, 16}, ""},
        {"pushButton_FIRST", "QPushButton", "centralwidget", {0, 596, 55, 31}, "|<"},
        {"pushButton_PREV", "QPushButton", "centralwidget", {56, 596, 43, 31}, "<"},
        {"pushButton_NEXT", "QPushButton", "centralwidget", {100, 596, 43, 31}, ">"},
        {"pushButton_LAST", "QPushButton", "centralwidget", {144, 596, 55, 31}, ">|"},
        {"pushButton_NEW", "QPushButton", "centralwidget", {236, 596, 75, 31}, "New"},
        {"pushButton_SAVE", "QPushButton", "centralwidget", {320, 596, 75, 31}, "Save"},
        {"pushButton_DEL", "QPushButton", "centralwidget", {664, 596, 79, 31}, "Delete"},
        {"lineEdit_ISBN", "QLineEdit", "centralwidget", {524, 60, 209, 16}, ""},
        {"label_13", "QLabel", "centralwidget", {452, 60, 46, 13}, "ISBN"},
        {"label_17", "QLabel", "centralwidget", {761, 2, 69, 16}, "Lista książek"},
        {"tableWidget_BooksList", "QTableWidget", "centralwidget", {761, 22, 269, 549}, ""},
        {"menubar", "QMenuBar", "Quillstack", {0, 0, 1037, 21}, ""},
    };
    return widgets;
}

// Serves two purposes in onlyRecordButtonsAreBold(): the names exempt from the rule that no widget
// sets its own font, and, by its length, the number of bold buttons that must be found.
const QStringList RecordButtons = {"pushButton_FIRST", "pushButton_PREV", "pushButton_NEXT", "pushButton_LAST",
                                   "pushButton_NEW",   "pushButton_SAVE", "pushButton_DEL"};

// Reads the user-visible text through whichever accessor the widget's class offers, so that
// widgets() can compare every kind of widget against a single text column.
QString shownText(const QWidget *w)
{
    if (auto label = qobject_cast<const QLabel *>(w))
        return label->text();
    // Casting to the button base class is enough, since text() is declared there and not in
    // QPushButton.
    if (auto button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    if (auto group = qobject_cast<const QGroupBox *>(w))
        return group->title();
    if (auto edit = qobject_cast<const QTextEdit *>(w))
        return edit->toPlainText();
    // Tables, the tab widget and the menu bar end up here. A null QString compares equal to an
    // empty one, so their rows can simply say "".
    return QString();
}

// Menu entries are named by their menu when they open one.
QString entryName(const QAction *a) { return a->menu() ? a->menu()->objectName() : a->objectName(); }

// The slots of the window that a signal of `sender` reaches through
// string-based connections, one entry per connection.
QStringList windowSlotsReachedFrom(const QObject *sender)
{
    // dumpObjectInfo() returns nothing and writes its report through Qt's message logging, so the
    // trap has to be in place before the call.
    qstest::MessageTrap dump(qstest::MessageTrap::Everything);
    sender->dumpObjectInfo();
    // In the dump, an outgoing connection line reads as an arrow, the receiver's class and object
    // name joined by two colons, a space and the slot's signature. Both names are Quillstack here,
    // so the prefix depends on the object name that window() checks.
    const QLatin1String toWindow("--> Quillstack::Quillstack ");
    QStringList reached;
    for (const QString &message : dump.messages()) {
        for (const QString &line : message.split('\n')) {
            // The dump indents its connection lines; trimming lets the prefix match at position 0.
            const QString t = line.trimmed();
            // What follows the prefix is the bare signature: "--> Quillstack::Quillstack
            // BTN_NEW_CLICKED()" yields "BTN_NEW_CLICKED()". Repeats are kept, so a signal
            // connected twice to the same slot gives two entries.
            if (t.startsWith(toWindow))
                reached << t.mid(toWindow.size());
        }
    }
    return reached;
}

} // namespace

// All tests share one window, built in initTestCase() and destroyed in cleanupTestCase(), so a
// test has to leave it as it found it; connections() restores what it takes down for this reason.
// The data functions name their rows after the object under test, and the matching test gets that
// name back from QTest::currentDataTag() or, in connections(), from a column of its own.
class MainWindowFormTest : public QObject
{
    Q_OBJECT

private:
    // Declared before m_window because members are destroyed in reverse order: even without
    // cleanupTestCase(), the window goes first.
    std::unique_ptr<qstest::WorkDir> m_dir;
    std::unique_ptr<Quillstack> m_window; // never shown, so no layout moves anything

    // Searches the whole tree below the window, not just direct children. The result is null when
    // the name is missing or the object is not a T, so callers check it before use.
    template <class T>
    T *child(const QString &name) const
    {
        return m_window->findChild<T *>(name);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();

    void widgets_data();
    void widgets();
    void creationOrderIsFocusOrder();
    void window();
    void menus_data();
    void menus();
    void tables_data();
    void tables();
    void onlyRecordButtonsAreBold();
    void recordFields_data();
    void recordFields();
    void description();
    void tabs();
    void connections_data();
    void connections();
    void exportIsConnectedToNothing();
};

// Builds the shared window and requires that its construction brings up no recorded box. If this
// fails, Qt Test runs none of the test functions.
void MainWindowFormTest::initTestCase()
{
    // The directory comes first so that it already exists while the window's constructor runs.
    m_dir.reset(new qstest::WorkDir);
    // Has to be alive before the constructor starts, or a box raised during construction would not
    // be recorded.
    qstest::BoxRecorder boxes;
    m_window.reset(new Quillstack);
    QVERIFY2(boxes.titles().isEmpty(), qPrintable(boxes.titles().join(", ")));
}

void MainWindowFormTest::cleanupTestCase()
{
    // Reverse of the setup order: the window is destroyed while its directory still exists.
    m_window.reset();
    m_dir.reset();
}

void MainWindowFormTest::widgets_data()
{
    // Column names and types must agree with the QFETCH lines in widgets(); Qt Test matches them
    // at run time, so the compiler does not catch a mismatch.
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // Names and classes are plain ASCII, but texts are decoded as UTF-8 because label_17 contains
    // a Polish letter.
    for (const FormWidget &w : formWidgets())
        QTest::newRow(w.name) << QByteArray(w.className) << QString::fromLatin1(w.parent) << w.geometry
                              << QString::fromUtf8(w.text);
}

// Looks the widget up by row name alone and then checks its class separately, so a widget of the
// wrong type is reported as a class mismatch and not as missing.
void MainWindowFormTest::widgets()
{
    QFETCH(QByteArray, className);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    const QWidget *w = child<QWidget>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w);
    // The meta-object gives the exact class, so a subclass of the expected type fails as well.
    QCOMPARE(QByteArray(w->metaObject()->className()), className);
    // Guards the next line, which dereferences the parent.
    QVERIFY(w->parentWidget());
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), geometry);
    QCOMPARE(shownText(w), text);
    // A widget also counts as disabled when one of its ancestors is, so this covers the containers
    // too.
    QVERIFY(w->isEnabled());
    QVERIFY(w->toolTip().isEmpty());
    if (auto button = qobject_cast<const QAbstractButton *>(w)) {
        QVERIFY(button->icon().isNull());
        // QAbstractButton::setText() derives a shortcut from an ampersand in the text, so this
        // also rules out mnemonics in button captions.
        QVERIFY(button->shortcut().isEmpty());
    }
}

// With no explicit tab order, the keyboard walks the widgets in the order they
// were created; widgets missing from or added to the form show up here too.
void MainWindowFormTest::creationOrderIsFocusOrder()
{
    // The focus chain links every widget in the window, including ones Qt creates inside its own
    // controls, such as viewports, scroll bars, headers and the tab bar. Filtering on exact class
    // names leaves the form's widgets; plain QWidget containers such as the tab pages drop out,
    // which is why they have no row in formWidgets(). Labels stay in, since the chain also holds
    // widgets that take no focus.
    static const QSet<QByteArray> formClasses = {"QLabel",    "QLineEdit",   "QTextEdit",    "QTabWidget",
                                                 "QGroupBox", "QPushButton", "QTableWidget", "QMenuBar"};
    QStringList expected;
    for (const FormWidget &w : formWidgets())
        expected << QString::fromLatin1(w.name);

    QStringList chain;
    // The chain is circular and passes through the window itself, so the walk starts just after
    // the window and ends on coming back to it.
    for (QWidget *w = m_window->nextInFocusChain(); w != m_window.get(); w = w->nextInFocusChain()) {
        if (formClasses.contains(w->metaObject()->className()))
            chain << w->objectName();
    }
    // One list comparison covers a wrong order, a missing widget and an extra one of the listed
    // classes.
    QCOMPARE(chain, expected);
}

void MainWindowFormTest::window()
{
    Quillstack *w = m_window.get();
    QCOMPARE(w->objectName(), QStringLiteral("Quillstack"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Quillstack"));
    QCOMPARE(w->size(), QSize(1037, 673));
    QCOMPARE(w->maximumSize(), QSize(1200, 680));
    // A zero minimum is what Qt reports when none has been set.
    QCOMPARE(w->minimumSize(), QSize(0, 0));
    QCOMPARE(w->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(w->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(w->sizePolicy().horizontalStretch(), 0);
    QCOMPARE(w->sizePolicy().verticalStretch(), 0);
    QCOMPARE(w->contextMenuPolicy(), Qt::DefaultContextMenu);
    // QMainWindow animates docks and toolbars by default, so the form must have switched this off.
    QVERIFY(!w->isAnimated());

    QCOMPARE(w->centralWidget(), child<QWidget>("centralwidget"));
    QCOMPARE(w->menuBar(), child<QMenuBar>("menubar"));
    // Looked up by name before statusBar() is called, because that getter creates a bar when the
    // window has none and would hide a missing one.
    QStatusBar *status = child<QStatusBar>("statusbar");
    QVERIFY(status);
    QCOMPARE(w->statusBar(), status);
    QVERIFY(status->isEnabled());
    // The grip is on by default in QStatusBar.
    QVERIFY(!status->isSizeGripEnabled());
    QVERIFY(status->currentMessage().isEmpty());
    QVERIFY(w->findChildren<QToolBar *>().isEmpty());
    QVERIFY(w->findChildren<QDockWidget *>().isEmpty());
}

void MainWindowFormTest::menus_data()
{
    // Entries are object names as entryName() gives them, so the menu bar's row lists menus while
    // the other rows list actions. Both lists are in display order.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("menubar") << QStringList{"menuPlik", "menuPomoc"} << QStringList{"File", "Help"};
    QTest::newRow("menuPlik") << QStringList{"actionWyszukaj", "actionUstawienia", "actionDrukuj", "actionKoniec"}
                              << QStringList{"Search", "Settings", "Print", "Exit"};
    QTest::newRow("menuPomoc") << QStringList{"actionO_programie", "actionPomoc"} << QStringList{"About", "Help"};
}

void MainWindowFormTest::menus()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, texts);

    const QWidget *container = child<QWidget>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(container);
    QStringList names, shown;
    // actions() returns the entries in the order they were added, which is the order they are
    // shown in.
    for (const QAction *a : container->actions()) {
        names << entryName(a);
        shown << a->text();
        QVERIFY(!a->isSeparator());
        QVERIFY(a->shortcut().isEmpty());
        QVERIFY(a->icon().isNull());
        // An entry that opens a menu is the menu's own action and belongs to that menu. Ordinary
        // actions have to be children of the window, which the direct-children search below
        // depends on.
        if (!a->menu())
            QCOMPARE(a->parent(), m_window.get());
    }
    QCOMPARE(names, entries);
    QCOMPARE(shown, texts);

    // Checks the order in which the actions were created, which differs from the order in the
    // menus: actionDrukuj is third under File but was created last. The search stays at direct
    // children to leave out actions owned by the menus.
    QStringList declared;
    for (const QAction *a : m_window->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        declared << a->objectName();
    QCOMPARE(declared, (QStringList{"actionWyszukaj", "actionUstawienia", "actionKoniec", "actionO_programie",
                                    "actionPomoc", "actionDrukuj"}));
}

void MainWindowFormTest::tables_data()
{
    using View = QAbstractItemView;
    // QTableView adds AnyKeyPressed to the two triggers QAbstractItemView starts with. The flags
    // are carried as int, here 2 | 8 | 16 = 26, and tables() converts the table's own value the
    // same way.
    const int qtDefaultTriggers = View::DoubleClicked | View::EditKeyPressed | View::AnyKeyPressed;

    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<int>("editTriggers");
    QTest::addColumn<int>("selectionMode");
    QTest::addColumn<bool>("alternatingRows");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("dropIndicator");
    QTest::addColumn<bool>("cornerButton");
    QTest::addColumn<int>("sectionSize");
    QTest::addColumn<bool>("fixedSize");
    QTest::addColumn<QSize>("minimumSize");

    // The bare values after the headers follow the column order above: triggers, selection mode,
    // alternating rows, overwrite, drop indicator, corner button, section size, fixed size,
    // minimum size. Four booleans stand side by side, so a swapped pair would still compile.
    QTest::newRow("tableWidget_Autorzy") << QStringList{"ID",          "IDM",       "Name & Lastname",
                                                        "Nationality", "Interests", "Chapters"}
                                         << qtDefaultTriggers << int(View::ExtendedSelection) << false << true << true
                                         << true << 100 << false << QSize(0, 0);
    // The minimum width of 733 equals the table's width in formWidgets(), so it cannot become
    // narrower than it is placed.
    QTest::newRow("tableWidget_Wydania") << QStringList{"ID",         "IDM",         "Date Pub.",      "Publisher",
                                                        "Pub. Lang.", "Edition No.", "Edition Country"}
                                         << qtDefaultTriggers << int(View::ExtendedSelection) << false << true << false
                                         << true << 100 << false << QSize(733, 0);
    // Without AnyKeyPressed, typing on a selected cell does not open its editor; a double click or
    // the platform's edit key does.
    QTest::newRow("tableWidget_BIBLIO_WypoIN")
        << QStringList{"ID",
                       "IDM",
                       "Person",
                       "Date borrowed",
                       "Date of return",
                       "Condition before borrowing",
                       "Condition after return"}
        << int(View::DoubleClicked | View::EditKeyPressed) << int(View::ExtendedSelection) << true << false << false
        << true << 150 << true << QSize(0, 0);
    // The one table that cannot be edited and takes a single selected row. Its four columns at 65
    // pixels make 260, just inside the widget's width of 269.
    QTest::newRow("tableWidget_BooksList")
        << QStringList{"ID", QStringLiteral("Tytuł"), "Gatunek", "Premiera"} << int(View::NoEditTriggers)
        << int(View::SingleSelection) << true << false << false << false << 65 << false << QSize(0, 0);
}

void MainWindowFormTest::tables()
{
    QFETCH(QStringList, headers);
    QFETCH(int, editTriggers);
    QFETCH(int, selectionMode);
    QFETCH(bool, alternatingRows);
    QFETCH(bool, overwrite);
    QFETCH(bool, dropIndicator);
    QFETCH(bool, cornerButton);
    QFETCH(int, sectionSize);
    QFETCH(bool, fixedSize);
    QFETCH(QSize, minimumSize);

    const QTableWidget *t = child<QTableWidget>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(t);
    // Compared first, so the loop below runs over exactly as many columns as there are expected
    // headers.
    QCOMPARE(t->columnCount(), headers.size());
    QStringList shown;
    for (int c = 0; c < t->columnCount(); ++c) {
        // Null for a column that never had a header item set, even though the view would still
        // show a number there, hence the check before text().
        const QTableWidgetItem *item = t->horizontalHeaderItem(c);
        QVERIFY(item);
        shown << item->text();
        QVERIFY(!t->isColumnHidden(c));
    }
    QCOMPARE(shown, headers);

    QCOMPARE(int(t->editTriggers()), editTriggers);
    QCOMPARE(int(t->selectionMode()), selectionMode);
    // The same for all four tables, as are the sorting and tab-key checks below, so these have no
    // data column.
    QCOMPARE(t->selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(!t->isSortingEnabled());
    QCOMPARE(t->alternatingRowColors(), alternatingRows);
    QCOMPARE(t->dragDropOverwriteMode(), overwrite);
    QCOMPARE(t->showDropIndicator(), dropIndicator);
    QCOMPARE(t->isCornerButtonEnabled(), cornerButton);
    // Tab leaves the table; the arrow keys move between its cells.
    QVERIFY(!t->tabKeyNavigation());
    // The width a column gets unless it is resized individually.
    QCOMPARE(t->horizontalHeader()->defaultSectionSize(), sectionSize);
    QCOMPARE(t->minimumSize(), minimumSize);
    // One flag decides both directions; Expanding is what Qt's scroll areas, tables included, have
    // by default.
    const QSizePolicy::Policy policy = fixedSize ? QSizePolicy::Fixed : QSizePolicy::Expanding;
    QCOMPARE(t->sizePolicy().horizontalPolicy(), policy);
    QCOMPARE(t->sizePolicy().verticalPolicy(), policy);
}

// Relies on WA_SetFont, which Qt sets on a widget that was given a font explicitly and not on one
// that merely inherits it.
void MainWindowFormTest::onlyRecordButtonsAreBold()
{
    // findChildren() does not return the window itself, so it is checked separately.
    QVERIFY(!m_window->testAttribute(Qt::WA_SetFont));
    int bold = 0;
    for (const QWidget *w : m_window->findChildren<QWidget *>()) {
        if (!RecordButtons.contains(w->objectName())) {
            QVERIFY2(!w->testAttribute(Qt::WA_SetFont), qPrintable(w->objectName()));
            continue;
        }
        ++bold;
        // Family and size are compared with the parent's font, which shows that boldness was added
        // without replacing the rest of the inherited font.
        const QFont inherited = w->parentWidget()->font();
        QVERIFY2(w->font().bold(), qPrintable(w->objectName()));
        // Weight 75 on Qt 5's scale, 700 on Qt 6's: bold on both.
        QCOMPARE(int(w->font().weight()), int(QFont::Bold));
        QCOMPARE(w->font().family(), inherited.family());
        QCOMPARE(w->font().pointSizeF(), inherited.pointSizeF());
    }
    // A button missing from the window would just never be visited by the loop; the count, 7 when
    // complete, exposes it.
    QCOMPARE(bold, RecordButtons.size());

    auto first = child<QPushButton>("pushButton_FIRST");
    QVERIFY(!first->autoDefault());
    QVERIFY(!first->isDefault());
    QVERIFY(!first->isFlat());
}

void MainWindowFormTest::recordFields_data()
{
    // The context menu policy is the one setting in which the two fields differ; the other
    // expectations are written out in recordFields().
    QTest::addColumn<Qt::ContextMenuPolicy>("menuPolicy");
    QTest::newRow("lineEdit__RecNo") << Qt::NoContextMenu;
    QTest::newRow("lineEdit_RecCount") << Qt::DefaultContextMenu;
}

void MainWindowFormTest::recordFields()
{
    QFETCH(Qt::ContextMenuPolicy, menuPolicy);

    QLineEdit *field = child<QLineEdit>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(field);
    QVERIFY(field->isReadOnly());
    // Line edits accept drops by default, so the form has to turn this off explicitly.
    QVERIFY(!field->acceptDrops());
    QCOMPARE(field->contextMenuPolicy(), menuPolicy);
    QCOMPARE(field->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(field->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    // Typing is tried for real, besides checking the read-only flag. The text is compared with
    // what it was before, so the test does not depend on what the field shows.
    const QString before = field->text();
    QTest::keyClicks(field, "42");
    QCOMPARE(field->text(), before);
}

void MainWindowFormTest::description()
{
    const QTextEdit *edit = child<QTextEdit>("textEdit_Opis");
    QVERIFY(edit);
    // Long lines can therefore not be reached by scrolling sideways, while the vertical bar
    // appears when the text needs it.
    QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // Undo and rich text are both on by default in QTextEdit. With rich text off, pasted content
    // loses its formatting.
    QVERIFY(!edit->isUndoRedoEnabled());
    QVERIFY(!edit->acceptRichText());
    // Tab moves on instead of typing a tab character into the description.
    QVERIFY(edit->tabChangesFocus());
}

void MainWindowFormTest::tabs()
{
    const QTabWidget *tabs = child<QTabWidget>("tabWidget");
    QVERIFY(tabs);
    // The locale is set on the tab widget, and children without a locale of their own inherit it.
    QCOMPARE(tabs->locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(tabs->currentIndex(), 0);

    // Collected by index, so the comparisons below fix the order of the pages as well as their
    // names and titles.
    QStringList pages, titles;
    for (int i = 0; i < tabs->count(); ++i) {
        pages << tabs->widget(i)->objectName();
        titles << tabs->tabText(i);
    }
    QCOMPARE(pages, (QStringList{"TAB_OPIS", "TAB_INFO", "TAB_BIBLIO"}));
    QCOMPARE(titles, (QStringList{"Description", "Info", "Librarian"}));
}

void MainWindowFormTest::connections_data()
{
    // The signatures must be in Qt's normalized form, without argument names, because
    // connections() looks them up by exact string.
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QByteArray>("slot");

    // Maps each button to the slot it must reach. The sender also serves as the row name, which
    // works because every sender occurs in one row.
    const struct {
        const char *sender, *slot;
    } clicks[] = {
        {"pushButton_FIRST", "BTN_FIRST_CLICKED()"},       {"pushButton_PREV", "BTN_PREV_CLICKED()"},
        {"pushButton_NEXT", "BTN_NEXT_CLICKED()"},         {"pushButton_LAST", "BTN_LAST_CLICKED()"},
        {"pushButton_NEW", "BTN_NEW_CLICKED()"},           {"pushButton_SAVE", "BTN_SAVE_CLICKED()"},
        {"pushButton_DEL", "BTN_DEL_CLICKED()"},           {"pushButton_AUT_NOWY", "BTN_A_NEW_CLICKED()"},
        {"pushButton_AUT_USUN", "BTN_A_DEL_CLICKED()"},    {"pushButton", "BTN_A_SAVE_CLICKED()"},
        {"pushButton_WYD_NOWY", "BTN_W_NEW_CLICKED()"},    {"pushButton_WYD_USUN", "BTN_W_DEL_CLICKED()"},
        {"pushButton_PUB_SAVE", "BTN_W_SAVE_CLICKED()"},   {"pushButton_BIBLIO_Nowy", "BTN_B_NEW_CLICKED()"},
        {"pushButton_BIBLIO_USUN", "BTN_B_DEL_CLICKED()"}, {"pushButton_B_SAVE", "BTN_B_SAVE_CLICKED()"},
    };
    for (const auto &c : clicks)
        QTest::newRow(c.sender) << QString::fromLatin1(c.sender) << QByteArray("clicked()") << QByteArray(c.slot);

    const struct {
        const char *sender, *slot;
    } triggers[] = {
        {"actionKoniec", "ActionKoniec()"},   {"actionUstawienia", "ActionSettings()"},
        {"actionWyszukaj", "ActionSearch()"}, {"actionDrukuj", "ActionPrint()"},
        {"actionPomoc", "ActionHelp()"},      {"actionO_programie", "ActionAbout()"},
    };
    for (const auto &t : triggers)
        QTest::newRow(t.sender) << QString::fromLatin1(t.sender) << QByteArray("triggered()") << QByteArray(t.slot);

    // The one connection with an argument: the clicked item is passed on, so both signatures carry
    // its type.
    QTest::newRow("tableWidget_BooksList")
        << QStringLiteral("tableWidget_BooksList") << QByteArray("itemClicked(QTableWidgetItem*)")
        << QByteArray("BooksListClicked(QTableWidgetItem*)");
}

// Probes each connection without emitting anything, as the slots reach the
// database and open dialogs: taking it down and putting it back proves the
// signal and slot, the object dump counts the connections.
void MainWindowFormTest::connections()
{
    QFETCH(QString, sender);
    QFETCH(QByteArray, signal);
    QFETCH(QByteArray, slot);

    QObject *source = child<QObject>(sender);
    QVERIFY(source);
    // Gives -1 for an unknown signature; this is ruled out below before the index is used to fetch
    // the method.
    const int signalIndex = source->metaObject()->indexOfSignal(signal);
    const int slotIndex = m_window->metaObject()->indexOfSlot(slot);
    QVERIFY(signalIndex >= 0);
    QVERIFY(slotIndex >= 0);
    const QMetaMethod sig = source->metaObject()->method(signalIndex);
    const QMetaMethod target = m_window->metaObject()->method(slotIndex);

    // Has to run while the connection is still up. Comparing with a one-element list rejects a
    // second slot as well as a second connection to the same slot.
    QCOMPARE(windowSlotsReachedFrom(source), QStringList{QString::fromLatin1(slot)});
    // Returns true when it actually removed something, which proves that this signal was connected
    // to this slot.
    QVERIFY2(QObject::disconnect(source, sig, m_window.get(), target), "not connected");
    // An empty QMetaMethod stands for any slot, so this finds whatever else still links the signal
    // to the window, including a functor with the window as its context, whose slot the dump
    // cannot name. It must come before the reconnect, or it would match and remove the restored
    // connection.
    const bool another = QObject::disconnect(source, sig, m_window.get(), QMetaMethod());
    // Restored before the result of the probe is checked, since a failing QVERIFY2 returns at once
    // and the window is shared with the tests that follow.
    QVERIFY(QObject::connect(source, sig, m_window.get(), target));
    QVERIFY2(!another, "also connected to the window some other way");
}

void MainWindowFormTest::exportIsConnectedToNothing()
{
    // An unknown slot gives index -1 and with it an invalid method. The validity check matters
    // beyond the lookup: passed to disconnect(), an invalid method means any slot and would tear
    // down every connection to the window.
    const QMetaMethod exportSlot =
        m_window->metaObject()->method(m_window->metaObject()->indexOfSlot("ActionExport()"));
    QVERIFY(exportSlot.isValid());
    QList<QObject *> objects = m_window->findChildren<QObject *>();
    // findChildren() leaves out the window, which could also be connected to its own slot.
    objects << m_window.get();
    // The empty signal means any signal of the object. False means nothing matched, so a passing
    // run leaves the connections untouched.
    for (QObject *o : objects)
        QVERIFY2(!QObject::disconnect(o, QMetaMethod(), m_window.get(), exportSlot), qPrintable(o->objectName()));
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowFormTest)
#include "tst_mainwindow_form.moc"

// A catalogue file that is damaged, missing, locked or cannot be created: every
// operation reports the box it owes, nothing crashes, and nothing stored before
// is lost.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QTableWidget>
#include <QTest>

#include <functional>

#include "mainwindow/quillstack.h"
#include "print/drukuj.h"
#include "printdriver.h"
#include "search/wyszukaj.h"
#include "testsupport.h"

using namespace qstest;

namespace {

// The names double as the first cell of each dump() entry, which belongsTo() uses to tell a book
// row from a list row.
const char *const Tables[] = {"qskmain", "qska", "qskp", "qskb"};

// Book 1 with one author, edition and borrow row; books 2 and 3 with long
// lists. False after a failure.
bool makeFixture()
{
    if (!makeCatalogue())
        return false;
    CheckDb db;
    return addBookWithRows(db, 1) && addBooksWithLongLists(db, 2);
}

// Every row of every catalogue table that exists, as text, one entry a row.
QSet<QString> dump()
{
    // A set makes later comparisons independent of the order in which SQLite returns rows.
    QSet<QString> rows;
    // SQLite by default creates a missing file when it is opened, so leaving before a connection
    // exists keeps the check itself from adding a file.
    if (!QFile::exists("qskmain.db"))
        return rows;
    CheckDb db;
    // The tables are looked up in sqlite_master first because several tests drop one; a missing
    // table then adds no rows instead of causing a failing query.
    const QStringList present = [&db] {
        QStringList t;
        for (const QVariantList &r : db.rows("SELECT name FROM sqlite_master WHERE type = 'table'"))
            t << r.first().toString();
        return t;
    }();
    for (const char *table : Tables) {
        if (!present.contains(QLatin1String(table)))
            continue;
        for (const QVariantList &r : db.rows(QStringLiteral("SELECT * FROM ") + table)) {
            QStringList cells{QLatin1String(table)};
            for (const QVariant &v : r)
                cells << v.toString();
            // The leading table name keeps equal rows of different tables apart. A qska row with
            // the cells 7, 1 and x becomes "qska | 7 | 1 | x".
            rows << cells.join(QStringLiteral(" | "));
        }
    }
    return rows;
}

// Whether a row of dump() is that book or one of its rows.
bool belongsTo(const QString &row, int book)
{
    // The owner is the first column of qskmain but the second column of the other tables, counted
    // after the table name: "qskmain | 1 | ..." and "qska | 7 | 1 | ..." both belong to book 1.
    // Book 0 matches nothing, so callers can pass it to mean that no row may disappear.
    const QStringList cells = row.split(QStringLiteral(" | "));
    const int owner = cells.value(cells.first() == QLatin1String("qskmain") ? 1 : 2).toInt();
    return book != 0 && owner == book;
}

// The boxes shown since the last call, as "title{text}", with the driver's error
// text written "*" when it names the expected fault.
QString shown(BoxRecorder &boxes, const QWidget *parent, const QString &errorFragment)
{
    QStringList out;
    for (const Box &b : boxes.boxes()) {
        // qFail records a failure but, unlike the QFAIL macro, does not leave the function, so the
        // remaining boxes are still checked and the recorder is still cleared.
        if (b.parentAtShow != parent)
            QTest::qFail(qPrintable("box without its window as parent: " + b.title), __FILE__, __LINE__);
        if (b.buttons != QMessageBox::Ok)
            QTest::qFail(qPrintable("box with buttons other than Ok: " + b.title), __FILE__, __LINE__);
        // An empty fragment has to be excluded first, because contains() is true for an empty
        // string and would turn each text into "*".
        const bool isError = !errorFragment.isEmpty() && b.text.contains(errorFragment);
        out << b.title + '{' + (isError ? QStringLiteral("*") : b.text) + '}';
    }
    // Clearing here is what limits the next call to boxes that appeared after this one. A caller
    // that wants to drop boxes clears the recorder directly.
    boxes.clear();
    return out.join(QStringLiteral(" | "));
}

QTableWidget *authors(Quillstack &w) { return w.form().tableWidget_Autorzy; }

// Short waits on a locked file: the program's connection is the default one,
// which CatalogDb reuses once it is registered, so the option set here applies
// to every operation of the window.
void useShortBusyTimeout()
{
    // The connection is only registered here, not opened, since connect options take effect at
    // opening. The handle is local, but the registration lasts until cleanup() removes it. With 50
    // ms a wait, the row that meets the lock about 40 times takes some two seconds; Qt's default
    // of 5000 ms would make it minutes.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
}

// Notes at each message box, while it is up, whether another connection can
// take the catalogue's write lock at once and whether the box is application
// modal: the two things that make a box with the catalogue open harmless.
class BoxMoments : public QObject
{
public:
    // A filter on the application object sees events of the widgets in its thread, so boxes
    // created deep inside an operation are noticed without access to them. A QApplication must
    // exist for as long as this object lives.
    BoxMoments() { qApp->installEventFilter(this); }
    ~BoxMoments() override { qApp->removeEventFilter(this); }
    QStringList seen() const { return m_seen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        // Returning false passes the event on, so the box still appears and behaves as usual; the
        // filter only observes.
        if (!box || event->type() != QEvent::Show)
            return false;
        bool free;
        {
            // The inner scope closes this second connection before the operation under test goes
            // on.
            CheckDb other;
            QSqlQuery q(other.database());
            // A timeout of 0 makes BEGIN EXCLUSIVE fail at once instead of waiting. With a
            // rollback journal an exclusive lock is refused even while another connection is only
            // reading, so an unfinished SELECT counts as held too. ROLLBACK runs only after a
            // successful BEGIN and gives the lock back straight away.
            free = q.exec("PRAGMA busy_timeout = 0") && q.exec("BEGIN EXCLUSIVE") && q.exec("ROLLBACK");
        }
        const bool modal = box->windowModality() == Qt::ApplicationModal;
        // A typical entry is "Fail Add new rec: file free, modal".
        m_seen << box->windowTitle() + (free ? ": file free" : ": file held") + (modal ? ", modal" : ", not modal");
        return false;
    }

private:
    QStringList m_seen;
};

} // namespace

// Qt Test runs a test slot once for each row of the matching _data slot and calls cleanup() after
// each row. The data rows hold the expected boxes as text, and the test slots drive the real
// windows and compare what was recorded with that text.
class FaultsTest : public TestCase
{
    Q_OBJECT

private slots:
    void cleanup();
    void brokenCatalogue_data();
    void brokenCatalogue();
    void lockedCatalogue_data();
    void lockedCatalogue();
    void boxesLeaveTheFileFree_data();
    void boxesLeaveTheFileFree();
};

void FaultsTest::cleanup()
{
    TestCase::cleanup();
    // The default connection outlives the windows that used it. Removing it keeps the 50 ms option
    // of useShortBusyTimeout() from reaching the next row.
    if (QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)))
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

void FaultsTest::brokenCatalogue_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("error");        // what the driver's error text says
    QTest::addColumn<QStringList>("expected"); // operation: its boxes
    QTest::addColumn<int>("deletedBook");      // the book Delete takes away with its rows, 0 for none

    // A failed write is followed by a fresh read of the book, so this box often comes second. Its
    // text does not contain the driver's error, which is why it is spelled out rather than written
    // "*".
    const QString qskmainRead = "FAIL read rec qskmain qry {query to qskmain failed}";
    // The order must match the order of the operations in brokenCatalogue(), since the lists are
    // compared entry by entry. Nothing after the colon means that the operation shows no box.
    const QStringList noBook{
        "start: FAIL read start rec{*}",
        "next: ",
        "save: Fail REC qskmain SAVE{*} | " + qskmainRead,
        "new+save: Fail Add new rec{*} | " + qskmainRead,
        "author new: Fail new rec qska{*} | " + qskmainRead,
        "edition new: Fail new rec qskp{*} | " + qskmainRead,
        "borrow new: Fail new rec qskb{*} | " + qskmainRead,
        "delete: ",
        "search: Fail Search index 0{*}",
        "print: ",
    };
    QTest::newRow("garbage bytes") << "garbage"
                                   << "file is not a database" << noBook << 0;
    // SQLite accepts a file of zero bytes as an empty database, so the complaint is about a
    // missing table and not about the file format.
    QTest::newRow("zero bytes") << "empty"
                                << "no such table: qskmain" << noBook << 0;
    // Here qska, qskp and qskb still exist, yet adding a row to them is expected to fail with an
    // error that names qskmain.
    QTest::newRow("no qskmain") << "qskmain"
                                << "no such table: qskmain" << noBook << 0;
    // The rows loaded at start-up stay on screen, so every row button tries to store them.
    const QString rowsSaved = "Fail qska update{*} | Fail qskp update{*} | Fail qskb update{*} | " + qskmainRead;
    // The fragment stops before the table name because the failing statements name different
    // tables. The window has already loaded its book when the file goes, so start-up shows
    // nothing.
    QTest::newRow("deleted while running") << "deleted" << "no such table: " << QStringList{
        "start: ",
        "next: ",
        "save: Fail REC qskmain SAVE{*} | " + qskmainRead,
        "new+save: Fail Add new rec{*} | " + qskmainRead,
        "author new: Fail new rec qska{*} | " + rowsSaved,
        "edition new: Fail new rec qskp{*} | " + rowsSaved,
        "borrow new: Fail new rec qskb{*} | " + rowsSaved,
        "delete: ",
        "search: Fail Search index 0{*}",
        "print: ",
    } << 0;

    // With one list table missing the book itself can still be read and written, so the usual
    // result is a single box for the list that cannot be loaded.
    for (const QString &table : rowTables()) {
        const QString rowsRead = "FAIL read rec " + table + " qry {query to " + table + " failed}";
        QStringList expected{
            "start: " + rowsRead,
            "next: " + rowsRead,
            "save: " + rowsRead,
            "new+save: " + rowsRead,
        };
        for (const QString &kind : rowTables()) {
            const QString name = kind == "qska" ? "author" : kind == "qskp" ? "edition" : "borrow";
            // Only the button of the missing table also fails to insert. For qskp this gives
            // "author new: FAIL read rec qskp qry {...}" but "edition new: Fail new rec qskp{*} |
            // FAIL read rec qskp qry {...}".
            expected << name + " new: " + (kind == table ? "Fail new rec " + table + "{*} | " : QString()) + rowsRead;
        }
        // The missing list holds no rows, so the delete takes the book and its other rows.
        expected << "delete: " + rowsRead << "search: " + rowsRead << "print: ";
        QTest::newRow(qPrintable("no " + table)) << table << "no such table: " + table << expected << 1;
    }

    // The error fragment is empty, so these texts are compared in full.
    QTest::newRow("directory removed") << "nodir" << QString() << QStringList{
        "start: FAIL{Fail conn not established} | FAIL read start rec{Fail cant open db}",
        "next: ",
        "save: FAIL read rec{DB OPEN FAILED}",
        "new+save: Fail Add new rec{Cant open db} | FAIL read rec{DB OPEN FAILED}",
        "author new: FAIL read rec{DB OPEN FAILED}",
        "edition new: FAIL read rec{DB OPEN FAILED}",
        "borrow new: FAIL read rec{DB OPEN FAILED}",
        "delete: ",
        "search: ",
        "print: ",
    } << 0;
}

void FaultsTest::brokenCatalogue()
{
    QFETCH(QString, fault);
    QFETCH(QString, error);
    QFETCH(QStringList, expected);
    QFETCH(int, deletedBook);

    // Kept outside the branch because the file is compared with these bytes at the end.
    QByteArray garbage;
    if (fault == "garbage") {
        // The formula gives the same bytes on each run, between 0 and 250: 13 for i = 0, then 7932
        // % 251 = 151 for i = 1. The first byte already differs from the "S" that opens an SQLite
        // header.
        for (int i = 0; i < 8192; ++i)
            garbage += char((i * 7919 + 13) % 251);
        QFile f("qskmain.db");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    } else if (fault == "empty") {
        QFile f("qskmain.db");
        // Opening for writing is enough to create the file with no content.
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (fault == "nodir") {
        QVERIFY(QDir().mkdir("gone"));
        // The process moves into the subdirectory and then removes it, which Unix allows. The
        // relative name qskmain.db then points into a directory that no longer exists, so the file
        // can be neither found nor created.
        QVERIFY(QDir::setCurrent(dir().file("gone")));
        QVERIFY(QDir(dir().path()).rmdir("gone"));
    } else {
        QVERIFY(makeFixture());
        // For "deleted" the catalogue stays whole for now, because the window must first start
        // normally; the file is removed further down.
        if (fault != "deleted") {
            CheckDb db;
            QVERIFY(db.exec("DROP TABLE " + fault));
        }
    }
    // Taken after the table was dropped, so the rows of that table are not counted as lost later.
    // The garbage file cannot be queried and is compared byte by byte instead.
    const QSet<QString> before = fault == "garbage" ? QSet<QString>() : dump();

    QStringList got;
    {
        // In place before the window is built, so that messages from start-up count as well.
        MessageTrap warnings;
        PrintDialogDriver printDialogs;
        Quillstack w;
        got << "start: " + shown(recorder(), &w, error);
        // The removal waits until start-up is over, so that the window still shows rows whose
        // storage is gone.
        if (fault == "deleted")
            QVERIFY(QFile::remove("qskmain.db"));

        w.BTN_NEXT_CLICKED();
        got << "next: " + shown(recorder(), &w, error);
        w.BTN_SAVE_CLICKED();
        got << "save: " + shown(recorder(), &w, error);
        // Selecting the book can itself show boxes. They are cleared so that they are not charged
        // to the operation that follows.
        w.SetRecAkt("1");
        recorder().clear();
        w.BTN_NEW_CLICKED();
        w.form().lineEdit_Tytul->setText("fresh");
        w.BTN_SAVE_CLICKED();
        got << "new+save: " + shown(recorder(), &w, error);
        // Back to book 1 after the new record, so that the row buttons and Delete work on it; this
        // is the book that deletedBook names.
        w.SetRecAkt("1");
        recorder().clear();
        w.BTN_A_NEW_CLICKED();
        got << "author new: " + shown(recorder(), &w, error);
        w.BTN_W_NEW_CLICKED();
        got << "edition new: " + shown(recorder(), &w, error);
        w.BTN_B_NEW_CLICKED();
        got << "borrow new: " + shown(recorder(), &w, error);
        w.BTN_DEL_CLICKED();
        got << "delete: " + shown(recorder(), &w, error);

        {
            Wyszukaj search;
            search.ui.lineEdit_SzFraza->setText("-");
            search.ui.comboBox_SzPole->setCurrentIndex(0);
            search.BTN_SEARCH_CLICKED();
            // The search boxes are collected before the click, because they have the search window
            // as parent while those of the click have the main window, and shown() checks one
            // parent per call.
            QString searchBoxes = shown(recorder(), &search, error);
            // Without a hit there is no row to click, as in the faults where no book can be read.
            if (!search.wynikiId.isEmpty()) {
                QObject::connect(&search, &Wyszukaj::ustaw_rec, &w, &Quillstack::SetRecAkt);
                search.ITEM_CLICKED(0, 2);
                searchBoxes += shown(recorder(), &w, error);
            }
            got << "search: " + searchBoxes;
        }
        {
            // Printing starts from whatever book the main window shows after the delete and the
            // search. The current book and then the whole catalogue are printed, and both runs
            // share one entry.
            Drukuj print(nullptr, Qt::WindowFlags(), w.recAkt());
            for (QCheckBox *box : {print.ui.checkBox_AUTHORS, print.ui.checkBox_PUBS, print.ui.checkBox_BORROWS})
                box->setChecked(true);
            print.ui.radioButton_CUR->setChecked(true);
            print.BTN_PRINT_CLICKED();
            print.ui.radioButton_ALL->setChecked(true);
            print.BTN_PRINT_CLICKED();
            got << "print: " + shown(recorder(), &print, error);
        }
        QCOMPARE(got, expected);
        QVERIFY2(warnings.messages().isEmpty(), qPrintable(warnings.messages().join('\n')));
    }

    if (fault == "garbage") {
        QFile f("qskmain.db");
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A file that is not a catalogue must be left exactly as it was, not overwritten by a new
        // one.
        QCOMPARE(f.readAll(), garbage);
    } else if (fault == "nodir") {
        // The working directory no longer exists, so the test returns to its parent, which must
        // still be empty: no catalogue was created elsewhere in it.
        QVERIFY(QDir::setCurrent(dir().path()));
        QVERIFY(QDir(dir().path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    } else if (fault != "deleted") {
        // The check runs from the old rows to the new ones, so rows added by the operations are
        // allowed. With deletedBook 1, "qskmain | 1 | ..." must be gone and "qskmain | 2 | ..."
        // must remain; with 0 each old row must remain.
        const QSet<QString> after = dump();
        for (const QString &row : before) {
            if (belongsTo(row, deletedBook))
                QVERIFY2(!after.contains(row), qPrintable("not deleted: " + row));
            else
                QVERIFY2(after.contains(row), qPrintable("lost: " + row));
        }
    }
}

void FaultsTest::lockedCatalogue_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("book"); // the book shown when the lock is taken
    QTest::addColumn<QString>("expected");

    // Starts with the separator because it is appended to the boxes of the failed write; the read
    // that follows meets the same lock.
    const QString read = " | FAIL read rec qskmain qry {query to qskmain failed}";
    QTest::newRow("save") << "save" << 1 << "Fail REC qskmain SAVE{*}" + read;
    QTest::newRow("new+save") << "new+save" << 1 << "Fail Add new rec{*}" + read;
    // No box is expected for this row or the next. That the book survives is shown by comparing
    // the dumps.
    QTest::newRow("delete") << "delete" << 1 << "";
    QTest::newRow("next") << "next" << 1 << "";
    QTest::newRow("author new") << "author new" << 1 << "Fail new rec qska{*} | Fail qska update{*}" + read;
    QTest::newRow("author delete") << "author delete" << 1 << "Fail qska update{*}" + read;
    QTest::newRow("author save") << "author save" << 1 << "Fail qska update{*}" + read;
    // Book 1 has a single list row in this test, an author, so even the borrow button ends with
    // one failed qska update after its own failed insert.
    QTest::newRow("borrow new") << "borrow new" << 1 << "Fail new rec qskb{*} | Fail qska update{*}" + read;
    // Every row shown is written on its own, so every row waits for the lock and says so.
    const auto each = [](int rows, const QString &box) {
        QStringList boxes;
        for (int i = 0; i < rows; ++i)
            boxes << box;
        return boxes.join(QStringLiteral(" | "));
    };
    QTest::newRow("author save, 24 authors") << "author save" << 2 << each(24, "Fail qska update{*}") + read;
    // Book 3 has 3 editions and 36 borrows, so 39 update boxes come before the one for the read.
    QTest::newRow("borrow save, 36 borrows")
        << "borrow save" << 3 << each(3, "Fail qskp update{*}") + " | " + each(36, "Fail qskb update{*}") + read;
}

void FaultsTest::lockedCatalogue()
{
    QFETCH(QString, operation);
    QFETCH(int, book);
    QFETCH(QString, expected);

    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        QVERIFY(addBook(db, 1));
        QVERIFY(addRow(db, "qska", 1));
        QVERIFY(addBooksWithLongLists(db, 2));
    }
    const QSet<QString> before = dump();

    // Must come before the window is built, so that the window picks up the connection with the
    // short timeout.
    useShortBusyTimeout();
    MessageTrap warnings;
    Quillstack w;
    QCOMPARE(authors(w)->rowCount(), 1);
    w.SetRecAkt(QString::number(book));
    QVERIFY(recorder().boxes().isEmpty());
    // The typed text differs from what is stored, so a write that got past the lock would show up
    // as a changed dump.
    w.form().lineEdit_Tytul->setText("typed while locked");
    for (QTableWidget *list :
         {w.form().tableWidget_Autorzy, w.form().tableWidget_Wydania, w.form().tableWidget_BIBLIO_WypoIN}) {
        // An empty list has no item at row 0, and item() would return null; book 1 has neither
        // editions nor borrows here.
        if (list->rowCount() > 0)
            list->item(0, 2)->setText("typed while locked");
    }

    {
        CheckDb lock;
        // The lock is taken only after the book was loaded and edited, so the operation below is
        // the first to meet it.
        QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
        if (operation == "save") {
            w.BTN_SAVE_CLICKED();
        } else if (operation == "new+save") {
            w.BTN_NEW_CLICKED();
            w.form().lineEdit_Tytul->setText("typed while locked");
            w.BTN_SAVE_CLICKED();
        } else if (operation == "delete") {
            w.BTN_DEL_CLICKED();
        } else if (operation == "next") {
            w.BTN_NEXT_CLICKED();
        } else if (operation == "author new") {
            w.BTN_A_NEW_CLICKED();
        } else if (operation == "author delete") {
            // The delete button works on the selected row, so one is selected first.
            authors(w)->selectRow(0);
            w.BTN_A_DEL_CLICKED();
        } else if (operation == "author save") {
            w.BTN_A_SAVE_CLICKED();
        } else if (operation == "borrow new") {
            w.BTN_B_NEW_CLICKED();
        } else if (operation == "borrow save") {
            w.BTN_B_SAVE_CLICKED();
        }
        QCOMPARE(shown(recorder(), &w, "database is locked"), expected);
        // The lock has to go before dump() opens its own connection, which would otherwise be shut
        // out as well.
        QVERIFY(lock.exec("ROLLBACK"));
    }
    QCOMPARE(dump(), before);

    // Once the lock is gone the window works on the same catalogue again.
    w.SetRecAkt("1");
    // Loading book 1 again replaces the typed text with the stored values, which proves that the
    // read works.
    QCOMPARE(w.form().lineEdit_Tytul->text(), QString("tytul-1"));
    QCOMPARE(authors(w)->item(0, 2)->text(), QString("imie_nazw of 1"));
    // These saves write back the values just loaded, so success means no box and an unchanged
    // dump.
    w.BTN_SAVE_CLICKED();
    w.BTN_A_SAVE_CLICKED();
    QCOMPARE(shown(recorder(), &w, QString()), QString());
    QCOMPARE(dump(), before);
    QVERIFY2(warnings.messages().isEmpty(), qPrintable(warnings.messages().join('\n')));
}

void FaultsTest::boxesLeaveTheFileFree_data()
{
    QTest::addColumn<QString>("fault"); // run on the catalogue after the window opened
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("titles"); // of the boxes the operation shows

    // The tables already exist, so creating them again fails once for each of the four.
    QTest::newRow("tables created again") << ""
                                          << "create tables" << QStringList{"Fail", "Fail", "Fail", "Fail"};
    QTest::newRow("first book") << "DROP TABLE qskmain"
                                << "first" << QStringList{"FAIL read start rec"};
    // The trailing space belongs to the title, so the recorded entry reads "FAIL read rec qskmain
    // qry : file free, modal".
    QTest::newRow("book read") << "DROP TABLE qskmain"
                               << "read" << QStringList{"FAIL read rec qskmain qry "};
    QTest::newRow("author read") << "DROP TABLE qska"
                                 << "read" << QStringList{"FAIL read rec qska qry "};
    QTest::newRow("book save") << "DROP TABLE qskmain"
                               << "save" << QStringList{"Fail REC qskmain SAVE"};
    QTest::newRow("book insert") << "DROP TABLE qskmain"
                                 << "insert" << QStringList{"Fail Add new rec"};
    QTest::newRow("edition insert") << "DROP TABLE qskp"
                                    << "new row" << QStringList{"Fail new rec qskp"};
    QTest::newRow("row save") << "DROP TABLE qskb"
                              << "save rows" << QStringList{"Fail qskb update"};
    QTest::newRow("search") << "DROP TABLE qskmain"
                            << "search" << QStringList{"Fail Search index 0"};
}

// A failure box waits for the user in the middle of its operation, with the
// catalogue open. It must hold no lock there, so other programs can still use
// the file, and it must be application modal, so no other operation can start
// under it on the same connection.
void FaultsTest::boxesLeaveTheFileFree()
{
    QFETCH(QString, fault);
    QFETCH(QString, operation);
    QFETCH(QStringList, titles);

    QVERIFY(makeFixture());
    MessageTrap warnings;
    Quillstack w;
    Wyszukaj search;
    // The damage comes after both windows are built, so start-up meets a whole catalogue. The
    // scope closes this connection before the operation runs and the lock is probed.
    if (!fault.isEmpty()) {
        CheckDb db;
        QVERIFY(db.exec(fault));
    }
    // The operations are called directly and not through the buttons, so the follow-up read of a
    // button does not add boxes of its own. The lambdas hold references to the two windows, which
    // outlive them.
    const QHash<QString, std::function<void()>> operations{
        {"create tables", [&w] { w.CreateTables(); }},
        {"first", [&w] { w.ReadFirstRec(); }},
        {"read", [&w] { w.ReadRecAkt(); }},
        {"save", [&w] { w.SaveRecAkt(); }},
        {"insert", [&w] { w.AddNewRec(); }},
        {"new row", [&w] { w.NewRow(1, RowKind::Editions); }},
        {"save rows", [&w] { w.SaveRows(); }},
        {"search",
         [&search] {
             search.ui.lineEdit_SzFraza->setText("-");
             search.BTN_SEARCH_CLICKED();
         }},
    };
    // A misspelt name in the data would yield an empty std::function, and calling that throws;
    // this check turns it into a plain test failure.
    QVERIFY(operations.contains(operation));
    // Installed last, so only boxes of the operation itself are noted.
    BoxMoments moments;
    operations[operation]();
    QStringList expected;
    for (const QString &title : titles)
        expected << title + ": file free, modal";
    QCOMPARE(moments.seen(), expected);
    QVERIFY2(warnings.messages().isEmpty(), qPrintable(warnings.messages().join('\n')));
}

// Supplies main() with a QApplication, which the widgets need. The moc include below is required
// because a class with Q_OBJECT is declared in a source file.
QTEST_MAIN(FaultsTest)
#include "tst_faults.moc"

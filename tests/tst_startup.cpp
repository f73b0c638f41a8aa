// First start, existing catalogue files and the menu actions that do little.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include "mainwindow/quillstack.h"
#include "testsupport.h"

using namespace qstest;

// Starts the main window on catalogue files in different states (absent, empty, partly built,
// filled, or in a directory that is gone) and checks what the user gets. The window reads the
// catalogue while it is being constructed, so a test must put the file in place before it creates
// a Quillstack. Results are read from three sides: the window's form, the message boxes kept by
// recorder(), and the file itself through a separate CheckDb connection. The recorder and the
// directory from dir() come from the TestCase base, and the window looks for qskmain.db in the
// current directory.
class StartupTest : public TestCase
{
    Q_OBJECT

private slots:
    void firstStartCreatesSchema();
    void existingFileIsLeftAlone_data();
    void existingFileIsLeftAlone();
    void failingCreateReportedAndOthersRun();
    void openFailingOnFirstStart();
    void startShowsFirstBook();
    void exitClosesAtOnce();
    void settingsHelpAndExportDoNothing_data();
    void settingsHelpAndExportDoNothing();
};

void StartupTest::firstStartCreatesSchema()
{
    Quillstack w;
    QVERIFY(recorder().boxes().isEmpty());
    QVERIFY(QFile::exists(dir().file("qskmain.db")));

    // Types are compared as the text they were declared with, so the space before the bracket
    // counts; ISBN is declared without one and is spelt out below.
    const QString v = QStringLiteral("varchar (1024)");
    const QMap<QString, QStringList> expected{
        {"qskmain",
         {"id integer", "tytul " + v, "tytul_oryg " + v, "gatunek " + v, "ilosc " + v, "rok_wyd " + v,
          "wydawnictwo " + v, "jezyk_wydania " + v, "opis " + v, "WL_ImieNazw " + v, "WL_Adres " + v, "MZ_Nazwa " + v,
          "MZ_Adres " + v, "MZ_WWW " + v, "INFO_IloscStr " + v, "INFO_Format " + v, "INFO_Oprawa " + v,
          "INFO_Ocena " + v, "ISBN varchar(1024)"}},
        {"qska", {"id integer", "id_m integer", "imie_nazw " + v, "narod " + v, "spec " + v, "rozdz " + v}},
        {"qskp",
         {"id integer", "id_m integer", "data_wyd " + v, "wyd " + v, "jezyk " + v, "numer_wyd " + v, "kraj_wyd " + v}},
        {"qskb",
         {"id integer", "id_m integer", "osoba " + v, "data_wyp " + v, "data_odd " + v, "stan_wyp " + v,
          "stan_odd " + v}},
    };
    CheckDb db;
    // The name filter leaves out sqlite_sequence, which SQLite adds by itself for AUTOINCREMENT
    // tables.
    QCOMPARE(db.value("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name LIKE 'qsk%'").toInt(), 4);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QStringList columns;
        for (const QVariantList &row : db.rows("PRAGMA table_info(" + it.key() + ")"))
            columns << row[1].toString() + " " + row[2].toString().toLower();
        QCOMPARE(columns, it.value());
        QCOMPARE(db.count(it.key()), 0);
        // Ids are handed out by AUTOINCREMENT, so a deleted id never returns.
        QVERIFY(db.value("SELECT sql FROM sqlite_master WHERE name = ?", {it.key()})
                    .toString()
                    .contains("id integer primary key autoincrement"));
    }
    // With no books the position and the count stay blank rather than showing 0, while the current
    // record id is 0.
    QCOMPARE(w.form().lineEdit__RecNo->text(), QString());
    QCOMPARE(w.form().lineEdit_RecCount->text(), QString());
    QCOMPARE(w.form().lineEdit_Tytul->text(), QString());
    QCOMPARE(w.form().tableWidget_BooksList->rowCount(), 0);
    QCOMPARE(w.recAkt(), 0);
    QCOMPARE(w.newRec(), false);
}

void StartupTest::existingFileIsLeftAlone_data()
{
    // Neither case has qskmain, so both must end in the same read error; they differ only in what
    // must still be there afterwards.
    QTest::addColumn<QStringList>("tables");
    QTest::newRow("empty file") << QStringList{};
    QTest::newRow("only authors") << QStringList{"qska"};
}

void StartupTest::existingFileIsLeftAlone()
{
    QFETCH(QStringList, tables);
    {
        // Opening for writing creates a file of zero bytes, which SQLite accepts as an empty
        // database. The block closes it before anything else opens it.
        QFile f(dir().file("qskmain.db"));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    if (!tables.isEmpty()) {
        CheckDb db;
        QVERIFY(db.exec("CREATE TABLE qska (id integer primary key autoincrement, id_m integer, "
                        "imie_nazw varchar (1024), narod varchar (1024), spec varchar (1024), rozdz varchar (1024))"));
    }
    Quillstack w;
    // The single box is the failed read. That the file exists is enough to skip creating tables,
    // even when it holds none.
    QCOMPARE(recorder().boxes().size(), 1);
    QCOMPARE(recorder().boxes()[0].title, QString("FAIL read start rec"));
    QVERIFY2(recorder().boxes()[0].text.contains("no such table: qskmain"), qPrintable(recorder().boxes()[0].text));
    QCOMPARE(recorder().boxes()[0].parentAtShow, &w);
    QCOMPARE(recorder().boxes()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(w.form().tableWidget_BooksList->rowCount(), 0);
    CheckDb db;
    QStringList present;
    for (const QVariantList &row : db.rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'qsk%'"))
        present << row[0].toString();
    // The query has no ORDER BY; that is fine while a case expects at most one table.
    QCOMPARE(present, tables);
}

void StartupTest::failingCreateReportedAndOthersRun()
{
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        QVERIFY(db.exec("DROP TABLE qskmain"));
        QVERIFY(db.exec("DROP TABLE qskp"));
        QVERIFY(db.exec("DROP TABLE qskb"));
    }
    Quillstack w;
    // Construction has already reported the missing qskmain; clearing leaves only the boxes
    // CreateTables raises.
    recorder().clear();
    w.CreateTables();
    QCOMPARE(recorder().titles(), QStringList{"Fail"});
    QVERIFY2(recorder().boxes()[0].text.contains("table qska already exists"), qPrintable(recorder().boxes()[0].text));
    QCOMPARE(recorder().boxes()[0].parentAtShow, &w);
    CheckDb db;
    // qska was kept and its CREATE failed, yet the other three were made: 1 + 3 = 4. Stopping at
    // the first error would leave fewer.
    QCOMPARE(db.value("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name LIKE 'qsk%'").toInt(), 4);
}

void StartupTest::openFailingOnFirstStart()
{
    // A working directory that no longer exists: nothing can be created in it, even as root.
    QDir(dir().path()).mkdir("gone");
    // The directory has to exist to be entered, so it is removed only once it is the current one.
    QDir::setCurrent(dir().file("gone"));
    QDir(dir().path()).rmdir("gone");

    Quillstack w;
    // Two boxes in this order show that startup goes on to read the first record after the
    // connection has failed.
    QCOMPARE(recorder().titles(), (QStringList{"FAIL", "FAIL read start rec"}));
    QCOMPARE(recorder().boxes()[0].text, QString("Fail conn not established"));
    QCOMPARE(recorder().boxes()[1].text, QString("Fail cant open db"));
    QCOMPARE(w.form().tableWidget_BooksList->rowCount(), 0);
    QVERIFY(!QFile::exists(dir().file("gone/qskmain.db")));
}

void StartupTest::startShowsFirstBook()
{
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        // The higher id goes in first, so showing book 5 proves that the start follows id order,
        // not insertion order.
        QVERIFY(addBook(db, 12));
        QVERIFY(addBook(db, 5));
        QVERIFY(db.exec("INSERT INTO qska (id_m, imie_nazw, narod, spec, rozdz) VALUES (5, 'Ann', 'PL', 'x', '1-3')"));
    }
    Quillstack w;
    QVERIFY(recorder().boxes().isEmpty());
    // recAkt holds the book's id, 5, whereas the record number field holds its position, 1 of 2.
    QCOMPARE(w.recAkt(), 5);
    QCOMPARE(w.form().lineEdit_Tytul->text(), QString("tytul-5"));
    QCOMPARE(w.form().tableWidget_Autorzy->rowCount(), 1);
    QCOMPARE(w.form().lineEdit__RecNo->text(), QString("1"));
    QCOMPARE(w.form().lineEdit_RecCount->text(), QString("2"));
    QCOMPARE(w.form().tableWidget_BooksList->rowCount(), 2);
    QCOMPARE(w.form().tableWidget_BooksList->item(0, 0)->text(), QString("5"));
}

// Exit closes the window at once: nothing is asked, nothing is saved, and
// the window is closed, not deleted.
void StartupTest::exitClosesAtOnce()
{
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        QVERIFY(addBook(db, 1));
    }
    // Declared before the window and checked after its deletion, so warnings from the destructor
    // are caught too.
    MessageTrap warnings;
    // QPointer turns null when its object is destroyed, which is how the later check can tell
    // closed from deleted.
    QPointer<Quillstack> w = new Quillstack;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->form().lineEdit_Tytul->setText("unsaved edit");
    w->form().actionKoniec->trigger();
    QVERIFY(!w->isVisible());
    QVERIFY(recorder().boxes().isEmpty());
    CheckDb db;
    QCOMPARE(db.value("SELECT tytul FROM qskmain WHERE id = 1").toString(), QString("tytul-1"));

    // A deleteLater() would still be waiting here, as no event loop has run to deliver it; sending
    // it now makes such a deletion show.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(w, "closing must not delete the window");
    delete w;
    QVERIFY2(warnings.messages().isEmpty(), qPrintable(warnings.messages().join('\n')));
}

void StartupTest::settingsHelpAndExportDoNothing_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Settings") << QStringLiteral("actionUstawienia");
    QTest::newRow("Help") << QStringLiteral("actionPomoc");
    // Export has a slot but no menu entry.
    QTest::newRow("Export") << QString();
}

void StartupTest::settingsHelpAndExportDoNothing()
{
    QFETCH(QString, action);
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        QVERIFY(addBook(db, 1));
    }
    Quillstack w;
    w.show();
    // Unsaved text and a tab other than the first make side effects visible: a reload would
    // overwrite the text, a save would change the stored title, and a reset would move the tab.
    w.form().lineEdit_Tytul->setText("typed");
    w.form().textEdit_Opis->setPlainText("typed description");
    w.form().tabWidget->setCurrentIndex(2);

    auto snapshot = [&w] {
        QStringList state;
        for (const QLineEdit *e : w.findChildren<QLineEdit *>())
            state << e->objectName() + '=' + e->text();
        state << w.form().textEdit_Opis->toPlainText() << QString::number(w.form().tabWidget->currentIndex())
              << QString::number(w.form().tableWidget_BooksList->rowCount()) << QString::number(w.recAkt());
        for (const QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible())
                state << QString::fromLatin1(top->metaObject()->className()) + ' ' + top->objectName();
        }
        return state;
    };
    const QStringList before = snapshot();
    // Counts hidden top-level widgets as well, which the snapshot passes over.
    const int topLevels = QApplication::topLevelWidgets().size();

    if (action.isEmpty()) {
        w.ActionExport();
    } else {
        QAction *a = w.findChild<QAction *>(action);
        // Without this check a renamed action would crash the test at the trigger instead of
        // failing it.
        QVERIFY(a);
        a->trigger();
    }
    // Lets anything the action queued take effect before the second snapshot.
    QCoreApplication::processEvents();

    QCOMPARE(snapshot(), before);
    QCOMPARE(QApplication::topLevelWidgets().size(), topLevels);
    QVERIFY(recorder().titles().isEmpty());
    CheckDb db;
    QCOMPARE(db.value("SELECT tytul FROM qskmain WHERE id = 1").toString(), QString("tytul-1"));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"

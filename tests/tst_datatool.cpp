// The quillstack-data command, run as a user runs it: a separate process on a
// catalogue in the working directory, judged by its exit status, its output
// and what the catalogue holds afterwards.

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <csignal>

#include "catalogue/schema.h"
#include "datatoolrun.h"
#include "formatfiles.h"
#include "formats/goodreads/goodreads.h"
#include "hostilevalues.h"
#include "testcore.h"
#include "transfer/backup.h"
#include "transfer/formats.h"

using namespace qstest;

namespace {

using Run = DataRun;

Run runData(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    DataInput in;
    in.bytes = input;
    return runDataTool(arguments, in);
}

QByteArray digest(const QString &name) { return fileDigest(name); }

// Messages name the catalogue by its full path.
QByteArray here(const char *name) { return QDir::current().absoluteFilePath(QLatin1String(name)).toUtf8(); }

QStringList backups() { return QDir(QStringLiteral("backups")).entryList(QDir::Files, QDir::Name); }

QString columnList(const QStringList &columns) { return columns.join(QStringLiteral(", ")); }

// Everything a catalogue holds, ids left out and rows in their books' order.
QList<QVariantList> contents(const QString &file)
{
    CheckDb db(file);
    QList<QVariantList> all = db.rows("SELECT " + columnList(bookColumns()) + " FROM qskmain ORDER BY id");
    for (const QString &table : rowTables())
        all += db.rows("SELECT " + columnList(rowColumns(table)) + " FROM " + table + " ORDER BY id_m, id");
    return all;
}

// An export with the ids taken out: the books' own, at the start of each line.
QByteArray withoutIds(QByteArray json)
{
    return QString::fromUtf8(json).remove(QRegularExpression(QStringLiteral("(?m)^\\{\"id\": \\d+, "))).toUtf8();
}

// A catalogue with each awkward value in every field and every row cell.
bool makeHostileCatalogue() { return qstest::makeHostileCatalogue(storableValues()); }

// The title, ISBN and the author names (joined by "|") of every stored book, in id order.
QList<QStringList> storedSummary(const QString &file = QStringLiteral("qskmain.db"))
{
    CheckDb db(file);
    QList<QStringList> books;
    for (const QVariantList &row : db.rows("SELECT id, tytul, ISBN FROM qskmain ORDER BY id")) {
        QStringList names;
        for (const QVariantList &a : db.rows("SELECT imie_nazw FROM qska WHERE id_m = ? ORDER BY id", {row[0]}))
            names << a[0].toString();
        books << QStringList{row[1].toString(), row[2].toString(), names.join(QLatin1Char('|'))};
    }
    return books;
}

// One stored book, so that "nothing written" can be told from an empty file.
bool makeOneBookCatalogue()
{
    if (!makeCatalogue())
        return false;
    CheckDb db;
    return addBook(db, 1,
                   {{QStringLiteral("tytul"), QStringLiteral("Dune")},
                    {QStringLiteral("ISBN"), QStringLiteral("978-0-441-17271-9")}})
           && addRow(db, QStringLiteral("qska"), 1, {QStringLiteral("Frank Herbert")});
}

const QStringList StoredDune{QStringLiteral("Dune"), QStringLiteral("978-0-441-17271-9"),
                             QStringLiteral("Frank Herbert")};

const QByteArray JsonHead = "{\"format\": {\"name\": \"quillstack-data\", \"version\": 1}, \"books\": [\n";

} // namespace

class DataToolTest : public CoreTestCase
{
    Q_OBJECT

private slots:
    void jsonRoundTrip();
    void csvRoundTrip();
    void csvImport_data();
    void csvImport();
    void goodreads_data();
    void goodreads();
    void goodreadsNeedsItsColumns();
    void duplicates_data();
    void duplicates();
    void duplicatesOfJsonOnOneLine();
    void dryRunWritesNothing();
    void dryRunShowsASample_data();
    void dryRunShowsASample();
    void refused_data();
    void refused();
    void hostileJson_data();
    void hostileJson();
    void helpAndVersion();
    void exportFailures();
    void lockedCatalogueWaitsThenFails();
    void killedImportLeavesCatalogueAsItWas();
    void signalledImportUndoesItself_data();
    void signalledImportUndoesItself();
    void failedWriteIsNamedWhateverTheFormat_data();
    void failedWriteIsNamedWhateverTheFormat();
    void backupsAreKeptLikeTheLaunchers();
    void newCatalogueHasTheProgramsTables();
    void readsStandardInput();
    void manyImportsInOneSecond();
    void notACatalogue();
    void backupFolderCannotBeMade();
    void catalogueIsAFolder_data();
    void catalogueIsAFolder();
    void anotherProgramsDatabase_data();
    void anotherProgramsDatabase();
    void findsTheCatalogue_data();
    void findsTheCatalogue();
    void readingFindsNoCatalogue_data();
    void readingFindsNoCatalogue();
    void followsTheLocale_data();
    void followsTheLocale();
    void polishImportSummary_data();
    void polishImportSummary();
    void polishReadFaults_data();
    void polishReadFaults();
    void polishCatalogueFaults_data();
    void polishCatalogueFaults();
};

void DataToolTest::jsonRoundTrip()
{
    QVERIFY(makeHostileCatalogue());
    const Run first = runData({"export", "--output", "first.json"});
    QCOMPARE(first.code, 0);
    QVERIFY2(first.err.isEmpty(), qPrintable(first.err));
    const Run imported = runData({"--catalogue", "copy.db", "import", "first.json"});
    QCOMPARE(imported.code, 0);
    QVERIFY2(imported.out.startsWith("Added " + QByteArray::number(storableValues().size() + 2) + " books"),
             imported.out);
    const Run second = runData({"--catalogue", "copy.db", "export"});
    QCOMPARE(second.code, 0);

    const QByteArray exported = readFile("first.json");
    QCOMPARE(withoutIds(second.out), withoutIds(exported));
    QCOMPARE(runData({"export", "--output", "-"}).out, exported);
    // Equal files could hide a fault that export and import share.
    QVERIFY(contents("qskmain.db") == contents("copy.db"));
    QVERIFY(exported.contains("\"title\": null"));
    QVERIFY(exported.contains("\\u0000"));
}

void DataToolTest::csvRoundTrip()
{
    QVERIFY(makeHostileCatalogue());
    const Run out = runData({"export", "--format", "csv", "--output", "books.csv"});
    QCOMPARE(out.code, 0);
    const QByteArray table = readFile("books.csv");
    QVERIFY(table.startsWith("\"id\",\"title\",\"original_title\","));
    QVERIFY2(!table.contains(",,") && !table.contains(",\r\n"), "a field left unquoted");
    const Run in = runData({"--catalogue", "copy.db", "import", "books.csv"});
    QVERIFY2(in.code == 0, qPrintable(in.err));

    // A table has no NULL and holds only the authors' names, joined by "; ".
    CheckDb original;
    CheckDb copy(QStringLiteral("copy.db"));
    const QString books = "SELECT ifnull(" + bookColumns().join(", ''), ifnull(") + ", '') FROM qskmain ORDER BY id";
    QVERIFY(original.rows(books) == copy.rows(books));
    const QString names = "SELECT (SELECT group_concat(imie_nazw, '; ') FROM (SELECT imie_nazw FROM qska a WHERE "
                          "a.id_m = m.id AND imie_nazw IS NOT NULL ORDER BY id)) FROM qskmain m ORDER BY id";
    QVERIFY(original.rows(names) == copy.rows(names));
}

// What the command does with a CSV file, read or refused; what the reader
// makes of each value is tested in process (tst_readers).
void DataToolTest::csvImport_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error"); // empty when the import succeeds
    QTest::addColumn<QList<QStringList>>("added");

    const QByteArray header = "title,isbn,authors\n";
    QTest::newRow("quotes") << header + "\"He said \"\"hi\"\"\",1,\"A \"\"B\"\" C\"\n"
                            << QString() << QList<QStringList>{{"He said \"hi\"", "1", "A \"B\" C"}};
    QTest::newRow("header only") << header << QString() << QList<QStringList>{};
    QTest::newRow("empty file") << QByteArray() << "in.csv: the file is empty" << QList<QStringList>{};
    QTest::newRow("short row after a good one") << header + "A,1,X\nB,2\n"
                                                << "in.csv:3: 2 fields where the header has 3" << QList<QStringList>{};
    QTest::newRow("quote never closed") << header + "A,1,X\n\"B,2,Y\nC,3,Z\n"
                                        << "in.csv:3: a quoted field is never closed" << QList<QStringList>{};
    QTest::newRow("unknown column") << QByteArray("title,titel\nA,B\n") << "in.csv:1: unknown column \"titel\""
                                    << QList<QStringList>{};
    QTest::newRow("not UTF-8") << header + "A\xff,1,X\n"
                               << "in.csv:2: the text is not valid UTF-8" << QList<QStringList>{};
    QTest::newRow("U+FFFF") << header + "A\xEF\xBF\xBF,1,X\n"
                            << "in.csv:2: a value holds characters the catalogue" << QList<QStringList>{};
}

void DataToolTest::csvImport()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QFETCH(QList<QStringList>, added);
    QVERIFY(makeOneBookCatalogue());
    QVERIFY(writeFile("in.csv", file));
    const QByteArray before = digest("qskmain.db");

    const Run run = runData({"import", "in.csv"});
    if (error.isEmpty()) {
        QCOMPARE(run.code, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        QCOMPARE(storedSummary(), QList<QStringList>{StoredDune} + added);
    } else {
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.startsWith("quillstack-data: " + error), qPrintable(run.err));
        QVERIFY2(run.err.contains("nothing was imported"), qPrintable(run.err));
        QCOMPARE(digest("qskmain.db"), before);
        QVERIFY(!QDir("backups").exists());
    }
}

void DataToolTest::goodreads_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("as Goodreads writes it") << QByteArray();
    QTest::newRow("saved again with a byte order mark") << QByteArray("\xEF\xBB\xBF");
}

void DataToolTest::goodreads()
{
    QFETCH(QByteArray, start);
    // The first book again, on line 6.
    const QByteArray file =
        start + goodreadsExport()
        + "2767052,\"The Hunger Games (The Hunger Games, #1)\",Suzanne Collins,\"Collins, Suzanne\",,"
          "\"=\"\"0439023483\"\"\",\"=\"\"9780439023481\"\"\",4,4.32,Scholastic Press,Hardcover,374,2008,2008,,"
          "2016/01/01,,,read,,,,2,1\n";
    QVERIFY(writeFile("goodreads_library_export.csv", file));
    QVERIFY(makeCatalogue());

    const Run run = runData({"import", "goodreads_library_export.csv"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QVERIFY2(run.out.startsWith("Added 3 books, 5 authors, 0 editions, 0 borrows to " + here("qskmain.db") + ".\n"),
             run.out);
    QVERIFY2(run.out.contains("line 6: \"The Hunger Games (The Hunger Games, #1)\": same ISBN as line 2"), run.out);
    // The columns without a field are listed with the values they held in
    // the books added; a 0 rating or read count is no value.
    QVERIFY2(run.out.contains("Left behind, for want of a field in the catalogue:\n"
                              "  Average Rating: 3 values\n"
                              "  Bookshelves: 1 value\n"
                              "  Date Added: 3 values\n"
                              "  Date Read: 1 value\n"
                              "  Exclusive Shelf: 3 values\n"
                              "  My Rating: 2 values\n"
                              "  Original Publication Year: 3 values\n"
                              "  Read Count: 2 values\n"
                              "1 book stands on a to-read or wish-list shelf (to-read: 1); --skip-shelf to-read leaves "
                              "them out.\n"),
             run.out);
    QCOMPARE(storedSummary(),
             (QList<QStringList>{{"The Hunger Games (The Hunger Games, #1)", "9780439023481", "Suzanne Collins"},
                                 {"Good Omens", "", "Terry Pratchett|Neil Gaiman|Stroud Smith"},
                                 {"Dune", "0441172717", "Frank Herbert"}}));
}

void DataToolTest::goodreadsNeedsItsColumns()
{
    const QByteArray header = QByteArray(Goodreads::Header).replace(",Owned Copies", "");
    QVERIFY(writeFile("export.csv", header + "\n"));
    const Run run = runData({"import", "--format", "goodreads", "export.csv"});
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains("export.csv:1: the column \"Owned Copies\" is missing"), qPrintable(run.err));
    QVERIFY(!QFile::exists("qskmain.db"));
}

void DataToolTest::duplicates_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QStringList>("added");  // titles
    QTest::addColumn<QString>("heading");    // of the list of duplicates
    QTest::addColumn<QStringList>("listed"); // summary lines

    QTest::newRow("ISBN of a stored book, spaced")
        << QByteArray("Dune Again,978 0441 172719,Someone\n") << false << QStringList{}
        << "Skipped 1 duplicate:" << QStringList{"line 2: \"Dune Again\": same ISBN as book 1"};
    QTest::newRow("title and first author of a stored book")
        << QByteArray("Dune,,Frank Herbert; Brian Herbert\n") << false << QStringList{}
        << "Skipped 1 duplicate:" << QStringList{"line 2: \"Dune\": same title and first author as book 1"};
    QTest::newRow("same title, other first author") << QByteArray("Dune,,Brian Herbert; Frank Herbert\n") << false
                                                    << QStringList{"Dune"} << "No duplicates." << QStringList{};
    QTest::newRow("within the file") << QByteArray("New,12-3,A\nNew Again,1 23,B\nTwice,,C\nTwice,,C\n") << false
                                     << QStringList{"New", "Twice"} << "Skipped 2 duplicates:"
                                     << QStringList{"line 3: \"New Again\": same ISBN as line 2",
                                                    "line 5: \"Twice\": same title and first author as line 4"};
    QTest::newRow("no ISBN is no match") << QByteArray("A,,X\nB,,Y\n") << false << QStringList{"A", "B"}
                                         << "No duplicates." << QStringList{};
    QTest::newRow("kept when asked") << QByteArray("New,123,A\nNew Again,123,B\nDune,,Frank Herbert\n") << true
                                     << QStringList{"New", "New Again", "Dune"} << "Kept 2 duplicates:"
                                     << QStringList{"line 3: \"New Again\": same ISBN as line 2",
                                                    "line 4: \"Dune\": same title and first author as book 1"};
    QTest::newRow("one kept") << QByteArray("Dune,,Frank Herbert\n") << true << QStringList{"Dune"}
                              << "Kept 1 duplicate:"
                              << QStringList{"line 2: \"Dune\": same title and first author as book 1"};
    QTest::newRow("none to keep") << QByteArray("A,,X\n") << true << QStringList{"A"} << "No duplicates."
                                  << QStringList{};
}

void DataToolTest::duplicates()
{
    QFETCH(QByteArray, rows);
    QFETCH(bool, keep);
    QFETCH(QStringList, added);
    QFETCH(QString, heading);
    QFETCH(QStringList, listed);
    QVERIFY(makeOneBookCatalogue());
    QVERIFY(writeFile("in.csv", "title,isbn,authors\n" + rows));
    const QStringList options = keep ? QStringList{"--keep-duplicates"} : QStringList{};

    // The dry run finds the same duplicates, and tells what it would do with them.
    const Run dry = runData(QStringList{"import", "--dry-run"} + options + QStringList{"in.csv"});
    QCOMPARE(dry.code, 0);
    QString wouldDo = heading;
    wouldDo.replace("Skipped ", "Would skip ").replace("Kept ", "Would keep ");
    QVERIFY2(dry.out.contains("\n" + wouldDo.toUtf8() + "\n"), dry.out);
    QVERIFY2(!dry.out.contains("Skipped") && !dry.out.contains("Kept"), dry.out);
    for (const QString &line : listed)
        QVERIFY2(dry.out.contains(line.toUtf8()), dry.out);

    const Run run = runData(QStringList{"import"} + options + QStringList{"in.csv"});
    QCOMPARE(run.code, 0);
    QStringList titles;
    for (const QStringList &book : storedSummary())
        titles << book[0];
    QCOMPARE(titles, QStringList{"Dune"} + added);
    QVERIFY2(run.out.contains("\n" + heading.toUtf8() + "\n"), run.out);
    for (const QString &line : listed)
        QVERIFY2(run.out.contains(line.toUtf8()), run.out);
    QCOMPARE(run.out.count("\n  line "), listed.size());
    // A copy is kept only when something was written.
    QCOMPARE(backups().size(), added.isEmpty() ? 0 : 1);
}

// JSON written all on one line puts every book on line 1: the duplicates
// are told apart by their place in the list as well.
void DataToolTest::duplicatesOfJsonOnOneLine()
{
    QVERIFY(writeFile("in.json", R"({"format": {"name": "quillstack-data", "version": 1}, "books": [)"
                                 R"({"title": "Lalka", "isbn": "83-01-00001-1"}, {"title": "Lalka II", "isbn": )"
                                 R"("8301000011"}, {"title": "Potop", "authors": [{"name": "H. Sienkiewicz"}]}, )"
                                 R"({"title": "potop", "authors": [{"name": "h.  sienkiewicz"}]}]})"));
    const Run run = runData({"import", "in.json"});
    QCOMPARE(run.code, 0);
    QVERIFY2(run.out.contains("\n  line 1, books[1]: \"Lalka II\": same ISBN as line 1, books[0]\n"
                              "  line 1, books[3]: \"potop\": same title and first author as line 1, books[2]\n"),
             run.out);
}

void DataToolTest::dryRunWritesNothing()
{
    QVERIFY(makeOneBookCatalogue());
    QVERIFY(writeFile("in.csv", "title,isbn,authors\nA,1,X\nDune,,Frank Herbert\n"));
    const QByteArray before = digest("qskmain.db");
    const Run run = runData({"import", "--dry-run", "in.csv"});
    QCOMPARE(run.code, 0);
    QVERIFY2(run.out.startsWith("Would add 1 book, 1 author, 0 editions, 0 borrows to " + here("qskmain.db")
                                + "; nothing was written.\n"),
             run.out);
    QVERIFY2(run.out.contains("line 3: \"Dune\": same title and first author as book 1"), run.out);
    QCOMPARE(digest("qskmain.db"), before);
    QVERIFY(backups().isEmpty());

    // Nor does it create a missing catalogue.
    const Run fresh = runData({"--catalogue", "new.db", "import", "--dry-run", "in.csv"});
    QCOMPARE(fresh.code, 0);
    QVERIFY2(fresh.out.startsWith("Would add 2 books, 2 authors, 0 editions, 0 borrows to " + here("new.db") + ";"),
             fresh.out);
    QVERIFY(!QFile::exists("new.db"));
}

// What follows the dry run's first line: the first books as they would be
// stored, so that a wrong encoding or a shifted column shows before an import.
void DataToolTest::dryRunShowsASample_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("summary");

    QTest::newRow("one book") << QByteArray("Solaris,Stanisław Lem; Someone,Wydawnictwo Literackie\n") << QStringList{}
                              << QByteArray("The book as it would be stored:\n"
                                            "  line 2: title \"Solaris\", first author \"Stanisław Lem\", "
                                            "publisher \"Wydawnictwo Literackie\"\n"
                                            "No duplicates.\n");
    QTest::newRow("empty fields and no author")
        << QByteArray(",,\n\" \"\"A\"\" \",,Znak\n") << QStringList{}
        << QByteArray("The 2 books as they would be stored:\n"
                      "  line 2: title \"\", first author \"\", publisher \"\"\n"
                      "  line 3: title \" \"A\" \", first author \"\", publisher \"Znak\"\n"
                      "No duplicates.\n");
    QTest::newRow("a duplicate is no part of it")
        << QByteArray("Dune,Frank Herbert,\nEden,Stanisław Lem,Iskry\n") << QStringList{}
        << QByteArray("The book as it would be stored:\n"
                      "  line 3: title \"Eden\", first author \"Stanisław Lem\", publisher \"Iskry\"\n"
                      "Would skip 1 duplicate:\n"
                      "  line 2: \"Dune\": same title and first author as book 1 of the catalogue\n");
    QTest::newRow("unless kept") << QByteArray("Dune,Frank Herbert,\nEden,Stanisław Lem,Iskry\n")
                                 << QStringList{"--keep-duplicates"}
                                 << QByteArray(
                                        "The 2 books as they would be stored:\n"
                                        "  line 2: title \"Dune\", first author \"Frank Herbert\", "
                                        "publisher \"\"\n"
                                        "  line 3: title \"Eden\", first author \"Stanisław Lem\", "
                                        "publisher \"Iskry\"\n"
                                        "Would keep 1 duplicate:\n"
                                        "  line 2: \"Dune\": same title and first author as book 1 of the catalogue\n");
    QTest::newRow("nothing to add")
        << QByteArray("Dune,Frank Herbert,\n") << QStringList{}
        << QByteArray("Would skip 1 duplicate:\n"
                      "  line 2: \"Dune\": same title and first author as book 1 of the catalogue\n");
    QByteArray seven;
    QByteArray firstFive;
    for (int i = 1; i <= 7; ++i) {
        seven += "T" + QByteArray::number(i) + ",A" + QByteArray::number(i) + ",P\n";
        if (i <= 5)
            firstFive += "  line " + QByteArray::number(i + 1) + ": title \"T" + QByteArray::number(i)
                         + "\", first author \"A" + QByteArray::number(i) + "\", publisher \"P\"\n";
    }
    QTest::newRow("the first five of seven")
        << seven << QStringList{} << "The first 5 of them as they would be stored:\n" + firstFive + "No duplicates.\n";
    // Latin-2 read as windows-1252: the garbling a careful user must see.
    QTest::newRow("the wrong encoding") << QByteArray("Solaris,Stanis\xB3"
                                                      "aw Lem,\n")
                                        << QStringList{"--encoding", "windows-1252"}
                                        << QByteArray("The book as it would be stored:\n"
                                                      "  line 2: title \"Solaris\", first author \"Stanis³aw "
                                                      "Lem\", publisher \"\"\n"
                                                      "No duplicates.\n");
}

void DataToolTest::dryRunShowsASample()
{
    QFETCH(QByteArray, rows);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, summary);
    QVERIFY(makeOneBookCatalogue());
    QVERIFY(writeFile("in.csv", "title,authors,publisher\n" + rows));

    const Run dry = runData(QStringList{"import", "--dry-run"} + options + QStringList{"in.csv"});
    QCOMPARE(dry.code, 0);
    QVERIFY2(dry.err.isEmpty(), qPrintable(dry.err));
    QVERIFY2(dry.out.startsWith("Would add "), dry.out);
    QCOMPARE(dry.out.mid(dry.out.indexOf('\n') + 1), summary);

    // The import itself tells only what it did.
    const Run run = runData(QStringList{"import"} + options + QStringList{"in.csv"});
    QCOMPARE(run.code, 0);
    QVERIFY2(!run.out.contains("stored:"), run.out);
}

void DataToolTest::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("file"); // written to in.json first, when not empty
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("error");

    const QByteArray book = "{\"title\": \"ok\"},\n";
    QTest::newRow("no command") << QStringList{} << QByteArray() << 2 << "no command given";
    QTest::newRow("unknown command") << QStringList{"merge"} << QByteArray() << 2 << "unknown command 'merge'";
    QTest::newRow("unknown option") << QStringList{"export", "--fast"} << QByteArray() << 2
                                    << "unknown option '--fast'";
    QTest::newRow("option without its value")
        << QStringList{"export", "--output"} << QByteArray() << 2 << "option '--output' needs a value";
    QTest::newRow("unknown format")
        << QStringList{"import", "--format", "xml", "in.json"} << QByteArray() << 2
        << "import reads json, csv, goodreads, librarything, calibre, tellico or isbns, not 'xml'";
    QTest::newRow("import without a file")
        << QStringList{"import"} << QByteArray() << 2 << "import needs the FILE to read";
    QTest::newRow("missing file") << QStringList{"import", "absent.json"} << QByteArray() << 2
                                  << "cannot read absent.json";
    QTest::newRow("json syntax") << QStringList{"import", "in.json"} << JsonHead + book + "{\"title\" \"x\"}]}" << 2
                                 << "in.json:3: ";
    // A file cut off anywhere in a book says so, wherever the cut falls.
    for (const QByteArray &cut : {QByteArray("{\"title\": \"x\","), QByteArray("{\"title\""),
                                  QByteArray("{\"title\": \"x"), QByteArray("{\"title\": \"x\"}")})
        QTest::newRow(("json cut off after " + cut).constData())
            << QStringList{"import", "in.json"} << JsonHead + book + cut << 2
            << "in.json:3: the file ends inside the books list";
    QTest::newRow("json file of white space only") << QStringList{"import", "in.json"} << QByteArray(" \n\n") << 2
                                                   << "in.json:3: the file is empty: it holds no books";
    QTest::newRow("json value of the wrong type")
        << QStringList{"import", "in.json"} << JsonHead + book + "{\"title\": \"x\", \"authors\": [{\"name\": 5}]}]}"
        << 2 << "in.json:3: books[1].authors[0].name: must be a text or null";
    QTest::newRow("json unknown key") << QStringList{"import", "in.json"} << JsonHead + book + "{\"titel\": \"x\"}]}"
                                      << 2 << "in.json:3: books[1].titel: unknown key";
    QTest::newRow("json of another program")
        << QStringList{"import", "in.json"} << QByteArray("{\"books\": []}") << 2 << "in.json: format: not a";
    QTest::newRow("json of a later version")
        << QStringList{"import", "in.json"}
        << QByteArray("{\"format\": {\"name\": \"quillstack-data\", \"version\": 2}, \"books\": []}") << 2
        << "in.json:1: format.version: version 1 is the only one";
    QTest::newRow("json lone surrogate") << QStringList{"import", "in.json"}
                                         << JsonHead + book + "{\"isbn\": \"a\\ud800\"}]}" << 2
                                         << "in.json:3: books[1].isbn: holds characters the catalogue cannot store";
    QTest::newRow("json U+FFFE") << QStringList{"import", "in.json"}
                                 << JsonHead + "{\"authors\": [{\"name\": \"\xEF\xBF\xBE\"}]}]}" << 2
                                 << "in.json:2: books[0].authors[0].name: holds characters";
}

void DataToolTest::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, file);
    QFETCH(int, code);
    QFETCH(QString, error);
    QVERIFY(makeOneBookCatalogue());
    if (!file.isEmpty())
        QVERIFY(writeFile("in.json", file));
    const QByteArray before = digest("qskmain.db");

    const Run run = runData(arguments);
    QCOMPARE(run.code, code);
    QVERIFY2(run.err.startsWith("quillstack-data: " + error), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    QCOMPARE(digest("qskmain.db"), before);
    QVERIFY(backups().isEmpty());
}

void DataToolTest::hostileJson_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("where"); // the start of the message
    QTest::addColumn<QString>("what");  // and its end, before "; nothing was imported"

    // The root, the books list and a book are three levels; a book's id is passed over, whatever it holds.
    const auto nested = [](int lists) {
        return JsonHead + "{\"id\": " + QByteArray(lists, '[') + QByteArray(lists, ']') + ", \"title\": \"Żółw\"}]}";
    };
    QTest::newRow("nesting at the limit") << nested(61) << 0 << QString() << QString();
    QTest::newRow("nesting past the limit") << nested(62) << 2 << "in.json:2: books[0].id[0]"
                                            << "nested deeper than 64 levels";
    QTest::newRow("40,000 brackets") << JsonHead + "{\"id\": " + QByteArray(40000, '[') << 2
                                     << "in.json:2: books[0].id[0]"
                                     << "nested deeper than 64 levels";
    QTest::newRow("a second books list")
        << JsonHead + "{\"title\": \"Lalka\"}],\n\"books\": [{\"title\": \"Chłopi\"}, {\"title\": \"Wesele\"}]}" << 2
        << "in.json:3: books"
        << "the key appears twice in one object";
    QTest::newRow("a title twice") << JsonHead + "{\"title\": \"Lalka\",\n \"title\": \"Chłopi\"}]}" << 2
                                   << "in.json:3: books[0].title"
                                   << "the key appears twice in one object";
    QTest::newRow("an author's name twice")
        << JsonHead + "{\"authors\": [{\"name\": \"Bolesław Prus\", \"name\": \"Prus\"}]}]}" << 2
        << "in.json:2: books[0].authors[0].name"
        << "the key appears twice in one object";
    const QByteArray limit(16 * 1024 * 1024, 'x');
    QTest::newRow("a text of 16 MiB") << JsonHead + "{\"title\": \"" + limit + "\"}]}" << 0 << QString() << QString();
    QTest::newRow("a text over 16 MiB") << JsonHead + "{\"title\": \"" + limit + "x\"}]}" << 2
                                        << "in.json:2: books[0].title"
                                        << "a text longer than 16 MiB";
    QTest::newRow("a text of 33 MiB where it is passed over")
        << JsonHead + "{\"id\": \"" + limit + limit + "x\"}]}" << 2 << "in.json:2: books[0].id"
        << "a text longer than 16 MiB";
}

// Files made to hurt the reader: each is refused quickly, with the limit or the
// key it breaks named, and nothing is written.
void DataToolTest::hostileJson()
{
    QFETCH(QByteArray, file);
    QFETCH(int, code);
    QFETCH(QString, where);
    QFETCH(QString, what);
    QVERIFY(makeOneBookCatalogue());
    QVERIFY(writeFile("in.json", file));
    const QByteArray before = digest("qskmain.db");

    const Run run = runData({"import", "in.json"});
    QCOMPARE(run.code, code);
    if (code == 0) {
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        QCOMPARE(storedSummary().size(), 2);
        return;
    }
    QVERIFY2(run.err.startsWith("quillstack-data: " + where), qPrintable(run.err.left(300)));
    QVERIFY2(run.err.endsWith(": " + what + "; nothing was imported\n"), qPrintable(run.err.left(300)));
    QVERIFY(run.out.isEmpty());
    QCOMPARE(digest("qskmain.db"), before);
    QVERIFY(backups().isEmpty());
}

void DataToolTest::helpAndVersion()
{
    const Run help = runData({"--help"});
    QCOMPARE(help.code, 0);
    QVERIFY(help.out.startsWith("Usage: quillstack-data [--catalogue PATH] export"));
    QVERIFY(help.err.isEmpty());
    // Made from the commands' options and the formats' records: every one is there.
    const QString text = QString::fromUtf8(help.out);
    for (const char *option : {"--catalogue PATH", "-h, --help", "-V, --version", "--format F", "--output FILE",
                               "--bom", "--separator SEP", "--replace-invalid", "--dry-run", "--keep-duplicates",
                               "--encoding NAME", "--skip-shelf NAME", "--older-than DAYS"})
        QVERIFY2(text.contains(QLatin1String("\n  ") + QLatin1String(option) + QLatin1Char(' ')), option);
    for (const FileFormat *format : Formats::all())
        QVERIFY2(text.contains(QLatin1String("\n  ") + QLatin1String(format->name) + QLatin1Char(' ')), format->name);
    QVERIFY(text.contains("FILE (\"-\" reads standard input)"));
    QVERIFY(text.contains("\"-\" is standard output"));
    QVERIFY(text.contains("Exit status: 0 done, 1 the command failed"));
    QVERIFY(text.contains("2 bad usage or bad input"));
    for (const QString &line : text.split(QLatin1Char('\n')))
        QVERIFY2(line.size() <= 80, qPrintable(line));
    const Run version = runData({"--version"});
    QCOMPARE(version.code, 0);
    QVERIFY2(
        QRegularExpression("^quillstack-data \\d+\\.\\d+\\.\\d+\n$").match(QString::fromUtf8(version.out)).hasMatch(),
        version.out);
    const Run usage = runData({"export", "--dry-run"});
    QCOMPARE(usage.code, 2);
    QVERIFY2(usage.err.endsWith("Try 'quillstack-data --help' for more information.\n"), qPrintable(usage.err));
}

void DataToolTest::exportFailures()
{
    const Run missing = runData({"export"});
    QCOMPARE(missing.code, 1);
    QCOMPARE(missing.err,
             "quillstack-data: no catalogue at " + here("qskmain.db") + "; name one with --catalogue FILE\n");
    QVERIFY(!QFile::exists("qskmain.db"));

    QVERIFY(makeOneBookCatalogue());
    const Run unwritable = runData({"export", "--output", "no/such/dir/out.json"});
    QCOMPARE(unwritable.code, 1);
    QVERIFY2(unwritable.err.startsWith("quillstack-data: cannot write no/such/dir/out.json"),
             qPrintable(unwritable.err));

    // A catalogue without its tables is no catalogue to export, and no file is left half written.
    QVERIFY(writeFile("empty.db", QByteArray()));
    const Run tableless = runData({"--catalogue", "empty.db", "export", "--output", "out.json"});
    QCOMPARE(tableless.code, 1);
    QVERIFY2(tableless.err.contains("no such table: qskmain"), qPrintable(tableless.err));
    QVERIFY(!QFile::exists("out.json"));
}

void DataToolTest::lockedCatalogueWaitsThenFails()
{
    QVERIFY(makeOneBookCatalogue());
    QVERIFY(writeFile("in.csv", "title\nA\n"));
    const QByteArray before = digest("qskmain.db");
    Run run;
    {
        CheckDb holder;
        QVERIFY(holder.exec("BEGIN EXCLUSIVE"));
        run = runData({"import", "in.csv"});
        QVERIFY(holder.exec("ROLLBACK"));
    }
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.startsWith("quillstack-data: " + here("qskmain.db") + " is in use by another program"),
             qPrintable(run.err));
    QVERIFY2(run.err.contains("nothing was imported"), qPrintable(run.err));
    QVERIFY2(run.ms >= 1500 && run.ms < 20000, qPrintable(QString::number(run.ms)));
    QCOMPARE(digest("qskmain.db"), before);
    QVERIFY(backups().isEmpty());
}

void DataToolTest::killedImportLeavesCatalogueAsItWas()
{
    QVERIFY(makeOneBookCatalogue());
    QByteArray csv = "title,isbn,description,authors\n";
    const QByteArray filler(200, 'x');
    for (int i = 0; i < 60000; ++i)
        csv += "Book " + QByteArray::number(i) + "," + QByteArray::number(i) + "," + filler + ",A; B\n";
    QVERIFY(writeFile("big.csv", csv));
    const QByteArray before = readFile("qskmain.db");

    DataToolProcess import({"import", "big.csv"});
    // Killed once the transaction has spilled into the file itself: the hard case.
    QElapsedTimer waited;
    waited.start();
    while (QFileInfo("qskmain.db").size() <= before.size() && import.isRunning() && waited.elapsed() < 60000)
        QThread::msleep(2);
    QVERIFY2(import.isRunning(), "the import ended before it could be killed");
    import.signal(SIGKILL);
    QVERIFY(import.finish().crashed);
    QVERIFY(QFile::exists("qskmain.db-journal"));

    CheckDb db;
    QCOMPARE(db.value("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    QCOMPARE(storedSummary(), QList<QStringList>{StoredDune});
    // The copy was made before the first write.
    QCOMPARE(backups().size(), 1);
    QCOMPARE(readFile("backups/" + backups().first()), before);
}

// A file of three books in each format, made by this program's own export
// where it writes the format.
QString threeBooksIn(const QString &format)
{
    if (format == QLatin1String("librarything"))
        return QStringLiteral(QS_TEST_DATA "/librarything.tsv");
    if (format == QLatin1String("calibre"))
        return QStringLiteral(QS_TEST_DATA "/calibre.csv");
    const QString file = QStringLiteral("three.") + (format == QLatin1String("tellico") ? "tc" : format);
    QByteArray json = R"({"format": {"name": "quillstack-data", "version": 1}, "books": [)";
    for (int i = 0; i < 3; ++i)
        json += (i ? "," : "") + QByteArray(R"({"title": "Księga )") + QByteArray::number(i) + R"("})";
    json += "]}";
    if (!writeFile("three.json", json) || runData({"--catalogue", "three.db", "import", "three.json"}).code != 0)
        return QString();
    if (format != QLatin1String("json")
        && runData({"--catalogue", "three.db", "export", "--format", format, "--output", file}).code != 0)
        return QString();
    return file;
}

// An insert that takes ten milliseconds or so, so that an import can be caught in the middle.
const char SlowInserts[] = "CREATE TRIGGER slow AFTER INSERT ON qskmain BEGIN SELECT count(*) FROM (WITH RECURSIVE "
                           "c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 20000) SELECT x FROM c); END";

void DataToolTest::signalledImportUndoesItself_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("format");
    QTest::newRow("Ctrl-C, JSON") << int(SIGINT) << "json";
    QTest::newRow("Ctrl-C, Tellico") << int(SIGINT) << "tellico";
    QTest::newRow("kill, Tellico") << int(SIGTERM) << "tellico";
    QTest::newRow("terminal closed, CSV") << int(SIGHUP) << "csv";
}

// A signal in the middle of an import ends it as a failure that undoes
// itself: the catalogue as it was, and the copy made for the import gone,
// so that it cannot push an older copy out of backups/. The command still
// ends by the signal, for the shell that sent it.
void DataToolTest::signalledImportUndoesItself()
{
    QFETCH(int, signal);
    QFETCH(QString, format);
    QByteArray many = "title\n";
    for (int i = 0; i < 3000; ++i)
        many += "Book " + QByteArray::number(i) + "\n";
    QVERIFY(writeFile("many.csv", many));
    QVERIFY(runData({"--catalogue", "many.db", "import", "many.csv"}).code == 0);
    const QString file = QStringLiteral("many.") + (format == QLatin1String("tellico") ? "tc" : format);
    if (format != QLatin1String("csv"))
        QCOMPARE(runData({"--catalogue", "many.db", "export", "--format", format, "--output", file}).code, 0);
    QVERIFY(makeOneBookCatalogue());
    QVERIFY(CheckDb().exec(SlowInserts));
    const QByteArray before = readFile("qskmain.db");

    DataToolProcess import({"import", "--keep-duplicates", file});
    QElapsedTimer waited;
    waited.start();
    while (backups().isEmpty() && import.isRunning() && waited.elapsed() < 60000)
        QThread::msleep(5);
    QThread::msleep(200);
    QVERIFY2(import.isRunning(), "the import ended before the signal");
    import.signal(signal);
    const Run run = import.finish();
    QVERIFY(run.crashed);
    QCOMPARE(run.err, QStringLiteral("quillstack-data: interrupted; nothing was imported\n"));
    QCOMPARE(readFile("qskmain.db"), before);
    QVERIFY(backups().isEmpty());
}

void DataToolTest::failedWriteIsNamedWhateverTheFormat_data()
{
    QTest::addColumn<QString>("format");
    for (const char *format : {"json", "csv", "tellico", "librarything", "calibre"})
        QTest::newRow(format) << format;
}

// When the catalogue refuses a book, the message is the catalogue's, with
// exit status 1, whichever reader was reading: not a fault of the file.
void DataToolTest::failedWriteIsNamedWhateverTheFormat()
{
    QFETCH(QString, format);
    const QString file = threeBooksIn(format);
    QVERIFY(!file.isEmpty());
    QVERIFY(makeOneBookCatalogue());
    QVERIFY(CheckDb().exec("CREATE TRIGGER refuse BEFORE INSERT ON qskmain BEGIN SELECT RAISE(ABORT, 'no room'); END"));
    const QByteArray before = readFile("qskmain.db");

    const Run run = runData({"import", "--keep-duplicates", file});
    QCOMPARE(run.code, 1);
    QCOMPARE(run.err,
             "quillstack-data: import into " + here("qskmain.db") + " failed: no room; nothing was imported\n");
    QCOMPARE(readFile("qskmain.db"), before);
    QVERIFY(backups().isEmpty());
}

void DataToolTest::backupsAreKeptLikeTheLaunchers()
{
    QVERIFY(makeOneBookCatalogue());
    QVERIFY(QDir().mkpath("backups"));
    const QStringList older{"qskmain-20200101-000000.db", "qskmain-20200101-000000-2.db", "qskmain-20210101-000000.db",
                            "qskmain-20220101-000000.db"};
    const QStringList others{"qskmain-manual.db", "notes.txt", "other-20200101-000000.db"};
    for (const QString &name : older + others)
        QVERIFY(writeFile("backups/" + name, "old"));

    QByteArray last;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(writeFile("in.csv", "title\nBook " + QByteArray::number(i) + "\n"));
        last = readFile("qskmain.db");
        const Run run = runData({"import", "in.csv"});
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.contains("The catalogue as it was is kept in "), run.out);
    }
    QStringList dated;
    for (const QString &name : backups()) {
        if (QRegularExpression("^qskmain-\\d{8}-\\d{6}(-\\d+)?\\.db$").match(name).hasMatch())
            dated << name;
        else
            QVERIFY2(others.contains(name), qPrintable(name));
    }
    QCOMPARE(dated.size(), 5);
    QVERIFY(!dated.contains(older[0]) && !dated.contains(older[1]));
    QVERIFY(dated.contains(older[2]) && dated.contains(older[3]));
    // The newest copy is the catalogue as the last import found it.
    QStringList fresh = dated.mid(0);
    fresh.removeAll(older[2]);
    fresh.removeAll(older[3]);
    QCOMPARE(fresh.size(), 3);
    bool found = false;
    for (const QString &name : fresh)
        found = found || readFile("backups/" + name) == last;
    QVERIFY(found);
    QCOMPARE(backups().size(), 5 + others.size());

    // A failed import takes its copy away again and prunes nothing.
    const QStringList kept = backups();
    QVERIFY(writeFile("in.csv", "title\nfine\n\"broken\n"));
    QCOMPARE(runData({"import", "in.csv"}).code, 2);
    QCOMPARE(backups(), kept);
}

void DataToolTest::newCatalogueHasTheProgramsTables()
{
    QVERIFY(writeFile("in.json", JsonHead + "{\"title\": \"A\", \"authors\": [{\"name\": \"X\"}]}]}"));
    const Run run = runData({"--catalogue", "sub.db", "import", "in.json"});
    QCOMPARE(run.code, 0);
    QVERIFY(backups().isEmpty());
    CheckDb db(QStringLiteral("sub.db"));
    QStringList schema;
    for (const QVariantList &row : db.rows("SELECT sql FROM sqlite_master WHERE type = 'table' AND name LIKE 'qsk%' "
                                           "ORDER BY rowid"))
        schema << row[0].toString();
    QStringList expected;
    for (const char *statement : CatalogSchema)
        expected << QString::fromLatin1(statement);
    QCOMPARE(schema, expected);
    QCOMPARE(storedSummary("sub.db"), (QList<QStringList>{{"A", "", "X"}}));

    // A failed import into a catalogue it made takes the file away again.
    QVERIFY(writeFile("bad.json", JsonHead + "{\"title\": 1}]}"));
    QCOMPARE(runData({"--catalogue", "other.db", "import", "bad.json"}).code, 2);
    QVERIFY(!QFile::exists("other.db"));
}

void DataToolTest::readsStandardInput()
{
    const Run csv = runData({"import", "-"}, "title,authors\nA,X\n");
    QVERIFY2(csv.code == 0, qPrintable(csv.err));
    const Run json = runData({"import", "-"}, JsonHead + "{\"title\": \"B\"}]}");
    QVERIFY2(json.code == 0, qPrintable(json.err));
    QCOMPARE(storedSummary(), (QList<QStringList>{{"A", "", "X"}, {"B", "", ""}}));
    const Run bad = runData({"import", "-"}, "title\n\"open\n");
    QCOMPARE(bad.code, 2);
    QVERIFY2(bad.err.startsWith("quillstack-data: <stdin>:2: a quoted field is never closed"), qPrintable(bad.err));
}

void DataToolTest::manyImportsInOneSecond()
{
    QVERIFY(makeOneBookCatalogue());
    const QDateTime second = QDateTime::currentDateTime();
    for (int i = 1; i <= 7; ++i) {
        CatalogueBackup backup;
        QVERIFY2(backup.copy("qskmain.db", second), qPrintable(backup.error()));
        backup.prune();
        // The copy just made is never the one pruned.
        QVERIFY2(QFile::exists(backup.path()), qPrintable(backup.path()));
        QCOMPARE(backups().size(), std::min(i, CatalogueBackup::Keep));
    }
    const QString stamp = second.toString("yyyyMMdd-HHmmss");
    QCOMPARE(backups(),
             (QStringList{"qskmain-" + stamp + "-3.db", "qskmain-" + stamp + "-4.db", "qskmain-" + stamp + "-5.db",
                          "qskmain-" + stamp + "-6.db", "qskmain-" + stamp + "-7.db"}));
}

void DataToolTest::notACatalogue()
{
    QVERIFY(writeFile("notes.db", "shopping list\n"));
    QVERIFY(writeFile("in.csv", "title\nA\n"));
    const Run run = runData({"--catalogue", "notes.db", "import", "in.csv"});
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.startsWith("quillstack-data: cannot use " + here("notes.db") + ": file is not a database"),
             qPrintable(run.err));
    QCOMPARE(readFile("notes.db"), QByteArray("shopping list\n"));
    QVERIFY(!QDir("backups").exists());
}

// The copy before an import needs backups/ beside the catalogue; when it cannot
// be made, the import says so alone and leaves everything as it was.
void DataToolTest::backupFolderCannotBeMade()
{
    QVERIFY(makeOneBookCatalogue());
    // A link to nowhere: no folder exists, and none can be made there, even by root.
    QVERIFY(QFile::link("nowhere", "backups"));
    QVERIFY(writeFile("in.csv", "title\nA\n"));
    const QByteArray before = readFile("qskmain.db");
    const Run run = runData({"import", "in.csv"});
    QCOMPARE(run.code, 1);
    QCOMPARE(run.err, "quillstack-data: cannot create " + here("backups") + "; nothing was imported\n");
    QCOMPARE(readFile("qskmain.db"), before);
    QCOMPARE(QFileInfo("backups").symLinkTarget(), QDir::current().absoluteFilePath("nowhere"));
    QVERIFY(!QFileInfo::exists("nowhere"));
}

void DataToolTest::catalogueIsAFolder_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("import") << QStringList{"import", "in.csv"};
    QTest::newRow("dry run") << QStringList{"import", "--dry-run", "in.csv"};
    QTest::newRow("stats") << QStringList{"stats"};
    QTest::newRow("loans") << QStringList{"loans"};
    QTest::newRow("export") << QStringList{"export", "--output", "out.json"};
}

// A folder named as the catalogue is said to be one, with the file to name
// instead, and nothing is made in it.
void DataToolTest::catalogueIsAFolder()
{
    QFETCH(QStringList, arguments);
    QVERIFY(QDir().mkpath("books"));
    QVERIFY(writeFile("in.csv", "title\nA\n"));
    const Run run = runData(QStringList{"--catalogue", "books/"} + arguments);
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.startsWith("quillstack-data: --catalogue names the folder " + here("books")
                                + "; name the catalogue file, such as " + here("books/qskmain.db") + "\n"),
             qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    QCOMPARE(QDir("books").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
    QVERIFY(!QFile::exists("out.json"));
}

void DataToolTest::anotherProgramsDatabase_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("tail"); // after the message

    QTest::newRow("import") << QStringList{"import", "in.csv"} << "; nothing was imported";
    QTest::newRow("dry run") << QStringList{"import", "--dry-run", "in.csv"} << "; nothing was imported";
    QTest::newRow("export") << QStringList{"export", "--output", "out.json"} << QString();
    QTest::newRow("loans") << QStringList{"loans"} << QString();
    QTest::newRow("stats") << QStringList{"stats"} << QString();
}

// SQLite opens another program's database as readily as a catalogue: the
// tool names it for what it is, and never adds the catalogue's tables to it.
void DataToolTest::anotherProgramsDatabase()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, tail);
    {
        CheckDb other(QStringLiteral("metadata.db"));
        QVERIFY(other.exec(QStringLiteral("CREATE TABLE books (id integer primary key, title text)")));
        QVERIFY(other.exec(QStringLiteral("CREATE TABLE authors (id integer primary key, name text)")));
        QVERIFY(other.exec(QStringLiteral("INSERT INTO books (title) VALUES ('Solaris')")));
    }
    QVERIFY(writeFile("in.csv", "title\nA\n"));
    const QByteArray before = digest("metadata.db");
    const Run run = runData(QStringList{"--catalogue", "metadata.db"} + arguments);
    QCOMPARE(run.code, 1);
    QCOMPARE(run.err, "quillstack-data: " + here("metadata.db")
                          + " is not a Quillstack catalogue: it holds the tables of another program (authors, books)"
                          + tail + "\n");
    QVERIFY(run.out.isEmpty());
    QCOMPARE(digest("metadata.db"), before);
    QVERIFY(!QDir("backups").exists());
    QVERIFY(!QFileInfo::exists("out.json"));
}

namespace {

// The environment of a run that looks for the catalogue: HOME and
// XDG_DATA_HOME always in the working directory, never the real home. An
// XDG_DATA_HOME of "<unset>" is left out, as is a HOME when `home` is false.
DataInput placeEnvironment(const QString &xdg, bool home)
{
    DataInput in;
    in.environment.remove(QStringLiteral("XDG_DATA_HOME"));
    in.environment.remove(QStringLiteral("HOME"));
    if (xdg != QLatin1String("<unset>"))
        in.environment.insert(QStringLiteral("XDG_DATA_HOME"), QString(xdg).replace("%1", QDir::currentPath()));
    if (home)
        in.environment.insert(QStringLiteral("HOME"), QDir::currentPath() + QStringLiteral("/home"));
    return in;
}

// A catalogue of one book with this title, made in the working directory and moved to `path`.
bool makeCatalogueAt(const QString &path, const QString &title)
{
    if (!makeCatalogue())
        return false;
    {
        CheckDb db;
        if (!addBook(db, 1, {{QStringLiteral("tytul"), title}}))
            return false;
    }
    return path == QLatin1String("qskmain.db")
           || (QDir().mkpath(QFileInfo(path).path()) && QFile::rename(QStringLiteral("qskmain.db"), path));
}

} // namespace

void DataToolTest::findsTheCatalogue_data()
{
    QTest::addColumn<QString>("xdg"); // %1 is the working directory
    QTest::addColumn<bool>("home");
    QTest::addColumn<bool>("inWorking");    // a catalogue in the working directory
    QTest::addColumn<QString>("launchers"); // where the launcher keeps it, relative
    QTest::addColumn<bool>("inLaunchers");
    QTest::addColumn<QString>("used");

    const QString xdg = QStringLiteral("%1/xdg");
    const QString inXdg = QStringLiteral("xdg/quillstack/qskmain.db");
    const QString inHome = QStringLiteral("home/.local/share/quillstack/qskmain.db");
    const QString working = QStringLiteral("qskmain.db");
    QTest::newRow("the working directory's first") << xdg << true << true << inXdg << true << working;
    QTest::newRow("else the launcher's") << xdg << true << false << inXdg << true << inXdg;
    QTest::newRow("the launcher's made by a first import") << xdg << true << false << inXdg << false << inXdg;
    QTest::newRow("XDG_DATA_HOME unset") << "<unset>" << true << false << inHome << false << inHome;
    QTest::newRow("XDG_DATA_HOME empty") << "" << true << false << inHome << true << inHome;
    QTest::newRow("XDG_DATA_HOME relative") << "xdg" << true << false << inHome << true << inHome;
    QTest::newRow("without a home") << "<unset>" << false << false << inHome << false << working;
    QTest::newRow("without a home, XDG_DATA_HOME absolute") << xdg << false << false << inXdg << false << inXdg;
}

void DataToolTest::findsTheCatalogue()
{
    QFETCH(QString, xdg);
    QFETCH(bool, home);
    QFETCH(bool, inWorking);
    QFETCH(QString, launchers);
    QFETCH(bool, inLaunchers);
    QFETCH(QString, used);
    // The launcher's first: each is made in the working directory.
    if (inLaunchers)
        QVERIFY(makeCatalogueAt(launchers, QStringLiteral("launcher's")));
    if (inWorking)
        QVERIFY(makeCatalogueAt(QStringLiteral("qskmain.db"), QStringLiteral("working")));
    QVERIFY(writeFile("in.csv", "title\nNew\n"));
    const DataInput in = placeEnvironment(xdg, home);
    const QString path = QDir::currentPath() + QLatin1Char('/') + used;

    const Run dry = runDataTool({"import", "--dry-run", "in.csv"}, in);
    QCOMPARE(dry.code, 0);
    QVERIFY2(dry.out.startsWith("Would add 1 book, 0 authors, 0 editions, 0 borrows to " + path.toUtf8()
                                + "; nothing was written.\n"),
             dry.out);
    const Run import = runDataTool({"import", "in.csv"}, in);
    QCOMPARE(import.code, 0);
    QVERIFY2(import.err.isEmpty(), qPrintable(import.err));
    QVERIFY2(import.out.startsWith("Added 1 book, 0 authors, 0 editions, 0 borrows to " + path.toUtf8() + ".\n"),
             import.out);
    const Run exported = runDataTool({"export", "--format", "csv"}, in);
    QCOMPARE(exported.code, 0);
    QVERIFY2(exported.out.contains("\"New\""), exported.out);
    // The other catalogue is neither read nor written, nor made.
    const QString other = used == QLatin1String("qskmain.db") ? launchers : QStringLiteral("qskmain.db");
    QCOMPARE(QFile::exists(other), other == launchers ? inLaunchers : inWorking);
    if (QFile::exists(other))
        QVERIFY(!CheckDb(other).value("SELECT count(*) FROM qskmain WHERE tytul = 'New'").toBool());
}

void DataToolTest::readingFindsNoCatalogue_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("xdg");
    QTest::addColumn<bool>("home");
    QTest::addColumn<QString>("error"); // %1 is the working directory

    const QString both = QStringLiteral("no catalogue at %1/qskmain.db, nor at %1/xdg/quillstack/qskmain.db where "
                                        "the launcher keeps it; name one with --catalogue FILE");
    const QString inHome = QStringLiteral("no catalogue at %1/qskmain.db, nor at "
                                          "%1/home/.local/share/quillstack/qskmain.db where the launcher keeps it; "
                                          "name one with --catalogue FILE");
    const QString xdg = QStringLiteral("%1/xdg");
    for (const char *command : {"export", "loans", "stats"}) {
        const QStringList arguments{QLatin1String(command)};
        QTest::addRow("%s", command) << arguments << xdg << true << both;
        QTest::addRow("%s from HOME", command) << arguments << "<unset>" << true << inHome;
        QTest::addRow("%s without a home", command)
            << arguments << "<unset>" << false << "no catalogue at %1/qskmain.db; name one with --catalogue FILE";
        QTest::addRow("%s named", command)
            << QStringList{"--catalogue", "sub/../other.db", command} << xdg << true << "no catalogue at %1/other.db";
    }
    QTest::newRow("export to a file") << QStringList{"export", "--format", "csv", "--output", "out.csv"} << xdg << true
                                      << both;
    QTest::newRow("loans as JSON") << QStringList{"loans", "--format", "json"} << xdg << true << both;
    QTest::newRow("stats as JSON") << QStringList{"stats", "--format", "json"} << xdg << true << both;
}

void DataToolTest::readingFindsNoCatalogue()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, xdg);
    QFETCH(bool, home);
    QFETCH(QString, error);
    const Run run = runDataTool(arguments, placeEnvironment(xdg, home));
    QCOMPARE(run.code, 1);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err, "quillstack-data: " + error.arg(QDir::currentPath()) + QLatin1Char('\n'));
    // Nothing is made by looking.
    QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
}

void DataToolTest::followsTheLocale_data()
{
    QTest::addColumn<QStringList>("settings");    // NAME=value
    QTest::addColumn<QByteArray>("usage");        // how the help begins
    QTest::addColumn<QString>("tryHelp");         // the last line after bad usage
    QTest::addColumn<QStringList>("usageErrors"); // after "import --bom x.csv", "sort", "loans --output"

    const QByteArray polish = "Użycie: quillstack-data ";
    const QString tryPolish = QString::fromUtf8("Więcej informacji: 'quillstack-data --help'.\n");
    const QStringList errorsPolish{
        QString::fromUtf8("--output to opcja poleceń export i loans, --bom polecenia export"),
        QString::fromUtf8("nieznane polecenie 'sort': export, import, scan, loans lub stats"),
        QString::fromUtf8("opcja '--output' wymaga wartości")};
    const QStringList errorsEnglish{"--output is an option of export and loans, --bom of export",
                                    "unknown command 'sort': export, import, scan, loans or stats",
                                    "option '--output' needs a value"};
    const QByteArray english = "Usage: quillstack-data ";
    const QString tryEnglish = QStringLiteral("Try 'quillstack-data --help' for more information.\n");
    QTest::newRow("LC_ALL") << QStringList{"LC_ALL=pl_PL.UTF-8"} << polish << tryPolish << errorsPolish;
    QTest::newRow("LC_MESSAGES") << QStringList{"LC_MESSAGES=pl_PL.UTF-8", "LANG=en_US.UTF-8"} << polish << tryPolish
                                 << errorsPolish;
    QTest::newRow("LANG") << QStringList{"LANG=pl_PL.UTF-8"} << polish << tryPolish << errorsPolish;
    QTest::newRow("LC_ALL over LANG") << QStringList{"LC_ALL=C.UTF-8", "LANG=pl_PL.UTF-8"} << english << tryEnglish
                                      << errorsEnglish;
    QTest::newRow("English") << QStringList{"LC_ALL=en_US.UTF-8"} << english << tryEnglish << errorsEnglish;
    QTest::newRow("C") << QStringList{"LC_ALL=C.UTF-8"} << english << tryEnglish << errorsEnglish;
}

// Messages follow the locale's messages category; what a program reads (JSON,
// CSV, exit codes) stays the same in every language.
void DataToolTest::followsTheLocale()
{
    QFETCH(QStringList, settings);
    QFETCH(QByteArray, usage);
    QFETCH(QString, tryHelp);
    QFETCH(QStringList, usageErrors);
    QVERIFY(makeOneBookCatalogue());
    DataInput local;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        local.environment.remove(QLatin1String(name));
    for (const QString &setting : settings)
        local.environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));

    const Run help = runDataTool({"--help"}, local);
    QCOMPARE(help.code, 0);
    QVERIFY2(help.out.startsWith(usage), help.out);
    for (const QString &line : QString::fromUtf8(help.out).split(QLatin1Char('\n')))
        QVERIFY2(line.size() <= 80, qPrintable(line));
    const Run bad = runDataTool({"export", "--dry-run"}, local);
    QCOMPARE(bad.code, 2);
    QVERIFY2(bad.err.endsWith(tryHelp), qPrintable(bad.err));
    const QList<QStringList> wrong{{"import", "--bom", "x.csv"}, {"sort"}, {"loans", "--output"}};
    for (int i = 0; i < wrong.size(); ++i) {
        const Run run = runDataTool(wrong[i], local);
        QCOMPARE(run.code, 2);
        QCOMPARE(run.err, "quillstack-data: " + usageErrors[i] + "\n" + tryHelp);
    }

    for (const QStringList &arguments :
         {QStringList{"export"}, QStringList{"export", "--format", "csv"}, QStringList{"loans", "--format", "json"},
          QStringList{"loans", "--format", "csv"}, QStringList{"stats", "--format", "json"}}) {
        const Run english = runData(arguments);
        const Run translated = runDataTool(arguments, local);
        QCOMPARE(translated.code, english.code);
        QCOMPARE(translated.out, english.out);
        QVERIFY2(translated.err.isEmpty(), qPrintable(translated.err));
    }
}

void DataToolTest::polishImportSummary_data()
{
    QTest::addColumn<int>("books");
    QTest::addColumn<bool>("dune");         // the stored book once more at the end
    QTest::addColumn<QStringList>("lines"); // %1 is the catalogue

    // Polish counts take three forms: 1; 2-4 except 12-14; the rest.
    QTest::newRow("one") << 1 << false
                         << QStringList{"Do zapisu w %1: 1 książka, 1 autor, 0 wydań, 0 wypożyczeń; niczego nie "
                                        "zapisano.",
                                        "Książka tak, jak zostałaby zapisana:",
                                        "  wiersz 2: tytuł \"T1\", pierwszy autor \"A1\", wydawca \"\"",
                                        "Brak duplikatów."};
    QTest::newRow("three") << 3 << false
                           << QStringList{"Do zapisu w %1: 3 książki, 3 autorów, 0 wydań, 0 wypożyczeń; "
                                          "niczego nie zapisano.",
                                          "Oto 3 książki tak, jak zostałyby zapisane:"};
    QTest::newRow("five") << 5 << false
                          << QStringList{"Do zapisu w %1: 5 książek, 5 autorów, 0 wydań, 0 wypożyczeń; niczego "
                                         "nie zapisano."};
    QTest::newRow("twelve") << 12 << false
                            << QStringList{"Do zapisu w %1: 12 książek, 12 autorów, 0 wydań, 0 wypożyczeń; "
                                           "niczego nie zapisano."};
    QTest::newRow("twenty-two") << 22 << false
                                << QStringList{"Do zapisu w %1: 22 książki, 22 autorów, 0 wydań, 0 "
                                               "wypożyczeń; niczego nie zapisano."};
    QTest::newRow("a duplicate") << 2 << true
                                 << QStringList{"Zostałby pominięty 1 duplikat:",
                                                "  wiersz 4: \"Dune\": ten sam ISBN co książka 1 z katalogu"};
}

void DataToolTest::polishReadFaults_data()
{
    QTest::addColumn<QStringList>("arguments"); // of import
    QTest::addColumn<QByteArray>("file");       // written to the file the last argument names
    QTest::addColumn<QString>("english");       // standard error, after "quillstack-data: "
    QTest::addColumn<QString>("polish");

    QTest::newRow("CSV: a quote never closed")
        << QStringList{"in.csv"} << QByteArray("title,authors\nA,\"B\nC,D\n")
        << "in.csv:2: a quoted field is never closed; nothing was imported\n"
        << "in.csv:2: pole w cudzysłowie nie zostało zamknięte; niczego nie zaimportowano\n";
    QTest::newRow("CSV: one field") << QStringList{"in.csv"} << QByteArray("title,authors\nA,B\nC\n")
                                    << "in.csv:3: 1 field where the header has 2; nothing was imported\n"
                                    << "in.csv:3: 1 pole, choć nagłówek ma 2; niczego nie zaimportowano\n";
    QTest::newRow("CSV: three fields") << QStringList{"in.csv"} << QByteArray("title,authors\nA,B,C\n")
                                       << "in.csv:2: 3 fields where the header has 2; nothing was imported\n"
                                       << "in.csv:2: 3 pola, choć nagłówek ma 2; niczego nie zaimportowano\n";
    QTest::newRow("CSV: five fields") << QStringList{"in.csv"} << QByteArray("title,authors\nA,B,C,D,E\n")
                                      << "in.csv:2: 5 fields where the header has 2; nothing was imported\n"
                                      << "in.csv:2: 5 pól, choć nagłówek ma 2; niczego nie zaimportowano\n";
    QTest::newRow("JSON: an unknown key")
        << QStringList{"in.json"}
        << QByteArray("{\"format\": {\"name\": \"quillstack-data\", \"version\": 1}, \"books\": [\n"
                      " {\"title\": \"Lalka\",\n  \"colour\": \"red\"}]}\n")
        << "in.json:3: books[0].colour: unknown key; nothing was imported\n"
        << "in.json:3: books[0].colour: nieznany klucz; niczego nie zaimportowano\n";
    QTest::newRow("JSON: cut short")
        << QStringList{"in.json"}
        << QByteArray("{\"format\": {\"name\": \"quillstack-data\", \"version\": 1}, "
                      "\"books\": [\n {\"title\": \"Lalka\"},\n")
        << "in.json:3: the file ends inside the books list; nothing was imported\n"
        << "in.json:3: plik kończy się w środku listy książek; niczego nie zaimportowano\n";
    // Expat's own words stay as they are.
    QTest::newRow("Tellico: cut short")
        << QStringList{"--format", "tellico", "in.xml"}
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<tellico xmlns=\"http://periapsis.org/tellico/\" syntaxVersion=\"11\">\n"
                      " <collection title=\"Moje\" type=\"2\">\n  <entry id=\"1\">\n   <title>Solaris</title>\n")
        << "in.xml:6: the file ends before its elements are closed (no element found); nothing was imported\n"
        << "in.xml:6: plik kończy się przed zamknięciem elementów (no element found); niczego nie zaimportowano\n";
    QTest::newRow("an unknown encoding")
        << QStringList{"--encoding", "klingon", "in.csv"} << QByteArray("title\nA\n")
        << "unknown encoding 'klingon'; try windows-1250, iso-8859-2 or windows-1252\n"
           "Try 'quillstack-data --help' for more information.\n"
        << "nieznane kodowanie 'klingon'; spróbuj windows-1250, iso-8859-2 lub windows-1252\n"
           "Więcej informacji: 'quillstack-data --help'.\n";
    QTest::newRow("not valid in its encoding")
        << QStringList{"--encoding", "utf-16le", "in.csv"} << QByteArray("t\0i\0t\0l\0e\0\n\0\0\xDC", 14)
        << "in.csv:2: the text is not valid utf-16le (bytes 0x00 0xDC); nothing was imported\n"
        << "in.csv:2: tekst nie jest poprawnie zakodowany w utf-16le (zapis bajtów: 0x00 0xDC); niczego nie "
           "zaimportowano\n";
    QTest::newRow("a directory") << QStringList{"."} << QByteArray() << "cannot read .: it is a directory\n"
                                 << "nie można odczytać .: to jest folder\n";
    // A file that no name or content ties to a format is read as CSV, and says so.
    QTest::newRow("a PDF") << QStringList{"book.pdf"} << QByteArray("%PDF-1.4\n1 0 obj\n")
                           << "book.pdf:1: unknown column \"%PDF-1.4\" (read as csv, since neither its name nor its "
                              "contents tell its format; name it with --format); nothing was imported\n"
                           << "book.pdf:1: nieznana kolumna \"%PDF-1.4\" (odczytany jako csv, bo ani nazwa, ani "
                              "zawartość pliku nie wskazują jego formatu; podaj go opcją --format); niczego nie "
                              "zaimportowano\n";
    // Qt's own words for the system's fault.
    QTest::newRow("no such file") << QStringList{"missing.csv"} << QByteArray()
                                  << "cannot read missing.csv: No such file or directory\n"
                                  << "nie można odczytać missing.csv: nie ma takiego pliku ani folderu\n";
}

// What a reader finds wrong with a file, in Polish under a Polish locale: the
// place first, as in English, and the same exit code.
void DataToolTest::polishReadFaults()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, file);
    QFETCH(QString, english);
    QFETCH(QString, polish);
    if (!file.isEmpty())
        QVERIFY(writeFile(arguments.last(), file));
    DataInput local;
    local.environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("pl_PL.UTF-8"));

    const Run inEnglish = runData(QStringList{"import"} + arguments);
    QCOMPARE(inEnglish.code, 2);
    QCOMPARE(inEnglish.err, "quillstack-data: " + english);
    const Run inPolish = runDataTool(QStringList{"import"} + arguments, local);
    QCOMPARE(inPolish.code, 2);
    QCOMPARE(inPolish.err, "quillstack-data: " + polish);
    QVERIFY(inPolish.out.isEmpty());
    QVERIFY(!QFile::exists("qskmain.db"));
}

void DataToolTest::polishCatalogueFaults_data()
{
    QTest::addColumn<QStringList>("arguments"); // %1 is the catalogue
    QTest::addColumn<QString>("english");       // standard error, after "quillstack-data: "
    QTest::addColumn<QString>("polish");

    QTest::newRow("stats") << QStringList{"--catalogue", "%1", "stats"} << "cannot use %1: file is not a database\n"
                           << "nie można użyć %1: plik nie jest bazą danych\n";
    QTest::newRow("export") << QStringList{"--catalogue", "%1", "export"}
                            << "export from %1 failed: file is not a database\n"
                            << "eksport z %1 nie powiódł się: plik nie jest bazą danych\n";
    QTest::newRow("import") << QStringList{"--catalogue", "%1", "import", "in.csv"}
                            << "cannot use %1: file is not a database; nothing was imported\n"
                            << "nie można użyć %1: plik nie jest bazą danych; niczego nie zaimportowano\n";
    QTest::newRow("a folder that is not there")
        << QStringList{"--catalogue", "%1/missing/new.db", "import", "in.csv"}
        << "cannot open %1/missing/new.db: unable to open database file\n"
        << "nie można otworzyć %1/missing/new.db: nie można otworzyć pliku bazy danych\n";
}

// SQLite's words for what the user can put right are in the language of the
// rest of the message.
void DataToolTest::polishCatalogueFaults()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, english);
    QFETCH(QString, polish);
    QVERIFY(writeFile("notes.db", QByteArray("Not a catalogue, only notes about books.\n").repeated(4)));
    QVERIFY(writeFile("in.csv", "title\nA\n"));
    const QString catalogue = QString::fromUtf8(here("notes.db"));
    for (QString &a : arguments)
        a.replace(QLatin1String("%1"), catalogue);
    DataInput local;
    local.environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("pl_PL.UTF-8"));

    const Run inEnglish = runData(arguments);
    QCOMPARE(inEnglish.code, 1);
    QCOMPARE(inEnglish.err, "quillstack-data: " + english.arg(catalogue));
    const Run inPolish = runDataTool(arguments, local);
    QCOMPARE(inPolish.code, 1);
    QCOMPARE(inPolish.err, "quillstack-data: " + polish.arg(catalogue));
}

// The import's summary in Polish, each count in its form; the English one is
// checked with the import itself.
void DataToolTest::polishImportSummary()
{
    QFETCH(int, books);
    QFETCH(bool, dune);
    QFETCH(QStringList, lines);
    QVERIFY(makeOneBookCatalogue());
    QByteArray csv = "title,isbn,authors\n";
    for (int i = 1; i <= books; ++i)
        csv += "T" + QByteArray::number(i) + ",,A" + QByteArray::number(i) + "\n";
    if (dune)
        csv += "Dune,978-0-441-17271-9,Frank Herbert\n";
    QVERIFY(writeFile("in.csv", csv));
    DataInput polish;
    polish.environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("pl_PL.UTF-8"));

    const Run run = runDataTool({"import", "--dry-run", "in.csv"}, polish);
    QCOMPARE(run.code, 0);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    const QStringList out = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    const QString catalogue = QString::fromUtf8(here("qskmain.db"));
    for (QString line : lines) {
        line.replace(QLatin1String("%1"), catalogue);
        QVERIFY2(out.contains(line), qPrintable(QString::fromUtf8(run.out)));
    }
}

QTEST_GUILESS_MAIN(DataToolTest)
#include "tst_datatool.moc"

// Files that come from elsewhere, as a hostile or careless sender makes them:
// every one ends quickly with a clear error and nothing written, or is
// imported exactly as it is written. The limits are tried just below and just
// above.

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "datatoolrun.h"
#include "fileio/csvtext.h"
#include "fileio/inputfile.h"
#include "formats/goodreads/goodreads.h"
#include "testcore.h"

using namespace qstest;

namespace {

using Run = DataRun;

// How the input reaches the command.
enum class Feed { File, StandardInput, DevZeroAsStandardInput, Fifo };

Run runData(const QStringList &arguments, Feed feed = Feed::File, const QByteArray &input = QByteArray())
{
    DataInput in;
    if (feed == Feed::DevZeroAsStandardInput)
        in.stdinFile = QStringLiteral("/dev/zero");
    else if (feed == Feed::Fifo)
        in.fifo = QStringLiteral("fifo");
    if (feed == Feed::StandardInput || feed == Feed::Fifo)
        in.bytes = input;
    return runDataTool(arguments, in);
}

QByteArray digest(const QString &name) { return fileDigest(name); }

// A file of `size` bytes that starts with `start`; the rest is a hole of NUL
// bytes that costs no disk.
bool writeSparse(const QString &name, const QByteArray &start, qint64 size)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly) && f.write(start) == start.size() && f.resize(size);
}

bool makeOneBookCatalogue()
{
    if (!makeCatalogue())
        return false;
    CheckDb db;
    return addBook(db, 1, {{QStringLiteral("tytul"), QStringLiteral("Lalka")}}) != 0;
}

const QByteArray JsonHead = "{\"format\": {\"name\": \"quillstack-data\", \"version\": 1}, \"books\": [\n";
const QByteArray GoodreadsHeader = QByteArray(Goodreads::Header) + "\n";

// A Goodreads row of Bolesław Prus's "Lalka" with the review as the file holds it, quotes and all.
QByteArray goodreadsRow(const QByteArray &review)
{
    return "1,Lalka,Bolesław Prus,\"Prus, Bolesław\",,=\"8373271999\",=\"\",5,4.1,Wydawnictwo Literackie,Paperback,"
           "684,2013,1890,,2020/05/01,,,read,"
           + review + ",,,1,1\n";
}

// The stored title, description and ISBN of every book, in id order.
QList<QVariantList> stored()
{
    CheckDb db;
    return db.rows("SELECT tytul, opis, ISBN FROM qskmain ORDER BY id");
}

} // namespace

class HostileFilesTest : public CoreTestCase
{
    Q_OBJECT

private slots:
    void hostileInputs_data();
    void hostileInputs();
    void limits_data();
    void limits();
    void inputSizeLimit_data();
    void inputSizeLimit();
    void goodreadsReviewAsWritten_data();
    void goodreadsReviewAsWritten();
    void goodreadsLongLine_data();
    void goodreadsLongLine();
    void fuzzFindingsComeBackExactly_data();
    void fuzzFindingsComeBackExactly();
};

void HostileFilesTest::hostileInputs_data()
{
    QTest::addColumn<QString>("name"); // what the command is given
    QTest::addColumn<int>("feed");
    QTest::addColumn<QByteArray>("file"); // written to the name first, unless empty
    QTest::addColumn<QString>("error");   // the start of stderr after "quillstack-data: "

    QByteArray oneBook = JsonHead + "{\"title\": \"Faraon\"}]}";
    oneBook += QByteArray(123 - oneBook.size(), '\n');
    QTest::newRow("standard input from /dev/zero")
        << "-" << int(Feed::DevZeroAsStandardInput) << QByteArray()
        << "<stdin>: not a text file: its first line holds NUL bytes; nothing was imported";
    QTest::newRow("/dev/zero by name") << "/dev/zero" << int(Feed::File) << QByteArray()
                                       << "/dev/zero: not a text file: its first line holds NUL bytes";
    QTest::newRow("NUL bytes in the first line, on standard input")
        << "-" << int(Feed::StandardInput) << QByteArray("title\0\0\0\n", 9) + QByteArray(100000, '\0')
        << "<stdin>: not a text file: its first line holds NUL bytes";
    QTest::newRow("a directory") << "books" << int(Feed::File) << QByteArray()
                                 << "cannot read books: it is a directory";
    QTest::newRow("a link that leads to itself")
        << "loop" << int(Feed::File) << QByteArray() << "cannot read loop: Too many levels of symbolic links";
    if (geteuid() != 0)
        QTest::newRow("a file without read permission") << "locked.csv" << int(Feed::File) << QByteArray("title\nA\n")
                                                        << "cannot read locked.csv: Permission denied";
    // A valid catalogue in its first 123 bytes; the 32-bit size of 4 GiB plus 123 was 123.
    QTest::newRow("4 GiB and 123 bytes") << "huge.json" << int(Feed::File) << oneBook
                                         << "huge.json: the file holds 4294967419 bytes, more than the 1 GiB an import "
                                            "reads; nothing was imported";
    QTest::newRow("2.1 GiB") << "large.json" << int(Feed::File) << oneBook
                             << "large.json: the file holds 2254857830 bytes, more than the 1 GiB an import reads";
    QTest::newRow("a CSV field of 400 MiB")
        << "field.csv" << int(Feed::File) << "title\n" + QByteArray(17 << 20, 'x')
        << "field.csv:2: a field is longer than 16 MiB (16777216 bytes), the most one value may hold; nothing was "
           "imported";
    QTest::newRow("a CSV row of a million fields")
        << "wide.csv" << int(Feed::File) << "title\n" + QByteArray(1000000, ',') + "\n"
        << "wide.csv:2: 1000001 fields where the header has 1";
    QTest::newRow("a CSV header of a million fields")
        << "header.csv" << int(Feed::File) << QByteArray(1000000, ',') + "\n"
        << "header.csv:1: the header has more than 1024 fields";
}

void HostileFilesTest::hostileInputs()
{
    QFETCH(QString, name);
    QFETCH(int, feed);
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QVERIFY(makeOneBookCatalogue());
    const QByteArray before = digest("qskmain.db");
    if (name == QLatin1String("books"))
        QVERIFY(QDir().mkdir(name));
    else if (name == QLatin1String("loop"))
        QVERIFY(QFile::link(name, name));
    else if (name == QLatin1String("huge.json"))
        QVERIFY(writeSparse(name, file, (qint64(4) << 30) + file.size()));
    else if (name == QLatin1String("large.json"))
        QVERIFY(writeSparse(name, file, qint64(2.1 * (1 << 30))));
    else if (feed == int(Feed::File) && !file.isEmpty())
        QVERIFY(writeFile(name, file));
    if (name == QLatin1String("field.csv")) {
        // The field runs on to 400 MiB, in a hole that costs no disk.
        QFile f(name);
        QVERIFY(f.open(QIODevice::ReadWrite) && f.resize(400 << 20));
    }
    if (name == QLatin1String("locked.csv"))
        QVERIFY(QFile::setPermissions(name, QFileDevice::WriteOwner));

    const Run run = runData({"import", name}, Feed(feed), file);
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.startsWith("quillstack-data: " + error), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    // Far less than the minutes and gigabytes these took to fail before; the
    // margin is for the sanitizers and a busy machine.
    QVERIFY2(run.ms < 5000, qPrintable(QString::number(run.ms)));
    QCOMPARE(digest("qskmain.db"), before);
    QVERIFY(!QDir("backups").exists());
}

void HostileFilesTest::limits_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error"); // empty when the file is imported

    const int max = Csv::MaxFieldBytes;
    const QString tooLong =
        QStringLiteral("a field is longer than 16 MiB (16777216 bytes), the most one value may hold");
    const QByteArray full(max, 'x');
    const QByteArray over(max + 1, 'x');
    QTest::newRow("csv: a field of 16 MiB") << "csv"
                                            << "title\n" + full + "\n"
                                            << QString();
    QTest::newRow("csv: a field of 16 MiB and a byte") << "csv"
                                                       << "title\n" + over + "\n"
                                                       << "in.csv:2: " + tooLong;
    QTest::newRow("csv: a quoted field of 16 MiB, then another") << "csv"
                                                                 << "title,isbn\n\"" + full + "\",1\n"
                                                                 << QString();
    QTest::newRow("csv: a quoted field of 16 MiB and a byte, then another") << "csv"
                                                                            << "title,isbn\n\"" + over + "\",1\n"
                                                                            << "in.csv:2: " + tooLong;
    QTest::newRow("csv: the last field of 16 MiB, no line break at the end") << "csv"
                                                                             << "title\n\"" + full + "\"" << QString();
    QTest::newRow("csv: the last field of 16 MiB and a byte, no line break at the end") << "csv"
                                                                                        << "title\n\"" + over + "\""
                                                                                        << "in.csv:2: " + tooLong;
    QTest::newRow("goodreads: a review of 16 MiB") << "goodreads" << GoodreadsHeader + goodreadsRow(full) << QString();
    QTest::newRow("goodreads: a review of 16 MiB and a byte")
        << "goodreads" << GoodreadsHeader + goodreadsRow(over) << "in.csv:2: " + tooLong;

    // Columns of its own that Goodreads may add are let through, up to the limit.
    QByteArray columns = QByteArray(Goodreads::Header);
    const int given = columns.count(',') + 1;
    for (int i = given; i < Csv::MaxColumns; ++i)
        columns += ",Extra " + QByteArray::number(i);
    QByteArray filler;
    for (int i = given; i < Csv::MaxColumns; ++i)
        filler += ',';
    QByteArray row = goodreadsRow("\"Świetna.\"");
    row.chop(1);
    QTest::newRow("goodreads: 1024 columns") << "goodreads" << columns + "\n" + row + filler + "\n" << QString();
    QTest::newRow("goodreads: 1025 columns") << "goodreads" << columns + ",One More\n" + row + filler + ",\n"
                                             << "in.csv:1: the header has more than 1024 fields";
}

void HostileFilesTest::limits()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QVERIFY(makeOneBookCatalogue());
    QVERIFY(writeFile("in.csv", file));
    const QByteArray before = digest("qskmain.db");

    const Run run = runData({"import", "--format", format, "in.csv"});
    if (error.isEmpty()) {
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        CheckDb db;
        QCOMPARE(db.value("SELECT count(*) FROM qskmain").toInt(), 2);
    } else {
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.startsWith("quillstack-data: " + error + "; nothing was imported"), qPrintable(run.err));
        QCOMPARE(digest("qskmain.db"), before);
    }
}

void HostileFilesTest::inputSizeLimit_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<int>("size");
    QTest::newRow("file of the limit") << false << 1000;
    QTest::newRow("file a byte over") << false << 1001;
    QTest::newRow("FIFO of the limit") << true << 1000;
    QTest::newRow("FIFO a byte over") << true << 1001;
    QTest::newRow("FIFO of several chunks") << true << InputFile::ChunkSize * 3 + 5;
}

// The input's own limit, set low: a regular file is measured, a stream is
// counted as it comes, and neither is read past the limit.
void HostileFilesTest::inputSizeLimit()
{
    QFETCH(bool, fifo);
    QFETCH(int, size);
    const int limit = size > 1001 ? size : 1000;
    const QByteArray text = "title\n" + QByteArray(size - 6, 'a');
    std::thread writer;
    if (fifo) {
        QCOMPARE(::mkfifo("in.csv", 0600), 0);
        writer = std::thread([&text] {
            QFile f(QStringLiteral("in.csv"));
            if (f.open(QIODevice::WriteOnly))
                f.write(text);
        });
    } else {
        QVERIFY(writeFile("in.csv", text));
    }
    InputFile input(QStringLiteral("in.csv"), limit);
    const bool read = input.read();
    if (writer.joinable())
        writer.join();
    if (size <= limit) {
        QVERIFY2(read, qPrintable(input.error()));
        QCOMPARE(input.data(), text);
    } else {
        QVERIFY(!read);
        QVERIFY(input.data().isEmpty());
        QCOMPARE(input.error(), fifo
                                    ? QStringLiteral("in.csv: the input is larger than the 1000 bytes an import reads; "
                                                     "nothing was imported")
                                    : QStringLiteral("in.csv: the file holds 1001 bytes, more than the 1000 bytes an "
                                                     "import reads; nothing was imported"));
    }
}

void HostileFilesTest::goodreadsReviewAsWritten_data()
{
    QTest::addColumn<QByteArray>("review"); // as the file holds it
    QTest::addColumn<QString>("stored");

    QTest::newRow("a line that starts with a formula and a comma")
        << QByteArray("\"line one\n=\"\",tail\"") << "line one\n=\",tail";
    QTest::newRow("a line that starts like an empty formula")
        << QByteArray("\"line one\n=\"\"\"\",tail\"") << "line one\n=\"\",tail";
    QTest::newRow("a formula with an ISBN on a line of its own")
        << QByteArray("\"Czytałam dwa razy.\n=\"\"0441172717\"\"\n\"") << "Czytałam dwa razy.\n=\"0441172717\"\n";
    QTest::newRow("an empty formula at the very end") << QByteArray("\"koniec:\r\n=\"\"\"\"\"") << "koniec:\r\n=\"\"";
    QTest::newRow("commas and formulas on one line") << QByteArray("\"a,=\"\"x\"\",b\"") << "a,=\"x\",b";
}

void HostileFilesTest::goodreadsReviewAsWritten()
{
    QFETCH(QByteArray, review);
    QFETCH(QString, stored);
    QVERIFY(makeCatalogue());
    // The bare formula cells around it are still read as Goodreads means them.
    QVERIFY(writeFile("goodreads_library_export.csv", GoodreadsHeader + goodreadsRow(review)));
    const Run run = runData({"import", "goodreads_library_export.csv"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QCOMPARE(::stored(), (QList<QVariantList>{{"Lalka", stored, "8373271999"}}));
}

void HostileFilesTest::goodreadsLongLine_data()
{
    QTest::addColumn<int>("cut");
    // A line is read 64 KiB at a time; each row ends a piece at another byte
    // of the formula cell, or of the doubled quotes before it.
    for (int cut = -3; cut <= 16; ++cut)
        QTest::newRow(qPrintable(QStringLiteral("piece ends %1 bytes into the ISBN cell").arg(cut))) << cut;
}

void HostileFilesTest::goodreadsLongLine()
{
    QFETCH(int, cut);
    const QByteArray head = "1,\"";
    const QByteArray afterTitle = "\",Bolesław Prus,\"Prus, Bolesław\",,";
    const QByteArray rest = "=\"0441172717\",=\"\",5,4.1,WL,Paperback,684,2013,1890,,2020/05/01,,,read,,,,1,1\n";
    // A title of quotes, each doubled as the file writes it, with an x first when that fits better.
    const int titleBytes = InputFile::ChunkSize - cut - int(head.size()) - int(afterTitle.size());
    QByteArray title = titleBytes % 2 ? "x" : "";
    QString expected = QLatin1String(title);
    for (int i = 0; i < titleBytes / 2; ++i) {
        title += "\"\"";
        expected += QLatin1Char('"');
    }
    QList<BookRecord> books;
    const Outcome fault =
        Goodreads::read(GoodreadsHeader + head + title + afterTitle + rest, [&](const BookRecord &book) {
            books << book;
            return true;
        });
    QVERIFY2(fault.ok(), qPrintable(fault.error));
    QCOMPARE(books.size(), 1);
    QCOMPARE(fieldText(books[0].fields[0]), expected);
    QCOMPARE(fieldText(books[0].fields[BookColumnCount - 1]), QStringLiteral("0441172717"));
}

void HostileFilesTest::fuzzFindingsComeBackExactly_data()
{
    QTest::addColumn<QByteArray>("csv");
    // From the CSV harness: the name after "; " was stored whole, but came
    // back from the JSON export without its first character.
    QTest::newRow("a name that starts with U+FEFF") << QByteArray("title,authors\nDune,A; \xEF\xBB\xBF"
                                                                  "Anna\n");
    // And a field that starts with it was refused as not UTF-8.
    QTest::newRow("U+FEFF alone, and inside") << QByteArray("title,genre\n\xEF\xBB\xBF,a\xEF\xBB\xBF\xEF\xBB\xBF"
                                                            "b\n");
}

// What a file brings in comes back the same through the JSON export and import.
void HostileFilesTest::fuzzFindingsComeBackExactly()
{
    QFETCH(QByteArray, csv);
    QVERIFY(writeFile("in.csv", csv));
    QCOMPARE(runData({"import", "in.csv"}).code, 0);
    QCOMPARE(runData({"export", "--output", "out.json"}).code, 0);
    QCOMPARE(runData({"--catalogue", "copy.db", "import", "out.json"}).code, 0);
    const QString books = QStringLiteral("SELECT hex(tytul), hex(gatunek) FROM qskmain ORDER BY id");
    const QString names = QStringLiteral("SELECT hex(imie_nazw) FROM qska ORDER BY id");
    CheckDb original;
    CheckDb copy(QStringLiteral("copy.db"));
    QCOMPARE(copy.rows(books), original.rows(books));
    QCOMPARE(copy.rows(names), original.rows(names));
}

QTEST_GUILESS_MAIN(HostileFilesTest)
#include "tst_hostilefiles.moc"

// Other programs' catalogues coming in through quillstack-data: LibraryThing's
// tab-separated export and calibre's CSV catalog, text in any encoding a byte
// order mark or the user names, the shelves a user leaves out, books met
// again under another spelling, and what the summary tells. The command runs
// as a separate process, as a user runs it; what the readers make of each
// value is tested in process (tst_readers).

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextCodec>

#include "datatoolrun.h"
#include "formatfiles.h"
#include "formats/goodreads/goodreads.h"
#include "formats/librarything/librarything.h"
#include "testcore.h"

using namespace qstest;

namespace {

// The summaries these tests read are text.
struct Run {
    // runData fills the three fields by position, so reordering them here means reordering its
    // return line as well. The -1 marks a Run that nothing has filled in.
    int code = -1;
    QString out;
    QString err;
};

Run runData(const QStringList &arguments)
{
    // Standard output comes back as raw bytes and is decoded as UTF-8 here, which suits comparing
    // text. A test that must compare the bytes themselves calls runDataTool directly, as
    // csvSeparator() does.
    const DataRun run = runDataTool(arguments);
    return {run.code, QString::fromUtf8(run.out), run.err};
}

QByteArray digest(const QString &name) { return fileDigest(name); }

// The summaries name the catalogue by its full path.
QString here(const char *name) { return QDir::current().absoluteFilePath(QLatin1String(name)); }

// QS_TEST_DATA has to be a string literal given at build time, because it is glued to the "/" by
// literal concatenation before QStringLiteral sees it.
QByteArray fixture(const char *name) { return readFile(QStringLiteral(QS_TEST_DATA "/") + QLatin1String(name)); }

// Each book's authors as "name/specialty", joined by "|", in id order.
QStringList storedAuthors()
{
    CheckDb db;
    QStringList books;
    // The outer query fixes one entry per book, so a book without authors still gives an empty
    // string and the entries stay in step with storedTitles().
    for (const QVariantList &book : db.rows("SELECT id FROM qskmain ORDER BY id")) {
        QStringList names;
        for (const QVariantList &a : db.rows("SELECT imie_nazw, spec FROM qska WHERE id_m = ? ORDER BY id", {book[0]}))
            names << a[0].toString() + QLatin1Char('/') + a[1].toString();
        books << names.join(QLatin1Char('|'));
    }
    return books;
}

// Ids follow the order in which books were added, so a test comparing this list also checks that
// the import kept the order of the file.
QStringList storedTitles()
{
    QStringList titles;
    for (const QVariantList &row : CheckDb().rows("SELECT tytul FROM qskmain ORDER BY id"))
        titles << row[0].toString();
    return titles;
}

const QByteArray JsonHead = "{\"format\": {\"name\": \"quillstack-data\", \"version\": 1}, \"books\": [\n";

// One book, "Zażółć gęślą jaźń" by Stanisław Lem, in each text format, with
// the Polish letters on the file's second line; and the name of the file.
QByteArray polishBook(const QString &format, QString &fileName)
{
    // The title holds ś, ą and ź, whose bytes differ between windows-1250 and ISO-8859-2: ą is B9
    // in the one and B1 in the other. Decoding with the wrong table of the two therefore gives a
    // wrong title, not a lucky match.
    const QString title = QStringLiteral("Zażółć gęślą jaźń");
    const QString author = QStringLiteral("Stanisław Lem");
    fileName = QStringLiteral("in.txt");
    if (format == QLatin1String("json"))
        return JsonHead + "{\"title\": \"" + title.toUtf8() + "\", \"authors\": [{\"name\": \"" + author.toUtf8()
               + "\"}]}\n]}\n";
    if (format == QLatin1String("csv"))
        return "title,authors\n" + title.toUtf8() + ',' + author.toUtf8() + '\n';
    // The row has to carry as many fields as Goodreads::Header names, so a column added there
    // needs a comma here and in shelves_data(). The ="" pairs are empty ISBN fields in the form
    // Goodreads writes them.
    if (format == QLatin1String("goodreads"))
        return QByteArray(Goodreads::Header) + "\n1," + title.toUtf8() + ',' + author.toUtf8()
               + ",,,=\"\",=\"\",0,0,PIW,Hardcover,100,1999,1999,,,,,read,,,,0,1\n";
    // The surname comes first here, while encodings() expects "Stanisław Lem" for all five
    // formats, so this row passes only if the import turns the name round.
    if (format == QLatin1String("librarything"))
        return libraryThingFile({{{"Title", title}, {"Primary Author", QStringLiteral("Lem, Stanisław")}}});
    // Any format name not matched above ends up here, so a new format needs its own branch before
    // this line or it is silently given a calibre file.
    return CalibreHeader + calibreRow(author, title, QString());
}

QByteArray encoded(const QByteArray &utf8, const char *codec)
{
    // codecForName() returns null for a name Qt does not know, so pass only names it has. A letter
    // the codec lacks would be replaced instead of reported, so the text must fit the target
    // encoding.
    return QTextCodec::codecForName(codec)->fromUnicode(QString::fromUtf8(utf8));
}

QByteArray utf16(const QByteArray &utf8, bool bigEndian)
{
    const QString text = QString::fromUtf8(utf8);
    // The byte order mark always comes first; a test that wants the text without it cuts it off
    // with mid(2).
    QByteArray out(bigEndian ? "\xFE\xFF" : "\xFF\xFE", 2);
    // The loop goes over UTF-16 code units, so a character beyond U+FFFF is written as its two
    // surrogates in order. For ł, U+0142, high is 01 and low is 42: little endian gives 42 01, big
    // endian 01 42. Shifting makes the result independent of the machine's own byte order.
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}

// A catalogue holding Solaris by Stanisław Lem with its ISBN-10.
bool makeSolarisCatalogue()
{
    // The catalogue has to exist before CheckDb opens it. A false from here or from the inserts
    // below makes the calling test fail at its QVERIFY instead of running on half a catalogue.
    if (!makeCatalogue())
        return false;
    CheckDb db;
    // The id 1 matters: duplicatesAcrossSources_data() expects messages that say "book 1". The
    // ISBN is stored with its hyphens and in the ten-digit form, so a match with a thirteen-digit
    // one needs both to be normalised.
    return addBook(db, 1,
                   {{QStringLiteral("tytul"), QStringLiteral("Solaris")},
                    {QStringLiteral("ISBN"), QStringLiteral("83-08-03193-5")}})
           && addRow(db, QStringLiteral("qska"), 1, {QStringLiteral("Stanisław Lem")});
}

} // namespace

// Qt Test runs the private slots as tests in the order declared and feeds each from the slot of
// the same name ending in _data, so the two names must change together. The tests use bare file
// names, so they depend on the working directory, and each builds its own catalogue there.
class FormatsTest : public CoreTestCase
{
    Q_OBJECT

private slots:
    void libraryThing();
    void calibre();
    void guessedFormat_data();
    void guessedFormat();
    void malformed_data();
    void malformed();
    void encodings_data();
    void encodings();
    void shelves_data();
    void shelves();
    void duplicatesAcrossSources_data();
    void duplicatesAcrossSources();
    void summaryCountsEachKind();
    void csvWithByteOrderMark();
    void csvSeparator_data();
    void csvSeparator();
    void csvSeparatorRefused_data();
    void csvSeparatorRefused();
};

// What the command says of another program's file; what the readers make of
// each value is tested in process (tst_readers).
void FormatsTest::libraryThing()
{
    QVERIFY(makeCatalogue());
    QVERIFY(writeFile("librarything_export.tsv", fixture("librarything.tsv")));
    const Run run = runData({"import", "librarything_export.tsv"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    // Exit code 0 alone would let a warning through, so standard error has to be empty too.
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    QCOMPARE(storedTitles(), QStringList({"Solaris", "Good Omens", "Pan Tadeusz, czyli ostatni zajazd na Litwie",
                                          "Le \"Petit\" Prince"}));
    // The loans are counted in the table itself, so the "2 borrows" of the summary below is
    // checked against what was really stored.
    QCOMPARE(CheckDb().count("qskb"), 2);

    QVERIFY2(run.out.startsWith("Added 4 books, 7 authors, 0 editions, 2 borrows to " + here("qskmain.db")
                                + ".\nNo duplicates.\n"),
             qPrintable(run.out));
    // The list and the shelf hint are matched as one piece, which pins the alphabetical order of
    // the columns, "1 value" against "4 values", and that nothing stands between the two. A shelf
    // name with a space is quoted so that the suggested options can be pasted into a shell;
    // Wishlist needs no quotes.
    QVERIFY2(run.out.contains("Left behind, for want of a field in the catalogue:\n"
                              "  Collections: 4 values\n"
                              "  Entry Date: 4 values\n"
                              "  ISBNs: 1 value\n"
                              "  Original Languages: 1 value\n"
                              "  Physical Description: 1 value\n"
                              "  Rating: 1 value\n"
                              "  Subjects: 1 value\n"
                              "  Summary: 4 values\n"
                              "2 books stand on a to-read or wish-list shelf (To read: 1, Wishlist: 1); "
                              "--skip-shelf 'To read' --skip-shelf Wishlist leaves them out.\n"),
             qPrintable(run.out));
}

void FormatsTest::calibre()
{
    QVERIFY(makeCatalogue());
    QVERIFY(writeFile("books.csv", fixture("calibre.csv")));
    const Run run = runData({"import", "books.csv"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    QCOMPARE(storedTitles(), QStringList({"Solaris", "Good Omens", "Válka s mloky"}));

    QVERIFY2(run.out.startsWith("Added 3 books, 6 authors, 0 editions, 0 borrows to " + here("qskmain.db")
                                + ".\nNo duplicates.\n"),
             qPrintable(run.out));
    // The columns come in alphabetical order under calibre's own lower-case names, each with the
    // number of values it held: rating has 2 for three books, so empty ones are not counted.
    QVERIFY2(run.out.contains("Left behind, for want of a field in the catalogue:\n"
                              "  cover: 1 value\n"
                              "  formats: 1 value\n"
                              "  identifiers: 1 value\n"
                              "  rating: 2 values\n"
                              "  series: 1 value\n"
                              "  series_index: 1 value\n"
                              "  size: 1 value\n"
                              "  timestamp: 3 values\n"),
             qPrintable(run.out));
    // Neither the shelf hint nor any other mention of a shelf may appear for a calibre catalogue.
    QVERIFY2(!run.out.contains("shelf"), qPrintable(run.out));
}

void FormatsTest::guessedFormat_data()
{
    QTest::addColumn<QByteArray>("file");
    // The authors show which reader took the file: the calibre reader splits "A & B" into two
    // people, the plain CSV reader keeps it as one name, and the LibraryThing reader turns "Lem,
    // Stanisław" round.
    QTest::addColumn<QStringList>("authors"); // of the one book, in order

    QTest::newRow("librarything") << libraryThingFile({{{"Title", "T"}, {"Primary Author", "Lem, Stanisław"}}})
                                  << QStringList{"Stanisław Lem"};
    // The mark stands directly before the quote that opens the first header field, so it has to be
    // removed before the header is parsed or the first column name would not be recognised.
    QTest::newRow("calibre with its mark")
        << "\xEF\xBB\xBF" + CalibreHeader + calibreRow("A & B", "T", "") << QStringList{"A", "B"};
    // Three columns in another order are still taken for calibre's, so recognition cannot rest on
    // comparing the whole header line.
    QTest::newRow("calibre, columns chosen and reordered")
        << QByteArray("\"title\",\"uuid\",\"authors\"\r\n\"T\",\"u\",\"A & B\"\r\n") << QStringList{"A", "B"};
    QTest::newRow("our own csv stays csv") << QByteArray("title,authors\nT,A & B\n") << QStringList{"A & B"};
}

void FormatsTest::guessedFormat()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, authors);
    QVERIFY(makeCatalogue());
    // The name export.txt says nothing of the format, and no --format is given below, which leaves
    // the content to decide.
    QVERIFY(writeFile("export.txt", file));
    const Run run = runData({"import", "export.txt"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QCOMPARE(storedTitles(), QStringList{"T"});
    QStringList names;
    // Each entry reads "name/specialty", joined by "|", so the split and the section undo what
    // storedAuthors() built. That works only while the names in the data rows hold neither of the
    // two characters.
    for (const QString &a : storedAuthors().value(0).split(QLatin1Char('|')))
        names << a.section(QLatin1Char('/'), 0, 0);
    QCOMPARE(names, authors);
}

void FormatsTest::malformed_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error"); // after "in.txt:"

    const QByteArray lt = libraryThingFile({{{"Title", "Solaris"}, {"Primary Author", "Lem, Stanisław"}}});
    const QByteArray ltRow = libraryThingRow({{"Title", "Drugi"}});
    // The tab goes together with the name; otherwise an empty column would be left in place and
    // the header would be wrong in another way.
    QTest::newRow("librarything: missing column")
        << "librarything" << QByteArray(LibraryThing::Header).replace("\tLending Patron", "") + "\n"
        << "1: the column \"Lending Patron\" is missing";
    // B3 is ł in windows-1250 and ISO-8859-2, but in UTF-8 it can only continue a character, and
    // here it follows a plain z. The letter after such an escape must not be a hex digit, or the
    // compiler would take it into the escape.
    QTest::newRow("librarything: bad encoding")
        << "librarything" << lt + QByteArray(ltRow).replace("Drugi", "Cz\xb3owiek")
        << "3: the text is not valid UTF-8; if the file is in another encoding, name it with --encoding NAME";
    QTest::newRow("librarything: quote never closed")
        << "librarything" << lt + QByteArray(ltRow).replace("Drugi", "\"Drugi") + ltRow
        << "3: a quoted field is never closed";
    QTest::newRow("librarything: text after a closing quote")
        << "librarything" << lt + QByteArray(ltRow).replace("Drugi", "\"Dru\"gi")
        << "3: text after the closing quote of a field";
    QTest::newRow("librarything: too few fields") << "librarything" << lt + ltRow + "Trzeci\tx\n"
                                                  << "4: 2 fields where the header has 49";
    // One more tab inside the title turns 49 fields into 50.
    QTest::newRow("librarything: too many fields")
        << "librarything" << lt + QByteArray(ltRow).replace("Drugi", "Drugi\textra")
        << "3: 50 fields where the header has 49";
    // The six bytes are the units D800, 0041 and 000A: a high surrogate followed by the letter A
    // instead of a low surrogate. The length has to be given, because the literal starts with a
    // NUL byte and would otherwise be taken as empty.
    QTest::newRow("librarything: lone surrogate in UTF-16")
        << "librarything" << utf16(lt, false) + QByteArray("\x00\xD8\x41\x00\n\x00", 6)
        << "3: the text is not valid UTF-16LE";

    // EF BF BF is well-formed UTF-8 for U+FFFF, a noncharacter, so decoding succeeds and the
    // refusal has to come from the later check on the value. The calibre row further down does the
    // same with U+FFFE.
    QTest::newRow("librarything: a character the catalogue cannot store")
        << "librarything" << lt + QByteArray(ltRow).replace("Drugi", "Dru\xEF\xBF\xBFgi")
        << "3: a value holds characters the catalogue cannot store exactly";

    const QByteArray cal = "\xEF\xBB\xBF" + CalibreHeader + calibreRow("Stanisław Lem", "Solaris", "");
    QTest::newRow("calibre: missing column")
        << "calibre" << QByteArray("\"title\",\"uuid\"\r\n\"T\",\"u\"\r\n") << "1: the column \"authors\" is missing";
    QTest::newRow("calibre: bad encoding")
        << "calibre" << cal + calibreRow("A", "T", "").replace("\"T\"", "\"Gra\xbf\"")
        << "3: the text is not valid UTF-8; if the file is in another encoding, name it with --encoding NAME";
    // Taking away the closing quote of the row's last field makes the line end part of the value,
    // and the file ends inside it.
    QTest::newRow("calibre: quote never closed")
        << "calibre" << cal + calibreRow("A", "T", "").replace("\"u-7\"\r\n", "\"u-7\r\n")
        << "3: a quoted field is never closed";
    QTest::newRow("calibre: a character the catalogue cannot store")
        << "calibre" << cal + calibreRow("A", "T\xEF\xBF\xBE", "")
        << "3: a value holds characters the catalogue cannot store exactly";
    // Replacing the title and both its commas by one comma removes exactly one field, leaving 20
    // of 21.
    QTest::newRow("calibre: wrong field count") << "calibre" << cal + calibreRow("A", "T", "").replace(",\"T\",", ",")
                                                << "3: 20 fields where the header has 21";
}

void FormatsTest::malformed()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QVERIFY(makeSolarisCatalogue());
    QVERIFY(writeFile("in.txt", file));
    // The digest covers the whole database file, so even a write that leaves the rows as they were
    // would show.
    const QByteArray before = digest("qskmain.db");
    // Each file is tried twice: with its format named, and as a dry run where the format must be
    // guessed. Both have to give the same message.
    for (const QStringList &arguments :
         {QStringList{"import", "--format", format, "in.txt"}, QStringList{"import", "--dry-run", "in.txt"}}) {
        // A file that cannot be told by its header is refused as what it is named for.
        if (arguments.contains("--dry-run") && error.startsWith("1:"))
            continue;
        const Run run = runData(arguments);
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.startsWith("quillstack-data: in.txt:" + error), qPrintable(run.err));
        QVERIFY2(run.err.contains("nothing was imported"), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(digest("qskmain.db"), before);
        // The refusal has to come before any backup is made. This also needs a working directory
        // where no earlier test has left a backups folder.
        QVERIFY(!QDir("backups").exists());
    }
}

void FormatsTest::encodings_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("options");
    // Unlike the errors in malformed_data(), these include the file name themselves, because the
    // unknown encoding is reported without one.
    QTest::addColumn<QString>("error"); // empty when the book comes in

    // Five formats with eight rows each give 40 rows; the decoding has to behave alike whichever
    // reader follows it.
    for (const char *format : {"json", "csv", "goodreads", "librarything", "calibre"}) {
        QString name;
        const QByteArray utf8 = polishBook(QLatin1String(format), name);
        // The trailing return type is needed: plain auto would drop the reference, and QTestData
        // cannot be copied. Qt Test copies the row name, so the temporary string behind qPrintable
        // may go at the end of the statement.
        auto row = [format](const char *what) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(format, what)));
        };
        row("UTF-8") << format << utf8 << QStringList{} << QString();
        row("UTF-8 with its mark") << format << "\xEF\xBB\xBF" + utf8 << QStringList{} << QString();
        row("UTF-16 LE with its mark") << format << utf16(utf8, false) << QStringList{} << QString();
        row("UTF-16 BE with its mark") << format << utf16(utf8, true) << QStringList{} << QString();
        // Decoded as windows-1250 these bytes would be nonsense, so the title comes out right only
        // if the mark decides.
        row("a mark wins over --encoding")
            << format << utf16(utf8, false) << QStringList{"--encoding", "windows-1250"} << QString();
        // In windows-1250 the title starts Z, a, BF, and BF cannot follow a plain letter in UTF-8.
        // The Polish letters stand on the second line of the file in all five formats, hence
        // "in.txt:2".
        row("windows-1250 unnamed") << format << encoded(utf8, "windows-1250") << QStringList{}
                                    << "in.txt:2: the text is not valid UTF-8; if the file is in another encoding, "
                                       "name it with --encoding NAME (for example windows-1250, iso-8859-2 or "
                                       "windows-1252)";
        row("windows-1250 named") << format << encoded(utf8, "windows-1250")
                                  << QStringList{"--encoding", "windows-1250"} << QString();
        row("iso-8859-2 named") << format << encoded(utf8, "ISO-8859-2") << QStringList{"--encoding", "iso-8859-2"}
                                << QString();
    }
    QTest::newRow("invalid UTF-8 further down") << "csv" << QByteArray("title,authors\nA,B\n\"C\nD\",E\nF,G\xC3\x28\n")
                                                << QStringList{} << "in.txt:5: the text is not valid UTF-8";
    // Without the mark, each ASCII letter is followed by a zero byte. That is still valid UTF-8,
    // so this case needs a check of its own to get a helpful message.
    QTest::newRow("UTF-16 without its mark")
        << "csv" << utf16("title,authors\nA,B\n", false).mid(2) << QStringList{}
        << "in.txt:1: the first line holds NUL bytes, as UTF-16 without a byte order mark does; name the encoding "
           "with --encoding UTF-16LE or --encoding UTF-16BE";
    QTest::newRow("UTF-16 without its mark, named")
        << "csv" << utf16("title,authors\nZażółć gęślą jaźń,Stanisław Lem\n", true).mid(2)
        << QStringList{"--encoding", "UTF-16BE"} << QString();
    // C0 AF is a two-byte spelling of the slash, which UTF-8 allows only as the single byte 2F.
    QTest::newRow("overlong form") << "csv" << QByteArray("title,authors\nA\xC0\xAF,B\n") << QStringList{}
                                   << "in.txt:2: the text is not valid UTF-8";
    // ED A0 80 would decode to U+D800, half of a surrogate pair, which UTF-8 does not permit.
    QTest::newRow("encoded surrogate") << "csv" << QByteArray("title,authors\nA,B\nA\xED\xA0\x80,B\n") << QStringList{}
                                       << "in.txt:3: the text is not valid UTF-8";
    // C5 starts a two-byte character and the file ends there, without even a line break. The
    // decoder has to report the unfinished character at the end of its input instead of dropping
    // it.
    QTest::newRow("truncated at the end")
        << "csv" << QByteArray("title,authors\nA,B\xC5") << QStringList{} << "in.txt:2: the text is not valid UTF-8";
    QTest::newRow("unknown encoding") << "csv" << QByteArray("title\nA\n") << QStringList{"--encoding", "klingon"}
                                      << "unknown encoding 'klingon'; try windows-1250, iso-8859-2 or windows-1252";
}

void FormatsTest::encodings()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, options);
    QFETCH(QString, error);
    QVERIFY(makeCatalogue());
    QVERIFY(writeFile("in.txt", file));
    const QByteArray before = digest("qskmain.db");
    // The format is always named, so a failure here points to the decoding and not to the guessing
    // of formats.
    const Run run = runData(QStringList{"import", "--format", format} + options + QStringList{"in.txt"});
    if (error.isEmpty()) {
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QCOMPARE(storedTitles(), QStringList{"Zażółć gęślą jaźń"});
        QCOMPARE(storedAuthors().value(0).section(QLatin1Char('/'), 0, 0), QStringLiteral("Stanisław Lem"));
    } else {
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.startsWith("quillstack-data: " + error), qPrintable(run.err));
        QCOMPARE(digest("qskmain.db"), before);
    }
}

void FormatsTest::shelves_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("summary");

    // Owned is on favourites and read, Wanted has to-read as its exclusive shelf and no other, and
    // Shelved names two shelves in one quoted field besides read. A shelf may thus come from
    // either column, and the list has to be split at its comma.
    const QByteArray goodreads = QByteArray(Goodreads::Header)
                                 + "\n1,Owned,A,,,,,0,0,,,,,,,,favourites,,read,,,,1,1\n"
                                   "2,Wanted,B,,,,,0,0,,,,,,,,,,to-read,,,,0,0\n"
                                   "3,Shelved,C,,,,,0,0,,,,,,,,\"wish list, favourites\",,read,,,,0,0\n";
    QTest::newRow("goodreads, nothing left out")
        << goodreads << QStringList{} << QStringList{"Owned", "Wanted", "Shelved"}
        << "2 books stand on a to-read or wish-list shelf (to-read: 1, wish list: 1); --skip-shelf to-read "
           "--skip-shelf 'wish list' leaves them out.\n";
    // The option matches without regard to case, but the summary repeats it as the user typed it.
    // The hint then counts only the books that were kept.
    QTest::newRow("goodreads, exclusive shelf left out")
        << goodreads << QStringList{"--skip-shelf", "TO-READ"} << QStringList{"Owned", "Shelved"}
        << "Left out 1 book on the shelves TO-READ.\n1 book stands on a to-read or wish-list shelf (wish list: 1); "
           "--skip-shelf 'wish list' leaves them out.\n";
    QTest::newRow("goodreads, both left out")
        << goodreads << QStringList{"--skip-shelf", "to-read", "--skip-shelf=Wish List"} << QStringList{"Owned"}
        << "Left out 2 books on the shelves to-read, Wish List.\n";
    QTest::newRow("goodreads, any shelf can be left out")
        << goodreads << QStringList{"--skip-shelf", "favourites"} << QStringList{"Wanted"}
        << "Left out 2 books on the shelves favourites.\n1 book stands on a to-read or wish-list shelf (to-read: 1); "
           "--skip-shelf to-read leaves them out.\n";
    // The 2 books go out through Favourites alone. The name that matched nothing is reported with
    // the shelves the file does have, in alphabetical order, so that the user can spot the slip.
    QTest::newRow("goodreads, a shelf misspelt")
        << goodreads << QStringList{"--skip-shelf", "to-raed", "--skip-shelf", "Favourites"} << QStringList{"Wanted"}
        << "Left out 2 books on the shelves to-raed, Favourites.\n"
           "No book stands on a shelf named to-raed; the file's shelves are favourites, read, to-read, wish list.\n";

    // "Both" stands in two collections and "Nowhere" in none. The first counts towards Wishlist,
    // which makes 2 with "Wished".
    const QByteArray lt = libraryThingFile({{{"Title", "Mine"}, {"Collections", "Your library"}},
                                            {{"Title", "Wished"}, {"Collections", "Wishlist"}},
                                            {{"Title", "Both"}, {"Collections", "Your library, Wishlist"}},
                                            {{"Title", "Nowhere"}}});
    QTest::newRow("librarything, nothing left out")
        << lt << QStringList{} << QStringList{"Mine", "Wished", "Both", "Nowhere"}
        << "2 books stand on a to-read or wish-list shelf (Wishlist: 2); --skip-shelf Wishlist leaves them out.\n";
    // One matching collection is enough: "Both" is left out although it is also in "Your library".
    QTest::newRow("librarything, wishlist left out")
        << lt << QStringList{"--skip-shelf", "wishlist"} << QStringList{"Mine", "Nowhere"}
        << "Left out 2 books on the shelves wishlist.\n";
    QTest::newRow("librarything, no collections at all")
        << libraryThingFile({{{"Title", "Mine"}}, {{"Title", "Yours"}}}) << QStringList{"--skip-shelf", "Wishlist"}
        << QStringList{"Mine", "Yours"}
        << "Left out 0 books on the shelves Wishlist.\n"
           "No book stands on a shelf named Wishlist: the file has no shelves.\n";
}

void FormatsTest::shelves()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, options);
    QFETCH(QStringList, titles);
    QFETCH(QString, summary);
    QVERIFY(makeCatalogue());
    QVERIFY(writeFile("in.txt", file));
    const Run run = runData(QStringList{"import"} + options + QStringList{"in.txt"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QCOMPARE(storedTitles(), titles);
    QVERIFY2(run.out.contains(summary), qPrintable(run.out));
    // "stand" also matches "stands", so this catches both forms of the hint where the row expects
    // none, as when both wish shelves have been left out.
    if (!summary.contains("stand"))
        QVERIFY2(!run.out.contains("stand"), qPrintable(run.out));

    // A file without shelves has none to leave out.
    QVERIFY(writeFile("plain.csv", "title\nA\n"));
    const Run refused = runData({"import", "--skip-shelf", "to-read", "plain.csv"});
    QCOMPARE(refused.code, 2);
    QVERIFY2(refused.err.startsWith("quillstack-data: --skip-shelf is for Goodreads and LibraryThing files"),
             qPrintable(refused.err));
}

void FormatsTest::duplicatesAcrossSources_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("skipped");

    // Case, the doubled space and the missing stroke of ł must all be ignored. Unicode gives ł no
    // decomposition into l and a mark, so stripping combining marks alone would not make the two
    // names equal.
    QTest::newRow("name without diacritics, spaces doubled")
        << CalibreHeader + calibreRow("Stanislaw  Lem", "SOLARIS", "") << QStringList{}
        << QStringList{"line 2: \"SOLARIS\": same title and first author as book 1"};
    // Title and author both differ from the stored book, so only the ISBN can match. The two forms
    // share the digits 830803193; the prefix 978 is extra and the check digit changes from 5 to 3,
    // so comparing the written digits would fail.
    QTest::newRow("ISBN-13 of a stored ISBN-10")
        << CalibreHeader + calibreRow("S. Lem", "Solaris (wyd. 2)", "978-83-08-03193-3") << QStringList{}
        << QStringList{"line 2: \"Solaris (wyd. 2)\": same ISBN as book 1"};
    QTest::newRow("another book by the same author")
        << CalibreHeader + calibreRow("Stanisław Lem", "Cyberiada", "") << QStringList{"Cyberiada"} << QStringList{};
    QTest::newRow("LibraryThing's name order, and ISBN-10 against ISBN-13 within the file")
        << libraryThingFile({{{"Title", "Solaris"}, {"Primary Author", "Lem,  Stanisław"}},
                             {{"Title", "Eden"}, {"ISBN", "[0156278006]"}},
                             {{"Title", "Eden, again"}, {"ISBN", "[9780156278003]"}}})
        << QStringList{"Eden"}
        << QStringList{"line 2: \"Solaris\": same title and first author as book 1",
                       "line 4: \"Eden, again\": same ISBN as line 3"};
}

void FormatsTest::duplicatesAcrossSources()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, added);
    QFETCH(QStringList, skipped);
    QVERIFY(makeSolarisCatalogue());
    QVERIFY(writeFile("in.txt", file));
    const Run run = runData({"import", "in.txt"});
    // Skipping duplicates is not a failure, even when nothing at all is added.
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QCOMPARE(storedTitles(), QStringList{"Solaris"} + added);
    for (const QString &line : skipped)
        QVERIFY2(run.out.contains(line), qPrintable(run.out));
    // Counting the listed lines catches a book reported as a duplicate that the row does not
    // expect, which looking for the expected lines would miss.
    QCOMPARE(run.out.count("\n  line "), skipped.size());
}

void FormatsTest::summaryCountsEachKind()
{
    QVERIFY(makeCatalogue());
    // Book A brings two authors, one edition and two loans, book B one author: 3, 1 and 2 in the
    // summary. The numbers differ by kind, so two swapped counts would show, and the single
    // edition checks the singular.
    const QByteArray json = JsonHead
                            + "{\"title\": \"A\", \"authors\": [{\"name\": \"X\"}, {\"name\": \"Y\"}], \"editions\": "
                              "[{\"date\": \"1999\"}], \"borrows\": [{\"person\": \"P\"}, {\"person\": \"Q\"}]},\n"
                              "{\"title\": \"B\", \"authors\": [{\"name\": \"Z\"}]}\n]}\n";
    QVERIFY(writeFile("in.json", json));
    // The dry run comes first on purpose: the real run after it must still count both books as
    // new, which it could not if the first had stored them.
    const Run dry = runData({"import", "--dry-run", "in.json"});
    QCOMPARE(dry.code, 0);
    QVERIFY2(dry.out.startsWith("Would add 2 books, 3 authors, 1 edition, 2 borrows to " + here("qskmain.db")
                                + "; nothing was written.\n"),
             qPrintable(dry.out));
    const Run run = runData({"import", "in.json"});
    QCOMPARE(run.code, 0);
    QVERIFY2(run.out.startsWith("Added 2 books, 3 authors, 1 edition, 2 borrows to " + here("qskmain.db") + ".\n"),
             qPrintable(run.out));
    // Our own file leaves nothing behind.
    QVERIFY2(!run.out.contains("Left behind"), qPrintable(run.out));
}

void FormatsTest::csvWithByteOrderMark()
{
    QVERIFY(makeCatalogue());
    {
        // The inner scope ends this CheckDb before the command, a separate process, opens the same
        // catalogue.
        CheckDb db;
        QVERIFY(addBook(db, 1, {{QStringLiteral("tytul"), QStringLiteral("Łódź")}}));
    }
    const Run plain = runData({"export", "--format", "csv"});
    QCOMPARE(plain.code, 0);
    QVERIFY(plain.out.startsWith("\"id\","));
    const Run marked = runData({"export", "--format", "csv", "--bom", "--output", "books.csv"});
    QCOMPARE(marked.code, 0);
    const QByteArray file = readFile("books.csv");
    QVERIFY(file.startsWith("\xEF\xBB\xBF\"id\","));
    // Past the three bytes of the mark, the file has to equal the plain export exactly, so --bom
    // and --output change nothing else.
    QCOMPARE(file.mid(3), plain.out.toUtf8());
    // The mark stands right before the first header field and has to be dropped on the way in. The
    // import goes to another catalogue, where the book is not met again as a duplicate of itself.
    const Run back = runData({"--catalogue", "copy.db", "import", "books.csv"});
    QVERIFY2(back.code == 0, qPrintable(back.err));
    CheckDb copy(QStringLiteral("copy.db"));
    QCOMPARE(copy.value("SELECT tytul FROM qskmain"), QVariant(QStringLiteral("Łódź")));

    // The option is refused without --format csv, with another format, and on import; the message
    // has to name it each time.
    for (const QStringList &arguments :
         {QStringList{"export", "--bom"}, QStringList{"export", "--format", "json", "--bom"},
          QStringList{"import", "--bom", "books.csv"}}) {
        const Run refused = runData(arguments);
        QCOMPARE(refused.code, 2);
        QVERIFY2(refused.err.contains("--bom"), qPrintable(refused.err));
    }
}

void FormatsTest::csvSeparator_data()
{
    QTest::addColumn<QStringList>("option");
    QTest::addColumn<QByteArray>("between"); // what stands between two fields

    QTest::newRow("default") << QStringList{} << QByteArray(",");
    QTest::newRow("comma") << QStringList{"--separator", ","} << QByteArray(",");
    // An empty value counts as not given, whereas the unknown ones in csvSeparatorRefused_data()
    // are errors.
    QTest::newRow("empty is the default") << QStringList{"--separator="} << QByteArray(",");
    QTest::newRow("semicolon") << QStringList{"--separator", ";"} << QByteArray(";");
    // The word tab and a real tab character mean the same, since a real one is awkward to type in
    // a shell.
    QTest::newRow("tab") << QStringList{"--separator", "tab"} << QByteArray("\t");
    QTest::newRow("a tab typed") << QStringList{"--separator", "\t"} << QByteArray("\t");
    QTest::newRow("with the byte order mark") << QStringList{"--bom", "--separator=;"} << QByteArray(";");
}

void FormatsTest::csvSeparator()
{
    QFETCH(QStringList, option);
    QFETCH(QByteArray, between);
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        // Every separator inside one value, and a quote: still one field.
        QVERIFY(addBook(db, 1, {{QStringLiteral("tytul"), QStringLiteral("a,b;c\td\"e")}}));
        QVERIFY(addRow(db, QStringLiteral("qska"), 1, {QStringLiteral("Stanisław Lem")}));
        // This one stored name holds "; ", the very text that joins authors in the export. It is
        // written as it stands and read back as two people, so two stored authors return as three,
        // as the last check expects.
        QVERIFY(addRow(db, QStringLiteral("qska"), 1, {QStringLiteral("Ktoś; Inny")}));
    }
    // The raw bytes are kept here, because the mark, the separators and the line ends are compared
    // exactly.
    const DataRun run = runDataTool(QStringList{"export", "--format", "csv"} + option);
    QCOMPARE(run.code, 0);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));

    // Each field is quoted, so what stands between two values is quote, separator, quote. The line
    // only needs one quote at its start and one at its end: "id" + sep + "title" gives
    // "id","title" once those are added.
    const QByteArray sep = '"' + between + '"';
    QByteArray expected = option.contains("--bom") ? "\xEF\xBB\xBF\"" : "\"";
    expected += "id" + sep + "title" + sep + "original_title" + sep + "genre" + sep + "amount" + sep
                + "publication_date" + sep + "publisher" + sep + "publication_language" + sep + "description" + sep
                + "owner_name" + sep + "owner_address" + sep + "shop_name" + sep + "shop_address" + sep + "shop_web"
                + sep + "page_count" + sep + "format" + sep + "binding" + sep + "price" + sep + "isbn" + sep
                + "authors\"\r\n\"1" + sep + "a,b;c\td\"\"e";
    // The title was given above and is already in the expected text, hence mid(1). The other
    // columns are expected to hold their own name and the book's id, and bookColumns() has to list
    // them in the order of the header above.
    for (const QString &column : bookColumns().mid(1))
        expected += sep + column.toUtf8() + "-1";
    expected += sep + "Stanisław Lem; Ktoś; Inny\"\r\n";
    QCOMPARE(run.out, expected);

    // The import tells the separator from the header.
    QVERIFY(writeFile(QStringLiteral("books.csv"), run.out));
    // No --separator is passed, since import refuses that option.
    const DataRun back = runDataTool({"--catalogue", "copy.db", "import", "books.csv"});
    QVERIFY2(back.code == 0, qPrintable(back.err));
    CheckDb copy(QStringLiteral("copy.db"));
    QCOMPARE(copy.value("SELECT tytul FROM qskmain"), QVariant(QStringLiteral("a,b;c\td\"e")));
    // The inner query sorts by id before the names are joined, because group_concat promises no
    // order of its own.
    QCOMPARE(copy.value("SELECT group_concat(imie_nazw, '|') FROM (SELECT imie_nazw FROM qska ORDER BY id)"),
             QVariant(QStringLiteral("Stanisław Lem|Ktoś|Inny")));
}

void FormatsTest::csvSeparatorRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    // The rows add the refused value in quotes exactly as typed, so "TAB" and "comma" show that
    // the word tab is taken in lower case only and that no other separator has a name.
    const QString choices = QStringLiteral("--separator takes ',' (the default), ';' or tab, not ");
    QTest::newRow("unknown") << QStringList{"export", "--format", "csv", "--separator", "|"} << choices + "'|'";
    QTest::newRow("a word for a comma") << QStringList{"export", "--format", "csv", "--separator", "comma"}
                                        << choices + "'comma'";
    QTest::newRow("doubled") << QStringList{"export", "--format", "csv", "--separator", ";;"} << choices + "';;'";
    QTest::newRow("tab in capitals") << QStringList{"export", "--format", "csv", "--separator", "TAB"}
                                     << choices + "'TAB'";
    // No format is named here, and the option is refused all the same: it needs --format csv
    // spelled out.
    QTest::newRow("for JSON") << QStringList{"export", "--separator", ";"} << "--separator is for --format csv";
    QTest::newRow("for Tellico") << QStringList{"export", "--format", "tellico", "--separator", ";"}
                                 << "--separator is for --format csv";
    QTest::newRow("to loans") << QStringList{"loans", "--format", "csv", "--separator", ";"}
                              << "--separator is an option of export";
    QTest::newRow("to import") << QStringList{"import", "--separator", ";", "in.csv"}
                               << "--separator is an option of export";
}

void FormatsTest::csvSeparatorRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QVERIFY(makeCatalogue());
    // The file exists for each row, so the import row cannot fail for want of its input instead of
    // for its option.
    QVERIFY(writeFile("in.csv", "title\nA\n"));
    const QByteArray before = digest("qskmain.db");
    const DataRun run = runDataTool(arguments);
    QCOMPARE(run.code, 2);
    QVERIFY(run.out.isEmpty());
    // Standard error is compared whole, so a second message or a missing hint at --help fails the
    // test.
    QCOMPARE(run.err, "quillstack-data: " + error + "\nTry 'quillstack-data --help' for more information.\n");
    QCOMPARE(digest("qskmain.db"), before);
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc file
// has to be included below because the class with Q_OBJECT is defined in this source and not in a
// header.
QTEST_GUILESS_MAIN(FormatsTest)
#include "tst_formats.moc"

// Tellico's book collections through quillstack-data, run as a user runs it:
// files in Tellico's shape and files Tellico 3.4.6 saved itself come in with
// their books, authors and loans; the catalogue goes out to Tellico and comes
// back with every value; malformed and hostile files are refused.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include "datatoolrun.h"
#include "fileio/zipstream.h"
#include "hostilevalues.h"
#include "testcore.h"

using namespace qstest;

namespace {

using Run = DataRun;

QByteArray digest(const QString &name) { return fileDigest(name); }

QString fixture(const char *name) { return QStringLiteral(QS_TELLICO_DATA "/") + QLatin1String(name); }

// A zip archive holding one member with these bytes.
bool writeZip(const QString &name, const QString &member, const QByteArray &bytes)
{
    ZipStream zip(name, member);
    QByteArray buffer = bytes;
    return zip.open() && zip.write(buffer) && zip.finish();
}

// An export with the books' own ids taken out, at the start of each line.
QByteArray withoutIds(const QByteArray &json)
{
    return QString::fromUtf8(json).remove(QRegularExpression(QStringLiteral("(?m)^\\{\"id\": \\d+, "))).toUtf8();
}

// Whether XML 1.0 can hold every character of the text.
bool xmlHolds(const QString &text)
{
    for (const QChar c : text) {
        if ((c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            return false;
    }
    return true;
}

// Awkward text for Tellico in particular: what it trims, splits at or drops.
const Values &tellicoValues()
{
    static const Values values = {
        {"carriage returns", QStringLiteral("a\r\nb\rc\r")},
        {"spaces at the ends", QStringLiteral("  both ends \t")},
        {"colons", QStringLiteral(":a::b:c:")},
        {"semicolons", QStringLiteral("a;b ; c;;")},
        {"backslash escapes", QStringLiteral("\\u0041 \\\\ \\")},
        {"separators", QString::fromUtf8("\u2029par\u2028line")},
        {"comment markup", QStringLiteral("<br/>not a break &lt; &#65;")},
        {"isbn", QStringLiteral("978-0-441-17271-9")},
    };
    return values;
}

// A catalogue with each awkward value XML can hold in every field and every
// row cell; no borrow is returned, so each is a loan in Tellico too.
bool makeHostileCatalogue()
{
    Values values;
    for (const Values *list : {&storableValues(), &tellicoValues()}) {
        for (const auto &value : *list) {
            if (xmlHolds(value.second))
                values << value;
        }
    }
    if (!qstest::makeHostileCatalogue(values, true))
        return false;
    // Authors and translators mixed, one name in both roles, a translator
    // row with a NULL and a row left blank as the window's New leaves it.
    CheckDb db;
    const int id = db.value(QStringLiteral("SELECT max(id) + 1 FROM qskmain")).toInt();
    const QString translator = QString::fromUtf8("tłumacz");
    return addBook(db, id, {{QStringLiteral("tytul"), QStringLiteral("Solaris")}})
           && addRow(db, QStringLiteral("qska"), id, {QString::fromUtf8("Jan Błoński"), {}, translator, {}})
           && addRow(db, QStringLiteral("qska"), id, {QString::fromUtf8("Stanisław Lem"), "PL", "", "1-14"})
           && addRow(db, QStringLiteral("qska"), id, {" ", " ", " ", " "})
           && addRow(db, QStringLiteral("qska"), id, {"Anna Nowak", "", "", ""})
           && addRow(db, QStringLiteral("qska"), id, {"Anna Nowak", "", translator, "posłowie"})
           && addRow(db, QStringLiteral("qska"), id, {"Daniel Mróz", "", QStringLiteral("ilustrator"), ""});
}

// One stored book, so that "nothing written" can be told from an empty file.
bool makeOneBookCatalogue()
{
    if (!makeCatalogue())
        return false;
    CheckDb db;
    return addBook(db, 1, {{QStringLiteral("tytul"), QStringLiteral("Dune")}})
           && addRow(db, QStringLiteral("qska"), 1, {QStringLiteral("Frank Herbert")});
}

// A stored book's title, genre, publication date, publisher, language,
// description, pages, binding and ISBN.
QStringList storedFields(CheckDb &db, const QString &title)
{
    const QList<QVariantList> rows =
        db.rows("SELECT tytul, gatunek, rok_wyd, wydawnictwo, jezyk_wydania, opis, INFO_IloscStr, INFO_Oprawa, ISBN "
                "FROM qskmain WHERE tytul = ?",
                {title});
    QStringList texts;
    for (const QVariant &v : rows.value(0))
        texts << v.toString();
    return texts;
}

// The texts of a book's rows in one list, cells joined by "|".
QStringList storedRows(CheckDb &db, const QString &table, const QString &title)
{
    QStringList rows;
    const QString columns = "ifnull(" + rowColumns(table).join(QStringLiteral(", '') || '|' || ifnull(")) + ", '')";
    for (const QVariantList &r : db.rows("SELECT " + columns + " FROM " + table
                                             + " WHERE id_m = (SELECT id FROM qskmain WHERE tytul = ?) ORDER BY id",
                                         {title}))
        rows << r[0].toString();
    return rows;
}

} // namespace

class TellicoTest : public CoreTestCase
{
    Q_OBJECT

private slots:
    void importsCollection_data();
    void importsCollection();
    void roundTrip_data();
    void roundTrip();
    void editsMadeInTellicoWin();
    void charactersXmlCannotHold_data();
    void charactersXmlCannotHold();
    void malformed_data();
    void malformed();
    void linesAcrossLargeFiles_data();
    void linesAcrossLargeFiles();
    void declaredEncoding();
    void failedExportKeepsEarlierFile();
    void isbnAsTellicoRewritesIt_data();
    void isbnAsTellicoRewritesIt();
    void borrowAddedInTheWindow_data();
    void borrowAddedInTheWindow();
    void loanDatesAsTellicoReadsThem_data();
    void loanDatesAsTellicoReadsThem();
};

void TellicoTest::importsCollection_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("isbn"); // of the first book, which Tellico writes with hyphens
    // Written by hand: with the dates of entries and a loan of a missing
    // entry, both of which Tellico drops when it saves.
    QTest::addColumn<bool>("handmade");

    QTest::newRow("plain XML in Tellico's shape") << fixture("library.xml") << "8308015379" << true;
    QTest::newRow(".tc saved by Tellico") << fixture("saved-by-tellico.tc") << "83-08-01537-9" << false;
}

void TellicoTest::importsCollection()
{
    QFETCH(QString, file);
    QFETCH(QString, isbn);
    QFETCH(bool, handmade);
    const Run run = runDataTool({"import", file});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));

    CheckDb db;
    QCOMPARE(db.count("qskmain"), 4);
    const QString cyberiada = QStringLiteral("Cyberiada: Bajki robotów");
    QCOMPARE(storedFields(db, cyberiada),
             (QStringList{cyberiada, "Science Fiction; Satyra", "1965", "Wydawnictwo Literackie", "Polski",
                          QString::fromUtf8("Pierwsze wydanie.\nStan: bardzo dobry & kompletny, z obwolutą.\n"
                                            "Kupiona w Łodzi"),
                          "324", "Hardback", isbn}));
    QCOMPARE(storedRows(db, "qska", cyberiada), QStringList{QString::fromUtf8("Stanisław Lem|||")});
    // A loan is a borrow not yet returned; its note is the condition it went out in.
    QCOMPARE(storedRows(db, "qskb", cyberiada),
             QStringList{QString::fromUtf8("Zofia Żółkiewska|2024-04-12||Oddać przed świętami|")});

    QCOMPARE(storedFields(db, "Dobry omen"),
             (QStringList{"Dobry omen", "Fantasy", "1997", QString::fromUtf8("Prószyński i S-ka"), "Polski; English",
                          QString::fromUtf8("Koniec świata w sobotę.\n\nAnioł Azirafal i demon Crowley."), "368",
                          "Paperback", ""}));
    QCOMPARE(storedRows(db, "qska", "Dobry omen"),
             (QStringList{"Terry Pratchett|||", "Neil Gaiman|||", QString::fromUtf8("Jacek Drewnowski||tłumacz|")}));
    QCOMPARE(storedRows(db, "qskp", "Dobry omen"), QStringList{"|||2nd|"});
    QCOMPARE(storedRows(db, "qskb", "Dobry omen"), QStringList{"Jan Nowak|2024-05-03|||"});

    const QString tadeusz = QStringLiteral("Pan Tadeusz: czyli Ostatni zajazd na Litwie");
    QCOMPARE(storedFields(db, tadeusz).value(5),
             QString::fromUtf8("Litwo! Ojczyzno moja! ty jesteś jak zdrowie;\nIle cię trzeba cenić, ten tylko się "
                               "dowie,\nKto cię stracił."));
    QCOMPARE(storedFields(db, QString::fromUtf8("Příliš hlučná samota")).value(8), QStringLiteral("80-202-0105-X"));
    QCOMPARE(db.count("qskb"), 2);

    // What has no place in the catalogue is named, with how many values.
    QString expected = "Left behind, for want of a field in the catalogue:\n";
    if (handmade)
        expected += "  cdate: 4 values\n";
    expected += "  cytat: 2 values\n"
                "  keyword: 2 values\n"
                "  loan dueDate: 1 value\n";
    if (handmade)
        expected += "  loans of entries not in the file: 1 value\n"
                    "  mdate: 4 values\n";
    expected += "  rating: 1 value\n"
                "  signed: 1 value\n";
    QVERIFY2(QString::fromUtf8(run.out).contains(expected), run.out);
}

void TellicoTest::roundTrip_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("zipped") << "books.tc";
    QTest::newRow("plain XML") << "books.xml";
}

void TellicoTest::roundTrip()
{
    QFETCH(QString, file);
    QVERIFY(makeHostileCatalogue());
    const Run json = runDataTool({"export", "--output", "first.json"});
    QCOMPARE(json.code, 0);
    const Run out = runDataTool({"export", "--format", "tellico", "--output", file});
    QVERIFY2(out.code == 0, qPrintable(out.err));
    QVERIFY2(out.err.isEmpty(), qPrintable(out.err));
    const QByteArray written = readFile(file);
    if (file.endsWith(".tc")) {
        QVERIFY(written.startsWith("PK\x03\x04"));
    } else {
        QVERIFY(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QVERIFY(written.contains("<tellico xmlns=\"http://periapsis.org/tellico/\" syntaxVersion=\"11\">"));
        // A parser reads a carriage return written as itself as a line feed.
        QVERIFY(written.contains("a&#13;\nb&#13;c&#13;"));
        QVERIFY(written.contains("<loan uid="));
        // Tellico's own fields name the authors and translators apart.
        QVERIFY(written.contains(QString::fromUtf8("<authors>\n<author>Stanisław Lem</author>\n<author>Anna "
                                                   "Nowak</author>\n<author>Daniel Mróz</author>\n</authors>\n"
                                                   "<translators>\n<translator>Jan Błoński</translator>\n"
                                                   "<translator>Anna Nowak</translator>\n</translators>\n")
                                     .toUtf8()));
    }

    // The format is told from the file itself.
    const Run in = runDataTool({"--catalogue", "copy.db", "import", file});
    QVERIFY2(in.code == 0, qPrintable(in.err));
    QVERIFY2(!in.out.contains("Left behind"), in.out);
    const Run back = runDataTool({"--catalogue", "copy.db", "export"});
    QCOMPARE(back.code, 0);
    const QByteArray original = readFile("first.json");
    QVERIFY(original.contains("\"title\": null"));
    QCOMPARE(withoutIds(back.out), withoutIds(original));
}

// The file our export made, opened in Tellico 3.4.6, changed there (the
// title, an author added, the ISBN) and saved: Tellico's changes come in,
// and every value Tellico did not touch is as it was.
void TellicoTest::editsMadeInTellicoWin()
{
    const Run run = runDataTool({"import", fixture("edited-in-tellico.tc")});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    CheckDb db;
    const QString title = QStringLiteral("Solaris (wydanie drugie)");
    QCOMPARE(storedFields(db, title),
             (QStringList{title, "sf; classic", "1961", "MON", "pl", "Line1\nLine2 <b>&amp;</b>\r\nend", "204",
                          "Hardback", "978-83-08-04979-2"}));
    QVERIFY(db.value("SELECT tytul_oryg IS NULL FROM qskmain").toBool());
    QCOMPARE(storedRows(db, "qska", title),
             (QStringList{QString::fromUtf8("Stanisław Lem|PL||"), QString::fromUtf8("Jan Błoński|||"), "|x||"}));
    QVERIFY(db.value("SELECT spec IS NULL FROM qska ORDER BY id").toBool());
    QCOMPARE(storedRows(db, "qskb", title),
             (QStringList{QString::fromUtf8("Zofia Żółć|2024-04-12||good|"), "Jan|2023-01-01|2023-02-01||bad"}));
}

void TellicoTest::charactersXmlCannotHold_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("where");

    QTest::newRow("NUL in the title") << "qskmain"
                                      << "tytul" << QStringLiteral("Dune") + QChar(0)
                                      << QString::fromUtf8("book 1 \"Dune\uFFFD\", field title");
    QTest::newRow("control character in the description")
        << "qskmain"
        << "opis" << QStringLiteral("bell\x07") << "book 1 \"Dune\", field description";
    QTest::newRow("U+FFFF in an author's name")
        << "qska"
        << "imie_nazw" << QStringLiteral("Frank") + QChar(0xFFFF) << "book 1 \"Dune\", authors row 1, name";
}

void TellicoTest::charactersXmlCannotHold()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QString, where);
    QVERIFY(makeOneBookCatalogue());
    {
        CheckDb db;
        QVERIFY(db.exec("UPDATE " + table + " SET " + column + " = ?", {value}));
    }
    const Run refused = runDataTool({"export", "--format", "tellico", "--output", "books.tc"});
    QCOMPARE(refused.code, 1);
    QCOMPARE(refused.err, "quillstack-data: export from " + QDir::current().absoluteFilePath("qskmain.db") + " failed: "
                              + where + " holds a character XML cannot hold; --replace-invalid writes U+FFFD for it\n");
    QVERIFY(!QFile::exists("books.tc"));
    QCOMPARE(QDir().entryList(QDir::Files), QStringList{"qskmain.db"});

    const Run replaced = runDataTool({"export", "--format", "tellico", "--replace-invalid", "--output", "books.tc"});
    QCOMPARE(replaced.code, 0);
    QCOMPARE(replaced.err, QStringLiteral("Replaced 1 character that XML cannot hold with U+FFFD.\n"));
    QVERIFY(runDataTool({"--catalogue", "copy.db", "import", "books.tc"}).code == 0);
    CheckDb copy(QStringLiteral("copy.db"));
    QString expected = value;
    expected.chop(value.endsWith(QChar(0xFFFF)) || value.endsWith(QChar(0)) || value.endsWith('\x07') ? 1 : 0);
    expected += QChar(0xFFFD);
    QCOMPARE(copy.value("SELECT " + column + " FROM " + table).toString(), expected);
}

void TellicoTest::malformed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes"); // written to `file`; for a zip, the member's bytes
    QTest::addColumn<QString>("member");   // the zip member they go in; none for a plain file
    QTest::addColumn<QString>("error");

    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<tellico xmlns=\"http://periapsis.org/tellico/\" syntaxVersion=\"11\">\n"
                            " <collection title=\"K\" type=\"2\">\n";
    const QByteArray entry = "  <entry id=\"1\"><title>Lalka</title></entry>\n";
    const QByteArray tail = " </collection>\n</tellico>\n";

    QTest::newRow("unclosed element") << "in.xml" << head + "  <entry id=\"1\"><title>Lalka</entry>\n" + tail
                                      << QString() << "in.xml:4: malformed XML: mismatched tag; nothing";
    QTest::newRow("file ends inside") << "in.xml" << head + entry << QString()
                                      << "in.xml:5: the file ends before its elements are closed";
    // Tellico opens a .tc of plain XML as well.
    QTest::newRow("wrong root") << "in.tc" << QByteArray("<?xml version=\"1.0\"?>\n<library>\n</library>\n")
                                << QString() << "in.tc:2: not a Tellico file: the root element is <library>";
    QTest::newRow("syntax version too new")
        << "in.xml" << QByteArray("<tellico syntaxVersion=\"13\">\n") + " <collection type=\"2\"/>\n</tellico>\n"
        << QString() << "in.xml:1: Tellico syntax version 13; this program reads versions 9 to 12";
    QTest::newRow("not a book collection")
        << "in.xml"
        << QByteArray("<tellico syntaxVersion=\"11\">\n <collection type=\"3\">\n </collection>\n</tellico>\n")
        << QString() << "in.xml:2: the collection is of type 3, not a book collection";
    QTest::newRow("entity declaration")
        << "in.xml"
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE tellico [\n <!ENTITY lol \"lol\">\n]>\n") + "<tellico>\n"
               + " <collection type=\"2\"><entry id=\"1\"><title>&lol;</title></entry></collection>\n</tellico>\n"
        << QString() << "in.xml:3: the file declares XML entities, which are refused";
    QTest::newRow("external entity")
        << "in.xml"
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE tellico [\n <!ENTITY pw SYSTEM \"file:///etc/passwd\">\n]>\n")
               + "<tellico>\n <collection type=\"2\"><entry id=\"1\"><title>&pw;</title></entry></collection>\n"
               + "</tellico>\n"
        << QString() << "in.xml:3: the file declares XML entities, which are refused";
    // The DTD lives elsewhere, so the parser cannot know the entity; it is never looked up.
    QTest::newRow("entity of an outside DTD")
        << "in.xml"
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE tellico SYSTEM \"file:///etc/tellico.dtd\">\n<tellico>\n")
               + " <collection type=\"2\"><entry id=\"1\"><title>&pw;</title></entry></collection>\n</tellico>\n"
        << QString() << "in.xml:4: the file refers to an entity, &pw;, which is refused";
    QTest::newRow("encoding that is not single-byte")
        << "in.xml" << QByteArray("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<tellico/>\n") << QString()
        << "in.xml:1: the file is in Shift_JIS, an encoding this program cannot read";
    QTest::newRow("unclosed element in a zip")
        << "in.tc" << head + "  <entry id=\"1\"><title>Lalka</entry>\n" + tail << "tellico.xml"
        << "in.tc: tellico.xml:4: malformed XML: mismatched tag; nothing";
    QTest::newRow("zip without tellico.xml") << "in.tc" << head + entry + tail << "content.xml"
                                             << "in.tc: the zip archive holds no tellico.xml";
    QTest::newRow("not a zip after all") << "in.tc" << QByteArray("PK\x03\x04 and then nothing of a zip archive")
                                         << QString() << "in.tc: not a readable zip archive";
    // Two megabytes of spaces pack to a few kilobytes.
    QTest::newRow("zip bomb") << "in.tc" << head + QByteArray(2 << 20, ' ') + entry + tail << "tellico.xml"
                              << "in.tc: tellico.xml would unpack to 2097";
    QTest::newRow("value over 16 MiB") << "in.xml"
                                       << head + "  <entry id=\"1\"><title>" + QByteArray((16 << 20) + 1, 'a')
                                              + "</title></entry>\n" + tail
                                       << QString() << "in.xml:4: the value of <title> is larger than 16 MiB";
}

void TellicoTest::malformed()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, member);
    QFETCH(QString, error);
    QVERIFY(makeOneBookCatalogue());
    QVERIFY(member.isEmpty() ? writeFile(file, bytes) : writeZip(file, member, bytes));
    const QByteArray before = digest("qskmain.db");

    // Told from the bytes as Tellico's, and named so.
    for (const QStringList &format : {QStringList{}, QStringList{"--format", "tellico"}}) {
        const Run run = runDataTool(QStringList{"import"} + format + QStringList{file});
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.startsWith("quillstack-data: " + error), qPrintable(run.err));
        QVERIFY2(run.err.endsWith("; nothing was imported\n"), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(digest("qskmain.db"), before);
        QVERIFY(QDir("backups").entryList(QDir::Files).isEmpty());
    }
}

void TellicoTest::linesAcrossLargeFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("lineEnd");
    for (const char *name : {"in.xml", "in.tc"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, LF").arg(name))) << name << QByteArray("\n");
        QTest::newRow(qPrintable(QStringLiteral("%1, CR LF").arg(name))) << name << QByteArray("\r\n");
        QTest::newRow(qPrintable(QStringLiteral("%1, CR").arg(name))) << name << QByteArray("\r");
    }
}

// The duplicates are named by the line of their entry, wherever the entry
// stands in a file of some megabytes: the lines are counted apart from the
// parser, piece by piece of the file.
void TellicoTest::linesAcrossLargeFiles()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, lineEnd);
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + lineEnd + "<tellico syntaxVersion=\"11\">" + lineEnd
                     + " <collection title=\"K\" type=\"2\">" + lineEnd;
    int line = 4;
    QStringList expected;
    QHash<int, int> first; // the line of each book's first entry
    const QByteArray filler = QByteArray(600, 'w').replace(5, 1, " ") + QByteArray::fromRawData("ł", 2);
    for (int i = 0; i < 6000; ++i) {
        // Every 997th entry repeats an earlier book; some start tags run over lines.
        const int book = i % 997 == 996 ? i - 600 : i;
        const QByteArray id = QByteArray::number(i + 1);
        const QByteArray start = i % 5 == 0 ? "<entry" + lineEnd + "  id=\"" + id + "\">" : "<entry id=\"" + id + "\">";
        xml += " " + start + lineEnd + "  <title>Book " + QByteArray::number(book) + "</title>" + lineEnd
               + "  <comments>" + filler + "</comments>" + lineEnd + " </entry>" + lineEnd;
        if (book != i)
            expected << QStringLiteral("  line %1: \"Book %2\": same title and first author as line %3")
                            .arg(line)
                            .arg(book)
                            .arg(first.value(book));
        else
            first.insert(book, line);
        line += i % 5 == 0 ? 5 : 4;
    }
    xml += " </collection>" + lineEnd + "</tellico>" + lineEnd;
    QVERIFY(xml.size() > (3 << 20));
    QVERIFY(file.endsWith(".tc") ? writeZip(file, "tellico.xml", xml) : writeFile(file, xml));

    const Run run = runDataTool({"import", file});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QCOMPARE(QString::fromUtf8(run.out).split('\n').filter("same title").join('\n'), expected.join('\n'));
    QCOMPARE(CheckDb().count("qskmain"), 6000 - expected.size());
}

// Tellico writes UTF-8, but an XML file may name another encoding; a
// single-byte one is read as it says.
void TellicoTest::declaredEncoding()
{
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\n<tellico syntaxVersion=\"11\">\n"
                           " <collection type=\"2\"><entry id=\"1\"><title>\xA3\xF3"
                           "d\xBC</title></entry></collection>\n"
                           "</tellico>\n";
    QVERIFY(writeFile("latin2.xml", xml));
    const Run run = runDataTool({"import", "latin2.xml"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QCOMPARE(CheckDb().value("SELECT tytul FROM qskmain").toString(), QString::fromUtf8("Łódź"));
}

// The archive is packed on another thread as the XML is written; when the
// last book turns out to hold what XML cannot, megabytes in, the packing is
// abandoned and the .tc made before stays as it was.
void TellicoTest::failedExportKeepsEarlierFile()
{
    QByteArray json = R"({"format": {"name": "quillstack-data", "version": 1}, "books": [)";
    for (int i = 0; i < 3000; ++i)
        json += (i ? "," : "") + QByteArray(R"({"title": "Księga )") + QByteArray::number(i) + R"(", "description": ")"
                + QByteArray(1500, 'x') + R"("})";
    json += "]}";
    QVERIFY(writeFile("books.json", json));
    QCOMPARE(runDataTool({"import", "books.json"}).code, 0);
    QVERIFY(CheckDb().exec("UPDATE qskmain SET opis = 'bell \x07' WHERE id = (SELECT max(id) FROM qskmain)"));
    QVERIFY(writeFile("books.tc", "made before"));
    const QStringList before = QDir().entryList(QDir::Files);

    const Run refused = runDataTool({"export", "--format", "tellico", "--output", "books.tc"});
    QCOMPARE(refused.code, 1);
    QVERIFY2(refused.err.contains(QString::fromUtf8("Księga 2999")), qPrintable(refused.err));
    QCOMPARE(readFile("books.tc"), QByteArray("made before"));
    QCOMPARE(QDir().entryList(QDir::Files), before);

    // And when all is well, it is replaced by a whole archive.
    QCOMPARE(runDataTool({"export", "--format", "tellico", "--replace-invalid", "--output", "books.tc"}).code, 0);
    QCOMPARE(runDataTool({"--catalogue", "copy.db", "import", "books.tc"}).code, 0);
    QCOMPARE(CheckDb(QStringLiteral("copy.db")).count("qskmain"), 3000);
}

void TellicoTest::isbnAsTellicoRewritesIt_data()
{
    QTest::addColumn<QString>("exact");   // as the catalogue holds it
    QTest::addColumn<QString>("tellico"); // as Tellico saved it again
    QTest::addColumn<QString>("read");    // as the import reads it back
    // Seen in files Tellico 3.4.6 saved: its own hyphens and check digit,
    // and what it makes of an ISBN that is none.
    QTest::newRow("hyphens added") << "9788308049792"
                                   << "978-83-08-04979-2"
                                   << "9788308049792";
    QTest::newRow("ISBN-10 check digit put right") << "83-08-01537-0"
                                                   << "83-08-01537-9"
                                                   << "83-08-01537-0";
    QTest::newRow("fourteen digits cut to thirteen") << "978-83-00000-000-1"
                                                     << "978-83-00-00000-5"
                                                     << "978-83-00000-000-1";
    QTest::newRow("a word before it") << "ISBN 978-83-08-01234-5"
                                      << "978-83-0801-2"
                                      << "ISBN 978-83-08-01234-5";
    QTest::newRow("emptied") << "brak"
                             << ""
                             << "brak";
    // An ISBN typed anew in Tellico is Tellico's.
    QTest::newRow("changed in Tellico") << "978-83-08-04979-2"
                                        << "978-0-306-40615-7"
                                        << "978-0-306-40615-7";
}

void TellicoTest::isbnAsTellicoRewritesIt()
{
    QFETCH(QString, exact);
    QFETCH(QString, tellico);
    QFETCH(QString, read);
    QVERIFY(makeOneBookCatalogue());
    QVERIFY(CheckDb().exec("UPDATE qskmain SET ISBN = ?", {exact}));
    QCOMPARE(runDataTool({"export", "--format", "tellico", "--output", "books.xml"}).code, 0);
    QByteArray xml = readFile("books.xml");
    const QByteArray written = "<isbn>" + exact.toUtf8() + "</isbn>\n";
    QVERIFY(xml.contains(written));
    xml.replace(written, tellico.isEmpty() ? QByteArray() : "<isbn>" + tellico.toUtf8() + "</isbn>\n");
    QVERIFY(writeFile("books.xml", xml));

    const Run run = runDataTool({"--catalogue", "copy.db", "import", "books.xml"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QCOMPARE(CheckDb(QStringLiteral("copy.db")).value("SELECT ISBN FROM qskmain").toString(), read);
}

void TellicoTest::borrowAddedInTheWindow_data()
{
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<bool>("out");
    const QString zofia = QString::fromUtf8("Zofia Żółkiewska");
    QTest::newRow("return date untouched") << zofia << " " << true;
    QTest::newRow("return date of tabs and spaces") << zofia << " \t \t" << true;
    QTest::newRow("return date of a line break") << zofia << "\r\n" << true;
    QTest::newRow("returned") << zofia << "2024-03-10" << false;
    QTest::newRow("person untouched") << " "
                                      << " " << false;
}

// A borrow row as the window makes it: New stores a single space in every
// cell, the user then types the person and the date borrowed. A blank cell
// is an empty one in the loans, in Tellico and back.
void TellicoTest::borrowAddedInTheWindow()
{
    QFETCH(QString, person);
    QFETCH(QString, returned);
    QFETCH(bool, out);
    QVERIFY(makeOneBookCatalogue());
    const QString rowSql = QStringLiteral("SELECT osoba, data_wyp, data_odd, stan_wyp, stan_odd FROM qskb");
    QList<QVariantList> stored;
    {
        CheckDb db;
        const QString space = QStringLiteral(" ");
        const int row = addRow(db, QStringLiteral("qskb"), 1, {space, space, space, space, space});
        QVERIFY(row > 0);
        QVERIFY(db.exec(QStringLiteral("UPDATE qskb SET osoba = ?, data_wyp = ?, data_odd = ? WHERE id = ?"),
                        {person, QStringLiteral("2024-03-01"), returned, row}));
        stored = db.rows(rowSql);
    }
    const auto loansIn = [](const QString &catalogue) {
        const Run loans = runDataTool({"--catalogue", catalogue, "loans", "--format", "json"});
        return loans.code == 0
                   ? QJsonDocument::fromJson(loans.out).object().value(QStringLiteral("loans")).toArray().size()
                   : -1;
    };
    QCOMPARE(loansIn(QStringLiteral("qskmain.db")), out ? 1 : 0);
    const Run stats = runDataTool({"stats", "--format", "json"});
    QCOMPARE(stats.code, 0);
    QVERIFY2(stats.out.contains(out ? "\"books_on_loan\": 1" : "\"books_on_loan\": 0"), stats.out);

    const Run exported = runDataTool({"export", "--format", "tellico", "--output", "books.xml"});
    QVERIFY2(exported.code == 0, qPrintable(exported.err));
    const QByteArray xml = readFile(QStringLiteral("books.xml"));
    QCOMPARE(xml.contains("<loaned>true</loaned>"), out);
    QCOMPARE(xml.contains("<loan uid=\"qs-1-1\" loanDate=\"2024-03-01\" dueDate=\"\" entryRef=\"1\"></loan>"), out);
    // Tellico shows the cells of the table as written: a blank one as empty.
    const int from = xml.indexOf("<qs_borrows>");
    const QByteArray table = xml.mid(from, xml.indexOf("</qs_borrows>") - from);
    QVERIFY2(!table.contains("\\u"), table);
    QVERIFY2(!QString::fromUtf8(table).contains(QRegularExpression(QStringLiteral("<column>\\s+</column>"))), table);
    QCOMPARE(table.contains("<column>2024-03-10</column>"), returned == QLatin1String("2024-03-10"));

    const Run in = runDataTool({"--catalogue", "copy.db", "import", "books.xml"});
    QVERIFY2(in.code == 0, qPrintable(in.err));
    QVERIFY2(!in.out.contains("Left behind"), in.out);
    {
        CheckDb copy(QStringLiteral("copy.db"));
        QCOMPARE(copy.rows(rowSql), stored);
    }
    QCOMPARE(loansIn(QStringLiteral("copy.db")), out ? 1 : 0);
}

void TellicoTest::loanDatesAsTellicoReadsThem_data()
{
    QTest::addColumn<QString>("borrowed");
    QTest::addColumn<QByteArray>("loanDate");
    QTest::newRow("ISO") << "2024-03-01" << QByteArray("2024-03-01");
    QTest::newRow("Polish day first") << "01.10.2026" << QByteArray("2026-10-01");
    QTest::newRow("one-digit day and month") << "1/2/2024" << QByteArray("2024-02-01");
    QTest::newRow("words") << QString::fromUtf8("wiosną 2024") << QByteArray("wiosną 2024");
    QTest::newRow("no such day") << "31.02.2024" << QByteArray("31.02.2024");
}

// Tellico reads a loan's date only as YYYY-MM-DD: a borrow's date that reads
// as a day goes to Tellico in that form, and comes back as it was typed.
void TellicoTest::loanDatesAsTellicoReadsThem()
{
    QFETCH(QString, borrowed);
    QFETCH(QByteArray, loanDate);
    QVERIFY(makeOneBookCatalogue());
    {
        CheckDb db;
        QVERIFY(addRow(db, QStringLiteral("qskb"), 1, {QStringLiteral("Jan"), borrowed, QString()}) > 0);
    }
    QCOMPARE(runDataTool({"export", "--format", "tellico", "--output", "books.xml"}).code, 0);
    const QByteArray xml = readFile(QStringLiteral("books.xml"));
    QVERIFY2(xml.contains("<loan uid=\"qs-1-1\" loanDate=\"" + loanDate + "\""), xml);
    const Run in = runDataTool({"--catalogue", "copy.db", "import", "books.xml"});
    QVERIFY2(in.code == 0, qPrintable(in.err));
    CheckDb copy(QStringLiteral("copy.db"));
    QCOMPARE(copy.rows(QStringLiteral("SELECT osoba, data_wyp FROM qskb")),
             (QList<QVariantList>{{QStringLiteral("Jan"), borrowed}}));
}

QTEST_GUILESS_MAIN(TellicoTest)
#include "tst_tellico.moc"

// Books added by their ISBN: the list's lines as the reader takes them, and
// quillstack-data's import of a list and its scan at the terminal, run as a
// user runs them against services replayed on 127.0.0.1.

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QTest>

#include "bookrules/shelves.h"
#include "datatoolrun.h"
#include "formats/isbns/isbnlist.h"
#include "formats/leftbehind.h"
#include "replayserver.h"
#include "testcore.h"
#include "transfer/formats.h"

using namespace qstest;

namespace {

// Three books as the services know them, and one that no service knows.
const QString Solaris = QStringLiteral("9788308049792"); // 978-83-08-04979-2
const QString Lalka = QStringLiteral("9788373271890");   // only Open Library knows it
const QString Unknown = QStringLiteral("9788324631766"); // nobody knows it
const QString DuneIsbn10 = QStringLiteral("0441172717"); // the stored Dune, as its ISBN-10

// Open Library's Books API answer with jscmd=data, keyed by the bibkeys sent,
// in the shape of its documentation's example
// (openlibrary.org/dev/docs/api/books): only the books it knows.
QByteArray openLibraryAnswer(const QStringList &bibkeys)
{
    QJsonObject answer;
    for (const QString &key : bibkeys) {
        if (key == QLatin1String("ISBN:") + Solaris)
            answer.insert(key, QJsonObject{
                                   {"url", "https://openlibrary.org/books/OL1M/Solaris"},
                                   {"key", "/books/OL1M"},
                                   {"title", QStringLiteral("Solaris")},
                                   {"authors", QJsonArray{QJsonObject{{"name", QStringLiteral("Stanisław Lem")}}}},
                                   {"publishers", QJsonArray{QJsonObject{{"name", "Wydawnictwo Literackie"}}}},
                                   {"publish_date", "2012"},
                                   {"number_of_pages", 340},
                               });
        else if (key == QLatin1String("ISBN:") + Lalka)
            answer.insert(key, QJsonObject{
                                   {"url", "https://openlibrary.org/books/OL2M/Lalka"},
                                   {"key", "/books/OL2M"},
                                   {"title", QStringLiteral("Lalka")},
                                   {"subtitle", QStringLiteral("powieść")},
                                   {"authors", QJsonArray{QJsonObject{{"name", QStringLiteral("Bolesław Prus")}}}},
                                   {"publishers", QJsonArray{QJsonObject{{"name", QStringLiteral("Świat Książki")}}}},
                                   {"publish_date", "2005"},
                               });
    }
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

ReplayServer::Reply openLibrary(const ReplayServer::Request &r)
{
    ReplayServer::Reply reply;
    // Without format=json the service answers JavaScript.
    if (r.query.queryItemValue(QStringLiteral("format")) != QLatin1String("json")) {
        reply.body = "var _OLBookInfo = {};";
        return reply;
    }
    reply.body = openLibraryAnswer(
        r.query.queryItemValue(QStringLiteral("bibkeys"), QUrl::FullyDecoded).split(QLatin1Char(',')));
    reply.headers << ReplayServer::Header{"Content-Type", "application/json"};
    return reply;
}

// The National Library's bibs.json answer, its MARC record in the shape
// data.bn.org.pl gives (fields as one-key objects, subfields likewise): it
// knows Solaris only.
ReplayServer::Reply nationalLibrary(const ReplayServer::Request &r)
{
    ReplayServer::Reply reply;
    QJsonArray bibs;
    if (r.query.queryItemValue(QStringLiteral("isbnIssn")) == Solaris) {
        auto field = [](const char *tag, const QJsonArray &subfields) {
            return QJsonObject{{tag, QJsonObject{{"ind1", "1"}, {"ind2", " "}, {"subfields", subfields}}}};
        };
        const QJsonArray fields{
            QJsonObject{{"001", "b0000001234567"}},
            field("020", {QJsonObject{{"a", "978-83-08-04979-2"}}}),
            field("100", {QJsonObject{{"a", QStringLiteral("Lem, Stanisław")}}, QJsonObject{{"d", "(1921-2006)."}}}),
            field("245", {QJsonObject{{"a", "Solaris /"}}, QJsonObject{{"c", QStringLiteral("Stanisław Lem.")}}}),
            field("264", {QJsonObject{{"a", QStringLiteral("Kraków :")}}, QJsonObject{{"b", "Wydawnictwo Literackie,"}},
                          QJsonObject{{"c", "2012."}}}),
        };
        bibs.append(QJsonObject{{"id", 1234567},
                                {"marc", QJsonObject{{"leader", "01234nam a2200000 i 4500"}, {"fields", fields}}}});
    }
    reply.body = QJsonDocument(QJsonObject{{"nextPage", ""}, {"bibs", bibs}}).toJson(QJsonDocument::Compact);
    return reply;
}

// What the lines of a list hold.
struct Listed {
    QVector<BookRecord> books;
    QVector<UnreadLine> unread;
};

Listed readList(const QByteArray &utf8)
{
    Listed listed;
    ShelfFilter shelves;
    LeftBehind left;
    const FormatOptions options;
    ReadContext context{options, shelves, left, &listed.unread};
    const Outcome read = IsbnList::Format.read(
        utf8,
        [&listed](const BookRecord &book) {
            listed.books << book;
            return true;
        },
        context);
    if (!read.ok())
        QTest::qFail(qPrintable(read.error), __FILE__, __LINE__);
    return listed;
}

// The title, ISBN and authors (joined by "|") of every stored book, in id order.
QList<QStringList> stored()
{
    CheckDb db;
    QList<QStringList> books;
    for (const QVariantList &row : db.rows("SELECT id, tytul, ISBN, wydawnictwo FROM qskmain ORDER BY id")) {
        QStringList names;
        for (const QVariantList &a : db.rows("SELECT imie_nazw FROM qska WHERE id_m = ? ORDER BY id", {row[0]}))
            names << a[0].toString();
        books << QStringList{row[1].toString(), row[2].toString(), names.join(QLatin1Char('|')), row[3].toString()};
    }
    return books;
}

const QStringList StoredDune{QStringLiteral("Dune"), QStringLiteral("978-0-441-17271-9"),
                             QStringLiteral("Frank Herbert"), QString()};
const QStringList SolarisFound{QStringLiteral("Solaris"), Solaris, QStringLiteral("Stanisław Lem"),
                               QStringLiteral("Wydawnictwo Literackie")};
const QStringList LalkaFound{QStringLiteral("Lalka: powieść"), Lalka, QStringLiteral("Bolesław Prus"),
                             QStringLiteral("Świat Książki")};

bool makeDuneCatalogue()
{
    if (!makeCatalogue())
        return false;
    CheckDb db;
    return addBook(db, 1,
                   {{QStringLiteral("tytul"), QStringLiteral("Dune")},
                    {QStringLiteral("ISBN"), QStringLiteral("978-0-441-17271-9")},
                    {QStringLiteral("wydawnictwo"), QString()}})
           && addRow(db, QStringLiteral("qska"), 1, {QStringLiteral("Frank Herbert")});
}

// The bibkeys Open Library was asked for, request by request.
QStringList askedOpenLibrary(const ReplayServer &server)
{
    QStringList asked;
    for (const ReplayServer::Request &r : server.requests()) {
        if (r.path.startsWith("/api/books"))
            asked << r.query.queryItemValue(QStringLiteral("bibkeys"), QUrl::FullyDecoded);
    }
    return asked;
}

} // namespace

class IsbnImportTest : public CoreTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // The list's lines.
    void classify_data();
    void classify();
    void readerNamesTheMisreads();
    void guessedWhenEveryLineIsAnIsbn_data();
    void guessedWhenEveryLineIsAnIsbn();

    // The import of a list.
    void importAddsWhatTheSourcesKnow();
    void dryRunShowsFoundUnfoundAndMisread();
    void keepUnfoundAddsTheIsbnAlone();
    void sourcesAreAskedInOrder();
    void failingServiceWritesNothing_data();
    void failingServiceWritesNothing();
    void secondRunAsksOnlyWhatTheCacheLacks();
    void lookupOptionsNeedAListOfIsbns();
    void badLookupOptions_data();
    void badLookupOptions();

    // The scan at the terminal.
    void scanStoresEachBookAsItComes();
    void scanGoesOnWhenAServiceFails();
    void scanKeepsToTheServicesRate();
    void scanSettlesALineScannedAgain();

private:
    DataRun run(const QStringList &arguments, const QByteArray &input = QByteArray()) const;

    std::unique_ptr<ReplayServer> m_server;
};

void IsbnImportTest::init()
{
    CoreTestCase::init();
    m_server = std::make_unique<ReplayServer>();
    QVERIFY(m_server->port() != 0);
    m_server->route(QStringLiteral("/api/books"), openLibrary);
    m_server->route(QStringLiteral("/api/institutions/bibs.json"), nationalLibrary);
}

void IsbnImportTest::cleanup()
{
    m_server.reset();
    CoreTestCase::cleanup();
}

// quillstack-data with its cache in the working directory, asking the replay server.
DataRun IsbnImportTest::run(const QStringList &arguments, const QByteArray &input) const
{
    DataInput in;
    in.bytes = input;
    in.environment.insert(QStringLiteral("XDG_CACHE_HOME"), dir().file(QStringLiteral("cache")));
    in.environment.remove(QStringLiteral("QUILLSTACK_GOOGLE_KEY"));
    QStringList withEndpoint = arguments;
    if (!arguments.contains(QStringLiteral("--endpoint")))
        withEndpoint << QStringLiteral("--endpoint") << m_server->origin();
    return runDataTool(withEndpoint, in);
}

void IsbnImportTest::classify_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("isbn"); // when found; else a word of why it is not

    const int found = IsbnList::LineIsbn::Found;
    const int misread = IsbnList::LineIsbn::Misread;
    const int nothing = IsbnList::LineIsbn::Nothing;
    QTest::newRow("ISBN-13") << "9788308049792" << found << "9788308049792";
    QTest::newRow("hyphens, CR") << "978-83-08-04979-2\r" << found << "9788308049792";
    QTest::newRow("spaces") << "  978 83 08 04979 2 " << found << "9788308049792";
    QTest::newRow("ISBN-10 with X") << "080442957X" << found << "080442957X";
    QTest::newRow("lower-case x") << "0-8044-2957-x" << found << "080442957X";
    QTest::newRow("barcode app's CSV row")
        << "\"2024-01-05 12:30:11\",\"EAN_13\",\"9788308049792\"" << found << "9788308049792";
    QTest::newRow("labelled") << "ISBN: 978-83-08-04979-2 (paperback)" << found << "9788308049792";
    QTest::newRow("ISBN-13 and its ISBN-10") << "9780441172719 0441172717" << found << "9780441172719";
    QTest::newRow("wrong check digit") << "9788308049793" << misread << "check digit";
    QTest::newRow("digit missing") << "978830804979" << misread << "12";
    QTest::newRow("EAN of no book") << "5901234123457" << misread << "978";
    QTest::newRow("two books") << "9788308049792;9788373271890" << misread << "2 ISBNs";
    QTest::newRow("date only") << "2024-01-05" << misread << "no ISBN";
    // The date and hour of a scan make an ISBN-10 that checks: 2024030718.
    QTest::newRow("barcode row, digit missing")
        << "\"2024-03-07 18:12:24\",\"EAN_13\",\"978308593752\"" << misread << "12 digits";
    QTest::newRow("barcode row, day first") << "07.03.2024 18:12,978-83-08-04979-2" << found << "9788308049792";
    QTest::newRow("ISBN-10 grouped like a date") << "953-6161-73-7" << found << "9536161737";
    QTest::newRow("blank") << "   " << nothing << "";
    QTest::newRow("header row") << "Date,Format,Content" << nothing << "";
}

void IsbnImportTest::classify()
{
    QFETCH(QString, line);
    QFETCH(int, kind);
    QFETCH(QString, isbn);
    const IsbnList::LineIsbn got = IsbnList::classify(line);
    QCOMPARE(int(got.kind), kind);
    if (kind == IsbnList::LineIsbn::Found)
        QCOMPARE(got.isbn, isbn);
    else
        QVERIFY2(got.why.contains(isbn), qPrintable(got.why));
}

void IsbnImportTest::readerNamesTheMisreads()
{
    const Listed listed = readList("Date,Format,Content\n"
                                   "\"2024-01-05\",\"EAN_13\",\"9788308049792\"\n"
                                   "\n"
                                   "\"2024-01-05\",\"EAN_13\",\"978830804979\"\n"
                                   "0441172717\r\n");
    QCOMPARE(listed.books.size(), 2);
    QCOMPARE(listed.books[0].line, 2);
    QCOMPARE(fieldText(listed.books[0].field(BookField::Isbn)), Solaris);
    QCOMPARE(fieldText(listed.books[0].field(BookField::Title)), QString());
    QCOMPARE(listed.books[1].line, 5);
    QCOMPARE(fieldText(listed.books[1].field(BookField::Isbn)), DuneIsbn10);
    QCOMPARE(listed.unread.size(), 1);
    QCOMPARE(listed.unread[0].line, 4);
    // The digits meant for the ISBN, not the whole row.
    QCOMPARE(listed.unread[0].text, QStringLiteral("978830804979"));
}

void IsbnImportTest::guessedWhenEveryLineIsAnIsbn_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("format");
    QTest::newRow("one a line") << QByteArray("9788308049792\n978-83-7327-189-0\n\n") << "isbns";
    QTest::newRow("barcode rows") << QByteArray("\"2024-01-05\",\"EAN_13\",\"9788308049792\"\n") << "isbns";
    QTest::newRow("one misread line") << QByteArray("9788308049792\n97883\n") << "csv";
    QTest::newRow("with a header") << QByteArray("isbn\n9788308049792\n") << "csv";
    QTest::newRow("empty") << QByteArray("\n\n") << "csv";
}

void IsbnImportTest::guessedWhenEveryLineIsAnIsbn()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, format);
    QCOMPARE(QLatin1String(Formats::guess(QStringLiteral("scans.txt"), text).name), format);
}

void IsbnImportTest::importAddsWhatTheSourcesKnow()
{
    QVERIFY(makeDuneCatalogue());
    QVERIFY(writeFile(QStringLiteral("scans.txt"), "978-83-08-04979-2\n"
                                                   "0441172717\n"    // the stored Dune
                                                   "97883080497\n"   // a digit short
                                                   "9788308049792\n" // Solaris again
                                                   "9788373271890\n"
                                                   "9788324631766\n"    // unknown
                                                   "83-08-04979-6\n")); // Solaris as its ISBN-10
    const DataRun r = run({"import", "--format", "isbns", "--source", "openlibrary", "scans.txt"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QCOMPARE(stored(), (QList<QStringList>{StoredDune, SolarisFound, LalkaFound}));
    const QString out = QString::fromUtf8(r.out);
    QVERIFY2(out.contains(QStringLiteral("Added 2 books, 2 authors, 0 editions, 0 borrows")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("Found 2 books online: 2 at openlibrary.")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("  line 6: 9788324631766\n")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("line 3: \"97883080497\": 11 digits")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("line 2: \"Dune\": same ISBN as book 1 of the catalogue")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("line 4: \"Solaris\": same ISBN as line 1")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("line 7: \"Solaris\": same ISBN as line 1")), qPrintable(out));
    // One request for the three it did not know, the stored book and the repeat never asked.
    QCOMPARE(askedOpenLibrary(*m_server),
             QStringList{QStringLiteral("ISBN:9788308049792,ISBN:9788373271890,ISBN:9788324631766")});
    const ReplayServer::Request first = m_server->requests().value(0);
    QVERIFY2(first.header("User-Agent").startsWith("Quillstack/"), first.header("User-Agent").constData());
    QCOMPARE(QDir(QStringLiteral("backups")).entryList(QDir::Files).size(), 1);
}

void IsbnImportTest::dryRunShowsFoundUnfoundAndMisread()
{
    QVERIFY(makeDuneCatalogue());
    const QByteArray before = fileDigest(QStringLiteral("qskmain.db"));
    QVERIFY(writeFile(QStringLiteral("scans.txt"), "9788308049792\n9788324631766\n978830804979X\n"));
    const DataRun r = run({"import", "--dry-run", "--format", "isbns", "--source", "openlibrary", "scans.txt"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QCOMPARE(fileDigest(QStringLiteral("qskmain.db")), before);
    QVERIFY(!QFileInfo::exists(QStringLiteral("backups")));
    const QString out = QString::fromUtf8(r.out);
    QVERIFY2(out.startsWith(QStringLiteral("Would add 1 book, 1 author")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("line 1: title \"Solaris\", first author \"Stanisław Lem\", publisher "
                                         "\"Wydawnictwo Literackie\"")),
             qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("No source knows 1 ISBN")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("line 3: \"978830804979X\"")), qPrintable(out));
}

void IsbnImportTest::keepUnfoundAddsTheIsbnAlone()
{
    QVERIFY(writeFile(QStringLiteral("scans.txt"), "9788324631766\n9788308049792\n"));
    const DataRun dry = run({"import", "--dry-run", "--keep-unfound", "--source", "openlibrary", "scans.txt"});
    QVERIFY2(dry.out.contains("  line 1: ISBN 9788324631766 alone, to fill in later\n"), dry.out.constData());
    const DataRun r = run({"import", "--keep-unfound", "--source", "openlibrary", "scans.txt"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QCOMPARE(stored(), (QList<QStringList>{{QString(), Unknown, QString(), QString()}, SolarisFound}));
    QVERIFY2(r.out.contains("their books hold only the ISBN") || r.out.contains("its book holds only the ISBN"),
             r.out.constData());
}

void IsbnImportTest::sourcesAreAskedInOrder()
{
    QVERIFY(writeFile(QStringLiteral("scans.txt"), "9788373271890\n9788308049792\n"));
    const DataRun r = run({"import", "--format", "isbns", "scans.txt"}); // bn, then openlibrary
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QCOMPARE(stored(), (QList<QStringList>{LalkaFound, SolarisFound}));
    // The National Library one ISBN a request, Open Library only for what it did not know.
    QStringList bn;
    for (const ReplayServer::Request &request : m_server->requests()) {
        if (request.path.startsWith("/api/institutions"))
            bn << request.query.queryItemValue(QStringLiteral("isbnIssn"));
    }
    QCOMPARE(bn, (QStringList{Lalka, Solaris}));
    QCOMPARE(askedOpenLibrary(*m_server), QStringList{QStringLiteral("ISBN:9788373271890")});
    QVERIFY2(r.out.contains("Found 2 books online: 1 at bn, 1 at openlibrary."), r.out.constData());
}

void IsbnImportTest::failingServiceWritesNothing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::newRow("JavaScript") << QByteArray("var _OLBookInfo = {\"ISBN:9788308049792\": {}};") << 200
                                << "openlibrary.org";
    QTest::newRow("truncated JSON") << QByteArray("{\"ISBN:9788308049792\": {\"title\": \"Sol") << 200
                                    << "openlibrary.org";
    QTest::newRow("wrong type") << QByteArray("{\"ISBN:9788308049792\": {\"title\": 12}}") << 200 << "title";
    QTest::newRow("server error") << QByteArray("oops") << 500 << "500";
    QTest::newRow("not listening") << QByteArray() << 0 << "cannot reach openlibrary.org";
}

void IsbnImportTest::failingServiceWritesNothing()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, said);
    QVERIFY(makeDuneCatalogue());
    const QByteArray before = fileDigest(QStringLiteral("qskmain.db"));
    m_server->route(QStringLiteral("/api/books"), ReplayServer::answer(body, status));
    QString endpoint = m_server->origin();
    if (status == 0) {
        const quint16 port = m_server->port();
        m_server.reset(); // nothing listens there now
        endpoint = QStringLiteral("http://127.0.0.1:%1").arg(port);
    }
    QVERIFY(writeFile(QStringLiteral("scans.txt"), "9788308049792\n"));
    const DataRun r = run({"import", "--source", "openlibrary", "--endpoint", endpoint, "scans.txt"});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(said) && r.err.contains(QStringLiteral("nothing was imported")), qPrintable(r.err));
    QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    QCOMPARE(fileDigest(QStringLiteral("qskmain.db")), before);
    QVERIFY(!QFileInfo::exists(QStringLiteral("backups")));
}

void IsbnImportTest::secondRunAsksOnlyWhatTheCacheLacks()
{
    QVERIFY(writeFile(QStringLiteral("first.txt"), "9788308049792\n9788324631766\n"));
    const DataRun first = run({"import", "--dry-run", "--source", "openlibrary", "first.txt"});
    QCOMPARE(first.code, 0);
    QCOMPARE(m_server->requests().size(), 1);

    // Found and not found alike are kept: only Lalka is new.
    m_server->clearRequests();
    QVERIFY(writeFile(QStringLiteral("second.txt"), "9788308049792\n9788324631766\n9788373271890\n"));
    const DataRun second = run({"import", "--source", "openlibrary", "second.txt"});
    QCOMPARE(second.err, QString());
    QCOMPARE(second.code, 0);
    QCOMPARE(askedOpenLibrary(*m_server), QStringList{QStringLiteral("ISBN:9788373271890")});
    QCOMPARE(stored(), (QList<QStringList>{SolarisFound, LalkaFound}));

    // What no source knew is not asked again, unless --refresh asks; what is
    // stored now is not asked at all.
    m_server->clearRequests();
    QCOMPARE(run({"import", "--dry-run", "--source", "openlibrary", "first.txt"}).code, 0);
    QCOMPARE(m_server->requests().size(), 0);
    const DataRun refreshed = run({"import", "--dry-run", "--refresh", "--source", "openlibrary", "first.txt"});
    QCOMPARE(refreshed.code, 0);
    QCOMPARE(askedOpenLibrary(*m_server), QStringList{QStringLiteral("ISBN:9788324631766")});
}

void IsbnImportTest::lookupOptionsNeedAListOfIsbns()
{
    // A barcode app's export with its header row is read as a spreadsheet,
    // and its fault says how to read it as a list.
    QVERIFY(writeFile(QStringLiteral("scans.csv"), "Date,Format,Content\n"
                                                   "\"2024-03-07 18:12:24\",\"EAN_13\",\"9788308049792\"\n"
                                                   "\"2024-03-07 18:12:31\",\"EAN_13\",\"9788373271890\"\n"));
    const DataRun csv = runDataTool({"import", "--dry-run", "scans.csv"});
    QCOMPARE(csv.code, 2);
    QVERIFY2(csv.err.contains(QStringLiteral("unknown column \"Date\" (most of its lines hold an ISBN: a list of "
                                             "ISBNs to look up is read with --format isbns); nothing was imported")),
             qPrintable(csv.err));

    QVERIFY(writeFile(QStringLiteral("books.csv"), "title\nSolaris\n"));
    const DataRun r = run({"import", "--source", "openlibrary", "books.csv"});
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(QStringLiteral("--source and --endpoint: only for a list of ISBNs (--format isbns); "
                                           "books.csv is read as csv")),
             qPrintable(r.err));
    QVERIFY(!QFileInfo::exists(QStringLiteral("qskmain.db")));
    QCOMPARE(m_server->requests().size(), 0);
}

void IsbnImportTest::badLookupOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    QTest::newRow("unknown source") << QStringList{"import", "--source", "bn,worldcat", "x.txt"} << "'worldcat'";
    QTest::newRow("endpoint with a path")
        << QStringList{"import", "--endpoint", "http://127.0.0.1:1/api", "x.txt"} << "--endpoint takes";
    QTest::newRow("endpoint of no source")
        << QStringList{"scan", "--endpoint", "amazon=http://127.0.0.1:1"} << "'amazon'";
    QTest::newRow("endpoint in another scheme")
        << QStringList{"scan", "--endpoint", "file:///etc"} << "--endpoint takes";
    QTest::newRow("scan takes no file") << QStringList{"scan", "x.txt"} << "scan takes no file";
    QTest::newRow("source for export") << QStringList{"export", "--source", "bn"} << "--source is an option of";
}

void IsbnImportTest::badLookupOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    const DataRun r = run(arguments);
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    QCOMPARE(m_server->requests().size(), 0);
}

void IsbnImportTest::scanStoresEachBookAsItComes()
{
    QVERIFY(makeDuneCatalogue());
    const DataRun r = run({"scan", "--source", "openlibrary"}, "9788308049792\n"
                                                               "\n"
                                                               "978-0-441-17271-9\n"
                                                               "97883080497\n"
                                                               "9788324631766\n"
                                                               "9788308049792\n"
                                                               "9788373271890");
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    const QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'));
    QCOMPARE(lines.mid(0, 6), (QStringList{QStringLiteral("9788308049792: added \"Solaris\", Stanisław Lem"),
                                           QStringLiteral("9780441172719: already in the catalogue: Dune"),
                                           QStringLiteral("97883080497: not an ISBN (11 digits; an ISBN has 10 or 13)"),
                                           QStringLiteral("9788324631766: not found"),
                                           QStringLiteral("9788308049792: already in the catalogue: Solaris"),
                                           QStringLiteral("9788373271890: added \"Lalka: powieść\", Bolesław Prus")}));
    QVERIFY2(r.out.contains("Added 2 books"), r.out.constData());
    QCOMPARE(stored(), (QList<QStringList>{StoredDune, SolarisFound, LalkaFound}));
    // One copy of the catalogue as it was before the scan, not one a book.
    QCOMPARE(QDir(QStringLiteral("backups")).entryList(QDir::Files).size(), 1);
}

void IsbnImportTest::scanGoesOnWhenAServiceFails()
{
    QMutex lock;
    int asked = 0;
    // The service fails the second book only.
    m_server->route(QStringLiteral("/api/books"), [&](const ReplayServer::Request &r) {
        QMutexLocker locked(&lock);
        if (++asked == 2)
            return ReplayServer::Reply{500, "down", {}, 0, false, false};
        return openLibrary(r);
    });
    const DataRun r = run({"scan", "--source", "openlibrary"}, "9788308049792\n9788373271890\n9788324631766\n");
    QCOMPARE(r.code, 1);
    QVERIFY2(r.out.contains("9788373271890: not added: openlibrary.org"), r.out.constData());
    QVERIFY2(!r.out.contains("nothing was imported"), r.out.constData());
    QVERIFY2(r.out.contains("9788324631766: not found"), r.out.constData());
    QVERIFY2(r.out.contains("line 2: 9788373271890"), r.out.constData());
    QCOMPARE(stored(), (QList<QStringList>{SolarisFound}));
}

// Lines piped in as fast as a file gives them still reach the National
// Library one a second, and Open Library three.
void IsbnImportTest::scanKeepsToTheServicesRate()
{
    const DataRun r = run({"scan"}, "9788373271890\n9788324631766\n9788308049792\n");
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QList<qint64> bn;
    QList<qint64> openLibrary;
    for (const ReplayServer::Request &request : m_server->requests())
        (request.path.startsWith("/api/books") ? openLibrary : bn) << request.ms;
    QCOMPARE(bn.size(), 3);
    QCOMPARE(openLibrary.size(), 2); // Solaris the National Library knew
    for (int i = 1; i < bn.size(); ++i)
        QVERIFY2(bn[i] - bn[i - 1] >= 950, qPrintable(QString::number(bn[i] - bn[i - 1])));
    QVERIFY2(openLibrary[1] - openLibrary[0] >= 300, qPrintable(QString::number(openLibrary[1] - openLibrary[0])));
    // The catalogue the scan made held nothing before it to keep a copy of.
    QVERIFY(QFileInfo::exists(QStringLiteral("qskmain.db")));
    QVERIFY(!QFileInfo::exists(QStringLiteral("backups")));
}

// A book the service failed on, scanned again once it answers, is no fault
// left for the end.
void IsbnImportTest::scanSettlesALineScannedAgain()
{
    QMutex lock;
    int asked = 0;
    m_server->route(QStringLiteral("/api/books"), [&](const ReplayServer::Request &r) {
        QMutexLocker locked(&lock);
        if (++asked == 1)
            return ReplayServer::Reply{500, "down", {}, 0, false, false};
        return openLibrary(r);
    });
    const DataRun r = run({"scan", "--source", "openlibrary"}, "9788373271890\n9788373271890\n");
    QCOMPARE(r.err, QString());
    QVERIFY2(r.out.contains("9788373271890: not added: "), r.out.constData());
    QVERIFY2(r.out.contains("9788373271890: added \"Lalka: powieść\""), r.out.constData());
    QVERIFY2(!r.out.contains("Not looked up"), r.out.constData());
    QCOMPARE(r.code, 0);
    QCOMPARE(stored(), (QList<QStringList>{LalkaFound}));
}

QTEST_GUILESS_MAIN(IsbnImportTest)
#include "tst_isbnimport.moc"

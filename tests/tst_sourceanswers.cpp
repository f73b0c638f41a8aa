// The readers of the online sources' answers: the books each answer gives,
// the part of it the cache keeps, and the faults of answers that are not the
// service's. Every answer is a file or a literal here; nothing goes online.
#include <QtTest>

#include "catalogue/schema.h"
#include "sources/google/googlebooks.h"
#include "sources/openlibrary/openlibrary.h"

namespace {

QString dataPath(const QString &name)
{
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/data/sources/") + name;
}

QByteArray fixture(const QString &name)
{
    QFile file(dataPath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return file.readAll();
}

const BookSource &source(const QString &name)
{
    return name == QLatin1String("google") ? GoogleBooks::Source : OpenLibrary::Source;
}

const char PolishIsbn[] = "9788324631766";

// An Open Library answer with one book, the Polish one.
QByteArray openLibrary(const QByteArray &book) { return "{\"ISBN:" + QByteArray(PolishIsbn) + "\":" + book + '}'; }

// A Google answer with one volume, of the Polish book's ISBN, and `members` besides.
QByteArray google(const QByteArray &members)
{
    return R"({"kind":"books#volumes","totalItems":1,"items":[{"volumeInfo":{"industryIdentifiers":)"
           R"([{"type":"ISBN_13","identifier":"9788324631766"}])"
           + (members.isEmpty() ? QByteArray() : ',' + members) + "}}]}";
}

QStringList authorsOf(const BookRecord &book)
{
    QStringList names;
    for (const RowValues &row : book.rowsOf(RowKind::Authors)) {
        names << row[0].toString();
        // The services name no author's role.
        if (!row[2].toString().isEmpty())
            names << QStringLiteral("(with a specialty)");
    }
    return names;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

void compareBooks(const BookRecord &actual, const BookRecord &expected)
{
    for (int f = 0; f < BookColumnCount; ++f) {
        QCOMPARE(actual.fields[size_t(f)].isNull(), expected.fields[size_t(f)].isNull());
        QCOMPARE(actual.fields[size_t(f)].toString(), expected.fields[size_t(f)].toString());
    }
    QCOMPARE(actual.rows, expected.rows);
    QCOMPARE(actual.leftBehind, expected.leftBehind);
}

} // namespace

class TestSourceAnswers : public QObject
{
    Q_OBJECT

private slots:
    void records();
    void request_data();
    void request();
    void books_data();
    void books();
    void batchWithMiss();
    void noneFound_data();
    void noneFound();
    void openLibraryValues_data();
    void openLibraryValues();
    void leftBehind_data();
    void leftBehind();
    void manyMembers_data();
    void manyMembers();
    void partsRoundTrip_data();
    void partsRoundTrip();
    void malformed_data();
    void malformed();
    void cutAnswers_data();
    void cutAnswers();
};

void TestSourceAnswers::records()
{
    QCOMPARE(OpenLibrary::Source.name, "openlibrary");
    QCOMPARE(OpenLibrary::Source.host, "openlibrary.org");
    QCOMPARE(OpenLibrary::Source.origin, "https://openlibrary.org");
    QCOMPARE(OpenLibrary::Source.batch, 25);
    QCOMPARE(OpenLibrary::Source.perSecond, 3);
    QCOMPARE(GoogleBooks::Source.name, "google");
    QCOMPARE(GoogleBooks::Source.host, "www.googleapis.com");
    QCOMPARE(GoogleBooks::Source.origin, "https://www.googleapis.com");
    QCOMPARE(GoogleBooks::Source.batch, 1);
    QCOMPARE(GoogleBooks::Source.perSecond, 1);
    for (const BookSource *s : {&OpenLibrary::Source, &GoogleBooks::Source}) {
        QVERIFY(qstrlen(s->help) > 0);
        QVERIFY(s->request && s->read);
    }
}

void TestSourceAnswers::request_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("isbns");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("openlibrary one") << "openlibrary" << QStringList{PolishIsbn} << QString()
                                     << QByteArray("/api/books?bibkeys=ISBN:9788324631766&format=json&jscmd=data");
    QTest::newRow("openlibrary batch, key ignored")
        << "openlibrary" << QStringList{"9780316030571", "020161622X", "9788375780635"} << "secret"
        << QByteArray("/api/books?bibkeys=ISBN:9780316030571,ISBN:020161622X,ISBN:9788375780635"
                      "&format=json&jscmd=data");
    QTest::newRow("google without key") << "google" << QStringList{PolishIsbn} << QString()
                                        << QByteArray("/books/v1/volumes?q=isbn:9788324631766");
    QTest::newRow("google with key") << "google" << QStringList{"020161622X"} << "AIzaSyA-b_c"
                                     << QByteArray("/books/v1/volumes?q=isbn:020161622X&key=AIzaSyA-b_c");
    QTest::newRow("google key percent-encoded")
        << "google" << QStringList{PolishIsbn} << "a b&c=d/+ł"
        << QByteArray("/books/v1/volumes?q=isbn:9788324631766&key=a%20b%26c%3Dd%2F%2B%C5%82");
}

void TestSourceAnswers::request()
{
    QFETCH(QString, source);
    QFETCH(QStringList, isbns);
    QFETCH(QString, key);
    QFETCH(QByteArray, expected);
    QCOMPARE(::source(source).request(isbns, key), expected);
}

void TestSourceAnswers::books_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("isbn");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("authors");
    QTest::addColumn<QString>("publisher");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("leftBehind");

    QTest::newRow("openlibrary polish") << "openlibrary"
                                        << "openlibrary/polish.json" << PolishIsbn << "Przedwiośnie"
                                        << QStringList{"Stefan Żeromski"} << "Wydawnictwo Literackie"
                                        << "2011"
                                        << "352"
                                        << "Powieść polska; Literatura polska – 20 w."
                                        << "Wydanie z przypisami i posłowiem; źródło: Biblioteka Narodowa."
                                        << ""
                                        << QStringList{"openlibrary cover", "openlibrary identifiers",
                                                       "openlibrary publish_places"};
    QTest::newRow("openlibrary authors and subtitle")
        << "openlibrary"
        << "openlibrary/authors-subtitle.json"
        << "9780201616224"
        << "The pragmatic programmer: from journeyman to master" << QStringList{"Andrew Hunt", "David Thomas"}
        << "Addison-Wesley; Pearson Education"
        << "2000"
        << "321"
        << "Computer programming; Software engineering"
        << "Includes bibliographical references and index."
        << ""
        << QStringList{"openlibrary by_statement",
                       "openlibrary classifications",
                       "openlibrary cover",
                       "openlibrary ebooks",
                       "openlibrary excerpts",
                       "openlibrary identifiers",
                       "openlibrary links",
                       "openlibrary pagination",
                       "openlibrary publish_places",
                       "openlibrary subject_people",
                       "openlibrary subject_places",
                       "openlibrary subject_times",
                       "openlibrary table_of_contents",
                       "openlibrary weight"};
    QTest::newRow("openlibrary batch, first") << "openlibrary"
                                              << "openlibrary/batch.json"
                                              << "9780316030571"
                                              << "Use of Weapons" << QStringList{"Iain M. Banks"} << "Orbit"
                                              << "July 28, 2008"
                                              << "480"
                                              << "Fiction; Science Fiction; Space warfare"
                                              << ""
                                              << ""
                                              << QStringList{"openlibrary cover", "openlibrary ebooks",
                                                             "openlibrary identifiers", "openlibrary subject_people"};
    QTest::newRow("openlibrary batch, second")
        << "openlibrary"
        << "openlibrary/batch.json"
        << "9780300115468"
        << "Existentialism Is a Humanism" << QStringList{"Jean-Paul Sartre"} << "Yale University Press"
        << "July 24, 2007"
        << "128"
        << ""
        << ""
        << "" << QStringList{"openlibrary cover", "openlibrary identifiers", "openlibrary weight"};
    QTest::newRow("google polish") << "google"
                                   << "google/polish.json" << PolishIsbn << "Przedwiośnie"
                                   << QStringList{"Stefan Żeromski"} << "Wydawnictwo Literackie"
                                   << "2011-05-12"
                                   << "352"
                                   << "Fiction"
                                   << "Powieść o Cezarym Baryce, który po rewolucji wraca z Baku do Polski i szuka "
                                      "„szklanych domów”."
                                   << "pl" << QStringList{"google imageLinks", "google previewLink"};
    QTest::newRow("google authors and subtitle")
        << "google"
        << "google/authors-subtitle.json"
        << "9780201616224"
        << "The Pragmatic Programmer: From Journeyman to Master" << QStringList{"Andrew Hunt", "David Thomas"}
        << "Addison-Wesley Professional"
        << "1999-10-20"
        << "352"
        << "Computers; Software engineering"
        << "Straight from the programming trenches, The Pragmatic Programmer cuts through the increasing "
           "specialization and technicalities of modern software development."
        << "en"
        << QStringList{"google averageRating", "google imageLinks", "google previewLink", "google ratingsCount"};
    // Asked by its ISBN-10 where the answer gives the ISBN-13, and the other way round.
    QTest::newRow("google by ISBN-10") << "google"
                                       << "google/authors-subtitle.json"
                                       << "020161622X"
                                       << "The Pragmatic Programmer: From Journeyman to Master"
                                       << QStringList{"Andrew Hunt", "David Thomas"} << "Addison-Wesley Professional"
                                       << "1999-10-20"
                                       << "352"
                                       << "Computers; Software engineering"
                                       << "Straight from the programming trenches, The Pragmatic Programmer cuts "
                                          "through the increasing specialization and technicalities of modern "
                                          "software development."
                                       << "en"
                                       << QStringList{"google averageRating", "google imageLinks", "google previewLink",
                                                      "google ratingsCount"};
    QTest::newRow("google skips another book")
        << "google"
        << "google/other-book-first.json"
        << "9780975686263"
        << "Retro Book" << QStringList{"Advantage Publishing NSW Pty, Limited"} << "Highbury Australia"
        << "2004-01-01"
        << ""
        << ""
        << ""
        << "en" << QStringList{"google previewLink"};
}

void TestSourceAnswers::books()
{
    QFETCH(QString, source);
    QFETCH(QString, file);
    QFETCH(QString, isbn);
    QFETCH(QString, title);
    QFETCH(QStringList, authors);
    QFETCH(QString, publisher);
    QFETCH(QString, date);
    QFETCH(QString, pages);
    QFETCH(QString, genre);
    QFETCH(QString, description);
    QFETCH(QString, language);
    QFETCH(QStringList, leftBehind);

    SourceAnswer found;
    const Outcome o = ::source(source).read(fixture(file), {isbn}, found);
    QVERIFY2(o.ok(), qPrintable(o.path + QLatin1String(": ") + o.error));
    QCOMPARE(found.books.keys(), QList<QString>{isbn});
    QCOMPARE(found.parts.keys(), QList<QString>{isbn});
    const BookRecord &book = found.books[isbn];

    const QHash<int, QString> expected = {
        {int(BookField::Title), title},
        {int(BookField::Publisher), publisher},
        {int(BookField::PublicationDate), date},
        {int(BookField::PageCount), pages},
        {int(BookField::Genre), genre},
        {int(BookField::Description), description},
        {int(BookField::PublicationLanguage), language},
        {int(BookField::Isbn), isbn},
    };
    // Every field is text, empty where the service said nothing, as the form stores it.
    for (int f = 0; f < BookColumnCount; ++f) {
        const BookField field = BookField(f);
        QVERIFY2(!book.field(field).isNull(), bookColumn(field).key);
        QCOMPARE(book.field(field).toString(), expected.value(f));
    }
    QCOMPARE(authorsOf(book), authors);
    QVERIFY(book.rowsOf(RowKind::Editions).isEmpty());
    QVERIFY(book.rowsOf(RowKind::Borrows).isEmpty());
    QCOMPARE(sorted(book.leftBehind), leftBehind);
}

void TestSourceAnswers::batchWithMiss()
{
    const QStringList asked{"9780316030571", "9788375780635", "9780300115468"};
    SourceAnswer found;
    // What an earlier answer found stays.
    found.books.insert(QStringLiteral("earlier"), BookRecord());
    found.parts.insert(QStringLiteral("earlier"), "{}");
    const Outcome o = OpenLibrary::Source.read(fixture(QStringLiteral("openlibrary/batch.json")), asked, found);
    QVERIFY2(o.ok(), qPrintable(o.error));
    QCOMPARE(sorted(found.books.keys()), (QStringList{"9780300115468", "9780316030571", "earlier"}));
    QCOMPARE(sorted(found.parts.keys()), sorted(found.books.keys()));
    QCOMPARE(found.books["9780316030571"].field(BookField::Title).toString(), QStringLiteral("Use of Weapons"));
    QCOMPARE(found.books["9780300115468"].field(BookField::Title).toString(),
             QStringLiteral("Existentialism Is a Humanism"));
}

void TestSourceAnswers::noneFound_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("isbns");

    QTest::newRow("openlibrary empty object") << "openlibrary" << QByteArray("{}") << QStringList{PolishIsbn};
    QTest::newRow("openlibrary another bibkey")
        << "openlibrary" << fixture(QStringLiteral("openlibrary/polish.json")) << QStringList{"9780316030571"};
    QTest::newRow("openlibrary null") << "openlibrary" << openLibrary("null") << QStringList{PolishIsbn};
    QTest::newRow("openlibrary ISBN-10 of a book keyed by ISBN-13")
        << "openlibrary" << fixture(QStringLiteral("openlibrary/polish.json")) << QStringList{"8324631763"};
    QTest::newRow("google totalItems 0") << "google" << fixture(QStringLiteral("google/none.json"))
                                         << QStringList{PolishIsbn};
    QTest::newRow("google empty items") << "google"
                                        << QByteArray(R"({"kind":"books#volumes","totalItems":0,"items":[]})")
                                        << QStringList{PolishIsbn};
    QTest::newRow("google no volume has the ISBN")
        << "google" << fixture(QStringLiteral("google/other-book-first.json")) << QStringList{PolishIsbn};
    QTest::newRow("google volume without volumeInfo")
        << "google" << QByteArray(R"({"kind":"books#volumes","totalItems":1,"items":[{"kind":"books#volume"}]})")
        << QStringList{PolishIsbn};
    QTest::newRow("google ISSN of the same digits")
        << "google"
        << QByteArray(R"({"items":[{"volumeInfo":{"title":"x","industryIdentifiers":)"
                      R"([{"type":"ISSN","identifier":"9788324631766"}]}}]})")
        << QStringList{PolishIsbn};
}

void TestSourceAnswers::noneFound()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, isbns);
    SourceAnswer found;
    const Outcome o = ::source(source).read(answer, isbns, found);
    QVERIFY2(o.ok(), qPrintable(o.error));
    QVERIFY(found.books.isEmpty());
    QVERIFY(found.parts.isEmpty());
}

void TestSourceAnswers::openLibraryValues_data()
{
    QTest::addColumn<QByteArray>("book");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("expected");

    const int title = int(BookField::Title), pages = int(BookField::PageCount);
    const int description = int(BookField::Description), publisher = int(BookField::Publisher);
    QTest::newRow("pages as number") << QByteArray(R"({"number_of_pages": 216})") << pages << "216";
    QTest::newRow("pages as text") << QByteArray(R"({"number_of_pages": "216 s."})") << pages << "216 s.";
    QTest::newRow("notes as text") << QByteArray(R"({"notes": "Indeks."})") << description << "Indeks.";
    QTest::newRow("notes as typed text") << QByteArray(R"({"notes": {"type": "/type/text", "value": "Indeks."}})")
                                         << description << "Indeks.";
    QTest::newRow("title alone") << QByteArray(R"({"title": "Lalka", "subtitle": ""})") << title << "Lalka";
    QTest::newRow("subtitle alone") << QByteArray(R"({"subtitle": "powieść"})") << title << "powieść";
    QTest::newRow("title null") << QByteArray(R"({"title": null})") << title << "";
    QTest::newRow("blank publisher passed over")
        << QByteArray(R"({"publishers": [{"name": "PIW"}, {"name": " "}, {}, {"name": "Czytelnik"}]})") << publisher
        << "PIW; Czytelnik";
}

void TestSourceAnswers::openLibraryValues()
{
    QFETCH(QByteArray, book);
    QFETCH(int, field);
    QFETCH(QString, expected);
    SourceAnswer found;
    const Outcome o = OpenLibrary::Source.read(openLibrary(book), {PolishIsbn}, found);
    QVERIFY2(o.ok(), qPrintable(o.path + QLatin1String(": ") + o.error));
    QCOMPARE(found.books.value(PolishIsbn).field(BookField(field)).toString(), expected);
}

void TestSourceAnswers::leftBehind_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("openlibrary url and key name the record")
        << "openlibrary"
        << openLibrary(R"({"title": "T", "url": "https://openlibrary.org/books/OL1M/T", "key": "/books/OL1M"})")
        << QStringList();
    QTest::newRow("openlibrary empty values say nothing")
        << "openlibrary"
        << openLibrary(R"({"title": "T", "weight": " ", "links": [], "cover": {}, "pagination": null,)"
                       R"( "ebooks": [{"formats": {}, "checkedout": false}]})")
        << QStringList();
    QTest::newRow("openlibrary once per field")
        << "openlibrary" << openLibrary(R"({"cover": {"small": "s"}, "cover": {"large": "l"}, "weight": 0})")
        << QStringList{"openlibrary cover", "openlibrary weight"};
    QTest::newRow("openlibrary a field it does not know")
        << "openlibrary" << openLibrary(R"({"translated_from": [{"name": "English"}]})")
        << QStringList{"openlibrary translated_from"};
    QTest::newRow("google identifiers and bookkeeping")
        << "google"
        << google(R"("title": "T", "readingModes": {"text": true}, "printType": "BOOK", "infoLink": "i",)"
                  R"( "canonicalVolumeLink": "c", "allowAnonLogging": true, "contentVersion": "1",)"
                  R"( "maturityRating": "NOT_MATURE", "panelizationSummary": {"containsEpubBubbles": true})")
        << QStringList();
    QTest::newRow("google what has no home")
        << "google"
        << google(R"("dimensions": {"height": "24 cm"}, "mainCategory": "Fiction", "seriesInfo": {"x": 1},)"
                  R"( "imageLinks": {}, "averageRating": 4)")
        << QStringList{"google averageRating", "google dimensions", "google mainCategory", "google seriesInfo"};
}

void TestSourceAnswers::leftBehind()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, expected);
    SourceAnswer found;
    const Outcome o = ::source(source).read(answer, {PolishIsbn}, found);
    QVERIFY2(o.ok(), qPrintable(o.path + QLatin1String(": ") + o.error));
    QVERIFY(found.books.contains(PolishIsbn));
    QCOMPARE(sorted(found.books[PolishIsbn].leftBehind), expected);
}

void TestSourceAnswers::manyMembers_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("openlibrary") << "openlibrary";
    QTest::newRow("google") << "google";
}

// A book of 200,000 members, each a field left behind once: read in time
// proportional to its size.
void TestSourceAnswers::manyMembers()
{
    QFETCH(QString, source);
    const int count = 200000;
    QByteArray members = "\"title\": \"T\"";
    for (int i = 0; i < count; ++i)
        members += ",\"m" + QByteArray::number(i) + "\": 1";
    const QByteArray answer = source == QLatin1String("google") ? google(members) : openLibrary('{' + members + '}');
    QElapsedTimer timer;
    timer.start();
    SourceAnswer found;
    QVERIFY(::source(source).read(answer, {PolishIsbn}, found).ok());
    QCOMPARE(found.books.value(PolishIsbn).leftBehind.size(), count);
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
}

void TestSourceAnswers::partsRoundTrip_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("isbns");

    QTest::newRow("openlibrary polish") << "openlibrary"
                                        << "openlibrary/polish.json" << QStringList{PolishIsbn};
    QTest::newRow("openlibrary authors and subtitle")
        << "openlibrary"
        << "openlibrary/authors-subtitle.json" << QStringList{"9780201616224"};
    QTest::newRow("openlibrary batch") << "openlibrary"
                                       << "openlibrary/batch.json"
                                       << QStringList{"9780316030571", "9788375780635", "9780300115468"};
    QTest::newRow("google polish") << "google"
                                   << "google/polish.json" << QStringList{PolishIsbn};
    QTest::newRow("google by ISBN-10") << "google"
                                       << "google/authors-subtitle.json" << QStringList{"020161622X"};
    QTest::newRow("google other book first") << "google"
                                             << "google/other-book-first.json" << QStringList{"9780975686263"};
}

void TestSourceAnswers::partsRoundTrip()
{
    QFETCH(QString, source);
    QFETCH(QString, file);
    QFETCH(QStringList, isbns);
    const BookSource &s = ::source(source);
    SourceAnswer whole;
    QVERIFY(s.read(fixture(file), isbns, whole).ok());
    QVERIFY(!whole.books.isEmpty());
    for (auto b = whole.books.cbegin(); b != whole.books.cend(); ++b) {
        const QByteArray part = whole.parts.value(b.key());
        QVERIFY(!part.isEmpty());
        // The part tells of its ISBN alone.
        if (source == QLatin1String("openlibrary")) {
            const QJsonObject object = QJsonDocument::fromJson(part).object();
            QCOMPARE(object.keys(), QStringList{QStringLiteral("ISBN:") + b.key()});
        }
        SourceAnswer again;
        const Outcome o = s.read(part, {b.key()}, again);
        QVERIFY2(o.ok(), qPrintable(o.error));
        QCOMPARE(again.books.keys(), QList<QString>{b.key()});
        compareBooks(again.books[b.key()], b.value());
        if (QTest::currentTestFailed())
            return;
        // And is kept as it is, so that reading it again gives the same part.
        QCOMPARE(again.parts.value(b.key()), part);
    }
}

void TestSourceAnswers::malformed_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");

    const QByteArray deep = QByteArray(10000, '[') + QByteArray(10000, ']');
    const QByteArray longTitle = QByteArray(2 * 1024 * 1024, 'a');
    const QString book = QStringLiteral("ISBN:9788324631766");
    const QByteArray polish = fixture(QStringLiteral("openlibrary/polish.json"));

    // What no service answers: the same for both.
    for (const char *s : {"openlibrary", "google"}) {
        const QString name = QLatin1String(s);
        QTest::addRow("%s truncated", s) << name << polish.left(polish.size() / 2) << ""
                                         << "not JSON";
        QTest::addRow("%s empty body", s) << name << QByteArray() << ""
                                          << "not JSON";
        QTest::addRow("%s blank body", s) << name << QByteArray(" \r\n") << ""
                                          << "not JSON";
        QTest::addRow("%s top-level list", s) << name << QByteArray("[{}]") << ""
                                              << "a list, not an object";
        QTest::addRow("%s top-level text", s) << name << QByteArray("\"ok\"") << ""
                                              << "a text, not an object";
        QTest::addRow("%s nested 10000 deep", s) << name << deep << ""
                                                 << "deeper than";
        QTest::addRow("%s invalid UTF-8", s)
            << name
            << (name == QLatin1String("google") ? google("\"title\": \"Przedwio\xB6nie\"")
                                                : openLibrary("{\"title\": \"Przedwio\xB6nie\"}"))
            << ""
            << "not JSON";
        QTest::addRow("%s HTML error page", s) << name << QByteArray("<!DOCTYPE html><html>503</html>") << ""
                                               << "not JSON";
    }

    QTest::newRow("openlibrary JavaScript")
        << "openlibrary" << fixture(QStringLiteral("openlibrary/javascript.js")) << ""
        << "JavaScript, not JSON";
    QTest::newRow("openlibrary book a list")
        << "openlibrary" << openLibrary("[]") << book << "must be an object, not a list";
    QTest::newRow("openlibrary title a number") << "openlibrary" << openLibrary(R"({"title": 1984})") << book + ".title"
                                                << "must be a text, not a number";
    QTest::newRow("openlibrary title 2 MiB")
        << "openlibrary" << openLibrary("{\"title\": \"" + longTitle + "\"}") << book + ".title"
        << "longer than 1 MiB";
    QTest::newRow("openlibrary subtitle a list")
        << "openlibrary" << openLibrary(R"({"subtitle": ["a"]})") << book + ".subtitle"
        << "must be a text, not a list";
    QTest::newRow("openlibrary authors an object")
        << "openlibrary" << openLibrary(R"({"authors": {"name": "Bolesław Prus"}})") << book + ".authors"
        << "must be a list, not an object";
    QTest::newRow("openlibrary author a text")
        << "openlibrary" << openLibrary(R"({"authors": [{"name": "A"}, "B"]})") << book + ".authors[1]"
        << "must be an object, not a text";
    QTest::newRow("openlibrary author name a number")
        << "openlibrary" << openLibrary(R"({"authors": [{"name": 7}]})") << book + ".authors[0].name"
        << "must be a text, not a number";
    QTest::newRow("openlibrary publisher name true")
        << "openlibrary" << openLibrary(R"({"publishers": [{"name": true}]})") << book + ".publishers[0].name"
        << "must be a text, not a true or false";
    QTest::newRow("openlibrary subjects a text")
        << "openlibrary" << openLibrary(R"({"subjects": "Fiction"})") << book + ".subjects"
        << "must be a list, not a text";
    QTest::newRow("openlibrary pages a fraction")
        << "openlibrary" << openLibrary(R"({"number_of_pages": 21.5})") << book + ".number_of_pages"
        << "must be a whole number";
    QTest::newRow("openlibrary notes a list") << "openlibrary" << openLibrary(R"({"notes": ["a"]})") << book + ".notes"
                                              << "must be a text, not a list";
    QTest::newRow("openlibrary notes value a number")
        << "openlibrary" << openLibrary(R"({"notes": {"type": "/type/text", "value": 3}})") << book + ".notes.value"
        << "must be a text, not a number";
    QTest::newRow("openlibrary publish_date a number")
        << "openlibrary" << openLibrary(R"({"publish_date": 2011})") << book + ".publish_date"
        << "must be a text, not a number";
    QTest::newRow("openlibrary lone surrogate in a field it leaves behind")
        << "openlibrary" << openLibrary(R"({"title": "T", "by_statement": "a\udc00b"})") << ""
        << "lone surrogate";
    QTest::newRow("openlibrary unstorable character")
        << "openlibrary" << openLibrary(R"({"title": "A\uFFFF"})") << book << "cannot store";

    const QString volume = QStringLiteral("items[0].volumeInfo");
    QTest::newRow("google error answer")
        << "google" << QByteArray(R"({"error": {"code": 400, "message": "API key not valid.", "errors": []}})") << ""
        << "an error: API key not valid.";
    QTest::newRow("google items an object") << "google" << QByteArray(R"({"totalItems": 1, "items": {}})") << "items"
                                            << "must be a list, not an object";
    QTest::newRow("google item a number") << "google" << QByteArray(R"({"items": [3]})") << "items[0]"
                                          << "must be an object, not a number";
    QTest::newRow("google volumeInfo a list")
        << "google" << QByteArray(R"({"items": [{"volumeInfo": []}]})") << volume << "must be an object, not a list";
    QTest::newRow("google identifiers an object")
        << "google" << QByteArray(R"({"items": [{"volumeInfo": {"industryIdentifiers": {}}}]})")
        << volume + ".industryIdentifiers"
        << "must be a list, not an object";
    QTest::newRow("google identifier a number")
        << "google"
        << QByteArray(
               R"({"items": [{"volumeInfo": {"industryIdentifiers": [{"type": "ISBN_13", "identifier": 9788324631766}]}}]})")
        << volume + ".industryIdentifiers[0].identifier"
        << "must be a text, not a number";
    // Every volume's ISBNs are read, not only those up to the book asked.
    QTest::newRow("google later volume broken")
        << "google"
        << QByteArray(
               R"({"items": [{"volumeInfo": {"industryIdentifiers": [{"type": "ISBN_13", "identifier": "9788324631766"}]}},)"
               R"( {"volumeInfo": {"industryIdentifiers": ["9788324631766"]}}]})")
        << "items[1].volumeInfo.industryIdentifiers[0]"
        << "must be an object, not a text";
    QTest::newRow("google title a number") << "google" << google(R"("title": 1984)") << volume + ".title"
                                           << "must be a text, not a number";
    QTest::newRow("google title 2 MiB") << "google" << google("\"title\": \"" + longTitle + "\"") << volume + ".title"
                                        << "longer than 1 MiB";
    QTest::newRow("google authors a text")
        << "google" << google(R"("authors": "Stefan Żeromski")") << volume + ".authors"
        << "must be a list, not a text";
    QTest::newRow("google author a number") << "google" << google(R"("authors": ["A", 2])") << volume + ".authors[1]"
                                            << "must be a text, not a number";
    QTest::newRow("google categories an object")
        << "google" << google(R"("categories": {"a": "Fiction"})") << volume + ".categories"
        << "must be a list, not an object";
    QTest::newRow("google pageCount a fraction") << "google" << google(R"("pageCount": 1.5)") << volume + ".pageCount"
                                                 << "must be a whole number";
    QTest::newRow("google language a list") << "google" << google(R"("language": ["pl"])") << volume + ".language"
                                            << "must be a text, not a list";
    QTest::newRow("google unstorable character")
        << "google" << google(R"("publisher": "\uFFFE")") << volume << "cannot store";
}

void TestSourceAnswers::malformed()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, answer);
    QFETCH(QString, path);
    QFETCH(QString, message);
    SourceAnswer found;
    const Outcome o = ::source(source).read(answer, {PolishIsbn, "9780201616224"}, found);
    QVERIFY(o.isBadInput());
    QCOMPARE(o.path, path);
    QVERIFY2(o.error.contains(message), qPrintable(o.error));
    QVERIFY(found.books.isEmpty());
    QVERIFY(found.parts.isEmpty());
}

void TestSourceAnswers::cutAnswers_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("isbns");

    QTest::newRow("openlibrary") << "openlibrary"
                                 << "openlibrary/authors-subtitle.json" << QStringList{"9780201616224"};
    QTest::newRow("google") << "google"
                            << "google/polish.json" << QStringList{PolishIsbn};
}

// An answer cut anywhere, or with any one byte changed, is read or refused
// whole: never a crash, never a book from a refused answer.
void TestSourceAnswers::cutAnswers()
{
    QFETCH(QString, source);
    QFETCH(QString, file);
    QFETCH(QStringList, isbns);
    const BookSource &s = ::source(source);
    const QByteArray answer = fixture(file);
    for (int at = 0; at < answer.size(); ++at) {
        for (const QByteArray &changed :
             {answer.left(at), QByteArray(answer).replace(at, 1, "}"), QByteArray(answer).replace(at, 1, "\"")}) {
            SourceAnswer found;
            const Outcome o = s.read(changed, isbns, found);
            QVERIFY2(o.ok() || o.isBadInput(), qPrintable(o.error));
            if (!o.ok())
                QVERIFY(found.books.isEmpty() && found.parts.isEmpty());
        }
    }
}

QTEST_GUILESS_MAIN(TestSourceAnswers)
#include "tst_sourceanswers.moc"

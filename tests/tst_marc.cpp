// The Polish National Library's answers: MARC 21 records in JSON, read into books.

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "bookrules/bookbuilder.h"
#include "sources/bn/nationallibrary.h"

namespace {

using NationalLibrary::Source;
using Subfields = QVector<QPair<QString, QString>>;

QString fixturePath(const QString &name)
{
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/data/sources/bn/") + name;
}

QByteArray fixture(const QString &name)
{
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

// A data field as the service writes it: {"245": {"ind1": " ", "ind2": " ", "subfields": [{"a": "…"}]}}.
QJsonObject marcField(const QString &tag, const Subfields &subfields, const QString &ind2 = QStringLiteral(" "))
{
    QJsonArray list;
    for (const auto &s : subfields)
        list.append(QJsonObject{{s.first, s.second}});
    return QJsonObject{{tag, QJsonObject{{QStringLiteral("ind1"), QStringLiteral(" ")},
                                         {QStringLiteral("ind2"), ind2},
                                         {QStringLiteral("subfields"), list}}}};
}

QJsonObject controlField(const QString &tag, const QString &value) { return QJsonObject{{tag, value}}; }

QJsonObject isbnField(const QString &isbn) { return marcField(QStringLiteral("020"), {{QStringLiteral("a"), isbn}}); }

const QString Asked = QStringLiteral("9788374712347");

// A bib with these MARC fields.
QJsonObject bib(const QJsonArray &fields, const QJsonObject &flat = {})
{
    QJsonObject b = flat;
    b.insert(QStringLiteral("id"), 1);
    b.insert(QStringLiteral("marc"), QJsonObject{{QStringLiteral("leader"), QStringLiteral("-----nam--22-----8i-4500")},
                                                 {QStringLiteral("fields"), fields}});
    return b;
}

QByteArray answerOf(const QJsonArray &bibs)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("nextPage"), QString()}, {QStringLiteral("bibs"), bibs}})
        .toJson(QJsonDocument::Compact);
}

// One record, the book asked for: its 020 $a is `Asked`.
QByteArray recordOf(QJsonArray fields)
{
    fields.prepend(isbnField(Asked));
    return answerOf(QJsonArray{bib(fields)});
}

QString text(const BookRecord &book, BookField field) { return fieldText(book.field(field)); }

// "Name" or "Name (specialty)", in order.
QStringList authorsOf(const BookRecord &book)
{
    QStringList authors;
    for (const RowValues &row : book.rowsOf(RowKind::Authors)) {
        const QString specialty = fieldText(row[2]);
        authors << (specialty.isEmpty() ? fieldText(row[0])
                                        : QStringLiteral("%1 (%2)").arg(fieldText(row[0]), specialty));
    }
    return authors;
}

QString translator(const char *name)
{
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(name), QString::fromUtf8(BookBuilder::TranslatorRole));
}

// The book read for `Asked` from a one-record answer; fails the test when there is none.
BookRecord bookOf(const QByteArray &answer)
{
    SourceAnswer found;
    const Outcome outcome = Source.read(answer, {Asked}, found);
    if (!outcome.ok())
        qWarning("read: %s at %s", qPrintable(outcome.error), qPrintable(outcome.path));
    if (!found.books.contains(Asked))
        return BookRecord();
    return found.books.value(Asked);
}

bool sameBook(const BookRecord &a, const BookRecord &b)
{
    for (int f = 0; f < BookColumnCount; ++f)
        if (fieldText(a.fields[size_t(f)]) != fieldText(b.fields[size_t(f)]))
            return false;
    return a.rows == b.rows && a.leftBehind == b.leftBehind;
}

} // namespace

class TestMarc : public QObject
{
    Q_OBJECT

private slots:
    void sourceRecord();
    void cleaning_data();
    void cleaning();
    void names_data();
    void names();
    void pageCounts_data();
    void pageCounts();
    void leadingIsbns_data();
    void leadingIsbns();
    void mapping_data();
    void mapping();
    void authors_data();
    void authors();
    void leftBehind_data();
    void leftBehind();
    void matching_data();
    void matching();
    void fixtures_data();
    void fixtures();
    void severalIsbns();
    void partsRoundTrip_data();
    void partsRoundTrip();
    void malformed_data();
    void malformed();
    void mutatedAnswers();
};

void TestMarc::sourceRecord()
{
    QCOMPARE(QByteArray(Source.name), QByteArray("bn"));
    QCOMPARE(QByteArray(Source.host), QByteArray("data.bn.org.pl"));
    QCOMPARE(QByteArray(Source.origin), QByteArray("https://data.bn.org.pl"));
    QVERIFY(QByteArray(Source.help).size() > 10);
    QVERIFY(!QByteArray(Source.help).contains('\n'));
    QCOMPARE(Source.batch, 1);
    QCOMPARE(Source.perSecond, 1);
    QCOMPARE(Source.request({Asked}, QString()), QByteArray("/api/institutions/bibs.json?isbnIssn=9788374712347"));
    QCOMPARE(Source.request({QStringLiteral("83-7471-234-1")}, QStringLiteral("a key")),
             QByteArray("/api/institutions/bibs.json?isbnIssn=83-7471-234-1"));
}

void TestMarc::cleaning_data()
{
    QTest::addColumn<QString>("subfield");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, const char *subfield, const char *expected) {
        QTest::newRow(name) << QString::fromUtf8(subfield) << QString::fromUtf8(expected);
    };
    row("slash", "Romance dawn /", "Romance dawn");
    row("colon", "Dobry omen :", "Dobry omen");
    row("semicolon", "Prószyński i S-ka ;", "Prószyński i S-ka");
    row("equals", "Hamlet =", "Hamlet");
    row("comma", "J.P.Fantastica,", "J.P.Fantastica");
    row("full stop of a year", "2017.", "2017");
    row("full stop of a name", "Eiichiro Oda.", "Eiichiro Oda");
    row("two marks", "Ilustracje. /", "Ilustracje");
    row("no space before", "367 stron;", "367 stron");
    row("spaces around", "  Tytuł  . ", "Tytuł");
    row("brackets stay", "[tłumaczenie Paweł Dybała].", "[tłumaczenie Paweł Dybała]");
    row("inner marks stay", "cop. 2017.", "cop. 2017");
    row("question mark stays", "Kto? /", "Kto?");
    row("initial stays", "Rowling, J. K.", "Rowling, J. K.");
    row("Jr. stays", "King, Martin Luther, Jr.", "King, Martin Luther, Jr.");
    row("company stays", "Nasza Księgarnia sp. z o.o.", "Nasza Księgarnia sp. z o.o.");
    row("initials run together stay", "Tolkien, J.R.R.", "Tolkien, J.R.R.");
    row("abbreviation stays", "Wyd.", "Wyd.");
    row("ellipsis stays", "Zanim się pojawiłeś...", "Zanim się pojawiłeś...");
    row("punctuation only", " / ", "");
    QTest::newRow("long run of marks") << QString(100000, QLatin1Char('A')) + QStringLiteral(",,.").repeated(100000)
                                       << QString(100000, QLatin1Char('A'));
    row("empty", "", "");
}

void TestMarc::cleaning()
{
    QFETCH(QString, subfield);
    QFETCH(QString, expected);
    QCOMPARE(NationalLibrary::cleaned(subfield), expected);
}

void TestMarc::names_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, const char *heading, const char *expected) {
        QTest::newRow(name) << QString::fromUtf8(heading) << QString::fromUtf8(expected);
    };
    row("inverted", "Oda, Eiichiro", "Eiichiro Oda");
    row("closing comma", "Oda, Eiichiro,", "Eiichiro Oda");
    row("closing full stop", "Dybała, Paweł.", "Paweł Dybała");
    row("dates in parentheses", "Oda, Eiichiro (1975- ).", "Eiichiro Oda");
    row("closed dates", "Pratchett, Terry (1948-2015)", "Terry Pratchett");
    row("dates after a comma", "Tolkien, J. R. R., 1892-1973.", "J. R. R. Tolkien");
    row("initials", "Rowling, J. K.", "J. K. Rowling");
    row("Jr.", "King, Martin Luther, Jr.", "Martin Luther King Jr.");
    row("single name", "Homer", "Homer");
    row("single name with dates", "Molière (1622-1673)", "Molière");
    row("no comma", "Eiichiro Oda", "Eiichiro Oda");
    row("surname alone", "Kowalski,", "Kowalski");
    row("parentheses without dates stay", "Jan Paweł II (papież)", "Jan Paweł II (papież)");
    row("empty", "", "");
}

void TestMarc::names()
{
    QFETCH(QString, heading);
    QFETCH(QString, expected);
    QCOMPARE(NationalLibrary::personName(heading), expected);
}

void TestMarc::pageCounts_data()
{
    QTest::addColumn<QString>("extent");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, const QString &extent, const char *expected) {
        QTest::newRow(name) << extent << QString::fromUtf8(expected);
    };
    row("pages", QStringLiteral("192 s. :"), "192");
    row("RDA pages", QStringLiteral("192 strony :"), "192");
    row("numbered and unnumbered", QStringLiteral("325, [3] strony"), "325");
    row("unnumbered first", QStringLiteral("[8], 215 s."), "215");
    row("unnumbered both sides", QStringLiteral("[8], 415, [1] s. ;"), "415");
    row("unnumbered only", QStringLiteral("[30] stron"), "30");
    row("roman front matter", QStringLiteral("XII, 345 stron ;"), "345");
    row("no space before semicolon", QStringLiteral("367 stron;"), "367");
    row("pages in parentheses", QStringLiteral("1 tom (192 strony)"), "192");
    row("English pages", QStringLiteral("xv, 280 p. :"), "280");
    row("volumes kept as given", QStringLiteral("2 t."), "2 t.");
    row("a set kept as given", QStringLiteral("1 zestaw (3 woluminy) ;"), "1 zestaw (3 woluminy)");
    row("too long to read", QStringLiteral("1, ").repeated(200) + QStringLiteral("2 s."),
        qPrintable(QStringLiteral("1, ").repeated(200) + QStringLiteral("2 s.")));
    row("empty", QString(), "");
}

void TestMarc::pageCounts()
{
    QFETCH(QString, extent);
    QFETCH(QString, expected);
    QCOMPARE(NationalLibrary::pageCount(extent), expected);
}

void TestMarc::leadingIsbns_data()
{
    QTest::addColumn<QString>("subfield");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringLiteral("9788374712347") << QStringLiteral("9788374712347");
    QTest::newRow("hyphens and binding") << QStringLiteral("978-83-7471-234-7 (oprawa)")
                                         << QStringLiteral("978-83-7471-234-7");
    QTest::newRow("price") << QStringLiteral("8374712341 : 39 zł") << QStringLiteral("8374712341");
    QTest::newRow("X") << QStringLiteral("830100004X (oprawa twarda)") << QStringLiteral("830100004X");
    QTest::newRow("prefix") << QStringLiteral("ISBN: 978-83-7471-234-7") << QStringLiteral("978-83-7471-234-7");
    QTest::newRow("no ISBN") << QStringLiteral("(oprawa)") << QString();
}

void TestMarc::leadingIsbns()
{
    QFETCH(QString, subfield);
    QFETCH(QString, expected);
    QCOMPARE(NationalLibrary::leadingIsbn(subfield), expected);
}

void TestMarc::mapping_data()
{
    QTest::addColumn<QJsonArray>("fields");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, const QJsonArray &fields, BookField field, const QString &expected) {
        QTest::newRow(name) << fields << int(field) << expected;
    };
    const auto f = [](const char *tag, const Subfields &subfields, const char *ind2 = " ") {
        return marcField(QLatin1String(tag), subfields, QLatin1String(ind2));
    };
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c"), i = QStringLiteral("i"),
                  n = QStringLiteral("n"), p = QStringLiteral("p");

    row("title", {f("245", {{a, "Romance dawn /"}, {c, "Eiichiro Oda."}})}, BookField::Title,
        QStringLiteral("Romance dawn"));
    row("title and subtitle", {f("245", {{a, "Dobry omen :"}, {b, "prawdziwa przepowiednia /"}})}, BookField::Title,
        QStringLiteral("Dobry omen: prawdziwa przepowiednia"));
    row("part number and name", {f("245", {{a, "One Piece."}, {n, "T. 1,"}, {p, "Romance dawn /"}})}, BookField::Title,
        QStringLiteral("One Piece. T. 1, Romance dawn"));
    row("part number alone", {f("245", {{a, "Krzyżacy."}, {n, "T. 1 /"}})}, BookField::Title,
        QStringLiteral("Krzyżacy. T. 1"));
    row("part name alone", {f("245", {{a, "Wiedźmin."}, {p, "Krew elfów /"}})}, BookField::Title,
        QStringLiteral("Wiedźmin. Krew elfów"));
    row("parallel title", {f("245", {{a, "Smok ="}, {b, "The dragon /"}})}, BookField::Title,
        QStringLiteral("Smok = The dragon"));
    row("no 245", {}, BookField::Title, QString());
    row("original title in 246",
        {f("246", {{i, "Tytuł oryginału:"}, {a, "Good omens :"}, {b, "the nice and accurate prophecies"}})},
        BookField::OriginalTitle, QStringLiteral("Good omens: the nice and accurate prophecies"));
    row("246 of another kind", {f("246", {{i, "Tytuł okładkowy:"}, {a, "Omen"}})}, BookField::OriginalTitle, QString());
    row("original title in a note", {f("500", {{a, "Tyt. oryg.: Good omens."}})}, BookField::OriginalTitle,
        QStringLiteral("Good omens"));
    row("original title in a note, in full", {f("500", {{a, "Tytuł oryginału: Wan pīsu."}})}, BookField::OriginalTitle,
        QStringLiteral("Wan pīsu"));
    row("other notes", {f("500", {{a, "Na okładce: Shueisha."}}), f("500", {{a, "Tyt. oryg.: One Piece."}})},
        BookField::OriginalTitle, QStringLiteral("One Piece"));
    row("246 before the note",
        {f("500", {{a, "Tyt. oryg.: From the note."}}), f("246", {{i, "Tyt. oryg.:"}, {a, "From 246"}})},
        BookField::OriginalTitle, QStringLiteral("From the note"));
    row("publisher", {f("264", {{a, "Warszawa :"}, {b, "J.P.Fantastica,"}, {c, "2017."}}, "1")}, BookField::Publisher,
        QStringLiteral("J.P.Fantastica"));
    row("publishers joined",
        {f("260", {{a, "Warszawa :"}, {b, "Prószyński i S-ka ;"}, {a, "Kraków :"}, {b, "Znak,"}, {c, "2012."}})},
        BookField::Publisher, QStringLiteral("Prószyński i S-ka; Znak"));
    row("publisher not a printer", {f("264", {{b, "Drukarnia Ząbki"}}, "3"), f("264", {{b, "Mag,"}}, "1")},
        BookField::Publisher, QStringLiteral("Mag"));
    row("date", {f("264", {{b, "Mag,"}, {c, "2017."}}, "1")}, BookField::PublicationDate, QStringLiteral("2017"));
    row("date with cop.", {f("260", {{c, "cop. 2017."}})}, BookField::PublicationDate, QStringLiteral("cop. 2017"));
    row("date in brackets", {f("260", {{c, "[2017]."}})}, BookField::PublicationDate, QStringLiteral("[2017]"));
    row("copyright date when there is no other", {f("264", {{b, "Mag,"}}, "1"), f("264", {{c, "©2016"}}, "4")},
        BookField::PublicationDate, QStringLiteral("©2016"));
    row("copyright date after the publication's", {f("264", {{c, "2017."}}, "1"), f("264", {{c, "©2016"}}, "4")},
        BookField::PublicationDate, QStringLiteral("2017"));
    row("pages", {f("300", {{a, "192 s. :"}, {b, "il. ;"}, {c, "18 cm."}})}, BookField::PageCount,
        QStringLiteral("192"));
    row("language from 041", {f("041", {{a, "pol"}, {QStringLiteral("h"), "jpn"}})}, BookField::PublicationLanguage,
        QStringLiteral("pol"));
    row("languages from 041", {f("041", {{a, "pol"}, {a, "eng"}})}, BookField::PublicationLanguage,
        QStringLiteral("pol; eng"));
    row("language from 008",
        {controlField(QStringLiteral("008"), QStringLiteral("170712s2017    pl a   d      000 1 pol c"))},
        BookField::PublicationLanguage, QStringLiteral("pol"));
    row("041 before 008",
        {controlField(QStringLiteral("008"), QStringLiteral("170712s2017    pl a   d      000 1 pol c")),
         f("041", {{a, "eng"}})},
        BookField::PublicationLanguage, QStringLiteral("eng"));
    row("short 008", {controlField(QStringLiteral("008"), QStringLiteral("170712s2017"))},
        BookField::PublicationLanguage, QString());
    row("genres", {f("650", {{a, "Piraci"}, {QStringLiteral("v"), "komiks"}}, "7"), f("655", {{a, "Manga."}}, "7")},
        BookField::Genre, QStringLiteral("Manga; Piraci"));
    row("genres once each", {f("655", {{a, "Manga."}}, "7"), f("650", {{a, "Manga"}}, "7")}, BookField::Genre,
        QStringLiteral("Manga"));
    row("description", {f("520", {{a, "Koniec świata nadejdzie w sobotę."}})}, BookField::Description,
        QStringLiteral("Koniec świata nadejdzie w sobotę."));
    row("ISBN as asked", {}, BookField::Isbn, Asked);
    row("amount stays empty", {f("300", {{a, "192 s."}})}, BookField::Amount, QString());
}

void TestMarc::mapping()
{
    QFETCH(QJsonArray, fields);
    QFETCH(int, field);
    QFETCH(QString, expected);
    const BookRecord book = bookOf(recordOf(fields));
    QCOMPARE(text(book, BookField::Isbn), Asked);
    QCOMPARE(text(book, BookField(field)), expected);
    QVERIFY(!book.field(BookField(field)).isNull());
}

void TestMarc::authors_data()
{
    QTest::addColumn<QJsonArray>("fields");
    QTest::addColumn<QStringList>("authors");
    const auto f = [](const char *tag, const Subfields &subfields) { return marcField(QLatin1String(tag), subfields); };
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c"), d = QStringLiteral("d"),
                  e = QStringLiteral("e"), four = QStringLiteral("4");

    QTest::newRow("main and added, in order")
        << QJsonArray{f("100", {{a, "Pratchett, Terry"}, {d, "(1948-2015)."}, {e, "Autor"}}),
                      f("700", {{a, "Gaiman, Neil"}, {d, "(1960- )."}, {e, "Autor"}})}
        << QStringList{QStringLiteral("Terry Pratchett"), QStringLiteral("Neil Gaiman")};
    QTest::newRow("translator as Tł.") << QJsonArray{f("700", {{a, "Gałązka, Jacek."}, {e, "Tł."}})}
                                       << QStringList{translator("Jacek Gałązka")};
    QTest::newRow("translator as tłumaczenie")
        << QJsonArray{f("700", {{a, "Dybała, Paweł"}, {e, "tłumaczenie"}})} << QStringList{translator("Paweł Dybała")};
    QTest::newRow("translator as trl") << QJsonArray{f("700", {{a, "McDuff, David,"}, {four, "trl"}})}
                                       << QStringList{translator("David McDuff")};
    QTest::newRow("translator as a relator URI")
        << QJsonArray{f("700", {{a, "McDuff, David"}, {four, "http://id.loc.gov/vocabulary/relators/trl"}})}
        << QStringList{translator("David McDuff")};
    QTest::newRow("other role in words") << QJsonArray{f("700", {{a, "Kay, Jim"}, {e, "Ilustracje."}})}
                                         << QStringList{QStringLiteral("Jim Kay (Ilustracje)")};
    QTest::newRow("other role as a code")
        << QJsonArray{f("700", {{a, "Kay, Jim"}, {four, "ill"}})} << QStringList{QStringLiteral("Jim Kay (ill)")};
    QTest::newRow("author and another role") << QJsonArray{f("100", {{a, "Kay, Jim"}, {e, "Autor"}, {e, "Ilustracje"}})}
                                             << QStringList{QStringLiteral("Jim Kay (Ilustracje)")};
    QTest::newRow("numeration") << QJsonArray{f("100", {{a, "Jan Paweł"}, {b, "II"}, {c, "(papież) ;"}})}
                                << QStringList{QStringLiteral("Jan Paweł II")};
    QTest::newRow("Jr. in $c") << QJsonArray{f("100", {{a, "King, Martin Luther,"}, {c, "Jr.,"}, {d, "1929-1968."}})}
                               << QStringList{QStringLiteral("Martin Luther King Jr.")};
    QTest::newRow("corporate without persons")
        << QJsonArray{f("110", {{a, "Biblioteka Narodowa (Polska)."}, {b, "Instytut Bibliograficzny."}}),
                      f("710", {{a, "Stowarzyszenie Bibliotekarzy Polskich."}})}
        << QStringList{QStringLiteral("Biblioteka Narodowa (Polska). Instytut Bibliograficzny"),
                       QStringLiteral("Stowarzyszenie Bibliotekarzy Polskich")};
    QTest::newRow("corporate beside persons")
        << QJsonArray{f("100", {{a, "Oda, Eiichiro"}}), f("710", {{a, "Shueisha."}})}
        << QStringList{QStringLiteral("Eiichiro Oda")};
    QTest::newRow("empty name") << QJsonArray{f("700", {{a, " , "}, {e, "Tł."}})} << QStringList();
}

void TestMarc::authors()
{
    QFETCH(QJsonArray, fields);
    QFETCH(QStringList, authors);
    QCOMPARE(authorsOf(bookOf(recordOf(fields))), authors);
}

void TestMarc::leftBehind_data()
{
    QTest::addColumn<QJsonArray>("fields");
    QTest::addColumn<QStringList>("leftBehind");
    const auto f = [](const char *tag, const Subfields &subfields, const char *ind2 = " ") {
        return marcField(QLatin1String(tag), subfields, QLatin1String(ind2));
    };
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c"), i = QStringLiteral("i"),
                  u = QStringLiteral("u");
    const QString bn080 = QStringLiteral("bn 080 (UDC)"), bn856 = QStringLiteral("bn 856 (link)");

    QTest::newRow("mapped fields") << QJsonArray{f("245", {{a, "Tytuł /"}, {c, "Autor."}}), f("300", {{a, "192 s."}})}
                                   << QStringList();
    QTest::newRow("once per field tag") << QJsonArray{
        f("080", {{a, "821.521"}}), f("856", {{u, "https://example.invalid/a"}}),
        f("080", {{a, "741.5"}})} << QStringList{bn080, bn856};
    QTest::newRow("noise passed over") << QJsonArray{
        controlField(QStringLiteral("001"), QStringLiteral("b0000006123456")),
        controlField(QStringLiteral("005"), QStringLiteral("20230201080211.0")),
        controlField(QStringLiteral("009"), QStringLiteral("b4876512")),
        f("015", {{a, "2017/30412"}}),
        f("035", {{a, "(Sierra)b48765123"}}),
        f("040", {{a, "WA N"}}),
        f("336", {{a, "tekst"}}),
        f("337", {{a, "bez urządzenia pośredniczącego"}}),
        f("338", {{a, "wolumin"}}),
        f("920", {{a, "9788374712347"}}),
        f("996", {{a, ".b48765123"}})} << QStringList();
    QTest::newRow("a field without a value") << QJsonArray{f("080", {{a, "  "}})} << QStringList();
    QTest::newRow("notes and variant titles")
        << QJsonArray{f("246", {{i, "Tytuł okładkowy:"}, {a, "Omen"}}), f("500", {{a, "Na okładce: Shueisha."}})}
        << QStringList{QStringLiteral("bn 246 (other title)"), QStringLiteral("bn 500 (note)")};
    QTest::newRow("original title taken") << QJsonArray{f("500", {{a, "Tyt. oryg.: Good omens."}})} << QStringList();
    QTest::newRow("second original title") << QJsonArray{f("246", {{i, "Tytuł oryginału:"}, {a, "Good omens"}}),
                                                         f("500", {{a, "Tyt. oryg.: Good omens."}})}
                                           << QStringList{QStringLiteral("bn 500 (note)")};
    QTest::newRow("printer's 264") << QJsonArray{f("264", {{b, "Mag,"}}, "1"), f("264", {{b, "Drukarnia"}}, "3")}
                                   << QStringList{QStringLiteral("bn 264 (imprint)")};
    QTest::newRow("corporate beside a person")
        << QJsonArray{f("100", {{a, "Oda, Eiichiro"}}), f("710", {{a, "Shueisha"}})}
        << QStringList{QStringLiteral("bn 710 (corporate name)")};
    QTest::newRow("unknown fields in order")
        << QJsonArray{f("856", {{u, "https://example.invalid/a"}}), f("250", {{a, "Wydanie I."}}),
                      f("490", {{a, "Wiedźmin ;"}, {QStringLiteral("v"), "t. 1"}})}
        << QStringList{bn856, QStringLiteral("bn 250 (edition)"), QStringLiteral("bn 490 (series)")};
}

void TestMarc::leftBehind()
{
    QFETCH(QJsonArray, fields);
    QFETCH(QStringList, leftBehind);
    QCOMPARE(bookOf(recordOf(fields)).leftBehind, leftBehind);
}

void TestMarc::matching_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("isbn");
    QTest::addColumn<QString>("title"); // empty: not found

    const auto titled = [](const QString &title) {
        return marcField(QStringLiteral("245"), {{QStringLiteral("a"), title + QStringLiteral(" /")}});
    };
    const auto one = [&](const QJsonObject &isbn) { return answerOf({bib({isbn, titled(QStringLiteral("Ten"))})}); };
    const QString ten = QStringLiteral("Ten");
    const QString fantastica = QStringLiteral("978-83-7471-234-7");

    QTest::newRow("same ISBN") << one(isbnField(Asked)) << Asked << ten;
    QTest::newRow("hyphens in the record") << one(isbnField(fantastica)) << Asked << ten;
    QTest::newRow("hyphens asked") << one(isbnField(Asked)) << fantastica << ten;
    QTest::newRow("binding after it") << one(isbnField(QStringLiteral("978-83-7471-234-7 (oprawa)"))) << Asked << ten;
    QTest::newRow("ISBN-10 asked, ISBN-13 catalogued") << one(isbnField(Asked)) << QStringLiteral("8374712341") << ten;
    QTest::newRow("ISBN-13 asked, ISBN-10 catalogued")
        << one(isbnField(QStringLiteral("83-7471-234-1 (oprawa twarda)"))) << Asked << ten;
    QTest::newRow("X check digit") << one(isbnField(QStringLiteral("830100004x (oprawa)")))
                                   << QStringLiteral("9788301000042") << ten;
    QTest::newRow("another ISBN") << one(isbnField(QStringLiteral("9788376480015"))) << Asked << QString();
    QTest::newRow("only cancelled, in 020 $z")
        << one(marcField(QStringLiteral("020"), {{QStringLiteral("z"), Asked}})) << Asked << QString();
    QTest::newRow("only in a note") << one(
        marcField(QStringLiteral("500"), {{QStringLiteral("a"), QStringLiteral("ISBN ") + Asked}}))
                                    << Asked << QString();
    QTest::newRow("only in another edition's link")
        << one(marcField(QStringLiteral("776"), {{QStringLiteral("z"), Asked}})) << Asked << QString();
    QTest::newRow("only in the flat isbnIssn")
        << answerOf({bib({titled(ten)}, {{QStringLiteral("isbnIssn"), Asked}})}) << Asked << QString();
    QTest::newRow("deleted record") << answerOf(
        {bib({isbnField(Asked), titled(ten)}, {{QStringLiteral("deleted"), true}})})
                                    << Asked << QString();
    QTest::newRow("no MARC") << answerOf({QJsonObject{{QStringLiteral("isbnIssn"), Asked}}}) << Asked << QString();
    QTest::newRow("empty ISBN asked") << one(isbnField(Asked)) << QString() << QString();
    QTest::newRow("second of two, the first quoting it")
        << fixture(QStringLiteral("second-bib-matches.json")) << QStringLiteral("9788366123458")
        << QStringLiteral("Dobry omen");
    QTest::newRow("first of two") << fixture(QStringLiteral("second-bib-matches.json"))
                                  << QStringLiteral("9789660001237") << QStringLiteral("Dobryj omen");
    QTest::newRow("first of two that both match")
        << answerOf({bib({isbnField(Asked), titled(QStringLiteral("First"))}),
                     bib({isbnField(Asked), titled(QStringLiteral("Second"))})})
        << Asked << QStringLiteral("First");
    QTest::newRow("empty list") << fixture(QStringLiteral("empty.json")) << Asked << QString();
}

void TestMarc::matching()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, isbn);
    QFETCH(QString, title);
    SourceAnswer found;
    const Outcome outcome = Source.read(answer, {isbn}, found);
    QVERIFY2(outcome.ok(), qPrintable(outcome.error + QStringLiteral(" at ") + outcome.path));
    if (title.isEmpty()) {
        QVERIFY(found.books.isEmpty());
        QVERIFY(found.parts.isEmpty());
        return;
    }
    QCOMPARE(found.books.keys(), QList<QString>{isbn});
    QCOMPARE(found.parts.keys(), QList<QString>{isbn});
    QCOMPARE(text(found.books.value(isbn), BookField::Title), title);
    QCOMPARE(text(found.books.value(isbn), BookField::Isbn), isbn);
}

void TestMarc::fixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("isbn");
    QTest::addColumn<QStringList>("values"); // title, original title, publisher, date, pages, language, genre
    QTest::addColumn<QStringList>("authors");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("leftBehind");

    QTest::newRow("manga, original title in 246")
        << QStringLiteral("manga-original-in-246.json") << Asked
        << QStringList{QStringLiteral("One Piece. T. 1, Romance dawn"),
                       QStringLiteral("Wan pīsu. 1, Romance dawn"),
                       QStringLiteral("J.P.Fantastica"),
                       QStringLiteral("2017"),
                       QStringLiteral("192"),
                       QStringLiteral("pol"),
                       QStringLiteral("Komiks japoński; Manga; Piraci")}
        << QStringList{QStringLiteral("Eiichiro Oda"), translator("Paweł Dybała")} << QString()
        << QStringList{QStringLiteral("bn 080 (UDC)"), QStringLiteral("bn 250 (edition)"),
                       QStringLiteral("bn 380 (form of work)"), QStringLiteral("bn 385 (audience)"),
                       QStringLiteral("bn 500 (note)")};
    QTest::newRow("novel, several authors, original title in 500")
        << QStringLiteral("novel-original-in-500.json") << QStringLiteral("978-83-7648-001-5")
        << QStringList{QStringLiteral("Dobry omen: prawdziwa przepowiednia"),
                       QStringLiteral("Good omens"),
                       QStringLiteral("Prószyński i S-ka; Znak"),
                       QStringLiteral("cop. 2012"),
                       QStringLiteral("415"),
                       QStringLiteral("pol"),
                       QStringLiteral("Powieść angielska; Apokalipsa")}
        << QStringList{QStringLiteral("Terry Pratchett"), QStringLiteral("Neil Gaiman"), translator("Jacek Gałązka"),
                       QStringLiteral("Jan Kowalski Jr. (Ilustracje)")}
        << QStringLiteral("Koniec świata nadejdzie w sobotę. Dokładnie w przyszłą sobotę, tuż przed podwieczorkiem.")
        << QStringList{QStringLiteral("bn 080 (UDC)"), QStringLiteral("bn 856 (link)")};
    QTest::newRow("second record, language from 008")
        << QStringLiteral("second-bib-matches.json") << QStringLiteral("8366123456")
        << QStringList{QStringLiteral("Dobry omen"),
                       QString(),
                       QStringLiteral("Mag"),
                       QStringLiteral("2019"),
                       QStringLiteral("345"),
                       QStringLiteral("pol"),
                       QString()}
        << QStringList{QStringLiteral("Terry Pratchett")} << QString() << QStringList();
}

void TestMarc::fixtures()
{
    QFETCH(QString, file);
    QFETCH(QString, isbn);
    QFETCH(QStringList, values);
    QFETCH(QStringList, authors);
    QFETCH(QString, description);
    QFETCH(QStringList, leftBehind);
    SourceAnswer found;
    const Outcome outcome = Source.read(fixture(file), {isbn}, found);
    QVERIFY2(outcome.ok(), qPrintable(outcome.error + QStringLiteral(" at ") + outcome.path));
    QVERIFY(found.books.contains(isbn));
    const BookRecord book = found.books.value(isbn);
    const BookField order[] = {
        BookField::Title,     BookField::OriginalTitle,       BookField::Publisher, BookField::PublicationDate,
        BookField::PageCount, BookField::PublicationLanguage, BookField::Genre};
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(text(book, order[i]), values[i]);
    QCOMPARE(authorsOf(book), authors);
    QCOMPARE(text(book, BookField::Description), description);
    QCOMPARE(text(book, BookField::Isbn), isbn);
    QCOMPARE(book.leftBehind, leftBehind);
    for (const QVariant &v : book.fields)
        QVERIFY(!v.isNull());
}

void TestMarc::severalIsbns()
{
    SourceAnswer found;
    const QStringList asked{QStringLiteral("978-83-66123-45-8"), QStringLiteral("9789660001237"), Asked};
    const Outcome outcome = Source.read(fixture(QStringLiteral("second-bib-matches.json")), asked, found);
    QVERIFY(outcome.ok());
    QCOMPARE(found.books.size(), 2);
    QCOMPARE(text(found.books.value(asked[0]), BookField::Title), QStringLiteral("Dobry omen"));
    QCOMPARE(text(found.books.value(asked[1]), BookField::Title), QStringLiteral("Dobryj omen"));
    QVERIFY(!found.books.contains(Asked));
    // Each part holds its own record alone.
    QVERIFY(!found.parts.value(asked[0]).contains("Dobryj"));
    QVERIFY(found.parts.value(asked[1]).contains("Dobryj"));
}

void TestMarc::partsRoundTrip_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("isbn");
    QTest::newRow("manga") << QStringLiteral("manga-original-in-246.json") << QStringLiteral("8374712341");
    QTest::newRow("novel") << QStringLiteral("novel-original-in-500.json") << QStringLiteral("9788376480015");
    QTest::newRow("second of two") << QStringLiteral("second-bib-matches.json") << QStringLiteral("9788366123458");
}

void TestMarc::partsRoundTrip()
{
    QFETCH(QString, file);
    QFETCH(QString, isbn);
    SourceAnswer first;
    QVERIFY(Source.read(fixture(file), {isbn}, first).ok());
    const QByteArray part = first.parts.value(isbn);
    QVERIFY(!part.isEmpty());
    const QJsonDocument doc = QJsonDocument::fromJson(part);
    QVERIFY(doc.isObject());
    QCOMPARE(doc.object().value(QStringLiteral("bibs")).toArray().size(), 1);

    SourceAnswer again;
    QVERIFY(Source.read(part, {isbn}, again).ok());
    QVERIFY(again.books.contains(isbn));
    QVERIFY(sameBook(again.books.value(isbn), first.books.value(isbn)));
    QCOMPARE(again.parts.value(isbn), part);
}

void TestMarc::malformed_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");

    const auto record = [](const QByteArray &fields) {
        return QByteArray(
                   R"({"nextPage":"","bibs":[{"id":1,"marc":{"leader":"x","fields":[{"020":{"subfields":[{"a":"9788374712347"}]}},)")
               + fields + "]}}]}";
    };
    const QString at = QStringLiteral("bibs[0].marc.fields[1]");
    const QByteArray manga = fixture(QStringLiteral("manga-original-in-246.json"));

    QTest::newRow("empty body") << QByteArray() << QString() << QStringLiteral("not JSON");
    QTest::newRow("truncated") << manga.left(manga.size() / 2) << QString() << QStringLiteral("not JSON");
    QTest::newRow("top-level list") << QByteArray("[]") << QString() << QStringLiteral("must be an object, not a list");
    QTest::newRow("top-level text") << QByteArray("\"bibs\"") << QString() << QStringLiteral("must be an object");
    QTest::newRow("HTML") << QByteArray("<html><body>502 Bad Gateway</body></html>") << QString()
                          << QStringLiteral("not JSON");
    QTest::newRow("no bibs") << QByteArray(R"({"nextPage":""})") << QStringLiteral("bibs") << QStringLiteral("missing");
    QTest::newRow("bibs an object") << QByteArray(R"({"bibs":{}})") << QStringLiteral("bibs")
                                    << QStringLiteral("must be a list, not an object");
    QTest::newRow("bib a number") << QByteArray(R"({"bibs":[1]})") << QStringLiteral("bibs[0]")
                                  << QStringLiteral("must be an object, not a number");
    QTest::newRow("marc a list") << QByteArray(R"({"bibs":[{"marc":[]}]})") << QStringLiteral("bibs[0].marc")
                                 << QStringLiteral("must be an object, not a list");
    QTest::newRow("leader a number") << QByteArray(R"({"bibs":[{"marc":{"leader":5,"fields":[]}}]})")
                                     << QStringLiteral("bibs[0].marc.leader") << QStringLiteral("must be a text");
    QTest::newRow("fields an object") << QByteArray(R"({"bibs":[{"marc":{"fields":{"245":"x"}}}]})")
                                      << QStringLiteral("bibs[0].marc.fields")
                                      << QStringLiteral("must be a list, not an object");
    QTest::newRow("field a text") << record(R"("245")") << at << QStringLiteral("must be an object, not a text");
    QTest::newRow("field value a number") << record(R"({"245":5})") << at + QStringLiteral(".245")
                                          << QStringLiteral("must be a text or an object, not a number");
    QTest::newRow("field value a list") << record(R"({"245":[]})") << at + QStringLiteral(".245")
                                        << QStringLiteral("must be a text or an object, not a list");
    QTest::newRow("ind2 a number") << record(R"({"245":{"ind2":0,"subfields":[]}})") << at + QStringLiteral(".245.ind2")
                                   << QStringLiteral("must be a text");
    QTest::newRow("subfields an object") << record(R"({"245":{"subfields":{"a":"x"}}})")
                                         << at + QStringLiteral(".245.subfields")
                                         << QStringLiteral("must be a list, not an object");
    QTest::newRow("subfield a text") << record(R"({"245":{"subfields":["a"]}})")
                                     << at + QStringLiteral(".245.subfields[0]")
                                     << QStringLiteral("must be an object, not a text");
    QTest::newRow("subfield value a number")
        << record(R"({"245":{"subfields":[{"a":5}]}})") << at + QStringLiteral(".245.subfields[0].a")
        << QStringLiteral("must be a text, not a number");
    QTest::newRow("subfield value an object")
        << record(R"({"245":{"subfields":[{"a":{}}]}})") << at + QStringLiteral(".245.subfields[0].a")
        << QStringLiteral("must be a text, not an object");
    QTest::newRow("control field a number")
        << record(R"({"008":{"subfields":[]}},{"001":7})") << QStringLiteral("bibs[0].marc.fields[2].001")
        << QStringLiteral("must be a text or an object, not a number");
    QTest::newRow("tag of two") << record(R"({"24":"x"})") << at << QStringLiteral("MARC tag");
    QTest::newRow("subfield code of two")
        << record(R"({"245":{"subfields":[{"ab":"x"}]}})") << at + QStringLiteral(".245.subfields[0]")
        << QStringLiteral("subfield code");
    QTest::newRow("in a record not asked for")
        << QByteArray(R"({"bibs":[{"marc":{"fields":[{"020":{"subfields":[{"a":"9788374712347"}]}}]}},)"
                      R"({"marc":{"fields":[{"245":{"subfields":[{"a":true}]}}]}}]})")
        << QStringLiteral("bibs[1].marc.fields[0].245.subfields[0].a") << QStringLiteral("must be a text, not a true");
    QTest::newRow("title of 2 MiB") << record(R"({"245":{"subfields":[{"a":")" + QByteArray(2 * 1024 * 1024, 'x')
                                              + R"("}]}})")
                                    << at + QStringLiteral(".245.subfields[0].a")
                                    << QStringLiteral("longer than 1 MiB");
    QTest::newRow("nested 10,000 deep") << QByteArray(10000, '[') + QByteArray(10000, ']') << QString()
                                        << QStringLiteral("nested deeper");
    QTest::newRow("nested deep inside a record")
        << record(QByteArray(10000, '[') + QByteArray(10000, ']')) << QString() << QStringLiteral("nested deeper");
    QTest::newRow("invalid UTF-8") << record("{\"245\":{\"subfields\":[{\"a\":\"One \xff\xfe Piece\"}]}}") << QString()
                                   << QStringLiteral("not JSON");
    QTest::newRow("lone surrogate") << record(R"({"245":{"subfields":[{"a":"\ud800"}]}})") << QString()
                                    << QStringLiteral("not JSON");
    QTest::newRow("character the catalogue cannot store")
        << record(R"({"245":{"subfields":[{"a":"One \ufffe"}]}})") << QStringLiteral("bibs[0]")
        << QStringLiteral("cannot store");
}

void TestMarc::malformed()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, path);
    QFETCH(QString, message);
    SourceAnswer found;
    const Outcome outcome = Source.read(answer, {Asked, QStringLiteral("8374712341")}, found);
    QVERIFY(outcome.isBadInput());
    QCOMPARE(outcome.path, path);
    QVERIFY2(outcome.error.contains(message), qPrintable(outcome.error));
    QVERIFY(outcome.error.size() < 200);
    QVERIFY(found.books.isEmpty());
    QVERIFY(found.parts.isEmpty());
}

// Any bytes: an answer read or refused, never a crash or a half-read book.
void TestMarc::mutatedAnswers()
{
    const QByteArray base = fixture(QStringLiteral("second-bib-matches.json"));
    const QStringList asked{QStringLiteral("9788366123458"), QStringLiteral("9789660001237")};
    quint32 state = 2463534242u;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    const char tokens[] = "{}[]\",:0a\\ ";
    for (int round = 0; round < 3000; ++round) {
        QByteArray answer = base;
        const int edits = 1 + int(next() % 4);
        for (int e = 0; e < edits; ++e) {
            const int at = int(next() % quint32(answer.size()));
            switch (next() % 4) {
            case 0:
                answer[at] = tokens[next() % (sizeof(tokens) - 1)];
                break;
            case 1:
                answer.remove(at, 1 + int(next() % 16));
                break;
            case 2:
                answer.insert(at, answer.mid(int(next() % quint32(answer.size())), 1 + int(next() % 32)));
                break;
            default:
                answer[at] = char(next());
                break;
            }
        }
        SourceAnswer found;
        const Outcome outcome = Source.read(answer, asked, found);
        QVERIFY(outcome.ok() || outcome.isBadInput());
        if (outcome.isBadInput())
            QVERIFY(found.books.isEmpty());
        QCOMPARE(found.parts.keys().size(), found.books.size());
    }
}

QTEST_GUILESS_MAIN(TestMarc)
#include "tst_marc.moc"

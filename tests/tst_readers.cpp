// Each format's reader called in process through its record, as the import
// calls it: which format a file is taken for, and what the reader makes of
// its values. What the command line does with the books is tested by running
// it (tst_datatool, tst_formats).

#include <QTest>

#include "bookrules/shelves.h"
#include "datatoolrun.h"
#include "formatfiles.h"
#include "formats/goodreads/goodreads.h"
#include "formats/leftbehind.h"
#include "formats/librarything/librarything.h"
#include "testcore.h"
#include "transfer/formats.h"

using namespace qstest;

namespace {

// What a reader made of a file.
struct Read {
    // Holds the books in the order the reader handed them over. After a fault it still has the
    // ones that came before it, which the CSV tests compare as well.
    QVector<BookRecord> books;
    // What stayed behind, of the whole file and of every book.
    LeftBehind left;
    // Kept in the result, not just in readAs, because the reader tallies shelves here through its
    // context and the tests ask for the tally afterwards.
    ShelfFilter shelves;
    // Starts as done so that error() is empty until readAs stores an outcome here.
    Outcome fault = Outcome::done();

    // The fault as "line: message", empty without one.
    QString error() const { return fault.ok() ? QString() : QStringLiteral("%1: %2").arg(fault.line).arg(fault.error); }
};

// Looks the format up by name, runs its reader over the whole file in memory and gathers
// everything it reports in one Read. It never fails by itself: a missing reader and a fault in the
// file both come back in fault, so a test should compare error() before it trusts the books.
Read readAs(const char *format, const QByteArray &utf8, const QStringList &skipShelves = {})
{
    Read read;
    read.shelves = ShelfFilter(skipShelves);
    const FileFormat *f = Formats::named(QLatin1String(format));
    // An unknown name, or a format without a reader, becomes an ordinary fault. The test then
    // fails on its error() comparison with a message instead of calling through a null pointer.
    if (!f || !f->read) {
        read.fault = Outcome::badInput(0, QString(), QStringLiteral("no reader"));
        return read;
    }
    const FormatOptions options;
    // The context ties the reader to this Read: what it records about shelves and about the file
    // as a whole ends up in the members the tests look at.
    ReadContext context{options, read.shelves, read.left};
    // The sink captures the local Read by reference, so it must not be called once readAs has
    // returned. Books and losses are stored while the call runs, and its outcome is stored when it
    // ends.
    read.fault = f->read(
        utf8,
        [&read](const BookRecord &book) {
            read.books << book;
            // Losses of a single book travel with its record, while those of the whole file go
            // straight to the context. Adding the first kind here gives one total per column: a
            // column named by three books adds 3.
            for (const QString &column : book.leftBehind)
                read.left.count(column);
            // True asks for the next book. sinkSaysStop() covers the other answer.
            return true;
        },
        context);
    return read;
}

// Relies on the build defining QS_TEST_DATA as a string literal, because the slash is joined to it
// at compile time.
QByteArray fixture(const char *name) { return readFile(QStringLiteral(QS_TEST_DATA "/") + QLatin1String(name)); }

// Gives the values in the order asked for, one entry per field, so expected lists are matched by
// position. A null value shows as empty text, which is why tests that care about null ask isNull()
// on the field itself.
QStringList fields(const BookRecord &book, std::initializer_list<BookField> which)
{
    QStringList values;
    for (const BookField f : which)
        values << fieldText(book.field(f));
    return values;
}

// The fields the foreign formats fill.
QList<QStringList> mappedFields(const QVector<BookRecord> &books)
{
    // The expected lists in libraryThing() and calibre() follow this order, twelve values per
    // book. Adding or moving a field here means changing each of them.
    QList<QStringList> all;
    for (const BookRecord &book : books)
        all << fields(book, {BookField::Title, BookField::Genre, BookField::Amount, BookField::PublicationDate,
                             BookField::Publisher, BookField::PublicationLanguage, BookField::Description,
                             BookField::ShopName, BookField::PageCount, BookField::Format, BookField::Binding,
                             BookField::Isbn});
    return all;
}

// Each book's authors as "name/specialty", joined by "|".
QStringList authors(const QVector<BookRecord> &books)
{
    // One string per book, even for a book without authors, so the list stays in step with the
    // books.
    QStringList all;
    for (const BookRecord &book : books) {
        QStringList names;
        // Value 0 of an author row is the name and value 2 the specialty. The slash is written
        // even without a specialty, so "Neil Gaiman/" means an author with no role, and a row with
        // neither shows as "/".
        for (const RowValues &row : book.rowsOf(RowKind::Authors))
            names << fieldText(row.value(0)) + QLatin1Char('/') + fieldText(row.value(2));
        all << names.join(QLatin1Char('|'));
    }
    return all;
}

// The title, ISBN and author names (joined by "|") of each book.
QList<QStringList> summaries(const QVector<BookRecord> &books)
{
    // Leaves the specialty out, so a test that cares about roles has to use authors() or look at
    // the row.
    QList<QStringList> all;
    for (const BookRecord &book : books) {
        QStringList names;
        for (const RowValues &row : book.rowsOf(RowKind::Authors))
            names << fieldText(row.value(0));
        all << QStringList{fieldText(book.field(BookField::Title)), fieldText(book.field(BookField::Isbn)),
                           names.join(QLatin1Char('|'))};
    }
    return all;
}

// Each borrow with its book's title: title, person, borrowed, returned, conditions.
QList<QStringList> borrows(const QVector<BookRecord> &books)
{
    // One entry per borrow, not per book: a book never lent adds nothing, and one lent twice
    // appears twice under the same title.
    QList<QStringList> all;
    for (const BookRecord &book : books) {
        for (const RowValues &row : book.rowsOf(RowKind::Borrows)) {
            QStringList values{fieldText(book.field(BookField::Title))};
            // The five values are the person, the two dates and the two conditions, first the one
            // at lending and then the one at return. With the title in front each entry has six
            // strings, and a loan still open has an empty fourth one.
            for (int i = 0; i < 5; ++i)
                values << fieldText(row.value(i));
            all << values;
        }
    }
    return all;
}

using Counts = QMap<QString, int>;

} // namespace

// Qt Test runs the private slots as tests. Where a slot has a partner ending in _data, that
// partner fills a table first and the test then runs once per row. QFETCH finds a column by its
// name and type, so both have to agree with addColumn in the partner.
class ReadersTest : public QObject
{
    Q_OBJECT

private slots:
    void guessing_data();
    void guessing();
    void csv_data();
    void csv();
    void goodreads();
    void libraryThing();
    void libraryThingRoles_data();
    void libraryThingRoles();
    void calibre();
    void calibreComments_data();
    void calibreComments();
    void tellico_data();
    void tellico();
    void tellicoEditedInTellico();
    void sinkSaysStop_data();
    void sinkSaysStop();
};

void ReadersTest::guessing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QString>("format");

    // These openings are shared by several rows, so the same content can be tried under different
    // names and the effect of the name seen alone.
    const QByteArray tellico = "<?xml version=\"1.0\"?>\n<!DOCTYPE tellico>\n<tellico syntaxVersion=\"11\">";
    const QByteArray goodreads = QByteArray(Goodreads::Header) + "\n";
    const QByteArray libraryThing = libraryThingFile({});
    const QByteArray calibre = "\"title\",\"authors\",\"uuid\"\r\n";
    // The content is a complete Goodreads header, yet the extension wins.
    QTest::newRow("a name in .json") << "books.json" << goodreads << "json";
    QTest::newRow("a name in .JSON") << "BOOKS.JSON" << QByteArray("title\n") << "json";
    // The brace alone would mean JSON, so this row too shows the name deciding before the content.
    QTest::newRow("a name in .tc") << "books.tc" << QByteArray("{") << "tellico";
    // The extension says nothing here. The four bytes that open a zip archive are what make it
    // Tellico.
    QTest::newRow("a zip archive") << "books.zip" << QByteArray("PK\x03\x04 rest") << "tellico";
    QTest::newRow("a <tellico> root") << "books.xml" << tellico << "tellico";
    // The root is known by its local name, whatever namespace prefix stands before it.
    QTest::newRow("a prefixed root") << "-" << QByteArray("<tc:tellico xmlns:tc=\"x\">") << "tellico";
    // XML as such is not enough: with another root nothing matches, and the guess falls through to
    // CSV.
    QTest::newRow("another root") << "books.xml" << QByteArray("<?xml version=\"1.0\"?><books/>") << "csv";
    QTest::newRow("Goodreads' header") << "export.csv" << goodreads << "goodreads";
    // The three bytes are the UTF-8 byte order mark, which must not hide the header behind it.
    QTest::newRow("Goodreads' header after a mark") << "export.csv"
                                                    << "\xEF\xBB\xBF" + goodreads << "goodreads";
    QTest::newRow("LibraryThing's header") << "export.tsv" << libraryThing << "librarything";
    QTest::newRow("calibre's names") << "books.csv" << calibre << "calibre";
    // Differs from the row before by the missing uuid column. Our own CSV may have title and
    // authors too, so those names alone must not be taken for calibre.
    QTest::newRow("calibre's names without a mark of calibre")
        << "books.csv" << QByteArray("\"title\",\"authors\"\r\n") << "csv";
    QTest::newRow("an object") << "-" << QByteArray("{\"books\": []}") << "json";
    QTest::newRow("an object after white space") << "in.txt" << QByteArray(" \r\n\t{") << "json";
    // JSON is recognised by an opening brace, and an array does not have one.
    QTest::newRow("an array") << "in.txt" << QByteArray("[{}]") << "csv";
    QTest::newRow("our own csv") << "in.txt" << QByteArray("title,authors\nT,A\n") << "csv";
    QTest::newRow("nothing") << "in.txt" << QByteArray() << "csv";
}

// The order is the one the import has always guessed in: a name decides
// before the content, then Tellico's signature, the programs' headers, and
// JSON's brace; anything else is CSV.
void ReadersTest::guessing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    QFETCH(QString, format);
    // Compared by the format's name, the same kind of name that readAs() looks up.
    QCOMPARE(QLatin1String(Formats::guess(name, start).name), format);
}

void ReadersTest::csv_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error"); // empty when the file is read
    QTest::addColumn<QList<QStringList>>("books");

    const QByteArray header = "title,isbn,authors\n";
    // A doubled quote inside a quoted field stands for one quote.
    QTest::newRow("quotes") << header + "\"He said \"\"hi\"\"\",1,\"A \"\"B\"\" C\"\n"
                            << QString() << QList<QStringList>{{"He said \"hi\"", "1", "A \"B\" C"}};
    // Inside quotes commas and line breaks are text, and CRLF is kept as it is, not turned into a
    // plain line feed. The authors cell is split after reading: "P; Q" gives two authors, shown as
    // "P|Q".
    QTest::newRow("line breaks and commas")
        << header + "\"a, b\nc\",\"x,y\",\"P; Q\"\n\"d\r\ne\",2,R\n"
        << QString() << QList<QStringList>{{"a, b\nc", "x,y", "P|Q"}, {"d\r\ne", "2", "R"}};
    // Nothing is trimmed, neither the spaces nor the tab, and not in an author's name either.
    QTest::newRow("spaces kept") << header + " A ,\t1, X \n" << QString() << QList<QStringList>{{" A ", "\t1", " X "}};
    QTest::newRow("header in capitals") << QByteArray("Title,ISBN,Authors\nA,1,X\n") << QString()
                                        << QList<QStringList>{{"A", "1", "X"}};
    // Columns are found by name, not by position, and one that is left out reads as empty.
    QTest::newRow("columns in any order, some left out")
        << QByteArray("authors,title\nX,A\n") << QString() << QList<QStringList>{{"A", "", "X"}};
    // Were the mark left on the first name, "title" would no longer match and the file would be
    // refused for an unknown column.
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + header + "A,1,X\n"
                                     << QString() << QList<QStringList>{{"A", "1", "X"}};
    QTest::newRow("CRLF") << QByteArray("title,isbn,authors\r\nA,1,X\r\nB,2,Y\r\n") << QString()
                          << QList<QStringList>{{"A", "1", "X"}, {"B", "2", "Y"}};
    QTest::newRow("no line break at the end") << header + "A,1,X" << QString() << QList<QStringList>{{"A", "1", "X"}};
    // A file without books is no fault.
    QTest::newRow("header only") << header << QString() << QList<QStringList>{};
    // As a spreadsheet program set up for Polish saves it again.
    QTest::newRow("semicolons") << QByteArray("title;isbn;authors\n\"a, b\";1;X, Y\n") << QString()
                                << QList<QStringList>{{"a, b", "1", "X, Y"}};
    // The separator has to be recognised although a byte order mark and a quote come before the
    // first name.
    QTest::newRow("quoted header with semicolons")
        << QByteArray("\xEF\xBB\xBF\"title\";\"isbn\";\"authors\"\r\n\"A\";\"1\";\"X\"\r\n") << QString()
        << QList<QStringList>{{"A", "1", "X"}};
    // The header settles the separator for the whole file, so the comma in "A,a" is plain text
    // here.
    QTest::newRow("tabs") << QByteArray("title\tisbn\tauthors\nA,a\t1\tX\n") << QString()
                          << QList<QStringList>{{"A,a", "1", "X"}};
    // With a single name the header shows no separator, and a semicolon further down must not be
    // taken for one: the row stays one value.
    QTest::newRow("one column") << QByteArray("title\nA;a\n") << QString() << QList<QStringList>{{"A;a", "", ""}};
    QTest::newRow("short row") << header + "A,1,X\nB,2\n"
                               << "3: 2 fields where the header has 3" << QList<QStringList>{{"A", "1", "X"}};
    QTest::newRow("long row") << header + "A,1,X,extra\n"
                              << "2: 4 fields where the header has 3" << QList<QStringList>{};
    QTest::newRow("line numbers count blank and quoted lines")
        << header + "\n\"A\nA\",1,X\n\nB\n"
        << "6: 1 field where the header has 3" << QList<QStringList>{{"A\nA", "1", "X"}};
    QTest::newRow("quote never closed") << header + "A,1,X\n\"B,2,Y\nC,3,Z\n"
                                        << "3: a quoted field is never closed" << QList<QStringList>{{"A", "1", "X"}};
    // Quoting counts only when it opens the field. A quote after other text is refused rather than
    // kept as a character.
    QTest::newRow("quote inside a field")
        << header + "A,1,X\nB\"b,2,Y\n"
        << "3: malformed quoting: a quote inside an unquoted field, or text after a closing quote"
        << QList<QStringList>{{"A", "1", "X"}};
    QTest::newRow("text after a closing quote")
        << header + "\"A\"a,1,X\n"
        << "2: malformed quoting: a quote inside an unquoted field, or text after a closing quote"
        << QList<QStringList>{};
    // A misspelt column stops the file at its header, before any book is read, so its values
    // cannot be lost unnoticed.
    QTest::newRow("unknown column") << QByteArray("title,titel\nA,B\n") << "1: unknown column \"titel\""
                                    << QList<QStringList>{};
    // The three bytes are valid UTF-8 for U+FFFF, so decoding succeeds and it is the check of the
    // value that refuses the row.
    QTest::newRow("U+FFFF") << header + "A\xEF\xBF\xBF,1,X\n"
                            << "2: a value holds characters the catalogue cannot store exactly (an unpaired "
                               "surrogate, U+FFFE or U+FFFF)"
                            << QList<QStringList>{};
}

// The books before a fault have gone to the import already, which takes
// them back.
void ReadersTest::csv()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QFETCH(QList<QStringList>, books);
    const Read read = readAs("csv", file);
    // The error comes first because a failed QCOMPARE leaves the test: an unexpected fault is then
    // reported by its message, not as a difference in the books.
    QCOMPARE(read.error(), error);
    QCOMPARE(summaries(read.books), books);
}

void ReadersTest::goodreads()
{
    const Read read = readAs("goodreads", goodreadsExport());
    QCOMPARE(read.error(), QString());
    // Nine values per book in the order asked for below, which is not the order of mappedFields().
    // Genre comes last and is empty throughout, since the bookshelves are not turned into genres
    // but counted as left behind.
    const QList<QStringList> expected{
        {"The Hunger Games (The Hunger Games, #1)", "2", "2008", "Scholastic Press", "Tense.\nWould read again, twice.",
         "374", "Hardcover", "9780439023481", ""},
        {"Good Omens", "0", "2006", "Workman", "", "412", "Paperback", "", ""},
        {"Dune", "1", "1990", "Ace", "", "535", "Mass Market Paperback", "0441172717", ""},
    };
    QList<QStringList> books;
    for (const BookRecord &book : read.books)
        books << fields(book, {BookField::Title, BookField::Amount, BookField::PublicationDate, BookField::Publisher,
                               BookField::Description, BookField::PageCount, BookField::Binding, BookField::Isbn,
                               BookField::Genre});
    QCOMPARE(books, expected);
    QCOMPARE(authors(read.books),
             QStringList({"Suzanne Collins/", "Terry Pratchett/|Neil Gaiman/|Stroud Smith/", "Frank Herbert/"}));
    // A book starts on the line after the line breaks of the one before.
    QCOMPARE(read.books[2].line, 5);
    // A 0 rating or read count is no value; the ISBN-10 of the ISBN-13 is no loss.
    QCOMPARE(read.left.fields(), (Counts{{"Average Rating", 3},
                                         {"Bookshelves", 1},
                                         {"Date Added", 3},
                                         {"Date Read", 1},
                                         {"Exclusive Shelf", 3},
                                         {"My Rating", 2},
                                         {"Original Publication Year", 3},
                                         {"Read Count", 2}}));
    // No shelves to skip were given to readAs(). The filter still tallies the to-read shelf, apart
    // from the count of the Exclusive Shelf column above.
    QCOMPARE(read.shelves.waitingShelves(), (Counts{{"to-read", 1}}));
}

// Runs over a saved file with Polish and French text, several authors with roles, loans and a
// description of more than one paragraph, so that encoding, quotes and inner white space are
// checked along with the mapping.
void ReadersTest::libraryThing()
{
    const Read read = readAs("librarything", fixture("librarything.tsv"));
    QCOMPARE(read.error(), QString());
    const QList<QStringList> expected{
        {"Solaris", "science fiction; polska; klasyka", "1", "2002", "Kraków : Wydawnictwo Literackie, 2002", "Polish",
         "Ocean myśli.\nKelvin wraca na stację.", "Księgarnia „Matras”", "340", "20 x 13 cm", "Paperback",
         "8308031935"},
        {"Good Omens", "humour; fantasy", "0", "2006", "Workman (2006), Paperback", "English",
         "Zabawna.\nPolecam, choć to nie Lem.", "", "412", "", "Paperback", "0060853980"},
        {"Pan Tadeusz, czyli ostatni zajazd na Litwie", "poezja; epopeja", "2", "1955", "Warszawa : Czytelnik, 1955",
         "Polish; English", "Wydanie z ilustracjami „Andriollego”.\n\nPrezent od babci;\tna półce w salonie.",
         "Antykwariat „Pod Globusem”", "452", "", "Hardcover", ""},
        {"Le \"Petit\" Prince", "", "1", "1999", "Gallimard (1999), Poche", "French", "", "", "96", "", "Paperback",
         "2070291340"},
    };
    QCOMPARE(mappedFields(read.books), expected);
    QCOMPARE(authors(read.books),
             QStringList({"Stanisław Lem/", "Terry Pratchett/|Neil Gaiman/",
                          "Adam Mickiewicz/|Michał Elwiro Andriolli/Illustrator|Stanisław Pigoń/Editor",
                          "Antoine de Saint-Exupéry/"}));
    // Two of the four books were lent. The second loan has a return date, the first is still open.
    const QList<QStringList> lent{
        {"Solaris", "Zofia Żółkiewska", "2024-04-12", "", "", ""},
        {"Pan Tadeusz, czyli ostatni zajazd na Litwie", "Jan Brzęczyszczykiewicz", "2023-01-05", "2023-02-01", "", ""}};
    QCOMPARE(borrows(read.books), lent);
    // LibraryThing's own record numbers and sort helpers are no loss; the
    // rest is counted. A second loan status beside a borrow is no loss either.
    QCOMPARE(read.left.fields(), (Counts{{"Collections", 4},
                                         {"Entry Date", 4},
                                         {"ISBNs", 1},
                                         {"Original Languages", 1},
                                         {"Physical Description", 1},
                                         {"Rating", 1},
                                         {"Subjects", 1},
                                         {"Summary", 4}}));
    // Shelves come from the collections here. The column is also counted as left behind for each
    // of the four books, so the two tallies overlap on purpose of neither being a subset to
    // subtract.
    QCOMPARE(read.shelves.waitingShelves(), (Counts{{"To read", 1}, {"Wishlist", 1}}));
}

void ReadersTest::libraryThingRoles_data()
{
    QTest::addColumn<QString>("primaryRole");
    QTest::addColumn<QString>("secondaryRoles");
    QTest::addColumn<QString>("expected"); // as authors() shows them
    // The match ignores case and surrounding spaces, as "TŁUMACZ " shows, and takes the English
    // and the Polish word alike. Each becomes the one spelling "tłumacz".
    QTest::newRow("translators in English and Polish")
        << "Author"
        << "Translator|tłumacz|TŁUMACZ "
        << "Stanisław Lem/|Jan Błoński/tłumacz|Anna Nowak/tłumacz|Ewa Kot/tłumacz";
    // Author in any case, with or without spaces around it, gives no role. "Authors" is a
    // different word and is kept.
    QTest::newRow("plain authors have no role") << " author "
                                                << "Author|AUTHOR|Authors"
                                                << "Stanisław Lem/|Jan Błoński/|Anna Nowak/|Ewa Kot/Authors";
    // The primary role goes through the same rule as the others. The list ends in a separator, so
    // the third secondary author has an empty role and not a missing one.
    QTest::newRow("a translator first") << " translator"
                                        << "Illustrator|Editor|"
                                        << "Stanisław Lem/tłumacz|Jan Błoński/Illustrator|Anna Nowak/Editor|Ewa Kot/";
    // The whole value has to match: a year after the word, a plural or another noun keeps the role
    // as written.
    QTest::newRow("other roles as given") << ""
                                          << "Translator (1961)|Przekład|Translators"
                                          << "Stanisław Lem/|Jan Błoński/Translator (1961)|Anna Nowak/Przekład|"
                                             "Ewa Kot/Translators";
}

// LibraryThing's translator role is the catalogue's translator, whatever
// the language of the pages it came from; its plain author is stored with no
// role, as the other formats store authors; other roles stay as they are.
void ReadersTest::libraryThingRoles()
{
    QFETCH(QString, primaryRole);
    QFETCH(QString, secondaryRoles);
    QFETCH(QString, expected);
    // Takes the header from the reader's own constant, so the test file keeps the right columns
    // and count when that constant changes.
    const QStringList header = QString::fromUtf8(LibraryThing::Header).split(QLatin1Char('\t'));
    QStringList cells;
    // Every column needs a cell, empty or not, so that the row is as long as the header.
    for (int i = 0; i < header.size(); ++i)
        cells << QString();
    // Cells are placed by column name. The names must be spelt exactly as in the header, because
    // indexOf gives -1 for one it does not find.
    cells[header.indexOf("Title")] = QStringLiteral("Solaris");
    cells[header.indexOf("Primary Author")] = QString::fromUtf8("Lem, Stanisław");
    cells[header.indexOf("Primary Author Role")] = primaryRole;
    // Names and roles are paired by position: the first role belongs to Błoński, the second to
    // Nowak, the third to Kot. Names go in with the surname first and are expected back with it
    // last.
    cells[header.indexOf("Secondary Author")] = QString::fromUtf8("Błoński, Jan|Nowak, Anna|Kot, Ewa");
    cells[header.indexOf("Secondary Author Roles")] = secondaryRoles;
    const Read read = readAs("librarything", (header.join(QLatin1Char('\t')) + QLatin1Char('\n')
                                              + cells.join(QLatin1Char('\t')) + QLatin1Char('\n'))
                                                 .toUtf8());
    QCOMPARE(read.error(), QString());
    QCOMPARE(authors(read.books), QStringList{expected});
}

void ReadersTest::calibre()
{
    const Read read = readAs("calibre", fixture("calibre.csv"));
    QCOMPARE(read.error(), QString());
    // Amount, the third value, is empty for each book, and so are the shop, the page count, the
    // format and the binding. Language codes such as "pol" stay as codes, and the hyphens of an
    // ISBN are kept.
    const QList<QStringList> expected{
        {"Solaris", "science fiction; polska", "", "2002", "Wydawnictwo Literackie", "pol",
         "Ocean myśli.\nKelvin & Snaut wracają.\nKoniec.", "", "", "", "", "9788308031933"},
        {"Good Omens", "humour; fantasy", "", "", "Workman", "eng", "", "", "", "", "", "0060853980"},
        {"Válka s mloky", "satira; sci-fi; klasika", "", "1936", "Fr. Borový", "ces; deu",
         "Salamandry mloci <3 \"Válka\"\nDruhý odstavec.", "", "", "", "", "978-80-7390-123-5"},
    };
    QCOMPARE(mappedFields(read.books), expected);
    QCOMPARE(authors(read.books), QStringList({"Stanisław Lem/", "Terry Pratchett/|Neil Gaiman/",
                                               "Karel Čapek/|Jerzy Żuławski/|Jiří Šťastný/"}));
    QVERIFY(borrows(read.books).isEmpty());
    QCOMPARE(read.left.fields(), (Counts{{"cover", 1},
                                         {"formats", 1},
                                         {"identifiers", 1},
                                         {"rating", 2},
                                         {"series", 1},
                                         {"series_index", 1},
                                         {"size", 1},
                                         {"timestamp", 3}}));
    // No shelf is tallied from this file, so the total is zero.
    QCOMPARE(read.shelves.waiting(), 0);
}

void ReadersTest::calibreComments_data()
{
    QTest::addColumn<QString>("comments");
    QTest::addColumn<QString>("description");

    // A break appears between the paragraphs, with none at either end and none for the div around
    // them.
    QTest::newRow("paragraphs") << "<div><p>Pierwszy.</p><p>Drugi.</p></div>"
                                << "Pierwszy.\nDrugi.";
    QTest::newRow("line breaks") << "a<br/>b<br>c<BR />d"
                                 << "a\nb\nc\nd";
    // Breaks are not merged: two in a row leave an empty line.
    QTest::newRow("blank line") << "a<br/><br/>b"
                                << "a\n\nb";
    // Decimal 261 is ą and hexadecimal 142 is ł. A named reference outside the ones the reader
    // knows, here &copy;, stays as written instead of being dropped.
    QTest::newRow("references") << "x &lt; y &amp;&amp; &quot;z&quot; &#261;&#x142; &copy;"
                                << "x < y && \"z\" ął &copy;";
    QTest::newRow("inline tags go") << "<p><b>Bold</b> and <a href=\"x\">link</a></p>"
                                    << "Bold and link";
    // A "<" followed by a space opens no tag and a lone ampersand is no reference, so text that
    // merely looks a little like markup comes through whole.
    QTest::newRow("plain text stays") << "3 < 4 & 5 > 2"
                                      << "3 < 4 & 5 > 2";
    QTest::newRow("list items") << "<ul><li>jeden</li><li>dwa</li></ul>"
                                << "jeden\ndwa";
}

void ReadersTest::calibreComments()
{
    QFETCH(QString, comments);
    QFETCH(QString, description);
    // A file of one book in which nothing but the comments changes from row to row.
    const Read read = readAs("calibre", CalibreHeader + calibreRow("A", "T", "", comments));
    QCOMPARE(read.error(), QString());
    // Has to pass before the next line, which takes the first book by index.
    QCOMPARE(read.books.size(), 1);
    QCOMPARE(fieldText(read.books[0].field(BookField::Description)), description);
}

void ReadersTest::tellico_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("isbn"); // of the first book, which Tellico writes with hyphens
    // Written by hand: with the dates of entries and a loan of a missing
    // entry, both of which Tellico drops when it saves.
    QTest::addColumn<bool>("handmade");

    // Both files hold the same four books, so one set of expectations serves them. They differ in
    // how the first ISBN is written and in the losses found in the handmade file alone.
    QTest::newRow("plain XML in Tellico's shape") << "library.xml"
                                                  << "8308015379" << true;
    QTest::newRow(".tc saved by Tellico") << "saved-by-tellico.tc"
                                          << "83-08-01537-9" << false;
}

// Tellico's fields, its subtitle, its authors and its loans as the catalogue
// keeps them; what has no place in the catalogue is counted.
void ReadersTest::tellico()
{
    QFETCH(QString, file);
    QFETCH(QString, isbn);
    QFETCH(bool, handmade);
    const Read read = readAs("tellico", readFile(QStringLiteral(QS_TELLICO_DATA "/") + file));
    QCOMPARE(read.error(), QString());
    // Title and subtitle arrive as one title, joined by a colon and a space.
    const QString tadeusz = QStringLiteral("Pan Tadeusz: czyli Ostatni zajazd na Litwie");
    QCOMPARE(summaries(read.books),
             (QList<QStringList>{{"Cyberiada: Bajki robotów", isbn, "Stanisław Lem"},
                                 {"Dobry omen", "", "Terry Pratchett|Neil Gaiman|Jacek Drewnowski"},
                                 {tadeusz, "", "Adam Mickiewicz"},
                                 {"Příliš hlučná samota", "80-202-0105-X", "Bohumil Hrabal"}}));
    QCOMPARE(fields(read.books[0],
                    {BookField::Genre, BookField::PublicationDate, BookField::Publisher, BookField::PublicationLanguage,
                     BookField::Description, BookField::PageCount, BookField::Binding}),
             (QStringList{"Science Fiction; Satyra", "1965", "Wydawnictwo Literackie", "Polski",
                          "Pierwsze wydanie.\nStan: bardzo dobry & kompletny, z obwolutą.\nKupiona w Łodzi", "324",
                          "Hardback"}));
    QCOMPARE(fields(read.books[1],
                    {BookField::Genre, BookField::PublicationDate, BookField::Publisher, BookField::PublicationLanguage,
                     BookField::Description, BookField::PageCount, BookField::Binding}),
             (QStringList{"Fantasy", "1997", "Prószyński i S-ka", "Polski; English",
                          "Koniec świata w sobotę.\n\nAnioł Azirafal i demon Crowley.", "368", "Paperback"}));
    QCOMPARE(fieldText(read.books[2].field(BookField::Description)),
             QStringLiteral("Litwo! Ojczyzno moja! ty jesteś jak zdrowie;\nIle cię trzeba cenić, ten tylko się "
                            "dowie,\nKto cię stracił."));
    // Tellico's edition is an edition row of its own.
    QCOMPARE(read.books[1].rowsOf(RowKind::Editions).size(), 1);
    // Value 3 of the edition row holds the edition's text. The size check just before makes sure
    // there is a row to index.
    QCOMPARE(fieldText(read.books[1].rowsOf(RowKind::Editions)[0][3]), QStringLiteral("2nd"));
    // A loan is a borrow not yet returned; its note is the condition it went out in.
    QCOMPARE(borrows(read.books),
             (QList<QStringList>{
                 {"Cyberiada: Bajki robotów", "Zofia Żółkiewska", "2024-04-12", "", "Oddać przed świętami", ""},
                 {"Dobry omen", "Jan Nowak", "2024-05-03", "", "", ""},
             }));
    // The translator is an author row in a translator's role.
    QCOMPARE(fieldText(read.books[1].rowsOf(RowKind::Authors)[2][2]), QStringLiteral("tłumacz"));
    // These losses are found in both files. The handmade one adds its own below.
    Counts left{{"cytat", 2}, {"keyword", 2}, {"loan dueDate", 1}, {"rating", 1}, {"signed", 1}};
    // The dates count 4 each, once per book. The loan of an entry that is not in the file is
    // counted here and gives no borrow, which is why the list above has two and not three.
    if (handmade)
        left.insert({{"cdate", 4}, {"loans of entries not in the file", 1}, {"mdate", 4}});
    QCOMPARE(read.left.fields(), left);
}

// The file our export made, opened in Tellico 3.4.6, changed there (the
// title, an author added, the ISBN) and saved: Tellico's changes come in,
// and every value Tellico did not touch is as it was, NULL included.
void ReadersTest::tellicoEditedInTellico()
{
    const Read read = readAs("tellico", readFile(QStringLiteral(QS_TELLICO_DATA "/edited-in-tellico.tc")));
    QCOMPARE(read.error(), QString());
    QCOMPARE(read.books.size(), 1);
    const BookRecord &book = read.books[0];
    // The description keeps its tags, its reference and its CRLF exactly. Unlike calibre's
    // comments, this text is not treated as HTML.
    QCOMPARE(fields(book, {BookField::Title, BookField::Genre, BookField::PublicationDate, BookField::Publisher,
                           BookField::PublicationLanguage, BookField::Description, BookField::PageCount,
                           BookField::Binding, BookField::Isbn}),
             (QStringList{"Solaris (wydanie drugie)", "sf; classic", "1961", "MON", "pl",
                          "Line1\nLine2 <b>&amp;</b>\r\nend", "204", "Hardback", "978-83-08-04979-2"}));
    // Asked of the field itself, because fields() would show null and empty text alike.
    QVERIFY(book.field(BookField::OriginalTitle).isNull());
    // The last author row has neither name nor role and shows as "/". It must survive the trip as
    // a row and not be dropped as empty.
    QCOMPARE(authors(read.books), QStringList{"Stanisław Lem/|Jan Błoński/|/"});
    QVERIFY(book.rowsOf(RowKind::Authors)[0][2].isNull());
    // The finished loan comes back too, with its return date and the condition at return, next to
    // the one still open.
    QCOMPARE(borrows(read.books), (QList<QStringList>{
                                      {"Solaris (wydanie drugie)", "Zofia Żółć", "2024-04-12", "", "good", ""},
                                      {"Solaris (wydanie drugie)", "Jan", "2023-01-01", "2023-02-01", "", "bad"},
                                  }));
}

// One row per format that has a reader tested here. Each file needs a second book, since with a
// single one a reader that ignored the refusal would still hand over just one.
void ReadersTest::sinkSaysStop_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("file"); // of two books or more

    QTest::newRow("csv") << "csv" << QByteArray("title,isbn,authors\nA,1,X\nB,2,Y\n");
    QTest::newRow("json") << "json"
                          << QByteArray(R"({"format": {"name": "quillstack-data", "version": 1}, "books": [)"
                                        R"({"title": "A"}, {"title": "B"}]})");
    QTest::newRow("goodreads") << "goodreads" << goodreadsExport();
    QTest::newRow("librarything") << "librarything" << libraryThingFile({{{"Title", "A"}}, {{"Title", "B"}}});
    QTest::newRow("calibre") << "calibre" << CalibreHeader + calibreRow("X", "A", "1") + calibreRow("Y", "B", "2");
    // The second Tellico row adds a comment of 1 << 20 spaces, 1048576 bytes, after the root
    // element. XML allows a comment there, so the file grows past the limit while its books stay
    // the same.
    const QByteArray tellico = readFile(QStringLiteral(QS_TELLICO_DATA "/library.xml"));
    QTest::newRow("tellico") << "tellico" << tellico;
    // Past a megabyte the file is taken apart on a thread of its own.
    QTest::newRow("tellico, read ahead") << "tellico" << tellico + "<!--" + QByteArray(1 << 20, ' ') + "-->\n";
}

// The reading ends at the book the sink refuses, and says it was stopped:
// neither done, nor a fault of the file that the import would report.
void ReadersTest::sinkSaysStop()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, file);
    const FileFormat *f = Formats::named(format);
    // Checked first, because the call below goes through both pointers.
    QVERIFY(f && f->read);
    const FormatOptions options;
    // The context needs a filter and a tally, but this test looks at neither afterwards.
    ShelfFilter shelves;
    LeftBehind left;
    ReadContext context{options, shelves, left};
    int handed = 0;
    const Outcome read = f->read(
        file,
        [&handed](const BookRecord &) {
            // Counts before refusing, so the refused book itself is the 1 expected below. A reader
            // that went on would make it 2 or more.
            ++handed;
            return false;
        },
        context);
    // The code tells a stop from a fault, and the empty error shows that there is no message for
    // the import to pass on.
    QCOMPARE(read.code, Outcome::Stopped);
    QCOMPARE(read.error, QString());
    QCOMPARE(handed, 1);
}

// Starts the tests without a GUI application, so no display is needed. The include after it brings
// in the meta-object code that Q_OBJECT requires for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(ReadersTest)
#include "tst_readers.moc"

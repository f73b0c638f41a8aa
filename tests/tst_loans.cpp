// Who has which book, and what the catalogue holds: the loans and the
// statistics, read from a small catalogue through the library, and a few
// runs of the quillstack-data command as a user runs it.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <functional>

#include "bookrules/keyfolder.h"
#include "bookrules/loosedate.h"
#include "bookrules/matchkey.h"
#include "catalogue/bookrecord.h"
#include "catalogue/connection.h"
#include "datatoolrun.h"
#include "reports/loans.h"
#include "reports/stats.h"
#include "reports/terminalcolumns.h"
#include "testcore.h"

using namespace qstest;

namespace {

using Run = DataRun;

// Runs the command with the day it takes for today set through QUILLSTACK_TODAY, so that days out
// do not change with the clock. The default is the same day as Today below: commandsOnlyRead
// compares the command's output byte for byte with what the library makes for Today, so the two
// must change together.
Run runData(const QStringList &arguments, const QByteArray &today = "2024-03-15")
{
    DataInput in;
    in.environment.insert(QStringLiteral("QUILLSTACK_TODAY"), QString::fromLatin1(today));
    return runDataTool(arguments, in);
}

// A short name for fileDigest, used to show that a command left the bytes of the catalogue as they
// were.
QByteArray digest(const QString &name) { return fileDigest(name); }

// The expected numbers of days count from this day. For example 12 May 2012 to 12 May 2024 is 4383
// days, and 15 March lies 58 days before that, which gives the 4325 found in several tests.
const QDate Today(2024, 3, 15);

// A date that lies exactly that many days before Today, in a form daysSince reads: daysAgo(30) is
// 2024-02-14, counted back over the leap day of 2024.
QString daysAgo(int days) { return Today.addDays(-days).toString(QStringLiteral("yyyy-MM-dd")); }

// A borrow row: person, date borrowed, date of return, conditions.
int addBorrow(CheckDb &db, int book, const QString &person, const QString &borrowed, const QString &returned = {})
{
    // Returns what addRow returns; the tests take it as the new row's id and 0 as failure. Without
    // a return date the loan is open. The condition is fixed to "dobry", so a test that needs
    // another one calls addRow itself, as tableFitsATerminal does.
    return addRow(db, QStringLiteral("qskb"), book, {person, borrowed, returned, QStringLiteral("dobry"), {}});
}

// The third value, left empty here, is the one translatorsAreNoAuthors fills with a role such as
// "tłumacz". Rows added here therefore count as authors in the ranking.
int addAuthor(CheckDb &db, int book, const QString &name)
{
    return addRow(db, QStringLiteral("qska"), book, {name, QStringLiteral("polska"), {}, {}});
}

// The columns of a book that the reports look at. An empty ISBN puts the book among those without
// one, and the default year places it in the decade 1990, which polishReports expects for its two
// books.
QVariantMap book(const QString &title, const QString &isbn, const QString &year = QStringLiteral("1999"))
{
    return {{QStringLiteral("tytul"), title}, {QStringLiteral("ISBN"), isbn}, {QStringLiteral("rok_wyd"), year}};
}

// The catalogue as the commands read it: read-only, in one read transaction.
Outcome readCatalogue(const std::function<Outcome(CatalogueConnection &)> &read)
{
    // The connection lives for one call only, so a test may change the catalogue and read again,
    // and gets what is stored then.
    CatalogueConnection db(QStringLiteral("qskmain.db"), CatalogueConnection::Access::ReadOnly,
                           std::chrono::seconds(2));
    const Outcome begun = db.begin();
    // The read runs only inside a transaction that did begin. Otherwise the outcome of begin()
    // goes back, and the caller reports its error as it would a failed read.
    return begun.ok() ? read(db) : begun;
}

// The loans as the library lists them on Today. Without a value for olderThan there is no limit,
// which is not the same as 0: a limit of 0 leaves out loans of today and those whose date does not
// read.
LoanList loansOf(std::optional<int> olderThan = std::nullopt)
{
    LoanList list;
    const Outcome read = readCatalogue([&](CatalogueConnection &db) { return readLoans(db, Today, olderThan, list); });
    // QVERIFY2 returns without a value and so cannot stand in a function that returns a list.
    // qFail marks the test as failed but does not leave the function, so the caller goes on with
    // whatever the list holds.
    if (!read.ok())
        QTest::qFail(qPrintable(QStringLiteral("reading the loans: ") + read.error), __FILE__, __LINE__);
    return list;
}

// The counterpart of loansOf for the statistics, and a failed read is reported the same way: the
// test is marked as failed and goes on with the statistics as they are.
CatalogueStats statsOf()
{
    CatalogueStats stats;
    const Outcome read = readCatalogue([&](CatalogueConnection &db) { return gatherStats(db, stats); });
    if (!read.ok())
        QTest::qFail(qPrintable(QStringLiteral("reading the statistics: ") + read.error), __FILE__, __LINE__);
    return stats;
}

// Keeps the order of the list, so comparing the ids checks the sorting as well as the choice of
// loans.
QList<qint64> idsOf(const LoanList &list)
{
    QList<qint64> ids;
    for (const Loan &l : list.loans)
        ids << l.id;
    return ids;
}

// A lending register as years of use leave it: open and returned loans,
// rows added with New and never filled, dates typed every which way.
struct Register {
    // The ids of the borrow rows, named after what sets each row apart. They start at 0, which
    // makeRegister takes as a row that was not added.
    int old = 0, recent = 0, spacesReturned = 0, undated = 0, undatedToo = 0, returned = 0, blankPerson = 0,
        emptyPerson = 0, orphan = 0;
};

// Adds the rows in an order that is not that of their dates, so that a list left in id order would
// not pass as sorted. On Today the dated open loans are out 4325, 30 and 14 days. Returns false as
// soon as the catalogue or a book cannot be made, or when a borrow row got no id.
bool makeRegister(Register &r)
{
    if (!makeCatalogue())
        return false;
    CheckDb db;
    if (!addBook(db, 1, book(QStringLiteral("Przedwiośnie"), QStringLiteral("83-07-00001-1")))
        || !addBook(db, 2, book(QStringLiteral("Lalka"), QStringLiteral("978-83-240-0001-0"))))
        return false;
    // A text with a year in it that still does not read as a date. The loan stays in the list but
    // has no days out.
    r.undated = addBorrow(db, 1, QStringLiteral("Zofia Wiśniewska"), QStringLiteral("wiosna 2020"));
    r.recent = addBorrow(db, 1, QStringLiteral("Jerzy Nowak"), QStringLiteral("1.3.2024"));
    r.returned =
        addBorrow(db, 2, QStringLiteral("Olga Mazur"), QStringLiteral("2020-01-05"), QStringLiteral("2020-02-01"));
    // Blanks in the person, the date and the return date: the row holds no person, so it is not a
    // loan.
    r.blankPerson = addBorrow(db, 2, QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "));
    r.old = addBorrow(db, 2, QStringLiteral("Łukasz Dąbrowski"), QStringLiteral("12.05.2012"));
    // Only spaces as the date of return count as not returned, so this loan is open, 30 days out
    // on Today.
    r.spacesReturned =
        addBorrow(db, 2, QStringLiteral("Anna Kowalska"), QStringLiteral("2024-02-14"), QStringLiteral("   "));
    // The date reads and nothing was returned; the missing person alone keeps this row out of the
    // loans.
    r.emptyPerson = addBorrow(db, 1, QString(), QStringLiteral("2020-01-01"));
    // Written like a date, but February has no such day. It must be treated as text that does not
    // read and not be moved on into March.
    r.undatedToo = addBorrow(db, 2, QStringLiteral("Piotr Zieliński"), QStringLiteral("31.02.2020"));
    // No book has the id 99. The person and the date are fine, so the missing book alone keeps the
    // row out.
    r.orphan = addBorrow(db, 99, QStringLiteral("Ewa Pawlak"), QStringLiteral("2024-01-01"));
    return r.undated && r.recent && r.returned && r.blankPerson && r.old && r.spacesReturned && r.emptyPerson
           && r.undatedToo && r.orphan;
}

} // namespace

// Qt Test runs the private slots in the order they are declared; a slot whose name ends in _data
// fills the table from which the test of the same name fetches its values, once for each row. The
// tests fill a catalogue named qskmain.db in the working directory, then read it through loansOf
// and statsOf or through the command with runData. Several expect exact row ids, so they count on
// starting from an empty catalogue.
class LoansTest : public CoreTestCase
{
    Q_OBJECT

private slots:
    void dateForms_data();
    void dateForms();
    void openLoansOldestFirst();
    void olderThanBoundaries_data();
    void olderThanBoundaries();
    void tableFitsATerminal();
    void terminalColumnsOfText_data();
    void terminalColumnsOfText();
    void wideTitlesLineUp();
    void csvAndJsonFollowTheExport();
    void isbnChecks_data();
    void isbnChecks();
    void keyFolderAgreesWithMatchKey_data();
    void keyFolderAgreesWithMatchKey();
    void statsOfASmallCatalogue();
    void statsOfAnEmptyCatalogue();
    void statsWithFarApartIds();
    void genresCountedOneByOne_data();
    void genresCountedOneByOne();
    void translatorsAreNoAuthors_data();
    void translatorsAreNoAuthors();
    void importAndStatsFindTheSameDuplicates();
    void editionsAreNotDuplicates();
    void commandsOnlyRead();
    void commandFailures_data();
    void commandFailures();
    void lockedCatalogueIsWaitedFor();
    void polishReports_data();
    void polishReports();
};

void LoansTest::dateForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");
    // Read only when the text is a date; the rows that do not read carry 0 as a filler.
    QTest::addColumn<int>("days");

    QTest::newRow("YYYY-MM-DD") << "2024-03-01" << true << 14;
    QTest::newRow("YYYY-M-D") << "2024-3-1" << true << 14;
    QTest::newRow("DD.MM.YYYY") << "01.03.2024" << true << 14;
    QTest::newRow("D.M.YYYY") << "1.3.2024" << true << 14;
    QTest::newRow("DD-MM-YYYY") << "01-03-2024" << true << 14;
    QTest::newRow("D-MM-YYYY") << "1-03-2024" << true << 14;
    QTest::newRow("DD/MM/YYYY") << "01/03/2024" << true << 14;
    // Today itself is 0 days ago, which is a value and must stay apart from a text that does not
    // read.
    QTest::newRow("DD/M/YYYY") << "15/3/2024" << true << 0;
    QTest::newRow("spaces around") << "  12.05.2012 " << true << 4325;
    // From 29 February 2020 to 29 February 2024 is 1461 days, and 15 more lead to 15 March: 1476.
    QTest::newRow("leap day") << "29.02.2020" << true << 1476;
    QTest::newRow("years ago") << "1999-12-31" << true << 8841;
    // A date after Today gives a negative number and not an empty result.
    QTest::newRow("in the future") << "2024-03-20" << true << -5;
    QTest::newRow("season") << "wiosna 2020" << false << 0;
    QTest::newRow("month 13") << "2020-13-01" << false << 0;
    QTest::newRow("31 February") << "31.02.2020" << false << 0;
    QTest::newRow("29 February, no leap year") << "29.02.2023" << false << 0;
    QTest::newRow("day 0") << "0.3.2024" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("spaces") << "   " << false << 0;
    // With the year first only hyphens are accepted as marks; with the day first dots, hyphens and
    // slashes are.
    QTest::newRow("year first with dots") << "2024.03.01" << false << 0;
    QTest::newRow("year first with slashes") << "2024/03/01" << false << 0;
    QTest::newRow("two-digit year") << "01.03.24" << false << 0;
    // Each mark is accepted on its own, but both marks of a date must be the same.
    QTest::newRow("marks mixed") << "01.03-2024" << false << 0;
    QTest::newRow("three-digit day") << "001.03.2024" << false << 0;
    QTest::newRow("text after") << "01.03.2024 r." << false << 0;
    QTest::newRow("year only") << "2024" << false << 0;
}

void LoansTest::dateForms()
{
    QFETCH(QString, text);
    QFETCH(bool, reads);
    QFETCH(int, days);
    // The day to count from is passed in, so the result does not depend on when the test runs. The
    // optional is looked into only after its state was checked, since reading an empty one is
    // undefined.
    const std::optional<qint64> out = daysSince(text, Today);
    QCOMPARE(out.has_value(), reads);
    if (reads)
        QCOMPARE(*out, qint64(days));
}

void LoansTest::openLoansOldestFirst()
{
    Register r;
    QVERIFY(makeRegister(r));
    const LoanList list = loansOf();
    // Dated loans oldest first; the two whose date does not read last, in id
    // order. Returned, blank and orphan rows are no loans.
    QCOMPARE(idsOf(list), (QList<qint64>{r.old, r.spacesReturned, r.recent, r.undated, r.undatedToo}));
    const Loan &old = list.loans[0];
    QCOMPARE(list.text(old, LoanText::Person), QByteArray("Łukasz Dąbrowski"));
    QCOMPARE(list.text(old, LoanText::Title), QByteArray("Lalka"));
    QCOMPARE(list.text(old, LoanText::Isbn), QByteArray("978-83-240-0001-0"));
    QCOMPARE(old.bookId, qint64(2));
    // The date is handed on as it was typed and not rewritten in one form. Only daysOut comes from
    // reading it.
    QCOMPARE(list.text(old, LoanText::BorrowedOn), QByteArray("12.05.2012"));
    QCOMPARE(list.text(old, LoanText::Condition), QByteArray("dobry"));
    QCOMPARE(old.daysOut, std::optional<qint64>(4325));
    // The fourth loan is the one dated "wiosna 2020": no days out, and its text is still there to
    // be shown.
    QCOMPARE(list.loans[3].daysOut, std::nullopt);
    QCOMPARE(list.text(list.loans[3], LoanText::BorrowedOn), QByteArray("wiosna 2020"));
    // Without a limit the undated loans are in the list, so none is counted as left out.
    QCOMPARE(list.undatedLeftOut, 0);
}

void LoansTest::olderThanBoundaries_data()
{
    QTest::addColumn<int>("olderThan");
    QTest::addColumn<QList<int>>("kept"); // days out of the loans kept

    // Loans out 29, 30 and 31 days, and one whose date does not read: only
    // those out more than N days stay.
    QTest::newRow("30: N+1 stays, N and N-1 go") << 30 << QList<int>{31};
    QTest::newRow("29") << 29 << QList<int>{31, 30};
    QTest::newRow("28") << 28 << QList<int>{31, 30, 29};
    // The limit is strict: a loan out exactly 31 days is not older than 31 days.
    QTest::newRow("31") << 31 << QList<int>{};
    // Even a limit of 0 leaves out the loan whose date does not read, as nothing shows how old it
    // is.
    QTest::newRow("0") << 0 << QList<int>{31, 30, 29};
}

void LoansTest::olderThanBoundaries()
{
    QFETCH(int, olderThan);
    QFETCH(QList<int>, kept);
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        QVERIFY(addBook(db, 1, book(QStringLiteral("Solaris"), {})));
        // Added neither upwards nor downwards, so the expected order, the longest out first, can
        // only come from sorting.
        for (int days : {30, 29, 31})
            QVERIFY(addBorrow(db, 1, QStringLiteral("Anna Nowak"), daysAgo(days)));
        QVERIFY(addBorrow(db, 1, QStringLiteral("Anna Nowak"), QStringLiteral("kiedyś")));
    }
    const LoanList list = loansOf(olderThan);
    QList<int> days;
    // daysOut may be read without a check here: under a limit only loans with a date that reads
    // stay in the list.
    for (const Loan &l : list.loans)
        days << int(*l.daysOut);
    QCOMPARE(days, kept);
    // The undated loan is counted under each limit, also under 31, where no loan is kept.
    QCOMPARE(list.undatedLeftOut, 1);
    const QString text = QString::fromUtf8(loansText(list));
    QVERIFY2(text.endsWith(QStringLiteral("Left out: 1 loan whose date does not read as a date.\n")), qPrintable(text));
    // Without the limit, nothing is left out and the undated loan is listed.
    QCOMPARE(loansOf().loans.size(), 4);
    // The line about loans left out belongs to the limit. The full list shows the undated loan and
    // has no such line.
    QVERIFY(!QString::fromUtf8(loansText(loansOf())).contains(QStringLiteral("Left out")));
}

void LoansTest::terminalColumnsOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("width"); // to cut to
    QTest::addColumn<QString>("cut");
    // A text that just fills the width stays whole; the ellipsis comes only when something is cut.
    QTest::newRow("plain") << "Lalka" << 5 << 5 << "Lalka";
    // The ellipsis takes one of the columns, so a width of 4 leaves three letters and the mark.
    QTest::newRow("plain, cut") << "Lalka" << 5 << 4 << QStringLiteral("Lal\u2026");
    QTest::newRow("Polish letters") << "Zażółć" << 6 << 4 << QStringLiteral("Zaż\u2026");
    // Two characters of two columns and the ellipsis make 2 + 2 + 1 = 5, so the width is filled
    // exactly.
    QTest::newRow("CJK, two columns each") << "東京物語" << 8 << 5 << QStringLiteral("東京\u2026");
    // A wide character that would pass the ellipsis's column is left out whole.
    QTest::newRow("CJK, cut between halves") << "東京物語" << 8 << 4 << QStringLiteral("東\u2026");
    QTest::newRow("Hangul") << "한국어" << 6 << 6 << "한국어";
    QTest::newRow("fullwidth letters") << "ＡＢ" << 4 << 3 << QStringLiteral("Ａ\u2026");
    // The accent is a character of its own but takes no column: six characters in five columns.
    QTest::newRow("combining accent") << QStringLiteral("e\u0301cole") << 5 << 5 << QStringLiteral("e\u0301cole");
    // In a QString this emoji is two code units. They must be counted as one character of two
    // columns and never be cut apart: 2 + 1 + 1 = 4 for the whole text, 2 + 1 = 3 for the cut one.
    QTest::newRow("emoji outside the BMP")
        << QStringLiteral("\U0001F4DA x") << 4 << 3 << QStringLiteral("\U0001F4DA\u2026");
    QTest::newRow("zero-width no-break space") << QStringLiteral("\uFEFFab") << 2 << 2 << QStringLiteral("\uFEFFab");
}

void LoansTest::terminalColumnsOfText()
{
    QFETCH(QString, text);
    QFETCH(int, columns);
    QFETCH(int, width);
    QFETCH(QString, cut);
    QCOMPARE(terminalColumns(text), columns);
    QCOMPARE(cutToColumns(text, width), cut);
    // The same from the stored bytes, one character at a time.
    const QByteArray utf8 = text.toUtf8();
    int fromBytes = 0;
    // utf8CharAt reports through size how many bytes the character took, and the loop moves on by
    // that many. The step must be at least one byte, or the loop would not end.
    for (int at = 0, size = 0; at < utf8.size(); at += size)
        fromBytes += terminalColumns(utf8CharAt(utf8.constData(), int(utf8.size()), at, size));
    QCOMPARE(fromBytes, columns);
}

// Titles in scripts a terminal shows two columns wide, or with combining
// marks, leave the columns after them where the header has them.
void LoansTest::wideTitlesLineUp()
{
    QVERIFY(makeCatalogue());
    const QStringList titles{QStringLiteral("東京物語"), QStringLiteral("e\u0301cole des femmes"),
                             QStringLiteral("日本 Tadeusz i bardzo długi tytuł, który trzeba skrócić na ekranie"),
                             QStringLiteral("Lalka")};
    {
        CheckDb db;
        for (int i = 0; i < titles.size(); ++i) {
            QVERIFY(addBook(db, i + 1, book(titles[i], QStringLiteral("978-83-240-000%1-0").arg(i))));
            // All four loans have the same person and date, so the lines differ only in the title
            // and the ISBN, and a shift of the ISBN column can only come from the title.
            QVERIFY(addBorrow(db, i + 1, QStringLiteral("Anna"), daysAgo(40)));
        }
    }
    const QStringList lines = QString::fromUtf8(loansText(loansOf())).split(QLatin1Char('\n'));
    QVERIFY(lines.size() > titles.size() + 2);
    // Columns as a terminal counts them, for the characters above.
    const auto columnsOf = [](const QString &text) {
        // Counted without the help of terminalColumns, since an error in that function would
        // otherwise be repeated here and go unnoticed. The accent U+0301 takes none, the CJK
        // ideographs two, the rest one, the ellipsis included.
        int n = 0;
        for (const QChar c : text)
            n += c.unicode() == 0x0301 ? 0 : (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF ? 2 : 1);
        return n;
    };
    // The column where the heading has "ISBN". The ISBN of each loan has to start in the same one,
    // whatever its title is made of.
    const int isbnAt = columnsOf(lines[0].left(lines[0].indexOf(QStringLiteral("ISBN"))));
    for (int i = 0; i < titles.size(); ++i) {
        const QString &line = lines[2 + i];
        const int at = line.indexOf(QStringLiteral("978-83-240-000"));
        QVERIFY2(at > 0, qPrintable(line));
        QCOMPARE(columnsOf(line.left(at)), isbnAt);
        // The limit holds in columns and not in characters: a title of wide characters reaches it
        // with about half as many.
        QVERIFY2(columnsOf(line) <= 80, qPrintable(line));
    }
}

void LoansTest::tableFitsATerminal()
{
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        const QString longTitle = QStringLiteral("Zażółć gęślą jaźń, czyli bardzo długi tytuł książki, który nie "
                                                 "zmieści się w jednej linii terminala");
        QVERIFY(addBook(db, 1, book(longTitle, QStringLiteral("978-83-240-0001-0"))));
        QVERIFY(addBook(db, 2, book(QStringLiteral("Ogniem i mieczem"), QStringLiteral("83-01-00001-1"))));
        // Added without addBorrow, because the condition matters here: it holds a line break,
        // which must not split the loan over two lines of the table. The checks below count on the
        // next loan being in lines[3].
        QVERIFY(addRow(db, QStringLiteral("qskb"), 1,
                       {QStringLiteral("Grzegorz Brzęczyszczykiewicz-Chrząszczyżewoszyce"),
                        QStringLiteral("1.2.2024"),
                        {},
                        QStringLiteral("plama na okładce,\nzagięty róg"),
                        {}}));
        QVERIFY(addBorrow(db, 2, QStringLiteral("Ewa"), QStringLiteral("wiosna 2020")));
    }
    const QString text = QString::fromUtf8(loansText(loansOf()));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Counting characters is enough in this test, since every letter in these rows takes one
    // column; wideTitlesLineUp covers the others.
    for (const QString &line : lines)
        QVERIFY2(line.size() <= 80, qPrintable(line));
    QVERIFY2(lines[0].startsWith(QStringLiteral("Person")) && lines[0].contains(QStringLiteral("Days")),
             qPrintable(text));
    // The title gives way first; the ISBN and the date stay whole.
    QVERIFY2(lines[2].contains(QStringLiteral("Zażółć gęślą")) && lines[2].contains(QChar(0x2026)), qPrintable(text));
    // The spaces on both sides show that the ISBN and the date are complete and that the columns
    // next to them do not run into them.
    QVERIFY2(lines[2].contains(QStringLiteral(" 978-83-240-0001-0 1.2.2024 ")), qPrintable(text));
    // The undated loan comes last. Only the start of its date is asked for, so the check allows a
    // long text in that column to be cut.
    QVERIFY2(lines[3].startsWith(QStringLiteral("Ewa ")) && lines[3].contains(QStringLiteral("wiosna 20")),
             qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("\n2 loans.\n")), qPrintable(text));
    // The days line up on the right.
    QCOMPARE(lines[2].indexOf(QStringLiteral("43")) + 2, lines[0].indexOf(QStringLiteral("Days")) + 4);

    {
        CheckDb db;
        // Empties the register but keeps the books, so that the next texts are about loans only.
        QVERIFY(db.exec(QStringLiteral("DELETE FROM qskb")));
    }
    QCOMPARE(loansText(loansOf()), QByteArray("No book is on loan.\n"));
    // With a limit the text names the limit, and the line about loans left out is written even
    // when their number is 0.
    QCOMPARE(loansText(loansOf(7)), QByteArray("No loan is out more than 7 days.\n"
                                               "Left out: 0 loans whose date does not read as a date.\n"));
}

void LoansTest::csvAndJsonFollowTheExport()
{
    Register r;
    QVERIFY(makeRegister(r));
    // Of the register only the loan of 4325 days is older than 1000. Those of 30 and 14 days go,
    // and the two undated ones are counted as left out, which the last lines of this test expect.
    const LoanList list = loansOf(1000);
    const QByteArray csv = loansCsv(list);
    const QList<QByteArray> records = csv.split('\n');
    // The records end with CRLF. Splitting at the line feed leaves the carriage return at the end
    // of each record, so it is part of the expected text.
    QCOMPARE(records[0],
             QByteArray("\"borrow_id\",\"book_id\",\"person\",\"title\",\"isbn\",\"borrowed_on\",\"days_out\","
                        "\"condition_before\"\r"));
    // Numbers are quoted like any other value, and the date stays as typed next to the days
    // counted from it.
    QCOMPARE(records[1], QByteArray("\"") + QByteArray::number(r.old)
                             + "\",\"2\",\"Łukasz Dąbrowski\",\"Lalka\",\"978-83-240-0001-0\",\"12.05.2012\","
                               "\"4325\",\"dobry\"\r");
    QCOMPARE(records.size(), 3); // the header, one loan, and the empty text after the last CRLF

    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(loansJson(loansOf()), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonArray loans = doc.object().value(QStringLiteral("loans")).toArray();
    QCOMPARE(loans.size(), 5);
    const QJsonObject first = loans[0].toObject();
    QCOMPARE(first.value(QStringLiteral("person")).toString(), QStringLiteral("Łukasz Dąbrowski"));
    QCOMPARE(first.value(QStringLiteral("borrowed_on")).toString(), QStringLiteral("12.05.2012"));
    QCOMPARE(first.value(QStringLiteral("days_out")).toInt(), 4325);
    QCOMPARE(first.value(QStringLiteral("book_id")).toInt(), 2);
    // isNull is true only for a null that is there. A missing key would give an undefined value
    // and fail, so days_out has to be written for undated loans too.
    QVERIFY(loans[4].toObject().value(QStringLiteral("days_out")).isNull());
    // The two keys of the limit appear only when a limit was given; the list read above has none.
    QVERIFY(!doc.object().contains(QStringLiteral("undated_left_out")));
    const QJsonObject limited = QJsonDocument::fromJson(loansJson(list)).object();
    QCOMPARE(limited.value(QStringLiteral("undated_left_out")).toInt(), 2);
    QCOMPARE(limited.value(QStringLiteral("older_than_days")).toInt(), 1000);
}

void LoansTest::isbnChecks_data()
{
    QTest::addColumn<QString>("isbn");
    QTest::addColumn<QString>("verdict"); // ok, none, check digit, shape

    // The digits weighted 10 down to 1 add up to 132, which is 12 times 11, so the check digit 2
    // is right. With the 3 used further down the sum is 133 and no longer divides by 11.
    QTest::newRow("ISBN-10") << "0306406152"
                             << "ok";
    QTest::newRow("ISBN-10, hyphens") << "0-306-40615-2"
                                      << "ok";
    QTest::newRow("ISBN-10, spaces") << "0 306 40615 2"
                                     << "ok";
    // X stands for 10 as a check digit: the first nine digits add up to 199, and 199 + 10 = 209 is
    // 19 times 11.
    QTest::newRow("ISBN-10, X") << "080442957X"
                                << "ok";
    QTest::newRow("ISBN-10, x and hyphens") << "0-8044-2957-x"
                                            << "ok";
    QTest::newRow("ISBN-10, wrong check digit") << "0-306-40615-3"
                                                << "check digit";
    // X is allowed in the last place of an ISBN-10, so the shape is right and only the sum is
    // wrong: 130 + 10 = 140 does not divide by 11.
    QTest::newRow("ISBN-10, X where a digit belongs") << "0-306-40615-X"
                                                      << "check digit";
    QTest::newRow("ISBN-13") << "9788324000012"
                             << "ok";
    // Weighted 1 and 3 in turn, the first twelve digits add up to 93, and the 7 fills them up to
    // 100. The 8 used below gives 101.
    QTest::newRow("ISBN-13, hyphens") << "978-0-306-40615-7"
                                      << "ok";
    QTest::newRow("ISBN-13, spaces") << "978 0 306 40615 7"
                                     << "ok";
    QTest::newRow("ISBN-13, wrong check digit") << "978-0-306-40615-8"
                                                << "check digit";
    // An ISBN-13 has only digits. The X makes this no ISBN at all rather than one with a wrong
    // check digit.
    QTest::newRow("ISBN-13, X") << "978-0-306-40615-X"
                                << "shape";
    QTest::newRow("too short") << "83-07-0001"
                               << "shape";
    QTest::newRow("words") << "brak ISBN"
                           << "shape";
    QTest::newRow("empty") << ""
                           << "none";
    // Spaces alone count as no ISBN, the same as an empty cell, and not as a text of the wrong
    // shape.
    QTest::newRow("spaces") << "   "
                            << "none";
}

void LoansTest::isbnChecks()
{
    QFETCH(QString, isbn);
    QFETCH(QString, verdict);
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        QVERIFY(addBook(db, 7, book(QStringLiteral("Pan Tadeusz"), isbn)));
    }
    const CatalogueStats s = statsOf();
    // The one book has the id 7, so each list is either this or empty. Comparing all three shows
    // that a book gets one verdict and not two.
    const QVector<qint64> seven{7};
    QCOMPARE(s.withoutIsbn, verdict == QLatin1String("none") ? seven : QVector<qint64>());
    QCOMPARE(s.wrongCheckDigit, verdict == QLatin1String("check digit") ? seven : QVector<qint64>());
    QCOMPARE(s.notAnIsbn, verdict == QLatin1String("shape") ? seven : QVector<qint64>());
    const QString text = QString::fromUtf8(statsText(s));
    // The book has no author row. A good ISBN must still leave nothing worth a look, so a missing
    // author is not reported.
    if (verdict == QLatin1String("ok"))
        QVERIFY2(text.contains(QStringLiteral("Worth a look\n  nothing\n")), qPrintable(text));
    else
        QVERIFY2(text.contains(QStringLiteral("1 book whose ISBN")) || text.contains(QStringLiteral("1 book without")),
                 qPrintable(text));
}

// The rows hold no expected key. The test asks only that KeyFolder, which works on UTF-8 bytes,
// and matchKey, which works on a QString, give the same one, so a new rule for keys has to go into
// both.
void LoansTest::keyFolderAgreesWithMatchKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Polish") << "Stanisław Lem";
    QTest::newRow("capitals, spaces, tab") << "  ZAŻÓŁĆ   gęślą\tjaźń ";
    QTest::newRow("sharp s") << "Straße";
    QTest::newRow("ligatures") << "Æsop, Œuvres, ﬁn, ĳssel";
    QTest::newRow("combining accent") << QStringLiteral("e\u0301cole");
    // The text starts with an accent that has no letter before it, and what is left after folding
    // has to be the same both ways.
    QTest::newRow("combining accent alone") << QStringLiteral("\u0301 x");
    QTest::newRow("Cyrillic") << "Фёдор Достоевский";
    QTest::newRow("Greek") << "Ἀριστοτέλης";
    QTest::newRow("no-break space") << QStringLiteral("Jan\u00A0Kowalski\u00A0");
    QTest::newRow("ideographic space") << QStringLiteral("a\u3000b");
    QTest::newRow("CJK") << "東京物語";
    QTest::newRow("outside the BMP") << QStringLiteral("book \U0001F4DA and \U0001D400");
    QTest::newRow("dotted capital I") << "İstanbul";
    QTest::newRow("Icelandic, Danish") << "Þór Ørsted ǅuro";
    QTest::newRow("quotes and dashes") << "„Lalka” – powieść…";
    QTest::newRow("only spaces") << QStringLiteral("\u00A0 \u2003");
    QTest::newRow("zero-width no-break space") << QStringLiteral("\uFEFFFerdydurke \uFEFF");
    QTest::newRow("control characters") << QStringLiteral("Lalka\x1f\x01 Prus");
}

namespace {

// A key as text, a U+FEFF at its start kept.
QString keyText(const std::string &key) { return textFromUtf8(key.data(), int(key.size())); }

} // namespace

void LoansTest::keyFolderAgreesWithMatchKey()
{
    QFETCH(QString, text);
    // One folder serves all calls of this test. What it remembers from one text must not change
    // the key of the next.
    KeyFolder folder;
    std::string key;
    const QByteArray utf8 = text.toUtf8();
    // Twice: the second time from what the first remembered.
    for (int i = 0; i < 2; ++i) {
        folder.fold(utf8.constData(), int(utf8.size()), key);
        QCOMPARE(keyText(key), matchKey(text));
    }
    // Bytes that are not UTF-8 are read as the export reads them.
    const QByteArray broken = utf8 + "\xff";
    // The byte 0xff occurs nowhere in UTF-8. The expected key comes from the text textFromUtf8
    // makes of the same bytes, so both sides treat the stray byte alike.
    folder.fold(broken.constData(), int(broken.size()), key);
    QCOMPARE(keyText(key), matchKey(textFromUtf8(broken.constData(), int(broken.size()))));
}

void LoansTest::statsOfASmallCatalogue()
{
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        // Books 1 and 2: one ISBN, as ISBN-10 and as ISBN-13.
        QVERIFY(
            addBook(db, 1, book(QStringLiteral("Solaris"), QStringLiteral("83-08-01234-5"), QStringLiteral("1961"))));
        QVERIFY(addAuthor(db, 1, QStringLiteral("Stanisław Lem")));
        QVERIFY(addBook(db, 2,
                        book(QStringLiteral("Solaris (wyd. II)"), QStringLiteral("978-83-08-01234-5"),
                             QStringLiteral("wyd. 1968 r."))));
        // Without the Polish letter, in small letters and with two spaces: folded, it is the same
        // author as that of book 1.
        QVERIFY(addAuthor(db, 2, QStringLiteral("stanislaw  lem")));
        // Books 3 and 5: the same title and first author, spelled apart.
        QVERIFY(addBook(db, 3, book(QStringLiteral("Cyberiada"), {}, QStringLiteral("1965"))));
        QVERIFY(addAuthor(db, 3, QStringLiteral("Stanisław Lem")));
        QVERIFY(addAuthor(db, 3, QStringLiteral("Daniel Mróz")));
        QVERIFY(
            addBook(db, 4, book(QStringLiteral("Cyberiada"), QStringLiteral("9780156027595"), QStringLiteral("2002"))));
        // Kandel is added first, so he is the first author of book 4. Lem in second place still
        // counts in the ranking but does not make the book a duplicate of book 3.
        QVERIFY(addAuthor(db, 4, QStringLiteral("Michael Kandel")));
        QVERIFY(addAuthor(db, 4, QStringLiteral("Stanisław Lem")));
        QVERIFY(addBook(
            db, 5, book(QStringLiteral("  CYBERIADA "), QStringLiteral("978-0-306-40615-8"), QStringLiteral("brak"))));
        QVERIFY(addAuthor(db, 5, QStringLiteral("STANISŁAW LEM")));
        QVERIFY(addBorrow(db, 1, QStringLiteral("Anna Nowak"), QStringLiteral("2024-01-01")));
        QVERIFY(addBorrow(db, 3, QStringLiteral("anna nowak"), QStringLiteral("2024-01-02")));
        QVERIFY(addBorrow(db, 3, QStringLiteral("Jerzy Kot"), QStringLiteral("2024-01-02")));
        QVERIFY(
            addBorrow(db, 4, QStringLiteral("Jerzy Kot"), QStringLiteral("2020-01-02"), QStringLiteral("2020-02-02")));
        QVERIFY(addRow(db, QStringLiteral("qskp"), 1, {QStringLiteral("1961"), QStringLiteral("MON")}));
        QVERIFY(addRow(db, QStringLiteral("qskp"), 4, {QStringLiteral("2002"), QStringLiteral("Harcourt")}));
        // Rows added with New and never filled, and rows of a deleted book.
        const QString blank = QStringLiteral(" ");
        // The comparison with 5 fixes the row id on which the expectations below rely. A row added
        // before this one would fail here and not further down, where the reason is harder to see.
        QVERIFY(addRow(db, QStringLiteral("qskb"), 2, {blank, blank, blank, blank, blank}) == 5);
        // A cell may hold a blank or nothing at all; a row with both kinds still counts as holding
        // only blanks.
        QVERIFY(addRow(db, QStringLiteral("qskp"), 2, {blank, blank, blank, blank, {}}) == 3);
        QVERIFY(addRow(db, QStringLiteral("qska"), 42, {QStringLiteral("Ktoś Inny")}) == 8);
        QVERIFY(addRow(db, QStringLiteral("qskb"), 42, {QStringLiteral("Ewa"), QStringLiteral("2024-01-01")}) == 6);
        QVERIFY(db.exec(
            QStringLiteral("UPDATE qskmain SET gatunek = 'fantastyka', wydawnictwo = 'Wydawnictwo Literackie'")));
        QVERIFY(db.exec(QStringLiteral("UPDATE qskmain SET wydawnictwo = 'Harcourt' WHERE id = 4")));
    }
    const CatalogueStats s = statsOf();
    QCOMPARE(s.books, qint64(5));
    QCOMPARE(s.authors, qint64(3)); // Lem in four spellings, Mróz, Kandel
    QCOMPARE(s.editions, qint64(2));
    // The four filled rows of existing books, the returned one included. The blank row and the row
    // of book 42 are not counted.
    QCOMPARE(s.borrows, qint64(4));
    // Books 1 and 3. Book 3 is out to two people but counts once, and book 4 was returned.
    QCOMPARE(s.booksOnLoan, qint64(2));
    // Anna Nowak in two spellings and Jerzy Kot make two people for three open loans.
    QCOMPARE(s.borrowersHolding, qint64(2));
    QCOMPARE(s.topAuthors.size(), 3);
    QCOMPARE(s.topAuthors[0].name, QStringLiteral("Stanisław Lem"));
    QCOMPARE(s.topAuthors[0].count, qint64(5));
    QCOMPARE(s.topAuthors[1].name, QStringLiteral("Daniel Mróz")); // one each: by name
    QCOMPARE(s.topPublishers[0].name, QStringLiteral("Wydawnictwo Literackie"));
    QCOMPARE(s.topPublishers[0].count, qint64(4));
    QCOMPARE(s.topGenres.size(), 1);
    QCOMPARE(s.topGenres[0].count, qint64(5));
    // 1961, 1965 and the 1968 found inside "wyd. 1968 r." fall into the sixties, 2002 into the
    // decade 2000. Book 5 has "brak" and is the one without a year.
    QCOMPARE(s.decades, (QMap<int, qint64>{{1960, 3}, {2000, 1}}));
    QCOMPARE(s.booksWithoutYear, qint64(1));

    QCOMPARE(s.withoutIsbn, QVector<qint64>{3});
    QCOMPARE(s.wrongCheckDigit, QVector<qint64>{5});
    QCOMPARE(s.sameIsbn.size(), 1);
    QCOMPARE(s.sameIsbn[0].ids, (QVector<qint64>{1, 2}));
    // Both ISBNs of the group are compared, and the group is named, as 13 digits without hyphens:
    // the ISBN-10 of book 1 gets 978 in front and a new check digit.
    QCOMPARE(s.sameIsbn[0].isbn, QStringLiteral("9788308012345"));
    // Book 4 has the title but another first author.
    QCOMPARE(s.sameTitleAndAuthor.size(), 1);
    QCOMPARE(s.sameTitleAndAuthor[0].ids, (QVector<qint64>{3, 5}));
    // The rows come by kind, authors before borrows, and each names both its own id and the book
    // that is gone.
    QCOMPARE(s.orphanRows.size(), 2);
    QCOMPARE(s.orphanRows[0].kind, RowKind::Authors);
    QCOMPARE(s.orphanRows[0].id, qint64(8));
    QCOMPARE(s.orphanRows[1].kind, RowKind::Borrows);
    QCOMPARE(s.orphanRows[1].bookId, qint64(42));
    QCOMPARE(s.blankRows.size(), 2);
    QCOMPARE(s.blankRows[0].kind, RowKind::Editions);
    QCOMPARE(s.blankRows[1].id, qint64(5));

    const QString text = QString::fromUtf8(statsText(s));
    // The title and the author of the second group do not fit one line: with the name it would be
    // 86 characters long. The expected text therefore holds the line break and the indent.
    for (const QString &line :
         {QStringLiteral("  1 book without an ISBN: 3\n"),
          QStringLiteral("  1 book whose ISBN has a wrong check digit: 5\n"),
          QStringLiteral("  Likely duplicates, books 1, 2: same ISBN 9788308012345\n"),
          QStringLiteral(
              "  Likely duplicates, books 3, 5: same title \"Cyberiada\" and first author\n      Stanisław Lem\n"),
          QStringLiteral("  1 author row whose book no longer exists: 8\n"),
          QStringLiteral("  1 borrow row whose book no longer exists: 6\n"),
          QStringLiteral("  1 edition row holding only blanks: 3\n"),
          QStringLiteral("  1 borrow row holding only blanks: 5\n")})
        QVERIFY2(text.contains(line),
                 qPrintable(line + QStringLiteral(" not in:\n") + text.mid(text.indexOf(QStringLiteral("Worth")))));
    for (const QString &line : text.split(QLatin1Char('\n')))
        QVERIFY2(line.size() <= 80, qPrintable(line));

    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(statsJson(s), &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QCOMPARE(json.value(QStringLiteral("authors")).toInt(), 3);
    const QJsonObject look = json.value(QStringLiteral("worth_a_look")).toObject();
    QCOMPARE(look.value(QStringLiteral("same_title_and_first_author"))
                 .toArray()[0]
                 .toObject()
                 .value(QStringLiteral("book_ids")),
             QJsonValue(QJsonArray{3, 5}));
    QCOMPARE(look.value(QStringLiteral("rows_without_book")).toArray().size(), 2);
}

void LoansTest::statsOfAnEmptyCatalogue()
{
    QVERIFY(makeCatalogue());
    const CatalogueStats s = statsOf();
    QCOMPARE(s.books, qint64(0));
    // A catalogue without books must give no findings, and its rankings must say that they are
    // empty instead of leaving a heading with nothing under it.
    QVERIFY(s.nothingWorthALook());
    const QString text = QString::fromUtf8(statsText(s));
    QVERIFY2(text.contains(QStringLiteral("Most frequent authors\n  (none)\n")), qPrintable(text));
    QVERIFY(QJsonDocument::fromJson(statsJson(s)).isObject());
}

void LoansTest::statsWithFarApartIds()
{
    // Ids far apart, as a file edited by other tools may have them.
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        QVERIFY(addBook(db, 5, book(QStringLiteral("Lalka"), QStringLiteral("978-83-07-03356-3"))));
        QVERIFY(addBook(db, 2000000000, book(QStringLiteral("Lalka"), QStringLiteral("9788307033563"))));
        // Without an ISBN, so that the title decides.
        QVERIFY(addBook(db, 1000000000, book(QStringLiteral("Lalka"), QString())));
        QVERIFY(addAuthor(db, 5, QStringLiteral("Bolesław Prus")));
        QVERIFY(addAuthor(db, 2000000000, QStringLiteral("Bolesław Prus")));
        QVERIFY(addAuthor(db, 1000000000, QStringLiteral("Bolesław Prus")));
        // No book has the id 7, though it lies between ids that exist. A row belongs to a book
        // only when that very id is stored, so this one is an orphan and adds nothing to the
        // author's count of 3.
        QVERIFY(addAuthor(db, 7, QStringLiteral("Bolesław Prus")));
        QVERIFY(addBorrow(db, 2000000000, QStringLiteral("Anna Nowak"), QStringLiteral("2024-01-01")));
    }
    const CatalogueStats s = statsOf();
    QCOMPARE(s.books, qint64(3));
    QCOMPARE(s.authors, qint64(1));
    QCOMPARE(s.topAuthors[0].count, qint64(3));
    QCOMPARE(s.booksOnLoan, qint64(1));
    QCOMPARE(s.orphanRows.size(), 1);
    QCOMPARE(s.orphanRows[0].bookId, qint64(7));
    QCOMPARE(s.sameIsbn.size(), 1);
    QCOMPARE(s.sameIsbn[0].ids, (QVector<qint64>{5, 2000000000}));
    QCOMPARE(s.sameTitleAndAuthor.size(), 1);
    // Book 2000000000 has the same title and author but a valid ISBN, and it already meets book 5
    // by that. Only the book without an ISBN joins by title.
    QCOMPARE(s.sameTitleAndAuthor[0].ids, (QVector<qint64>{5, 1000000000}));
    QVERIFY(s.wrongCheckDigit.isEmpty());
}

void LoansTest::genresCountedOneByOne_data()
{
    QTest::addColumn<QStringList>("genres"); // one book each
    QTest::addColumn<QString>("top");        // name and count, the most frequent first
    QTest::newRow("joined as the imports join them")
        << QStringList{"Sztuka; Kryminał", "Kryminał", "sztuka;  KRYMINAŁ"} << "Kryminał 3, Sztuka 2";
    // A genre counts once for a book, however often it is repeated there. Both then have one book,
    // and equal counts are ordered by name.
    QTest::newRow("repeated in one book") << QStringList{"Sztuka; sztuka; Sztuka", "Poezja"} << "Poezja 1, Sztuka 1";
    // Only a semicolon followed by a space separates genres. A comma, or a semicolon without the
    // space, stays part of one name.
    QTest::newRow("other separators stay") << QStringList{"Sztuka;Kryminał", "Sztuka, Kryminał", "Sztuka"}
                                           << "Sztuka 1, Sztuka, Kryminał 1, Sztuka;Kryminał 1";
    QTest::newRow("empty parts") << QStringList{"; Sztuka; ; ", " ", ""} << "Sztuka 1";
}

// The imports join several genres with "; "; each counts on its own.
void LoansTest::genresCountedOneByOne()
{
    QFETCH(QStringList, genres);
    QFETCH(QString, top);
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        for (int i = 0; i < genres.size(); ++i)
            QVERIFY(addBook(db, i + 1, {{QStringLiteral("tytul"), QStringLiteral("Book")}, {"gatunek", genres[i]}}));
    }
    const Run json = runData({"stats", "--format", "json"});
    QCOMPARE(json.code, 0);
    QStringList counts;
    for (const QJsonValue &g : QJsonDocument::fromJson(json.out).object().value(QStringLiteral("top_genres")).toArray())
        counts << g.toObject().value(QStringLiteral("name")).toString() + ' '
                      + QString::number(g.toObject().value(QStringLiteral("count")).toInt());
    QCOMPARE(counts.join(QStringLiteral(", ")), top);
    const Run text = runData({"stats"});
    QCOMPARE(text.code, 0);
    // The text form is checked for its first entry only: the first word of the expected list has
    // to stand right under the heading.
    QVERIFY2(QString::fromUtf8(text.out).contains("Most frequent genres\n  " + top.section(' ', 0, 0)), text.out);
}

void LoansTest::translatorsAreNoAuthors_data()
{
    QTest::addColumn<QStringList>("rows"); // "book|name|specialty", in the order added
    QTest::addColumn<QString>("top");      // name and count, the most frequent first
    QTest::addColumn<int>("authors");      // distinct names, translators too
    QTest::newRow("translators left out")
        << QStringList{"1|Stanisław Lem|", "1|Michael Kandel|tłumacz", "2|Stanisław Lem|", "2|Michael Kandel|tłumacz",
                       "3|Stanisław Lem|"}
        << "Stanisław Lem 3" << 2;
    // The spaces around the role are ignored, so the row is still that of a translator.
    QTest::newRow("spaced as a blank cell") << QStringList{"1|Jan Kott| tłumacz ", "2|Ewa Lis|"} << "Ewa Lis 1" << 2;
    // The role belongs to the row and not to the person: Jan Kott counts for book 1, which he
    // wrote, and not for book 2.
    QTest::newRow("an author who translates too")
        << QStringList{"1|Jan Kott|", "2|Jan Kott|tłumacz", "3|Ewa Lis|", "4|Ewa Lis|"} << "Ewa Lis 2, Jan Kott 1" << 2;
    // Only the word itself marks a translator. A longer text that begins with it, such as "Tłumacz
    // wiersza", counts as an author's row.
    QTest::newRow("other roles count") << QStringList{"1|Daniel Mróz|ilustrator", "2|Ewa Lis|Author",
                                                      "3|Jan Kott|Tłumacz wiersza"}
                                       << "Daniel Mróz 1, Ewa Lis 1, Jan Kott 1" << 3;
    QTest::newRow("only translators") << QStringList{"1|Jan Kott|tłumacz"} << QString() << 1;
}

// The most frequent authors are those who wrote the books: a translator's row,
// as the imports store it, is no part of the ranking.
void LoansTest::translatorsAreNoAuthors()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, top);
    QFETCH(int, authors);
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        // Four books in each case, as the rows name ids up to 4; a row without its book would be
        // an orphan and drop out of the counts.
        for (int id = 1; id <= 4; ++id)
            QVERIFY(addBook(db, id, book(QStringLiteral("Book %1").arg(id), QString())));
        for (const QString &row : rows) {
            // split keeps empty parts, so "1|Stanisław Lem|" gives three of them, and parts[2] is
            // there even without a role.
            const QStringList parts = row.split('|');
            QVERIFY(addRow(db, QStringLiteral("qska"), parts[0].toInt(), {parts[1], QString(), parts[2]}) > 0);
        }
    }
    const CatalogueStats s = statsOf();
    QStringList counts;
    for (const CatalogueStats::Count &c : s.topAuthors)
        counts << c.name + ' ' + QString::number(c.count);
    QCOMPARE(counts.join(QStringLiteral(", ")), top);
    QCOMPARE(s.authors, qint64(authors));
    const Run text = runData({"stats"});
    QCOMPARE(text.code, 0);
    const QString out = QString::fromUtf8(text.out);
    // The part between this heading and the next one that begins with "Most". The name is looked
    // for only there, and the part must not be empty, or the check would pass for want of a
    // ranking.
    const QString ranking =
        out.section(QStringLiteral("Most frequent authors\n"), 1).section(QStringLiteral("Most"), 0, 0);
    QVERIFY2(!ranking.contains(QStringLiteral("Kandel")) && !ranking.isEmpty(), text.out);
}

namespace {

// Groups of book ids as one line of text: each group's ids in order, the
// groups in the order of their first ids.
QString shown(QVector<QVector<qint64>> groups)
{
    // The groups are passed by value, so sorting changes a copy. The ids are put in order first,
    // since the groups are then compared by their first ids: {5, 4} and {1, 2, 3} become "1 2 3; 4
    // 5".
    for (QVector<qint64> &g : groups)
        std::sort(g.begin(), g.end());
    std::sort(groups.begin(), groups.end());
    QStringList text;
    for (const QVector<qint64> &g : groups) {
        QStringList ids;
        for (qint64 id : g)
            ids << QString::number(id);
        text << ids.join(QLatin1Char(' '));
    }
    return text.join(QStringLiteral("; "));
}

// The groups of a list of the statistics' JSON.
QString groupsIn(const QJsonArray &list)
{
    QVector<QVector<qint64>> groups;
    for (const QJsonValue &g : list) {
        groups.append(QVector<qint64>());
        for (const QJsonValue &id : g.toObject().value(QStringLiteral("book_ids")).toArray())
            groups.last() << qint64(id.toDouble());
    }
    return shown(groups);
}

// A book's id is its place in the list, counted from 1; the expected groups are written with these
// ids.
struct DuplicateBook {
    QString title;
    QString isbn;
    QString firstAuthor; // none when null
};

// The books stored with ids from 1 (then the SQL of `fixes` run): the
// statistics' likely duplicates are the groups the import's dry run finds.
void importAndStatsAgree(const QVector<DuplicateBook> &books, const QStringList &fixes, const QString &isbnTwins,
                         const QString &titleTwins, int expectedSkips)
{
    // A QVERIFY that fails in here leaves only this helper, so the tests call it as their last
    // step.
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        int id = 0;
        for (const DuplicateBook &b : books) {
            QVERIFY(addBook(db, ++id, {{QStringLiteral("tytul"), b.title}, {QStringLiteral("ISBN"), b.isbn}}));
            // Asks for null and not for empty: a blank name still adds an author row, which is how
            // a blank first author is tried.
            if (!b.firstAuthor.isNull()) {
                QVERIFY(addAuthor(db, id, b.firstAuthor));
                QVERIFY(addAuthor(db, id, QStringLiteral("Daniel Mróz"))); // only the first counts
            }
        }
        // Runs after all the books are in, for values that cannot be stored through addBook as
        // they are.
        for (const QString &sql : fixes)
            QVERIFY(db.exec(sql));
    }

    const Run stats = runData({"stats", "--format", "json"});
    QCOMPARE(stats.code, 0);
    const QJsonObject look =
        QJsonDocument::fromJson(stats.out).object().value(QStringLiteral("worth_a_look")).toObject();
    QCOMPARE(groupsIn(look.value(QStringLiteral("same_isbn")).toArray()), isbnTwins);
    QCOMPARE(groupsIn(look.value(QStringLiteral("same_title_and_first_author")).toArray()), titleTwins);

    // The same books as a file, checked against no catalogue at all: each
    // book skipped joins the group of the book it repeats. The file's list
    // holds the books in id order.
    QCOMPARE(runData({"export", "--output", "books.json"}).code, 0);
    // The catalogue named here does not exist, so the books of the file can repeat only one
    // another. The dry run must not create it either.
    const Run dryRun = runData({"--catalogue", "none.db", "import", "--dry-run", "books.json"});
    QCOMPARE(dryRun.code, 0);
    QVERIFY(!QFile::exists(QStringLiteral("none.db")));
    QMap<qint64, QVector<qint64>> byIsbn;
    QMap<qint64, QVector<qint64>> byTitle;
    // Captures the book skipped, the rule that matched and the book it repeats. Lines of any other
    // form are passed over, and the count of skips below shows if the wording no longer fits.
    const QRegularExpression skipped(QStringLiteral("books\\[(\\d+)\\]: .*: same (ISBN|title and first author) as "
                                                    "line \\d+, books\\[(\\d+)\\]$"));
    int skips = 0;
    for (const QString &line : QString::fromUtf8(dryRun.out).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = skipped.match(line);
        if (!m.hasMatch())
            continue;
        ++skips;
        // The places in the file's list count from 0 and the ids from 1, hence the added 1. A line
        // where books[1] has the ISBN of books[0] starts the group with the key 1, made up of 1
        // and 2.
        QVector<qint64> &group =
            (m.captured(2) == QLatin1String("ISBN") ? byIsbn : byTitle)[m.captured(3).toLongLong() + 1];
        // The book that is repeated has no line of its own, so it joins its group together with
        // the first book that repeats it.
        if (group.isEmpty())
            group << m.captured(3).toLongLong() + 1;
        group << m.captured(1).toLongLong() + 1;
    }
    QCOMPARE(skips, expectedSkips);
    const auto groups = [](const QMap<qint64, QVector<qint64>> &byFirst) {
        return shown(QVector<QVector<qint64>>(byFirst.cbegin(), byFirst.cend()));
    };
    QCOMPARE(groups(byIsbn), isbnTwins);
    QCOMPARE(groups(byTitle), titleTwins);
}

} // namespace

void LoansTest::importAndStatsFindTheSameDuplicates()
{
    // Null, not just empty: as a first author it means that no author row is added.
    const QString none;
    // Ids from 1 in this order. The ISBN twins have titles of their own and
    // the title twins no ISBN, so that each pair meets by one rule only.
    const QVector<DuplicateBook> books = {
        {QStringLiteral("Solaris"), QStringLiteral("83-08-01234-5"), none},                  // 1
        {QStringLiteral("Cyberiada"), QStringLiteral("978-83-08-01234-5"), none},            // 2: 1 as ISBN-13
        {QStringLiteral("Eden"), QStringLiteral(" 9788308012345 "), none},                   // 3
        {QStringLiteral("Fiasko"), QStringLiteral("080442957x"), none},                      // 4
        {QStringLiteral("Golem XIV"), QStringLiteral("978-0-8044-2957-3"), none},            // 5
        {QStringLiteral("Kongres futurologiczny"), QStringLiteral("\t"), none},              // 6
        {QStringLiteral("Niezwyciężony"), QStringLiteral("\t"), none},                       // 7
        {QStringLiteral("Powrót z gwiazd"), QStringLiteral("-"), none},                      // 8: no ISBN
        {QStringLiteral("Wizja lokalna"), QStringLiteral(" - "), none},                      // 9: no ISBN
        {QStringLiteral("Katar"), QStringLiteral("0306406153"), none},                       // 10: bad check digit
        {QStringLiteral("Głos Pana"), QStringLiteral("9780306406157"), none},                // 11: not 10 widened
        {QStringLiteral("Pokój na Ziemi"), QStringLiteral("0-306-40615-3"), none},           // 12
        {QStringLiteral("Cyberiada"), none, QStringLiteral("Stanisław Lem")},                // 13
        {QStringLiteral("  CYBERIADA "), none, QStringLiteral("stanislaw  lem")},            // 14
        {QStringLiteral("Cyberiada"), QStringLiteral(""), QStringLiteral("Michael Kandel")}, // 15
        {QStringLiteral("Lalka"), none, none},                                               // 16
        {QStringLiteral("lalka"), none, QStringLiteral(" ")},                                // 17: a blank author
        {QStringLiteral("Lalka"), none, QStringLiteral("Bolesław\x1fPrus")},                 // 18
        {QStringLiteral("Lalka\x1f"
                        "Bolesław"),
         none, QStringLiteral("Prus")},                                                    // 19
        {QStringLiteral("Ferdydurke"), none, QStringLiteral("Witold Gombrowicz")},         // 20: U+FEFF first, below
        {QStringLiteral("Ferdydurke"), none, QStringLiteral("Witold Gombrowicz")},         // 21
        {QStringLiteral("Zażółć gęślą jaźń"), none, QStringLiteral("Łukasz Żółkiewski")},  // 22
        {QStringLiteral("zazolc  gesla jazn"), none, QStringLiteral("LUKASZ ZOLKIEWSKI")}, // 23
        {QStringLiteral(""), none, QStringLiteral("Anonim")},                              // 24: no title
        {QStringLiteral(" "), none, QStringLiteral("Anonim")},                             // 25
    };
    // Qt's driver drops a character U+FEFF that starts a text it binds.
    const QString feff = QStringLiteral("UPDATE qskmain SET tytul = char(65279) || tytul WHERE id = 20");
    // By ISBN the groups skip 2 + 1 + 1 + 1 books and by title 1 + 1 + 1, which makes 8. Books 10
    // and 12 share a number with a wrong check digit and still meet, while 8 and 9, with only a
    // hyphen, do not. 18 and 19 differ only in where the control character stands between title
    // and author, and must stay apart.
    importAndStatsAgree(books, {feff}, QStringLiteral("1 2 3; 4 5; 6 7; 10 12"), QStringLiteral("13 14; 16 17; 22 23"),
                        8);
}

void LoansTest::editionsAreNotDuplicates()
{
    const QString solaris = QStringLiteral("Solaris");
    const QString eden = QStringLiteral("Eden");
    const QString lem = QStringLiteral("Stanisław Lem");
    const QString none;
    // Ids from 1 in this order. A book without a valid ISBN repeats the last
    // book kept with its title; one with a valid ISBN only the last kept
    // without one.
    const QVector<DuplicateBook> books = {
        {solaris, QStringLiteral("978-83-08-00001-4"), lem},                     // 1
        {solaris, QStringLiteral("9788308000021"), lem},                         // 2: another edition
        {QStringLiteral("SOLARIS"), none, lem},                                  // 3: repeats 2
        {solaris, QStringLiteral("9788308000022"), lem},                         // 4: wrong check digit, repeats 2
        {solaris, QStringLiteral("9788308000038"), lem},                         // 5: an edition again
        {eden, QStringLiteral(" "), lem},                                        // 6
        {eden, QStringLiteral("9788308000045"), lem},                            // 7: repeats 6
        {eden, QStringLiteral("9788308000052"), lem},                            // 8: repeats 6
        {QStringLiteral("Fiasko"), QStringLiteral("9788308000069"), lem},        // 9
        {QStringLiteral("Fiasko II"), QStringLiteral("978-83-08-00006-9"), lem}, // 10: 9's ISBN
        {QStringLiteral("Katar"), QStringLiteral("9788308000014"), lem},         // 11: 1's ISBN, another title
    };
    // Book 3 repeats 2 and not 1, because 2 was kept last; 5 has a valid ISBN and no kept Solaris
    // without one before it, so it stays. 7 and 8 both repeat 6, which has none. With 10 and 11,
    // skipped for their ISBN in spite of other titles, that makes 6.
    importAndStatsAgree(books, {}, QStringLiteral("1 11; 9 10"), QStringLiteral("2 3 4; 6 7 8"), 6);
}

void LoansTest::commandsOnlyRead()
{
    Register r;
    QVERIFY(makeRegister(r));
    // Taken after the register is filled and before the first command runs, as is the list of
    // files, so any difference at the end comes from reading.
    const QByteArray before = digest(QStringLiteral("qskmain.db"));
    const QStringList before_files = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const Run text = runData({"loans"});
    QCOMPARE(text.code, 0);
    QVERIFY2(text.err.isEmpty(), qPrintable(text.err));
    // The command has to write exactly what the library makes, with nothing added before or after
    // it.
    QCOMPARE(text.out, loansText(loansOf()));
    const Run older = runData({"loans", "--older-than", "30", "--format", "json"});
    QCOMPARE(older.code, 0);
    QCOMPARE(older.out, loansJson(loansOf(30)));
    // Another day, other days out.
    const Run later = runData({"loans", "--format=csv"}, "2024-03-25");
    QCOMPARE(later.code, 0);
    // Ten days later the same loan is out 4325 + 10 = 4335 days, which shows that the command goes
    // by the day it was given.
    QVERIFY2(later.out.contains("\"12.05.2012\",\"4335\""), later.out);
    const Run toFile = runData({"loans", "--output", "loans.csv", "--format", "csv"});
    QCOMPARE(toFile.code, 0);
    // With --output the report goes to the file only.
    QVERIFY(toFile.out.isEmpty());
    QFile written(QStringLiteral("loans.csv"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), loansCsv(loansOf()));

    const Run stats = runData({"stats"});
    QCOMPARE(stats.code, 0);
    QVERIFY2(stats.err.isEmpty(), qPrintable(stats.err));
    QCOMPARE(stats.out, statsText(statsOf()));
    const Run json = runData({"--catalogue", "qskmain.db", "stats", "--format", "json"});
    QCOMPARE(json.code, 0);
    QCOMPARE(json.out, statsJson(statsOf()));

    QCOMPARE(digest(QStringLiteral("qskmain.db")), before);
    // Also shows a file left beside the catalogue, which the digest of the catalogue alone would
    // not. The one new file allowed is the report that was asked for.
    QStringList after = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    after.removeOne(QStringLiteral("loans.csv"));
    QCOMPARE(after, before_files);
    QVERIFY(!QDir(QStringLiteral("backups")).exists());
}

void LoansTest::commandFailures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("catalogue"); // none, tables, text, empty
    // 1 when the catalogue cannot be used, 2 when the arguments are wrong.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    // <here> stands for the working directory.
    const QString none = QStringLiteral("no catalogue at <here>/qskmain.db; name one with --catalogue FILE");
    QTest::newRow("no catalogue") << QStringList{"loans"} << "none" << 1 << none;
    QTest::newRow("stats, no catalogue") << QStringList{"stats"} << "none" << 1 << none;
    QTest::newRow("not a catalogue") << QStringList{"loans"} << "text" << 1
                                     << "cannot use <here>/qskmain.db: file is not a database";
    QTest::newRow("stats, not a catalogue")
        << QStringList{"stats"} << "text" << 1 << "cannot use <here>/qskmain.db: file is not a database";
    // To SQLite a file of no bytes is a database without tables, so the message is about a missing
    // table and not about the kind of file.
    QTest::newRow("no tables") << QStringList{"stats"} << "empty" << 1
                               << "cannot read <here>/qskmain.db: no such table: qskmain";
    QTest::newRow("loans, no tables") << QStringList{"loans"} << "empty" << 1
                                      << "cannot read the loans from <here>/qskmain.db: no such table: qskb";
    QTest::newRow("days not a number") << QStringList{"loans", "--older-than", "month"} << "tables" << 2
                                       << "--older-than takes a number of days, not 'month'";
    QTest::newRow("days below zero") << QStringList{"loans", "--older-than", "-3"} << "tables" << 2
                                     << "--older-than takes a number of days, not '-3'";
    QTest::newRow("loans format") << QStringList{"loans", "--format", "xml"} << "tables" << 2
                                  << "loans writes text, csv or json, not 'xml'";
    QTest::newRow("stats format") << QStringList{"stats", "--format", "csv"} << "tables" << 2
                                  << "stats writes text or json, not 'csv'";
    QTest::newRow("stats output") << QStringList{"stats", "--output", "x"} << "tables" << 2
                                  << "--output is an option of export and loans";
    QTest::newRow("stats older-than") << QStringList{"stats", "--older-than", "3"} << "tables" << 2
                                      << "--older-than is an option of loans";
    QTest::newRow("file given") << QStringList{"loans", "books.json"} << "tables" << 2
                                << "loans takes no file; use --output FILE";
}

void LoansTest::commandFailures()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, catalogue);
    QFETCH(int, code);
    QFETCH(QString, message);
    // Filled in here, when the test runs in the directory whose path the message is to name.
    message.replace(QStringLiteral("<here>"), QDir::currentPath());
    if (catalogue == QLatin1String("tables")) {
        QVERIFY(makeCatalogue());
    } else if (catalogue != QLatin1String("none")) {
        // Opened for writing and left without text for "empty". The file is closed at the end of
        // this block, before the command reads it.
        QFile file(QStringLiteral("qskmain.db"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (catalogue == QLatin1String("text"))
            file.write("Lalka, Bolesław Prus, 1890\n");
    }
    const QByteArray before = digest(QStringLiteral("qskmain.db"));
    const Run run = runData(arguments);
    QCOMPARE(run.code, code);
    QVERIFY(run.out.isEmpty());
    // Only the start is compared, up to the end of the first line, so more lines may follow the
    // message.
    QVERIFY2(run.err.startsWith(QStringLiteral("quillstack-data: ") + message + QLatin1Char('\n')),
             qPrintable(run.err));
    QCOMPARE(digest(QStringLiteral("qskmain.db")), before);
    // The name given to --output in one of the rows: a command that turns its arguments down must
    // not have made the file.
    QVERIFY(!QFile::exists(QStringLiteral("x")));
}

void LoansTest::lockedCatalogueIsWaitedFor()
{
    Register r;
    QVERIFY(makeRegister(r));
    // A reader waits for a writer that finishes, as the export does.
    CheckDb holder;
    QVERIFY(holder.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    // Starts the command without waiting for it, so that the lock can be given up while it runs.
    // runData would return only after the command had ended.
    DataToolProcess stats({"stats"});
    // Gives the command time to start and meet the lock. The wait has to stay shorter than the
    // time the command is ready to wait.
    QTest::qWait(300);
    QVERIFY(holder.exec(QStringLiteral("ROLLBACK")));
    const Run waited = stats.finish();
    QCOMPARE(waited.code, 0);
    QVERIFY(waited.out.startsWith("Books"));

    QVERIFY(holder.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    // The lock is held during the whole run, so the command has to give up by itself. The rollback
    // comes before the checks, so that a failed check does not leave the catalogue locked.
    const Run run = runData({"loans"});
    QVERIFY(holder.exec(QStringLiteral("ROLLBACK")));
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.startsWith("quillstack-data: " + QDir::current().absoluteFilePath("qskmain.db")
                                + " is in use by another program"),
             qPrintable(run.err));
}

void LoansTest::polishReports_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines"); // each a whole line of the output

    QTest::newRow("table") << QStringList{"loans"} << QStringList{"4 wypożyczenia."};
    // Of the loans out 10, 5 and 3 days two are older than 4 days. The number 2 takes the plural
    // of noun and verb, while the one loan left out takes the singular in the same text.
    QTest::newRow("older than four days")
        << QStringList{"loans", "--older-than", "4"}
        << QStringList{"2 wypożyczenia trwają dłużej niż 4 dni.",
                       "Pominięto: 1 wypożyczenie z datą, której nie da się odczytać."};
    // The loan of exactly 5 days does not count, which leaves one, and with it the singular of
    // noun and verb.
    QTest::newRow("older than five days")
        << QStringList{"loans", "--older-than", "5"} << QStringList{"1 wypożyczenie trwa dłużej niż 5 dni."};
    QTest::newRow("none that old") << QStringList{"loans", "--older-than", "100"}
                                   << QStringList{"Żadne wypożyczenie nie trwa dłużej niż 100 dni."};
    QTest::newRow("stats") << QStringList{"stats"}
                           << QStringList{"Książki                           2",
                                          "Wypożyczenia                      4",
                                          "Książki teraz wypożyczone         2",
                                          "Najczęstsi autorzy",
                                          "Książki według dekady wydania",
                                          "  dekada 1990         2",
                                          "Warto sprawdzić",
                                          "  2 książki bez ISBN: 1, 2"};
}

// The text forms in Polish, each count in its form, the table's heading
// translated and still lined up over its columns.
void LoansTest::polishReports()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        QVERIFY(addBook(db, 1, book(QStringLiteral("Lalka"), QString())));
        QVERIFY(addBook(db, 2, book(QStringLiteral("Solaris"), QString())));
        QVERIFY(addBorrow(db, 1, QStringLiteral("Jerzy Nowak"), daysAgo(10)) > 0);
        QVERIFY(addBorrow(db, 2, QStringLiteral("Olga Mazur"), daysAgo(5)) > 0);
        QVERIFY(addBorrow(db, 2, QStringLiteral("Anna Kowalska"), daysAgo(3)) > 0);
        QVERIFY(addBorrow(db, 1, QStringLiteral("Zofia Wiśniewska"), QStringLiteral("wiosna 2020")) > 0);
    }
    // Built here and not by runData, because the locale has to be set as well as the day.
    DataInput polish;
    polish.environment.insert(QStringLiteral("QUILLSTACK_TODAY"), QStringLiteral("2024-03-15"));
    polish.environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("pl_PL.UTF-8"));
    const Run run = runDataTool(arguments, polish);
    QCOMPARE(run.code, 0);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    const QStringList out = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    // Looks for each text as a whole line, so the spaces between a label and its number must match
    // too.
    for (const QString &line : lines)
        QVERIFY2(out.contains(line), qPrintable(line + QLatin1String("\n---\n") + QString::fromUtf8(run.out)));
    if (arguments == QStringList{"loans"}) {
        QVERIFY2(out[0].startsWith(QString::fromUtf8("Osoba ")), qPrintable(out[0]));
        // Each heading starts its column, where a run of the rule under it starts.
        for (const char *heading : {"Tytuł", "ISBN", "Wypożyczono", "Stan"}) {
            // The two characters of the rule that end under the heading's first letter must be a
            // space and a hyphen: the gap between columns, then the start of this one. Letters
            // such as ż count as one character here, as the text was decoded first.
            const int at = out[0].indexOf(QString::fromUtf8(heading));
            QVERIFY2(at > 0, heading);
            QVERIFY2(out[1].mid(at - 1, 2) == QLatin1String(" -"), heading);
        }
    }
}

// Runs the tests with a QCoreApplication only, so they need no display.
QTEST_GUILESS_MAIN(LoansTest)
#include "tst_loans.moc"

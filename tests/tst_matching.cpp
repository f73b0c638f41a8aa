// When two spellings of an ISBN, a title or a name count as the same book.
#include <QTest>

#include <string>
#include <string_view>

#include "bookrules/duplicaterule.h"
#include "bookrules/isbn.h"
#include "bookrules/matchkey.h"

// Feeds tables of spellings to Isbn, matchKey and DuplicateRule, with Qt Test calling each test
// once for every row that its _data partner adds. The ISBN tests run each input as a QString and
// again as UTF-8 bytes, and the two overloads must agree on valid and invalid input alike. The
// text test asks only whether two keys are equal, not what they look like. The last test turns two
// whole books into keys, matches them both ways round, then asks TitleRepeats the same question.
// Rows share no state, so their order is free.
class MatchingTest : public QObject
{
    Q_OBJECT

private slots:
    void isbnValidity_data()
    {
        QTest::addColumn<QString>("isbn");
        QTest::addColumn<bool>("valid");
        QTest::newRow("isbn-10") << "0306406152" << true;
        QTest::newRow("isbn-10 hyphens") << "0-306-40615-2" << true;
        QTest::newRow("isbn-10 X") << "080442957X" << true;
        QTest::newRow("isbn-10 lower x, spaces") << "0 8044 2957 x" << true;
        // An ISBN-10 is weighted 10 down to 1 and the sum must divide by 11: 0306406152 gives 132,
        // which is 12 * 11, while the final 3 here makes it 133.
        QTest::newRow("isbn-10 wrong check") << "0306406153" << false;
        QTest::newRow("isbn-10 X in the middle") << "03064X6152" << false;
        QTest::newRow("isbn-13") << "9780306406157" << true;
        QTest::newRow("isbn-13 hyphens") << "978-0-306-40615-7" << true;
        // ISBN-13 weights alternate 1 and 3 and the sum must divide by 10: the final 7 gives 100,
        // the 8 here 101.
        QTest::newRow("isbn-13 wrong check") << "9780306406158" << false;
        // X stands for a check value of 10, which only the modulo 11 of ISBN-10 can produce.
        QTest::newRow("isbn-13 with X") << "978030640615X" << false;
        QTest::newRow("too short") << "030640615" << false;
        QTest::newRow("empty") << "" << false;
        // Ten characters long, so a check of length alone would let it through.
        QTest::newRow("letters") << "abcdefghij" << false;
    }
    void isbnValidity()
    {
        QFETCH(QString, isbn);
        QFETCH(bool, valid);
        QCOMPARE(Isbn::isValid(isbn), valid);
        // The catalogue's bytes are judged as the readers' text is.
        const QByteArray utf8 = isbn.toUtf8();
        QCOMPARE(Isbn::check(std::string_view(utf8.constData(), size_t(utf8.size()))), Isbn::check(isbn));
    }

    void isbnMatchKey_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("10 and 13 of one book") << "0-306-40615-2"
                                               << "9780306406157" << true;
        // Widening drops the old check digit, puts 978 in front and works out a new one: 080442957
        // becomes 978080442957 with check digit 3.
        QTest::newRow("X check digit") << "080442957x"
                                       << "9780804429573" << true;
        QTest::newRow("spaces and hyphens") << "978 0 306 40615 7"
                                            << "978-0306406157" << true;
        QTest::newRow("different books") << "0306406152"
                                         << "9780804429573" << false;
        // Both share the digits 030640615, so widening without first testing the check digit would
        // turn the mistyped number into the valid one and match them.
        QTest::newRow("invalid 10 is not widened") << "0306406153"
                                                   << "9780306406157" << false;
    }
    void isbnMatchKey()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        // Equality is compared with the expected flag because some rows need the keys to differ.
        QCOMPARE(Isbn::matchKey(a) == Isbn::matchKey(b), same);
        for (const QString &isbn : {a, b}) {
            const QByteArray utf8 = isbn.toUtf8();
            std::string key;
            Isbn::matchKey(std::string_view(utf8.constData(), size_t(utf8.size())), key);
            QCOMPARE(QString::fromStdString(key), Isbn::matchKey(isbn));
        }
    }

    void textMatchKey_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        // Unicode gives the l-stroke no decomposition, so stripping combining marks is not enough
        // to reach a plain l. The doubled space must also count as one.
        QTest::newRow("Polish l-stroke") << QString::fromUtf8("Stanisław Lem") << "Stanislaw  Lem" << true;
        QTest::newRow("case and ogonek") << QString::fromUtf8("ŻÓŁĆ gęślą") << "zolc gesla" << true;
        QTest::newRow("German") << QString::fromUtf8("Günter Grass") << "gunter grass" << true;
        // The bytes cc 81 are U+0301, a combining acute after a plain e; the other side may hold
        // the single composed letter.
        QTest::newRow("decomposed accent") << QString::fromUtf8("Cafe\xcc\x81") << QString::fromUtf8("café") << true;
        QTest::newRow("Greek accents") << QString::fromUtf8("Ὀδύσσεια") << QString::fromUtf8("οδυσσεια") << true;
        QTest::newRow("tabs and ends") << "\tDune \n"
                                       << "dune" << true;
        QTest::newRow("different words") << "Solaris"
                                         << "Solaria" << false;
        QTest::newRow("Cyrillic stays apart from Latin") << QString::fromUtf8("Война") << "voina" << false;
    }
    void textMatchKey()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(matchKey(a) == matchKey(b), same);
    }

    // Pairs of books through the duplicate rule: ISBN, title, first author each.
    void duplicatePairs_data()
    {
        QTest::addColumn<QStringList>("a");
        QTest::addColumn<QStringList>("b");
        // Carried as an int, so the enum needs no metatype or printing support in the test table.
        QTest::addColumn<int>("match");
        const int none = int(DuplicateRule::Match::None);
        const int isbn = int(DuplicateRule::Match::Isbn);
        const int title = int(DuplicateRule::Match::TitleAndAuthor);
        const QString lem = QString::fromUtf8("Stanisław Lem");
        // Two valid but different ISBNs outweigh an equal title and author.
        QTest::newRow("two editions") << QStringList{"9788308000014", "Solaris", lem}
                                      << QStringList{"9780156027601", "Solaris", lem} << none;
        QTest::newRow("one ISBN as 10 and 13")
            << QStringList{"0-306-40615-2", "Solaris", lem} << QStringList{"9780306406157", "Eden", "Kandel"} << isbn;
        QTest::newRow("one without an ISBN")
            << QStringList{"9788308000014", "Solaris", lem} << QStringList{"", "SOLARIS ", "stanislaw lem"} << title;
        QTest::newRow("one ISBN of blanks")
            << QStringList{" ", "Solaris", lem} << QStringList{"9788308000014", "Solaris", lem} << title;
        // The second number sums to 81, fails the check and so counts as no ISBN, which leaves
        // title and author to decide.
        QTest::newRow("one with a wrong check digit")
            << QStringList{"9788308000014", "Solaris", lem} << QStringList{"9788308000015", "Solaris", lem} << title;
        QTest::newRow("one not an ISBN") << QStringList{"brak", "Solaris", lem}
                                         << QStringList{"9788308000014", "Solaris", lem} << title;
        QTest::newRow("both without, other author")
            << QStringList{"", "Solaris", lem} << QStringList{"", "Solaris", "Michael Kandel"} << none;
        // A blank title matches nothing, not even another blank one by the same author.
        QTest::newRow("both without, no title") << QStringList{"", "", lem} << QStringList{"", " ", lem} << none;
        QTest::newRow("editions of other titles")
            << QStringList{"9788308000014", "Solaris", lem} << QStringList{"9788308000021", "Eden", lem} << none;
    }
    void duplicatePairs()
    {
        QFETCH(QStringList, a);
        QFETCH(QStringList, b);
        QFETCH(int, match);
        DuplicateRule rule;
        DuplicateRule::Keys keys[2];
        const QStringList *books[2] = {&a, &b};
        for (int i = 0; i < 2; ++i) {
            const QByteArray isbn = books[i]->at(0).toUtf8(), title = books[i]->at(1).toUtf8(),
                             author = books[i]->at(2).toUtf8();
            // The views borrow byte arrays that die with this pass of the loop, while the keys are
            // read after it, so the keys must not point into them.
            rule.keys(std::string_view(isbn.constData(), size_t(isbn.size())),
                      std::string_view(title.constData(), size_t(title.size())),
                      std::string_view(author.constData(), size_t(author.size())), keys[i]);
        }
        QCOMPARE(int(DuplicateRule::match(keys[0], keys[1])), match);
        // Swapped arguments must give the same answer, since either book may come first.
        QCOMPARE(int(DuplicateRule::match(keys[1], keys[0])), match);
        // The import and the statistics keep the first under its title and
        // ask whether the second repeats it: the same answer.
        if (match == int(DuplicateRule::Match::Isbn))
            return;
        // Neither keep nor repeated is given the title, so the titles are compared separately, and
        // an empty one is ruled out first.
        DuplicateRule::TitleRepeats<int> kept;
        kept.keep(0, keys[0].isbnDecides);
        const bool repeats =
            !keys[1].title.empty() && keys[0].title == keys[1].title && kept.repeated(keys[1].isbnDecides).has_value();
        // In the "two editions" row the titles are equal, so it is repeated that has to say no.
        QCOMPARE(repeats, match == int(DuplicateRule::Match::TitleAndAuthor));
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(MatchingTest)
#include "tst_matching.moc"

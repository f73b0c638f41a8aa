// When two spellings of an ISBN, a title or a name count as the same book.
#include <QTest>

#include <string>
#include <string_view>

#include "bookrules/isbn.h"
#include "bookrules/matchkey.h"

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
        QTest::newRow("isbn-10 wrong check") << "0306406153" << false;
        QTest::newRow("isbn-10 X in the middle") << "03064X6152" << false;
        QTest::newRow("isbn-13") << "9780306406157" << true;
        QTest::newRow("isbn-13 hyphens") << "978-0-306-40615-7" << true;
        QTest::newRow("isbn-13 wrong check") << "9780306406158" << false;
        QTest::newRow("isbn-13 with X") << "978030640615X" << false;
        QTest::newRow("too short") << "030640615" << false;
        QTest::newRow("empty") << "" << false;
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
        QTest::newRow("X check digit") << "080442957x"
                                       << "9780804429573" << true;
        QTest::newRow("spaces and hyphens") << "978 0 306 40615 7"
                                            << "978-0306406157" << true;
        QTest::newRow("different books") << "0306406152"
                                         << "9780804429573" << false;
        QTest::newRow("invalid 10 is not widened") << "0306406153"
                                                   << "9780306406157" << false;
    }
    void isbnMatchKey()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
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
        QTest::newRow("Polish l-stroke") << QString::fromUtf8("Stanisław Lem") << "Stanislaw  Lem" << true;
        QTest::newRow("case and ogonek") << QString::fromUtf8("ŻÓŁĆ gęślą") << "zolc gesla" << true;
        QTest::newRow("German") << QString::fromUtf8("Günter Grass") << "gunter grass" << true;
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
};

QTEST_GUILESS_MAIN(MatchingTest)
#include "tst_matching.moc"

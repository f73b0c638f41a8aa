// Where pages break: pieces of text in bands of a given height, without any
// text laid out. A page is written as its bands, "source:from-to@at".
#include <QTest>

#include "print/pageplan.h"
#include "testsupport.h"

using namespace qstest;

namespace {

// Pieces written as "top-bottom", "h" after a heading, "+space" for the margin
// above it; lines as "|top-bottom" for what breaksInside returns.
class Band : public FlowSource
{
public:
    Band(const QString &name, const QString &pieces, const QString &lines = QString()) : m_name(name)
    {
        for (const QString &p : pieces.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            FlowPiece piece;
            QString text = p;
            if (text.endsWith(QLatin1Char('h'))) {
                piece.heading = true;
                text.chop(1);
            }
            const QStringList space = text.split(QLatin1Char('+'));
            if (space.size() == 2)
                piece.spaceAbove = space[1].toDouble();
            const QStringList ends = space[0].split(QLatin1Char('-'));
            piece.top = ends[0].toDouble();
            piece.bottom = ends[1].toDouble();
            m_pieces.push_back(piece);
        }
        for (const QString &l : lines.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const QStringList ends = l.split(QLatin1Char('-'));
            m_lines.emplace_back(ends[0].toDouble(), ends[1].toDouble());
        }
    }

    const std::vector<FlowPiece> &pieces() const override { return m_pieces; }
    qreal contentTop() const override { return 0; }
    std::vector<qreal> breaksInside(const FlowPiece &piece) const override
    {
        std::vector<qreal> breaks;
        for (const auto &[top, bottom] : m_lines) {
            if (top > piece.top && bottom <= piece.bottom)
                breaks.push_back(top);
        }
        return breaks;
    }
    const QString &name() const { return m_name; }

private:
    QString m_name;
    std::vector<FlowPiece> m_pieces;
    std::vector<std::pair<qreal, qreal>> m_lines;
};

// The cast down to Band holds because the tests here put no other kind of source into a plan.
QString written(const PagePlan::Page &page)
{
    QStringList bands;
    for (const PagePlan::Band &b : page)
        bands << QStringLiteral("%1:%2-%3@%4")
                     .arg(static_cast<const Band &>(*b.source).name())
                     .arg(b.from)
                     .arg(b.to)
                     .arg(b.at);
    return bands.join(QLatin1Char(' '));
}

} // namespace

class PagePlanTest : public TestCase
{
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void pagesComeAsTheyAreDone();
};

// A band that a page break ends runs to the top of the next piece, not to the bottom of its last
// one: with pieces 32-60 and 62-104 the first page reads 0-62.
void PagePlanTest::pages_data()
{
    QTest::addColumn<QStringList>("sources"); // "name:pieces" or "name:pieces:lines"
    QTest::addColumn<QStringList>("pages");
    // Pages 100 high throughout.
    QTest::newRow("pieces that fit share a page") << QStringList{"a:0-30 32-60 62-100"} << QStringList{"a:0-100@0"};
    QTest::newRow("a piece that does not fit goes whole to the next page")
        << QStringList{"a:0-30 32-60 62-104 106-120"} << QStringList{"a:0-62@0", "a:62-120@0"};
    QTest::newRow("a heading goes with the piece after it")
        << QStringList{"a:0-50 55-80h 82-104"} << QStringList{"a:0-55@0", "a:55-104@0"};
    QTest::newRow("headings in a row go together with the piece after them")
        << QStringList{"a:0-40 45-60h 65-80h 82-104"} << QStringList{"a:0-45@0", "a:45-104@0"};
    // Breaking before the heading would leave an empty page, so the break comes after it, at 22,
    // although 22-110 does not fit below.
    QTest::newRow("a heading that begins its page stays on it")
        << QStringList{"a:0-20h 22-110"} << QStringList{"a:0-22@0", "a:22-110@0"};
    // From 0 the line tops 90 and 139 lie on either side of 100, so the break is at 90; from 90
    // the page reaches 190, and 188 is the last top within it.
    QTest::newRow("a piece taller than a page breaks at the last line that fits")
        << QStringList{"a:0-40 42-230:42-90|90-139|139-188|188-230"}
        << QStringList{"a:0-90@0", "a:90-188@0", "a:188-230@0"};
    QTest::newRow("a heading keeps with the start of a piece taller than a page")
        << QStringList{"a:0-40 42-60h 62-230:62-90|90-139|139-188|188-230"}
        << QStringList{"a:0-90@0", "a:90-188@0", "a:188-230@0"};
    QTest::newRow("a piece whose first line does not fit begins the next page")
        << QStringList{"a:0-90 92-230:92-150|150-230"} << QStringList{"a:0-92@0", "a:92-150@0", "a:150-230@0"};
    QTest::newRow("a line taller than a page is cut where the page ends")
        << QStringList{"a:0-250"} << QStringList{"a:0-100@0", "a:100-200@0", "a:200-250@0"};
    // The first source ends at 30 and the margin is 15, so the second begins at 45 and its 50
    // units end at 95.
    QTest::newRow("a source goes on below the last, after its first piece's margin")
        << QStringList{"a:0-30", "b:10-40+15 42-60"} << QStringList{"a:0-30@0 b:10-60@45"};
    QTest::newRow("with no margin given, after the space above its first piece")
        << QStringList{"a:0-30", "b:10-40"} << QStringList{"a:0-30@0 b:10-40@40"};
    // At 80 + 10 the first piece would end at 120. On the new page the margin is dropped and the
    // source begins at 0.
    QTest::newRow("a source that does not fit begins the next page")
        << QStringList{"a:0-80", "b:0-30+10 32-50"} << QStringList{"a:0-80@0", "b:0-50@0"};
    // The next piece would sit at 75 + 10 and end at 115, so the page is cut back to 55. The
    // heading then takes 0-20, and the piece follows at 20 + 10 = 30.
    QTest::newRow("a heading that ends a source goes with the next source's first piece")
        << QStringList{"a:0-50 55-75h", "b:0-30+10"} << QStringList{"a:0-55@0", "a:55-75@0 b:0-30@30"};
    QTest::newRow("a page broken inside a source goes on in the next")
        << QStringList{"a:0-60 62-120", "b:0-50+4 52-90"} << QStringList{"a:0-62@0", "a:62-120@0", "b:0-90@0"};
    QTest::newRow("nothing to print, no page") << QStringList{"a:"} << QStringList{};
}

void PagePlanTest::pages()
{
    QFETCH(QStringList, sources);
    QFETCH(QStringList, pages);
    PagePlan plan(100);
    QStringList got;
    for (const QString &s : sources) {
        const QStringList parts = s.split(QLatin1Char(':'));
        // value() gives an empty string for a part that is not there, so "a:" makes a source
        // without pieces.
        plan.add(std::make_shared<Band>(parts[0], parts.value(1), parts.value(2)));
    }
    plan.finish();
    while (plan.hasPage())
        got << written(plan.takePage());
    QCOMPARE(got, pages);
}

// A page is handed out once nothing can move off it any more; the page
// begun waits, since a heading at its end may still go to the next.
void PagePlanTest::pagesComeAsTheyAreDone()
{
    PagePlan plan(100);
    plan.add(std::make_shared<Band>("a", "0-60 62-90h"));
    QVERIFY(!plan.hasPage());
    // The piece would run from 90 + 4 to 124, so the heading moves on and the first page is final.
    // On the second, 28 + 4 puts this source at 32; its piece 32-120 would end at 152, which
    // finishes that page too.
    plan.add(std::make_shared<Band>("b", "0-30+4 32-120"));
    QVERIFY(plan.hasPage());
    QCOMPARE(written(plan.takePage()), QString("a:0-62@0"));
    QCOMPARE(written(plan.takePage()), QString("a:62-90@0 b:0-32@32"));
    QVERIFY(!plan.hasPage());
    // The last page waits for this call, as more sources could still have been added to it.
    plan.finish();
    QCOMPARE(written(plan.takePage()), QString("b:32-120@0"));
    QVERIFY(!plan.hasPage());
}

QTEST_MAIN(PagePlanTest)
#include "tst_pageplan.moc"

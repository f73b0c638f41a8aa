// Filling a table from rows of texts, as the book list, the search's hits and
// the row tables are filled: whatever the table held before, it ends holding
// exactly the rows, each cell a plain item of its own.
#include <QTableWidget>
#include <QTest>

#include <memory>

#include "catalogue/catalogue.h"
#include "testsupport.h"
#include "widgets/tablefill.h"

namespace {

// Rows of two columns; the second repeats a few texts, numbered as a read
// numbers the texts it shares.
TextRows rowsOf(int count, int first = 0)
{
    TextRows rows;
    rows.columns = 2;
    for (int r = 0; r < count; ++r) {
        rows.cells << QStringLiteral("Książka %1").arg(first + r) << QStringLiteral("gatunek %1").arg(r % 3);
        rows.textNumbers << -1 << r % 3;
    }
    return rows;
}

// A step: fill with `rows` rows numbered from `first`, the whole table (New or
// Kept), or only the rows from `from` on (-1: the whole table).
struct Step {
    int rows;
    int first;
    TableItems items;
    int from;
};

} // namespace
Q_DECLARE_METATYPE(std::vector<Step>)

class TableFillTest : public QObject
{
    Q_OBJECT

private slots:
    void refills_data();
    void refills();
    void itemsOutliveEachOther();
};

void TableFillTest::refills_data()
{
    QTest::addColumn<std::vector<Step>>("steps");
    const TableItems New = TableItems::New;
    const TableItems Kept = TableItems::Kept;
    QTest::newRow("new") << std::vector<Step>{{5, 0, New, -1}};
    QTest::newRow("kept into an empty table") << std::vector<Step>{{5, 0, Kept, -1}};
    QTest::newRow("fewer rows, kept") << std::vector<Step>{{9, 0, Kept, -1}, {4, 100, Kept, -1}};
    QTest::newRow("more rows, kept") << std::vector<Step>{{4, 0, Kept, -1}, {9, 100, Kept, -1}};
    QTest::newRow("fewer, then more rows, kept")
        << std::vector<Step>{{9, 0, Kept, -1}, {4, 100, Kept, -1}, {12, 200, Kept, -1}};
    QTest::newRow("new after kept") << std::vector<Step>{{6, 0, Kept, -1}, {3, 100, New, -1}, {8, 200, Kept, -1}};
    QTest::newRow("emptied and filled again")
        << std::vector<Step>{{3000, 0, Kept, -1}, {0, 0, New, -1}, {2500, 5000, Kept, -1}};
    QTest::newRow("rows from the end") << std::vector<Step>{{5, 0, Kept, -1}, {4, 100, Kept, 3}};
}

// The table matches the rows a whole refill would show, after any mix of
// whole and partial refills, including the items given back and taken again.
void TableFillTest::refills()
{
    QFETCH(std::vector<Step>, steps);
    QTableWidget table(0, 2);
    QStringList expected;
    for (const Step &step : steps) {
        const TextRows rows = rowsOf(step.rows, step.first);
        if (step.from < 0) {
            fillTable(&table, rows, step.items);
            expected = QStringList(rows.cells.cbegin(), rows.cells.cend());
        } else {
            QVector<int> at;
            for (int r = 0; r < step.rows; ++r)
                at << step.from + r;
            fillTableRows(&table, at, rows);
            expected = expected.mid(0, 2 * step.from);
            for (const QString &cell : rows.cells)
                expected << cell;
        }
        QCOMPARE(table.rowCount(), expected.size() / 2);
        for (int r = 0; r < table.rowCount(); ++r) {
            for (int c = 0; c < 2; ++c) {
                const QTableWidgetItem *item = table.item(r, c);
                QVERIFY2(item, qPrintable(QStringLiteral("row %1, column %2").arg(r).arg(c)));
                QCOMPARE(item->text(), expected[2 * r + c]);
                QCOMPARE(item->type(), int(QTableWidgetItem::Type));
                QCOMPARE(item->flags(), QTableWidgetItem().flags());
                QCOMPARE(item->tableWidget(), &table);
            }
        }
        QVERIFY(table.selectedItems().isEmpty());
    }
}

// Cells that share a text are still items of their own: editing one leaves
// the others, and an item taken out of one table lives on after it.
void TableFillTest::itemsOutliveEachOther()
{
    auto table = std::make_unique<QTableWidget>(0, 2);
    fillTable(table.get(), rowsOf(7), TableItems::New);
    table->item(0, 1)->setText(QStringLiteral("zmieniony"));
    QCOMPARE(table->item(3, 1)->text(), QStringLiteral("gatunek 0"));
    QCOMPARE(table->item(6, 1)->text(), QStringLiteral("gatunek 0"));
    std::unique_ptr<QTableWidgetItem> taken(table->takeItem(6, 1));
    table.reset();
    QCOMPARE(taken->text(), QStringLiteral("gatunek 0"));
    // A new table takes items again once every earlier one is gone.
    taken.reset();
    QTableWidget again(0, 2);
    fillTable(&again, rowsOf(2, 50), TableItems::Kept);
    QCOMPARE(again.item(1, 0)->text(), QStringLiteral("Książka 51"));
}

QTEST_MAIN(TableFillTest)
#include "tst_tablefill.moc"

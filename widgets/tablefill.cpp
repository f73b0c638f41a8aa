#include "widgets/tablefill.h"

#include <QTableWidget>
#include <QVector>

#include <algorithm>
#include <memory>
#include <vector>

#include "catalogue/catalogue.h"

namespace {

// A long list has hundreds of thousands of cells, each an item of a few
// pointers: taken from blocks, an item costs neither the heap's bookkeeping
// beside it nor a trip through the heap. The blocks go back to the heap when
// the last item made from them is gone. Items are made and deleted only by the
// window's thread.
class ItemPool
{
public:
    static constexpr size_t SlotSize = sizeof(QTableWidgetItem);

    static void *take()
    {
        ItemPool &pool = instance();
        if (!pool.m_free) {
            if (pool.m_blockUsed == SlotsPerBlock || pool.m_blocks.empty()) {
                // Left unset: every slot is written before it is used.
                pool.m_blocks.emplace_back(new Slot[SlotsPerBlock]);
                pool.m_blockUsed = 0;
            }
            ++pool.m_live;
            return &pool.m_blocks.back()[pool.m_blockUsed++];
        }
        Slot *slot = pool.m_free;
        pool.m_free = slot->next;
        ++pool.m_live;
        return slot;
    }

    static void give(void *p)
    {
        ItemPool &pool = instance();
        if (--pool.m_live == 0) {
            pool.m_blocks.clear();
            pool.m_free = nullptr;
            pool.m_blockUsed = 0;
            return;
        }
        auto *slot = static_cast<Slot *>(p);
        slot->next = pool.m_free;
        pool.m_free = slot;
    }

private:
    union Slot {
        Slot *next;
        alignas(QTableWidgetItem) unsigned char bytes[SlotSize];
    };
    static constexpr size_t SlotsPerBlock = 2048;

    static ItemPool &instance()
    {
        static ItemPool pool;
        return pool;
    }

    std::vector<std::unique_ptr<Slot[]>> m_blocks;
    size_t m_blockUsed = 0; // slots of the last block handed out so far
    Slot *m_free = nullptr; // slots given back, each naming the next
    size_t m_live = 0;
};

// A plain item in every way a table or a test can see (its type is
// QTableWidgetItem::Type), kept in the pool.
class PooledItem : public QTableWidgetItem
{
public:
    explicit PooledItem(const QString &text) : QTableWidgetItem(text) {}
    explicit PooledItem(const QTableWidgetItem &other) : QTableWidgetItem(other) {}

    static void *operator new(size_t size)
    {
        return size == ItemPool::SlotSize ? ItemPool::take() : ::operator new(size);
    }
    static void operator delete(void *p, size_t size)
    {
        if (size == ItemPool::SlotSize)
            ItemPool::give(p);
        else
            ::operator delete(p);
    }
};

} // namespace

QTableWidgetItem *plainCell(int, const QString &text) { return new PooledItem(text); }

namespace {

// A cell that repeats a text of its column gets a copy of the item made for
// that text in this fill: a copy shares that item's data until either is
// changed, so a column that repeats a few texts costs an item a cell, not an
// item and a text. The copy constructor makes an item of the plain type, so
// only such an item stands for the cells after it.
class SharedItems
{
public:
    SharedItems(const TextRows &rows, CellMaker makeCell)
        : m_numbers(rows.textNumbers), m_made(size_t(rows.columns)), m_makeCell(makeCell)
    {
    }

    QTableWidgetItem *item(int index, int column, const QString &text)
    {
        const int number = index < m_numbers.size() ? m_numbers[index] : -1;
        if (number < 0)
            return m_makeCell(column, text);
        std::vector<QTableWidgetItem *> &made = m_made[size_t(column)];
        if (size_t(number) >= made.size())
            made.resize(size_t(number) + 1, nullptr);
        QTableWidgetItem *&item = made[size_t(number)];
        if (item && item->type() == QTableWidgetItem::Type)
            return new PooledItem(*item);
        item = m_makeCell(column, text);
        return item;
    }

private:
    const QVector<int> &m_numbers;
    // By column and by text number, the item made for that text in this fill.
    std::vector<std::vector<QTableWidgetItem *>> m_made;
    CellMaker m_makeCell;
};

// A refill of a table, from its start to its end: what is shown is set up as
// after emptying the table (with TableItems::Kept the rows that stay keep
// their items, brought up to date), the row count is set once, and the view
// hears of no cell and repaints once, at the end.
class Refill
{
public:
    Refill(QTableWidget *table, TableItems items, int rowCount, const TextRows &rows, CellMaker makeCell)
        : m_table(table), m_updates(table->updatesEnabled()), m_made(rows, makeCell), m_rows(rows)
    {
        table->setUpdatesEnabled(false);
        if (items == TableItems::New) {
            table->setRowCount(0);
        } else {
            table->clearSelection();
            table->setCurrentItem(nullptr);
            table->scrollToTop();
        }
        m_kept = std::min(table->rowCount(), rowCount);
        table->setRowCount(rowCount);
        m_blocked = table->model()->blockSignals(true);
    }

    ~Refill()
    {
        m_table->model()->blockSignals(m_blocked);
        m_table->setUpdatesEnabled(m_updates);
        m_table->viewport()->update();
    }

    Refill(const Refill &) = delete;
    Refill &operator=(const Refill &) = delete;

    // Shows row `from` of the texts in the table's row `row`.
    void showRow(int row, int from)
    {
        for (int c = 0; c < m_rows.columns; ++c) {
            const QString &text = m_rows.at(from, c);
            QTableWidgetItem *item = row < m_kept ? m_table->item(row, c) : nullptr;
            if (!item)
                m_table->setItem(row, c, m_made.item(from * m_rows.columns + c, c, text));
            else if (item->text() != text)
                item->setText(text);
        }
    }

private:
    QTableWidget *m_table;
    bool m_updates;
    bool m_blocked = false;
    int m_kept = 0; // the rows that may hold items to keep; the others are new
    SharedItems m_made;
    const TextRows &m_rows;
};

} // namespace

void fillTable(QTableWidget *table, const TextRows &rows, TableItems items, CellMaker makeCell)
{
    Refill refill(table, items, rows.rowCount(), rows, makeCell);
    for (int r = 0; r < rows.rowCount(); ++r)
        refill.showRow(r, r);
}

void fillTableRows(QTableWidget *table, const QVector<int> &at, const TextRows &rows, CellMaker makeCell)
{
    int rowCount = table->rowCount();
    for (int row : at)
        rowCount = std::max(rowCount, row + 1);
    Refill refill(table, TableItems::Kept, rowCount, rows, makeCell);
    for (int i = 0; i < at.size(); ++i)
        refill.showRow(at[i], i);
}

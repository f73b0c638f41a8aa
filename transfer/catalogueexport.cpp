#include "transfer/catalogueexport.h"

#include <QSqlDatabase>
#include <QVector>

#include <array>
#include <memory>

#include "catalogue/rawstatement.h"
#include "catalogue/statements.h"
#include "transfer/exportformat.h"

namespace {

// One list of every book, grouped by book: each row's id, its book's id, then its texts.
class RowCursor
{
public:
    RowCursor(QSqlDatabase &db, RowKind kind)
        : m_kind(kind), m_values(rowKindInfo(kind).textColumns.count), m_stmt(db, CatalogSql::rowsOfAllBooks(kind))
    {
    }

    bool start() { return m_stmt.isValid() && advance(); }

    // Hands every row of book `id` to the format; rows of books before it,
    // which no stored book owns, are passed over.
    bool writeRowsOf(qint64 id, ExportFormat &format, QByteArray &out)
    {
        while (m_onRow && m_stmt.int64(1) <= id) {
            if (m_stmt.int64(1) == id) {
                for (int c = 0; c < m_values.size(); ++c)
                    m_values[c] = m_stmt.text(c + 2);
                format.row(out, m_kind, m_values.constData());
            }
            if (!advance())
                return false;
        }
        return true;
    }

    QString error() const { return m_stmt.error(); }

private:
    bool advance()
    {
        const RawStatement::Step step = m_stmt.step();
        m_onRow = step == RawStatement::Row;
        return step != RawStatement::Failed;
    }

    RowKind m_kind;
    QVector<TextView> m_values;
    RawStatement m_stmt;
    bool m_onRow = false;
};

} // namespace

bool exportCatalogue(QSqlDatabase &db, ExportFormat &format, const ExportFlush &flush, QString &error)
{
    RawStatement books(db, CatalogSql::allBooksInIdOrder());
    if (!books.isValid()) {
        error = books.error();
        return false;
    }
    std::array<std::unique_ptr<RowCursor>, 3> lists;
    for (RowKind kind : RowKinds) {
        auto &list = lists[size_t(kind)];
        list = std::make_unique<RowCursor>(db, kind);
        if (!list->start()) {
            error = list->error();
            return false;
        }
    }
    QByteArray out;
    format.begin(out);
    TextView fields[BookColumnCount];
    RawStatement::Step step;
    while ((step = books.step()) == RawStatement::Row) {
        const qint64 id = books.int64(0);
        for (int c = 0; c < BookColumnCount; ++c)
            fields[c] = books.text(c + 1);
        format.beginBook(out, id, fields);
        for (auto &list : lists) {
            if (!list->writeRowsOf(id, format, out)) {
                error = list->error();
                return false;
            }
        }
        format.endBook(out);
        if (out.size() >= (1 << 20) && !flush(out))
            return false;
    }
    if (step == RawStatement::Failed) {
        error = books.error();
        return false;
    }
    format.end(out);
    return flush(out);
}

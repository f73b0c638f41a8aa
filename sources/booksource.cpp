#include "sources/booksource.h"

#include "bookrules/bookbuilder.h"

namespace {

QStringList valuesOf(const BookRecord &book)
{
    QStringList values;
    for (const QVariant &field : book.fields)
        values << fieldText(field);
    for (const QVector<RowValues> &rows : book.rows) {
        for (const RowValues &row : rows) {
            for (const QVariant &value : row)
                values << fieldText(value);
        }
    }
    return values;
}

} // namespace

Outcome readAnswer(const BookSource &source, const QByteArray &answer, const QStringList &isbns, SourceAnswer &found)
{
    found = SourceAnswer();
    const Outcome read = source.read(answer, isbns, found);
    if (!read.ok()) {
        found = SourceAnswer();
        return read;
    }
    for (auto it = found.books.cbegin(); it != found.books.cend(); ++it) {
        if (Outcome fault = BookBuilder::unstorable(valuesOf(it.value()), 0); !fault.ok()) {
            fault.path = it.key();
            found = SourceAnswer();
            return fault;
        }
    }
    return Outcome::done();
}

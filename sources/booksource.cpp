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

Outcome storable(const BookRecord &book, const QString &path)
{
    Outcome fault = BookBuilder::unstorable(valuesOf(book), 0);
    if (!fault.ok())
        fault.path = path;
    return fault;
}

Outcome readAnswer(const BookSource &source, const QByteArray &answer, const QStringList &isbns, SourceAnswer &found)
{
    found = SourceAnswer();
    const Outcome read = source.read(answer, isbns, found);
    if (!read.ok())
        found = SourceAnswer();
    return read;
}

/*
 * A single pass over the bytes cuts records into fields, the outer loop going round once a record
 * and the inner one once a field. The first record fixes the number of columns and goes to the
 * sink like the others. Line breaks inside quoted fields are counted as well, so each record is
 * handed over with the line and the byte offset it starts at.
 */
#include "fileio/tabseparated.h"

#include <QCoreApplication>
#include <cstring>

namespace TabSeparated {

namespace {

int countLines(const char *from, const char *to)
{
    int lines = 0;
    while ((from = static_cast<const char *>(std::memchr(from, '\n', size_t(to - from))))) {
        ++lines;
        ++from;
    }
    return lines;
}

} // namespace

Outcome read(const QByteArray &utf8, const Csv::RecordSink &sink)
{
    const char *const begin = utf8.constData();
    const char *const end = begin + utf8.size();
    const char *p = begin;
    int line = 1;
    int columns = -1;
    QStringList fields;
    while (p < end) {
        // Tested only where a record would start. A line holding just a tab is not blank: it is a
        // record of two empty fields.
        if (*p == '\n' || (*p == '\r' && p + 1 < end && p[1] == '\n')) {
            p += *p == '\r' ? 2 : 1;
            ++line;
            continue;
        }
        const int recordLine = line;
        const qint64 recordOffset = p - begin;
        fields.clear();
        for (;;) {
            if (p < end && *p == '"') {
                QByteArray value;
                const char *from = p + 1;
                for (;;) {
                    // Jumps from quote to quote. For "a""b" it appends a, sees the doubled quote
                    // and adds one, appends b, and ends at the lone quote with a"b.
                    const char *quote = static_cast<const char *>(std::memchr(from, '"', size_t(end - from)));
                    if (!quote)
                        return Outcome::badInput(
                            recordLine, QString(),
                            QCoreApplication::translate("DataTool", "a quoted field is never closed"));
                    value.append(from, int(quote - from));
                    line += countLines(from, quote);
                    if (quote + 1 < end && quote[1] == '"') {
                        value += '"';
                        from = quote + 2;
                        continue;
                    }
                    p = quote + 1;
                    break;
                }
                // Steps over the CR of a CR LF so that the check below finds the LF; a lone CR
                // here is a fault.
                if (p < end && *p == '\r' && p + 1 < end && p[1] == '\n')
                    ++p;
                if (p < end && *p != '\t' && *p != '\n')
                    return Outcome::badInput(
                        line, QString(),
                        QCoreApplication::translate("DataTool", "text after the closing quote of a field"));
                fields << QString::fromUtf8(value.constData(), int(value.size()));
            } else {
                const char *stop = p;
                while (stop < end && *stop != '\t' && *stop != '\n')
                    ++stop;
                // The CR of a CR LF, or one that ends the data, belongs to the line end and is cut
                // off; a CR before a tab stays in the field.
                const char *valueEnd = stop;
                if (stop < end && *stop == '\n' && valueEnd > p && valueEnd[-1] == '\r')
                    --valueEnd;
                else if (stop == end && valueEnd > p && valueEnd[-1] == '\r')
                    --valueEnd;
                fields << QString::fromUtf8(p, int(valueEnd - p));
                p = stop;
            }
            if (p < end && *p == '\t') {
                ++p;
                if (p == end || *p == '\n' || *p == '\r') {
                    // A tab that ends the line leaves an empty last field.
                    fields << QString();
                    if (p < end && *p == '\r')
                        ++p;
                } else {
                    continue;
                }
            }
            if (p < end && *p == '\n') {
                ++p;
                ++line;
            }
            break;
        }
        // -1 means that no record has been read yet, so the header sets the count and passes its
        // own check.
        if (columns < 0)
            columns = int(fields.size());
        if (fields.size() != columns)
            return Outcome::badInput(recordLine, QString(), Csv::fieldCountFault(fields.size(), columns));
        // Whatever the sink returns that is not ok ends the reading and goes to the caller
        // unchanged.
        if (Outcome taken = sink(fields, recordLine, recordOffset); !taken.ok())
            return taken;
    }
    // Reached with no record at all, so data of nothing but blank lines counts as empty too; a
    // header alone is enough to succeed.
    if (columns < 0)
        return Outcome::badInput(0, QString(),
                                 QCoreApplication::translate("DataTool", "the file is empty: it has no header row"));
    return Outcome::done();
}

} // namespace TabSeparated

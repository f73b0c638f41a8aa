#include "fileio/csvtext.h"

#include <QCoreApplication>
#include <csv.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "fileio/textencoding.h"

namespace Csv {

namespace {

int noSpace(unsigned char) { return 0; }

// libcsv grows its field buffer through this; refusing to grow past the limit
// ends the parse with CSV_ENOMEM, before a hostile field costs more. Two bytes
// over it, for a field's closing quote and the byte after it, before which
// libcsv grows too; the field's own length is checked as it ends.
void *boundedRealloc(void *buffer, size_t size)
{
    return size > size_t(MaxFieldBytes) + 2 ? nullptr : std::realloc(buffer, size);
}

bool endsField(char c) { return c == ',' || c == '\r' || c == '\n'; }

// Rewrites bare formula cells to quoted ones, piece by piece, knowing from the
// pieces before whether a piece starts inside a quoted field. A cell cut by the
// end of a piece is held back and read with the next.
class FormulaQuoter
{
public:
    // `last` when no piece follows.
    const QByteArray &quote(const char *piece, int pieceSize, bool last)
    {
        QByteArray joined;
        const char *data = piece;
        int size = pieceSize;
        if (!m_pending.isEmpty()) {
            joined = m_pending + QByteArray::fromRawData(piece, pieceSize);
            m_pending.clear();
            data = joined.constData();
            size = int(joined.size());
        }
        m_out.clear();
        int i = 0;
        while (i < size) {
            const char c = data[i];
            if (m_inQuotes) {
                // A quote that ends the piece may be the first of a pair.
                if (c == '"' && i + 1 == size && !last) {
                    m_pending = QByteArray(1, c);
                    break;
                }
                if (c == '"' && i + 1 < size && data[i + 1] == '"') {
                    m_out.append("\"\"", 2);
                    i += 2;
                    continue;
                }
                m_inQuotes = c != '"';
            } else if (m_atFieldStart && c == '"') {
                m_inQuotes = true;
            } else if (m_atFieldStart && c == '=') {
                // A formula cell is short: an ISBN, a number.
                const int stop = std::min(size, i + 2 + MaxFormulaBytes);
                int end = i + 2;
                while (end < stop && data[end] != '"' && !endsField(data[end]))
                    ++end;
                // Undecided until the byte after the cell's closing quote.
                if (!last && (end >= size || (end + 1 == size && data[end] == '"'))) {
                    m_pending = QByteArray(data + i, size - i);
                    break;
                }
                if (i + 1 < size && data[i + 1] == '"' && end < size && data[end] == '"'
                    && (end + 1 == size || endsField(data[end + 1]))) {
                    m_out.append("\"=\"\"", 4);
                    m_out.append(data + i + 2, end - i - 2);
                    m_out.append("\"\"\"", 3);
                    i = end + 1;
                    m_atFieldStart = false;
                    continue;
                }
            }
            m_atFieldStart = !m_inQuotes && endsField(c);
            m_out.append(c);
            ++i;
        }
        return m_out;
    }

private:
    static constexpr int MaxFormulaBytes = 1024;

    QByteArray m_out;
    QByteArray m_pending;
    bool m_inQuotes = false;
    bool m_atFieldStart = true;
};

class Parser
{
public:
    Parser(const RecordSink &sink, Dialect dialect, char separator) : m_sink(sink), m_dialect(dialect)
    {
        csv_init(&m_parser, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_delim(&m_parser, static_cast<unsigned char>(separator));
        csv_set_space_func(&m_parser, noSpace);
        csv_set_realloc_func(&m_parser, boundedRealloc);
    }
    ~Parser() { csv_free(&m_parser); }
    Parser(const Parser &) = delete;
    Parser &operator=(const Parser &) = delete;

    Outcome read(const QByteArray &data)
    {
        qint64 from = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        const qint64 size = data.size();
        bool lineStarts = true;
        // Fed a line at a time, so that each record knows the line it starts
        // on; a long line in pieces, so that a field refused early is never
        // looked at whole.
        while (from < size && m_outcome.ok()) {
            const qint64 window = std::min<qint64>(size - from, Piece);
            const char *start = data.constData() + from;
            const char *newline = static_cast<const char *>(std::memchr(start, '\n', size_t(window)));
            const qint64 to = newline ? from + (newline - start) + 1 : from + window;
            if (lineStarts)
                ++m_line;
            if (m_recordStart == 0 && !isBlank(data, from, to)) {
                m_recordStart = m_line;
                m_recordOffset = from;
            }
            const char *piece = start;
            size_t length = size_t(to - from);
            if (m_dialect == Dialect::BareFormulaCells) {
                const QByteArray &quoted = m_quoter.quote(piece, int(length), to == size);
                piece = quoted.constData();
                length = size_t(quoted.size());
            }
            feed(piece, length);
            lineStarts = newline != nullptr;
            from = to;
        }
        if (m_outcome.ok() && csv_fini(&m_parser, onField, onRecordEnd, this) != 0 && m_outcome.ok())
            m_outcome = Outcome::badInput(m_recordStart, QString(),
                                          QCoreApplication::translate("DataTool", "a quoted field is never closed"));
        if (m_outcome.ok() && m_columns < 0)
            m_outcome = Outcome::badInput(
                0, QString(), QCoreApplication::translate("DataTool", "the file is empty: it has no header row"));
        return m_outcome;
    }

private:
    // libcsv grows its field buffer by a fixed step, 128 bytes unless told:
    // fed in pieces, with the step set to the buffer's size before each, the
    // buffer doubles instead, and a long field costs a few copies, not thousands.
    void feed(const char *data, size_t size)
    {
        for (size_t at = 0; at < size && m_outcome.ok(); at += Piece) {
            const size_t length = std::min(size_t(Piece), size - at);
            csv_set_blk_size(&m_parser, std::max<size_t>(4096, csv_get_buffer_size(&m_parser)));
            if (csv_parse(&m_parser, data + at, length, onField, onRecordEnd, this) != length && m_outcome.ok())
                m_outcome = parseError();
        }
    }

    Outcome tooLong() const
    {
        return Outcome::badInput(
            m_line, QString(),
            QCoreApplication::translate("DataTool",
                                        "a field is longer than %1 MiB (%2 bytes), the most one value may hold")
                .arg(MaxFieldBytes >> 20)
                .arg(MaxFieldBytes));
    }

    Outcome parseError() const
    {
        if (csv_error(const_cast<csv_parser *>(&m_parser)) == CSV_ENOMEM)
            return tooLong();
        return Outcome::badInput(m_line, QString(),
                                 QCoreApplication::translate("DataTool",
                                                             "malformed quoting: a quote inside an unquoted "
                                                             "field, or text after a closing quote"));
    }

    static constexpr qint64 Piece = 64 << 10;

    static bool isBlank(const QByteArray &data, qint64 from, qint64 to)
    {
        for (qint64 i = from; i < to; ++i) {
            if (data.constData()[i] != '\r' && data.constData()[i] != '\n')
                return false;
        }
        return true;
    }

    static void onField(void *field, size_t length, void *self)
    {
        auto *p = static_cast<Parser *>(self);
        if (!p->m_outcome.ok())
            return;
        // Fields beyond the header's are only counted, for the message.
        if (p->m_columns >= 0 && p->m_fields.size() >= p->m_columns) {
            ++p->m_extraFields;
            return;
        }
        // The buffer's bound stops a longer field, except the last of a file without a line break at its end.
        if (length > size_t(MaxFieldBytes)) {
            p->m_outcome = p->tooLong();
            return;
        }
        if (p->m_columns < 0 && p->m_fields.size() >= MaxColumns) {
            p->m_outcome = Outcome::badInput(
                p->m_recordStart, QString(),
                QCoreApplication::translate("DataTool", "the header has more than %1 fields").arg(MaxColumns));
            return;
        }
        const char *bytes = static_cast<const char *>(field);
        // With its length: the decoder would stop at a NUL otherwise.
        const QString text = textFromUtf8(bytes, int(length));
        // The decoder turns bad bytes into U+FFFD; a value must come in as it is or not at all.
        if (TextEncoding::firstInvalidUtf8(bytes, qint64(length)) >= 0)
            p->m_outcome = Outcome::badInput(p->m_line, QString(),
                                             QCoreApplication::translate("DataTool", "the text is not valid UTF-8"));
        p->m_fields << text;
    }

    static void onRecordEnd(int, void *self) { static_cast<Parser *>(self)->endRecord(); }

    void endRecord()
    {
        if (m_outcome.ok()) {
            if (m_columns < 0)
                m_columns = m_fields.size();
            const qint64 count = m_fields.size() + m_extraFields;
            if (count != m_columns)
                m_outcome = Outcome::badInput(m_recordStart, QString(), fieldCountFault(count, m_columns));
            else
                m_outcome = m_sink(m_fields, m_recordStart, m_recordOffset);
        }
        m_fields.clear();
        m_extraFields = 0;
        m_recordStart = 0;
    }

    csv_parser m_parser;
    const RecordSink &m_sink;
    const Dialect m_dialect;
    FormulaQuoter m_quoter;
    QStringList m_fields;
    qint64 m_extraFields = 0;
    Outcome m_outcome = Outcome::done();
    int m_columns = -1;
    int m_line = 0;
    int m_recordStart = 0;
    qint64 m_recordOffset = 0;
};

} // namespace

QString fieldCountFault(qint64 count, qint64 columns)
{
    // English picks its text by count == 1, so that it reads right with no
    // translation loaded; Polish takes its form from the count.
    return QCoreApplication::translate("DataTool",
                                       count == 1
                                           ? QT_TRANSLATE_N_NOOP("DataTool", "%n field where the header has %1")
                                           : QT_TRANSLATE_N_NOOP("DataTool", "%n fields where the header has %1"),
                                       nullptr, int(count))
        .arg(columns);
}

Outcome read(const QByteArray &data, const RecordSink &sink, Dialect dialect, char separator)
{
    return Parser(sink, dialect, separator).read(data);
}

void appendField(QByteArray &out, const char *data, int size, bool first, char separator)
{
    if (!first)
        out += separator;
    // Room for every quote doubled and the two around the field.
    const int at = out.size();
    out.resize(at + size * 2 + 2);
    // A NULL is written as an empty text, quoted like every other field.
    out.resize(at + int(csv_write(out.data() + at, size_t(size) * 2 + 2, data ? data : "", size_t(size))));
}

void endRecord(QByteArray &out) { out += "\r\n"; }

char headerSeparator(const QByteArray &data)
{
    bool quoted = false;
    for (int i = data.startsWith("\xEF\xBB\xBF") ? 3 : 0; i < int(data.size()); ++i) {
        const char c = data[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == ',' || c == ';' || c == '\t'))
            return c;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
    }
    return ',';
}

} // namespace Csv

/*
 * Reads CSV into records and writes fields back, both through libcsv. Parser feeds the bytes to
 * csv_parse line by line; libcsv calls onField for each field and onRecordEnd after each record,
 * which hands the gathered fields to the sink. m_error is shared by the loop and the callbacks:
 * once it is set, the loop stops and the sink is not called again.
 */
#include "transfer/csvformat.h"

#include <csv.h>

#include "transfer/textencoding.h"

namespace Csv {

namespace {

// libcsv drops spaces and tabs around unquoted fields unless it is told that no byte counts as a
// space.
int noSpace(unsigned char) { return 0; }

class Parser
{
public:
    explicit Parser(const RecordSink &sink) : m_sink(sink)
    {
        csv_init(&m_parser, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_space_func(&m_parser, noSpace);
    }
    ~Parser() { csv_free(&m_parser); }
    Parser(const Parser &) = delete;
    Parser &operator=(const Parser &) = delete;

    std::optional<InputError> read(const QByteArray &data)
    {
        int from = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        // Fed a line at a time, so that each record knows the line it starts on.
        while (from < data.size() && !m_error) {
            int to = data.indexOf('\n', from);
            to = to < 0 ? data.size() : to + 1;
            ++m_line;
            if (m_recordStart == 0 && !isBlank(data, from, to)) {
                m_recordStart = m_line;
                m_recordOffset = from;
            }
            const size_t length = size_t(to - from);
            if (csv_parse(&m_parser, data.constData() + from, length, onField, onRecordEnd, this) != length && !m_error)
                m_error = InputError{m_line, QString(),
                                     QStringLiteral("malformed quoting: a quote inside an unquoted "
                                                    "field, or text after a closing quote")};
            from = to;
        }
        // csv_fini delivers a last record that has no line break, so the callbacks may set m_error
        // here too. With CSV_STRICT_FINI it fails when a quote is still open.
        if (!m_error && csv_fini(&m_parser, onField, onRecordEnd, this) != 0 && !m_error)
            m_error = InputError{m_recordStart, QString(), QStringLiteral("a quoted field is never closed")};
        if (!m_error && m_columns < 0)
            m_error = InputError{0, QString(), QStringLiteral("the file is empty: it has no header row")};
        if (m_error && m_error->message.isEmpty())
            return std::nullopt; // the sink stopped
        return m_error;
    }

private:
    static bool isBlank(const QByteArray &data, int from, int to)
    {
        for (int i = from; i < to; ++i) {
            if (data[i] != '\r' && data[i] != '\n')
                return false;
        }
        return true;
    }

    static void onField(void *field, size_t length, void *self)
    {
        auto *p = static_cast<Parser *>(self);
        if (p->m_error)
            return;
        const char *bytes = static_cast<const char *>(field);
        // With its length: the decoder would stop at a NUL otherwise.
        const QString text = QString::fromUtf8(bytes, int(length));
        // The decoder turns bad bytes into U+FFFD; a value must come in as it is or not at all.
        if (TextEncoding::firstInvalidUtf8(bytes, qint64(length)) >= 0)
            p->m_error = InputError{p->m_line, QString(), QStringLiteral("the text is not valid UTF-8")};
        p->m_fields << text;
    }

    static void onRecordEnd(int, void *self) { static_cast<Parser *>(self)->endRecord(); }

    // The first record sets the column count and so passes its own check: the sink gets the header
    // as well.
    void endRecord()
    {
        if (!m_error) {
            if (m_columns < 0)
                m_columns = m_fields.size();
            if (m_fields.size() != m_columns)
                m_error = InputError{m_recordStart, QString(),
                                     QStringLiteral("%1 %2 where the header has %3")
                                         .arg(m_fields.size())
                                         .arg(QLatin1String(m_fields.size() == 1 ? "field" : "fields"))
                                         .arg(m_columns)};
            else
                m_error = m_sink(m_fields, m_recordStart, m_recordOffset);
        }
        m_fields.clear();
        m_recordStart = 0;
    }

    csv_parser m_parser;
    const RecordSink &m_sink;
    QStringList m_fields;
    std::optional<InputError> m_error;
    int m_columns = -1;
    int m_line = 0;
    int m_recordStart = 0;
    qint64 m_recordOffset = 0;
};

} // namespace

std::optional<InputError> read(const QByteArray &data, const RecordSink &sink) { return Parser(sink).read(data); }

// The worst case is a field of nothing but quotes, 2 * size + 2 bytes; the buffer is then cut to
// what csv_write used. For a"b that is room for 8 and a result of 6. Null data has to come with
// size 0.
void appendField(QByteArray &out, const char *data, int size, bool first)
{
    if (!first)
        out += ',';
    // Room for every quote doubled and the two around the field.
    const int at = out.size();
    out.resize(at + size * 2 + 2);
    // A NULL is written as an empty text, quoted like every other field.
    out.resize(at + int(csv_write(out.data() + at, size_t(size) * 2 + 2, data ? data : "", size_t(size))));
}

void endRecord(QByteArray &out) { out += "\r\n"; }

} // namespace Csv

#include "fileio/jsontext.h"

#include <cstdio>

namespace {

// JSON's escape of each byte below 0x20, and of '"' and '\\'; empty for a
// byte that stands for itself.
struct Escapes {
    QByteArray of[256];

    Escapes()
    {
        for (int c = 0; c < 0x20; ++c) {
            char escaped[7];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            of[c] = escaped;
        }
        of[int('\n')] = "\\n";
        of[int('\r')] = "\\r";
        of[int('\t')] = "\\t";
        of[int('"')] = "\\\"";
        of[int('\\')] = "\\\\";
    }
};

void appendQuoted(QByteArray &out, const char *data, int size)
{
    static const Escapes escapes;
    out += '"';
    // Runs that need no escape go in whole.
    int run = 0;
    for (int i = 0; i < size; ++i) {
        const QByteArray &escape = escapes.of[static_cast<unsigned char>(data[i])];
        if (escape.isEmpty())
            continue;
        out.append(data + run, i - run);
        out += escape;
        run = i + 1;
    }
    out.append(data + run, size - run);
    out += '"';
}

} // namespace

// What separates the members of a container on one line.
const char InlineSeparator[] = ", ";
constexpr int InlineSeparatorSize = sizeof InlineSeparator - 1;

JsonText::Key::Key(const char *name) : m_text(InlineSeparator)
{
    appendQuoted(m_text, name, int(qstrlen(name)));
    m_text += ": ";
}

void JsonText::separate()
{
    if (m_open.empty())
        return;
    Open &open = m_open.back();
    if (open.layout == Lines) {
        if (open.hasMember)
            *m_out += ",\n";
        m_out->append(open.indent, ' ');
    } else if (open.hasMember) {
        *m_out += InlineSeparator;
    }
    open.hasMember = true;
}

void JsonText::beforeValue()
{
    if (m_afterKey)
        m_afterKey = false;
    else
        separate();
}

void JsonText::begin(char bracket, Layout layout, int indent)
{
    beforeValue();
    *m_out += bracket;
    if (layout == Lines)
        *m_out += '\n';
    m_open.push_back({layout, indent, false});
}

void JsonText::end(char bracket)
{
    const Open open = m_open.back();
    m_open.pop_back();
    if (open.layout == Lines) {
        if (open.hasMember)
            *m_out += '\n';
        // The bracket stands where the container's own line began.
        if (!m_open.empty() && m_open.back().layout == Lines)
            m_out->append(m_open.back().indent, ' ');
    }
    *m_out += bracket;
}

void JsonText::beginDocument(const char *formatName, int version)
{
    beginObject(Lines);
    key("format");
    beginObject();
    key("name");
    text(formatName, int(qstrlen(formatName)));
    key("version");
    number(version);
    endObject();
}

void JsonText::endDocument()
{
    endObject();
    *m_out += '\n';
}

void JsonText::beginObject(Layout layout, int indent) { begin('{', layout, indent); }

void JsonText::beginArray(Layout layout, int indent) { begin('[', layout, indent); }

void JsonText::key(const char *name) { key(Key(name)); }

void JsonText::key(const Key &key)
{
    // A member on one line takes the separator with its key, in one append.
    Open *open = m_open.empty() ? nullptr : &m_open.back();
    if (open && open->layout == Inline && open->hasMember) {
        *m_out += key.m_text;
    } else {
        separate();
        m_out->append(key.m_text.constData() + InlineSeparatorSize, key.m_text.size() - InlineSeparatorSize);
    }
    m_afterKey = true;
}

void JsonText::member(const Key &name, const TextView &value)
{
    key(name);
    m_afterKey = false;
    if (value.null)
        *m_out += "null";
    else
        appendQuoted(*m_out, value.data, value.size);
}

void JsonText::text(const TextView &value)
{
    if (value.null)
        null();
    else
        text(value.data, value.size);
}

void JsonText::text(const char *utf8, int size)
{
    beforeValue();
    appendQuoted(*m_out, utf8, size);
}

void JsonText::text(const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    text(utf8.constData(), int(utf8.size()));
}

void JsonText::number(qint64 value)
{
    beforeValue();
    *m_out += QByteArray::number(value);
}

void JsonText::null()
{
    beforeValue();
    *m_out += "null";
}

void JsonText::numbers(const QVector<qint64> &values)
{
    beginArray();
    for (qint64 v : values)
        number(v);
    endArray();
}

#include <cstdio>

#include "transfer/exportformat.h"
#include "transfer/jsonformat.h"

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

// The text before each value of a run of columns: its key, quoted, and the
// colon, with the comma before it unless it is the first of its object.
struct KeyPrefixes {
    QVector<QByteArray> of;

    KeyPrefixes(CatalogColumns columns, bool firstOpens)
    {
        for (int c = 0; c < columns.count; ++c)
            of << QByteArray(c == 0 && firstOpens ? "\"" : ", \"") + columns[c].key + "\": ";
    }
};

void appendObject(QByteArray &out, const KeyPrefixes &keys, const TextView *values)
{
    for (int c = 0; c < keys.of.size(); ++c) {
        out += keys.of[c];
        appendJsonText(out, values[c]);
    }
}

const KeyPrefixes &rowKeys(int kind)
{
    static const KeyPrefixes keys[3] = {KeyPrefixes(rowKindInfo(RowKind::Authors).textColumns, true),
                                        KeyPrefixes(rowKindInfo(RowKind::Editions).textColumns, true),
                                        KeyPrefixes(rowKindInfo(RowKind::Borrows).textColumns, true)};
    return keys[kind];
}

} // namespace

void appendJsonText(QByteArray &out, const TextView &value)
{
    static const Escapes escapes;
    if (value.null) {
        out += "null";
        return;
    }
    out += '"';
    // Runs that need no escape go in whole.
    int run = 0;
    for (int i = 0; i < value.size; ++i) {
        const QByteArray &escape = escapes.of[static_cast<unsigned char>(value.data[i])];
        if (escape.isEmpty())
            continue;
        out.append(value.data + run, i - run);
        out += escape;
        run = i + 1;
    }
    out.append(value.data + run, value.size - run);
    out += '"';
}

void JsonWriter::begin(QByteArray &out)
{
    out += QByteArray("{\n\"format\": {\"name\": \"") + JsonBooks::FormatName
           + "\", \"version\": " + QByteArray::number(JsonBooks::FormatVersion) + "},\n\"books\": [\n";
}

void JsonWriter::beginBook(QByteArray &out, qint64 id, const TextView *fields)
{
    static const KeyPrefixes keys({BookColumns, BookColumnCount}, false);
    if (!m_first)
        out += ",\n";
    m_first = false;
    out += "{\"id\": ";
    out += QByteArray::number(id);
    appendObject(out, keys, fields);
    m_openList = -1;
}

// Every list up to `kind` is written, empty when it had no rows, and the one
// before it closed.
void JsonWriter::closeListsUpTo(QByteArray &out, int kind)
{
    while (m_openList < kind) {
        if (m_openList >= 0)
            out += ']';
        ++m_openList;
        out += ", \"";
        out += rowKindInfo(static_cast<RowKind>(m_openList)).key;
        out += "\": [";
        m_rowInList = false;
    }
}

void JsonWriter::row(QByteArray &out, RowKind kind, const TextView *values)
{
    closeListsUpTo(out, static_cast<int>(kind));
    out += m_rowInList ? ", {" : "{";
    m_rowInList = true;
    appendObject(out, rowKeys(static_cast<int>(kind)), values);
    out += '}';
}

void JsonWriter::endBook(QByteArray &out)
{
    closeListsUpTo(out, static_cast<int>(RowKind::Borrows));
    out += "]}";
}

void JsonWriter::end(QByteArray &out) { out += m_first ? "]\n}\n" : "\n]\n}\n"; }

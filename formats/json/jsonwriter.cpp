/*
 * Streams a catalogue into the caller's buffers as one JSON document, piece by piece, without
 * building a tree. The calls must come in order: begin, then for each book beginBook, its rows and
 * endBook, and last end. A book is an object holding its id and columns, followed by one list for
 * each of the three row kinds. Rows must arrive in ascending order of kind, since m_openList only
 * moves forward within a book.
 */
#include "formats/json/jsonwriter.h"

#include "formats/json/jsonformat.h"

namespace {

// The keys of a run of columns, made once.
struct ColumnKeys {
    QVector<JsonText::Key> of;

    explicit ColumnKeys(CatalogColumns columns)
    {
        for (const CatalogColumn &c : columns)
            of << JsonText::Key(c.key);
    }
};

// Leaves the braces to the caller, because a book has its id before these members and its lists
// after them. The values must stand in the order of the keys, one for each.
void writeObject(JsonText &json, const ColumnKeys &keys, const TextView *values)
{
    for (int c = 0; c < keys.of.size(); ++c)
        json.member(keys.of[c], values[c]);
}

const ColumnKeys &rowKeys(int kind)
{
    static const ColumnKeys keys[3] = {ColumnKeys(rowKindInfo(RowKind::Authors).textColumns),
                                       ColumnKeys(rowKindInfo(RowKind::Editions).textColumns),
                                       ColumnKeys(rowKindInfo(RowKind::Borrows).textColumns)};
    return keys[kind];
}

} // namespace

void JsonWriter::begin(QByteArray &out)
{
    JsonText &json = m_json.to(out);
    json.beginDocument(JsonBooks::FormatName, JsonBooks::FormatVersion);
    json.key("books");
    json.beginArray(JsonText::Lines);
}

void JsonWriter::beginBook(QByteArray &out, qint64 id, const TextView *fields)
{
    static const JsonText::Key idKey("id");
    static const ColumnKeys keys({BookColumns, BookColumnCount});
    JsonText &json = m_json.to(out);
    json.beginObject();
    json.key(idKey);
    json.number(id);
    writeObject(json, keys, fields);
    // Without this reset the next book would still count its last list as open, and its rows would
    // be written without a list key.
    m_openList = -1;
}

// Every list up to `kind` is written, empty when it had no rows, and the one
// before it closed.
void JsonWriter::closeListsUpTo(int kind)
{
    static const JsonText::Key listKeys[3] = {JsonText::Key(rowKindInfo(RowKind::Authors).key),
                                              JsonText::Key(rowKindInfo(RowKind::Editions).key),
                                              JsonText::Key(rowKindInfo(RowKind::Borrows).key)};
    // If the first row of a book is an edition, the loop opens the authors list, closes it empty
    // and then opens editions. For a second edition it does nothing.
    while (m_openList < kind) {
        if (m_openList >= 0)
            m_json.endArray();
        ++m_openList;
        m_json.key(listKeys[m_openList]);
        m_json.beginArray();
    }
}

void JsonWriter::row(QByteArray &out, RowKind kind, const TextView *values)
{
    m_json.to(out);
    closeListsUpTo(static_cast<int>(kind));
    m_json.beginObject();
    writeObject(m_json, rowKeys(static_cast<int>(kind)), values);
    m_json.endObject();
}

void JsonWriter::endBook(QByteArray &out)
{
    m_json.to(out);
    // A book without rows still gets all three lists; the last one stays open for the endArray
    // below.
    closeListsUpTo(static_cast<int>(RowKind::Borrows));
    m_json.endArray();
    m_json.endObject();
}

void JsonWriter::end(QByteArray &out)
{
    JsonText &json = m_json.to(out);
    json.endArray();
    json.endDocument();
}

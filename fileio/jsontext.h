#ifndef QUILLSTACK_FILEIO_JSONTEXT_H
#define QUILLSTACK_FILEIO_JSONTEXT_H

#include <QByteArray>
#include <QString>
#include <QVector>

#include <vector>

#include "catalogue/textview.h"

// JSON as the data tool writes it (the export, the loans, the statistics),
// appended to a buffer: ", " between the members of an object and the items
// of an array, ": " after a key, text as UTF-8 with only what JSON requires
// escaped, a control character as \u00xx. A container opened on Lines puts
// each member on a line of its own, indented, and its closing bracket on a
// line of its own; an Inline one keeps all on the line it starts on. The
// caller says where the lines go; the writer keeps the commas right.
class JsonText
{
public:
    enum Layout { Inline, Lines };

    // A key made once, for one written many times.
    class Key
    {
    public:
        explicit Key(const char *name);

    private:
        friend class JsonText;
        // Quoted, with the colon and space after it, and the separator that
        // goes before it on one line.
        QByteArray m_text;
    };

    JsonText() = default;
    explicit JsonText(QByteArray &out) : m_out(&out) {}
    // Appends to `out` from here on: the export hands each step the buffer it flushes.
    JsonText &to(QByteArray &out)
    {
        m_out = &out;
        return *this;
    }

    // Opens the document, an object on lines, with the member that names its
    // format: "format": {"name": NAME, "version": VERSION}.
    void beginDocument(const char *formatName, int version);
    // Closes it, with its line end.
    void endDocument();

    // With Lines, the members stand `indent` spaces in.
    void beginObject(Layout layout = Inline, int indent = 0);
    void endObject() { end('}'); }
    void beginArray(Layout layout = Inline, int indent = 0);
    void endArray() { end(']'); }
    // The key of the next member of an object.
    void key(const char *name);
    void key(const Key &key);
    // A member of text: the key, then the value (NULL as null).
    void member(const Key &key, const TextView &value);

    // Values, as an array's next item or the value of the key before.
    void text(const TextView &value); // NULL as null
    void text(const char *utf8, int size);
    void text(const QString &value);
    void number(qint64 value);
    void null();
    // A list of numbers on one line.
    void numbers(const QVector<qint64> &values);
    // The member `key` whose value is a list on one line of an object for
    // each of `items`, whose members `write` writes.
    template <typename Items, typename Write>
    void objects(const char *name, const Items &items, Write write)
    {
        key(name);
        beginArray();
        for (const auto &item : items) {
            beginObject();
            write(item);
            endObject();
        }
        endArray();
    }

private:
    struct Open {
        Layout layout;
        int indent;
        bool hasMember;
    };

    void begin(char bracket, Layout layout, int indent);
    void end(char bracket);
    // What goes before the next member of the open container.
    void separate();
    // What goes before a value: a separator, unless a key has gone before.
    void beforeValue();

    QByteArray *m_out = nullptr;
    std::vector<Open> m_open;
    bool m_afterKey = false;
};

#endif // QUILLSTACK_FILEIO_JSONTEXT_H

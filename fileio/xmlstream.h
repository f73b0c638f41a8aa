#ifndef QUILLSTACK_FILEIO_XMLSTREAM_H
#define QUILLSTACK_FILEIO_XMLSTREAM_H

#include <QString>

#include <memory>

// XML read as it streams, through expat: start tags, end tags and text go to
// a handler as UTF-8, whatever the document's own encoding. Files come from
// elsewhere, so entity declarations are refused, nothing outside the
// document is ever loaded, and the first fault ends the reading.
class XmlStream
{
public:
    class Handler
    {
    public:
        virtual ~Handler() = default;
        // `attributes` holds names and values in turn, ended by a null.
        virtual void startElement(const char *name, const char **attributes) = 0;
        virtual void endElement() = 0;
        virtual void characters(const char *text, int length) = 0;
    };

    explicit XmlStream(Handler &handler);
    ~XmlStream();
    XmlStream(const XmlStream &) = delete;
    XmlStream &operator=(const XmlStream &) = delete;

    // Reads the next bytes of the document; `last` with its final bytes.
    // False once the reading has ended before its time: a fault of the
    // document's (see error()) or a stop().
    bool feed(const char *data, qint64 size, bool last);

    // For the handler: ends the reading at once.
    void stop();

    // Where the reading stands: the line (from 1) and the byte offset.
    int line() const;
    qint64 offset() const;

    // What was wrong with the document, in words; empty after a stop() and
    // while all is well.
    QString error() const { return m_error; }
    // Whether the fault is that the document ended before its end.
    bool endedEarly() const { return m_endedEarly; }
    // The line of the fault.
    int errorLine() const { return m_errorLine; }

    // A name without the prefix of its namespace, so that a file is read
    // whatever prefix its program chose.
    static const char *localName(const char *name);
    // The value of the attribute of that local name, or null.
    static const char *attribute(const char **attributes, const char *name);
    static QString attributeText(const char **attributes, const char *name);

private:
    struct Private;
    std::unique_ptr<Private> d;
    QString m_error;
    bool m_endedEarly = false;
    int m_errorLine = 0;
    bool m_stopped = false;

    void refuse(const QString &message);
    friend struct XmlStreamCallbacks;
};

#endif // QUILLSTACK_FILEIO_XMLSTREAM_H

#include "fileio/xmlstream.h"

#include <QCoreApplication>
#include <expat.h>
#include <unicode/ucnv.h>

#include <algorithm>
#include <cstring>

namespace {

// The line breaks in [begin, end): LF, CR LF and a lone CR each end a line.
// `pendingCR` carries a CR that ended the bytes counted before.
int lineBreaks(const char *begin, const char *end, bool &pendingCR)
{
    if (begin == end)
        return 0;
    int breaks = 0;
    if (pendingCR && *begin == '\n')
        ++begin;
    pendingCR = false;
    if (!memchr(begin, '\r', size_t(end - begin))) {
        for (const char *p = begin; (p = static_cast<const char *>(memchr(p, '\n', size_t(end - p)))); ++p)
            ++breaks;
        return breaks;
    }
    for (const char *p = begin; p < end; ++p) {
        if (*p == '\n') {
            ++breaks;
        } else if (*p == '\r') {
            ++breaks;
            if (p + 1 == end)
                pendingCR = true;
            else if (p[1] == '\n')
                ++p;
        }
    }
    return breaks;
}

} // namespace

// expat can tell the line of an event, but finds it by going over the bytes
// again from its last answer at a dozen instructions a byte; asked at every
// book, that was a twentieth of an import. The lines are counted here with
// memchr instead, over the piece being read and a copy of the one before it
// (an event may begin in the bytes expat kept back from it).
struct XmlStream::Private {
    XML_Parser parser = nullptr;
    Handler *handler = nullptr;
    XmlStream *stream = nullptr;
    QString encoding; // one that expat does not know itself

    const char *piece = nullptr; // what XML_Parse reads now
    qint64 pieceStart = 0;       // its offset in the document
    qint64 pieceSize = 0;
    QByteArray previous; // the piece before it
    qint64 previousStart = 0;
    qint64 counted = 0; // the offset up to which lines are counted
    int lines = 1;      // the line at `counted`
    bool pendingCR = false;

    // Counts up to `to`, from the copy of the previous piece and the piece.
    void countTo(qint64 to)
    {
        if (counted < pieceStart) {
            const qint64 end = qMin(to, pieceStart);
            const char *base = previous.constData() - previousStart;
            lines += lineBreaks(base + counted, base + end, pendingCR);
            counted = end;
        }
        if (counted < to) {
            const char *base = piece - pieceStart;
            lines += lineBreaks(base + counted, base + to, pendingCR);
            counted = to;
        }
    }

    // After a piece was read: it becomes the previous one.
    void keep(const char *data, qint64 size)
    {
        countTo(pieceStart);
        previous = QByteArray(data, int(size));
        previousStart = pieceStart;
        pieceStart += size;
        piece = nullptr;
    }
};

struct XmlStreamCallbacks {
    static XmlStream::Private &of(void *data) { return *static_cast<XmlStream::Private *>(data); }

    static void XMLCALL start(void *data, const XML_Char *name, const XML_Char **attributes)
    {
        of(data).handler->startElement(name, attributes);
    }

    static void XMLCALL end(void *data, const XML_Char *) { of(data).handler->endElement(); }

    static void XMLCALL text(void *data, const XML_Char *text, int length)
    {
        of(data).handler->characters(text, length);
    }

    // Even a harmless entity is refused: the file is Tellico's, which never
    // declares one, and an expansion is where an attack would start.
    static void XMLCALL entityDeclared(void *data, const XML_Char *, int, const XML_Char *, int, const XML_Char *,
                                       const XML_Char *, const XML_Char *, const XML_Char *)
    {
        of(data).stream->refuse(
            QCoreApplication::translate("DataTool", "the file declares XML entities, which are refused"));
    }

    // A reference to an entity the parser has not seen declared, as in a
    // document whose DTD lies outside it: never looked up.
    static void XMLCALL entitySkipped(void *data, const XML_Char *name, int)
    {
        of(data).stream->refuse(
            QCoreApplication::translate("DataTool", "the file refers to an entity, &%1;, which is refused")
                .arg(QString::fromUtf8(name)));
    }

    // A declared encoding that expat does not know itself: any single-byte
    // encoding ICU knows, byte by byte.
    static int XMLCALL unknownEncoding(void *data, const XML_Char *name, XML_Encoding *info)
    {
        of(data).encoding = QString::fromUtf8(name);
        UErrorCode status = U_ZERO_ERROR;
        UConverter *converter = ucnv_open(name, &status);
        if (U_FAILURE(status))
            return XML_STATUS_ERROR;
        const bool singleByte = ucnv_getMaxCharSize(converter) == 1;
        for (int b = 0; singleByte && b < 256; ++b) {
            const char byte = char(b);
            UChar unit[2];
            status = U_ZERO_ERROR;
            ucnv_resetToUnicode(converter);
            const int32_t length = ucnv_toUChars(converter, unit, 2, &byte, 1, &status);
            info->map[b] = U_SUCCESS(status) && length == 1 && unit[0] != 0xFFFD && unit[0] != 0x1A ? unit[0] : -1;
        }
        ucnv_close(converter);
        if (!singleByte)
            return XML_STATUS_ERROR;
        info->data = nullptr;
        info->convert = nullptr;
        info->release = nullptr;
        return XML_STATUS_OK;
    }
};

XmlStream::XmlStream(Handler &handler) : d(std::make_unique<Private>())
{
    d->handler = &handler;
    d->stream = this;
    d->parser = XML_ParserCreate(nullptr);
    XML_SetUserData(d->parser, d.get());
    XML_SetElementHandler(d->parser, XmlStreamCallbacks::start, XmlStreamCallbacks::end);
    XML_SetCharacterDataHandler(d->parser, XmlStreamCallbacks::text);
    XML_SetEntityDeclHandler(d->parser, XmlStreamCallbacks::entityDeclared);
    XML_SetSkippedEntityHandler(d->parser, XmlStreamCallbacks::entitySkipped);
    XML_SetUnknownEncodingHandler(d->parser, XmlStreamCallbacks::unknownEncoding, d.get());
    // No external DTD or parameter entity is ever read.
    XML_SetParamEntityParsing(d->parser, XML_PARAM_ENTITY_PARSING_NEVER);
}

XmlStream::~XmlStream() { XML_ParserFree(d->parser); }

bool XmlStream::feed(const char *data, qint64 size, bool last)
{
    if (m_stopped || !m_error.isEmpty())
        return false;
    // expat counts in int; a large buffer goes in pieces.
    constexpr qint64 Piece = 1 << 20;
    do {
        const int length = int(std::min(size, Piece));
        const bool final = last && length == size;
        d->piece = data;
        d->pieceSize = length;
        const bool read = XML_Parse(d->parser, data, length, final) == XML_STATUS_OK;
        d->keep(data, length);
        if (!read) {
            if (m_stopped || !m_error.isEmpty())
                return false;
            const XML_Error code = XML_GetErrorCode(d->parser);
            QString words = QString::fromUtf8(XML_ErrorString(code));
            m_errorLine = int(XML_GetCurrentLineNumber(d->parser));
            m_endedEarly = code == XML_ERROR_NO_ELEMENTS || code == XML_ERROR_UNCLOSED_TOKEN
                           || code == XML_ERROR_PARTIAL_CHAR || code == XML_ERROR_UNCLOSED_CDATA_SECTION;
            if (m_endedEarly)
                m_error = QCoreApplication::translate("DataTool", "the file ends before its elements are closed (%1)")
                              .arg(words);
            else if (code == XML_ERROR_UNKNOWN_ENCODING)
                m_error = QCoreApplication::translate(
                              "DataTool", "the file is in %1, an encoding this program cannot read (it reads UTF-8, "
                                          "UTF-16 and single-byte encodings such as ISO-8859-2)")
                              .arg(d->encoding);
            else
                m_error = QCoreApplication::translate("DataTool", "malformed XML: %1").arg(words);
            return false;
        }
        data += length;
        size -= length;
    } while (size > 0);
    return true;
}

void XmlStream::stop()
{
    m_stopped = true;
    XML_StopParser(d->parser, XML_FALSE);
}

void XmlStream::refuse(const QString &message)
{
    if (m_error.isEmpty()) {
        m_error = message;
        m_errorLine = line();
    }
    XML_StopParser(d->parser, XML_FALSE);
}

int XmlStream::line() const
{
    const qint64 at = qint64(XML_GetCurrentByteIndex(d->parser));
    // Outside the two pieces at hand (a tag longer than a piece), expat knows.
    if (at < d->counted || at < d->previousStart || !d->piece || at > d->pieceStart + d->pieceSize)
        return int(XML_GetCurrentLineNumber(d->parser));
    d->countTo(at);
    return d->lines;
}

qint64 XmlStream::offset() const { return qint64(XML_GetCurrentByteIndex(d->parser)); }

const char *XmlStream::localName(const char *name)
{
    const char *colon = strrchr(name, ':');
    return colon ? colon + 1 : name;
}

const char *XmlStream::attribute(const char **attributes, const char *name)
{
    for (; attributes[0]; attributes += 2) {
        if (strcmp(localName(attributes[0]), name) == 0)
            return attributes[1];
    }
    return nullptr;
}

QString XmlStream::attributeText(const char **attributes, const char *name)
{
    return QString::fromUtf8(attribute(attributes, name));
}

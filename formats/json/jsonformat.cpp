#include "formats/json/jsonformat.h"

#include <QCoreApplication>
#include <rapidjson/error/error.h>
#include <rapidjson/reader.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "catalogue/catalogdb.h"
#include "fileio/textencoding.h"
#include "formats/json/jsonwriter.h"

namespace JsonBooks {

namespace {

// Far beyond any real file; it also bounds the parser's recursion.
constexpr int MaxDepth = 64;
// A title or a description, never a file's worth.
constexpr size_t MaxTextBytes = 16 * 1024 * 1024;

// The file as the parser walks it, with the line it has reached.
class LineStream
{
public:
    using Ch = char;

    LineStream(const char *data, size_t size) : m_begin(data), m_p(data), m_end(data + size) {}

    Ch Peek() const { return m_p < m_end ? *m_p : '\0'; }
    Ch Take()
    {
        if (m_p == m_end)
            return '\0';
        const char c = *m_p++;
        if (c == '\n')
            ++m_line;
        return c;
    }
    size_t Tell() const { return size_t(m_p - m_begin); }
    int line() const { return m_line; }
    bool atEnd() const { return m_p == m_end; }

    // For parsing in place, which this reader does not do.
    Ch *PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    size_t PutEnd(Ch *) { return 0; }

private:
    const char *m_begin;
    const char *m_p;
    const char *m_end;
    int m_line = 1;
};

// The parser gathers each text on a stack of its own before handing it over.
// This allocator keeps that stack below what the longest text allowed needs,
// so that a huge string is an error rather than all of memory.
struct TextTooLong {
};

struct BoundedAllocator {
    // Read by RapidJSON, which clang cannot see from here.
    [[maybe_unused]] static const bool kNeedFree = true;
    // The stack grows by half again each time: a text of the limit fits.
    static constexpr size_t MaxBytes = 2 * MaxTextBytes;

    void *Malloc(size_t size)
    {
        if (size > MaxBytes)
            throw TextTooLong();
        return size ? checked(std::malloc(size)) : nullptr;
    }
    void *Realloc(void *old, size_t, size_t size)
    {
        if (size > MaxBytes)
            throw TextTooLong();
        if (size == 0) {
            std::free(old);
            return nullptr;
        }
        return checked(std::realloc(old, size));
    }
    static void Free(void *p) { std::free(p); }

private:
    static void *checked(void *p)
    {
        if (!p)
            throw std::bad_alloc();
        return p;
    }
};

// What a container of the file is.
enum class Level {
    Root,   // the file's object
    Format, // "format"
    Books,  // the list of books
    Book,   // one book
    Rows,   // a book's authors, editions or borrows
    Row,    // one of them
    Ignored // passed over: a book's id, what "format" holds besides its name and version
};

// What the value now starting is, by where it stands.
enum class Slot { Root, Format, FormatName, FormatVersion, Books, Book, Field, Rows, Row, Ignored };

// A book's keys after its columns: its id, then its three lists.
constexpr int IdKey = BookColumnCount;
constexpr int FirstListKey = IdKey + 1;
constexpr int BookKeyCount = FirstListKey + 3;
enum RootKey { FormatKey, BooksKey };
enum FormatKeys { NameKey, VersionKey };

struct Frame {
    Level level = Level::Root;
    bool list = false;
    int index = -1;   // lists: the element being read
    int key = -1;     // objects: the known key being read
    int last = -1;    // objects: the known key read before it
    QByteArray other; // objects: a key that is not one of the known ones
    quint64 seen = 0; // objects: the known keys met so far, a bit each
    RowKind kind = RowKind::Authors;
};

QString notOurs()
{
    return QCoreApplication::translate("DataTool", "not a %1 file: \"format\" must name \"%1\"")
        .arg(QLatin1String(FormatName));
}

QString tooLong()
{
    return QCoreApplication::translate("DataTool", "a text longer than %1 MiB").arg(MaxTextBytes / (1024 * 1024));
}

// Receives the parser's events and builds the books from them, one at a time.
class Handler
{
public:
    Handler(const LineStream &stream, const BookSink &sink) : m_stream(stream), m_sink(sink)
    {
        m_stack.reserve(MaxDepth);
    }

    // The fault that made the handler stop the parser, if it was one.
    Outcome error = Outcome::done();
    // The receiver of the books asked to stop: no fault of the file.
    bool stopped = false;

    bool insideBooks() const { return m_inBooks; }
    bool insideBooksList() const { return !m_stack.empty() && m_stack.back().level == Level::Books; }

    // The path to the value being read, such as "books[2].authors[0].name";
    // made only for an error.
    QString path() const
    {
        QString p;
        for (const Frame &f : m_stack) {
            if (f.list) {
                if (f.index >= 0)
                    p += QLatin1Char('[') + QString::number(f.index) + QLatin1Char(']');
                continue;
            }
            if (f.key < 0 && f.other.isNull())
                break;
            if (!p.isEmpty())
                p += QLatin1Char('.');
            p += f.key >= 0 ? QString::fromLatin1(keyName(f, f.key)) : QString::fromUtf8(f.other);
        }
        return p;
    }

    bool fail(const QString &message) { return fail(m_stream.line(), path(), message); }
    bool fail(int line, const QString &path, const QString &message)
    {
        // Books before the format: whether the file is one of ours is known
        // only once the format has been read. Until then the fault is held and
        // the rest of the books passed over, so that another program's file
        // is told as such, not by the first of its books that does not fit.
        if (!m_formatSeen && m_inBooks && m_held.ok()) {
            m_held = Outcome::badInput(line, path, message);
            return true;
        }
        error = Outcome::badInput(line, path, message);
        return false;
    }

    // ----- the parser's events

    bool Null()
    {
        const Slot slot = next();
        return slot == Slot::Ignored || slot == Slot::Field || slot == Slot::Rows || wrongType(slot);
    }
    bool Bool(bool) { return scalar(); }
    bool Int(int i) { return number(i == 1); }
    bool Uint(unsigned u) { return number(u == 1); }
    bool Int64(int64_t i) { return number(i == 1); }
    bool Uint64(uint64_t u) { return number(u == 1); }
    bool Double(double d) { return number(d == 1); }
    bool RawNumber(const char *, rapidjson::SizeType, bool) { return scalar(); }

    bool String(const char *text, rapidjson::SizeType size, bool)
    {
        const Slot slot = next();
        if (size > MaxTextBytes)
            return fail(tooLong());
        if (slot == Slot::Field)
            return field(text, size);
        if (slot == Slot::FormatName) {
            m_nameOk = size == std::strlen(FormatName) && std::memcmp(text, FormatName, size) == 0;
            return true;
        }
        return slot == Slot::Ignored || wrongType(slot);
    }

    bool StartObject()
    {
        const Slot slot = next();
        switch (slot) {
        case Slot::Root:
            return push(Level::Root, false);
        case Slot::Format:
            m_formatSeen = true;
            m_formatLine = m_stream.line();
            return push(Level::Format, false);
        case Slot::Book:
            m_book = BookRecord();
            m_book.line = m_stream.line();
            m_book.offset = qint64(m_stream.Tell()) - 1;
            m_book.place =
                QCoreApplication::translate("DataTool", "line %1, books[%2]").arg(m_book.line).arg(m_booksSeen++);
            return push(Level::Book, false);
        case Slot::Row:
            m_row = RowValues(rowKindInfo(m_stack.back().kind).textColumns.count);
            return push(Level::Row, false, m_stack.back().kind);
        default:
            return wrongType(slot) && push(Level::Ignored, false);
        }
    }

    bool StartArray()
    {
        const Slot slot = next();
        switch (slot) {
        case Slot::Books:
            m_inBooks = true;
            return push(Level::Books, true);
        case Slot::Rows:
            return push(Level::Rows, true, m_stack.back().kind);
        default:
            return wrongType(slot) && push(Level::Ignored, true);
        }
    }

    bool Key(const char *text, rapidjson::SizeType size, bool)
    {
        Frame &f = m_stack.back();
        f.key = -1;
        f.other = QByteArray();
        if (passingOver(f))
            return true;
        if (size > MaxTextBytes)
            return fail(tooLong());
        const int count = keyCount(f);
        // A file this program wrote has its keys in one order: the one after the last is tried first.
        for (int i = 0; i < count && f.key < 0; ++i) {
            const int k = (f.last + 1 + i) % count;
            const char *name = keyName(f, k);
            if (std::strlen(name) == size && std::memcmp(name, text, size) == 0)
                f.key = k;
        }
        if (f.key < 0) {
            f.other = QByteArray(text, int(size));
            return f.level == Level::Format || f.level == Level::Ignored
                   || fail(QCoreApplication::translate("DataTool", "unknown key"));
        }
        f.last = f.key;
        const quint64 bit = quint64(1) << f.key;
        if (f.seen & bit)
            return fail(QCoreApplication::translate("DataTool", "the key appears twice in one object"));
        f.seen |= bit;
        return true;
    }

    bool EndObject(rapidjson::SizeType)
    {
        const Level level = m_stack.back().level;
        const quint64 seen = m_stack.back().seen;
        const RowKind kind = m_stack.back().kind;
        m_stack.pop_back();
        switch (level) {
        case Level::Root:
            if (!checkFormat())
                return false;
            if (!(seen & (quint64(1) << BooksKey)))
                return fail(0, QStringLiteral("books"),
                            QCoreApplication::translate("DataTool", "must be a list of books"));
            return true;
        case Level::Format:
            if (!checkFormat())
                return false;
            if (!m_held.ok())
                error = m_held;
            return m_held.ok();
        case Level::Book:
            if (!m_held.ok())
                return true;
            if (!m_sink(m_book)) {
                stopped = true;
                return false;
            }
            return true;
        case Level::Row:
            m_book.rowsOf(kind).append(std::move(m_row));
            return true;
        default:
            return true;
        }
    }

    bool EndArray(rapidjson::SizeType)
    {
        if (m_stack.back().level == Level::Books)
            m_inBooks = false;
        m_stack.pop_back();
        return true;
    }

private:
    static int keyCount(const Frame &f)
    {
        switch (f.level) {
        case Level::Root:
        case Level::Format:
            return 2;
        case Level::Book:
            return BookKeyCount;
        case Level::Row:
            return rowKindInfo(f.kind).textColumns.count;
        default:
            return 0;
        }
    }

    static const char *keyName(const Frame &f, int k)
    {
        static const char *const rootKeys[] = {"format", "books"};
        static const char *const formatKeys[] = {"name", "version"};
        switch (f.level) {
        case Level::Root:
            return rootKeys[k];
        case Level::Format:
            return formatKeys[k];
        case Level::Book:
            if (k < BookColumnCount)
                return BookColumns[k].key;
            if (k == IdKey)
                return "id";
            return rowKindInfo(static_cast<RowKind>(k - FirstListKey)).key;
        case Level::Row:
            return rowKindInfo(f.kind).textColumns[k].key;
        default:
            return "";
        }
    }

    // With a fault held, only the file's object and its format are still read.
    bool passingOver(const Frame &f) const
    {
        return !m_held.ok() && f.level != Level::Root && f.level != Level::Format;
    }

    // Where the value now starting stands; a list counts it as its next element.
    Slot next()
    {
        if (m_stack.empty())
            return Slot::Root;
        Frame &f = m_stack.back();
        if (f.list)
            ++f.index;
        if (passingOver(f))
            return Slot::Ignored;
        switch (f.level) {
        case Level::Root:
            return f.key == FormatKey ? Slot::Format : Slot::Books;
        case Level::Format:
            return f.key == NameKey ? Slot::FormatName : f.key == VersionKey ? Slot::FormatVersion : Slot::Ignored;
        case Level::Books:
            return Slot::Book;
        case Level::Book:
            if (f.key < BookColumnCount)
                return Slot::Field;
            if (f.key == IdKey)
                return Slot::Ignored;
            f.kind = static_cast<RowKind>(f.key - FirstListKey);
            return Slot::Rows;
        case Level::Rows:
            return Slot::Row;
        case Level::Row:
            return Slot::Field;
        case Level::Ignored:
            return Slot::Ignored;
        }
        return Slot::Ignored;
    }

    bool push(Level level, bool list, RowKind kind = RowKind::Authors)
    {
        if (int(m_stack.size()) >= MaxDepth)
            return fail(QCoreApplication::translate("DataTool", "nested deeper than %1 levels").arg(MaxDepth));
        Frame f;
        f.level = level;
        f.list = list;
        f.kind = kind;
        m_stack.push_back(std::move(f));
        return true;
    }

    bool scalar()
    {
        const Slot slot = next();
        return slot == Slot::Ignored || wrongType(slot);
    }

    bool number(bool isOne)
    {
        const Slot slot = next();
        if (slot != Slot::FormatVersion)
            return slot == Slot::Ignored || wrongType(slot);
        m_versionOk = isOne;
        m_versionLine = m_stream.line();
        return true;
    }

    // A value its place does not take. The name and version of the format
    // are judged once the format ends, the name first.
    bool wrongType(Slot slot)
    {
        switch (slot) {
        case Slot::Root:
            return fail(0, QString(), QCoreApplication::translate("DataTool", "the file is not a JSON object"));
        case Slot::Format:
            m_formatSeen = true;
            return fail(m_stream.line(), QStringLiteral("format"), notOurs());
        case Slot::FormatName:
            m_nameOk = false;
            return true;
        case Slot::FormatVersion:
            m_versionOk = false;
            m_versionLine = m_stream.line();
            return true;
        case Slot::Books:
            return fail(QCoreApplication::translate("DataTool", "must be a list of books"));
        case Slot::Book:
        case Slot::Row:
            return fail(QCoreApplication::translate("DataTool", "must be an object"));
        case Slot::Field:
            return fail(QCoreApplication::translate("DataTool", "must be a text or null"));
        case Slot::Rows:
            return fail(QCoreApplication::translate("DataTool", "must be a list"));
        case Slot::Ignored:
            return true;
        }
        return true;
    }

    bool checkFormat()
    {
        if (m_formatChecked)
            return true;
        m_formatChecked = true;
        if (!m_formatSeen || !m_nameOk)
            return fail(m_formatSeen ? m_formatLine : 0, QStringLiteral("format"), notOurs());
        if (!m_versionOk)
            return fail(m_versionLine, QStringLiteral("format.version"),
                        QCoreApplication::translate("DataTool", "version %1 is the only one this program reads")
                            .arg(FormatVersion));
        return true;
    }

    // A text of a book or of a row, into its place.
    bool field(const char *text, rapidjson::SizeType size)
    {
        const QString value = textFromUtf8(text, int(size));
        // An escaped lone low surrogate comes through as the three bytes that
        // would encode it, which valid UTF-8 never holds.
        bool surrogate = false;
        for (const char *p = text, *end = text + size; !surrogate && p < end; ++p) {
            p = static_cast<const char *>(std::memchr(p, '\xED', size_t(end - p)));
            if (!p)
                break;
            surrogate = p + 1 < end && static_cast<unsigned char>(p[1]) >= 0xA0;
        }
        if (surrogate || !CatalogDb::storable(value))
            return fail(unstorable());
        const Frame &f = m_stack.back();
        if (f.level == Level::Row)
            m_row[f.key] = textValue(value);
        else
            m_book.fields[size_t(f.key)] = textValue(value);
        return true;
    }

public:
    static QString unstorable()
    {
        return QCoreApplication::translate("DataTool", "holds characters the catalogue cannot store exactly "
                                                       "(an unpaired surrogate, U+FFFE or U+FFFF)");
    }

private:
    const LineStream &m_stream;
    const BookSink &m_sink;
    std::vector<Frame> m_stack;
    BookRecord m_book;
    RowValues m_row;
    bool m_inBooks = false;
    Outcome m_held = Outcome::done();
    bool m_formatSeen = false;
    bool m_formatChecked = false;
    bool m_nameOk = false;
    bool m_versionOk = false;
    int m_booksSeen = 0;
    int m_formatLine = 0;
    int m_versionLine = 0;
};

// The parser's own faults, in the words the program has always used for them.
Outcome syntaxError(const rapidjson::ParseResult &result, const LineStream &stream, const QByteArray &data,
                    const Handler &handler)
{
    const int line = stream.line();
    const auto fault = [line](const char *text) {
        return Outcome::badInput(line, QString(), QCoreApplication::translate("DataTool", text));
    };
    const bool cutOff = stream.atEnd() && handler.insideBooks();
    switch (result.Code()) {
    case rapidjson::kParseErrorDocumentEmpty:
        return fault(QT_TRANSLATE_NOOP("DataTool", "the file is empty: it holds no books"));
    case rapidjson::kParseErrorDocumentRootNotSingular:
        return fault(QT_TRANSLATE_NOOP("DataTool", "garbage at the end of the document"));
    case rapidjson::kParseErrorObjectMissName:
        return fault(cutOff ? QT_TRANSLATE_NOOP("DataTool", "the file ends inside the books list")
                            : QT_TRANSLATE_NOOP("DataTool", "object is missing after a comma"));
    case rapidjson::kParseErrorObjectMissColon:
        return fault(cutOff ? QT_TRANSLATE_NOOP("DataTool", "the file ends inside the books list")
                            : QT_TRANSLATE_NOOP("DataTool", "missing name separator"));
    case rapidjson::kParseErrorObjectMissCommaOrCurlyBracket:
        return fault(stream.atEnd() && handler.insideBooks()
                         ? QT_TRANSLATE_NOOP("DataTool", "the file ends inside the books list")
                         : QT_TRANSLATE_NOOP("DataTool", "unterminated object"));
    case rapidjson::kParseErrorArrayMissCommaOrSquareBracket:
        if (stream.atEnd() && handler.insideBooks())
            return fault(QT_TRANSLATE_NOOP("DataTool", "the file ends inside the books list"));
        return fault(handler.insideBooksList()
                         ? QT_TRANSLATE_NOOP("DataTool", "a comma or the end of the books list is missing")
                         : QT_TRANSLATE_NOOP("DataTool", "unterminated array"));
    case rapidjson::kParseErrorStringUnicodeSurrogateInvalid:
        return Outcome::badInput(line, handler.path(), Handler::unstorable());
    case rapidjson::kParseErrorStringEscapeInvalid:
        if (result.Offset() < size_t(data.size()) && static_cast<unsigned char>(data[int(result.Offset())]) < 0x20)
            return fault(QT_TRANSLATE_NOOP("DataTool", "a control character in a text must be written as an escape"));
        return fault(QT_TRANSLATE_NOOP("DataTool", "invalid escape sequence"));
    case rapidjson::kParseErrorStringUnicodeEscapeInvalidHex:
        return fault(QT_TRANSLATE_NOOP("DataTool", "invalid escape sequence"));
    case rapidjson::kParseErrorStringMissQuotationMark:
        return fault(stream.atEnd() && handler.insideBooks()
                         ? QT_TRANSLATE_NOOP("DataTool", "the file ends inside the books list")
                         : QT_TRANSLATE_NOOP("DataTool", "unterminated string"));
    case rapidjson::kParseErrorStringInvalidEncoding:
        return fault(QT_TRANSLATE_NOOP("DataTool", "invalid UTF8 string"));
    case rapidjson::kParseErrorNumberTooBig:
    case rapidjson::kParseErrorNumberMissFraction:
    case rapidjson::kParseErrorNumberMissExponent:
        return fault(QT_TRANSLATE_NOOP("DataTool", "illegal number"));
    default:
        if (stream.atEnd() && handler.insideBooks())
            return fault(QT_TRANSLATE_NOOP("DataTool", "the file ends inside the books list"));
        return fault(QT_TRANSLATE_NOOP("DataTool", "illegal value"));
    }
}

} // namespace

Outcome read(const QByteArray &data, const BookSink &sink)
{
    LineStream stream(data.constData(), size_t(data.size()));
    Handler handler(stream, sink);
    rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, BoundedAllocator> parser;
    rapidjson::ParseResult result;
    try {
        result = parser.Parse<rapidjson::kParseValidateEncodingFlag>(stream, handler);
    } catch (const TextTooLong &) {
        return Outcome::badInput(stream.line(), handler.path(), tooLong());
    }
    if (handler.stopped)
        return Outcome::stopped();
    if (!result.IsError())
        return Outcome::done();
    if (!handler.error.ok())
        return handler.error;
    return syntaxError(result, stream, data, handler);
}

bool looksLike(const QByteArray &utf8)
{
    for (const char c : utf8) {
        if (c == '{')
            return true;
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            return false;
    }
    return false;
}

const FileFormat Format = [] {
    FileFormat f;
    f.name = "json";
    f.help = QT_TRANSLATE_NOOP("DataTool", "Quillstack's own file: every value exactly as stored, NULL included");
    f.suffixes = QStringList{QStringLiteral(".json")};
    f.evidence = Evidence::Shape;
    f.looksLike = looksLike;
    f.read = [](const QByteArray &data, const BookSink &sink, ReadContext &) { return read(data, sink); };
    f.readOptions = {&TextEncoding::Option};
    f.makeWriter = [](const FormatOptions &) -> std::unique_ptr<ExportFormat> {
        return std::make_unique<JsonWriter>();
    };
    return f;
}();

} // namespace JsonBooks

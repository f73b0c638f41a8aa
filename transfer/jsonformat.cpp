#include "transfer/jsonformat.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cstring>

#include "catalogue/catalogdb.h"

namespace JsonBooks {

namespace {

// The index of the quote that ends the string starting at `from`, or the
// size of the data when there is none. Most of a file is strings, so they are
// crossed with memchr.
int closingQuote(const QByteArray &data, int from)
{
    const char *begin = data.constData();
    const char *end = begin + data.size();
    const char *p = begin + from;
    while (p < end) {
        const char *quote = static_cast<const char *>(std::memchr(p, '"', size_t(end - p)));
        if (!quote)
            return int(data.size());
        // Escaped when an odd number of backslashes stands before it.
        const char *b = quote;
        while (b > p && b[-1] == '\\')
            --b;
        if ((quote - b) % 2 == 0)
            return int(quote - begin);
        p = quote + 1;
    }
    return int(data.size());
}

// Finds the line of the value at a path such as "books[2].authors[0].name"
// in a file that is valid JSON: only called to name the place of an error.
int lineOfPath(const QByteArray &data, const QString &target)
{
    struct Frame {
        bool array;
        int index;
        QString key;
        QString path;
    };
    QVector<Frame> stack;
    int line = 1;
    bool expectKey = false;
    bool inLiteral = false;
    auto startsValue = [&]() {
        QString path;
        if (!stack.isEmpty()) {
            const Frame &f = stack.last();
            path = f.array ? f.path + QLatin1Char('[') + QString::number(f.index) + QLatin1Char(']')
                           : (f.path.isEmpty() ? f.key : f.path + QLatin1Char('.') + f.key);
        }
        return path;
    };
    for (int i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '\n')
            ++line;
        if (c != '"' && c != '{' && c != '[' && c != '}' && c != ']' && c != ',' && c != ':' && c != ' ' && c != '\n'
            && c != '\r' && c != '\t') {
            if (!inLiteral && startsValue() == target)
                return line;
            inLiteral = true;
            continue;
        }
        inLiteral = false;
        switch (c) {
        case '"': {
            const int start = i + 1;
            i = closingQuote(data, start);
            if (expectKey) {
                stack.last().key = QString::fromUtf8(data.mid(start, i - start));
                expectKey = false;
            } else if (startsValue() == target) {
                return line;
            }
            break;
        }
        case '{':
        case '[': {
            const QString path = startsValue();
            if (path == target && !stack.isEmpty())
                return line;
            stack.append({c == '[', 0, QString(), path});
            expectKey = c == '{';
            break;
        }
        case '}':
        case ']':
            if (!stack.isEmpty())
                stack.removeLast();
            break;
        case ',':
            if (!stack.isEmpty()) {
                ++stack.last().index;
                expectKey = !stack.last().array;
            }
            break;
        default:
            break;
        }
    }
    return 0;
}

// Where each book of the top-level "books" list lies in the file, found in
// one pass that follows only strings and brackets. Each book is then parsed
// on its own, and everything else as one small document, so that a large file
// is never one large tree in memory.
struct BookSlice {
    int start;
    int end;
    int line;
};

struct BookSlices {
    int open = -1;  // the list's '['
    int close = -1; // its ']'
    QVector<BookSlice> books;
    std::optional<InputError> error;
};

BookSlices splitBooks(const QByteArray &data)
{
    enum State { Outside, BeforeBook, InBook, AfterBook };
    BookSlices r;
    State state = Outside;
    int line = 1;
    int depth = 0;
    QByteArray lastKey;
    BookSlice current{0, 0, 0};
    auto bookPath = [&r]() { return QStringLiteral("books[%1]").arg(r.books.size()); };
    for (int i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '\n')
            ++line;
        if (c == '\n' || c == ' ' || c == '\r' || c == '\t')
            continue;
        if (state == BeforeBook || state == AfterBook) {
            if (c == ']' && (state == AfterBook || r.books.isEmpty())) {
                r.close = i;
                --depth;
                state = Outside;
            } else if (state == AfterBook && c == ',') {
                state = BeforeBook;
            } else if (state == BeforeBook && c == '{') {
                current = {i, 0, line};
                ++depth;
                state = InBook;
            } else {
                r.error = state == BeforeBook ? InputError{line, bookPath(), QStringLiteral("must be an object")}
                                              : InputError{line, QString(),
                                                           QStringLiteral("a comma or the end of the "
                                                                          "books list is missing")};
                return r;
            }
            continue;
        }
        switch (c) {
        case '"': {
            const int start = i + 1;
            i = closingQuote(data, start);
            if (depth == 1)
                lastKey = data.mid(start, i - start);
            break;
        }
        case '{':
        case '[':
            ++depth;
            if (state == Outside && depth == 2 && c == '[' && lastKey == "books" && r.open < 0) {
                r.open = i;
                state = BeforeBook;
            }
            break;
        case '}':
        case ']':
            --depth;
            if (state == InBook && depth == 2) {
                current.end = i + 1;
                r.books.append(current);
                state = AfterBook;
            }
            break;
        default:
            break;
        }
    }
    if (state != Outside)
        r.error = InputError{line, QString(), QStringLiteral("the file ends inside the books list")};
    return r;
}

int lineAt(const QByteArray &data, int offset)
{
    return 1 + int(std::count(data.constBegin(), data.constBegin() + qBound(0, offset, int(data.size())), '\n'));
}

// The place of each key in a run of columns, and of the other keys an object may hold.
QHash<QString, int> keyIndex(CatalogColumns columns, const QStringList &more = {})
{
    QHash<QString, int> index;
    for (int c = 0; c < columns.count; ++c)
        index.insert(QLatin1String(columns[c].key), c);
    for (int m = 0; m < more.size(); ++m)
        index.insert(more[m], -1 - m);
    return index;
}

class Reader
{
public:
    explicit Reader(const QByteArray &data) : m_data(data) {}

    ReadResult read(const BookSink &sink)
    {
        const BookSlices slices = splitBooks(m_data);
        if (slices.error)
            return slices.error;
        if (auto error = readSkeleton(slices))
            return error;
        for (int i = 0; i < slices.books.size(); ++i) {
            const BookSlice &slice = slices.books[i];
            QJsonParseError parseError;
            const QJsonDocument document = QJsonDocument::fromJson(
                QByteArray::fromRawData(m_data.constData() + slice.start, slice.end - slice.start), &parseError);
            if (parseError.error != QJsonParseError::NoError)
                return InputError{lineAt(m_data, slice.start + parseError.offset), QString(), parseError.errorString()};
            BookRecord book;
            if (!readBook(document.object(), QStringLiteral("books[%1]").arg(i), book))
                return fault(m_errorPath, m_error);
            book.line = slice.line;
            book.offset = slice.start;
            if (!sink(book))
                return std::nullopt;
        }
        return std::nullopt;
    }

private:
    // The file without its books: the format, and that nothing else is there.
    ReadResult readSkeleton(const BookSlices &slices)
    {
        const bool hasList = slices.open >= 0;
        const QByteArray skeleton = hasList ? m_data.left(slices.open) + "[]" + m_data.mid(slices.close + 1) : m_data;
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(skeleton, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            int offset = parseError.offset;
            if (hasList && offset > slices.open + 1)
                offset += slices.close - slices.open - 1;
            return InputError{lineAt(m_data, offset), QString(), parseError.errorString()};
        }
        if (!document.isObject())
            return fault(QString(), QStringLiteral("the file is not a JSON object"));
        const QJsonObject root = document.object();
        for (auto it = root.begin(); it != root.end(); ++it) {
            if (it.key() != QLatin1String("format") && it.key() != QLatin1String("books"))
                return fault(it.key(), QStringLiteral("unknown key"));
        }
        const QJsonObject format = root.value(QLatin1String("format")).toObject();
        if (format.value(QLatin1String("name")).toString() != QLatin1String(FormatName))
            return fault(QStringLiteral("format"),
                         QStringLiteral("not a %1 file: \"format\" must name \"%1\"").arg(QLatin1String(FormatName)));
        if (format.value(QLatin1String("version")) != QJsonValue(FormatVersion))
            return fault(QStringLiteral("format.version"),
                         QStringLiteral("version %1 is the only one this program reads").arg(FormatVersion));
        if (!root.value(QLatin1String("books")).isArray())
            return fault(QStringLiteral("books"), QStringLiteral("must be a list of books"));
        return std::nullopt;
    }

    InputError fault(const QString &path, const QString &message) const
    {
        return InputError{path.isEmpty() ? 0 : lineOfPath(m_data, path), path, message};
    }

    bool error(const QString &path, const QString &message)
    {
        m_errorPath = path;
        m_error = message;
        return false;
    }

    // The path is made only for an error: most files have none, and a path per value would cost more than
    // the rest of the reading.
    template <typename Path>
    bool readValue(const QJsonValue &value, const Path &path, QVariant &out)
    {
        if (value.isNull()) {
            out = QVariant();
            return true;
        }
        if (!value.isString())
            return error(path(), QStringLiteral("must be a text or null"));
        const QString text = value.toString();
        if (!CatalogDb::storable(text))
            return error(path(), QStringLiteral("holds characters the catalogue cannot store exactly "
                                                "(an unpaired surrogate, U+FFFE or U+FFFF)"));
        out = textValue(text);
        return true;
    }

    bool readRows(const QJsonValue &value, RowKind kind, const QString &path, QVector<RowValues> &rows)
    {
        static const QHash<QString, int> indexes[3] = {keyIndex(rowKindInfo(RowKind::Authors).textColumns),
                                                       keyIndex(rowKindInfo(RowKind::Editions).textColumns),
                                                       keyIndex(rowKindInfo(RowKind::Borrows).textColumns)};
        if (value.isNull())
            return true;
        if (!value.isArray())
            return error(path, QStringLiteral("must be a list"));
        const QHash<QString, int> &index = indexes[static_cast<int>(kind)];
        const QJsonArray array = value.toArray();
        rows.reserve(array.size());
        for (int r = 0; r < array.size(); ++r) {
            auto rowPath = [&]() { return path + QStringLiteral("[%1]").arg(r); };
            if (!array[r].isObject())
                return error(rowPath(), QStringLiteral("must be an object"));
            const QJsonObject object = array[r].toObject();
            RowValues row(index.size());
            for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
                auto valuePath = [&]() { return rowPath() + QLatin1Char('.') + it.key(); };
                const int c = index.value(it.key(), -1);
                if (c < 0)
                    return error(valuePath(), QStringLiteral("unknown key"));
                if (!readValue(it.value(), valuePath, row[c]))
                    return false;
            }
            rows.append(std::move(row));
        }
        return true;
    }

    bool readBook(const QJsonObject &object, const QString &path, BookRecord &book)
    {
        // The other keys come after the columns, as -1 (id) and -2 - kind (the lists).
        static const QHash<QString, int> index = keyIndex(
            {BookColumns, BookColumnCount},
            {QStringLiteral("id"), QLatin1String(rowKindInfo(RowKind::Authors).key),
             QLatin1String(rowKindInfo(RowKind::Editions).key), QLatin1String(rowKindInfo(RowKind::Borrows).key)});
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            const int c = index.value(it.key(), -100);
            auto valuePath = [&]() { return path + QLatin1Char('.') + it.key(); };
            if (c == -100)
                return error(valuePath(), QStringLiteral("unknown key"));
            if (c >= 0 && !readValue(it.value(), valuePath, book.fields[c]))
                return false;
            if (c <= -2 && !readRows(it.value(), static_cast<RowKind>(-2 - c), valuePath(), book.rows[size_t(-2 - c)]))
                return false;
        }
        return true;
    }

    const QByteArray &m_data;
    QString m_errorPath;
    QString m_error;
};

} // namespace

ReadResult read(const QByteArray &data, const BookSink &sink) { return Reader(data).read(sink); }

} // namespace JsonBooks

#include "transfer/jsonformat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cstdio>

#include "catalogue/catalogdb.h"

namespace JsonBooks {

namespace {

void appendString(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    out += '"';
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[7];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void appendValue(QByteArray &out, const char *key, const QVariant &value)
{
    out += '"';
    out += key;
    out += "\": ";
    if (value.isNull())
        out += "null";
    else
        appendString(out, value.toString());
}

void appendRows(QByteArray &out, RowKind kind, const QVector<RowValues> &rows)
{
    const RowKindInfo &info = rowKindInfo(kind);
    out += ", \"";
    out += info.key;
    out += "\": [";
    for (int r = 0; r < rows.size(); ++r) {
        out += r ? ", {" : "{";
        for (int c = 0; c < info.textColumns.count; ++c) {
            if (c)
                out += ", ";
            appendValue(out, info.textColumns[c].key, rows[r][c]);
        }
        out += '}';
    }
    out += ']';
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
            const int start = ++i;
            while (i < data.size() && data[i] != '"')
                i += data[i] == '\\' ? 2 : 1;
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

// The line each element of the top-level "books" list starts on, in one pass.
QVector<int> bookLines(const QByteArray &data)
{
    QVector<int> lines;
    int line = 1;
    int depth = 0;
    bool inBooks = false;
    bool awaitingValue = false; // inside the books list, before an element
    QByteArray lastKey;
    for (int i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '\n') {
            ++line;
            continue;
        }
        if (c == ' ' || c == '\r' || c == '\t')
            continue;
        if (inBooks && depth == 2 && awaitingValue && c != ']') {
            lines.append(line);
            awaitingValue = false;
        }
        switch (c) {
        case '"': {
            const int start = ++i;
            while (i < data.size() && data[i] != '"')
                i += data[i] == '\\' ? 2 : 1;
            if (depth == 1)
                lastKey = data.mid(start, i - start);
            break;
        }
        case '{':
        case '[':
            ++depth;
            if (depth == 2 && c == '[' && lastKey == "books") {
                inBooks = true;
                awaitingValue = true;
            }
            break;
        case '}':
        case ']':
            if (depth == 2)
                inBooks = false;
            --depth;
            break;
        case ',':
            awaitingValue = inBooks && depth == 2;
            break;
        default:
            break;
        }
    }
    return lines;
}

int lineAt(const QByteArray &data, int offset)
{
    return 1 + int(std::count(data.constBegin(), data.constBegin() + qBound(0, offset, int(data.size())), '\n'));
}

class Reader
{
public:
    explicit Reader(const QByteArray &data) : m_data(data) {}

    ParsedBooks read()
    {
        ParsedBooks parsed;
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(m_data, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            parsed.error = InputError{lineAt(m_data, parseError.offset), QString(), parseError.errorString()};
            return parsed;
        }
        if (!document.isObject())
            return fail(parsed, QString(), QStringLiteral("the file is not a JSON object"));
        const QJsonObject root = document.object();
        for (auto it = root.begin(); it != root.end(); ++it) {
            if (it.key() != QLatin1String("format") && it.key() != QLatin1String("books"))
                return fail(parsed, it.key(), QStringLiteral("unknown key"));
        }
        const QJsonObject format = root.value(QLatin1String("format")).toObject();
        if (format.value(QLatin1String("name")).toString() != QLatin1String(FormatName))
            return fail(parsed, QStringLiteral("format"),
                        QStringLiteral("not a %1 file: \"format\" must name \"%1\"").arg(QLatin1String(FormatName)));
        if (format.value(QLatin1String("version")) != QJsonValue(FormatVersion))
            return fail(parsed, QStringLiteral("format.version"),
                        QStringLiteral("version %1 is the only one this program reads").arg(FormatVersion));
        const QJsonValue books = root.value(QLatin1String("books"));
        if (!books.isArray())
            return fail(parsed, QStringLiteral("books"), QStringLiteral("must be a list of books"));
        const QJsonArray array = books.toArray();
        const QVector<int> lines = bookLines(m_data);
        parsed.books.reserve(array.size());
        for (int i = 0; i < array.size(); ++i) {
            BookRecord book;
            if (!readBook(array[i], QStringLiteral("books[%1]").arg(i), book))
                return fail(parsed, m_errorPath, m_error);
            book.line = lines.value(i);
            parsed.books.append(std::move(book));
        }
        return parsed;
    }

private:
    ParsedBooks &fail(ParsedBooks &parsed, const QString &path, const QString &message)
    {
        parsed.books.clear();
        parsed.error = InputError{path.isEmpty() ? 0 : lineOfPath(m_data, path), path, message};
        return parsed;
    }

    bool error(const QString &path, const QString &message)
    {
        m_errorPath = path;
        m_error = message;
        return false;
    }

    bool readValue(const QJsonValue &value, const QString &path, QVariant &out)
    {
        if (value.isNull() || value.isUndefined()) {
            out = QVariant();
            return true;
        }
        if (!value.isString())
            return error(path, QStringLiteral("must be a text or null"));
        const QString text = value.toString();
        if (!CatalogDb::storable(text))
            return error(path, QStringLiteral("holds characters the catalogue cannot store exactly "
                                              "(an unpaired surrogate, U+FFFE or U+FFFF)"));
        out = textValue(text);
        return true;
    }

    bool readRows(const QJsonValue &value, RowKind kind, const QString &path, QVector<RowValues> &rows)
    {
        if (value.isUndefined() || value.isNull())
            return true;
        if (!value.isArray())
            return error(path, QStringLiteral("must be a list"));
        const CatalogColumns columns = rowKindInfo(kind).textColumns;
        const QJsonArray array = value.toArray();
        rows.reserve(array.size());
        for (int r = 0; r < array.size(); ++r) {
            const QString rowPath = path + QStringLiteral("[%1]").arg(r);
            if (!array[r].isObject())
                return error(rowPath, QStringLiteral("must be an object"));
            const QJsonObject object = array[r].toObject();
            if (!knownKeys(object, rowPath, columns, {}))
                return false;
            RowValues row(columns.count);
            for (int c = 0; c < columns.count; ++c) {
                const QLatin1String key(columns[c].key);
                if (!readValue(object.value(key), rowPath + QLatin1Char('.') + key, row[c]))
                    return false;
            }
            rows.append(std::move(row));
        }
        return true;
    }

    bool knownKeys(const QJsonObject &object, const QString &path, CatalogColumns columns, const QStringList &more)
    {
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString &key = it.key();
            bool known = more.contains(key);
            for (int c = 0; !known && c < columns.count; ++c)
                known = key == QLatin1String(columns[c].key);
            if (!known)
                return error(path + QLatin1Char('.') + key, QStringLiteral("unknown key"));
        }
        return true;
    }

    bool readBook(const QJsonValue &value, const QString &path, BookRecord &book)
    {
        if (!value.isObject())
            return error(path, QStringLiteral("must be an object"));
        const QJsonObject object = value.toObject();
        static const QStringList more{QStringLiteral("id"), QStringLiteral("authors"), QStringLiteral("editions"),
                                      QStringLiteral("borrows")};
        if (!knownKeys(object, path, {BookColumns, BookColumnCount}, more))
            return false;
        for (int c = 0; c < BookColumnCount; ++c) {
            const QLatin1String key(BookColumns[c].key);
            if (!readValue(object.value(key), path + QLatin1Char('.') + key, book.fields[c]))
                return false;
        }
        for (RowKind kind : RowKinds) {
            const QLatin1String key(rowKindInfo(kind).key);
            if (!readRows(object.value(key), kind, path + QLatin1Char('.') + key, book.rowsOf(kind)))
                return false;
        }
        return true;
    }

    const QByteArray &m_data;
    QString m_errorPath;
    QString m_error;
};

} // namespace

QByteArray head()
{
    return QByteArray("{\n\"format\": {\"name\": \"") + FormatName
           + "\", \"version\": " + QByteArray::number(FormatVersion) + "},\n\"books\": [\n";
}

void appendBook(QByteArray &out, qint64 id, const BookRecord &book, bool first)
{
    if (!first)
        out += ",\n";
    out += "{\"id\": ";
    out += QByteArray::number(id);
    for (int c = 0; c < BookColumnCount; ++c) {
        out += ", ";
        appendValue(out, BookColumns[c].key, book.fields[c]);
    }
    for (RowKind kind : RowKinds)
        appendRows(out, kind, book.rowsOf(kind));
    out += '}';
}

QByteArray tail() { return QByteArrayLiteral("\n]\n}\n"); }

ParsedBooks read(const QByteArray &data) { return Reader(data).read(); }

} // namespace JsonBooks

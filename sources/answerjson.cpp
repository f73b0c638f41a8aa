#include "sources/answerjson.h"

#include <QCoreApplication>
#include <QSet>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

namespace AnswerJson {

namespace {

// How deep the answer nests, strings passed over; stops counting past MaxDepth.
bool tooDeep(const QByteArray &answer)
{
    int depth = 0;
    bool inString = false;
    for (int i = 0; i < answer.size(); ++i) {
        const char c = answer[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// UTF-8 as the standard allows it: no overlong form, no surrogate, nothing past U+10FFFF.
bool validUtf8(const unsigned char *p, rapidjson::SizeType size)
{
    for (rapidjson::SizeType i = 0; i < size;) {
        const unsigned char c = p[i];
        int more = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (size - i <= rapidjson::SizeType(more) || p[i + 1] < low || p[i + 1] > high)
            return false;
        for (int k = 2; k <= more; ++k) {
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return false;
        }
        i += rapidjson::SizeType(more) + 1;
    }
    return true;
}

// Every text of the tree is well-formed UTF-8:
// RapidJSON takes an escaped lone surrogate ("\\udc00") for a character and
// writes bytes no UTF-8 reader accepts. The depth is bounded, and so is the
// recursion.
bool wellFormed(const rapidjson::Value &v)
{
    switch (v.GetType()) {
    case rapidjson::kStringType:
        return validUtf8(reinterpret_cast<const unsigned char *>(v.GetString()), v.GetStringLength());
    case rapidjson::kArrayType:
        for (const rapidjson::Value &item : v.GetArray()) {
            if (!wellFormed(item))
                return false;
        }
        return true;
    case rapidjson::kObjectType:
        for (const auto &m : v.GetObject()) {
            if (!wellFormed(m.name) || !wellFormed(m.value))
                return false;
        }
        return true;
    default:
        return true;
    }
}

} // namespace

QString typeName(const rapidjson::Value &v)
{
    switch (v.GetType()) {
    case rapidjson::kNullType:
        return QStringLiteral("null");
    case rapidjson::kFalseType:
    case rapidjson::kTrueType:
        return QCoreApplication::translate("DataTool", "a true or false");
    case rapidjson::kObjectType:
        return QCoreApplication::translate("DataTool", "an object");
    case rapidjson::kArrayType:
        return QCoreApplication::translate("DataTool", "a list");
    case rapidjson::kStringType:
        return QCoreApplication::translate("DataTool", "a text");
    case rapidjson::kNumberType:
        return QCoreApplication::translate("DataTool", "a number");
    }
    return QString();
}

namespace {

Outcome stringValue(const rapidjson::Value &v, const QString &path, QString &out)
{
    if (v.GetStringLength() > MaxTextBytes)
        return fault(
            path,
            QCoreApplication::translate("DataTool", "a text longer than %1 MiB").arg(MaxTextBytes / (1024 * 1024)));
    out = QString::fromUtf8(v.GetString(), int(v.GetStringLength()));
    return Outcome::done();
}

} // namespace

Outcome fault(const QString &path, const QString &what) { return Outcome::badInput(0, path, what); }

Outcome parse(const QByteArray &answer, rapidjson::Document &doc)
{
    if (answer.size() > MaxAnswerBytes)
        return fault(QString(),
                     QCoreApplication::translate("DataTool", "more than %1 MiB").arg(MaxAnswerBytes / (1024 * 1024)));
    if (tooDeep(answer))
        return fault(QString(),
                     QCoreApplication::translate("DataTool", "JSON nested deeper than %1 levels").arg(MaxDepth));
    doc.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(answer.constData(),
                                                                                      size_t(answer.size()));
    if (doc.HasParseError())
        return fault(QString(), QCoreApplication::translate("DataTool", "not JSON: %1 at byte %2")
                                    .arg(QLatin1String(rapidjson::GetParseError_En(doc.GetParseError())))
                                    .arg(doc.GetErrorOffset()));
    if (!wellFormed(doc))
        return fault(QString(), QCoreApplication::translate("DataTool", "a text holds a lone surrogate"));
    return Outcome::done();
}

QString indexed(const QString &path, rapidjson::SizeType i)
{
    return path + QLatin1Char('[') + QString::number(i) + QLatin1Char(']');
}

Outcome listMember(const rapidjson::Value &object, const char *name, const QString &path, const rapidjson::Value *&out)
{
    out = member(object, name);
    if (out && out->IsNull())
        out = nullptr;
    if (out && !out->IsArray())
        return fault(path, QCoreApplication::translate("DataTool", "must be a list, not %1").arg(typeName(*out)));
    return Outcome::done();
}

bool holdsValue(const rapidjson::Value &v)
{
    switch (v.GetType()) {
    case rapidjson::kNullType:
    case rapidjson::kFalseType:
        return false;
    case rapidjson::kStringType:
        for (rapidjson::SizeType i = 0; i < v.GetStringLength(); ++i) {
            if (!QChar::isSpace(uchar(v.GetString()[i])))
                return true;
        }
        return false;
    case rapidjson::kArrayType:
        for (const rapidjson::Value &item : v.GetArray()) {
            if (holdsValue(item))
                return true;
        }
        return false;
    case rapidjson::kObjectType:
        for (const auto &m : v.GetObject()) {
            if (holdsValue(m.value))
                return true;
        }
        return false;
    default:
        return true;
    }
}

bool listed(const char *name, rapidjson::SizeType length, const char *const *list, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (qstrlen(list[i]) == length && qstrncmp(list[i], name, length) == 0)
            return true;
    }
    return false;
}

const rapidjson::Value *member(const rapidjson::Value &object, const char *name)
{
    if (!object.IsObject())
        return nullptr;
    const auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

Outcome text(const rapidjson::Value &object, const char *name, const QString &path, QString &out)
{
    out.clear();
    const rapidjson::Value *v = member(object, name);
    if (!v || v->IsNull())
        return Outcome::done();
    const QString at = path + QLatin1Char('.') + QLatin1String(name);
    if (!v->IsString())
        return fault(at, QCoreApplication::translate("DataTool", "must be a text, not %1").arg(typeName(*v)));
    return stringValue(*v, at, out);
}

Outcome textOrNumber(const rapidjson::Value &object, const char *name, const QString &path, QString &out)
{
    out.clear();
    const rapidjson::Value *v = member(object, name);
    if (v && v->IsInt64()) {
        out = QString::number(v->GetInt64());
        return Outcome::done();
    }
    if (v && v->IsNumber())
        return fault(path + QLatin1Char('.') + QLatin1String(name),
                     QCoreApplication::translate("DataTool", "must be a whole number"));
    return text(object, name, path, out);
}

Outcome itemText(const rapidjson::Value &value, const QString &path, QString &out)
{
    out.clear();
    if (!value.IsString())
        return fault(path, QCoreApplication::translate("DataTool", "must be a text, not %1").arg(typeName(value)));
    return stringValue(value, path, out);
}

QStringList unplaced(const rapidjson::Value &object, const char *source, std::initializer_list<NameList> placed)
{
    // A set, as an answer may hold any number of members, and the same one twice.
    QSet<QString> seen;
    QStringList left;
    if (!object.IsObject())
        return left;
    for (const auto &m : object.GetObject()) {
        const char *name = m.name.GetString();
        const rapidjson::SizeType length = m.name.GetStringLength();
        const bool named = std::any_of(placed.begin(), placed.end(), [&](const NameList &list) {
            return listed(name, length, list.names, list.count);
        });
        if (named || !holdsValue(m.value))
            continue;
        const QString field = QLatin1String(source) + QLatin1Char(' ') + QString::fromUtf8(name, int(length));
        if (!seen.contains(field)) {
            seen.insert(field);
            left << field;
        }
    }
    return left;
}

QByteArray written(const rapidjson::Value &value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return QByteArray(buffer.GetString(), int(buffer.GetSize()));
}

} // namespace AnswerJson

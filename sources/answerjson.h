#ifndef QUILLSTACK_SOURCES_ANSWERJSON_H
#define QUILLSTACK_SOURCES_ANSWERJSON_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>

#include <rapidjson/document.h>

#include "catalogue/outcome.h"

// The services' answers are outside input: read whole into a tree, within
// limits no real answer comes near, and asked for values by their type.
namespace AnswerJson {

// Far beyond any real answer; a JSON document nested deeper is refused
// before it is parsed.
constexpr int MaxDepth = 64;
constexpr int MaxAnswerBytes = 32 * 1024 * 1024;
// A text longer than this is refused: a title or a description, never more.
constexpr rapidjson::SizeType MaxTextBytes = 1024 * 1024;

// Parses the answer into `doc` (the pool allocator, so a deep tree is freed
// without recursion). A fault says what is wrong, with the byte offset of a
// syntax error; the lookup names the service that answered it.
Outcome parse(const QByteArray &answer, rapidjson::Document &doc);

// A member of an object, or null when the value is no object or lacks it.
const rapidjson::Value *member(const rapidjson::Value &object, const char *name);

// A text member as QString; empty when it is missing or null. A member of
// another type, or a text over MaxTextBytes, is a fault at `path`.
Outcome text(const rapidjson::Value &object, const char *name, const QString &path, QString &out);
// A value as text, where services give a number or a text alike ("pages": 216 or "216").
Outcome textOrNumber(const rapidjson::Value &object, const char *name, const QString &path, QString &out);
// The value itself as text, for the items of an array: a text, or a fault at `path`.
Outcome itemText(const rapidjson::Value &value, const QString &path, QString &out);

// A fault in an answer: BadInput at `path`, with what is wrong.
Outcome fault(const QString &path, const QString &what);

// What a value is, in the words of a fault: "a list", "a number", ...
QString typeName(const rapidjson::Value &value);
// "path[i]".
QString indexed(const QString &path, rapidjson::SizeType i);
// A member that must be a list when present: `out` is null when it is
// missing or null, and a value of another type is a fault at `path`.
Outcome listMember(const rapidjson::Value &object, const char *name, const QString &path, const rapidjson::Value *&out);
// Whether a value says anything: not null, false, blank text, nor a list or
// object of such only.
bool holdsValue(const rapidjson::Value &value);
// Whether the name (of `length` bytes, as RapidJSON gives a member's) is one of the list.
bool listed(const char *name, rapidjson::SizeType length, const char *const *list, size_t count);

// The object's members that hold a value and are named in none of the lists,
// once each, as the summary lists what stayed behind: "openlibrary cover".
struct NameList {
    const char *const *names;
    size_t count;
};
QStringList unplaced(const rapidjson::Value &object, const char *source, std::initializer_list<NameList> placed);

// The value written back as compact JSON, for the cache's part of an answer.
QByteArray written(const rapidjson::Value &value);

} // namespace AnswerJson

#endif // QUILLSTACK_SOURCES_ANSWERJSON_H

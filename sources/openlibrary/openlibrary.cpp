#include "sources/openlibrary/openlibrary.h"

#include <QCoreApplication>
#include <QUrl>

#include "bookrules/bookbuilder.h"
#include "sources/answerjson.h"

namespace OpenLibrary {

namespace {

constexpr char Service[] = "openlibrary.org";

// The members that fill the book's fields.
const char *const Mapped[] = {"title",        "subtitle",        "authors",  "publishers",
                              "publish_date", "number_of_pages", "subjects", "notes"};
// The members that only name Open Library's own record of the edition.
const char *const RecordNames[] = {"url", "key"};

// The names in a list of objects such as [{"name": "Orbit", "url": …}], in
// order, the blank ones passed over: Open Library writes {} for a subject it
// cannot name.
Outcome names(const rapidjson::Value &book, const char *member, const QString &path, QStringList &out)
{
    out.clear();
    const rapidjson::Value *list = AnswerJson::member(book, member);
    if (!list || list->IsNull())
        return Outcome::done();
    const QString at = path + QLatin1Char('.') + QLatin1String(member);
    if (!list->IsArray())
        return AnswerJson::fault(
            at, QCoreApplication::translate("DataTool", "must be a list, not %1").arg(AnswerJson::typeName(*list)));
    for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
        const rapidjson::Value &item = (*list)[i];
        const QString itemAt = at + QLatin1Char('[') + QString::number(i) + QLatin1Char(']');
        if (!item.IsObject())
            return AnswerJson::fault(
                itemAt,
                QCoreApplication::translate("DataTool", "must be an object, not %1").arg(AnswerJson::typeName(item)));
        QString name;
        if (Outcome o = AnswerJson::text(item, "name", itemAt, name); !o.ok())
            return o;
        if (!name.trimmed().isEmpty())
            out << name.trimmed();
    }
    return Outcome::done();
}

// Notes are a text, or in older records {"type": "/type/text", "value": …}.
Outcome notes(const rapidjson::Value &book, const QString &path, QString &out)
{
    const rapidjson::Value *v = AnswerJson::member(book, "notes");
    if (v && v->IsObject())
        return AnswerJson::text(*v, "value", path + QStringLiteral(".notes"), out);
    return AnswerJson::text(book, "notes", path, out);
}

Outcome readBook(const rapidjson::Value &data, const QString &path, const QString &isbn, BookRecord &book)
{
    QString title, subtitle, date, pages, description;
    QStringList authors, publishers, subjects;
    for (Outcome o : {AnswerJson::text(data, "title", path, title), AnswerJson::text(data, "subtitle", path, subtitle),
                      AnswerJson::text(data, "publish_date", path, date),
                      AnswerJson::textOrNumber(data, "number_of_pages", path, pages), notes(data, path, description),
                      names(data, "authors", path, authors), names(data, "publishers", path, publishers),
                      names(data, "subjects", path, subjects)}) {
        if (!o.ok())
            return o;
    }
    QStringList titleParts;
    for (const QString &part : {title.trimmed(), subtitle.trimmed()}) {
        if (!part.isEmpty())
            titleParts << part;
    }
    book = BookBuilder::blank(0, 0);
    book.field(BookField::Title) = textValue(titleParts.join(QStringLiteral(": ")));
    book.field(BookField::Genre) = textValue(subjects.join(QStringLiteral("; ")));
    book.field(BookField::PublicationDate) = textValue(date);
    book.field(BookField::Publisher) = textValue(publishers.join(QStringLiteral("; ")));
    book.field(BookField::Description) = textValue(description);
    book.field(BookField::PageCount) = textValue(pages);
    book.field(BookField::Isbn) = textValue(isbn);
    for (const QString &name : authors)
        BookBuilder::addAuthor(book, name);

    if (Outcome fault = storable(book, path); !fault.ok())
        return fault;

    book.leftBehind =
        AnswerJson::unplaced(data, "openlibrary", {{Mapped, std::size(Mapped)}, {RecordNames, std::size(RecordNames)}});
    return Outcome::done();
}

// Without format=json Open Library answers a script: var _OLBookInfo = {…};
bool isJavaScript(const QByteArray &answer)
{
    const QByteArray start = answer.left(64).trimmed();
    return start.startsWith("var ") || start.startsWith("_OLBookInfo");
}

QByteArray request(const QStringList &isbns, const QString &)
{
    QByteArrayList bibkeys;
    for (const QString &isbn : isbns)
        bibkeys << "ISBN:" + QUrl::toPercentEncoding(isbn);
    return "/api/books?bibkeys=" + bibkeys.join(',') + "&format=json&jscmd=data";
}

Outcome read(const QByteArray &answer, const QStringList &isbns, SourceAnswer &found)
{
    if (isJavaScript(answer))
        return AnswerJson::fault(
            QString(), QCoreApplication::translate("DataTool", "JavaScript, not JSON: the request lacks format=json"));
    rapidjson::Document doc;
    if (Outcome parsed = AnswerJson::parse(answer, doc); !parsed.ok())
        return parsed;
    if (!doc.IsObject())
        return AnswerJson::fault(
            QString(),
            QCoreApplication::translate("DataTool", "%1, not an object of books").arg(AnswerJson::typeName(doc)));
    SourceAnswer known;
    for (const QString &isbn : isbns) {
        if (known.books.contains(isbn))
            continue;
        const QByteArray bibkey = "ISBN:" + isbn.toUtf8();
        const rapidjson::Value name(rapidjson::StringRef(bibkey.constData(), rapidjson::SizeType(bibkey.size())));
        const auto it = doc.FindMember(name);
        // A bibkey Open Library does not know is left out of its answer.
        if (it == doc.MemberEnd() || it->value.IsNull())
            continue;
        const QString path = QString::fromUtf8(bibkey);
        if (!it->value.IsObject())
            return AnswerJson::fault(path, QCoreApplication::translate("DataTool", "must be an object, not %1")
                                               .arg(AnswerJson::typeName(it->value)));
        BookRecord book;
        if (Outcome o = readBook(it->value, path, isbn, book); !o.ok())
            return o;
        const QByteArray part = '{' + AnswerJson::written(name) + ':' + AnswerJson::written(it->value) + '}';
        known.books.insert(isbn, book);
        known.parts.insert(isbn, part);
    }
    found.add(known);
    return Outcome::done();
}

} // namespace

const BookSource Source = {
    "openlibrary",
    Service,
    "https://openlibrary.org",
    QT_TRANSLATE_NOOP("DataTool", "Open Library, the Internet Archive's open catalogue of books"),
    25, // its maintainers ask for batches of about 25
    3,
    request,
    read,
};

} // namespace OpenLibrary

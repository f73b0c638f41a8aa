#include "sources/google/googlebooks.h"

#include <QCoreApplication>
#include <QUrl>

#include "bookrules/bookbuilder.h"
#include "bookrules/isbn.h"
#include "sources/answerjson.h"

namespace GoogleBooks {

namespace {

constexpr char Service[] = "www.googleapis.com";

// The members of volumeInfo that fill the book's fields, and its ISBNs,
// which the book has as asked.
const char *const Mapped[] = {"title",       "subtitle",  "authors",    "publisher", "publishedDate",
                              "description", "pageCount", "categories", "language",  "industryIdentifiers"};
// What tells of Google's own copy and pages rather than of the book: the
// links that name its record, and the state of its reader and its logs.
const char *const Bookkeeping[] = {"infoLink",       "canonicalVolumeLink", "readingModes",   "allowAnonLogging",
                                   "contentVersion", "panelizationSummary", "maturityRating", "printType"};

// A list of texts, such as ["Andrew Hunt", "David Thomas"], the blank ones passed over.
Outcome texts(const rapidjson::Value &volume, const char *name, const QString &path, QStringList &out)
{
    out.clear();
    const rapidjson::Value *list = nullptr;
    const QString at = path + QLatin1Char('.') + QLatin1String(name);
    if (Outcome o = AnswerJson::listMember(volume, name, at, list); !o.ok() || !list)
        return o;
    for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
        QString text;
        if (Outcome o = AnswerJson::itemText((*list)[i], AnswerJson::indexed(at, i), text); !o.ok())
            return o;
        if (!text.trimmed().isEmpty())
            out << text.trimmed();
    }
    return Outcome::done();
}

// The match keys of a volume's ISBNs; its other identifiers, such as
// {"type": "OTHER", "identifier": "BL:A0018116962"}, name no edition.
Outcome isbnKeys(const rapidjson::Value &volume, const QString &path, QStringList &keys)
{
    keys.clear();
    const rapidjson::Value *list = nullptr;
    const QString at = path + QStringLiteral(".industryIdentifiers");
    if (Outcome o = AnswerJson::listMember(volume, "industryIdentifiers", at, list); !o.ok() || !list)
        return o;
    for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
        const rapidjson::Value &id = (*list)[i];
        const QString idAt = AnswerJson::indexed(at, i);
        if (!id.IsObject())
            return AnswerJson::fault(
                idAt,
                QCoreApplication::translate("DataTool", "must be an object, not %1").arg(AnswerJson::typeName(id)));
        QString type, identifier;
        if (Outcome o = AnswerJson::text(id, "type", idAt, type); !o.ok())
            return o;
        if (Outcome o = AnswerJson::text(id, "identifier", idAt, identifier); !o.ok())
            return o;
        if (type == QLatin1String("ISBN_13") || type == QLatin1String("ISBN_10"))
            keys << Isbn::matchKey(identifier);
    }
    return Outcome::done();
}

Outcome readVolume(const rapidjson::Value &volume, const QString &path, const QString &isbn, BookRecord &book)
{
    QString title, subtitle, publisher, date, description, pages, language;
    QStringList authors, categories;
    for (Outcome o :
         {AnswerJson::text(volume, "title", path, title), AnswerJson::text(volume, "subtitle", path, subtitle),
          texts(volume, "authors", path, authors), AnswerJson::text(volume, "publisher", path, publisher),
          AnswerJson::text(volume, "publishedDate", path, date),
          AnswerJson::text(volume, "description", path, description),
          AnswerJson::textOrNumber(volume, "pageCount", path, pages), texts(volume, "categories", path, categories),
          AnswerJson::text(volume, "language", path, language)}) {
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
    book.field(BookField::Genre) = textValue(categories.join(QStringLiteral("; ")));
    book.field(BookField::PublicationDate) = textValue(date);
    book.field(BookField::Publisher) = textValue(publisher);
    book.field(BookField::PublicationLanguage) = textValue(language);
    book.field(BookField::Description) = textValue(description);
    book.field(BookField::PageCount) = textValue(pages);
    book.field(BookField::Isbn) = textValue(isbn);
    for (const QString &name : authors)
        BookBuilder::addAuthor(book, name);

    if (Outcome fault = storable(book, path); !fault.ok())
        return fault;

    book.leftBehind =
        AnswerJson::unplaced(volume, "google", {{Mapped, std::size(Mapped)}, {Bookkeeping, std::size(Bookkeeping)}});
    return Outcome::done();
}

QByteArray request(const QStringList &isbns, const QString &key)
{
    QByteArray path = "/books/v1/volumes?q=isbn:" + QUrl::toPercentEncoding(isbns.value(0));
    if (!key.isEmpty())
        path += "&key=" + QUrl::toPercentEncoding(key);
    return path;
}

Outcome read(const QByteArray &answer, const QStringList &isbns, SourceAnswer &found)
{
    rapidjson::Document doc;
    if (Outcome parsed = AnswerJson::parse(answer, doc); !parsed.ok())
        return parsed;
    if (!doc.IsObject())
        return AnswerJson::fault(
            QString(),
            QCoreApplication::translate("DataTool", "%1, not an object of volumes").arg(AnswerJson::typeName(doc)));
    // Google's own faults, such as a key it refuses, come as
    // {"error": {"code": 400, "message": …}}.
    if (const rapidjson::Value *error = AnswerJson::member(doc, "error"); error && !error->IsNull()) {
        QString message;
        if (error->IsObject()) {
            if (Outcome o = AnswerJson::text(*error, "message", QStringLiteral("error"), message); !o.ok())
                return o;
        }
        return AnswerJson::fault(QString(), QCoreApplication::translate("DataTool", "an error: %1").arg(message));
    }
    // A search that found nothing has no items at all.
    const rapidjson::Value *items = nullptr;
    if (Outcome o = AnswerJson::listMember(doc, "items", QStringLiteral("items"), items); !o.ok())
        return o;
    const rapidjson::SizeType count = items ? items->Size() : 0;
    // Every item's ISBNs are read, so that a broken answer is refused
    // whichever ISBN was asked.
    QVector<const rapidjson::Value *> volumes(int(count), nullptr);
    QVector<QStringList> keys(static_cast<int>(count));
    for (rapidjson::SizeType i = 0; i < count; ++i) {
        const rapidjson::Value &item = (*items)[i];
        const QString at = AnswerJson::indexed(QStringLiteral("items"), i);
        if (!item.IsObject())
            return AnswerJson::fault(
                at,
                QCoreApplication::translate("DataTool", "must be an object, not %1").arg(AnswerJson::typeName(item)));
        const rapidjson::Value *volume = AnswerJson::member(item, "volumeInfo");
        if (!volume || volume->IsNull())
            continue;
        if (!volume->IsObject())
            return AnswerJson::fault(at + QStringLiteral(".volumeInfo"),
                                     QCoreApplication::translate("DataTool", "must be an object, not %1")
                                         .arg(AnswerJson::typeName(*volume)));
        volumes[int(i)] = volume;
        if (Outcome o = isbnKeys(*volume, at + QStringLiteral(".volumeInfo"), keys[int(i)]); !o.ok())
            return o;
    }
    SourceAnswer known;
    for (const QString &isbn : isbns) {
        const QString key = Isbn::matchKey(isbn);
        if (key.isEmpty() || known.books.contains(isbn))
            continue;
        // The search also finds books that merely mention the number: the
        // first volume with the ISBN asked is the book.
        for (int i = 0; i < volumes.size(); ++i) {
            if (!volumes[i] || !keys[i].contains(key))
                continue;
            BookRecord book;
            const QString at =
                AnswerJson::indexed(QStringLiteral("items"), rapidjson::SizeType(i)) + QStringLiteral(".volumeInfo");
            if (Outcome o = readVolume(*volumes[i], at, isbn, book); !o.ok())
                return o;
            known.books.insert(isbn, book);
            known.parts.insert(isbn, answer);
            break;
        }
    }
    found.add(known);
    return Outcome::done();
}

} // namespace

const BookSource Source = {
    "google",
    Service,
    "https://www.googleapis.com",
    QT_TRANSLATE_NOOP("DataTool", "Google Books, asked one ISBN at a time; an API key is optional"),
    1,
    1,
    request,
    read,
};

} // namespace GoogleBooks

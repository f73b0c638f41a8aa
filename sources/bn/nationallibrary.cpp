#include "sources/bn/nationallibrary.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QVector>

#include "bookrules/bookbuilder.h"
#include "bookrules/isbn.h"
#include "sources/answerjson.h"

namespace NationalLibrary {
namespace {

constexpr char Service[] = "data.bn.org.pl";

struct Subfield {
    QChar code;
    QString value;
};

// One MARC field: a control field's value, or a data field's subfields in order.
struct Field {
    QString tag;
    bool control = false;
    QString value;
    QString ind2;
    QVector<Subfield> subfields;
};

struct Record {
    const rapidjson::Value *bib = nullptr;
    QString path;
    bool deleted = false;
    QVector<Field> fields;
};

Outcome notAnObject(const QString &path, const rapidjson::Value &v)
{
    return AnswerJson::fault(
        path, QCoreApplication::translate("DataTool", "must be an object, not %1").arg(AnswerJson::typeName(v)));
}

Outcome notAList(const QString &path, const rapidjson::Value &v)
{
    return AnswerJson::fault(
        path, QCoreApplication::translate("DataTool", "must be a list, not %1").arg(AnswerJson::typeName(v)));
}

bool isAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

Outcome readSubfields(const rapidjson::Value &list, const QString &path, Field &field)
{
    if (!list.IsArray())
        return notAList(path, list);
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
        const rapidjson::Value &item = list[i];
        const QString at = path + QStringLiteral("[%1]").arg(i);
        if (!item.IsObject())
            return notAnObject(at, item);
        for (auto m = item.MemberBegin(); m != item.MemberEnd(); ++m) {
            if (m->name.GetStringLength() != 1 || !isAsciiAlnum(m->name.GetString()[0]))
                return AnswerJson::fault(
                    at, QCoreApplication::translate("DataTool", "a subfield code must be one letter or digit"));
            Subfield subfield{QLatin1Char(m->name.GetString()[0]), QString()};
            const Outcome o = AnswerJson::itemText(m->value, at + QLatin1Char('.') + subfield.code, subfield.value);
            if (!o.ok())
                return o;
            field.subfields << subfield;
        }
    }
    return Outcome::done();
}

// One entry of "fields": one key, the tag, whose value is the control
// field's text or the data field's object.
Outcome readField(const rapidjson::Value &entry, const QString &path, QVector<Field> &fields)
{
    if (!entry.IsObject())
        return notAnObject(path, entry);
    for (auto m = entry.MemberBegin(); m != entry.MemberEnd(); ++m) {
        const char *tag = m->name.GetString();
        if (m->name.GetStringLength() != 3 || !isAsciiAlnum(tag[0]) || !isAsciiAlnum(tag[1]) || !isAsciiAlnum(tag[2]))
            return AnswerJson::fault(
                path, QCoreApplication::translate("DataTool", "a MARC tag must be three letters or digits"));
        Field field;
        field.tag = QLatin1String(tag, 3);
        const QString at = path + QLatin1Char('.') + field.tag;
        if (m->value.IsString()) {
            field.control = true;
            const Outcome o = AnswerJson::itemText(m->value, at, field.value);
            if (!o.ok())
                return o;
        } else if (m->value.IsObject()) {
            QString ind1;
            Outcome o = AnswerJson::text(m->value, "ind1", at, ind1);
            if (o.ok())
                o = AnswerJson::text(m->value, "ind2", at, field.ind2);
            if (!o.ok())
                return o;
            const rapidjson::Value *subfields = AnswerJson::member(m->value, "subfields");
            if (subfields && !subfields->IsNull()) {
                o = readSubfields(*subfields, at + QStringLiteral(".subfields"), field);
                if (!o.ok())
                    return o;
            }
        } else {
            return AnswerJson::fault(at, QCoreApplication::translate("DataTool", "must be a text or an object, not %1")
                                             .arg(AnswerJson::typeName(m->value)));
        }
        fields << field;
    }
    return Outcome::done();
}

// Every record of the answer, its types checked whether it is the book asked or not.
Outcome readRecords(const rapidjson::Document &doc, QVector<Record> &records)
{
    if (!doc.IsObject())
        return AnswerJson::fault(QString(),
                                 QCoreApplication::translate("DataTool", "the answer must be an object, not %1")
                                     .arg(AnswerJson::typeName(doc)));
    const rapidjson::Value *bibs = AnswerJson::member(doc, "bibs");
    if (!bibs)
        return AnswerJson::fault(QStringLiteral("bibs"), QCoreApplication::translate("DataTool", "is missing"));
    if (!bibs->IsArray())
        return notAList(QStringLiteral("bibs"), *bibs);
    for (rapidjson::SizeType i = 0; i < bibs->Size(); ++i) {
        const rapidjson::Value &bib = (*bibs)[i];
        Record record;
        record.bib = &bib;
        record.path = QStringLiteral("bibs[%1]").arg(i);
        if (!bib.IsObject())
            return notAnObject(record.path, bib);
        const rapidjson::Value *deleted = AnswerJson::member(bib, "deleted");
        record.deleted = deleted && deleted->IsTrue();
        // The flat keys beside "marc" repeat it, glued together; MARC alone is read.
        const rapidjson::Value *marc = AnswerJson::member(bib, "marc");
        if (marc && !marc->IsNull()) {
            const QString at = record.path + QStringLiteral(".marc");
            if (!marc->IsObject())
                return notAnObject(at, *marc);
            QString leader;
            const Outcome o = AnswerJson::text(*marc, "leader", at, leader);
            if (!o.ok())
                return o;
            const rapidjson::Value *fields = AnswerJson::member(*marc, "fields");
            if (fields && !fields->IsNull()) {
                if (!fields->IsArray())
                    return notAList(at + QStringLiteral(".fields"), *fields);
                for (rapidjson::SizeType f = 0; f < fields->Size(); ++f) {
                    const Outcome read =
                        readField((*fields)[f], at + QStringLiteral(".fields[%1]").arg(f), record.fields);
                    if (!read.ok())
                        return read;
                }
            }
        }
        records << record;
    }
    return Outcome::done();
}

bool hasCode(const Subfield &s, char code) { return s.code == QLatin1Char(code); }

QStringList values(const Field &field, char code)
{
    QStringList found;
    for (const Subfield &s : field.subfields)
        if (hasCode(s, code))
            found << s.value;
    return found;
}

QString first(const Field &field, char code)
{
    for (const Subfield &s : field.subfields)
        if (hasCode(s, code))
            return s.value;
    return QString();
}

// Whether the record's own ISBN, in a 020 $a, is the one asked; an ISBN it
// quotes elsewhere (020 $z, a note, a link to another edition) is not.
bool describes(const Record &record, const QString &key)
{
    for (const Field &field : record.fields) {
        if (field.tag != QLatin1String("020") || field.control)
            continue;
        for (const Subfield &s : field.subfields)
            if (hasCode(s, 'a') && Isbn::matchKey(leadingIsbn(s.value)) == key)
                return true;
    }
    return false;
}

// The full stop that closes `text` belongs to it: an ellipsis, an initial
// ("J. K."), or an abbreviation ("Jr.", "z o.o.").
bool keepsFullStop(const QString &text)
{
    if (text.endsWith(QLatin1String("..")))
        return true;
    // No abbreviation is longer; looking no further back keeps a long run of
    // punctuation from costing a scan of the whole text for every mark.
    constexpr int Longest = 16;
    const int stop = text.size() - 1;
    int start = stop;
    while (start > 0 && !text[start - 1].isSpace() && text[start - 1] != QLatin1Char('(')
           && text[start - 1] != QLatin1Char('[')) {
        if (stop - start >= Longest)
            return false;
        --start;
    }
    const QString word = text.mid(start, stop - start);
    if (word.size() == 1 && word[0].isLetter())
        return true;
    const int inner = word.lastIndexOf(QLatin1Char('.'));
    if (inner >= 0 && word.size() - inner - 1 <= 2)
        return true;
    static const QSet<QString> abbreviations = {
        QStringLiteral("jr"),    QStringLiteral("sr"),   QStringLiteral("st"),    QStringLiteral("inc"),
        QStringLiteral("ltd"),   QStringLiteral("co"),   QStringLiteral("corp"),  QStringLiteral("bros"),
        QStringLiteral("sp"),    QStringLiteral("wyd"),  QStringLiteral("wydaw"), QStringLiteral("wydawn"),
        QStringLiteral("oprac"), QStringLiteral("red"),  QStringLiteral("tłum"),  QStringLiteral("itd"),
        QStringLiteral("itp"),   QStringLiteral("ok"),   QStringLiteral("ks"),    QStringLiteral("św"),
        QStringLiteral("dr"),    QStringLiteral("prof"), QStringLiteral("nr"),    QStringLiteral("cz"),
    };
    return abbreviations.contains(word.toLower());
}

bool isSuffix(const QString &part)
{
    // "Jr.", "Sr.", or a numeral: "III".
    static const QRegularExpression suffix(QStringLiteral("^(?:[JjSs]r\\.?|[IVXLC]+)$"));
    return part.size() <= 8 && suffix.match(part).hasMatch();
}

// "1892-1973", "1975-", "ca 1500-1560?": the dates a heading may carry after a comma.
bool isDates(const QString &part)
{
    bool digit = false;
    for (const QChar c : part) {
        if (c.isDigit())
            digit = true;
        else if (c != QLatin1Char('-') && c != QLatin1Char('?') && c != QLatin1Char(' ') && c != QLatin1Char('.')
                 && c != QLatin1Char('c') && c != QLatin1Char('a'))
            return false;
    }
    return digit;
}

// Title, remainder, part number and part name joined as the title page says
// them: "One Piece. T. 1, Romance dawn", "Dobry omen: prawdziwa przepowiednia".
QString titleOf(const Field &field)
{
    QString title;
    QString before;
    bool numbered = false;
    for (const Subfield &s : field.subfields) {
        const char code = char(s.code.unicode());
        if (code != 'a' && code != 'b' && code != 'n' && code != 'p')
            continue;
        const QString part = cleaned(s.value);
        if (part.isEmpty())
            continue;
        if (!title.isEmpty()) {
            const QString closing = before.trimmed();
            if (closing.endsWith(QLatin1Char('=')))
                title += QLatin1String(" = ");
            else if (closing.endsWith(QLatin1Char(';')))
                title += QLatin1String("; ");
            else if (code == 'b')
                title += QLatin1String(": ");
            else if (code == 'p' && numbered)
                title += QLatin1String(", ");
            else if (title.endsWith(QLatin1Char('.')) || code == 'a')
                title += QLatin1Char(' ');
            else
                title += QLatin1String(". ");
        }
        title += part;
        numbered = numbered || code == 'n';
        before = s.value;
    }
    return title;
}

QString personOf(const Field &field)
{
    QString name = personName(first(field, 'a'));
    if (name.isEmpty())
        return name;
    const QString numeration = cleaned(first(field, 'b'));
    if (!numeration.isEmpty())
        name += QLatin1Char(' ') + numeration;
    for (const QString &c : values(field, 'c')) {
        const QString title = cleaned(c);
        if (isSuffix(title))
            name += QLatin1Char(' ') + title;
    }
    return name;
}

QString corporateOf(const Field &field)
{
    QStringList parts;
    for (const Subfield &s : field.subfields) {
        if (hasCode(s, 'a') || hasCode(s, 'b')) {
            const QString part = cleaned(s.value);
            if (!part.isEmpty())
                parts << part;
        }
    }
    return parts.join(QLatin1String(". "));
}

// The role of a 100/700/110/710: a translator's is BookBuilder's, an
// author's none, any other the catalogue's own words ($e) or code ($4).
QString specialtyOf(const Field &field)
{
    bool translator = false;
    QStringList roles;
    QStringList codes;
    for (const Subfield &s : field.subfields) {
        if (hasCode(s, 'e')) {
            const QString role = cleaned(s.value);
            const QString lower = role.toLower();
            if (lower.startsWith(QStringLiteral("tł")) || lower.startsWith(QLatin1String("przeł"))
                || lower.startsWith(QLatin1String("przekł")) || lower.startsWith(QLatin1String("translat")))
                translator = true;
            else if (!role.isEmpty() && lower != QLatin1String("autor") && lower != QLatin1String("author"))
                roles << role;
        } else if (hasCode(s, '4')) {
            // A code, or the code's URI (…/relators/trl).
            const QString code = cleaned(s.value).section(QLatin1Char('/'), -1).toLower();
            if (code == QLatin1String("trl"))
                translator = true;
            else if (!code.isEmpty() && code != QLatin1String("aut"))
                codes << code;
        }
    }
    if (translator)
        return QString::fromUtf8(BookBuilder::TranslatorRole);
    return roles.isEmpty() ? codes.join(QLatin1String(", ")) : roles.join(QLatin1String(", "));
}

bool holdsValue(const Field &field)
{
    if (field.control)
        return !field.value.trimmed().isEmpty();
    for (const Subfield &s : field.subfields)
        if (!s.value.trimmed().isEmpty())
            return true;
    return false;
}

// Fields no reader of a private catalogue misses: control fields, the
// record's own numbers and the library's (015, 016, 020, 024, 035), who
// catalogued it (040), the content, media and carrier types every printed
// book has alike (336-338), and the library's local fields (9XX).
bool passedOver(const QString &tag)
{
    static const QSet<QString> noise = {
        QStringLiteral("010"), QStringLiteral("015"), QStringLiteral("016"), QStringLiteral("020"),
        QStringLiteral("024"), QStringLiteral("035"), QStringLiteral("040"), QStringLiteral("336"),
        QStringLiteral("337"), QStringLiteral("338"),
    };
    return tag.startsWith(QLatin1String("00")) || tag.startsWith(QLatin1Char('9')) || noise.contains(tag);
}

// A list without repeats, kept in the order first seen; a set answers
// "seen?" so that a record of a million subfields is read in linear time.
struct Distinct {
    QStringList items;
    QSet<QString> seen;

    void add(const QString &value)
    {
        if (!value.isEmpty() && !seen.contains(value)) {
            seen.insert(value);
            items << value;
        }
    }
};

// A note "Tyt. oryg.: Good omens." names the original title.
QString originalTitleNote(const QString &note)
{
    static const QString prefixes[] = {QStringLiteral("Tyt. oryg."), QStringLiteral("Tytuł oryginału")};
    const QString text = note.trimmed();
    for (const QString &prefix : prefixes) {
        if (!text.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        QString rest = text.mid(prefix.size()).trimmed();
        if (rest.startsWith(QLatin1Char(':')))
            rest = rest.mid(1);
        return cleaned(rest);
    }
    return QString();
}

// A MARC field as the summary names it, its tag with what the tag holds,
// so that a collector need not look the number up: "250 (edition)".
QString taggedName(const QString &tag)
{
    static const QHash<QString, QString> names = [] {
        const char *const pairs[][2] = {{"072", "subject category"}, {"080", "UDC"},
                                        {"084", "classification"},   {"245", "title"},
                                        {"246", "other title"},      {"250", "edition"},
                                        {"260", "imprint"},          {"264", "imprint"},
                                        {"300", "description"},      {"380", "form of work"},
                                        {"385", "audience"},         {"386", "creator group"},
                                        {"490", "series"},           {"500", "note"},
                                        {"504", "bibliography"},     {"505", "contents"},
                                        {"546", "language note"},    {"600", "subject person"},
                                        {"610", "subject body"},     {"611", "subject meeting"},
                                        {"630", "subject title"},    {"648", "subject period"},
                                        {"651", "subject place"},    {"658", "curriculum"},
                                        {"700", "added name"},       {"710", "corporate name"},
                                        {"773", "host item"},        {"776", "other edition"},
                                        {"830", "series"},           {"856", "link"}};
        QHash<QString, QString> all;
        for (const auto &pair : pairs)
            all.insert(QLatin1String(pair[0]), QLatin1String(pair[1]));
        return all;
    }();
    const auto it = names.constFind(tag);
    return it == names.constEnd() ? tag : tag + QStringLiteral(" (") + *it + QLatin1Char(')');
}

Outcome build(const Record &record, const QString &isbn, BookRecord &book)
{
    book = BookBuilder::blank(0, 0);
    const QVector<Field> &fields = record.fields;
    QVector<bool> used(fields.size(), false);
    auto tagged = [&](int i, const char *tag) { return !fields[i].control && fields[i].tag == QLatin1String(tag); };

    Distinct publishers, genres, languages, leftBehind;
    QStringList descriptions;
    QString title, originalTitle, date, copyrightDate, pages;
    int copyrightField = -1;
    bool personal = false;
    for (int i = 0; i < fields.size(); ++i) {
        const Field &f = fields[i];
        if (tagged(i, "100") || tagged(i, "700")) {
            const QString name = personOf(f);
            if (!name.isEmpty()) {
                BookBuilder::addAuthor(book, name, specialtyOf(f));
                personal = used[i] = true;
            }
        } else if (tagged(i, "245") && title.isEmpty()) {
            title = titleOf(f);
            used[i] = !title.isEmpty();
        } else if (tagged(i, "246") && originalTitle.isEmpty()) {
            const QString label = cleaned(first(f, 'i')).toLower();
            if (label.startsWith(QStringLiteral("tytuł oryginału")) || label.startsWith(QLatin1String("tyt. oryg"))) {
                originalTitle = titleOf(f);
                used[i] = !originalTitle.isEmpty();
            }
        } else if (tagged(i, "260") || tagged(i, "264")) {
            // A 264 says publication (second indicator 1), or production,
            // distribution, manufacture, or the copyright date (4).
            const QString function = f.ind2.trimmed();
            if (tagged(i, "264") && function == QLatin1String("4")) {
                if (copyrightDate.isEmpty()) {
                    copyrightDate = cleaned(first(f, 'c'));
                    copyrightField = i;
                }
                continue;
            }
            if (tagged(i, "264") && !function.isEmpty() && function != QLatin1String("1"))
                continue;
            for (const QString &b : values(f, 'b')) {
                const QString publisher = cleaned(b);
                publishers.add(publisher);
                used[i] = used[i] || !publisher.isEmpty();
            }
            for (const QString &c : values(f, 'c')) {
                if (date.isEmpty()) {
                    date = cleaned(c);
                    used[i] = used[i] || !date.isEmpty();
                }
            }
        } else if (tagged(i, "300") && pages.isEmpty()) {
            pages = pageCount(first(f, 'a'));
            used[i] = !pages.isEmpty();
        } else if (tagged(i, "041") && languages.items.isEmpty()) {
            for (const QString &a : values(f, 'a'))
                languages.add(cleaned(a));
            used[i] = !languages.items.isEmpty();
        } else if (tagged(i, "520")) {
            for (const QString &a : values(f, 'a')) {
                const QString text = a.trimmed();
                if (!text.isEmpty()) {
                    descriptions << text;
                    used[i] = true;
                }
            }
        } else if (tagged(i, "500") && originalTitle.isEmpty()) {
            originalTitle = originalTitleNote(first(f, 'a'));
            used[i] = !originalTitle.isEmpty();
        }
    }
    // Genres: the form first (655), then the subjects (650).
    for (const char *tag : {"655", "650"}) {
        for (int i = 0; i < fields.size(); ++i) {
            if (!tagged(i, tag))
                continue;
            for (const QString &a : values(fields[i], 'a')) {
                const QString genre = cleaned(a);
                genres.add(genre);
                used[i] = used[i] || !genre.isEmpty();
            }
        }
    }
    // A corporate body is an author only of a book no person is named for.
    if (!personal) {
        for (int i = 0; i < fields.size(); ++i) {
            if (!tagged(i, "110") && !tagged(i, "710"))
                continue;
            const QString name = corporateOf(fields[i]);
            if (!name.isEmpty()) {
                BookBuilder::addAuthor(book, name, specialtyOf(fields[i]));
                used[i] = true;
            }
        }
    }
    if (date.isEmpty() && !copyrightDate.isEmpty()) {
        date = copyrightDate;
        used[copyrightField] = true;
    }
    // The language of the text, from 008/35-37 when there is no 041.
    if (languages.items.isEmpty()) {
        for (const Field &f : fields) {
            if (!f.control || f.tag != QLatin1String("008") || f.value.size() < 38)
                continue;
            const QString code = f.value.mid(35, 3);
            if (code.trimmed().size() == 3 && code != QLatin1String("|||"))
                languages.add(code);
            break;
        }
    }

    // A value only where the record gave one: blank()'s empty text stays, never a null.
    const auto set = [&book](BookField field, const QString &value) {
        if (!value.isEmpty())
            book.field(field) = value;
    };
    set(BookField::Title, title);
    set(BookField::OriginalTitle, originalTitle);
    set(BookField::Genre, genres.items.join(QLatin1String("; ")));
    set(BookField::PublicationDate, date);
    set(BookField::Publisher, publishers.items.join(QLatin1String("; ")));
    set(BookField::PublicationLanguage, languages.items.join(QLatin1String("; ")));
    set(BookField::Description, descriptions.join(QLatin1Char('\n')));
    set(BookField::PageCount, pages);
    set(BookField::Isbn, isbn);

    for (int i = 0; i < fields.size(); ++i)
        if (!used[i] && !passedOver(fields[i].tag) && holdsValue(fields[i]))
            leftBehind.add(QStringLiteral("bn ") + taggedName(fields[i].tag));
    book.leftBehind = leftBehind.items;

    return storable(book, record.path);
}

QByteArray partOf(const rapidjson::Value &bib)
{
    rapidjson::Document part;
    part.SetObject();
    rapidjson::Value bibs(rapidjson::kArrayType);
    bibs.PushBack(rapidjson::Value(bib, part.GetAllocator()), part.GetAllocator());
    part.AddMember("bibs", bibs, part.GetAllocator());
    return AnswerJson::written(part);
}

QByteArray request(const QStringList &isbns, const QString &)
{
    return QByteArrayLiteral("/api/institutions/bibs.json?isbnIssn=") + QUrl::toPercentEncoding(isbns.value(0));
}

Outcome read(const QByteArray &answer, const QStringList &isbns, SourceAnswer &found)
{
    rapidjson::Document doc;
    Outcome outcome = AnswerJson::parse(answer, doc);
    if (!outcome.ok())
        return outcome;
    QVector<Record> records;
    outcome = readRecords(doc, records);
    if (!outcome.ok())
        return outcome;

    SourceAnswer known;
    for (const QString &isbn : isbns) {
        const QString key = Isbn::matchKey(isbn);
        if (key.isEmpty() || known.books.contains(isbn))
            continue;
        for (const Record &record : records) {
            if (record.deleted || !describes(record, key))
                continue;
            BookRecord book;
            outcome = build(record, isbn, book);
            if (!outcome.ok())
                return outcome;
            known.books.insert(isbn, book);
            known.parts.insert(isbn, partOf(*record.bib));
            break;
        }
    }
    found.add(known);
    return Outcome::done();
}

} // namespace

QString cleaned(const QString &subfield)
{
    QString text = subfield.trimmed();
    while (!text.isEmpty()) {
        const QChar last = text.back();
        if (last == QLatin1Char('/') || last == QLatin1Char(':') || last == QLatin1Char(';') || last == QLatin1Char('=')
            || last == QLatin1Char(',') || (last == QLatin1Char('.') && !keepsFullStop(text))) {
            text.chop(1);
            text = text.trimmed();
        } else {
            break;
        }
    }
    return text;
}

QString personName(const QString &heading)
{
    QString name = cleaned(heading);
    // "Oda, Eiichiro (1975- )": dates in parentheses close the heading.
    if (name.endsWith(QLatin1Char(')'))) {
        const int open = name.lastIndexOf(QLatin1Char('('));
        if (open > 0 && isDates(name.mid(open + 1, name.size() - open - 2)))
            name = cleaned(name.left(open));
    }
    QStringList parts = name.split(QLatin1Char(','));
    for (QString &part : parts)
        part = part.trimmed();
    if (parts.size() < 2)
        return name;
    QString said = parts[1].isEmpty() ? parts[0] : parts[1] + QLatin1Char(' ') + parts[0];
    for (int i = 2; i < parts.size(); ++i)
        if (!parts[i].isEmpty() && !isDates(parts[i]))
            said += QLatin1Char(' ') + parts[i];
    return said;
}

QString leadingIsbn(const QString &text)
{
    QString isbn = text.trimmed();
    if (isbn.startsWith(QLatin1String("ISBN"), Qt::CaseInsensitive)) {
        isbn = isbn.mid(4).trimmed();
        if (isbn.startsWith(QLatin1Char(':')))
            isbn = isbn.mid(1).trimmed();
    }
    int end = 0;
    while (end < isbn.size()) {
        const ushort c = isbn[end].unicode();
        if (!((c >= '0' && c <= '9') || c == '-' || c == ' ' || c == 'X' || c == 'x'))
            break;
        ++end;
    }
    return isbn.left(end).trimmed();
}

QString pageCount(const QString &extent)
{
    // Within the longest extent a catalogue writes; anything longer is kept as it is.
    constexpr int Longest = 200;
    if (extent.size() <= Longest) {
        static const QRegularExpression pagination(
            QStringLiteral("(?:^|[\\s(])((?:\\[?\\d+\\]?|[IVXLCDM]+|[ivxlcdm]+)(?:\\s*,\\s*(?:\\[?\\d+\\]?|[IVXLCDM]+|["
                           "ivxlcdm]+))*)\\s*(?:s\\.|s\\b|str\\.|stron|strona|pp?\\.|pages?\\b)"),
            QRegularExpression::UseUnicodePropertiesOption);
        const QRegularExpressionMatch match = pagination.match(extent);
        if (match.hasMatch()) {
            const QStringList items = match.captured(1).split(QLatin1Char(','));
            QString unnumbered;
            for (int i = items.size() - 1; i >= 0; --i) {
                const QString item = items[i].trimmed();
                static const QRegularExpression number(QStringLiteral("^\\d+$"));
                static const QRegularExpression bracketed(QStringLiteral("^\\[(\\d+)\\]$"));
                if (number.match(item).hasMatch())
                    return item;
                const QRegularExpressionMatch inBrackets = bracketed.match(item);
                if (unnumbered.isEmpty() && inBrackets.hasMatch())
                    unnumbered = inBrackets.captured(1);
            }
            if (!unnumbered.isEmpty())
                return unnumbered;
        }
    }
    return cleaned(extent);
}

const BookSource Source = {
    "bn",
    Service,
    "https://data.bn.org.pl",
    QT_TRANSLATE_NOOP("DataTool", "the Polish National Library's catalogue (Biblioteka Narodowa)"),
    1,
    1,
    &request,
    &read,
};

} // namespace NationalLibrary

/*
 * Pairs each catalogue column with its field in the file, and converts text between the form the
 * catalogue holds and the form the file holds. A field's name leads through columnOfField to an
 * index into Books, and that entry's kind and own flag tell makeBook which conversion to undo.
 * escapeOwn and unescapeOwn form one pair, toHtml and fromHtml another, and a change to one half
 * needs the matching change in the other. tellicoNormal and isbnAgrees convert nothing for
 * storage; they serve to tell whether a value was edited since it was written. The only state is a
 * lookup table built once.
 */
#include "formats/tellico/tellicofields.h"

#include <QHash>

namespace TellicoFields {

// The index is shared with BookColumns and with the fields of a BookRecord, so a row may only move
// together with its column there. The title must stay first, since makeBook treats column 0 as the
// title.
const BookFieldMap Books[BookColumnCount] = {
    {"title", "title", "Title", "General", Kind::Line, false},
    {"original_title", "original_title", "Original Title", "Quillstack", Kind::Line, true},
    {"genre", "genre", "Genre", "Classification", Kind::Multiple, false},
    {"amount", "amount", "Amount", "Quillstack", Kind::Line, true},
    {"publication_date", "pub_year", "Publication Year", "Publishing", Kind::Line, false},
    {"publisher", "publisher", "Publisher", "Publishing", Kind::Line, false},
    {"publication_language", "language", "Language", "Publishing", Kind::Multiple, false},
    {"description", "comments", "Comments", "Personal", Kind::Paragraph, false},
    {"owner_name", "owner_name", "Owner", "Quillstack", Kind::Line, true},
    {"owner_address", "owner_address", "Owner's Address", "Quillstack", Kind::Line, true},
    {"shop_name", "shop_name", "Shop", "Quillstack", Kind::Line, true},
    {"shop_address", "shop_address", "Shop Address", "Quillstack", Kind::Line, true},
    {"shop_web", "shop_web", "Shop Web Address", "Quillstack", Kind::Line, true},
    {"page_count", "pages", "Pages", "Publishing", Kind::Line, false},
    {"format", "format", "Format", "Quillstack", Kind::Line, true},
    {"binding", "binding", "Binding", "Publishing", Kind::Line, false},
    {"price", "pur_price", "Purchase Price", "Personal", Kind::Line, false},
    {"isbn", "isbn", "ISBN#", "Publishing", Kind::Line, false},
};

namespace {

// This and the two arrays below are indexed by the number of the RowKind, with no range check, so
// their order must follow the enum's.
const char *const TableNames[] = {"qs_author", "qs_edition", "qs_borrow"};
const char *const TableTitles[] = {"Authors", "Editions", "Borrows"};
// Authors have four columns, so columnTitle gives a null pointer for their fifth.
const char *const ColumnTitles[3][5] = {
    {"Name", "Nationality", "Interests", "Chapters", nullptr},
    {"Date", "Publisher", "Language", "Edition No.", "Country"},
    {"Person", "Borrowed", "Returned", "Condition Before", "Condition After"},
};

// The table follows the catalogue's columns, whatever their order.
struct ColumnsOfFields {
    QHash<QString, int> at;
    ColumnsOfFields()
    {
        // The assertion catches a Books table out of step with BookColumns, but only in builds
        // where Q_ASSERT is active.
        for (int c = 0; c < BookColumnCount; ++c) {
            Q_ASSERT(qstrcmp(BookColumns[c].key, Books[c].key) == 0);
            at.insert(QLatin1String(Books[c].name), c);
        }
    }
};

} // namespace

const char *tableName(RowKind kind) { return TableNames[int(kind)]; }
const char *tableTitle(RowKind kind) { return TableTitles[int(kind)]; }
const char *columnTitle(RowKind kind, int column) { return ColumnTitles[int(kind)][column]; }

int columnOfField(const QString &name)
{
    // Built on the first call and only read afterwards. For example "pub_year" gives 4 and a name
    // not in Books gives -1.
    static const ColumnsOfFields columns;
    return columns.at.value(name, -1);
}

QString nullPath(int column) { return QLatin1String(BookColumns[column].key); }

QString nullPath(RowKind kind, int row, int column)
{
    // The row is written as given, and makeBook's reader counts rows from 1, so callers must pass
    // 1 for the first row.
    const RowKindInfo &info = rowKindInfo(kind);
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(info.key))
        .arg(row)
        .arg(QLatin1String(info.textColumns[column].key));
}

QString tellicoNormal(const QString &value, bool multiple)
{
    QString v = value;
    // U+FEFF goes first because it is not white space: left at an end, it would keep the trimming
    // from reaching the spaces behind it.
    v.remove(QChar(0xFEFF));
    if (!multiple)
        return v.trimmed();
    // Empty parts are dropped and the separator made uniform, so "a;; b " and "a;b" both become
    // "a; b".
    QStringList values;
    for (const QString &part : v.split(QLatin1Char(';'))) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            values << trimmed;
    }
    return values.join(QLatin1String("; "));
}

namespace {

// The digits of an ISBN, and an X, whatever else surrounds them.
QString isbnDigits(const QString &isbn)
{
    // An "x" is made upper case so that both spellings of the check character compare equal.
    QString digits;
    for (const QChar c : isbn) {
        if (c.isDigit() || c == QLatin1Char('X') || c == QLatin1Char('x'))
            digits += c.toUpper();
    }
    return digits;
}

} // namespace

bool isbnAgrees(const QString &inTellico, const QString &exact)
{
    // Tellico hyphenates an ISBN its own way and puts its check digit
    // right; one that is not a valid ISBN it cuts to the digits it can use.
    // So it agrees when its digits, check digit aside, begin the exact ones.
    QString core = isbnDigits(inTellico);
    // With "0306406157" in Tellico and "0-306-40615-2" kept, the core "030640615" begins
    // "0306406152", so they agree although the last digits differ. Text with one digit or none
    // leaves an empty core, which agrees with anything.
    core.chop(1);
    return core.isEmpty() || isbnDigits(exact).startsWith(core);
}

QString escapeOwn(const QString &value, bool cell)
{
    const int size = int(value.size());
    // Finds the stretch from `first` to `last` without outer white space. In a value of white
    // space alone `first` reaches the end, so every character gets escaped.
    int first = 0;
    while (first < size && value[first].isSpace())
        ++first;
    int last = size;
    while (last > first && value[last - 1].isSpace())
        --last;
    const auto special = [&](int i) {
        const char16_t c = value[i].unicode();
        if (c == '\\' || c == 0xFEFF || c == 0x2028 || c == 0x2029 || i < first || i >= last)
            return true;
        return cell && c == ':'
               && (i == 0 || i == size - 1 || value[i - 1] == QLatin1Char(':') || value[i + 1] == QLatin1Char(':'));
    };
    int i = 0;
    while (i < size && !special(i))
        ++i;
    // Most text needs no escape and is returned as it is; otherwise the copying resumes at the
    // first special character.
    if (i == size)
        return value;
    QString escaped = value.left(i);
    // The hex number is padded to four digits, the exact width unescapeOwn looks for.
    for (; i < size; ++i) {
        if (!special(i))
            escaped += value[i];
        else if (value[i] == QLatin1Char('\\'))
            escaped += QLatin1String("\\\\");
        else
            escaped += QStringLiteral("\\u%1").arg(uint(value[i].unicode()), 4, 16, QLatin1Char('0'));
    }
    return escaped;
}

QString unescapeOwn(const QString &value)
{
    if (!value.contains(QLatin1Char('\\')))
        return value;
    QString text;
    const int size = int(value.size());
    for (int i = 0; i < size; ++i) {
        if (value[i] == QLatin1Char('\\') && i + 1 < size && value[i + 1] == QLatin1Char('\\')) {
            text += QLatin1Char('\\');
            ++i;
            continue;
        }
        if (value[i] == QLatin1Char('\\') && i + 5 < size && value[i + 1] == QLatin1Char('u')) {
            bool ok = false;
            const uint code = value.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok && value.mid(i + 2, 4).size() == 4) {
                text += QChar(char16_t(code));
                i += 5;
                continue;
            }
        }
        text += value[i];
    }
    return text;
}

QString toHtml(const QString &text)
{
    QString html;
    html.reserve(text.size() + text.size() / 8);
    // One pass over the source, so the "&" of an entity just written is not escaped again.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            html += QLatin1String("&amp;");
            break;
        case '<':
            html += QLatin1String("&lt;");
            break;
        case '>':
            html += QLatin1String("&gt;");
            break;
        case '\n':
            html += QLatin1String("<br/>");
            break;
        default:
            html += c;
        }
    }
    return html;
}

namespace {

// The length of a line break tag at `at`: <br>, <br/>, <br /> in any case; 0 if none.
int lineBreakAt(const QString &html, int at)
{
    if (QStringView(html).mid(at, 3).compare(QLatin1String("<br"), Qt::CaseInsensitive) != 0)
        return 0;
    int i = at + 3;
    while (i < html.size() && html[i] == QLatin1Char(' '))
        ++i;
    if (i < html.size() && html[i] == QLatin1Char('/'))
        ++i;
    // Spaces may stand before the slash but not after it: "<br />" gives 6, "<br / >" gives 0.
    return i < html.size() && html[i] == QLatin1Char('>') ? i + 1 - at : 0;
}

// The character an entity at `at` stands for, and its length; 0 if it is none we know.
int entityAt(const QString &html, int at, QString &character)
{
    // Names are matched in lower case only.
    static const std::pair<const char *, char> Named[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (const auto &[name, c] : Named) {
        const int length = int(qstrlen(name));
        if (QStringView(html).mid(at, length) == QLatin1String(name)) {
            character = QChar(QLatin1Char(c));
            return length;
        }
    }
    if (QStringView(html).mid(at, 2) != QLatin1String("&#"))
        return 0;
    const int end = html.indexOf(QLatin1Char(';'), at + 2);
    // A semicolon further off is taken to belong to later text, not to this entity.
    if (end < 0 || end - at > 12)
        return 0;
    const QString digits = html.mid(at + 2, end - at - 2);
    bool ok = false;
    const uint code = digits.startsWith(QLatin1Char('x'), Qt::CaseInsensitive) ? digits.mid(1).toUInt(&ok, 16)
                                                                               : digits.toUInt(&ok, 10);
    // Zero, surrogates and numbers past U+10FFFF are no characters, so the entity stays as
    // written.
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    const char32_t c = code;
    // A code above U+FFFF takes two QChars, which is why the result is a string. "&#x41;" gives
    // "A" and the length 6.
    character = QString::fromUcs4(&c, 1);
    return end + 1 - at;
}

} // namespace

QString fromHtml(const QString &html)
{
    if (!html.contains(QLatin1Char('<')) && !html.contains(QLatin1Char('&')))
        return html;
    QString text;
    text.reserve(html.size());
    QString character;
    // What is decoded is not read again, so "&amp;lt;" becomes "&lt;" and not "<". A helper's 0
    // leads to the plain copy of one character, so the loop moves on each time.
    for (int i = 0; i < html.size();) {
        int length = 0;
        if (html[i] == QLatin1Char('<') && (length = lineBreakAt(html, i)) > 0) {
            text += QLatin1Char('\n');
        } else if (html[i] == QLatin1Char('&') && (length = entityAt(html, i, character)) > 0) {
            text += character;
        } else {
            text += html[i];
            length = 1;
        }
        i += length;
    }
    return text;
}

} // namespace TellicoFields

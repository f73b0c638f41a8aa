/*
 * Maps the catalogue's book columns and row tables to the fields of a Tellico file, and converts
 * multi-line text to and from the HTML such a field holds. A column's index links the catalogue's
 * list to the table here, so the reader turns a field name into an index and stores the value
 * there. Row tables are looked up by kind instead. toHtml and fromHtml form a pair: what the first
 * escapes, the second restores.
 */
#include "transfer/tellicofields.h"

#include <QHash>

namespace TellicoFields {

// The position of a row is the column number: "pub_year" at index 4 fills the catalogue's column
// 4, publication_date. A row moved here alone would send values to the wrong column.
const BookField Books[BookColumnCount] = {
    {"title", "title", "Title", "General", Kind::Line},
    {"original_title", "original_title", "Original Title", "Quillstack", Kind::Line},
    {"genre", "genre", "Genre", "Classification", Kind::Multiple},
    {"amount", "amount", "Amount", "Quillstack", Kind::Line},
    {"publication_date", "pub_year", "Publication Year", "Publishing", Kind::Line},
    {"publisher", "publisher", "Publisher", "Publishing", Kind::Line},
    {"publication_language", "language", "Language", "Publishing", Kind::Multiple},
    {"description", "comments", "Comments", "Personal", Kind::Paragraph},
    {"owner_name", "owner_name", "Owner", "Quillstack", Kind::Line},
    {"owner_address", "owner_address", "Owner's Address", "Quillstack", Kind::Line},
    {"shop_name", "shop_name", "Shop", "Quillstack", Kind::Line},
    {"shop_address", "shop_address", "Shop Address", "Quillstack", Kind::Line},
    {"shop_web", "shop_web", "Shop Web Address", "Quillstack", Kind::Line},
    {"page_count", "pages", "Pages", "Publishing", Kind::Line},
    {"format", "format", "Format", "Quillstack", Kind::Line},
    {"binding", "binding", "Binding", "Publishing", Kind::Line},
    {"price", "pur_price", "Purchase Price", "Personal", Kind::Line},
    {"isbn", "isbn", "ISBN#", "Publishing", Kind::Line},
};

namespace {

// Indexed by the numeric value of RowKind, as are the two arrays below, so all three must keep the
// order of that enum.
const char *const TableNames[] = {"qs_author", "qs_edition", "qs_borrow"};
const char *const TableTitles[] = {"Authors", "Editions", "Borrows"};
// Authors have four columns, so their fifth title is null. Neither index is checked by
// columnTitle.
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
        for (int c = 0; c < BookColumnCount; ++c) {
            // Stops a build with asserts on when the two lists differ in order; other builds skip
            // the check.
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
    // Built on the first call and then kept, so later lookups cost one hash access.
    static const ColumnsOfFields columns;
    // The match is case-sensitive; on -1 the reader goes on to try its special field names.
    return columns.at.value(name, -1);
}

// A path of one word means a book column, one of three words a cell of a row table; the reader
// tells them apart by splitting at spaces.
QString nullPath(int column) { return QLatin1String(BookColumns[column].key); }

// Rows count from 1 here: the reader subtracts 1, so row 2 is index 1.
QString nullPath(RowKind kind, int row, int column)
{
    const RowKindInfo &info = rowKindInfo(kind);
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(info.key))
        .arg(row)
        .arg(QLatin1String(info.textColumns[column].key));
}

// The text "a<b", a newline and "c" becomes "a&lt;b<br/>c". Quotes stay as they are.
QString toHtml(const QString &text)
{
    QString html;
    html.reserve(text.size() + text.size() / 8);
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
    // For "<br />", i goes from 3 past the space and the slash to 5, where ">" gives length 6.
    // "<break>" stops at "e" and gives 0.
    int i = at + 3;
    while (i < html.size() && html[i] == QLatin1Char(' '))
        ++i;
    if (i < html.size() && html[i] == QLatin1Char('/'))
        ++i;
    return i < html.size() && html[i] == QLatin1Char('>') ? i + 1 - at : 0;
}

// The character an entity at `at` stands for, and its length; 0 if it is none we know.
int entityAt(const QString &html, int at, QString &character)
{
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
    // Bounds the reference, so that a stray "&#" does not pair with a semicolon far down the text.
    if (end < 0 || end - at > 12)
        return 0;
    const QString digits = html.mid(at + 2, end - at - 2);
    bool ok = false;
    // "&#x41;" has its semicolon at 5, so the digits are "x41", the code is 65 and the length 6.
    const uint code = digits.startsWith(QLatin1Char('x'), Qt::CaseInsensitive) ? digits.mid(1).toUInt(&ok, 16)
                                                                               : digits.toUInt(&ok, 10);
    // Zero, surrogates and codes beyond Unicode are no characters; the reference then stays in the
    // text as written.
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    const char32_t c = code;
    // A code above 0xFFFF takes two QChars, hence a string for the result.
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
    for (int i = 0; i < html.size();) {
        int length = 0;
        // Each piece is decoded once and passed over, so "&amp;lt;" gives "&lt;" and not "<".
        if (html[i] == QLatin1Char('<') && (length = lineBreakAt(html, i)) > 0) {
            text += QLatin1Char('\n');
        } else if (html[i] == QLatin1Char('&') && (length = entityAt(html, i, character)) > 0) {
            text += character;
        } else {
            text += html[i];
            // Resets the 0 of a failed match, without which the loop would never advance; unknown
            // tags and entities are thus copied character by character.
            length = 1;
        }
        i += length;
    }
    return text;
}

} // namespace TellicoFields

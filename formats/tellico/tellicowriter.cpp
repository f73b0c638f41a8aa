#include <QCoreApplication>
#include <QVector>

#include <algorithm>
#include <vector>

#include "bookrules/bookbuilder.h"
#include "bookrules/loosedate.h"
#include "catalogue/blank.h"
#include "formats/tellico/tellicofields.h"
#include "formats/tellico/tellicoformat.h"

using namespace TellicoFields;

// The XML is made from SQLite's UTF-8 bytes as the JSON file is, escaping
// bytes rather than converting every value to UTF-16 and back: the way
// through QXmlStreamWriter cost eight times the JSON export.

namespace {

// A row's value kept past the statement step that gave it, as a piece of
// one buffer per book: a book's rows cost no allocation each.
struct Cell {
    int at = 0;
    int size = 0;
    bool null = true;
};

// Adds a string literal without measuring it again.
template <size_t N>
void add(QByteArray &out, const char (&literal)[N])
{
    out.append(literal, int(N - 1));
}

// What a byte may call for: most bytes call for nothing, and a value is
// looked at closer only when one of its bytes does.
enum ByteClass : unsigned char {
    Control = 1,   // a C0 control but tab and line feed
    Escape = 2,    // &, <, > or a carriage return, escaped in XML
    Backslash = 4, // escaped in this program's own values
    Colon = 8,     // Tellico's column separator is "::"
    Semicolon = 16,
    LeadEF = 32, // the first byte of U+FEFF, U+FFFE and U+FFFF
    LeadE2 = 64, // of U+2028 and U+2029
};

struct ByteClasses {
    unsigned char of[256] = {};
    ByteClasses()
    {
        for (int b = 0; b < 0x20; ++b)
            of[b] = b == '\t' || b == '\n' ? 0 : Control;
        of[int('\r')] = Escape;
        of[int('&')] = of[int('<')] = of[int('>')] = Escape;
        of[int('\\')] = Backslash;
        of[int(':')] = Colon;
        of[int(';')] = Semicolon;
        of[0xEF] = LeadEF;
        of[0xE2] = LeadE2;
    }
};

unsigned classesOf(const char *data, int size)
{
    static const ByteClasses classes;
    unsigned found = 0;
    for (int i = 0; i < size; ++i)
        found |= classes.of[static_cast<unsigned char>(data[i])];
    return found;
}

unsigned classesOf(const QByteArray &text) { return classesOf(text.constData(), int(text.size())); }

// Whether the UTF-8 bytes hold a character XML 1.0 cannot: NUL, a C0
// control but tab, line feed and carriage return, U+FFFE or U+FFFF. With
// `replace`, each becomes U+FFFD and is counted.
bool xmlClean(QByteArray &text, bool replace, qint64 &replaced)
{
    if (!(classesOf(text) & (Control | LeadEF)))
        return true;
    for (int i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        int length = 0;
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r')
            length = 1;
        else if (b == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBF
                 && (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xBE)
            length = 3;
        if (length == 0)
            continue;
        if (!replace)
            return false;
        text.replace(i, length, "\xEF\xBF\xBD");
        ++replaced;
        i += 2;
    }
    return true;
}

// Text as XML character data: &, < and > as entities, and a carriage
// return as a reference, since a parser reads a bare one as a line feed. In
// an attribute, quotes, tabs and line feeds too, which a parser would
// otherwise turn into spaces.
void appendEscaped(QByteArray &out, const char *data, int size, bool attribute = false)
{
    int run = 0;
    for (int i = 0; i < size; ++i) {
        const char *escape = nullptr;
        switch (data[i]) {
        case '&':
            escape = "&amp;";
            break;
        case '<':
            escape = "&lt;";
            break;
        case '>':
            escape = "&gt;";
            break;
        case '\r':
            escape = "&#13;";
            break;
        case '"':
            escape = attribute ? "&quot;" : nullptr;
            break;
        case '\n':
            escape = attribute ? "&#10;" : nullptr;
            break;
        case '\t':
            escape = attribute ? "&#9;" : nullptr;
            break;
        default:
            break;
        }
        if (!escape)
            continue;
        out.append(data + run, i - run);
        out += escape;
        run = i + 1;
    }
    out.append(data + run, size - run);
}

void appendEscaped(QByteArray &out, const QByteArray &text, bool attribute = false)
{
    appendEscaped(out, text.constData(), int(text.size()), attribute);
}

// The description as Tellico's HTML, escaped for XML at once.
void appendHtml(QByteArray &out, const QByteArray &text)
{
    int run = 0;
    for (int i = 0; i < text.size(); ++i) {
        const char *escape = nullptr;
        switch (text[i]) {
        case '&':
            escape = "&amp;amp;";
            break;
        case '<':
            escape = "&amp;lt;";
            break;
        case '>':
            escape = "&amp;gt;";
            break;
        case '\n':
            escape = "&lt;br/&gt;";
            break;
        case '\r':
            escape = "&#13;";
            break;
        default:
            break;
        }
        if (!escape)
            continue;
        out.append(text.constData() + run, i - run);
        out += escape;
        run = i + 1;
    }
    out.append(text.constData() + run, int(text.size()) - run);
}

bool isAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Whether the ends of the text may be white space Tellico trims: ASCII
// white space, or any character beyond ASCII, which is looked at closer.
bool endsNeedLook(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    const char first = text[0];
    const char last = text[text.size() - 1];
    return isAsciiSpace(first) || isAsciiSpace(last) || (first & 0x80) || (last & 0x80);
}

bool containsSeparators(const QByteArray &text)
{
    // U+FEFF, U+2028 and U+2029.
    return text.contains("\xEF\xBB\xBF") || text.contains("\xE2\x80\xA8") || text.contains("\xE2\x80\xA9");
}

// A value of this program's own fields and tables, escaped where Tellico
// would change it; most values need nothing.
QByteArray ownValue(const QByteArray &text, bool cell)
{
    const unsigned classes = classesOf(text);
    const bool plain =
        !(classes & Backslash) && !endsNeedLook(text) && !((classes & (LeadEF | LeadE2)) && containsSeparators(text))
        && !(cell && (classes & Colon) && (text.contains("::") || text.startsWith(':') || text.endsWith(':')));
    return plain ? text : escapeOwn(QString::fromUtf8(text), cell).toUtf8();
}

// Whether Tellico would keep a value of its own field as it is written.
bool tellicoKeeps(const QByteArray &written, bool multiple)
{
    const unsigned classes = classesOf(written);
    if (!endsNeedLook(written) && !(classes & LeadEF) && !(multiple && (classes & Semicolon)))
        return true;
    const QString text = QString::fromUtf8(written);
    return tellicoNormal(text, multiple) == text;
}

// An element's start and end tags, made once. An entry's elements stand
// one a line without indent: a tenth of the file would be spaces.
struct Tags {
    QByteArray open;
    QByteArray close;

    Tags(const char *indent, const char *name)
        : open(QByteArray(indent) + '<' + name + '>'), close(QByteArray("</") + name + ">\n")
    {
    }
};

void appendElement(QByteArray &out, const Tags &tags, const QByteArray &text)
{
    out += tags.open;
    if (classesOf(text) & Escape)
        appendEscaped(out, text);
    else
        out += text;
    out += tags.close;
}

// The tags of each book field.
const Tags &fieldTags(int column)
{
    static const auto make = [] {
        std::vector<Tags> tags;
        for (const BookFieldMap &f : Books)
            tags.emplace_back("", f.name);
        return tags;
    };
    static const std::vector<Tags> tags = make();
    return tags[size_t(column)];
}

const Tags &columnTags()
{
    static const Tags tags("", "column");
    return tags;
}

// Tellico's numbers for the kinds of field, the flags and the formats.
enum { LineType = 1, ParagraphType = 2, BoolType = 4, TableType = 8 };
enum { AllowMultiple = 1, AllowGrouped = 2, AllowCompletion = 4, NoDelete = 8 };
enum { FormatPlain = 0, FormatTitle = 1, FormatName = 2, FormatNone = 4 };

void declareField(QByteArray &out, const char *name, const char *title, const char *category, int type, int flags,
                  int format, const QVector<QByteArray> &columns = {})
{
    add(out, "   <field name=\"");
    out += name;
    add(out, "\" title=\"");
    appendEscaped(out, QByteArray(title), true);
    add(out, "\" category=\"");
    appendEscaped(out, QByteArray(category), true);
    out += "\" type=\"" + QByteArray::number(type) + "\" flags=\"" + QByteArray::number(flags) + "\" format=\""
           + QByteArray::number(format) + '"';
    if (columns.isEmpty()) {
        add(out, "/>\n");
        return;
    }
    out += ">\n    <prop name=\"columns\">" + QByteArray::number(columns.size()) + "</prop>\n";
    for (int c = 0; c < columns.size(); ++c)
        out += "    <prop name=\"column" + QByteArray::number(c + 1) + "\">" + columns[c] + "</prop>\n";
    add(out, "   </field>\n");
}

} // namespace

struct TellicoWriter::Private {
    bool replaceInvalid = false;

    qint64 bookId = 0;
    QByteArray title; // for naming the book in an error
    QVector<QByteArray> nulls;
    QVector<QPair<QByteArray, QByteArray>> exact; // key and value of Tellico's fields it would change
    std::array<QVector<QVector<Cell>>, 3> rows;
    QByteArray cellText;

    QByteArray text(const Cell &cell) const
    {
        return QByteArray::fromRawData(cellText.constData() + cell.at, cell.size);
    }
    bool blank(const Cell &cell) const { return Blank::isBlank(cellText.constData() + cell.at, cell.size); }

    // The loans, kept until the collection is closed: the book, its borrow's
    // number, and where the person, date and note lie in `loanText`.
    struct Loan {
        qint64 book;
        int row;
        int at[3];
        int size[3];
    };
    QVector<Loan> loans;
    QByteArray loanText;

    QByteArray loanPart(const Loan &loan, int part) const { return loanText.mid(loan.at[part], loan.size[part]); }
};

TellicoWriter::TellicoWriter(bool replaceInvalid) : d(std::make_unique<Private>())
{
    d->replaceInvalid = replaceInvalid;
}

TellicoWriter::~TellicoWriter() = default;

QString TellicoWriter::fault() const
{
    if (m_error.isEmpty())
        return QString();
    return QCoreApplication::translate("DataTool",
                                       "%1 holds a character XML cannot hold; --replace-invalid writes U+FFFD for it")
        .arg(m_error);
}

QString TellicoWriter::note() const
{
    if (m_replaced == 0)
        return QString();
    return QCoreApplication::translate(
        "DataTool",
        m_replaced == 1 ? QT_TRANSLATE_N_NOOP("DataTool", "Replaced %n character that XML cannot hold with U+FFFD.")
                        : QT_TRANSLATE_N_NOOP("DataTool", "Replaced %n characters that XML cannot hold with U+FFFD."),
        nullptr, int(m_replaced));
}

void TellicoWriter::begin(QByteArray &out)
{
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE tellico PUBLIC '-//Robby Stephenson/DTD Tellico V11.0//EN' "
           "'http://periapsis.org/tellico/dtd/v11/tellico.dtd'>\n";
    out += "<tellico xmlns=\"" + QByteArray(TellicoBooks::Namespace) + "\" syntaxVersion=\""
           + QByteArray::number(TellicoBooks::WrittenSyntax) + "\">\n";
    add(out, " <collection title=\"Quillstack\" type=\"2\">\n  <fields>\n");
    for (const BookFieldMap &f : Books) {
        const bool multiple = f.kind == Kind::Multiple;
        const bool title = qstrcmp(f.name, "title") == 0;
        declareField(out, f.name, f.title, f.category, f.kind == Kind::Paragraph ? ParagraphType : LineType,
                     multiple ? AllowMultiple | AllowGrouped | AllowCompletion
                     : title  ? NoDelete
                              : 0,
                     title      ? FormatTitle
                     : multiple ? FormatPlain
                                : FormatNone);
        if (title)
            declareField(out, AuthorField, "Author", "General", LineType,
                         AllowMultiple | AllowGrouped | AllowCompletion, FormatName);
    }
    declareField(out, TranslatorField, "Translator", "Publishing", LineType,
                 AllowMultiple | AllowGrouped | AllowCompletion, FormatName);
    declareField(out, LoanedField, "Loaned", "Personal", BoolType, AllowGrouped, FormatNone);
    for (RowKind kind : RowKinds) {
        QVector<QByteArray> columns;
        for (int c = 0; c < rowKindInfo(kind).textColumns.count; ++c)
            columns << columnTitle(kind, c);
        declareField(out, tableName(kind), tableTitle(kind), tableTitle(kind), TableType, 0, FormatNone, columns);
    }
    declareField(out, ExactField, "Exact Values", "Exact Values", TableType, 0, FormatNone, {"Field", "Value"});
    declareField(out, NullField, "Empty in Quillstack", "Quillstack", LineType, AllowMultiple, FormatNone);
    add(out, "  </fields>\n");
}

// The error that stops the writing, naming the book and where in it.
static QString place(qint64 id, const QByteArray &title, const QString &where)
{
    return QCoreApplication::translate("DataTool", "book %1 \"%2\", %3").arg(id).arg(QString::fromUtf8(title), where);
}

void TellicoWriter::beginBook(QByteArray &out, qint64 id, const TextView *fields)
{
    if (!m_error.isEmpty())
        return;
    d->bookId = id;
    // The export takes the buffer away each megabyte; growing it again from nothing would copy it twice over.
    if (out.capacity() < (3 << 19))
        out.reserve(3 << 19);
    // The title names the book in a message, where what XML cannot hold cannot stand either.
    d->title = QByteArray(fields[0].data, fields[0].size);
    qint64 ignored = 0;
    xmlClean(d->title, true, ignored);
    d->nulls.clear();
    d->exact.clear();
    for (auto &list : d->rows)
        list.clear();
    d->cellText.clear();
    add(out, "<entry id=\"");
    out += QByteArray::number(id);
    add(out, "\">\n");
    for (int c = 0; c < BookColumnCount; ++c) {
        const TextView &v = fields[c];
        if (v.null) {
            d->nulls << BookColumns[c].key;
            continue;
        }
        if (v.size == 0)
            continue;
        QByteArray text = QByteArray::fromRawData(v.data, v.size);
        if (!xmlClean(text, d->replaceInvalid, m_replaced)) {
            m_error = place(id, d->title,
                            QCoreApplication::translate("DataTool", "field %1").arg(QLatin1String(BookColumns[c].key)));
            return;
        }
        const BookFieldMap &f = Books[c];
        if (f.own) {
            appendElement(out, fieldTags(c), ownValue(text, false));
            continue;
        }
        const bool multiple = f.kind == Kind::Multiple;
        if (f.kind == Kind::Paragraph) {
            add(out, "<comments>");
            appendHtml(out, text);
            add(out, "</comments>\n");
            if (!tellicoKeeps(text, false))
                d->exact.append({BookColumns[c].key, text});
            continue;
        }
        if (qstrcmp(f.name, "isbn") == 0 || !tellicoKeeps(text, multiple))
            d->exact.append({BookColumns[c].key, text});
        if (multiple) {
            // The whole text as one value: Tellico reads "a; b" as two.
            add(out, "<");
            out += f.name;
            add(out, "s>\n");
            appendElement(out, fieldTags(c), text);
            add(out, "</");
            out += f.name;
            add(out, "s>\n");
        } else {
            appendElement(out, fieldTags(c), text);
        }
    }
}

void TellicoWriter::row(QByteArray &, RowKind kind, const TextView *values)
{
    if (!m_error.isEmpty())
        return;
    const int columns = rowKindInfo(kind).textColumns.count;
    QVector<Cell> cells(columns);
    for (int c = 0; c < columns; ++c) {
        cells[c].null = values[c].null;
        cells[c].at = int(d->cellText.size());
        cells[c].size = values[c].size;
        d->cellText.append(values[c].data, values[c].size);
    }
    d->rows[size_t(kind)].append(cells);
}

void TellicoWriter::endBook(QByteArray &out)
{
    if (!m_error.isEmpty())
        return;
    // Every cell checked first, so that a value XML cannot hold stops the book before its lists are written.
    for (RowKind kind : RowKinds) {
        auto &rows = d->rows[size_t(kind)];
        const RowKindInfo &info = rowKindInfo(kind);
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c) {
                Cell &cell = rows[r][c];
                QByteArray text = d->text(cell);
                if (cell.null) {
                    d->nulls << QByteArray(info.key) + ' ' + QByteArray::number(r + 1) + ' ' + info.textColumns[c].key;
                    continue;
                }
                const qint64 before = m_replaced;
                if (xmlClean(text, d->replaceInvalid, m_replaced)) {
                    if (m_replaced != before) {
                        // With characters replaced, the cell moves to the end of the buffer.
                        cell.at = int(d->cellText.size());
                        cell.size = int(text.size());
                        d->cellText += text;
                    }
                } else {
                    m_error = place(d->bookId, d->title,
                                    QCoreApplication::translate("DataTool", "%1 row %2, %3")
                                        .arg(QLatin1String(info.key))
                                        .arg(r + 1)
                                        .arg(QLatin1String(info.textColumns[c].key)));
                    return;
                }
            }
        }
    }
    // Tellico's names of authors and of translators; the table keeps every row whole.
    const auto &authors = d->rows[size_t(RowKind::Authors)];
    for (const bool translators : {false, true}) {
        const auto named = [this, translators](const QVector<Cell> &a) {
            return !d->blank(a[0]) && (d->text(a[2]) == BookBuilder::TranslatorRole) == translators;
        };
        if (!std::any_of(authors.begin(), authors.end(), named))
            continue;
        static const Tags author("", AuthorField);
        static const Tags translator("", TranslatorField);
        out += translators ? "<translators>\n" : "<authors>\n";
        for (const QVector<Cell> &a : authors) {
            if (named(a))
                appendElement(out, translators ? translator : author, d->text(a[0]));
        }
        out += translators ? "</translators>\n" : "</authors>\n";
    }
    for (RowKind kind : RowKinds) {
        const auto &rows = d->rows[size_t(kind)];
        if (rows.isEmpty())
            continue;
        const QByteArray name = tableName(kind);
        const RowKindInfo &info = rowKindInfo(kind);
        add(out, "<");
        out += name;
        add(out, "s>\n");
        for (int r = 0; r < rows.size(); ++r) {
            add(out, "<");
            out += name;
            add(out, ">\n");
            for (int c = 0; c < rows[r].size(); ++c) {
                const QByteArray text = d->text(rows[r][c]);
                // A blank cell shows empty in Tellico; its exact value comes back from the table of exact values.
                if (!text.isEmpty() && d->blank(rows[r][c])) {
                    appendElement(out, columnTags(), QByteArray());
                    d->exact.append(
                        {QByteArray(info.key) + ' ' + QByteArray::number(r + 1) + ' ' + info.textColumns[c].key, text});
                } else {
                    appendElement(out, columnTags(), ownValue(text, true));
                }
            }
            add(out, "</");
            out += name;
            add(out, ">\n");
        }
        add(out, "</");
        out += name;
        add(out, "s>\n");
    }
    if (!d->exact.isEmpty()) {
        add(out, "<qs_exacts>\n");
        for (const auto &[key, value] : d->exact) {
            out += "<qs_exact>\n<column>" + key + "</column>\n";
            appendElement(out, columnTags(), ownValue(value, true));
            add(out, "</qs_exact>\n");
        }
        add(out, "</qs_exacts>\n");
    }
    // A borrow not yet returned is a loan in Tellico too, under the person's name.
    bool loaned = false;
    const auto &borrows = d->rows[size_t(RowKind::Borrows)];
    for (int r = 0; r < borrows.size(); ++r) {
        const QVector<Cell> &b = borrows[r];
        if (d->blank(b[0]) || !d->blank(b[2]))
            continue;
        loaned = true;
        Private::Loan loan{d->bookId, r + 1, {}, {}};
        const Cell *parts[3] = {&b[0], &b[1], &b[3]};
        for (int p = 0; p < 3; ++p) {
            loan.at[p] = int(d->loanText.size());
            loan.size[p] = d->blank(*parts[p]) ? 0 : parts[p]->size;
            d->loanText += d->text(*parts[p]);
        }
        d->loans << loan;
    }
    if (loaned)
        add(out, "<loaned>true</loaned>\n");
    if (!d->nulls.isEmpty()) {
        add(out, "<qs_nulls>\n");
        for (const QByteArray &path : d->nulls)
            out += "<qs_null>" + path + "</qs_null>\n";
        add(out, "</qs_nulls>\n");
    }
    add(out, "</entry>\n");
}

void TellicoWriter::end(QByteArray &out)
{
    if (!m_error.isEmpty())
        return;
    add(out, " </collection>\n");
    if (!d->loans.isEmpty()) {
        // Tellico keeps loans by borrower: the loans of one name together,
        // names in order, each name's loans in book order.
        QVector<int> order(d->loans.size());
        for (int i = 0; i < order.size(); ++i)
            order[i] = i;
        const auto nameOf = [this](int i) { return d->loanPart(d->loans[i], 0); };
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return nameOf(a) < nameOf(b); });
        add(out, " <borrowers>\n");
        QByteArray current;
        int borrowers = 0;
        for (int i : order) {
            const Private::Loan &loan = d->loans[i];
            const QByteArray name = nameOf(i);
            if (borrowers == 0 || name != current) {
                if (borrowers > 0)
                    add(out, "  </borrower>\n");
                current = name;
                add(out, "  <borrower name=\"");
                appendEscaped(out, name, true);
                out += "\" uid=\"quillstack-borrower-" + QByteArray::number(++borrowers) + "\">\n";
            }
            out += "   <loan uid=\"qs-" + QByteArray::number(loan.book) + '-' + QByteArray::number(loan.row)
                   + "\" loanDate=\"";
            // Tellico reads a loan's date only as YYYY-MM-DD; the borrow's own
            // text stays in the table of borrows.
            const QByteArray lentOn = d->loanPart(loan, 1);
            const std::optional<QDate> day = readLooseDate(lentOn);
            appendEscaped(out, day ? day->toString(Qt::ISODate).toUtf8() : lentOn, true);
            out += "\" dueDate=\"\" entryRef=\"" + QByteArray::number(loan.book) + "\">";
            appendEscaped(out, d->loanPart(loan, 2));
            add(out, "</loan>\n");
        }
        add(out, "  </borrower>\n </borrowers>\n");
    }
    add(out, "</tellico>\n");
}

namespace TellicoBooks {

const FormatOption ReplaceInvalidOption = {
    "replace-invalid",
    nullptr,
    QT_TRANSLATE_NOOP("DataTool",
                      "write U+FFFD for characters XML cannot hold (tellico), which otherwise stop the export"),
    false,
    nullptr,
    QT_TRANSLATE_NOOP("DataTool", "--replace-invalid is an option of export --format tellico")};

const FileFormat Format = [] {
    FileFormat f;
    f.name = "tellico";
    f.help = QT_TRANSLATE_NOOP("DataTool",
                               "a Tellico book collection, every value kept: zipped as a .tc file, or plain XML");
    f.suffixes = QStringList{QStringLiteral(".tc")};
    f.evidence = Evidence::Signature;
    f.looksLike = looksLikeTellico;
    f.read = [](const QByteArray &data, const BookSink &sink, ReadContext &context) {
        return read(data, sink, context.left);
    };
    f.makeWriter = [](const FormatOptions &options) -> std::unique_ptr<ExportFormat> {
        return std::make_unique<TellicoWriter>(options.isSet(ReplaceInvalidOption));
    };
    f.writeOptions = {&ReplaceInvalidOption};
    f.packedSuffix = ".tc";
    f.packedMember = MemberName;
    return f;
}();

} // namespace TellicoBooks

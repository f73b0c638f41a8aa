/*
 * Writes a book catalogue as one Tellico XML document, each call adding its piece to the byte
 * array it is given. The calls go in a fixed order: begin, then beginBook, row for each row and
 * endBook for every book, then end. They share one XML writer, whose open elements carry over from
 * call to call. Rows wait for endBook, which writes them kind by kind, and open borrows wait for
 * end, which groups them by person. When a value cannot be written, m_error is set and the later
 * calls return at once, so the document stays unfinished.
 */
#include <QIODevice>
#include <QVector>
#include <QXmlStreamWriter>

#include <algorithm>

#include "transfer/tellicofields.h"
#include "transfer/tellicoformat.h"

using namespace TellicoFields;

namespace {

// Hands what the XML writer makes to the buffer of the call at hand.
class AppendDevice : public QIODevice
{
public:
    // Not owned. Each call that makes XML points it at its own array before the first write.
    QByteArray *target = nullptr;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        // Reporting the full size tells the caller that no bytes are left over.
        target->append(data, int(size));
        return size;
    }
};

// A value kept past the statement step that gave it.
struct Cell {
    QByteArray text;
    // Kept apart from an empty text: a null is also listed by its path under NullField, an empty
    // text is not.
    bool null = true;
};

// Whether XML 1.0 can hold the character: not NUL, not a C0 control but
// tab, line feed and carriage return, not U+FFFE or U+FFFF.
bool xmlCanHold(char16_t c) { return c >= 0x20 ? c != 0xFFFE && c != 0xFFFF : c == '\t' || c == '\n' || c == '\r'; }

// Whether the UTF-8 bytes may hold a character to look at: a control
// character, or the lead byte of U+FFFE and U+FFFF.
bool needsLook(const char *data, int size)
{
    for (int i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        // True means only "perhaps". A carriage return counts although XML can hold it, and 0xEF
        // leads everything from U+F000 up to U+FFFF, so U+FF01 counts too; xmlText then decides
        // character by character.
        if ((b < 0x20 && b != '\t' && b != '\n') || b == 0xEF)
            return true;
    }
    return false;
}

} // namespace

struct TellicoWriter::Private {
    // Declared before `xml`, which takes its address: members are made in this order and destroyed
    // in reverse, so the writer never outlives its device.
    AppendDevice device;
    QXmlStreamWriter xml{&device};
    bool replaceInvalid = false;

    qint64 bookId = 0;
    QString title; // for naming the book in an error
    // Paths of the null values of the book at hand: beginBook adds those of its fields, endBook
    // those of its rows.
    QStringList nulls;
    QVector<QPair<QString, QString>> exact; // key and value of Tellico's fields it would change
    // Indexed by the value of RowKind, which must therefore stay below 3.
    std::array<QVector<QVector<Cell>>, 3> rows;

    // The loans, kept until the collection is closed: the book, its borrow's
    // number, and where the person, date and note lie in `loanText`.
    struct Loan {
        qint64 book;
        // Counted from 1 among all borrows of the book, returned ones included: if the first of
        // two is returned, the open one has number 2.
        int row;
        int at[3];
        int size[3];
    };
    QVector<Loan> loans;
    // One array for the parts of all loans, so that a loan holds only offsets and sizes and no
    // byte arrays of its own.
    QByteArray loanText;

    QByteArray loanPart(const Loan &loan, int part) const { return loanText.mid(loan.at[part], loan.size[part]); }
};

TellicoWriter::TellicoWriter(bool replaceInvalid) : d(std::make_unique<Private>())
{
    d->replaceInvalid = replaceInvalid;
    // Opened once for all calls. Unbuffered, so that no bytes wait in the device while the target
    // changes between calls.
    d->device.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    d->xml.setAutoFormatting(true);
    d->xml.setAutoFormattingIndent(1);
}

TellicoWriter::~TellicoWriter() = default;

namespace {

// The value as text XML can hold; false when it holds a character XML
// cannot and those are not replaced.
bool xmlText(const char *data, int size, bool replace, QString &text, qint64 &replaced)
{
    text = QString::fromUtf8(data, size);
    if (!needsLook(data, size))
        return true;
    // The test looks at UTF-16 units. Both halves of a surrogate pair pass it, so a character
    // beyond U+FFFF stays whole.
    for (QChar &c : text) {
        if (xmlCanHold(c.unicode()))
            continue;
        if (!replace)
            return false;
        // One unit for one unit, so the length stays the same: "a", U+0001, "b" becomes "a",
        // U+FFFD, "b" and adds 1 to the count.
        c = QChar(0xFFFD);
        ++replaced;
    }
    return true;
}

// Text with its carriage returns as references: a parser would read a
// carriage return written as itself as a line feed.
void writeCharacters(QXmlStreamWriter &xml, const QString &text)
{
    int from = 0;
    // For "a\r\nb" this writes "a", then the reference, and sets `from` to 2; the line feed and
    // "b" are left for the call after the loop.
    for (int i = text.indexOf(QLatin1Char('\r')); i >= 0; i = text.indexOf(QLatin1Char('\r'), from)) {
        xml.writeCharacters(text.mid(from, i - from));
        xml.writeEntityReference(QStringLiteral("#13"));
        from = i + 1;
    }
    // `from` is 0 only when no carriage return was found, since finding one sets it to at least 1.
    xml.writeCharacters(from == 0 ? text : text.mid(from));
}

// An empty text still gives an element, which keeps the columns of a table row in their places.
void writeTextElement(QXmlStreamWriter &xml, const char *name, const QString &text)
{
    xml.writeStartElement(QLatin1String(name));
    writeCharacters(xml, text);
    xml.writeEndElement();
}

// Leaves the field element open so that the caller can put prop elements in it. Each call needs
// its own writeEndElement afterwards.
void declareField(QXmlStreamWriter &xml, const char *name, const char *title, const char *category, int type, int flags,
                  int format)
{
    xml.writeStartElement(QStringLiteral("field"));
    xml.writeAttribute(QStringLiteral("name"), QLatin1String(name));
    xml.writeAttribute(QStringLiteral("title"), QLatin1String(title));
    xml.writeAttribute(QStringLiteral("category"), QLatin1String(category));
    xml.writeAttribute(QStringLiteral("type"), QString::number(type));
    xml.writeAttribute(QStringLiteral("flags"), QString::number(flags));
    xml.writeAttribute(QStringLiteral("format"), QString::number(format));
}

// Tellico's numbers for the kinds of field, the flags and the formats.
enum { LineType = 1, ParagraphType = 2, BoolType = 4, TableType = 8 };
enum { AllowMultiple = 1, AllowGrouped = 2, AllowCompletion = 4, NoDelete = 8 };
enum { FormatPlain = 0, FormatTitle = 1, FormatName = 2, FormatNone = 4 };

} // namespace

// Leaves the tellico and collection elements open: the entries go into the collection, and end
// closes both.
void TellicoWriter::begin(QByteArray &out)
{
    QXmlStreamWriter &xml = d->xml;
    d->device.target = &out;
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE tellico PUBLIC '-//Robby Stephenson/DTD Tellico V11.0//EN' "
                                "'http://periapsis.org/tellico/dtd/v11/tellico.dtd'>"));
    // Comes before the start element so that the declaration belongs to the root and the elements
    // need no prefix.
    xml.writeDefaultNamespace(QLatin1String(TellicoBooks::Namespace));
    xml.writeStartElement(QLatin1String(TellicoBooks::Namespace), QStringLiteral("tellico"));
    xml.writeAttribute(QStringLiteral("syntaxVersion"), QString::number(TellicoBooks::WrittenSyntax));
    xml.writeStartElement(QStringLiteral("collection"));
    xml.writeAttribute(QStringLiteral("title"), QStringLiteral("Quillstack"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("2"));
    xml.writeStartElement(QStringLiteral("fields"));
    for (const BookField &f : Books) {
        const bool multiple = f.kind == Kind::Multiple;
        const bool title = qstrcmp(f.name, "title") == 0;
        // A Multiple field other than the title gets type 1, flags 7 and format 0; a Paragraph
        // field other than the title gets type 2, flags 0 and format 4.
        declareField(xml, f.name, f.title, f.category, f.kind == Kind::Paragraph ? ParagraphType : LineType,
                     multiple ? AllowMultiple | AllowGrouped | AllowCompletion
                     : title  ? NoDelete
                              : 0,
                     title      ? FormatTitle
                     : multiple ? FormatPlain
                                : FormatNone);
        xml.writeEndElement();
        // The author field follows the title. Its values come from the Authors rows in endBook,
        // not from the fields given to beginBook.
        if (title) {
            declareField(xml, AuthorField, "Author", "General", LineType,
                         AllowMultiple | AllowGrouped | AllowCompletion, FormatName);
            xml.writeEndElement();
        }
    }
    declareField(xml, LoanedField, "Loaned", "Personal", BoolType, AllowGrouped, FormatNone);
    xml.writeEndElement();
    for (RowKind kind : RowKinds) {
        declareField(xml, tableName(kind), tableTitle(kind), tableTitle(kind), TableType, 0, FormatNone);
        // The same count that row uses, so the declared columns match the column elements endBook
        // writes.
        const int columns = rowKindInfo(kind).textColumns.count;
        xml.writeStartElement(QStringLiteral("prop"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("columns"));
        xml.writeCharacters(QString::number(columns));
        xml.writeEndElement();
        for (int c = 0; c < columns; ++c) {
            xml.writeStartElement(QStringLiteral("prop"));
            xml.writeAttribute(QStringLiteral("name"), QStringLiteral("column%1").arg(c + 1));
            xml.writeCharacters(QLatin1String(columnTitle(kind, c)));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    declareField(xml, ExactField, "Exact Values", "Exact Values", TableType, 0, FormatNone);
    static const std::pair<const char *, const char *> ExactProps[] = {
        {"columns", "2"}, {"column1", "Field"}, {"column2", "Value"}};
    for (const auto &[prop, value] : ExactProps) {
        xml.writeStartElement(QStringLiteral("prop"));
        xml.writeAttribute(QStringLiteral("name"), QLatin1String(prop));
        xml.writeCharacters(QLatin1String(value));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    declareField(xml, NullField, "Empty in Quillstack", "Quillstack", LineType, AllowMultiple, FormatNone);
    xml.writeEndElement();
    xml.writeEndElement(); // fields
}

// Opens the entry and writes the book's own columns; endBook closes it. `fields` must hold
// BookColumnCount views in the order of BookColumns, with the title first.
void TellicoWriter::beginBook(QByteArray &out, qint64 id, const TextView *fields)
{
    if (!m_error.isEmpty())
        return;
    QXmlStreamWriter &xml = d->xml;
    d->device.target = &out;
    // What the previous book left is dropped here. The loans stay, because end needs those of all
    // books.
    d->bookId = id;
    d->title.clear();
    d->nulls.clear();
    d->exact.clear();
    for (auto &list : d->rows)
        list.clear();
    xml.writeStartElement(QStringLiteral("entry"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(id));
    QString text;
    // The title names the book in a message, where what XML cannot hold cannot stand either.
    qint64 ignored = 0;
    // Replaces whatever the setting says, and counts into `ignored` so that m_replaced tells only
    // of changes to values in the document.
    xmlText(fields[0].data, fields[0].size, true, d->title, ignored);
    for (int c = 0; c < BookColumnCount; ++c) {
        const TextView &v = fields[c];
        if (v.null) {
            d->nulls << nullPath(c);
            continue;
        }
        // An empty value gets neither an element nor a null path, which is how it differs from a
        // null one.
        if (v.size == 0)
            continue;
        if (!xmlText(v.data, v.size, d->replaceInvalid, text, m_replaced)) {
            // Title and key go in with a single arg call, so a title that contains "%3" is not
            // taken for a place to fill.
            m_error =
                QStringLiteral("book %1 \"%2\", field %3").arg(id).arg(d->title, QLatin1String(BookColumns[c].key));
            return;
        }
        const BookField &f = Books[c];
        // These fields are only escaped: they take no HTML form, no exact copy and no list
        // element.
        if (f.own) {
            writeTextElement(xml, f.name, escapeOwn(text, false));
            continue;
        }
        const QString written = f.kind == Kind::Paragraph ? toHtml(text) : text;
        const bool multiple = f.kind == Kind::Multiple;
        // The exact copy holds `text`, the value before toHtml, not the form written below. An
        // isbn gets one even if tellicoNormal would leave it alone.
        if (qstrcmp(f.name, "isbn") == 0 || tellicoNormal(written, multiple) != written)
            d->exact.append({QLatin1String(BookColumns[c].key), text});
        if (multiple) {
            // The whole text as one value: Tellico reads "a; b" as two.
            xml.writeStartElement(QLatin1String(f.name) + QLatin1Char('s'));
            writeTextElement(xml, f.name, written);
            xml.writeEndElement();
        } else {
            writeTextElement(xml, f.name, written);
        }
    }
}

// Writes nothing, so the array goes unused. `values` must hold one view for each text column of
// the kind. Within a kind, the order of the calls gives the rows their numbers.
void TellicoWriter::row(QByteArray &, RowKind kind, const TextView *values)
{
    if (!m_error.isEmpty())
        return;
    const int columns = rowKindInfo(kind).textColumns.count;
    QVector<Cell> cells(columns);
    for (int c = 0; c < columns; ++c) {
        cells[c].null = values[c].null;
        // Copies the bytes, since the view need not last beyond this call.
        cells[c].text = QByteArray(values[c].data, values[c].size);
    }
    d->rows[size_t(kind)].append(cells);
}

// Needed for each book, even one without rows, because it closes the entry that beginBook opened.
void TellicoWriter::endBook(QByteArray &out)
{
    if (!m_error.isEmpty())
        return;
    QXmlStreamWriter &xml = d->xml;
    d->device.target = &out;
    // Every cell as text first, so that a value XML cannot hold stops the book before its lists are written.
    std::array<QVector<QStringList>, 3> texts;
    for (RowKind kind : RowKinds) {
        const auto &rows = d->rows[size_t(kind)];
        for (int r = 0; r < rows.size(); ++r) {
            QStringList cells;
            for (int c = 0; c < rows[r].size(); ++c) {
                const Cell &cell = rows[r][c];
                QString text;
                // A null cell leaves `text` empty but is still added below, so later cells keep
                // their column. Its path is made from the row counted from 1 and the column
                // counted from 0.
                if (cell.null)
                    d->nulls << nullPath(kind, r + 1, c);
                else if (!xmlText(cell.text.constData(), int(cell.text.size()), d->replaceInvalid, text, m_replaced)) {
                    m_error = QStringLiteral("book %1 \"%2\", %3 row %4, %5")
                                  .arg(d->bookId)
                                  .arg(d->title, QLatin1String(rowKindInfo(kind).key))
                                  .arg(r + 1)
                                  .arg(QLatin1String(rowKindInfo(kind).textColumns[c].key));
                    return;
                }
                cells << text;
            }
            texts[size_t(kind)] << cells;
        }
    }
    const auto &authors = texts[size_t(RowKind::Authors)];
    // Without a single name the list element is left out. Rows with an empty name are skipped here
    // but still appear in the table of their kind.
    const bool named =
        std::any_of(authors.begin(), authors.end(), [](const QStringList &a) { return !a[0].isEmpty(); });
    if (named) {
        xml.writeStartElement(QLatin1String(AuthorField) + QLatin1Char('s'));
        for (const QStringList &a : authors) {
            if (!a[0].isEmpty())
                writeTextElement(xml, AuthorField, a[0]);
        }
        xml.writeEndElement();
    }
    for (RowKind kind : RowKinds) {
        const auto &rows = texts[size_t(kind)];
        if (rows.isEmpty())
            continue;
        const QString name = QLatin1String(tableName(kind));
        xml.writeStartElement(name + QLatin1Char('s'));
        for (const QStringList &cells : rows) {
            xml.writeStartElement(name);
            for (const QString &cell : cells)
                writeTextElement(xml, "column", escapeOwn(cell, true));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    // Filled by beginBook; each entry becomes a table row of two columns, the key and the escaped
    // value.
    if (!d->exact.isEmpty()) {
        const QString name = QLatin1String(ExactField);
        xml.writeStartElement(name + QLatin1Char('s'));
        for (const auto &[key, value] : d->exact) {
            xml.writeStartElement(name);
            writeTextElement(xml, "column", key);
            writeTextElement(xml, "column", escapeOwn(value, true));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    // A borrow not yet returned is a loan in Tellico too, under the person's name.
    bool loaned = false;
    const auto &borrows = texts[size_t(RowKind::Borrows)];
    for (int r = 0; r < borrows.size(); ++r) {
        const QStringList &b = borrows[r];
        // Null cells have become empty texts by now, so a null in the return column also means the
        // borrow is still open.
        if (b[0].isEmpty() || !b[2].isEmpty())
            continue;
        loaned = true;
        Private::Loan loan{d->bookId, r + 1, {}, {}};
        // This order, person, date, note, is the one end relies on when it asks loanPart for 0, 1
        // and 2.
        const QString parts[3] = {b[0], b[1], b[3]};
        for (int p = 0; p < 3; ++p) {
            const QByteArray bytes = parts[p].toUtf8();
            // With 10 bytes already stored, parts of 3, 10 and 0 bytes start at 10, 13 and 23.
            loan.at[p] = int(d->loanText.size());
            loan.size[p] = int(bytes.size());
            d->loanText += bytes;
        }
        d->loans << loan;
    }
    // Written once, however many of the book's borrows are open.
    if (loaned)
        writeTextElement(xml, LoanedField, QStringLiteral("true"));
    if (!d->nulls.isEmpty()) {
        xml.writeStartElement(QLatin1String(NullField) + QLatin1Char('s'));
        for (const QString &path : d->nulls)
            writeTextElement(xml, NullField, path);
        xml.writeEndElement();
    }
    xml.writeEndElement(); // entry
}

void TellicoWriter::end(QByteArray &out)
{
    if (!m_error.isEmpty())
        return;
    QXmlStreamWriter &xml = d->xml;
    d->device.target = &out;
    // This closes whatever element is innermost, so it reaches the collection only if endBook has
    // closed the last entry.
    xml.writeEndElement(); // collection
    if (!d->loans.isEmpty()) {
        // Tellico keeps loans by borrower: the loans of one name together,
        // names in order, each name's loans in book order.
        QVector<int> order(d->loans.size());
        // Positions are sorted, not the loans themselves, which stay in book order.
        for (int i = 0; i < order.size(); ++i)
            order[i] = i;
        const auto nameOf = [this](int i) { return d->loanPart(d->loans[i], 0); };
        // Names compare byte by byte, so "Zoe" comes before "ann". The sort must be stable to keep
        // each name's loans in book order: for Bo, Ann, Bo the order is 1, 0, 2.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return nameOf(a) < nameOf(b); });
        xml.writeStartElement(QStringLiteral("borrowers"));
        QByteArray current;
        int borrowers = 0;
        for (int i : order) {
            const Private::Loan &loan = d->loans[i];
            const QByteArray name = nameOf(i);
            if (borrowers == 0 || name != current) {
                // At the first loan no borrower is open yet, and closing one would end the
                // borrowers element instead.
                if (borrowers > 0)
                    xml.writeEndElement();
                current = name;
                xml.writeStartElement(QStringLiteral("borrower"));
                xml.writeAttribute(QStringLiteral("name"), QString::fromUtf8(name));
                xml.writeAttribute(QStringLiteral("uid"), QStringLiteral("quillstack-borrower-%1").arg(++borrowers));
            }
            xml.writeStartElement(QStringLiteral("loan"));
            // Book and borrow number together keep the loans apart: the second borrow of book 7 is
            // "qs-7-2".
            xml.writeAttribute(QStringLiteral("uid"), QStringLiteral("qs-%1-%2").arg(loan.book).arg(loan.row));
            xml.writeAttribute(QStringLiteral("loanDate"), QString::fromUtf8(d->loanPart(loan, 1)));
            xml.writeAttribute(QStringLiteral("dueDate"), QString());
            // Matches the id attribute that beginBook gave the entry.
            xml.writeAttribute(QStringLiteral("entryRef"), QString::number(loan.book));
            writeCharacters(xml, QString::fromUtf8(d->loanPart(loan, 2)));
            xml.writeEndElement();
        }
        // The loop closes a borrower only when the next one starts, so the last is still open
        // here.
        xml.writeEndElement(); // borrower
        xml.writeEndElement(); // borrowers
    }
    xml.writeEndElement(); // tellico
    xml.writeEndDocument();
}

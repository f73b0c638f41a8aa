#include <QHash>
#include <QVector>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "transfer/leftbehind.h"
#include "transfer/readahead.h"
#include "transfer/tellicofields.h"
#include "transfer/tellicoformat.h"
#include "transfer/xmlstream.h"
#include "transfer/zipfile.h"

using namespace TellicoFields;

namespace TellicoBooks {

namespace {

// Skips what may stand before the root element: a byte order mark, the XML
// declaration, comments, processing instructions and a DOCTYPE.
int rootElementAt(const QByteArray &head)
{
    int i = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (;;) {
        while (i < head.size() && (head[i] == ' ' || head[i] == '\n' || head[i] == '\r' || head[i] == '\t'))
            ++i;
        if (i >= head.size() || head[i] != '<')
            return -1;
        if (head.mid(i, 2) == "<?") {
            i = head.indexOf("?>", i);
            if (i < 0)
                return -1;
            i += 2;
        } else if (head.mid(i, 4) == "<!--") {
            i = head.indexOf("-->", i);
            if (i < 0)
                return -1;
            i += 3;
        } else if (head.mid(i, 2) == "<!") {
            const int subset = head.indexOf('[', i);
            const int close = head.indexOf('>', i);
            i = subset >= 0 && subset < close ? head.indexOf("]>", subset) : close;
            if (i < 0)
                return -1;
            i += head[i] == ']' ? 2 : 1;
        } else {
            return i + 1;
        }
    }
}

} // namespace

bool looksLikeTellico(const QByteArray &data)
{
    if (looksLikeZip(data))
        return true;
    const QByteArray head = data.left(8192);
    const int at = rootElementAt(head);
    if (at < 0)
        return false;
    int end = at;
    while (end < head.size() && !strchr(" \t\r\n/>", head[end]))
        ++end;
    const QByteArray name = head.mid(at, end - at);
    return name == "tellico" || name.endsWith(":tellico");
}

namespace {

// A loan of the file's <borrowers>: the borrower's name, the dates and the note.
struct Loan {
    QString uid;
    QString person;
    QString loanDate;
    QString dueDate;
    QString note;
};

using Loans = QHash<QString, QVector<Loan>>; // by the id of the entry lent

// An element of an entry, down to the columns of a table's rows.
struct Node {
    QString name;
    QString text;
    std::vector<Node> children;
};

// A name without the prefix of its namespace: Tellico writes none, but the
// file is read whatever prefix another program chose.
const char *localName(const char *name)
{
    const char *colon = strrchr(name, ':');
    return colon ? colon + 1 : name;
}

const char *attribute(const char **attributes, const char *name)
{
    for (; attributes[0]; attributes += 2) {
        if (strcmp(localName(attributes[0]), name) == 0)
            return attributes[1];
    }
    return nullptr;
}

QString attributeText(const char **attributes, const char *name)
{
    return QString::fromUtf8(attribute(attributes, name));
}

// The loans ahead of the entries: they follow the collection, and each book
// must have its loans when it goes to the catalogue. Only the bytes from the
// last "<borrowers" are read here; the full reading checks them again in place.
class LoansAhead : private XmlStream::Handler
{
public:
    bool read(QIODevice &device)
    {
        QByteArray window;
        QByteArray tail;
        bool inTail = false;
        char buffer[1 << 16];
        qint64 got;
        while ((got = device.read(buffer, sizeof buffer)) > 0) {
            const QByteArray chunk(buffer, int(got));
            if (inTail)
                tail += chunk;
            const QByteArray seen = window + chunk;
            const int at = seen.lastIndexOf("<borrowers");
            if (at >= 0 && (!inTail || at >= window.size())) {
                tail = seen.mid(at);
                inTail = true;
            }
            window = seen.right(16);
        }
        if (got < 0)
            return false;
        if (inTail)
            parse(tail);
        return true;
    }

    // The same, for a file in memory.
    void read(const QByteArray &data)
    {
        const int at = data.lastIndexOf("<borrowers");
        if (at >= 0)
            parse(QByteArray::fromRawData(data.constData() + at, data.size() - at));
    }

    Loans loans;
    int count = 0;

private:
    void parse(const QByteArray &tail)
    {
        // Past </borrowers> follows the end of the document, which this piece does not open.
        const int end = tail.indexOf("</borrowers>");
        const QByteArray piece = end < 0 ? tail : tail.left(end + 12);
        XmlStream xml(*this);
        xml.feed(piece.constData(), piece.size(), true);
    }

    void startElement(const char *name, const char **attributes) override
    {
        ++m_depth;
        m_note.clear();
        if (m_depth == 2 && strcmp(localName(name), "borrower") == 0) {
            m_person = attributeText(attributes, "name");
        } else if (m_depth == 3 && strcmp(localName(name), "loan") == 0) {
            m_loan = Loan{attributeText(attributes, "uid"), m_person, attributeText(attributes, "loanDate"),
                          attributeText(attributes, "dueDate"), QString()};
            m_entry = attributeText(attributes, "entryRef");
            m_inLoan = true;
        }
    }

    void endElement() override
    {
        if (m_depth == 3 && m_inLoan) {
            m_loan.note = QString::fromUtf8(m_note);
            loans[m_entry] << m_loan;
            ++count;
            m_inLoan = false;
        }
        --m_depth;
    }

    void characters(const char *text, int length) override
    {
        if (m_inLoan && m_depth == 3)
            m_note.append(text, length);
    }

    int m_depth = 0;
    bool m_inLoan = false;
    QString m_person;
    QString m_entry;
    QByteArray m_note;
    Loan m_loan;
};

class Reader : private XmlStream::Handler
{
public:
    Reader(const QString &member, qint64 total, qint64 packed, const BookSink &sink, LeftBehind &left, Loans &loans,
           int loansAhead)
        : m_xml(*this),
          m_member(member),
          m_total(total),
          m_packed(packed),
          m_sink(sink),
          m_left(left),
          m_loans(loans),
          m_loansAhead(loansAhead)
    {
    }

    // The document from a device, as it streams.
    ReadResult run(QIODevice &device)
    {
        char buffer[1 << 16];
        qint64 got;
        while ((got = device.read(buffer, sizeof buffer)) > 0) {
            if (!m_xml.feed(buffer, got, false))
                return result();
        }
        if (got < 0)
            return place(m_xml.line(), device.errorString());
        m_xml.feed(buffer, 0, true);
        return result();
    }

    // The document in memory.
    ReadResult run(const QByteArray &data)
    {
        m_xml.feed(data.constData(), data.size(), true);
        return result();
    }

private:
    // What the reading opened and has not closed yet.
    enum class Open { Root, Collection, Borrowers, Borrower, Entry, Field };

    ReadResult result()
    {
        if (m_stopped)
            return InputError{};
        if (m_fault)
            return m_fault;
        if (!m_xml.error().isEmpty()) {
            if (m_xml.endedEarly() && !m_sawRoot)
                return place(m_xml.errorLine(), QStringLiteral("not a Tellico file: it holds no <tellico> element"));
            return place(m_xml.errorLine(), m_xml.error());
        }
        if (!m_sawRoot)
            return place(m_xml.line(), QStringLiteral("not a Tellico file: it holds no <tellico> element"));
        if (!m_sawCollection)
            return place(m_xml.line(), QStringLiteral("the file holds no <collection>"));
        return std::nullopt;
    }

    void startElement(const char *qualified, const char **attributes) override
    {
        if (failed())
            return;
        if (m_skipping > 0) {
            ++m_skipping;
            return;
        }
        const char *name = localName(qualified);
        const auto is = [name](const char *n) { return strcmp(name, n) == 0; };
        if (m_open.isEmpty()) {
            if (!is("tellico")) {
                setFault(QStringLiteral("not a Tellico file: the root element is <%1>, not <tellico>")
                             .arg(QString::fromUtf8(qualified)));
                return;
            }
            readRoot(attributes);
            m_open.push_back(Open::Root);
            return;
        }
        switch (m_open.back()) {
        case Open::Root:
            if (is("collection"))
                return readCollection(attributes);
            if (is("borrowers"))
                return readBorrowers();
            break;
        case Open::Collection:
            if (is("entry"))
                return readEntry(attributes);
            if (is("borrowers"))
                return readBorrowers();
            // Field declarations, images, filters: the entries say all we keep.
            break;
        case Open::Borrowers:
            if (is("borrower")) {
                m_open.push_back(Open::Borrower);
                return;
            }
            break;
        case Open::Borrower:
            if (is("loan"))
                ++m_loansSeen;
            break;
        case Open::Entry:
        case Open::Field:
            return readNode(qualified);
        }
        m_skipping = 1;
    }

    void endElement() override
    {
        if (failed())
            return;
        if (m_skipping > 0) {
            --m_skipping;
            return;
        }
        if (m_open.isEmpty())
            return;
        const Open closed = m_open.back();
        m_open.pop_back();
        switch (closed) {
        case Open::Field: {
            Node &node = *m_nodes.back();
            m_nodes.pop_back();
            if (node.children.empty())
                node.text = QString::fromUtf8(m_text.data(), int(m_text.size()));
            m_text.clear();
            break;
        }
        case Open::Entry:
            endEntry();
            break;
        case Open::Borrowers:
            // The loans once more, where they stand, so that what was read
            // ahead is known to be all of them.
            if (m_loansSeen != m_loansAhead)
                setFault(QStringLiteral("the loans could not be read ahead of the entries"));
            m_loansSeen = 0;
            break;
        default:
            break;
        }
    }

    void characters(const char *text, int length) override
    {
        if (failed() || m_skipping > 0 || m_nodes.isEmpty() || !m_nodes.back()->children.empty())
            return;
        if (m_text.size() + qint64(length) > MaxValueBytes) {
            setFault(QStringLiteral("the value of <%1> is larger than %2 MiB")
                         .arg(m_nodes.back()->name)
                         .arg(MaxValueBytes >> 20));
            return;
        }
        m_text.append(text, length);
    }

    void readRoot(const char **attributes)
    {
        m_sawRoot = true;
        const char *version = attribute(attributes, "syntaxVersion");
        if (version && *version) {
            bool ok = false;
            const int v = QByteArray(version).toInt(&ok);
            if (!ok || v < OldestSyntax || v > NewestSyntax)
                setFault(QStringLiteral("Tellico syntax version %1; this program reads versions %2 to %3")
                             .arg(QString::fromUtf8(version))
                             .arg(OldestSyntax)
                             .arg(NewestSyntax));
        }
    }

    void readCollection(const char **attributes)
    {
        if (m_sawCollection) {
            setFault(QStringLiteral("the file holds a second <collection>"));
            return;
        }
        m_sawCollection = true;
        const char *type = attribute(attributes, "type");
        if (!type || strcmp(type, "2") != 0) {
            setFault(QStringLiteral("the collection is of type %1, not a book collection (type 2)")
                         .arg(type && *type ? QString::fromUtf8(type) : QStringLiteral("(none)")));
            return;
        }
        m_open.push_back(Open::Collection);
    }

    void readBorrowers()
    {
        m_loansSeen = 0;
        m_open.push_back(Open::Borrowers);
    }

    void readEntry(const char **attributes)
    {
        m_entryLine = m_xml.line();
        m_entryOffset = m_xml.offset();
        m_entryId = attributeText(attributes, "id");
        m_fields.clear();
        m_open.push_back(Open::Entry);
    }

    // An element of an entry with its text or its children, at most three deep.
    void readNode(const char *name)
    {
        Node *node;
        if (m_nodes.isEmpty()) {
            node = &m_fields.emplace_back();
        } else {
            if (m_nodes.size() >= 3) {
                setFault(
                    QStringLiteral("<%1> is nested deeper than a Tellico field can be").arg(QString::fromUtf8(name)));
                return;
            }
            // An element with children holds no text of its own.
            Node &parent = *m_nodes.back();
            node = &parent.children.emplace_back();
        }
        m_text.clear();
        node->name = nameOf(localName(name));
        m_nodes.push_back(node);
        m_open.push_back(Open::Field);
    }

    // Element names repeat in every entry: each is made once and shared.
    // A small table, hashed by the bytes; a name that meets another's slot
    // is simply made anew.
    QString nameOf(const char *name)
    {
        size_t hash = 2166136261u;
        size_t length = 0;
        for (; name[length]; ++length)
            hash = (hash ^ static_cast<unsigned char>(name[length])) * 16777619u;
        NameSlot &slot = m_names[hash % m_names.size()];
        if (slot.bytes.size() == length && memcmp(slot.bytes.data(), name, length) == 0)
            return slot.name;
        const QString made = QString::fromUtf8(name, int(length));
        if (slot.bytes.empty()) {
            slot.bytes.assign(name, length);
            slot.name = made;
        }
        return made;
    }

    void endEntry()
    {
        BookRecord book = makeBook(m_fields, m_entryId);
        book.line = m_entryLine;
        // Where the reading stands in the file as given, for the progress shown.
        book.offset =
            m_total > 0 ? qMin(m_packed, qint64(double(m_entryOffset) * double(m_packed) / double(m_total))) : 0;
        if (!m_sink(book)) {
            m_stopped = true;
            m_xml.stop();
        }
    }

    BookRecord makeBook(const std::vector<Node> &fields, const QString &id);

    bool failed() const { return m_fault.has_value() || m_stopped; }

    void setFault(const QString &message)
    {
        if (!m_fault)
            m_fault = place(m_xml.line(), message);
        m_xml.stop();
    }

    InputError place(int line, const QString &message) const
    {
        if (m_member.isEmpty())
            return InputError{line, QString(), message};
        // In an archive, the line is the member's.
        return InputError{0, QStringLiteral("%1:%2").arg(m_member).arg(line), message};
    }

    XmlStream m_xml;
    QString m_member;
    qint64 m_total;
    qint64 m_packed;
    const BookSink &m_sink;
    LeftBehind &m_left;
    Loans &m_loans;
    int m_loansAhead;
    QVector<Open> m_open;
    int m_skipping = 0; // the depth inside an element passed over
    std::vector<Node> m_fields;
    struct NameSlot {
        std::string bytes;
        QString name;
    };
    std::array<NameSlot, 256> m_names;
    QVector<Node *> m_nodes; // the elements of the entry still open, outermost first
    std::string m_text;      // the text of the innermost, as UTF-8
    QString m_entryId;
    int m_entryLine = 0;
    qint64 m_entryOffset = 0;
    int m_loansSeen = 0;
    bool m_sawRoot = false;
    bool m_sawCollection = false;
    bool m_stopped = false;
    ReadResult m_fault;
};

QStringList valuesOf(const Node &node)
{
    if (node.children.empty())
        return node.text.isEmpty() ? QStringList() : QStringList{node.text};
    QStringList values;
    for (const Node &child : node.children) {
        if (!child.text.isEmpty())
            values << child.text;
    }
    return values;
}

RowValues blankRow(RowKind kind) { return RowValues(rowKindInfo(kind).textColumns.count, QStringLiteral("")); }

BookRecord Reader::makeBook(const std::vector<Node> &fields, const QString &id)
{
    BookRecord book;
    for (QVariant &f : book.fields)
        f = QStringLiteral("");
    QString title;
    QString subtitle;
    QStringList authorNames;
    bool hasAuthorTable = false;
    QStringList nulls;
    QVector<RowValues> extraEditions;
    std::array<bool, BookColumnCount> filled{};
    std::array<QString, BookColumnCount> raw; // as the file has them, the values of several joined
    QHash<QString, QString> exact;
    for (const Node &node : fields) {
        // A wrapper holds the values of the field its children are named after.
        const bool wrapped = !node.children.empty();
        const QString name = wrapped ? node.children.front().name : node.name;
        const bool isDate =
            wrapped
            && (name == QLatin1String("year") || name == QLatin1String("month") || name == QLatin1String("day"));
        if (isDate) {
            m_left.count(node.name);
            continue;
        }
        bool isTable = false;
        RowKind kind = RowKind::Authors;
        for (RowKind k : RowKinds) {
            if (name == QLatin1String(tableName(k))) {
                isTable = true;
                kind = k;
            }
        }
        if (isTable) {
            const int columns = rowKindInfo(kind).textColumns.count;
            for (const Node &row : node.children) {
                RowValues values = blankRow(kind);
                for (int c = 0; c < int(row.children.size()); ++c) {
                    if (c < columns)
                        values[c] = textValue(unescapeOwn(row.children[c].text));
                    else if (!row.children[c].text.isEmpty())
                        m_left.count(name + QLatin1String(" column ") + QString::number(c + 1));
                }
                book.rowsOf(kind).append(values);
            }
            hasAuthorTable = hasAuthorTable || kind == RowKind::Authors;
            continue;
        }
        if (name == QLatin1String(ExactField)) {
            for (const Node &row : node.children) {
                if (row.children.size() >= 2)
                    exact.insert(row.children[0].text, unescapeOwn(row.children[1].text));
            }
            continue;
        }
        if (wrapped && !node.children.front().children.empty()) {
            // A table of Tellico's or another program's: its rows stay behind.
            m_left.count(name, int(node.children.size()));
            continue;
        }
        const QStringList values = valuesOf(node);
        if (values.isEmpty())
            continue;
        const int column = columnOfField(name);
        if (column >= 0) {
            raw[size_t(column)] = values.join(QLatin1String("; "));
            filled[size_t(column)] = true;
        } else if (name == QLatin1String(SubtitleField)) {
            subtitle = values.join(QLatin1String("; "));
        } else if (name == QLatin1String(AuthorField)) {
            authorNames = values;
        } else if (name == QLatin1String(EditionField)) {
            for (const QString &v : values) {
                RowValues row = blankRow(RowKind::Editions);
                row[3] = v;
                extraEditions << row;
            }
        } else if (name == QLatin1String(NullField)) {
            nulls = values;
        } else if (name == QLatin1String(LoanedField) || name == QLatin1String("id")) {
            // Made from the loans, and the entry's own number: nothing of the book.
        } else {
            m_left.count(name, values.size());
        }
    }
    for (int c = 0; c < BookColumnCount; ++c) {
        const BookFieldMap &f = Books[c];
        const auto kept = exact.isEmpty() ? exact.cend() : exact.constFind(QLatin1String(f.key));
        QString text;
        if (kept != exact.cend()) {
            // The exact value, unless the one in Tellico's field is no longer what Tellico made of it.
            const bool agrees =
                qstrcmp(f.name, "isbn") == 0
                    ? isbnAgrees(raw[c], *kept)
                    : tellicoNormal(f.kind == Kind::Paragraph ? toHtml(*kept) : *kept, f.kind == Kind::Multiple)
                          == tellicoNormal(raw[c], f.kind == Kind::Multiple);
            if (agrees) {
                text = *kept;
                filled[size_t(c)] = true;
            }
        }
        if (text.isNull() && filled[size_t(c)])
            text = f.own ? unescapeOwn(raw[c]) : f.kind == Kind::Paragraph ? fromHtml(raw[c]) : raw[c];
        if (c == 0)
            title = text;
        else if (!text.isNull())
            book.fields[size_t(c)] = text;
    }
    book.fields[0] = textValue(title.isEmpty()      ? subtitle
                               : subtitle.isEmpty() ? title
                                                    : title + QLatin1String(": ") + subtitle);
    filled[0] = !title.isEmpty() || !subtitle.isEmpty();

    // The authors: the table's rows, unless Tellico's names were changed
    // since; then the names decide, each keeping the other columns of the
    // row of its name.
    auto &authors = book.rowsOf(RowKind::Authors);
    QStringList tableNames;
    for (const RowValues &a : authors) {
        if (!fieldText(a[0]).isEmpty())
            tableNames << fieldText(a[0]);
    }
    const auto asTellicoHasThem = [](const QStringList &names) {
        return tellicoNormal(names.join(QLatin1Char(';')), true);
    };
    if (!hasAuthorTable || asTellicoHasThem(tableNames) != asTellicoHasThem(authorNames)) {
        QVector<RowValues> rows;
        QVector<bool> used(authors.size(), false);
        for (const QString &n : authorNames) {
            RowValues row = blankRow(RowKind::Authors);
            row[0] = n;
            for (int i = 0; i < authors.size(); ++i) {
                if (!used[i] && fieldText(authors[i][0]) == n) {
                    row = authors[i];
                    used[i] = true;
                    break;
                }
            }
            rows << row;
        }
        // Rows without a name have no place in Tellico's field; they stay, after the named.
        for (int i = 0; i < authors.size(); ++i) {
            if (!used[i] && fieldText(authors[i][0]).isEmpty())
                rows << authors[i];
        }
        authors = rows;
    }
    book.rowsOf(RowKind::Editions) += extraEditions;

    // The loans: those the table of borrows holds already are known by their
    // uid, or by person and date among the borrows not returned; the others,
    // Tellico's own, are added.
    auto &borrows = book.rowsOf(RowKind::Borrows);
    const int tableBorrows = borrows.size();
    QVector<bool> matched(tableBorrows, false);
    const QVector<Loan> loans = m_loans.isEmpty() ? QVector<Loan>() : m_loans.take(id);
    const QString uidPrefix = loans.isEmpty() ? QString() : QStringLiteral("qs-%1-").arg(id);
    for (const Loan &loan : loans) {
        int at = -1;
        if (loan.uid.startsWith(uidPrefix)) {
            bool ok = false;
            const int row = loan.uid.mid(uidPrefix.size()).toInt(&ok) - 1;
            if (ok && row >= 0 && row < tableBorrows && !matched[row])
                at = row;
        }
        for (int r = 0; at < 0 && r < tableBorrows; ++r) {
            const RowValues &b = borrows[r];
            if (!matched[r] && fieldText(b[0]) == loan.person && fieldText(b[1]) == loan.loanDate
                && fieldText(b[2]).isEmpty())
                at = r;
        }
        if (at >= 0) {
            matched[at] = true;
            continue;
        }
        RowValues row = blankRow(RowKind::Borrows);
        row[0] = textValue(loan.person);
        row[1] = textValue(loan.loanDate);
        row[3] = textValue(loan.note);
        borrows << row;
        if (!loan.dueDate.isEmpty())
            m_left.count(QStringLiteral("loan dueDate"));
    }

    // What the catalogue held as NULL, where the file still has nothing.
    for (const QString &path : nulls) {
        const QStringList parts = path.split(QLatin1Char(' '));
        bool known = false;
        if (parts.size() == 1) {
            for (int c = 0; c < BookColumnCount; ++c) {
                if (parts[0] == QLatin1String(BookColumns[c].key) && !filled[size_t(c)]) {
                    book.fields[size_t(c)] = QVariant();
                    known = true;
                }
            }
        } else if (parts.size() == 3) {
            for (RowKind k : RowKinds) {
                const RowKindInfo &info = rowKindInfo(k);
                bool ok = false;
                const int row = parts[1].toInt(&ok) - 1;
                if (parts[0] != QLatin1String(info.key) || !ok || row < 0 || row >= book.rowsOf(k).size())
                    continue;
                for (int c = 0; c < info.textColumns.count; ++c) {
                    QVariant &cell = book.rowsOf(k)[row][c];
                    if (parts[2] == QLatin1String(info.textColumns[c].key) && fieldText(cell).isEmpty()) {
                        cell = QVariant();
                        known = true;
                    }
                }
            }
        }
        if (!known)
            m_left.count(QLatin1String(NullField));
    }
    return book;
}

// Reads the loans ahead, then the document; `zip` reads tellico.xml out of
// the archive `data` each time, else `data` is the document itself.
ReadResult readFrom(const QByteArray &data, bool zip, qint64 total, const BookSink &sink, LeftBehind &left)
{
    const auto member = [&data] { return std::make_unique<ZipMember>(data, QLatin1String(MemberName)); };
    LoansAhead ahead;
    if (zip) {
        const auto device = member();
        if (!device->open(QIODevice::ReadOnly) || !ahead.read(*device))
            return InputError{0, QString(), device->errorString()};
    } else {
        ahead.read(data);
    }
    Reader reader(zip ? QLatin1String(MemberName) : QString(), total, data.size(), sink, left, ahead.loans,
                  ahead.count);
    ReadResult result;
    if (zip) {
        const auto device = member();
        if (!device->open(QIODevice::ReadOnly))
            return InputError{0, QString(), device->errorString()};
        result = reader.run(*device);
    } else {
        result = reader.run(data);
    }
    if (!result) {
        int missing = 0;
        for (const QVector<Loan> &loans : ahead.loans)
            missing += loans.size();
        // Tellico drops a loan whose entry is missing, and so do we, but says so.
        if (missing > 0)
            left.count(QStringLiteral("loans of entries not in the file"), missing);
    }
    return result;
}

ReadResult readAll(const QByteArray &data, const BookSink &sink, LeftBehind &left)
{
    if (!looksLikeZip(data))
        return readFrom(data, false, data.size(), sink, left);
    qint64 size = 0;
    {
        ZipMember probe(data, QLatin1String(MemberName));
        if (!probe.open(QIODevice::ReadOnly))
            return InputError{0, QString(), probe.errorString()};
        size = probe.unpackedSize();
    }
    return readFrom(data, true, size, sink, left);
}

} // namespace

ReadResult read(const QByteArray &data, const BookSink &sink, LeftBehind &left)
{
    // A small file is read before a thread would have started.
    if (data.size() < (1 << 20))
        return readAll(data, sink, left);
    // The sink counts in `left` while the reading runs; the reading keeps its own until it is over.
    LeftBehind found;
    const ReadResult result =
        readAhead([&data, &found](const BookSink &queue) { return readAll(data, queue, found); }, sink);
    left.add(found);
    return result;
}

} // namespace TellicoBooks

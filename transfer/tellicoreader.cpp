#include <QBuffer>
#include <QHash>
#include <QVector>
#include <QXmlStreamReader>

#include <memory>

#include "transfer/leftbehind.h"
#include "transfer/tellicofields.h"
#include "transfer/tellicoformat.h"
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
    QVector<Node> children;
};

// The loans ahead of the entries: they follow the collection, and each book
// must have its loans when it goes to the catalogue. Only the bytes from the
// last "<borrowers" are read here; the full reading checks them again in place.
class LoansAhead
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
        QXmlStreamReader xml(end < 0 ? tail : tail.left(end + 12));
        xml.setNamespaceProcessing(false);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("borrower"))
                continue;
            const QString person = xml.attributes().value(QLatin1String("name")).toString();
            while (xml.readNextStartElement()) {
                if (xml.name() != QLatin1String("loan")) {
                    xml.skipCurrentElement();
                    continue;
                }
                const QXmlStreamAttributes a = xml.attributes();
                Loan loan{a.value(QLatin1String("uid")).toString(), person,
                          a.value(QLatin1String("loanDate")).toString(), a.value(QLatin1String("dueDate")).toString(),
                          QString()};
                const QString entry = a.value(QLatin1String("entryRef")).toString();
                loan.note = xml.readElementText();
                loans[entry] << loan;
                ++count;
            }
        }
    }
};

class Reader
{
public:
    Reader(QIODevice &device, const QString &member, qint64 total, qint64 packed, const BookSink &sink,
           LeftBehind &left, Loans &loans, int loansAhead)
        : m_xml(&device),
          m_member(member),
          m_total(total),
          m_packed(packed),
          m_sink(sink),
          m_left(left),
          m_loans(loans),
          m_loansAhead(loansAhead)
    {
    }

    ReadResult run()
    {
        // Tellico writes no prefixes; without resolving namespaces the reading is a tenth faster.
        m_xml.setNamespaceProcessing(false);
        while (!failed() && !m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::DTD:
                if (!m_xml.entityDeclarations().isEmpty() || m_xml.text().contains(QLatin1String("<!ENTITY")))
                    return fault(QStringLiteral("the file declares XML entities, which are refused"));
                break;
            case QXmlStreamReader::EntityReference:
                return fault(QStringLiteral("the file refers to an entity, &%1;, which is refused")
                                 .arg(m_xml.name().toString()));
            case QXmlStreamReader::StartElement:
                if (m_sawRoot)
                    break;
                if (m_xml.name() != QLatin1String("tellico"))
                    return fault(QStringLiteral("not a Tellico file: the root element is <%1>, not <tellico>")
                                     .arg(m_xml.qualifiedName().toString()));
                readRoot();
                break;
            default:
                break;
            }
        }
        if (m_stopped)
            return InputError{};
        if (m_fault)
            return m_fault;
        if (m_xml.hasError())
            return xmlFault();
        if (!m_sawRoot)
            return fault(QStringLiteral("not a Tellico file: it holds no <tellico> element"));
        if (!m_sawCollection)
            return fault(QStringLiteral("the file holds no <collection>"));
        return std::nullopt;
    }

private:
    bool readRoot()
    {
        m_sawRoot = true;
        const auto version = m_xml.attributes().value(QLatin1String("syntaxVersion"));
        if (!version.isEmpty()) {
            bool ok = false;
            const int v = version.toInt(&ok);
            if (!ok || v < OldestSyntax || v > NewestSyntax)
                return setFault(QStringLiteral("Tellico syntax version %1; this program reads versions %2 to %3")
                                    .arg(version.toString())
                                    .arg(OldestSyntax)
                                    .arg(NewestSyntax));
        }
        while (readChild()) {
            if (m_xml.name() == QLatin1String("collection")) {
                if (!readCollection())
                    return false;
            } else if (m_xml.name() == QLatin1String("borrowers")) {
                if (!readBorrowers())
                    return false;
            } else {
                m_xml.skipCurrentElement();
            }
        }
        return !failed();
    }

    bool readCollection()
    {
        if (m_sawCollection)
            return setFault(QStringLiteral("the file holds a second <collection>"));
        m_sawCollection = true;
        const auto type = m_xml.attributes().value(QLatin1String("type"));
        if (type != QLatin1String("2"))
            return setFault(QStringLiteral("the collection is of type %1, not a book collection (type 2)")
                                .arg(type.isEmpty() ? QStringLiteral("(none)") : type.toString()));
        while (readChild()) {
            if (m_xml.name() == QLatin1String("entry")) {
                if (!readEntry())
                    return false;
            } else if (m_xml.name() == QLatin1String("borrowers")) {
                if (!readBorrowers())
                    return false;
            } else {
                // Field declarations, images, filters: the entries say all we keep.
                m_xml.skipCurrentElement();
            }
        }
        return !failed();
    }

    // The loans once more, where they stand, so that what was read ahead is
    // known to be all of them.
    bool readBorrowers()
    {
        int count = 0;
        while (readChild()) {
            if (m_xml.name() != QLatin1String("borrower")) {
                m_xml.skipCurrentElement();
                continue;
            }
            while (readChild()) {
                if (m_xml.name() == QLatin1String("loan"))
                    ++count;
                m_xml.skipCurrentElement();
            }
        }
        if (failed())
            return false;
        if (count != m_loansAhead)
            return setFault(QStringLiteral("the loans could not be read ahead of the entries"));
        return true;
    }

    // The next child element of the one open; false at its end or on a fault.
    bool readChild()
    {
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
                return false;
            case QXmlStreamReader::EntityReference:
                setFault(QStringLiteral("the file refers to an entity, &%1;, which is refused")
                             .arg(m_xml.name().toString()));
                return false;
            default:
                break;
            }
        }
        return false;
    }

    // An element with its text or its children, at most three deep.
    bool readNode(Node &node, int depth)
    {
        node.name = m_xml.name().toString();
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::Characters:
                if (node.children.isEmpty()) {
                    node.text += m_xml.text();
                    if (node.text.size() > MaxValueBytes / 3 && node.text.toUtf8().size() > MaxValueBytes)
                        return setFault(QStringLiteral("the value of <%1> is larger than %2 MiB")
                                            .arg(node.name)
                                            .arg(MaxValueBytes >> 20));
                }
                break;
            case QXmlStreamReader::StartElement:
                if (depth >= 3)
                    return setFault(QStringLiteral("<%1> is nested deeper than a Tellico field can be")
                                        .arg(m_xml.name().toString()));
                node.text.clear();
                node.children.append(Node());
                if (!readNode(node.children.last(), depth + 1))
                    return false;
                break;
            case QXmlStreamReader::EndElement:
                return true;
            case QXmlStreamReader::EntityReference:
                return setFault(QStringLiteral("the file refers to an entity, &%1;, which is refused")
                                    .arg(m_xml.name().toString()));
            default:
                break;
            }
        }
        return !failed();
    }

    bool readEntry()
    {
        const int line = int(m_xml.lineNumber());
        const qint64 offset = m_xml.characterOffset();
        const QString id = m_xml.attributes().value(QLatin1String("id")).toString();
        QVector<Node> fields;
        while (readChild()) {
            fields.append(Node());
            if (!readNode(fields.last(), 1))
                return false;
        }
        if (failed())
            return false;
        BookRecord book = makeBook(fields, id);
        book.line = line;
        // Where the reading stands in the file as given, for the progress shown.
        book.offset = m_total > 0 ? qMin(m_packed, qint64(double(offset) * double(m_packed) / double(m_total))) : 0;
        if (!m_sink(book)) {
            m_stopped = true;
            return false;
        }
        return true;
    }

    BookRecord makeBook(const QVector<Node> &fields, const QString &id);

    bool failed() const { return m_fault.has_value() || m_xml.hasError() || m_stopped; }

    bool setFault(const QString &message, int line = 0)
    {
        if (!m_fault)
            m_fault = place(line > 0 ? line : int(m_xml.lineNumber()), message);
        return false;
    }

    InputError place(int line, const QString &message) const
    {
        if (m_member.isEmpty())
            return InputError{line, QString(), message};
        // In an archive, the line is the member's.
        return InputError{0, QStringLiteral("%1:%2").arg(m_member).arg(line), message};
    }

    ReadResult fault(const QString &message)
    {
        setFault(message);
        return m_fault;
    }

    ReadResult xmlFault()
    {
        if (m_fault)
            return m_fault;
        // The parser's words end a sentence of their own; ours goes on after them.
        QString words = m_xml.errorString();
        if (words.endsWith(QLatin1Char('.')))
            words.chop(1);
        QString message = QStringLiteral("malformed XML: %1").arg(words);
        if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            message = QStringLiteral("the file ends before its elements are closed (%1)").arg(words);
        else if (m_xml.device() && !m_xml.device()->errorString().isEmpty()
                 && m_xml.device()->errorString() != QLatin1String("Unknown error"))
            message = m_xml.device()->errorString();
        return place(int(m_xml.lineNumber()), message);
    }

    QXmlStreamReader m_xml;
    QString m_member;
    qint64 m_total;
    qint64 m_packed;
    const BookSink &m_sink;
    LeftBehind &m_left;
    Loans &m_loans;
    int m_loansAhead;
    bool m_sawRoot = false;
    bool m_sawCollection = false;
    bool m_stopped = false;
    ReadResult m_fault;
};

QStringList valuesOf(const Node &node)
{
    if (node.children.isEmpty())
        return node.text.isEmpty() ? QStringList() : QStringList{node.text};
    QStringList values;
    for (const Node &child : node.children) {
        if (!child.text.isEmpty())
            values << child.text;
    }
    return values;
}

RowValues blankRow(RowKind kind) { return RowValues(rowKindInfo(kind).textColumns.count, QStringLiteral("")); }

BookRecord Reader::makeBook(const QVector<Node> &fields, const QString &id)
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
        const bool wrapped = !node.children.isEmpty();
        const QString name = wrapped ? node.children.first().name : node.name;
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
                for (int c = 0; c < row.children.size(); ++c) {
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
        if (wrapped && !node.children.first().children.isEmpty()) {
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
        const auto kept = exact.constFind(QLatin1String(f.key));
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
    const QString uidPrefix = QStringLiteral("qs-%1-").arg(id);
    for (const Loan &loan : m_loans.isEmpty() ? QVector<Loan>() : m_loans.take(id)) {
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

ReadResult readFrom(const std::function<std::unique_ptr<QIODevice>()> &open, const QByteArray *plain,
                    const QString &member, qint64 total, qint64 packed, const BookSink &sink, LeftBehind &left)
{
    LoansAhead ahead;
    if (plain) {
        ahead.read(*plain);
    } else {
        std::unique_ptr<QIODevice> device = open();
        if (!device->open(QIODevice::ReadOnly) || !ahead.read(*device))
            return InputError{0, QString(), device->errorString()};
    }
    std::unique_ptr<QIODevice> device = open();
    if (!device->open(QIODevice::ReadOnly))
        return InputError{0, QString(), device->errorString()};
    ReadResult result = Reader(*device, member, total, packed, sink, left, ahead.loans, ahead.count).run();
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

} // namespace

ReadResult read(const QByteArray &data, const BookSink &sink, LeftBehind &left)
{
    if (looksLikeZip(data)) {
        qint64 size = 0;
        {
            ZipMember probe(data, QLatin1String(MemberName));
            if (!probe.open(QIODevice::ReadOnly))
                return InputError{0, QString(), probe.errorString()};
            size = probe.unpackedSize();
        }
        return readFrom([&data] { return std::make_unique<ZipMember>(data, QLatin1String(MemberName)); }, nullptr,
                        QLatin1String(MemberName), size, data.size(), sink, left);
    }
    return readFrom(
        [&data] {
            auto buffer = std::make_unique<QBuffer>();
            buffer->setData(data);
            return buffer;
        },
        &data, QString(), data.size(), data.size(), sink, left);
}

} // namespace TellicoBooks

#include <QCoreApplication>
#include <QHash>
#include <QVector>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fileio/readahead.h"
#include "fileio/xmlstream.h"
#include "fileio/zipfile.h"
#include "formats/leftbehind.h"
#include "formats/tellico/tellicoentry.h"
#include "formats/tellico/tellicoformat.h"

namespace TellicoBooks {

namespace {

// The document, element by element: its root, its collection and the
// entries, each handed on as a book once it closes.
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
    Outcome run(QIODevice &device)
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
    Outcome run(const QByteArray &data)
    {
        m_xml.feed(data.constData(), data.size(), true);
        return result();
    }

private:
    // What the reading opened and has not closed yet.
    enum class Open { Root, Collection, Borrowers, Borrower, Entry, Field };

    Outcome result()
    {
        if (m_stopped)
            return Outcome::stopped();
        if (!m_fault.ok())
            return m_fault;
        if (!m_xml.error().isEmpty()) {
            if (m_xml.endedEarly() && !m_sawRoot)
                return place(m_xml.errorLine(), QCoreApplication::translate(
                                                    "DataTool", "not a Tellico file: it holds no <tellico> element"));
            return place(m_xml.errorLine(), m_xml.error());
        }
        if (!m_sawRoot)
            return place(m_xml.line(),
                         QCoreApplication::translate("DataTool", "not a Tellico file: it holds no <tellico> element"));
        if (!m_sawCollection)
            return place(m_xml.line(), QCoreApplication::translate("DataTool", "the file holds no <collection>"));
        return Outcome::done();
    }

    void startElement(const char *qualified, const char **attributes) override
    {
        if (failed())
            return;
        if (m_skipping > 0) {
            ++m_skipping;
            return;
        }
        const char *name = XmlStream::localName(qualified);
        const auto is = [name](const char *n) { return strcmp(name, n) == 0; };
        if (m_open.isEmpty()) {
            if (!is("tellico")) {
                setFault(QCoreApplication::translate("DataTool",
                                                     "not a Tellico file: the root element is <%1>, not <tellico>")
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
                setFault(QCoreApplication::translate("DataTool", "the loans could not be read ahead of the entries"));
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
            setFault(QCoreApplication::translate("DataTool", "the value of <%1> is larger than %2 MiB")
                         .arg(m_nodes.back()->name)
                         .arg(MaxValueBytes >> 20));
            return;
        }
        m_text.append(text, length);
    }

    void readRoot(const char **attributes)
    {
        m_sawRoot = true;
        const char *version = XmlStream::attribute(attributes, "syntaxVersion");
        if (version && *version) {
            bool ok = false;
            const int v = QByteArray(version).toInt(&ok);
            if (!ok || v < OldestSyntax || v > NewestSyntax)
                setFault(QCoreApplication::translate("DataTool",
                                                     "Tellico syntax version %1; this program reads versions %2 to %3")
                             .arg(QString::fromUtf8(version))
                             .arg(OldestSyntax)
                             .arg(NewestSyntax));
        }
    }

    void readCollection(const char **attributes)
    {
        if (m_sawCollection) {
            setFault(QCoreApplication::translate("DataTool", "the file holds a second <collection>"));
            return;
        }
        m_sawCollection = true;
        const char *type = XmlStream::attribute(attributes, "type");
        if (!type || strcmp(type, "2") != 0) {
            setFault(
                QCoreApplication::translate("DataTool", "the collection is of type %1, not a book collection (type 2)")
                    .arg(type && *type ? QString::fromUtf8(type) : QCoreApplication::translate("DataTool", "(none)")));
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
        m_entryId = XmlStream::attributeText(attributes, "id");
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
                setFault(QCoreApplication::translate("DataTool", "<%1> is nested deeper than a Tellico field can be")
                             .arg(QString::fromUtf8(name)));
                return;
            }
            // An element with children holds no text of its own.
            Node &parent = *m_nodes.back();
            node = &parent.children.emplace_back();
        }
        m_text.clear();
        node->name = nameOf(XmlStream::localName(name));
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
        BookRecord book = makeBook(m_fields, m_entryId, m_loans, m_left);
        book.line = m_entryLine;
        // Where the reading stands in the file as given, for the progress shown.
        book.offset =
            m_total > 0 ? qMin(m_packed, qint64(double(m_entryOffset) * double(m_packed) / double(m_total))) : 0;
        if (!m_sink(book)) {
            m_stopped = true;
            m_xml.stop();
        }
    }

    bool failed() const { return !m_fault.ok() || m_stopped; }

    void setFault(const QString &message)
    {
        if (m_fault.ok())
            m_fault = place(m_xml.line(), message);
        m_xml.stop();
    }

    Outcome place(int line, const QString &message) const
    {
        if (m_member.isEmpty())
            return Outcome::badInput(line, QString(), message);
        // In an archive, the line is the member's.
        return Outcome::badInput(0, QStringLiteral("%1:%2").arg(m_member).arg(line), message);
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
    Outcome m_fault = Outcome::done();
};

// Reads the loans ahead, then the document; `zip` reads tellico.xml out of
// the archive `data` each time, else `data` is the document itself.
Outcome readFrom(const QByteArray &data, bool zip, qint64 total, const BookSink &sink, LeftBehind &left)
{
    const auto member = [&data] { return std::make_unique<ZipMember>(data, QLatin1String(MemberName)); };
    LoansAhead ahead;
    if (zip) {
        const auto device = member();
        if (!device->open(QIODevice::ReadOnly) || !ahead.read(*device))
            return Outcome::badInput(0, QString(), device->errorString());
    } else {
        ahead.read(data);
    }
    Reader reader(zip ? QLatin1String(MemberName) : QString(), total, data.size(), sink, left, ahead.loans,
                  ahead.count);
    Outcome result;
    if (zip) {
        const auto device = member();
        if (!device->open(QIODevice::ReadOnly))
            return Outcome::badInput(0, QString(), device->errorString());
        result = reader.run(*device);
    } else {
        result = reader.run(data);
    }
    if (result.ok()) {
        int missing = 0;
        for (const QVector<Loan> &loans : ahead.loans)
            missing += loans.size();
        // Tellico drops a loan whose entry is missing, and so do we, but says so.
        if (missing > 0)
            left.count(QCoreApplication::translate("DataTool", "loans of entries not in the file"), missing);
    }
    return result;
}

Outcome readAll(const QByteArray &data, const BookSink &sink, LeftBehind &left)
{
    if (!looksLikeZip(data))
        return readFrom(data, false, data.size(), sink, left);
    qint64 size = 0;
    {
        ZipMember probe(data, QLatin1String(MemberName));
        if (!probe.open(QIODevice::ReadOnly))
            return Outcome::badInput(0, QString(), probe.errorString());
        size = probe.unpackedSize();
    }
    return readFrom(data, true, size, sink, left);
}

} // namespace

Outcome read(const QByteArray &data, const BookSink &sink, LeftBehind &left)
{
    // A small file is read before a thread would have started.
    if (data.size() < (1 << 20))
        return readAll(data, sink, left);
    // The sink counts in `left` while the reading runs; the reading keeps its own until it is over.
    LeftBehind found;
    const Outcome result =
        readAhead([&data, &found](const BookSink &queue) { return readAll(data, queue, found); }, sink);
    left.add(found);
    return result;
}

} // namespace TellicoBooks

/*
 * Collects the loans at the end of a Tellico file before its entries are read. Both forms of
 * LoansAhead::read find the last "<borrowers", one by scanning a device in chunks, the other by
 * searching bytes in memory, and hand the rest to LoansReader. That parser fills `loans` by entry
 * id and raises `count`, adding to what is already there.
 */
#include <QIODevice>

#include <cstring>

#include "fileio/xmlstream.h"
#include "formats/tellico/tellicoentry.h"

namespace TellicoBooks {

namespace {

// Reads the <borrowers> piece into the loans.
class LoansReader : private XmlStream::Handler
{
public:
    explicit LoansReader(LoansAhead &ahead) : m_ahead(ahead) {}

    void parse(const QByteArray &tail)
    {
        // Past </borrowers> follows the end of the document, which this piece does not open.
        const int end = tail.indexOf("</borrowers>");
        // The 12 is the length of "</borrowers>", so the piece ends with its own root closed.
        const QByteArray piece = end < 0 ? tail : tail.left(end + 12);
        XmlStream xml(*this);
        xml.feed(piece.constData(), piece.size(), true);
    }

private:
    void startElement(const char *name, const char **attributes) override
    {
        // The piece starts at <borrowers>, so that is depth 1, a borrower is 2 and a loan 3.
        ++m_depth;
        m_note.clear();
        if (m_depth == 2 && strcmp(XmlStream::localName(name), "borrower") == 0) {
            m_person = XmlStream::attributeText(attributes, "name");
        } else if (m_depth == 3 && strcmp(XmlStream::localName(name), "loan") == 0) {
            m_loan = Loan{XmlStream::attributeText(attributes, "uid"), m_person,
                          XmlStream::attributeText(attributes, "loanDate"),
                          XmlStream::attributeText(attributes, "dueDate"), QString()};
            m_entry = XmlStream::attributeText(attributes, "entryRef");
            m_inLoan = true;
        }
    }

    void endElement() override
    {
        // A loan is stored at its closing tag, since its note is complete only then.
        if (m_depth == 3 && m_inLoan) {
            m_loan.note = QString::fromUtf8(m_note);
            m_ahead.loans[m_entry] << m_loan;
            ++m_ahead.count;
            m_inLoan = false;
        }
        --m_depth;
    }

    void characters(const char *text, int length) override
    {
        // The parser may deliver text in several parts, so the bytes are gathered and decoded once
        // at the end.
        if (m_inLoan && m_depth == 3)
            m_note.append(text, length);
    }

    LoansAhead &m_ahead;
    int m_depth = 0;
    bool m_inLoan = false;
    QString m_person;
    QString m_entry;
    QByteArray m_note;
    Loan m_loan;
};

} // namespace

bool LoansAhead::read(QIODevice &device)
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
        // Sixteen bytes are carried over, enough for a first "<borrowers" cut by a chunk's edge:
        // "<bor" and "rowers" meet again in `seen`.
        window = seen.right(16);
    }
    // A failed read leaves the loans untouched, while a file without borrowers succeeds with none.
    if (got < 0)
        return false;
    if (inTail)
        LoansReader(*this).parse(tail);
    return true;
}

void LoansAhead::read(const QByteArray &data)
{
    const int at = data.lastIndexOf("<borrowers");
    if (at >= 0)
        LoansReader(*this).parse(QByteArray::fromRawData(data.constData() + at, data.size() - at));
}

} // namespace TellicoBooks

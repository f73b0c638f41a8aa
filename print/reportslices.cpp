#include "print/reportslices.h"

#include <QStringList>
#include <QTextStream>

#include "catalogue/schema.h"

namespace {

const int ChunkChars = 64 * 1024;
// Enough to tell a tag, or a section heading, from its first characters.
const int Lookahead = 24;

// The text of a list's heading and the heading's end, as the report writes
// them, rows or none: what tells a list's heading from a book's.
const QStringList &sectionHeadings()
{
    static const QStringList headings = [] {
        QStringList list;
        for (RowKind kind : RowKinds)
            list << QLatin1String(rowKindInfo(kind).reportHeading) + QLatin1String("</h1>");
        return list;
    }();
    return headings;
}

bool endsTagName(QChar c) { return c == QLatin1Char('>') || c == QLatin1Char('/') || c.isSpace(); }

} // namespace

ReportSlices::ReportSlices(QTextStream &in, int sliceChars) : m_in(in), m_sliceChars(sliceChars) {}

bool ReportSlices::readMore()
{
    if (m_atEnd)
        return false;
    const QString more = m_in.read(ChunkChars);
    if (more.isEmpty()) {
        m_atEnd = true;
        return false;
    }
    m_buffer += more;
    return true;
}

bool ReportSlices::needs(int from, int count)
{
    while (m_buffer.size() < from + count) {
        if (!readMore())
            return false;
    }
    return true;
}

bool ReportSlices::startsWith(int at, QLatin1String text) const
{
    return QStringView(m_buffer).mid(at, text.size()).compare(text, Qt::CaseInsensitive) == 0;
}

// The head, up to the body's opening tag, goes before every later slice so
// that its styles apply there too.
void ReportSlices::takeHead()
{
    m_headTaken = true;
    for (int from = 0;;) {
        const int body = m_buffer.indexOf(QLatin1String("<body"), from, Qt::CaseInsensitive);
        if (body >= 0) {
            const int end = m_buffer.indexOf(QLatin1Char('>'), body);
            if (end >= 0) {
                m_head = m_buffer.left(end + 1);
                m_scan = end + 1;
                return;
            }
        }
        from = qMax(0, m_buffer.size() - 5);
        if (!readMore())
            return; // no body tag: nothing to repeat
    }
}

bool ReportSlices::isSectionHeading(int at) const
{
    const QStringView title = QStringView(m_buffer).mid(at + 4);
    for (const QString &heading : sectionHeadings()) {
        if (title.startsWith(heading))
            return true;
    }
    return false;
}

// Moves `at` past the end of the comment it is in; false when the report ends first.
bool ReportSlices::skipComment(int &at)
{
    for (;;) {
        const int end = m_buffer.indexOf(QLatin1String("-->"), at);
        if (end >= 0) {
            at = end + 3;
            m_inComment = false;
            return true;
        }
        at = qMax(at, m_buffer.size() - 2);
        if (!readMore())
            return false;
    }
}

void ReportSlices::noteTag(int at)
{
    if (startsWith(at, QLatin1String("<table")) && at + 6 < m_buffer.size() && endsTagName(m_buffer.at(at + 6)))
        ++m_tableDepth;
    else if (startsWith(at, QLatin1String("</table")) && at + 7 < m_buffer.size() && endsTagName(m_buffer.at(at + 7)))
        m_tableDepth = qMax(0, m_tableDepth - 1);
}

bool ReportSlices::next(QString &slice)
{
    if (!m_headTaken)
        takeHead();
    if (m_buffer.isEmpty() && !readMore())
        return false;

    // A slice may end only before a heading that no table or comment holds, so
    // that cutting there changes nothing in how the rest is laid out.
    int cut = -1;
    while (cut < 0) {
        if (m_inComment && !skipComment(m_scan))
            break;
        const int tag = m_buffer.indexOf(QLatin1Char('<'), m_scan);
        if (tag < 0) {
            m_scan = m_buffer.size();
            if (!readMore())
                break;
            continue;
        }
        needs(tag, Lookahead);
        m_scan = tag + 1;
        if (startsWith(tag, QLatin1String("<!--"))) {
            m_inComment = true;
            m_scan = tag + 4;
        } else if (m_tableDepth == 0 && startsWith(tag, QLatin1String("<h1>"))) {
            if (m_sliceHasHeading && tag >= m_sliceChars)
                cut = tag;
            m_sliceHasHeading = true;
            if (!isSectionHeading(tag)) {
                if (cut < 0)
                    ++m_sliceBooks;
                else
                    m_nextSliceBooks = 1;
            }
        } else {
            noteTag(tag);
        }
    }
    if (cut < 0)
        cut = m_buffer.size();

    slice = m_firstSlice ? m_buffer.left(cut) : m_head + m_buffer.left(cut);
    m_firstSlice = false;
    m_books += m_sliceBooks;
    m_sliceBooks = m_nextSliceBooks;
    m_nextSliceBooks = 0;
    // The buffer keeps only what is not handed out yet.
    m_buffer.remove(0, cut);
    m_scan -= cut;
    return true;
}

int ReportSlices::countBooks(QTextStream &in)
{
    ReportSlices slices(in, 0);
    QString slice;
    while (slices.next(slice)) {
    }
    return slices.books();
}

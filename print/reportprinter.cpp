#include "print/reportprinter.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextStream>

#include <cmath>
#include <limits>

namespace {

const int ChunkChars = 64 * 1024;
// Enough to tell a tag, or a section heading, from its first characters.
const int Lookahead = 24;

const QLatin1String SectionHeadings[] = {QLatin1String("Autorzy</h1>"), QLatin1String("Wydawcy</h1>"),
                                         QLatin1String("Bibliotekarz</h1>")};

bool endsTagName(QChar c)
{
    return c == QLatin1Char('>') || c == QLatin1Char('/') || c.isSpace();
}

} // namespace

ReportSlices::ReportSlices(QTextStream &in, int sliceChars)
    : m_in(in), m_sliceChars(sliceChars)
{
}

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
            return;  // no body tag: nothing to repeat
    }
}

bool ReportSlices::isSectionHeading(int at) const
{
    const QStringView title = QStringView(m_buffer).mid(at + 4);
    for (QLatin1String heading : SectionHeadings) {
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

namespace {

// Where things go on a printer page, as QTextDocument::print places them for
// a document that has no page size of its own.
struct PageGeometry {
    explicit PageGeometry(QPrinter &printer)
        : body(0, 0, printer.width(), printer.height()),
          margin(int((2 / 2.54) * printer.logicalDpiY()))
    {
        const QFont font = QTextDocument().defaultFont();
        pageNumberAt = QPointF(body.width() - margin, body.height() - margin + QFontMetrics(font, &printer).ascent() +
                                                          5 * printer.logicalDpiY() / 72.0);
    }

    int pageOf(qreal y) const { return qMax(0, int(std::ceil(y / body.height())) - 1); }

    QRectF body;
    int margin;
    QPointF pageNumberAt;
};

// The printer's pages in order, limited to the range the user asked for.
class PageSequence
{
public:
    PageSequence(QPrinter &printer, QPainter &painter, const PageGeometry &geometry)
        : m_printer(printer), m_painter(painter), m_geometry(geometry),
          m_from(qMax(1, printer.fromPage())), m_to(printer.toPage() > 0 ? printer.toPage() : std::numeric_limits<int>::max())
    {
    }

    // Makes page `number` the one painted on, beginning it when it is new;
    // false when it lies outside the range.
    bool show(int number)
    {
        if (number == m_shown)
            return true;
        if (number < m_from || number > m_to)
            return false;
        if (m_shown > 0 && !m_printer.newPage())
            return false;
        m_shown = number;
        paintNumber(number);
        return true;
    }

    bool pastRange(int number) const { return number > m_to; }

private:
    void paintNumber(int number)
    {
        m_painter.save();
        m_painter.setFont(QTextDocument().defaultFont());
        const QString text = QString::number(number);
        m_painter.drawText(qRound(m_geometry.pageNumberAt.x() - m_painter.fontMetrics().horizontalAdvance(text)),
                           qRound(m_geometry.pageNumberAt.y()), text);
        m_painter.restore();
    }

    QPrinter &m_printer;
    QPainter &m_painter;
    const PageGeometry &m_geometry;
    const int m_from;
    const int m_to;
    int m_shown = 0;
};

// Where the previous slice left off on its last page.
struct Continuation {
    qreal y = -1;            // page-relative end of its content; < 0: none
    qreal bottomMargin = 0;  // of its last block
};

// Pushes the slice's content down to where the report had got to on the page.
// A first block of that height, whose bottom margin is the previous slice's
// last, makes the layout place what follows exactly as in one document.
void insertSpacer(QTextDocument &doc, qreal height, qreal bottomMargin)
{
    QTextCursor cursor(&doc);
    cursor.insertBlock();
    cursor.movePosition(QTextCursor::Start);
    QTextBlockFormat spacer;
    spacer.setLineHeight(height, QTextBlockFormat::FixedHeight);
    spacer.setBottomMargin(bottomMargin);
    cursor.setBlockFormat(spacer);
}

class SliceLayout
{
public:
    SliceLayout(const QString &html, QPrinter &printer, const PageGeometry &geometry, const Continuation &from)
    {
        m_doc.documentLayout()->setPaintDevice(&printer);
        m_doc.setDocumentMargin(geometry.margin);
        // No layout until the content is complete: with a null page size the
        // layout ignores every change.
        m_doc.setPageSize(QSizeF(0, 0));
        m_doc.setHtml(html);
        if (from.y > geometry.margin)
            insertSpacer(m_doc, from.y - geometry.margin, from.bottomMargin);
        m_doc.setPageSize(geometry.body.size());
        m_end = m_doc.documentLayout()->documentSize().height() - geometry.margin;
    }

    // The slice's pages that hold anything, counted from the page it starts on.
    int lastPage(const PageGeometry &geometry) const { return geometry.pageOf(m_end); }

    void paintPage(QPainter &painter, int page, const PageGeometry &geometry) const
    {
        const qreal height = geometry.body.height();
        const QRectF view(0, page * height, geometry.body.width(), height);
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        // Black on paper, whatever the desktop's text colour.
        context.palette.setColor(QPalette::Text, Qt::black);
        m_doc.documentLayout()->draw(&painter, context);
        painter.restore();
    }

    Continuation continuation(const PageGeometry &geometry) const
    {
        Continuation c;
        c.y = m_end - lastPage(geometry) * geometry.body.height();
        // A document ending in a table ends in an empty block after it, whose
        // margin is none.
        c.bottomMargin = m_doc.lastBlock().blockFormat().bottomMargin();
        return c;
    }

private:
    QTextDocument m_doc;
    qreal m_end = 0;
};

// The printer margins QTextDocument::print sets when none are set.
void useDefaultMargins(QPrinter &printer)
{
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    if (margins.isNull())
        printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
}

} // namespace

ReportPrinter::ReportPrinter(QPrinter &printer)
    : m_printer(printer)
{
}

ReportPrinter::Outcome ReportPrinter::print(QTextStream &in, int total, const Progress &progress)
{
    useDefaultMargins(m_printer);
    QPainter painter(&m_printer);
    if (!painter.isActive())
        return Failed;
    const PageGeometry geometry(m_printer);
    PageSequence pages(m_printer, painter, geometry);
    ReportSlices slices(in, sliceChars);
    Continuation from;
    int firstPage = 1;
    QString html;
    while (slices.next(html)) {
        const SliceLayout slice(html, m_printer, geometry, from);
        const int last = slice.lastPage(geometry);
        for (int page = 0; page <= last; ++page) {
            if (pages.show(firstPage + page))
                slice.paintPage(painter, page, geometry);
        }
        from = slice.continuation(geometry);
        firstPage += last;
        if (pages.pastRange(firstPage))
            break;
        if (!progress(slices.books(), total)) {
            // Nothing half printed may look finished: a file is removed.
            m_printer.abort();
            painter.end();
            if (!m_printer.outputFileName().isEmpty())
                QFile::remove(m_printer.outputFileName());
            return Cancelled;
        }
    }
    return Printed;
}

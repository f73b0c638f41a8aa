#include "print/slicelayout.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>
#include <QThread>

#include <algorithm>
#include <limits>

#include "print/reportslices.h"

namespace {

// How many slices may wait laid out for the painting.
const size_t Ahead = 2;

// Less than any gap between two lines, in pixels.
const qreal Edge = 0.5;

// A block that prints nothing: the empty block after a table, or white space.
bool isBlank(const QTextBlock &block)
{
    if (block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        return false;
    const QString text = block.text();
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

} // namespace

const char SliceReader::StyleSheet[] = "td { padding-right: 12px; }";

PageGeometry::PageGeometry(QPrinter &printer)
    : body(0, 0, printer.width(), printer.height()), margin(int((2 / 2.54) * printer.logicalDpiY()))
{
    const QFont font = QTextDocument().defaultFont();
    pageNumberAt = QPointF(body.width() - margin, body.height() - margin + QFontMetrics(font, &printer).ascent()
                                                      + 5 * printer.logicalDpiY() / 72.0);
}

SliceLayout::SliceLayout(std::unique_ptr<QTextDocument> doc, QPrinter &printer, const PageGeometry &geometry)
    : m_doc(std::move(doc)), m_width(geometry.body.width())
{
    QAbstractTextDocumentLayout *layout = m_doc->documentLayout();
    layout->setPaintDevice(&printer);
    // One page as long as the slice: where pages break is chosen from its pieces.
    m_doc->setTextWidth(m_width);
    layout->documentSize();
    QTextFrame *root = m_doc->rootFrame();
    for (QTextFrame::iterator it = root->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *frame = it.currentFrame())
            addFrame(frame);
        else
            addBlock(it.currentBlock());
    }
}

void SliceLayout::addPiece(qreal top, qreal bottom, qreal spaceAbove, int first, int last, bool heading)
{
    FlowPiece piece;
    piece.top = top;
    piece.bottom = qMax(top, bottom);
    piece.spaceAbove = spaceAbove;
    piece.heading = heading;
    piece.first = first;
    piece.last = last;
    m_pieces.push_back(piece);
}

void SliceLayout::addBlock(const QTextBlock &block)
{
    if (!block.isVisible() || isBlank(block))
        return;
    const QRectF rect = m_doc->documentLayout()->blockBoundingRect(block);
    const QTextBlockFormat format = block.blockFormat();
    addPiece(rect.top(), rect.bottom(), format.topMargin(), block.position(), block.position() + block.length() - 1,
             format.headingLevel() > 0);
}

void SliceLayout::addFrame(QTextFrame *frame)
{
    if (auto *table = qobject_cast<QTextTable *>(frame)) {
        addTable(table);
        return;
    }
    const QRectF rect = m_doc->documentLayout()->frameBoundingRect(frame);
    addPiece(rect.top(), rect.bottom(), frame->frameFormat().topMargin(), frame->firstPosition(), frame->lastPosition(),
             false);
}

// A row is one piece, from the top of its highest cell's first line to the
// bottom of its lowest cell's last line; rows that a cell spans are one piece.
void SliceLayout::addTable(QTextTable *table)
{
    QAbstractTextDocumentLayout *layout = m_doc->documentLayout();
    const int rows = table->rows();
    const int columns = table->columns();
    for (int row = 0; row < rows;) {
        int end = row + 1;
        qreal top = std::numeric_limits<qreal>::max();
        qreal bottom = std::numeric_limits<qreal>::lowest();
        int first = std::numeric_limits<int>::max();
        int last = -1;
        for (int r = row; r < end; ++r) {
            for (int c = 0; c < columns; ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (!cell.isValid())
                    continue;
                end = qMax(end, cell.row() + cell.rowSpan());
                if (cell.row() != r || cell.column() != c)
                    continue; // a spanning cell counts once
                top = qMin(top, layout->blockBoundingRect(m_doc->findBlock(cell.firstPosition())).top());
                bottom = qMax(bottom, layout->blockBoundingRect(m_doc->findBlock(cell.lastPosition())).bottom());
                first = qMin(first, cell.firstPosition());
                last = qMax(last, cell.lastPosition());
            }
        }
        end = qMin(end, rows);
        if (last >= 0)
            addPiece(top, bottom, row == 0 ? table->format().topMargin() : 0, first, last, false);
        row = end;
    }
}

std::vector<qreal> SliceLayout::breaksInside(const FlowPiece &piece) const
{
    QAbstractTextDocumentLayout *layout = m_doc->documentLayout();
    std::vector<std::pair<qreal, qreal>> lines;
    for (QTextBlock block = m_doc->findBlock(piece.first); block.isValid() && block.position() <= piece.last;
         block = block.next()) {
        if (!block.isVisible())
            continue;
        const qreal y = layout->blockBoundingRect(block).top();
        const QTextLayout *text = block.layout();
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            lines.emplace_back(y + line.y(), y + line.y() + line.height());
        }
    }
    std::sort(lines.begin(), lines.end());
    // A line's top is a place to break when no line above it reaches further down.
    std::vector<qreal> breaks;
    qreal reach = std::numeric_limits<qreal>::lowest();
    for (const auto &[top, bottom] : lines) {
        if (top > piece.top && top >= reach && (breaks.empty() || top > breaks.back()))
            breaks.push_back(top);
        reach = qMax(reach, bottom);
    }
    return breaks;
}

void SliceLayout::paint(QPainter &painter, qreal from, qreal to, qreal at) const
{
    const QRectF band(0, from, m_width, to - from);
    painter.save();
    painter.translate(0, at - from);
    painter.setClipRect(band);
    QAbstractTextDocumentLayout::PaintContext context;
    // The layout draws every line that touches its clip; a line that begins
    // where the band ends, or ends where it begins, belongs to another page.
    context.clip = band.adjusted(0, Edge, 0, -Edge);
    // Black on paper, whatever the desktop's text colour.
    context.palette.setColor(QPalette::Text, Qt::black);
    m_doc->documentLayout()->draw(&painter, context);
    painter.restore();
}

SliceReader::SliceReader(QTextStream &in, qreal documentMargin, int sliceChars)
    : m_in(in),
      m_documentMargin(documentMargin),
      m_owner(QThread::currentThread()),
      m_thread(QThread::create([this, sliceChars] { read(sliceChars); }))
{
    m_thread->start();
}

SliceReader::~SliceReader()
{
    {
        QMutexLocker lock(&m_mutex);
        m_closing = true;
        m_changed.wakeAll();
    }
    m_thread->wait();
}

ParsedSlice SliceReader::next()
{
    QMutexLocker lock(&m_mutex);
    while (m_ready.empty() && !m_finished)
        m_changed.wait(&m_mutex);
    if (m_ready.empty())
        return {};
    ParsedSlice slice = std::move(m_ready.front());
    m_ready.pop_front();
    m_changed.wakeAll();
    return slice;
}

// In the reading thread.
void SliceReader::read(int sliceChars)
{
    ReportSlices slices(m_in, sliceChars);
    QString html;
    for (;;) {
        {
            QMutexLocker lock(&m_mutex);
            while (m_ready.size() >= Ahead && !m_closing)
                m_changed.wait(&m_mutex);
            if (m_closing)
                break;
        }
        if (!slices.next(html))
            break;
        ParsedSlice slice{std::make_unique<QTextDocument>(), 0};
        slice.doc->setDocumentMargin(m_documentMargin);
        slice.doc->setDefaultStyleSheet(QString::fromLatin1(StyleSheet));
        // No layout until the page is known: a null page size keeps the
        // layout from starting on any change.
        slice.doc->setPageSize(QSizeF(0, 0));
        slice.doc->setHtml(html);
        slice.doc->moveToThread(m_owner);
        slice.booksDone = slices.books();
        QMutexLocker lock(&m_mutex);
        m_ready.push_back(std::move(slice));
        m_changed.wakeAll();
    }
    QMutexLocker lock(&m_mutex);
    m_finished = true;
    m_changed.wakeAll();
}

#include "print/slicelayout.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QThread>

#include <cmath>

#include "print/reportslices.h"

namespace {

// How many slices may wait laid out for the painting.
const size_t Ahead = 2;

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

} // namespace

PageGeometry::PageGeometry(QPrinter &printer)
    : body(0, 0, printer.width(), printer.height()), margin(int((2 / 2.54) * printer.logicalDpiY()))
{
    const QFont font = QTextDocument().defaultFont();
    pageNumberAt = QPointF(body.width() - margin, body.height() - margin + QFontMetrics(font, &printer).ascent()
                                                      + 5 * printer.logicalDpiY() / 72.0);
}

int PageGeometry::pageOf(qreal y) const { return qMax(0, int(std::ceil(y / body.height())) - 1); }

SliceLayout::SliceLayout(QTextDocument &doc, QPrinter &printer, const PageGeometry &geometry, const Continuation &from)
    : m_geometry(geometry), m_doc(doc)
{
    m_doc.documentLayout()->setPaintDevice(&printer);
    if (from.y > geometry.margin)
        insertSpacer(m_doc, from.y - geometry.margin, from.bottomMargin);
    m_doc.setPageSize(geometry.body.size());
    m_end = m_doc.documentLayout()->documentSize().height() - geometry.margin;
    m_lastPage = geometry.pageOf(m_end);
}

void SliceLayout::paintPage(QPainter &painter, int page) const
{
    const qreal height = m_geometry.body.height();
    const QRectF view(0, page * height, m_geometry.body.width(), height);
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

Continuation SliceLayout::continuation() const
{
    Continuation c;
    c.y = m_end - m_lastPage * m_geometry.body.height();
    // A document ending in a table ends in an empty block after it, whose
    // margin is none.
    c.bottomMargin = m_doc.lastBlock().blockFormat().bottomMargin();
    return c;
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

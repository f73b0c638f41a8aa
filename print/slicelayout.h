#ifndef QUILLSTACK_SLICELAYOUT_H
#define QUILLSTACK_SLICELAYOUT_H

#include <QMutex>
#include <QPointF>
#include <QRectF>
#include <QTextDocument>
#include <QWaitCondition>

#include <deque>
#include <memory>
#include <vector>

#include "print/pageplan.h"

class QPainter;
class QPrinter;
class QTextBlock;
class QTextFrame;
class QTextTable;
class QTextStream;
class QThread;

// Where things go on a printer page, as QTextDocument::print places them for
// a document that has no page size of its own.
struct PageGeometry {
    explicit PageGeometry(QPrinter &printer);

    // The height a page has for the report, between its top and bottom margins.
    qreal contentHeight() const { return body.height() - 2 * margin; }

    QRectF body;
    int margin;
    QPointF pageNumberAt;
};

// A slice of the report read into a document, not laid out yet.
struct ParsedSlice {
    std::unique_ptr<QTextDocument> doc;
    int booksDone = 0; // in the report up to the end of this slice
};

// One slice of the report laid out as one long page of the printer's width,
// cut into the pieces a page may break between: each paragraph outside a
// table, and each row of a table (with the rows that a cell spans). Headings
// are marked, so that they go on with what follows them.
class SliceLayout : public FlowSource
{
public:
    SliceLayout(std::unique_ptr<QTextDocument> doc, QPrinter &printer, const PageGeometry &geometry);

    const std::vector<FlowPiece> &pieces() const override { return m_pieces; }
    qreal contentTop() const override { return m_doc->documentMargin(); }
    std::vector<qreal> breaksInside(const FlowPiece &piece) const override;

    // Paints the band of the slice from `from` to `to` with its top at `at`.
    void paint(QPainter &painter, qreal from, qreal to, qreal at) const;

private:
    void addBlock(const QTextBlock &block);
    void addFrame(QTextFrame *frame);
    void addTable(QTextTable *table);
    void addPiece(qreal top, qreal bottom, qreal spaceAbove, int first, int last, bool heading);

    std::unique_ptr<QTextDocument> m_doc;
    const qreal m_width;
    std::vector<FlowPiece> m_pieces;
};

// Reads and parses the slices of a report in a thread of its own while the
// GUI thread lays out and paints the ones before: parsing is a fifth of the
// work. Laying out stays in the GUI thread, since the fonts a layout holds
// belong to the thread that made it, and the printer needs them to the end.
class SliceReader
{
public:
    SliceReader(QTextStream &in, qreal documentMargin, int sliceChars);
    ~SliceReader();

    // The next slice, in the calling thread; no document at the end.
    ParsedSlice next();

    // The print's own additions to the report's styles: a gap between a
    // label and its value.
    static const char StyleSheet[];

private:
    void read(int sliceChars);

    QTextStream &m_in;
    const qreal m_documentMargin;
    QThread *const m_owner;
    QMutex m_mutex;
    QWaitCondition m_changed;
    std::deque<ParsedSlice> m_ready;
    bool m_finished = false;
    bool m_closing = false;
    std::unique_ptr<QThread> m_thread;
};

#endif // QUILLSTACK_SLICELAYOUT_H

#ifndef QUILLSTACK_SLICELAYOUT_H
#define QUILLSTACK_SLICELAYOUT_H

#include <QMutex>
#include <QPointF>
#include <QRectF>
#include <QTextDocument>
#include <QWaitCondition>

#include <deque>
#include <memory>

class QPainter;
class QPrinter;
class QTextStream;
class QThread;

// Where things go on a printer page, as QTextDocument::print places them for
// a document that has no page size of its own.
struct PageGeometry {
    explicit PageGeometry(QPrinter &printer);

    // The page, counted from 0, that holds the document position `y`.
    int pageOf(qreal y) const;

    QRectF body;
    int margin;
    QPointF pageNumberAt;
};

// Where the previous slice left off on its last page.
struct Continuation {
    qreal y = -1;           // page-relative end of its content; < 0: none
    qreal bottomMargin = 0; // of its last block
};

// A slice of the report read into a document, not laid out yet.
struct ParsedSlice {
    std::unique_ptr<QTextDocument> doc;
    int booksDone = 0; // in the report up to the end of this slice
};

// One slice of the report laid out in pages, going on from where the
// previous slice ended.
class SliceLayout
{
public:
    SliceLayout(QTextDocument &doc, QPrinter &printer, const PageGeometry &geometry, const Continuation &from);

    // The last of the slice's pages that holds anything, counted from the page
    // it starts on.
    int lastPage() const { return m_lastPage; }
    void paintPage(QPainter &painter, int page) const;
    Continuation continuation() const;

private:
    const PageGeometry &m_geometry;
    QTextDocument &m_doc;
    qreal m_end = 0;
    int m_lastPage = 0;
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

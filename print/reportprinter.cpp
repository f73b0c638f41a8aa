#include "print/reportprinter.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <limits>

#include "print/slicelayout.h"

namespace {

// The printer's pages in order, limited to the range the user asked for.
class PageSequence
{
public:
    PageSequence(QPrinter &printer, QPainter &painter, const PageGeometry &geometry)
        : m_printer(printer),
          m_painter(painter),
          m_geometry(geometry),
          m_from(qMax(1, printer.fromPage())),
          m_to(printer.toPage() > 0 ? printer.toPage() : std::numeric_limits<int>::max())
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

// The printer margins QTextDocument::print sets when none are set.
void useDefaultMargins(QPrinter &printer)
{
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    if (margins.isNull())
        printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
}

} // namespace

ReportPrinter::ReportPrinter(QPrinter &printer) : m_printer(printer) {}

ReportPrinter::Outcome ReportPrinter::print(QTextStream &in, int total, const Progress &progress)
{
    useDefaultMargins(m_printer);
    QPainter painter(&m_printer);
    if (!painter.isActive())
        return Failed;
    const PageGeometry geometry(m_printer);
    PageSequence pages(m_printer, painter, geometry);
    SliceReader slices(in, geometry.margin, sliceChars);
    Continuation from;
    int firstPage = 1;
    for (ParsedSlice parsed = slices.next(); parsed.doc; parsed = slices.next()) {
        const SliceLayout slice(*parsed.doc, m_printer, geometry, from);
        from = slice.continuation();
        for (int page = 0; page <= slice.lastPage(); ++page) {
            if (pages.show(firstPage + page))
                slice.paintPage(painter, page);
        }
        firstPage += slice.lastPage();
        if (pages.pastRange(firstPage))
            break;
        if (!progress(parsed.booksDone, total)) {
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

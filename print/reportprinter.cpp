#include "print/reportprinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTextDocument>

#include <limits>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cstdio>
#endif

#include "print/pageplan.h"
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

    // Begins page `number`, the one after the last; false when it lies outside
    // the range or the printer takes no new page.
    bool show(int number)
    {
        if (number < m_from || number > m_to)
            return false;
        if (m_shown > 0 && !m_printer.newPage()) {
            m_failed = true;
            return false;
        }
        m_shown = number;
        paintNumber(number);
        return true;
    }

    bool pastRange(int number) const { return number > m_to; }
    bool failed() const { return m_failed; }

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
    bool m_failed = false;
};

// The printer margins QTextDocument::print sets when none are set.
void useDefaultMargins(QPrinter &printer)
{
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    if (margins.isNull())
        printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
}

// Puts `from` in the place of `to` in one step: `to` is either the old file or
// the new one, never missing or half written.
bool replaceFile(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
           != 0;
#else
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

// A print into a file goes into a new file beside it, which takes the file's
// place only once the print is whole: a cancelled or failed print leaves the
// file the user had exactly as it was. A print to a printer queue goes there.
class PrintTarget
{
public:
    explicit PrintTarget(QPrinter &printer) : m_printer(printer), m_chosen(printer.outputFileName())
    {
        if (m_chosen.isEmpty())
            return;
        const QFileInfo chosen(m_chosen);
        // Through a link, the file it leads to is the one replaced.
        m_target = chosen.exists() ? chosen.canonicalFilePath() : chosen.absoluteFilePath();
        const QFileInfo target(m_target);
        for (int attempt = 0; attempt < 8 && m_part.isEmpty(); ++attempt) {
            // Hidden, and not ending in .pdf, which would change the printer's format.
            const QString name =
                target.dir().filePath(QStringLiteral(".%1.%2.part")
                                          .arg(target.fileName())
                                          .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
            QFile part(name);
            if (part.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                m_part = name;
            else if (!part.exists())
                break; // the folder takes no new file
        }
        if (m_part.isEmpty())
            return;
        if (target.exists()) {
            const QFileDevice::Permissions kept =
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
                | QFileDevice::ExeOther;
            QFile::setPermissions(m_part, target.permissions() & kept);
        }
        m_printer.setOutputFileName(m_part);
    }

    // False when there is no file to print into.
    bool ready() const { return m_chosen.isEmpty() || !m_part.isEmpty(); }

    // Once the printer is done with the file.
    ReportPrinter::Outcome finish(ReportPrinter::Outcome outcome)
    {
        if (m_part.isEmpty())
            return ready() ? outcome : ReportPrinter::Failed;
        m_printer.setOutputFileName(m_chosen);
        if (outcome == ReportPrinter::Printed && replaceFile(m_part, m_target))
            return outcome;
        QFile::remove(m_part);
        return outcome == ReportPrinter::Printed ? ReportPrinter::Failed : outcome;
    }

private:
    QPrinter &m_printer;
    const QString m_chosen;
    QString m_target;
    QString m_part;
};

} // namespace

ReportPrinter::ReportPrinter(QPrinter &printer) : m_printer(printer) {}

ReportPrinter::Outcome ReportPrinter::print(QTextStream &in, int total, const Progress &progress)
{
    useDefaultMargins(m_printer);
    PrintTarget target(m_printer);
    if (!target.ready())
        return target.finish(Failed);
    return target.finish(printPages(in, total, progress));
}

ReportPrinter::Outcome ReportPrinter::printPages(QTextStream &in, int total, const Progress &progress)
{
    QPainter painter(&m_printer);
    if (!painter.isActive())
        return Failed;
    const PageGeometry geometry(m_printer);
    PageSequence pages(m_printer, painter, geometry);
    PagePlan plan(geometry.contentHeight());
    int planned = 0;
    // Paints each page as soon as its plan is complete.
    auto paintPlanned = [&] {
        while (plan.hasPage()) {
            const PagePlan::Page page = plan.takePage();
            if (!pages.show(++planned))
                continue;
            for (const PagePlan::Band &band : page) {
                // Every source of the plan is a slice of this print.
                static_cast<const SliceLayout &>(*band.source)
                    .paint(painter, band.from, band.to, geometry.margin + band.at);
            }
        }
        return !pages.failed();
    };

    SliceReader slices(in, geometry.margin, sliceChars);
    bool whole = true;
    for (ParsedSlice parsed = slices.next(); parsed.doc; parsed = slices.next()) {
        plan.add(std::make_shared<SliceLayout>(std::move(parsed.doc), m_printer, geometry));
        if (!paintPlanned())
            return Failed;
        if (pages.pastRange(planned + 1)) {
            // What is left would print on pages after the range.
            whole = false;
            break;
        }
        if (!progress(parsed.booksDone, total)) {
            m_printer.abort();
            painter.end();
            return Cancelled;
        }
    }
    if (whole) {
        plan.finish();
        if (!paintPlanned())
            return Failed;
        // A report with nothing in it still prints its one page.
        if (planned == 0)
            pages.show(1);
    }
    if (!painter.end() || m_printer.printerState() == QPrinter::Error)
        return Failed;
    return Printed;
}

#ifndef QUILLSTACK_REPORTPRINTER_H
#define QUILLSTACK_REPORTPRINTER_H

#include <functional>

class QPrinter;
class QTextStream;

// Prints an HTML report on a printer with the page size, margins and page
// numbers of QTextDocument::print, but laid out and painted a slice of the
// report at a time: one document for a whole catalogue costs time that grows
// faster than the report and memory that grows with it. Pages break between
// the rows of a table, never inside one that fits on a page, and a heading
// goes on the page of what follows it. A print into a file replaces the file
// only when it is whole.
class ReportPrinter
{
public:
    enum Outcome { Printed, Cancelled, Failed };
    // Told the books printed so far and in all; returns false to stop.
    using Progress = std::function<bool(int done, int total)>;

    // Characters of HTML per slice; a slice ends at the first heading after them.
    static inline int sliceChars = 48 * 1024;

    explicit ReportPrinter(QPrinter &printer);

    // Reads the report from `in`; `total` is the count of its books.
    Outcome print(QTextStream &in, int total, const Progress &progress);

private:
    Outcome printPages(QTextStream &in, int total, const Progress &progress);

    QPrinter &m_printer;
};

#endif // QUILLSTACK_REPORTPRINTER_H

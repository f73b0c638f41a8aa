#ifndef QUILLSTACK_REPORTPRINTER_H
#define QUILLSTACK_REPORTPRINTER_H

#include <functional>

class QPrinter;
class QTextStream;

// Prints an HTML report on a printer as QTextDocument::print would print it
// whole, page size, margins and page numbers alike, but laid out and painted
// a slice of the report at a time. One document for a whole catalogue costs
// time that grows faster than the report and memory that grows with it.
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
    QPrinter &m_printer;
};

#endif // QUILLSTACK_REPORTPRINTER_H

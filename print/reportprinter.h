#ifndef QUILLSTACK_REPORTPRINTER_H
#define QUILLSTACK_REPORTPRINTER_H

#include <QString>

#include <functional>

class QPrinter;
class QTextStream;

// Cuts an HTML report, as it is read, into slices that each start at a top-level
// heading, so each slice can be laid out alone. Every slice after the first
// gets the report's head again, for its styles.
class ReportSlices
{
public:
    ReportSlices(QTextStream &in, int sliceChars);

    // The next slice, or false when the report is used up.
    bool next(QString &slice);
    // Books begun in the slices handed out so far.
    int books() const { return m_books; }

    // Counts the books of a whole report without keeping it.
    static int countBooks(QTextStream &in);

private:
    bool readMore();
    bool needs(int from, int count);
    bool startsWith(int at, QLatin1String text) const;
    void takeHead();
    bool isSectionHeading(int at) const;
    bool skipComment(int &at);
    void noteTag(int at);

    QTextStream &m_in;
    const int m_sliceChars;
    QString m_buffer;  // from where the next slice begins
    QString m_head;
    int m_scan = 0;    // where scanning goes on in the buffer
    int m_tableDepth = 0;
    int m_books = 0;
    int m_sliceBooks = 0;      // begun in the slice being scanned
    int m_nextSliceBooks = 0;  // begun at the heading it is cut before
    bool m_sliceHasHeading = false;
    bool m_firstSlice = true;
    bool m_headTaken = false;
    bool m_inComment = false;
    bool m_atEnd = false;
};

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

#ifndef QUILLSTACK_REPORTSLICES_H
#define QUILLSTACK_REPORTSLICES_H

#include <QString>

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
    QString m_buffer; // from where the next slice begins
    QString m_head;
    int m_scan = 0; // where scanning goes on in the buffer
    int m_tableDepth = 0;
    int m_books = 0;
    int m_sliceBooks = 0;     // begun in the slice being scanned
    int m_nextSliceBooks = 0; // begun at the heading it is cut before
    bool m_sliceHasHeading = false;
    bool m_firstSlice = true;
    bool m_headTaken = false;
    bool m_inComment = false;
    bool m_atEnd = false;
};

#endif // QUILLSTACK_REPORTSLICES_H

#ifndef QUILLSTACK_REPORT_H
#define QUILLSTACK_REPORT_H

#include "catalogue/outcome.h"

class QString;
class QTextStream;

// The report file, in the working directory.
inline constexpr char ReportFileName[] = "wydruk.html";

// What the print dialog asks for.
struct ReportChoices {
    enum Scope { CurrentBook, AllBooks };
    Scope scope = CurrentBook;
    bool authors = false;
    bool editions = false;
    bool borrows = false;
};

// Streams the HTML report of the book `recAkt` (or of every book) to `out`,
// reading the catalogue itself. Knows nothing of files or printers.
class ReportWriter
{
public:
    ReportWriter(QTextStream &out, const ReportChoices &choices);

    // NotOpen when the report must not be printed: the catalogue did not
    // open for a current-book report, which then holds only the head.
    Outcome write(int recAkt);

private:
    QTextStream &m_out;
    ReportChoices m_choices;
};

// Writes the report into the file `fileName` in place of any earlier one: the
// old file is removed, and the new one written afresh in text mode. Ok when
// the report was written in full and may be printed; Failed, with the file's
// error, when it could not be.
Outcome writeReportFile(const QString &fileName, const ReportChoices &choices, int recAkt);

#endif // QUILLSTACK_REPORT_H

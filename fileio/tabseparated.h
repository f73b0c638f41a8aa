#ifndef QUILLSTACK_FILEIO_TABSEPARATED_H
#define QUILLSTACK_FILEIO_TABSEPARATED_H

#include <QByteArray>

#include "fileio/csvtext.h"

// Tab-separated records, one a line, as LibraryThing exports them. A field
// may also be quoted the way spreadsheets save such files: it then starts
// with a quote, ends at the next lone quote, may hold tabs and line breaks,
// and writes a quote inside as two. A quote anywhere else is a character of
// its field.
namespace TabSeparated {

// Reads UTF-8 records; the first is the header, and every record must have
// as many fields as it. Blank lines are passed over.
Outcome read(const QByteArray &utf8, const Csv::RecordSink &sink);

} // namespace TabSeparated

#endif // QUILLSTACK_FILEIO_TABSEPARATED_H

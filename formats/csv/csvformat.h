#ifndef QUILLSTACK_FORMATS_CSV_CSVFORMAT_H
#define QUILLSTACK_FORMATS_CSV_CSVFORMAT_H

#include <QByteArray>
#include <QStringList>

#include "formats/exportformat.h"
#include "formats/fileformat.h"

// The spreadsheet file this program writes and reads: one row per book.
namespace CsvBooks {

// The file's own names: the column of ids, the column of authors' names
// and what joins those names.
extern const QString AuthorSeparator;
extern const char IdColumn[];
extern const char AuthorsColumn[];

// Reads the file CsvWriter writes; its header may hold any of those columns,
// in any order.
Outcome read(const QByteArray &data, const BookSink &sink);

// --bom, which starts a CSV export with the byte order mark.
extern const FormatOption BomOption;
// --separator, the character between the fields of a CSV export: ",", ";"
// or tab.
extern const FormatOption SeparatorOption;
// The character a value of --separator names; an empty value is the comma.
char separator(const QString &value);

// Read and written.
extern const FileFormat Format;

} // namespace CsvBooks

// The spreadsheet file: a header, then one row per book with its id, the
// eighteen fields and the authors' names joined by "; ". Lists other than the
// authors' names, and NULL, do not fit a table. With `bom`, the file starts
// with the byte order mark spreadsheet programs look for to read UTF-8.
// Every field is quoted, so a field holding the separator stays one field.
class CsvWriter : public ExportFormat
{
public:
    explicit CsvWriter(bool bom = false, char separator = ',') : m_bom(bom), m_separator(separator) {}
    static QStringList header();

    void begin(QByteArray &out) override;
    void beginBook(QByteArray &out, qint64 id, const TextView *fields) override;
    void row(QByteArray &out, RowKind kind, const TextView *values) override;
    void endBook(QByteArray &out) override;
    void end(QByteArray &) override {}

private:
    bool m_bom;
    char m_separator;
    QByteArray m_authors;
    bool m_hasAuthor = false;
};

#endif // QUILLSTACK_FORMATS_CSV_CSVFORMAT_H

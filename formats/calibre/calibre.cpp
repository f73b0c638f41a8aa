/*
 * Turns a calibre CSV catalog into book records. read() runs the CSV parser with a Reader, which
 * takes the first record as the header, notes where each column stands and makes a book of each
 * later record for the sink. Cells that hold something the book has no place for are named in its
 * leftBehind. looksLike() judges a file by its header line alone, apart from the Reader.
 */
#include "formats/calibre/calibre.h"

#include "bookrules/bookbuilder.h"
#include "fileio/csvtext.h"
#include "fileio/htmltext.h"
#include "fileio/textencoding.h"

namespace Calibre {

namespace {

using namespace BookBuilder;

// Without a title and the authors a file is not a catalog of books; the
// other columns are there when the user chose them.
const char *const Required[] = {"title", "authors"};

// The columns a book is made of.
const char *const Used[] = {"title",     "authors", "comments",  "isbn", "identifiers",
                            "languages", "pubdate", "publisher", "tags", "series_index"};

// calibre's record numbers, sort forms made from the title and authors, and
// the name of the library the catalog came from: nothing of a book is lost
// without them.
const char *const Ignored[] = {"id", "uuid", "title_sort", "author_sort", "library_name"};

// Names only calibre's header has, among those it always writes unless told
// otherwise.
const char *const Marks[] = {"author_sort", "title_sort", "uuid", "library_name", "identifiers"};

// A rough split for looksLike() alone: quotes are dropped and each comma divides, which is enough
// for plain field names. Trimming takes off the carriage return of a CRLF line, so
// "title","authors" gives title and authors. Text without a line break is taken whole.
QStringList headerNames(const QByteArray &utf8)
{
    const int end = utf8.indexOf('\n');
    QString line = QString::fromUtf8(utf8.left(end < 0 ? utf8.size() : end)).trimmed();
    line.remove(QLatin1Char('"'));
    return line.split(QLatin1Char(','));
}

// "1988-03-22T00:00:00+00:00" gives 1988; year 101 is calibre's "unknown".
QString yearOf(const QString &pubdate)
{
    const QString year = pubdate.left(4);
    if (year.size() < 4 || year == QLatin1String("0101"))
        return QString();
    // A date in another order fails here: "22/3/1988" starts with "22/3", so no year is guessed
    // from it.
    for (const QChar c : year) {
        if (!c.isDigit())
            return QString();
    }
    return year;
}

// Holds the header from one record to the next, so one Reader serves one file, with its records in
// order.
class Reader
{
public:
    // Keeps a reference to the sink, which must outlive the Reader.
    Reader(const BookSink &sink, bool checkValues) : m_sink(sink), m_checkValues(checkValues) {}

    Outcome record(const QStringList &cells, int line, qint64 offset)
    {
        // No names yet means that this is the first record, so it is the header and yields no
        // book.
        if (m_header.names.isEmpty())
            return header(cells, line);
        if (m_checkValues) {
            if (Outcome fault = unstorable(cells, line); !fault.ok())
                return fault;
        }
        BookRecord book = blank(line, offset);
        // An index below 0 stands for a column the header lacks and reads as empty, so optional
        // columns need no test of their own. Otherwise the record must be as long as the header.
        auto cell = [&](int column) { return column < 0 ? QString() : cells[column]; };
        auto set = [&](BookField field, const QString &value) { book.field(field) = textValue(value); };
        set(BookField::Title, cell(m_title));
        set(BookField::Publisher, cell(m_publisher));
        set(BookField::Description, htmlToText(cell(m_comments)));
        set(BookField::Genre, splitList(cell(m_tags), QStringLiteral(",")).join(QLatin1String("; ")));
        set(BookField::PublicationLanguage,
            splitList(cell(m_languages), QStringLiteral(",")).join(QLatin1String("; ")));
        const QString pubdate = cell(m_pubdate).trimmed();
        const QString year = yearOf(pubdate);
        set(BookField::PublicationDate, year);
        // Only a date that says something and gave no year is reported; an empty one or calibre's
        // "unknown" loses nothing.
        if (year.isEmpty() && !pubdate.isEmpty() && !pubdate.startsWith(QLatin1String("0101")))
            book.leftBehind << m_header.names[m_pubdate];

        // The isbn column, else the isbn: entry of the identifiers; the
        // identifiers of other sites stay behind.
        QString isbn = cell(m_isbn).trimmed();
        for (const QString &entry : splitList(cell(m_identifiers), QStringLiteral(","))) {
            // With an empty isbn column, "isbn:123,doi:10/x" gives the ISBN 123, the five
            // characters of the prefix cut off, and reports the identifiers column for the doi
            // entry. A filled isbn column takes precedence.
            if (entry.startsWith(QLatin1String("isbn:"), Qt::CaseInsensitive)) {
                if (isbn.isEmpty())
                    isbn = entry.mid(5).trimmed();
            } else {
                book.leftBehind << m_header.names[m_identifiers];
            }
        }
        set(BookField::Isbn, isbn);

        // The spaces belong to the separator, so "R&D Team" stays one author.
        for (const QString &name : splitList(cell(m_authors), QStringLiteral(" & ")))
            addAuthor(book, name);
        // A book in no series still has an index of 1.
        if (m_series >= 0 && !cell(m_series).trimmed().isEmpty() && m_seriesIndex >= 0
            && !cell(m_seriesIndex).trimmed().isEmpty())
            book.leftBehind << m_header.names[m_seriesIndex];
        // A series name is reported here, as `series` is not among the columns in Used.
        // `series_index` is among them, so its report comes from the test above instead.
        for (int column : m_unmapped) {
            if (!cells[column].trimmed().isEmpty())
                book.leftBehind << m_header.names[column];
        }
        return handOver(m_sink, book);
    }

private:
    Outcome header(const QStringList &names, int line)
    {
        // Storing the names is also what marks the header as read for record().
        m_header = Header(names);
        if (Outcome fault = m_header.check(Required, int(std::size(Required)), line); !fault.ok())
            return fault;
        // Worked out once here, so that each record only visits the columns that may have
        // something to report.
        m_unmapped = m_header.columnsOutside(Used, Ignored);
        m_title = m_header["title"];
        m_authors = m_header["authors"];
        m_comments = m_header["comments"];
        m_isbn = m_header["isbn"];
        m_identifiers = m_header["identifiers"];
        m_languages = m_header["languages"];
        m_pubdate = m_header["pubdate"];
        m_publisher = m_header["publisher"];
        m_tags = m_header["tags"];
        m_series = m_header["series"];
        m_seriesIndex = m_header["series_index"];
        return Outcome::done();
    }

    const BookSink &m_sink;
    const bool m_checkValues;
    Header m_header;
    QVector<int> m_unmapped;
    // -1 until header() finds the column.
    int m_title = -1, m_authors = -1, m_comments = -1, m_isbn = -1, m_identifiers = -1, m_languages = -1;
    int m_pubdate = -1, m_publisher = -1, m_tags = -1, m_series = -1, m_seriesIndex = -1;
};

} // namespace

// Title and authors alone could head any book list, so one of the Marks is needed too:
// "title,authors,uuid" passes, "id,title,authors" does not. Names are compared with their case,
// and "Title" does not match.
bool looksLike(const QByteArray &utf8)
{
    const QStringList names = headerNames(utf8);
    if (!names.contains(QLatin1String("title")) || !names.contains(QLatin1String("authors")))
        return false;
    for (const char *mark : Marks) {
        if (names.contains(QLatin1String(mark)))
            return true;
    }
    return false;
}

Outcome read(const QByteArray &utf8, const BookSink &sink)
{
    // The whole text is checked once for anything unstorable; only if it may hold some does the
    // Reader go through the cells of each record.
    Reader reader(sink, mayHoldUnstorable(utf8));
    return Csv::read(
        utf8, [&](const QStringList &cells, int line, qint64 offset) { return reader.record(cells, line, offset); });
}

// Has no writer, as the format is only read. The lambda drops the context, which read() has no use
// for. Just the address of the encoding option is taken, so it does not matter which of the two
// objects is initialised first.
const FileFormat Format = [] {
    FileFormat f;
    f.name = "calibre";
    f.help = QT_TRANSLATE_NOOP("DataTool", "calibre's CSV catalog");
    f.evidence = Evidence::Header;
    f.looksLike = looksLike;
    f.read = [](const QByteArray &utf8, const BookSink &sink, ReadContext &) { return read(utf8, sink); };
    f.readOptions = {&TextEncoding::Option};
    return f;
}();

} // namespace Calibre

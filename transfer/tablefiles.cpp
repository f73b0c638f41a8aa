/*
 * Reads books from two CSV layouts, the catalogue's own and a Goodreads export, and writes the
 * first of them. Both readers give Csv::read a callback that keeps state between records: the
 * first record settles where the columns sit, and later ones become a BookRecord handed to the
 * sink. The FileFormat constants tie the readers, the writer and their options together. CsvWriter
 * needs its calls in order, begin once and then beginBook, row and endBook for each book, because
 * the authors are gathered between the last three.
 */
#include "transfer/tablefiles.h"

#include <QHash>

#include "catalogue/catalogdb.h"
#include "transfer/bookbuilder.h"
#include "transfer/csvformat.h"
#include "transfer/exportformat.h"
#include "transfer/isbn.h"
#include "transfer/shelves.h"
#include "transfer/textencoding.h"

namespace TableFiles {

// CsvWriter joins names with this and readCsv splits on it, so both must go on using the same
// text.
const QString AuthorSeparator = QStringLiteral("; ");
const char IdColumn[] = "id";
const char AuthorsColumn[] = "authors";

namespace {

// Gives an error for the first value that cannot be stored, or nothing when all can. Both readers
// ask before they build a book, so a bad value is refused even in a column that would only be left
// behind, or in a book its shelves would leave out.
std::optional<InputError> unstorable(const QStringList &fields, int line)
{
    for (const QString &f : fields) {
        if (!CatalogDb::storable(f))
            return InputError{line, QString(),
                              QStringLiteral("a value holds characters the catalogue cannot store exactly "
                                             "(an unpaired surrogate, U+FFFE or U+FFFF)")};
    }
    return std::nullopt;
}

// The row gets the full number of text columns its kind has: the name goes first and the rest are
// empty strings.
void addAuthor(BookRecord &book, const QString &name)
{
    RowValues row(rowKindInfo(RowKind::Authors).textColumns.count, QStringLiteral(""));
    row[0] = textValue(name);
    book.rowsOf(RowKind::Authors).append(row);
}

// Where each wanted column sits in a header; the first missing one when any is.
struct ColumnIndex {
    QHash<QString, int> at;

    // Gives -1 for a column the header lacks, so a caller must test an optional column before
    // using the result as an index. Names must match exactly, case included.
    int operator[](const char *name) const { return at.value(QLatin1String(name), -1); }
};

// A name that appears twice keeps its last position, since insert replaces the earlier one.
ColumnIndex indexHeader(const QStringList &header)
{
    ColumnIndex index;
    for (int i = 0; i < header.size(); ++i)
        index.at.insert(header[i], i);
    return index;
}

// Goodreads writes ISBNs as spreadsheet formulas, ="0439023483", so that no
// spreadsheet drops their leading zeros.
QString unwrapFormula(const QString &cell)
{
    // The length test keeps out a lone =" whose one quote would serve as both opening and closing.
    // For ="0439023483", 13 characters long, mid(2, 10) gives the ten digits; ="" gives an empty
    // string.
    if (cell.startsWith(QLatin1String("=\"")) && cell.endsWith(QLatin1Char('"')) && cell.size() >= 3)
        return cell.mid(2, cell.size() - 3);
    return cell;
}

} // namespace

ReadResult readCsv(const QByteArray &data, const BookSink &sink)
{
    QVector<int> columnOfField; // the book column of each field, -1 for id, -2 for authors
    return Csv::read(data, [&](const QStringList &fields, int line, qint64 offset) -> std::optional<InputError> {
        // The table is empty only until the header has been taken in, which is how the callback
        // tells the header from a book.
        if (columnOfField.isEmpty()) {
            for (const QString &name : fields) {
                // Spreadsheets like capitals in headers; names are matched in any case.
                auto is = [&name](const char *key) {
                    return name.compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
                };
                // Here -3 means not matched yet; the loop below runs only in that case and stops
                // at the first key that fits.
                int column = is(IdColumn) ? -1 : is(AuthorsColumn) ? -2 : -3;
                for (int c = 0; column == -3 && c < BookColumnCount; ++c) {
                    if (is(BookColumns[c].key))
                        column = c;
                }
                if (column == -3)
                    return InputError{line, QString(), QStringLiteral("unknown column \"%1\"").arg(name)};
                // Compares the resolved column rather than the spelling, so "id" and "ID" in one
                // header count as a repeat.
                if (columnOfField.contains(column))
                    return InputError{line, QString(), QStringLiteral("the column \"%1\" appears twice").arg(name)};
                columnOfField << column;
            }
            return std::nullopt;
        }
        if (auto error = unstorable(fields, line))
            return error;
        BookRecord book = BookBuilder::blank(line, offset);
        for (int i = 0; i < fields.size(); ++i) {
            const int column = columnOfField[i];
            // An id, -1, meets neither branch and is dropped. An empty authors cell is skipped
            // because split would turn it into one author with an empty name.
            if (column >= 0) {
                book.fields[column] = textValue(fields[i]);
            } else if (column == -2 && !fields[i].isEmpty()) {
                for (const QString &name : fields[i].split(AuthorSeparator))
                    addAuthor(book, name);
            }
        }
        // When the sink declines a book, the blank InputError stands for that refusal, with no
        // message of its own.
        return sink(book) ? std::nullopt : std::optional<InputError>(InputError{});
    });
}

const char GoodreadsHeader[] =
    "Book Id,Title,Author,Author l-f,Additional Authors,ISBN,ISBN13,My Rating,Average Rating,Publisher,Binding,"
    "Number of Pages,Year Published,Original Publication Year,Date Read,Date Added,Bookshelves,Bookshelves with "
    "positions,Exclusive Shelf,My Review,Spoiler,Private Notes,Read Count,Owned Copies";

bool looksLikeGoodreads(const QByteArray &data)
{
    // Only the start is copied, after stepping over a three-byte byte order mark. The text sought
    // is 21 bytes long, so 64 are ample, and its final comma makes sure that Author is a whole
    // column name.
    const QByteArray start = data.startsWith("\xEF\xBB\xBF") ? data.mid(3, 64) : data.left(64);
    return start.startsWith("Book Id,Title,Author,");
}

ReadResult readGoodreads(const QByteArray &data, const BookSink &sink)
{
    ShelfFilter everyShelf;
    return readGoodreads(data, sink, everyShelf);
}

ReadResult readGoodreads(const QByteArray &data, const BookSink &sink, ShelfFilter &shelves)
{
    // Each mapped column and the book field it fills.
    static const std::pair<const char *, BookField> FieldColumns[] = {
        {"Title", BookField::Title},
        {"Owned Copies", BookField::Amount},
        {"Year Published", BookField::PublicationDate},
        {"Publisher", BookField::Publisher},
        {"My Review", BookField::Description},
        {"Number of Pages", BookField::PageCount},
        {"Binding", BookField::Binding},
    };
    // Holds every column that is looked up below without a test for -1, those of FieldColumns
    // among them. A column added there must be added here too.
    static const char *const Required[] = {
        "Title",   "Author",          "Additional Authors", "ISBN",         "ISBN13",   "Publisher",
        "Binding", "Number of Pages", "Year Published",     "Owned Copies", "My Review"};
    // Goodreads' own record number, and columns made from others: nothing
    // of a book is lost without them.
    static const char *const Ignored[] = {"Book Id", "Author l-f", "Bookshelves with positions"};
    // Where Goodreads writes 0 for "none".
    static const char *const ZeroIsNone[] = {"My Rating", "Read Count"};
    ColumnIndex columns;
    QStringList names;
    // This and zeroIsNone run in step: entry i of each describes the same header column, one that
    // is neither required nor ignored.
    QVector<int> unmapped;
    QVector<bool> zeroIsNone;
    // Goodreads leaves some formula cells unquoted, as in ,="",="0441172717",
    // which strict RFC 4180 refuses.
    return Csv::read(
        data,
        [&](const QStringList &fields, int line, qint64 offset) -> std::optional<InputError> {
            if (columns.at.isEmpty()) {
                columns = indexHeader(fields);
                names = fields;
                for (const char *name : Required) {
                    if (columns[name] < 0)
                        return InputError{line, QString(),
                                          QStringLiteral("the column \"%1\" is missing").arg(QLatin1String(name))};
                }
                for (int i = 0; i < fields.size(); ++i) {
                    bool known = false;
                    for (const char *name : Required)
                        known = known || fields[i] == QLatin1String(name);
                    for (const char *name : Ignored)
                        known = known || fields[i] == QLatin1String(name);
                    // Unlike in readCsv, an unknown column is no error; its place is kept so that
                    // its values can be reported. Bookshelves and Exclusive Shelf land here too,
                    // although the filter reads them.
                    if (!known) {
                        unmapped << i;
                        bool zero = false;
                        for (const char *name : ZeroIsNone)
                            zero = zero || fields[i] == QLatin1String(name);
                        zeroIsNone << zero;
                    }
                }
                return std::nullopt;
            }
            if (auto error = unstorable(fields, line))
                return error;
            // Both shelf columns are optional. The exclusive shelf is added without a check for
            // repeats, so it may stand in the list twice.
            QStringList bookShelves;
            if (columns["Bookshelves"] >= 0)
                bookShelves = ShelfFilter::split(fields[columns["Bookshelves"]]);
            if (columns["Exclusive Shelf"] >= 0 && !fields[columns["Exclusive Shelf"]].trimmed().isEmpty())
                bookShelves << fields[columns["Exclusive Shelf"]].trimmed();
            // Returning no error moves on to the next record, and the sink never sees this book.
            if (shelves.leavesOut(bookShelves))
                return std::nullopt;
            BookRecord book = BookBuilder::blank(line, offset);
            for (const auto &[name, field] : FieldColumns)
                book.field(field) = textValue(fields[columns[name]]);
            const QString isbn10 = unwrapFormula(fields[columns["ISBN"]]);
            const QString isbn13 = unwrapFormula(fields[columns["ISBN13"]]);
            // The ISBN-13 wins when both are given; the ISBN-10 is used only when the other cell
            // unwraps to nothing.
            book.field(BookField::Isbn) = textValue(isbn13.isEmpty() ? isbn10 : isbn13);
            // The ISBN-10 of the same book is no loss; another book's is.
            if (!isbn13.isEmpty() && !isbn10.isEmpty() && Isbn::matchKey(isbn10) != Isbn::matchKey(isbn13))
                book.leftBehind << names[columns["ISBN"]];
            // The main author comes first, then the others in their order: "A" with "B, C" gives
            // three rows. An empty Additional Authors cell splits into one empty name, which the
            // test below drops.
            QStringList authors{fields[columns["Author"]]};
            authors += fields[columns["Additional Authors"]].split(QLatin1Char(','));
            for (const QString &name : authors) {
                if (!name.trimmed().isEmpty())
                    addAuthor(book, name.trimmed());
            }
            // Records the column's name, not the value. A "0" under My Rating is passed over,
            // while a "0" under Average Rating is reported.
            for (int i = 0; i < unmapped.size(); ++i) {
                const QString value = fields[unmapped[i]].trimmed();
                if (!value.isEmpty() && !(zeroIsNone[i] && value == QLatin1String("0")))
                    book.leftBehind << names[unmapped[i]];
            }
            return sink(book) ? std::nullopt : std::optional<InputError>(InputError{});
        },
        Csv::Dialect::BareFormulaCells);
}

const FormatOption BomOption = {
    "bom", nullptr, "start the CSV file with the byte order mark that spreadsheet programs need to read it as UTF-8",
    false, nullptr, "--bom is for --format csv"};

// Built once at program start. Only the address of TextEncoding::Option is taken, so it need not
// have been initialized by then.
const FileFormat CsvFormat = [] {
    FileFormat f;
    f.name = "csv";
    f.help = "a spreadsheet: one row per book with its id, the 18 fields and the authors' names joined by \"; \"; "
             "read by the names of its header, in any order";
    f.evidence = Evidence::Otherwise;
    f.read = [](const QByteArray &data, const BookSink &sink, ReadContext &) { return readCsv(data, sink); };
    f.readOptions = {&TextEncoding::Option};
    f.makeWriter = [](const FormatOptions &options) -> std::unique_ptr<ExportFormat> {
        return std::make_unique<CsvWriter>(options.isSet(BomOption));
    };
    f.writeOptions = {&BomOption};
    return f;
}();

// Has no makeWriter, so this format is for reading only. The filter is passed on by reference from
// the context, so the reader works on the caller's own.
const FileFormat GoodreadsFormat = [] {
    FileFormat f;
    f.name = "goodreads";
    f.help = "a Goodreads library export";
    f.evidence = Evidence::Header;
    f.looksLike = looksLikeGoodreads;
    f.read = [](const QByteArray &data, const BookSink &sink, ReadContext &context) {
        return readGoodreads(data, sink, context.shelves);
    };
    f.readOptions = {&TextEncoding::Option, &ShelfFilter::Option};
    return f;
}();

} // namespace TableFiles

// The order here must match what beginBook and endBook write: the id, the book columns, then the
// authors.
QStringList CsvWriter::header()
{
    QStringList names{QLatin1String(TableFiles::IdColumn)};
    for (const CatalogColumn &c : CatalogColumns{BookColumns, BookColumnCount})
        names << QLatin1String(c.key);
    return names << QLatin1String(TableFiles::AuthorsColumn);
}

void CsvWriter::begin(QByteArray &out)
{
    if (m_bom)
        out += "\xEF\xBB\xBF";
    const QStringList names = header();
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray name = names[i].toUtf8();
        // The last argument is true only for the first field of a record, as in beginBook, where
        // the id takes that place.
        Csv::appendField(out, name.constData(), int(name.size()), i == 0);
    }
    Csv::endRecord(out);
}

// Leaves the record open for endBook to finish. fields must hold BookColumnCount views in the
// order of BookColumns.
void CsvWriter::beginBook(QByteArray &out, qint64 id, const TextView *fields)
{
    const QByteArray number = QByteArray::number(id);
    Csv::appendField(out, number.constData(), int(number.size()), true);
    for (int c = 0; c < BookColumnCount; ++c)
        Csv::appendField(out, fields[c].data, fields[c].size, false);
    m_authors.clear();
    m_hasAuthor = false;
}

void CsvWriter::row(QByteArray &, RowKind kind, const TextView *values)
{
    // A row without a name adds no name, as the form shows no name for it.
    if (kind != RowKind::Authors || values[0].null)
        return;
    // A flag is kept because an empty m_authors does not prove that no name came: an empty name
    // followed by "B" gives "; B".
    if (m_hasAuthor)
        m_authors += TableFiles::AuthorSeparator.toUtf8();
    m_authors.append(values[0].data, values[0].size);
    m_hasAuthor = true;
}

// The authors field is written even when there are none, so each record has as many fields as the
// header.
void CsvWriter::endBook(QByteArray &out)
{
    Csv::appendField(out, m_authors.constData(), int(m_authors.size()), false);
    Csv::endRecord(out);
}

#include "formats/goodreads/goodreads.h"

#include "bookrules/bookbuilder.h"
#include "bookrules/isbn.h"
#include "bookrules/shelves.h"
#include "fileio/csvtext.h"
#include "fileio/textencoding.h"

namespace Goodreads {

namespace {

// Goodreads writes ISBNs as spreadsheet formulas, ="0439023483", so that no
// spreadsheet drops their leading zeros.
QString unwrapFormula(const QString &cell)
{
    if (cell.startsWith(QLatin1String("=\"")) && cell.endsWith(QLatin1Char('"')) && cell.size() >= 3)
        return cell.mid(2, cell.size() - 3);
    return cell;
}

} // namespace

const char Header[] =
    "Book Id,Title,Author,Author l-f,Additional Authors,ISBN,ISBN13,My Rating,Average Rating,Publisher,Binding,"
    "Number of Pages,Year Published,Original Publication Year,Date Read,Date Added,Bookshelves,Bookshelves with "
    "positions,Exclusive Shelf,My Review,Spoiler,Private Notes,Read Count,Owned Copies";

bool looksLike(const QByteArray &data)
{
    const QByteArray start = data.startsWith("\xEF\xBB\xBF") ? data.mid(3, 64) : data.left(64);
    return start.startsWith("Book Id,Title,Author,");
}

Outcome read(const QByteArray &data, const BookSink &sink)
{
    ShelfFilter everyShelf;
    return read(data, sink, everyShelf);
}

Outcome read(const QByteArray &data, const BookSink &sink, ShelfFilter &shelves)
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
    static const char *const Required[] = {
        "Title",   "Author",          "Additional Authors", "ISBN",         "ISBN13",   "Publisher",
        "Binding", "Number of Pages", "Year Published",     "Owned Copies", "My Review"};
    // Goodreads' own record number, and columns made from others: nothing
    // of a book is lost without them.
    static const char *const Ignored[] = {"Book Id", "Author l-f", "Bookshelves with positions"};
    // Where Goodreads writes 0 for "none".
    static const char *const ZeroIsNone[] = {"My Rating", "Read Count"};
    BookBuilder::Header columns;
    QVector<int> unmapped;
    QVector<bool> zeroIsNone;
    // Goodreads leaves some formula cells unquoted, as in ,="",="0441172717",
    // which strict RFC 4180 refuses.
    return Csv::read(
        data,
        [&](const QStringList &fields, int line, qint64 offset) -> Outcome {
            if (columns.at.isEmpty()) {
                columns = BookBuilder::Header(fields);
                if (Outcome missing = columns.requireAll(Required, int(std::size(Required)), line); !missing.ok())
                    return missing;
                unmapped = columns.columnsOutside(Required, Ignored);
                for (const int i : unmapped)
                    zeroIsNone << BookBuilder::Header::listed(fields[i], ZeroIsNone, std::size(ZeroIsNone));
                return Outcome::done();
            }
            if (Outcome fault = BookBuilder::unstorable(fields, line); !fault.ok())
                return fault;
            QStringList bookShelves;
            if (columns["Bookshelves"] >= 0)
                bookShelves = ShelfFilter::split(fields[columns["Bookshelves"]]);
            if (columns["Exclusive Shelf"] >= 0 && !fields[columns["Exclusive Shelf"]].trimmed().isEmpty())
                bookShelves << fields[columns["Exclusive Shelf"]].trimmed();
            if (shelves.leavesOut(bookShelves))
                return Outcome::done();
            BookRecord book = BookBuilder::blank(line, offset);
            for (const auto &[name, field] : FieldColumns)
                book.field(field) = textValue(fields[columns[name]]);
            const QString isbn10 = unwrapFormula(fields[columns["ISBN"]]);
            const QString isbn13 = unwrapFormula(fields[columns["ISBN13"]]);
            book.field(BookField::Isbn) = textValue(isbn13.isEmpty() ? isbn10 : isbn13);
            // The ISBN-10 of the same book is no loss; another book's is.
            if (!isbn13.isEmpty() && !isbn10.isEmpty() && Isbn::matchKey(isbn10) != Isbn::matchKey(isbn13))
                book.leftBehind << columns.names[columns["ISBN"]];
            QStringList authors{fields[columns["Author"]]};
            authors += fields[columns["Additional Authors"]].split(QLatin1Char(','));
            for (const QString &name : authors) {
                if (!name.trimmed().isEmpty())
                    BookBuilder::addAuthor(book, name.trimmed());
            }
            for (int i = 0; i < unmapped.size(); ++i) {
                const QString value = fields[unmapped[i]].trimmed();
                if (!value.isEmpty() && !(zeroIsNone[i] && value == QLatin1String("0")))
                    book.leftBehind << columns.names[unmapped[i]];
            }
            return handOver(sink, book);
        },
        Csv::Dialect::BareFormulaCells);
}

const FileFormat Format = [] {
    FileFormat f;
    f.name = "goodreads";
    f.help = QT_TRANSLATE_NOOP("DataTool", "a Goodreads library export");
    f.evidence = Evidence::Header;
    f.looksLike = looksLike;
    f.read = [](const QByteArray &data, const BookSink &sink, ReadContext &context) {
        return read(data, sink, context.shelves);
    };
    f.readOptions = {&TextEncoding::Option, &ShelfFilter::Option};
    return f;
}();

} // namespace Goodreads

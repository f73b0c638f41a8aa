/*
 * Turns a tab-separated LibraryThing export into book records and hands them one at a time to a
 * sink. The read function makes one Reader for the text, and TabSeparated::read passes it record
 * after record. The first record fixes which column holds what; each later one is tested, filtered
 * by collection, mapped to a book and handed over. Filled columns that find no place in the book
 * are noted by name in its leftBehind, so that the import can report them.
 */
#include "formats/librarything/librarything.h"

#include "bookrules/bookbuilder.h"
#include "bookrules/isbn.h"
#include "bookrules/shelves.h"
#include "fileio/tabseparated.h"
#include "fileio/textencoding.h"

namespace LibraryThing {

const char Header[] =
    "Book Id\tTitle\tSort Character\tPrimary Author\tPrimary Author Role\tSecondary Author\tSecondary Author "
    "Roles\tPublication\tDate\tReview\tRating\tComment\tPrivate Comment\tSummary\tMedia\tPhysical "
    "Description\tWeight\tHeight\tThickness\tLength\tDimensions\tPage Count\tLCCN\tAcquired\tDate Started\tDate "
    "Read\tBarcode\tBCID\tTags\tCollections\tLanguages\tOriginal Languages\tLC Classification\tISBN\tISBNs\tSubjects\t"
    "Dewey Decimal\tDewey Wording\tOther Call Number\tCopies\tSource\tEntry Date\tFrom Where\tOCLC\tWork id\tLending "
    "Patron\tLending Status\tLending Start\tLending End";

// Compares just the first two column names, at the very start of the text. Whether the columns a
// book needs are there is settled later, when Reader::header checks them.
bool looksLike(const QByteArray &utf8) { return utf8.startsWith("Book Id\tTitle\t"); }

namespace {

using namespace BookBuilder;

// The columns a book is made of; the export always has them.
const char *const Used[] = {"Title",
                            "Primary Author",
                            "Primary Author Role",
                            "Secondary Author",
                            "Secondary Author Roles",
                            "Publication",
                            "Date",
                            "Review",
                            "Comment",
                            "Private Comment",
                            "Media",
                            "Dimensions",
                            "Page Count",
                            "Tags",
                            "Collections",
                            "Languages",
                            "ISBN",
                            "ISBNs",
                            "Copies",
                            "From Where",
                            "Lending Patron",
                            "Lending Status",
                            "Lending Start",
                            "Lending End"};

// LibraryThing's own record numbers and sort helpers: nothing of the book
// is lost without them.
const char *const Ignored[] = {"Book Id", "Sort Character", "Work id"};

// A role as the author row's specialty: a plain author's none, as every
// other format stores authors; a translator's as the catalogue names it,
// whatever the language of LibraryThing's pages; others as given.
QString specialtyOf(const QString &role)
{
    const QString trimmed = role.trimmed();
    if (trimmed.compare(QLatin1String("Author"), Qt::CaseInsensitive) == 0)
        return QString();
    // The catalogue's own word is accepted beside the English one, in either case of letters, so
    // that both end up as one spelling. An empty role stays empty.
    const QString translator = QString::fromUtf8(TranslatorRole);
    return trimmed.compare(QLatin1String("Translator"), Qt::CaseInsensitive) == 0
                   || trimmed.compare(translator, Qt::CaseInsensitive) == 0
               ? translator
               : trimmed;
}

// "Lem, Stanisław" as the catalogue writes names: "Stanisław Lem". A name
// with more than one comma ("King, Martin Luther, Jr.") stays as it is.
QString naturalOrder(const QString &name)
{
    const int comma = name.indexOf(QLatin1Char(','));
    if (comma < 0 || name.indexOf(QLatin1Char(','), comma + 1) >= 0)
        return name;
    // A name with one half missing, such as "Lem,", is returned as it came, comma included,
    // instead of gaining a stray space.
    const QString last = name.left(comma).trimmed();
    const QString first = name.mid(comma + 1).trimmed();
    return last.isEmpty() || first.isEmpty() ? name : first + QLatin1Char(' ') + last;
}

// ISBN holds the book's own ISBN in brackets: [2070291340].
QString unbracket(const QString &cell)
{
    const QString s = cell.trimmed();
    // Empty brackets, "[]", give an empty string, which makes record fall back on the ISBNs
    // column.
    if (s.startsWith(QLatin1Char('[')) && s.endsWith(QLatin1Char(']')))
        return s.mid(1, s.size() - 2).trimmed();
    return s;
}

// Serves a single text: the header read from its first record stays in force for all the others.
// The sink and the shelf filter are held by reference and must outlive the reader.
class Reader
{
public:
    Reader(const BookSink &sink, ShelfFilter &shelves, bool checkValues)
        : m_sink(sink), m_checkValues(checkValues), m_shelves(shelves)
    {
    }

    Outcome record(const QStringList &cells, int line, qint64 offset)
    {
        // No names yet means that this is the first record, so it is taken as the header and makes
        // no book.
        if (m_header.names.isEmpty())
            return header(cells, line);
        // This comes before the shelf filter, so a value that can't be stored is a fault even in a
        // book that the filter would leave out.
        if (m_checkValues) {
            if (Outcome fault = unstorable(cells, line); !fault.ok())
                return fault;
        }
        // A book left out ends as done, not as a fault, and never reaches the sink.
        if (m_shelves.leavesOut(ShelfFilter::split(cells[m_collections])))
            return Outcome::done();
        BookRecord book = blank(line, offset);
        auto cell = [&](int column) -> const QString & { return cells[column]; };
        // Every value goes in as text, page count and copies included; no number or date is parsed
        // here.
        auto set = [&](BookField field, const QString &value) { book.field(field) = textValue(value); };
        set(BookField::Title, cell(m_title));
        set(BookField::Publisher, cell(m_publication));
        set(BookField::PublicationDate, cell(m_date));
        set(BookField::Binding, cell(m_media));
        set(BookField::Format, cell(m_dimensions));
        set(BookField::PageCount, cell(m_pages));
        set(BookField::Amount, cell(m_copies));
        set(BookField::ShopName, cell(m_fromWhere));
        set(BookField::Genre, splitList(cell(m_tags), QStringLiteral(",")).join(QLatin1String("; ")));
        set(BookField::PublicationLanguage,
            splitList(cell(m_languages), QStringLiteral(",")).join(QLatin1String("; ")));
        // Review, comment and private comment become one description, in this order, with a blank
        // line between them. A review "Good[Return]Long" and a private comment "Gift" give "Good"
        // and "Long" on two lines, a blank line, then "Gift". Empty cells are skipped, so they add
        // no blank lines.
        QStringList notes;
        for (int column : {m_review, m_comment, m_privateComment}) {
            // LibraryThing writes some line breaks of its texts as "[Return]".
            if (!cell(column).isEmpty())
                notes << QString(cell(column)).replace(QLatin1String("[Return]"), QLatin1String("\n"));
        }
        set(BookField::Description, notes.join(QLatin1String("\n\n")));

        // The book's own ISBN wins; the first of the list stands in when there is none.
        QString isbn = unbracket(cell(m_isbn));
        const QStringList others = splitList(cell(m_isbns), QStringLiteral(","));
        if (isbn.isEmpty() && !others.isEmpty())
            isbn = others.first();
        set(BookField::Isbn, isbn);
        // The other spellings of the same ISBN are no loss; another book's ISBN is.
        const QString key = Isbn::matchKey(isbn);
        // When the first entry stood in for the ISBN, it matches itself here and isn't reported.
        for (const QString &other : others) {
            if (Isbn::matchKey(other) != key)
                book.leftBehind << m_header.names[m_isbns];
        }

        // The primary author is added before the secondary ones. A role without a name can't make
        // an author, so its column is reported instead.
        const QString primary = cell(m_primary).trimmed();
        if (!primary.isEmpty())
            addAuthor(book, naturalOrder(primary), specialtyOf(cell(m_primaryRole)));
        else if (!cell(m_primaryRole).trimmed().isEmpty())
            book.leftBehind << m_header.names[m_primaryRole];
        // Names and roles are paired by position, which is why empty parts are kept by the split.
        const QStringList secondary = cell(m_secondary).split(QLatin1Char('|'));
        const QStringList roles = cell(m_secondaryRoles).split(QLatin1Char('|'));
        // Runs to the end of the longer list; value gives an empty string past the end of the
        // shorter. Names "Ann|Bob" with the role "Translator" make Ann a translator and leave Bob
        // without a specialty. A third role beside two names is reported as left behind, unless it
        // is "Author", which specialtyOf turns into nothing.
        for (int i = 0; i < secondary.size() || i < roles.size(); ++i) {
            const QString name = secondary.value(i).trimmed();
            const QString role = specialtyOf(roles.value(i));
            if (!name.isEmpty())
                addAuthor(book, naturalOrder(name), role);
            else if (!role.isEmpty())
                book.leftBehind << m_header.names[m_secondaryRoles];
        }

        const QString patron = cell(m_patron).trimmed();
        if (!patron.isEmpty()) {
            addBorrow(book, patron, cell(m_lendingStart).trimmed(), cell(m_lendingEnd).trimmed());
        } else {
            // Without a patron there is nobody to lend to, so no loan is made and each filled
            // lending column is reported.
            for (int column : {m_lendingStatus, m_lendingStart, m_lendingEnd}) {
                if (!cell(column).isEmpty())
                    book.leftBehind << m_header.names[column];
            }
        }
        // Holds the columns that are in neither list above, and Collections; blank cells are no
        // loss.
        for (int column : m_unmapped) {
            if (!cell(column).trimmed().isEmpty())
                book.leftBehind << m_header.names[column];
        }
        return handOver(m_sink, book);
    }

private:
    // Looks up each column's position by name once, so the order of columns in the file doesn't
    // matter and record can work with plain numbers.
    Outcome header(const QStringList &names, int line)
    {
        m_header = BookBuilder::Header(names);
        // The check comes before the lookups, so that positions are only taken from a header that
        // has passed it.
        if (Outcome fault = m_header.check(Used, int(std::size(Used)), line); !fault.ok())
            return fault;
        m_title = m_header["Title"];
        m_primary = m_header["Primary Author"];
        m_primaryRole = m_header["Primary Author Role"];
        m_secondary = m_header["Secondary Author"];
        m_secondaryRoles = m_header["Secondary Author Roles"];
        m_publication = m_header["Publication"];
        m_date = m_header["Date"];
        m_review = m_header["Review"];
        m_comment = m_header["Comment"];
        m_privateComment = m_header["Private Comment"];
        m_media = m_header["Media"];
        m_dimensions = m_header["Dimensions"];
        m_pages = m_header["Page Count"];
        m_tags = m_header["Tags"];
        m_collections = m_header["Collections"];
        m_languages = m_header["Languages"];
        m_isbn = m_header["ISBN"];
        m_isbns = m_header["ISBNs"];
        m_copies = m_header["Copies"];
        m_fromWhere = m_header["From Where"];
        m_patron = m_header["Lending Patron"];
        m_lendingStatus = m_header["Lending Status"];
        m_lendingStart = m_header["Lending Start"];
        m_lendingEnd = m_header["Lending End"];
        // Columns such as Rating or Subjects, named in neither list, end up here.
        m_unmapped = m_header.columnsOutside(Used, Ignored);
        // A shelf of its own is no home for a book's value: the collections
        // it stood in stay behind, as the summary says.
        m_unmapped.removeAll(m_collections);
        // Collections is in Used because the shelf filter needs it, yet its value has no field in
        // the book. Removing it before appending keeps it in the list just once.
        m_unmapped << m_collections;
        return Outcome::done();
    }

    const BookSink &m_sink;
    const bool m_checkValues;
    ShelfFilter &m_shelves;
    BookBuilder::Header m_header;
    QVector<int> m_unmapped;
    // Column positions, -1 until header has run; record uses them as indexes into the cells.
    int m_title = -1, m_primary = -1, m_primaryRole = -1, m_secondary = -1, m_secondaryRoles = -1;
    int m_publication = -1, m_date = -1, m_review = -1, m_comment = -1, m_privateComment = -1;
    int m_media = -1, m_dimensions = -1, m_pages = -1, m_tags = -1, m_collections = -1, m_languages = -1;
    int m_isbn = -1, m_isbns = -1, m_copies = -1, m_fromWhere = -1;
    int m_patron = -1, m_lendingStatus = -1, m_lendingStart = -1, m_lendingEnd = -1;
};

} // namespace

Outcome read(const QByteArray &utf8, const BookSink &sink, ShelfFilter &shelves)
{
    // Whether values need testing is decided once from the whole text, so that record can skip the
    // test when nothing calls for it.
    Reader reader(sink, shelves, mayHoldUnstorable(utf8));
    return TabSeparated::read(
        utf8, [&](const QStringList &cells, int line, qint64 offset) { return reader.record(cells, line, offset); });
}

const FileFormat Format = [] {
    FileFormat f;
    f.name = "librarything";
    // The macro only marks the text for translation; the string stored here is still the English
    // one.
    f.help = QT_TRANSLATE_NOOP("DataTool", "LibraryThing's tab-separated export");
    f.evidence = Evidence::Header;
    f.looksLike = looksLike;
    // Adapts the common signature to the read above, which needs nothing of the context but its
    // shelf filter.
    f.read = [](const QByteArray &utf8, const BookSink &sink, ReadContext &context) {
        return read(utf8, sink, context.shelves);
    };
    // Only the addresses of the options are taken, so it doesn't matter whether they are
    // initialised before this object.
    f.readOptions = {&TextEncoding::Option, &ShelfFilter::Option};
    return f;
}();

} // namespace LibraryThing

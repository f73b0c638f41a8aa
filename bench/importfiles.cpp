/*
 * Writes the same invented books in three import formats, so that the importers can be compared on
 * equal content. One shared loop opens a file, writes its header and asks a row function for each
 * line; the row functions differ only in column order, quoting and the way they spell names. A
 * book is computed from its index alone, so nothing is kept between lines or files. Each header
 * and its row function must list the columns in the same order, since nothing checks one against
 * the other.
 */
#include "bench/importfiles.h"

#include <cstdio>
#include <memory>

namespace bench {

const char ImportCsv[] = "books.csv";
const char ImportLibraryThing[] = "librarything.tsv";
const char ImportCalibre[] = "calibre.csv";

namespace {

// unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE *f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The values of book i, alike in every format.
struct Book {
    std::string title, first, firstLast, firstFirst, second, secondLast, secondFirst, publisher, year, pages, isbn,
        tags, description;
};

// Differing remainders make the values repeat at different intervals: the same pair of authors
// returns only after 997 * 89 = 88733 books. Book 1000 gets "Lem3", the second surname ending in
// 21, year 1970, 100 pages and "9781000001000". The number in the title keeps titles distinct.
Book bookAt(int i)
{
    Book b;
    const std::string n = std::to_string(i);
    b.title = "Księga " + n + " o zażółconej gęśli";
    b.firstFirst = "Stanisław";
    b.firstLast = "Lem" + std::to_string(i % 997);
    b.first = b.firstFirst + " " + b.firstLast;
    b.secondFirst = "Jan";
    b.secondLast = "Brzęczyszczykiewicz" + std::to_string(i % 89);
    b.second = b.secondFirst + " " + b.secondLast;
    b.publisher = "Wydawnictwo Literackie";
    b.year = std::to_string(1950 + i % 70);
    b.pages = std::to_string(100 + i % 500);
    b.isbn = "978" + std::to_string(1000000000 + i);
    b.tags = "science fiction, polska";
    b.description = "Opis książki numer " + n + ": statek, ocean myśli, Kelvin i Snaut na stacji badawczej.";
    return b;
}

// Doubles each quote inside the text, the CSV way of escaping it: a"b becomes "a""b". Commas,
// semicolons and line breaks need no further care once the cell is enclosed.
std::string quoted(const std::string &s)
{
    std::string out = "\"";
    for (char c : s) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

bool writeAll(const std::string &path, int books, const char *header, std::string (*row)(const Book &, int),
              std::string &error)
{
    // Binary mode keeps the line endings exactly as the rows spell them on every platform; text
    // mode on Windows would turn "\n" into "\r\n". An existing file is replaced.
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) {
        error = "cannot write " + path;
        return false;
    }
    std::fputs(header, f.get());
    for (int i = 0; i < books; ++i) {
        // Lines are built and written one at a time, so memory use does not grow with the number
        // of books.
        const std::string line = row(bookAt(i), i);
        std::fwrite(line.data(), 1, line.size(), f.get());
    }
    return true;
}

// Both authors share the last cell, separated by a semicolon, as do the two genres. The index is
// unused, but the parameter is needed to match the function type writeAll expects.
std::string csvRow(const Book &b, int)
{
    return quoted(b.title) + ',' + quoted("science fiction; polska") + ',' + quoted(b.year) + ',' + quoted(b.publisher)
           + ',' + quoted("pol") + ',' + quoted(b.description) + ',' + quoted(b.pages) + ',' + quoted("Paperback") + ','
           + quoted(b.isbn) + ',' + quoted(b.first + "; " + b.second) + "\r\n";
}

// LibraryThing's 49 columns, most of them empty, as most catalogues have them.
std::string libraryThingRow(const Book &b, int i)
{
    // The positions follow the header in writeImportFiles, and cells not set below stay empty.
    // Values are written without quotes, so none may contain a tab or a line break.
    std::string cells[49];
    cells[0] = std::to_string(200000000 + i);                     // Book Id
    cells[1] = b.title;                                           // Title
    cells[2] = "1";                                               // Sort Character
    cells[3] = b.firstLast + ", " + b.firstFirst;                 // Primary Author
    cells[4] = "Author";                                          // Primary Author Role
    cells[5] = b.secondLast + ", " + b.secondFirst;               // Secondary Author
    cells[6] = "Translator";                                      // Secondary Author Roles
    cells[7] = "Kraków : " + b.publisher + ", " + b.year;         // Publication
    cells[8] = b.year;                                            // Date
    cells[9] = b.description;                                     // Review
    cells[13] = b.title + " by " + b.first + " (" + b.year + ")"; // Summary
    cells[14] = "Paperback";                                      // Media
    cells[21] = b.pages;                                          // Page Count
    cells[28] = b.tags;                                           // Tags
    cells[29] = "Your library";                                   // Collections
    cells[30] = "Polish";                                         // Languages
    // Drops the "978" prefix and keeps ten digits in brackets, "[1000001000]" for book 1000; the
    // next cell holds all thirteen.
    cells[33] = "[" + b.isbn.substr(3) + "]";                     // ISBN
    cells[34] = b.isbn;                                           // ISBNs
    cells[39] = "1";                                              // Copies
    cells[41] = "2024-03-01";                                     // Entry Date
    cells[44] = std::to_string(i);                                // Work id
    cells[45] = "Zofia Żółkiewska";                               // Lending Patron
    cells[46] = "On loan";                                        // Lending Status
    cells[47] = "2024-04-12";                                     // Lending Start
    std::string line;
    for (int c = 0; c < 49; ++c) {
        // Tests the column number, not whether the line is empty, so empty cells still get their
        // tab and every line has 48 of them.
        if (c)
            line += '\t';
        line += cells[c];
    }
    return line + '\n';
}

std::string calibreRow(const Book &b, int i)
{
    // Twenty-one cells in the header's order. The sort form joins "Lem3, Stanisław" and the second
    // author with an ampersand, and the description is wrapped in HTML. The last cell ends in a
    // number of twelve digits that differs for each book; it is a long long because it does not
    // fit in 32 bits.
    const std::string cells[] = {b.firstLast + ", " + b.firstFirst + " & " + b.secondLast + ", " + b.secondFirst,
                                 b.first + " & " + b.second,
                                 "<div><p>" + b.description + "</p><p>Drugi akapit.</p></div>",
                                 "",
                                 "",
                                 std::to_string(i + 1),
                                 "isbn:" + b.isbn,
                                 b.isbn,
                                 "pol",
                                 "Calibre Library",
                                 b.year + "-01-01T00:00:00+00:00",
                                 b.publisher,
                                 "",
                                 "",
                                 "1.0",
                                 "",
                                 b.tags,
                                 "2024-03-01T10:00:00+00:00",
                                 b.title,
                                 b.title,
                                 "6f1b6a1e-0c3a-4b0e-9d7e-" + std::to_string(100000000000LL + i)};
    std::string line;
    for (const std::string &c : cells) {
        // Works as a test for the first cell because even an empty cell adds two quotes to the
        // line.
        if (!line.empty())
            line += ',';
        line += quoted(c);
    }
    return line + "\r\n";
}

} // namespace

bool writeImportFiles(const std::string &dir, int books, std::string &error)
{
    // The files are written in turn and the first failure stops the rest, leaving any earlier
    // files in place. Only the last one starts with a UTF-8 byte order mark, so the importers meet
    // input both with and without it.
    return writeAll(dir + "/" + ImportCsv, books,
                    "title,genre,publication_date,publisher,publication_language,description,page_count,binding,"
                    "isbn,authors\r\n",
                    csvRow, error)
           && writeAll(dir + "/" + ImportLibraryThing, books,
                       "Book Id\tTitle\tSort Character\tPrimary Author\tPrimary Author Role\tSecondary Author\t"
                       "Secondary Author Roles\tPublication\tDate\tReview\tRating\tComment\tPrivate Comment\tSummary\t"
                       "Media\tPhysical Description\tWeight\tHeight\tThickness\tLength\tDimensions\tPage Count\tLCCN\t"
                       "Acquired\tDate Started\tDate Read\tBarcode\tBCID\tTags\tCollections\tLanguages\tOriginal "
                       "Languages\tLC Classification\tISBN\tISBNs\tSubjects\tDewey Decimal\tDewey Wording\tOther Call "
                       "Number\tCopies\tSource\tEntry Date\tFrom Where\tOCLC\tWork id\tLending Patron\tLending "
                       "Status\tLending Start\tLending End\n",
                       libraryThingRow, error)
           && writeAll(
               dir + "/" + ImportCalibre, books,
               "\xEF\xBB\xBF\"author_sort\",\"authors\",\"comments\",\"cover\",\"formats\",\"id\","
               "\"identifiers\",\"isbn\",\"languages\",\"library_name\",\"pubdate\",\"publisher\",\"rating\","
               "\"series\",\"series_index\",\"size\",\"tags\",\"timestamp\",\"title\",\"title_sort\",\"uuid\"\r\n",
               calibreRow, error);
}

} // namespace bench

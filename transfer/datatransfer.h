#ifndef QUILLSTACK_TRANSFER_DATATRANSFER_H
#define QUILLSTACK_TRANSFER_DATATRANSFER_H

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

#include "bookrules/shelves.h"
#include "catalogue/outcome.h"
#include "formats/fileformat.h"
#include "formats/leftbehind.h"
#include "lookup/isbnlookup.h"

// Taking a catalogue out to a file and bringing books into it from one, as
// whole operations on files: the command line decides what to do and tells
// the person what came of it.

// Each operation ends Ok, Failed (no catalogue, locked, cannot write) or
// BadInput (the file cannot be read or is malformed), with the words for the
// person who runs the command in the Outcome's error.

// Writes every book of the catalogue in the format (one of
// Formats::writeNames(), or empty for the first) to the file; none, or "-",
// is standard output. A file appears only once it is complete, zipped when
// the format packs files of that name. `options` are the values of the
// format's options of export; what the format has to tell once the file is
// complete goes to `note`.
Outcome exportBooks(const QString &catalogue, const QString &format, const QString &output,
                    const FormatOptions &options = FormatOptions(), QString *note = nullptr);

struct ImportRequest {
    QString catalogue;
    QString file;          // "-" is standard input
    QString format;        // one of Formats::readNames(), or empty to guess it
    FormatOptions options; // of the formats: --encoding, --skip-shelf, ...
    bool dryRun = false;
    bool keepDuplicates = false;
    // Set by the import: neither the name nor the bytes told the format, and
    // the file is read as any file no format claims is.
    bool formatByDefault = false;
    // Asked before each book: true ends the import as a failure, nothing written.
    std::function<bool()> stopRequested;
    // The input itself, read instead of `file` (which then only names it):
    // a line scanned at the terminal.
    std::optional<QByteArray> text;
    // Whether to copy the catalogue to backups/ before writing; a scan
    // copies it before its first book only.
    bool backup = true;

    // For a list of ISBNs: where to look them up, and whether an ISBN that no
    // source knows is added all the same, as a book holding that ISBN alone.
    LookupOptions lookup;
    // A lookup to ask instead of one made from `lookup` for this import: a
    // scan makes many imports, and the services' rates hold across them.
    IsbnLookup *sharedLookup = nullptr;
    // How many ISBNs each source has been asked, of those it is to be asked.
    std::function<void(const BookSource &source, int asked, int toAsk)> lookupAsking;
    bool keepUnfound = false;
    // The lookup's options given, as the message names them, for a file that
    // turns out no list of ISBNs: "--source and --refresh".
    QString lookupGiven;
};

// A book of the file that the catalogue or the file has already: passed
// over, or with --keep-duplicates added all the same.
struct DuplicateBook {
    QString place; // "line 12", or for JSON "line 12, books[8]"
    QString title;
    QString reason;
    int line = 0;
};

// A book as it would be stored, shown so that a wrong encoding or a shifted
// column is seen before anything is written.
struct SampleBook {
    QString place;
    QString title;
    QString firstAuthor;
    QString publisher;
    QString isbn;
};

// What an import added, or would add.
struct ImportSummary {
    int books = 0;
    int authors = 0;
    int editions = 0;
    int borrows = 0;
    QVector<DuplicateBook> duplicates;
    bool duplicatesKept = false;
    // The first books to be added, at most SampleSize of them.
    QVector<SampleBook> sample;
    static constexpr int SampleSize = 5;
    // The columns of another program's file that held values with no field to go to.
    LeftBehind leftBehind;
    // The books left out by their shelves, and those waiting on a to-read or wish-list shelf.
    ShelfFilter shelves;
    QString backup; // the copy of the catalogue as it was, if one was made

    // For a list of ISBNs: the lines that hold none, those that no source
    // knows (added all the same with --keep-unfound), and how many books
    // each source gave.
    QVector<UnreadLine> misread;
    struct Unfound {
        QString place;
        QString isbn;
    };
    QVector<Unfound> unfound;
    bool unfoundKept = false;
    QVector<QPair<QString, int>> foundBy;
    bool lookedUp = false;
};

// How far the reading of a file has come, in bytes of all of them.
using ImportProgress = std::function<void(qint64 done, qint64 total)>;

// Adds the books of the file to the catalogue, creating it when missing: all
// of them in one transaction after a copy of the catalogue, or, on any fault,
// none. A dry run reads the file and the stored books and writes nothing.
Outcome importBooks(const ImportRequest &request, ImportSummary &summary,
                    const ImportProgress &progress = ImportProgress());

// The two reports read from the catalogue. Both open it read-only, wait for
// a writer's lock as the export does, never write it and make no copy.
namespace CatalogueReports {

// The names --format takes; the first is the default.
QStringList loanFormats();
QStringList statsFormats();

struct LoansRequest {
    QString catalogue;
    QDate today;                  // the days out are counted to it
    std::optional<int> olderThan; // only the loans out more than this many days
    QString format;               // one of loanFormats(), or empty for the first
    QString output;               // none, or "-", is standard output
};

// Writes who has which book, oldest loan first. A file appears only once it is complete.
Outcome writeLoans(const LoansRequest &request);
// Writes the statistics of the catalogue to standard output.
Outcome writeStats(const QString &catalogue, const QString &format);

} // namespace CatalogueReports

#endif // QUILLSTACK_TRANSFER_DATATRANSFER_H

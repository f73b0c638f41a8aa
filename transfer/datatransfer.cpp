#include "transfer/datatransfer.h"

#include <QCoreApplication>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <chrono>
#include <memory>

#include "bookrules/isbn.h"
#include "catalogue/bookwriter.h"
#include "catalogue/connection.h"
#include "catalogue/sqlitewords.h"
#include "fileio/inputfile.h"
#include "fileio/textencoding.h"
#include "fileio/zipfile.h"
#include "fileio/zipstream.h"
#include "formats/exportformat.h"
#include "formats/isbns/isbnlist.h"
#include "reports/loans.h"
#include "reports/stats.h"
#include "transfer/backup.h"
#include "transfer/catalogueexport.h"
#include "transfer/formats.h"
#include "transfer/importer.h"

namespace {

// A locked catalogue is waited for this long before the command gives up.
constexpr std::chrono::milliseconds BusyWait(2000);

constexpr CatalogueConnection::Access Reading = CatalogueConnection::Access::ReadOnly;

Outcome failed(const QString &message) { return Outcome::failure(message); }
Outcome badInput(const QString &message) { return Outcome::badInput(0, QString(), message); }

// Why a statement on the catalogue failed, in words for the person who runs the command.
QString failure(const QString &catalogue, const Outcome &outcome)
{
    if (outcome.busy)
        return QCoreApplication::translate("DataTool",
                                           "%1 is in use by another program: it stayed locked for two seconds")
            .arg(catalogue);
    return QCoreApplication::translate("DataTool", "cannot use %1: %2")
        .arg(catalogue, sqliteWordsTranslated(outcome.error));
}

QString nothingImported() { return QCoreApplication::translate("DataTool", "; nothing was imported"); }

// A file of another program's is no catalogue, though SQLite opens it.
Outcome refuseForeign(CatalogueConnection &db, const QString &catalogue, const QString &tail = QString())
{
    const Result<QStringList> foreign = foreignTables(db);
    if (!foreign.ok())
        return failed(failure(catalogue, foreign) + tail);
    if (foreign.value.isEmpty())
        return Outcome::done();
    return failed(QCoreApplication::translate(
                      "DataTool", "%1 is not a Quillstack catalogue: it holds the tables of another program (%2)%3")
                      .arg(catalogue, foreign.value.join(QStringLiteral(", ")), tail));
}

// ----- export

class Output
{
public:
    // No name, or "-", is standard output. With a member's name, the bytes
    // are that member of a zip archive.
    explicit Output(const QString &fileName, const QString &zipMember = QString())
        : m_save(fileName == QLatin1String("-") ? QString() : fileName)
    {
        if (!zipMember.isEmpty())
            m_zip = std::make_unique<ZipStream>(fileName, zipMember);
    }

    bool open()
    {
        if (m_zip)
            return m_zip->open();
        if (m_save.fileName().isEmpty())
            return m_stdout.open(stdout, QIODevice::WriteOnly);
        return m_save.open(QIODevice::WriteOnly);
    }
    QString errorString() const
    {
        if (m_zip)
            return m_zip->errorString();
        return m_save.fileName().isEmpty() ? m_stdout.errorString() : m_save.errorString();
    }

    bool write(QByteArray &buffer)
    {
        if (m_zip)
            return m_zip->write(buffer);
        QIODevice &device = m_save.fileName().isEmpty() ? static_cast<QIODevice &>(m_stdout) : m_save;
        const bool written = device.write(buffer) == buffer.size();
        buffer.clear();
        return written;
    }
    // A file appears only once it is complete.
    bool finish()
    {
        if (m_zip)
            return m_zip->finish();
        return m_save.fileName().isEmpty() ? m_stdout.flush() : m_save.commit();
    }

private:
    QFile m_stdout;
    QSaveFile m_save;
    std::unique_ptr<ZipStream> m_zip;
};

// ----- import

// What an import adds, what it passes over as duplicates, and what of the
// file stays behind.
class Plan
{
public:
    Plan(DuplicateIndex &index, bool keepDuplicates, ImportSummary &summary)
        : m_index(index), m_keepDuplicates(keepDuplicates), m_summary(summary)
    {
        m_summary.duplicatesKept = keepDuplicates;
    }

    // Whether the book is to be added; a duplicate is noted, and added only when asked.
    bool take(const BookRecord &book)
    {
        const QString place =
            book.place.isEmpty() ? QCoreApplication::translate("DataTool", "line %1").arg(book.line) : book.place;
        const QString title = fieldText(book.field(BookField::Title));
        if (const std::optional<QString> why = m_index.check(book, place)) {
            m_summary.duplicates.append({place, title, *why, book.line});
            if (!m_keepDuplicates)
                return false;
        }
        if (m_summary.sample.size() < ImportSummary::SampleSize) {
            const QVector<RowValues> &authors = book.rowsOf(RowKind::Authors);
            m_summary.sample.append({place, title, authors.isEmpty() ? QString() : fieldText(authors.first().value(0)),
                                     fieldText(book.field(BookField::Publisher)),
                                     fieldText(book.field(BookField::Isbn))});
        }
        ++m_summary.books;
        m_summary.authors += book.rowsOf(RowKind::Authors).size();
        m_summary.editions += book.rowsOf(RowKind::Editions).size();
        m_summary.borrows += book.rowsOf(RowKind::Borrows).size();
        for (const QString &column : book.leftBehind)
            m_summary.leftBehind.count(column);
        return true;
    }

    int added() const { return m_summary.books; }

private:
    DuplicateIndex &m_index;
    bool m_keepDuplicates;
    ImportSummary &m_summary;
};

// Whether the user has asked the import to stop: Ctrl-C and the like.
bool stopAsked(const ImportRequest &r) { return r.stopRequested && r.stopRequested(); }

// The message for a fault of the input file: the file, the line, the path to a JSON value, and what is wrong.
QString inputFault(const ImportRequest &r, const Outcome &e)
{
    QString where = r.file == QLatin1String("-") ? QStringLiteral("<stdin>") : r.file;
    if (e.line > 0)
        where += QLatin1Char(':') + QString::number(e.line);
    if (!e.path.isEmpty())
        where += QLatin1String(": ") + e.path;
    // A file of no known kind (a PDF, say) fails as the default format
    // fails; the hint says why it was read so.
    const QString hint = r.formatByDefault
                             ? QCoreApplication::translate(
                                   "DataTool", " (read as %1, since neither its name nor its contents tell its format; "
                                               "name it with --format)")
                                   .arg(r.format)
                             : QString();
    return where + QLatin1String(": ") + e.error + hint + nothingImported();
}

// What a reader does with the books: hands each to the sink, with the context.
using BookReader = std::function<Outcome(const BookSink &sink, ReadContext &context)>;

// Takes the stored books into the index, when there is a catalogue, in one
// read transaction; nothing is opened for writing.
Outcome readStored(const ImportRequest &r, DuplicateIndex &index)
{
    if (QFileInfo(r.catalogue).isFile()) {
        CatalogueConnection db(r.catalogue, Reading, BusyWait);
        if (!db.isOpen())
            return failed(QCoreApplication::translate("DataTool", "cannot open %1: %2")
                              .arg(r.catalogue, sqliteWordsTranslated(db.opened().error)));
        Outcome read = db.begin();
        if (read.ok()) {
            if (Outcome foreign = refuseForeign(db, r.catalogue, nothingImported()); !foreign.ok())
                return foreign;
            read = index.addStored(db);
        }
        if (!read.ok())
            return failed(QCoreApplication::translate("DataTool", "cannot read %1: %2")
                              .arg(r.catalogue, sqliteWordsTranslated(read.error)));
    }
    return Outcome::done();
}

// Reads the whole file and finds what an import would do; the stored books
// are read, if there are any, and nothing is opened for writing.
Outcome dryRun(const ImportRequest &r, const BookReader &reader, ImportSummary &summary)
{
    DuplicateIndex index;
    if (Outcome stored = readStored(r, index); !stored.ok())
        return stored;
    Plan plan(index, r.keepDuplicates, summary);
    bool stopped = false;
    ReadContext context{r.options, summary.shelves, summary.leftBehind, &summary.misread};
    const Outcome read = reader(
        [&](const BookRecord &book) {
            if (stopAsked(r)) {
                stopped = true;
                return false;
            }
            plan.take(book);
            return true;
        },
        context);
    if (stopped)
        return failed(QCoreApplication::translate("DataTool", "interrupted"));
    if (read.isBadInput())
        return badInput(inputFault(r, read));
    return Outcome::done();
}

// An import that writes: the books are added as the file is read, in one
// transaction after a copy of the catalogue. A fault anywhere in the file, or
// a failed write, rolls it all back and takes the copy away again, so nothing
// is written.
class Import
{
public:
    Import(const ImportRequest &r, const BookReader &reader, qint64 size, ImportSummary &summary,
           const ImportProgress &progress)
        : m_r(r),
          m_reader(reader),
          m_size(size),
          m_progress(progress),
          m_existed(QFileInfo::exists(r.catalogue)),
          m_plan(m_index, r.keepDuplicates, summary),
          m_summary(summary)
    {
    }

    Outcome run()
    {
        Outcome status;
        {
            CatalogueConnection db(m_r.catalogue, CatalogueConnection::Access::Write, BusyWait);
            if (!db.isOpen())
                return failed(QCoreApplication::translate("DataTool", "cannot open %1: %2")
                                  .arg(m_r.catalogue, sqliteWordsTranslated(db.opened().error)));
            // The write lock first: the copy and the duplicate check see the file as the import will change it.
            const Outcome begun = db.begin();
            if (!begun.ok())
                return undo(failed(failure(m_r.catalogue, begun) + nothingImported()));
            status = addBooks(db);
            // With nothing to add, the file stays untouched and needs no copy:
            // the transaction is rolled back as the connection goes.
            const bool commit = status.ok() && (m_plan.added() > 0 || m_tablesMade > 0);
            if (commit) {
                const Outcome committed = db.commit();
                if (!committed.ok())
                    status = writeFailed(committed.error);
            }
            if (status.ok() && !commit)
                m_backup.discard();
        }
        if (!status.ok())
            return undo(status);
        m_backup.prune();
        m_summary.backup = m_backup.path();
        return status;
    }

private:
    // Within the transaction: the copy, the tables, then every book of the file.
    Outcome addBooks(CatalogueConnection &db)
    {
        if (Outcome foreign = refuseForeign(db, m_r.catalogue, nothingImported()); !foreign.ok())
            return foreign;
        if (m_existed && m_r.backup && !m_backup.copy(m_r.catalogue))
            return failed(m_backup.error() + nothingImported());
        const Result<int> tables = createMissingTables(db);
        if (!tables.ok())
            return writeFailed(tables.error);
        m_tablesMade = tables.value;
        // Read even when duplicates are kept: the summary names them.
        const Outcome stored = m_index.addStored(db);
        if (!stored.ok())
            return writeFailed(stored.error);
        // Made after the tables, which a new catalogue lacks until now.
        BookWriter writer(db);
        if (!writer.outcome().ok())
            return writeFailed(writer.outcome().error);
        const qint64 total = m_size;
        bool stopped = false;
        ReadContext context{m_r.options, m_summary.shelves, m_summary.leftBehind, &m_summary.misread};
        const Outcome read = m_reader(
            [&](const BookRecord &book) {
                if (stopAsked(m_r)) {
                    stopped = true;
                    return false;
                }
                if (m_progress)
                    m_progress(book.offset, total);
                return !m_plan.take(book) || writer.add(book);
            },
            context);
        // A reader the sink stopped has found nothing wrong with the file: the reason is the sink's.
        if (stopped)
            return failed(QCoreApplication::translate("DataTool", "interrupted; nothing was imported"));
        if (!writer.outcome().ok())
            return writeFailed(writer.outcome().error);
        if (read.isBadInput())
            return badInput(inputFault(m_r, read));
        return Outcome::done();
    }

    Outcome writeFailed(const QString &error) const
    {
        return failed(QCoreApplication::translate("DataTool", "import into %1 failed: %2; nothing was imported")
                          .arg(m_r.catalogue, sqliteWordsTranslated(error)));
    }

    // After a failure: the copy goes, and so does a catalogue made for this import.
    Outcome undo(const Outcome &status)
    {
        m_backup.discard();
        if (!m_existed)
            QFile::remove(m_r.catalogue);
        return status;
    }

    const ImportRequest &m_r;
    const BookReader &m_reader;
    const qint64 m_size;
    const ImportProgress &m_progress;
    const bool m_existed;
    int m_tablesMade = 0;
    CatalogueBackup m_backup;
    DuplicateIndex m_index;
    Plan m_plan;
    ImportSummary &m_summary;
};

// A list of ISBNs: the books already in the catalogue or earlier in the
// list are set aside first, so that they are never asked for; the rest are
// looked up, all of them before the catalogue is opened for writing, which a
// slow service would otherwise keep locked; then what the sources knew is
// added as any file's books are. A source that fails writes nothing.
Outcome importLookedUp(const ImportRequest &r, const FileFormat &format, const QByteArray &text, ImportSummary &summary)
{
    summary.lookedUp = true;
    summary.unfoundKept = r.keepUnfound;
    QVector<BookRecord> listed;
    ReadContext context{r.options, summary.shelves, summary.leftBehind, &summary.misread};
    const Outcome read = format.read(
        text,
        [&](const BookRecord &book) {
            listed.append(book);
            return true;
        },
        context);
    if (read.isBadInput())
        return badInput(inputFault(r, read));

    DuplicateIndex known;
    known.byIsbnWithTitles();
    if (Outcome stored = readStored(r, known); !stored.ok())
        return stored;
    QStringList asked;
    QVector<BookRecord> wanted;
    QVector<int> untitled; // the duplicates whose title the lookup may tell
    for (const BookRecord &book : qAsConst(listed)) {
        const QString place = QCoreApplication::translate("DataTool", "line %1").arg(book.line);
        const QString isbn = fieldText(book.field(BookField::Isbn));
        if (const std::optional<QString> why = known.check(book, place); why && !r.keepDuplicates) {
            const QString title = known.repeatedTitle();
            if (title.isEmpty())
                untitled << summary.duplicates.size();
            summary.duplicates.append({place, title.isEmpty() ? isbn : title, *why, book.line});
            continue;
        }
        wanted.append(book);
        if (!asked.contains(isbn))
            asked << isbn;
    }

    LookupOptions options = r.lookup;
    options.stopRequested = r.stopRequested;
    options.asking = r.lookupAsking;
    QHash<QString, FoundBook> found;
    std::optional<IsbnLookup> own;
    IsbnLookup &lookup = r.sharedLookup ? *r.sharedLookup : own.emplace(options);
    const Outcome looked = lookup.find(asked, found);
    if (looked.isStopped())
        return failed(QCoreApplication::translate("DataTool", "interrupted; nothing was imported"));
    if (!looked.ok())
        return failed(looked.error + nothingImported());

    // A repeat within the list shows the title its first line was found
    // under, whichever of its ISBN's two spellings that line had.
    QHash<QString, QString> titles;
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        titles.insert(Isbn::matchKey(it.key()), fieldText(it->book.field(BookField::Title)));
    for (const int at : qAsConst(untitled)) {
        DuplicateBook &d = summary.duplicates[at];
        d.title = titles.value(Isbn::matchKey(d.title), d.title);
    }
    QVector<BookRecord> books;
    QHash<QString, int> bySource;
    for (const BookRecord &listedBook : qAsConst(wanted)) {
        const QString isbn = fieldText(listedBook.field(BookField::Isbn));
        const auto it = found.constFind(isbn);
        if (it == found.constEnd()) {
            summary.unfound.append({QCoreApplication::translate("DataTool", "line %1").arg(listedBook.line), isbn});
            if (r.keepUnfound)
                books.append(listedBook);
            continue;
        }
        BookRecord book = it->book;
        book.line = listedBook.line;
        book.offset = listedBook.offset;
        book.place.clear();
        books.append(book);
        ++bySource[QLatin1String(it->source->name)];
    }
    for (const BookSource *source : qAsConst(r.lookup.sources)) {
        if (const int n = bySource.value(QLatin1String(source->name)))
            summary.foundBy.append({QLatin1String(source->name), n});
    }

    // Nothing found to add: the catalogue need not be read again, nor opened
    // for writing, nor made.
    if (books.isEmpty())
        return Outcome::done();
    const BookReader reader = [&books](const BookSink &sink, ReadContext &) {
        for (const BookRecord &book : qAsConst(books)) {
            if (Outcome handed = handOver(sink, book); !handed.ok())
                return handed;
        }
        return Outcome::done();
    };
    // The books found are new to the index of the import proper, which sees
    // the catalogue again, under its write lock, and their titles too.
    const QVector<DuplicateBook> setAside = summary.duplicates;
    summary.duplicates.clear();
    const Outcome added =
        r.dryRun ? dryRun(r, reader, summary) : Import(r, reader, text.size(), summary, ImportProgress()).run();
    summary.duplicates = setAside + summary.duplicates;
    std::stable_sort(summary.duplicates.begin(), summary.duplicates.end(),
                     [](const DuplicateBook &a, const DuplicateBook &b) { return a.line < b.line; });
    return added;
}

} // namespace

Outcome exportBooks(const QString &catalogue, const QString &formatName, const QString &output,
                    const FormatOptions &options, QString *note)
{
    if (!QFileInfo(catalogue).isFile())
        return failed(QCoreApplication::translate("DataTool", "no catalogue at %1").arg(catalogue));
    const FileFormat *fileFormat = Formats::named(formatName.isEmpty() ? Formats::writeNames().first() : formatName);
    if (!fileFormat || !fileFormat->makeWriter)
        return failed(QCoreApplication::translate("DataTool", "no writer for the format '%1'").arg(formatName));
    // An archive is packed as the file is written.
    Output out(output, Formats::packedMember(*fileFormat, output));
    if (!out.open())
        return failed(QCoreApplication::translate("DataTool", "cannot write %1: %2").arg(output, out.errorString()));

    CatalogueConnection db(catalogue, Reading, BusyWait);
    if (!db.isOpen())
        return failed(QCoreApplication::translate("DataTool", "cannot open %1: %2")
                          .arg(catalogue, sqliteWordsTranslated(db.opened().error)));
    // One read transaction, so the books and their rows are of one moment.
    Outcome exported = db.begin();
    if (exported.ok()) {
        if (Outcome foreign = refuseForeign(db, catalogue); !foreign.ok())
            return foreign;
    }
    {
        const std::unique_ptr<ExportFormat> format = fileFormat->makeWriter(options);
        const auto flush = [&](QByteArray &buffer) {
            if (const QString fault = format->fault(); !fault.isEmpty())
                return Outcome::failure(fault);
            if (out.write(buffer))
                return Outcome::done();
            return Outcome::failure(QCoreApplication::translate("DataTool", "cannot write: %1").arg(out.errorString()));
        };
        if (exported.ok())
            exported = exportCatalogue(db, *format, flush);
        if (exported.ok() && !out.finish())
            exported =
                Outcome::failure(QCoreApplication::translate("DataTool", "cannot write: %1").arg(out.errorString()));
        if (note)
            *note = format->note();
    }
    if (!exported.ok())
        return failed(QCoreApplication::translate("DataTool", "export from %1 failed: %2")
                          .arg(catalogue, sqliteWordsTranslated(exported.error)));
    return exported;
}

Outcome importBooks(const ImportRequest &request, ImportSummary &summary, const ImportProgress &progress)
{
    InputFile input(request.file);
    if (!request.text && !input.read())
        return badInput(input.error());
    const QByteArray &data = request.text ? *request.text : input.data();
    // Whatever the encoding of a text file, the readers see UTF-8; a zip or
    // XML file decodes itself.
    QByteArray text = data;
    if (!TextEncoding::decodesItself(data)) {
        if (const Outcome decoded = TextEncoding::toUtf8(data, request.options.value(TextEncoding::Option), text);
            !decoded.ok())
            return badInput(inputFault(request, decoded));
    }
    bool claimed = true;
    const FileFormat *format =
        request.format.isEmpty() ? &Formats::guess(request.file, text, &claimed) : Formats::named(request.format);
    if (!format || !format->read)
        return badInput(inputFault(
            request,
            Outcome::badInput(
                0, QString(),
                QCoreApplication::translate("DataTool", "no reader for the format '%1'").arg(request.format))));
    // An option the format does not take is refused, or passed over where it does no harm.
    for (const FormatOption *option : Formats::readOptions()) {
        if (request.options.isSet(*option) && option->elsewhere && !format->readOptions.contains(option))
            return badInput(QCoreApplication::translate("DataTool", "%1; %2 is read as %3")
                                .arg(QCoreApplication::translate("DataTool", option->elsewhere), request.file,
                                     QLatin1String(format->name)));
    }
    if (!format->lookedUp && !request.lookupGiven.isEmpty())
        return badInput(QCoreApplication::translate("DataTool", "%1: only for a list of ISBNs (--format isbns); %2 is "
                                                                "read as %3")
                            .arg(request.lookupGiven, request.file, QLatin1String(format->name)));
    summary = ImportSummary();
    summary.shelves = ShelfFilter(request.options.values(ShelfFilter::Option));
    ImportRequest guessed = request;
    if (!claimed) {
        guessed.formatByDefault = true;
        guessed.format = QLatin1String(format->name);
    }
    if (format->lookedUp)
        return importLookedUp(guessed, *format, text, summary);
    const BookReader reader = [&](const BookSink &sink, ReadContext &context) {
        return format->read(text, sink, context);
    };
    Outcome status = request.dryRun ? dryRun(guessed, reader, summary)
                                    : Import(guessed, reader, text.size(), summary, progress).run();
    // A barcode app's export with a header row is no spreadsheet of books.
    if (status.isBadInput() && status.error.endsWith(nothingImported()) && IsbnList::mostLinesHoldAnIsbn(text)) {
        status.error.chop(nothingImported().size());
        status.error += QCoreApplication::translate("DataTool", " (most of its lines hold an ISBN: a list of ISBNs to "
                                                                "look up is read with --format isbns)")
                        + nothingImported();
    }
    return status;
}

// ----- the reports

namespace CatalogueReports {

namespace {

// Opens the catalogue read-only and runs `read` in one read transaction, so
// that its statements see one moment of the file. `read` fails with the
// words for the person who runs the command.
Outcome readCatalogue(const QString &catalogue, const std::function<Outcome(CatalogueConnection &)> &read)
{
    if (!QFileInfo(catalogue).isFile())
        return failed(QCoreApplication::translate("DataTool", "no catalogue at %1").arg(catalogue));
    CatalogueConnection db(catalogue, Reading, BusyWait);
    if (!db.isOpen())
        return failed(QCoreApplication::translate("DataTool", "cannot open %1: %2")
                          .arg(catalogue, sqliteWordsTranslated(db.opened().error)));
    // The transaction takes the lock: a writer still holding it is told apart here.
    const Outcome begun = db.begin();
    if (!begun.ok())
        return failed(failure(catalogue, begun));
    if (Outcome foreign = refuseForeign(db, catalogue); !foreign.ok())
        return foreign;
    return read(db);
}

Outcome writeOut(const QString &output, QByteArray &text, const QString &what)
{
    Output out(output);
    if (!out.open() || !out.write(text) || !out.finish())
        return failed(QCoreApplication::translate("DataTool", "cannot write %1: %2")
                          .arg(output.isEmpty() || output == QLatin1String("-") ? what : output, out.errorString()));
    return Outcome::done();
}

} // namespace

QStringList loanFormats() { return {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")}; }

QStringList statsFormats() { return {QStringLiteral("text"), QStringLiteral("json")}; }

Outcome writeLoans(const LoansRequest &r)
{
    LoanList list;
    const Outcome read = readCatalogue(r.catalogue, [&](CatalogueConnection &db) {
        const Outcome loans = readLoans(db, r.today, r.olderThan, list);
        if (!loans.ok())
            return failed(QCoreApplication::translate("DataTool", "cannot read the loans from %1: %2")
                              .arg(r.catalogue, sqliteWordsTranslated(loans.error)));
        return loans;
    });
    if (!read.ok())
        return read;
    QByteArray text;
    if (r.format == QLatin1String("csv"))
        text = loansCsv(list);
    else if (r.format == QLatin1String("json"))
        text = loansJson(list);
    else
        text = loansText(list);
    return writeOut(r.output, text, QCoreApplication::translate("DataTool", "the loans"));
}

Outcome writeStats(const QString &catalogue, const QString &format)
{
    CatalogueStats stats;
    const Outcome read = readCatalogue(catalogue, [&](CatalogueConnection &db) {
        const Outcome gathered = gatherStats(db, stats);
        if (!gathered.ok())
            return failed(QCoreApplication::translate("DataTool", "cannot read %1: %2")
                              .arg(catalogue, sqliteWordsTranslated(gathered.error)));
        return gathered;
    });
    if (!read.ok())
        return read;
    QByteArray text = format == QLatin1String("json") ? statsJson(stats) : statsText(stats);
    return writeOut(QString(), text, QCoreApplication::translate("DataTool", "the statistics"));
}

} // namespace CatalogueReports

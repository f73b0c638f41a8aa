/*
 * Runs the quillstack-data command from its argument list to its exit status. run() parses into
 * one Arguments, which the command functions then only read, relying on the checks of
 * readCommand(). Export, loans and stats open the catalogue read-only and read inside one
 * transaction; import writes inside one, or only checks the file with --dry-run. Errors travel
 * upwards either as texts or as exit codes that fail() has already reported, so a caller passes a
 * code on without printing again. Exported books, loans and statistics go out through Output,
 * error messages to standard error.
 */
#include "transfer/datacommand.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>

#include "catalogue/catalogdb.h"
#include "transfer/backup.h"
#include "transfer/catalogueexport.h"
#include "transfer/exportformat.h"
#include "transfer/importer.h"
#include "transfer/jsonformat.h"
#include "transfer/loans.h"
#include "transfer/stats.h"
#include "transfer/tablefiles.h"

namespace DataCommand {

namespace {

const char Program[] = "quillstack-data";

// A locked catalogue is waited for this long before the command gives up.
const char BusyTimeout[] = "QSQLITE_BUSY_TIMEOUT=2000";

// Printed by run() for --help. The options and formats it names are checked by readOptions() and
// readCommand(), and the defaults come from Arguments and the command functions, so a change there
// has to be made here too.
const char Usage[] = "Usage: quillstack-data [--catalogue PATH] export [--format json|csv] [--output FILE]\n"
                     "       quillstack-data [--catalogue PATH] import [--format json|csv|goodreads] [--dry-run]\n"
                     "                       [--keep-duplicates] FILE\n"
                     "       quillstack-data [--catalogue PATH] loans [--older-than DAYS] [--format text|csv|json]\n"
                     "                       [--output FILE]\n"
                     "       quillstack-data [--catalogue PATH] stats [--format text|json]\n"
                     "\n"
                     "Takes a Quillstack catalogue out to a file, brings books into it from one, or tells\n"
                     "who has which book and what the catalogue holds.\n"
                     "\n"
                     "  --catalogue PATH    the catalogue file (default: qskmain.db in the working directory)\n"
                     "  -h, --help          show this help and exit\n"
                     "  -V, --version       show the version and exit\n"
                     "\n"
                     "export writes every book with its authors, editions and borrows, to standard output\n"
                     "unless --output names a file.\n"
                     "  --format json       every value exactly as stored (the default)\n"
                     "  --format csv        one row per book for spreadsheets: id, the 18 fields and the\n"
                     "                      authors' names joined by \"; \"\n"
                     "  --output FILE       write to FILE instead\n"
                     "\n"
                     "import adds the books of FILE (\"-\" reads standard input) to the catalogue, creating it\n"
                     "when missing. It never changes or deletes a stored book, and writes all of the books or\n"
                     "none. Before writing it copies the catalogue to backups/ beside it.\n"
                     "  --format F          json, csv or goodreads (a Goodreads library export); guessed from\n"
                     "                      the file's name and first line when not given\n"
                     "  --dry-run           check the file and report what would be added; write nothing\n"
                     "  --keep-duplicates   also add books with the ISBN, or the title and first author, of a\n"
                     "                      stored book or of an earlier book in the file\n"
                     "\n"
                     "loans lists every book lent and not given back (no date of return), oldest first,\n"
                     "with the days it has been out when the date borrowed reads as YYYY-MM-DD, DD.MM.YYYY,\n"
                     "DD-MM-YYYY or DD/MM/YYYY.\n"
                     "  --older-than DAYS   only the loans out more than DAYS days\n"
                     "  --format F          text (a table, the default), csv or json\n"
                     "  --output FILE       write to FILE instead of standard output\n"
                     "\n"
                     "stats counts the books, authors, editions, borrows and loans, names the most frequent\n"
                     "authors, publishers and genres, counts the books per decade, and lists by id what is\n"
                     "worth a look: missing or wrong ISBNs, likely duplicates, rows of deleted books and\n"
                     "rows holding only blanks.\n"
                     "  --format F          text (the default) or json\n"
                     "\n"
                     "loans and stats only read the catalogue.\n"
                     "\n"
                     "Exit status: 0 done, 1 the command failed (no catalogue, locked, cannot write),\n"
                     "2 bad usage or bad input (the file cannot be read or is malformed).\n";

void say(const QString &text) { std::fputs(text.toLocal8Bit().constData(), stderr); }

// Returns the code it was given, so that a caller can report and leave in one statement.
int fail(int code, const QString &message)
{
    say(QLatin1String(Program) + QLatin1String(": ") + message + QLatin1Char('\n'));
    return code;
}

// Adds the hint about --help, so it is for faults in how the command was called. A bad input file
// has the same exit status but is reported with plain fail().
int badUsage(const QString &message)
{
    fail(BadInput, message);
    say(QStringLiteral("Try 'quillstack-data --help' for more information.\n"));
    return BadInput;
}

// What the command line said. An empty format means the command's default: json for export, text
// for loans and stats, a guess from the file for import. olderThan stays null unless given, which
// is how readCommand() and listLoans() tell no limit from a limit of 0.
struct Arguments {
    QString command;
    QString catalogue = QString::fromLatin1(CatalogDb::FileName);
    QString format;
    QString output;
    QString file;
    QString olderThan;
    bool dryRun = false;
    bool keepDuplicates = false;
    bool help = false;
    bool version = false;
};

// Reads the options into `a` and gathers the other arguments; an error text
// when an option is not usable.
QString readOptions(const QStringList &list, Arguments &a, QStringList &positional)
{
    for (int i = 0; i < list.size(); ++i) {
        QString arg = list[i];
        QString value;
        // --name=value is split at the first '=', so a value may hold more of them: --output=a=b
        // gives --output and a=b. Words with a single dash are not split.
        const bool hasInlineValue = arg.startsWith(QLatin1String("--")) && arg.contains(QLatin1Char('='));
        if (hasInlineValue) {
            value = arg.section(QLatin1Char('='), 1);
            arg = arg.section(QLatin1Char('='), 0, 0);
        }
        // Takes the inline value or else the next argument, whatever it looks like. ++i moves the
        // outer loop past that argument, so it is not read again as an option or a file name. With
        // --output last in the list there is nothing to take, which is an error.
        auto takeValue = [&](QString &into) -> QString {
            if (!hasInlineValue) {
                if (i + 1 >= list.size())
                    return QStringLiteral("option '%1' needs a value").arg(arg);
                value = list[++i];
            }
            into = value;
            return QString();
        };
        // A switch refuses an inline value, so --dry-run=no is an error instead of turning the dry
        // run on.
        auto flag = [&](bool &into) -> QString {
            if (hasInlineValue)
                return QStringLiteral("option '%1' takes no value").arg(arg);
            into = true;
            return QString();
        };
        QString error;
        if (arg == QLatin1String("--catalogue"))
            error = takeValue(a.catalogue);
        else if (arg == QLatin1String("--format"))
            error = takeValue(a.format);
        else if (arg == QLatin1String("--output"))
            error = takeValue(a.output);
        else if (arg == QLatin1String("--older-than"))
            error = takeValue(a.olderThan);
        else if (arg == QLatin1String("--dry-run"))
            error = flag(a.dryRun);
        else if (arg == QLatin1String("--keep-duplicates"))
            error = flag(a.keepDuplicates);
        else if (arg == QLatin1String("-h") || arg == QLatin1String("--help"))
            error = flag(a.help);
        else if (arg == QLatin1String("-V") || arg == QLatin1String("--version"))
            error = flag(a.version);
        else if (arg == QLatin1String("--")) {
            // Everything after it is a name, even one that starts with "-".
            positional += list.mid(i + 1);
            return QString();
        } else if (arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-"))
            error = QStringLiteral("unknown option '%1'").arg(arg);
        else
            positional << arg;
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

// Takes the command and its file from the other arguments and checks that
// the options fit it; an error text when they do not.
QString readCommand(QStringList positional, Arguments &a)
{
    if (positional.isEmpty())
        return QStringLiteral("no command given: export, import, loans or stats");
    a.command = positional.takeFirst();
    if (a.catalogue.isEmpty())
        return QStringLiteral("--catalogue needs a file name");
    const bool loans = a.command == QLatin1String("loans");
    // Checked before the commands are told apart, so that export, import and stats all refuse it
    // here.
    if (!a.olderThan.isNull() && !loans)
        return QStringLiteral("--older-than is an option of loans");
    if (loans || a.command == QLatin1String("stats")) {
        if (!positional.isEmpty())
            return QStringLiteral("%1 takes no file%2")
                .arg(a.command, QLatin1String(loans ? "; use --output FILE" : ""));
        if (a.dryRun || a.keepDuplicates)
            return QStringLiteral("--dry-run and --keep-duplicates are options of import");
        if (!loans && !a.output.isNull())
            return QStringLiteral("--output is an option of export and loans");
        // 0 is allowed; -5, abc, 1.5 and numbers too large for an int are refused. listLoans()
        // converts the text again without a check and relies on this one.
        if (loans && !a.olderThan.isNull()) {
            bool number = false;
            const int days = a.olderThan.toInt(&number);
            if (!number || days < 0)
                return QStringLiteral("--older-than takes a number of days, not '%1'").arg(a.olderThan);
        }
        const QStringList formats = loans ? QStringList{"text", "csv", "json"} : QStringList{"text", "json"};
        if (!a.format.isEmpty() && !formats.contains(a.format))
            return QStringLiteral("%1 writes %2, not '%3'")
                .arg(a.command, loans ? QStringLiteral("text, csv or json") : QStringLiteral("text or json"), a.format);
        return QString();
    }
    if (a.command == QLatin1String("export")) {
        if (!positional.isEmpty())
            return QStringLiteral("export takes no file; use --output FILE");
        if (a.dryRun || a.keepDuplicates)
            return QStringLiteral("--dry-run and --keep-duplicates are options of import");
        if (!a.format.isEmpty() && a.format != QLatin1String("json") && a.format != QLatin1String("csv"))
            return QStringLiteral("export writes json or csv, not '%1'").arg(a.format);
        return QString();
    }
    if (a.command == QLatin1String("import")) {
        if (positional.size() != 1)
            return positional.isEmpty() ? QStringLiteral("import needs the FILE to read")
                                        : QStringLiteral("import reads one FILE");
        a.file = positional.first();
        if (!a.output.isEmpty())
            return QStringLiteral("--output is an option of export and loans");
        if (!a.format.isEmpty() && a.format != QLatin1String("json") && a.format != QLatin1String("csv")
            && a.format != QLatin1String("goodreads"))
            return QStringLiteral("import reads json, csv or goodreads, not '%1'").arg(a.format);
        return QString();
    }
    return QStringLiteral("unknown command '%1': export, import, loans or stats").arg(a.command);
}

// Reads the arguments; an error text when they are not usable.
QString parse(const QStringList &list, Arguments &a)
{
    QStringList positional;
    const QString error = readOptions(list, a, positional);
    // --help and --version win over a missing or wrong command, but not over an unusable option:
    // that error text is returned first.
    if (!error.isEmpty() || a.help || a.version)
        return error;
    return readCommand(positional, a);
}

QString openError(CatalogDb &db) { return sqliteMessage(db.database().lastError()); }

// Why a statement on the catalogue failed, in words for the person who runs the command.
QString failure(const QString &catalogue, const QSqlError &error)
{
    // The two seconds in the text are the 2000 of BusyTimeout; the two have to change together.
    if (isBusy(error))
        return QStringLiteral("%1 is in use by another program: it stayed locked for two seconds").arg(catalogue);
    return QStringLiteral("cannot use %1: %2").arg(catalogue, sqliteMessage(error));
}

// ----- export

class Output
{
public:
    // No name, or "-", is standard output.
    explicit Output(const QString &fileName) : m_save(fileName == QLatin1String("-") ? QString() : fileName) {}

    // The name held by m_save decides the target in each method: empty for standard output, where
    // the QFile is used, otherwise the QSaveFile. open() has to succeed before write() and
    // finish() are called.
    bool open()
    {
        if (m_save.fileName().isEmpty())
            return m_stdout.open(stdout, QIODevice::WriteOnly);
        return m_save.open(QIODevice::WriteOnly);
    }
    QString errorString() const { return m_save.fileName().isEmpty() ? m_stdout.errorString() : m_save.errorString(); }

    // Fails when the device takes fewer bytes than the buffer holds. The buffer is cleared in
    // either case, because the caller goes on filling the same one, and text left in it would be
    // written a second time by the next call.
    bool write(QByteArray &buffer)
    {
        // QFile and QSaveFile do not convert to each other, so one branch is cast to QIODevice,
        // their common base.
        QIODevice &device = m_save.fileName().isEmpty() ? static_cast<QIODevice &>(m_stdout) : m_save;
        const bool written = device.write(buffer) == buffer.size();
        buffer.clear();
        return written;
    }
    // A file appears only once it is complete.
    bool finish() { return m_save.fileName().isEmpty() ? m_stdout.flush() : m_save.commit(); }

private:
    QFile m_stdout;
    QSaveFile m_save;
};

int exportBooks(const Arguments &a)
{
    // A read-only open cannot create the file. The check says plainly that there is none, and does
    // so for a directory as well.
    if (!QFileInfo(a.catalogue).isFile())
        return fail(Failure, QStringLiteral("no catalogue at %1").arg(a.catalogue));
    const bool csv = a.format == QLatin1String("csv");
    // Opened before the catalogue, so that an unwritable target is reported before any book is
    // read. With --output nothing appears under that name yet: QSaveFile writes to a temporary
    // file until commit().
    Output out(a.output);
    if (!out.open())
        return fail(Failure, QStringLiteral("cannot write %1: %2").arg(a.output, out.errorString()));

    CatalogDb db(a.catalogue, QLatin1String("QSQLITE_OPEN_READONLY;") + QLatin1String(BusyTimeout));
    if (!db.isOpen())
        return fail(Failure, QStringLiteral("cannot open %1: %2").arg(a.catalogue, openError(db)));
    QString error;
    {
        // One read transaction, so the books and their rows are of one moment.
        QSqlQuery begin(db.database());
        if (!runStatement(begin, QStringLiteral("BEGIN")))
            error = sqliteMessage(begin.lastError());
        std::unique_ptr<ExportFormat> format;
        if (csv)
            format = std::make_unique<CsvWriter>();
        else
            format = std::make_unique<JsonWriter>();
        const auto flush = [&](QByteArray &buffer) {
            if (out.write(buffer))
                return true;
            error = QStringLiteral("cannot write: %1").arg(out.errorString());
            return false;
        };
        // finish() is reached only after a complete export. When something fails before it, the
        // QSaveFile is destroyed without commit(), and a file already standing under that name
        // keeps its content.
        if (error.isEmpty() && exportCatalogue(db.database(), *format, flush, error) && !out.finish())
            error = QStringLiteral("cannot write: %1").arg(out.errorString());
        // COMMIT only ends the read transaction. Nothing was written, so its result is not looked
        // at; after a failed BEGIN there is no transaction to end, and the error kept from there
        // is the one reported.
        QSqlQuery end(db.database());
        runStatement(end, QStringLiteral("COMMIT"));
    }
    if (!error.isEmpty())
        return fail(Failure, QStringLiteral("export from %1 failed: %2").arg(a.catalogue, error));
    return Ok;
}

// ----- loans and stats

// The day the loans are counted to: today, or the day QUILLSTACK_TODAY names
// (YYYY-MM-DD), so that a run can be repeated.
std::optional<QDate> today()
{
    // An unset or empty variable means the current date. A text that is no date gives nullopt
    // instead of today, so that a mistyped day cannot pass unnoticed as a count to the current
    // one.
    const QByteArray named = qgetenv("QUILLSTACK_TODAY");
    if (named.isEmpty())
        return QDate::currentDate();
    const QDate date = QDate::fromString(QString::fromLatin1(named), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// Opens the catalogue read-only, waiting for a writer as the export does, and
// runs `read` in one read transaction, so that its statements see one moment
// of the file. `read` returns an error text, empty when it succeeded.
int readCatalogue(const Arguments &a, const std::function<QString(QSqlDatabase &)> &read)
{
    if (!QFileInfo(a.catalogue).isFile())
        return fail(Failure, QStringLiteral("no catalogue at %1").arg(a.catalogue));
    CatalogDb db(a.catalogue, QLatin1String("QSQLITE_OPEN_READONLY;") + QLatin1String(BusyTimeout));
    if (!db.isOpen())
        return fail(Failure, QStringLiteral("cannot open %1: %2").arg(a.catalogue, openError(db)));
    QString error;
    {
        QSqlQuery begin(db.database());
        QSqlQuery lock(db.database());
        // The first read takes the lock: a writer still holding it is told apart here.
        if (!runStatement(begin, QStringLiteral("BEGIN")))
            return fail(Failure, failure(a.catalogue, begin.lastError()));
        if (!runStatement(lock, QStringLiteral("SELECT count(*) FROM sqlite_master")))
            error = failure(a.catalogue, lock.lastError());
        // The count was only there to take the lock; finishing it leaves no open statement behind
        // when read() runs its own.
        lock.finish();
        if (error.isEmpty())
            error = read(db.database());
        QSqlQuery end(db.database());
        runStatement(end, QStringLiteral("COMMIT"));
    }
    return error.isEmpty() ? Ok : fail(Failure, error);
}

int listLoans(const Arguments &a)
{
    // Settled before the catalogue is opened and taken once, so that all loans are counted to the
    // same day even when the run passes midnight.
    const std::optional<QDate> day = today();
    if (!day)
        return badUsage(QStringLiteral("QUILLSTACK_TODAY is not a date of the form YYYY-MM-DD"));
    // Without the option no limit is passed; --older-than 0 passes a limit of 0, which is not the
    // same.
    const std::optional<int> olderThan = a.olderThan.isNull() ? std::nullopt : std::optional<int>(a.olderThan.toInt());
    LoanList list;
    QByteArray text;
    // The lambda fills list by reference. It is turned into text and written only after
    // readCatalogue() has ended its transaction, so a slow output does not keep the catalogue
    // locked.
    const int code = readCatalogue(a, [&](QSqlDatabase &db) {
        QString error;
        if (!readLoans(db, *day, olderThan, list, error))
            return QStringLiteral("cannot read the loans from %1: %2").arg(a.catalogue, error);
        return QString();
    });
    if (code != Ok)
        return code;
    if (a.format == QLatin1String("csv"))
        text = loansCsv(list);
    else if (a.format == QLatin1String("json"))
        text = loansJson(list);
    else
        text = loansText(list);
    Output out(a.output);
    if (!out.open() || !out.write(text) || !out.finish())
        return fail(Failure, QStringLiteral("cannot write %1: %2")
                                 .arg(a.output.isEmpty() ? QStringLiteral("the loans") : a.output, out.errorString()));
    return Ok;
}

int showStats(const Arguments &a)
{
    CatalogueStats stats;
    const int code = readCatalogue(a, [&](QSqlDatabase &db) {
        QString error;
        if (!gatherStats(db, stats, error))
            return QStringLiteral("cannot read %1: %2").arg(a.catalogue, error);
        return QString();
    });
    if (code != Ok)
        return code;
    QByteArray text = a.format == QLatin1String("json") ? statsJson(stats) : statsText(stats);
    // The braces make this an object: Output out(QString()) would declare a function. The empty
    // name selects standard output, as stats has no --output.
    Output out(QString{});
    if (!out.open() || !out.write(text) || !out.finish())
        return fail(Failure, QStringLiteral("cannot write the statistics: %1").arg(out.errorString()));
    return Ok;
}

// ----- import

QString guessFormat(const QString &fileName, const QByteArray &data)
{
    if (fileName.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return QStringLiteral("json");
    // A Goodreads export is CSV as well, so it has to be recognised before the fallback at the end
    // would call it csv.
    if (TableFiles::looksLikeGoodreads(data))
        return QStringLiteral("goodreads");
    // Only the first byte that is not blank counts: a line break, a space and then { is json,
    // while any other first byte, or an empty input, falls through to csv. This matters for
    // standard input, whose name "-" tells nothing.
    for (const char c : data) {
        if (c == '{')
            return QStringLiteral("json");
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            break;
    }
    return QStringLiteral("csv");
}

// Expects a format that readCommand() let through or guessFormat() returned: whatever is neither
// json nor goodreads is read as csv.
ReadResult readBooks(const QString &format, const QByteArray &data, const BookSink &sink)
{
    if (format == QLatin1String("json"))
        return JsonBooks::read(data, sink);
    if (format == QLatin1String("goodreads"))
        return TableFiles::readGoodreads(data, sink);
    return TableFiles::readCsv(data, sink);
}

// A bar on standard error, for imports long enough to wait for, and only
// where a person watches: on a terminal.
class ProgressBar
{
public:
    explicit ProgressBar(qint64 total) : m_total(total) { m_shown = total >= (1 << 20) && isatty(fileno(stderr)); }

    // Called with the byte offset of each book, but draws only when the whole percentage changes.
    // At 50 percent the bar has 50 * 30 / 100 = 15 marks and 15 blanks, and the carriage return
    // makes each drawing cover the one before. A total of 0 counts as 100 percent, which avoids
    // dividing by it.
    void step(qint64 done)
    {
        const int percent = m_total ? int(done * 100 / m_total) : 100;
        if (!m_shown || percent == m_percent)
            return;
        m_percent = percent;
        const int filled = percent * 30 / 100;
        std::fprintf(stderr, "\rImporting [%s%s] %3d%%", QByteArray(filled, '#').constData(),
                     QByteArray(30 - filled, ' ').constData(), percent);
        std::fflush(stderr);
    }
    void finish()
    {
        // m_percent is still -1 when no book was reached, and then there is no bar to close.
        // Otherwise a last step fills it, since the offset of the last book lies before the end of
        // the data.
        if (m_shown && m_percent >= 0) {
            step(m_total);
            std::fputc('\n', stderr);
        }
    }

private:
    qint64 m_total;
    bool m_shown;
    int m_percent = -1;
};

// What an import adds and what it passes over as duplicates.
class Plan
{
public:
    // The index is kept by reference: it has to outlive the plan, and to hold the stored books
    // before the first take() unless duplicates are kept.
    Plan(DuplicateIndex &index, bool keepDuplicates) : m_index(index), m_keepDuplicates(keepDuplicates) {}

    // Whether the book is to be added; a duplicate is noted instead.
    bool take(const BookRecord &book)
    {
        if (!m_keepDuplicates) {
            const std::optional<QString> why = m_index.check(book, QStringLiteral("line %1").arg(book.line));
            if (why) {
                m_skipped
                    << QStringLiteral("  line %1: \"%2\": %3").arg(book.line).arg(fieldText(book.fields[0]), *why);
                return false;
            }
        }
        // Counted before the book is inserted. That is sound because report() is reached only when
        // the whole import or dry run went through, so a book that was counted but not stored
        // never shows.
        ++m_books;
        m_rows += book.rowCount();
        return true;
    }

    int added() const { return m_books; }

    void report(const QString &catalogue, bool dryRun, const QString &backup) const
    {
        QString text = dryRun ? QStringLiteral("Would add %1 to %2, with %3; nothing was written.\n")
                              : QStringLiteral("Added %1 to %2, with %3.\n");
        // The three values go in with one call, so a %3 in the catalogue's path stays as text and
        // is not replaced by the third value.
        text = text.arg(counted(m_books, "book", "books"), catalogue,
                        counted(m_rows, "author, edition or borrow", "authors, editions and borrows"));
        if (m_skipped.isEmpty())
            text += QStringLiteral("No duplicates.\n");
        else
            text += QStringLiteral("Skipped %1:\n").arg(counted(m_skipped.size(), "duplicate", "duplicates"))
                    + m_skipped.join(QLatin1Char('\n')) + QLatin1Char('\n');
        if (!backup.isEmpty())
            text += QStringLiteral("The catalogue as it was is kept in %1.\n").arg(backup);
        std::fputs(text.toLocal8Bit().constData(), stdout);
    }

private:
    static QString counted(int n, const char *one, const char *many)
    {
        return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
    }

    DuplicateIndex &m_index;
    bool m_keepDuplicates;
    int m_books = 0;
    int m_rows = 0;
    QStringList m_skipped;
};

// The message for a fault of the input file: the file, the line, the path to a JSON value, and what is wrong.
QString inputFault(const Arguments &a, const InputError &e)
{
    QString where = a.file == QLatin1String("-") ? QStringLiteral("<stdin>") : a.file;
    if (e.line > 0)
        where += QLatin1Char(':') + QString::number(e.line);
    if (!e.path.isEmpty())
        where += QLatin1String(": ") + e.path;
    return where + QLatin1String(": ") + e.message + QLatin1String("; nothing was imported");
}

// Reads the whole file and reports what an import would do; the stored books
// are read, if there are any, and nothing is opened for writing.
int dryRun(const Arguments &a, const QString &format, const QByteArray &data)
{
    // A missing catalogue is no error here: it has no stored books to compare with, so the index
    // starts empty and the file is not created.
    DuplicateIndex index;
    if (!a.keepDuplicates && QFileInfo(a.catalogue).isFile()) {
        CatalogDb db(a.catalogue, QLatin1String("QSQLITE_OPEN_READONLY;") + QLatin1String(BusyTimeout));
        QString error;
        if (!db.isOpen())
            return fail(Failure, QStringLiteral("cannot open %1: %2").arg(a.catalogue, openError(db)));
        if (!index.addStored(db.database(), error))
            return fail(Failure, QStringLiteral("cannot read %1: %2").arg(a.catalogue, error));
    }
    Plan plan(index, a.keepDuplicates);
    // The sink returns true for duplicates as well, so the read goes on to the end of the file,
    // and a fault on the last line is still found before anything is reported.
    if (const ReadResult fault = readBooks(format, data, [&](const BookRecord &book) {
            plan.take(book);
            return true;
        }))
        return fail(BadInput, inputFault(a, *fault));
    plan.report(a.catalogue, true, QString());
    return Ok;
}

// An import that writes: the books are added as the file is read, in one
// transaction after a copy of the catalogue. A fault anywhere in the file, or
// a failed write, rolls it all back and takes the copy away again, so nothing
// is written.
class Import
{
public:
    // m_existed is taken here, before run() opens the database, because opening may create the
    // file: asked later, it would be true for a new catalogue, and undo() would leave that one
    // behind. The arguments are kept by reference and have to outlive the object.
    Import(const Arguments &a, const QString &format, const QByteArray &data)
        : m_a(a),
          m_format(format),
          m_data(data),
          m_existed(QFileInfo::exists(a.catalogue)),
          m_plan(m_index, a.keepDuplicates)
    {
    }

    int run()
    {
        int code = Ok;
        {
            // Lives only in this block, so that after addBooks() the queries and the database
            // object are gone by the time undo() below may remove the catalogue file.
            CatalogDb db(m_a.catalogue, QLatin1String(BusyTimeout));
            if (!db.isOpen())
                return fail(Failure, QStringLiteral("cannot open %1: %2").arg(m_a.catalogue, openError(db)));
            QSqlQuery begin(db.database());
            // The write lock first: the copy and the duplicate check see the file as the import will change it.
            if (!runStatement(begin, QStringLiteral("BEGIN IMMEDIATE")))
                return undo(
                    fail(Failure, failure(m_a.catalogue, begin.lastError()) + QLatin1String("; nothing was imported")));
            code = addBooks(db.database());
            // With nothing to add, the file stays untouched and needs no copy.
            const bool commit = code == Ok && (m_plan.added() > 0 || m_tablesMade > 0);
            // ROLLBACK serves two cases. When code is not Ok, it takes back whatever books were
            // already inserted. When code is Ok but no book was added and no table made, the
            // import still counts as a success: the copy is discarded, and report() lists the
            // duplicates that were skipped.
            QSqlQuery end(db.database());
            runStatement(end, QLatin1String(commit ? "COMMIT" : "ROLLBACK"));
            // isActive() is false when the statement failed. A failed COMMIT turns the import into
            // a failure, since success may be reported only for books that are stored; a failed
            // ROLLBACK does not change the result.
            if (commit && !end.isActive())
                code = failed(sqliteMessage(end.lastError()));
            if (code == Ok && !commit)
                m_backup.discard();
        }
        if (code != Ok)
            return undo(code);
        // Reached only on success: a failed import discards its own copy and prunes nothing.
        m_backup.prune();
        m_plan.report(m_a.catalogue, false, m_backup.path());
        return Ok;
    }

private:
    // Within the transaction: the copy, the tables, then every book of the file.
    int addBooks(QSqlDatabase &db)
    {
        // A new catalogue has nothing to copy. For an existing one the copy comes before the first
        // change and under the write lock, so it holds the catalogue as it was, and without it no
        // book is added.
        if (m_existed && !m_backup.copy(m_a.catalogue))
            return fail(Failure, m_backup.error() + QStringLiteral("; nothing was imported"));
        QString error;
        // The tables come first, because the stored books are read from them and a new catalogue
        // has none. m_tablesMade lets run() commit new tables even when the file brought no book
        // to add.
        if (!createMissingTables(db, error, m_tablesMade) || (!m_a.keepDuplicates && !m_index.addStored(db, error)))
            return failed(error);
        // Made after the tables, which a new catalogue lacks until now.
        BookInserter inserter(db);
        if (!inserter.isReady())
            return failed(inserter.error());
        ProgressBar progress(m_data.size());
        // When take() is false the book is a duplicate: the sink returns true without inserting,
        // and the read goes on. A failed add() returns false to stop the read; its reason stays in
        // the inserter, which is why inserter.error() is asked below even when the reader reports
        // no fault.
        const ReadResult fault = readBooks(m_format, m_data, [&](const BookRecord &book) {
            progress.step(book.offset);
            return !m_plan.take(book) || inserter.add(book);
        });
        progress.finish();
        if (fault)
            return fail(BadInput, inputFault(m_a, *fault));
        return inserter.error().isEmpty() ? Ok : failed(inserter.error());
    }

    int failed(const QString &error) const
    {
        return fail(Failure,
                    QStringLiteral("import into %1 failed: %2; nothing was imported").arg(m_a.catalogue, error));
    }

    // After a failure: the copy goes, and so does a catalogue made for this import.
    int undo(int code)
    {
        m_backup.discard();
        // Only a file that was not there before the import is deleted; an existing catalogue is
        // left to the rollback.
        if (!m_existed)
            QFile::remove(m_a.catalogue);
        return code;
    }

    const Arguments &m_a;
    const QString &m_format;
    const QByteArray &m_data;
    const bool m_existed;
    int m_tablesMade = 0;
    CatalogueBackup m_backup;
    DuplicateIndex m_index;
    Plan m_plan;
};

int importBooks(const Arguments &a)
{
    QFile file;
    const bool fromStdin = a.file == QLatin1String("-");
    const bool opened =
        fromStdin ? file.open(stdin, QIODevice::ReadOnly) : (file.setFileName(a.file), file.open(QIODevice::ReadOnly));
    if (!opened)
        return fail(BadInput, QStringLiteral("cannot read %1: %2").arg(a.file, file.errorString()));
    // A file is mapped rather than read: a large export is then never copied whole.
    const uchar *mapped = fromStdin || file.size() == 0 ? nullptr : file.map(0, file.size());
    // fromRawData() does not copy: the bytes belong to the mapping, which ends with file, so file
    // has to outlive data and whatever keeps a reference to it. readAll() serves standard input
    // and an empty file, which are not mapped, and a file for which map() returned null.
    const QByteArray data =
        mapped ? QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), int(file.size())) : file.readAll();
    const QString format = a.format.isEmpty() ? guessFormat(a.file, data) : a.format;
    return a.dryRun ? dryRun(a, format, data) : Import(a, format, data).run();
}

} // namespace

int run(const QStringList &arguments)
{
    Arguments a;
    const QString error = parse(arguments, a);
    if (!error.isEmpty())
        return badUsage(error);
    if (a.help) {
        std::fputs(Usage, stdout);
        return Ok;
    }
    if (a.version) {
        std::printf("%s %s\n", Program, qPrintable(QCoreApplication::applicationVersion()));
        return Ok;
    }
    if (a.command == QLatin1String("loans"))
        return listLoans(a);
    if (a.command == QLatin1String("stats"))
        return showStats(a);
    // readCommand() has refused unknown commands, so what is left besides export is import.
    return a.command == QLatin1String("export") ? exportBooks(a) : importBooks(a);
}

} // namespace DataCommand

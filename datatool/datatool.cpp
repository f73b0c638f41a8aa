#include "datatool/datatool.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>

#include <csignal>
#include <cstdio>
#include <optional>

#include "catalogue/catalogdb.h"
#include "datatool/progressbar.h"
#include "datatool/summarytext.h"
#include "transfer/datatransfer.h"
#include "transfer/formats.h"
#include "transfer/shelves.h"
#include "transfer/tablefiles.h"
#include "transfer/tellicoformat.h"
#include "transfer/textencoding.h"

namespace DataTool {

namespace {

const char Program[] = "quillstack-data";

const char Usage[] =
    "Usage: quillstack-data [--catalogue PATH] export [--format json|csv|tellico] [--bom] [--output FILE]\n"
    "                       [--replace-invalid]\n"
    "       quillstack-data [--catalogue PATH] import [--format F] [--encoding NAME]\n"
    "                       [--skip-shelf NAME]... [--dry-run] [--keep-duplicates] FILE\n"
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
    "  --format tellico    a Tellico book collection, every value kept; zipped when FILE\n"
    "                      ends in .tc, plain XML otherwise\n"
    "  --bom               start the CSV file with the byte order mark that spreadsheet\n"
    "                      programs need to read it as UTF-8\n"
    "  --output FILE       write to FILE instead\n"
    "  --replace-invalid   write U+FFFD for characters XML cannot hold (tellico), which\n"
    "                      otherwise stop the export\n"
    "\n"
    "import adds the books of FILE (\"-\" reads standard input) to the catalogue, creating it\n"
    "when missing. It never changes or deletes a stored book, and writes all of the books or\n"
    "none. Before writing it copies the catalogue to backups/ beside it.\n"
    "  --format F          json, csv, goodreads (a Goodreads library export), librarything\n"
    "                      (LibraryThing's tab-separated export), calibre (calibre's CSV\n"
    "                      catalog) or tellico (a Tellico .tc or XML file); guessed from the\n"
    "                      file's name and first line when not given\n"
    "  --encoding NAME     the file's encoding when it is not UTF-8 and has no byte order\n"
    "                      mark, for example windows-1250, iso-8859-2 or windows-1252\n"
    "  --skip-shelf NAME   leave out the books on that Goodreads shelf or LibraryThing\n"
    "                      collection, such as to-read or Wishlist; may be repeated\n"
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

int fail(int code, const QString &message)
{
    say(QLatin1String(Program) + QLatin1String(": ") + message + QLatin1Char('\n'));
    return code;
}

int badUsage(const QString &message)
{
    fail(BadInput, message);
    say(QStringLiteral("Try 'quillstack-data --help' for more information.\n"));
    return BadInput;
}

int ended(const TransferStatus &status)
{
    switch (status.kind) {
    case TransferStatus::Done:
        return Ok;
    case TransferStatus::Failed:
        return fail(Failure, status.message);
    case TransferStatus::BadInput:
        return fail(BadInput, status.message);
    }
    return Failure;
}

struct Arguments {
    QString catalogue = QString::fromLatin1(CatalogDb::FileName);
    QString format;
    QString output;
    QString file;
    QString encoding;
    QStringList skipShelves;
    bool bom = false;
    QString olderThan; // null when not given
    bool dryRun = false;
    bool keepDuplicates = false;
    bool replaceInvalid = false;
};

// ----- the commands: each checks that the options fit it, then runs

QString checkExport(Arguments &a, const QStringList &files)
{
    if (!files.isEmpty())
        return QStringLiteral("export takes no file; use --output FILE");
    if (a.dryRun || a.keepDuplicates || !a.encoding.isEmpty() || !a.skipShelves.isEmpty())
        return QStringLiteral("--dry-run, --keep-duplicates, --encoding and --skip-shelf are options of import");
    if (!a.olderThan.isNull())
        return QStringLiteral("--older-than is an option of loans");
    if (!a.format.isEmpty() && !Formats::writeNames().contains(a.format))
        return QStringLiteral("export writes %1, not '%2'").arg(choices(Formats::writeNames()), a.format);
    if (a.bom && a.format != QLatin1String("csv"))
        return QStringLiteral("--bom is for --format csv");
    if (a.replaceInvalid && a.format != QLatin1String("tellico"))
        return QStringLiteral("--replace-invalid is an option of export --format tellico");
    return QString();
}

int runExport(const Arguments &a)
{
    FormatOptions options;
    if (a.bom)
        options.set(QLatin1String(TableFiles::BomOption.name), {});
    if (a.replaceInvalid)
        options.set(QLatin1String(TellicoBooks::ReplaceInvalidOption.name), {});
    QString note;
    const TransferStatus status = exportBooks(a.catalogue, a.format, a.output, options, &note);
    if (status.done() && !note.isEmpty())
        say(note + QLatin1Char('\n'));
    return ended(status);
}

QString checkImport(Arguments &a, const QStringList &files)
{
    if (files.size() != 1)
        return files.isEmpty() ? QStringLiteral("import needs the FILE to read")
                               : QStringLiteral("import reads one FILE");
    a.file = files.first();
    if (!a.output.isEmpty() || a.bom)
        return QStringLiteral("--output is an option of export and loans, --bom of export");
    if (a.replaceInvalid)
        return QStringLiteral("--replace-invalid is an option of export");
    if (!a.olderThan.isNull())
        return QStringLiteral("--older-than is an option of loans");
    if (!a.format.isEmpty() && !Formats::readNames().contains(a.format))
        return QStringLiteral("import reads %1, not '%2'").arg(choices(Formats::readNames()), a.format);
    if (!a.encoding.isEmpty() && !TextEncoding::isKnown(a.encoding))
        return QStringLiteral("unknown encoding '%1'; try windows-1250, iso-8859-2 or windows-1252").arg(a.encoding);
    for (const QString &shelf : a.skipShelves) {
        if (shelf.trimmed().isEmpty())
            return QStringLiteral("--skip-shelf needs the name of a shelf");
    }
    return QString();
}

QString counted(int n, const char *one, const char *many)
{
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

void report(const ImportSummary &s, const QString &catalogue, bool dryRun)
{
    QString text =
        dryRun ? QStringLiteral("Would add %1 to %2; nothing was written.\n") : QStringLiteral("Added %1 to %2.\n");
    text = text.arg(SummaryText::counts(s), catalogue);
    if (s.skipped.isEmpty()) {
        text += QStringLiteral("No duplicates.\n");
    } else {
        text += QStringLiteral("Skipped %1:\n").arg(counted(s.skipped.size(), "duplicate", "duplicates"));
        for (const SkippedBook &b : s.skipped)
            text += QStringLiteral("  %1: \"%2\": %3\n").arg(b.place, b.title, b.reason);
    }
    text += SummaryText::leftBehind(s.leftBehind);
    text += SummaryText::shelves(s.shelves);
    if (!s.backup.isEmpty())
        text += QStringLiteral("The catalogue as it was is kept in %1.\n").arg(s.backup);
    std::fputs(text.toLocal8Bit().constData(), stdout);
}

volatile std::sig_atomic_t caughtSignal = 0;

extern "C" void catchSignal(int signal) { caughtSignal = signal; }

// Ctrl-C, a closed terminal or a kill during an import end it as a failure
// that undoes itself, the copy made for it included, rather than leave the
// copy behind to push an older one out of backups/. Signals the shell has
// the command ignore stay ignored.
class SignalsEndImport
{
public:
    SignalsEndImport()
    {
        struct sigaction action = {};
        action.sa_handler = catchSignal;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < std::size(Signals); ++i) {
            sigaction(Signals[i], nullptr, &m_previous[i]);
            if (m_previous[i].sa_handler != SIG_IGN)
                sigaction(Signals[i], &action, nullptr);
        }
    }
    ~SignalsEndImport()
    {
        for (size_t i = 0; i < std::size(Signals); ++i)
            sigaction(Signals[i], &m_previous[i], nullptr);
    }
    static bool caught() { return caughtSignal != 0; }
    // Once the import has undone itself: the end the signal asked for.
    static void endAsAsked()
    {
        if (caughtSignal == 0)
            return;
        std::fflush(nullptr);
        std::raise(caughtSignal);
    }

private:
    static constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction m_previous[std::size(Signals)] = {};
};

int runImport(const Arguments &a)
{
    ImportRequest request;
    request.catalogue = a.catalogue;
    request.file = a.file;
    request.format = a.format;
    if (!a.encoding.isEmpty())
        request.options.set(QLatin1String(TextEncoding::Option.name), {a.encoding});
    if (!a.skipShelves.isEmpty())
        request.options.set(QLatin1String(ShelfFilter::Option.name), a.skipShelves);
    request.dryRun = a.dryRun;
    request.keepDuplicates = a.keepDuplicates;
    request.stopRequested = &SignalsEndImport::caught;
    ImportSummary summary;
    std::optional<ProgressBar> bar;
    int code = Ok;
    {
        const SignalsEndImport signalsEndImport;
        const TransferStatus status = importBooks(request, summary, [&bar](qint64 done, qint64 total) {
            if (!bar)
                bar.emplace(total);
            bar->step(done);
        });
        if (bar)
            bar->finish();
        if (status.done())
            report(summary, a.catalogue, a.dryRun);
        code = ended(status);
    }
    SignalsEndImport::endAsAsked();
    return code;
}

// What loans and stats share: no file, and no option of import.
QString checkReport(const Arguments &a, const QStringList &files, const char *command, const QStringList &formats)
{
    if (!files.isEmpty())
        return QStringLiteral("%1 takes no file").arg(QLatin1String(command));
    if (a.dryRun || a.keepDuplicates || !a.encoding.isEmpty() || !a.skipShelves.isEmpty())
        return QStringLiteral("--dry-run, --keep-duplicates, --encoding and --skip-shelf are options of import");
    if (a.bom || a.replaceInvalid)
        return QStringLiteral("--bom and --replace-invalid are options of export");
    if (!a.format.isEmpty() && !formats.contains(a.format))
        return QStringLiteral("%1 writes %2, not '%3'").arg(QLatin1String(command), choices(formats), a.format);
    return QString();
}

QString checkLoans(Arguments &a, const QStringList &files)
{
    if (!files.isEmpty())
        return QStringLiteral("loans takes no file; use --output FILE");
    if (!a.olderThan.isNull()) {
        bool number = false;
        if (a.olderThan.toInt(&number) < 0 || !number)
            return QStringLiteral("--older-than takes a number of days, not '%1'").arg(a.olderThan);
    }
    return checkReport(a, files, "loans", CatalogueReports::loanFormats());
}

// The day the loans are counted to: today, or the day QUILLSTACK_TODAY names
// (YYYY-MM-DD), so that a test or a report can be repeated.
std::optional<QDate> today()
{
    const QByteArray named = qgetenv("QUILLSTACK_TODAY");
    if (named.isEmpty())
        return QDate::currentDate();
    const QDate date = QDate::fromString(QString::fromLatin1(named), Qt::ISODate);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

int runLoans(const Arguments &a)
{
    const std::optional<QDate> day = today();
    if (!day)
        return badUsage(QStringLiteral("QUILLSTACK_TODAY is not a date of the form YYYY-MM-DD"));
    CatalogueReports::LoansRequest request;
    request.catalogue = a.catalogue;
    request.today = *day;
    if (!a.olderThan.isNull())
        request.olderThan = a.olderThan.toInt();
    request.format = a.format;
    request.output = a.output;
    return ended(CatalogueReports::writeLoans(request));
}

QString checkStats(Arguments &a, const QStringList &files)
{
    if (!a.output.isEmpty())
        return QStringLiteral("--output is an option of export and loans");
    if (!a.olderThan.isNull())
        return QStringLiteral("--older-than is an option of loans");
    return checkReport(a, files, "stats", CatalogueReports::statsFormats());
}

int runStats(const Arguments &a) { return ended(CatalogueReports::writeStats(a.catalogue, a.format)); }

struct Command {
    const char *name;
    QString (*check)(Arguments &a, const QStringList &files);
    int (*run)(const Arguments &a);
};

// A new command is one more line here, and its lines in the help.
const Command Commands[] = {
    {"export", checkExport, runExport},
    {"import", checkImport, runImport},
    {"loans", checkLoans, runLoans},
    {"stats", checkStats, runStats},
};

QString commandNames()
{
    QStringList names;
    for (const Command &c : Commands)
        names << QLatin1String(c.name);
    return choices(names);
}

// ----- the options

struct Options {
    QCommandLineOption catalogue{QStringLiteral("catalogue"), QString(), QStringLiteral("PATH")};
    QCommandLineOption format{QStringLiteral("format"), QString(), QStringLiteral("F")};
    QCommandLineOption output{QStringLiteral("output"), QString(), QStringLiteral("FILE")};
    QCommandLineOption encoding{QStringLiteral("encoding"), QString(), QStringLiteral("NAME")};
    QCommandLineOption skipShelf{QStringLiteral("skip-shelf"), QString(), QStringLiteral("NAME")};
    QCommandLineOption bom{QStringLiteral("bom")};
    QCommandLineOption olderThan{QStringLiteral("older-than"), QString(), QStringLiteral("DAYS")};
    QCommandLineOption dryRun{QStringLiteral("dry-run")};
    QCommandLineOption keepDuplicates{QStringLiteral("keep-duplicates")};
    QCommandLineOption replaceInvalid{QStringLiteral("replace-invalid")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{{QStringLiteral("V"), QStringLiteral("version")}};

    QList<QCommandLineOption> all() const
    {
        return {catalogue, format, output,         encoding,       skipShelf, bom,
                olderThan, dryRun, keepDuplicates, replaceInvalid, help,      version};
    }
};

// What the parser would say of an option given without its value, or a flag
// given one, in the words of the rest of the program's messages.
QString checkValues(const QStringList &arguments, const Options &o)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (arg == QLatin1String("--") || !arg.startsWith(QLatin1String("--")))
            continue;
        const QString name = arg.mid(2).section(QLatin1Char('='), 0, 0);
        const bool inlineValue = arg.contains(QLatin1Char('='));
        for (const QCommandLineOption &option : o.all()) {
            if (!option.names().contains(name))
                continue;
            if (option.valueName().isEmpty() && inlineValue)
                return QStringLiteral("option '--%1' takes no value").arg(name);
            if (!option.valueName().isEmpty() && !inlineValue && i + 1 >= arguments.size())
                return QStringLiteral("option '--%1' needs a value").arg(name);
            if (!option.valueName().isEmpty() && !inlineValue)
                ++i;
        }
    }
    return QString();
}

} // namespace

int run(const QStringList &arguments)
{
    const Options o;
    QCommandLineParser parser;
    parser.addOptions(o.all());
    if (const QString error = checkValues(arguments, o); !error.isEmpty())
        return badUsage(error);
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            return badUsage(parser.errorText());
        const QString &name = unknown.first();
        return badUsage(
            QStringLiteral("unknown option '%1%2'").arg(QLatin1String(name.size() == 1 ? "-" : "--"), name));
    }
    if (parser.isSet(o.help)) {
        std::fputs(Usage, stdout);
        return Ok;
    }
    if (parser.isSet(o.version)) {
        std::printf("%s %s\n", Program, qPrintable(QCoreApplication::applicationVersion()));
        return Ok;
    }

    Arguments a;
    if (parser.isSet(o.catalogue))
        a.catalogue = parser.value(o.catalogue);
    a.format = parser.value(o.format);
    a.output = parser.value(o.output);
    a.encoding = parser.value(o.encoding);
    a.skipShelves = parser.values(o.skipShelf);
    a.bom = parser.isSet(o.bom);
    if (parser.isSet(o.olderThan))
        a.olderThan = parser.value(o.olderThan);
    a.dryRun = parser.isSet(o.dryRun);
    a.keepDuplicates = parser.isSet(o.keepDuplicates);
    a.replaceInvalid = parser.isSet(o.replaceInvalid);
    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return badUsage(QStringLiteral("no command given: %1").arg(commandNames()));
    const QString name = positional.takeFirst();
    if (a.catalogue.isEmpty())
        return badUsage(QStringLiteral("--catalogue needs a file name"));
    for (const Command &command : Commands) {
        if (name != QLatin1String(command.name))
            continue;
        if (const QString error = command.check(a, positional); !error.isEmpty())
            return badUsage(error);
        return command.run(a);
    }
    return badUsage(QStringLiteral("unknown command '%1': %2").arg(name, commandNames()));
}

} // namespace DataTool

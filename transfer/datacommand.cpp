#include "transfer/datacommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <unistd.h>

#include "catalogue/catalogdb.h"
#include "transfer/backup.h"
#include "transfer/bookstream.h"
#include "transfer/importer.h"
#include "transfer/jsonformat.h"
#include "transfer/tablefiles.h"

namespace DataCommand {

namespace {

const char Program[] = "quillstack-data";

// A locked catalogue is waited for this long before the command gives up.
const char BusyTimeout[] = "QSQLITE_BUSY_TIMEOUT=2000";

const char Usage[] = "Usage: quillstack-data [--catalogue PATH] export [--format json|csv] [--output FILE]\n"
                     "       quillstack-data [--catalogue PATH] import [--format json|csv|goodreads] [--dry-run]\n"
                     "                       [--keep-duplicates] FILE\n"
                     "\n"
                     "Takes a Quillstack catalogue out to a file, or brings books into it from one.\n"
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

struct Arguments {
    QString command;
    QString catalogue = QString::fromLatin1(CatalogDb::FileName);
    QString format;
    QString output;
    QString file;
    bool dryRun = false;
    bool keepDuplicates = false;
    bool help = false;
    bool version = false;
};

// Reads the arguments; an error text when they are not usable.
QString parse(const QStringList &list, Arguments &a)
{
    QStringList positional;
    for (int i = 0; i < list.size(); ++i) {
        QString arg = list[i];
        QString value;
        const bool hasInlineValue = arg.startsWith(QLatin1String("--")) && arg.contains(QLatin1Char('='));
        if (hasInlineValue) {
            value = arg.section(QLatin1Char('='), 1);
            arg = arg.section(QLatin1Char('='), 0, 0);
        }
        auto takeValue = [&](QString &into) -> QString {
            if (!hasInlineValue) {
                if (i + 1 >= list.size())
                    return QStringLiteral("option '%1' needs a value").arg(arg);
                value = list[++i];
            }
            into = value;
            return QString();
        };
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
        else if (arg == QLatin1String("--dry-run"))
            error = flag(a.dryRun);
        else if (arg == QLatin1String("--keep-duplicates"))
            error = flag(a.keepDuplicates);
        else if (arg == QLatin1String("-h") || arg == QLatin1String("--help"))
            error = flag(a.help);
        else if (arg == QLatin1String("-V") || arg == QLatin1String("--version"))
            error = flag(a.version);
        else if (arg == QLatin1String("--"))
            positional += list.mid(i + 1), i = list.size();
        else if (arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-"))
            error = QStringLiteral("unknown option '%1'").arg(arg);
        else
            positional << arg;
        if (!error.isEmpty())
            return error;
    }
    if (a.help || a.version)
        return QString();
    if (positional.isEmpty())
        return QStringLiteral("no command given: export or import");
    a.command = positional.takeFirst();
    if (a.catalogue.isEmpty())
        return QStringLiteral("--catalogue needs a file name");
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
            return QStringLiteral("--output is an option of export");
        if (!a.format.isEmpty() && a.format != QLatin1String("json") && a.format != QLatin1String("csv")
            && a.format != QLatin1String("goodreads"))
            return QStringLiteral("import reads json, csv or goodreads, not '%1'").arg(a.format);
        return QString();
    }
    return QStringLiteral("unknown command '%1': export or import").arg(a.command);
}

QString openError(CatalogDb &db) { return db.database().lastError().text(); }

// ----- export

class Output
{
public:
    explicit Output(const QString &fileName) : m_save(fileName) {}

    bool open()
    {
        if (m_save.fileName().isEmpty())
            return m_stdout.open(stdout, QIODevice::WriteOnly);
        return m_save.open(QIODevice::WriteOnly);
    }
    QString errorString() const { return m_save.fileName().isEmpty() ? m_stdout.errorString() : m_save.errorString(); }

    // Writes what has gathered once it is large, and everything when `all`.
    bool flush(QByteArray &buffer, bool all)
    {
        if (!all && buffer.size() < (1 << 20))
            return true;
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
    if (!QFileInfo(a.catalogue).isFile())
        return fail(Failure, QStringLiteral("no catalogue at %1").arg(a.catalogue));
    const bool csv = a.format == QLatin1String("csv");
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
            error = begin.lastError().text();
        BookStream stream(db.database());
        QByteArray buffer = csv ? TableFiles::csvHeader() : JsonBooks::head();
        if (error.isEmpty() && !stream.start())
            error = stream.error();
        qint64 id = 0;
        BookRecord book;
        bool first = true;
        while (error.isEmpty() && stream.next(id, book)) {
            if (csv)
                TableFiles::appendCsvBook(buffer, id, book);
            else
                JsonBooks::appendBook(buffer, id, book, first);
            first = false;
            if (!out.flush(buffer, false))
                error = QStringLiteral("cannot write: %1").arg(out.errorString());
        }
        if (error.isEmpty())
            error = stream.error();
        if (error.isEmpty()) {
            if (!csv)
                buffer += JsonBooks::tail();
            if (!out.flush(buffer, true) || !out.finish())
                error = QStringLiteral("cannot write: %1").arg(out.errorString());
        }
        QSqlQuery end(db.database());
        runStatement(end, QStringLiteral("COMMIT"));
    }
    if (!error.isEmpty())
        return fail(Failure, QStringLiteral("export from %1 failed: %2").arg(a.catalogue, error));
    return Ok;
}

// ----- import

QString guessFormat(const QString &fileName, const QByteArray &data)
{
    if (fileName.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return QStringLiteral("json");
    if (TableFiles::looksLikeGoodreads(data))
        return QStringLiteral("goodreads");
    for (const char c : data) {
        if (c == '{')
            return QStringLiteral("json");
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            break;
    }
    return QStringLiteral("csv");
}

ParsedBooks readBooks(const QString &format, const QByteArray &data)
{
    if (format == QLatin1String("json"))
        return JsonBooks::read(data);
    if (format == QLatin1String("goodreads"))
        return TableFiles::readGoodreads(data);
    return TableFiles::readCsv(data);
}

class ProgressBar
{
public:
    ProgressBar(int total, const char *what) : m_total(total), m_what(what)
    {
        m_shown = total >= 1000 && isatty(fileno(stderr));
    }

    void step(int done)
    {
        const int percent = m_total ? done * 100 / m_total : 100;
        if (!m_shown || percent == m_percent)
            return;
        m_percent = percent;
        const int filled = percent * 30 / 100;
        std::fprintf(stderr, "\r%s [%s%s] %3d%% %d/%d", m_what, QByteArray(filled, '#').constData(),
                     QByteArray(30 - filled, ' ').constData(), percent, done, m_total);
        if (done == m_total)
            std::fputc('\n', stderr);
        std::fflush(stderr);
    }

private:
    int m_total;
    const char *m_what;
    bool m_shown;
    int m_percent = -1;
};

struct Plan {
    QVector<const BookRecord *> add;
    int rows = 0;
    QStringList skipped;
};

Plan planImport(const QVector<BookRecord> &books, DuplicateIndex &index, bool keepDuplicates)
{
    Plan plan;
    for (const BookRecord &book : books) {
        if (!keepDuplicates) {
            const std::optional<QString> why = index.check(book, QStringLiteral("line %1").arg(book.line));
            if (why) {
                plan.skipped
                    << QStringLiteral("  line %1: \"%2\": %3").arg(book.line).arg(fieldText(book.fields[0]), *why);
                continue;
            }
        }
        plan.add << &book;
        plan.rows += book.rowCount();
    }
    return plan;
}

QString counted(int n, const char *one, const char *many)
{
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

void report(const Plan &plan, const QString &catalogue, bool dryRun, const QString &backup)
{
    QString text = dryRun ? QStringLiteral("Would add %1 with %2 to %3; nothing was written.\n")
                          : QStringLiteral("Added %1 with %2 to %3.\n");
    text = text.arg(counted(plan.add.size(), "book", "books"), counted(plan.rows, "row", "rows"), catalogue);
    if (plan.skipped.isEmpty())
        text += QStringLiteral("Skipped no duplicates.\n");
    else
        text += QStringLiteral("Skipped %1:\n").arg(counted(plan.skipped.size(), "duplicate", "duplicates"))
                + plan.skipped.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!backup.isEmpty())
        text += QStringLiteral("The catalogue as it was is kept in %1.\n").arg(backup);
    std::fputs(text.toLocal8Bit().constData(), stdout);
}

// The plan for a dry run: the stored books are read, if there are any, and nothing is opened for writing.
int dryRun(const Arguments &a, const QVector<BookRecord> &books)
{
    DuplicateIndex index;
    if (!a.keepDuplicates && QFileInfo(a.catalogue).isFile()) {
        CatalogDb db(a.catalogue, QLatin1String("QSQLITE_OPEN_READONLY;") + QLatin1String(BusyTimeout));
        QString error;
        if (!db.isOpen())
            return fail(Failure, QStringLiteral("cannot open %1: %2").arg(a.catalogue, openError(db)));
        if (!index.addStored(db.database(), error))
            return fail(Failure, QStringLiteral("cannot read %1: %2").arg(a.catalogue, error));
    }
    report(planImport(books, index, a.keepDuplicates), a.catalogue, true, QString());
    return Ok;
}

// Writes the books in one transaction, after copying the catalogue; on any
// failure the transaction is rolled back and nothing is written.
int write(const Arguments &a, const QVector<BookRecord> &books)
{
    const bool existed = QFileInfo::exists(a.catalogue);
    CatalogueBackup backup;
    QString error;
    Plan plan;
    int code = Ok;
    {
        CatalogDb db(a.catalogue, QLatin1String(BusyTimeout));
        if (!db.isOpen())
            return fail(Failure, QStringLiteral("cannot open %1: %2").arg(a.catalogue, openError(db)));
        QSqlQuery begin(db.database());
        // The write lock first: the copy and the duplicate check see the file as the import will change it.
        if (!runStatement(begin, QStringLiteral("BEGIN IMMEDIATE"))) {
            code = fail(Failure, QStringLiteral("%1 is in use by another program (%2); nothing was imported")
                                     .arg(a.catalogue, begin.lastError().text()));
        } else if (existed && !backup.copy(a.catalogue)) {
            code = fail(Failure, backup.error() + QStringLiteral("; nothing was imported"));
        } else {
            DuplicateIndex index;
            bool ready = createMissingTables(db.database(), error);
            if (ready && !a.keepDuplicates)
                ready = index.addStored(db.database(), error);
            if (ready) {
                plan = planImport(books, index, a.keepDuplicates);
                BookWriter writer(db.database());
                ready = writer.prepare();
                ProgressBar progress(plan.add.size(), "Importing");
                for (int i = 0; ready && i < plan.add.size(); ++i) {
                    ready = writer.add(*plan.add[i]);
                    progress.step(i + 1);
                }
                if (!ready)
                    error = writer.error();
            }
            QSqlQuery end(db.database());
            if (ready && !runStatement(end, QStringLiteral("COMMIT"))) {
                ready = false;
                error = end.lastError().text();
            }
            if (!ready) {
                QSqlQuery rollback(db.database());
                runStatement(rollback, QStringLiteral("ROLLBACK"));
                code = fail(Failure,
                            QStringLiteral("import into %1 failed: %2; nothing was imported").arg(a.catalogue, error));
            }
        }
    }
    if (code != Ok) {
        // A catalogue made for this import and left empty goes again.
        if (!existed)
            QFile::remove(a.catalogue);
        return code;
    }
    report(plan, a.catalogue, false, backup.path());
    return Ok;
}

int importBooks(const Arguments &a)
{
    QFile file;
    const bool fromStdin = a.file == QLatin1String("-");
    const bool opened =
        fromStdin ? file.open(stdin, QIODevice::ReadOnly) : (file.setFileName(a.file), file.open(QIODevice::ReadOnly));
    if (!opened)
        return fail(BadInput, QStringLiteral("cannot read %1: %2").arg(a.file, file.errorString()));
    const QByteArray data = file.readAll();
    const QString format = a.format.isEmpty() ? guessFormat(a.file, data) : a.format;
    const ParsedBooks parsed = readBooks(format, data);
    if (parsed.error) {
        const InputError &e = *parsed.error;
        QString where = fromStdin ? QStringLiteral("<stdin>") : a.file;
        if (e.line > 0)
            where += QLatin1Char(':') + QString::number(e.line);
        if (!e.path.isEmpty())
            where += QLatin1String(": ") + e.path;
        return fail(BadInput, where + QLatin1String(": ") + e.message + QLatin1String("; nothing was imported"));
    }
    return a.dryRun ? dryRun(a, parsed.books) : write(a, parsed.books);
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
    return a.command == QLatin1String("export") ? exportBooks(a) : importBooks(a);
}

} // namespace DataCommand

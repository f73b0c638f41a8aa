#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "bookrules/isbn.h"
#include "datatool/command.h"
#include "datatool/lookupoptions.h"
#include "datatool/summarytext.h"
#include "datatool/systemwords.h"
#include "formats/isbns/isbnlist.h"
#include "transfer/datatransfer.h"
#include "transfer/stopsignals.h"

namespace DataTool {

namespace {

QString check(const Command &c, const Given &given)
{
    return firstError({noFile(given, c), badValue(given, c.options)});
}

void show(const QString &text)
{
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
    // A person waits for each line's answer before scanning the next book.
    std::fflush(stdout);
}

// One line of standard input, without its line break; false at its end, or
// when a signal cut the wait short.
bool readLine(QByteArray &line)
{
    char *buffer = nullptr;
    size_t capacity = 0;
    errno = 0;
    const ssize_t n = getline(&buffer, &capacity, stdin);
    if (n >= 0)
        line = QByteArray(buffer, int(n)).chopped(n > 0 && buffer[n - 1] == '\n' ? 1 : 0);
    std::free(buffer);
    return n >= 0;
}

// Everything scanned so far, in the form the import's summary takes.
void addUp(ImportSummary &total, const ImportSummary &s)
{
    total.books += s.books;
    total.authors += s.authors;
    total.editions += s.editions;
    total.borrows += s.borrows;
    total.duplicates += s.duplicates;
    total.unfound += s.unfound;
    total.leftBehind.add(s.leftBehind);
    for (const auto &by : s.foundBy) {
        bool counted = false;
        for (auto &had : total.foundBy) {
            if (had.first == by.first) {
                had.second += by.second;
                counted = true;
            }
        }
        if (!counted)
            total.foundBy.append(by);
    }
}

int run(const Command &c, const Given &given)
{
    const bool dryRun = given.has(c.option("dry-run"));
    const bool keepDuplicates = given.has(c.option("keep-duplicates"));
    if (!dryRun && given.cataloguePlace().isLaunchers()) {
        const QString folder = QFileInfo(given.catalogue()).absolutePath();
        if (!QDir().mkpath(folder))
            return fail(
                Failure,
                QCoreApplication::translate("DataTool", "cannot create the folder %1 for the catalogue").arg(folder));
    }
    ImportRequest request;
    request.catalogue = given.catalogue();
    request.file = QStringLiteral("-");
    request.format = QStringLiteral("isbns");
    request.dryRun = dryRun;
    request.keepDuplicates = keepDuplicates;
    request.keepUnfound = given.has(c.option("keep-unfound"));
    request.lookup = lookupFrom(given, c);
    request.stopRequested = &StopSignals::caught;
    // One lookup for the whole scan: each service's rate holds from line to line.
    LookupOptions asking = request.lookup;
    asking.stopRequested = request.stopRequested;
    IsbnLookup lookup(asking);
    request.sharedLookup = &lookup;

    const bool existed = QFileInfo::exists(request.catalogue);
    ImportSummary total;
    total.lookedUp = true;
    total.unfoundKept = request.keepUnfound;
    total.duplicatesKept = keepDuplicates;
    // The lines a service failed on, by their ISBN's key: a line that scans
    // the book again later settles its own.
    QList<QPair<QString, QString>> failures;
    QHash<QString, int> scanned; // the books of this scan by their ISBN's key
    StopSignals signalsStopScan;
    // A person at the terminal sees what the scan waits for; a pipe needs no prompt.
    if (isatty(fileno(stdin)))
        show(QCoreApplication::translate("DataTool", "Scan or type ISBNs, one a line; Ctrl-D ends the scan."));
    QByteArray bytes;
    for (int line = 1; !StopSignals::caught() && readLine(bytes); ++line) {
        const QString text = QString::fromUtf8(bytes);
        if (text.trimmed().isEmpty())
            continue;
        const IsbnList::LineIsbn read = IsbnList::classify(text);
        if (read.kind != IsbnList::LineIsbn::Found) {
            const QString why = read.kind == IsbnList::LineIsbn::Misread
                                    ? read.why
                                    : QCoreApplication::translate("DataTool", "no ISBN in it");
            total.misread.append({line, read.shown.isEmpty() ? IsbnList::quoted(text) : read.shown, why});
            show(QCoreApplication::translate("DataTool", "%1: not an ISBN (%2)").arg(IsbnList::quoted(text), why));
            continue;
        }
        const QString key = Isbn::matchKey(read.isbn);
        // A dry run stores nothing for the catalogue to tell repeats by.
        if (const auto seen = scanned.constFind(key); dryRun && seen != scanned.constEnd() && !keepDuplicates) {
            const QString place = QCoreApplication::translate("DataTool", "line %1").arg(line);
            const QString why = QCoreApplication::translate("DataTool", "same ISBN as line %1").arg(*seen);
            total.duplicates.append({place, read.isbn, why, line});
            show(QCoreApplication::translate("DataTool", "%1: scanned already, at line %2").arg(read.isbn).arg(*seen));
            continue;
        }
        // The line stands at its place, so that the summary names it by its number.
        request.text = QByteArray(line - 1, '\n') + read.isbn.toLatin1();
        // A catalogue the scan makes needs no copy: there was nothing to lose.
        request.backup = existed && total.backup.isEmpty();
        ImportSummary s;
        const Outcome status = importBooks(request, s);
        if (StopSignals::caught())
            break;
        if (!status.ok()) {
            // The books scanned before stay: only this line's book is not added.
            QString error = systemWordsTranslated(status.error);
            const QString nothing = QCoreApplication::translate("DataTool", "; nothing was imported");
            if (error.endsWith(nothing))
                error.chop(nothing.size());
            failures << qMakePair(
                key, QCoreApplication::translate("DataTool", "line %1: %2: %3").arg(line).arg(read.isbn, error));
            show(QCoreApplication::translate("DataTool", "%1: not added: %2").arg(read.isbn, error));
            continue;
        }
        failures.erase(std::remove_if(failures.begin(), failures.end(),
                                      [&key](const QPair<QString, QString> &f) { return f.first == key; }),
                       failures.end());
        if (!s.backup.isEmpty())
            total.backup = s.backup;
        addUp(total, s);
        if (s.books > 0 && s.unfound.isEmpty()) {
            scanned.insert(key, line);
            const SampleBook &b = s.sample.value(0);
            const QString added = dryRun ? QCoreApplication::translate("DataTool", "%1: would add \"%2\", %3")
                                         : QCoreApplication::translate("DataTool", "%1: added \"%2\", %3");
            show(added.arg(read.isbn, b.title, b.firstAuthor));
        } else if (s.books > 0) {
            scanned.insert(key, line);
            show((dryRun ? QCoreApplication::translate("DataTool", "%1: not found; would add it holding only its ISBN")
                         : QCoreApplication::translate("DataTool", "%1: not found; added holding only its ISBN"))
                     .arg(read.isbn));
        } else if (!s.duplicates.isEmpty()) {
            show(QCoreApplication::translate("DataTool", "%1: already in the catalogue: %2")
                     .arg(read.isbn, s.duplicates.first().title));
        } else {
            show(QCoreApplication::translate("DataTool", "%1: not found").arg(read.isbn));
        }
    }
    total.sample.clear();
    QString summary = SummaryText::whole(total, request.catalogue, dryRun);
    if (!failures.isEmpty()) {
        summary += QCoreApplication::translate("DataTool", "Not looked up, for the services' faults (scan them again):")
                   + QLatin1Char('\n');
        for (const auto &f : qAsConst(failures))
            summary += QLatin1String("  ") + f.second + QLatin1Char('\n');
    }
    std::fputs(summary.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    signalsStopScan.endAsAsked();
    return failures.isEmpty() ? Ok : Failure;
}

} // namespace

Command scanCommand()
{
    Command c("scan", check, run);
    c.summary = QCoreApplication::translate(
        "DataTool",
        "scan reads ISBNs from standard input, one a line, as a barcode scanner types them, looks each up at once "
        "and adds the book found to the catalogue in a transaction of its own, so that what was scanned stays when "
        "the scan is cut short. It prints a line for each, and at the end of input (Ctrl-D) the summary. Before "
        "the first book it copies the catalogue to backups/ beside it.");
    c.options = {switchOption("dry-run", QCoreApplication::translate(
                                             "DataTool", "look the books up and report what would be added; write "
                                                         "nothing")),
                 switchOption("keep-duplicates",
                              QCoreApplication::translate("DataTool", "also add books with the ISBN, or the title and "
                                                                      "first author, of a stored book"))};
    c.options += lookupOptions();
    return c;
}

} // namespace DataTool

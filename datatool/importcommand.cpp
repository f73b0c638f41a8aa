#include <QDir>

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <optional>

#include "datatool/command.h"
#include "datatool/lookupoptions.h"
#include "datatool/progressbar.h"
#include "datatool/summarytext.h"
#include "transfer/datatransfer.h"
#include "transfer/formats.h"
#include "transfer/stopsignals.h"

namespace DataTool {

namespace {

QString check(const Command &c, const Given &given)
{
    if (given.files().size() != 1)
        return given.files().isEmpty() ? QCoreApplication::translate("DataTool", "import needs the FILE to read")
                                       : QCoreApplication::translate("DataTool", "import reads one FILE");
    return firstError({refuse(given, {"output", "bom"}), refuse(given, {"replace-invalid"}),
                       refuse(given, {"older-than"}), unknownFormat(given, c, "reads"), badValue(given, c.options)});
}

int run(const Command &c, const Given &given)
{
    ImportRequest request;
    request.catalogue = given.catalogue();
    request.file = given.files().first();
    request.format = given.value(c.option("format"));
    request.options = given.formatOptions(c.options);
    request.dryRun = given.has(c.option("dry-run"));
    request.keepDuplicates = given.has(c.option("keep-duplicates"));
    request.stopRequested = &StopSignals::caught;
    request.lookup = lookupFrom(given, c);
    request.keepUnfound = given.has(c.option("keep-unfound"));
    request.lookupGiven = lookupOptionsGiven(given, c);
    // A first import makes the launcher's catalogue, in a folder the launcher may not have made yet.
    if (!request.dryRun && given.cataloguePlace().isLaunchers()) {
        const QString folder = QFileInfo(request.catalogue).absolutePath();
        if (!QDir().mkpath(folder))
            return fail(
                Failure,
                QCoreApplication::translate("DataTool", "cannot create the folder %1 for the catalogue").arg(folder));
    }
    // A bar a source: the services are asked one after the other, each within its rate.
    std::optional<ProgressBar> lookupBar;
    request.lookupAsking = [&lookupBar](const BookSource &source, int asked, int toAsk) {
        if (asked == 0)
            lookupBar.emplace(
                toAsk, QCoreApplication::translate("DataTool", "Looking up at %1").arg(QLatin1String(source.host)));
        lookupBar->step(asked);
        if (asked == toAsk)
            lookupBar->finish();
    };
    ImportSummary summary;
    std::optional<ProgressBar> bar;
    StopSignals signalsStopImport;
    const Outcome status = importBooks(request, summary, [&bar](qint64 done, qint64 total) {
        if (!bar)
            bar.emplace(total);
        bar->step(done);
    });
    if (bar)
        bar->finish();
    if (status.ok())
        std::fputs(SummaryText::whole(summary, request.catalogue, request.dryRun).toLocal8Bit().constData(), stdout);
    const int code = ended(status);
    signalsStopImport.endAsAsked();
    return code;
}

} // namespace

Command importCommand()
{
    Command c("import", check, run);
    c.summary = QCoreApplication::translate(
        "DataTool",
        "import adds the books of FILE (\"-\" reads standard input) to the catalogue, creating it when missing. "
        "It never changes or deletes a stored book, and writes all of the books or none. Before writing it "
        "copies the catalogue to backups/ beside it.");
    c.operand = QStringLiteral("FILE");
    c.formats = Formats::readNames();
    c.options = {
        valueOption("format", "F",
                    QCoreApplication::translate(
                        "DataTool", "%1 (see the formats below); guessed from the file's name and first bytes "
                                    "when not given")
                        .arg(choices(c.formats))),
        switchOption("dry-run", QCoreApplication::translate(
                                    "DataTool", "check the file and report what would be added; write nothing")),
        switchOption("keep-duplicates",
                     QCoreApplication::translate("DataTool", "also add books with the ISBN, or the title and first "
                                                             "author, of a stored book or of an earlier book in the "
                                                             "file"))};
    c.options += formatOptions(Formats::readOptions());
    c.options += lookupOptions();
    return c;
}

} // namespace DataTool

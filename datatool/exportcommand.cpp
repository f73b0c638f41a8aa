#include "datatool/command.h"

#include <QCoreApplication>

#include "transfer/datatransfer.h"
#include "transfer/formats.h"

namespace DataTool {

namespace {

QString check(const Command &c, const Given &given)
{
    const QString format = given.value(c.option("format"));
    const FileFormat *writer = Formats::named(format.isEmpty() ? c.formats.first() : format);
    return firstError({noFile(given, c), refuse(given, {"dry-run", "keep-duplicates", "encoding", "skip-shelf"}),
                       refuse(given, {"older-than"}), unknownFormat(given, c, "writes"), badValue(given, c.options),
                       writer ? elsewhere(given, c, *writer) : QString()});
}

int run(const Command &c, const Given &given)
{
    if (const int missing = noCatalogue(given))
        return missing;
    QString note;
    const Outcome status = exportBooks(given.catalogue(), given.value(c.option("format")),
                                       given.value(c.option("output")), given.formatOptions(c.options), &note);
    if (status.ok() && !note.isEmpty())
        say(note + QLatin1Char('\n'));
    return ended(status);
}

} // namespace

Command exportCommand()
{
    Command c("export", check, run);
    c.summary = QCoreApplication::translate(
        "DataTool", "export writes every book with its authors, editions and borrows, to standard "
                    "output unless --output names a file.");
    c.formats = Formats::writeNames();
    c.options = {
        valueOption("format", "F",
                    QCoreApplication::translate("DataTool", "%1; see the formats below").arg(withDefault(c.formats))),
        valueOption("output", "FILE",
                    QCoreApplication::translate("DataTool", "write to FILE instead; \"-\" is standard output"))};
    c.options += formatOptions(Formats::writeOptions());
    return c;
}

} // namespace DataTool

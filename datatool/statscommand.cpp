#include "datatool/command.h"

#include "transfer/datatransfer.h"
#include "transfer/formats.h"
#include <QCoreApplication>

namespace DataTool {

namespace {

QString check(const Command &c, const Given &given)
{
    return firstError({refuse(given, {"output"}), refuse(given, {"older-than"}), noFile(given, c),
                       refuse(given, {"dry-run", "keep-duplicates", "encoding", "skip-shelf"}),
                       refuse(given, {"bom", "replace-invalid"}), unknownFormat(given, c, "writes")});
}

int run(const Command &c, const Given &given)
{
    if (const int missing = noCatalogue(given))
        return missing;
    return ended(CatalogueReports::writeStats(given.catalogue(), given.value(c.option("format"))));
}

} // namespace

Command statsCommand()
{
    Command c("stats", check, run);
    c.summary = QCoreApplication::translate(
        "DataTool",
        "stats counts the books, authors, editions, borrows and loans, names the most frequent authors, "
        "publishers and genres, counts the books per decade, and lists by id what is worth a look: missing or "
        "wrong ISBNs, likely duplicates, rows of deleted books and rows holding only blanks. It writes to "
        "standard output and only reads the catalogue.");
    c.formats = CatalogueReports::statsFormats();
    c.options = {valueOption("format", "F", withDefault(c.formats))};
    return c;
}

} // namespace DataTool

#include <QDate>

#include <QCoreApplication>

#include <optional>

#include "datatool/command.h"
#include "transfer/datatransfer.h"
#include "transfer/formats.h"

namespace DataTool {

namespace {

QString check(const Command &c, const Given &given)
{
    return firstError({noFile(given, c), badValue(given, c.options),
                       refuse(given, {"dry-run", "keep-duplicates", "encoding", "skip-shelf"}),
                       refuse(given, {"bom", "replace-invalid"}), unknownFormat(given, c, "writes")});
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

int run(const Command &c, const Given &given)
{
    const std::optional<QDate> day = today();
    if (!day)
        return badUsage(QStringLiteral("QUILLSTACK_TODAY is not a date of the form YYYY-MM-DD"));
    if (const int missing = noCatalogue(given))
        return missing;
    CatalogueReports::LoansRequest request;
    request.catalogue = given.catalogue();
    request.today = *day;
    if (given.has(c.option("older-than")))
        request.olderThan = given.value(c.option("older-than")).toInt();
    request.format = given.value(c.option("format"));
    request.output = given.value(c.option("output"));
    return ended(CatalogueReports::writeLoans(request));
}

} // namespace

Command loansCommand()
{
    Command c("loans", check, run);
    c.summary = QCoreApplication::translate(
        "DataTool", "loans lists every book lent and not given back (no date of return), oldest "
                    "first, with the days it has been out when the date borrowed reads as "
                    "YYYY-MM-DD, DD.MM.YYYY, DD-MM-YYYY or DD/MM/YYYY; as a table unless --format "
                    "says otherwise. It only reads the catalogue.");
    c.formats = CatalogueReports::loanFormats();
    Option olderThan = valueOption("older-than", "DAYS",
                                   QCoreApplication::translate("DataTool", "only the loans out more than DAYS days"));
    // No default: an empty number is a wrong one.
    olderThan.emptyIsDefault = false;
    olderThan.check = [](const QString &days) {
        bool number = false;
        if (days.toInt(&number) < 0 || !number)
            return QCoreApplication::translate("DataTool", "--older-than takes a number of days, not '%1'").arg(days);
        return QString();
    };
    c.options = {olderThan, valueOption("format", "F", withDefault(c.formats)),
                 valueOption("output", "FILE",
                             QCoreApplication::translate(
                                 "DataTool", "write to FILE instead of standard output; \"-\" is standard output"))};
    return c;
}

} // namespace DataTool

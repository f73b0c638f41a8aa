#include "datatool/summarytext.h"

#include <QCoreApplication>
#include <QStringList>

#include "bookrules/shelves.h"
#include "formats/leftbehind.h"
#include "reports/counted.h"
#include "transfer/datatransfer.h"

namespace SummaryText {

namespace {

QString shellWord(const QString &name)
{
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_') && c != QLatin1Char('.'))
            return QLatin1Char('\'') + QString(name).replace(QLatin1String("'"), QLatin1String("'\\''"))
                   + QLatin1Char('\'');
    }
    return name;
}

} // namespace

QString counts(const ImportSummary &c)
{
    return QStringList{
        counted(c.books, QT_TRANSLATE_N_NOOP("DataTool", "%n book"), QT_TRANSLATE_N_NOOP("DataTool", "%n books")),
        counted(c.authors, QT_TRANSLATE_N_NOOP("DataTool", "%n author"), QT_TRANSLATE_N_NOOP("DataTool", "%n authors")),
        counted(c.editions, QT_TRANSLATE_N_NOOP("DataTool", "%n edition"),
                QT_TRANSLATE_N_NOOP("DataTool", "%n editions")),
        counted(c.borrows, QT_TRANSLATE_N_NOOP("DataTool", "%n borrow"), QT_TRANSLATE_N_NOOP("DataTool", "%n borrows"))}
        .join(QLatin1String(", "));
}

QString leftBehind(const LeftBehind &left)
{
    if (left.isEmpty())
        return QString();
    QString text = QCoreApplication::translate("DataTool", "Left behind, for want of a field in the catalogue:")
                   + QLatin1Char('\n');
    for (auto it = left.fields().constBegin(); it != left.fields().constEnd(); ++it)
        text += QStringLiteral("  %1: %2\n")
                    .arg(it.key(), counted(it.value(), QT_TRANSLATE_N_NOOP("DataTool", "%n value"),
                                           QT_TRANSLATE_N_NOOP("DataTool", "%n values")));
    return text;
}

QString shelves(const ShelfFilter &filter)
{
    QString text;
    if (!filter.names().isEmpty())
        text += counted(filter.leftOut(), QT_TRANSLATE_N_NOOP("DataTool", "Left out %n book on the shelves %1."),
                        QT_TRANSLATE_N_NOOP("DataTool", "Left out %n books on the shelves %1."))
                    .arg(filter.names().join(QLatin1String(", ")))
                + QLatin1Char('\n');
    QStringList met = filter.shelvesMet();
    // A file may have hundreds of its own shelves; the first few show the spelling.
    constexpr int ShelvesShown = 20;
    if (met.size() > ShelvesShown)
        met = met.mid(0, ShelvesShown) << QStringLiteral("\u2026");
    for (const QString &name : filter.unmatched())
        text += (met.isEmpty() ? QCoreApplication::translate(
                                     "DataTool", "No book stands on a shelf named %1: the file has no shelves.")
                                     .arg(name)
                               : QCoreApplication::translate(
                                     "DataTool", "No book stands on a shelf named %1; the file's shelves are %2.")
                                     .arg(name, met.join(QLatin1String(", "))))
                + QLatin1Char('\n');
    if (filter.waiting() > 0) {
        QStringList shelves;
        QStringList options;
        for (auto it = filter.waitingShelves().constBegin(); it != filter.waitingShelves().constEnd(); ++it) {
            shelves << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
            options << QStringLiteral("--skip-shelf ") + shellWord(it.key());
        }
        text += counted(filter.waiting(),
                        QT_TRANSLATE_N_NOOP("DataTool",
                                            "%n book stands on a to-read or wish-list shelf (%1); %2 leaves them out."),
                        QT_TRANSLATE_N_NOOP("DataTool",
                                            "%n books stand on a to-read or wish-list shelf (%1); %2 leaves them out."))
                    .arg(shelves.join(QLatin1String(", ")), options.join(QLatin1Char(' ')))
                + QLatin1Char('\n');
    }
    return text;
}

QString sample(const ImportSummary &s)
{
    if (s.sample.isEmpty())
        return QString();
    QString text;
    if (s.books > s.sample.size())
        text = QCoreApplication::translate("DataTool", "The first %n of them as they would be stored:", nullptr,
                                           int(s.sample.size()));
    else if (s.books == 1)
        text = QCoreApplication::translate("DataTool", "The book as it would be stored:");
    else
        text = QCoreApplication::translate("DataTool", "The %n books as they would be stored:", nullptr, s.books);
    text += QLatin1Char('\n');
    for (const SampleBook &b : s.sample) {
        // A book no source knew, added all the same, holds its ISBN alone.
        const bool isbnAlone = s.unfoundKept && b.title.isEmpty() && b.firstAuthor.isEmpty() && b.publisher.isEmpty();
        text +=
            QLatin1String("  ")
            + (isbnAlone
                   ? QCoreApplication::translate("DataTool", "%1: ISBN %2 alone, to fill in later").arg(b.place, b.isbn)
                   : QCoreApplication::translate("DataTool", "%1: title \"%2\", first author \"%3\", publisher \"%4\"")
                         .arg(b.place, b.title, b.firstAuthor, b.publisher))
            + QLatin1Char('\n');
    }
    return text;
}

QString duplicates(const ImportSummary &s, bool dryRun)
{
    if (s.duplicates.isEmpty())
        return QCoreApplication::translate("DataTool", "No duplicates.") + QLatin1Char('\n');
    const int n = s.duplicates.size();
    QString text;
    if (dryRun)
        text = s.duplicatesKept ? counted(n, QT_TRANSLATE_N_NOOP("DataTool", "Would keep %n duplicate:"),
                                          QT_TRANSLATE_N_NOOP("DataTool", "Would keep %n duplicates:"))
                                : counted(n, QT_TRANSLATE_N_NOOP("DataTool", "Would skip %n duplicate:"),
                                          QT_TRANSLATE_N_NOOP("DataTool", "Would skip %n duplicates:"));
    else
        text = s.duplicatesKept ? counted(n, QT_TRANSLATE_N_NOOP("DataTool", "Kept %n duplicate:"),
                                          QT_TRANSLATE_N_NOOP("DataTool", "Kept %n duplicates:"))
                                : counted(n, QT_TRANSLATE_N_NOOP("DataTool", "Skipped %n duplicate:"),
                                          QT_TRANSLATE_N_NOOP("DataTool", "Skipped %n duplicates:"));
    text += QLatin1Char('\n');
    for (const DuplicateBook &b : s.duplicates)
        text += QStringLiteral("  %1: \"%2\": %3\n").arg(b.place, b.title, b.reason);
    return text;
}

QString lookedUp(const ImportSummary &s, bool dryRun)
{
    if (!s.lookedUp)
        return QString();
    QString text;
    if (!s.foundBy.isEmpty()) {
        QStringList by;
        int n = 0;
        for (const auto &source : s.foundBy) {
            by << QCoreApplication::translate("DataTool", "%1 at %2").arg(source.second).arg(source.first);
            n += source.second;
        }
        text += counted(n, QT_TRANSLATE_N_NOOP("DataTool", "Found %n book online: %1."),
                        QT_TRANSLATE_N_NOOP("DataTool", "Found %n books online: %1."))
                    .arg(by.join(QLatin1String(", ")))
                + QLatin1Char('\n');
    }
    if (!s.unfound.isEmpty()) {
        const int n = s.unfound.size();
        text +=
            (s.unfoundKept && dryRun ? counted(
                 n, QT_TRANSLATE_N_NOOP("DataTool", "No source knows %n ISBN; its book would hold only the ISBN:"),
                 QT_TRANSLATE_N_NOOP("DataTool", "No source knows %n ISBNs; their books would hold only the ISBN:"))
             : s.unfoundKept
                 ? counted(n, QT_TRANSLATE_N_NOOP("DataTool", "No source knows %n ISBN; its book holds only the ISBN:"),
                           QT_TRANSLATE_N_NOOP("DataTool", "No source knows %n ISBNs; their books hold only the ISBN:"))
                 : counted(n,
                           QT_TRANSLATE_N_NOOP("DataTool", "No source knows %n ISBN (--keep-unfound adds it "
                                                           "as a book holding only the ISBN):"),
                           QT_TRANSLATE_N_NOOP("DataTool", "No source knows %n ISBNs (--keep-unfound adds them "
                                                           "as books holding only the ISBN):")))
            + QLatin1Char('\n');
        for (const ImportSummary::Unfound &u : s.unfound)
            text += QStringLiteral("  %1: %2\n").arg(u.place, u.isbn);
    }
    if (!s.misread.isEmpty()) {
        text += counted(s.misread.size(), QT_TRANSLATE_N_NOOP("DataTool", "%n line holds no ISBN (misread?):"),
                        QT_TRANSLATE_N_NOOP("DataTool", "%n lines hold no ISBN (misread?):"))
                + QLatin1Char('\n');
        for (const UnreadLine &u : s.misread)
            text += QLatin1String("  ")
                    + QCoreApplication::translate("DataTool", "line %1: \"%2\": %3").arg(u.line).arg(u.text, u.why)
                    + QLatin1Char('\n');
    }
    return text;
}

QString whole(const ImportSummary &s, const QString &catalogue, bool dryRun)
{
    QString text = dryRun ? QCoreApplication::translate("DataTool", "Would add %1 to %2; nothing was written.")
                          : QCoreApplication::translate("DataTool", "Added %1 to %2.");
    text = text.arg(counts(s), catalogue) + QLatin1Char('\n');
    if (dryRun)
        text += sample(s);
    text += lookedUp(s, dryRun);
    text += duplicates(s, dryRun);
    text += leftBehind(s.leftBehind);
    text += shelves(s.shelves);
    if (!s.backup.isEmpty())
        text += QCoreApplication::translate("DataTool", "The catalogue as it was is kept in %1.").arg(s.backup)
                + QLatin1Char('\n');
    return text;
}

} // namespace SummaryText

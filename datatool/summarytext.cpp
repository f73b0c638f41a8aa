#include "datatool/summarytext.h"

#include <QStringList>

#include "bookrules/shelves.h"
#include "formats/leftbehind.h"
#include "transfer/datatransfer.h"

namespace SummaryText {

namespace {

QString counted(int n, const char *one, const char *many)
{
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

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
    return QStringList{counted(c.books, "book", "books"), counted(c.authors, "author", "authors"),
                       counted(c.editions, "edition", "editions"), counted(c.borrows, "borrow", "borrows")}
        .join(QLatin1String(", "));
}

QString leftBehind(const LeftBehind &left)
{
    if (left.isEmpty())
        return QString();
    QString text = QStringLiteral("Left behind, for want of a field in the catalogue:\n");
    for (auto it = left.fields().constBegin(); it != left.fields().constEnd(); ++it)
        text += QStringLiteral("  %1: %2\n").arg(it.key(), counted(it.value(), "value", "values"));
    return text;
}

QString shelves(const ShelfFilter &filter)
{
    QString text;
    if (!filter.names().isEmpty())
        text += QStringLiteral("Left out %1 on the shelves %2.\n")
                    .arg(counted(filter.leftOut(), "book", "books"), filter.names().join(QLatin1String(", ")));
    if (filter.waiting() > 0) {
        QStringList shelves;
        QStringList options;
        for (auto it = filter.waitingShelves().constBegin(); it != filter.waitingShelves().constEnd(); ++it) {
            shelves << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
            options << QStringLiteral("--skip-shelf ") + shellWord(it.key());
        }
        text += QStringLiteral("%1 on a to-read or wish-list shelf (%2); %3 leaves them out.\n")
                    .arg(filter.waiting() == 1 ? QStringLiteral("1 book stands")
                                               : QStringLiteral("%1 books stand").arg(filter.waiting()),
                         shelves.join(QLatin1String(", ")), options.join(QLatin1Char(' ')));
    }
    return text;
}

QString sample(const ImportSummary &s)
{
    if (s.sample.isEmpty())
        return QString();
    QString text;
    if (s.books > s.sample.size())
        text = QStringLiteral("The first %1 of them as they would be stored:\n").arg(s.sample.size());
    else if (s.books == 1)
        text = QStringLiteral("The book as it would be stored:\n");
    else
        text = QStringLiteral("The %1 books as they would be stored:\n").arg(s.books);
    for (const SampleBook &b : s.sample)
        text += QStringLiteral("  %1: title \"%2\", first author \"%3\", publisher \"%4\"\n")
                    .arg(b.place, b.title, b.firstAuthor, b.publisher);
    return text;
}

QString duplicates(const ImportSummary &s)
{
    if (s.duplicates.isEmpty())
        return QStringLiteral("No duplicates.\n");
    QString text = QStringLiteral("%1 %2:\n")
                       .arg(QLatin1String(s.duplicatesKept ? "Kept" : "Skipped"),
                            counted(s.duplicates.size(), "duplicate", "duplicates"));
    for (const DuplicateBook &b : s.duplicates)
        text += QStringLiteral("  %1: \"%2\": %3\n").arg(b.place, b.title, b.reason);
    return text;
}

QString whole(const ImportSummary &s, const QString &catalogue, bool dryRun)
{
    QString text =
        dryRun ? QStringLiteral("Would add %1 to %2; nothing was written.\n") : QStringLiteral("Added %1 to %2.\n");
    text = text.arg(counts(s), catalogue);
    if (dryRun)
        text += sample(s);
    text += duplicates(s);
    text += leftBehind(s.leftBehind);
    text += shelves(s.shelves);
    if (!s.backup.isEmpty())
        text += QStringLiteral("The catalogue as it was is kept in %1.\n").arg(s.backup);
    return text;
}

} // namespace SummaryText

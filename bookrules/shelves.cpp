#include "bookrules/shelves.h"

#include <QCoreApplication>

#include "bookrules/matchkey.h"

const FormatOption ShelfFilter::Option = {
    "skip-shelf",
    "NAME",
    QT_TRANSLATE_NOOP("DataTool",
                      "leave out the books on that Goodreads shelf or LibraryThing collection, such as to-read or "
                      "Wishlist; may be repeated"),
    true,
    [](const QString &name) {
        return name.trimmed().isEmpty()
                   ? QCoreApplication::translate("DataTool", "--skip-shelf needs the name of a shelf")
                   : QString();
    },
    QT_TRANSLATE_NOOP("DataTool", "--skip-shelf is for Goodreads and LibraryThing files")};

ShelfFilter::ShelfFilter(const QStringList &leaveOut) : m_names(leaveOut)
{
    for (const QString &name : leaveOut)
        m_keys << matchKey(name);
}

ShelfFilter::Kind ShelfFilter::kindOf(const QString &shelf)
{
    const auto known = m_kinds.constFind(shelf);
    if (known != m_kinds.constEnd())
        return *known;
    const QString key = matchKey(shelf);
    Kind kind = Other;
    if (m_keys.contains(key)) {
        kind = Skipped;
    } else {
        // "to-read", "To read", "Wishlist", "wish list", "wish_list" ...
        QString bare = key;
        bare.remove(QLatin1Char(' '));
        bare.remove(QLatin1Char('-'));
        bare.remove(QLatin1Char('_'));
        if (bare == QLatin1String("toread") || bare == QLatin1String("wishlist"))
            kind = Waiting;
    }
    m_kinds.insert(shelf, kind);
    return kind;
}

bool ShelfFilter::leavesOut(const QStringList &shelves)
{
    QStringList waitingOn;
    for (const QString &shelf : shelves) {
        const Kind kind = kindOf(shelf);
        if (kind == Skipped) {
            ++m_leftOut;
            return true;
        }
        if (kind == Waiting && !waitingOn.contains(shelf))
            waitingOn << shelf;
    }
    if (!waitingOn.isEmpty()) {
        ++m_waiting;
        for (const QString &shelf : waitingOn)
            ++m_waitingShelves[shelf];
    }
    return false;
}

QStringList ShelfFilter::split(const QString &cell)
{
    QStringList shelves;
    if (cell.isEmpty())
        return shelves;
    for (const QString &part : cell.split(QLatin1Char(','))) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            shelves << name;
    }
    return shelves;
}

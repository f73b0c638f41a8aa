/*
 * Sorts shelf names into skipped, waiting or neither by their matchKey(), and counts books by the
 * result. leavesOut() is meant to see each book once, since every call adds to the counts. It also
 * fills the state behind unmatched() and shelvesMet(), so these speak for the whole file only
 * after its last book. split() turns a cell into the list that leavesOut() takes.
 */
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
    // One key for each name, repeats included: unmatched() pairs the two lists by index.
    for (const QString &name : leaveOut)
        m_keys << matchKey(name);
}

ShelfFilter::Kind ShelfFilter::kindOf(const QString &shelf)
{
    const auto known = m_kinds.constFind(shelf);
    // Looked up by exact spelling, so "To-Read" and "to-read" are judged separately and
    // shelvesMet() lists both.
    if (known != m_kinds.constEnd())
        return *known;
    const QString key = matchKey(shelf);
    Kind kind = Other;
    // Tested before the waiting names, so a to-read shelf the user named counts as skipped.
    if (m_keys.contains(key)) {
        kind = Skipped;
        m_keysMet.insert(key);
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
    bool skipped = false;
    // Every shelf is judged, so that the file's shelves are all known.
    for (const QString &shelf : shelves) {
        const Kind kind = kindOf(shelf);
        skipped = skipped || kind == Skipped;
        if (kind == Waiting && !waitingOn.contains(shelf))
            waitingOn << shelf;
    }
    // Returning here keeps a left-out book from the waiting counts, even if it also stands on a
    // wish list.
    if (skipped) {
        ++m_leftOut;
        return true;
    }
    if (!waitingOn.isEmpty()) {
        // One for the book, then one for each of its waiting shelves: a book on "to-read" and
        // "Wishlist" adds 1 here and 1 to both, so the shelf counts can sum to more than
        // m_waiting.
        ++m_waiting;
        for (const QString &shelf : waitingOn)
            ++m_waitingShelves[shelf];
    }
    return false;
}

QStringList ShelfFilter::unmatched() const
{
    QStringList names;
    for (int i = 0; i < m_names.size(); ++i) {
        if (!m_keysMet.contains(m_keys[i]))
            names << m_names[i];
    }
    return names;
}

QStringList ShelfFilter::shelvesMet() const
{
    QStringList shelves = m_kinds.keys();
    shelves.sort(Qt::CaseInsensitive);
    return shelves;
}

QStringList ShelfFilter::split(const QString &cell)
{
    QStringList shelves;
    if (cell.isEmpty())
        return shelves;
    for (const QString &part : cell.split(QLatin1Char(','))) {
        const QString name = part.trimmed();
        // "fiction, ,to-read" gives two names, not three.
        if (!name.isEmpty())
            shelves << name;
    }
    return shelves;
}

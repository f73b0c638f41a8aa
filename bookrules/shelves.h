#ifndef QUILLSTACK_BOOKRULES_SHELVES_H
#define QUILLSTACK_BOOKRULES_SHELVES_H

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>

#include "fileio/formatoption.h"

// The shelves of a Goodreads export and the collections of a LibraryThing one:
// the books on the shelves the user names stay out of the import, and the
// books waiting on a to-read or wish-list shelf are counted, since a collector
// often does not own them yet. Names compare with case, diacritics and runs of
// spaces folded.
class ShelfFilter
{
public:
    explicit ShelfFilter(const QStringList &leaveOut = {});

    // --skip-shelf NAME, repeatable, taken by the formats with shelves.
    static const FormatOption Option;

    // Whether a book standing on these shelves is left out.
    bool leavesOut(const QStringList &shelves);

    // The books left out, by the name given on the command line.
    int leftOut() const { return m_leftOut; }
    const QStringList &names() const { return m_names; }
    // The names given that no shelf of the file bears (a misspelling, most
    // likely), and every shelf the file has, as it spells them, in order.
    QStringList unmatched() const;
    QStringList shelvesMet() const;
    // The books kept that stand on a to-read or wish-list shelf, and those
    // shelves as the file spells them, each with its number of books.
    int waiting() const { return m_waiting; }
    const QMap<QString, int> &waitingShelves() const { return m_waitingShelves; }

    // The shelf names of a cell that lists several, split at commas.
    static QStringList split(const QString &cell);

private:
    enum Kind { Other, Skipped, Waiting };
    Kind kindOf(const QString &shelf);

    QStringList m_names;
    QStringList m_keys;
    QHash<QString, Kind> m_kinds; // each name met, judged once
    QSet<QString> m_keysMet;      // of the names given, those a shelf bore
    int m_leftOut = 0;
    int m_waiting = 0;
    QMap<QString, int> m_waitingShelves;
};

#endif // QUILLSTACK_BOOKRULES_SHELVES_H

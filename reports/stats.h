#ifndef QUILLSTACK_REPORTS_STATS_H
#define QUILLSTACK_REPORTS_STATS_H

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

#include "catalogue/outcome.h"
#include "catalogue/schema.h"

class CatalogueConnection;

// The shape of a catalogue and what in it is worth fixing. Only counts and
// the ids worth a look are kept, never the rows themselves.
struct CatalogueStats {
    struct Count {
        QString name; // as first spelled in the catalogue
        qint64 count = 0;
    };
    // A row of a list, named by its id and its book's.
    struct RowRef {
        RowKind kind;
        qint64 id;
        qint64 bookId;
    };
    // Books that the duplicate rule takes for one: what they share, and their ids.
    struct Group {
        QString isbn;  // for a shared ISBN
        QString title; // for a shared title and first author
        QString author;
        QVector<qint64> ids;
    };

    qint64 books = 0;
    qint64 authors = 0; // distinct names, compared as the duplicate rule compares them
    qint64 editions = 0;
    qint64 borrows = 0;
    qint64 booksOnLoan = 0;
    qint64 borrowersHolding = 0;
    QVector<Count> topAuthors;
    QVector<Count> topPublishers;
    QVector<Count> topGenres;
    QMap<int, qint64> decades; // the first year of the decade, and its books
    qint64 booksWithoutYear = 0;

    QVector<qint64> withoutIsbn;
    QVector<qint64> wrongCheckDigit; // ten or thirteen digits that do not check
    QVector<qint64> notAnIsbn;       // not the shape of an ISBN at all
    QVector<Group> sameIsbn;
    QVector<Group> sameTitleAndAuthor;
    QVector<RowRef> orphanRows; // their book is gone
    QVector<RowRef> blankRows;
    QVector<qint64> blankBooks;

    bool nothingWorthALook() const;
};

// Reads the catalogue once, table by table, in id order. The read's failure,
// if it fails.
Outcome gatherStats(CatalogueConnection &db, CatalogueStats &stats);

// The statistics for a terminal: the counts, the top tens, books per decade,
// and every "worth a look" line with the ids it is about.
QByteArray statsText(const CatalogueStats &stats);
// The same as JSON, with every id.
QByteArray statsJson(const CatalogueStats &stats);

#endif // QUILLSTACK_REPORTS_STATS_H

#ifndef QUILLSTACK_CATALOGUE_BULK_H
#define QUILLSTACK_CATALOGUE_BULK_H

#include <QString>
#include <QVariant>

#include <functional>

class QSqlDatabase;

// Creates whichever of the catalogue's four tables the file lacks; how many
// it created goes to `created`. False with SQLite's words in `error`.
bool createMissingTables(QSqlDatabase &db, QString &error, int &created);

// What tells a stored book from another: its title, its ISBN as stored, and
// the name of its first author (its author row of the lowest id), if any.
struct StoredBookKey {
    qint64 id = 0;
    QString title;
    QVariant isbn;
    QString firstAuthor;
};

// Hands the key of every stored book to `take`; false with SQLite's words in
// `error` when a read fails.
bool readStoredBookKeys(QSqlDatabase &db, const std::function<void(const StoredBookKey &)> &take, QString &error);

#endif // QUILLSTACK_CATALOGUE_BULK_H

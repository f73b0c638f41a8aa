#ifndef QUILLSTACK_TRANSFER_IMPORTER_H
#define QUILLSTACK_TRANSFER_IMPORTER_H

#include <QHash>
#include <QPair>
#include <QSqlQuery>
#include <QString>

#include <array>
#include <optional>

#include "transfer/bookrecord.h"

class QSqlDatabase;

// Tells books that are already in the catalogue, or earlier in the same
// file: the same ISBN, compared without hyphens and spaces, or the same title
// with the same first author.
class DuplicateIndex
{
public:
    // Takes in every stored book; false with the driver's error when the read fails.
    bool addStored(QSqlDatabase &db, QString &error);
    // Why the book repeats one seen before, or nothing; a book that is not a
    // repeat is remembered under the place given.
    std::optional<QString> check(const BookRecord &book, const QString &place);

private:
    static QString isbnKey(const QVariant &isbn);
    void remember(const QString &isbn, const QString &title, const QString &firstAuthor, const QString &place);

    QHash<QString, QString> m_isbns;
    QHash<QPair<QString, QString>, QString> m_titles;
};

// Adds books with their rows through statements prepared once.
class BookWriter
{
public:
    explicit BookWriter(QSqlDatabase &db);

    bool prepare();
    // Adds a book and its rows; false with error() when a statement fails.
    bool add(const BookRecord &book);
    QString error() const { return m_error; }

private:
    bool fail(const QSqlQuery &q);

    QSqlQuery m_book;
    std::array<QSqlQuery, 3> m_rows;
    QString m_error;
};

// Creates whichever of the catalogue's four tables the file lacks.
bool createMissingTables(QSqlDatabase &db, QString &error);

#endif // QUILLSTACK_TRANSFER_IMPORTER_H

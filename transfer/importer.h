#ifndef QUILLSTACK_TRANSFER_IMPORTER_H
#define QUILLSTACK_TRANSFER_IMPORTER_H

#include <QHash>
#include <QPair>
#include <QString>

#include <array>
#include <memory>
#include <optional>

#include "catalogue/bookrecord.h"
#include "catalogue/bulk.h"
#include "catalogue/rawstatement.h"

class QSqlDatabase;

// Tells books that are already in the catalogue, or earlier in the same
// file: the same ISBN, compared without hyphens and spaces and with an
// ISBN-10 taken as its ISBN-13, or the same title with the same first
// author, compared with case, diacritics and runs of spaces folded.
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
    // Takes the keys, not the texts.
    void remember(const QString &isbn, const QString &title, const QString &firstAuthor, const QString &place);

    QHash<QString, QString> m_isbns;
    QHash<QPair<QString, QString>, QString> m_titles;
};

// Adds books with their rows through statements prepared once.
class BookInserter
{
public:
    explicit BookInserter(QSqlDatabase &db);

    // False with error() when a statement cannot be prepared.
    bool isReady();
    // Adds a book and its rows; false with error() when a statement fails.
    bool add(const BookRecord &book);
    QString error() const { return m_error; }

private:
    bool run(RawStatement &statement, const QVariant *values, int count, int first);

    RawStatement m_book;
    std::array<std::unique_ptr<RawStatement>, 3> m_rows;
    QVector<QByteArray> m_bound; // the texts bound, alive until the statement has run
    QString m_error;
};

#endif // QUILLSTACK_TRANSFER_IMPORTER_H

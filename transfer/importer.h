#ifndef QUILLSTACK_TRANSFER_IMPORTER_H
#define QUILLSTACK_TRANSFER_IMPORTER_H

#include <QHash>
#include <QPair>
#include <QString>

#include <optional>

#include "catalogue/bookrecord.h"
#include "catalogue/outcome.h"

class CatalogueConnection;

// Tells books that are already in the catalogue, or earlier in the same
// file: the same ISBN, compared without hyphens and spaces and with an
// ISBN-10 taken as its ISBN-13, or the same title with the same first
// author, compared with case, diacritics and runs of spaces folded.
class DuplicateIndex
{
public:
    // Takes in every stored book; the read's failure, if it fails.
    [[nodiscard]] Outcome addStored(CatalogueConnection &db);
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

#endif // QUILLSTACK_TRANSFER_IMPORTER_H

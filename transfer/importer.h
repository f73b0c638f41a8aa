#ifndef QUILLSTACK_TRANSFER_IMPORTER_H
#define QUILLSTACK_TRANSFER_IMPORTER_H

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "bookrules/duplicaterule.h"
#include "catalogue/bookrecord.h"
#include "catalogue/outcome.h"

class CatalogueConnection;

// Tells books that are already in the catalogue, or earlier in the same
// file, by the duplicate rule (DuplicateRule): the same ISBN, or the same
// title with the same first author unless both have valid ISBNs.
class DuplicateIndex
{
public:
    // Makes addStored keep the stored books' titles, for repeatedTitle(),
    // and tell books by their ISBN alone, as a list of ISBNs has nothing else:
    // folding every stored title and name would cost most of the read.
    void byIsbnWithTitles() { m_byIsbn = true; }
    // Takes in every stored book; the read's failure, if it fails.
    Outcome addStored(CatalogueConnection &db);
    // Why the book repeats one seen before, or nothing; a book that is not a
    // repeat is remembered under the place given.
    std::optional<QString> check(const BookRecord &book, const QString &place);
    // The title of the stored book a repeat was last found to repeat, or
    // empty: a list of ISBNs has no titles of its own to show.
    QString repeatedTitle() const { return m_repeatedTitle; }

private:
    // Makes the keys of a book from its ISBN, title and first author's name.
    void makeKeys(std::string_view isbn, std::string_view title, std::string_view firstAuthor);
    // Remembers the keys made last.
    void remember(const QString &place);

    DuplicateRule m_rule;
    std::unordered_map<std::string, QString> m_isbns;
    // The stored books' titles by their ISBN's key.
    std::unordered_map<std::string, QString> m_storedTitles;
    QString m_repeatedTitle;
    bool m_byIsbn = false;
    std::unordered_map<std::string, DuplicateRule::TitleRepeats<QString>> m_titles;
    DuplicateRule::Keys m_keys;
};

#endif // QUILLSTACK_TRANSFER_IMPORTER_H

/*
 * Turns a book's ISBN, title and first author into comparable keys, and decides from two such sets
 * whether the books are one. The folded title and author pass through member buffers that each
 * keys() call overwrites, so one object must not serve two threads at once.
 */
#include "bookrules/duplicaterule.h"

#include "bookrules/isbn.h"

void DuplicateRule::isbnKey(std::string_view isbn, std::string &key) { Isbn::matchKey(isbn, key); }

bool DuplicateRule::isbnDecides(std::string_view isbn) { return Isbn::check(isbn) == Isbn::Verdict::Valid; }

void DuplicateRule::nameKey(std::string_view text, std::string &key)
{
    m_folder.fold(text.data(), int(text.size()), key);
}

void DuplicateRule::titleKey(const std::string &title, const std::string &author, std::string &key)
{
    key.clear();
    if (title.empty())
        return;
    // The title's length first, so that no title and name meet another pair
    // whatever characters they hold.
    key = std::to_string(title.size());
    // "ab" with "c" gives "2:abc", while "a" with "bc" gives "1:abc".
    key += ':';
    key += title;
    key += author;
}

void DuplicateRule::keys(std::string_view isbn, std::string_view title, std::string_view firstAuthor, Keys &keys)
{
    isbnKey(isbn, keys.isbn);
    keys.isbnDecides = isbnDecides(isbn);
    nameKey(title, m_title);
    nameKey(firstAuthor, m_author);
    titleKey(m_title, m_author, keys.title);
}

DuplicateRule::Match DuplicateRule::match(const Keys &a, const Keys &b)
{
    // Validity is not asked for here: equal keys match even when neither ISBN passes its check.
    if (!a.isbn.empty() && a.isbn == b.isbn)
        return Match::Isbn;
    // Two deciding ISBNs that reach this line have different keys, which rules out a title match.
    if (!a.title.empty() && a.title == b.title && !(a.isbnDecides && b.isbnDecides))
        return Match::TitleAndAuthor;
    return Match::None;
}

#ifndef QUILLSTACK_BOOKRULES_DUPLICATERULE_H
#define QUILLSTACK_BOOKRULES_DUPLICATERULE_H

#include <optional>
#include <string>
#include <string_view>

#include "bookrules/keyfolder.h"

// When two books are taken for one, for the import that skips a duplicate
// and for the statistics that list likely duplicates: the same ISBN
// (Isbn::matchKey: without hyphens and spaces, an ISBN-10 as its ISBN-13),
// or the same title with the same first author, both folded (matchKey(): case,
// diacritics and runs of white space). Two books whose ISBNs are both valid
// and differ are two editions, never one book, whatever their titles: the
// title only decides when one of them has no valid ISBN. Keys are UTF-8,
// made from UTF-8; an empty key matches nothing.
class DuplicateRule
{
public:
    static void isbnKey(std::string_view isbn, std::string &key);
    // Whether the ISBN tells its book from others by itself: valid, its
    // check digit right.
    static bool isbnDecides(std::string_view isbn);
    // The folded form of a title or a name.
    void nameKey(std::string_view text, std::string &key);
    // A title's key and its first author's together (empty for no author):
    // empty when the title's is.
    static void titleKey(const std::string &title, const std::string &author, std::string &key);

    // What the rule looks at in a book.
    struct Keys {
        std::string isbn;
        std::string title; // with the first author
        bool isbnDecides = false;
    };
    void keys(std::string_view isbn, std::string_view title, std::string_view firstAuthor, Keys &keys);

    enum class Match { None, Isbn, TitleAndAuthor };
    // Whether two books are taken for one, and by what.
    static Match match(const Keys &a, const Keys &b);

    // The books kept so far under one title key, as far as the rule asks for
    // them: a new book repeats the last of them, or, when its ISBN decides,
    // the last whose ISBN does not.
    template <typename Place>
    class TitleRepeats
    {
    public:
        const std::optional<Place> &repeated(bool isbnDecides) const { return isbnDecides ? m_undecided : m_last; }
        void keep(const Place &place, bool isbnDecides)
        {
            m_last = place;
            if (!isbnDecides)
                m_undecided = place;
        }

    private:
        std::optional<Place> m_last;
        std::optional<Place> m_undecided;
    };

private:
    KeyFolder m_folder;
    std::string m_title;
    std::string m_author;
};

#endif // QUILLSTACK_BOOKRULES_DUPLICATERULE_H

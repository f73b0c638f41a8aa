#ifndef QUILLSTACK_BOOKRULES_DUPLICATERULE_H
#define QUILLSTACK_BOOKRULES_DUPLICATERULE_H

#include <string>
#include <string_view>

#include "bookrules/keyfolder.h"

// When two books are taken for one, for the import that skips a duplicate
// and for the statistics that list likely duplicates: the same ISBN
// (Isbn::matchKey: without hyphens and spaces, an ISBN-10 as its ISBN-13),
// or the same title with the same first author, both folded (matchKey(): case,
// diacritics and runs of white space). Keys are UTF-8, made from UTF-8; an
// empty key matches nothing.
class DuplicateRule
{
public:
    static void isbnKey(std::string_view isbn, std::string &key);
    // The folded form of a title or a name.
    void nameKey(std::string_view text, std::string &key);
    // A title's key and its first author's together (empty for no author):
    // empty when the title's is.
    static void titleKey(const std::string &title, const std::string &author, std::string &key);

private:
    KeyFolder m_folder;
};

#endif // QUILLSTACK_BOOKRULES_DUPLICATERULE_H

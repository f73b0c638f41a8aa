#include "bookrules/duplicaterule.h"

#include "bookrules/isbn.h"

void DuplicateRule::isbnKey(std::string_view isbn, std::string &key) { Isbn::matchKey(isbn, key); }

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
    key += ':';
    key += title;
    key += author;
}

#ifndef QUILLSTACK_BOOKRULES_KEYFOLDER_H
#define QUILLSTACK_BOOKRULES_KEYFOLDER_H

#include <string>
#include <unordered_map>

// matchKey() for many texts at once, on their UTF-8 bytes: the result is the
// UTF-8 of what matchKey() makes of the text. ICU's transliteration costs
// some twenty microseconds a text, too much for every title of a large
// catalogue, so each character other than ASCII is folded through matchKey()
// once, on its own, and remembered; the text's key is then put together from
// the pieces. Invalid UTF-8, and a character whose fold leans on its
// neighbours, go to matchKey() whole.
class KeyFolder
{
public:
    void fold(const char *utf8, int size, std::string &key);

private:
    // A character's fold, between neighbours; null when it cannot stand alone.
    // `utf8` holds the character's own bytes.
    const std::string *piece(char32_t c, const char *utf8, int size);
    void foldWhole(const char *utf8, int size, std::string &key);

    std::unordered_map<char32_t, std::string> m_pieces;
    std::unordered_map<char32_t, bool> m_alone; // false: fold the whole text
    std::string m_scratch;
};

#endif // QUILLSTACK_BOOKRULES_KEYFOLDER_H

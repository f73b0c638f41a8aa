#include "bookrules/keyfolder.h"

#include <QString>

#include "bookrules/matchkey.h"
#include "catalogue/bookrecord.h"
#include "fileio/utf8.h"

namespace {

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The text with its runs of white space made one space, none at either end,
// and ASCII capitals made small.
void collapse(const char *text, size_t size, std::string &key)
{
    key.clear();
    bool space = false;
    for (size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (isSpace(c)) {
            space = !key.empty();
            continue;
        }
        if (space)
            key += ' ';
        space = false;
        key += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
}

} // namespace

const std::string *KeyFolder::piece(char32_t c, const char *utf8, int size)
{
    const auto known = m_pieces.find(c);
    if (known != m_pieces.end())
        return &known->second;
    if (m_alone.count(c))
        return nullptr;
    // Between two letters that fold to themselves, so that a fold to white
    // space stays in the middle rather than being trimmed away.
    const QString key = matchKey(QLatin1String("a") + textFromUtf8(utf8, size) + QLatin1String("a"));
    if (key.size() < 2 || !key.startsWith(QLatin1Char('a')) || !key.endsWith(QLatin1Char('a'))) {
        m_alone.emplace(c, false);
        return nullptr;
    }
    return &m_pieces.emplace(c, key.mid(1, key.size() - 2).toStdString()).first->second;
}

void KeyFolder::foldWhole(const char *utf8, int size, std::string &key)
{
    key = matchKey(textFromUtf8(utf8, size)).toStdString();
}

void KeyFolder::fold(const char *utf8, int size, std::string &key)
{
    const auto *s = reinterpret_cast<const unsigned char *>(utf8);
    int ascii = 0;
    while (ascii < size && s[ascii] < 0x80)
        ++ascii;
    // Plain ASCII, most of what a catalogue holds, needs no more than this.
    if (ascii == size) {
        collapse(utf8, size_t(size), key);
        return;
    }
    // First the text with each character folded, ...
    std::string &folded = m_scratch;
    folded.assign(utf8, size_t(ascii));
    for (int at = ascii; at < size;) {
        if (s[at] < 0x80) {
            folded += char(s[at++]);
            continue;
        }
        const int start = at;
        const int32_t c = decodeUtf8(s, size, at);
        const std::string *p = c < 0 ? nullptr : piece(char32_t(c), utf8 + start, at - start);
        if (!p) {
            foldWhole(utf8, size, key);
            return;
        }
        folded += *p;
    }
    // ... then its runs of white space made one space, and none at either end.
    collapse(folded.data(), folded.size(), key);
}

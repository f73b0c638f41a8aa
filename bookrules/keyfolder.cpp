#include "bookrules/keyfolder.h"

#include <QString>

#include "bookrules/matchkey.h"
#include "catalogue/bookrecord.h"

namespace {

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The code point at `at`, moving past it; -1 for bytes that are not UTF-8.
int32_t decode(const unsigned char *s, int size, int &at)
{
    const unsigned char lead = s[at];
    int length;
    int32_t c;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        return -1;
    }
    if (at + length > size)
        return -1;
    for (int i = 1; i < length; ++i) {
        if ((s[at + i] & 0xC0) != 0x80)
            return -1;
        c = (c << 6) | (s[at + i] & 0x3F);
    }
    // Overlong forms, surrogates and what lies past Unicode are not UTF-8.
    if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
        return -1;
    at += length;
    return c;
}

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
        const int32_t c = decode(s, size, at);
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

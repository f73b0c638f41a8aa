#ifndef QUILLSTACK_FILEIO_UTF8_H
#define QUILLSTACK_FILEIO_UTF8_H

#include <cstdint>

// The code point at `s[at]`, moving `at` past it; -1, with `at` left where it
// was, for bytes that are not UTF-8. Inline: folding and measuring texts call
// it for every character of a long list.
inline int32_t decodeUtf8(const unsigned char *s, int size, int &at)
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

#endif // QUILLSTACK_FILEIO_UTF8_H

#ifndef QUILLSTACK_REPORTS_TERMINALCOLUMNS_H
#define QUILLSTACK_REPORTS_TERMINALCOLUMNS_H

#include <QString>

// How many columns a terminal gives a character: two for the wide scripts of
// East Asia (Chinese, Japanese, Korean) and for emoji, none for a combining
// mark or a zero-width character, one for any other. The text tables line
// up by this, not by the count of characters.
int terminalColumns(char32_t c);

// The character that starts at `data[at]` in UTF-8, and in `size` how many
// bytes it takes (a byte that starts no valid character counts as one
// character of its own, U+FFFD, as a terminal shows it).
char32_t utf8CharAt(const char *data, int length, int at, int &size);

// The columns a text takes; `cut` shortens it to at most `width` columns,
// with "…" in place of what is left out.
int terminalColumns(const QString &text);
QString cutToColumns(const QString &text, int width);

#endif // QUILLSTACK_REPORTS_TERMINALCOLUMNS_H

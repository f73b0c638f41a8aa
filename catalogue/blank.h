#ifndef QUILLSTACK_CATALOGUE_BLANK_H
#define QUILLSTACK_CATALOGUE_BLANK_H

#include <QString>

#include "catalogue/textview.h"

// A value holding only white space is empty wherever a row is read: the
// window stores a single space in each cell of a new row that the user
// leaves untouched. White space is ASCII's, so that SQLite's trim() can be
// given the same characters.
namespace Blank {

inline constexpr char WhiteSpace[] = " \t\n\v\f\r";

inline bool isWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Empty, NULL, or white space only.
bool isBlank(const char *data, int size);
inline bool isBlank(const TextView &v) { return isBlank(v.data, v.size); }
bool isBlank(const QString &text);

// The SQL expression of a column's value made empty when blank, NULL too:
// trim(coalesce(column, ''), <white space>).
QString trimmedSql(const QString &column);

} // namespace Blank

#endif // QUILLSTACK_CATALOGUE_BLANK_H

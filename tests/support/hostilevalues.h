#ifndef QUILLSTACK_HOSTILEVALUES_H
#define QUILLSTACK_HOSTILEVALUES_H

#include <QPair>
#include <QString>
#include <QVector>

namespace qstest {

// A megabyte of text with quotes, backslashes, Polish, Hebrew and emoji on every line.
QString megabyte();

using Values = QVector<QPair<const char *, QString>>;

// Text the catalogue keeps exactly, however awkward: SQL and markup, quotes,
// NUL, right-to-left text, emoji, whitespace and a megabyte.
const Values &storableValues();
// Text that SQLite cannot give back as it was given.
const Values &unstorableValues();

// qskmain.db in the working directory, with each value in every field of a
// book and every cell of a row of each list (a value over 100,000
// characters in one field and one row only), a book of NULLs with a row of
// NULLs in each list, and a book with no rows. With `borrowsOut`, no borrow
// has a date of return.
bool makeHostileCatalogue(const Values &values, bool borrowsOut = false);

} // namespace qstest

#endif

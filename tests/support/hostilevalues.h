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

} // namespace qstest

#endif

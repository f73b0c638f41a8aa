#ifndef QUILLSTACK_BOOKRULES_MATCHKEY_H
#define QUILLSTACK_BOOKRULES_MATCHKEY_H

#include <QString>

// The form in which two spellings of one title or name compare equal: case,
// diacritics and runs of white space folded, so that "Stanislaw  Lem" meets
// "Stanisław Lem" ("ł" has no decomposition; ICU's Latin-ASCII knows it).
QString matchKey(const QString &text);

#endif // QUILLSTACK_BOOKRULES_MATCHKEY_H

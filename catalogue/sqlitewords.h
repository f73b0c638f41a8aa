#ifndef QUILLSTACK_CATALOGUE_SQLITEWORDS_H
#define QUILLSTACK_CATALOGUE_SQLITEWORDS_H

#include <QString>

#include <cstddef>

// SQLite's words for the conditions a user can do something about (a locked
// or full disk, a read-only file, a file that is no catalogue or is damaged),
// in the data tool's language; any other text stays as SQLite wrote it. The
// window shows SQLite's own words, so this is for the data tool's messages.
QString sqliteWordsTranslated(const QString &message);

// `message` with each of the `count` English texts in `known` that it quotes
// put in the data tool's language (the texts are the DataTool context's).
QString knownWordsTranslated(const QString &message, const char *const *known, size_t count);

#endif // QUILLSTACK_CATALOGUE_SQLITEWORDS_H

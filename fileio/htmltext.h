#ifndef QUILLSTACK_FILEIO_HTMLTEXT_H
#define QUILLSTACK_FILEIO_HTMLTEXT_H

#include <QString>

// The text of a short piece of HTML, such as a book's comments in calibre:
// a <br> and the end of a paragraph, a division, a heading or a list item
// become a line break, other tags go, and character references are read.
// Text with neither a tag nor a reference comes back as it is.
QString htmlToText(const QString &html);

#endif // QUILLSTACK_FILEIO_HTMLTEXT_H

#ifndef QUILLSTACK_TRANSFER_ISBN_H
#define QUILLSTACK_TRANSFER_ISBN_H

#include <QString>

// ISBNs as people type them: with or without hyphens and spaces, ten digits
// (the last may be X) or thirteen.
namespace Isbn {

// The ISBN without hyphens and spaces, an x made X; other characters stay.
QString compact(const QString &isbn);
// Whether the compact form is an ISBN-10 or ISBN-13 whose check digit is right.
bool isValid(const QString &isbn);
// What two spellings of one book share: the ISBN-13 of a valid ISBN-10, the
// compact form of anything else. Empty for an empty ISBN.
QString matchKey(const QString &isbn);

} // namespace Isbn

#endif // QUILLSTACK_TRANSFER_ISBN_H

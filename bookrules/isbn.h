#ifndef QUILLSTACK_BOOKRULES_ISBN_H
#define QUILLSTACK_BOOKRULES_ISBN_H

#include <QString>

#include <string>
#include <string_view>

// ISBNs as people type them: with or without hyphens and spaces, ten digits
// (the last may be X) or thirteen. One rule on two spellings of text: the
// readers' QString, and the catalogue's UTF-8 bytes, which give the same
// answers, since the rule looks at ASCII characters only.
namespace Isbn {

// The ISBN without hyphens and spaces, an x made X; other characters stay.
QString compact(const QString &isbn);
// Whether the compact form is an ISBN-10 or ISBN-13 whose check digit is right.
bool isValid(const QString &isbn);
// What two spellings of one book share: the ISBN-13 of a valid ISBN-10, the
// compact form of anything else. Empty for an empty ISBN, or one of hyphens
// and spaces only.
QString matchKey(const QString &isbn);
void matchKey(std::string_view isbn, std::string &key);

// What the compact form is.
enum class Verdict {
    Valid,
    WrongCheckDigit, // ten or thirteen digits that do not check
    NotAnIsbn,       // not the shape of an ISBN at all
};
Verdict check(const QString &isbn);
Verdict check(std::string_view isbn);

} // namespace Isbn

#endif // QUILLSTACK_BOOKRULES_ISBN_H

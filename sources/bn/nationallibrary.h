#ifndef QUILLSTACK_SOURCES_BN_NATIONALLIBRARY_H
#define QUILLSTACK_SOURCES_BN_NATIONALLIBRARY_H

#include <QString>

#include "sources/booksource.h"

// The Polish National Library's catalogue (Biblioteka Narodowa), asked at
// data.bn.org.pl: an answer is a list of records in MARC 21, each field a
// one-key object, and a record is the book asked only when its own 020 $a
// names that ISBN.
namespace NationalLibrary {

extern const BookSource Source;

// The rules that turn MARC's cataloguing into plain values, open to the tests.

// A subfield without the punctuation MARC closes it with (" /", " :", " ;",
// " =", ",", "."); a full stop that ends an initial or an abbreviation stays.
QString cleaned(const QString &subfield);
// A personal name as it is said: "Oda, Eiichiro" is "Eiichiro Oda"; dates in
// the heading and closing punctuation go, "Jr." and the like stay.
QString personName(const QString &heading);
// The ISBN a 020 $a starts with, without what follows it: "978-83-240-3176-6 (oprawa)".
QString leadingIsbn(const QString &text);
// The page count of a 300 $a: the numbered pages of "[8], 215 s." are 215,
// unnumbered pages alone count ("[30] stron" is 30); an extent that names no
// pages is kept as given, cleaned.
QString pageCount(const QString &extent);

} // namespace NationalLibrary

#endif // QUILLSTACK_SOURCES_BN_NATIONALLIBRARY_H

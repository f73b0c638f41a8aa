/*
 * Reduces an ISBN to a compact form, judges its check digit and makes the key by which two ISBNs
 * are compared. The templates serve both QString and UTF-8 std::string, with unit() and ascii()
 * hiding the character type. Every public function compacts first, since verdict() and widen()
 * expect text without hyphens or spaces.
 */
#include "bookrules/isbn.h"

#include <type_traits>
#include <utility>

namespace Isbn {
namespace {

// The rule is written once, for a text of QChar and of UTF-8 bytes alike.
int unit(QChar c) { return c.unicode(); }
// Going through unsigned char keeps bytes above 127 from turning negative where char is signed.
int unit(char c) { return static_cast<unsigned char>(c); }

QChar ascii(char c, QChar) { return QLatin1Char(c); }
char ascii(char c, char) { return c; }

template <typename Text, typename Out>
void compactInto(const Text &isbn, Out &out)
{
    // The output is emptied before the input is read, so the input must not be a view into it.
    out.clear();
    out.reserve(isbn.size());
    for (const auto c : isbn) {
        const int u = unit(c);
        if (u == '-' || u == ' ')
            continue;
        out.push_back(u == 'x' ? ascii('X', c) : c);
    }
}

template <typename Text>
bool allDigits(const Text &s, int from, int to)
{
    for (int i = from; i < to; ++i)
        if (unit(s[i]) < '0' || unit(s[i]) > '9')
            return false;
    return true;
}

template <typename Text>
int digit(const Text &s, int i)
{
    return unit(s[i]) - '0';
}

template <typename Text>
int check13(const Text &s) // of the first twelve digits
{
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (i % 2 ? 3 : 1) * digit(s, i);
    // For 978030640615 the weighted sum is 93, giving 10 - 3 = 7. The outer remainder turns 10
    // into 0 when the sum ends in 0.
    return (10 - sum % 10) % 10;
}

// Of a compact form.
template <typename Text>
Verdict verdict(const Text &s)
{
    if (s.size() == 13 && allDigits(s, 0, 13))
        return check13(s) == digit(s, 12) ? Verdict::Valid : Verdict::WrongCheckDigit;
    // The length is tested first, so the indexing after it stays in range. X is accepted only in
    // the last place, where it counts as 10.
    if (s.size() != 10 || !allDigits(s, 0, 9) || (unit(s[9]) != 'X' && !allDigits(s, 9, 10)))
        return Verdict::NotAnIsbn;
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += (10 - i) * digit(s, i);
    sum += unit(s[9]) == 'X' ? 10 : digit(s, 9);
    // For 0306406152 the weights 10 down to 2 give 130, and the last digit makes 132, a multiple
    // of 11.
    return sum % 11 == 0 ? Verdict::Valid : Verdict::WrongCheckDigit;
}

// A compact form made its match key: a valid ISBN-10 widened to its ISBN-13.
template <typename Text>
void widen(Text &s)
{
    if (s.size() != 10 || verdict(s) != Verdict::Valid)
        return;
    using Char = std::decay_t<decltype(std::as_const(s)[0])>;
    Text wide;
    for (const char d : {'9', '7', '8'})
        wide.push_back(ascii(d, Char()));
    // The old check digit is left out because the ISBN-13 computes its own: 0306406152 becomes
    // 9780306406157.
    for (int i = 0; i < 9; ++i)
        wide.push_back(std::as_const(s)[i]);
    wide.push_back(ascii(char('0' + check13(wide)), Char()));
    s = wide;
}

} // namespace

QString compact(const QString &isbn)
{
    QString out;
    compactInto(isbn, out);
    return out;
}

bool isValid(const QString &isbn) { return check(isbn) == Verdict::Valid; }

QString matchKey(const QString &isbn)
{
    QString key = compact(isbn);
    widen(key);
    return key;
}

void matchKey(std::string_view isbn, std::string &key)
{
    compactInto(isbn, key);
    widen(key);
}

Verdict check(const QString &isbn) { return verdict(compact(isbn)); }

Verdict check(std::string_view isbn)
{
    std::string s;
    compactInto(isbn, s);
    return verdict(s);
}

} // namespace Isbn

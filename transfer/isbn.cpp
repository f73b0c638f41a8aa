#include "transfer/isbn.h"

namespace Isbn {
namespace {

bool allDigits(const QString &s, int from, int to)
{
    for (int i = from; i < to; ++i)
        if (s[i] < QLatin1Char('0') || s[i] > QLatin1Char('9'))
            return false;
    return true;
}

int digit(QChar c) { return c.unicode() - '0'; }

bool isValid10(const QString &s)
{
    if (s.size() != 10 || !allDigits(s, 0, 9))
        return false;
    const QChar last = s[9];
    if (last != QLatin1Char('X') && (last < QLatin1Char('0') || last > QLatin1Char('9')))
        return false;
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += (10 - i) * digit(s[i]);
    sum += last == QLatin1Char('X') ? 10 : digit(last);
    return sum % 11 == 0;
}

int check13(const QString &s) // of the first twelve digits
{
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (i % 2 ? 3 : 1) * digit(s[i]);
    return (10 - sum % 10) % 10;
}

bool isValid13(const QString &s) { return s.size() == 13 && allDigits(s, 0, 13) && check13(s) == digit(s[12]); }

} // namespace

QString compact(const QString &isbn)
{
    QString out;
    out.reserve(isbn.size());
    for (QChar c : isbn) {
        if (c == QLatin1Char('-') || c == QLatin1Char(' '))
            continue;
        out += c == QLatin1Char('x') ? QChar(QLatin1Char('X')) : c;
    }
    return out;
}

bool isValid(const QString &isbn)
{
    const QString s = compact(isbn);
    return isValid10(s) || isValid13(s);
}

QString matchKey(const QString &isbn)
{
    QString s = compact(isbn);
    if (!isValid10(s))
        return s;
    s = QStringLiteral("978") + s.left(9);
    s += QChar('0' + check13(s));
    return s;
}

} // namespace Isbn

/*
 * Reads a date out of free text in one pass over its bytes. `at` and `end` are first drawn in past
 * the white space, then each helper moves `at` over what it took, so the order of the calls in a
 * condition is the order of the parts in the text. How long the first number is decides whether it
 * is the year or the day.
 */
#include "bookrules/loosedate.h"

namespace {

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The digits at `at`: between `least` and `most` of them, and no more.
bool readNumber(const char *s, int end, int &at, int least, int most, int &value)
{
    int digits = 0;
    value = 0;
    while (at < end && s[at] >= '0' && s[at] <= '9') {
        // Stopping at the first digit too many also keeps value from overflowing, as no caller
        // allows more than four.
        if (++digits > most)
            return false;
        value = value * 10 + (s[at] - '0');
        ++at;
    }
    return digits >= least;
}

bool readMark(const char *s, int end, int &at, char mark)
{
    if (at >= end || s[at] != mark)
        return false;
    ++at;
    return true;
}

} // namespace

std::optional<QDate> readLooseDate(const char *s, int size)
{
    int at = 0;
    int end = size;
    while (at < end && isSpace(s[at]))
        ++at;
    while (end > at && isSpace(s[end - 1]))
        --end;
    const int start = at;
    int first = 0;
    // A number with nothing after it ends here, before s[at] could read past the end.
    if (!readNumber(s, end, at, 1, 4, first) || at >= end)
        return std::nullopt;
    const char mark = s[at];
    int year = 0, month = 0, day = 0;
    if (at - start == 4) {
        // Year first: only with hyphens.
        year = first;
        if (!readMark(s, end, at, '-') || !readNumber(s, end, at, 1, 2, month) || !readMark(s, end, at, mark)
            || !readNumber(s, end, at, 1, 2, day))
            return std::nullopt;
    } else {
        day = first;
        // For "31.02.2020" the mark is '.', and the second separator has to repeat it:
        // "31.02-2020" reads as nothing.
        if (at - start > 2 || (mark != '.' && mark != '-' && mark != '/'))
            return std::nullopt;
        ++at;
        if (!readNumber(s, end, at, 1, 2, month) || !readMark(s, end, at, mark) || !readNumber(s, end, at, 4, 4, year))
            return std::nullopt;
    }
    if (at != end || !QDate::isValid(year, month, day))
        return std::nullopt;
    return QDate(year, month, day);
}

std::optional<qint64> daysSince(const QByteArray &utf8, const QDate &today)
{
    const std::optional<QDate> date = readLooseDate(utf8);
    if (!date)
        return std::nullopt;
    // Positive for a past date, negative for one after today.
    return date->daysTo(today);
}

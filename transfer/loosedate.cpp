#include "transfer/loosedate.h"

namespace {

// The digits at `at`: between `least` and `most` of them, and no more.
bool readNumber(const QString &s, int &at, int least, int most, int &value)
{
    int digits = 0;
    value = 0;
    while (at < s.size() && s[at] >= QLatin1Char('0') && s[at] <= QLatin1Char('9')) {
        if (++digits > most)
            return false;
        value = value * 10 + (s[at].unicode() - '0');
        ++at;
    }
    return digits >= least;
}

bool readMark(const QString &s, int &at, QChar mark)
{
    if (at >= s.size() || s[at] != mark)
        return false;
    ++at;
    return true;
}

} // namespace

std::optional<QDate> readLooseDate(const QString &text)
{
    const QString s = text.trimmed();
    int at = 0;
    int first = 0;
    if (!readNumber(s, at, 1, 4, first) || at >= s.size())
        return std::nullopt;
    const QChar mark = s[at];
    int year = 0, month = 0, day = 0;
    if (at == 4) {
        // Year first: only with hyphens.
        year = first;
        if (!readMark(s, at, QLatin1Char('-')) || !readNumber(s, at, 1, 2, month) || !readMark(s, at, mark)
            || !readNumber(s, at, 1, 2, day))
            return std::nullopt;
    } else {
        day = first;
        if (at > 2 || (mark != QLatin1Char('.') && mark != QLatin1Char('-') && mark != QLatin1Char('/')))
            return std::nullopt;
        ++at;
        if (!readNumber(s, at, 1, 2, month) || !readMark(s, at, mark) || !readNumber(s, at, 4, 4, year))
            return std::nullopt;
    }
    if (at != s.size() || !QDate::isValid(year, month, day))
        return std::nullopt;
    return QDate(year, month, day);
}

std::optional<qint64> daysSince(const QString &from, const QDate &today)
{
    const std::optional<QDate> date = readLooseDate(from);
    if (!date)
        return std::nullopt;
    return date->daysTo(today);
}

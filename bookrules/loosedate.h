#ifndef QUILLSTACK_BOOKRULES_LOOSEDATE_H
#define QUILLSTACK_BOOKRULES_LOOSEDATE_H

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

// Dates in the catalogue are free text. These forms read as a day, with a
// one-digit day or month allowed and white space around ignored: YYYY-MM-DD,
// DD.MM.YYYY, DD-MM-YYYY and DD/MM/YYYY. Anything else, and a day that does
// not exist (2020-13-01, 31.02.2020), reads as nothing.
std::optional<QDate> readLooseDate(const char *utf8, int size);
inline std::optional<QDate> readLooseDate(const QByteArray &utf8)
{
    return readLooseDate(utf8.constData(), int(utf8.size()));
}

// Whole days from the date the text gives to `today`; nothing when it does not read.
std::optional<qint64> daysSince(const QByteArray &utf8, const QDate &today);
inline std::optional<qint64> daysSince(const QString &text, const QDate &today)
{
    return daysSince(text.toUtf8(), today);
}

#endif // QUILLSTACK_BOOKRULES_LOOSEDATE_H

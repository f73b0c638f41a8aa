#ifndef QUILLSTACK_TRANSFER_LOOSEDATE_H
#define QUILLSTACK_TRANSFER_LOOSEDATE_H

#include <QDate>
#include <QString>

#include <optional>

// Dates in the catalogue are free text. These forms read as a day, with a
// one-digit day or month allowed and spaces around ignored: YYYY-MM-DD,
// DD.MM.YYYY, DD-MM-YYYY and DD/MM/YYYY. Anything else, and a day that does
// not exist (2020-13-01, 31.02.2020), reads as nothing.
std::optional<QDate> readLooseDate(const QString &text);

// Whole days from `from` to `today`; nothing when `from` does not read.
std::optional<qint64> daysSince(const QString &from, const QDate &today);

#endif // QUILLSTACK_TRANSFER_LOOSEDATE_H

/*
 * Tests text for ASCII white space and builds the SQL trim() that strips the same characters.
 */
#include "catalogue/blank.h"

namespace Blank {

bool isBlank(const char *data, int size)
{
    for (int i = 0; i < size; ++i)
        if (!isWhiteSpace(data[i]))
            return false;
    return true;
}

bool isBlank(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() > 0x7f || !isWhiteSpace(char(c.unicode())))
            return false;
    return true;
}

QString trimmedSql(const QString &column)
{
    // char() rather than a literal: the characters are controls.
    QString chars;
    for (const char c : WhiteSpace)
        if (c != '\0')
            chars += (chars.isEmpty() ? QString() : QStringLiteral(", ")) + QString::number(int(c));
    return QLatin1String("trim(coalesce(") + column + QLatin1String(", ''), char(") + chars + QLatin1String("))");
}

} // namespace Blank

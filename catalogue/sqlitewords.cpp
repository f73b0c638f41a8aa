/*
 * Swaps known English phrases inside an error message for their translations and leaves the rest
 * of the text alone. sqliteWordsTranslated() supplies SQLite's phrases, and knownWordsTranslated()
 * does the replacing for whatever list it is given.
 */
#include "catalogue/sqlitewords.h"

#include <QCoreApplication>

#include <iterator>

QString sqliteWordsTranslated(const QString &message)
{
    // sqlite3_errstr()'s texts, which Qt passes on within its own message.
    static const char *const Known[] = {
        QT_TRANSLATE_NOOP("DataTool", "database is locked"),
        QT_TRANSLATE_NOOP("DataTool", "database table is locked"),
        QT_TRANSLATE_NOOP("DataTool", "database or disk is full"),
        QT_TRANSLATE_NOOP("DataTool", "attempt to write a readonly database"),
        QT_TRANSLATE_NOOP("DataTool", "unable to open database file"),
        QT_TRANSLATE_NOOP("DataTool", "file is not a database"),
        QT_TRANSLATE_NOOP("DataTool", "database disk image is malformed"),
    };
    return knownWordsTranslated(message, Known, std::size(Known));
}

QString knownWordsTranslated(const QString &message, const char *const *known, size_t count)
{
    QString text = message;
    // Matching is case-sensitive, and each phrase is looked for in the text as the earlier
    // replacements left it.
    for (size_t i = 0; i < count; ++i) {
        const QString words = QLatin1String(known[i]);
        if (text.contains(words))
            text.replace(words, QCoreApplication::translate("DataTool", known[i]));
    }
    return text;
}

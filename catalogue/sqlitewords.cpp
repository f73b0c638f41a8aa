#include "catalogue/sqlitewords.h"

#include <QCoreApplication>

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
    QString text = message;
    for (const char *known : Known) {
        const QString words = QLatin1String(known);
        if (text.contains(words))
            text.replace(words, QCoreApplication::translate("DataTool", known));
    }
    return text;
}

#include "datatool/systemwords.h"

#include <QCoreApplication>

#include <iterator>

#include "catalogue/sqlitewords.h"

namespace DataTool {

QString systemWordsTranslated(const QString &message)
{
    // The texts Qt gives for the commonest faults of a file, in place of the
    // system's own, which would follow the locale.
    static const char *const Known[] = {
        QT_TRANSLATE_NOOP("DataTool", "No such file or directory"),
        QT_TRANSLATE_NOOP("DataTool", "Permission denied"),
        QT_TRANSLATE_NOOP("DataTool", "Too many open files"),
        QT_TRANSLATE_NOOP("DataTool", "No space left on device"),
        QT_TRANSLATE_NOOP("DataTool", "Filename refers to a directory"),
        // And of a connection to an online source.
        QT_TRANSLATE_NOOP("DataTool", "Connection refused"),
        QT_TRANSLATE_NOOP("DataTool", "Connection closed"),
        QT_TRANSLATE_NOOP("DataTool", "Network unreachable"),
        QT_TRANSLATE_NOOP("DataTool", "Socket operation timed out"),
    };
    return knownWordsTranslated(message, Known, std::size(Known));
}

} // namespace DataTool

/*
 * Gives each helper two bodies and lets QT_VERSION pick one set at compile time, so callers need
 * no version checks.
 */
#include "platform/qtcompat.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTextStream>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)

void enableHighDpiScaling() {}

QString qtTranslationsDir() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

void useUtf16LittleEndian(QTextStream &stream)
{
    stream.setEncoding(QStringConverter::Utf16LE);
    // With detection left on, a byte order mark at the start of the input could replace the
    // encoding set above.
    stream.setAutoDetectUnicode(false);
    stream.setGenerateByteOrderMark(false);
}

#else

void enableHighDpiScaling()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
}

QString qtTranslationsDir() { return QLibraryInfo::location(QLibraryInfo::TranslationsPath); }

void useUtf16LittleEndian(QTextStream &stream)
{
    stream.setCodec("UTF-16LE");
    stream.setAutoDetectUnicode(false);
    stream.setGenerateByteOrderMark(false);
}

#endif

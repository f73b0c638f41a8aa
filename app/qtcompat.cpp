/*
 * Gives the rest of the program one spelling for two Qt calls whose names differ between Qt 6 and
 * earlier versions; the branch is chosen at compile time.
 */
#include "app/qtcompat.h"

#include <QLibraryInfo>
#include <QString>
#include <QTextStream>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)

QString qtTranslationsDir() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

void useUtf16LittleEndian(QTextStream &stream)
{
    stream.setEncoding(QStringConverter::Utf16LE);
    // Detection off, so a leading byte order mark cannot switch the encoding.
    stream.setAutoDetectUnicode(false);
    stream.setGenerateByteOrderMark(false);
}

#else

QString qtTranslationsDir() { return QLibraryInfo::location(QLibraryInfo::TranslationsPath); }

void useUtf16LittleEndian(QTextStream &stream)
{
    stream.setCodec("UTF-16LE");
    stream.setAutoDetectUnicode(false);
    stream.setGenerateByteOrderMark(false);
}

#endif

#include "app/translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installTranslators(QTranslator &qtTranslator, QTranslator &appTranslator)
{
    installTranslators(qtTranslator, appTranslator, QLocale::system().name());
}

void installTranslators(QTranslator &qtTranslator, QTranslator &appTranslator, const QString &locale)
{
    // The translations live in a static library: make sure the linker keeps them.
    Q_INIT_RESOURCE(translations);

    qtTranslator.load(QLatin1String("qt_") + locale, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    QCoreApplication::installTranslator(&qtTranslator);

    const QString appName = QLatin1String("quillstack_") + locale;
    // A file in the working directory wins; the translations built into the
    // program serve wherever it is started from.
    if (!appTranslator.load(appName, QString()))
        appTranslator.load(appName, QStringLiteral(":/i18n"));
    QCoreApplication::installTranslator(&appTranslator);
}

#include "platform/translators.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "platform/qtcompat.h"

void installTranslators(QTranslator &qtTranslator, QTranslator &appTranslator)
{
    installTranslators(qtTranslator, appTranslator, QLocale::system().name());
}

void installTranslators(QTranslator &qtTranslator, QTranslator &appTranslator, const QString &locale)
{
    // The translations live in a static library: make sure the linker keeps them.
    Q_INIT_RESOURCE(translations);

    // A file that does not load leaves its translator empty, which is no error.
    (void)qtTranslator.load(QLatin1String("qt_") + locale, qtTranslationsDir());
    QCoreApplication::installTranslator(&qtTranslator);

    const QString appName = QLatin1String("quillstack_") + locale;
    // A file in the working directory wins; the translations built into the
    // program serve wherever it is started from.
    if (!appTranslator.load(appName, QString()))
        (void)appTranslator.load(appName, QStringLiteral(":/i18n"));
    QCoreApplication::installTranslator(&appTranslator);
}

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "datatool/datatool.h"

namespace {

// The language of messages, as any command-line program reads it: LC_ALL,
// then LC_MESSAGES, then LANG. Under the C locale the texts stay as written.
QString messagesLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return QLocale(QString::fromLocal8Bit(value)).name();
    }
    return QString();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillstack-data"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLSTACK_VERSION));
    // The translations live in a static library: make sure the linker keeps them.
    Q_INIT_RESOURCE(translations);
    QTranslator translator;
    // A missing translation leaves the texts in English, which is no error.
    if (translator.load(QLatin1String("quillstack_") + messagesLocale(), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&translator);
    return DataTool::run(QCoreApplication::arguments());
}

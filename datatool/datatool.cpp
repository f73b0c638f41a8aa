#include "datatool/datatool.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

#include "catalogue/catalogdb.h"
#include "datatool/command.h"
#include "datatool/helptext.h"
#include "transfer/formats.h"

namespace DataTool {

const QList<Command> &commands()
{
    // A new command is a file of its own and one more line here.
    static const QList<Command> all{exportCommand(), importCommand(), scanCommand(), loansCommand(), statsCommand()};
    return all;
}

namespace {

struct GlobalOptions {
    Option catalogue = valueOption(
        "catalogue", "PATH",
        QCoreApplication::translate("DataTool", "the catalogue file (default: qskmain.db in the working directory "
                                                "when there is one, else the one the launcher starts Quillstack "
                                                "with, in $XDG_DATA_HOME/quillstack or "
                                                "~/.local/share/quillstack)"));
    Option help{QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                   QCoreApplication::translate("DataTool", "show this help and exit"))};
    Option version{QCommandLineOption({QStringLiteral("V"), QStringLiteral("version")},
                                      QCoreApplication::translate("DataTool", "show the version and exit"))};

    QList<Option> all() const { return {catalogue, help, version}; }
};

// Every option of the command line once: the parser reads them wherever
// they stand, and each command then checks that those given are its own.
QList<QCommandLineOption> parserOptions(const GlobalOptions &global)
{
    QList<QCommandLineOption> options;
    QStringList names;
    QList<Option> all = global.all();
    for (const Command &command : commands())
        all += command.options;
    for (const Option &option : all) {
        if (names.contains(option.name()))
            continue;
        names << option.name();
        options << option.option;
    }
    return options;
}

// What the parser would say of an option given without its value, or a flag
// given one, in the words of the rest of the program's messages.
QString checkValues(const QStringList &arguments, const QList<QCommandLineOption> &options)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (arg == QLatin1String("--") || !arg.startsWith(QLatin1String("--")))
            continue;
        const QString name = arg.mid(2).section(QLatin1Char('='), 0, 0);
        const bool inlineValue = arg.contains(QLatin1Char('='));
        for (const QCommandLineOption &option : options) {
            if (!option.names().contains(name))
                continue;
            if (option.valueName().isEmpty() && inlineValue)
                return QCoreApplication::translate("DataTool", "option '--%1' takes no value").arg(name);
            if (!option.valueName().isEmpty() && !inlineValue && i + 1 >= arguments.size())
                return QCoreApplication::translate("DataTool", "option '--%1' needs a value").arg(name);
            if (!option.valueName().isEmpty() && !inlineValue)
                ++i;
        }
    }
    return QString();
}

QString commandNames()
{
    QStringList names;
    for (const Command &c : commands())
        names << QLatin1String(c.name);
    return choices(names);
}

} // namespace

int run(const QStringList &arguments)
{
    const GlobalOptions global;
    const QList<QCommandLineOption> options = parserOptions(global);
    QCommandLineParser parser;
    parser.addOptions(options);
    if (const QString error = checkValues(arguments, options); !error.isEmpty())
        return badUsage(error);
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            return badUsage(parser.errorText());
        const QString &name = unknown.first();
        return badUsage(QCoreApplication::translate("DataTool", "unknown option '%1%2'")
                            .arg(QLatin1String(name.size() == 1 ? "-" : "--"), name));
    }
    if (parser.isSet(global.help.option)) {
        std::fputs(helpText(global.all()).toLocal8Bit().constData(), stdout);
        return Ok;
    }
    if (parser.isSet(global.version.option)) {
        std::printf("%s %s\n", "quillstack-data", qPrintable(QCoreApplication::applicationVersion()));
        return Ok;
    }

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return badUsage(QCoreApplication::translate("DataTool", "no command given: %1").arg(commandNames()));
    const QString name = positional.takeFirst();
    const bool named = parser.isSet(global.catalogue.option);
    if (named && parser.value(global.catalogue.option).isEmpty())
        return badUsage(QCoreApplication::translate("DataTool", "--catalogue needs a file name"));
    const Given given(parser, CataloguePlace::find(named ? parser.value(global.catalogue.option) : QString()),
                      positional);
    // A folder would otherwise read as "no catalogue", or fail to open with SQLite's words.
    if (const QString &path = given.cataloguePlace().path; named && QFileInfo(path).isDir())
        return badUsage(QCoreApplication::translate(
                            "DataTool", "--catalogue names the folder %1; name the catalogue file, such as %2")
                            .arg(path, QDir(path).filePath(QLatin1String(CatalogDb::FileName))));
    for (const Command &command : commands()) {
        if (name != QLatin1String(command.name))
            continue;
        if (const QString error = firstError({command.check(command, given), refuseOthers(given, command)});
            !error.isEmpty())
            return badUsage(error);
        return command.run(command, given);
    }
    return badUsage(QCoreApplication::translate("DataTool", "unknown command '%1': %2").arg(name, commandNames()));
}

} // namespace DataTool

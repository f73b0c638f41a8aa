/*
 * Gives the tool's commands their common handling of options, refusals and exit codes. The option
 * makers set flags on each Option, and Given reads the parsed command line according to them. The
 * checks return a message, or an empty string when there is nothing to refuse, so that
 * firstError() can choose among several. fail() and the functions built on it print such a message
 * to stderr and return the exit code for the command to pass on.
 */
#include "datatool/command.h"

#include <QCoreApplication>

#include <cstdio>

#include "datatool/systemwords.h"
#include "transfer/datatransfer.h"
#include "transfer/formats.h"

namespace DataTool {

namespace {

const char Program[] = "quillstack-data";

// The commands that take the option, and its form among them.
QStringList takers(const QString &name, const Option **found)
{
    // `*found` must be null on entry: it is set once, to the form of the option in the first
    // command that has it.
    QStringList names;
    for (const Command &command : commands()) {
        for (const Option &option : command.options) {
            if (option.name() != name)
                continue;
            names << QLatin1String(command.name);
            if (!*found)
                *found = &option;
        }
    }
    return names;
}

} // namespace

Option switchOption(const char *name, const QString &description)
{
    Option o{QCommandLineOption(QLatin1String(name), description)};
    return o;
}

Option valueOption(const char *name, const char *valueName, const QString &description)
{
    Option o{QCommandLineOption(QLatin1String(name), description, QLatin1String(valueName))};
    // Makes has() treat "--name=" with an empty value as if the option had not been given.
    o.emptyIsDefault = true;
    return o;
}

QList<Option> formatOptions(const QList<const FormatOption *> &options)
{
    QList<Option> all;
    for (const FormatOption *format : options) {
        Option o{QCommandLineOption(QLatin1String(format->name),
                                    QCoreApplication::translate("DataTool", format->description),
                                    format->valueName ? QLatin1String(format->valueName) : QString())};
        o.repeatable = format->repeatable;
        // Only an option with a single value treats an empty one as absent. A switch must not: its
        // value is always empty, so has() would never report it. A repeatable option keeps its
        // empty values.
        o.emptyIsDefault = format->valueName && !format->repeatable;
        o.check = format->check;
        o.format = format;
        all << o;
    }
    return all;
}

bool Given::has(const Option &option) const
{
    if (!m_parser.isSet(option.option))
        return false;
    // The parser returns the last value when an option is repeated, so for a single-valued option
    // a final empty value cancels the earlier ones.
    return !option.emptyIsDefault || !m_parser.value(option.option).isEmpty();
}

QString Given::value(const Option &option) const
{
    return m_parser.isSet(option.option) ? m_parser.value(option.option) : QString();
}

QStringList Given::values(const Option &option) const
{
    if (!has(option))
        return {};
    return option.repeatable ? m_parser.values(option.option) : QStringList{m_parser.value(option.option)};
}

FormatOptions Given::formatOptions(const QList<Option> &options) const
{
    FormatOptions given;
    for (const Option &option : options) {
        if (option.format && has(option))
            given.set(option.name(), values(option));
    }
    return given;
}

const Option &Command::option(const char *optionName) const
{
    for (const Option &o : options) {
        if (o.name() == QLatin1String(optionName))
            return o;
    }
    // Reached through a wrong name in the program's own code, not through user input. qFatal()
    // ends the program, so no return is needed.
    qFatal("the command %s has no option --%s", name, optionName);
}

QString withDefault(const QStringList &names)
{
    QStringList formats = names;
    // The order of the list decides which format is marked as the default. An empty list has no
    // first entry to mark.
    if (!formats.isEmpty())
        formats.first() += QCoreApplication::translate("DataTool", " (the default)");
    return choices(formats);
}

QString firstError(std::initializer_list<QString> errors)
{
    // The caller has worked out all the messages before this runs, so a check in the list cannot
    // rely on an earlier one having passed.
    for (const QString &error : errors) {
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

// The message covers all the names passed in, even if only one of them was given. If command X
// takes a and b, while X and Y take c, there are two groups: the first makes the main sentence,
// and the second follows as ", --c of" and its commands.
QString refuse(const Given &given, const QStringList &names)
{
    // The options in groups of the same commands, in the order named.
    QList<QStringList> options;
    QStringList owners;
    QList<bool> shared; // the group's options belong to more than one command
    bool any = false;
    for (const QString &name : names) {
        const Option *option = nullptr;
        const QStringList commandNames = takers(name, &option);
        const QString owner = allOf(commandNames);
        if (!option)
            qFatal("no command has the option --%s", qPrintable(name));
        any = any || given.has(*option);
        // The joined command names serve as the group's key. `owners`, `shared` and `options` grow
        // together, so one index fits all three.
        const int group = owners.indexOf(owner);
        if (group >= 0) {
            options[group] << QLatin1String("--") + name;
        } else {
            owners << owner;
            shared << (commandNames.size() > 1);
            options << QStringList{QLatin1String("--") + name};
        }
    }
    if (!any)
        return QString();
    // A language that inflects the command or the option by number needs the
    // four forms apart.
    QString text;
    if (options[0].size() == 1)
        text = shared[0] ? QCoreApplication::translate("DataTool", "%1 is an option of %2", "several commands")
                         : QCoreApplication::translate("DataTool", "%1 is an option of %2", "one command");
    else
        text = shared[0] ? QCoreApplication::translate("DataTool", "%1 are options of %2", "several commands")
                         : QCoreApplication::translate("DataTool", "%1 are options of %2", "one command");
    text = text.arg(allOf(options[0]), owners[0]);
    for (int i = 1; i < owners.size(); ++i) {
        text += (shared[i] ? QCoreApplication::translate("DataTool", ", %1 of %2", "several commands")
                           : QCoreApplication::translate("DataTool", ", %1 of %2", "one command"))
                    .arg(allOf(options[i]), owners[i]);
    }
    return text;
}

QString refuseOthers(const Given &given, const Command &command)
{
    for (const Command &other : commands()) {
        for (const Option &option : other.options) {
            bool taken = false;
            // Compared by name, because commands that share an option each hold their own Option
            // for it.
            for (const Option &own : command.options)
                taken = taken || own.name() == option.name();
            if (!taken && given.has(option))
                return refuse(given, {option.name()});
        }
    }
    return QString();
}

QString noFile(const Given &given, const Command &command)
{
    if (given.files().isEmpty())
        return QString();
    for (const Option &option : command.options) {
        if (option.name() == QLatin1String("output"))
            return QCoreApplication::translate("DataTool", "%1 takes no file; use --output FILE")
                .arg(QLatin1String(command.name));
    }
    return QCoreApplication::translate("DataTool", "%1 takes no file").arg(QLatin1String(command.name));
}

QString unknownFormat(const Given &given, const Command &command, const char *verb)
{
    // The command must have a "format" option, or option() ends the program. An empty value means
    // the default and is accepted.
    const QString format = given.value(command.option("format"));
    if (format.isEmpty() || command.formats.contains(format))
        return QString();
    // Whole sentences, for the translations.
    const QString text = qstrcmp(verb, "reads") == 0
                             ? QCoreApplication::translate("DataTool", "%1 reads %2, not '%3'")
                             : QCoreApplication::translate("DataTool", "%1 writes %2, not '%3'");
    // All three texts go into one arg() call, so a "%1" typed by the user as the format is not
    // taken for a placeholder.
    return text.arg(QLatin1String(command.name), choices(command.formats), format);
}

QString badValue(const Given &given, const QList<Option> &options)
{
    for (const Option &option : options) {
        if (!option.check)
            continue;
        // values() is empty for an option that was not given, so only values from the command line
        // reach the check.
        for (const QString &value : given.values(option)) {
            if (const QString error = option.check(value); !error.isEmpty())
                return error;
        }
    }
    return QString();
}

QString elsewhere(const Given &given, const Command &command, const FileFormat &format)
{
    for (const Option &option : command.options) {
        // Looks for the option's own FormatOption pointer, so it must be the same object that the
        // format lists in writeOptions.
        if (option.format && option.format->elsewhere && given.has(option)
            && !format.writeOptions.contains(option.format))
            return QCoreApplication::translate("DataTool", option.format->elsewhere);
    }
    return QString();
}

// Uses fputs rather than a printf call, so a percent sign in the text is printed as it stands.
void say(const QString &text) { std::fputs(text.toLocal8Bit().constData(), stderr); }

int fail(int code, const QString &message)
{
    say(QLatin1String(Program) + QLatin1String(": ") + systemWordsTranslated(message) + QLatin1Char('\n'));
    return code;
}

int badUsage(const QString &message)
{
    fail(BadInput, message);
    say(QCoreApplication::translate("DataTool", "Try 'quillstack-data --help' for more information.")
        + QLatin1Char('\n'));
    return BadInput;
}

int ended(const Outcome &status)
{
    // There is no default case, which lets the compiler warn when a new code is not handled; the
    // last return covers a value outside the enum.
    switch (status.code) {
    case Outcome::Ok:
        return Ok;
    case Outcome::BadInput:
        return fail(BadInput, status.error);
    case Outcome::NotOpen:
    case Outcome::Failed:
    case Outcome::Stopped:
        return fail(Failure, status.error);
    }
    return Failure;
}

int noCatalogue(const Given &given)
{
    // Ok here means only that the command may go on; nothing has been opened yet.
    const CataloguePlace &place = given.cataloguePlace();
    return place.exists() ? Ok : fail(Failure, place.missing());
}

} // namespace DataTool

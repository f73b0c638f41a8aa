#ifndef QUILLSTACK_DATATOOL_COMMAND_H
#define QUILLSTACK_DATATOOL_COMMAND_H

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

#include "datatool/catalogueplace.h"
#include "formats/fileformat.h"

struct Outcome;

// What every command of quillstack-data is made of, and what they share:
// their options, the check that what was given fits, and the words for
// what went wrong.
namespace DataTool {

enum ExitCode { Ok = 0, Failure = 1, BadInput = 2 };

// An option of the command line: its names, value name and line of help,
// and how a command reads it.
struct Option {
    QCommandLineOption option;
    // Every value counts, not only the last.
    bool repeatable = false;
    // An empty value asks for the default, as if the option were not given.
    bool emptyIsDefault = false;
    // What is wrong with a value given, in the words of bad usage, or empty.
    QString (*check)(const QString &value) = nullptr;
    // The formats' option it stands for; null for a command's own.
    const FormatOption *format = nullptr;

    QString name() const { return option.names().constLast(); }
    QString valueName() const { return option.valueName(); }
};

Option switchOption(const char *name, const QString &description);
Option valueOption(const char *name, const char *valueName, const QString &description);

// What the command line gave: the options as the parser read them, and the
// operands after the command's name.
class Given
{
public:
    Given(const QCommandLineParser &parser, const CataloguePlace &catalogue, const QStringList &files)
        : m_parser(parser), m_catalogue(catalogue), m_files(files)
    {
    }

    // The catalogue file, its absolute path: --catalogue, or the one found for the person.
    const QString &catalogue() const { return m_catalogue.path; }
    const CataloguePlace &cataloguePlace() const { return m_catalogue; }

    // Whether the option was given, with a value where an empty one means its default.
    bool has(const Option &option) const;
    // The last value given, or empty.
    QString value(const Option &option) const;
    // Every value given of a repeatable option, the last of another.
    QStringList values(const Option &option) const;
    const QStringList &files() const { return m_files; }

    // The values of the formats' options among `options`, for the transfer layer.
    FormatOptions formatOptions(const QList<Option> &options) const;

private:
    const QCommandLineParser &m_parser;
    CataloguePlace m_catalogue;
    QStringList m_files;
};

// A command: `quillstack-data [--catalogue PATH] NAME [options] [operand]`.
struct Command {
    using Check = QString (*)(const Command &command, const Given &given);
    using Run = int (*)(const Command &command, const Given &given);

    Command(const char *commandName, Check checkGiven, Run runIt) : name(commandName), check(checkGiven), run(runIt) {}

    const char *name;
    // What it does, for the help; starts with the command's name.
    QString summary;
    // Its options, its own and its formats', in the help's order; --format
    // among them chooses from `formats`, whose first is the default unless
    // the command guesses it.
    QList<Option> options;
    QStringList formats;
    // The operand it reads, such as "FILE"; empty for none.
    QString operand;
    // The first thing given that does not fit the command, in the words of
    // bad usage; empty when all fits. Options no command's check names are
    // refused after it as belonging to the commands that take them.
    Check check;
    Run run;

    const Option &option(const char *name) const;
};

// The commands, each made in a file of its own, and all of them in the
// order the help shows them.
Command exportCommand();
Command importCommand();
Command loansCommand();
Command scanCommand();
Command statsCommand();
const QList<Command> &commands();

// The command line's form of the options the formats declare.
QList<Option> formatOptions(const QList<const FormatOption *> &options);

// "a (the default), b or c".
QString withDefault(const QStringList &formats);

// ----- the checks the commands share

// The first of the errors that is not empty.
QString firstError(std::initializer_list<QString> errors);
// If one of the named options was given: which commands they belong to,
// "--a and --b are options of import" or "--a is an option of export and
// loans, --b of export".
QString refuse(const Given &given, const QStringList &names);
// The command's options given that it does not take, beyond those its check refused.
QString refuseOthers(const Given &given, const Command &command);
// For a command without an operand.
QString noFile(const Given &given, const Command &command);
// A --format that is not one of the command's.
QString unknownFormat(const Given &given, const Command &command, const char *verb);
// The values given that the options' checks find wrong.
QString badValue(const Given &given, const QList<Option> &options);
// The writer's options given to a writer that does not take them.
QString elsewhere(const Given &given, const Command &command, const FileFormat &format);

// ----- what the person is told

// A line on standard error.
void say(const QString &text);
int fail(int code, const QString &message);
// The message, and where to find the help.
int badUsage(const QString &message);
// The exit code of a transfer, with its message if it did not succeed.
int ended(const Outcome &status);
// For a command that only reads, when there is no catalogue to read: the
// failure, naming where the tool looked. Ok when there is one.
int noCatalogue(const Given &given);

} // namespace DataTool

#endif // QUILLSTACK_DATATOOL_COMMAND_H

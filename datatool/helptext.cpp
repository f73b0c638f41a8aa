#include "datatool/helptext.h"

#include <QCoreApplication>
#include <QStringList>

#include "transfer/formats.h"
#include "transfer/sources.h"

namespace DataTool {

namespace {

const int Width = 80;
// Where an option's or a format's line of help starts.
const int HelpColumn = 22;
// The most a --format's choices take in the usage before F stands for them.
const int ChoicesInUsage = 20;

// The words of `text` in lines of at most Width columns: the first after
// `lead`, the others indented by `indent`.
QString wrapped(const QString &lead, const QStringList &words, int indent)
{
    QString text = lead;
    int lineStart = 0;
    bool lineEmpty = true; // nothing yet but the lead or the indent
    for (const QString &word : words) {
        if (!lineEmpty && text.size() - lineStart + 1 + word.size() > Width) {
            text += QLatin1Char('\n');
            lineStart = text.size();
            text += QString(indent, QLatin1Char(' '));
            lineEmpty = true;
        }
        if (!lineEmpty)
            text += QLatin1Char(' ');
        text += word;
        lineEmpty = false;
    }
    return text + QLatin1Char('\n');
}

QStringList words(const QString &text) { return text.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

QString label(const Option &option)
{
    QStringList names;
    for (const QString &name : option.option.names())
        names << (name.size() == 1 ? QLatin1String("-") : QLatin1String("--")) + name;
    QString text = names.join(QLatin1String(", "));
    if (!option.valueName().isEmpty())
        text += QLatin1Char(' ') + option.valueName();
    return text;
}

// "  --format F          what it does", the help in its column.
QString listed(const QString &name, const QString &help)
{
    QString lead = QLatin1String("  ") + name;
    lead += lead.size() < HelpColumn ? QString(HelpColumn - lead.size(), QLatin1Char(' ')) : QStringLiteral(" ");
    return wrapped(lead, words(help), HelpColumn);
}

QString usage(const Command &command, bool first)
{
    // The lines after the first line up under it.
    const QString usageLead = QCoreApplication::translate("DataTool", "Usage:") + QLatin1Char(' ');
    const QString lead = first ? usageLead : QString(usageLead.size(), QLatin1Char(' '));
    QStringList parts{QStringLiteral("quillstack-data"), QStringLiteral("[--catalogue PATH]"),
                      QLatin1String(command.name)};
    for (const Option &option : command.options) {
        QString value = option.valueName();
        const QString choices = command.formats.join(QLatin1Char('|'));
        if (option.name() == QLatin1String("format") && choices.size() <= ChoicesInUsage)
            value = choices;
        QString part = QLatin1String("[--") + option.name();
        if (!value.isEmpty())
            part += QLatin1Char(' ') + value;
        part += QLatin1Char(']');
        if (option.repeatable)
            part += QLatin1String("...");
        parts << part;
    }
    if (!command.operand.isEmpty())
        parts << command.operand;
    return wrapped(lead, parts, lead.size() + QStringLiteral("quillstack-data ").size());
}

QString formats()
{
    QString text =
        QCoreApplication::translate("DataTool", "Formats (--format of import and export):") + QLatin1Char('\n');
    for (const FileFormat *f : Formats::all()) {
        const char *sides = f->read && f->makeWriter ? QT_TRANSLATE_NOOP("DataTool", "import and export")
                            : f->read                ? QT_TRANSLATE_NOOP("DataTool", "import only")
                                                     : QT_TRANSLATE_NOOP("DataTool", "export only");
        text += listed(QLatin1String(f->name),
                       QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("DataTool", f->help),
                                                     QCoreApplication::translate("DataTool", sides)));
    }
    return text;
}

// The services a list of ISBNs is looked up in, with the host each is asked at.
QString sources()
{
    QString text = QCoreApplication::translate("DataTool", "Sources (--source of import --format isbns and scan):")
                   + QLatin1Char('\n');
    for (const BookSource *s : Sources::all())
        text += listed(
            QLatin1String(s->name),
            QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("DataTool", s->help), QLatin1String(s->host)));
    return text;
}

} // namespace

QString helpText(const QList<Option> &programOptions)
{
    QString text;
    for (const Command &command : commands())
        text += usage(command, text.isEmpty());
    text += QLatin1Char('\n');
    text += wrapped(QString(),
                    words(QCoreApplication::translate(
                        "DataTool", "Takes a Quillstack catalogue out to a file, brings books into it from one, "
                                    "or tells who has which book and what the catalogue holds.")),
                    0);
    text += QLatin1Char('\n');
    for (const Option &option : programOptions)
        text += listed(label(option), option.option.description());
    for (const Command &command : commands()) {
        text += QLatin1Char('\n') + wrapped(QString(), words(command.summary), 0);
        for (const Option &option : command.options)
            text += listed(label(option), option.option.description());
    }
    text += QLatin1Char('\n') + formats();
    text += QLatin1Char('\n') + sources();
    text += QLatin1Char('\n');
    text += wrapped(QString(),
                    words(QCoreApplication::translate(
                        "DataTool", "Exit status: 0 done, 1 the command failed (no catalogue, locked, cannot "
                                    "write), 2 bad usage or bad input (the file cannot be read or is "
                                    "malformed).")),
                    0);
    return text;
}

} // namespace DataTool

#ifndef QUILLSTACK_FILEIO_FORMATOPTION_H
#define QUILLSTACK_FILEIO_FORMATOPTION_H

#include <QHash>
#include <QString>
#include <QStringList>

// An option of the command line that belongs to formats rather than to a
// command: declared once, beside the format (or the input step the formats
// share) that reads it, and listed in the records of the formats that take it.
struct FormatOption {
    const char *name;        // without the dashes
    const char *valueName;   // "NAME"; null for a switch
    const char *description; // its line of help
    bool repeatable = false; // every value counts, not only the last
    // Checks a value given: what is wrong with it, in the words of bad usage,
    // or empty.
    QString (*check)(const QString &value) = nullptr;
    // What to say when it comes with a format that does not take it; null
    // when such a format passes it over.
    const char *elsewhere = nullptr;
};

// The values given to the formats' options: only those given, the last value
// of a single one, every value of a repeatable one.
class FormatOptions
{
public:
    void set(const QString &name, const QStringList &values) { m_values.insert(name, values); }
    bool isSet(const FormatOption &option) const { return m_values.contains(QLatin1String(option.name)); }
    QString value(const FormatOption &option) const { return values(option).value(0); }
    QStringList values(const FormatOption &option) const { return m_values.value(QLatin1String(option.name)); }

private:
    QHash<QString, QStringList> m_values;
};

#endif // QUILLSTACK_FILEIO_FORMATOPTION_H

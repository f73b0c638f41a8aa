#ifndef QUILLSTACK_BOOKRULES_BOOKBUILDER_H
#define QUILLSTACK_BOOKRULES_BOOKBUILDER_H

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include "catalogue/bookrecord.h"

// What the readers of other programs' files share: books built field by
// field, with the form's empty text wherever the file has nothing.
namespace BookBuilder {

// A book whose every field is empty text, as the form stores blank fields.
BookRecord blank(int line, qint64 offset);

// The specialty of an author row that names a translator.
inline constexpr char TranslatorRole[] = "t\u0142umacz";

void addAuthor(BookRecord &book, const QString &name, const QString &specialty = QString());
void addBorrow(BookRecord &book, const QString &person, const QString &borrowedOn, const QString &returnedOn);

// A fault when a value holds characters the catalogue cannot store exactly; Ok otherwise.
Outcome unstorable(const QStringList &values, int line);
// Whether valid UTF-8 text holds any of those at all: U+FFFE or U+FFFF (it
// cannot hold a lone surrogate), so that the values of a file without them
// need no look.
bool mayHoldUnstorable(const QByteArray &utf8);

// The parts of a list held in one cell, split at `separator`, trimmed, the
// empty ones dropped.
QStringList splitList(const QString &cell, const QString &separator);

// A header's columns by name; -1 for a name it lacks.
struct Header {
    QStringList names;
    QHash<QString, int> at;

    explicit Header(const QStringList &header = {});
    int operator[](const char *name) const { return at.value(QLatin1String(name), -1); }
    // A fault of line `line` naming the first of `required` the header lacks.
    Outcome requireAll(const char *const *required, int count, int line) const;
    // What is wrong with the header, line `line` of its file: the first of
    // `required` it lacks, or a name it holds twice.
    Outcome check(const char *const *required, int count, int line) const;

    // The columns named in none of the lists: what a book has no place for.
    template <size_t... N>
    QVector<int> columnsOutside(const char *const (&...lists)[N]) const
    {
        QVector<int> outside;
        for (int i = 0; i < names.size(); ++i) {
            if (!(listed(names[i], lists, N) || ...))
                outside << i;
        }
        return outside;
    }
    static bool listed(const QString &name, const char *const *list, size_t count);
};

} // namespace BookBuilder

#endif // QUILLSTACK_BOOKRULES_BOOKBUILDER_H

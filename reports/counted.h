#ifndef QUILLSTACK_REPORTS_COUNTED_H
#define QUILLSTACK_REPORTS_COUNTED_H

#include <QCoreApplication>
#include <QString>

// A count in words, in the data tool's language. English picks between its
// two texts by n == 1, so that it reads right with no translation loaded; a
// translation of the plural text gives each count the form its language needs.
inline QString counted(qint64 n, const char *one, const char *many)
{
    return QCoreApplication::translate("DataTool", n == 1 ? one : many, nullptr, int(n));
}

#endif // QUILLSTACK_REPORTS_COUNTED_H

#ifndef QUILLSTACK_TRANSFER_SOURCES_H
#define QUILLSTACK_TRANSFER_SOURCES_H

#include <QList>
#include <QString>
#include <QStringList>

#include "sources/booksource.h"

// Every online source of books by ISBN, registered once: the lookup, the
// command line's help and its checks read this table.
namespace Sources {

// In the order of registration, which is the order the help lists them in.
const QList<const BookSource *> &all();
// The source of that name; null when there is none.
const BookSource *named(const QString &name);
QStringList names();
// What --source means when it is not given.
QStringList defaultChain();

} // namespace Sources

#endif // QUILLSTACK_TRANSFER_SOURCES_H

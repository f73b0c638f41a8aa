#ifndef QUILLSTACK_DATATOOL_LOOKUPOPTIONS_H
#define QUILLSTACK_DATATOOL_LOOKUPOPTIONS_H

#include <QList>
#include <QString>

#include "datatool/command.h"
#include "lookup/isbnlookup.h"

// The options of the commands that look books up by ISBN online (import of
// a list of ISBNs, and scan): which sources, where, with what key, and what
// to do with an ISBN no source knows.
namespace DataTool {

QList<Option> lookupOptions();
// Whether any of them was given, for a file that turns out no list of ISBNs.
QString lookupOptionsGiven(const Given &given, const Command &command);
// The lookup as the options ask for it.
LookupOptions lookupFrom(const Given &given, const Command &command);

} // namespace DataTool

#endif // QUILLSTACK_DATATOOL_LOOKUPOPTIONS_H

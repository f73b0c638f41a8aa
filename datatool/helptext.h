#ifndef QUILLSTACK_DATATOOL_HELPTEXT_H
#define QUILLSTACK_DATATOOL_HELPTEXT_H

#include <QList>
#include <QString>

#include "datatool/command.h"

namespace DataTool {

// --help: the usage of every command, the options of the program and of each
// command with their lines of help, the formats from their records and the
// exit status, fitted to 80 columns.
QString helpText(const QList<Option> &programOptions);

} // namespace DataTool

#endif // QUILLSTACK_DATATOOL_HELPTEXT_H

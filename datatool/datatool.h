#ifndef QUILLSTACK_DATATOOL_DATATOOL_H
#define QUILLSTACK_DATATOOL_DATATOOL_H

#include <QStringList>

// The quillstack-data command line: reads the options, runs the command
// (export or import, done by the transfer layer) and tells the person what
// came of it. Data goes to standard output and messages to standard error.
namespace DataTool {

// `arguments` start with the program's name; returns the exit code.
int run(const QStringList &arguments);

} // namespace DataTool

#endif // QUILLSTACK_DATATOOL_DATATOOL_H

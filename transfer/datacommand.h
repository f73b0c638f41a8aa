#ifndef QUILLSTACK_TRANSFER_DATACOMMAND_H
#define QUILLSTACK_TRANSFER_DATACOMMAND_H

#include <QStringList>

// The quillstack-data command: takes a catalogue out to a file, or brings
// books in from one. `arguments` are those after the program's name; data goes
// to standard output and messages to standard error.
namespace DataCommand {

enum ExitCode { Ok = 0, Failure = 1, BadInput = 2 };

int run(const QStringList &arguments);

} // namespace DataCommand

#endif // QUILLSTACK_TRANSFER_DATACOMMAND_H

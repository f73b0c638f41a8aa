#ifndef QUILLSTACK_DATATOOLRUN_H
#define QUILLSTACK_DATATOOLRUN_H

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace qstest {

// One run of quillstack-data: its exit code (-1 when it crashed or hung), its
// two streams and how long it took.
struct DataRun {
    int code = -1;
    QByteArray out;
    QString err;
    qint64 ms = 0;
};

// What the command reads besides its arguments.
struct DataInput {
    QByteArray bytes;  // written to its standard input, which is then closed
    QString stdinFile; // or this file as its standard input, such as /dev/zero
    QString fifo;      // or `bytes` written into this FIFO once the command opens it
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

// Runs the quillstack-data that QUILLSTACK_DATA_EXE names, with a limit of
// two minutes.
DataRun runDataTool(const QStringList &arguments, const DataInput &input = DataInput());

bool writeFile(const QString &name, const QByteArray &data);
// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString &name);
// A hash of the file's bytes, to show it unchanged.
QByteArray fileDigest(const QString &name);

} // namespace qstest

#endif // QUILLSTACK_DATATOOLRUN_H

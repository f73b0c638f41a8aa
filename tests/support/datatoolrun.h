#ifndef QUILLSTACK_DATATOOLRUN_H
#define QUILLSTACK_DATATOOLRUN_H

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

namespace qstest {

// One run of quillstack-data: its exit code (-1 when it crashed, was killed
// or hung), its two streams and how long it took.
struct DataRun {
    int code = -1;
    bool crashed = false; // ended by a signal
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

// quillstack-data running beside the test, for a test that acts while it
// runs: locks the catalogue, kills it or signals it.
class DataToolProcess
{
public:
    explicit DataToolProcess(const QStringList &arguments, const DataInput &input = DataInput());
    ~DataToolProcess();
    DataToolProcess(const DataToolProcess &) = delete;
    DataToolProcess &operator=(const DataToolProcess &) = delete;

    bool isRunning() const;
    // Sends it the signal, such as SIGINT for Ctrl-C.
    void signal(int signal);
    // Waits for it to end, for two minutes at most.
    DataRun finish();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

bool writeFile(const QString &name, const QByteArray &data);
// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString &name);
// A hash of the file's bytes, to show it unchanged.
QByteArray fileDigest(const QString &name);

} // namespace qstest

#endif // QUILLSTACK_DATATOOLRUN_H

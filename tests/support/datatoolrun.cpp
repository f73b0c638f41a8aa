#include "datatoolrun.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <csignal>

namespace qstest {

struct DataToolProcess::Private {
    QProcess process;
    QElapsedTimer timer;
};

DataToolProcess::DataToolProcess(const QStringList &arguments, const DataInput &input) : d(std::make_unique<Private>())
{
    QProcess &p = d->process;
    p.setProcessEnvironment(input.environment);
    if (!input.stdinFile.isEmpty())
        p.setStandardInputFile(input.stdinFile);
    d->timer.start();
    p.start(QString::fromLocal8Bit(qgetenv("QUILLSTACK_DATA_EXE")), arguments);
    p.waitForStarted();
    if (!input.fifo.isEmpty()) {
        // Opening blocks until the command opens the other end.
        QFile fifo(input.fifo);
        if (fifo.open(QIODevice::WriteOnly))
            fifo.write(input.bytes);
    } else if (input.stdinFile.isEmpty()) {
        p.write(input.bytes);
        p.closeWriteChannel();
    }
}

DataToolProcess::~DataToolProcess()
{
    if (d->process.state() != QProcess::NotRunning) {
        d->process.kill();
        d->process.waitForFinished();
    }
}

bool DataToolProcess::isRunning() const { return d->process.state() == QProcess::Running; }

void DataToolProcess::signal(int signal) { ::kill(pid_t(d->process.processId()), signal); }

DataRun DataToolProcess::finish()
{
    QProcess &p = d->process;
    DataRun run;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        run.err = QStringLiteral("did not finish");
        return run;
    }
    run.ms = d->timer.elapsed();
    run.crashed = p.exitStatus() == QProcess::CrashExit;
    run.code = run.crashed ? -1 : p.exitCode();
    run.out = p.readAllStandardOutput();
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

DataRun runDataTool(const QStringList &arguments, const DataInput &input)
{
    return DataToolProcess(arguments, input).finish();
}

bool writeFile(const QString &name, const QByteArray &data)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray readFile(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray fileDigest(const QString &name)
{
    return QCryptographicHash::hash(readFile(name), QCryptographicHash::Sha256);
}

} // namespace qstest

#include "datatoolrun.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

namespace qstest {

DataRun runDataTool(const QStringList &arguments, const DataInput &input)
{
    QProcess p;
    p.setProcessEnvironment(input.environment);
    if (!input.stdinFile.isEmpty())
        p.setStandardInputFile(input.stdinFile);
    QElapsedTimer timer;
    timer.start();
    p.start(QString::fromLocal8Bit(qgetenv("QUILLSTACK_DATA_EXE")), arguments);
    if (!input.fifo.isEmpty()) {
        // Opening blocks until the command opens the other end.
        QFile fifo(input.fifo);
        if (fifo.open(QIODevice::WriteOnly))
            fifo.write(input.bytes);
    } else if (input.stdinFile.isEmpty()) {
        p.write(input.bytes);
        p.closeWriteChannel();
    }
    DataRun run;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        run.err = QStringLiteral("did not finish");
        return run;
    }
    run.ms = timer.elapsed();
    run.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = p.readAllStandardOutput();
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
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

#include "fileio/inputfile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

InputFile::InputFile(const QString &name, qint64 maxSize) : m_name(name), m_maxSize(maxSize) {}

QString InputFile::displayName() const { return m_name == QLatin1String("-") ? QStringLiteral("<stdin>") : m_name; }

QString InputFile::sizeText(qint64 bytes)
{
    static const struct {
        int shift;
        const char *unit;
    } units[] = {{30, "GiB"}, {20, "MiB"}, {10, "KiB"}};
    for (const auto &u : units) {
        if (bytes >= (qint64(1) << u.shift) && bytes % (qint64(1) << u.shift) == 0)
            return QStringLiteral("%1 %2").arg(bytes >> u.shift).arg(QLatin1String(u.unit));
    }
    return QCoreApplication::translate("DataTool", "%1 bytes").arg(bytes);
}

bool InputFile::fail(const QString &why)
{
    m_error = QCoreApplication::translate("DataTool", "cannot read %1: %2").arg(m_name, why);
    m_data.clear();
    return false;
}

bool InputFile::refuse(const QString &fault)
{
    m_error = QCoreApplication::translate("DataTool", "%1: %2; nothing was imported").arg(displayName(), fault);
    m_data.clear();
    return false;
}

bool InputFile::read()
{
    if (m_name == QLatin1String("-")) {
        if (!m_file.open(STDIN_FILENO, QIODevice::ReadOnly | QIODevice::Unbuffered))
            return fail(m_file.errorString());
        return readStream();
    }
    if (QFileInfo(m_name).isDir())
        return fail(QCoreApplication::translate("DataTool", "it is a directory"));
    m_file.setFileName(m_name);
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(m_file.errorString());
    struct stat status;
    if (::fstat(m_file.handle(), &status) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISDIR(status.st_mode))
        return fail(QCoreApplication::translate("DataTool", "it is a directory"));
    // A FIFO or a device has no size to check or map: it is read like standard input.
    if (!S_ISREG(status.st_mode))
        return readStream();
    const qint64 size = status.st_size;
    if (size > m_maxSize)
        return refuse(
            QCoreApplication::translate("DataTool", "the file holds %1 bytes, more than the %2 an import reads")
                .arg(size)
                .arg(sizeText(m_maxSize)));
    if (size == 0)
        return true;
    // A file is mapped rather than read: a large export is then never copied whole.
    const uchar *mapped = m_file.map(0, size);
    if (!mapped)
        return readStream();
    m_data = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), int(size));
    return checkStart(m_data.constData(), std::min<qint64>(size, ChunkSize));
}

bool InputFile::readStream()
{
    const std::unique_ptr<char[]> chunk(new char[ChunkSize]);
    bool looked = false;
    for (;;) {
        const qint64 got = m_file.read(chunk.get(), ChunkSize);
        if (got < 0)
            return fail(m_file.errorString());
        if (got == 0)
            break;
        if (m_data.size() + got > m_maxSize)
            return refuse(QCoreApplication::translate("DataTool", "the input is larger than the %1 an import reads")
                              .arg(sizeText(m_maxSize)));
        m_data.append(chunk.get(), int(got));
        if (!looked && m_data.size() >= ChunkSize) {
            looked = true;
            if (!checkStart(m_data.constData(), m_data.size()))
                return false;
        }
    }
    return looked || checkStart(m_data.constData(), m_data.size());
}

// No text file the import reads holds a NUL byte in its first line: a header
// or the start of a JSON object. UTF-16 text does, and is left to the readers
// to name; so is a zip archive, which is binary by nature.
bool InputFile::checkStart(const char *data, qint64 size)
{
    const QByteArray start = QByteArray::fromRawData(data, int(size));
    if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF") || start.startsWith("PK\x03\x04")
        || start.startsWith("PK\x05\x06"))
        return true;
    const int lineEnd = start.indexOf('\n');
    const qint64 line = lineEnd < 0 ? size : lineEnd;
    if (std::memchr(data, 0, size_t(line)) && !looksLikeUtf16(data, line))
        return refuse(QCoreApplication::translate("DataTool", "not a text file: its first line holds NUL bytes"));
    return true;
}

// UTF-16 without its mark: NULs on one side of each pair only, beside text
// (a header in UTF-16 is mostly ASCII). The decoder names it, or decodes it
// when --encoding says so; a run of NULs alone is no text at all.
bool InputFile::looksLikeUtf16(const char *data, qint64 size)
{
    const qint64 look = std::min<qint64>(size, 256) & ~qint64(1);
    int nulsAt[2] = {0, 0};
    int textAt[2] = {0, 0};
    for (qint64 i = 0; i < look; ++i) {
        const int side = int(i % 2);
        if (data[i])
            ++textAt[side];
        else
            ++nulsAt[side];
    }
    return look >= 2 && ((nulsAt[0] && !nulsAt[1] && textAt[1]) || (nulsAt[1] && !nulsAt[0] && textAt[0]));
}

#ifndef QUILLSTACK_FILEIO_ZIPFILE_H
#define QUILLSTACK_FILEIO_ZIPFILE_H

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

struct zip;
struct zip_file;

// Whether the bytes start as a zip archive does.
bool looksLikeZip(const QByteArray &data);

// One member of a zip archive held in memory, read as a device as it is
// inflated, so that it is never in memory whole. A member larger than
// MaxSize, or more than MaxRatio times its compressed size, is refused
// before a byte of it is inflated: a small file must not unpack into
// gigabytes.
class ZipMember : public QIODevice
{
public:
    static constexpr qint64 MaxSize = qint64(1) << 30;
    static constexpr qint64 MaxRatio = 100;

    // `archive` must outlive the device.
    ZipMember(const QByteArray &archive, const QString &name);
    ~ZipMember() override;

    // Opens the member for reading; false with errorString() when the bytes
    // are no zip archive, the member is missing or it is refused.
    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return true; }
    // The member's size as the archive declares it, once open.
    qint64 unpackedSize() const { return m_size; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    void release();

    const QByteArray &m_archive;
    QString m_name;
    zip *m_zip = nullptr;
    zip_file *m_file = nullptr;
    qint64 m_size = 0; // as the archive declares it
    qint64 m_read = 0;
};

#endif // QUILLSTACK_FILEIO_ZIPFILE_H

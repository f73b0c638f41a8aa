#ifndef QUILLSTACK_FILEIO_ZIPSTREAM_H
#define QUILLSTACK_FILEIO_ZIPSTREAM_H

#include <QByteArray>
#include <QString>

#include <memory>

// A zip archive of one member, written as the member's bytes come: they are
// deflated (at the fastest level; XML packs well even so) and written on a
// thread of its own while the caller makes the next ones. The archive is a
// plain one, sizes and checksum in its headers, and appears under its name
// only once it is complete; a failure or an abandoned one leaves whatever
// file stood there alone.
class ZipStream
{
public:
    ZipStream(const QString &target, const QString &memberName);
    ~ZipStream();
    ZipStream(const ZipStream &) = delete;
    ZipStream &operator=(const ZipStream &) = delete;

    bool open();
    // Takes the buffer's bytes, leaving it empty; false once writing failed.
    bool write(QByteArray &buffer);
    // Ends the member and the archive and puts it in place.
    bool finish();
    QString errorString() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif // QUILLSTACK_FILEIO_ZIPSTREAM_H

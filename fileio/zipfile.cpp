/*
 * Inflates one member of a zip archive through libzip, behind the QIODevice interface. open()
 * finds the member and weighs the sizes the archive declares, then leaves m_zip and m_file open
 * for readData(), which counts what comes out in m_read against the declared m_size. A failure
 * while opening sets the error string and lets go of whatever was acquired up to then.
 */
#include "fileio/zipfile.h"

#include <QCoreApplication>
#include <zip.h>

bool looksLikeZip(const QByteArray &data) { return data.startsWith("PK\x03\x04") || data.startsWith("PK\x05\x06"); }

ZipMember::ZipMember(const QByteArray &archive, const QString &name) : m_archive(archive), m_name(name) {}

// The base class's destructor cannot reach this class's close(), so the libzip handles are let go
// here.
ZipMember::~ZipMember() { release(); }

// Lets go of the member before the archive it belongs to. Both pointers are nulled, so a failed
// open(), close() and the destructor may each call it in any order.
void ZipMember::release()
{
    if (m_file)
        zip_fclose(m_file);
    m_file = nullptr;
    if (m_zip)
        zip_discard(m_zip);
    m_zip = nullptr;
}

bool ZipMember::open(OpenMode mode)
{
    // The comparison is exact: ReadOnly with another flag added, such as Text, is refused too.
    if (mode != ReadOnly)
        return false;
    release();
    m_read = 0;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer; it reads the caller's bytes in place, without a
    // copy.
    zip_source_t *source = zip_source_buffer_create(m_archive.constData(), zip_uint64_t(m_archive.size()), 0, &error);
    if (source)
        m_zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!m_zip) {
        // A file that starts as a zip archive but has no directory at its end was most likely cut short.
        const bool cut = zip_error_code_zip(&error) == ZIP_ER_NOZIP && m_archive.startsWith("PK\x03\x04");
        setErrorString(QCoreApplication::translate("DataTool", "not a readable zip archive%1 (%2)")
                           .arg(cut ? QCoreApplication::translate(
                                    "DataTool", ": it ends before its directory, as a file cut short does")
                                    : QString(),
                                QString::fromUtf8(zip_error_strerror(&error))));
        zip_error_fini(&error);
        // Only a successful zip_open_from_source() takes over the source; after a failure it is
        // still ours to free.
        if (source)
            zip_source_free(source);
        return false;
    }
    zip_error_fini(&error);
    const QByteArray name = m_name.toUtf8();
    const zip_int64_t index = zip_name_locate(m_zip, name.constData(), ZIP_FL_ENC_GUESS);
    zip_stat_t stat;
    if (index < 0 || zip_stat_index(m_zip, zip_uint64_t(index), 0, &stat) != 0) {
        setErrorString(QCoreApplication::translate("DataTool", "the zip archive holds no %1").arg(m_name));
        release();
        return false;
    }
    const bool sized = (stat.valid & ZIP_STAT_SIZE) && (stat.valid & ZIP_STAT_COMP_SIZE);
    m_size = sized ? qint64(stat.size) : 0;
    const qint64 packed = sized ? qint64(stat.comp_size) : 0;
    // A member packed into 5,000 bytes may declare up to 500,000; 500,001 is refused. One whose
    // sizes the archive does not state is refused as well.
    if (!sized || m_size > MaxSize || (m_size > 0 && m_size > MaxRatio * packed)) {
        setErrorString(
            sized && m_size <= MaxSize
                ? QCoreApplication::translate(
                      "DataTool", "%1 would unpack to %2 bytes from %3, more than %4 times its packed size; refused")
                      .arg(m_name)
                      .arg(m_size)
                      .arg(packed)
                      .arg(MaxRatio)
                : QCoreApplication::translate("DataTool", "%1 would unpack to more than %2 bytes; refused")
                      .arg(m_name)
                      .arg(MaxSize));
        release();
        return false;
    }
    m_file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (!m_file) {
        setErrorString(QCoreApplication::translate("DataTool", "cannot unpack %1: %2")
                           .arg(m_name, QString::fromUtf8(zip_strerror(m_zip))));
        // Comes after the message is made, since zip_strerror() reads from m_zip.
        release();
        return false;
    }
    return QIODevice::open(mode | Unbuffered);
}

void ZipMember::close()
{
    release();
    QIODevice::close();
}

qint64 ZipMember::readData(char *data, qint64 maxSize)
{
    if (!m_file)
        return -1;
    // Never more than the archive declared: a member that grows past its
    // stated size is damaged or made to harm.
    const qint64 want = qMin(maxSize, m_size - m_read + 1);
    if (want <= 0)
        return 0;
    const zip_int64_t got = zip_fread(m_file, data, zip_uint64_t(want));
    if (got < 0) {
        setErrorString(QCoreApplication::translate("DataTool", "cannot unpack %1: %2")
                           .arg(m_name, QString::fromUtf8(zip_error_strerror(zip_file_get_error(m_file)))));
        return -1;
    }
    m_read += got;
    // The one byte asked for beyond the declared size shows here. With m_size and m_read both 10,
    // want is 1: a member that ends there gives 0 bytes, one that goes on makes m_read 11.
    if (m_read > m_size) {
        setErrorString(
            QCoreApplication::translate("DataTool", "%1 is larger than the archive says; refused").arg(m_name));
        return -1;
    }
    return got;
}

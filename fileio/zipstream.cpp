/*
 * Packs one member into a zip archive on a second thread. open() starts the writer and waits until
 * the target is open or has failed; write() hands buffers over through a bounded queue; finish()
 * marks the end and joins the thread. The writer deflates each buffer into a QSaveFile, then goes
 * back to fill in the local header and adds the directory. open() must come first: without a
 * writer, write() would block once the queue is full and finish() would have no thread to join.
 */
#include "fileio/zipstream.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSaveFile>

#include <zlib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// Buffers of about a megabyte wait between the two threads.
constexpr size_t Waiting = 8;
// Without the zip64 extensions, no size may pass 32 bits.
constexpr quint64 Largest = 0xFFFFFFFFu;

// Low byte first, as zip stores its numbers: 0x0304 becomes the bytes 04 03.
void put16(QByteArray &out, quint32 v)
{
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void put32(QByteArray &out, quint32 v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The time as MS-DOS keeps it, which zip headers use.
void putDosTime(QByteArray &out, const QDateTime &when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    // Seconds are halved to fit five bits, so odd ones round down: 13:45:30 gives 13 * 2048 + 45 *
    // 32 + 15 = 28079.
    put16(out, quint32(time.hour() << 11 | time.minute() << 5 | time.second() / 2));
    // Years count from 1980, and earlier ones become 1980: 22 March 2024 gives 44 * 512 + 3 * 32 +
    // 22 = 22646.
    put16(out, quint32(qMax(0, date.year() - 1980) << 9 | date.month() << 5 | date.day()));
}

} // namespace

// What the caller's thread and the writer share. The target, name and time are set before the
// thread starts and only read afterwards.
struct ZipStream::Private {
    QString target;
    QByteArray name;
    // Taken once, so that both writings of the local header and the directory carry the same time.
    QDateTime when = QDateTime::currentDateTime();

    // Guards the queue, the four flags below it and the error.
    std::mutex mutex;
    // One condition serves every wait: the caller's for the start and for room in the queue, the
    // writer's for bytes. Hence notify_all() throughout.
    std::condition_variable changed;
    std::deque<QByteArray> waiting;
    bool started = false;   // the file is open
    bool ended = false;     // no more bytes come
    bool abandoned = false; // nor is the archive wanted any more
    bool finished = false;  // the writer has written all it got, or failed
    QString error;          // the writer's failure

    std::thread writer;
    bool opened = false;
    bool committed = false;

    // On the writer's thread: what the archive holds so far.
    quint32 crc = 0;
    // Counted in 64 bits although the headers hold 32, so that run() can tell when a size has
    // passed Largest.
    quint64 packed = 0;
    quint64 unpacked = 0;

    // Written twice over the same place: first with zeros for checksum and sizes, at the end with
    // the real values. Both must be equally long, and are: 30 bytes of fixed fields and the
    // unchanged name.
    QByteArray localHeader() const
    {
        QByteArray h;
        put32(h, 0x04034b50);
        put16(h, 20);     // version needed: deflate
        put16(h, 0x0800); // the name is UTF-8
        put16(h, 8);      // deflated
        putDosTime(h, when);
        put32(h, crc);
        put32(h, quint32(packed));
        put32(h, quint32(unpacked));
        put16(h, quint32(name.size()));
        put16(h, 0);
        return h + name;
    }

    // The single member's directory entry, then the record that ends the archive. `at` is the
    // offset at which the entry will stand.
    QByteArray centralDirectory(quint64 at) const
    {
        QByteArray c;
        put32(c, 0x02014b50);
        put16(c, 3 << 8 | 20); // made on Unix, zip 2.0
        put16(c, 20);
        put16(c, 0x0800);
        put16(c, 8);
        putDosTime(c, when);
        put32(c, crc);
        put32(c, quint32(packed));
        put32(c, quint32(unpacked));
        put16(c, quint32(name.size()));
        put16(c, 0);              // extra field
        put16(c, 0);              // comment
        put16(c, 0);              // disk
        put16(c, 0);              // internal attributes
        // The Unix mode sits in the upper 16 bits; readers take it as such because the entry says
        // it was made on Unix.
        put32(c, 0100644u << 16); // a regular file, rw-r--r--
        put32(c, 0);              // the local header's offset
        c += name;
        // Taken before the end record is appended, since it must cover the directory entry alone.
        const quint32 size = quint32(c.size());
        put32(c, 0x06054b50);
        put16(c, 0);
        put16(c, 0);
        put16(c, 1);
        put16(c, 1);
        put32(c, size);
        put32(c, quint32(at));
        put16(c, 0);
        return c;
    }

    // Keeps the first error and wakes a caller waiting in open() or write(). The mutex must not be
    // held by whoever calls this, as it is not recursive.
    void fail(const QString &why)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (error.isEmpty())
            error = why;
        finished = true;
        changed.notify_all();
    }

    // The writer's thread: deflates what comes and writes it.
    void run()
    {
        // Bytes go to a temporary file until commit(); each return before that destroys the object
        // and discards them.
        QSaveFile file(target);
        if (!file.open(QIODevice::WriteOnly))
            return fail(file.errorString());
        {
            const std::lock_guard<std::mutex> lock(mutex);
            started = true;
            changed.notify_all();
        }
        const auto write = [&file](const QByteArray &bytes) { return file.write(bytes) == bytes.size(); };
        if (!write(localHeader()))
            return fail(file.errorString());
        z_stream z{};
        // The negative window size gives a bare deflate stream without zlib's own header and
        // trailer, which is what a zip member holds.
        if (deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            return fail(QCoreApplication::translate("DataTool", "cannot start to pack"));
        QByteArray out(1 << 18, Qt::Uninitialized);
        bool ok = true;
        for (bool last = false; ok && !last;) {
            QByteArray in;
            {
                std::unique_lock<std::mutex> lock(mutex);
                changed.wait(lock, [this] { return !waiting.empty() || ended; });
                // The wait ends with an empty queue only when `ended` is set, so buffers queued
                // before finish() are all packed first. The last pass has no input and just
                // flushes the stream.
                last = waiting.empty();
                if (!last) {
                    in = std::move(waiting.front());
                    waiting.pop_front();
                    changed.notify_all();
                }
            }
            crc = quint32(crc32(crc, reinterpret_cast<const Bytef *>(in.constData()), uInt(in.size())));
            unpacked += quint64(in.size());
            z.next_in = reinterpret_cast<Bytef *>(in.data());
            z.avail_in = uInt(in.size());
            int state = Z_OK;
            // A full output buffer may mean that more is pending, so deflate() is called again
            // until it leaves room, and on the last pass until the stream's end. A further call
            // with nothing to give can return Z_BUF_ERROR, which is no failure; only
            // Z_STREAM_ERROR is.
            do {
                z.next_out = reinterpret_cast<Bytef *>(out.data());
                z.avail_out = uInt(out.size());
                state = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
                const int made = out.size() - int(z.avail_out);
                packed += quint64(made);
                ok = state != Z_STREAM_ERROR && write(QByteArray::fromRawData(out.constData(), made));
            } while (ok && (z.avail_out == 0 || (last && state != Z_STREAM_END)));
        }
        deflateEnd(&z);
        if (!ok)
            return fail(file.errorString());
        {
            const std::lock_guard<std::mutex> lock(mutex);
            // An abandoned stream ends the loop just as a finished one does, so without this test
            // a truncated member would be committed as a whole archive.
            if (abandoned) {
                file.cancelWriting();
                finished = true;
                return;
            }
        }
        if (unpacked > Largest || packed > Largest)
            return fail(QCoreApplication::translate("DataTool",
                                                    "%1 would be larger than the 4 GiB a zip archive's member can be")
                            .arg(QString::fromUtf8(name)));
        // The sizes and the checksum are known now: into the local header with them.
        const quint64 end = quint64(file.pos());
        if (!file.seek(0) || !write(localHeader()) || !file.seek(qint64(end)) || !write(centralDirectory(end)))
            return fail(file.errorString());
        if (!file.commit())
            return fail(file.errorString());
        const std::lock_guard<std::mutex> lock(mutex);
        finished = true;
        changed.notify_all();
    }
};

ZipStream::ZipStream(const QString &target, const QString &memberName) : d(std::make_unique<Private>())
{
    d->target = target;
    d->name = memberName.toUtf8();
}

// A std::thread destroyed while still joinable ends the program, so the writer is joined here
// unless finish() did so or open() never ran.
ZipStream::~ZipStream()
{
    if (!d->writer.joinable())
        return;
    {
        // Abandoned: the writer stops, and its unfinished file goes.
        const std::lock_guard<std::mutex> lock(d->mutex);
        // Set under the same lock as `ended`, so a writer that sees the end also sees that the
        // archive is unwanted.
        d->abandoned = true;
        d->waiting.clear();
        d->ended = true;
        d->changed.notify_all();
    }
    d->writer.join();
}

bool ZipStream::open()
{
    d->writer = std::thread([this] { d->run(); });
    std::unique_lock<std::mutex> lock(d->mutex);
    d->changed.wait(lock, [this] { return d->started || d->finished; });
    return d->error.isEmpty();
}

// Blocks while eight buffers wait, which bounds the memory used when the caller is faster than the
// disk. On failure the buffer keeps its bytes.
bool ZipStream::write(QByteArray &buffer)
{
    std::unique_lock<std::mutex> lock(d->mutex);
    d->changed.wait(lock, [this] { return d->waiting.size() < Waiting || d->finished; });
    if (d->finished)
        return false;
    d->waiting.push_back(std::move(buffer));
    // A moved-from object need not be empty; this makes sure it is.
    buffer = QByteArray();
    d->changed.notify_all();
    return true;
}

bool ZipStream::finish()
{
    {
        const std::lock_guard<std::mutex> lock(d->mutex);
        d->ended = true;
        d->changed.notify_all();
    }
    // Joined outside the lock, which the writer needs in order to end. After that no other thread
    // touches the error, so it is read without locking.
    d->writer.join();
    return d->error.isEmpty();
}

QString ZipStream::errorString() const
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    return d->error;
}

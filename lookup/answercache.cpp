#include "lookup/answercache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "sources/answerjson.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#endif

namespace {

bool fitsName(const QString &name, bool sourceName)
{
    if (name.isEmpty() || name.size() > 64)
        return false;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        const bool ok = sourceName ? ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '-')
                                   : ((u >= '0' && u <= '9') || u == 'X');
        if (!ok)
            return false;
    }
    return true;
}

QByteArray readSmall(const QString &path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit)
        return QByteArray();
    return file.read(limit);
}

// Every missing folder of the path, made readable by the user alone: the
// cache tells which books someone looked for.
bool makePath(const QString &path)
{
#ifdef Q_OS_UNIX
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    int at = 1;
    for (;;) {
        const int slash = clean.indexOf(QLatin1Char('/'), at);
        const QString part = slash < 0 ? clean : clean.left(slash);
        const QByteArray native = QFile::encodeName(part);
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash < 0)
            break;
        at = slash + 1;
    }
    return QFileInfo(clean).isDir();
#else
    return QDir().mkpath(path);
#endif
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

} // namespace

AnswerCache::AnswerCache(const QString &dir) : m_dir(dir) {}

bool AnswerCache::fitsFileName(const QString &isbn) { return fitsName(isbn, false); }

QString AnswerCache::base(const QString &source, const QString &isbn) const
{
    if (m_dir.isEmpty() || !fitsName(source, true) || !fitsName(isbn, false))
        return QString();
    return m_dir + QLatin1Char('/') + source + QLatin1Char('/') + isbn;
}

AnswerCache::Entry AnswerCache::entry(const QString &source, const QString &isbn) const
{
    Entry entry;
    const QString file = base(source, isbn);
    if (file.isEmpty())
        return entry;
    const QString json = file + QStringLiteral(".json");
    if (QFileInfo::exists(json)) {
        entry.part = readSmall(json, AnswerJson::MaxAnswerBytes);
        if (!entry.part.isEmpty())
            entry.kind = Found;
        return entry;
    }
    const QByteArray none = readSmall(file + QStringLiteral(".none"), 256);
    if (none.isEmpty())
        return entry;
    QDateTime asked = QDateTime::fromString(QString::fromLatin1(none.trimmed()), Qt::ISODate);
    if (!asked.isValid())
        return entry;
    entry.kind = NotFound;
    entry.asked = asked.toUTC();
    return entry;
}

void AnswerCache::keepFound(const QString &source, const QString &isbn, const QByteArray &part) const
{
    const QString file = base(source, isbn);
    if (file.isEmpty() || part.isEmpty() || !makePath(m_dir + QLatin1Char('/') + source))
        return;
    if (writeFile(file + QStringLiteral(".json"), part))
        QFile::remove(file + QStringLiteral(".none"));
}

void AnswerCache::keepNotFound(const QString &source, const QString &isbn, const QDateTime &asked) const
{
    const QString file = base(source, isbn);
    if (file.isEmpty() || !makePath(m_dir + QLatin1Char('/') + source))
        return;
    // A book the source no longer knows is no longer taken from the cache.
    QFile::remove(file + QStringLiteral(".json"));
    writeFile(file + QStringLiteral(".none"), asked.toUTC().toString(Qt::ISODate).toLatin1() + '\n');
}

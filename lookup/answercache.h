#ifndef QUILLSTACK_LOOKUP_ANSWERCACHE_H
#define QUILLSTACK_LOOKUP_ANSWERCACHE_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The answers kept on disk, one file for each source and ISBN:
// <dir>/<source>/<isbn>.json holds the part of an answer on a book found,
// <dir>/<source>/<isbn>.none the UTC time (ISO 8601) a source knew none.
// The cache only saves asking again: a file that cannot be written is passed
// over in silence, and one that cannot be read is asked again.
class AnswerCache
{
public:
    enum Kind { Unknown, Found, NotFound };
    struct Entry {
        Kind kind = Unknown;
        QByteArray part; // Found: what the source's read() takes again
        QDateTime asked; // NotFound: when, in UTC
    };

    // An empty folder keeps nothing.
    explicit AnswerCache(const QString &dir);

    Entry entry(const QString &source, const QString &isbn) const;
    void keepFound(const QString &source, const QString &isbn, const QByteArray &part) const;
    void keepNotFound(const QString &source, const QString &isbn, const QDateTime &asked) const;

    // An ISBN as a part of a file name: digits and X alone, compact, so no
    // path is ever built from anything else.
    static bool fitsFileName(const QString &isbn);

private:
    // The entry's file without its suffix; empty when either name is unfit.
    QString base(const QString &source, const QString &isbn) const;

    QString m_dir;
};

#endif // QUILLSTACK_LOOKUP_ANSWERCACHE_H

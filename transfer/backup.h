#ifndef QUILLSTACK_TRANSFER_BACKUP_H
#define QUILLSTACK_TRANSFER_BACKUP_H

#include <QDateTime>
#include <QFile>
#include <QString>

#include <memory>

// Dated copies of a catalogue in "backups/" beside it, named and kept the way
// the launcher names and keeps its copies: NAME-YYYYmmdd-HHMMSS.db, with -2,
// -3 … when a second already has one, and only the newest five.
class CatalogueBackup
{
public:
    static constexpr int Keep = 5;

    // Copies the file; false with error() when it cannot.
    //
    // The catalogue's own file stays open here until this object goes: on
    // POSIX, closing any descriptor of a file drops every lock the process
    // holds on it, SQLite's included, so it must not close while the import
    // holds its write lock.
    bool copy(const QString &catalogue, const QDateTime &when = QDateTime::currentDateTime());

    // Removes the copy again, when what it guarded against did not happen.
    void discard();
    // Keeps only the newest copies; once the copy has served its purpose, so
    // that a failed import leaves the older copies as they were.
    void prune();

    QString path() const { return m_path; }
    QString error() const { return m_error; }

private:
    bool claimName(const QString &dir, const QString &base, const QDateTime &when, QFile &target);

    std::unique_ptr<QFile> m_source;
    QString m_dir;
    QString m_base;
    bool m_madeDir = false;
    QString m_path;
    QString m_error;
};

#endif // QUILLSTACK_TRANSFER_BACKUP_H

#ifndef QUILLSTACK_READONLYFOLDER_H
#define QUILLSTACK_READONLYFOLDER_H

#include <QString>

namespace qstest {

// Makes a folder take no new file while it lives: its write permission is
// taken away, and when the tests run as root, so is the calling thread's
// right to write where permissions forbid it (root ignores them otherwise).
// Files already in it stay writable.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    // False when the folder could still take a file.
    bool isReadOnly() const;

private:
    QString m_path;
    bool m_droppedOverride = false;
};

} // namespace qstest

#endif

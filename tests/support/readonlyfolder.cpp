#include "readonlyfolder.h"

#include <QFile>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace qstest {

namespace {

// Turns the thread's CAP_DAC_OVERRIDE on or off in its effective set; it
// stays permitted, so it can be turned on again.
bool setDacOverride(bool on)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    const __u32 bit = 1u << CAP_DAC_OVERRIDE;
    if (on)
        data[0].effective |= bit & data[0].permitted;
    else
        data[0].effective &= ~bit;
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString &path) : m_path(path)
{
    chmod(QFile::encodeName(m_path).constData(), 0555);
    if (geteuid() == 0)
        m_droppedOverride = setDacOverride(false);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_droppedOverride)
        setDacOverride(true);
    chmod(QFile::encodeName(m_path).constData(), 0755);
}

bool ReadOnlyFolder::isReadOnly() const
{
    const QString probe = m_path + QStringLiteral("/.probe");
    QFile file(probe);
    if (!file.open(QIODevice::WriteOnly))
        return true;
    file.close();
    file.remove();
    return false;
}

} // namespace qstest

/*
 * Copies a catalogue file block by block under a name not yet in use, and afterwards either takes
 * that copy away or thins out the older ones. A successful copy() records the directory, base name
 * and path that discard() and prune() work from, so it comes first. An empty path means there is
 * no copy to act on.
 */
#include "transfer/backup.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

// Leaves target open on a newly created file. If S stands for the base and stamp, and S.db and
// S-3.db exist, n goes to 2 and then 4, so S-4.db is tried first; with no match n stays 1 and the
// name is plain S.db.
bool CatalogueBackup::claimName(const QString &dir, const QString &base, const QDateTime &when, QFile &target)
{
    const QString stamp = base + QLatin1Char('-') + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // After the highest number of this second: a freed lower one would sort
    // as the oldest copy and be pruned at once.
    int n = 1;
    const QRegularExpression taken(QLatin1Char('^') + QRegularExpression::escape(stamp)
                                   + QLatin1String("(?:-(\\d+))?\\.db$"));
    for (const QString &name : QDir(dir).entryList(QDir::Files)) {
        const QRegularExpressionMatch m = taken.match(name);
        if (m.hasMatch())
            n = std::max(n, (m.captured(1).isEmpty() ? 1 : m.captured(1).toInt()) + 1);
    }
    const QString stem = dir + QLatin1Char('/') + stamp;
    for (const int last = n + 100; n < last; ++n) {
        target.setFileName(n == 1 ? stem + QLatin1String(".db") : stem + QStringLiteral("-%1.db").arg(n));
        // NewOnly creates the file or fails if it exists, so a copy made by another process since
        // the listing is never overwritten; the loop moves to the next number.
        if (target.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        // The open failed although the name is free, so the cause is something else, such as
        // permissions, and other numbers would not help.
        if (!target.exists())
            break;
    }
    m_error =
        QCoreApplication::translate("DataTool", "cannot create a backup in %1: %2").arg(dir, target.errorString());
    return false;
}

bool CatalogueBackup::copy(const QString &catalogue, const QDateTime &when)
{
    const QFileInfo info(catalogue);
    const QString dir = info.absolutePath() + QLatin1String("/backups");
    const QString base = info.completeBaseName();
    // Must be asked before mkpath, which also succeeds for a directory that already exists.
    const bool madeDir = !QFileInfo::exists(dir);
    if (!QDir().mkpath(dir)) {
        m_error = QCoreApplication::translate("DataTool", "cannot create %1").arg(dir);
        return false;
    }
    m_madeDir = madeDir;
    m_dir = dir;
    m_source = std::make_unique<QFile>(catalogue);
    if (!m_source->open(QIODevice::ReadOnly)) {
        m_error = QCoreApplication::translate("DataTool", "cannot read %1: %2").arg(catalogue, m_source->errorString());
        return false;
    }
    QFile target;
    if (!claimName(dir, base, when, target))
        return false;
    while (!m_source->atEnd()) {
        const QByteArray block = m_source->read(1 << 20);
        // An empty block before the end is a read error, and a short write counts as failure too.
        if (block.isEmpty() || target.write(block) != block.size()) {
            m_error = QCoreApplication::translate("DataTool", "cannot back up %1 to %2: %3")
                          .arg(catalogue, target.fileName(),
                               block.isEmpty() ? m_source->errorString() : target.errorString());
            // m_path is not set yet, so discard() could not find this partial file.
            target.remove();
            return false;
        }
    }
    // Writes are buffered, so a full disk may only show here, before success is reported.
    if (!target.flush()) {
        m_error = QCoreApplication::translate("DataTool", "cannot back up %1: %2").arg(catalogue, target.errorString());
        target.remove();
        return false;
    }
    target.close();
    m_path = target.fileName();
    m_base = base;
    return true;
}

void CatalogueBackup::discard()
{
    if (!m_path.isEmpty())
        QFile::remove(m_path);
    // Also runs when copy() failed after making the directory. rmdir removes only an empty
    // directory, so other files keep it in place.
    if (m_madeDir)
        QDir().rmdir(m_dir);
    m_path.clear();
}

void CatalogueBackup::prune()
{
    if (m_path.isEmpty())
        return;
    const QString &dir = m_dir;
    const QString &base = m_base;
    // Only names of the dated form count; other files stay.
    const QRegularExpression dated(QLatin1Char('^') + QRegularExpression::escape(base)
                                   + QLatin1String("-(\\d{8}-\\d{6})(?:-(\\d+))?\\.db$"));
    struct Copy {
        QString name;
        QString stamp;
        int number;
    };
    QVector<Copy> copies;
    for (const QString &name : QDir(dir).entryList(QDir::Files)) {
        const QRegularExpressionMatch m = dated.match(name);
        if (m.hasMatch())
            copies.append({name, m.captured(1), m.captured(2).isEmpty() ? 1 : m.captured(2).toInt()});
    }
    // Sorting by file name would put -10 before -2. Stamps have a fixed width, so comparing them
    // as text gives time order, and the number decides within a second.
    std::sort(copies.begin(), copies.end(), [](const Copy &a, const Copy &b) {
        return a.stamp != b.stamp ? a.stamp < b.stamp : a.number < b.number;
    });
    // With seven copies, indexes 0 and 1 go, the two oldest; with five or fewer the loop does not
    // run.
    for (int i = 0; i + Keep < copies.size(); ++i)
        QFile::remove(dir + QLatin1Char('/') + copies[i].name);
}

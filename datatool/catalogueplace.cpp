/*
 * Decides which catalogue file a command works on: a named one first, then one in the working
 * directory, then the launcher's. find() settles the path and keeps the places it considered, so
 * that missing() can tell the user where it looked.
 */
#include "datatool/catalogueplace.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>

#include "catalogue/catalogdb.h"

namespace DataTool {

namespace {

QString absolute(const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

} // namespace

QString launcherCatalogue()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset variable reads as empty, which is not absolute, so it takes the same way as a
    // relative one.
    if (!QDir::isAbsolutePath(base)) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty())
            return QString();
        base = home + QLatin1String("/.local/share");
    }
    return absolute(base + QLatin1String("/quillstack/") + QLatin1String(CatalogDb::FileName));
}

CataloguePlace CataloguePlace::find(const QString &named)
{
    CataloguePlace place;
    if (!named.isEmpty()) {
        place.named = true;
        place.path = absolute(named);
        return place;
    }
    place.working = absolute(QLatin1String(CatalogDb::FileName));
    place.launchers = launcherCatalogue();
    // The launcher's path is chosen even when no file is there yet, so callers that need one must
    // ask exists().
    place.path = QFileInfo(place.working).isFile() || place.launchers.isEmpty() ? place.working : place.launchers;
    return place;
}

bool CataloguePlace::exists() const { return QFileInfo(path).isFile(); }

QString CataloguePlace::missing() const
{
    if (named)
        return QCoreApplication::translate("DataTool", "no catalogue at %1").arg(path);
    // The two are equal when the tool runs in the launcher's own folder; the place is then named
    // once.
    if (launchers.isEmpty() || launchers == working)
        return QCoreApplication::translate("DataTool", "no catalogue at %1; name one with --catalogue FILE")
            .arg(working);
    return QCoreApplication::translate(
               "DataTool", "no catalogue at %1, nor at %2 where the launcher keeps it; name one with --catalogue FILE")
        .arg(working, launchers);
}

} // namespace DataTool

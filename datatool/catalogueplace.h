#ifndef QUILLSTACK_DATATOOL_CATALOGUEPLACE_H
#define QUILLSTACK_DATATOOL_CATALOGUEPLACE_H

#include <QString>

namespace DataTool {

// Which catalogue a command works on. A person who runs the tool from any
// folder means the catalogue the program from the desktop menu shows, the
// launcher's, unless the folder holds a catalogue of its own or they name one.
struct CataloguePlace {
    QString path; // absolute
    bool named = false;
    // Not named: where the tool looked first, qskmain.db in the working
    // directory, and the launcher's catalogue (empty without a home).
    QString working;
    QString launchers;

    // --catalogue's value, or empty when it was not given.
    static CataloguePlace find(const QString &named);

    bool isLaunchers() const { return !named && path == launchers; }
    bool exists() const;
    // For a command that only reads: that there is no catalogue, where the
    // tool looked and how to name one.
    QString missing() const;
};

// $XDG_DATA_HOME/quillstack/qskmain.db as packaging/quillstack-launcher makes
// it: XDG_DATA_HOME counts only when absolute, else $HOME/.local/share stands
// for it; empty without a HOME.
QString launcherCatalogue();

} // namespace DataTool

#endif // QUILLSTACK_DATATOOL_CATALOGUEPLACE_H

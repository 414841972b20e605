#ifndef CLIENTFRAMEWORK_SKINDISCOVERY_H
#define CLIENTFRAMEWORK_SKINDISCOVERY_H

#include "skinerror.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

namespace clientframework {

// One library found in a plug-in tree, described by its metadata alone: the
// library has not been loaded to learn any of this.
struct SkinCandidate
{
    QString filePath;      // absolute path of the library file
    QString directoryName; // <name> in <tree>/skins/<name>/
    QString skinKey;       // the metadata's IID, which names the skin
    QString className;     // the plugin class, without namespace
    int qtVersion = 0;     // major * 65536 + minor * 256 + patch
    bool debugBuild = false;
    QJsonObject metaData; // the plugin's own "MetaData" object
    SkinError error;      // why the candidate cannot be used, if it cannot

    bool isUsable() const { return !error.isError(); }
    QString qtVersionString() const;
};

// What a scan of a plug-in tree found.
struct SkinScan
{
    QString pluginTree;
    QList<SkinCandidate> candidates; // by directory, then file name
    SkinError error;                 // set when the tree itself is unusable

    // Finds the one usable candidate whose skin key is `key` (case-sensitive).
    // If the only matches are unusable, the error says why.
    SkinError select(const QString &key, SkinCandidate *found) const;
};

// Lists every library file in <pluginTree>/skins/*/ with its metadata or the
// reason it cannot be a skin. Files whose names are not library names
// (read-me files, debug symbols) are not candidates.
SkinScan scanPluginTree(const QString &pluginTree);

// Describes one library file without loading it.
SkinCandidate readSkinCandidate(const QString &libraryPath);

} // namespace clientframework

#endif

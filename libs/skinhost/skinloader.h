#ifndef CLIENTFRAMEWORK_SKINLOADER_H
#define CLIENTFRAMEWORK_SKINLOADER_H

#include "skindiscovery.h"
#include "skinerror.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>

QT_BEGIN_NAMESPACE
class QObject;
class QPluginLoader;
QT_END_NAMESPACE

namespace clientframework {

struct ISkinPlugin;

// What the host keeps of a loaded skin, for its "about" page.
struct LoadedSkinInfo
{
    SkinCandidate candidate;   // file and metadata, as scanned
    QStringList keys;          // what the plugin object reported
    QStringList resourceRoots; // top-level resource paths the library added, e.g. ":/OxelGUIToolKit"
};

// Loads one skin library, talks to its plugin object and unloads it again.
// Unloading is verified: Qt and the dynamic loader report success even when
// the library stays mapped, so the loader looks for itself.
class SkinLoader
{
public:
    SkinLoader();
    ~SkinLoader(); // unloads a loaded skin; errors are dropped here

    // Loads the candidate's library, casts its object to ISkinPlugin, checks
    // that keys() names the candidate's skin key and calls loadSkin(host).
    // On any failure the library is unloaded again.
    SkinError load(const SkinCandidate &candidate, QObject *host = nullptr);

    // Deletes the plugin object, unloads the library and checks that neither
    // its file mapping nor its resource roots remain.
    SkinError unload();

    // Forgets a loaded library without unloading it: it stays in memory for
    // the rest of the process. For a host that cannot unload safely.
    void abandon();

    bool isLoaded() const;
    ISkinPlugin *skin() const;          // null unless loaded
    const LoadedSkinInfo &info() const; // kept after unloading for the record

    // Whether the process still has the library file loaded or mapped: asks
    // the dynamic loader (and on Linux also /proc/self/maps).
    static bool isMapped(const QString &filePath);

    // Top-level entries of the resource file system, as ":/name" paths.
    static QStringList resourceRoots();

private:
    SkinError release(const SkinError &cause);

    SkinLoader(const SkinLoader &) = delete;
    SkinLoader &operator=(const SkinLoader &) = delete;

    QPluginLoader *m_loader = nullptr;
    QPointer<QObject> m_instance;
    ISkinPlugin *m_skin = nullptr;
    LoadedSkinInfo m_info;
};

} // namespace clientframework

#endif

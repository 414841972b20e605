#ifndef PLUGINPROBE_H
#define PLUGINPROBE_H

// What a test needs to see of the plugin file from outside: where it is and
// whether the process really has it mapped. QLibrary::unload() and dlclose()
// report success even when the library stays in memory, so tests ask the
// dynamic loader and the kernel instead.

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#endif

namespace PluginProbe {

inline QString pluginFile()
{
    return QFileInfo(QString::fromLocal8Bit(SKIN_PLUGIN_FILE)).canonicalFilePath();
}

// Whether /proc/self/maps lists the file (Linux only; elsewhere unknown, false).
inline bool isMapped(const QString &file)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(QFile::encodeName(file));
}

// Whether the dynamic loader still holds the library, without loading it.
inline bool isLoadedByDynamicLoader(const QString &file)
{
#ifdef Q_OS_LINUX
    void *handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return false;
    dlclose(handle);
    return true;
#else
    Q_UNUSED(file);
    return false;
#endif
}

} // namespace PluginProbe

#endif

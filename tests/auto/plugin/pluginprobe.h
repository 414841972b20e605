#ifndef PLUGINPROBE_H
#define PLUGINPROBE_H

// What a test needs to see of the plugin file from outside: where it is and
// whether the process really has it mapped. QLibrary::unload(), dlclose() and
// FreeLibrary() report success even when the library stays in memory, so tests
// ask the dynamic loader and the kernel instead.

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#endif
#ifdef Q_OS_WIN
#include <QtCore/QDir>
#include <QtCore/qt_windows.h>
#endif

namespace PluginProbe {

inline QString pluginFile()
{
    return QFileInfo(QString::fromLocal8Bit(SKIN_PLUGIN_FILE)).canonicalFilePath();
}

#ifdef Q_OS_WIN
inline HMODULE moduleHandle(const QString &file)
{
    const QString native = QDir::toNativeSeparators(file);
    return GetModuleHandleW(reinterpret_cast<const wchar_t *>(native.utf16()));
}

// Base address of the file's image the last time the loader had it.
inline void *&lastImageBase()
{
    static void *base = nullptr;
    return base;
}
#endif

// Whether the process maps the file. Linux: /proc/self/maps lists it.
// Windows: VirtualQuery of the base of the file's image (the one the loader has
// now, or else the last one seen) reports an image whose allocation starts there.
// Windows' answer for an unloaded file is only as good as the last call made
// while it was loaded, so tests ask once after each load.
inline bool isMapped(const QString &file)
{
#ifdef Q_OS_WIN
    if (HMODULE module = moduleHandle(file))
        lastImageBase() = module;
    void *base = lastImageBase();
    MEMORY_BASIC_INFORMATION region;
    if (!base || VirtualQuery(base, &region, sizeof region) != sizeof region)
        return false;
    return region.State == MEM_COMMIT && region.Type == MEM_IMAGE && region.AllocationBase == base;
#else
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(QFile::encodeName(file));
#endif
}

// Whether the dynamic loader still holds the library, without loading it.
inline bool isLoadedByDynamicLoader(const QString &file)
{
#if defined(Q_OS_LINUX)
    void *handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return false;
    dlclose(handle);
    return true;
#elif defined(Q_OS_WIN)
    return moduleHandle(file) != nullptr;
#else
    Q_UNUSED(file);
    return false;
#endif
}

} // namespace PluginProbe

#endif

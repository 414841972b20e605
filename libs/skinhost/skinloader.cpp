#include "skinloader.h"

#include "ISkinPlugin.h"
#include "libraryfile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPluginLoader>

#if defined(Q_OS_WIN)
#include <QtCore/qt_windows.h>
#elif defined(Q_OS_UNIX)
#include <dlfcn.h>
#endif

namespace clientframework {
namespace {

// Qt's loaders say "Unknown error" where they set no reason.
bool givesNoReason(const QString &qtError)
{
    return qtError.isEmpty() || qtError == QLatin1String("Unknown error");
}

} // namespace

SkinLoader::SkinLoader() = default;

SkinLoader::~SkinLoader()
{
    if (isLoaded())
        unload();
}

void SkinLoader::abandon()
{
    // The QPluginLoader is leaked on purpose: deleting a loaded one is fine,
    // but its record could be unloaded by a later loader of the same file.
    m_loader = nullptr;
    m_instance.clear();
    m_skin = nullptr;
}

bool SkinLoader::isLoaded() const
{
    return m_loader != nullptr;
}

ISkinPlugin *SkinLoader::skin() const
{
    return m_instance ? m_skin : nullptr;
}

const LoadedSkinInfo &SkinLoader::info() const
{
    return m_info;
}

QStringList SkinLoader::resourceRoots()
{
    QStringList roots;
    const QStringList entries =
        QDir(QStringLiteral(":/")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString &entry : entries)
        roots.append(QStringLiteral(":/") + entry);
    return roots;
}

bool SkinLoader::isMapped(const QString &filePath)
{
    const QString canonical = QFileInfo(filePath).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
#if defined(Q_OS_WIN)
    const QString native = QDir::toNativeSeparators(canonical);
    return GetModuleHandleW(reinterpret_cast<const wchar_t *>(native.utf16())) != nullptr;
#elif defined(Q_OS_UNIX)
    const QByteArray path = QFile::encodeName(canonical);
    // RTLD_NOLOAD answers whether the dynamic loader still holds the file,
    // without loading it.
    if (void *handle = dlopen(path.constData(), RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(handle);
        return true;
    }
#ifdef Q_OS_LINUX
    // A mapping can outlive the loader's record; each line ends with the path.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (maps.open(QIODevice::ReadOnly)) {
        const QByteArray suffix = ' ' + path;
        while (!maps.atEnd()) {
            if (maps.readLine().trimmed().endsWith(suffix))
                return true;
        }
    }
#endif
    return false;
#else
    return false;
#endif
}

SkinError SkinLoader::load(const SkinCandidate &candidate, QObject *host)
{
    if (isLoaded())
        return SkinError(SkinError::AlreadyLoaded,
                         QStringLiteral("Skin '%1' is still loaded; unload it before loading '%2'.")
                             .arg(m_info.candidate.skinKey, candidate.skinKey));
    if (!candidate.isUsable())
        return candidate.error;
    // The file may have changed since it was scanned; a truncated one would
    // fault inside the dynamic loader.
    const SkinError file = inspectLibraryFile(candidate.filePath);
    if (file.isError())
        return file;

    const QStringList rootsBefore = resourceRoots();
    m_info = LoadedSkinInfo();
    m_info.candidate = candidate;

    m_loader = new QPluginLoader(candidate.filePath);
    // QPluginLoader asks Qt to keep every plugin mapped for good; a host that
    // unloads skins must clear that before the first load(), and no other
    // loader of this file may set it again in between.
    m_loader->setLoadHints(m_loader->loadHints() & ~QLibrary::PreventUnloadHint);
    if (!m_loader->load())
        return release(SkinError(SkinError::LoadFailed,
                                 QStringLiteral("Cannot load skin '%1' from '%2': %3")
                                     .arg(candidate.skinKey, candidate.filePath, m_loader->errorString())));

    for (const QString &root : resourceRoots()) {
        if (!rootsBefore.contains(root))
            m_info.resourceRoots.append(root);
    }

    m_instance = m_loader->instance();
    if (!m_instance) {
        // Qt gives no reason when the instance function ran and returned
        // nothing; say so.
        const QString qtError = m_loader->errorString();
        const QString reason = givesNoReason(qtError)
            ? QStringLiteral("its qt_plugin_instance() gave no object (the plugin object could not be created)")
            : qtError;
        return release(
            SkinError(SkinError::LoadFailed,
                      QStringLiteral("'%1' loaded but created no plugin object: %2.").arg(candidate.filePath, reason)));
    }
    m_skin = qobject_cast<ISkinPlugin *>(m_instance.data());
    if (!m_skin)
        return release(SkinError(SkinError::NoSkinInterface,
                                 QStringLiteral("'%1' (class %2) does not implement the skin "
                                                "interface %3.")
                                     .arg(candidate.filePath, candidate.className, QStringLiteral(ISkinPlugin_iid))));

    m_info.keys = m_skin->keys();
    if (!m_info.keys.contains(candidate.skinKey))
        return release(
            SkinError(SkinError::KeyMismatch,
                      QStringLiteral("'%1' is registered as skin '%2' but its plugin "
                                     "reports the keys [%3].")
                          .arg(candidate.filePath, candidate.skinKey, m_info.keys.join(QStringLiteral(", ")))));
    if (!m_skin->loadSkin(host))
        return release(
            SkinError(SkinError::SkinDeclined,
                      QStringLiteral("Skin '%1' ('%2') declined to load.").arg(candidate.skinKey, candidate.filePath)));
    return SkinError();
}

// Unloads after a failed load; the cause stays the main message.
SkinError SkinLoader::release(const SkinError &cause)
{
    const SkinError unloaded = unload();
    if (!unloaded.isError() || unloaded.code() == SkinError::NotLoaded)
        return cause;
    return SkinError(cause.code(), cause.errorString() + QLatin1Char(' ') + unloaded.errorString());
}

SkinError SkinLoader::unload()
{
    if (!m_loader)
        return SkinError(SkinError::NotLoaded, QStringLiteral("No skin is loaded."));

    // The object's code lives in the library, so it goes first.
    delete m_instance.data();
    m_skin = nullptr;

    const bool wasLoaded = m_loader->isLoaded();
    const bool unloaded = !wasLoaded || m_loader->unload();
    const QString qtError = m_loader->errorString();
    delete m_loader;
    m_loader = nullptr;

    QStringList remainingRoots;
    for (const QString &root : m_info.resourceRoots) {
        if (QFileInfo::exists(root))
            remainingRoots.append(root);
    }
    const QString file = m_info.candidate.filePath;
    if (unloaded && remainingRoots.isEmpty() && !isMapped(file))
        return SkinError();

    QString message = QStringLiteral("Skin library '%1' stayed in memory after unloading").arg(file);
    if (!unloaded) {
        // Qt's unload() gives no reason of its own when it only dropped this
        // loader's reference: another QPluginLoader or QLibrary of the file
        // still has it loaded.
        message += QStringLiteral(" (%1)").arg(
            givesNoReason(qtError)
                ? QStringLiteral("another QPluginLoader or QLibrary in this process still has it loaded")
                : qtError);
    }
    if (!remainingRoots.isEmpty())
        message += QStringLiteral("; its resources %1 still resolve").arg(remainingRoots.join(QStringLiteral(", ")));
    message += QStringLiteral(". Another loader may hold it, or it is marked not to be unloaded.");
    return SkinError(SkinError::StillMapped, message);
}

} // namespace clientframework

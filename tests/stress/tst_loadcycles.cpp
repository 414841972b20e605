// A thousand load and unload cycles of the plugin library in one process, the
// way a host that switches skins back and forth uses it. While the library is
// loaded every file of both collections resolves; after each unload none does,
// the root of the resource file system is as before, and the file is gone from
// the process. Nothing may pile up from cycle to cycle: no mapping, no file
// descriptor, no heap (here, and under LeakSanitizer in the sanitizer build).

#include "skinnames.h"
#include "ISkinPlugin.h"
#include "collectionfiles.h"
#include "pluginprobe.h"

#include <QtCore/QDir>
#include <QtCore/QLibrary>
#include <QtCore/QPluginLoader>
#include <QtCore/QPointer>
#include <QtCore/QResource>
#include <QtTest/QtTest>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SKIN_SANITIZED_HEAP
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define SKIN_SANITIZED_HEAP
#endif
#endif

#if defined(__GLIBC__) && !defined(SKIN_SANITIZED_HEAP)
#include <malloc.h>
#define SKIN_HEAP_IN_USE
#endif

using CollectionFiles::File;

namespace {

const int cycles = 1000;
// Cycles before the resource baselines are taken: Qt fills its own caches on
// the first loads.
const int warmUpCycles = 20;
// Every cycle reads back the bytes of a different twenty-fifth of the files,
// so each file is compared forty times over the run.
const int slices = 25;
// Head room for heap growth that is not the library's (Qt's allocations settle
// a few KiB above the warm-up level, however many cycles follow): a block of
// 32 bytes leaked every third cycle already goes beyond it.
const qint64 heapSlack = 8 * 1024;

const char *const skinKey = SkinNames::neutral.key;

typedef QObject *(*InstanceFunction)();

// How a cycle uses the library; each way leaves different things behind for
// the unload to clean up.
enum class Use {
    LibraryOnly,    // load and unload, no object: no instance holder clean-up
    HostLoader,     // Qt's plugin loader, the object used and deleted
    ObjectReplaced, // the holder follows a second object after the first is deleted
};
const char *const useNames[] = {"library only", "host loader", "object replaced"};

QStringList rootEntries()
{
    return QDir(QStringLiteral(":/")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

#ifdef Q_OS_WIN
// Images and mapped files: the allocations of the address space that are
// backed by a file.
int fileMappingCount()
{
    int count = 0;
    MEMORY_BASIC_INFORMATION region;
    quintptr address = 0;
    while (VirtualQuery(reinterpret_cast<const void *>(address), &region, sizeof region) == sizeof region) {
        if ((region.Type == MEM_IMAGE || region.Type == MEM_MAPPED) && region.BaseAddress == region.AllocationBase)
            ++count;
        const quintptr next = reinterpret_cast<quintptr>(region.BaseAddress) + region.RegionSize;
        if (next <= address)
            break; // the top of the address space
        address = next;
    }
    return count;
}

// Open handles, counted by asking for each handle value in turn: Wine's
// GetProcessHandleCount() always reports none. Handle values are multiples of
// four and handed out from the bottom up.
int openDescriptorCount()
{
    int count = 0;
    for (quintptr value = 4; value < 0x4000; value += 4) {
        DWORD flags;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags))
            ++count;
    }
    return count;
}
#else
// Mappings of files. Anonymous ones come and go with the allocators (the
// sanitizers' above all); a leaked allocation shows in the heap instead.
int fileMappingCount()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains(" /"))
            ++count;
    }
    return count;
}

int openDescriptorCount()
{
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .size();
}
#endif

qint64 heapInUse()
{
#ifdef SKIN_HEAP_IN_USE
    // Chunks in use, and the large blocks that malloc maps on their own.
#if __GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33)
    const struct mallinfo2 info = mallinfo2();
#else
    const struct mallinfo info = mallinfo();
#endif
    return qint64(info.uordblks) + qint64(info.hblkhd);
#else
    return 0;
#endif
}

QString pathList(const QStringList &paths)
{
    return paths.isEmpty() ? QStringLiteral("(nothing)") : paths.join(QLatin1String(", "));
}

} // namespace

class tst_LoadCycles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void thousandCyclesLeaveNothingBehind();

private:
    QString checkLoaded(int cycle) const;
    QString checkUnloaded() const;
    QString useObject(Use use, QLibrary *library, QPluginLoader *loader) const;

    QVector<File> m_files;
    QStringList m_rootBefore;
    QStringList m_rootLoaded;
    QString m_plugin;
};

void tst_LoadCycles::initTestCase()
{
    m_plugin = PluginProbe::pluginFile();
    QVERIFY2(QFile::exists(m_plugin), qPrintable(m_plugin));
    QVERIFY(!PluginProbe::isMapped(m_plugin));

    const QVector<File> styleSheets = CollectionFiles::below(QLatin1String(CollectionFiles::styleSheetRoot));
    const QVector<File> images = CollectionFiles::below(QLatin1String(CollectionFiles::imageRoot));
    QVERIFY(!styleSheets.isEmpty());
    m_files = images + styleSheets;

    m_rootBefore = rootEntries();
    m_rootLoaded = m_rootBefore;
    m_rootLoaded << QLatin1String(CollectionFiles::styleSheetRoot);
    if (!images.isEmpty())
        m_rootLoaded << QLatin1String(CollectionFiles::imageRoot);
    m_rootLoaded.sort();
    QVERIFY2(checkUnloaded().isEmpty(), qPrintable(checkUnloaded()));
}

QString tst_LoadCycles::checkLoaded(int cycle) const
{
    if (!PluginProbe::isMapped(m_plugin))
        return QStringLiteral("the library is not mapped while loaded");
    QStringList root = rootEntries();
    root.sort();
    if (root != m_rootLoaded)
        return QStringLiteral("the resource root lists %1 instead of %2").arg(pathList(root), pathList(m_rootLoaded));
    for (int i = 0; i < m_files.size(); ++i) {
        const File &file = m_files.at(i);
        const QResource resource(file.path);
        if (!resource.isValid())
            return file.path + QStringLiteral(" does not resolve");
        if (resource.size() != file.bytes.size())
            return file.path
                + QStringLiteral(" has %1 bytes instead of %2").arg(resource.size()).arg(file.bytes.size());
        if (i % slices == cycle % slices) {
            QFile reader(file.path);
            if (!reader.open(QIODevice::ReadOnly))
                return file.path + QStringLiteral(" cannot be opened");
            if (reader.readAll() != file.bytes)
                return file.path + QStringLiteral(" does not read back its source bytes");
        }
    }
    return QString();
}

QString tst_LoadCycles::checkUnloaded() const
{
    if (PluginProbe::isMapped(m_plugin))
        return QStringLiteral("the library is still mapped");
    if (PluginProbe::isLoadedByDynamicLoader(m_plugin))
        return QStringLiteral("the dynamic loader still holds the library");
    if (rootEntries() != m_rootBefore)
        return QStringLiteral("the resource root lists %1 instead of %2")
            .arg(pathList(rootEntries()), pathList(m_rootBefore));
    QStringList resolving;
    for (const File &file : m_files) {
        if (QFile::exists(file.path))
            resolving << file.path;
    }
    if (!resolving.isEmpty())
        return QStringLiteral("still resolving: ") + pathList(resolving);
    return QString();
}

QString tst_LoadCycles::useObject(Use use, QLibrary *library, QPluginLoader *loader) const
{
    switch (use) {
    case Use::LibraryOnly:
        return QString();
    case Use::HostLoader: {
        QPointer<QObject> object = loader->instance();
        clientframework::ISkinPlugin *skin = qobject_cast<clientframework::ISkinPlugin *>(object.data());
        if (!skin)
            return QStringLiteral("the plugin object is no skin plugin");
        if (skin->keys() != QStringList(QString::fromLatin1(skinKey)) || !skin->loadSkin(nullptr))
            return QStringLiteral("the skin plugin does not answer as the neutral skin");
        delete skin;
        if (!object.isNull())
            return QStringLiteral("deleting through the interface left the object alive");
        return QString();
    }
    case Use::ObjectReplaced: {
        const InstanceFunction instance = reinterpret_cast<InstanceFunction>(library->resolve("qt_plugin_instance"));
        if (!instance)
            return QStringLiteral("qt_plugin_instance is not exported");
        QPointer<QObject> first = instance();
        if (first.isNull() || instance() != first.data())
            return QStringLiteral("the holder does not return the living object");
        delete first.data();
        QPointer<QObject> second = instance();
        if (second.isNull() || instance() != second.data())
            return QStringLiteral("the holder does not follow a new object");
        delete second.data();
        return QString();
    }
    }
    return QStringLiteral("unknown use");
}

void tst_LoadCycles::thousandCyclesLeaveNothingBehind()
{
    int mappingsAfterWarmUp = 0;
    int descriptorsAfterWarmUp = 0;
    qint64 heapAfterWarmUp = 0;

    for (int cycle = 0; cycle < cycles; ++cycle) {
        const Use use = static_cast<Use>(cycle % 3);
        const QString where = QStringLiteral("cycle %1, %2: ").arg(cycle).arg(QLatin1String(useNames[cycle % 3]));
        {
            QLibrary library;
            QPluginLoader loader;
            if (use == Use::HostLoader) {
                loader.setFileName(m_plugin);
                // Qt's plugin loader pins the library unless its hints are cleared.
                loader.setLoadHints(QLibrary::LoadHints());
            } else {
                library.setFileName(m_plugin);
            }
            const bool loaded = use == Use::HostLoader ? loader.load() : library.load();
            QVERIFY2(loaded, qPrintable(where + library.errorString() + loader.errorString()));

            const QString loadedState = checkLoaded(cycle);
            QVERIFY2(loadedState.isEmpty(), qPrintable(where + loadedState));
            const QString objectState = useObject(use, &library, &loader);
            QVERIFY2(objectState.isEmpty(), qPrintable(where + objectState));
            // The collections belong to the library, not to the object.
            const QString afterObject = checkLoaded(cycle + 1);
            QVERIFY2(afterObject.isEmpty(), qPrintable(where + QStringLiteral("after the object: ") + afterObject));

            QVERIFY2(use == Use::HostLoader ? loader.unload() : library.unload(), qPrintable(where));
        }
        const QString unloadedState = checkUnloaded();
        QVERIFY2(unloadedState.isEmpty(), qPrintable(where + unloadedState));

        if (cycle + 1 == warmUpCycles) {
            mappingsAfterWarmUp = fileMappingCount();
            descriptorsAfterWarmUp = openDescriptorCount();
            heapAfterWarmUp = heapInUse();
        }
    }

    QVERIFY(mappingsAfterWarmUp > 0);
    QCOMPARE(fileMappingCount(), mappingsAfterWarmUp);
    QCOMPARE(openDescriptorCount(), descriptorsAfterWarmUp);
#ifdef SKIN_HEAP_IN_USE
    QVERIFY2(
        heapInUse() <= heapAfterWarmUp + heapSlack,
        qPrintable(
            QStringLiteral("%1 bytes in use after the warm-up, %2 at the end").arg(heapAfterWarmUp).arg(heapInUse())));
#else
    Q_UNUSED(heapAfterWarmUp);
#endif
}

QTEST_GUILESS_MAIN(tst_LoadCycles)
#include "tst_loadcycles.moc"

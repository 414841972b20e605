#ifndef SKINBENCH_BENCHCOMMON_H
#define SKINBENCH_BENCHCOMMON_H

#include <resourcestorage.h>

#include <QtCore/QByteArray>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstddef>
#include <string>

QT_BEGIN_NAMESPACE
class QObject;
class QPluginLoader;
class QResource;
QT_END_NAMESPACE

namespace clientframework {
struct ISkinPlugin;
}

namespace skinbench {

// Where the build put the libraries and files the benchmarks compare.
struct BenchPaths
{
    static QString skinPlugin();                    // the neutral skin as shipped
    static QString compressedSkinPlugin();          // the same, resources compressed by rcc's defaults
    static QString compressedAllSkinPlugin();       // every file compressed that shrinks
    static QString emptySkinPlugin();               // a skin plugin without resources
    static QString resourcesDir();                  // the source tree, a folder on disk (skinsourcetree.h)
    static QString sourceFile(const QString &path); // the file on disk of a resource path without ":/"
    static QString externalImages();                // images as an external binary resource file
    static QString externalStyleSheets();           // style sheets likewise
    static QString optipngDir();                    // our PNGs after optipng -o7; empty if not built
};

// The files of the skin, as resource paths without ":/" (on disk at
// BenchPaths::sourceFile()), in a fixed order.
struct SkinFiles
{
    QStringList styleSheets; // "OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/<Name>.qss", all 21
    QStringList images;      // "OxelGUIToolkit/<Family>/Images/<Family>/<file>", every image

    QStringList imagesWithSuffix(const QString &suffix) const;
};

// Lists the skin's files once by loading the skin and walking its resource
// trees; later calls return the same lists. Fails when the skin cannot be
// loaded or its trees and the folder on disk disagree.
bool initSkinFiles(QString *error);
const SkinFiles &skinFiles();

// A skin library loaded the way the host loads one: QPluginLoader with
// unloading allowed, the plugin object cast to ISkinPlugin, keys() and
// loadSkin() called. unload() deletes the object and unloads the library.
class LoadedSkin
{
public:
    LoadedSkin() = default;
    ~LoadedSkin();

    bool load(const QString &filePath, QString *error = nullptr);
    void unload();
    bool isLoaded() const { return m_loader != nullptr; }

private:
    LoadedSkin(const LoadedSkin &) = delete;
    LoadedSkin &operator=(const LoadedSkin &) = delete;

    QPluginLoader *m_loader = nullptr;
    QPointer<QObject> m_instance;
};

// The neutral skin kept loaded for benchmarks that need its resources
// rather than measure loading it. Benchmarks that measure loading release it
// first, so that every load they time really maps the library.
bool holdSkin(QString *error);
void releaseSkin();

using clientframework::isStoredPlain;

// Reads every byte once, so that a buffer is really in memory.
quint64 touchBytes(const char *data, std::size_t size);
inline quint64 touchBytes(const QByteArray &bytes)
{
    return touchBytes(bytes.constData(), std::size_t(bytes.size()));
}

qint64 fileSize(const QString &path);

// Resident memory of this process, in bytes; all -1 where unknown.
struct ResidentMemory
{
    qint64 total = -1;
    qint64 anonymous = -1; // heap and other private memory
    qint64 file = -1;      // pages of mapped files: libraries, mapped resources
};
ResidentMemory residentMemory();
// How much of one mapped file is resident in this process; -1 where unknown.
qint64 residentOfMappedFile(const QString &path);

// Text helpers for the summary tables.
std::string formatSeconds(double seconds);
std::string formatRatio(double ratio);
std::string formatBytes(qint64 bytes);

} // namespace skinbench

#endif

/*
 * Loads skin libraries, lists the files inside them, measures the memory of the process and
 * formats numbers for the summary tables. One LoadedSkin is shared through holdSkin() and
 * releaseSkin(), while initSkinFiles() uses a short-lived one of its own to walk the resources.
 * The shared skin and the file lists live in function-local statics, so state carries over from
 * one benchmark to the next. initSkinFiles() has to succeed before skinFiles() returns anything
 * but empty lists. Sizes that cannot be determined are -1, and the formatters turn negative values
 * into "n/a".
 */
#include "benchcommon.h"

#include "ISkinPlugin.h"
#include "stylesheetset.h"

#include <skinsourcetree.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPluginLoader>
#include <QtCore/QResource>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace skinbench {

// The paths are macros set by the build; QStringLiteral requires them to expand to string
// literals.
QString BenchPaths::skinPlugin()
{
    return QStringLiteral(SKIN_BENCH_PLUGIN);
}
QString BenchPaths::compressedSkinPlugin()
{
    return QStringLiteral(SKIN_BENCH_COMPRESSED_PLUGIN);
}
QString BenchPaths::compressedAllSkinPlugin()
{
    return QStringLiteral(SKIN_BENCH_COMPRESSED_ALL_PLUGIN);
}
QString BenchPaths::emptySkinPlugin()
{
    return QStringLiteral(SKIN_BENCH_EMPTY_PLUGIN);
}
QString BenchPaths::resourcesDir()
{
    return QStringLiteral(SKIN_BENCH_RESOURCES_DIR);
}
QString BenchPaths::sourceFile(const QString &path)
{
    return SkinSourceTree::filePath(resourcesDir(), path);
}
QString BenchPaths::externalImages()
{
    return QStringLiteral(SKIN_BENCH_EXTERNAL_IMAGES);
}
QString BenchPaths::externalStyleSheets()
{
    return QStringLiteral(SKIN_BENCH_EXTERNAL_SHEETS);
}
QString BenchPaths::optipngDir()
{
    return QStringLiteral(SKIN_BENCH_OPTIPNG_DIR);
}

QStringList SkinFiles::imagesWithSuffix(const QString &suffix) const
{
    QStringList result;
    for (const QString &image : images) {
        if (image.endsWith(suffix, Qt::CaseInsensitive))
            result.append(image);
    }
    return result;
}

// --- LoadedSkin

LoadedSkin::~LoadedSkin()
{
    unload();
}

// Replaces whatever was loaded before. After any failure the object is back in the unloaded state,
// and the reason is written if `error` is not null.
bool LoadedSkin::load(const QString &filePath, QString *error)
{
    unload();
    m_loader = new QPluginLoader(filePath);
    // As the host does: QPluginLoader would keep the library mapped for good.
    m_loader->setLoadHints(m_loader->loadHints() & ~QLibrary::PreventUnloadHint);
    QString failure;
    if (!m_loader->load()) {
        failure = m_loader->errorString();
    } else {
        m_instance = m_loader->instance();
        // The cast gives null both for an object without the interface and for a null instance, so
        // the two cases share the first message below. An empty keys() list counts as a refusal,
        // and loadSkin() is then not called.
        clientframework::ISkinPlugin *skin = qobject_cast<clientframework::ISkinPlugin *>(m_instance.data());
        if (!skin)
            failure = QStringLiteral("%1 has no skin interface").arg(filePath);
        else if (skin->keys().isEmpty() || !skin->loadSkin(nullptr))
            failure = QStringLiteral("%1 declined to load").arg(filePath);
    }
    if (failure.isEmpty())
        return true;
    if (error)
        *error = failure;
    unload();
    return false;
}

// Also cleans up after a load that failed halfway, and does nothing when called twice, because
// m_loader is null after the first call.
void LoadedSkin::unload()
{
    if (!m_loader)
        return;
    // The object goes first: its destructor is code inside the library and must not run once that
    // is unmapped. The QPointer reads as null if the object is already gone, and deleting null
    // does nothing.
    delete m_instance.data();
    if (m_loader->isLoaded())
        m_loader->unload();
    delete m_loader;
    m_loader = nullptr;
}

// --- the held skin

namespace {

LoadedSkin &heldSkin()
{
    static LoadedSkin skin;
    return skin;
}

SkinFiles &files()
{
    static SkinFiles f;
    return f;
}

} // namespace

// Calls are not counted: however many callers hold the skin, a single releaseSkin() unloads it, so
// each benchmark that needs the resources has to call this itself.
bool holdSkin(QString *error)
{
    if (heldSkin().isLoaded())
        return true;
    return heldSkin().load(BenchPaths::skinPlugin(), error);
}

void releaseSkin()
{
    heldSkin().unload();
}

const SkinFiles &skinFiles()
{
    return files();
}

// A non-empty image list marks the work as done. A failed run empties the lists again, so the next
// call starts over.
bool initSkinFiles(QString *error)
{
    SkinFiles &f = files();
    if (!f.images.isEmpty())
        return true;
    LoadedSkin skin;
    if (!skin.load(BenchPaths::skinPlugin(), error))
        return false;

    for (const QString &name : clientframework::StyleSheetSet::skinFileNames())
        f.styleSheets.append(SkinSourceTree::styleSheetPath() + QLatin1Char('/') + name);

    QDirIterator it(QStringLiteral(":/OxelGUIToolkit"), QDir::Files, QDirIterator::Subdirectories);
    // mid(2) cuts the ":/" off, so ":/OxelGUIToolkit/a.png" is stored as "OxelGUIToolkit/a.png",
    // the form that sourceFile() takes.
    while (it.hasNext())
        f.images.append(it.next().mid(2));
    // QDirIterator promises no order, so sorting is what keeps the list the same from run to run.
    f.images.sort();

    QStringList problems;
    // Checks each path in the resources and then on disk, and reports the first place where it is
    // missing. This must happen before the unload below, since the ":/" paths disappear with the
    // library.
    for (const QString &path : f.styleSheets + f.images) {
        if (!QFileInfo(QStringLiteral(":/") + path).isFile())
            problems.append(QStringLiteral(":/") + path);
        else if (!QFileInfo(BenchPaths::sourceFile(path)).isFile())
            problems.append(BenchPaths::sourceFile(path));
    }
    skin.unload();
    if (f.images.isEmpty())
        problems.append(QStringLiteral("no images under :/OxelGUIToolkit"));
    if (!problems.isEmpty()) {
        if (error)
            *error = QStringLiteral("missing files: ") + problems.join(QStringLiteral(", "));
        f = SkinFiles();
        return false;
    }
    return true;
}

// Adds eight bytes at a time and the rest singly: 19 bytes are two words and three single bytes.
// The sum may wrap around and depends on the byte order, so it is no checksum; returning it gives
// the caller a value that depends on the reads.
quint64 touchBytes(const char *data, std::size_t size)
{
    quint64 sum = 0;
    std::size_t i = 0;
    for (; i + sizeof(quint64) <= size; i += sizeof(quint64)) {
        quint64 word;
        // memcpy because `data` may not be aligned for a 64-bit read.
        std::memcpy(&word, data + i, sizeof word);
        sum += word;
    }
    for (; i < size; ++i)
        sum += static_cast<unsigned char>(data[i]);
    return sum;
}

// Gives -1 for a missing path or a directory, which keeps them apart from an empty file with size
// 0.
qint64 fileSize(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

ResidentMemory residentMemory()
{
    ResidentMemory memory;
#if defined(Q_OS_LINUX)
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return memory;
    // Lines such as "VmRSS:     12345 kB".
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray key = line.left(colon);
        QByteArray value = line.mid(colon + 1).trimmed();
        if (value.endsWith(" kB"))
            value.chop(3);
        // The kernel's kB are units of 1024 bytes, so "12345 kB" becomes 12641280. Fields whose
        // key does not appear stay at -1.
        const qint64 bytes = value.trimmed().toLongLong() * 1024;
        if (key == "VmRSS")
            memory.total = bytes;
        else if (key == "RssAnon")
            memory.anonymous = bytes;
        else if (key == "RssFile")
            memory.file = bytes;
    }
#endif
    return memory;
}

// Adds up the resident part of each mapping of the file, as a library is usually mapped in several
// pieces. A file that exists but is not mapped gives 0, not -1.
qint64 residentOfMappedFile(const QString &path)
{
#if defined(Q_OS_LINUX)
    // smaps shows paths with symbolic links resolved, so the path must be resolved too before
    // comparing. The result is empty if the file does not exist.
    const QByteArray canonical = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (canonical.isEmpty() || !smaps.open(QIODevice::ReadOnly))
        return -1;
    // Each mapping: a header line ending in the path, then "Key: value kB"
    // lines. Read line by line into a fixed buffer: the whole text is large,
    // and allocating it would itself show up in the next measurement.
    qint64 resident = 0;
    bool inFile = false;
    char buffer[4096];
    for (;;) {
        // readLine() stores at most 4095 bytes and a terminating zero, which is what lets
        // strncmp() and strtoll() work on the buffer below.
        const qint64 length = smaps.readLine(buffer, sizeof buffer);
        if (length <= 0)
            break;
        const char *end = buffer + length;
        while (end > buffer && (end[-1] == '\n' || end[-1] == '\r'))
            --end;
        const std::size_t size = std::size_t(end - buffer);
        const char *colon = static_cast<const char *>(std::memchr(buffer, ':', size));
        const char *dash = static_cast<const char *>(std::memchr(buffer, '-', size));
        // A header starts with an address range such as "7f00-7f10", so its dash comes before any
        // colon, while in "Rss: 12 kB" the colon comes first.
        if (!colon || (dash && dash < colon)) {
            const std::size_t n = std::size_t(canonical.size());
            // The path must end the line and follow a space; otherwise "/lib/a.so" would also
            // match "/opt/lib/a.so". Testing size > n first keeps the index from going below zero.
            // The flag then holds until the next header.
            inFile = size > n && buffer[size - n - 1] == ' ' && std::memcmp(end - n, canonical.constData(), n) == 0;
        } else if (inFile && std::strncmp(buffer, "Rss:", 4) == 0) {
            resident += std::strtoll(buffer + 4, nullptr, 10) * 1024;
        }
    }
    return resident;
#else
    Q_UNUSED(path);
    return -1;
#endif
}

// Picks the unit by size: 0.0025 gives "2.50 ms". The negated comparison also catches NaN, for
// which a plain `seconds < 0` would be false.
std::string formatSeconds(double seconds)
{
    char text[64];
    if (!(seconds >= 0))
        return "n/a";
    if (seconds >= 1)
        std::snprintf(text, sizeof text, "%.2f s", seconds);
    else if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else if (seconds >= 1e-6)
        std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    else
        std::snprintf(text, sizeof text, "%.0f ns", seconds * 1e9);
    return text;
}

// Ratios from ten up get one decimal, smaller ones two: "12.3x" but "1.50x". Negative values, NaN
// and infinity become "n/a".
std::string formatRatio(double ratio)
{
    if (!(ratio >= 0) || std::isinf(ratio))
        return "n/a";
    char text[32];
    std::snprintf(text, sizeof text, ratio >= 10 ? "%.1fx" : "%.2fx", ratio);
    return text;
}

// Units are powers of 1024, so 1536 gives "1.5 KiB"; below 1024 the exact count is printed.
std::string formatBytes(qint64 bytes)
{
    if (bytes < 0)
        return "n/a";
    char text[64];
    if (bytes >= 1024 * 1024)
        std::snprintf(text, sizeof text, "%.1f MiB", bytes / (1024.0 * 1024.0));
    else if (bytes >= 1024)
        std::snprintf(text, sizeof text, "%.1f KiB", bytes / 1024.0);
    else
        std::snprintf(text, sizeof text, "%lld B", static_cast<long long>(bytes));
    return text;
}

} // namespace skinbench

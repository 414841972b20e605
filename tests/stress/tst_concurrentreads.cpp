// Eight threads read every file of both collections at once while the library
// is loaded, the ways a host and its widgets read them (whole files, files from
// the middle, the constant data in place, directory listings), and use the one
// plugin object at the same time. Every read must give the bytes of the source
// file; built with ThreadSanitizer the run must end without a report.

#include "skinnames.h"
#include "ISkinPlugin.h"
#include "collectionfiles.h"
#include "pluginprobe.h"

#include <QtCore/QDir>
#include <QtCore/QLibrary>
#include <QtCore/QMap>
#include <QtCore/QResource>
#include <QtTest/QtTest>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

using CollectionFiles::File;

namespace {

const int threadCount = 8;
const int rounds = 12;
const int maxErrorsPerThread = 20;

const char *const skinKey = SkinNames::neutral.key;
const char interfaceId[] = "com.ISkinPlugin/1.1";

typedef QObject *(*InstanceFunction)();
typedef const char *(*MetadataFunction)();

// Everything the readers share; written before they start, only read after.
struct Expected
{
    QVector<File> files;
    QMap<QString, QStringList> listings; // resource directory -> sorted entries
    InstanceFunction instance = nullptr;
    MetadataFunction metadata = nullptr;
    const char *metadataBlock = nullptr;
    QObject *object = nullptr;
    void *interfacePart = nullptr;
};

struct Outcome
{
    QStringList errors;
};

QStringList sortedEntries(const QString &dir)
{
    QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    entries.sort();
    return entries;
}

// Directory listings of the source tree, keyed by the resource path they
// must have in the collection.
void addListings(const QString &root, QMap<QString, QStringList> *listings)
{
    const QString top = CollectionFiles::sourceDir(root);
    if (!QFileInfo(top).isDir())
        return;
    QStringList dirs(top);
    QDirIterator it(top, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        dirs << it.next();
    for (const QString &dir : dirs)
        listings->insert(SkinSourceTree::resourcePath(CollectionFiles::sourceTree(), dir), sortedEntries(dir));
}

// Reads one file in the way the number picks; empty when it gives the bytes.
QString readBack(const File &file, int way)
{
    switch (way) {
    case 0: {
        QFile reader(file.path);
        if (!reader.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot open ") + file.path;
        if (reader.readAll() != file.bytes)
            return file.path + QStringLiteral(": whole read differs");
        return QString();
    }
    case 1: {
        const QResource resource(file.path);
        if (!resource.isValid())
            return file.path + QStringLiteral(" does not resolve");
        if (resource.size() != file.bytes.size())
            return file.path + QStringLiteral(": stored size differs");
        if (file.bytes.isEmpty())
            return QString();
        // Stored uncompressed: the data in place are the file's bytes.
        if (!resource.data() || std::memcmp(resource.data(), file.bytes.constData(), size_t(file.bytes.size())) != 0)
            return file.path + QStringLiteral(": data in place differ");
        return QString();
    }
    default: {
        QFile reader(file.path);
        const qint64 middle = file.bytes.size() / 2;
        if (!reader.open(QIODevice::ReadOnly) || !reader.seek(middle))
            return QStringLiteral("cannot seek in ") + file.path;
        if (reader.readAll() != file.bytes.mid(int(middle)))
            return file.path + QStringLiteral(": read from the middle differs");
        return QString();
    }
    }
}

QString checkPluginObject(const Expected &expected)
{
    if (expected.instance() != expected.object)
        return QStringLiteral("qt_plugin_instance returned another object");
    if (expected.metadata() != expected.metadataBlock)
        return QStringLiteral("qt_plugin_query_metadata moved");
    void *interfacePart = expected.object->qt_metacast(interfaceId);
    if (interfacePart != expected.interfacePart)
        return QStringLiteral("the interface cast gave another address");
    clientframework::ISkinPlugin *skin = static_cast<clientframework::ISkinPlugin *>(interfacePart);
    if (skin->keys() != QStringList(QString::fromLatin1(skinKey)))
        return QStringLiteral("keys() gave another list");
    if (!skin->loadSkin(nullptr))
        return QStringLiteral("loadSkin refused");
    return QString();
}

void reader(const Expected &expected, int index, std::atomic<int> *arrived, Outcome *outcome)
{
    // Start together, so that the threads really overlap.
    arrived->fetch_add(1);
    while (arrived->load() < threadCount)
        std::this_thread::yield();

    const int count = expected.files.size();
    const int offset = index * count / threadCount;
    const auto fail = [outcome](const QString &error) {
        if (!error.isEmpty() && outcome->errors.size() < maxErrorsPerThread)
            outcome->errors << error;
    };
    for (int round = 0; round < rounds; ++round) {
        for (int step = 0; step < count; ++step) {
            // Half the threads walk forwards, half backwards, each from
            // another place.
            const int i = index % 2 ? (offset + count - 1 - step) % count : (offset + step) % count;
            fail(readBack(expected.files.at(i), (i + index + round) % 3));
        }
        for (auto it = expected.listings.constBegin(); it != expected.listings.constEnd(); ++it) {
            if (sortedEntries(it.key()) != it.value())
                fail(it.key() + QStringLiteral(" lists other entries"));
        }
        fail(checkPluginObject(expected));
    }
}

} // namespace

class tst_ConcurrentReads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void eightThreadsReadEveryFile();

private:
    QLibrary m_library;
    Expected m_expected;
};

void tst_ConcurrentReads::initTestCase()
{
    const QString images = QLatin1String(CollectionFiles::imageRoot);
    const QString styleSheets = QLatin1String(CollectionFiles::styleSheetRoot);
    m_expected.files = CollectionFiles::below(images) + CollectionFiles::below(styleSheets);
    addListings(images, &m_expected.listings);
    addListings(styleSheets, &m_expected.listings);
    QVERIFY(m_expected.listings.contains(QStringLiteral(":/") + styleSheets));
    QVERIFY(!m_expected.files.isEmpty());

    m_library.setFileName(PluginProbe::pluginFile());
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
    m_expected.instance = reinterpret_cast<InstanceFunction>(m_library.resolve("qt_plugin_instance"));
    m_expected.metadata = reinterpret_cast<MetadataFunction>(m_library.resolve("qt_plugin_query_metadata"));
    QVERIFY(m_expected.instance && m_expected.metadata);
    // The holder is filled from one thread before the readers share it.
    m_expected.object = m_expected.instance();
    QVERIFY(m_expected.object);
    m_expected.interfacePart = qobject_cast<clientframework::ISkinPlugin *>(m_expected.object);
    QVERIFY(m_expected.interfacePart);
    m_expected.metadataBlock = m_expected.metadata();
}

void tst_ConcurrentReads::cleanupTestCase()
{
    delete m_expected.object;
    QVERIFY(m_library.unload());
    QVERIFY(!PluginProbe::isMapped(PluginProbe::pluginFile()));
}

void tst_ConcurrentReads::eightThreadsReadEveryFile()
{
    std::atomic<int> arrived(0);
    std::vector<Outcome> outcomes(threadCount);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back(reader, std::cref(m_expected), i, &arrived, &outcomes[size_t(i)]);
    for (std::thread &thread : threads)
        thread.join();

    QStringList errors;
    for (int i = 0; i < threadCount; ++i) {
        for (const QString &error : outcomes[size_t(i)].errors)
            errors << QStringLiteral("thread %1: %2").arg(i).arg(error);
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_ConcurrentReads)
#include "tst_concurrentreads.moc"

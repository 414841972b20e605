// The plugin library as a host loads it: exports, metadata, the load, cast,
// use, delete and unload cycle, and what remains in the process afterwards.

#include "skinnames.h"
#include "ISkinPlugin.h"
#include "pluginprobe.h"

#include <skinsourcetree.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QPluginLoader>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <algorithm>

namespace {

const char *const skinKey = SkinNames::neutral.key;
const char styleSheetPath[] = ":/OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/Button.qss";
const char imageRoot[] = ":/OxelGUIToolkit";
const char styleSheetRoot[] = ":/OxelGUIToolKit";

// Whether this process can start others at all: under user-mode emulation
// (qemu-i386 on a kernel that runs no 32-bit programs) every child of a Qt
// process crashes before it runs.
bool canStartProcesses()
{
    QProcess process;
    process.start(QStringLiteral("/bin/sh"), QStringList() << QStringLiteral("-c") << QStringLiteral("exit 0"));
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

#define SKIP_UNLESS_PROCESSES_START()                                                                                  \
    if (!canStartProcesses())                                                                                          \
    QSKIP("this process cannot start others here (a child of it crashes at once: user-mode emulation)")

// The lines a program prints; false, with its error output in *lines, when
// it could not be run or failed.
bool run(const QString &program, const QStringList &arguments, QStringList *lines)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *lines = QStringList() << QStringLiteral("%1 failed: %2 %3")
                                      .arg(program, process.errorString(),
                                           QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    *lines = QString::fromLocal8Bit(process.readAllStandardOutput())
                 .split(QLatin1Char('\n'))
                 .filter(QRegExp(QStringLiteral("\\S")));
    return true;
}

// Resource paths of every file under skins/neutral/, as the collections hold them.
QStringList everyResourcePath()
{
    QStringList paths;
    for (const QString &path : SkinSourceTree::resourceFiles(QString::fromLocal8Bit(SKIN_RESOURCES_DIR)))
        paths << QStringLiteral(":/") + path;
    return paths;
}

bool collectionsResolve()
{
    return QFileInfo(QLatin1String(imageRoot)).isDir() || QFileInfo(QLatin1String(styleSheetRoot)).isDir()
        || QFile::exists(QLatin1String(styleSheetPath));
}

} // namespace

class tst_PluginLibrary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void exportsOnlyTheEntryPoints();
    void canBeUnmapped();
    void metadataIsReadWithoutLoading();
    void metadataBlockCarriesTheMarker();
    void hostCycleLoadsAndUnloadsCompletely();
    void installLeavesAMappedOldCopyIntact();
    void cleanup();
};

void tst_PluginLibrary::initTestCase()
{
    QVERIFY2(QFile::exists(PluginProbe::pluginFile()), qPrintable(PluginProbe::pluginFile()));
    QVERIFY(!PluginProbe::isMapped(PluginProbe::pluginFile()));
    QVERIFY(!collectionsResolve());
}

void tst_PluginLibrary::cleanup()
{
    // Every test leaves the library unloaded for the next one.
    QVERIFY(!PluginProbe::isMapped(PluginProbe::pluginFile()));
}

void tst_PluginLibrary::exportsOnlyTheEntryPoints()
{
#ifndef Q_OS_LINUX
    QSKIP("Reads the ELF dynamic symbol table");
#endif
    SKIP_UNLESS_PROCESSES_START();
    QStringList lines;
    QVERIFY2(run(QStringLiteral("nm"),
                 QStringList() << QStringLiteral("-D") << QStringLiteral("--defined-only") << PluginProbe::pluginFile(),
                 &lines),
             qPrintable(lines.join(QLatin1Char('\n'))));
    QSet<QString> defined;
    for (const QString &line : lines) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        QVERIFY2(fields.size() == 3, qPrintable(line));
        defined.insert(fields.at(2));
    }
    QCOMPARE(defined,
             QSet<QString>() << QStringLiteral("qt_plugin_query_metadata") << QStringLiteral("qt_plugin_instance"));
}

void tst_PluginLibrary::canBeUnmapped()
{
#ifndef Q_OS_LINUX
    QSKIP("Reads ELF tables");
#endif
    // A GNU unique symbol or the NODELETE flag would keep the library mapped
    // after every unload.
    SKIP_UNLESS_PROCESSES_START();
    QStringList symbols;
    QVERIFY2(run(QStringLiteral("nm"), QStringList() << QStringLiteral("-D") << PluginProbe::pluginFile(), &symbols),
             qPrintable(symbols.join(QLatin1Char('\n'))));
    QVERIFY(!symbols.isEmpty());
    for (const QString &line : symbols)
        QVERIFY2(!line.contains(QLatin1String(" u ")), qPrintable(line));
    QStringList dynamic;
    QVERIFY2(
        run(QStringLiteral("readelf"), QStringList() << QStringLiteral("-d") << PluginProbe::pluginFile(), &dynamic),
        qPrintable(dynamic.join(QLatin1Char('\n'))));
    QVERIFY(!dynamic.isEmpty());
    for (const QString &line : dynamic)
        QVERIFY2(!line.contains(QLatin1String("NODELETE")), qPrintable(line));
}

void tst_PluginLibrary::metadataIsReadWithoutLoading()
{
    QPluginLoader loader(PluginProbe::pluginFile());
    const QJsonObject metaData = loader.metaData();

    QCOMPARE(metaData.value(QLatin1String("IID")).toString(), QString::fromLatin1(skinKey));
    QCOMPARE(metaData.value(QLatin1String("className")).toString(), QString::fromLatin1(SkinNames::neutral.className));
    // The block records the Qt version of the build; Qt 5.15 keeps only major
    // and minor.
    const int version = metaData.value(QLatin1String("version")).toInt();
    QCOMPARE(version >> 8, QT_VERSION >> 8);
    QVERIFY(metaData.value(QLatin1String("debug")).isBool());
    QCOMPARE(metaData.value(QLatin1String("debug")).toBool(), false);
    // No metadata of our own. Qt 5.13's moc and later leave an empty
    // MetaData object out of the block; older ones write it.
    const QJsonValue extra = metaData.value(QLatin1String("MetaData"));
#if QT_VERSION >= QT_VERSION_CHECK(5, 13, 0)
    QVERIFY(extra.isUndefined() || extra.isObject());
#else
    QVERIFY(extra.isObject());
#endif
    QVERIFY(extra.toObject().isEmpty());

    QSet<QString> keys;
    for (const QString &key : metaData.keys())
        keys.insert(key);
    QSet<QString> expected = QSet<QString>()
        << QStringLiteral("IID") << QStringLiteral("className") << QStringLiteral("version") << QStringLiteral("debug");
    if (!extra.isUndefined())
        expected << QStringLiteral("MetaData");
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    // Qt 5.15's loader adds the architecture requirements of the build.
    keys.remove(QStringLiteral("archreq"));
#endif
    QCOMPARE(keys, expected);

    QVERIFY(!loader.isLoaded());
    QVERIFY(!PluginProbe::isMapped(PluginProbe::pluginFile()));
    QVERIFY(!PluginProbe::isLoadedByDynamicLoader(PluginProbe::pluginFile()));
    QVERIFY(!collectionsResolve());
}

void tst_PluginLibrary::metadataBlockCarriesTheMarker()
{
    QFile file(PluginProbe::pluginFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Qt 5.15's moc writes CBOR behind "QTMETADATA !"; older Qt wrote binary
    // JSON behind "QTMETADATA  ". Either way a loader finds it by scanning.
#if QT_VERSION >= QT_VERSION_CHECK(5, 13, 0)
    const QByteArray marker("QTMETADATA !");
#else
    const QByteArray marker("QTMETADATA  ");
#endif
    const int at = bytes.indexOf(marker);
    QVERIFY(at >= 0);
    QCOMPARE(bytes.indexOf(marker, at + 1), -1);
    QVERIFY(bytes.indexOf(QByteArray(skinKey), at) > at);
}

void tst_PluginLibrary::hostCycleLoadsAndUnloadsCompletely()
{
    const QString file = PluginProbe::pluginFile();
    for (int cycle = 0; cycle < 2; ++cycle) {
        QPluginLoader loader(file);
        // QPluginLoader pins plugins in memory unless told otherwise.
        loader.setLoadHints(QLibrary::LoadHints());
        QVERIFY2(loader.load(), qPrintable(loader.errorString()));
        QVERIFY(PluginProbe::isMapped(file));
        QVERIFY(QFile::exists(QLatin1String(styleSheetPath)));
        QVERIFY(QFileInfo(QLatin1String(imageRoot)).isDir());

        const QStringList paths = everyResourcePath();
        QVERIFY(!paths.isEmpty());
        for (const QString &path : paths)
            QVERIFY2(QFile::exists(path), qPrintable(path));

        QPointer<QObject> object = loader.instance();
        QVERIFY(object);
        clientframework::ISkinPlugin *skin = qobject_cast<clientframework::ISkinPlugin *>(object.data());
        QVERIFY(skin);
        QCOMPARE(skin->keys(), QStringList(QString::fromLatin1(skinKey)));
        QVERIFY(skin->loadSkin(nullptr));

        delete skin;
        QVERIFY(object.isNull());
        // The collections belong to the library, not to the object.
        QVERIFY(QFile::exists(QLatin1String(styleSheetPath)));

        QVERIFY(loader.unload());
        QVERIFY(!QFile::exists(QLatin1String(styleSheetPath)));
        QVERIFY(!collectionsResolve());
        for (const QString &path : paths)
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        QVERIFY(!PluginProbe::isMapped(file));
        QVERIFY(!PluginProbe::isLoadedByDynamicLoader(file));
    }
}

void tst_PluginLibrary::installLeavesAMappedOldCopyIntact()
{
#ifndef Q_OS_UNIX
    QSKIP("Runs CMake's install step, which lives on the build machine");
#else
    SKIP_UNLESS_PROCESSES_START();
    QFile builtFile(PluginProbe::pluginFile());
    QVERIFY(builtFile.open(QIODevice::ReadOnly));
    const QByteArray built = builtFile.readAll();

    // An older library of the same size at the place of installation, mapped
    // as a running host maps the library it loaded.
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QString dir = prefix.path() + QStringLiteral("/plugins/skins/") + QLatin1String(SkinNames::neutral.name);
    const QString installed = dir + QLatin1Char('/') + QFileInfo(builtFile).fileName();
    QByteArray old = built;
    std::reverse(old.begin(), old.end());
    QVERIFY(old != built);
    QVERIFY(QDir().mkpath(dir));
    QFile oldFile(installed);
    QVERIFY(oldFile.open(QIODevice::WriteOnly) && oldFile.write(old) == old.size());
    oldFile.close();
    QVERIFY(oldFile.open(QIODevice::ReadOnly));
    const uchar *mapping = oldFile.map(0, old.size());
    QVERIFY(mapping);

    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QString::fromLocal8Bit(SKIN_CMAKE_COMMAND),
                  QStringList() << QStringLiteral("--install") << QString::fromLocal8Bit(SKIN_PLUGIN_BUILD_DIR)
                                << QStringLiteral("--prefix") << prefix.path());
    QVERIFY(install.waitForFinished(60000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, install.readAll().constData());

    // The mapping still reads the old bytes; the path names the new file, and
    // nothing else is left beside it.
    QVERIFY(QByteArray::fromRawData(reinterpret_cast<const char *>(mapping), old.size()) == old);
    QFile newFile(installed);
    QVERIFY(newFile.open(QIODevice::ReadOnly));
    QVERIFY(newFile.readAll() == built);
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList(QFileInfo(builtFile).fileName()));
#endif
}

QTEST_GUILESS_MAIN(tst_PluginLibrary)
#include "tst_pluginlibrary.moc"

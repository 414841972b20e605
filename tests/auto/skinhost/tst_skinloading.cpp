// Loading a skin library, talking to its plugin object, refusing libraries
// that are not the skin they claim to be, and unloading them for good.

#include "plugintree.h"

#include "ISkinPlugin.h"
#include "skinloader.h"
#ifdef SKINHOST_WITH_WIDGETS
#include "skinhost.h"
#endif

#include <QtCore/QScopeGuard>
#include <QtTest/QtTest>

#include <atomic>
#include <thread>

#if defined(Q_OS_LINUX)
#include <dlfcn.h>
#elif defined(Q_OS_WIN)
#include <QtCore/qt_windows.h>
#endif

using namespace clientframework;

// QFETCH and addColumn carry SkinError::Code inside a QVariant, which needs this declaration. It
// has to stand at global scope, outside any namespace, so the type is spelled out in full.
Q_DECLARE_METATYPE(clientframework::SkinError::Code)

namespace {

// Resource directory that exists only while the fixture skin's resources are registered, so
// looking it up shows whether an unload left them behind.
const char fixtureRoot[] = ":/FixtureSkin";

QString fixture(const char *path)
{
    return QString::fromLocal8Bit(path);
}

// Scans a tree holding only `library` and returns its one candidate.
SkinCandidate candidateFor(PluginTree &tree, const QString &library)
{
    tree.addCopy(QStringLiteral("skin"), library);
    const SkinScan scan = scanPluginTree(tree.path());
    // value(0) gives a default-constructed candidate when the scan finds nothing, where at(0)
    // would assert. A test therefore sees a failed scan in its own checks on the candidate.
    return scan.candidates.value(0);
}

#if defined(Q_OS_LINUX) || defined(Q_OS_WIN)
#define SKIN_CAN_HOLD_LIBRARY
// Loads the library once more behind Qt's back, straight from the system's
// dynamic loader.
void *holdLibrary(const QString &file)
{
#ifdef Q_OS_WIN
    // Kept in a named variable because utf16() points into it and must stay valid during the call.
    const QString native = QDir::toNativeSeparators(file);
    return LoadLibraryW(reinterpret_cast<const wchar_t *>(native.utf16()));
#else
    // Opening a file that is already mapped returns the same handle and raises its reference
    // count, so the library stays in the process until a matching dlclose(). The result is null on
    // failure.
    return dlopen(QFile::encodeName(file).constData(), RTLD_NOW);
#endif
}

// Undoes exactly one holdLibrary(). Callers pass a non-null handle, and pass it once, since a
// second release would drop a reference somebody else owns.
void releaseLibrary(void *holder)
{
#ifdef Q_OS_WIN
    FreeLibrary(static_cast<HMODULE>(holder));
#else
    dlclose(holder);
#endif
}
#endif

} // namespace

// All tests run in one process, so a library or resource root left over from one would distort the
// next. Each builds its own PluginTree and loader and gives back what it loaded before it ends.
class tst_SkinLoading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsTalksToAndUnloadsASkin();
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once per
    // row, so the two names must stay in step.
    void refusedLibraryIsUnloadedAgain_data();
    void refusedLibraryIsUnloadedAgain();
    void fileChangedAfterScanIsNotLoaded_data();
    void fileChangedAfterScanIsNotLoaded();
    void secondSkinWaitsForTheFirst();
    void unloadNoticesALibraryThatStaysMapped_data();
    void unloadNoticesALibraryThatStaysMapped();
    void hostLoadsByKeyAndNeedsAWidgetApplication();
    void discoveryOnAnotherThreadDoesNotPin();
};

void tst_SkinLoading::loadsTalksToAndUnloadsASkin()
{
    PluginTree tree;
    const SkinCandidate candidate = candidateFor(tree, fixture(FIXTURE_SKIN));
    QVERIFY2(candidate.isUsable(), qPrintable(candidate.error.errorString()));
    // Baseline for the checks below: if the root existed before any load, finding it later would
    // prove nothing.
    QVERIFY(!QFileInfo::exists(QLatin1String(fixtureRoot)));

    // Twice: an unload that left anything behind would spoil the reload.
    for (int round = 0; round < 2; ++round) {
        SkinLoader loader;
        QObject host;
        const SkinError loaded = loader.load(candidate, &host);
        QVERIFY2(!loaded.isError(), qPrintable(loaded.errorString()));
        QVERIFY(loader.isLoaded());
        QVERIFY(loader.skin());
        // The host starts without this property, so a value here shows that it was set on this
        // very object during load().
        QCOMPARE(host.property("loadedSkin").toString(), QStringLiteral("FixtureSkin"));
        QCOMPARE(loader.info().keys, QStringList(QStringLiteral("FixtureSkin")));
        QCOMPARE(loader.info().candidate.filePath, candidate.filePath);
        QCOMPARE(loader.info().resourceRoots, QStringList(QLatin1String(fixtureRoot)));
        QVERIFY(QFileInfo::exists(QStringLiteral(":/FixtureSkin/probe.qss")));
#ifdef Q_OS_LINUX
        // Shows that isMapped() can return true for this path. Without it, the negative check
        // after unload() would also pass if the function never found anything.
        QVERIFY(SkinLoader::isMapped(candidate.filePath));
#endif

        const SkinError unloaded = loader.unload();
        QVERIFY2(!unloaded.isError(), qPrintable(unloaded.errorString()));
        QVERIFY(!loader.isLoaded());
        QVERIFY(!loader.skin());
        QVERIFY(!SkinLoader::isMapped(candidate.filePath));
        QVERIFY(!QFileInfo::exists(QLatin1String(fixtureRoot)));
        // The about page keeps what was loaded.
        QCOMPARE(loader.info().keys, QStringList(QStringLiteral("FixtureSkin")));

        // A second unload() is reported as an error and not passed over as a success.
        QCOMPARE(loader.unload().code(), SkinError::NotLoaded);
    }
}

void tst_SkinLoading::refusedLibraryIsUnloadedAgain_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<SkinError::Code>("code");
    QTest::addColumn<QString>("detail"); // the message must carry it

    QTest::newRow("no skin interface") << fixture(FIXTURE_NO_INTERFACE) << SkinError::NoSkinInterface
                                       << QStringLiteral(ISkinPlugin_iid);
    QTest::newRow("keys name another skin")
        << fixture(FIXTURE_MISMATCHED_KEYS) << SkinError::KeyMismatch << QStringLiteral("SomeOtherName");
    QTest::newRow("skin declines") << fixture(FIXTURE_DECLINING_SKIN) << SkinError::SkinDeclined
                                   << QStringLiteral("DecliningSkin");
    QTest::newRow("debug build") << fixture(FIXTURE_DEBUG_SKIN) << SkinError::DebugBuild
                                 << QStringLiteral("debug build");
#ifdef FIXTURE_NULL_INSTANCE
    // Qt itself only says "Unknown error" here.
    QTest::newRow("no plugin object") << fixture(FIXTURE_NULL_INSTANCE) << SkinError::LoadFailed
                                      << QStringLiteral("qt_plugin_instance() gave no object");
#endif
}

void tst_SkinLoading::refusedLibraryIsUnloadedAgain()
{
    QFETCH(QString, library);
    QFETCH(SkinError::Code, code);
    QFETCH(QString, detail);

    PluginTree tree;
    const SkinCandidate candidate = candidateFor(tree, library);
    // Only asks that the scan found the library. isUsable() is not required, so a row holds
    // whether the problem is first noticed by the scan or by load().
    QVERIFY(!candidate.skinKey.isEmpty());

    SkinLoader loader;
    const SkinError error = loader.load(candidate);
    QCOMPARE(error.code(), code);
    QVERIFY2(error.errorString().contains(detail), qPrintable(error.errorString()));
    // A refusal must leave the same state as a clean unload: no skin object, no mapping and no
    // resource root.
    QVERIFY(!loader.isLoaded());
    QVERIFY(!loader.skin());
    QVERIFY(!SkinLoader::isMapped(candidate.filePath));
    QVERIFY(!QFileInfo::exists(QLatin1String(fixtureRoot)));
}

void tst_SkinLoading::fileChangedAfterScanIsNotLoaded_data()
{
    QTest::addColumn<qint64>("keepBytes"); // -1: the file is removed
    QTest::addColumn<SkinError::Code>("code");
    QTest::newRow("truncated") << qint64(8192) << SkinError::TruncatedLibrary;
    QTest::newRow("removed") << qint64(-1) << SkinError::FileUnreadable;
}

void tst_SkinLoading::fileChangedAfterScanIsNotLoaded()
{
    QFETCH(qint64, keepBytes);
    QFETCH(SkinError::Code, code);

    PluginTree tree;
    const SkinCandidate candidate = candidateFor(tree, fixture(FIXTURE_SKIN));
    QVERIFY(candidate.isUsable());
    QFile file(candidate.filePath);
    // resize() works on the closed file by name. With 8192 the copy is cut to its first 8192
    // bytes, with -1 it is removed. The fixture must be larger than 8192 bytes, because resize()
    // would otherwise pad it with zeros instead of truncating it.
    QVERIFY(keepBytes < 0 ? file.remove() : file.resize(keepBytes));

    SkinLoader loader;
    const SkinError error = loader.load(candidate);
    QCOMPARE(error.code(), code);
    QVERIFY2(error.errorString().contains(candidate.filePath), qPrintable(error.errorString()));
    QVERIFY(!loader.isLoaded());
}

void tst_SkinLoading::secondSkinWaitsForTheFirst()
{
    PluginTree tree;
    tree.addCopy(QStringLiteral("a"), fixture(FIXTURE_SKIN));
    tree.addCopy(QStringLiteral("b"), fixture(FIXTURE_OTHER_SKIN));
    const SkinScan scan = scanPluginTree(tree.path());
    // The checks below rely on the order too: the copy under "a" must come first, since candidate
    // 0 is expected to answer with the key FixtureSkin.
    QCOMPARE(scan.candidates.size(), 2);

    SkinLoader loader;
    QVERIFY(!loader.load(scan.candidates.at(0)).isError());
    const SkinError second = loader.load(scan.candidates.at(1));
    QCOMPARE(second.code(), SkinError::AlreadyLoaded);
    // The first skin is untouched and the second never mapped.
    QVERIFY(loader.skin());
    // Calls into the plugin, which shows that its code is still usable and not merely that the
    // pointer is non-null.
    QCOMPARE(loader.skin()->keys(), QStringList(QStringLiteral("FixtureSkin")));
    QVERIFY(!SkinLoader::isMapped(scan.candidates.at(1).filePath));
    QVERIFY(!loader.unload().isError());
}

void tst_SkinLoading::unloadNoticesALibraryThatStaysMapped_data()
{
    QTest::addColumn<bool>("behindQtsBack");
    QTest::addColumn<QString>("reason");
    // Qt's unload() succeeds, yet nothing is unmapped.
    QTest::newRow("held by the system's loader") << true << QString();
    // Qt's unload() fails without a reason of its own.
    QTest::newRow("held by another QPluginLoader")
        << false << QStringLiteral("(another QPluginLoader or QLibrary in this process still has it loaded)");
}

void tst_SkinLoading::unloadNoticesALibraryThatStaysMapped()
{
    QFETCH(bool, behindQtsBack);
    QFETCH(QString, reason);
#ifndef SKIN_CAN_HOLD_LIBRARY
    if (behindQtsBack)
        QSKIP("Needs the system's dynamic loader to hold the library behind Qt's back");
#endif
    PluginTree tree;
    const SkinCandidate candidate = candidateFor(tree, fixture(FIXTURE_SKIN));
    SkinLoader loader;
    QVERIFY(!loader.load(candidate).isError());

    void *holder = nullptr;
    // Constructing it with a path loads nothing yet; only load() below makes it a second user of
    // the library.
    QPluginLoader otherLoader(candidate.filePath);
    // Let go even when a check fails, or the next tests find it loaded.
    const auto letGo = qScopeGuard([&] {
#ifdef SKIN_CAN_HOLD_LIBRARY
        // The guard captures holder by reference, so it sees the handle assigned after the guard
        // was created, and null once the test has released it.
        if (holder)
            releaseLibrary(holder);
#endif
        if (otherLoader.isLoaded())
            otherLoader.unload();
    });
    if (behindQtsBack) {
#ifdef SKIN_CAN_HOLD_LIBRARY
        holder = holdLibrary(candidate.filePath);
        QVERIFY(holder);
#endif
    } else {
        QVERIFY(otherLoader.load());
    }
    // The loader reports the leftover but still lets go of its own share: isLoaded() is false
    // afterwards, and the library goes away as soon as the other holder releases it.
    const SkinError error = loader.unload();
    QCOMPARE(error.code(), SkinError::StillMapped);
    QVERIFY2(error.errorString().contains(candidate.filePath), qPrintable(error.errorString()));
    QVERIFY2(error.errorString().contains(QLatin1String(fixtureRoot)), qPrintable(error.errorString()));
    QVERIFY2(error.errorString().contains(reason), qPrintable(error.errorString()));
    QVERIFY2(!error.errorString().contains(QLatin1String("Unknown error")), qPrintable(error.errorString()));
    QVERIFY(!loader.isLoaded());

#ifdef SKIN_CAN_HOLD_LIBRARY
    if (holder)
        releaseLibrary(holder);
    // Keeps the scope guard, which also runs on success, from releasing the handle a second time.
    holder = nullptr;
#endif
    // With the loader's share already gone this is the last user, so here Qt's unload() succeeds
    // and really unmaps the file. The guard then finds otherLoader not loaded and does nothing.
    if (!behindQtsBack)
        QVERIFY(otherLoader.unload());
    QVERIFY(!SkinLoader::isMapped(candidate.filePath));
    QVERIFY(!QFileInfo::exists(QLatin1String(fixtureRoot)));
}

void tst_SkinLoading::hostLoadsByKeyAndNeedsAWidgetApplication()
{
#ifndef SKINHOST_WITH_WIDGETS
    QSKIP("The host's widget part is not in this build");
#else
    PluginTree tree;
    tree.addCopy(QStringLiteral("fixture"), fixture(FIXTURE_SKIN));
    SkinHost host(tree.path());
    host.styleSheets() = StyleSheetSet(QLatin1String(fixtureRoot));
    // The skin is not loaded yet, so the root does not exist; setting the order has to work
    // without looking for the files.
    QVERIFY(!host.styleSheets().setOrder(QStringList(QStringLiteral("probe.qss"))).isError());

    // Neither a skin nor a widget application is present here, and the missing skin is what gets
    // reported. Once the skin is loaded, the same call gives NoApplication.
    QCOMPARE(host.applyToApplication().code(), SkinError::NotLoaded);
    QCOMPARE(host.loadSkin(QStringLiteral("NoSuchSkin")).code(), SkinError::KeyNotFound);
    QVERIFY(!host.loader().isLoaded());

    const SkinError loaded = host.loadSkin(QStringLiteral("FixtureSkin"));
    QVERIFY2(!loaded.isError(), qPrintable(loaded.errorString()));
    // This process has a QCoreApplication only.
    QCOMPARE(host.applyToApplication().code(), SkinError::NoApplication);
    // The failed apply must not count as applied, so there is nothing to take back and the skin
    // can be unloaded directly.
    QCOMPARE(host.unapply().code(), SkinError::NotApplied);
    QVERIFY(!host.unloadSkin().isError());
    QVERIFY(!QFileInfo::exists(QLatin1String(fixtureRoot)));
#endif
}

void tst_SkinLoading::discoveryOnAnotherThreadDoesNotPin()
{
    // A scan reading the metadata of the very file being loaded must not
    // touch what the loader set up for it: the load hints that let it go.
    PluginTree tree;
    const SkinCandidate candidate = candidateFor(tree, fixture(FIXTURE_SKIN));
    QVERIFY(candidate.isUsable());

    std::atomic<bool> stop(false);
    std::atomic<int> scans(0);
    // The thread uses tree, stop and scans by reference, so it must be joined before they go out
    // of scope.
    std::thread scanner([&] {
        while (!stop) {
            if (scanPluginTree(tree.path()).candidates.value(0).isUsable())
                ++scans;
        }
    });
    // A failing QVERIFY returns from the function, and destroying a thread that is still joinable
    // terminates the process. Errors are therefore collected here, end the loop, and are checked
    // only after join().
    QString failure;
    for (int cycle = 0; cycle < 1000 && failure.isEmpty(); ++cycle) {
        SkinLoader loader;
        SkinError error = loader.load(candidate);
        // Unloads only after a successful load, so the message keeps the error of the step that
        // failed first.
        if (!error.isError())
            error = loader.unload();
        if (error.isError())
            failure = QStringLiteral("cycle %1: %2").arg(cycle).arg(error.errorString());
    }
    // Must come before join(), as the scanner loops until it sees the flag.
    stop = true;
    scanner.join();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // At least one scan must have found the usable library; otherwise the cycles ran without any
    // concurrent reading and prove nothing.
    QVERIFY(scans > 0);
    QVERIFY(!SkinLoader::isMapped(candidate.filePath));
}

// Creates a QCoreApplication and no widget application, which the NoApplication check above
// depends on.
QTEST_GUILESS_MAIN(tst_SkinLoading)
#include "tst_skinloading.moc"

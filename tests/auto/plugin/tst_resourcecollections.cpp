// The two resource collections: what resolves while the library is loaded,
// that it is exactly the source tree, stored as plain bytes, and that nothing
// resolves before loading or after unloading.

#include "pluginprobe.h"

#include <skinsourcetree.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QLibrary>
#include <QtCore/QLocale>
#include <QtCore/QResource>
#include <QtTest/QtTest>

namespace {

// Compares the resources that the loaded library registers with Qt against the source tree they
// are built from. initTestCase() lists the source files once into m_sourceFiles and loads the
// library, which stays loaded for the tests that follow; they look up ":/" paths and compare them
// with files on disk. filesBelow() and entriesOf() sort their results, so that listings from the
// two file systems can be compared directly.
const char imageRoot[] = "OxelGUIToolkit";
// Differs from the image root only in the K, which is enough because resource paths are
// case-sensitive. The sheets' directory below contains both spellings.
const char styleSheetRoot[] = "OxelGUIToolKit";
const char styleSheetDir[] = ":/OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/";

// Relative paths of every file below a directory, recursively, sorted.
QStringList filesBelow(const QString &dir)
{
    QStringList files;
    // Hidden files are included, so a stray dot file in the source tree counts as a difference.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    files.sort();
    return files;
}

QStringList entriesOf(const QString &dir)
{
    // Unlike filesBelow(), this stays on one level and lists folders as well.
    QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    entries.sort();
    return entries;
}

QString sourceTree()
{
    return QString::fromLocal8Bit(SKIN_RESOURCES_DIR);
}

// The source file of a resource path given without ":/".
QString sourcePath(const QString &relative)
{
    return SkinSourceTree::filePath(sourceTree(), relative);
}

} // namespace

class tst_ResourceCollections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void collectionsMirrorTheSourceTree_data();
    void collectionsMirrorTheSourceTree();
    void filesAreStoredPlain();
    void rootsListTheirTopLevel();
    void imagesAreRegisteredFirst();
    void rootCaseSelectsTheCollection_data();
    void rootCaseSelectsTheCollection();
    void emptyStyleSheetExists();
    void filesAreFoundInAnyLocale();
    // Qt Test runs slots in the order declared; this one leaves the library unloaded, so tests
    // that need it loaded must stand above.
    void nothingResolvesAfterUnload();

private:
    QLibrary *m_library = nullptr;
    // Resource paths without ":/", starting with one of the two roots.
    QStringList m_sourceFiles;
};

void tst_ResourceCollections::initTestCase()
{
    m_sourceFiles = SkinSourceTree::resourceFiles(sourceTree());
    QVERIFY(!m_sourceFiles.isEmpty());
    // Nothing may resolve yet; otherwise later hits could come from resources in the test program
    // instead of the library.
    QVERIFY(!QFile::exists(QStringLiteral(":/") + m_sourceFiles.first()));

    m_library = new QLibrary(PluginProbe::pluginFile(), this);
    QVERIFY2(m_library->load(), qPrintable(m_library->errorString()));
    QVERIFY(PluginProbe::isMapped(PluginProbe::pluginFile()));
}

void tst_ResourceCollections::cleanupTestCase()
{
    // Normally unloaded already by the last test; still loaded when a single other test is run or
    // the last one failed early.
    if (m_library->isLoaded())
        m_library->unload();
}

void tst_ResourceCollections::collectionsMirrorTheSourceTree_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("root");
    QTest::newRow("images") << QStringLiteral("images") << QString::fromLatin1(imageRoot);
    QTest::newRow("style sheets") << QStringLiteral("stylesheets") << QString::fromLatin1(styleSheetRoot);
}

void tst_ResourceCollections::collectionsMirrorTheSourceTree()
{
    QFETCH(QString, folder);
    QFETCH(QString, root);
    // Each collection has a folder of its own holding just its root.
    QCOMPARE(entriesOf(sourceTree() + QLatin1Char('/') + folder), QStringList(root));

    // Whatever lies under skins/neutral/<folder> must be in the collection and
    // nothing else: a file added without updating the description fails here.
    const QStringList inSource = filesBelow(sourcePath(root));
    const QStringList inCollection = filesBelow(QStringLiteral(":/") + root);
    QCOMPARE(inCollection, inSource);

    for (const QString &relative : inSource) {
        QFile source(sourcePath(root + QLatin1Char('/') + relative));
        QFile resource(QStringLiteral(":/") + root + QLatin1Char('/') + relative);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QVERIFY2(resource.open(QIODevice::ReadOnly), qPrintable(resource.fileName()));
        // Read without text translation, so line endings count too. QVERIFY2 names the file where
        // QCOMPARE would print its bytes.
        QVERIFY2(resource.readAll() == source.readAll(), qPrintable(relative));
    }
}

void tst_ResourceCollections::filesAreStoredPlain()
{
    for (const QString &relative : m_sourceFiles) {
        const QString path = QStringLiteral(":/") + relative;
        QResource resource(path);
        QVERIFY2(resource.isValid(), qPrintable(path));
#if QT_VERSION >= QT_VERSION_CHECK(5, 13, 0)
        // compressionAlgorithm() took the place of isCompressed() in Qt 5.13, hence the two
        // branches.
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
#else
        QVERIFY(!resource.isCompressed());
#endif
        // Format version 2 records each file's modification time.
        const QDateTime sourceTime = QFileInfo(sourcePath(relative)).lastModified();
        // Compared to the millisecond, so touching a source file after the build fails here until
        // the library is rebuilt.
        QCOMPARE(resource.lastModified().toMSecsSinceEpoch(), sourceTime.toMSecsSinceEpoch());
    }
}

void tst_ResourceCollections::rootsListTheirTopLevel()
{
    QCOMPARE(entriesOf(QStringLiteral(":/OxelGUIToolKit")), QStringList(QStringLiteral("Qss")));
    QCOMPARE(entriesOf(QStringLiteral(":/OxelGUIToolkit")), entriesOf(sourcePath(QString::fromLatin1(imageRoot))));
    // A fixed count: adding or removing a sheet means changing it here as well.
    QCOMPARE(entriesOf(QString::fromLatin1(styleSheetDir)).size(), 21);
}

void tst_ResourceCollections::imagesAreRegisteredFirst()
{
    // Qt lists the resource root's entries collection by collection, in the
    // order of registration; the style sheets name the images, so the images
    // come first. (Unsorted: a sorted listing would hide the order.)
    const QStringList root =
        QDir(QStringLiteral(":/")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
    const int images = root.indexOf(QLatin1String(imageRoot));
    const int styleSheets = root.indexOf(QLatin1String(styleSheetRoot));
    // indexOf() gives -1 for a missing root. If that were the images, the order check below would
    // still pass, so presence is tested first.
    QVERIFY2(images >= 0 && styleSheets >= 0, qPrintable(root.join(QLatin1String(", "))));
    QVERIFY2(images < styleSheets, qPrintable(root.join(QLatin1String(", "))));
}

void tst_ResourceCollections::rootCaseSelectsTheCollection_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("exists");
    QTest::newRow("sheet under its root") << QStringLiteral(":/OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/Tree.qss") << true;
    // The same path with a small k in its first folder, so it names the root of the image
    // collection.
    QTest::newRow("sheet under the image root")
        << QStringLiteral(":/OxelGUIToolkit/Qss/Qss/OxelGUIToolkit/Tree.qss") << false;
    QTest::newRow("sheet name in other case")
        << QStringLiteral(":/OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/tree.qss") << false;
    QTest::newRow("Qss directory under the image root") << QStringLiteral(":/OxelGUIToolkit/Qss") << false;
}

void tst_ResourceCollections::rootCaseSelectsTheCollection()
{
    QFETCH(QString, path);
    QFETCH(bool, exists);
    QCOMPARE(QFileInfo(path).exists(), exists);

    // Every image is absent under the style sheet root, and the reverse.
    for (const QString &relative : m_sourceFiles) {
        QString swapped = relative;
        // Replaces just the leading folder, because a sheet's path holds an inner OxelGUIToolkit
        // that must stay: OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/Tree.qss becomes
        // OxelGUIToolkit/Qss/Qss/OxelGUIToolkit/Tree.qss.
        if (swapped.startsWith(QLatin1String(imageRoot)))
            swapped.replace(0, int(qstrlen(imageRoot)), QLatin1String(styleSheetRoot));
        else
            swapped.replace(0, int(qstrlen(styleSheetRoot)), QLatin1String(imageRoot));
        QVERIFY2(!QFile::exists(QStringLiteral(":/") + swapped), qPrintable(swapped));
    }
}

void tst_ResourceCollections::emptyStyleSheetExists()
{
    const QFileInfo info(QString::fromLatin1(styleSheetDir) + QStringLiteral("BaseCentralWidget.qss"));
    // Tested before the size because size() is 0 for a missing file too, so the size alone would
    // prove nothing.
    QVERIFY(info.exists());
    QCOMPARE(info.size(), qint64(0));
}

void tst_ResourceCollections::filesAreFoundInAnyLocale()
{
    const QLocale previous;
    for (const char *name : {"de_DE", "zh_CN", "ar_EG"}) {
        const QLocale locale{QLatin1String(name)};
        // QFile takes no locale and looks resources up under the default one, so the default is
        // changed too; the old one is put back after the loop.
        QLocale::setDefault(locale);
        for (const QString &relative : m_sourceFiles) {
            QVERIFY2(QResource(QStringLiteral(":/") + relative, locale).isValid(), qPrintable(relative));
            QVERIFY(QFile::exists(QStringLiteral(":/") + relative));
        }
    }
    QLocale::setDefault(previous);
}

void tst_ResourceCollections::nothingResolvesAfterUnload()
{
    QVERIFY(m_library->unload());
    QVERIFY(!PluginProbe::isMapped(PluginProbe::pluginFile()));
    QVERIFY(!PluginProbe::isLoadedByDynamicLoader(PluginProbe::pluginFile()));
    for (const QString &relative : m_sourceFiles)
        QVERIFY2(!QFile::exists(QStringLiteral(":/") + relative), qPrintable(relative));
    QVERIFY(!QFileInfo(QStringLiteral(":/OxelGUIToolkit")).exists());
    QVERIFY(!QFileInfo(QStringLiteral(":/OxelGUIToolKit")).exists());

    // A second load brings both collections back.
    QVERIFY(m_library->load());
    for (const QString &relative : m_sourceFiles)
        QVERIFY2(QFile::exists(QStringLiteral(":/") + relative), qPrintable(relative));
    // Unloaded again, so cleanupTestCase() finds nothing left to do.
    QVERIFY(m_library->unload());
}

QTEST_GUILESS_MAIN(tst_ResourceCollections)
#include "tst_resourcecollections.moc"

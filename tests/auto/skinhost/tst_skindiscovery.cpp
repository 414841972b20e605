// Finding skin plugins in a plug-in tree from their metadata alone, choosing
// one by key, and the reasons a file cannot be a skin.

#include "plugintree.h"

#include "libraryfile.h"
#include "skindiscovery.h"
#include "skinloader.h"

#include <QtTest/QtTest>

using namespace clientframework;

Q_DECLARE_METATYPE(clientframework::SkinError::Code)

namespace {

QString fixture(const char *path)
{
    return QString::fromLocal8Bit(path);
}

qint64 sizeOf(const QString &file)
{
    return QFileInfo(file).size();
}

} // namespace

class tst_SkinDiscovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scanReadsMetadataWithoutLoading();
    void unusableTreeIsReported_data();
    void unusableTreeIsReported();
    void unusableFileIsReported_data();
    void unusableFileIsReported();
    void selectionByKey_data();
    void selectionByKey();
    void keyProvidedTwiceIsAmbiguous();
    void treeWithoutSkinsHasNoKeys();
    void windowsLibraryStructure_data();
    void windowsLibraryStructure();
};

void tst_SkinDiscovery::scanReadsMetadataWithoutLoading()
{
    PluginTree tree;
    QVERIFY(tree.isValid());
    const QString skin = tree.addCopy(QStringLiteral("fixture"), fixture(FIXTURE_SKIN));
    const QString other = tree.addCopy(QStringLiteral("other"), fixture(FIXTURE_OTHER_SKIN));
    QVERIFY(!skin.isEmpty() && !other.isEmpty());
    // Files without a library name are not candidates.
    tree.addFile(QStringLiteral("fixture"), QStringLiteral("README.txt"), "not a skin");

    const SkinScan scan = scanPluginTree(tree.path());
    QVERIFY2(!scan.error.isError(), qPrintable(scan.error.errorString()));
    QCOMPARE(scan.candidates.size(), 2);

    const SkinCandidate &first = scan.candidates.at(0);
    QVERIFY2(first.isUsable(), qPrintable(first.error.errorString()));
    QCOMPARE(first.filePath, skin);
    QCOMPARE(first.directoryName, QStringLiteral("fixture"));
    QCOMPARE(first.skinKey, QStringLiteral("FixtureSkin"));
    QCOMPARE(first.className, QStringLiteral("CFixtureSkin"));
    QCOMPARE(first.qtVersion >> 8, QT_VERSION >> 8);
    QVERIFY(!first.debugBuild);
    QCOMPARE(first.metaData.value(QStringLiteral("displayName")).toString(),
             QStringLiteral("Fixture skin"));
    QCOMPARE(scan.candidates.at(1).skinKey, QStringLiteral("OtherFixtureSkin"));

    // Nothing ran: the library is not mapped and its resources do not resolve.
    QVERIFY(!SkinLoader::isMapped(skin));
    QVERIFY(!SkinLoader::isMapped(other));
    QVERIFY(!QFileInfo::exists(QStringLiteral(":/FixtureSkin")));
}

void tst_SkinDiscovery::unusableTreeIsReported_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("missing") << QStringLiteral("no/such/tree");
    QTest::newRow("a file") << QStringLiteral("skins/file.txt");
    QTest::newRow("no skins directory") << QStringLiteral("empty");
}

void tst_SkinDiscovery::unusableTreeIsReported()
{
    QFETCH(QString, relativePath);
    PluginTree base;
    base.addFile(QString(), QStringLiteral("file.txt"), "text");
    QDir(base.path()).mkpath(QStringLiteral("empty"));
    const QString treePath = base.path() + QLatin1Char('/') + relativePath;

    const SkinScan scan = scanPluginTree(treePath);
    QCOMPARE(scan.error.code(), SkinError::PluginTreeNotFound);
    QVERIFY2(scan.error.errorString().contains(QDir::cleanPath(treePath).section(QLatin1Char('/'), -1)),
             qPrintable(scan.error.errorString()));
    QVERIFY(scan.candidates.isEmpty());
    // Selecting from it gives the same reason, not "key not found".
    QCOMPARE(scan.select(QStringLiteral("FixtureSkin"), nullptr).code(), SkinError::PluginTreeNotFound);
}

void tst_SkinDiscovery::unusableFileIsReported_data()
{
    QTest::addColumn<QString>("source");      // library to copy, or empty
    QTest::addColumn<qint64>("keepBytes");     // bytes of the copy kept, -1 all
    QTest::addColumn<QByteArray>("contents");  // used when there is no source
    QTest::addColumn<SkinError::Code>("code");

    const QString skin = fixture(FIXTURE_SKIN);
    QTest::newRow("empty file") << QString() << qint64(-1) << QByteArray() << SkinError::NotALibrary;
    QTest::newRow("text file") << QString() << qint64(-1)
                               << QByteArray("QLabel { color: red; }\n") << SkinError::NotALibrary;
    QTest::newRow("library without plugin metadata") << fixture(FIXTURE_PLAIN_LIBRARY) << qint64(-1)
                                                     << QByteArray() << SkinError::NotAQtPlugin;
    QTest::newRow("debug build") << fixture(FIXTURE_DEBUG_SKIN) << qint64(-1) << QByteArray()
                                 << SkinError::DebugBuild;
    QTest::newRow("truncated to half") << skin << sizeOf(skin) / 2 << QByteArray()
                                       << SkinError::TruncatedLibrary;
    QTest::newRow("last byte missing") << skin << sizeOf(skin) - 1 << QByteArray()
                                       << SkinError::TruncatedLibrary;
    QTest::newRow("header only") << skin << qint64(64) << QByteArray() << SkinError::TruncatedLibrary;
    QTest::newRow("magic only") << skin << qint64(4) << QByteArray() << SkinError::TruncatedLibrary;
}

void tst_SkinDiscovery::unusableFileIsReported()
{
    QFETCH(QString, source);
    QFETCH(qint64, keepBytes);
    QFETCH(QByteArray, contents);
    QFETCH(SkinError::Code, code);

    PluginTree tree;
    const QString file = source.isEmpty()
        ? tree.addFile(QStringLiteral("bad"), PluginTree::libraryName(QStringLiteral("bad")), contents)
        : tree.addCopy(QStringLiteral("bad"), source, keepBytes);
    QVERIFY(!file.isEmpty());

    const SkinScan scan = scanPluginTree(tree.path());
    QVERIFY(!scan.error.isError());
    QCOMPARE(scan.candidates.size(), 1);
    const SkinCandidate &candidate = scan.candidates.first();
    QCOMPARE(candidate.error.code(), code);
    QVERIFY(!candidate.isUsable());
    QVERIFY2(candidate.error.errorString().contains(file), qPrintable(candidate.error.errorString()));
    QVERIFY(!SkinLoader::isMapped(file));
}

void tst_SkinDiscovery::selectionByKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<SkinError::Code>("code");
    QTest::addColumn<QString>("directory"); // of the selected candidate

    QTest::newRow("first skin") << QStringLiteral("FixtureSkin") << SkinError::NoError << QStringLiteral("a");
    QTest::newRow("second skin") << QStringLiteral("OtherFixtureSkin") << SkinError::NoError << QStringLiteral("b");
    QTest::newRow("key in other case") << QStringLiteral("fixtureskin") << SkinError::KeyNotFound << QString();
    QTest::newRow("unknown key") << QStringLiteral("NeutralSkin") << SkinError::KeyNotFound << QString();
    QTest::newRow("empty key") << QString() << SkinError::KeyNotFound << QString();
    // A match that cannot be used says why rather than "not found".
    QTest::newRow("debug skin") << QStringLiteral("DebugFixtureSkin") << SkinError::DebugBuild << QString();
}

void tst_SkinDiscovery::selectionByKey()
{
    QFETCH(QString, key);
    QFETCH(SkinError::Code, code);
    QFETCH(QString, directory);

    PluginTree tree;
    tree.addCopy(QStringLiteral("a"), fixture(FIXTURE_SKIN));
    tree.addCopy(QStringLiteral("b"), fixture(FIXTURE_OTHER_SKIN));
    tree.addCopy(QStringLiteral("c"), fixture(FIXTURE_DEBUG_SKIN));
    tree.addCopy(QStringLiteral("d"), fixture(FIXTURE_PLAIN_LIBRARY));
    const SkinScan scan = scanPluginTree(tree.path());

    SkinCandidate selected;
    const SkinError error = scan.select(key, &selected);
    QCOMPARE(error.code(), code);
    if (code == SkinError::NoError) {
        QCOMPARE(selected.directoryName, directory);
        QCOMPARE(selected.skinKey, key);
    } else if (code == SkinError::KeyNotFound) {
        // The message names what is there, usable skins only.
        QVERIFY2(error.errorString().contains(QStringLiteral("FixtureSkin, OtherFixtureSkin")),
                 qPrintable(error.errorString()));
        QVERIFY(!error.errorString().contains(QStringLiteral("DebugFixtureSkin")));
    }
}

void tst_SkinDiscovery::keyProvidedTwiceIsAmbiguous()
{
    PluginTree tree;
    const QString one = tree.addCopy(QStringLiteral("one"), fixture(FIXTURE_SKIN));
    const QString two = tree.addCopy(QStringLiteral("two"), fixture(FIXTURE_SKIN));
    const SkinError error = scanPluginTree(tree.path()).select(QStringLiteral("FixtureSkin"), nullptr);
    QCOMPARE(error.code(), SkinError::AmbiguousKey);
    QVERIFY(error.errorString().contains(one));
    QVERIFY(error.errorString().contains(two));
}

void tst_SkinDiscovery::treeWithoutSkinsHasNoKeys()
{
    PluginTree tree;
    QDir().mkpath(tree.skinDirectory(QStringLiteral("empty")));
    const SkinScan scan = scanPluginTree(tree.path());
    QVERIFY(!scan.error.isError());
    QVERIFY(scan.candidates.isEmpty());
    const SkinError error = scan.select(QStringLiteral("FixtureSkin"), nullptr);
    QCOMPARE(error.code(), SkinError::KeyNotFound);
    QVERIFY2(error.errorString().contains(QStringLiteral("no usable skin")), qPrintable(error.errorString()));
}

namespace {

// A minimal PE image: DOS header, "PE\0\0", COFF header, no optional header,
// one section of `rawSize` bytes at `rawOffset`.
QByteArray portableExecutable(bool dll, quint32 rawOffset, quint32 rawSize, int fileSize)
{
    QByteArray image(fileSize, '\0');
    auto put = [&image](int at, quint32 value, int width) {
        for (int i = 0; i < width && at + i < image.size(); ++i)
            image[at + i] = char((value >> (8 * i)) & 0xff);
    };
    put(0, 'M' | 'Z' << 8, 2);
    put(0x3c, 0x40, 4);           // PE header offset
    put(0x40, 0x00004550, 4);     // "PE\0\0"
    put(0x44 + 2, 1, 2);          // one section
    put(0x44 + 16, 0, 2);         // no optional header
    put(0x44 + 18, dll ? 0x2002 : 0x0002, 2);
    const int section = 0x44 + 20;
    put(section + 16, rawSize, 4);
    put(section + 20, rawOffset, 4);
    return image;
}

} // namespace

void tst_SkinDiscovery::windowsLibraryStructure_data()
{
    // The skin ships as a Windows DLL; its checks run on every build system.
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("format");
    QTest::addColumn<SkinError::Code>("code");
    const int pe = int(LibraryFormat::PortableExecutable);
    QTest::newRow("complete dll") << portableExecutable(true, 0x200, 0x100, 0x300) << pe << SkinError::NoError;
    QTest::newRow("section past the end") << portableExecutable(true, 0x200, 0x100, 0x2ff) << pe
                                          << SkinError::TruncatedLibrary;
    QTest::newRow("cut inside the headers") << portableExecutable(true, 0x200, 0x100, 0x50) << pe
                                            << SkinError::TruncatedLibrary;
    QTest::newRow("program, not a dll") << portableExecutable(false, 0x200, 0x100, 0x300) << pe
                                        << SkinError::NotALibrary;
    QTest::newRow("dll where ELF is needed") << portableExecutable(true, 0x200, 0x100, 0x300)
                                             << int(LibraryFormat::Elf) << SkinError::NotALibrary;
}

void tst_SkinDiscovery::windowsLibraryStructure()
{
    QFETCH(QByteArray, image);
    QFETCH(int, format);
    QFETCH(SkinError::Code, code);
    const SkinError error = inspectLibraryImage(reinterpret_cast<const uchar *>(image.constData()),
                                                image.size(), LibraryFormat(format),
                                                QStringLiteral("skin.dll"));
    QCOMPARE(error.code(), code);
    QCOMPARE(error.errorString().contains(QStringLiteral("skin.dll")), code != SkinError::NoError);
}

QTEST_GUILESS_MAIN(tst_SkinDiscovery)
#include "tst_skindiscovery.moc"

// The library check skin-check runs without loading a library: on the
// Linux build, on crafted broken copies of it, on PE32 DLLs written here the
// way MSVC lays them out with Qt 5.9's binary JSON metadata, on the rcc
// formats of Qt 5.9 to 5.15 and, when the Windows build made one, on the
// MinGW DLL.

#include "craftedlibrary.h"

#include <libraryfilecheck.h>
#include <pluginmetadata.h>
#include <rcccollection.h>
#include <skinsourcetree.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

using namespace SkinBinary;

namespace {

// Runs the library check on files whose faults are known and tests that the right step reports
// them. initTestCase() reads the built library and its two rcc files into members; the data
// functions, which Qt Test calls after it, alter copies of those bytes or supply parts from which
// Crafted::peDll() builds a DLL. check() writes the bytes to a temporary file and returns the
// report of checkLibraryFile(), and failedWith() searches it. The tests of bare collections skip
// the file and hand their bytes straight to readRccCollection().
QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable file and an empty one look alike to the caller, which has to test for
    // emptiness where it matters.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList failed(const FileCheckReport &report)
{
    QStringList lines;
    for (const FileCheckStep &step : report.steps) {
        // Steps with another outcome are left out. One line holds the step's name, a colon, its
        // detail and then its items, so the items can be searched as well.
        if (step.outcome == FileCheckStep::Failed)
            lines << step.name + QStringLiteral(": ") + step.detail + QLatin1Char(' ')
                    + step.items.join(QLatin1Char(' '));
    }
    return lines;
}

// The step `name` failed and its text holds `phrase`.
bool failedWith(const FileCheckReport &report, const QString &name, const QString &phrase)
{
    for (const QString &line : failed(report)) {
        // The colon is part of the prefix, so a step whose name merely begins with `name` does not
        // match. Name and phrase must be found in the same step.
        if (line.startsWith(name + QLatin1Char(':')) && line.contains(phrase))
            return true;
    }
    return false;
}

} // namespace

class LibraryFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void builtLibraryPasses();
    void brokenCopies_data();
    void brokenCopies();
    void qt59MetadataBlock();
    void fieldDll_data();
    void fieldDll();
    void rccFormats_data();
    void rccFormats();
    void damagedCollections_data();
    void damagedCollections();
    void comparedWithAnotherBuild();
    void skinCheckOnDll();
    void windowsBuild();

private:
    // Empty host arguments leave the choice of host to the checker. The texts expected below show
    // the result: a DLL is then judged for a Qt 5.9 host with MSVC, the Linux build for the Qt it
    // was built with.
    FileCheckReport check(const QByteArray &bytes, const QString &fileName, const QString &compareWith = QString(),
                          const QString &hostQt = QString(), const QString &hostToolchain = QString());
    QByteArray fieldConstants(const QByteArray &metadata, const QByteArray &sheets) const;

    // check() overwrites files of the same name, so a path into this directory holds the latest
    // bytes written under that name.
    QTemporaryDir m_dir;
    QByteArray m_library;
    QByteArray m_sheets, m_images;
    // The library's .qtmetadata section, reused as the metadata of a crafted DLL that a Qt 5.9
    // host must refuse.
    QByteArray m_cborBlock;
};

void LibraryFileTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_library = readFile(QStringLiteral(SKIN_LIBRARY));
    m_sheets = readFile(QStringLiteral(SKIN_RCC_DIR "/stylesheets.rcc"));
    m_images = readFile(QStringLiteral(SKIN_RCC_DIR "/images.rcc"));
    // readFile() reports no error, so a wrong path shows up here and not as odd failures later.
    QVERIFY(!m_library.isEmpty() && !m_sheets.isEmpty() && !m_images.isEmpty());
    const clientframework::LibrarySection section = clientframework::findLibrarySection(
        reinterpret_cast<const uchar *>(m_library.constData()), m_library.size(), clientframework::LibraryFormat::Elf,
        ".qtmetadata");
    QVERIFY(section.found);
    m_cborBlock = m_library.mid(int(section.offset), int(section.size));
    // The exclamation mark tells CBOR metadata from the older binary JSON, whose marker ends in
    // two blanks.
    QVERIFY(m_cborBlock.startsWith("QTMETADATA !"));
}

FileCheckReport LibraryFileTest::check(const QByteArray &bytes, const QString &fileName, const QString &compareWith,
                                       const QString &hostQt, const QString &hostToolchain)
{
    const QString path = m_dir.filePath(fileName);
    QFile file(path);
    // QVERIFY cannot be used here: it expands to a plain return, and this function returns a
    // report. A failed write therefore ends the program.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    // Closing flushes QFile's buffer; without it the checker could read a file that is still
    // incomplete.
    file.close();
    FileCheckOptions options;
    options.library = path;
    options.compareWith = compareWith;
    options.hostQt = hostQt;
    options.hostToolchain = hostToolchain;
    return checkLibraryFile(options);
}

void LibraryFileTest::builtLibraryPasses()
{
    const FileCheckReport report = check(m_library, QStringLiteral("libOxelGUIToolKitNeutralSkin.so"),
                                         QStringLiteral(SKIN_RESOURCES_DIR));
    QVERIFY2(report.failures() == 0, qPrintable(failed(report).join(QLatin1Char('\n'))));
    QCOMPARE(report.layout.exports,
             QStringList() << QStringLiteral("qt_plugin_instance") << QStringLiteral("qt_plugin_query_metadata"));
    QVERIFY(report.layout.imports.contains(QStringLiteral("libQt5Core.so.5")));
    QCOMPARE(report.metadataFormat, QStringLiteral("CBOR"));
    QCOMPARE(report.metadata.value(QStringLiteral("IID")).toString(), QStringLiteral("OxelGUIToolKitNeutralSkin"));
    // The patch number is left out, because CBOR metadata records major and minor alone: Qt 5.15
    // gives 5 * 65536 + 15 * 256 = 331520.
    QCOMPARE(report.metadata.value(QStringLiteral("version")).toInt(),
             (QT_VERSION_MAJOR << 16) | (QT_VERSION_MINOR << 8));
    // Tested before the pointers are dereferenced below; a missing collection then fails the test
    // instead of crashing it.
    QVERIFY(report.collection(QStringLiteral("OxelGUIToolKit")));
    QVERIFY(report.collection(QStringLiteral("OxelGUIToolkit")));
    QCOMPARE(report.collection(QStringLiteral("OxelGUIToolKit"))->files.size(),
             SkinSourceTree::resourceFiles(QStringLiteral(SKIN_RESOURCES_DIR), SkinSourceTree::StyleSheets).size());
    QCOMPARE(report.collection(QStringLiteral("OxelGUIToolkit"))->files.size(),
             SkinSourceTree::resourceFiles(QStringLiteral(SKIN_RESOURCES_DIR), SkinSourceTree::Images).size());
}

void LibraryFileTest::brokenCopies_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("phrase");

    QTest::newRow("truncated") << m_library.left(m_library.size() / 2) << QStringLiteral("file")
                               << QStringLiteral("is truncated");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("file") << QStringLiteral("empty");
    QTest::newRow("not a library") << QByteArray(4096, 'x') << QStringLiteral("file")
                                   << QStringLiteral("neither a Windows DLL (PE) nor an ELF shared object");

    QByteArray arm = m_library;
    // Offset 18 of an ELF header is the 16-bit machine field, and 183 stands for 64-bit ARM, as
    // the expected text says. The rest of the file stays as built.
    Crafted::set16(&arm, 18, 183);
    QTest::newRow("wrong machine") << arm << QStringLiteral("machine")
                                   << QStringLiteral("built for little-endian 64-bit ARM");

    // The checker's own reader locates the collections, so the offsets used for the damage follow
    // the build and are not fixed numbers.
    const QList<RccCollection> collections = findRccCollections(
        reinterpret_cast<const uchar *>(m_library.constData()), m_library.size(),
        readLibraryLayout(reinterpret_cast<const uchar *>(m_library.constData()), m_library.size()).sections);
    QByteArray noSheets = m_library, changedSheet = m_library;
    for (const RccCollection &collection : collections) {
        if (collection.root() != QLatin1String("OxelGUIToolKit"))
            continue;
        // One wrong byte in the leading magic is enough for the collection not to be recognised;
        // offsets elsewhere are unaffected.
        noSheets[int(collection.offset)] = 'x';
        const RccFile &sheet = collection.files.first();
        // The search starts at the collection, so equal bytes earlier in the library are not hit.
        const int at = changedSheet.indexOf(sheet.data, int(collection.offset));
        // Picks a letter that differs from the present one, so the change is real and the size
        // stays the same.
        changedSheet[at + 3] = changedSheet.at(at + 3) == 'x' ? 'y' : 'x';
        QTest::newRow("a sheet changed") << changedSheet << QStringLiteral("compare")
                                         << QStringLiteral("differs: :/") + sheet.path;
    }
    QTest::newRow("sheets missing") << noSheets << QStringLiteral("collections")
                                    << QStringLiteral("style sheet collection (:/OxelGUIToolKit) is missing");

    QByteArray newer = m_library;
    const int marker = newer.indexOf("QTMETADATA !");
    // The marker is 12 bytes long; then come a format byte, the major and the minor version, hence
    // + 2. Built with Qt 5.15, the copy claims 5.16 and the expected text speaks of a 5.15 host.
    newer[marker + 12 + 2] = char(QT_VERSION_MINOR + 1);
    QTest::newRow("metadata of a newer Qt")
        << newer << QStringLiteral("metadata")
        << QStringLiteral("metadata written by Qt 5.%1; a Qt 5.%2 host will not load it")
               .arg(QT_VERSION_MINOR + 1)
               .arg(QT_VERSION_MINOR);

    QByteArray noMetadata = m_library;
    // The replacement is as long as the marker, so everything behind it keeps its offset.
    noMetadata.replace(marker, 12, "XXXXXXXXXXXX");
    QTest::newRow("no metadata") << noMetadata << QStringLiteral("metadata") << QStringLiteral("will not load it");
}

void LibraryFileTest::brokenCopies()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, step);
    QFETCH(QString, phrase);
    const FileCheckReport report = check(bytes, QStringLiteral("libOxelGUIToolKitNeutralSkin.so"),
                                         QStringLiteral(SKIN_RESOURCES_DIR));
    // Other steps may fail as well, for one fault can upset several; just the named one is
    // required.
    QVERIFY2(failedWith(report, step, phrase), qPrintable(failed(report).join(QLatin1Char('\n'))));
}

void LibraryFileTest::qt59MetadataBlock()
{
    // What Qt 5.9.6's moc writes for the skin, read by the skin host's reader.
    const QByteArray block = Crafted::qt59MetadataBlock(QStringLiteral("OxelGUIToolKitNeutralSkin"),
                                                        QStringLiteral("COxelGUIToolKitNeutralSkin"), 329990, false);
    QJsonObject metadata;
    QString reason;
    QVERIFY2(clientframework::parsePluginMetaDataBlock(block.constData(), block.size(), &metadata, &reason),
             qPrintable(reason));
    // 329990 is 0x050906, that is 5 * 65536 + 9 * 256 + 6, or 5.9.6. Unlike the CBOR form, this
    // number includes the patch.
    QCOMPARE(metadata.value(QStringLiteral("version")).toInt(), 329990);
    QCOMPARE(metadata.value(QStringLiteral("IID")).toString(), QStringLiteral("OxelGUIToolKitNeutralSkin"));
    QCOMPARE(metadata.value(QStringLiteral("className")).toString(), QStringLiteral("COxelGUIToolKitNeutralSkin"));
    QCOMPARE(metadata.value(QStringLiteral("debug")).toBool(), false);
    // isObject() tells an empty object from a missing key, which would give an undefined value.
    QVERIFY(metadata.value(QStringLiteral("MetaData")).isObject());
}

QByteArray LibraryFileTest::fieldConstants(const QByteArray &metadata, const QByteArray &sheets) const
{
    QByteArray constants = metadata;
    for (const QByteArray &collection : {sheets, m_images}) {
        // Both collections start at a multiple of 16: 100 bytes of metadata would get 12 zeros.
        // peDll() puts this block first in .rdata, at file offset 0x200, so the alignment holds in
        // the file as well.
        while (constants.size() % 16)
            constants.append('\0');
        constants.append(collection);
    }
    return constants;
}

void LibraryFileTest::fieldDll_data()
{
    QTest::addColumn<QByteArray>("metadata");
    QTest::addColumn<QStringList>("imports");
    QTest::addColumn<QStringList>("exports");
    QTest::addColumn<int>("machine");
    QTest::addColumn<QString>("sheetsRcc");
    QTest::addColumn<QString>("hostToolchain");
    QTest::addColumn<QString>("step"); // empty: every step passes
    QTest::addColumn<QString>("phrase");

    const QString iid = QStringLiteral("OxelGUIToolKitNeutralSkin");
    const QString className = QStringLiteral("COxelGUIToolKitNeutralSkin");
    const QByteArray release = Crafted::qt59MetadataBlock(iid, className, 329990, false);
    const QStringList msvc = QStringList()
        << QStringLiteral("Qt5Core.dll") << QStringLiteral("KERNEL32.dll") << QStringLiteral("VCRUNTIME140.dll")
        << QStringLiteral("api-ms-win-crt-runtime-l1-1-0.dll");
    const QStringList mingw = QStringList()
        << QStringLiteral("Qt5Core.dll") << QStringLiteral("KERNEL32.dll") << QStringLiteral("msvcrt.dll")
        << QStringLiteral("libgcc_s_dw2-1.dll") << QStringLiteral("libstdc++-6.dll");
    const QStringList entries = Crafted::PeDescription().exports;
    const QString sheets = QStringLiteral(SKIN_RCC_DIR "/stylesheets.rcc");

    // The baseline that passes. Most rows below change one part of it, so that the failing step
    // can be put down to that part.
    QTest::newRow("MSVC, Qt 5.9.6") << release << msvc << entries << 0x14c << sheets << QString() << QString()
                                    << QString();
    // Just the machine field changes; peDll() still writes the PE32 layout, so the verdict has to
    // come from that field.
    QTest::newRow("64-bit") << release << msvc << entries << 0x8664 << sheets << QString() << QStringLiteral("machine")
                            << QStringLiteral("built for x86-64");
    QTest::newRow("Qt 5.15's CBOR metadata")
        << m_cborBlock << msvc << entries << 0x14c << sheets << QString() << QStringLiteral("metadata")
        << QStringLiteral("metadata written by Qt 5.15; a Qt 5.9 host will not load it");
    // 0x050c00 is 5.12.0. Binary JSON holds the patch number, so the expected text has three parts
    // where the CBOR row above has two.
    QTest::newRow("Qt 5.12 binary JSON") << Crafted::qt59MetadataBlock(iid, className, 0x050c00, false) << msvc
                                         << entries << 0x14c << sheets << QString() << QStringLiteral("metadata")
                                         << QStringLiteral(
                                                "metadata written by Qt 5.12.0; a Qt 5.9 host will not load it");
    QTest::newRow("another IID") << Crafted::qt59MetadataBlock(QStringLiteral("OtherSkin"), className, 329990, false)
                                 << msvc << entries << 0x14c << sheets << QString() << QStringLiteral("key")
                                 << QStringLiteral("\"OtherSkin\", not the skin key OxelGUIToolKitNeutralSkin");
    // Flag and imports agree on debug here; the next row is the mixed case, where release metadata
    // comes with a debug Qt and a release runtime.
    QTest::newRow("debug build") << Crafted::qt59MetadataBlock(iid, className, 329990, true)
                                 << (QStringList()
                                     << QStringLiteral("Qt5Cored.dll") << QStringLiteral("VCRUNTIME140D.dll")
                                     << QStringLiteral("ucrtbased.dll"))
                                 << entries << 0x14c << sheets << QString() << QStringLiteral("debug")
                                 << QStringLiteral("Cannot mix debug and release libraries");
    QTest::newRow("debug Qt, release runtime")
        << release << (QStringList() << QStringLiteral("Qt5Cored.dll") << QStringLiteral("VCRUNTIME140.dll")) << entries
        << 0x14c << sheets << QString() << QStringLiteral("imports")
        << QStringLiteral("needs Qt5Cored.dll with the release C runtime (VCRUNTIME140.dll)");
    QTest::newRow("two compilers") << release << (msvc + QStringList(QStringLiteral("libstdc++-6.dll"))) << entries
                                   << 0x14c << sheets << QString() << QStringLiteral("imports")
                                   << QStringLiteral("runtimes of both MSVC and MinGW");
    QTest::newRow("MinGW for an MSVC host")
        << release << mingw << entries << 0x14c << sheets << QString() << QStringLiteral("imports")
        << QStringLiteral("built with MinGW (msvcrt.dll, libgcc_s_dw2-1.dll");
    // The DLL of the row above, accepted once the host is declared to be MinGW: its imports are
    // wrong for a certain host, not in themselves.
    QTest::newRow("MinGW for a MinGW host")
        << release << mingw << entries << 0x14c << sheets << QStringLiteral("mingw") << QString() << QString();
    QTest::newRow("Qt Gui needed") << release << (msvc + QStringList(QStringLiteral("Qt5Gui.dll"))) << entries << 0x14c
                                   << sheets << QString() << QStringLiteral("imports")
                                   << QStringLiteral("needs Qt5Gui.dll; a skin needs Qt Core alone");
    QTest::newRow("entry point missing") << release << msvc << QStringList(QStringLiteral("qt_plugin_query_metadata"))
                                         << 0x14c << sheets << QString() << QStringLiteral("exports")
                                         << QStringLiteral("qt_plugin_instance not exported");
    QTest::newRow("extra export") << release << msvc << (entries + QStringList(QStringLiteral("helper"))) << 0x14c
                                  << sheets << QString() << QStringLiteral("exports")
                                  << QStringLiteral("exports helper besides the two plugin entry points");
    // The sheets are the same but packed in format 3, which the reader understands (see
    // rccFormats()) and a Qt 5.9 host does not.
    QTest::newRow("rcc format 3") << release << msvc << entries << 0x14c << QStringLiteral(SHEETS_RCC_V3) << QString()
                                  << QStringLiteral("collections")
                                  << QStringLiteral("a Qt 5.9 host registers rcc formats up to 2 only");
}

void LibraryFileTest::fieldDll()
{
    QFETCH(QByteArray, metadata);
    QFETCH(QStringList, imports);
    QFETCH(QStringList, exports);
    QFETCH(int, machine);
    QFETCH(QString, sheetsRcc);
    QFETCH(QString, hostToolchain);
    QFETCH(QString, step);
    QFETCH(QString, phrase);

    Crafted::PeDescription dll;
    dll.machine = quint16(machine);
    dll.imports = imports;
    dll.exports = exports;
    dll.constantData = fieldConstants(metadata, readFile(sheetsRcc));
    const FileCheckReport report = check(Crafted::peDll(dll), QStringLiteral("OxelGUIToolKitNeutralSkin.dll"),
                                         QStringLiteral(SKIN_RESOURCES_DIR), QString(), hostToolchain);
    // Tested for the failing rows too: it shows that the import table was read in full and in
    // order.
    QCOMPARE(report.layout.imports, imports);
    if (step.isEmpty()) {
        QVERIFY2(report.failures() == 0, qPrintable(failed(report).join(QLatin1Char('\n'))));
        QCOMPARE(report.metadataFormat, QStringLiteral("binary JSON"));
        QCOMPARE(report.metadata.value(QStringLiteral("version")).toInt(), 329990);
    } else {
        QVERIFY2(failedWith(report, step, phrase), qPrintable(failed(report).join(QLatin1Char('\n'))));
    }
}

void LibraryFileTest::rccFormats_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("version");
    QTest::newRow("format 1 (Qt 5.7's rcc)") << QStringLiteral(SHEETS_RCC_V1) << 1;
    QTest::newRow("format 2 (the build's)") << QStringLiteral(SKIN_RCC_DIR "/stylesheets.rcc") << 2;
    QTest::newRow("format 3 (Qt 5.13's)") << QStringLiteral(SHEETS_RCC_V3) << 3;
    // Contents may be stored compressed here; the reader has to return the unpacked bytes, as
    // rccFormats() compares them with the source files.
    QTest::newRow("format 3, zlib") << QStringLiteral(SHEETS_RCC_V3_ZLIB) << 3;
}

void LibraryFileTest::rccFormats()
{
    QFETCH(QString, file);
    QFETCH(int, version);
    const QByteArray bytes = readFile(file);
    const RccCollection collection = readRccCollection(reinterpret_cast<const uchar *>(bytes.constData()),
                                                       quint64(bytes.size()));
    QVERIFY2(collection.error.isEmpty(), qPrintable(collection.error));
    QCOMPARE(collection.formatVersion, version);
    const QString top = QStringLiteral(SKIN_RESOURCES_DIR);
    const QStringList expected = SkinSourceTree::resourceFiles(top, SkinSourceTree::StyleSheets);
    // Guards the loop below, which indexes both lists in step. Position counts: the reader must
    // list files in the order of resourceFiles().
    QCOMPARE(collection.files.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(collection.files.at(i).path, expected.at(i));
        QCOMPARE(collection.files.at(i).data,
                 readFile(SkinSourceTree::collectionDirectory(top, SkinSourceTree::StyleSheets) + QLatin1Char('/')
                          + expected.at(i)));
    }
}

void LibraryFileTest::damagedCollections_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("phrase");
    const QByteArray good = m_sheets;
    // The tree stands at the end of an rcc file. A format 2 node takes 22 bytes, so losing 30 cuts
    // off the last one and part of the one before.
    QTest::newRow("cut in the tree") << good.left(good.size() - 30) << QStringLiteral("outside");
    QByteArray version = good;
    // The version is a big-endian 32-bit number at offset 4, so byte 7 is its lowest and the value
    // becomes 9.
    version[7] = 9;
    QTest::newRow("unknown version") << version << QStringLiteral("unknown format version 9");
    // The root folder's first child is the root itself: a cycle.
    QByteArray cycle = good;
    // Offset 8 of the header holds the tree's offset, big-endian. The first node there is the root
    // folder: name offset in 4 bytes, flags in 2, then the child count at + 6 and the first child
    // at + 10.
    const int tree = int(qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(good.constData()) + 8));
    qToBigEndian<quint32>(0, reinterpret_cast<uchar *>(cycle.data()) + tree + 10);
    QTest::newRow("a cycle") << cycle << QStringLiteral("refers to a node twice");
    QByteArray huge = good;
    // About 268 million children, far more than the file has room for, so the count itself has to
    // be refused.
    qToBigEndian<quint32>(0xfffffff, reinterpret_cast<uchar *>(huge.data()) + tree + 6);
    QTest::newRow("absurd child count") << huge << QStringLiteral("claims");
}

void LibraryFileTest::damagedCollections()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, phrase);
    const RccCollection collection = readRccCollection(reinterpret_cast<const uchar *>(bytes.constData()),
                                                       quint64(bytes.size()));
    QVERIFY2(collection.error.contains(phrase), qPrintable(collection.error));
}

void LibraryFileTest::comparedWithAnotherBuild()
{
    // The crafted field DLL against the Linux build: the same files.
    Crafted::PeDescription dll;
    dll.imports << QStringLiteral("Qt5Core.dll") << QStringLiteral("VCRUNTIME140.dll");
    dll.constantData = fieldConstants(Crafted::qt59MetadataBlock(QStringLiteral("OxelGUIToolKitNeutralSkin"),
                                                                 QStringLiteral("COxelGUIToolKitNeutralSkin"), 329990,
                                                                 false),
                                      m_sheets);
    const QString otherBuild = m_dir.filePath(QStringLiteral("libOxelGUIToolKitNeutralSkin.so"));
    // Called for its side effect alone: it puts the Linux build at otherBuild, where the next call
    // compares against it.
    check(m_library, QStringLiteral("libOxelGUIToolKitNeutralSkin.so"));
    FileCheckReport report = check(Crafted::peDll(dll), QStringLiteral("OxelGUIToolKitNeutralSkin.dll"), otherBuild);
    QVERIFY2(report.failures() == 0, qPrintable(failed(report).join(QLatin1Char('\n'))));

    // Without the images, each of them is named as missing.
    dll.constantData = Crafted::qt59MetadataBlock(QStringLiteral("OxelGUIToolKitNeutralSkin"),
                                                  QStringLiteral("COxelGUIToolKitNeutralSkin"), 329990, false)
        + m_sheets;
    report = check(Crafted::peDll(dll), QStringLiteral("OxelGUIToolKitNeutralSkin.dll"), otherBuild);
    QVERIFY(failedWith(report, QStringLiteral("collections"),
                       QStringLiteral("image collection (:/OxelGUIToolkit) is missing")));
    // Refers into `report`, which must not be assigned again while this is in use. The comparison
    // is the last step of the report.
    const FileCheckStep &compared = report.steps.last();
    QCOMPARE(compared.name, QStringLiteral("compare"));
    const RccCollection images = readRccCollection(reinterpret_cast<const uchar *>(m_images.constData()),
                                                   quint64(m_images.size()));
    // One item per image and none for the sheets, which are present in both.
    QCOMPARE(compared.items.size(), images.files.size());
    QVERIFY(compared.items.contains(
        QStringLiteral("missing: :/%1 (in the other build, not in the library)").arg(images.files.first().path)));
}

void LibraryFileTest::skinCheckOnDll()
{
    // skin-check on a DLL: the file's checks, then the sheets and images
    // read from its collections, nothing loaded.
    Crafted::PeDescription dll;
    dll.imports << QStringLiteral("Qt5Core.dll") << QStringLiteral("KERNEL32.dll")
                << QStringLiteral("VCRUNTIME140.dll");
    const QString iid = QStringLiteral("OxelGUIToolKitNeutralSkin");
    const QString className = QStringLiteral("COxelGUIToolKitNeutralSkin");
    // The same name that check() is given below, so this is the file the process opens.
    const QString path = m_dir.filePath(QStringLiteral("OxelGUIToolKitNeutralSkin.dll"));
    struct Case
    {
        QByteArray metadata;
        int exitCode;
        QString phrase;
    };
    // Expected exit codes are 0 for an accepted DLL and 1 for a refused one. The totals 21 and 444
    // follow from the sheets, so adding a sheet or a rule means changing them here.
    const Case cases[] = {
        {Crafted::qt59MetadataBlock(iid, className, 329990, false), 0, QStringLiteral("Summary: 21 sheets, 444 rules")},
        {m_cborBlock, 1, QStringLiteral("metadata written by Qt 5.15; a Qt 5.9 host will not load it")},
    };
    for (const Case &item : cases) {
        dll.constantData = fieldConstants(item.metadata, m_sheets);
        // The report is dropped; the call serves to write the DLL for skin-check.
        check(Crafted::peDll(dll), QStringLiteral("OxelGUIToolKitNeutralSkin.dll"));
        QProcess process;
        process.start(QStringLiteral(SKIN_CHECK_EXECUTABLE),
                      QStringList() << path << QStringLiteral("--allow") << QStringLiteral(SKINCHECK_ALLOW_LIST)
                                    << QStringLiteral("--compare") << QStringLiteral(SKIN_RESOURCES_DIR));
        // Also false if the program could not be started, so a missing executable fails here; the
        // limit is two minutes.
        QVERIFY(process.waitForFinished(120000));
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(output.contains(item.phrase), qPrintable(output));
        QVERIFY2(process.exitCode() == item.exitCode, qPrintable(output));
        QVERIFY(!output.contains(QLatin1String("Plugin contract")));
    }
}

void LibraryFileTest::windowsBuild()
{
    // The MinGW DLL of scripts/run-windows-tests.sh, when it has been built.
    const QString dll = qEnvironmentVariable("SKIN_WINDOWS_DLL");
    // Unset and empty are treated alike, so the test is skipped on machines without a Windows
    // build.
    if (dll.isEmpty())
        QSKIP("SKIN_WINDOWS_DLL names no Windows build of the skin");
    const QByteArray bytes = readFile(dll);
    QVERIFY(!bytes.isEmpty());
    // For a host like the one it is built for, it passes.
    FileCheckReport report = check(bytes, QStringLiteral("OxelGUIToolKitNeutralSkin.dll"),
                                   QStringLiteral(SKIN_RESOURCES_DIR), QStringLiteral("5.15"), QStringLiteral("mingw"));
    QVERIFY2(report.failures() == 0, qPrintable(failed(report).join(QLatin1Char('\n'))));
    QCOMPARE(report.layout.machine, quint16(0x14c));
    // The field host refuses it, and says why.
    report = check(bytes, QStringLiteral("OxelGUIToolKitNeutralSkin.dll"));
    // Same bytes, default host. One DLL fails two steps, so a failed metadata step does not keep
    // the imports from being checked.
    QVERIFY(failedWith(report, QStringLiteral("metadata"), QStringLiteral("a Qt 5.9 host will not load it")));
    QVERIFY(failedWith(report, QStringLiteral("imports"), QStringLiteral("built with MinGW")));
}

QTEST_GUILESS_MAIN(LibraryFileTest)
#include "tst_libraryfile.moc"

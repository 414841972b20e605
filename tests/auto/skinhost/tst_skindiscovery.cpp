// Finding skin plugins in a plug-in tree from their metadata alone, choosing
// one by key, and the reasons a file cannot be a skin.

#include "isolatedrow.h"
#include "plugintree.h"

#include "libraryfile.h"
#include "pluginmetadata.h"
#include "skindiscovery.h"
#include "skinloader.h"

#include <QtCore/QtEndian>
#include <QtTest/QtTest>

#include <atomic>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace clientframework;

// QTest::addColumn() and QFETCH pass values through QVariant, which needs these two types declared
// as metatypes. The macro specialises a template of the global namespace, so it stands outside the
// unnamed one.
Q_DECLARE_METATYPE(clientframework::SkinError::Code)
Q_DECLARE_METATYPE(clientframework::LibraryTarget)

namespace {

// The fixture paths are byte strings in the local encoding; decoding them that way keeps folder
// names outside ASCII intact.
QString fixture(const char *path)
{
    return QString::fromLocal8Bit(path);
}

// Lets the rows state a cut relative to the real library, such as half of it or one byte less.
qint64 sizeOf(const QString &file)
{
    return QFileInfo(file).size();
}

} // namespace

namespace {

// A minimal PE image: DOS header, "PE\0\0", COFF header, no optional header,
// one section of `rawSize` bytes at `rawOffset`.
QByteArray portableExecutable(bool dll, quint32 rawOffset, quint32 rawSize, int fileSize, quint16 machine = 0x14c)
{
    QByteArray image(fileSize, '\0');
    // Writes the lowest byte first and drops what falls past the end of the image. So a file can
    // be cut inside its headers: with a fileSize of 0x50, the section fields from 0x68 on are left
    // out.
    auto put = [&image](int at, quint32 value, int width) {
        for (int i = 0; i < width && at + i < image.size(); ++i)
            image[at + i] = char((value >> (8 * i)) & 0xff);
    };
    // The low byte goes first, so this stores 'M' and then 'Z'.
    put(0, 'M' | 'Z' << 8, 2);
    put(0x3c, 0x40, 4);       // PE header offset
    put(0x40, 0x00004550, 4); // "PE\0\0"
    put(0x44, machine, 2);
    put(0x44 + 2, 1, 2);  // one section
    put(0x44 + 16, 0, 2); // no optional header
    // 0x0002 marks an executable image and 0x2000 a DLL, so a program and a library made here
    // differ in this field alone.
    put(0x44 + 18, dll ? 0x2002 : 0x0002, 2);
    // With an optional header of size 0, the section table follows the 20-byte COFF header
    // directly, at 0x44 + 20 = 0x58. The section's name, its first eight bytes, stays zero here;
    // windowsMetadataIsFound() writes one there.
    const int section = 0x44 + 20;
    put(section + 16, rawSize, 4);
    put(section + 20, rawOffset, 4);
    return image;
}

// An ELF header without tables: complete as far as its structure goes.
QByteArray elfHeader(int bits, bool bigEndian, quint16 machine)
{
    // An ELF header has 64 bytes in the 64-bit class and 52 in the 32-bit class. What is not set
    // below stays zero, so the counts and offsets of the tables say that there are none.
    QByteArray image(bits == 64 ? 64 : 52, '\0');
    image[0] = 0x7f;
    image[1] = 'E';
    image[2] = 'L';
    image[3] = 'F';
    // In this byte 1 means 32-bit and 2 means 64-bit; in the next, 1 means little-endian and 2
    // big-endian. The two-byte fields after them must follow that byte order.
    image[4] = char(bits == 64 ? 2 : 1);
    image[5] = char(bigEndian ? 2 : 1);
    image[6] = 1;
    image[16] = bigEndian ? 0 : 3; // ET_DYN
    image[17] = bigEndian ? 3 : 0;
    // Machine 62 in a little-endian header becomes the bytes 0x3e 0x00, machine 21 in a big-endian
    // one 0x00 0x15.
    image[18] = char(bigEndian ? machine >> 8 : machine & 0xff);
    image[19] = char(bigEndian ? machine & 0xff : machine >> 8);
    return image;
}

// Describes a host other than the one running the test, so that each pairing of file and host can
// be checked on any build system.
LibraryTarget target(LibraryFormat format, quint16 machine, int bits)
{
    LibraryTarget result;
    result.format = format;
    result.machine = machine;
    result.bits = bits;
    return result;
}

// The fixture skin rewritten to claim another machine than this process's,
// as far as its identification goes: 32-bit x86 where the fixture is built
// for x86-64, x86-64 where it is built for 32-bit x86. `machine` gets the
// other machine's name as messages give it.
QByteArray fixtureForAnotherMachine(QString *machine)
{
    QFile file(fixture(FIXTURE_SKIN));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("MZ") && bytes.size() >= 0x40) {
        // PE: the Machine field follows the "PE\0\0" signature.
        const int peOffset = qFromLittleEndian<qint32>(reinterpret_cast<const uchar *>(bytes.constData()) + 0x3c);
        // From peOffset on, six bytes must be there: four of signature and two of the Machine
        // field. A failure returns an empty array and leaves `machine` unset.
        if (peOffset < 0 || peOffset + 6 > bytes.size())
            return QByteArray();
        uchar *field = reinterpret_cast<uchar *>(bytes.data()) + peOffset + 4;
        const bool x86 = qFromLittleEndian<quint16>(field) == 0x14c;
        qToLittleEndian<quint16>(x86 ? 0x8664 : 0x14c, field);
        *machine = x86 ? QStringLiteral("x86-64") : QStringLiteral("32-bit x86");
    } else {
        // ELF: the class in e_ident[EI_CLASS], the machine in e_machine.
        const bool x86 = bytes.size() > 19 && bytes.at(18) == 3;
        // Class (2 for 64-bit, 1 for 32-bit) and machine (62 or 3) change together, so the header
        // claims one consistent machine. The tables behind it keep their old layout and would not
        // hold up if read as the claimed class, so the machine has to be judged first.
        bytes[4] = x86 ? 2 : 1;
        bytes[18] = x86 ? 62 : 3;
        bytes[19] = 0;
        *machine = x86 ? QStringLiteral("x86-64") : QStringLiteral("32-bit x86");
    }
    return bytes;
}

// Binary JSON is little-endian on every host, so the words are converted instead of copied from
// memory.
QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, reinterpret_cast<uchar *>(bytes.data()));
    return bytes;
}

// A binary JSON metadata block {"MetaData": [[[...]]]}: arrays `levels`
// deep, each holding `sharing` values that all point at the one array below
// (as binary JSON's offsets allow), so that reading it visits
// sharing^levels arrays. Built front to back: the array headers, the
// innermost array, then the tables from the inside out.
QByteArray nestedBinaryJson(int levels, int sharing)
{
    // One level costs a 12-byte header and a table of `sharing` 4-byte entries; the innermost
    // array is a bare header. With 3 levels and a sharing of 2, a level takes 20 bytes and the
    // arrays together 12 + 20 * 2 = 52.
    const quint32 level = 12 + 4 * quint32(sharing);
    const quint32 arraysSize = 12 + level * quint32(levels - 1);
    QByteArray arrays;
    arrays.reserve(int(arraysSize));
    for (int i = 0; i < levels - 1; ++i) {
        // Array i starts 12 * i bytes in and ends before the tables of the i arrays around it. In
        // the example the outer array has 52 bytes with its table at 44, the next one 52 - 12 - 8
        // = 32 bytes with its table at 24, counted from its own start.
        const quint32 size = arraysSize - 12 * quint32(i) - 4 * quint32(sharing) * quint32(i);
        // The three header words are the size, the element count shifted past the object bit, and
        // the offset of the table.
        arrays += littleEndian32(size) + littleEndian32(quint32(sharing) << 1) + littleEndian32(size - 4 * sharing);
    }
    // The innermost array is empty: size 12, no elements, table offset at its end.
    arrays += littleEndian32(12) + littleEndian32(0) + littleEndian32(12);
    // An entry holds type 4, an array, in its low bits and the offset from bit 5 up. The next
    // array always follows its parent's 12-byte header, so offset 12 is right at every level and
    // one table serves them all.
    const QByteArray table = QByteArray().append(littleEndian32(4 | 12 << 5)).repeated(sharing);
    for (int i = 0; i < levels - 1; ++i)
        arrays += table;

    // The root object: header, the entry (value word, Latin-1 key), the arrays, its table.
    const quint32 arraysAt = 12 + 16;
    // The root is an object (lowest bit set) with one entry. Its table is the single word after
    // the arrays, hence the 4 added to the size and the table offset without it.
    QByteArray root = littleEndian32(arraysAt + arraysSize + 4) + littleEndian32(1 | 1 << 1)
        + littleEndian32(arraysAt + arraysSize);
    // 0x10 marks the key as Latin-1. The key is a two-byte length of 8, the eight letters and two
    // bytes of padding to a multiple of four: 12 bytes, which with the 4-byte value word make the
    // 16 in arraysAt.
    root += littleEndian32(4 | 0x10 | arraysAt << 5) + QByteArray("\x08\x00MetaData\x00\x00", 12);
    root += arrays + littleEndian32(12);
    return QByteArrayLiteral("QTMETADATA  qbjs") + littleEndian32(1) + root;
}

// A CBOR metadata block {4: ...} whose value is `levels` times `wrapper`
// around a null: 0x81 (an array of one) or 0xd8 0xff (tag 255).
QByteArray nestedCbor(int levels, const QByteArray &wrapper)
{
    // The length is passed explicitly because the header contains zero bytes, at which a plain C
    // string would end. After the marker come format version 0, Qt 5.15 and the flags; 0xa1 opens
    // a map of one entry and 0x04 is its key.
    return QByteArray("QTMETADATA !\x00\x05\x0f\x00\xa1\x04", 18) + wrapper.repeated(levels) + QByteArray("\xf6");
}

} // namespace

// The tests work at three depths: on whole plug-in trees through scanPluginTree() and select(), on
// the bytes of a library through inspectLibraryImage() and readPluginMetaData(), and on a bare
// metadata block through parsePluginMetaDataBlock(). Trees are filled with copies of the fixture
// libraries. Most images and blocks are put together in memory instead, so that formats of other
// systems and other Qt releases are covered wherever the test runs. A slot ending in _data
// supplies the rows for the slot of the same name.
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
    void architectureIsNamed_data();
    void architectureIsNamed();
    void metadataIsReadAsQtReadsIt_data();
    void metadataIsReadAsQtReadsIt();
    void metadataBlockFormats_data();
    void metadataBlockFormats();
    void windowsMetadataIsFound_data();
    void windowsMetadataIsFound();
    void selectionCarriesEachReason();
    void specialFilesAreNotOpened_data();
    void specialFilesAreNotOpened();
};

void tst_SkinDiscovery::scanReadsMetadataWithoutLoading()
{
    PluginTree tree;
    QVERIFY(tree.isValid());
    const QString skin = tree.addCopy(QStringLiteral("fixture"), fixture(FIXTURE_SKIN));
    const QString other = tree.addCopy(QStringLiteral("other"), fixture(FIXTURE_OTHER_SKIN));
    // addCopy() returns an empty path on failure; stopping here keeps a missing fixture from
    // looking like a fault of the scan.
    QVERIFY(!skin.isEmpty() && !other.isEmpty());
    // Files without a library name are not candidates.
    tree.addFile(QStringLiteral("fixture"), QStringLiteral("README.txt"), "not a skin");

    const SkinScan scan = scanPluginTree(tree.path());
    QVERIFY2(!scan.error.isError(), qPrintable(scan.error.errorString()));
    // Three files were added, and the text file must not count.
    QCOMPARE(scan.candidates.size(), 2);

    // The checks by index rely on the candidates' order: the "fixture" directory before "other".
    const SkinCandidate &first = scan.candidates.at(0);
    QVERIFY2(first.isUsable(), qPrintable(first.error.errorString()));
    QCOMPARE(first.filePath, skin);
    QCOMPARE(first.directoryName, QStringLiteral("fixture"));
    QCOMPARE(first.skinKey, QStringLiteral("FixtureSkin"));
    QCOMPARE(first.className, QStringLiteral("CFixtureSkin"));
    // The shift drops the patch number, so 5.9.6 and 5.9.0 (0x050906 and 0x050900) both compare as
    // 0x0509.
    QCOMPARE(first.qtVersion >> 8, QT_VERSION >> 8);
    QVERIFY(!first.debugBuild);
    QCOMPARE(first.metaData.value(QStringLiteral("displayName")).toString(), QStringLiteral("Fixture skin"));
    QCOMPARE(scan.candidates.at(1).skinKey, QStringLiteral("OtherFixtureSkin"));

    // Nothing ran: the library is not mapped and its resources do not resolve.
    QVERIFY(!SkinLoader::isMapped(skin));
    QVERIFY(!SkinLoader::isMapped(other));
    // A loaded skin would have registered its resources, so a missing root shows that its code has
    // not run.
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
    // An empty skin name puts the file directly into skins/, where the "a file" row expects it.
    base.addFile(QString(), QStringLiteral("file.txt"), "text");
    // This directory exists but has no skins/ below it, unlike the base tree, whose constructor
    // makes one.
    QDir(base.path()).mkpath(QStringLiteral("empty"));
    const QString treePath = base.path() + QLatin1Char('/') + relativePath;

    const SkinScan scan = scanPluginTree(treePath);
    QCOMPARE(scan.error.code(), SkinError::PluginTreeNotFound);
    // The message must name the tree asked for; its last component is compared, such as "tree" for
    // "no/such/tree".
    QVERIFY2(scan.error.errorString().contains(QDir::cleanPath(treePath).section(QLatin1Char('/'), -1)),
             qPrintable(scan.error.errorString()));
    QVERIFY(scan.candidates.isEmpty());
    // Selecting from it gives the same reason, not "key not found".
    QCOMPARE(scan.select(QStringLiteral("FixtureSkin"), nullptr).code(), SkinError::PluginTreeNotFound);
}

// A row either copies `source`, cut to `keepBytes`, or writes `contents` when no source is given.
// The cuts go from one missing byte down to the four bytes of the magic, so a file that still
// starts like a library must be called truncated, not foreign.
void tst_SkinDiscovery::unusableFileIsReported_data()
{
    QTest::addColumn<QString>("source");      // library to copy, or empty
    QTest::addColumn<qint64>("keepBytes");    // bytes of the copy kept, -1 all
    QTest::addColumn<QByteArray>("contents"); // used when there is no source
    QTest::addColumn<SkinError::Code>("code");

    const QString skin = fixture(FIXTURE_SKIN);
    QTest::newRow("empty file") << QString() << qint64(-1) << QByteArray() << SkinError::NotALibrary;
    QTest::newRow("text file") << QString() << qint64(-1) << QByteArray("QLabel { color: red; }\n")
                               << SkinError::NotALibrary;
    QTest::newRow("library without plugin metadata")
        << fixture(FIXTURE_PLAIN_LIBRARY) << qint64(-1) << QByteArray() << SkinError::NotAQtPlugin;
    QTest::newRow("debug build") << fixture(FIXTURE_DEBUG_SKIN) << qint64(-1) << QByteArray() << SkinError::DebugBuild;
    QTest::newRow("truncated to half") << skin << sizeOf(skin) / 2 << QByteArray() << SkinError::TruncatedLibrary;
    QTest::newRow("last byte missing") << skin << sizeOf(skin) - 1 << QByteArray() << SkinError::TruncatedLibrary;
    QTest::newRow("header only") << skin << qint64(64) << QByteArray() << SkinError::TruncatedLibrary;
    QTest::newRow("magic only") << skin << qint64(4) << QByteArray() << SkinError::TruncatedLibrary;
    // The rewriting function needs somewhere to put the machine's name; this table checks only the
    // code, while selectionCarriesEachReason() checks the name.
    QString otherMachine;
    QTest::newRow("built for another machine")
        << QString() << qint64(-1) << fixtureForAnotherMachine(&otherMachine) << SkinError::WrongArchitecture;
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
    // An unusable file still becomes a candidate, carrying its reason, and the scan as a whole
    // reports no error.
    QCOMPARE(scan.candidates.size(), 1);
    const SkinCandidate &candidate = scan.candidates.first();
    QCOMPARE(candidate.error.code(), code);
    QVERIFY(!candidate.isUsable());
    QVERIFY2(candidate.error.errorString().contains(file), qPrintable(candidate.error.errorString()));
    // Refusing the file must not have involved loading it.
    QVERIFY(!SkinLoader::isMapped(file));
}

// Keys are compared with their case, so "fixtureskin" finds nothing. The directory is empty where
// no candidate is selected.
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

// The tree holds two usable skins, a debug build and a library without plugin metadata. Asking for
// either usable skin must succeed in spite of the other two files.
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
        // The debug skin is left out of the list of available keys, although asking for it by name
        // gives DebugBuild.
        QVERIFY(!error.errorString().contains(QStringLiteral("DebugFixtureSkin")));
    }
}

// Two copies of one library give the same key from different directories. The choice is refused,
// and both paths are named so that the user can remove one.
void tst_SkinDiscovery::keyProvidedTwiceIsAmbiguous()
{
    PluginTree tree;
    const QString one = tree.addCopy(QStringLiteral("one"), fixture(FIXTURE_SKIN));
    const QString two = tree.addCopy(QStringLiteral("two"), fixture(FIXTURE_SKIN));
    // The candidate pointer may be null when only the error matters.
    const SkinError error = scanPluginTree(tree.path()).select(QStringLiteral("FixtureSkin"), nullptr);
    QCOMPARE(error.code(), SkinError::AmbiguousKey);
    QVERIFY(error.errorString().contains(one));
    QVERIFY(error.errorString().contains(two));
}

// An empty skin directory is no error of the tree: the scan succeeds, and only the selection
// fails.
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

void tst_SkinDiscovery::windowsLibraryStructure_data()
{
    // The skin ships as a Windows DLL; its checks run on every build system.
    QTest::addColumn<QByteArray>("image");
    // Carried as an int, because LibraryFormat is not declared as a metatype here; the test casts
    // it back.
    QTest::addColumn<int>("format");
    QTest::addColumn<SkinError::Code>("code");
    const int pe = int(LibraryFormat::PortableExecutable);
    QTest::newRow("complete dll") << portableExecutable(true, 0x200, 0x100, 0x300) << pe << SkinError::NoError;
    // The section covers 0x200 up to 0x300, so a file of 0x300 bytes just holds it and one of
    // 0x2ff lacks its last byte.
    QTest::newRow("section past the end")
        << portableExecutable(true, 0x200, 0x100, 0x2ff) << pe << SkinError::TruncatedLibrary;
    // The COFF header runs from 0x44 to 0x58; a file of 0x50 bytes ends inside it.
    QTest::newRow("cut inside the headers")
        << portableExecutable(true, 0x200, 0x100, 0x50) << pe << SkinError::TruncatedLibrary;
    QTest::newRow("program, not a dll") << portableExecutable(false, 0x200, 0x100, 0x300) << pe
                                        << SkinError::NotALibrary;
    QTest::newRow("dll where ELF is needed")
        << portableExecutable(true, 0x200, 0x100, 0x300) << int(LibraryFormat::Elf) << SkinError::NotALibrary;
}

void tst_SkinDiscovery::windowsLibraryStructure()
{
    QFETCH(QByteArray, image);
    QFETCH(int, format);
    QFETCH(SkinError::Code, code);
    // anyMachine() takes the machine out of the comparison, so these rows depend on the format and
    // structure alone.
    const SkinError error = inspectLibraryImage(reinterpret_cast<const uchar *>(image.constData()), image.size(),
                                                LibraryTarget::anyMachine(LibraryFormat(format)),
                                                QStringLiteral("skin.dll"));
    QCOMPARE(error.code(), code);
    // The file name must be in the text exactly when there is an error.
    QCOMPARE(error.errorString().contains(QStringLiteral("skin.dll")), code != SkinError::NoError);
}

void tst_SkinDiscovery::architectureIsNamed_data()
{
    // The host's own description follows "this host is".
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<LibraryTarget>("host");
    QTest::addColumn<QString>("message"); // empty: the file fits

    // The ELF targets use machine 62 for x86-64 and 3 for 32-bit x86, and the word size counts as
    // well. The PE targets leave it at 0, since the Machine field alone tells 32-bit from 64-bit
    // there.
    const LibraryTarget linux64 = target(LibraryFormat::Elf, 62, 64);
    const LibraryTarget linux32 = target(LibraryFormat::Elf, 3, 32);
    const LibraryTarget windows32 = target(LibraryFormat::PortableExecutable, 0x14c, 0);
    const LibraryTarget windows64 = target(LibraryFormat::PortableExecutable, 0x8664, 0);
    QTest::newRow("x86-64 on x86-64") << elfHeader(64, false, 62) << linux64 << QString();
    QTest::newRow("32-bit x86 on x86-64")
        << elfHeader(32, false, 3) << linux64 << QStringLiteral("is built for 32-bit x86; this host is x86-64");
    QTest::newRow("x86-64 on 32-bit x86")
        << elfHeader(64, false, 62) << linux32 << QStringLiteral("is built for x86-64; this host is 32-bit x86");
    QTest::newRow("64-bit ARM") << elfHeader(64, false, 183) << linux64
                                << QStringLiteral("is built for little-endian 64-bit ARM; this host is x86-64");
    QTest::newRow("big-endian PowerPC") << elfHeader(64, true, 21) << linux64
                                        << QStringLiteral("is built for big-endian 64-bit PowerPC");
    // The machine number is the host's own 62, and only the 32-bit class differs, so a comparison
    // of machine numbers alone would accept this file.
    QTest::newRow("x32 on x86-64") << elfHeader(32, false, 62) << linux64
                                   << QStringLiteral("is built for x32 (x86-64 with 32-bit pointers)");
    // A number without a known name is shown in hexadecimal, so that the message still says what
    // was found.
    QTest::newRow("unknown machine") << elfHeader(64, false, 0x1234) << linux64
                                     << QStringLiteral("is built for 64-bit machine type 0x1234");
    QTest::newRow("32-bit dll on 32-bit Windows")
        << portableExecutable(true, 0x200, 0x100, 0x300, 0x14c) << windows32 << QString();
    QTest::newRow("64-bit dll on 32-bit Windows") << portableExecutable(true, 0x200, 0x100, 0x300, 0x8664) << windows32
                                                  << QStringLiteral("is built for x86-64; this host is 32-bit x86");
    QTest::newRow("32-bit dll on 64-bit Windows") << portableExecutable(true, 0x200, 0x100, 0x300, 0x14c) << windows64
                                                  << QStringLiteral("is built for 32-bit x86; this host is x86-64");
    QTest::newRow("ARM64 dll") << portableExecutable(true, 0x200, 0x100, 0x300, 0xaa64) << windows32
                               << QStringLiteral("is built for 64-bit ARM");
}

void tst_SkinDiscovery::architectureIsNamed()
{
    QFETCH(QByteArray, image);
    QFETCH(LibraryTarget, host);
    QFETCH(QString, message);
    const SkinError error = inspectLibraryImage(reinterpret_cast<const uchar *>(image.constData()), image.size(), host,
                                                QStringLiteral("skin"));
    // A row without a message expects the file to fit; any other expects WrongArchitecture.
    QCOMPARE(error.code(), message.isEmpty() ? SkinError::NoError : SkinError::WrongArchitecture);
    QVERIFY2(error.errorString().contains(message), qPrintable(error.errorString()));
}

void tst_SkinDiscovery::metadataIsReadAsQtReadsIt_data()
{
    QTest::addColumn<QString>("library");
    QTest::newRow("skin with MetaData") << fixture(FIXTURE_SKIN);
    QTest::newRow("debug build") << fixture(FIXTURE_DEBUG_SKIN);
    // A plugin of another interface still has metadata, which both readers must give alike;
    // whether it is a skin is a later question.
    QTest::newRow("plugin without the interface") << fixture(FIXTURE_NO_INTERFACE);
}

// Takes Qt's own reader as the measure: the project's reader and QPluginLoader read the same copy,
// and the two objects must be equal in full, not just in the fields a skin uses.
void tst_SkinDiscovery::metadataIsReadAsQtReadsIt()
{
    QFETCH(QString, library);
    PluginTree tree;
    const QString copy = tree.addCopy(QStringLiteral("copy"), library);
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    QJsonObject ours;
    QString reason;
    // The fixtures are built for the system the test runs on, hence the native format.
    QVERIFY2(readPluginMetaData(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(), nativeLibraryFormat(),
                                &ours, &reason),
             qPrintable(reason));
    // Qt's reading of the same file; this copy is never loaded, so the
    // loader's hints cannot matter.
    const QJsonObject qts = QPluginLoader(copy).metaData();
    // Rules out the case where both readers return nothing and the comparison passes on two empty
    // objects.
    QVERIFY(!qts.isEmpty());
    QCOMPARE(ours, qts);
}

void tst_SkinDiscovery::metadataBlockFormats_data()
{
    // Blocks as Qt 5.9 (binary JSON) and Qt 5.13 and later (CBOR) write them.
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("iid");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("debug");
    // Part of the reason of an invalid block.
    QTest::addColumn<QString>("reason");
    // Runs in a child process: blocks that crashed or hung the reader once.
    QTest::addColumn<bool>("isolated");

    // The object a plugin's metadata holds; 0x050906 is Qt 5.9.6, one byte per part of the
    // version.
    QJsonObject object;
    object.insert(QStringLiteral("IID"), QStringLiteral("OxelGUIToolKitNeutralSkin"));
    object.insert(QStringLiteral("className"), QStringLiteral("COxelGUIToolKitNeutralSkin"));
    object.insert(QStringLiteral("version"), 0x050906);
    object.insert(QStringLiteral("debug"), false);
    object.insert(QStringLiteral("MetaData"), QJsonObject());
    // toBinaryData() is deprecated in later Qt 5 releases; the warning is silenced for this one
    // use.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QByteArray binaryJson = QByteArrayLiteral("QTMETADATA  ") + QJsonDocument(object).toBinaryData();
    QT_WARNING_POP
    QTest::newRow("binary JSON") << binaryJson << true << QStringLiteral("OxelGUIToolKitNeutralSkin") << 0x050906
                                 << false << QString() << false;
    // The size in the header now claims eight bytes more than the block has.
    QTest::newRow("binary JSON cut short")
        << binaryJson.left(binaryJson.size() - 8) << false << QString() << 0 << false << QString() << false;

    // Version 0, Qt 5.15, debug; { 2: "Key" }
    const QByteArray cbor = QByteArray("QTMETADATA !\x00\x05\x0f\x01\xbf\x02\x63Key\xff", 23);
    // Version and debug flag come from the four bytes after the marker, not from the map: 5 and 15
    // give 0x050f00, and the flag byte 1 means debug.
    QTest::newRow("CBOR") << cbor << true << QStringLiteral("Key") << 0x050f00 << true << QString() << false;
    // 19 bytes end right after 0x63, which announces a string of three bytes, so none of them is
    // there.
    QTest::newRow("CBOR cut short") << cbor.left(19) << false << QString() << 0 << false << QString() << false;
    QTest::newRow("CBOR of a later format")
        << QByteArray("QTMETADATA !\x01\x05\x0f\x00\xa0", 17) << false << QString() << 0 << false << QString() << false;
    QTest::newRow("unknown format") << QByteArray("QTMETADATA ?\x00\x00\x00\x00") << false << QString() << 0 << false
                                    << QString() << false;
    QTest::newRow("marker only") << QByteArray("QTMETADATA  ") << false << QString() << 0 << false << QString()
                                 << false;

    // Nesting and sharing: readable up to the bounds, refused beyond them.
    const QString tooDeep = QStringLiteral("nests deeper than 1024 levels");
    const QString tooLarge = QStringLiteral("holds more than 100000 values");
    // 1000 arrays stay below the bound of 1024 levels. The valid rows of this group have no IID,
    // so they expect an empty one.
    QTest::newRow("binary JSON 1000 levels deep")
        << nestedBinaryJson(1000, 1) << true << QString() << 0 << false << QString() << true;
    QTest::newRow("binary JSON 100000 levels deep")
        << nestedBinaryJson(100000, 1) << false << QString() << 0 << false << tooDeep << true;
    // The 40 levels are well within the depth bound, and the arrays take just 12 + 20 * 39 = 792
    // bytes. Following every entry would still take about 10^12 visits, so only a count of the
    // values visited can stop it.
    QTest::newRow("binary JSON sharing one array, 2^40 visits")
        << nestedBinaryJson(40, 2) << false << QString() << 0 << false << tooLarge << true;
    QTest::newRow("CBOR 1000 levels deep")
        << nestedCbor(1000, QByteArray("\x81")) << true << QString() << 0x050f00 << false << QString() << true;
    QTest::newRow("CBOR 100000 levels deep")
        << nestedCbor(100000, QByteArray("\x81")) << false << QString() << 0 << false << tooDeep << true;
    // Tags nest without arrays or maps, so they must count towards the depth too.
    QTest::newRow("CBOR 100000 nested tags")
        << nestedCbor(100000, QByteArray("\xd8\xff")) << false << QString() << 0 << false << tooDeep << true;
    // 0x5a announces a byte string with a four-byte length, here about 1.58 * 10^9, and one byte
    // follows. The length must be compared with what is left of the block before memory is set
    // aside for it.
    QTest::newRow("CBOR string claiming 1.5 GB")
        << QByteArray("QTMETADATA !\x00\x05\x0f\x00\xa1\x04\x81\x5a\x5e\x5e\x5e\xa1xx", 25) << false << QString() << 0
        << false << QStringLiteral("a string runs past the end of the block") << true;
    // 0x9a opens an array with a four-byte count, 0x00030d40 = 200000, and as many one-byte nulls
    // follow. The block is flat and well-formed, so the bound on values is what refuses it.
    QTest::newRow("CBOR of 200000 values")
        << QByteArray("QTMETADATA !\x00\x05\x0f\x00\xa1\x04\x9a\x00\x03\x0d\x40", 23) + QByteArray(200000, '\xf6')
        << false << QString() << 0 << false << tooLarge << true;
}

void tst_SkinDiscovery::metadataBlockFormats()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, valid);
    QFETCH(QString, iid);
    QFETCH(int, version);
    QFETCH(bool, debug);
    QFETCH(QString, reason);
    QFETCH(bool, isolated);
    // In the parent an isolated row ends here with the child's verdict. In the child
    // runsIsolated() is true, so the same row goes on to the parser below and does not start
    // another process.
    if (isolated && !runsIsolated()) {
        const QString failure = runRowIsolated();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        return;
    }
    QJsonObject document;
    QString given;
    QCOMPARE(parsePluginMetaDataBlock(block.constData(), block.size(), &document, &given), valid);
    // A reason is given exactly when the block is refused.
    QCOMPARE(given.isEmpty(), valid);
    QVERIFY2(given.contains(reason), qPrintable(given));
    if (!valid)
        return;
    QCOMPARE(document.value(QStringLiteral("IID")).toString(), iid);
    QCOMPARE(document.value(QStringLiteral("version")).toInt(), version);
    QCOMPARE(document.value(QStringLiteral("debug")).toBool(), debug);
}

void tst_SkinDiscovery::windowsMetadataIsFound_data()
{
    // MSVC puts the block in a section ".qtmetad", other compilers among the
    // constant data, where only the marker finds it.
    QTest::addColumn<QByteArray>("sectionName");
    QTest::addColumn<bool>("withBlock");
    QTest::newRow("in its own section") << QByteArray(".qtmetad") << true;
    QTest::newRow("among constant data") << QByteArray(".rdata") << true;
    QTest::newRow("none") << QByteArray(".rdata") << false;
}

// Builds a DLL whose single section has its data at 0x200, names the section and puts the block at
// its start, then reads it back through the same function as for real files.
void tst_SkinDiscovery::windowsMetadataIsFound()
{
    QFETCH(QByteArray, sectionName);
    QFETCH(bool, withBlock);
    QByteArray image = portableExecutable(true, 0x200, 0x100, 0x300);
    // The name field is the start of the section header at 0x58. ".qtmetad" fills its eight bytes;
    // ".rdata" takes six and keeps the zeros after it.
    image.replace(0x44 + 20, sectionName.size(), sectionName);
    // The literal is split because the C of "Cls" is a hexadecimal digit and would otherwise be
    // read as part of the escape before it.
    const QByteArray block("QTMETADATA !\x00\x05\x09\x00\xbf\x02\x63Key\x03\x63"
                           "Cls\xff",
                           28);
    if (withBlock)
        image.replace(0x200, block.size(), block);
    // A stray marker before the section: only the section table finds the block.
    if (sectionName == ".qtmetad")
        image.replace(0x1c0, 17, QByteArray("QTMETADATA !\x07\x05\x09\x00\xff", 17));

    // The stray marker carries format version 7, so a reader that stopped at the first marker in
    // the file would fail in the ".qtmetad" row.
    QJsonObject document;
    QString reason;
    const bool found = readPluginMetaData(reinterpret_cast<const uchar *>(image.constData()), image.size(),
                                          LibraryFormat::PortableExecutable, &document, &reason);
    QCOMPARE(found, withBlock);
    if (!withBlock) {
        QVERIFY2(reason.contains(QStringLiteral("no Qt plugin metadata")), qPrintable(reason));
        return;
    }
    QCOMPARE(document.value(QStringLiteral("IID")).toString(), QStringLiteral("Key"));
    QCOMPARE(document.value(QStringLiteral("className")).toString(), QStringLiteral("Cls"));
    // The block stores major and minor version only, so the patch part is 0.
    QCOMPARE(document.value(QStringLiteral("version")).toInt(), 0x050900);
}

void tst_SkinDiscovery::selectionCarriesEachReason()
{
    // Files that could be the skin asked for, each unusable for its own reason.
    PluginTree tree;
    const QString skin = fixture(FIXTURE_SKIN);
    // Half a library and one for another machine have no readable key. Since either might be the
    // skin asked for, the failed selection must list both with their paths.
    const QString truncated = tree.addCopy(QStringLiteral("a"), skin, sizeOf(skin) / 2);
    QString otherMachine;
    const QString foreign = tree.addFile(QStringLiteral("b"), PluginTree::libraryName(QStringLiteral("other")),
                                         fixtureForAnotherMachine(&otherMachine));
    const QString debug = tree.addCopy(QStringLiteral("c"), fixture(FIXTURE_DEBUG_SKIN));
    QVERIFY(!truncated.isEmpty() && !foreign.isEmpty() && !debug.isEmpty());

    const SkinScan scan = scanPluginTree(tree.path());
    const SkinError error = scan.select(QStringLiteral("FixtureSkin"), nullptr);
    QCOMPARE(error.code(), SkinError::KeyNotFound);
    const QString message = error.errorString();
    QVERIFY2(message.contains(truncated + QStringLiteral("' is truncated")), qPrintable(message));
    QVERIFY2(message.contains(foreign + QStringLiteral("' is built for ") + otherMachine), qPrintable(message));
    // The debug build names another skin, so it is not a reason here...
    QVERIFY2(!message.contains(debug), qPrintable(message));
    // ...but it is when that skin is asked for.
    QCOMPARE(scan.select(QStringLiteral("DebugFixtureSkin"), nullptr).code(), SkinError::DebugBuild);

    // One file, one reason: its own code.
    PluginTree single;
    // With a single unusable file there is nothing to choose between, so its own code replaces the
    // general KeyNotFound.
    single.addCopy(QStringLiteral("a"), skin, 4096);
    QCOMPARE(scanPluginTree(single.path()).select(QStringLiteral("FixtureSkin"), nullptr).code(),
             SkinError::TruncatedLibrary);
}

void tst_SkinDiscovery::specialFilesAreNotOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to a FIFO") << QStringLiteral("fifo");
    QTest::newRow("link to a device") << QStringLiteral("device");
    QTest::newRow("unreadable file") << QStringLiteral("unreadable");
}

void tst_SkinDiscovery::specialFilesAreNotOpened()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, kind);
    PluginTree tree;
    QDir().mkpath(tree.skinDirectory(QStringLiteral("odd")));
    // The link has a library's name, so the scan takes it for a candidate; what it points to
    // decides the result.
    const QString link = tree.skinDirectory(QStringLiteral("odd")) + QLatin1Char('/')
        + PluginTree::libraryName(QStringLiteral("odd"));
    QString target = tree.path() + QStringLiteral("/target");
    SkinError::Code expected = SkinError::NotARegularFile;
    if (kind == QLatin1String("fifo")) {
        // Nobody opens this FIFO for writing, so a plain open for reading would wait without end.
        QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        target = QStringLiteral("/dev/zero"); // never ends
    } else {
        if (geteuid() == 0)
            QSKIP("Permissions do not stop the superuser from reading");
        QVERIFY(!tree.addFile(QString(), QStringLiteral("target"), "x").isEmpty());
        QVERIFY(QFile::setPermissions(target, QFileDevice::WriteOwner));
        expected = SkinError::FileUnreadable;
    }
    QVERIFY(QFile::link(target, link));

    // Opening a FIFO for reading waits for a writer: scan on a thread, and
    // if it blocks, open the FIFO's other end to let it go.
    SkinScan scan;
    // Tells the main thread that `scan` is complete. `scan` itself is not locked, so it must not
    // be read before join().
    std::atomic<bool> done(false);
    std::thread scanner([&] {
        scan = scanPluginTree(tree.path());
        done = true;
    });
    QElapsedTimer waited;
    waited.start();
    bool finished = false;
    // The assignment in the condition keeps the value last seen, so `finished` stays false when
    // the five seconds run out, and the test fails even if the scan is released afterwards.
    while (!(finished = done) && waited.elapsed() < 5000)
        QThread::msleep(10);
    if (!finished && kind == QLatin1String("fifo")) {
        // O_NONBLOCK makes this open fail at once if no reader is waiting, instead of blocking the
        // test too. With a reader there, it lets the reader's open return, and closing the end
        // again gives it end of file.
        const int writer = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    // Must come before the check: QVERIFY2 returns on failure, and destroying a std::thread that
    // was not joined terminates the program.
    scanner.join();
    QVERIFY2(finished, "discovery blocked on a special file");

    QCOMPARE(scan.candidates.size(), 1);
    const SkinError &error = scan.candidates.first().error;
    QCOMPARE(error.code(), expected);
    // The message names the link found in the tree, the path the user can act on.
    QVERIFY2(error.errorString().contains(link), qPrintable(error.errorString()));
    if (kind == QLatin1String("fifo"))
        QVERIFY2(error.errorString().contains(QStringLiteral("FIFO")), qPrintable(error.errorString()));
    // The reason reaches the one who selects the skin.
    QCOMPARE(scan.select(QStringLiteral("FixtureSkin"), nullptr).code(), expected);
#else
    QSKIP("FIFOs and symbolic links as Unix has them");
#endif
}

// Nothing here needs a window, so QCoreApplication is enough. Isolated rows do need it, because
// runRowIsolated() asks it for the path of this program.
QTEST_GUILESS_MAIN(tst_SkinDiscovery)
#include "tst_skindiscovery.moc"

/*
 * Checks a skin library from the bytes of its file and records the findings as steps in a report.
 * A file that cannot be opened or has no valid layout gets a single failed step and nothing more.
 * Otherwise a Checker holds the layout against a host profile, going through machine, exports,
 * imports, metadata and resource collections, after which the embedded files may be compared with
 * a source tree or another build. Layout and collections are shared through the report, and the
 * import check leaves facts that the metadata check needs, so the order of the calls matters.
 */
#include "libraryfilecheck.h"

#include "librarylayout.h"
#include "runtimeimports.h"

#include <pluginmetadata.h>
#include <regularfile.h>

#include <skinsourcetree.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>

namespace SkinBinary {
namespace {

using clientframework::LibraryFormat;
using clientframework::LibraryTarget;

// The two C functions through which Qt's plugin loading reaches a plugin and its metadata.
// checkExports() asks for both by exact name and accepts no other export.
const char *const entryPoints[] = {"qt_plugin_instance", "qt_plugin_query_metadata"};

// What each of the two collections is, for messages.
struct CollectionRole
{
    SkinSourceTree::Collection collection;
    QString root;
    QString name;
    // Ends a message after a semicolon, so it is a clause in lower case without a full stop.
    QString withoutIt;
};

QList<CollectionRole> collectionRoles()
{
    using SkinSourceTree::rootName;
    return QList<CollectionRole>()
        << CollectionRole{SkinSourceTree::StyleSheets, rootName(SkinSourceTree::StyleSheets),
                          QStringLiteral("style sheet collection"),
                          QStringLiteral("the host would find no sheet and show its widgets unskinned")}
        << CollectionRole{SkinSourceTree::Images, rootName(SkinSourceTree::Images), QStringLiteral("image collection"),
                          QStringLiteral("every image the sheets and the host name would be missing")};
}

// Takes Qt's packed form with one byte each for minor and patch: 0x050c08 gives "5.12", or
// "5.12.8" with the patch.
QString versionText(int version, bool withPatch)
{
    const QString text = QStringLiteral("%1.%2").arg(version >> 16).arg((version >> 8) & 0xff);
    return withPatch ? text + QStringLiteral(".%1").arg(version & 0xff) : text;
}

// Writes into a report it does not own, which must outlive it. checkImports() has to run before
// checkMetadata(), and the report's layout and collections must be filled in before the checks
// that read them.
class Checker
{
public:
    explicit Checker(FileCheckReport *report) : m_report(report) { }

    // A check may add several steps under one name, since each finding is appended as a step of
    // its own.
    void step(const QString &name, FileCheckStep::Outcome outcome, const QString &detail,
              const QStringList &items = QStringList())
    {
        FileCheckStep step;
        step.name = name;
        step.outcome = outcome;
        step.detail = detail;
        step.items = items;
        m_report->steps.append(step);
    }
    void pass(const QString &name, const QString &detail) { step(name, FileCheckStep::Passed, detail); }
    void fail(const QString &name, const QString &detail) { step(name, FileCheckStep::Failed, detail); }
    void warn(const QString &name, const QString &detail) { step(name, FileCheckStep::Warning, detail); }

    void checkMachine(const HostProfile &host)
    {
        const LibraryLayout &layout = m_report->layout;
        const LibraryTarget found = layout.target();
        const LibraryTarget &wanted = host.target;
        const bool fits = found.machine == wanted.machine && found.bits == wanted.bits
            && found.bigEndian == wanted.bigEndian;
        const QString kind = layout.format == LibraryFormat::PortableExecutable
            ? (layout.bits == 64 ? QStringLiteral("PE32+") : QStringLiteral("PE32"))
            : QStringLiteral("ELF%1").arg(layout.bits);
        if (fits)
            pass(QStringLiteral("machine"), QStringLiteral("%1, %2").arg(found.description(), kind));
        else
            fail(QStringLiteral("machine"),
                 QStringLiteral("built for %1 (%2); the host is %3 and cannot load it%4")
                     .arg(found.description(), kind, wanted.description(),
                          layout.format == LibraryFormat::PortableExecutable
                              ? QStringLiteral(" (Windows: \"not a valid Win32 application\")")
                              : QString()));
    }

    void checkExports()
    {
        const LibraryLayout &layout = m_report->layout;
        // The list starts as the full set of exports and loses the entry points one by one, so
        // what remains is the surplus. removeAll() returning 0 means that the entry point was not
        // there.
        QStringList missing, extra = layout.exports;
        for (const char *name : entryPoints) {
            if (!extra.removeAll(QLatin1String(name)))
                missing.append(QLatin1String(name));
        }
        // The three findings are independent and may appear together. A unique symbol is in the
        // general export list as well, so one that is no entry point is reported here and again as
        // surplus.
        if (!layout.uniqueExports.isEmpty())
            fail(QStringLiteral("exports"),
                 QStringLiteral("%1 exported as GNU unique symbols: the dynamic loader never unloads such a "
                                "library, so its collections would outlive an unload")
                     .arg(layout.uniqueExports.join(QStringLiteral(", "))));
        if (!missing.isEmpty())
            fail(QStringLiteral("exports"),
                 QStringLiteral("%1 not exported; the host's plugin loader takes a library without it for no Qt "
                                "plugin and will not load it")
                     .arg(missing.join(QStringLiteral(" and "))));
        if (!extra.isEmpty())
            fail(QStringLiteral("exports"),
                 QStringLiteral("exports %1 besides the two plugin entry points: a skin "
                                "library exports nothing else")
                     .arg(extra.join(QStringLiteral(", "))));
        if (missing.isEmpty() && extra.isEmpty() && layout.uniqueExports.isEmpty())
            pass(QStringLiteral("exports"), QStringLiteral("exactly qt_plugin_instance and qt_plugin_query_metadata"));
    }

    void checkImports(const HostProfile &host)
    {
        const RuntimeImports runtime = classifyImports(m_report->layout);
        const QString needs = QStringLiteral("needs %1").arg(m_report->layout.imports.join(QStringLiteral(", ")));
        QStringList problems = runtime.problems;
        // The toolchain and debug tests apply to Windows files alone; for ELF only the problems
        // found by classifyImports() count.
        if (m_report->layout.format == LibraryFormat::PortableExecutable) {
            // MinGW and MSVC encode C++ names differently, so code from one cannot link against a
            // Qt Core built with the other. The opposite pairing is tested next.
            if (runtime.toolchain == RuntimeImports::MinGW && host.toolchain == HostProfile::Msvc)
                problems << QStringLiteral("built with MinGW (%1); the host's Qt %2 is built with MSVC, whose "
                                           "Qt5Core.dll exports none of the C++ names MinGW code calls: Windows will "
                                           "not load it")
                                .arg(runtime.runtimeLibraries.join(QStringLiteral(", ")), host.qtVersion());
            if (runtime.toolchain == RuntimeImports::Msvc && host.toolchain == HostProfile::MinGW)
                problems << QStringLiteral("built with MSVC (%1); the host's Qt is a MinGW build: Windows will not "
                                           "load it")
                                .arg(runtime.runtimeLibraries.join(QStringLiteral(", ")));
            if (runtime.debugQt)
                problems << QStringLiteral("needs %1, the debug build of Qt Core; the host ships the release "
                                           "Qt5Core.dll: Windows does not find it, or a second Qt Core would come "
                                           "into the process")
                                .arg(runtime.qtLibrary);
        }
        const QString summary = QStringLiteral("%1 (%2)").arg(needs, runtime.description());
        if (problems.isEmpty())
            pass(QStringLiteral("imports"), summary);
        else
            fail(QStringLiteral("imports"), summary + QStringLiteral(": ") + problems.join(QStringLiteral("; ")));
        // Kept for checkMetadata(), which compares the debug flag of the metadata with the Qt
        // library actually needed.
        m_runtime = runtime;
    }

    void checkMetadata(const uchar *data, qint64 size, const HostProfile &host, const QString &expectedKey)
    {
        QJsonObject document;
        QString reason;
        // Wraps the image without copying it, so these bytes are valid only as long as data is.
        const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
        // The block the reader takes: its section where there is one (ELF,
        // MinGW), else the first marker in the file (MSVC).
        const clientframework::LibrarySection section = clientframework::findLibrarySection(
            data, size, m_report->layout.format,
            m_report->layout.format == LibraryFormat::Elf ? QByteArrayLiteral(".qtmetadata")
                                                          : QByteArrayLiteral(".qtmetad"));
        const int marker = section.found ? int(section.offset) : bytes.indexOf("QTMETADATA ");
        // The marker with its blank is 11 bytes long, so the byte at marker + 11 tells the form:
        // '!' stands for CBOR. Without a marker, or with the file ending right behind it, kind is
        // 0.
        const char kind = marker >= 0 && marker + 11 < bytes.size() ? bytes.at(marker + 11) : 0;
        m_report->metadataFormat = kind == '!' ? QStringLiteral("CBOR") : QStringLiteral("binary JSON");
        // Without readable metadata there is nothing to test further, so the key, class name and
        // debug steps are left out of the report.
        if (!clientframework::readPluginMetaData(data, size, m_report->layout.format, &document, &reason)) {
            fail(QStringLiteral("metadata"),
                 QStringLiteral("%1; the host takes the file for no Qt plugin and will not load it").arg(reason));
            return;
        }
        m_report->metadata = document;
        // A missing version reads as 0 and so as major version 0, which the comparison with the
        // host's major version below turns into a failure.
        const int version = document.value(QStringLiteral("version")).toInt();
        const bool cbor = kind == '!';
        // The CBOR header carries Qt's major and minor version but no patch level, so the patch is
        // shown for binary JSON only.
        const QString written = QStringLiteral("Qt %1").arg(versionText(version, !cbor));
        const QString hostQt = QStringLiteral("Qt %1.%2").arg(host.qtMajor).arg(host.qtMinor);
        const QString detail = QStringLiteral("%1 (\"QTMETADATA %2\"), written by %3, version field %4 (0x%5)")
                                   .arg(m_report->metadataFormat, cbor ? QStringLiteral("!") : QStringLiteral(" "),
                                        written)
                                   .arg(version)
                                   .arg(version, 6, 16, QLatin1Char('0'));
        // Qt before 5.13 finds no binary JSON behind "QTMETADATA !", and no
        // Qt loads a plugin of a newer minor version or another major one.
        QStringList problems;
        if (cbor && (host.qtMajor < 5 || (host.qtMajor == 5 && host.qtMinor < 13)))
            problems << QStringLiteral("it reads binary JSON metadata only");
        // The patch level plays no part. On a 5.12 host, 0x050f02 is refused because 15 is greater
        // than 12, while 0x050906 passes with 9.
        if ((version >> 16) != host.qtMajor || ((version >> 8) & 0xff) > host.qtMinor)
            problems << QStringLiteral("Qt refuses a plugin of a newer Qt or another major version");
        // Folds the reasons into one sentence that names both versions, so that the step below has
        // a single problem to append.
        if (!problems.isEmpty())
            problems = QStringList() << QStringLiteral("metadata written by %1; a %2 host will not load it (%3)")
                                            .arg(written, hostQt, problems.join(QStringLiteral("; ")));
        if (problems.isEmpty())
            pass(QStringLiteral("metadata"), detail);
        else
            fail(QStringLiteral("metadata"), detail + QStringLiteral(": ") + problems.join(QStringLiteral("; ")));

        const QString iid = document.value(QStringLiteral("IID")).toString();
        const QString className = document.value(QStringLiteral("className")).toString();
        // The skin key is stored as the plugin's IID and compared exactly, so a difference in case
        // alone is a failure too.
        if (iid == expectedKey)
            pass(QStringLiteral("key"), QStringLiteral("IID %1, the skin key").arg(iid));
        else
            fail(QStringLiteral("key"),
                 QStringLiteral("the IID is \"%1\", not the skin key %2: the host looks skins "
                                "up by key and will not find this one")
                     .arg(iid, expectedKey));
        if (className.isEmpty())
            fail(QStringLiteral("className"), QStringLiteral("the metadata names no class; no Qt plugin lacks one"));
        else
            pass(QStringLiteral("className"), className);

        // A missing debug entry reads as false and counts as a release build.
        const bool debug = document.value(QStringLiteral("debug")).toBool();
        const bool windows = m_report->layout.format == LibraryFormat::PortableExecutable;
        // The host's Qt is taken to be a release build. This case comes first because a debug
        // plugin is refused there even when its metadata and its imports agree.
        if (debug && windows && host.toolchain == HostProfile::Msvc)
            fail(QStringLiteral("debug"),
                 QStringLiteral("a debug build; the host's release Qt refuses it (\"Cannot "
                                "mix debug and release libraries\")"));
        else if (windows && debug != m_runtime.debugQt && !m_runtime.qtLibrary.isEmpty())
            fail(QStringLiteral("debug"),
                 QStringLiteral("the metadata says %1 but the library needs %2: debug and "
                                "release builds are mixed")
                     .arg(debug ? QStringLiteral("debug") : QStringLiteral("release"), m_runtime.qtLibrary));
        else
            pass(QStringLiteral("debug"), debug ? QStringLiteral("a debug build") : QStringLiteral("a release build"));
    }

    // With checkedAfterLoading a collection that is not found counts as passed for now. One that
    // is found is still tested for damage and format. The newest format allowed is 2 for a 5.12
    // host and 3 for 5.13 or 6.0.
    void checkCollections(const HostProfile &host, bool checkedAfterLoading)
    {
        // Qt before 5.13 registers rcc formats 1 and 2 only.
        const int newestFormat = host.qtMajor > 5 || host.qtMinor >= 13 ? 3 : 2;
        for (const CollectionRole &role : collectionRoles()) {
            const RccCollection *collection = m_report->collection(role.root);
            if (!collection && checkedAfterLoading) {
                pass(QStringLiteral("collections"),
                     QStringLiteral("the %1 (:/%2) is not in the file as rcc data; it is looked for after loading")
                         .arg(role.name, role.root));
                continue;
            }
            if (!collection) {
                fail(QStringLiteral("collections"),
                     QStringLiteral("the %1 (:/%2) is missing; %3").arg(role.name, role.root, role.withoutIt));
                continue;
            }
            const QString where = QStringLiteral("%1 (:/%2): %3 files, rcc format %4, at offset %5")
                                      .arg(role.name, role.root)
                                      .arg(collection->files.size())
                                      .arg(collection->formatVersion)
                                      .arg(collection->offset);
            // Damage is reported ahead of the format, so a collection that has both problems gets
            // one failed step.
            if (!collection->error.isEmpty())
                fail(QStringLiteral("collections"),
                     QStringLiteral("%1: %2; the host cannot read it whole").arg(where, collection->error));
            else if (collection->formatVersion > newestFormat)
                fail(QStringLiteral("collections"),
                     QStringLiteral("%1: a Qt %2.%3 host registers rcc formats up to %4 only; %5")
                         .arg(where)
                         .arg(host.qtMajor)
                         .arg(host.qtMinor)
                         .arg(newestFormat)
                         .arg(role.withoutIt));
            else
                pass(QStringLiteral("collections"), where);
        }
        // The second pass looks for collections under other roots. They only give a warning, which
        // failures() does not count. One without a root is described by its error text instead.
        for (const RccCollection &collection : m_report->collections) {
            bool known = false;
            for (const CollectionRole &role : collectionRoles())
                known = known || collection.root() == role.root;
            if (!known)
                warn(QStringLiteral("collections"),
                     QStringLiteral("a resource collection at offset %1 that is neither of the skin's (%2)")
                         .arg(collection.offset)
                         .arg(collection.root().isEmpty() ? collection.error
                                                          : QStringLiteral(":/") + collection.root()));
        }
    }

    const RuntimeImports &runtime() const { return m_runtime; }

private:
    // Not owned; checkLibraryFile() keeps the report alive for as long as the checker.
    FileCheckReport *m_report;
    RuntimeImports m_runtime;
};

// path -> bytes of every file of a reference: a source tree or a build.
struct Reference
{
    QString name;
    // Keyed by resource path without the leading ":/", the same form for a tree and for a build,
    // which lets compareFiles() treat both alike.
    QMap<QString, QByteArray> files;
    QString error;
};

// Collects the files of the tree's collections under their resource paths, without those that the
// build leaves out, as they would otherwise be reported as missing from the library.
Reference readSourceTree(const QString &directory)
{
    // Made absolute once, so that the folder and file paths built from it, and the error text
    // naming a file, do not depend on the current directory.
    const QString top = QFileInfo(directory).absoluteFilePath();
    Reference reference;
    reference.name = QStringLiteral("the source tree");
    for (SkinSourceTree::Collection collection : SkinSourceTree::collections()) {
        const QString folder = SkinSourceTree::collectionDirectory(top, collection);
        for (const QString &path : SkinSourceTree::resourceFiles(top, collection)) {
            const QString file = folder + QLatin1Char('/') + path;
            // What the library's build leaves out is no part of the skin.
            if (!SkinSourceTree::leftOutReason(top, file).isEmpty())
                continue;
            QFile input;
            // One unreadable file ends the reading. What was gathered so far is returned with the
            // error, which compareFiles() tests before it uses the files.
            if (clientframework::openRegularFile(&input, file).isError()) {
                reference.error = QStringLiteral("cannot read %1").arg(file);
                return reference;
            }
            reference.files.insert(path, input.readAll());
        }
    }
    return reference;
}

// Reads another library the way the checked one is read, but needs no more than a valid layout:
// machine, exports and metadata do not matter for comparing contents.
Reference readOtherBuild(const QString &library)
{
    Reference reference;
    reference.name = QStringLiteral("the other build");
    clientframework::LibraryFileImage image;
    if (image.open(library).isError()) {
        reference.error = QStringLiteral("cannot read %1").arg(library);
        return reference;
    }
    const LibraryLayout layout = readLibraryLayout(image.data(), image.size());
    if (!layout.isValid()) {
        reference.error = QStringLiteral("%1: %2").arg(library, layout.error);
        return reference;
    }
    // The files of the collections found are merged into one map. Where a path occurs twice, the
    // later one replaces the earlier, just as in the map built from the checked library.
    for (const RccCollection &collection : findRccCollections(image.data(), image.size(), layout.sections)) {
        for (const RccFile &file : collection.files)
            reference.files.insert(file.path, file.data);
    }
    return reference;
}

// The 1-based line of the first byte where two files differ.
int firstDifferingLine(const QByteArray &a, const QByteArray &b)
{
    // If one file is the beginning of the other, the search stops at the shorter length, and the
    // line reported is the one where the shorter file ends.
    const int common = qMin(a.size(), b.size());
    int at = 0;
    while (at < common && a.at(at) == b.at(at))
        ++at;
    return a.left(at).count('\n') + 1;
}

// Needs the report's collections filled in, and a checker that writes to the same report. It adds
// exactly one step, with the single differences as its items.
void compareFiles(const FileCheckReport &report, const QString &with, Checker *checker)
{
    // A directory is read as a source tree; anything else, a path that does not exist included, is
    // tried as a library and gives its error from there.
    const Reference reference = QFileInfo(with).isDir() ? readSourceTree(with) : readOtherBuild(with);
    if (!reference.error.isEmpty()) {
        checker->fail(QStringLiteral("compare"), reference.error);
        return;
    }
    QMap<QString, QByteArray> here;
    for (const RccCollection &collection : report.collections) {
        for (const RccFile &file : collection.files)
            here.insert(file.path, file.data);
    }
    QStringList items;
    int same = 0;
    // This pass starts from the reference and finds missing and differing files. Files that exist
    // only in the library need the second pass, in the other direction.
    for (auto it = reference.files.constBegin(); it != reference.files.constEnd(); ++it) {
        const auto found = here.constFind(it.key());
        if (found == here.constEnd())
            items << QStringLiteral("missing: :/%1 (in %2, not in the library)").arg(it.key(), reference.name);
        else if (found.value() != it.value())
            items << QStringLiteral("differs: :/%1 (%2 bytes here, %3 in %4; first at line %5)")
                         .arg(it.key())
                         .arg(found.value().size())
                         .arg(it.value().size())
                         .arg(reference.name)
                         .arg(firstDifferingLine(found.value(), it.value()));
        else
            ++same;
    }
    for (auto it = here.constBegin(); it != here.constEnd(); ++it) {
        if (!reference.files.contains(it.key()))
            items << QStringLiteral("extra: :/%1 (in the library, not in %2)").arg(it.key(), reference.name);
    }
    // The total counts the files of the reference. An extra file adds an item but not to the
    // total, so ten equal files and one extra read "10 of 10" and the step still fails.
    const QString detail = QStringLiteral("%1 of %2 files of %3 are byte for byte the same in the library")
                               .arg(same)
                               .arg(reference.files.size())
                               .arg(reference.name);
    if (items.isEmpty())
        checker->pass(QStringLiteral("compare"), detail);
    else
        checker->step(QStringLiteral("compare"), FileCheckStep::Failed,
                      detail + QStringLiteral("; %1 not").arg(items.size()), items);
}

} // namespace

// Derives the key from the file name: libfoo.so.1 and foo.dll both give foo. It is the fallback
// when the options name no key.
QString skinKeyFromFileName(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    // Cutting at the first dot removes a version along with the suffix. A dot at the very start is
    // kept, as the name would be empty otherwise.
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot > 0)
        name = name.left(dot);
    // The size test leaves a library called just lib.so with the key "lib" instead of an empty
    // one.
    if (name.startsWith(QLatin1String("lib")) && name.size() > 3)
        name = name.mid(3);
    return name;
}

// A 32-bit Windows host for checking a DLL on a system that is not Windows. Qt version and
// toolchain stay at the defaults of HostProfile.
HostProfile HostProfile::field()
{
    HostProfile host;
    host.target.format = LibraryFormat::PortableExecutable;
    host.target.machine = 0x14c;
    host.target.bits = 32;
    return host;
}

// Describes the system through the Qt headers and the compiler this program was built with, not
// through a Qt found at run time. On Windows, a compiler that is not MSVC counts as MinGW.
HostProfile HostProfile::thisSystem()
{
    HostProfile host;
    host.qtMajor = QT_VERSION_MAJOR;
    host.qtMinor = QT_VERSION_MINOR;
    host.qtPatch = QT_VERSION_PATCH;
    host.target = LibraryTarget::native();
#if defined(Q_CC_MSVC)
    host.toolchain = Msvc;
#elif defined(Q_OS_WIN)
    host.toolchain = MinGW;
#else
    host.toolchain = Gnu;
#endif
    return host;
}

// A DLL examined on a system with another library format is held against field(). In the other
// cases this system is the host, so a foreign ELF file shows up as a mismatch in checkMachine().
HostProfile HostProfile::forFormat(LibraryFormat format)
{
    if (format == LibraryFormat::PortableExecutable && LibraryTarget::native().format != format)
        return field();
    return thisSystem();
}

// Takes "5.12" or "5.12.8"; a missing patch becomes 0. A text of another form returns false and
// leaves the profile as it was.
bool HostProfile::setQtVersion(const QString &version)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^(\\d+)\\.(\\d+)(?:\\.(\\d+))?$")).match(version);
    if (!match.hasMatch())
        return false;
    qtMajor = match.captured(1).toInt();
    qtMinor = match.captured(2).toInt();
    qtPatch = match.captured(3).toInt();
    // Minor and patch must each fit into one byte, as they do in Qt's packed version number. The
    // fields are already set when this test is made.
    return qtMajor > 0 && qtMinor < 256 && qtPatch < 256;
}

// The names are matched exactly, in lower case. An unknown one returns false and keeps the
// toolchain set before.
bool HostProfile::setToolchain(const QString &name)
{
    if (name == QLatin1String("msvc"))
        toolchain = Msvc;
    else if (name == QLatin1String("mingw"))
        toolchain = MinGW;
    else if (name == QLatin1String("gnu"))
        toolchain = Gnu;
    else
        return false;
    return true;
}

QString HostProfile::qtVersion() const
{
    return QStringLiteral("%1.%2.%3").arg(qtMajor).arg(qtMinor).arg(qtPatch);
}

QString HostProfile::description() const
{
    // Indexed by the toolchain value, so the order must follow the enumeration, and a new
    // toolchain needs a name here.
    const char *names[] = {"MSVC", "MinGW", "GCC"};
    return QStringLiteral("Qt %1 (%2) on %3").arg(qtVersion(), QLatin1String(names[toolchain]), target.description());
}

// Warnings do not count, so a report with an unknown collection alone has no failures.
int FileCheckReport::failures() const
{
    int count = 0;
    for (const FileCheckStep &step : steps)
        count += step.outcome == FileCheckStep::Failed ? 1 : 0;
    return count;
}

// Compares the file with the running program's own target, not with the host profile in the
// report, which may describe another system.
bool FileCheckReport::loadableHere() const
{
    const LibraryTarget native = LibraryTarget::native();
    return layout.format == native.format && layout.machine == native.machine && layout.bits == native.bits;
}

// The pointer leads into the report's own list and holds only until that list changes or the
// report goes away. The first collection with the root is taken; nullptr means there is none.
const RccCollection *FileCheckReport::collection(const QString &root) const
{
    for (const RccCollection &candidate : collections) {
        if (candidate.root() == root)
            return &candidate;
    }
    return nullptr;
}

FileCheckReport checkLibraryFile(const FileCheckOptions &options)
{
    FileCheckReport report;
    report.library = options.library;
    // The checker writes to the report through a pointer, so steps added further down end up in
    // the value returned.
    Checker checker(&report);
    const QString name = QFileInfo(options.library).fileName();

    clientframework::LibraryFileImage image;
    const clientframework::SkinError opened = image.open(options.library);
    if (opened.isError()) {
        checker.fail(QStringLiteral("file"), opened.errorString());
        return report;
    }
    // Stored before the tests, so a refused file still carries the layout read so far. The
    // inspection that follows accepts any machine, which leaves a wrong one to checkMachine() and
    // its fuller message.
    report.layout = readLibraryLayout(image.data(), image.size());
    // The skin host's own check: a file shorter than its headers say is
    // refused before it reaches the dynamic loader.
    const clientframework::SkinError inspected = clientframework::inspectLibraryImage(
        image.data(), image.size(), LibraryTarget::anyMachine(report.layout.format), name);
    // The inspection's message takes precedence; the layout's error is used when the inspection
    // had nothing to say. The checks below rely on a valid layout, hence the return.
    if (report.layout.format == LibraryFormat::Unknown || inspected.isError() || !report.layout.isValid()) {
        checker.fail(QStringLiteral("file"),
                     QStringLiteral("%1; the host refuses it")
                         .arg(inspected.isError() ? inspected.errorString() : report.layout.error));
        return report;
    }
    checker.pass(QStringLiteral("file"),
                 QStringLiteral("%1 bytes, %2, complete")
                     .arg(image.size())
                     .arg(report.layout.format == LibraryFormat::PortableExecutable
                              ? QStringLiteral("a Windows DLL")
                              : QStringLiteral("an ELF shared object")));
    // The format of the file picks the default host, and the options then replace its Qt version
    // and toolchain. The target machine stays that of the default.
    HostProfile host = HostProfile::forFormat(report.layout.format);
    if (!options.hostQt.isEmpty())
        host.setQtVersion(options.hostQt);
    if (!options.hostToolchain.isEmpty())
        host.setToolchain(options.hostToolchain);
    // Stored after the replacements, so the report shows the host the file was really checked
    // against.
    report.host = host;
    checker.checkMachine(host);
    checker.checkExports();
    // Must come before checkMetadata(), which would otherwise compare the debug flag with an empty
    // import result.
    checker.checkImports(host);
    checker.checkMetadata(image.data(), image.size(), host,
                          options.expectedKey.isEmpty() ? skinKeyFromFileName(options.library) : options.expectedKey);
    // Has to be filled in before checkCollections() and compareFiles(), as both read the
    // collections from the report.
    report.collections = findRccCollections(image.data(), image.size(), report.layout.sections);
    // An absent collection may wait for the loading step only if the caller plans one and the
    // library fits this program's own target; otherwise its absence is a failure now.
    checker.checkCollections(host, options.loadsAfterwards && report.loadableHere());
    if (!options.compareWith.isEmpty())
        compareFiles(report, options.compareWith, &checker);
    return report;
}

} // namespace SkinBinary

#ifndef SKINBINARY_LIBRARYFILECHECK_H
#define SKINBINARY_LIBRARYFILECHECK_H

#include "librarylayout.h"
#include "rcccollection.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace SkinBinary {

// The host a library is checked for: its Qt, the compiler family its Qt is
// built with, and the processor. In the field that is a 32-bit x86 Windows
// program with an MSVC build of Qt 5.9.6.
struct HostProfile
{
    enum Toolchain { Msvc, MinGW, Gnu };

    int qtMajor = 5, qtMinor = 9, qtPatch = 6;
    Toolchain toolchain = Msvc;
    clientframework::LibraryTarget target;

    static HostProfile field();                                          // Windows, 32-bit x86, MSVC, Qt 5.9.6
    static HostProfile thisSystem();                                     // this machine and the Qt skin-check runs on
    static HostProfile forFormat(clientframework::LibraryFormat format); // field() for a DLL, else thisSystem()
    // "5.9.6"/"5.15" and "msvc"/"mingw"/"gnu"; false for a malformed value.
    bool setQtVersion(const QString &version);
    bool setToolchain(const QString &name);

    QString qtVersion() const;
    QString description() const; // "Qt 5.9.6 (MSVC) on 32-bit x86"
};

struct FileCheckOptions
{
    QString library;
    QString expectedKey; // empty: the file name without "lib" and suffix
    QString compareWith; // empty, a source tree (images/, stylesheets/) or another build of the library
    // The host: HostProfile::forFormat() of the library's format, with these
    // in place of its Qt version and toolchain where given (checked by
    // HostProfile's setters beforehand).
    QString hostQt;
    QString hostToolchain;
    // The caller loads the library after this check where this system can:
    // a collection not found as rcc data in the file (compiled in some other
    // form) is then left to the checks after loading.
    bool loadsAfterwards = false;
};

// One step of the check and what it found; an error means the host would
// refuse the library or miss part of the skin.
struct FileCheckStep
{
    enum Outcome { Passed, Warning, Failed };
    QString name;
    Outcome outcome = Passed;
    QString detail;
    QStringList items; // one line per file for "compare"
};

struct FileCheckReport
{
    QString library;
    HostProfile host;
    LibraryLayout layout;
    QJsonObject metadata;
    QString metadataFormat; // "binary JSON" or "CBOR"
    QList<RccCollection> collections;
    QList<FileCheckStep> steps;

    int failures() const;
    // This process could load the library: its format and machine are this system's.
    bool loadableHere() const;
    // The collection whose files lie below `root`, or null.
    const RccCollection *collection(const QString &root) const;
};

// The skin key a library's file name gives: the name without "lib" and
// suffix ("libOxelGUIToolKitNeutralSkin.so" -> "OxelGUIToolKitNeutralSkin").
QString skinKeyFromFileName(const QString &path);

// Checks a skin library from its bytes alone, as a host on `options.host`
// would find it: format and machine, exports, imports, the Qt plugin
// metadata (both formats), the two resource collections and, with
// `compareWith`, every file of them against a source tree or another build.
// Nothing of the library is loaded or run, so any machine can check a DLL.
FileCheckReport checkLibraryFile(const FileCheckOptions &options);

} // namespace SkinBinary

#endif

#ifndef SKINBINARY_RUNTIMEIMPORTS_H
#define SKINBINARY_RUNTIMEIMPORTS_H

#include "librarylayout.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace SkinBinary {

// What a library's imports say about how it was built: the compiler
// family (from its C and C++ runtime libraries), debug or release, and the
// Qt it needs. Mixtures that cannot work in one process are problems.
struct RuntimeImports
{
    enum Toolchain { Unknown, Msvc, MinGW, Gnu };

    Toolchain toolchain = Unknown;
    QString qtLibrary;            // "Qt5Core.dll", "libQt5Core.so.5"; empty when none
    bool debugQt = false;         // Qt5Cored.dll
    QStringList runtimeLibraries; // the C and C++ runtimes it needs
    QStringList problems;

    QString description() const;
};

RuntimeImports classifyImports(const LibraryLayout &layout);

} // namespace SkinBinary

#endif

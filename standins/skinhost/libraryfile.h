#ifndef CLIENTFRAMEWORK_LIBRARYFILE_H
#define CLIENTFRAMEWORK_LIBRARYFILE_H

#include "skinerror.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace clientframework {

enum class LibraryFormat { Unknown, Elf, PortableExecutable, MachO };

// The shared-library format this system loads.
LibraryFormat nativeLibraryFormat();

// Checks, without loading it, that a file is a complete shared library in the
// system's format. A truncated library must never reach the dynamic loader:
// mapping a file shorter than its headers promise faults on first access.
SkinError inspectLibraryFile(const QString &filePath);

// The same check on bytes already in memory; `name` is used in messages.
SkinError inspectLibraryImage(const uchar *data, qint64 size, LibraryFormat expected,
                              const QString &name);

} // namespace clientframework

#endif

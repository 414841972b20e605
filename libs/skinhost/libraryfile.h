#ifndef CLIENTFRAMEWORK_LIBRARYFILE_H
#define CLIENTFRAMEWORK_LIBRARYFILE_H

#include "skinerror.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

namespace clientframework {

enum class LibraryFormat { Unknown, Elf, PortableExecutable, MachO };

// The shared-library format this system loads.
LibraryFormat nativeLibraryFormat();

// What a library must be built for to load here: its format and, for ELF
// and PE, the machine field of its header (ELF e_machine, PE Machine), the
// word size and the byte order. A machine of 0 accepts any machine.
struct LibraryTarget
{
    LibraryFormat format = LibraryFormat::Unknown;
    quint16 machine = 0;
    int bits = 0; // 32 or 64; 0 accepts either
    bool bigEndian = false;

    // This process: its library format, processor, word size and byte order.
    static LibraryTarget native();
    // Any library of the format, whatever it is built for.
    static LibraryTarget anyMachine(LibraryFormat format);
    // "32-bit x86", "x86-64", "64-bit ARM", ...
    QString description() const;
};

// Checks, without loading it, that a file is a complete shared library built
// for this process (format, machine, word size, byte order). A truncated
// library must never reach the dynamic loader: mapping a file shorter than
// its headers promise faults on first access. Only regular files are opened
// (see regularfile.h).
SkinError inspectLibraryFile(const QString &filePath);

// The same check on bytes already in memory; `name` is used in messages.
SkinError inspectLibraryImage(const uchar *data, qint64 size, const LibraryTarget &expected, const QString &name);

// Where a named section's bytes lie in a library image: offset and size in
// the file, or found == false. ELF section names are looked up in the
// section name table, PE names in the 8-byte name field.
struct LibrarySection
{
    bool found = false;
    quint64 offset = 0;
    quint64 size = 0;
};
LibrarySection findLibrarySection(const uchar *data, qint64 size, LibraryFormat format, const QByteArray &name);

// A library file's bytes for reading its headers and sections: mapped (only
// the pages that are read are fetched), or read whole where mapping fails.
// Opens regular files only.
class LibraryFileImage
{
public:
    LibraryFileImage() = default;
    ~LibraryFileImage();

    SkinError open(const QString &filePath);
    const uchar *data() const { return m_data; }
    qint64 size() const { return m_size; }

private:
    LibraryFileImage(const LibraryFileImage &) = delete;
    LibraryFileImage &operator=(const LibraryFileImage &) = delete;

    QFile m_file;
    uchar *m_map = nullptr;
    QByteArray m_bytes;
    const uchar *m_data = nullptr;
    qint64 m_size = 0;
};

} // namespace clientframework

#endif

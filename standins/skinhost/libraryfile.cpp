#include "libraryfile.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace clientframework {
namespace {

// Reads little- or big-endian integers at an offset, failing past the end.
class ImageReader
{
public:
    ImageReader(const uchar *data, quint64 size, bool bigEndian = false)
        : m_data(data), m_size(size), m_bigEndian(bigEndian) {}

    // Returns false and leaves *value untouched when the bytes do not all lie in the image.
    // Callers that ignore the result therefore keep the zero they initialised the variable with.
    bool read(quint64 offset, int width, quint64 *value) const
    {
        // Testing the offset first keeps the subtraction from wrapping. With 20 bytes, width 2 at
        // offset 18 passes (2 > 2 is false), while offset 19 fails (2 > 1).
        if (offset > m_size || quint64(width) > m_size - offset)
            return false;
        quint64 result = 0;
        for (int i = 0; i < width; ++i) {
            // The most significant byte must be shifted in first. For little-endian bytes 3e 00,
            // index 1 gives 0x00 and index 0 then gives 0x3e, so the result is 62.
            const int index = m_bigEndian ? i : width - 1 - i;
            result = (result << 8) | m_data[offset + quint64(index)];
        }
        *value = result;
        return true;
    }

private:
    const uchar *m_data;
    quint64 m_size;
    bool m_bigEndian;
};

// Extent of a table of `count` entries of `entrySize` bytes at `offset`,
// saturating instead of wrapping for absurd header values.
quint64 tableEnd(quint64 offset, quint64 count, quint64 entrySize)
{
    const quint64 limit = ~quint64(0);
    // Dividing the remaining room instead of multiplying keeps the test itself from overflowing,
    // and an entry size of 0 must not reach the division. Three entries of 56 bytes at offset 64
    // end at 232; a saturated result is larger than the size of a file, so it reads as truncated.
    if (entrySize != 0 && count > (limit - offset) / entrySize)
        return limit;
    return offset + count * entrySize;
}

QString formatName(LibraryFormat format)
{
    switch (format) {
    case LibraryFormat::Elf: return QStringLiteral("an ELF shared object");
    case LibraryFormat::PortableExecutable: return QStringLiteral("a Windows DLL");
    case LibraryFormat::MachO: return QStringLiteral("a Mach-O library");
    case LibraryFormat::Unknown: break;
    }
    return QStringLiteral("a shared library");
}

LibraryFormat detectFormat(const uchar *data, qint64 size)
{
    if (size >= 4 && data[0] == 0x7f && data[1] == 'E' && data[2] == 'L' && data[3] == 'F')
        return LibraryFormat::Elf;
    if (size >= 2 && data[0] == 'M' && data[1] == 'Z')
        return LibraryFormat::PortableExecutable;
    if (size >= 4) {
        const quint32 magic = quint32(data[0]) << 24 | quint32(data[1]) << 16
                | quint32(data[2]) << 8 | data[3];
        switch (magic) {
        case 0xfeedface: case 0xcefaedfe:   // 32-bit
        case 0xfeedfacf: case 0xcffaedfe:   // 64-bit
        case 0xcafebabe: case 0xbebafeca:   // universal
            return LibraryFormat::MachO;
        default:
            break;
        }
    }
    return LibraryFormat::Unknown;
}

SkinError truncated(const QString &name, qint64 size, quint64 needed)
{
    return SkinError(SkinError::TruncatedLibrary,
                     QStringLiteral("'%1' is truncated: it is %2 bytes long but its headers "
                                    "describe %3 bytes. Copy the library again.")
                         .arg(name).arg(size).arg(needed));
}

// The furthest byte an ELF file's header tables and file-backed contents
// reach; 0 if the header itself is cut short or malformed.
quint64 elfExtent(const uchar *data, quint64 size)
{
    // Returning a size larger than the file makes inspectElf() report truncation, whereas 0 makes
    // it report a malformed header.
    if (size < 16)
        return 16; // not even the identification bytes
    const bool is64 = data[4] == 2;
    if (data[4] != 1 && !is64)
        return 0;
    const ImageReader in(data, size, data[5] == 2);
    const quint64 headerSize = is64 ? 64 : 52;
    // From here on the whole header is present, so the six reads below cannot fail.
    if (size < headerSize)
        return headerSize;

    // Offsets and sizes are 8 bytes wide in 64-bit files and 4 in 32-bit ones, which also shifts
    // the fields after them; hence the pairs of positions below.
    const int word = is64 ? 8 : 4;
    quint64 phoff = 0, shoff = 0, phentsize = 0, phnum = 0, shentsize = 0, shnum = 0;
    in.read(is64 ? 32 : 28, word, &phoff);
    in.read(is64 ? 40 : 32, word, &shoff);
    in.read(is64 ? 54 : 42, 2, &phentsize);
    in.read(is64 ? 56 : 44, 2, &phnum);
    in.read(is64 ? 58 : 46, 2, &shentsize);
    in.read(is64 ? 60 : 48, 2, &shnum);

    quint64 extent = headerSize;
    const quint64 programEnd = tableEnd(phoff, phnum, phentsize);
    const quint64 sectionEnd = tableEnd(shoff, shnum, shentsize);
    extent = qMax(extent, qMax(programEnd, sectionEnd));
    // The loops below walk the tables, so they must run only when both tables end inside the file.
    // This also bounds the number of iterations by what the file can hold when entries have a
    // size.
    if (extent > size)
        return extent;

    // Segments and sections whose bytes come from the file.
    for (quint64 i = 0; i < phnum; ++i) {
        const quint64 entry = phoff + i * phentsize;
        quint64 offset = 0, fileSize = 0;
        in.read(entry + (is64 ? 8 : 4), word, &offset);
        // This is the segment's size in the file, not in memory; the memory size may be larger,
        // because zero-filled data is not stored.
        in.read(entry + (is64 ? 32 : 16), word, &fileSize);
        extent = qMax(extent, tableEnd(offset, 1, fileSize));
    }
    // SHT_NOBITS sections such as .bss have a size but occupy no bytes in the file. Counting one
    // at offset 0x3000 with size 0x10000 would demand 0x13000 bytes and make a complete file look
    // truncated.
    const quint64 noBits = 8;
    for (quint64 i = 0; i < shnum; ++i) {
        const quint64 entry = shoff + i * shentsize;
        quint64 type = 0, offset = 0, sectionSize = 0;
        in.read(entry + 4, 4, &type);
        in.read(entry + (is64 ? 24 : 16), word, &offset);
        in.read(entry + (is64 ? 32 : 20), word, &sectionSize);
        if (type != noBits)
            extent = qMax(extent, tableEnd(offset, 1, sectionSize));
    }
    return extent;
}

SkinError inspectElf(const uchar *data, qint64 size, const QString &name)
{
    const quint64 extent = elfExtent(data, quint64(size));
    if (extent == 0)
        return SkinError(SkinError::NotALibrary,
                         QStringLiteral("'%1' starts like an ELF file but its header is "
                                        "malformed.").arg(name));
    if (extent > quint64(size))
        return truncated(name, size, extent);
    return SkinError();
}

SkinError inspectPortableExecutable(const uchar *data, qint64 size, const QString &name)
{
    const ImageReader in(data, quint64(size));
    const quint64 dosHeaderSize = 64;
    quint64 peOffset = 0, signature = 0;
    if (!in.read(0x3c, 4, &peOffset))
        return truncated(name, size, dosHeaderSize);
    const quint64 fileHeader = peOffset + 4;
    if (!in.read(peOffset, 4, &signature) || signature != 0x00004550) {
        if (quint64(size) < fileHeader)
            return truncated(name, size, fileHeader);
        return SkinError(SkinError::NotALibrary,
                         QStringLiteral("'%1' is a DOS program, not a Windows DLL.").arg(name));
    }
    quint64 sections = 0, optionalHeaderSize = 0, characteristics = 0;
    const quint64 headerEnd = fileHeader + 20;
    if (!in.read(fileHeader + 2, 2, &sections) || !in.read(fileHeader + 16, 2, &optionalHeaderSize)
            || !in.read(fileHeader + 18, 2, &characteristics))
        return truncated(name, size, headerEnd);
    const quint64 sectionTable = headerEnd + optionalHeaderSize;
    quint64 extent = tableEnd(sectionTable, sections, 40);
    for (quint64 i = 0; i < sections && extent <= quint64(size); ++i) {
        quint64 rawSize = 0, rawOffset = 0;
        in.read(sectionTable + i * 40 + 16, 4, &rawSize);
        in.read(sectionTable + i * 40 + 20, 4, &rawOffset);
        extent = qMax(extent, rawOffset + rawSize);
    }
    if (extent > quint64(size))
        return truncated(name, size, extent);
    const quint64 imageFileDll = 0x2000;
    if (!(characteristics & imageFileDll))
        return SkinError(SkinError::NotALibrary,
                         QStringLiteral("'%1' is a Windows program, not a DLL.").arg(name));
    return SkinError();
}

} // namespace

LibraryFormat nativeLibraryFormat()
{
#if defined(Q_OS_WIN)
    return LibraryFormat::PortableExecutable;
#elif defined(Q_OS_DARWIN)
    return LibraryFormat::MachO;
#else
    return LibraryFormat::Elf;
#endif
}

SkinError inspectLibraryImage(const uchar *data, qint64 size, LibraryFormat expected,
                              const QString &name)
{
    if (size <= 0)
        return SkinError(SkinError::NotALibrary,
                         QStringLiteral("'%1' is empty, not a library.").arg(name));
    const LibraryFormat found = detectFormat(data, size);
    if (found != expected) {
        if (found == LibraryFormat::Unknown)
            return SkinError(SkinError::NotALibrary,
                             QStringLiteral("'%1' is not a library: it does not start like %2.")
                                 .arg(name, formatName(expected)));
        return SkinError(SkinError::NotALibrary,
                         QStringLiteral("'%1' is %2, which this system cannot load; it needs %3.")
                             .arg(name, formatName(found), formatName(expected)));
    }
    switch (found) {
    case LibraryFormat::Elf: return inspectElf(data, size, name);
    case LibraryFormat::PortableExecutable: return inspectPortableExecutable(data, size, name);
    case LibraryFormat::MachO: // Qt's own reader checks Mach-O structure.
    case LibraryFormat::Unknown: break;
    }
    return SkinError();
}

SkinError inspectLibraryFile(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return SkinError(SkinError::NotALibrary,
                         QStringLiteral("Cannot read '%1': %2.").arg(filePath, file.errorString()));
    const qint64 size = file.size();
    if (size == 0)
        return inspectLibraryImage(nullptr, 0, nativeLibraryFormat(), filePath);
    // Mapping reads only the pages the header tables touch.
    uchar *data = file.map(0, size);
    if (data) {
        const SkinError result = inspectLibraryImage(data, size, nativeLibraryFormat(), filePath);
        file.unmap(data);
        return result;
    }
    const QByteArray bytes = file.readAll();
    return inspectLibraryImage(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(),
                               nativeLibraryFormat(), filePath);
}

} // namespace clientframework

/*
 * Decides from a library's bytes, without loading it, whether it is the kind of file this host can
 * load: right format, right processor and not cut short. inspectLibraryFile maps the file and
 * hands the image to inspectLibraryImage, which recognises the format by its first bytes and
 * passes ELF and PE images to their own inspectors. These compare the processor with the wanted
 * LibraryTarget and then work out the furthest byte the headers refer to. findLibrarySection walks
 * the same header tables to locate one section by name. Header values are untrusted input, so they
 * are read through ImageReader, and sums that could wrap go through tableEnd.
 */
#include "libraryfile.h"

#include "regularfile.h"

#include <QtCore/QFileInfo>

#include <cstring>

namespace clientframework {
namespace {

// Reads little- or big-endian integers at an offset, failing past the end.
class ImageReader
{
public:
    ImageReader(const uchar *data, quint64 size, bool bigEndian = false)
        : m_data(data), m_size(size), m_bigEndian(bigEndian)
    {
    }

    // Leaves *value untouched on failure, so callers that ignore the result keep the zero they
    // started with. The caller must keep width within 8 bytes.
    bool read(quint64 offset, int width, quint64 *value) const
    {
        // The offset is tested first because m_size - offset would wrap for an offset past the
        // end; adding offset and width instead could wrap too.
        if (offset > m_size || quint64(width) > m_size - offset)
            return false;
        quint64 result = 0;
        for (int i = 0; i < width; ++i) {
            // Goes from the most significant byte down, whichever end that is: the bytes 64 86
            // read as little-endian take index 1 first and give 0x8664.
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
    // The division asks whether the product and sum would pass the largest value without computing
    // them. A table at 64 with 10 entries of 56 bytes ends at 624; one that would wrap yields the
    // limit, which is larger than any file and so counts as truncated.
    const quint64 limit = ~quint64(0);
    if (entrySize != 0 && count > (limit - offset) / entrySize)
        return limit;
    return offset + count * entrySize;
}

QString formatName(LibraryFormat format)
{
    switch (format) {
    case LibraryFormat::Elf:
        return QStringLiteral("an ELF shared object");
    case LibraryFormat::PortableExecutable:
        return QStringLiteral("a Windows DLL");
    case LibraryFormat::MachO:
        return QStringLiteral("a Mach-O library");
    case LibraryFormat::Unknown:
        break;
    }
    return QStringLiteral("a shared library");
}

// ELF e_machine and PE Machine values of the processors a host may meet.
namespace elf {
const quint16 x86 = 3, mips = 8, power = 20, power64 = 21, s390 = 22, arm = 40, sparcV9 = 43, itanium = 50, x86_64 = 62,
              aarch64 = 183, riscv = 243, loongArch = 258;
}
namespace pe {
const quint16 x86 = 0x14c, arm = 0x1c0, armThumb = 0x1c2, armNT = 0x1c4, itanium = 0x200, x86_64 = 0x8664,
              arm64 = 0xaa64;
}

// The number alone does not always tell the word size, so bits is put in front where a machine
// comes in both; 0 leaves it out. Numbers not listed, and formats other than ELF and PE, fall
// through to the hexadecimal form.
QString machineName(LibraryFormat format, quint16 machine, int bits)
{
    const QString sized = bits ? QStringLiteral("%1-bit ").arg(bits) : QString();
    if (format == LibraryFormat::Elf) {
        switch (machine) {
        case elf::x86:
            return QStringLiteral("32-bit x86");
        case elf::x86_64:
            return bits == 32 ? QStringLiteral("x32 (x86-64 with 32-bit pointers)") : QStringLiteral("x86-64");
        case elf::arm:
            return QStringLiteral("32-bit ARM");
        case elf::aarch64:
            return QStringLiteral("64-bit ARM");
        case elf::mips:
            return sized + QStringLiteral("MIPS");
        case elf::power:
            return QStringLiteral("32-bit PowerPC");
        case elf::power64:
            return QStringLiteral("64-bit PowerPC");
        case elf::s390:
            return sized + QStringLiteral("IBM Z");
        case elf::sparcV9:
            return QStringLiteral("64-bit SPARC");
        case elf::itanium:
            return QStringLiteral("Itanium");
        case elf::riscv:
            return sized + QStringLiteral("RISC-V");
        case elf::loongArch:
            return sized + QStringLiteral("LoongArch");
        default:
            break;
        }
    } else if (format == LibraryFormat::PortableExecutable) {
        switch (machine) {
        case pe::x86:
            return QStringLiteral("32-bit x86");
        case pe::x86_64:
            return QStringLiteral("x86-64");
        case pe::arm:
        case pe::armThumb:
        case pe::armNT:
            return QStringLiteral("32-bit ARM");
        case pe::arm64:
            return QStringLiteral("64-bit ARM");
        case pe::itanium:
            return QStringLiteral("Itanium");
        default:
            break;
        }
    }
    return sized + QStringLiteral("machine type 0x%1").arg(machine, 0, 16);
}

// The result goes into LibraryTarget::machine, where 0 makes fits accept every processor.
quint16 nativeMachine(LibraryFormat format)
{
    const bool isPe = format == LibraryFormat::PortableExecutable;
#if defined(Q_PROCESSOR_X86_64)
    return isPe ? pe::x86_64 : elf::x86_64;
#elif defined(Q_PROCESSOR_X86_32)
    return isPe ? pe::x86 : elf::x86;
#elif defined(Q_PROCESSOR_ARM_64)
    return isPe ? pe::arm64 : elf::aarch64;
#elif defined(Q_PROCESSOR_ARM)
    return isPe ? pe::armNT : elf::arm;
#else
    // Elsewhere the dynamic loader's own check is the only one.
    Q_UNUSED(isPe);
    return 0;
#endif
}

// The three-argument arg() replaces all markers in one pass, so a file name that contains "%2" is
// not expanded again.
SkinError wrongArchitecture(const QString &name, const LibraryTarget &found, const LibraryTarget &expected)
{
    return SkinError(SkinError::WrongArchitecture,
                     QStringLiteral("'%1' is built for %2; this host is %3. Install the skin built for %3.")
                         .arg(name, found.description(), expected.description()));
}

// Whether a library built for `found` can load into `expected`; machine 0
// and bits 0 in `expected` accept anything.
bool fits(const LibraryTarget &found, const LibraryTarget &expected)
{
    if (expected.machine == 0)
        return true;
    if (found.machine != expected.machine)
        return false;
    // Must come before the comparison of bits: the PE inspector fills in only format and machine,
    // so found.bits says nothing about the file.
    if (found.format == LibraryFormat::PortableExecutable)
        return true; // Machine decides word size; PE is always little-endian.
    return (expected.bits == 0 || found.bits == expected.bits) && found.bigEndian == expected.bigEndian;
}

LibraryFormat detectFormat(const uchar *data, qint64 size)
{
    if (size >= 4 && data[0] == 0x7f && data[1] == 'E' && data[2] == 'L' && data[3] == 'F')
        return LibraryFormat::Elf;
    if (size >= 2 && data[0] == 'M' && data[1] == 'Z')
        return LibraryFormat::PortableExecutable;
    if (size >= 4) {
        // The four bytes are put together in big-endian order whatever the host is, which is why
        // each Mach-O magic is listed in both byte orders.
        const quint32 magic = quint32(data[0]) << 24 | quint32(data[1]) << 16 | quint32(data[2]) << 8 | data[3];
        switch (magic) {
        case 0xfeedface:
        case 0xcefaedfe: // 32-bit
        case 0xfeedfacf:
        case 0xcffaedfe: // 64-bit
        case 0xcafebabe:
        case 0xbebafeca: // universal
            return LibraryFormat::MachO;
        default:
            break;
        }
    }
    return LibraryFormat::Unknown;
}

// needed is the furthest byte known so far, not always the full length of the intact file, because
// the inspectors stop at the first part that lies outside.
SkinError truncated(const QString &name, qint64 size, quint64 needed)
{
    return SkinError(SkinError::TruncatedLibrary,
                     QStringLiteral("'%1' is truncated: it is %2 bytes long but its headers "
                                    "describe %3 bytes. Copy the library again.")
                         .arg(name)
                         .arg(size)
                         .arg(needed));
}

// The furthest byte an ELF file's header tables and file-backed contents
// reach; 0 if the header itself is cut short or malformed.
quint64 elfExtent(const uchar *data, quint64 size)
{
    // For a file shorter than its header the result is the size the header needs, which exceeds
    // the real size and so is reported as truncation. Zero is returned only for a class byte that
    // is neither 1 (32-bit) nor 2 (64-bit).
    if (size < 16)
        return 16; // not even the identification bytes
    const bool is64 = data[4] == 2;
    if (data[4] != 1 && !is64)
        return 0;
    const ImageReader in(data, size, data[5] == 2);
    const quint64 headerSize = is64 ? 64 : 52;
    if (size < headerSize)
        return headerSize;

    // Offsets and sizes are 8 bytes wide in 64-bit files and 4 in 32-bit ones, which also shifts
    // the fields behind them; hence the pairs of positions below.
    const int word = is64 ? 8 : 4;
    quint64 phoff = 0, shoff = 0, phentsize = 0, phnum = 0, shentsize = 0, shnum = 0;
    // These results need no check, since all the fields lie within the header whose presence was
    // just established.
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
    // The tables have to lie inside the file before their entries are walked. This also keeps the
    // entry positions computed below from wrapping.
    if (extent > size)
        return extent;

    // Segments and sections whose bytes come from the file.
    for (quint64 i = 0; i < phnum; ++i) {
        const quint64 entry = phoff + i * phentsize;
        quint64 offset = 0, fileSize = 0;
        in.read(entry + (is64 ? 8 : 4), word, &offset);
        in.read(entry + (is64 ? 32 : 16), word, &fileSize);
        // A segment at 0x1000 with 0x200 bytes in the file reaches 0x1200. The size in the file
        // counts here, not the size in memory, which may be larger.
        extent = qMax(extent, tableEnd(offset, 1, fileSize));
    }
    // The section type SHT_NOBITS, used for .bss: it has a size but occupies no bytes in the file,
    // so counting it would make intact libraries look truncated.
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

// The processor is checked before the extent, so a library for another machine is reported as such
// even if it is also cut short. Needs at least the 4 magic bytes, which detectFormat has verified.
SkinError inspectElf(const uchar *data, qint64 size, const LibraryTarget &expected, const QString &name)
{
    // Identification and machine field: e_ident[EI_CLASS], [EI_DATA], e_machine.
    if (size >= 20 && (data[4] == 1 || data[4] == 2) && (data[5] == 1 || data[5] == 2)) {
        LibraryTarget found;
        found.format = LibraryFormat::Elf;
        found.bits = data[4] == 2 ? 64 : 32;
        found.bigEndian = data[5] == 2;
        quint64 machine = 0;
        // The machine number is itself stored in the file's byte order, so the order must be known
        // before this read.
        ImageReader(data, quint64(size), found.bigEndian).read(18, 2, &machine);
        found.machine = quint16(machine);
        if (!fits(found, expected))
            return wrongArchitecture(name, found, expected);
    }
    const quint64 extent = elfExtent(data, quint64(size));
    if (extent == 0)
        return SkinError(SkinError::NotALibrary,
                         QStringLiteral("'%1' starts like an ELF file but its header is "
                                        "malformed.")
                             .arg(name));
    if (extent > quint64(size))
        return truncated(name, size, extent);
    return SkinError();
}

SkinError inspectPortableExecutable(const uchar *data, qint64 size, const LibraryTarget &expected, const QString &name)
{
    const ImageReader in(data, quint64(size));
    const quint64 dosHeaderSize = 64;
    quint64 peOffset = 0, signature = 0;
    // The DOS header holds the position of the PE header at 0x3c. A file too short for this field
    // is reported as lacking the whole 64-byte DOS header.
    if (!in.read(0x3c, 4, &peOffset))
        return truncated(name, size, dosHeaderSize);
    const quint64 fileHeader = peOffset + 4;
    // Two cases end here: a file that stops before the four signature bytes are complete is
    // truncated, while one that has them with another value is a DOS program. The constant is "PE"
    // and two zero bytes, read as little-endian.
    if (!in.read(peOffset, 4, &signature) || signature != 0x00004550) {
        if (quint64(size) < fileHeader)
            return truncated(name, size, fileHeader);
        return SkinError(SkinError::NotALibrary, QStringLiteral("'%1' is a DOS program, not a Windows DLL.").arg(name));
    }
    quint64 machine = 0, sections = 0, optionalHeaderSize = 0, characteristics = 0;
    quint64 symbolTable = 0, symbols = 0;
    const quint64 headerEnd = fileHeader + 20;
    if (!in.read(fileHeader, 2, &machine) || !in.read(fileHeader + 2, 2, &sections)
        || !in.read(fileHeader + 8, 4, &symbolTable) || !in.read(fileHeader + 12, 4, &symbols)
        || !in.read(fileHeader + 16, 2, &optionalHeaderSize) || !in.read(fileHeader + 18, 2, &characteristics))
        return truncated(name, size, headerEnd);
    LibraryTarget found;
    found.format = LibraryFormat::PortableExecutable;
    found.machine = quint16(machine);
    if (!fits(found, expected))
        return wrongArchitecture(name, found, expected);
    // The section table follows the optional header, whose length varies and is therefore taken
    // from the file header.
    const quint64 sectionTable = headerEnd + optionalHeaderSize;
    quint64 extent = tableEnd(sectionTable, sections, 40);
    // The loop stops as soon as the extent passes the end of the file, because the answer is then
    // settled; it also does not start when the section table itself lies outside.
    for (quint64 i = 0; i < sections && extent <= quint64(size); ++i) {
        quint64 rawSize = 0, rawOffset = 0;
        in.read(sectionTable + i * 40 + 16, 4, &rawSize);
        in.read(sectionTable + i * 40 + 20, 4, &rawOffset);
        // Both values are 32 bits wide in the file, so their sum cannot wrap in 64 bits.
        extent = qMax(extent, rawOffset + rawSize);
    }
    // A build that is not stripped keeps a COFF symbol table and, right
    // behind it, a string table that begins with its own length. The loader
    // maps neither, but a file cut inside them is still not the whole file.
    if (symbolTable != 0 && extent <= quint64(size)) {
        // Each symbol record takes 18 bytes: 10 symbols at 4096 put the string table at 4276, and
        // a length of 100 there gives an extent of 4376.
        const quint64 stringTable = tableEnd(symbolTable, symbols, 18);
        quint64 stringTableSize = 0;
        // If the file ends before this length, the value stays 0; the minimum of 4 below then
        // still puts the extent past the end, and the file counts as truncated.
        in.read(stringTable, 4, &stringTableSize);
        // The length counts its own four bytes.
        extent = qMax(extent, tableEnd(stringTable, 1, qMax<quint64>(stringTableSize, 4)));
    }
    if (extent > quint64(size))
        return truncated(name, size, extent);
    // Tested last, so a cut-off program is reported as truncated rather than as not being a DLL.
    const quint64 imageFileDll = 0x2000;
    if (!(characteristics & imageFileDll))
        return SkinError(SkinError::NotALibrary, QStringLiteral("'%1' is a Windows program, not a DLL.").arg(name));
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

// Describes the host by how this code was compiled, not by the machine it runs on: a 32-bit build
// on a 64-bit system asks for 32-bit libraries.
LibraryTarget LibraryTarget::native()
{
    LibraryTarget target;
    target.format = nativeLibraryFormat();
    target.machine = nativeMachine(target.format);
    target.bits = QT_POINTER_SIZE * 8;
    target.bigEndian = Q_BYTE_ORDER == Q_BIG_ENDIAN;
    return target;
}

// Sets the format alone, so the image is held to that format while the other fields keep their
// defaults.
LibraryTarget LibraryTarget::anyMachine(LibraryFormat format)
{
    LibraryTarget target;
    target.format = format;
    return target;
}

QString LibraryTarget::description() const
{
    const QString name = machineName(format, machine, bits);
    // Byte order is named only where a machine comes in both.
    const bool bothOrders = format == LibraryFormat::Elf
        && (machine == elf::mips || machine == elf::power || machine == elf::power64 || machine == elf::arm
            || machine == elf::aarch64);
    if (!bothOrders)
        return name;
    return (bigEndian ? QStringLiteral("big-endian ") : QStringLiteral("little-endian ")) + name;
}

// The target decides what counts as right, so an image can also be checked for a system other than
// the host. name serves only for the messages.
SkinError inspectLibraryImage(const uchar *data, qint64 size, const LibraryTarget &target, const QString &name)
{
    const LibraryFormat expected = target.format;
    // Has to come first: for an empty file LibraryFileImage sets no data pointer, and the code
    // below reads through it.
    if (size <= 0)
        return SkinError(SkinError::NotALibrary, QStringLiteral("'%1' is empty, not a library.").arg(name));
    const LibraryFormat found = detectFormat(data, size);
    if (found != expected) {
        if (found == LibraryFormat::Unknown)
            return SkinError(
                SkinError::NotALibrary,
                QStringLiteral("'%1' is not a library: it does not start like %2.").arg(name, formatName(expected)));
        return SkinError(SkinError::NotALibrary,
                         QStringLiteral("'%1' is %2, which this system cannot load; it needs %3.")
                             .arg(name, formatName(found), formatName(expected)));
    }
    switch (found) {
    case LibraryFormat::Elf:
        return inspectElf(data, size, target, name);
    case LibraryFormat::PortableExecutable:
        return inspectPortableExecutable(data, size, target, name);
    case LibraryFormat::MachO: // Qt's own reader checks Mach-O structure.
    case LibraryFormat::Unknown:
        break;
    }
    return SkinError();
}

// The mapping is released while m_file still exists, since members are destroyed after this body.
// Pointers obtained from data() end with the object.
LibraryFileImage::~LibraryFileImage()
{
    if (m_map)
        m_file.unmap(m_map);
}

SkinError LibraryFileImage::open(const QString &filePath)
{
    const SkinError opened = openRegularFile(&m_file, filePath);
    if (opened.isError())
        return opened;
    m_size = m_file.size();
    // A file of no bytes opens without error and without a mapping, which cannot have length zero;
    // inspectLibraryImage then reports it as empty.
    if (m_size == 0)
        return SkinError();
    m_map = m_file.map(0, m_size);
    if (m_map) {
        m_data = m_map;
        return SkinError();
    }
    // Some files cannot be mapped, so the content is read into memory instead. m_bytes owns that
    // memory and must stay unchanged while m_data points into it; the size is taken again from
    // what was really read.
    m_bytes = m_file.readAll();
    m_size = m_bytes.size();
    m_data = reinterpret_cast<const uchar *>(m_bytes.constData());
    return SkinError();
}

SkinError inspectLibraryFile(const QString &filePath)
{
    LibraryFileImage image;
    const SkinError opened = image.open(filePath);
    if (opened.isError())
        return opened;
    return inspectLibraryImage(image.data(), image.size(), LibraryTarget::native(), filePath);
}

// Returns the section's place in the file, not its address in memory. A wrong format, a malformed
// table, a missing name and a section that runs past the end all come back alike, as a result
// without found set. With several sections of one name the first decides.
LibrarySection findLibrarySection(const uchar *data, qint64 size, LibraryFormat format, const QByteArray &name)
{
    LibrarySection section;
    if (size <= 0 || detectFormat(data, size) != format)
        return section;
    const quint64 length = quint64(size);
    if (format == LibraryFormat::Elf) {
        if (length < 16)
            return section;
        const bool is64 = data[4] == 2;
        const ImageReader in(data, length, data[5] == 2);
        const int word = is64 ? 8 : 4;
        quint64 shoff = 0, shentsize = 0, shnum = 0, shstrndx = 0;
        // shstrndx is the index of the section that holds the names; requiring it below shnum also
        // turns away files without sections. Entries smaller than the standard 64 or 40 bytes
        // could not hold the fields read below.
        if (!in.read(is64 ? 40 : 32, word, &shoff) || !in.read(is64 ? 58 : 46, 2, &shentsize)
            || !in.read(is64 ? 60 : 48, 2, &shnum) || !in.read(is64 ? 62 : 50, 2, &shstrndx) || shstrndx >= shnum
            || shentsize < quint64(is64 ? 64 : 40))
            return section;
        // Reads one field of a section header, given its position in the 64-bit and 32-bit
        // layouts. The entry is compared with the length before the field position is added,
        // because a saturated entry would wrap around to a small offset.
        auto field = [&](quint64 index, int at64, int at32, int width, quint64 *value) {
            const quint64 entry = tableEnd(shoff, index, shentsize);
            return entry <= length && in.read(entry + quint64(is64 ? at64 : at32), width, value);
        };
        quint64 namesOffset = 0, namesSize = 0;
        // The whole name table must lie in the file, because the names are compared below through
        // a plain pointer.
        if (!field(shstrndx, 24, 16, word, &namesOffset) || !field(shstrndx, 32, 20, word, &namesSize)
            || tableEnd(namesOffset, 1, namesSize) > length)
            return section;
        for (quint64 i = 0; i < shnum; ++i) {
            quint64 nameIndex = 0, offset = 0, sectionSize = 0;
            if (!field(i, 0, 0, 4, &nameIndex) || !field(i, 24, 16, word, &offset)
                || !field(i, 32, 20, word, &sectionSize))
                return section;
            // Makes sure that the name and its closing zero fit in the table. With 20 bytes of
            // names and an index of 12, a name of 7 characters fits exactly and one of 8 is
            // skipped.
            if (nameIndex >= namesSize || quint64(name.size()) >= namesSize - nameIndex)
                continue;
            const char *candidate = reinterpret_cast<const char *>(data + namesOffset + nameIndex);
            // Compares one character more than the name has, the closing zero, so ".rodata" does
            // not match ".rodata1".
            if (qstrncmp(candidate, name.constData(), uint(name.size() + 1)) != 0)
                continue;
            if (tableEnd(offset, 1, sectionSize) > length)
                return section;
            section.found = true;
            section.offset = offset;
            section.size = sectionSize;
            return section;
        }
    } else if (format == LibraryFormat::PortableExecutable) {
        const ImageReader in(data, length);
        quint64 peOffset = 0, sections = 0, optionalHeaderSize = 0;
        if (!in.read(0x3c, 4, &peOffset) || !in.read(peOffset + 4 + 2, 2, &sections)
            || !in.read(peOffset + 4 + 16, 2, &optionalHeaderSize))
            return section;
        // The table lies behind the 4-byte signature, the 20-byte file header and the optional
        // header.
        const quint64 table = peOffset + 4 + 20 + optionalHeaderSize;
        // PE section names fill 8 bytes, padded with zeros and without a terminator when full. A
        // longer wanted name is cut to match: ".qtmetadata" is looked up as ".qtmetad".
        const QByteArray wanted = name.left(8).leftJustified(8, '\0');
        for (quint64 i = 0; i < sections; ++i) {
            const quint64 entry = table + i * 40;
            quint64 rawSize = 0, rawOffset = 0;
            // These reads reach 24 bytes into the entry, so their success also proves that the 8
            // name bytes compared next lie inside the file.
            if (!in.read(entry + 16, 4, &rawSize) || !in.read(entry + 20, 4, &rawOffset))
                return section;
            if (std::memcmp(data + entry, wanted.constData(), 8) != 0)
                continue;
            if (tableEnd(rawOffset, 1, rawSize) > length)
                return section;
            section.found = true;
            section.offset = rawOffset;
            section.size = rawSize;
            return section;
        }
    }
    return section;
}

} // namespace clientframework

// The parts of a PE image (a Windows DLL) a loader looks at: the COFF file
// header, the optional header's export and import directories and the
// section table. Only what the file holds is read; addresses (RVAs) are
// turned into file offsets through the section table.

#include "bytereader.h"
#include "librarylayout.h"

#include <algorithm>

namespace SkinBinary {
namespace {

const quint64 sectionHeaderSize = 40;
// Enough for any real DLL; bounds the loops over a damaged file's tables.
const quint64 maxSections = 96;
// Caps both the exported names and the import descriptors.
const quint64 maxNames = 65536;
const quint64 maxNameLength = 4096;

// One row of the section table, as far as mapping addresses needs it. The header fields are 32
// bits wide; holding them in 64 keeps sums such as rawOffset + within from wrapping round.
struct PeSection
{
    quint64 address = 0, virtualSize = 0, rawOffset = 0, rawSize = 0, characteristics = 0;
};

// Pairs the file's bytes with its sections. The list starts empty and readPeLayout() fills it;
// until then offsetOf() finds no address.
class PeImage
{
public:
    PeImage(const uchar *data, quint64 size) : in(data, size) { }

    // The file offset of `length` bytes at the address `rva`, or false when
    // no section holds them in the file.
    bool offsetOf(quint64 rva, quint64 length, quint64 *offset) const
    {
        // The first section whose span covers rva decides. Memory beyond rawSize is filled with
        // zeros by the loader and has no bytes in the file, so it is refused. With address 0x1000,
        // virtualSize 0x500, rawSize 0x200 and rawOffset 0x400, four bytes at 0x1100 give offset
        // 0x500, while 0x1300 lies 0x300 into the section and gives false.
        for (const PeSection &section : sections) {
            const quint64 span = qMax(section.virtualSize, section.rawSize);
            if (rva < section.address || rva - section.address >= span)
                continue;
            const quint64 within = rva - section.address;
            // Testing within first keeps rawSize - within from wrapping below zero.
            if (within > section.rawSize || length > section.rawSize - within)
                return false;
            *offset = section.rawOffset + within;
            return in.contains(*offset, length);
        }
        return false;
    }

    QByteArray stringAt(quint64 rva, bool *ok) const
    {
        quint64 offset = 0;
        if (!offsetOf(rva, 1, &offset)) {
            *ok = false;
            return QByteArray();
        }
        return in.cString(offset, maxNameLength, ok);
    }

    ByteReader in;
    QList<PeSection> sections;
};

void fail(LibraryLayout *layout, const QString &message)
{
    layout->error = message;
}

} // namespace

// Reads from the outside in, as each table is located through the one before; the export and
// import directories come last because their addresses need the sections. The first failure
// returns at once with error set, and what was read before it stays in the layout, so an empty
// list means "none" only when isValid() holds.
LibraryLayout readPeLayout(const uchar *data, quint64 size)
{
    LibraryLayout layout;
    layout.format = clientframework::LibraryFormat::PortableExecutable;
    PeImage image(data, size);
    const ByteReader &in = image.in;
    bool ok = true;
    const quint64 peOffset = in.u32(0x3c, &ok);
    // The DOS header's field at 0x3c gives the offset of the signature, "PE" and two zero bytes,
    // which read as a little-endian number is 0x00004550.
    if (!ok || in.u32(peOffset, &ok) != 0x00004550 || !ok) {
        fail(&layout, QStringLiteral("no PE header: a DOS program or a cut file, not a Windows DLL"));
        return layout;
    }
    const quint64 fileHeader = peOffset + 4;
    layout.machine = quint16(in.u16(fileHeader, &ok));
    const quint64 sectionCount = in.u16(fileHeader + 2, &ok);
    const quint64 symbolTable = in.u32(fileHeader + 8, &ok);
    const quint64 symbolCount = in.u32(fileHeader + 12, &ok);
    const quint64 optionalSize = in.u16(fileHeader + 16, &ok);
    const quint64 optional = fileHeader + 20;
    const quint64 magic = in.u16(optional, &ok);
    // One test covers all the reads since the signature; this relies on a failed read clearing ok
    // and a later good one leaving it cleared.
    if (!ok) {
        fail(&layout, QStringLiteral("the PE file header is cut short"));
        return layout;
    }
    if (magic != 0x10b && magic != 0x20b) {
        fail(&layout, QStringLiteral("the PE optional header has the unknown magic 0x%1").arg(magic, 0, 16));
        return layout;
    }
    layout.bits = magic == 0x20b ? 64 : 32;

    // The section table follows the optional header, whose length depends on its number of
    // directories, so the stored length is used and not one derived from magic.
    const quint64 table = optional + optionalSize;
    if (sectionCount > maxSections || !in.contains(table, sectionCount * sectionHeaderSize)) {
        fail(&layout, QStringLiteral("the PE section table lies outside the file"));
        return layout;
    }
    // Long section names (MinGW's unstripped debug sections) are "/<n>", an
    // offset into the string table behind the COFF symbols.
    const quint64 stringTable = symbolTable + symbolCount * 18;
    for (quint64 i = 0; i < sectionCount; ++i) {
        const quint64 entry = table + i * sectionHeaderSize;
        PeSection section;
        section.virtualSize = in.u32(entry + 8, &ok);
        section.address = in.u32(entry + 12, &ok);
        section.rawSize = in.u32(entry + 16, &ok);
        section.rawOffset = in.u32(entry + 20, &ok);
        section.characteristics = in.u32(entry + 36, &ok);
        QByteArray name(reinterpret_cast<const char *>(data + entry), 8);
        // The field is padded with zeros but has no terminator when all eight bytes are used.
        name.truncate(int(qstrnlen(name.constData(), 8)));
        if (name.startsWith('/') && symbolTable != 0) {
            bool isNumber = false;
            // With ten symbols at 0x1000 the string table starts at 0x1000 + 180 = 0x10b4, so "/4"
            // names the string at 0x10b8. A name that is no number keeps its short form.
            const quint64 at = name.mid(1).toULongLong(&isNumber);
            bool named = isNumber;
            const QByteArray longName = in.cString(stringTable + at, maxNameLength, &named);
            if (named)
                name = longName;
        }
        // offsetOf() goes by this list, so it has to be complete before the directories below are
        // looked up.
        image.sections.append(section);

        BinarySection out;
        out.name = name;
        out.offset = section.rawOffset;
        // A section whose bytes are cut off stays listed, but with size 0, so findRccCollections()
        // passes over it.
        out.size = in.contains(section.rawOffset, section.rawSize) ? section.rawSize : 0;
        const quint64 code = 0x20, initialised = 0x40, writable = 0x80000000;
        // For example, 0x40000040 (readable, initialised) is constant, while 0xc0000040 is
        // writable and 0x60000020 is code, so neither of those is.
        out.constant = (section.characteristics & initialised) && !(section.characteristics & (code | writable));
        layout.sections.append(out);
    }

    // The 64-bit header has wider fields ahead of the directories, which puts the count and the
    // table 16 bytes further on.
    const quint64 directories = optional + (layout.bits == 64 ? 112 : 96);
    const quint64 directoryCount = in.u32(optional + (layout.bits == 64 ? 108 : 92), &ok);
    if (!ok) {
        fail(&layout, QStringLiteral("the PE optional header is cut short"));
        return layout;
    }
    // An index past the count or a zero address means that the image has no such table. That is no
    // error: the matching list just stays empty.
    const auto directory = [&](quint64 index, quint64 *rva, quint64 *length) {
        if (index >= directoryCount)
            return false;
        *rva = in.u32(directories + index * 8, &ok);
        *length = in.u32(directories + index * 8 + 4, &ok);
        return ok && *rva != 0;
    };

    quint64 rva = 0, length = 0, offset = 0;
    if (directory(0, &rva, &length)) {
        if (!image.offsetOf(rva, 40, &offset)) {
            fail(&layout, QStringLiteral("the export directory lies outside the file"));
            return layout;
        }
        // Only the name table is read, so a function exported by ordinal alone does not appear in
        // exports.
        const quint64 nameCount = in.u32(offset + 24, &ok);
        const quint64 namesRva = in.u32(offset + 32, &ok);
        quint64 names = 0;
        if (!ok || nameCount > maxNames || (nameCount > 0 && !image.offsetOf(namesRva, nameCount * 4, &names))) {
            fail(&layout, QStringLiteral("the export name table lies outside the file"));
            return layout;
        }
        for (quint64 i = 0; i < nameCount; ++i) {
            const QByteArray name = image.stringAt(in.u32(names + i * 4, &ok), &ok);
            if (!ok) {
                fail(&layout, QStringLiteral("an exported name lies outside the file"));
                return layout;
            }
            layout.exports.append(QString::fromLatin1(name));
        }
        std::sort(layout.exports.begin(), layout.exports.end());
    }

    if (directory(1, &rva, &length)) {
        // Import descriptors of 20 bytes, up to one of zeros.
        for (quint64 i = 0;; ++i) {
            // The directory's own length is not consulted: the walk runs to the closing
            // descriptor, and maxNames stops it where none turns up.
            if (i >= maxNames || !image.offsetOf(rva + i * 20, 20, &offset)) {
                fail(&layout, QStringLiteral("the import table lies outside the file"));
                return layout;
            }
            const quint64 nameRva = in.u32(offset + 12, &ok);
            const quint64 thunks = in.u32(offset + 16, &ok);
            if (nameRva == 0 && thunks == 0)
                break;
            const QByteArray name = image.stringAt(nameRva, &ok);
            if (!ok) {
                fail(&layout, QStringLiteral("an imported DLL's name lies outside the file"));
                return layout;
            }
            layout.imports.append(QString::fromLatin1(name));
        }
    }
    return layout;
}

} // namespace SkinBinary

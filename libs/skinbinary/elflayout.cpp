// The parts of an ELF shared object a dynamic loader looks at, read from
// the section headers: the dynamic symbol table (what the library exports),
// the dynamic section's DT_NEEDED entries (what it needs) and the sections.

#include "bytereader.h"
#include "librarylayout.h"

#include <algorithm>

namespace SkinBinary {
namespace {

// Caps on counts and lengths taken from the file, so that a damaged header cannot cause very long
// loops. The symbol cap is 1048576.
const quint64 maxSections = 4096;
const quint64 maxSymbols = 1 << 20;
const quint64 maxNameLength = 4096;

namespace elf {
const quint64 dynsym = 11, dynamic = 6, noBits = 8;
const quint64 write = 1, alloc = 2, exec = 4;
const quint64 global = 1, weak = 2, gnuUnique = 10;
const quint64 needed = 1;
} // namespace elf

// A section header with its fields widened to 64 bits, so that the code after the table is read is
// the same for both ELF classes. The name is still an offset into the section name table.
struct ElfSection
{
    quint64 type = 0, flags = 0, offset = 0, size = 0, link = 0, entrySize = 0, name = 0;
};

} // namespace

// Returns a layout with its error text set as soon as a table does not fit the file; what was read
// before that stays in the layout. The magic bytes are not looked at here.
LibraryLayout readElfLayout(const uchar *data, quint64 size)
{
    LibraryLayout layout;
    layout.format = clientframework::LibraryFormat::Elf;
    // Twenty bytes cover the class and byte order bytes and the machine field at 18 and 19, so
    // data[4] and data[5] may be read directly after the size test.
    if (size < 20 || (data[4] != 1 && data[4] != 2) || (data[5] != 1 && data[5] != 2)) {
        layout.error = QStringLiteral("the ELF header is cut short or malformed");
        return layout;
    }
    const bool is64 = data[4] == 2;
    layout.bits = is64 ? 64 : 32;
    layout.bigEndian = data[5] == 2;
    const ByteReader in(data, size, layout.bigEndian);
    bool ok = true;
    const int word = is64 ? 8 : 4;
    layout.machine = quint16(in.u16(18, &ok));
    quint64 shoff = 0;
    // This result needs no test of its own: the three fields read next lie further on, so a header
    // too short for the offset fails there through ok.
    in.read(is64 ? 40 : 32, word, &shoff);
    const quint64 shentsize = in.u16(is64 ? 58 : 46, &ok);
    const quint64 shnum = in.u16(is64 ? 60 : 48, &ok);
    const quint64 shstrndx = in.u16(is64 ? 62 : 50, &ok);
    // The smallest entry size, 64 or 40 bytes, is exactly where the last field read below ends.
    // Together with the range test it keeps the reads of the loop inside the file. The product
    // cannot overflow, as both factors come from 16-bit fields.
    if (!ok || shnum == 0 || shnum > maxSections || shstrndx >= shnum || shentsize < quint64(is64 ? 64 : 40)
        || !in.contains(shoff, shnum * shentsize)) {
        layout.error = QStringLiteral("the ELF section table is missing or lies outside the file");
        return layout;
    }

    QList<ElfSection> sections;
    for (quint64 i = 0; i < shnum; ++i) {
        const quint64 entry = shoff + i * shentsize;
        ElfSection section;
        section.name = in.u32(entry, &ok);
        section.type = in.u32(entry + 4, &ok);
        in.read(entry + 8, word, &section.flags);
        in.read(entry + (is64 ? 24 : 16), word, &section.offset);
        in.read(entry + (is64 ? 32 : 20), word, &section.size);
        section.link = in.u32(entry + (is64 ? 40 : 24), &ok);
        in.read(entry + (is64 ? 56 : 36), word, &section.entrySize);
        sections.append(section);
    }
    const ElfSection &names = sections.at(int(shstrndx));
    for (const ElfSection &section : sections) {
        BinarySection out;
        // A section name outside the name table leaves that section unnamed and does not fail the
        // file, unlike the symbol and library names further down.
        bool named = section.name < names.size;
        out.name = in.cString(names.offset + section.name, names.size - qMin(names.size, section.name), &named);
        out.offset = section.offset;
        // A section without bytes in the file, or with a range beyond its end, is listed with size
        // 0 so that users of the layout find nothing to read there.
        out.size = section.type != elf::noBits && in.contains(section.offset, section.size) ? section.size : 0;
        // Constant means loaded into memory, neither writable nor executable, and present in the
        // file.
        out.constant = (section.flags & elf::alloc) && !(section.flags & (elf::write | elf::exec))
            && section.type != elf::noBits;
        layout.sections.append(out);
    }

    // Looks up a string by the section index of its string table and an offset into that table. It
    // only ever clears the flag, so the caller must set it to true first.
    const auto stringIn = [&](quint64 tableIndex, quint64 at, bool *good) {
        if (tableIndex >= quint64(sections.size())) {
            *good = false;
            return QByteArray();
        }
        const ElfSection &table = sections.at(int(tableIndex));
        if (at >= table.size || !in.contains(table.offset, table.size)) {
            *good = false;
            return QByteArray();
        }
        return in.cString(table.offset + at, qMin(maxNameLength, table.size - at), good);
    };

    for (const ElfSection &section : sections) {
        if (section.type == elf::dynsym) {
            const quint64 entrySize = is64 ? 24 : 16;
            const quint64 count = section.size / entrySize;
            if (count > maxSymbols || !in.contains(section.offset, section.size)) {
                layout.error = QStringLiteral("the dynamic symbol table lies outside the file");
                return layout;
            }
            // Entry 0 of an ELF symbol table is the reserved null symbol.
            for (quint64 i = 1; i < count; ++i) {
                const quint64 entry = section.offset + i * entrySize;
                const quint64 name = in.u32(entry, &ok);
                const quint64 info = in.u8(entry + (is64 ? 4 : 12), &ok);
                const quint64 other = in.u8(entry + (is64 ? 5 : 13), &ok);
                const quint64 index = in.u16(entry + (is64 ? 6 : 14), &ok);
                // The info byte packs two values: 0x12 is binding 1, global, and type 2, a
                // function. Visibility 0 is default and 3 protected; the hidden and internal
                // symbols between them cannot be reached from outside the library.
                const quint64 binding = info >> 4, type = info & 0xf, visibility = other & 3;
                const bool visible = visibility == 0 || visibility == 3;
                const bool bound = binding == elf::global || binding == elf::weak || binding == elf::gnuUnique;
                // Defined here (not undefined, 0), and an object or function.
                if (index == 0 || !visible || !bound || type > 2)
                    continue;
                bool good = true;
                const QString symbol = QString::fromLatin1(stringIn(section.link, name, &good));
                if (!good) {
                    layout.error = QStringLiteral("a dynamic symbol's name lies outside the file");
                    return layout;
                }
                layout.exports.append(symbol);
                if (binding == elf::gnuUnique)
                    layout.uniqueExports.append(symbol);
            }
        } else if (section.type == elf::dynamic) {
            const quint64 entrySize = quint64(word) * 2;
            if (!in.contains(section.offset, section.size)) {
                layout.error = QStringLiteral("the dynamic section lies outside the file");
                return layout;
            }
            // The range test above keeps this sum from overflowing. A trailing piece smaller than
            // one entry is passed over.
            for (quint64 at = section.offset; at + entrySize <= section.offset + section.size; at += entrySize) {
                quint64 tag = 0, value = 0;
                in.read(at, word, &tag);
                in.read(at + quint64(word), word, &value);
                // A null tag ends the dynamic table, even where the section has room left behind
                // it.
                if (tag == 0)
                    break;
                if (tag != elf::needed)
                    continue;
                bool good = true;
                const QByteArray name = stringIn(section.link, value, &good);
                if (!good) {
                    layout.error = QStringLiteral("a needed library's name lies outside the file");
                    return layout;
                }
                layout.imports.append(QString::fromLatin1(name));
            }
        }
    }
    // std::unique drops only equal neighbours, hence the sort first. The imports keep the order of
    // the file.
    std::sort(layout.exports.begin(), layout.exports.end());
    layout.exports.erase(std::unique(layout.exports.begin(), layout.exports.end()), layout.exports.end());
    return layout;
}

} // namespace SkinBinary

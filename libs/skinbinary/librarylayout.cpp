/*
 * Picks the reader for a library from its first bytes, ELF or PE, and hands on the layout it
 * returns; a file that matches neither comes back with an error and its format left Unknown.
 */
#include "librarylayout.h"

namespace SkinBinary {

clientframework::LibraryTarget LibraryLayout::target() const
{
    clientframework::LibraryTarget target;
    target.format = format;
    target.machine = machine;
    target.bits = bits;
    target.bigEndian = bigEndian;
    return target;
}

LibraryLayout readLibraryLayout(const uchar *data, qint64 size)
{
    if (size >= 4 && data[0] == 0x7f && data[1] == 'E' && data[2] == 'L' && data[3] == 'F')
        return readElfLayout(data, quint64(size));
    if (size >= 2 && data[0] == 'M' && data[1] == 'Z')
        return readPeLayout(data, quint64(size));
    LibraryLayout layout;
    layout.error = QStringLiteral("neither a Windows DLL (PE) nor an ELF shared object");
    return layout;
}

} // namespace SkinBinary

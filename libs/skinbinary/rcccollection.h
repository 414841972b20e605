#ifndef SKINBINARY_RCCCOLLECTION_H
#define SKINBINARY_RCCCOLLECTION_H

#include "librarylayout.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace SkinBinary {

// One file of a resource collection.
struct RccFile
{
    QString path;    // resource path without ":/"
    QByteArray data; // the file's bytes, uncompressed
    int flags = 0;   // rcc's flags: 1 zlib, 4 zstd
};

// A resource collection in the binary form `rcc --binary` writes: "qres",
// the format version, the offsets of its tree, data and names, and (format
// 3, Qt 5.13's rcc) the collection's flags. Format 1 is Qt 5.7's and
// earlier, 2 adds a time stamp to every file (Qt 5.8 to 5.15's default),
// 3 zstd compression (Qt 5.13 and later, on request).
struct RccCollection
{
    quint64 offset = 0; // where "qres" lies in the file
    quint64 size = 0;   // bytes from "qres" to the furthest byte the tree names
    int formatVersion = 0;
    QList<RccFile> files; // sorted by path
    QString error;        // empty when the whole tree read

    QString root() const; // the first folder of the resource paths, e.g. "OxelGUIToolkit"
};

// Reads the collection that starts at `data` ("qres"); `size` bounds every
// read. A malformed or cyclic tree, a name or file past the end, or data
// compressed with zstd comes back with an error.
RccCollection readRccCollection(const uchar *data, quint64 size);

// Every collection in a library's constant sections (where `rcc --binary`
// output compiled in as a constant array lies), in file order.
QList<RccCollection> findRccCollections(const uchar *data, qint64 size, const QList<BinarySection> &sections);

} // namespace SkinBinary

#endif

#ifndef SKINBINARY_LIBRARYLAYOUT_H
#define SKINBINARY_LIBRARYLAYOUT_H

#include <libraryfile.h>

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace SkinBinary {

// One section of a library file and where its bytes lie in the file.
struct BinarySection
{
    QByteArray name;
    quint64 offset = 0;    // in the file
    quint64 size = 0;      // bytes present in the file
    bool constant = false; // initialised, read-only, not code: where constant arrays go
};

// What a dynamic loader would look at in a library, read from its bytes
// alone: the processor it is built for, the symbols it exports, the
// libraries it needs, its sections. Nothing is loaded or run.
struct LibraryLayout
{
    clientframework::LibraryFormat format = clientframework::LibraryFormat::Unknown;
    quint16 machine = 0; // ELF e_machine or PE Machine
    int bits = 0;        // 32 or 64
    bool bigEndian = false;
    QStringList exports;       // exported symbol names, sorted
    QStringList uniqueExports; // ELF: exported as GNU unique, which pins the library
    QStringList imports;       // DLLs or DT_NEEDED libraries, in file order
    QList<BinarySection> sections;
    QString error; // empty when the tables read; else what is malformed

    bool isValid() const { return error.isEmpty(); }
    clientframework::LibraryTarget target() const;
};

// Reads a PE (Windows DLL) or ELF image; the format is taken from the
// first bytes. A file of neither format comes back with an error.
LibraryLayout readLibraryLayout(const uchar *data, qint64 size);

LibraryLayout readPeLayout(const uchar *data, quint64 size);
LibraryLayout readElfLayout(const uchar *data, quint64 size);

} // namespace SkinBinary

#endif

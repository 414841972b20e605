#ifndef CRAFTEDLIBRARY_H
#define CRAFTEDLIBRARY_H

// Writers of the two file formats the library check reads and no tool here
// produces: Qt 5.9's binary JSON plugin metadata and a PE32 DLL as MSVC
// lays one out (exports, imports and constant data in .rdata). Both follow
// the formats' documentation (Qt's qjson_p.h; Microsoft's PE/COFF
// specification), not a library's output.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QtEndian>

#include <cstring>

namespace Crafted {

inline void put32(QByteArray *out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, reinterpret_cast<uchar *>(bytes));
    out->append(bytes, 4);
}

inline void put16(QByteArray *out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, reinterpret_cast<uchar *>(bytes));
    out->append(bytes, 2);
}

inline void set32(QByteArray *out, int at, quint32 value)
{
    qToLittleEndian(value, reinterpret_cast<uchar *>(out->data() + at));
}

inline void set16(QByteArray *out, int at, quint16 value)
{
    qToLittleEndian(value, reinterpret_cast<uchar *>(out->data() + at));
}

inline void pad4(QByteArray *out)
{
    while (out->size() % 4)
        out->append('\0');
}

// Binary JSON: every object and array is a "Base" (size, is_object bit and
// length, offset of its table), then its contents, then the table: for an
// object the offsets of its entries (value word + key, keys sorted), for an
// array the value words themselves. A value word holds the type in bits
// 0-2, "Latin-1 string or inline integer" in bit 3, "Latin-1 key" in bit 4
// and an inline value or the offset of the payload (from the Base) above.
using Members = QList<QPair<QString, QVariant>>;
} // namespace Crafted

Q_DECLARE_METATYPE(Crafted::Members)

namespace Crafted {
enum Type { Null = 0, Bool = 1, Double = 2, String = 3, Array = 4, Object = 5 };

QByteArray binaryJsonBase(const QVariant &value);

// Appends a value's payload (if it has one) to `base` and returns its word.
inline quint32 binaryJsonValue(const QVariant &value, QByteArray *base, bool latinKey)
{
    const quint32 keyBit = latinKey ? 1u << 4 : 0;
    switch (value.type()) {
    case QVariant::Bool:
        return Bool | keyBit | (value.toBool() ? 1u << 5 : 0);
    case QVariant::Int:
        return Double | 1u << 3 | keyBit | (quint32(value.toInt()) << 5);
    case QVariant::String: {
        const quint32 offset = quint32(base->size());
        const QByteArray latin = value.toString().toLatin1();
        put16(base, quint16(latin.size()));
        base->append(latin);
        pad4(base);
        return String | 1u << 3 | keyBit | offset << 5;
    }
    case QVariant::StringList:
    case QVariant::List: {
        const quint32 offset = quint32(base->size());
        base->append(binaryJsonBase(value));
        return Array | keyBit | offset << 5;
    }
    default: {
        const quint32 offset = quint32(base->size());
        base->append(binaryJsonBase(value));
        return Object | keyBit | offset << 5;
    }
    }
}

// `value`: a QVariantList or QStringList (an array) or a Members (an object).
inline QByteArray binaryJsonBase(const QVariant &value)
{
    QByteArray base(12, '\0');
    QList<quint32> table;
    bool isObject = false;
    if (value.userType() == qMetaTypeId<Members>()) {
        isObject = true;
        for (const auto &member : value.value<Members>()) {
            table.append(quint32(base.size()));
            const int word = base.size();
            put32(&base, 0);
            const QByteArray key = member.first.toLatin1();
            put16(&base, quint16(key.size()));
            base.append(key);
            pad4(&base);
            set32(&base, word, binaryJsonValue(member.second, &base, true));
        }
    } else {
        for (const QVariant &item : value.toList())
            table.append(binaryJsonValue(item, &base, false));
    }
    const quint32 tableOffset = quint32(base.size());
    for (quint32 entry : table)
        put32(&base, entry);
    set32(&base, 0, quint32(base.size()));
    set32(&base, 4, (isObject ? 1u : 0u) | quint32(table.size()) << 1);
    set32(&base, 8, tableOffset);
    return base;
}

// The block Qt 5.9's moc writes for a plugin: the marker with two blanks,
// then a binary JSON document ("qbjs", version 1, the root object).
inline QByteArray qt59MetadataBlock(const QString &iid, const QString &className, int version, bool debug)
{
    Members members; // sorted by key, as the format requires
    members << qMakePair(QStringLiteral("IID"), QVariant(iid))
            << qMakePair(QStringLiteral("MetaData"), QVariant::fromValue(Members()))
            << qMakePair(QStringLiteral("className"), QVariant(className))
            << qMakePair(QStringLiteral("debug"), QVariant(debug))
            << qMakePair(QStringLiteral("version"), QVariant(version));
    QByteArray block("QTMETADATA  qbjs");
    put32(&block, 1);
    block.append(binaryJsonBase(QVariant::fromValue(members)));
    return block;
}

struct PeDescription
{
    quint16 machine = 0x14c; // i386
    QStringList exports = QStringList() << QStringLiteral("qt_plugin_instance")
                                        << QStringLiteral("qt_plugin_query_metadata");
    QStringList imports;
    QByteArray constantData; // goes first in .rdata
};

// A PE32 DLL with one section, .rdata (initialised, read-only): the
// constant data, then the export directory and the import descriptors.
inline QByteArray peDll(const PeDescription &dll)
{
    const quint32 fileAlignment = 0x200, rdataRva = 0x1000;
    QByteArray rdata = dll.constantData;
    pad4(&rdata);
    const auto rva = [&](int offset) { return rdataRva + quint32(offset); };
    const auto addString = [&](const QString &text) {
        const int at = rdata.size();
        rdata.append(text.toLatin1());
        rdata.append('\0');
        pad4(&rdata);
        return rva(at);
    };

    const quint32 dllName = addString(QStringLiteral("OxelGUIToolKitNeutralSkin.dll"));
    QList<quint32> nameRvas;
    for (const QString &name : dll.exports)
        nameRvas << addString(name);
    const int functions = rdata.size();
    for (int i = 0; i < dll.exports.size(); ++i)
        put32(&rdata, rdataRva);
    const int names = rdata.size();
    for (quint32 name : nameRvas)
        put32(&rdata, name);
    const int ordinals = rdata.size();
    for (int i = 0; i < dll.exports.size(); ++i)
        put16(&rdata, quint16(i));
    pad4(&rdata);
    const int exportDirectory = rdata.size();
    put32(&rdata, 0); // characteristics
    put32(&rdata, 0); // time stamp
    put32(&rdata, 0); // version
    put32(&rdata, dllName);
    put32(&rdata, 1); // ordinal base
    put32(&rdata, quint32(dll.exports.size()));
    put32(&rdata, quint32(dll.exports.size()));
    put32(&rdata, rva(functions));
    put32(&rdata, rva(names));
    put32(&rdata, rva(ordinals));

    QList<quint32> importNames;
    for (const QString &name : dll.imports)
        importNames << addString(name);
    const int thunks = rdata.size();
    put32(&rdata, 0);
    const int importDirectory = rdata.size();
    for (quint32 name : importNames) {
        put32(&rdata, 0);
        put32(&rdata, 0);
        put32(&rdata, 0);
        put32(&rdata, name);
        put32(&rdata, rva(thunks));
    }
    rdata.append(QByteArray(20, '\0'));
    const quint32 rawSize = (quint32(rdata.size()) + fileAlignment - 1) / fileAlignment * fileAlignment;
    rdata.append(QByteArray(int(rawSize) - rdata.size(), '\0'));

    QByteArray file(0x40, '\0');
    file[0] = 'M';
    file[1] = 'Z';
    set32(&file, 0x3c, 0x40);
    file.append("PE\0\0", 4);
    put16(&file, dll.machine);
    put16(&file, 1);      // sections
    put32(&file, 0);      // time stamp
    put32(&file, 0);      // symbol table
    put32(&file, 0);      // symbols
    put16(&file, 224);    // optional header size
    put16(&file, 0x2102); // DLL, 32-bit, executable image
    const int optional = file.size();
    file.append(QByteArray(224, '\0'));
    set16(&file, optional, 0x10b);
    set32(&file, optional + 32, 0x1000);        // section alignment
    set32(&file, optional + 36, fileAlignment); // file alignment
    set32(&file, optional + 56, rdataRva + rawSize);
    set32(&file, optional + 60, fileAlignment); // headers
    set32(&file, optional + 92, 16);
    set32(&file, optional + 96, rva(exportDirectory));
    set32(&file, optional + 100, 40);
    set32(&file, optional + 104, rva(importDirectory));
    set32(&file, optional + 108, quint32(20 * (dll.imports.size() + 1)));
    const int section = file.size();
    file.append(QByteArray(40, '\0'));
    std::memcpy(file.data() + section, ".rdata", 6);
    set32(&file, section + 8, quint32(rdata.size()));
    set32(&file, section + 12, rdataRva);
    set32(&file, section + 16, rawSize);
    set32(&file, section + 20, fileAlignment);
    set32(&file, section + 36, 0x40000040); // initialised data, readable
    file.append(QByteArray(int(fileAlignment) - file.size(), '\0'));
    file.append(rdata);
    return file;
}

} // namespace Crafted

#endif

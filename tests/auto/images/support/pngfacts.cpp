/*
 * Walks the chunks of a PNG without decoding its pixels and collects the format facts in a
 * PngFacts. The result is valid only when the walk reaches IEND with IHDR as the first chunk and
 * no bytes after the end; an early return keeps the facts gathered so far.
 */
#include "pngfacts.h"

namespace artworktest {

namespace {

// The uchar casts stop bytes from 0x80 up from being sign-extended. Bytes 00 00 01 2C give 300.
// The caller makes sure that four bytes exist at the offset.
quint32 bigEndian(const QByteArray &b, int at)
{
    return (quint32(uchar(b[at])) << 24) | (quint32(uchar(b[at + 1])) << 16) | (quint32(uchar(b[at + 2])) << 8)
        | quint32(uchar(b[at + 3]));
}

} // namespace

// Chunk names count in order, so files with equal pixels but differently split IDAT data are
// unequal.
bool PngFacts::operator==(const PngFacts &o) const
{
    return valid == o.valid && width == o.width && height == o.height && bitDepth == o.bitDepth
        && colourType == o.colourType && interlace == o.interlace && paletteEntries == o.paletteEntries
        && transparencyEntries == o.transparencyEntries && chunks == o.chunks;
}

QByteArray PngFacts::describe() const
{
    return QStringLiteral("%1x%2 depth %3 type %4 interlace %5 PLTE %6 tRNS %7 [%8]")
        .arg(width)
        .arg(height)
        .arg(bitDepth)
        .arg(colourType)
        .arg(interlace)
        .arg(paletteEntries)
        .arg(transparencyEntries)
        .arg(chunks.join(QLatin1Char(' ')))
        .toLatin1();
}

PngFacts readPngFacts(const QByteArray &bytes)
{
    PngFacts f;
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 8 || bytes.left(8) != QByteArray(signature, 8))
        return f;
    int at = 8;
    // 12 is the size of an empty chunk: length, type and CRC at 4 bytes each. An IHDR of 13 data
    // bytes moves the offset from 8 to 33.
    while (at + 12 <= bytes.size()) {
        const quint32 length = bigEndian(bytes, at);
        const QByteArray type = bytes.mid(at + 4, 4);
        if (at + 12 + int(length) > bytes.size())
            return f;
        const QByteArray data = bytes.mid(at + 8, int(length));
        f.chunks << QString::fromLatin1(type);
        if (type == "IHDR" && length == 13) {
            f.width = bigEndian(data, 0);
            f.height = bigEndian(data, 4);
            f.bitDepth = uchar(data[8]);
            f.colourType = uchar(data[9]);
            f.interlace = uchar(data[12]);
        } else if (type == "PLTE") {
            f.paletteEntries = int(length / 3);
        } else if (type == "tRNS") {
            f.transparencyEntries = int(length);
        }
        at += 12 + int(length);
        if (type == "IEND") {
            f.valid = f.chunks.first() == QLatin1String("IHDR") && at == bytes.size();
            break;
        }
    }
    return f;
}

} // namespace artworktest

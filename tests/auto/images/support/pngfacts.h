// The format facts of a PNG file, read from its chunks: IHDR (size, bit
// depth, colour type, interlace), PLTE (entries) and tRNS (entries), and
// the names of all chunks in order.
#ifndef ARTWORK_TEST_PNGFACTS_H
#define ARTWORK_TEST_PNGFACTS_H

#include <QByteArray>
#include <QStringList>

namespace artworktest {

struct PngFacts
{
    bool valid = false;
    quint32 width = 0, height = 0;
    int bitDepth = 0;
    int colourType = -1;          // 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA
    int interlace = -1;           // 0 none, 1 Adam7
    int paletteEntries = 0;       // PLTE length / 3
    int transparencyEntries = -1; // tRNS length, -1 when absent
    QStringList chunks;

    bool operator==(const PngFacts &o) const;
    QByteArray describe() const;
};

PngFacts readPngFacts(const QByteArray &bytes);

} // namespace artworktest

#endif

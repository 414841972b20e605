// Measurements of pictures that the tests share (colour matches, pixel
// counts, boxes) and the pixel-fact tables: a colour and opacity stated
// for one point of a picture.
#ifndef ARTWORK_TEST_PIXELCHECKS_H
#define ARTWORK_TEST_PIXELCHECKS_H

#include "imagecollection.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

namespace artworktest {

// "#RRGGBB alpha A", for messages.
QByteArray describe(QRgb c);

// The opaque pixel of a colour "#RRGGBB".
QRgb opaque(const char *colour);

// Each colour channel within `tolerance` of `expected` (the alpha aside).
bool sameColour(QRgb c, const QColor &expected, int tolerance = 0);

typedef std::function<bool(QRgb)> PixelTest;

// The bounding box of the pixels that pass `test`, and how many do.
QRect boundsOf(const QImage &image, const PixelTest &test);
int countOf(const QImage &image, const PixelTest &test);

// The box of the pixels that are not fully transparent.
QRect inkBounds(const QImage &image);

// The box of the pixels in which two pictures of one size differ.
QRect differences(const QImage &a, const QImage &b);

// Rendering translucent vector shapes goes through premultiplied colour,
// which costs a little precision: the colour tolerance that makes up for
// it at `alpha` (none for PNGs and opaque shapes).
int premultipliedColourSlack(const QString &path, int alpha);

// The rows of a pixel-fact table, columns path, x, y, colour, alpha,
// alphaTolerance and colourTolerance. Positions are pixels in a PNG and
// canvas units in an SVG; the colour is "#RRGGBB", or empty where only the
// opacity is stated; each tolerance applies to the alpha or to each colour
// channel. Each row is named by its path, point and number.
class PixelFactRows
{
public:
    static const int translucent = -1; // an alpha: neither transparent nor opaque

    PixelFactRows(); // adds the columns
    void add(const char *path, double x, double y, const char *colour, int alpha, int alphaTolerance,
             int colourTolerance);

private:
    int m_rows = 0;
};

// Checks the current row of a pixel-fact table, with SVGs rendered at
// `vectorScale` times their size (1: as drawn at their own size, where a
// row's position is a pixel).
void verifyPixelFact(int vectorScale = svgScale);

} // namespace artworktest

#endif

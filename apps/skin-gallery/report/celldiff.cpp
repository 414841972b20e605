/*
 * Lays both pictures on one canvas and walks it once, row by row, writing the output picture,
 * counting the changed pixels and growing their bounding box in the same pass. Equal pictures, or
 * two empty ones, give a result without a picture.
 */
#include "celldiff.h"

QRgb differenceMark()
{
    return qRgb(0xff, 0x00, 0xff);
}

CellDifference compareCellPictures(const QImage &before, const QImage &after)
{
    CellDifference result;
    // One common format lets pixels be compared as plain 32-bit values.
    const QImage a = before.isNull() ? QImage() : before.convertToFormat(QImage::Format_ARGB32);
    const QImage b = after.isNull() ? QImage() : after.convertToFormat(QImage::Format_ARGB32);
    const int width = qMax(a.width(), b.width());
    const int height = qMax(a.height(), b.height());
    if (width == 0 || height == 0)
        return result;
    result.picture = QImage(width, height, QImage::Format_RGB32);
    // The box starts inside out, so the first changed pixel sets its four sides.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const QRgb *lineA = y < a.height() ? reinterpret_cast<const QRgb *>(a.constScanLine(y)) : nullptr;
        const QRgb *lineB = y < b.height() ? reinterpret_cast<const QRgb *>(b.constScanLine(y)) : nullptr;
        QRgb *out = reinterpret_cast<QRgb *>(result.picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const bool inA = lineA && x < a.width();
            const bool inB = lineB && x < b.width();
            const bool same = inA && inB && lineA[x] == lineB[x];
            if (same) {
                // Faded to a light grey on white, so the mark stands out.
                const QRgb p = lineB[x];
                const int alpha = qAlpha(p);
                // Blends the grey over white, then squeezes it into 200 to 255: opaque black gives
                // 200, a fully transparent pixel 255.
                const int grey = (qGray(p) * alpha + 255 * (255 - alpha)) / 255;
                const int faded = 200 + grey * 55 / 255;
                out[x] = qRgb(faded, faded, faded);
                continue;
            }
            out[x] = differenceMark();
            ++result.changedPixels;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    result.differs = result.changedPixels > 0;
    if (result.differs)
        result.changedArea = QRect(QPoint(left, top), QPoint(right, bottom));
    else
        result.picture = QImage();
    return result;
}

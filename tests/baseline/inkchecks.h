#ifndef BASELINE_INKCHECKS_H
#define BASELINE_INKCHECKS_H

// Reading text out of a grab: where its ink lies, and whether it was drawn
// bold or at which size, told by drawing the same text in the test font.

#include "renderkit.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtCore/QVector>

#include <climits>
#include <cstdlib>

namespace baseline {

// The bounding box of the pixels of `region` that differ from `ground` by
// more than `tolerance` in some channel; empty when there are none.
inline QRect inkBounds(const QImage &image, const QRect &region, const QColor &ground, int tolerance = 48)
{
    const QRect r = region & image.rect();
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (distance(QColor(image.pixel(x, y)), ground) > tolerance) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    return left == INT_MAX ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The font among `fonts` whose rendering of `text` (in `ink`, on `ground`)
// has ink of the size that `region` shows; its index, -1 when the region
// holds no ink.
inline int closestRendering(const QImage &image, const QRect &region, const QColor &ground, const QColor &ink,
                            const QString &text, const QVector<QFont> &fonts)
{
    const QRect shown = inkBounds(image, region, ground);
    if (shown.isEmpty())
        return -1;
    int best = -1, bestDifference = INT_MAX;
    for (int i = 0; i < fonts.size(); ++i) {
        QImage reference(QFontMetrics(fonts.at(i)).boundingRect(text).size() + QSize(8, 8), QImage::Format_ARGB32);
        reference.fill(ground);
        QPainter painter(&reference);
        painter.setFont(fonts.at(i));
        painter.setPen(ink);
        painter.drawText(reference.rect(), Qt::AlignCenter, text);
        painter.end();
        const QRect drawn = inkBounds(reference, reference.rect(), ground);
        const int difference = std::abs(drawn.width() - shown.width()) + std::abs(drawn.height() - shown.height());
        if (difference < bestDifference) {
            best = i;
            bestDifference = difference;
        }
    }
    return best;
}

// The test font at a pixel size and weight.
inline QFont testFont(int pixelSize, bool bold = false)
{
    QFont font(testFontFamily());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Whether the one text in `region` is drawn bold (rather than normal) at
// `pixelSize`.
inline bool drawnBold(const QImage &image, const QRect &region, const QColor &ground, const QColor &ink,
                      const QString &text, int pixelSize)
{
    return closestRendering(image, region, ground, ink, text, {testFont(pixelSize, false), testFont(pixelSize, true)})
        == 1;
}

// Of the pixel sizes, the one the text in `region` is drawn at.
inline int drawnPixelSize(const QImage &image, const QRect &region, const QColor &ground, const QColor &ink,
                          const QString &text, bool bold, const QVector<int> &sizes)
{
    QVector<QFont> fonts;
    for (int size : sizes)
        fonts << testFont(size, bold);
    const int i = closestRendering(image, region, ground, ink, text, fonts);
    return i < 0 ? -1 : sizes.at(i);
}

} // namespace baseline

#endif

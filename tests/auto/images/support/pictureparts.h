// The parts of a picture that shape checks take apart: opaque colour
// probes, connected regions of pixels, and the elements of an SVG document.
#ifndef ARTWORK_TEST_PICTUREPARTS_H
#define ARTWORK_TEST_PICTUREPARTS_H

#include "pixelchecks.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSvgRenderer>
#include <QVector>
#include <QXmlStreamReader>

namespace artworktest {

// Demands full alpha as well as the exact colour, since sameColour() ignores alpha and would
// accept a half transparent pixel of the right hue.
inline bool opaqueColour(QRgb c, const char *hex)
{
    return qAlpha(c) == 255 && sameColour(c, QColor(QLatin1String(hex)));
}

// The connected regions of pixels that pass `test` (4- or 8-connected).
inline QVector<QVector<QPoint>> regionsOf(const QImage &image, const PixelTest &test, bool diagonal)
{
    QVector<QVector<QPoint>> regions;
    // One flag a pixel, row by row: (x, y) is at y * width + x, so (3, 2) in a picture 10 wide is
    // flag 23.
    QVector<bool> seen(image.width() * image.height(), false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y * image.width() + x] || !test(image.pixel(x, y)))
                continue;
            QVector<QPoint> region, stack;
            stack.append(QPoint(x, y));
            // A pixel is flagged when it goes on the stack, not when it comes off; otherwise
            // several neighbours could push it and it would be listed twice.
            seen[y * image.width() + x] = true;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                region.append(p);
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        // Skips the centre and, for 4-connection, the corners. Two passing pixels
                        // that touch only at a corner make one region with diagonal set and two
                        // without.
                        if ((dx == 0 && dy == 0) || (!diagonal && dx != 0 && dy != 0))
                            continue;
                        const QPoint q(p.x() + dx, p.y() + dy);
                        if (!image.rect().contains(q) || seen[q.y() * image.width() + q.x()] || !test(image.pixel(q)))
                            continue;
                        seen[q.y() * image.width() + q.x()] = true;
                        stack.append(q);
                    }
                }
            }
            regions.append(region);
        }
    }
    return regions;
}

// The elements of an SVG document in order, with their attributes and text.
struct SvgNode
{
    QString tag;
    QXmlStreamAttributes attributes;
    QString text;
    QString attr(const char *name) const { return attributes.value(QLatin1String(name)).toString(); }
    // A missing or non-numeric attribute gives 0, so check attr() where that differs from a real
    // 0.
    double number(const char *name) const { return attr(name).toDouble(); }
};

// The list is flat, without nesting. Character data joins the element started last, even if that
// one has ended: in <a>x<b/>y</a> the y goes to b. Malformed XML ends the loop, and the elements
// read up to there are returned.
inline QVector<SvgNode> svgNodes(const QByteArray &bytes)
{
    QVector<SvgNode> nodes;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            SvgNode n;
            n.tag = xml.name().toString();
            n.attributes = xml.attributes();
            nodes.append(n);
        } else if (xml.isCharacters() && !xml.isWhitespace() && !nodes.isEmpty()) {
            nodes.last().text += xml.text().toString();
        }
    }
    return nodes;
}

} // namespace artworktest

#endif

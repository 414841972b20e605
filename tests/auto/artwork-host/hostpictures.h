// Reading the pictures that host code draws by path, as the built plugin's
// image collection holds them, and the few image measurements their tests
// share: rendered vectors, colour probes, connected regions.
#ifndef ARTWORK_HOST_HOSTPICTURES_H
#define ARTWORK_HOST_HOSTPICTURES_H

#include "pngfacts.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QVector>
#include <QXmlStreamReader>

#include <functional>

namespace hostpictures {

const QString root = QStringLiteral(":/OxelGUIToolkit/");

inline QByteArray readResource(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A PNG as stored (ARGB32, not premultiplied).
inline QImage raster(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// An SVG rendered by Qt SVG at `scale` times its size.
inline QImage rendered(const QString &path, int scale)
{
    QSvgRenderer renderer(path);
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// "#RRGGBB a" for messages.
inline QByteArray describe(QRgb c)
{
    return QStringLiteral("#%1 alpha %2").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'))
        .arg(qAlpha(c)).toUpper().toLatin1();
}

inline bool sameColour(QRgb c, const QColor &expected, int tolerance = 0)
{
    return qAbs(qRed(c) - expected.red()) <= tolerance && qAbs(qGreen(c) - expected.green()) <= tolerance
           && qAbs(qBlue(c) - expected.blue()) <= tolerance;
}

inline bool opaqueColour(QRgb c, const char *hex)
{
    return qAlpha(c) == 255 && sameColour(c, QColor(QLatin1String(hex)));
}

typedef std::function<bool(QRgb)> PixelTest;

// The bounding box of the pixels that pass `test`.
inline QRect boundsOf(const QImage &image, const PixelTest &test)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y)))
                r |= QRect(x, y, 1, 1);
    return r;
}

inline int countOf(const QImage &image, const PixelTest &test)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// The connected regions of pixels that pass `test` (4- or 8-connected).
inline QVector<QVector<QPoint> > regionsOf(const QImage &image, const PixelTest &test, bool diagonal)
{
    QVector<QVector<QPoint> > regions;
    QVector<bool> seen(image.width() * image.height(), false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y * image.width() + x] || !test(image.pixel(x, y)))
                continue;
            QVector<QPoint> region, stack;
            stack.append(QPoint(x, y));
            seen[y * image.width() + x] = true;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                region.append(p);
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if ((dx == 0 && dy == 0) || (!diagonal && dx != 0 && dy != 0))
                            continue;
                        const QPoint q(p.x() + dx, p.y() + dy);
                        if (!image.rect().contains(q) || seen[q.y() * image.width() + q.x()]
                            || !test(image.pixel(q)))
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
struct SvgNode {
    QString tag;
    QXmlStreamAttributes attributes;
    QString text;
    QString attr(const char *name) const { return attributes.value(QLatin1String(name)).toString(); }
    double number(const char *name) const { return attr(name).toDouble(); }
};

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

} // namespace hostpictures

#endif

// Colour and raster helpers of the drawing API.
#include "artwork.h"
#include "skinpalette.h"
#include "palette.h"

#include <QPainterPathStroker>

#include <cmath>

namespace artwork {

QColor rgb(const char *hex)
{
    // Any colour text a palette may give, "#RRGGBB" and "rgba(...)" alike.
    QColor c;
    // The assertion is gone in release builds, which would leave `valid` unused; hence the
    // Q_UNUSED below.
    const bool valid = skinpalette::parseColour(QString::fromLatin1(hex), &c);
    Q_ASSERT(valid);
    Q_UNUSED(valid);
    return c;
}

QColor rgb(const char *hex, double opacityPercent)
{
    return withOpacity(rgb(hex), opacityPercent);
}

// Replaces the alpha of the colour and does not multiply it. 50 percent gives 127.5, rounded to
// 128; values outside 0 to 100 are clamped.
QColor withOpacity(const QColor &colour, double opacityPercent)
{
    QColor c = colour;
    c.setAlpha(qBound(0, int(std::lround(opacityPercent * 255.0 / 100.0)), 255));
    return c;
}

static int lerp(int a, int b, double t)
{
    return int(std::lround(a + (b - a) * t));
}

// Mixes straight, not premultiplied, channels, alpha included. `t` should lie in 0 to 1, as
// nothing is clamped here; ramp() keeps to that range.
QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor(lerp(a.red(), b.red(), t), lerp(a.green(), b.green(), t), lerp(a.blue(), b.blue(), t),
                  lerp(a.alpha(), b.alpha(), t));
}

// Colour of one row in a gradient whose first and last rows have exactly the end colours. For rows
// 2 to 6, row 3 gives t = 1 / 4, so a channel going from 0 to 100 is 25 there.
QColor ramp(const QColor &from, const QColor &to, int firstRow, int lastRow, int row)
{
    // Also catches a ramp of one row or less, which would otherwise divide by zero.
    if (lastRow <= firstRow || row <= firstRow)
        return from;
    if (row >= lastRow)
        return to;
    return mix(from, to, double(row - firstRow) / double(lastRow - firstRow));
}

QImage canvas(int width, int height, const QColor &ground)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(ground.rgba());
    return image;
}

// Overwrites the pixel, alpha included; blend() is the one that composes. Points outside the image
// are dropped, so the line and fill helpers need no clipping of their own.
void put(QImage &image, int x, int y, const QColor &colour)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    // Direct access for the format canvas() makes; other formats go through Qt's conversion.
    if (image.format() == QImage::Format_ARGB32)
        reinterpret_cast<QRgb *>(image.scanLine(y))[x] = colour.rgba();
    else
        image.setPixelColor(x, y, colour);
}

// Both ends are included, so x0 = 2 and x1 = 4 paint three pixels, and x1 < x0 paints none.
// vline() and fill() count the same way.
void hline(QImage &image, int x0, int x1, int y, const QColor &colour)
{
    for (int x = x0; x <= x1; ++x)
        put(image, x, y, colour);
}

void vline(QImage &image, int x, int y0, int y1, const QColor &colour)
{
    for (int y = y0; y <= y1; ++y)
        put(image, x, y, colour);
}

void fill(QImage &image, int x0, int y0, int x1, int y1, const QColor &colour)
{
    for (int y = y0; y <= y1; ++y)
        hline(image, x0, x1, y, colour);
}

// Source-over on straight alpha: each channel is weighted by its alpha and divided by the
// resulting one. Black at alpha 128 over opaque white gives 255 * (1 - 128 / 255) = 127, still
// opaque.
void blend(QImage &image, int x, int y, const QColor &colour)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    const QColor under = image.pixelColor(x, y);
    const double sa = colour.alphaF();
    const double da = under.alphaF();
    const double oa = sa + da * (1.0 - sa);
    // Both colours are fully transparent; the division below would have no divisor.
    if (oa <= 0.0) {
        put(image, x, y, Qt::transparent);
        return;
    }
    auto channel = [&](int s, int d) { return qBound(0, int(std::lround((s * sa + d * da * (1.0 - sa)) / oa)), 255); };
    put(image, x, y,
        QColor(channel(colour.red(), under.red()), channel(colour.green(), under.green()),
               channel(colour.blue(), under.blue()), qBound(0, int(std::lround(oa * 255.0)), 255)));
}

// Flattens a path into closed polygons, every cubic curve into 32 straight
// pieces (fine enough for the small pictures drawn here, and independent of
// the flattening of any Qt version).
static QList<QPolygonF> flatten(const QPainterPath &path)
{
    QList<QPolygonF> polygons;
    QPolygonF current;
    const int pieces = 32;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // Fewer than three points enclose no area, so such a subpath is dropped, here and
            // after the loop.
            if (current.size() > 2)
                polygons.append(current);
            current = QPolygonF();
            current << QPointF(e.x, e.y);
            break;
        case QPainterPath::LineToElement:
            current << QPointF(e.x, e.y);
            break;
        case QPainterPath::CurveToElement: {
            // The curve starts at the last point reached, which is already in the polygon; so k
            // starts at 1. At k = 16, t is 0.5 and the four points weigh 1/8, 3/8, 3/8 and 1/8.
            const QPointF p0 = current.isEmpty() ? QPointF() : current.last();
            const QPointF p1(e.x, e.y);
            const QPainterPath::Element e2 = path.elementAt(i + 1), e3 = path.elementAt(i + 2);
            const QPointF p2(e2.x, e2.y), p3(e3.x, e3.y);
            for (int k = 1; k <= pieces; ++k) {
                const double t = double(k) / pieces, u = 1 - t;
                current << p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
            }
            // Skips the two data elements that were read ahead as the second control point and the
            // end point.
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    if (current.size() > 2)
        polygons.append(current);
    return polygons;
}

// Keeps the flattened outline, the fill rule and a whole-pixel box around the path. Left and top
// round down, right and bottom up, so partly covered edge pixels lie within the box.
Shape::Shape(const QPainterPath &path) : m_polygons(flatten(path)), m_winding(path.fillRule() == Qt::WindingFill)
{
    const QRectF b = path.boundingRect();
    m_bounds = QRect(QPoint(int(std::floor(b.left())), int(std::floor(b.top()))),
                     QPoint(int(std::ceil(b.right())), int(std::ceil(b.bottom()))));
}

// Casts a ray from the point to the right and counts the edges it meets. The winding rule needs a
// nonzero sum of directions, the odd-even rule an odd number of crossings.
bool Shape::inside(double px, double py) const
{
    int winding = 0;
    int crossings = 0;
    for (const QPolygonF &poly : m_polygons) {
        const int n = poly.size();
        for (int i = 0; i < n; ++i) {
            const QPointF a = poly.at(i);
            // The modulo joins the last point to the first, so open subpaths are closed here.
            const QPointF b = poly.at((i + 1) % n);
            // One end counts as above when it lies exactly on the ray, so a shared vertex is not
            // counted twice. Horizontal edges always drop out, which keeps b.y() - a.y() below
            // from being zero.
            if ((a.y() <= py) == (b.y() <= py))
                continue;
            const double x = a.x() + (py - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            if (x > px) {
                ++crossings;
                winding += b.y() > a.y() ? 1 : -1;
            }
        }
    }
    return m_winding ? winding != 0 : (crossings % 2) != 0;
}

// Share of the pixel inside the shape, from 8 x 8 samples at the centres of its sub-squares. An
// edge through the middle of the pixel at x + 0.5 leaves 32 of 64 samples, thus 0.5.
double Shape::coverage(int x, int y) const
{
    // A cheap way out before 64 calls of inside(); the margin of one pixel keeps the box from
    // cutting off an edge.
    if (!m_bounds.adjusted(-1, -1, 1, 1).contains(x, y))
        return 0.0;
    const int grid = 8;
    int hits = 0;
    for (int j = 0; j < grid; ++j)
        for (int i = 0; i < grid; ++i)
            if (inside(x + (i + 0.5) / grid, y + (j + 0.5) / grid))
                ++hits;
    return double(hits) / (grid * grid);
}

QPainterPath roundedRect(const QRectF &rect, double radius)
{
    QPainterPath p;
    if (radius <= 0)
        p.addRect(rect);
    else
        p.addRoundedRect(rect, radius, radius);
    return p;
}

QPainterPath ellipse(const QPointF &centre, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(centre, rx, ry);
    return p;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPolygonF poly;
    for (const QPointF &pt : points)
        poly << pt;
    QPainterPath p;
    p.addPolygon(poly);
    p.closeSubpath();
    return p;
}

QPainterPath strokeOf(const QPainterPath &path, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath outline = stroker.createStroke(path);
    // The outline of a stroke can overlap itself at joins and crossings; the odd-even rule would
    // leave holes there.
    outline.setFillRule(Qt::WindingFill);
    return outline;
}

// The colour is captured by value because the paint may be called after the argument is gone;
// vertical() captures its arguments the same way.
Paint solid(const QColor &colour)
{
    return [colour](int, int) { return colour; };
}

Paint vertical(const QColor &top, const QColor &bottom, int firstRow, int lastRow)
{
    return [=](int, int y) { return ramp(top, bottom, firstRow, lastRow, y); };
}

QColor bevelRamp(Relief relief, const QColor &a, const QColor &b, int firstRow, int lastRow, int row)
{
    const QPair<QColor, QColor> ends = bevelEnds(relief, a, b);
    return ramp(ends.first, ends.second, firstRow, lastRow, row);
}

// Orders the two ends once, when the paint is made, and leaves the rows to vertical(). bevelRamp()
// gives the same colour for a single row.
Paint bevel(Relief relief, const QColor &a, const QColor &b, int firstRow, int lastRow)
{
    const QPair<QColor, QColor> ends = bevelEnds(relief, a, b);
    return vertical(ends.first, ends.second, firstRow, lastRow);
}

// Premultiplied accumulation of weighted colours, then source-over.
struct Premul
{
    // Sums weighted by alpha, so a nearly transparent colour hardly tints the result. Opaque red
    // at 0.5 and opaque blue at 0.25 give a = 0.75, hence red 170, blue 85 and alpha 191.
    double r = 0, g = 0, b = 0, a = 0;
    void add(const QColor &c, double weight)
    {
        const double alpha = c.alphaF() * weight;
        r += c.redF() * alpha;
        g += c.greenF() * alpha;
        b += c.blueF() * alpha;
        a += alpha;
    }
    // Divides the sums by the collected alpha to return to a straight colour; with no alpha there
    // is nothing to divide by.
    QColor colour() const
    {
        if (a <= 0)
            return QColor(0, 0, 0, 0);
        auto ch = [&](double v) { return qBound(0, int(std::lround(v / a * 255.0)), 255); };
        return QColor(ch(r), ch(g), ch(b), qBound(0, int(std::lround(a * 255.0)), 255));
    }
};

// Pixels that round to alpha 0 stay untouched, and opaque ones are written as they are, without
// the arithmetic of blend().
static void blendExact(QImage &image, int x, int y, const Premul &p)
{
    const QColor c = p.colour();
    if (c.alpha() == 0)
        return;
    if (c.alpha() == 255)
        put(image, x, y, c);
    else
        blend(image, x, y, c);
}

// Base of the path and stroke helpers: asks the shape for each pixel's coverage and uses it as the
// weight of the paint. The paint gets image coordinates and is called for covered pixels only.
void fillShape(QImage &image, const Shape &shape, const Paint &paint)
{
    // Outside the image this is empty, and the loops do not run.
    const QRect area = shape.pixelBounds().intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const double c = shape.coverage(x, y);
            if (c <= 0)
                continue;
            Premul p;
            p.add(paint(x, y), c);
            blendExact(image, x, y, p);
        }
}

void fillPath(QImage &image, const QPainterPath &path, const QColor &colour)
{
    fillShape(image, Shape(path), solid(colour));
}

void fillPath(QImage &image, const QPainterPath &path, const Paint &paint)
{
    fillShape(image, Shape(path), paint);
}

void strokePath(QImage &image, const QPainterPath &path, const QColor &colour, double width)
{
    fillShape(image, Shape(strokeOf(path, width)), solid(colour));
}

// Paints frame and face in one pass, with the two weights adding up to the outer coverage. Two
// fills, one after the other, would let the ground show through on the pixels both shapes touch.
void framedShape(QImage &image, const QPainterPath &outer, const QPainterPath &inner, const Paint &frame,
                 const Paint &face)
{
    const Shape o(outer);
    const Shape i(inner);
    const QRect area = o.pixelBounds().intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const double co = o.coverage(x, y);
            if (co <= 0)
                continue;
            // Limited to the outer coverage, so the frame's share cannot become negative. With co
            // = 1 and an inner coverage of 0.25, the face weighs 0.25 and the frame 0.75.
            const double ci = qMin(co, i.coverage(x, y));
            Premul p;
            if (ci > 0)
                p.add(face(x, y), ci);
            if (co - ci > 0)
                p.add(frame(x, y), co - ci);
            blendExact(image, x, y, p);
        }
}

void roundedBox(QImage &image, const QRectF &rect, double radius, double frameWidth, const Paint &frame,
                const Paint &face)
{
    // The inner radius shrinks by the frame's width, which keeps both corner arcs around one
    // centre: radius 4 with a frame of 1 leaves 3. It stops at 0 for square corners.
    const QRectF in = rect.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
    framedShape(image, roundedRect(rect, radius), roundedRect(in, qMax(0.0, radius - frameWidth)), frame, face);
}

void fieldFrame(QImage &image, const QRect &border, double radius, const FieldLook &look)
{
    const QRectF box(border.left(), border.top(), border.width(), border.height());
    // The ring is drawn first, one pixel larger on each side. Its transparent face adds no alpha,
    // so the area within the box keeps what the image already shows.
    if (look.outside) {
        const QRectF around = box.adjusted(-1, -1, 1, 1);
        framedShape(image, roundedRect(around, radius + 1), roundedRect(box, radius), look.outside,
                    solid(Qt::transparent));
    }
    // Inside the border, the ring a pixel lies on is its distance from the
    // nearest border row or column.
    const QList<Paint> rims = look.rims;
    const Paint face = look.face;
    const Paint inside = [=](int x, int y) {
        // QRect's right() and bottom() are the last column and row inside, so the border itself
        // has depth 0. With two rims, depth 1 takes the first, depth 2 the second, and from depth
        // 3 on the face is used.
        const int depth = qMin(qMin(x - border.left(), border.right() - x),
                               qMin(y - border.top(), border.bottom() - y));
        if (depth >= 1 && depth <= rims.size())
            return rims.at(depth - 1)(x, y);
        return face(x, y);
    };
    roundedBox(image, box, radius, 1, look.border, inside);
}

// Scales the existing alpha, unlike withOpacity(), which sets it: alpha 128 at 50 percent becomes
// 64. Works on a converted copy in straight ARGB, so the colour channels stay as they are. Expects
// 0 to 100 percent.
QImage atOpacity(const QImage &image, double opacityPercent)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    const double f = opacityPercent / 100.0;
    for (int y = 0; y < out.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int a = int(std::lround(qAlpha(line[x]) * f));
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), a);
        }
    }
    return out;
}

// Replaces each colour by its qGray() value and keeps the alpha, so the outline and soft edges of
// the picture survive.
QImage greyed(const QImage &image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int g = qGray(line[x]);
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return out;
}

QImage mirroredLeftRight(const QImage &image)
{
    return image.mirrored(true, false);
}

QImage mirroredTopBottom(const QImage &image)
{
    return image.mirrored(false, true);
}

// HeaderArrowDown.png and HeaderArrowUp.png: solid #807F83 triangles with
// hard edges on a 9 x 8 canvas, rows 0, 1 and 7 transparent.
QImage headerArrowDown()
{
    QImage image = canvas(9, 8);
    const QColor grey = rgb(palette::headerArrowGrey);
    for (int row = 2; row <= 6; ++row) {
        const int inset = row - 2; // 9, 7, 5, 3, 1 pixels wide
        // hline() includes both ends, so 8 - inset is the last column painted; at row 6 both ends
        // meet in column 4, the tip.
        hline(image, inset, 8 - inset, row, grey);
    }
    return image;
}

QImage headerArrowUp()
{
    QImage image = canvas(9, 8);
    const QColor grey = rgb(palette::headerArrowGrey);
    for (int row = 2; row <= 6; ++row) {
        const int inset = 6 - row; // 1, 3, 5, 7, 9 pixels wide
        hline(image, inset, 8 - inset, row, grey);
    }
    return image;
}

} // namespace artwork

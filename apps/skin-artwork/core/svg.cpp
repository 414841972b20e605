// SVG documents: a small element tree written as compact SVG 1.1.
#include "artwork.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace artwork {

namespace svg {

// Text of a number for attributes and path data, free of trailing zeros. The precision counts
// decimals, and the first one within 1e-9 of the value is taken: 0.25 fails with one decimal and
// gives "0.25" with two.
QString number(double value)
{
    if (value == std::floor(value) && std::fabs(value) < 1e9)
        return QString::number(qint64(value));
    // Shortest of up to 9 significant digits that reads back the same
    // float, without exponent notation.
    for (int precision = 1; precision <= 9; ++precision) {
        const QString s = QString::number(value, 'f', precision);
        if (std::fabs(s.toDouble() - value) < 1e-9) {
            QString t = s;
            // Matters for whole numbers of 1e9 and more, which skip the branch above:
            // "2000000000.0" loses its zero and then the point. The loop stops at the point, so
            // zeros before it stay.
            while (t.endsWith(QLatin1Char('0')))
                t.chop(1);
            if (t.endsWith(QLatin1Char('.')))
                t.chop(1);
            return t;
        }
    }
    return QString::number(value, 'f', 9);
}

SvgElement rect(double x, double y, double w, double h, double radius)
{
    SvgElement e(QStringLiteral("rect"));
    e.attr(QStringLiteral("x"), x)
        .attr(QStringLiteral("y"), y)
        .attr(QStringLiteral("width"), w)
        .attr(QStringLiteral("height"), h);
    // Only rx is written; SVG takes a missing ry from it.
    if (radius > 0)
        e.attr(QStringLiteral("rx"), radius);
    return e;
}

SvgElement circle(double cx, double cy, double r)
{
    SvgElement e(QStringLiteral("circle"));
    e.attr(QStringLiteral("cx"), cx).attr(QStringLiteral("cy"), cy).attr(QStringLiteral("r"), r);
    return e;
}

SvgElement path(const QString &d)
{
    SvgElement e(QStringLiteral("path"));
    e.attr(QStringLiteral("d"), d);
    return e;
}

SvgElement group()
{
    return SvgElement(QStringLiteral("g"));
}

SvgElement text(double x, double y, const QString &content)
{
    SvgElement e(QStringLiteral("text"));
    e.attr(QStringLiteral("x"), x).attr(QStringLiteral("y"), y).setText(content);
    return e;
}

SvgElement path(const PathData &d)
{
    return path(d.toString());
}

// Coinciding points have no direction and give a zero vector instead of a division by zero.
static QPointF unit(const QPointF &v)
{
    const double l = std::sqrt(v.x() * v.x() + v.y() * v.y());
    return l > 0 ? v / l : QPointF();
}

// Cuts each corner at `radius` along both of its sides and bridges it with a quadratic curve whose
// control point is the corner. Sides should be at least twice the radius long, or neighbouring
// cuts overlap.
PathData roundedPolygon(std::initializer_list<QPointF> list, double radius)
{
    const QVector<QPointF> pts(list);
    const int n = pts.size();
    PathData d;
    for (int i = 0; i < n; ++i) {
        const QPointF prev = pts[(i + n - 1) % n], at = pts[i], next = pts[(i + 1) % n];
        const QPointF in = at + unit(prev - at) * radius;  // where the corner starts
        const QPointF out = at + unit(next - at) * radius; // and ends
        if (i == 0)
            d.moveTo(in);
        else
            d.lineTo(in);
        d.quadTo(at, out);
    }
    // Closing draws the side from the end of the last corner back to the start of the first.
    return d.close();
}

// Intersection of the lines a1-a2 and b1-b2 (a1 when parallel).
static QPointF meet(const QPointF &a1, const QPointF &a2, const QPointF &b1, const QPointF &b2)
{
    const QPointF r = a2 - a1, s = b2 - b1;
    const double den = r.x() * s.y() - r.y() * s.x();
    // A cross product near zero means that the line runs straight on. a2 is then the joint moved
    // sideways, which is where both offset segments meet.
    if (std::fabs(den) < 1e-12)
        return a2;
    const QPointF q = b1 - a1;
    const double t = (q.x() * s.y() - q.y() * s.x()) / den;
    return a1 + r * t;
}

// Turns an open line into a closed outline with round ends: along one side, around the end, back
// along the other side and around the start. For (0,0) to (10,0) with width 4, the sides run at y
// = 2 and y = -2, joined by arcs of radius 2. Fewer than two points give empty path data.
PathData strokeOutline(const QVector<QPointF> &pts, double width)
{
    const double h = width / 2;
    const int n = pts.size();
    PathData d;
    if (n < 2)
        return d;
    // Offset lines on each side of every segment.
    QVector<QPointF> normals;
    for (int i = 0; i + 1 < n; ++i) {
        const QPointF dir = unit(pts[i + 1] - pts[i]);
        // The direction turned by a quarter and scaled to half the width; n points have n - 1 of
        // these.
        normals.append(QPointF(-dir.y(), dir.x()) * h);
    }
    // Moves the line to one side, giving one point for each input point, so that left and right
    // can be walked by the same index.
    auto side = [&](double sign) {
        QVector<QPointF> out;
        out.append(pts[0] + normals[0] * sign);
        for (int i = 1; i + 1 < n; ++i) {
            const QPointF a1 = pts[i - 1] + normals[i - 1] * sign, a2 = pts[i] + normals[i - 1] * sign;
            const QPointF b1 = pts[i] + normals[i] * sign, b2 = pts[i + 1] + normals[i] * sign;
            // Inner points become the intersection of the neighbouring offset lines, a mitred
            // joint; the sharper the bend, the farther its outer point lies from the line.
            out.append(meet(a1, a2, b1, b2));
        }
        out.append(pts[n - 1] + normals[n - 2] * sign);
        return out;
    };
    const QVector<QPointF> left = side(1), right = side(-1);
    d.moveTo(left[0]);
    for (int i = 1; i < n; ++i)
        d.lineTo(left[i]);
    const QPointF endDir = unit(pts[n - 1] - pts[n - 2]);
    // The last lineTo() ended at left[n - 1], which capTo() takes as the start of its arc; the
    // order of these calls matters.
    d.capTo(right[n - 1], pts[n - 1], pts[n - 1] + endDir);
    for (int i = n - 2; i >= 0; --i)
        d.lineTo(right[i]);
    const QPointF startDir = unit(pts[0] - pts[1]);
    d.capTo(left[0], pts[0], pts[0] + startDir);
    return d.close();
}

} // namespace svg

// Three decimals are enough for path data and hide rounding noise: 2.00049 becomes "2".
static QString coordinate(double v)
{
    return svg::number(std::round(v * 1000.0) / 1000.0);
}

static QString point(const QPointF &p)
{
    return coordinate(p.x()) + QLatin1Char(' ') + coordinate(p.y());
}

// Each drawing call appends its command to the text and remembers the end point, which capTo()
// later needs as the start of its arc.
PathData &PathData::moveTo(const QPointF &p)
{
    m_d += (m_d.isEmpty() ? QStringLiteral("M") : QStringLiteral(" M")) + point(p);
    m_current = p;
    return *this;
}

PathData &PathData::lineTo(const QPointF &p)
{
    m_d += QStringLiteral(" L") + point(p);
    m_current = p;
    return *this;
}

PathData &PathData::quadTo(const QPointF &control, const QPointF &p)
{
    m_d += QStringLiteral(" Q") + point(control) + QLatin1Char(' ') + point(p);
    m_current = p;
    return *this;
}

// One radius serves both axes, so the rotation is written as 0.
PathData &PathData::arcTo(double r, bool largeArc, bool sweep, const QPointF &p)
{
    m_d += QStringLiteral(" A%1 %1 0 %2 %3 ").arg(coordinate(r)).arg(largeArc ? 1 : 0).arg(sweep ? 1 : 0) + point(p);
    m_current = p;
    return *this;
}

// Half circle from the current point to `p` that bulges towards `outward`. The radius is the
// distance from the current point to the centre, so `p` should lie opposite at the same distance.
PathData &PathData::capTo(const QPointF &p, const QPointF &centre, const QPointF &outward)
{
    const QPointF a = m_current - centre;
    const QPointF m = outward - centre;
    const double r = std::sqrt(a.x() * a.x() + a.y() * a.y());
    // The sign of the cross product picks the side. From (0,2) around (0,0) with outward (1,0) it
    // is 0 * 0 - 2 * 1 = -2, so sweep is 0 and the arc passes through (2,0).
    return arcTo(r, false, a.x() * m.y() - a.y() * m.x() > 0, p);
}

// The remembered point stays at the last one given, so begin a further subpath with moveTo().
PathData &PathData::close()
{
    m_d += QStringLiteral("Z");
    return *this;
}

// Two half arcs, because SVG omits an arc that ends where it starts.
PathData &PathData::circle(const QPointF &centre, double r)
{
    moveTo(centre - QPointF(r, 0));
    arcTo(r, false, true, centre + QPointF(r, 0));
    arcTo(r, false, true, centre - QPointF(r, 0));
    return close();
}

PathData &PathData::append(const PathData &other)
{
    if (!m_d.isEmpty() && !other.m_d.isEmpty())
        m_d += QLatin1Char(' ');
    m_d += other.m_d;
    m_current = other.m_current;
    return *this;
}

SvgElement::SvgElement(const QString &tag) : m_tag(tag) { }

// Setting a name again replaces its value in place, so names stay unique and the order of output
// is that of the first setting.
SvgElement &SvgElement::attr(const QString &name, const QString &value)
{
    for (auto &a : m_attrs) {
        if (a.first == name) {
            a.second = value;
            return *this;
        }
    }
    m_attrs.append(qMakePair(name, value));
    return *this;
}

SvgElement &SvgElement::attr(const QString &name, double value)
{
    return attr(name, svg::number(value));
}

SvgElement &SvgElement::fill(const QString &colour)
{
    return attr(QStringLiteral("fill"), colour);
}

SvgElement &SvgElement::stroke(const QString &colour, double width)
{
    attr(QStringLiteral("stroke"), colour);
    return attr(QStringLiteral("stroke-width"), width);
}

SvgElement &SvgElement::opacity(const QString &value)
{
    return attr(QStringLiteral("opacity"), value);
}

SvgElement &SvgElement::add(const SvgElement &child)
{
    m_children.append(child);
    return *this;
}

SvgElement &SvgElement::setText(const QString &text)
{
    m_text = text;
    return *this;
}

// Gives a null string for an attribute that is not set; collectText() relies on this for its
// defaults.
QString SvgElement::value(const QString &name) const
{
    for (const auto &a : m_attrs)
        if (a.first == name)
            return a.second;
    return QString();
}

Svg::Svg(int width, int height)
    : m_width(width), m_height(height), m_viewBox(QStringLiteral("0 0 %1 %2").arg(width).arg(height))
{
}

Svg::Svg(int width, int height, const QString &viewBox) : m_width(width), m_height(height), m_viewBox(viewBox) { }

Svg &Svg::add(const SvgElement &element)
{
    m_elements.append(element);
    return *this;
}

static QString escaped(const QString &s)
{
    QString out = s;
    // The ampersand has to be replaced first, or those of the entities added below would be
    // escaped again.
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    out.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return out;
}

// Writes an element and its children, indented by two spaces for each level. An element with
// children writes those and not its own text.
static void write(const SvgElement &e, int depth, bool withText, QString &out)
{
    // Used by rasterize(), which draws the text itself.
    if (!withText && e.tag() == QLatin1String("text"))
        return;
    const QString indent(depth * 2, QLatin1Char(' '));
    out += indent + QLatin1Char('<') + e.tag();
    for (const auto &a : e.attributes())
        out += QLatin1Char(' ') + a.first + QStringLiteral("=\"") + escaped(a.second) + QLatin1Char('"');
    if (!e.children().isEmpty()) {
        out += QStringLiteral(">\n");
        for (const SvgElement &c : e.children())
            write(c, depth + 1, withText, out);
        out += indent + QStringLiteral("</") + e.tag() + QStringLiteral(">\n");
    } else if (!e.text().isEmpty()) {
        out += QLatin1Char('>') + escaped(e.text()) + QStringLiteral("</") + e.tag() + QStringLiteral(">\n");
    } else {
        out += QStringLiteral("/>\n");
    }
}

QByteArray Svg::toXml(bool withText) const
{
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    out += QStringLiteral("<svg width=\"%1px\" height=\"%2px\" viewBox=\"%3\" version=\"1.1\" "
                          "xmlns=\"http://www.w3.org/2000/svg\">\n")
               .arg(m_width)
               .arg(m_height)
               .arg(m_viewBox);
    // Depth 1, since the elements are children of the svg tag.
    for (const SvgElement &e : m_elements)
        write(e, 1, withText, out);
    out += QStringLiteral("</svg>\n");
    return out.toUtf8();
}

// Text runs with the opacity of their enclosing groups, in canvas units.
struct TextRun
{
    double x, y, size, opacity;
    QColor colour;
    QString text;
};

// Walks the tree in document order and adds a run for each text element. The opacity is passed by
// value, so a group's factor reaches its descendants but not its siblings: 0.5 inside 0.5 gives
// 0.25.
static void collectText(const SvgElement &e, double opacity, QList<TextRun> &runs)
{
    const QString o = e.value(QStringLiteral("opacity"));
    if (!o.isEmpty())
        opacity *= o.toDouble();
    if (e.tag() == QLatin1String("text")) {
        TextRun r;
        r.x = e.value(QStringLiteral("x")).toDouble();
        r.y = e.value(QStringLiteral("y")).toDouble();
        r.size = e.value(QStringLiteral("font-size")).toDouble();
        // A missing font-size reads as 0 and falls back to 12.
        if (r.size <= 0)
            r.size = 12;
        r.opacity = opacity;
        const QString f = e.value(QStringLiteral("fill"));
        r.colour = f.isEmpty() ? QColor(Qt::black) : QColor(f);
        r.text = e.text();
        runs.append(r);
    }
    for (const SvgElement &c : e.children())
        collectText(c, opacity, runs);
}

// Renders the shapes with Qt's SVG renderer and then draws the text with the built-in pixel font,
// so the fonts of the machine have no influence. All text therefore lies above all shapes,
// whatever their order in the document.
QImage rasterize(const Svg &picture, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(picture.toXml(false));
    {
        // The inner block ends the painter before the image is converted and replaced; the block
        // around the second painter does the same.
        QPainter p(&image);
        renderer.render(&p);
    }
    image = image.convertToFormat(QImage::Format_ARGB32);

    QList<TextRun> runs;
    for (const SvgElement &e : picture.elements())
        collectText(e, 1.0, runs);
    const QRectF box = renderer.viewBoxF();
    // Factors from view box units to pixels: a view box 16 wide drawn 32 wide gives 2. A box
    // without extent counts as 1, which avoids dividing by zero.
    const double sx = box.width() > 0 ? size.width() / box.width() : 1.0;
    const double sy = box.height() > 0 ? size.height() / box.height() : 1.0;
    for (const TextRun &r : runs) {
        // The run's y is its baseline.
        const int scale = qMax(1, int(std::lround(r.size / pixelfont::height() * sy)));
        // Subtracting the scaled baseline turns the position of the text into the top left corner
        // that the font's draw() is given.
        const QPoint topLeft(int(std::lround((r.x - box.x()) * sx)),
                             int(std::lround((r.y - box.y()) * sy)) - pixelfont::baseline() * scale);
        // Each run gets a layer of its own, so its opacity can be applied to the finished glyphs
        // before they are laid over the picture.
        QImage layer(image.size(), QImage::Format_ARGB32);
        layer.fill(Qt::transparent);
        pixelfont::draw(layer, topLeft, r.text, r.colour, scale);
        QImage faded = atOpacity(layer, 100.0 * r.opacity);
        QImage target = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter p(&target);
            p.drawImage(0, 0, faded);
        }
        image = target.convertToFormat(QImage::Format_ARGB32);
    }
    return image;
}

} // namespace artwork

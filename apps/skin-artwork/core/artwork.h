// The drawing API of the skin's artwork generator.
//
// Every image of the skin is made by one function of a family file in
// families/: a raster function returns a QImage, a vector function an Svg
// document, an animation function a GifAnimation. A family file lists its
// pictures with one static Registrar; main.cpp finds them in the registry and
// writes them through the writers below. See README.md.
#ifndef SKIN_ARTWORK_ARTWORK_H
#define SKIN_ARTWORK_ARTWORK_H

#include "roles.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QVector>

#include <functional>
#include <initializer_list>
#include <vector>

namespace artwork {

// ---------------------------------------------------------------- colours

// A colour from "#RRGGBB", fully opaque.
QColor rgb(const char *hex);
// A colour from "#RRGGBB" at an opacity given in percent of full alpha
// (rgb("#CCCCCC", 80) is #CCCCCC at 80 %, alpha 204).
QColor rgb(const char *hex, double opacityPercent);
// The same colour at another opacity, in percent.
QColor withOpacity(const QColor &colour, double opacityPercent);
// Straight interpolation from a (t = 0) to b (t = 1), alpha included.
QColor mix(const QColor &a, const QColor &b, double t);
// The colour of row `row` in a vertical ramp that is `from` on `firstRow` and
// `to` on `lastRow` (clamped outside).
QColor ramp(const QColor &from, const QColor &to, int firstRow, int lastRow, int row);

// ---------------------------------------------------------------- rasters

// A transparent canvas in QImage::Format_ARGB32 (not premultiplied), the
// form the PNG writer takes. Pixel helpers below write exact colours into it;
// QPainter may draw on it as well.
QImage canvas(int width, int height, const QColor &ground = Qt::transparent);

// Exact pixel writes (clipped to the image); colours are stored as given,
// without blending.
void put(QImage &image, int x, int y, const QColor &colour);
void hline(QImage &image, int x0, int x1, int y, const QColor &colour);         // x0..x1 inclusive
void vline(QImage &image, int x, int y0, int y1, const QColor &colour);         // y0..y1 inclusive
void fill(QImage &image, int x0, int y0, int x1, int y1, const QColor &colour); // inclusive box
// Source-over blending of one pixel (for soft edges drawn by hand).
void blend(QImage &image, int x, int y, const QColor &colour);

// Shapes in pixel coordinates (x to the right, y down; pixel (x, y) is the
// square x..x+1, y..y+1). Their anti-aliasing is computed here, not by a
// paint engine: a pixel's coverage is the share of an 8 x 8 grid of sample
// points inside the shape, so the result is the same with every Qt version.
class Shape
{
public:
    explicit Shape(const QPainterPath &path);
    double coverage(int x, int y) const; // 0..1
    QRect pixelBounds() const { return m_bounds; }

private:
    bool inside(double x, double y) const;
    QList<QPolygonF> m_polygons;
    bool m_winding;
    QRect m_bounds;
};

// Common shapes.
QPainterPath roundedRect(const QRectF &rect, double radius);
QPainterPath ellipse(const QPointF &centre, double rx, double ry);
QPainterPath polygon(std::initializer_list<QPointF> points);
// The area a pen of `width` covers along `path`, round caps and joins.
QPainterPath strokeOf(const QPainterPath &path, double width);

// A colour for each pixel: lets one call paint gradients and per-edge colours.
typedef std::function<QColor(int x, int y)> Paint;
Paint solid(const QColor &colour);
// A vertical gradient: `top` on row firstRow, `bottom` on row lastRow.
Paint vertical(const QColor &top, const QColor &bottom, int firstRow, int lastRow);
// A face's gradient between `a` and `b` whose direction is the bevel rule's
// (core/roles.h): a raised face runs from its lighter end at firstRow to
// its darker end at lastRow, a pressed face the other way round, whatever
// the palette made of the two colours.
QColor bevelRamp(Relief relief, const QColor &a, const QColor &b, int firstRow, int lastRow, int row);
Paint bevel(Relief relief, const QColor &a, const QColor &b, int firstRow, int lastRow);

// Source-over blends `paint`, weighted by the shape's coverage, onto an
// ARGB32 image.
void fillShape(QImage &image, const Shape &shape, const Paint &paint);
void fillPath(QImage &image, const QPainterPath &path, const QColor &colour);
void fillPath(QImage &image, const QPainterPath &path, const Paint &paint);
void strokePath(QImage &image, const QPainterPath &path, const QColor &colour, double width);

// A framed box: the band between `outer` and `inner` takes `frame`, the
// inside of `inner` takes `face`; both are drawn in one pass, so the frame's
// soft edge and the face meet without a seam.
void framedShape(QImage &image, const QPainterPath &outer, const QPainterPath &inner, const Paint &frame,
                 const Paint &face);
// The usual case: a rounded rectangle with a frame of `frameWidth` inside
// `rect` (whose corners have `radius`).
void roundedBox(QImage &image, const QRectF &rect, double radius, double frameWidth, const Paint &frame,
                const Paint &face);
// The raster input fields (combo box, search field, spin box frames): a
// 1 px border around `border` (pixel rows and columns border.top() to
// border.bottom() etc., corners rounded with `radius`), rings of `rims`
// just inside it (outermost first), `face` within, and `outside` on the
// ring of pixels just outside the border (a glow or a highlight line; leave
// it empty for none). Each Paint may return transparent where it has nothing.
struct FieldLook
{
    Paint outside;
    Paint border;
    QList<Paint> rims;
    Paint face;
};
void fieldFrame(QImage &image, const QRect &border, double radius, const FieldLook &look);

// Multiplies every pixel's alpha by opacityPercent / 100 ("the same picture at 30 %").
QImage atOpacity(const QImage &image, double opacityPercent);
// The picture with every colour replaced by its grey (luma) value, alpha kept.
QImage greyed(const QImage &image);
// Mirror images.
QImage mirroredLeftRight(const QImage &image);
QImage mirroredTopBottom(const QImage &image);

// ---------------------------------------------------------------- pixel font

// A fixed bitmap font built into the generator, so text in raster pictures
// and on the contact sheet looks the same on every machine. Latin glyphs are
// 5 x 7 pixels on a 6 pixel advance; digits, upper and lower case letters and
// " -_.:,()/%#+&" are covered, unknown characters draw as an open box.
// The two CJK glyphs U+5173 "关" and U+5F00 "开" are 11 x 11 on a 12 pixel
// advance.
namespace pixelfont {
int height();                   // line height in font pixels (12)
int baseline();                 // font pixel rows above the baseline (10)
int width(const QString &text); // advance width in font pixels
// Draws `text` with its top-left corner at `topLeft`; every font pixel is a
// `scale` x `scale` block of `colour` (exact writes on ARGB32, painter fills
// on other formats).
void draw(QImage &image, QPoint topLeft, const QString &text, const QColor &colour, int scale = 1);
// True when the glyph of `c` is built in.
bool has(QChar c);
} // namespace pixelfont

// ---------------------------------------------------------------- vectors

// An SVG 1.1 document under construction: width and height in px, a viewBox,
// and the elements in drawing order. Numbers are written in their shortest
// form; attribute values given as strings are written as they are.
class SvgElement
{
public:
    explicit SvgElement(const QString &tag);
    SvgElement &attr(const QString &name, const QString &value);
    SvgElement &attr(const QString &name, double value);
    SvgElement &fill(const QString &colour);                 // fill="#666667"
    SvgElement &stroke(const QString &colour, double width); // stroke, stroke-width
    SvgElement &opacity(const QString &value);               // opacity="0.300000012"
    SvgElement &add(const SvgElement &child);                // for groups
    SvgElement &setText(const QString &text);                // for text elements

    QString tag() const { return m_tag; }
    QString value(const QString &name) const; // empty when unset
    QString text() const { return m_text; }
    const QList<SvgElement> &children() const { return m_children; }
    const QList<QPair<QString, QString>> &attributes() const { return m_attrs; }

private:
    QString m_tag;
    QList<QPair<QString, QString>> m_attrs;
    QList<SvgElement> m_children;
    QString m_text;
};

namespace svg {
SvgElement rect(double x, double y, double w, double h, double radius = 0);
SvgElement circle(double cx, double cy, double r);
SvgElement path(const QString &d);
SvgElement group();
// A text run; its font attributes are added by the caller.
SvgElement text(double x, double y, const QString &content);
// Number as written into documents: shortest round-trip form, no exponent.
QString number(double value);
} // namespace svg

// Path data ("d") built from absolute commands, coordinates rounded to
// 1/1000 unit.
class PathData
{
public:
    PathData &moveTo(const QPointF &p);
    PathData &lineTo(const QPointF &p);
    PathData &quadTo(const QPointF &control, const QPointF &p);
    // An arc of radius r to p; `sweep` true turns towards increasing angle
    // (clockwise on screen).
    PathData &arcTo(double r, bool largeArc, bool sweep, const QPointF &p);
    // A half-circle cap from the current point to p around `centre`, bulging
    // towards `outward`.
    PathData &capTo(const QPointF &p, const QPointF &centre, const QPointF &outward);
    PathData &close();
    // A whole circle as its own subpath (two half arcs).
    PathData &circle(const QPointF &centre, double r);
    PathData &append(const PathData &other);
    QString toString() const { return m_d; }

private:
    QString m_d;
    QPointF m_current;
};

namespace svg {
SvgElement path(const PathData &d);
// The outline of a polygon whose corners are rounded with `radius`.
PathData roundedPolygon(std::initializer_list<QPointF> points, double radius);
// The filled outline of an open polyline drawn `width` wide, with round
// ends and mitred (pointed) corners.
PathData strokeOutline(const QVector<QPointF> &points, double width);
} // namespace svg

class Svg
{
public:
    Svg(int width, int height); // viewBox 0 0 width height
    Svg(int width, int height, const QString &viewBox);
    Svg &add(const SvgElement &element);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const QList<SvgElement> &elements() const { return m_elements; }

    // The file's bytes: XML declaration, <svg> root, one element per line.
    // withText = false leaves out the text elements (for previews that
    // draw text with the pixel font).
    QByteArray toXml(bool withText = true) const;

private:
    int m_width;
    int m_height;
    QString m_viewBox;
    QList<SvgElement> m_elements;
};

// Renders a vector picture into an ARGB32 image of `size` with Qt's SVG
// renderer; text runs are drawn with the pixel font instead of an installed
// font, so the result is the same on every machine.
QImage rasterize(const Svg &picture, const QSize &size);

// ---------------------------------------------------------------- animations

struct GifFrame
{
    // What a viewer does with the frame's area before drawing the next one.
    enum Disposal {
        Unspecified = 0,
        KeepFrame = 1,         // the next frame draws over this one
        RestoreBackground = 2, // the area is cleared first
        RestorePrevious = 3
    };

    GifFrame() { }
    GifFrame(const QImage &image, int delayCentiseconds, QPoint offset = QPoint(),
             Disposal disposal = RestoreBackground)
        : image(image), delayCentiseconds(delayCentiseconds), offset(offset), disposal(disposal)
    {
    }

    QImage image; // the patch; pixels with alpha < 128 are transparent
    int delayCentiseconds = 0;
    QPoint offset; // where the patch lies on the canvas
    Disposal disposal = RestoreBackground;
};

struct GifAnimation
{
    QSize size;
    QVector<GifFrame> frames;
    int loopCount = 0; // 0: loop forever
};

// ---------------------------------------------------------------- writers

// The PNG form of a file: colour type, index depth and interlacing.
struct PngFormat
{
    enum ColourType { Rgba, Rgb, Palette };
    ColourType colourType = Rgba;
    int paletteBits = 8; // 1, 2, 4 or 8, for Palette only
    bool interlaced = false;

    static PngFormat rgba() { return PngFormat(); }
    static PngFormat rgb()
    {
        PngFormat f;
        f.colourType = Rgb;
        return f;
    }
    static PngFormat palette(int bits)
    {
        PngFormat f;
        f.colourType = Palette;
        f.paletteBits = bits;
        return f;
    }
    PngFormat withInterlace() const
    {
        PngFormat f = *this;
        f.interlaced = true;
        return f;
    }
};

// Encodes with libpng: 8 bits per channel, no time or text chunks, zlib at
// its strongest level; several filter and strategy choices are tried and the
// smallest result is kept. An Rgb file must be fully opaque, a Palette file
// may hold at most 2^paletteBits distinct colours (alpha gives a tRNS
// chunk); otherwise *error is set and an empty array is returned.
QByteArray encodePng(const QImage &image, const PngFormat &format, QString *error);

// Encodes with giflib as GIF89a with a NETSCAPE2.0 loop block; each frame
// gets a local colour table of its exact colours (at most 255 and one
// transparent index).
QByteArray encodeGif(const GifAnimation &animation, QString *error);

// ---------------------------------------------------------------- registry

// One file of the image collection and the function that draws it.
struct Picture
{
    enum Kind { PngPicture, SvgPicture, GifPicture };
    QString file; // name inside its directory, "Button.png"
    Kind kind;
    PngFormat pngFormat;
    std::function<QImage()> raster;
    std::function<Svg()> vector;
    std::function<GifAnimation()> animation;
};

Picture png(const QString &file, std::function<QImage()> draw, PngFormat format = PngFormat::rgba());
Picture svgFile(const QString &file, std::function<Svg()> draw);
Picture gif(const QString &file, std::function<GifAnimation()> draw);

// "OxelGUIToolkit/<Family>/Images/<Family>", the usual image directory.
QString imagesOf(const QString &family);

// A registered picture with its place in the resource tree.
struct Entry
{
    QString directory; // relative to skins/neutral/images/, "OxelGUIToolkit/Button/Images/Button"
    QString family;    // the directory's first part below OxelGUIToolkit, "Button"
    Picture picture;
    QString path() const { return directory + QLatin1Char('/') + picture.file; }
};

// Static registrar: one per family file, at namespace scope.
//   const artwork::Registrar buttons(artwork::imagesOf("Button"), { ... });
class Registrar
{
public:
    Registrar(const QString &directory, std::initializer_list<Picture> pictures);
};

// Every registered picture, sorted by path.
std::vector<Entry> registeredPictures();

// The bytes of a picture's file; on failure *error is set and the result is empty.
QByteArray encode(const Entry &entry, QString *error);
// The picture as an image for viewing (SVGs rendered at `scale` times their size).
QImage preview(const Entry &entry, int scale = 1);

// ---------------------------------------------------------------- shared pictures

// Pictures that several families hold as the same file.
// Solid #807F83 triangles, 9 x 8: HeaderArrowDown.png of ComboBox, Calendar
// and Tree; HeaderArrowUp.png of Calendar and Tree.
QImage headerArrowDown();
QImage headerArrowUp();

} // namespace artwork

#endif

// Volume/Images/Volume: the sound-on and muted speaker glyphs of the volume
// widget and volume button, and the raster volume kit (speaker icons, ramp
// grooves, tag thumbs) drawn by the host.
#include "core/artwork.h"
#include "core/palette.h"

#include <QVector>

#include <cmath>

using namespace artwork;

namespace {

const double pi = 3.14159265358979323846;

// ---------------------------------------------------------------- speaker glyphs

// The speaker of the 24 x 24 glyphs: a box from x 4 to 7 (y 9 to 15) and a
// cone widening to x 13, y 5 to 19, as one outline.
QVector<QPointF> speakerOutline()
{
    return QVector<QPointF>() << QPointF(4, 9) << QPointF(7, 9) << QPointF(13, 5) << QPointF(13, 19) << QPointF(7, 15)
                              << QPointF(4, 15);
}

// The two sound waves: 1 unit thick arcs around (12, 12) from 45 degrees above
// to 45 degrees below the middle, round at both ends, their outer edges
// reaching x 17 and x 20.
struct Wave
{
    double inner;
    double outer;
};
const Wave waves[] = {{4, 5}, {7, 8}};
const QPointF waveCentre(12, 12);
const double waveReach = pi / 4;

// The mute bar, 1 unit thick with round ends, and the clear gap of 1 unit
// cut round it on both sides.
const QPointF barStart(6.2, 6.5);
const QPointF barEnd(19, 19.3);
const double barWidth = 1;
const double barGap = 1;

// Signed distance from the mute bar's centre line, positive towards the top
// right (the side the waves start on).
double fromBar(const QPointF &p)
{
    const QPointF d = barEnd - barStart;
    const double length = std::sqrt(d.x() * d.x() + d.y() * d.y());
    return (d.y() * (p.x() - barStart.x()) - d.x() * (p.y() - barStart.y())) / length;
}

QPointF onCircle(double radius, double angle)
{
    return waveCentre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

// The part of a polygon on one side of the line fromBar(p) == edge: where
// side * (fromBar(p) - edge) >= 0 (one pass of Sutherland-Hodgman).
QVector<QPointF> keepSide(const QVector<QPointF> &polygon, double edge, double side)
{
    QVector<QPointF> out;
    const int n = polygon.size();
    for (int i = 0; i < n; ++i) {
        const QPointF a = polygon.at(i);
        const QPointF b = polygon.at((i + 1) % n);
        const double da = side * (fromBar(a) - edge);
        const double db = side * (fromBar(b) - edge);
        if (da >= 0)
            out << a;
        if ((da >= 0) != (db >= 0))
            out << a + (b - a) * (da / (da - db));
    }
    return out;
}

PathData polygonPath(const QVector<QPointF> &points)
{
    PathData d;
    for (int i = 0; i < points.size(); ++i) {
        if (i == 0)
            d.moveTo(points.at(i));
        else
            d.lineTo(points.at(i));
    }
    return d.close();
}

// The angle, between `from` (kept) and `to` (cut), where the circle of
// `radius` meets the cut line fromBar(p) == edge; found by halving.
double cutAngle(double radius, double from, double to, double edge)
{
    for (int i = 0; i < 60; ++i) {
        const double mid = (from + to) / 2;
        if (fromBar(onCircle(radius, mid)) >= edge)
            from = mid;
        else
            to = mid;
    }
    return from;
}

// One wave from its top end (round cap) downwards; when `cut` is set, the
// wave stops flat where it meets the gap round the mute bar.
PathData wavePath(const Wave &w, bool cut)
{
    const double top = -waveReach;
    double outerEnd = waveReach;
    double innerEnd = waveReach;
    const double edge = barWidth / 2 + barGap;
    const bool reachesGap = cut && fromBar(onCircle(w.outer, waveReach)) < edge;
    if (reachesGap) {
        outerEnd = cutAngle(w.outer, top, waveReach, edge);
        innerEnd = cutAngle(w.inner, top, waveReach, edge);
    }
    const double mid = (w.inner + w.outer) / 2;
    PathData d;
    d.moveTo(onCircle(w.outer, top));
    d.arcTo(w.outer, false, true, onCircle(w.outer, outerEnd));
    if (reachesGap)
        d.lineTo(onCircle(w.inner, innerEnd));
    else
        d.capTo(onCircle(w.inner, innerEnd), onCircle(mid, innerEnd),
                onCircle(mid, innerEnd) + QPointF(-std::sin(innerEnd), std::cos(innerEnd)));
    d.arcTo(w.inner, false, false, onCircle(w.inner, top));
    d.capTo(onCircle(w.outer, top), onCircle(mid, top), onCircle(mid, top) + QPointF(std::sin(top), -std::cos(top)));
    return d.close();
}

// OpenSound_nor.svg (#666667) and OpenSound_dis.svg (#CCCCCC): the speaker
// facing right with its two sound waves.
Svg soundOn(const QString &colour)
{
    Svg s(24, 24);
    s.add(svg::path(polygonPath(speakerOutline())).fill(colour));
    for (const Wave &w : waves)
        s.add(svg::path(wavePath(w, false)).fill(colour));
    return s;
}

// CloseSound_nor.svg (#666667) and CloseSound_dis.svg (#CCCCCC): the same
// speaker and waves struck through from (6.2, 6.5) to (19, 19.3) by the mute
// bar, with a clear gap of 1 unit cut round the bar on both sides.
Svg soundOff(const QString &colour)
{
    const double edge = barWidth / 2 + barGap;
    Svg s(24, 24);
    const QVector<QPointF> above = keepSide(speakerOutline(), edge, 1);
    const QVector<QPointF> below = keepSide(speakerOutline(), -edge, -1);
    PathData speaker;
    if (above.size() >= 3)
        speaker.append(polygonPath(above));
    if (below.size() >= 3)
        speaker.append(polygonPath(below));
    s.add(svg::path(speaker).fill(colour));
    for (const Wave &w : waves)
        s.add(svg::path(wavePath(w, true)).fill(colour));
    s.add(svg::path(svg::strokeOutline(QVector<QPointF>() << barStart << barEnd, barWidth)).fill(colour));
    return s;
}

// ---------------------------------------------------------------- raster speakers

// A speaker facing right as a raster outline: a box from `left` to `neck`
// (rows boxTop to boxBottom) and a cone to `front` (rows coneTop to
// coneBottom).
QPainterPath rasterSpeaker(double left, double neck, double front, double boxTop, double boxBottom, double coneTop,
                           double coneBottom)
{
    return polygon({QPointF(left, boxTop), QPointF(neck, boxTop), QPointF(front, coneTop), QPointF(front, coneBottom),
                    QPointF(neck, boxBottom), QPointF(left, boxBottom)});
}

// An arc around `centre` from `reach` degrees above to `reach` below the
// horizontal, on the right.
QPainterPath arcAround(const QPointF &centre, double radius, double reach)
{
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath p;
    p.arcMoveTo(box, reach);
    p.arcTo(box, reach, -2 * reach);
    return p;
}

// The small silver-blue speaker of OpenSound.png and CloseSound.png: box
// x 1.5 to 4.5, cone to x 9.5 over rows 2.5 to 13.5 (the outline on pixel
// centres, so its 1 px edge stays sharp), shading from #C8CED7 at the top to
// #909398 at the bottom, with a dark #4F545C edge.
void smallSpeaker(QImage &image)
{
    const QPainterPath speaker = rasterSpeaker(1.5, 4.5, 9.5, 5.5, 10.5, 2.5, 13.5);
    fillPath(image, speaker, vertical(rgb(role("volume.smallSpeaker2")), rgb(role("volume.smallSpeaker")), 3, 13));
    strokePath(image, speaker, rgb(role("volume.smallSpeaker3")), 1);
}

// OpenSound.png: the small speaker with two dark blue-grey arcs at its right.
QImage openSoundSmall()
{
    QImage image = canvas(16, 16);
    smallSpeaker(image);
    for (double r : {3.0, 5.5})
        strokePath(image, arcAround(QPointF(9.5, 8), r, 48), rgb(role("volume.openSoundSmall.arcAround")), 1.4);
    return image;
}

// CloseSound.png: the small speaker carrying a red prohibition badge at its
// lower right: a disc shading from #EC6464 at the top to #A41313 at the
// bottom, a white slash across it from top left to bottom right.
QImage closeSoundSmall()
{
    QImage image = canvas(16, 16);
    smallSpeaker(image);
    const QPointF centre(12, 11);
    fillPath(
        image, ellipse(centre, 3.5, 3.5),
        vertical(rgb(role("volume.closeSoundSmall.ellipse2")), rgb(role("volume.closeSoundSmall.ellipse")), 8, 14));
    QPainterPath slash;
    slash.moveTo(centre + QPointF(-1.6, -1.6));
    slash.lineTo(centre + QPointF(1.6, 1.6));
    strokePath(image, slash, rgb(role("volume.closeSoundSmall")), 1);
    return image;
}

// The light grey speaker of the big icons, 16 x 13 (x 4 to 20, rows 10 to 23)
// in the middle of the 32 x 33 canvas, and the grey of what stands beside it.
// The box's edges lie on pixel edges (rows 13 to 19), so only the cone's
// slanting sides are soft.
QColor bigSpeakerGrey()
{
    return rgb(role("volume.closeSoundSmall.bigSpeakerGrey"));
}
QColor bigMarkGrey()
{
    return rgb(role("volume.closeSoundSmall.bigMarkGrey"));
}

void bigSpeaker(QImage &image)
{
    fillPath(image, rasterSpeaker(4, 10, 20, 13, 20, 10, 23), bigSpeakerGrey());
}

// BigOpenSound.png: the big speaker with two grey sound-wave arcs.
QImage openSoundBig()
{
    QImage image = canvas(32, 33);
    bigSpeaker(image);
    for (double r : {4.0, 8.0})
        strokePath(image, arcAround(QPointF(20, 16.5), r, 50), bigMarkGrey(), 1.8);
    return image;
}

// BigCloseSound.png: the big speaker beside a grey circle crossed by a
// diagonal slash (top left to bottom right), a clear column between the
// cone and the ring.
QImage closeSoundBig()
{
    QImage image = canvas(32, 33);
    bigSpeaker(image);
    const QPointF centre(26, 16.5);
    strokePath(image, ellipse(centre, 4, 4), bigMarkGrey(), 1.5);
    QPainterPath slash;
    slash.moveTo(centre + QPointF(-2.8, -2.8));
    slash.lineTo(centre + QPointF(2.8, 2.8));
    strokePath(image, slash, bigMarkGrey(), 1.5);
    return image;
}

// ---------------------------------------------------------------- grooves and thumbs

// VolumeGroove.png and VolumeGrooveDis.png, 12 x 92: a cap 11 px wide on
// rows 0 to 2, then a wedge with a straight left edge (column 0) and a
// slanting right edge, 8 px wide under the cap narrowing to 4 px at the
// bottom; its two leftmost columns darker than the body. Column 11 stays
// transparent.
QImage volumeGroove(const QColor &cap, const QColor &edge, const QColor &nextToEdge, const QColor &body)
{
    QImage image = canvas(12, 92);
    fill(image, 0, 0, 10, 2, cap);
    const Paint wedge = [=](int x, int) {
        if (x == 0)
            return edge;
        if (x == 1)
            return nextToEdge;
        return body;
    };
    fillPath(image, polygon({QPointF(0, 3), QPointF(8, 3), QPointF(4, 92), QPointF(0, 92)}), wedge);
    return image;
}

// VolumeThumb.png and its states, 16 x 16: a tag pointing right on rows 3 to
// 11, square on the left from x 1, its point stepping one pixel per row to
// the tip at x 15 on row 7. The outermost pixels are the frame (frameTop on
// row 3 to frameBottom on row 11), the face shades from faceLeft on
// column 2 to faceRight on column 14.
QImage volumeThumb(const QColor &frameTop, const QColor &frameBottom, const QColor &faceLeft, const QColor &faceRight)
{
    QImage image = canvas(16, 16);
    for (int y = 3; y <= 11; ++y) {
        const int right = 15 - qAbs(y - 7);
        const QColor frame = ramp(frameTop, frameBottom, 3, 11, y);
        if (y == 3 || y == 11) {
            hline(image, 1, right, y, frame);
            continue;
        }
        put(image, 1, y, frame);
        put(image, right, y, frame);
        for (int x = 2; x < right; ++x)
            put(image, x, y, ramp(faceLeft, faceRight, 2, 14, x));
    }
    return image;
}

const Registrar volume(
    imagesOf("Volume"),
    {
        png("BigCloseSound.png", closeSoundBig),
        png("BigOpenSound.png", openSoundBig),
        png("CloseSound.png", closeSoundSmall),
        svgFile("CloseSound_dis.svg", [] { return soundOff(palette::lightGrey); }),
        svgFile("CloseSound_nor.svg", [] { return soundOff(palette::glyph); }),
        png("OpenSound.png", openSoundSmall),
        svgFile("OpenSound_dis.svg", [] { return soundOn(palette::lightGrey); }),
        svgFile("OpenSound_nor.svg", [] { return soundOn(palette::glyph); }),
        png("VolumeGroove.png",
            [] {
                return volumeGroove(rgb(role("volume.shared.volumeGroove2")), rgb(role("volume.shared.volumeGroove2")),
                                    rgb(role("volume.shared.volumeGroove")), rgb(role("volume.shared")));
            }),
        png("VolumeGrooveDis.png",
            [] {
                return volumeGroove(rgb(role("volume.shared.volumeGroove4")), rgb(role("volume.shared.volumeGroove4")),
                                    rgb(role("volume.shared.volumeGroove3")), rgb(role("volume.shared2")));
            }),
        png("VolumeThumb.png",
            [] {
                return volumeThumb(rgb(role("volume.shared.volumeThumb4")), rgb(role("volume.shared.volumeThumb3")),
                                   rgb(role("volume.shared.volumeThumb2")), rgb(role("volume.shared.volumeThumb")));
            }),
        png("VolumeThumbDis.png",
            [] {
                return volumeThumb(rgb(palette::volumeThumbDark), rgb(palette::volumeThumbDark),
                                   rgb(palette::volumeThumbLight), rgb(palette::volumeThumbLight));
            }),
        png("VolumeThumbPress.png",
            [] {
                return volumeThumb(rgb(role("volume.shared.volumeThumb8")), rgb(role("volume.shared.volumeThumb7")),
                                   rgb(role("volume.shared.volumeThumb6")), rgb(role("volume.shared.volumeThumb5")));
            }),
    });

} // namespace

// Calendar/Images/Calendar: the month calendar's navigation glyphs and key
// tiles, the time picker's panel, and the step arrows of the spin boxes and
// time edits.
#include "core/artwork.h"
#include "core/palette.h"

#include <cmath>

using namespace artwork;

namespace {

const double corner = 1; // radius of the rounded glyph corners

// ---------------------------------------------------------------- step arrows

// up_arrow.svg: on a 24 x 12 canvas, an up-pointing triangle with rounded
// corners, #666667, tip at (12, 3), flat base at y 7 from x 8 to 16.
Svg upArrow()
{
    Svg s(24, 12);
    s.add(svg::path(svg::roundedPolygon({QPointF(12, 3), QPointF(16, 7), QPointF(8, 7)}, corner)).fill(palette::glyph));
    return s;
}

// down_arrow.svg: a down-pointing triangle, flat top at y 4 from x 8 to 16,
// tip at (12, 8).
Svg downArrow()
{
    Svg s(24, 12);
    s.add(svg::path(svg::roundedPolygon({QPointF(8, 4), QPointF(16, 4), QPointF(12, 8)}, corner)).fill(palette::glyph));
    return s;
}

// ---------------------------------------------------------------- navigation glyphs

// A solid triangle spanning y 8 to 16 with its flat side at x `flat` and its
// point at x `point` (right- or left-pointing), rounded corners.
PathData sideTriangle(double flat, double point)
{
    return svg::roundedPolygon({QPointF(flat, 8), QPointF(point, 12), QPointF(flat, 16)}, corner);
}

// sideTriangle() whose rounded point still reaches x `point`: the rounding
// cuts the corner back by half the radius times the cosine of the side's
// slope, so the corner is set out by that much (found by a few fixed-point
// steps, as the slope changes with it).
PathData sideTriangleReaching(double flat, double point)
{
    double apex = point;
    for (int i = 0; i < 8; ++i) {
        const double dx = flat - apex;
        const double cosine = dx / std::sqrt(dx * dx + 4 * 4);
        apex = point - 0.5 * corner * cosine;
    }
    apex = std::round(apex * 1000) / 1000;
    return svg::roundedPolygon({QPointF(flat, 8), QPointF(apex, 12), QPointF(flat, 16)}, corner);
}

// AddYear.svg (#666667) and AddYear_dis.svg (#CCCCCC): a fast-forward double
// arrow, two right-pointing triangles touching: flat sides at x 8 and 12.5,
// points at x 12.5 and 17. The rounded points reach those x, so the first
// one meets the second's flat side.
Svg addYear(const QString &colour)
{
    Svg s(24, 24);
    s.add(svg::path(sideTriangleReaching(8, 12.5)).fill(colour));
    s.add(svg::path(sideTriangleReaching(12.5, 17)).fill(colour));
    return s;
}

// DelYear.svg and DelYear_dis.svg: the mirror image, a rewind double arrow:
// points at x 8 and 12.5, flat sides at x 12.5 and 17.
Svg delYear(const QString &colour)
{
    Svg s(24, 24);
    s.add(svg::path(sideTriangleReaching(12.5, 8)).fill(colour));
    s.add(svg::path(sideTriangleReaching(17, 12.5)).fill(colour));
    return s;
}

// CalendarNextMonth.svg: one right-pointing triangle, flat side at x 10,
// point at x 14.5, #666667.
Svg nextMonth()
{
    Svg s(24, 24);
    s.add(svg::path(sideTriangle(10, 14.5)).fill(palette::glyph));
    return s;
}

// CalendarPreMonth.svg: its mirror image, point at x 10, flat side at x 14.5.
Svg previousMonth()
{
    Svg s(24, 24);
    s.add(svg::path(sideTriangle(14.5, 10)).fill(palette::glyph));
    return s;
}

// SlideLeft.svg and SlideRight.svg: 16 x 16 chevrons drawn as filled
// outlines 1 unit thick with rounded ends, #666667.
Svg slideLeft()
{
    Svg s(16, 16);
    s.add(svg::path(svg::strokeOutline({QPointF(11, 2), QPointF(4, 8.5), QPointF(11, 15)}, 1)).fill(palette::glyph));
    return s;
}

Svg slideRight()
{
    Svg s(16, 16);
    s.add(svg::path(svg::strokeOutline({QPointF(5, 2), QPointF(12, 8.5), QPointF(5, 15)}, 1)).fill(palette::glyph));
    return s;
}

// CalendarNextMonth.png and CalendarNextYear.png (the same pixels): a small
// white right-pointing triangle on 8 x 8, 3 px wide and 5 px tall (columns
// 3 to 5, rows 2 to 6), anti-aliased.
QImage smallNextTriangle()
{
    QImage image = canvas(8, 8);
    fillPath(image, polygon({QPointF(3, 2), QPointF(6, 4.5), QPointF(3, 7)}),
             rgb(role("calendar.smallNextTriangle.polygon")));
    return image;
}

// CalendarPreMonth.png and CalendarPreYear.png: the mirror image, columns
// 2 to 4.
QImage smallPreviousTriangle()
{
    return mirroredLeftRight(smallNextTriangle());
}

// ---------------------------------------------------------------- key tiles

// The 27 x 28 key tiles: a 1 px frame round a body shaded from top to
// bottom; the corner pixels are softened towards `cornerColour`.
struct TileLook
{
    QColor frameTop, frameBottom;
    QColor bodyTop, bodyBottom;
    QColor cornerColour;
};

QImage keyTile(const TileLook &look)
{
    QImage image = canvas(27, 28);
    const int right = 26, bottom = 27;
    for (int y = 1; y < bottom; ++y)
        hline(image, 1, right - 1, y, ramp(look.bodyTop, look.bodyBottom, 1, bottom - 1, y));
    for (int y = 0; y <= bottom; ++y) {
        const QColor side = ramp(look.frameTop, look.frameBottom, 0, bottom, y);
        put(image, 0, y, side);
        put(image, right, y, side);
    }
    hline(image, 0, right, 0, look.frameTop);
    hline(image, 0, right, bottom, look.frameBottom);
    for (const QPoint &c : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        put(image, c.x(), c.y(), look.cornerColour);
    return image;
}

// CalendarNormal.png: light grey tile, frame #8B8A8A, body #D2CFCF to
// #B5B2B2, softened corners.
QImage calendarNormal()
{
    TileLook l;
    l.frameTop = l.frameBottom = rgb(role("calendar.calendarNormal.frameBottom"));
    l.bodyTop = rgb(role("calendar.calendarNormal.bodyTop"));
    l.bodyBottom = rgb(role("calendar.calendarNormal.bodyBottom"));
    l.cornerColour = rgb(role("calendar.calendarNormal.cornerColour"));
    return keyTile(l);
}

// CalendarFocus.png: dark tile, frame #908F8F with its bottom edge #8E8C8C
// and lighter corners (#9C9B9B), body #505050 under the top edge to #717171
// above the bottom edge.
QImage calendarFocus()
{
    TileLook l;
    l.frameTop = rgb(palette::calendarFrameTop);
    l.frameBottom = rgb(role("calendar.calendarFocus.frameBottom"));
    l.bodyTop = rgb(role("calendar.calendarFocus.bodyTop"));
    l.bodyBottom = rgb(role("calendar.calendarFocus.bodyBottom"));
    l.cornerColour = rgb(role("calendar.calendarFocus.cornerColour"));
    return keyTile(l);
}

// CalendarHover.png: pale red tile, frame #DC7373 along the top to #C35454
// along the bottom, body #FBF7F7 to #EDDCDC; every pixel opaque.
QImage calendarHover()
{
    TileLook l;
    l.frameTop = rgb(role("calendar.calendarHover.frameTop"));
    l.frameBottom = rgb(role("calendar.calendarHover.frameBottom"));
    l.bodyTop = rgb(role("calendar.calendarHover.bodyTop"));
    l.bodyBottom = rgb(role("calendar.calendarHover.bodyBottom"));
    l.cornerColour = rgb(role("calendar.calendarHover.cornerColour"));
    return keyTile(l);
}

// CalendarTitle.png: a solid #292929 strip, 7 x 26.
QImage calendarTitle()
{
    return canvas(7, 26, rgb(role("calendar.calendarTitle")));
}

// WeekLeft.png, WeekMiddle.png, WeekRight.png (the same pixels): a solid
// #7C7C7C block, 14 x 23.
QImage weekBlock()
{
    return canvas(14, 23, rgb(role("calendar.weekBlock")));
}

// ---------------------------------------------------------------- time picker

// TimeSelectBg.png: a 160 x 78 raised panel (x 1 to 156, y 1 to 74) with
// corners of about 4 px, border #D0D0D0 at the top to #A19F9F at the bottom,
// fill #F9F6F6 to #C8C6C6, a soft grey shadow about one third opaque along
// the right and bottom edges, and a transparent margin outside.
QImage timeSelectBackground()
{
    QImage image = canvas(160, 78);
    const QRectF panel(1, 1, 156, 74);
    // The shadow: the panel's shape moved by one pixel at a third of full
    // alpha, and by two pixels fainter, showing along the right and bottom.
    const Shape near(roundedRect(panel.translated(1, 1), 4));
    const Shape far(roundedRect(panel.translated(2, 2), 4));
    for (int y = 0; y < 78; ++y)
        for (int x = 0; x < 160; ++x) {
            const int a = qMax(int(std::lround(85 * near.coverage(x, y))), int(std::lround(36 * far.coverage(x, y))));
            if (a > 0)
                put(image, x, y, QColor(0x80, 0x80, 0x80, a));
        }
    // The panel replaces what lies under it.
    const Shape shape(roundedRect(panel, 4));
    for (int y = 0; y < 78; ++y)
        for (int x = 0; x < 160; ++x)
            if (shape.coverage(x, y) > 0)
                put(image, x, y, Qt::transparent);
    roundedBox(image, panel, 4, 1,
               vertical(rgb(role("calendar.timeSelectBackground2")), rgb(role("calendar.timeSelectBackground")), 1, 74),
               bevel(Relief::Raised, rgb(palette::raisedFaceTop), rgb(palette::raisedFaceBottom), 2, 73));
    return image;
}

// TimeSelectHover.png: a solid #D35F5F square of 23 x 23 inside a 1 px
// transparent margin.
QImage timeSelectHover()
{
    QImage image = canvas(25, 25);
    fill(image, 1, 1, 23, 23, rgb(role("calendar.timeSelectHover")));
    return image;
}

const Registrar calendar(imagesOf("Calendar"),
                         {
                             svgFile("AddYear.svg", [] { return addYear(palette::glyph); }),
                             svgFile("AddYear_dis.svg", [] { return addYear(palette::lightGrey); }),
                             png("CalendarFocus.png", calendarFocus, PngFormat::rgb()),
                             png("CalendarHover.png", calendarHover),
                             png("CalendarNextMonth.png", smallNextTriangle),
                             svgFile("CalendarNextMonth.svg", nextMonth),
                             png("CalendarNextYear.png", smallNextTriangle),
                             png("CalendarNormal.png", calendarNormal, PngFormat::rgb()),
                             png("CalendarPreMonth.png", smallPreviousTriangle),
                             svgFile("CalendarPreMonth.svg", previousMonth),
                             png("CalendarPreYear.png", smallPreviousTriangle),
                             png("CalendarTitle.png", calendarTitle),
                             svgFile("DelYear.svg", [] { return delYear(palette::glyph); }),
                             svgFile("DelYear_dis.svg", [] { return delYear(palette::lightGrey); }),
                             png("HeaderArrowDown.png", headerArrowDown),
                             png("HeaderArrowUp.png", headerArrowUp),
                             svgFile("SlideLeft.svg", slideLeft),
                             svgFile("SlideRight.svg", slideRight),
                             png("TimeSelectBg.png", timeSelectBackground),
                             png("TimeSelectHover.png", timeSelectHover),
                             png("WeekLeft.png", weekBlock),
                             png("WeekMiddle.png", weekBlock),
                             png("WeekRight.png", weekBlock),
                             svgFile("down_arrow.svg", downArrow),
                             svgFile("up_arrow.svg", upArrow),
                         });

} // namespace

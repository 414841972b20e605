// Timeslider/Images/Timeslider: the buttons, markers and swatches of the
// time slider charts (single and multiple chart views).
#include "core/artwork.h"
#include "core/palette.h"

using namespace artwork;

namespace {

// ---------------------------------------------------------------- zoom squares

// The 17 x 16 zoom squares of the multiple chart view. Their glyphs, in
// pixel boxes: a plus of 2 px strokes, 8 x 8 (x 4 to 11, y 4 to 11, the
// strokes on columns 7-8 and rows 7-8), or a minus 7 x 2 (x 5 to 11, rows 7
// and 8).
enum Glyph { Plus, Minus };

void drawGlyph(QImage &image, Glyph glyph, const QColor &colour)
{
    if (glyph == Plus) {
        fill(image, 4, 7, 11, 8, colour);
        fill(image, 7, 4, 8, 11, colour);
    } else {
        fill(image, 5, 7, 11, 8, colour);
    }
}

void softenCorners(QImage &image, const QColor &colour)
{
    const QColor corner = withOpacity(colour, 59);
    const int r = image.width() - 1;
    const int b = image.height() - 1;
    put(image, 0, 0, corner);
    put(image, r, 0, corner);
    put(image, 0, b, corner);
    put(image, r, b, corner);
}

// Add.png, Min.png (#7A7A7A), Increase.png, Reduce.png (#353434): a 1 px
// frame round the whole canvas, its corner pixels at 59 %, transparent
// inside, the glyph in the frame's colour.
QImage outlinedSquare(Glyph glyph, const QColor &colour)
{
    QImage image = canvas(17, 16);
    hline(image, 0, 16, 0, colour);
    hline(image, 0, 16, 15, colour);
    vline(image, 0, 0, 15, colour);
    vline(image, 16, 0, 15, colour);
    softenCorners(image, colour);
    drawGlyph(image, glyph, colour);
    return image;
}

// AddSel.png, MinSel.png (#7A7A7A), IncreaseSel.png, ReduceSel.png
// (#313337): the whole canvas filled, corner pixels at 59 %, a white glyph.
QImage filledSquare(Glyph glyph, const QColor &colour)
{
    QImage image = canvas(17, 16, colour);
    softenCorners(image, colour);
    drawGlyph(image, glyph, rgb(role("timeslider.filledSquare.drawGlyph")));
    return image;
}

// ---------------------------------------------------------------- calendar

// Calendar.png, 14 x 14: an opaque white page on rows 2 to 13 with two
// binder rings (columns 3-4 and 9-10) standing on rows 0 and 1 above its top
// edge; the details are transparent lines: one under the header band (row 5,
// x 1 to 12) and a grid of two rows of three cells (lines on rows 7, 9 and 11
// and on columns 2, 5, 8 and 11, cells 2 x 1).
QImage calendar()
{
    QImage image = canvas(14, 14);
    const QColor white = rgb(role("timeslider.calendar.white"));
    const QColor clear = Qt::transparent;
    fill(image, 0, 2, 13, 13, white);
    for (int ring : {3, 9})
        fill(image, ring, 0, ring + 1, 1, white);
    hline(image, 1, 12, 5, clear);
    for (int row : {7, 9, 11})
        hline(image, 2, 11, row, clear);
    for (int column : {2, 5, 8, 11})
        vline(image, column, 7, 11, clear);
    return image;
}

// ---------------------------------------------------------------- filter button

// Filter.png and its states, 13 x 12: a raised button with 2 px corners, its
// 1 px frame shading from frameTop on row 0 to frameBottom on row 11 and its
// face from faceTop on row 1 to faceBottom on row 10; a dark down-pointing
// triangle 5, 3 and 1 px wide on rows 5 to 7 (#363636 to #474747), centred
// on column 6, with a lighter pixel under its tip.
QImage filterButton(const QColor &frameTop, const QColor &frameBottom, const QColor &faceTop, const QColor &faceBottom)
{
    QImage image = canvas(13, 12);
    roundedBox(image, QRectF(0, 0, 13, 12), 2, 1, vertical(frameTop, frameBottom, 0, 11),
               vertical(faceTop, faceBottom, 1, 10));
    hline(image, 4, 8, 5, rgb(role("timeslider.filterButton")));
    hline(image, 5, 7, 6, rgb(role("timeslider.filterButton2")));
    put(image, 6, 7, rgb(role("timeslider.filterButton3")));
    blend(image, 6, 8, rgb(role("timeslider.filterButton.blend"), 45));
    return image;
}

// ---------------------------------------------------------------- swatches

// The event-kind swatches: 12 x 3, one colour throughout.
QImage swatch(const char *colour)
{
    return canvas(12, 3, rgb(colour));
}

// IconAlarm.svg and its kin: a square with corner radius 1 at (2.5, 2.5),
// 19 x 19, filled and stroked 1 unit wide in one colour.
Svg square(const QString &colour)
{
    Svg s(24, 24);
    s.add(svg::rect(2.5, 2.5, 19, 19, 1).fill(colour).stroke(colour, 1));
    return s;
}

// ---------------------------------------------------------------- move buttons

// MoveLeft.png, 24 x 23, opaque: a dark glossy square. Its 1 px edge shades
// from #2A2A2A along the top to #0B0B0B along the bottom; the face shades
// from #6E6E6E (row 1) to #484848 at mid-height (row 11), steps to #353535 on
// row 12 and shades to #242424 on the bottom face row (21). A white
// left-pointing chevron, 2 px per row, x 9 to 14 over rows 6 to 15, its tip
// on rows 10 and 11.
QImage moveLeft()
{
    QImage image = canvas(24, 23);
    for (int y = 0; y <= 22; ++y) {
        const QColor edge = ramp(rgb(role("timeslider.moveLeft.edge2")), rgb(role("timeslider.moveLeft.edge")), 0, 22,
                                 y);
        if (y == 0 || y == 22) {
            hline(image, 0, 23, y, edge);
            continue;
        }
        const QColor face = y <= 11
            ? ramp(rgb(role("timeslider.moveLeft2")), rgb(role("timeslider.moveLeft")), 1, 11, y)
            : ramp(rgb(role("timeslider.moveLeft4")), rgb(role("timeslider.moveLeft3")), 12, 21, y);
        put(image, 0, y, edge);
        put(image, 23, y, edge);
        hline(image, 1, 22, y, face);
    }
    for (int y = 6; y <= 15; ++y) {
        const int x = 9 + (y <= 10 ? 10 - y : y - 11);
        hline(image, x, x + 1, y, rgb(role("timeslider.moveLeft5")));
    }
    return image;
}

// MultiMoveLeft.png, 16 x 16: a #656363 left-pointing chevron of 2 px round
// strokes, x 5 to 10 over rows 4 to 11, on transparent.
QImage multiMoveLeft()
{
    QImage image = canvas(16, 16);
    QPainterPath chevron;
    chevron.moveTo(10, 5);
    chevron.lineTo(6, 8);
    chevron.lineTo(10, 11);
    strokePath(image, chevron, rgb(role("timeslider.multiMoveLeft")), 2);
    return image;
}

// ---------------------------------------------------------------- multiple view zoom bars

// The 40 x 12 zoom bars of the multiple chart view: the canvas shading from
// `top` to `bottom`, corner pixels at 73 %.
QImage zoomBar(const QColor &top, const QColor &bottom)
{
    QImage image = canvas(40, 12);
    for (int y = 0; y < 12; ++y)
        hline(image, 0, 39, y, ramp(top, bottom, 0, 11, y));
    for (int x : {0, 39})
        for (int y : {0, 11})
            put(image, x, y, withOpacity(image.pixelColor(x, y), 73));
    return image;
}

QColor glyphGrey()
{
    return rgb(role("timeslider.zoomBar.glyphGrey"));
}

// MultiZoomin*.png: a span glyph, #6F6F6F: a line on row 6 from x 5 to 33
// with a #181818 shadow line above it (row 5, between the stops), and short
// vertical stops on rows 4 to 8 at both ends.
QImage spanBar(const QColor &top, const QColor &bottom)
{
    QImage image = zoomBar(top, bottom);
    hline(image, 6, 32, 5, rgb(role("timeslider.spanBar")));
    hline(image, 5, 33, 6, glyphGrey());
    vline(image, 5, 4, 8, glyphGrey());
    vline(image, 33, 4, 8, glyphGrey());
    return image;
}

// MultiZoomout*.png: a #6F6F6F double-headed arrow on row 6, heads pointing
// outward with their tips at x 5 and 33, each head 3 columns deep over rows
// 4 to 8.
QImage arrowBar(const QColor &top, const QColor &bottom)
{
    QImage image = zoomBar(top, bottom);
    hline(image, 5, 33, 6, glyphGrey());
    for (int depth = 1; depth <= 2; ++depth) {
        put(image, 5 + depth, 6 - depth, glyphGrey());
        put(image, 5 + depth, 6 + depth, glyphGrey());
        put(image, 33 - depth, 6 - depth, glyphGrey());
        put(image, 33 - depth, 6 + depth, glyphGrey());
    }
    return image;
}

QImage zoominBar()
{
    return spanBar(rgb(role("timeslider.zoominBar.spanBar2")), rgb(role("timeslider.zoominBar.spanBar")));
}
QImage zoominBarHover()
{
    return spanBar(rgb(role("timeslider.zoominBarHover.spanBar2")), rgb(role("timeslider.zoominBarHover.spanBar")));
}
QImage zoominBarSelected()
{
    return spanBar(rgb(role("timeslider.zoominBarSelected.spanBar2")),
                   rgb(role("timeslider.zoominBarSelected.spanBar")));
}
QImage zoomoutBar()
{
    return arrowBar(rgb(role("timeslider.zoomoutBar.arrowBar2")), rgb(role("timeslider.zoomoutBar.arrowBar")));
}
QImage zoomoutBarHover()
{
    return arrowBar(rgb(role("timeslider.zoomoutBarHover.arrowBar2")),
                    rgb(role("timeslider.zoomoutBarHover.arrowBar")));
}
QImage zoomoutBarSelected()
{
    return arrowBar(rgb(role("timeslider.zoomoutBarSelected.arrowBar2")),
                    rgb(role("timeslider.zoomoutBarSelected.arrowBar")));
}

// ---------------------------------------------------------------- single view

// SliderBar.png, 2 x 11, opaque: the groove strip, #010101 on row 0 shading
// to #1E1E1E on row 10.
QImage sliderBar()
{
    QImage image = canvas(2, 11);
    for (int y = 0; y < 11; ++y)
        hline(image, 0, 1, y, ramp(rgb(role("timeslider.sliderBar2")), rgb(role("timeslider.sliderBar")), 0, 10, y));
    return image;
}

// Tag.png, 18 x 18: a red flag. A near-black pole slants from (2, 1) down to
// (5, 17); a pure red pennant points right from it, reaching x 15 on rows 2
// to 8. Its thin near-black outline lies outside the red (a line 1 px wide
// under the pennant, round at the corners), so the red keeps its whole area.
QImage tag()
{
    QImage image = canvas(18, 18);
    const QColor ink = rgb(role("timeslider.tag.ink"));
    const QPointF poleTop(2.5, 1.5);
    const QPointF poleBottom(5.5, 17.3);
    auto poleAt = [&](double y) {
        return poleTop.x() + (poleBottom.x() - poleTop.x()) * (y - poleTop.y()) / (poleBottom.y() - poleTop.y());
    };
    const QPainterPath pennant = polygon({QPointF(poleAt(2.5), 2.5), QPointF(15.1, 5.5), QPointF(poleAt(8.5), 8.5)});
    strokePath(image, pennant, ink, 1);
    fillPath(image, pennant, rgb(role("timeslider.tag")));
    QPainterPath pole;
    pole.moveTo(poleTop);
    pole.lineTo(poleBottom);
    strokePath(image, pole, ink, 1.4);
    return image;
}

// TimeBg.png and its states, 165 x 20: a pill with fully rounded ends
// (radius 10) shading from `top` on row 0 to `bottom` on row 19.
QImage timePill(const QColor &top, const QColor &bottom)
{
    QImage image = canvas(165, 20);
    fillPath(image, roundedRect(QRectF(0, 0, 165, 20), 10), vertical(top, bottom, 0, 19));
    return image;
}

// TimeSliderBg.png, 5 x 124, opaque: a darker top edge on rows 0 to 3, then
// rising from #D3D3D3 (row 4) to #E7E7E7 (row 34), #E6E6E6 on row 35, flat
// #E5E5E5 from row 36 to 113, falling to #C8C8C8 on row 123.
QImage timeSliderBackground()
{
    QImage image = canvas(5, 124);
    const char *const topEdge[] = {palette::calendarFrameTop, role("timeslider.timeSliderBackground.topEdge3"),
                                   role("timeslider.timeSliderBackground.topEdge2"),
                                   role("timeslider.timeSliderBackground.topEdge")};
    for (int y = 0; y < 124; ++y) {
        QColor c;
        if (y <= 3)
            c = rgb(topEdge[y]);
        else if (y <= 34)
            c = ramp(rgb(role("timeslider.timeSliderBackground2")), rgb(role("timeslider.timeSliderBackground")), 4, 34,
                     y);
        else if (y == 35)
            c = rgb(role("timeslider.timeSliderBackground3"));
        else
            c = ramp(rgb(role("timeslider.timeSliderBackground5")), rgb(role("timeslider.timeSliderBackground4")), 113,
                     123, y);
        hline(image, 0, 4, y, c);
    }
    return image;
}

// Zoomin.png and Zoomout.png, 32 x 26: green (#85B743) arrows with a 1 px
// dark green (#1C2F02) outline along the horizontal middle (y 13). The
// outline runs on pixel centres, so it is one solid pixel wide: shafts with
// their outline on rows 10 and 15 and green rows 11 to 14 between, heads
// from row 8 to row 17 and 7 px deep, so the barbs beside the shaft hold
// green too.
QColor arrowGreen()
{
    return rgb(role("timeslider.timeSliderBackground.arrowGreen"));
}
QColor arrowOutline()
{
    return rgb(role("timeslider.timeSliderBackground.arrowOutline"));
}

void outlinedArrow(QImage &image, const QPainterPath &shape)
{
    fillPath(image, shape, arrowGreen());
    strokePath(image, shape, arrowOutline(), 1);
}

// Zoomin.png: two arrows pointing at each other, the left one from x 3 to its
// tip at 14.5, the right one its mirror image about x 16: together x 3 to 28,
// rows 8 to 17.
QImage zoomin()
{
    QImage image = canvas(32, 26);
    for (int side : {1, -1}) {
        auto x = [side](double v) { return side > 0 ? v : 32 - v; };
        outlinedArrow(image,
                      polygon({QPointF(x(3.5), 10.5), QPointF(x(7.5), 10.5), QPointF(x(7.5), 8.5), QPointF(x(14.5), 13),
                               QPointF(x(7.5), 17.5), QPointF(x(7.5), 15.5), QPointF(x(3.5), 15.5)}));
    }
    return image;
}

// Zoomout.png: one double-headed arrow, tips at x 3.5 and 29.5: x 3 to 29,
// rows 8 to 17.
QImage zoomout()
{
    QImage image = canvas(32, 26);
    outlinedArrow(image,
                  polygon({QPointF(3.5, 13), QPointF(10.5, 8.5), QPointF(10.5, 10.5), QPointF(22.5, 10.5),
                           QPointF(22.5, 8.5), QPointF(29.5, 13), QPointF(22.5, 17.5), QPointF(22.5, 15.5),
                           QPointF(10.5, 15.5), QPointF(10.5, 17.5)}));
    return image;
}

QColor lightGlyph()
{
    return rgb(role("timeslider.zoomout.lightGlyph"));
}
QColor darkGlyph()
{
    return rgb(role("timeslider.zoomout.darkGlyph"));
}
QColor darkFill()
{
    return rgb(role("timeslider.zoomout.darkFill"));
}

const Registrar timeslider(
    imagesOf("Timeslider"),
    {
        png("Add.png", [] { return outlinedSquare(Plus, lightGlyph()); }),
        png("AddSel.png", [] { return filledSquare(Plus, lightGlyph()); }),
        png("Calendar.png", calendar),
        png("Filter.png",
            [] {
                return filterButton(rgb(palette::filterFrame), rgb(palette::filterFrameDark),
                                    rgb(role("timeslider.shared.filterButton")), rgb(role("timeslider.shared")));
            }),
        png("FilterHover.png",
            [] {
                return filterButton(rgb(palette::filterFrame), rgb(palette::filterFrameDark),
                                    rgb(role("timeslider.shared.filterButton2")), rgb(role("timeslider.shared2")));
            }),
        png("FilterSelected.png",
            [] {
                return filterButton(
                    rgb(role("timeslider.shared.filterButton6")), rgb(role("timeslider.shared.filterButton5")),
                    rgb(role("timeslider.shared.filterButton4")), rgb(role("timeslider.shared.filterButton3")));
            }),
        png("IconAlarm.png", [] { return swatch(role("timeslider.shared.swatch")); }),
        svgFile("IconAlarm.svg", [] { return square(role("timeslider.shared.square")); }),
        png(
            "IconAlarmAndMotion.png", [] { return swatch(role("timeslider.shared.swatch2")); }, PngFormat::rgb()),
        png(
            "IconAlarmOrMotion.png", [] { return swatch(role("timeslider.shared.swatch3")); }, PngFormat::rgb()),
        png("IconCommand.png", [] { return swatch(role("timeslider.shared.swatch4")); }),
        svgFile("IconCommand.svg", [] { return square(role("timeslider.shared.square2")); }),
        png("IconContinuous.png", [] { return swatch(role("timeslider.shared.swatch5")); }),
        svgFile("IconContinuous.svg", [] { return square(role("timeslider.shared.square3")); }),
        png("IconEvent.png", [] { return swatch(palette::eventOrange); }),
        png("IconManual.png", [] { return swatch(role("timeslider.shared.swatch6")); }),
        svgFile("IconManual.svg", [] { return square(role("timeslider.shared.square4")); }),
        png(
            "IconMind.png", [] { return swatch(role("timeslider.shared.swatch7")); }, PngFormat::rgb()),
        png("IconMotion.png", [] { return swatch(role("timeslider.shared.swatch8")); }),
        svgFile("IconTag.svg", [] { return square(role("timeslider.shared.square5")); }),
        png("Increase.png", [] { return outlinedSquare(Plus, darkGlyph()); }),
        png("IncreaseSel.png", [] { return filledSquare(Plus, darkFill()); }),
        png("Min.png", [] { return outlinedSquare(Minus, lightGlyph()); }),
        png("MinSel.png", [] { return filledSquare(Minus, lightGlyph()); }),
        png("MoveLeft.png", moveLeft, PngFormat::rgb()),
        png(
            "MoveRight.png", [] { return mirroredLeftRight(moveLeft()); }, PngFormat::rgb()),
        png("MultiMoveLeft.png", multiMoveLeft),
        png("MultiMoveRight.png", [] { return mirroredLeftRight(multiMoveLeft()); }),
        png("MultiZoomin.png", zoominBar),
        png("MultiZoominHover.png", zoominBarHover),
        png("MultiZoominSelected.png", zoominBarSelected),
        png("MultiZoomout.png", zoomoutBar),
        png("MultiZoomoutHover.png", zoomoutBarHover),
        png("MultiZoomoutSelected.png", zoomoutBarSelected),
        png("Reduce.png", [] { return outlinedSquare(Minus, darkGlyph()); }),
        png("ReduceSel.png", [] { return filledSquare(Minus, darkFill()); }),
        png("SliderBar.png", sliderBar, PngFormat::rgb()),
        png("Tag.png", tag),
        png("TimeBg.png", [] { return timePill(rgb(palette::timePillRed), rgb(role("timeslider.shared.timePill"))); }),
        png("TimeBgHover.png",
            [] {
                return timePill(rgb(role("timeslider.shared.timePill3")), rgb(role("timeslider.shared.timePill2")));
            }),
        png("TimeBgSel.png",
            [] { return timePill(rgb(role("timeslider.shared.timePill4")), rgb(palette::timePillRed)); }),
        png("TimeSliderBg.png", timeSliderBackground),
        png("Zoomin.png", zoomin),
        png("Zoomout.png", zoomout),
    });

} // namespace

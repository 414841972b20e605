// CheckBox/Images/CheckBox: the check box and switch glyphs (SVG) and the
// raster check boxes and switches drawn by the host.
#include "core/artwork.h"
#include "core/palette.h"

#include <cmath>

using namespace artwork;

namespace {

// ---------------------------------------------------------------- check glyphs

// The 14-unit square at (5, 5) with corners of radius 1, filled.
SvgElement filledSquare(const QString &colour)
{
    return svg::rect(5, 5, 14, 14, 1).fill(colour);
}

// The same square drawn as a 13-unit square at (5.5, 5.5) with a 1-unit
// outline; `fillOpacity` is empty for an opaque fill.
SvgElement outlinedSquare(const QString &fill, const QString &fillOpacity, const QString &outline)
{
    SvgElement e = svg::rect(5.5, 5.5, 13, 13, 1).fill(fill);
    if (!fillOpacity.isEmpty())
        e.attr("fill-opacity", fillOpacity);
    return e.stroke(outline, 1);
}

// The tick: a stroke with round ends and joins.
SvgElement tick(const QString &colour, double width, const QPointF &a, const QPointF &corner, const QPointF &b)
{
    return svg::path(QStringLiteral("M%1 %2 L%3 %4 L%5 %6")
                         .arg(svg::number(a.x()), svg::number(a.y()), svg::number(corner.x()), svg::number(corner.y()),
                              svg::number(b.x()), svg::number(b.y())))
        .fill("none")
        .stroke(colour, width)
        .attr("stroke-linecap", "round")
        .attr("stroke-linejoin", "round");
}

// The short bar of the partly checked state: 8 x 2 at (8, 11), radius 1.
SvgElement bar(const QString &colour)
{
    return svg::rect(8, 11, 8, 2, 1).fill(colour);
}

// select_nor.svg, select_hov.svg, select_down.svg: a solid square holding a
// white tick about 1.8 thick, (8.2, 12) down to (10.9, 15.4), up to
// (16.7, 9.1).
Svg checked(const QString &square)
{
    Svg s(24, 24);
    s.add(filledSquare(square));
    s.add(tick(role("checkbox.checked.tick"), 1.8, QPointF(8.2, 12), QPointF(10.9, 15.4), QPointF(16.7, 9.1)));
    return s;
}

// select_dis.svg: the disabled square holding a smaller #CCCCCC tick,
// (8.2, 11.7) down to (10.5, 14.6), up to (15.7, 9.1).
Svg checkedDisabled()
{
    Svg s(24, 24);
    s.add(outlinedSquare(role("checkbox.checkedDisabled.outlinedSquare2"), QString(),
                         role("checkbox.checkedDisabled.outlinedSquare")));
    s.add(tick(palette::lightGrey, 1.6, QPointF(8.2, 11.7), QPointF(10.5, 14.6), QPointF(15.7, 9.1)));
    return s;
}

// notselect_*.svg: the outlined square, white or a 10 % red tint.
Svg unchecked(const QString &fill, const QString &fillOpacity, const QString &outline)
{
    Svg s(24, 24);
    s.add(outlinedSquare(fill, fillOpacity, outline));
    return s;
}

// all_nor.svg, all_hov.svg, all_down.svg: a solid square holding a white bar.
Svg partlyChecked(const QString &square)
{
    Svg s(24, 24);
    s.add(filledSquare(square));
    s.add(bar(role("checkbox.partlyChecked.bar")));
    return s;
}

// all_dis.svg: the disabled square holding a #D1D1D1 bar.
Svg partlyCheckedDisabled()
{
    Svg s(24, 24);
    s.add(outlinedSquare(role("checkbox.partlyCheckedDisabled.outlinedSquare2"), QString(),
                         role("checkbox.partlyCheckedDisabled.outlinedSquare")));
    s.add(bar(role("checkbox.partlyCheckedDisabled.bar")));
    return s;
}

// ---------------------------------------------------------------- switch glyphs

// The switches: a pill of the whole canvas with fully rounded ends and a
// white knob. 32 x 16: knob radius 6.4 at x 8 (off) or 24 (on), y 8;
// 40 x 20 ("_mid"): knob radius 8 at x 10 or 30, y 10.
Svg switchGlyph(int width, int height, const QString &pill, bool on)
{
    const double r = height / 2.0;
    const double knob = height * 0.4;
    Svg s(width, height);
    s.add(svg::rect(0, 0, width, height, r).fill(pill));
    s.add(svg::circle(on ? width - r : r, r, knob).fill(role("checkbox.switchGlyph")));
    return s;
}

// The disabled switches: the picture, the whole at opacity 0.3.
Svg atThirtyPercent(const Svg &picture)
{
    SvgElement g = svg::group().opacity("0.300000012");
    for (const SvgElement &e : picture.elements())
        g.add(e);
    Svg s(picture.width(), picture.height());
    s.add(g);
    return s;
}

constexpr Role green = palette::success;
constexpr Role grey = palette::glyph;
constexpr Role lightGrey = palette::lightGrey;

// ---------------------------------------------------------------- raster check boxes

// The 16 x 16 raster boxes: a 12 x 12 box at columns and rows 2 to 13 with
// a frame, a bevel along its top and left inside, a face, a shadow row
// under it and, for the hover looks, a red glow round it.
struct BoxLook
{
    QColor frameTop, frameSideTop, frameSideBottom, frameBottom;
    QColor bevelFrom, bevelTo; // invalid: no bevel
    QColor face;
    QColor shadow; // strongest shadow colour on row 14
    QColor glow;   // invalid: none; else the strongest glow
};

QImage rasterBox(const BoxLook &l)
{
    QImage image = canvas(16, 16);
    if (l.glow.isValid()) {
        // The glow fills the canvas round the box, fading with the distance
        // from the box's edge (full strength next to it).
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const double dx = qMax(0, qMax(2 - x, x - 13));
                const double dy = qMax(0, qMax(2 - y, y - 13));
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d <= 0)
                    continue;
                const double strength = qMax(0.0, 1.0 - (d - 1.0) / 2.6);
                put(image, x, y, withOpacity(l.glow, l.glow.alphaF() * 100.0 * strength));
            }
    }
    if (l.shadow.isValid()) {
        hline(image, 3, 12, 14, l.shadow);
        put(image, 2, 14, withOpacity(l.shadow, l.shadow.alphaF() * 50));
        put(image, 13, 14, withOpacity(l.shadow, l.shadow.alphaF() * 50));
    }
    fill(image, 2, 2, 13, 13, l.face);
    hline(image, 2, 13, 2, l.frameTop);
    hline(image, 2, 13, 13, l.frameBottom);
    for (int y = 3; y <= 12; ++y) {
        const QColor side = ramp(l.frameSideTop, l.frameSideBottom, 3, 12, y);
        put(image, 2, y, side);
        put(image, 13, y, side);
    }
    // Softened corners: the corner pixels at half strength over what is
    // under them.
    for (const QPoint &c : {QPoint(2, 2), QPoint(13, 2), QPoint(2, 13), QPoint(13, 13)}) {
        const QColor frame = image.pixelColor(c);
        put(image, c.x(), c.y(), l.glow.isValid() ? l.glow : QColor(Qt::transparent));
        blend(image, c.x(), c.y(), withOpacity(frame, frame.alphaF() * 55));
    }
    if (l.bevelFrom.isValid()) {
        for (int x = 3; x <= 12; ++x)
            put(image, x, 3, ramp(l.bevelFrom, l.bevelTo, 3, 12, x)); // along the top
        for (int y = 4; y <= 12; ++y)
            put(image, 3, y, ramp(l.bevelFrom, l.bevelTo, 3, 12, y)); // down the left
    }
    return image;
}

BoxLook greyBox()
{
    BoxLook l;
    l.frameTop = rgb(role("checkbox.greyBox.frameTop"));
    l.frameSideTop = rgb(role("checkbox.greyBox.frameSideTop"));
    l.frameSideBottom = rgb(role("checkbox.greyBox.frameSideBottom"));
    l.frameBottom = rgb(role("checkbox.greyBox.frameBottom"));
    l.bevelFrom = rgb(role("checkbox.greyBox.bevelFrom"));
    l.bevelTo = rgb(role("checkbox.greyBox.bevelTo"));
    l.face = rgb(role("checkbox.greyBox.face"));
    l.shadow = roleColour("checkbox.greyBox.shadow");
    return l;
}

BoxLook lightGreyBox()
{
    BoxLook l;
    l.frameTop = rgb(role("checkbox.lightGreyBox.frameTop"));
    l.frameSideTop = rgb(role("checkbox.lightGreyBox.frameSideTop"));
    l.frameSideBottom = rgb(role("checkbox.lightGreyBox.frameSideBottom"));
    l.frameBottom = rgb(role("checkbox.lightGreyBox.frameBottom"));
    l.bevelFrom = rgb(role("checkbox.lightGreyBox.bevelFrom"));
    l.bevelTo = rgb(role("checkbox.lightGreyBox.bevelTo"));
    l.face = rgb(role("checkbox.lightGreyBox.face"));
    l.shadow = roleColour("checkbox.lightGreyBox.shadow");
    return l;
}

// The red box: frame at 60 %, #DE3F3F along the top to #B91111 along the
// bottom, pink bevel #F1D9D9, face #FAFAFA.
BoxLook redBox()
{
    BoxLook l;
    l.frameTop = rgb(palette::accentEdgeLight, 60);
    l.frameSideTop = rgb(role("checkbox.redBox.frameSideTop"), 60);
    l.frameSideBottom = rgb(role("checkbox.redBox.frameSideBottom"), 60);
    l.frameBottom = rgb(palette::accentEdgeDark, 60);
    l.bevelFrom = rgb(palette::accentBevel);
    l.bevelTo = rgb(palette::accentBevel);
    l.face = rgb(role("checkbox.redBox.face"));
    l.shadow = rgb(palette::accentEdgeDark, 10);
    return l;
}

// The red box with its soft #CB2B2B glow at up to 24 % over the canvas.
BoxLook redBoxWithGlow()
{
    BoxLook l = redBox();
    l.shadow = QColor();
    l.glow = rgb(palette::accentGlow, 24);
    return l;
}

// The tick of the raster boxes: anti-aliased, from about (4, 8) down to
// (6, 10) and up to (12, 4).
QImage withTick(QImage image, const QColor &colour)
{
    QPainterPath path;
    path.moveTo(4.5, 8.5);
    path.lineTo(6.5, 10.5);
    path.lineTo(12, 5);
    strokePath(image, path, colour, 1.7);
    return image;
}

// The partly checked mark: a solid 6 x 6 square at columns and rows 5 to
// 10, its corner pixels softened.
QImage withSquare(QImage image, const QColor &colour)
{
    fill(image, 5, 5, 10, 10, colour);
    for (const QPoint &c : {QPoint(5, 5), QPoint(10, 5), QPoint(5, 10), QPoint(10, 10)}) {
        const QColor face = image.pixelColor(c.x() == 5 ? 6 : 9, 4); // the face beside the mark
        put(image, c.x(), c.y(), face);
        blend(image, c.x(), c.y(), withOpacity(colour, colour.alphaF() * 60));
    }
    return image;
}

QColor darkRed()
{
    return roleColour("checkbox.withSquare.darkRed");
}

// CheckBoxUncheck.png, CheckBoxChecked.png: the grey box, empty or with the
// #B91111 tick.
QImage uncheckBox()
{
    return rasterBox(greyBox());
}
QImage checkedBox()
{
    return withTick(uncheckBox(), darkRed());
}

// CheckBoxCheckedDis.png: the box in light greys with a #8C8C8C tick.
QImage checkedBoxDisabled()
{
    return withTick(rasterBox(lightGreyBox()), rgb(role("checkbox.checkedBoxDisabled.lightGreyBox")));
}

// CheckBoxCheckedHover.png: the red box, the #B91111 tick, a faint red
// shadow.
QImage checkedBoxHover()
{
    return withTick(rasterBox(redBox()), darkRed());
}

// CheckBoxUncheckDis.png: the unchecked box without its bevel, at 30 %.
QImage uncheckBoxDisabled()
{
    BoxLook l = greyBox();
    l.bevelFrom = l.bevelTo = QColor();
    return atOpacity(rasterBox(l), 30);
}

// CheckBoxUncheckHover.png: the red box with its glow.
QImage uncheckBoxHover()
{
    return rasterBox(redBoxWithGlow());
}

// PartiallyCheckBox.png, PartiallyCheckBoxHover.png: the grey box, or the
// red box with glow, holding the #B91111 square.
QImage partlyBox()
{
    return withSquare(uncheckBox(), darkRed());
}
QImage partlyBoxHover()
{
    return withSquare(uncheckBoxHover(), darkRed());
}

// PartiallyCheckBoxDis.png: the partly checked box in greys at 51 %, its
// square #D9D9D9 at 76 %.
QImage partlyBoxDisabled()
{
    QImage image = atOpacity(greyed(uncheckBox()), 51);
    fill(image, 5, 5, 10, 10, rgb(role("checkbox.partlyBoxDisabled"), 76));
    for (const QPoint &c : {QPoint(5, 5), QPoint(10, 5), QPoint(5, 10), QPoint(10, 10)})
        put(image, c.x(), c.y(), rgb(role("checkbox.partlyBoxDisabled2"), 60));
    return image;
}

// ---------------------------------------------------------------- raster switches

// AutoEmailCheck.png: on, 45 x 19: a pill on rows 0 to 17 with a 1 px
// #CACAD2 rim, filled #BF3535, a white knob about 13 px across at its right
// end; row 18 transparent.
QImage autoEmailOn()
{
    QImage image = canvas(45, 19);
    roundedBox(image, QRectF(0, 0, 45, 18), 9, 1, solid(rgb(palette::switchTrackEdge)),
               solid(rgb(role("checkbox.autoEmailOn"))));
    fillPath(image, ellipse(QPointF(36, 9), 6.5, 6.5), rgb(role("checkbox.autoEmailOn.ellipse")));
    return image;
}

// AutoEmailDis.png: off, 46 x 21: the #CACAD2-rimmed pill filled #EBEBEB,
// a white knob with a grey rim at its left end over a faint shadow.
QImage autoEmailOff()
{
    QImage image = canvas(46, 21);
    roundedBox(image, QRectF(0, 1, 46, 18), 9, 1, solid(rgb(palette::switchTrackEdge)),
               solid(rgb(role("checkbox.autoEmailOff"))));
    fillPath(image, ellipse(QPointF(10, 11.5), 8, 8.5), roleColour("checkbox.autoEmailOff.shadow")); // shadow
    framedShape(image, ellipse(QPointF(10, 10), 8, 8), ellipse(QPointF(10, 10), 7, 7),
                solid(rgb(role("checkbox.autoEmailOff.ellipse"))), solid(rgb(role("checkbox.autoEmailOff2"))));
    return image;
}

const Registrar checkBoxes(
    imagesOf("CheckBox"),
    {
        png("AutoEmailCheck.png", autoEmailOn),
        png("AutoEmailDis.png", autoEmailOff),
        png("CheckBoxChecked.png", checkedBox),
        png("CheckBoxCheckedDis.png", checkedBoxDisabled),
        png("CheckBoxCheckedHover.png", checkedBoxHover),
        png("CheckBoxUncheck.png", uncheckBox),
        png("CheckBoxUncheckDis.png", uncheckBoxDisabled),
        png("CheckBoxUncheckHover.png", uncheckBoxHover),
        png("PartiallyCheckBox.png", partlyBox),
        png("PartiallyCheckBoxDis.png", partlyBoxDisabled),
        png("PartiallyCheckBoxHover.png", partlyBoxHover),
        svgFile("all_dis.svg", partlyCheckedDisabled),
        svgFile("all_down.svg", [] { return partlyChecked(palette::accentPressed); }),
        svgFile("all_hov.svg", [] { return partlyChecked(palette::accentHover); }),
        svgFile("all_nor.svg", [] { return partlyChecked(palette::accent); }),
        svgFile("notselect_dis.svg",
                [] {
                    return unchecked(role("checkbox.shared.unchecked2"), QString(), role("checkbox.shared.unchecked"));
                }),
        svgFile("notselect_down.svg",
                [] { return unchecked(palette::accent, "0.1", role("checkbox.shared.unchecked3")); }),
        svgFile("notselect_hov.svg", [] { return unchecked(palette::accent, "0.1", palette::accent); }),
        svgFile("notselect_nor.svg",
                [] {
                    return unchecked(role("checkbox.shared.unchecked5"), QString(), role("checkbox.shared.unchecked4"));
                }),
        svgFile("off_dis.svg", [] { return atThirtyPercent(switchGlyph(32, 16, lightGrey, false)); }),
        svgFile("off_dis_mid.svg", [] { return atThirtyPercent(switchGlyph(40, 20, lightGrey, false)); }),
        svgFile("off_nor.svg", [] { return switchGlyph(32, 16, grey, false); }),
        svgFile("off_nor_mid.svg", [] { return switchGlyph(40, 20, grey, false); }),
        svgFile("on_dis.svg", [] { return atThirtyPercent(switchGlyph(32, 16, green, true)); }),
        svgFile("on_dis_mid.svg", [] { return atThirtyPercent(switchGlyph(40, 20, green, true)); }),
        svgFile("on_nor.svg", [] { return switchGlyph(32, 16, green, true); }),
        svgFile("on_nor_mid.svg", [] { return switchGlyph(40, 20, green, true); }),
        svgFile("select_dis.svg", checkedDisabled),
        svgFile("select_down.svg", [] { return checked(palette::accentPressed); }),
        svgFile("select_hov.svg", [] { return checked(palette::accentHover); }),
        svgFile("select_nor.svg", [] { return checked(palette::accent); }),
    });

} // namespace

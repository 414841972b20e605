// Tree/Images/Tree: the item views' fold and sort glyphs, header and row
// strips, background panels and the empty-content pictures.
#include "core/artwork.h"
#include "core/palette.h"

using namespace artwork;

namespace {

constexpr Role dark = palette::glyph;
constexpr Role light = palette::lightGrey;

// ---------------------------------------------------------------- vector glyphs

// HeaderArrowDown.svg and HeaderArrowUp.svg: the sort glyph, two rounded
// triangles 8 wide and 4 high centred on x 12, the upper one (y 3 to 7)
// pointing up, the lower one (y 17 to 21) pointing down; one of them dark.
Svg sortGlyph(const QString &upper, const QString &lower)
{
    Svg s(24, 24);
    s.add(svg::path(svg::roundedPolygon({QPointF(12, 3), QPointF(16, 7), QPointF(8, 7)}, 1)).fill(upper));
    s.add(svg::path(svg::roundedPolygon({QPointF(8, 17), QPointF(16, 17), QPointF(12, 21)}, 1)).fill(lower));
    return s;
}

// TreeFold.svg: a right-pointing rounded triangle, x 5 to 11, y 3 to 13.
Svg foldGlyph()
{
    Svg s(16, 16);
    s.add(svg::path(svg::roundedPolygon({QPointF(5, 3), QPointF(11, 8), QPointF(5, 13)}, 1)).fill(dark));
    return s;
}

// TreeUnfold.svg: a down-pointing rounded triangle, x 3 to 13, y 5 to 11.
Svg unfoldGlyph()
{
    Svg s(16, 16);
    s.add(svg::path(svg::roundedPolygon({QPointF(3, 5), QPointF(13, 5), QPointF(8, 11)}, 1)).fill(dark));
    return s;
}

// filter.svg: a solid #666667 funnel, its mouth 12 wide at y 6 (x 6 to 18),
// narrowing to a stem x 10.5 to 13.5 whose slanted end reaches y 18.
Svg filterOn()
{
    Svg s(24, 24);
    s.add(svg::path(svg::roundedPolygon({QPointF(6, 6), QPointF(18, 6), QPointF(13.5, 11.5), QPointF(13.5, 18),
                                         QPointF(10.5, 16.5), QPointF(10.5, 11.5)},
                                        0.5))
              .fill(dark));
    return s;
}

// NoFilter.svg: the funnel outlined 1 unit wide in #CCCCCC, its mouth 15
// wide at y 5 (x 4.5 to 19.5 along the line's middle), the stem's end at y 20.
// The outline lies inside those edges (the mouth's line on row 5, the stem's
// end reaching y 20), so the mouth is one solid row at 1x.
Svg filterOff()
{
    PathData d;
    d.moveTo(QPointF(4.5, 5.5))
        .lineTo(QPointF(19.5, 5.5))
        .lineTo(QPointF(13.5, 12))
        .lineTo(QPointF(13.5, 19.5))
        .lineTo(QPointF(10.5, 18))
        .lineTo(QPointF(10.5, 12))
        .close();
    Svg s(24, 24);
    s.add(svg::path(d).attr("fill", "none").stroke(light, 1).attr("stroke-linejoin", "round"));
    return s;
}

// NoData.svg: an empty open tray in #B3B3B3 spanning x 3 to 61 and y 13 to
// 51: a hollow trapezoid (the tray's mouth, 2 units thick) standing on a
// box with slightly rounded bottom corners, a short slot cut across the
// box's front.
Svg noData()
{
    PathData mouth;
    mouth.moveTo(QPointF(14, 13)).lineTo(QPointF(50, 13)).lineTo(QPointF(61, 33)).lineTo(QPointF(3, 33)).close();
    mouth.moveTo(QPointF(15.2, 15))
        .lineTo(QPointF(48.8, 15))
        .lineTo(QPointF(57.6, 31))
        .lineTo(QPointF(6.4, 31))
        .close();
    PathData box;
    box.moveTo(QPointF(3, 33))
        .lineTo(QPointF(61, 33))
        .lineTo(QPointF(61, 48))
        .quadTo(QPointF(61, 51), QPointF(58, 51))
        .lineTo(QPointF(6, 51))
        .quadTo(QPointF(3, 51), QPointF(3, 48))
        .close();
    PathData slot;
    slot.moveTo(QPointF(25, 40))
        .lineTo(QPointF(39, 40))
        .arcTo(1, false, true, QPointF(39, 42))
        .lineTo(QPointF(25, 42))
        .arcTo(1, false, true, QPointF(25, 40))
        .close();
    box.append(slot);

    Svg s(64, 64);
    s.add(svg::path(mouth).fill(role("tree.noData")).attr("fill-rule", "evenodd"));
    s.add(svg::path(box).fill(role("tree.noData")).attr("fill-rule", "evenodd"));
    return s;
}

// NoPicture.svg: a 38 x 32 frame at (13, 16) with corners of radius 1: a
// 2-unit rim, a 2-unit gap, and an inner panel out of which a sun (radius
// 3) and two hills are cut; all #B3B3B3.
Svg noPicture()
{
    Svg s(64, 64);
    s.add(svg::path(QStringLiteral("M14 16H50Q51 16 51 17V47Q51 48 50 48H14Q13 48 13 47V17Q13 16 14 16Z"
                                   "M15 18V46H49V18Z"))
              .fill(role("tree.noPicture"))
              .attr("fill-rule", "evenodd"));
    PathData panel;
    panel.moveTo(QPointF(17, 20)).lineTo(QPointF(47, 20)).lineTo(QPointF(47, 44)).lineTo(QPointF(17, 44)).close();
    panel.circle(QPointF(23.5, 25.5), 3);
    // The hills: a low one on the left, a higher one on the right, both on
    // a ground line 3 units above the panel's bottom edge.
    panel.moveTo(QPointF(19, 41))
        .lineTo(QPointF(26, 32))
        .lineTo(QPointF(30.5, 37))
        .lineTo(QPointF(36, 29))
        .lineTo(QPointF(45, 41))
        .close();
    s.add(svg::path(panel).fill(role("tree.noPicture")).attr("fill-rule", "evenodd"));
    return s;
}

// ---------------------------------------------------------------- raster strips and panels

// HeaderViewBg.png: a 2 x 31 header strip, #F6F6F6 with a hair cooler top
// row (#F5F6F8, #F6F6F8) and a #B6B6B6 bottom line on row 30.
QImage headerBackground()
{
    QImage image = canvas(2, 31, rgb(role("tree.headerBackground.image")));
    put(image, 0, 0, rgb(role("tree.headerBackground")));
    put(image, 1, 0, rgb(role("tree.headerBackground2")));
    hline(image, 0, 1, 30, rgb(role("tree.headerBackground3")));
    return image;
}

// HeaderViewLine.png: a 6 x 30 #F6F6F6 tile with a #B6B6B6 divider in its
// rightmost column, rows 11 to 22.
QImage headerDivider()
{
    QImage image = canvas(6, 30, rgb(role("tree.headerDivider.image")));
    vline(image, 5, 11, 22, rgb(role("tree.headerDivider")));
    return image;
}

// TabViewItemSelected.png: a warm light grey strip, its top row a shade
// lighter.
QImage warmSelectionStrip()
{
    QImage image = canvas(2, 31, rgb(role("tree.warmSelectionStrip.image")));
    hline(image, 0, 1, 0, rgb(role("tree.warmSelectionStrip")));
    return image;
}

// TableBg.png and TreeBg.png: a flat panel inside a 1 px border.
QImage borderedPanel(int width, int height, const QColor &face, const QColor &border)
{
    QImage image = canvas(width, height, border);
    fill(image, 1, 1, width - 2, height - 2, face);
    return image;
}

// TreeHover.png: a 131 x 30 hover band, the same in every column: #A9AAAB on
// row 0 through #DDDDDE on row 15 to #ECECED on row 27, a #DCDDDD line on
// row 28 and a white row at alpha 191 at the bottom.
QImage hoverBand()
{
    QImage image = canvas(131, 30);
    for (int y = 0; y <= 27; ++y) {
        const QColor c = y <= 15 ? ramp(rgb(role("tree.hoverBand")), rgb(palette::headerGroundMiddle), 0, 15, y)
                                 : ramp(rgb(palette::headerGroundMiddle), rgb(role("tree.hoverBand2")), 15, 27, y);
        hline(image, 0, 130, y, c);
    }
    hline(image, 0, 130, 28, rgb(role("tree.hoverBand3")));
    hline(image, 0, 130, 29, roleColour("tree.hoverBand.highlight"));
    return image;
}

// TreeSelected.png: a 204 x 31 dark red band, #8F3939 on the top row to
// #7C2525 on the bottom one.
QImage selectionBand()
{
    QImage image = canvas(204, 31);
    for (int y = 0; y < 31; ++y)
        hline(image, 0, 203, y, ramp(rgb(palette::selectedRedTop), rgb(palette::selectedRedBottom), 0, 30, y));
    return image;
}

// TreeFold.png and TreeUnfold.png: a 14 x 14 box with rounded corners at
// (1, 1), its face a white to #DFDFDF gradient, a half-transparent grey rim
// (#BCBCBC along the top to #8D8D8D along the bottom), a faint shadow row
// beneath; inside, a plus or minus sign 6 px across with 2 px thick arms,
// #6C6C6C at its top shading to #9C9C9C at its bottom.
QImage foldBox(bool plus)
{
    QImage image = canvas(16, 16);
    roundedBox(
        image, QRectF(1, 1, 14, 14), 2, 1,
        [](int, int y) {
            return withOpacity(ramp(rgb(role("tree.foldBox2")), rgb(role("tree.foldBox")), 1, 14, y), 50);
        },
        vertical(rgb(role("tree.foldBox4")), rgb(role("tree.foldBox3")), 2, 13));
    hline(image, 3, 12, 15, roleColour("tree.foldBox.shadow"));
    put(image, 2, 15, roleColour("tree.foldBox.shadow2"));
    put(image, 13, 15, roleColour("tree.foldBox.shadow2"));

    const auto sign = [](int y) {
        return ramp(rgb(role("tree.foldBox.sign2")), rgb(role("tree.foldBox.sign")), 5, 10, y);
    };
    for (int y = 7; y <= 8; ++y)
        hline(image, 5, 10, y, sign(y));
    if (plus) {
        for (int y = 5; y <= 10; ++y)
            hline(image, 7, 8, y, sign(y));
    }
    return image;
}

const Registrar tree(
    imagesOf("Tree"),
    {
        png("HeaderArrowDown.png", headerArrowDown),
        svgFile("HeaderArrowDown.svg", [] { return sortGlyph(dark, light); }),
        png("HeaderArrowUp.png", headerArrowUp),
        svgFile("HeaderArrowUp.svg", [] { return sortGlyph(light, dark); }),
        png("HeaderViewBg.png", headerBackground, PngFormat::rgb()),
        png("HeaderViewLine.png", headerDivider, PngFormat::rgb()),
        svgFile("NoData.svg", noData),
        svgFile("NoFilter.svg", filterOff),
        svgFile("NoPicture.svg", noPicture),
        png(
            "TabViewItemHover.png", [] { return canvas(2, 31, rgb(role("tree.shared"))); }, PngFormat::rgb()),
        png("TabViewItemSelected.png", warmSelectionStrip, PngFormat::rgb()),
        png("TableBg.png",
            [] {
                return borderedPanel(446, 332, rgb(role("tree.shared.borderedPanel2")),
                                     rgb(role("tree.shared.borderedPanel")));
            }),
        png(
            "TreeBg.png",
            [] { return borderedPanel(277, 348, rgb(palette::paleFace), rgb(role("tree.shared.borderedPanel3"))); },
            PngFormat::rgb()),
        png("TreeFold.png", [] { return foldBox(true); }),
        svgFile("TreeFold.svg", foldGlyph),
        png("TreeHover.png", hoverBand),
        png("TreeSelected.png", selectionBand, PngFormat::rgb()),
        png("TreeUnfold.png", [] { return foldBox(false); }),
        svgFile("TreeUnfold.svg", unfoldGlyph),
        svgFile("filter.svg", filterOn),
    });

} // namespace

// Tab/Images/Tab: the pieces of the dark painted tab strip, the light tab
// pictures and the side tabs; the side tabs stand a second time in the time
// slider's Tab directory.
#include "core/artwork.h"
#include "core/palette.h"

#include <cmath>

using namespace artwork;

namespace {

// A colour running from `from` at column `first` to `to` at column `last`.
QColor acrossColumns(const QColor &from, const QColor &to, int first, int last, int x)
{
    return ramp(from, to, first, last, x);
}

// ---------------------------------------------------------------- side tabs

// SideTab.png: an idle side tab 27 x 104, flat #CFCFCF with a #7F7F7F line
// down its right edge and a short groove near the bottom, x 4 to 22: a
// #F5F5F5 line on row 101 over a #838383 line on row 102.
QImage sideTab()
{
    QImage image = canvas(27, 104, rgb(role("tab.sideTab.image")));
    vline(image, 26, 0, 103, rgb(role("tab.sideTab")));
    hline(image, 4, 22, 101, rgb(role("tab.sideTab2")));
    hline(image, 4, 22, 102, rgb(role("tab.sideTab3")));
    return image;
}

// SideTabSel.png: the selected side tab, open to the right: a 1 px #7A7A7A
// outline along the top, the left and the bottom, its left corners rounded
// by 3 px and clear outside them; the face #F9F9F9 at the left to #F0EFEF
// at the right.
QImage sideTabSelected()
{
    QImage image = canvas(27, 104);
    // The right-hand corners of both shapes lie beyond the canvas.
    framedShape(image, roundedRect(QRectF(0, 0, 40, 104), 3), roundedRect(QRectF(1, 1, 40, 102), 2),
                solid(rgb(role("tab.sideTabSelected"))), [](int x, int) {
                    return acrossColumns(rgb(role("tab.sideTabSelected.acrossColumns")), rgb(palette::paleFace), 1, 26,
                                         x);
                });
    return image;
}

// ---------------------------------------------------------------- light tabs

// Tab.png: an idle tab 108 x 29, flat #D8D8D8 with a bottom line shading
// from #BBBBBB at the left to #BCBABB at the right.
QImage tab()
{
    QImage image = canvas(108, 29, rgb(role("tab.tab.image")));
    for (int x = 0; x < 108; ++x)
        put(image, x, 28,
            acrossColumns(rgb(role("tab.tab.acrossColumns2")), rgb(role("tab.tab.acrossColumns")), 0, 107, x));
    return image;
}

// A tab shape the width of the canvas from row `top` down past the bottom
// edge, its top corners rounded by 3 px, with a 1 px `outline` and `face`.
void tabShape(QImage &image, int top, const QColor &outline, const Paint &face)
{
    const int w = image.width();
    const int below = image.height() + 4; // the lower corners lie off the canvas
    framedShape(image, roundedRect(QRectF(0, top, w, below - top), 3),
                roundedRect(QRectF(1, top + 1, w - 2, below - top), 2), solid(outline), face);
}

// TabHover.png: rows 0 and 1 clear; from row 2 the tab shape with a
// #BCBABA outline, a 1 px #EDEDED highlight inside it and a #E7E7E7 face;
// a #BCBABA bottom line.
QImage tabHover()
{
    QImage image = canvas(108, 29);
    const int w = image.width();
    tabShape(image, 2, rgb(palette::paleTabEdge), [w](int x, int y) {
        return (y == 3 || x == 1 || x == w - 2) ? rgb(role("tab.tabHover2")) : rgb(role("tab.tabHover"));
    });
    hline(image, 0, w - 1, 28, rgb(palette::paleTabEdge));
    return image;
}

// TabSel.png: the selected tab, the tab shape from row 0 with a #BCBABA
// outline on the top, left and right and a #F0EFEF face down to the bottom
// edge, no bottom line.
QImage tabSelected()
{
    QImage image = canvas(108, 29);
    tabShape(image, 0, rgb(palette::paleTabEdge), solid(rgb(palette::paleFace)));
    return image;
}

// ---------------------------------------------------------------- dark tab strip

// TabBg.png: a 6 x 45 tile, a gradient from #4B4B4B on the top row to
// #2E2E2E on the bottom one, crossed by #202020 diagonal stripes: every
// third pixel of a row, one pixel further left on each row below; the tile
// repeats without a seam both ways.
QImage tabStripBackground()
{
    QImage image = canvas(6, 45);
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 6; ++x)
            put(image, x, y,
                (x + y) % 3 == 0
                    ? rgb(role("tab.tabStripBackground3"))
                    : ramp(rgb(role("tab.tabStripBackground2")), rgb(role("tab.tabStripBackground")), 0, 44, y));
    return image;
}

// The close cross: a 6 x 6 x on rows and columns 3 to 8 of a 12 x 12
// canvas: two bars 1.6 px thick along the diagonals, cut square at the
// box's edges. The pixels on a diagonal are fully covered and their side
// neighbours about two thirds, so the cross is solid with an even soft edge.
void closeCross(QImage &image, const QColor &colour)
{
    const double x0 = 3, x1 = 9, reach = 1.6 / std::sqrt(2.0);
    QPainterPath falling = polygon({QPointF(x0, x0), QPointF(x0 + reach, x0), QPointF(x1, x1 - reach), QPointF(x1, x1),
                                    QPointF(x1 - reach, x1), QPointF(x0, x0 + reach)});
    QPainterPath rising = polygon({QPointF(x1, x0), QPointF(x1, x0 + reach), QPointF(x0 + reach, x1), QPointF(x0, x1),
                                   QPointF(x0, x1 - reach), QPointF(x1 - reach, x0)});
    fillPath(image, falling.united(rising), colour);
}

// TabClose.png: the cross in #484848 on a clear ground.
QImage tabClose()
{
    QImage image = canvas(12, 12);
    closeCross(image, rgb(role("tab.tabClose.closeCross")));
    return image;
}

// TabCloseHover.png: a dark red #650000 disc filling the square, the cross
// in white over it: white at its core, pinkish (#C19797 to #D8BEBE) where
// it covers two thirds of the red.
QImage tabCloseHover()
{
    QImage image = canvas(12, 12);
    fillPath(image, ellipse(QPointF(6, 6), 6, 6), rgb(role("tab.tabCloseHover.ellipse")));
    closeCross(image, rgb(role("tab.tabCloseHover.closeCross")));
    return image;
}

// TabLine.png: the divider between tabs, a #131313 column beside a #4C4C4C
// one, 23 px high.
QImage tabLine()
{
    QImage image = canvas(2, 23, rgb(role("tab.tabLine.image")));
    vline(image, 1, 0, 22, rgb(role("tab.tabLine")));
    return image;
}

// TabMoreButton*.png: the 16 x 40 arrow item, a vertical gradient with a
// down-pointing triangle centred on column 8: 7 px wide on row 17, then 5,
// 3 and 1 px on row 20.
QImage arrowItem(const QColor &top, const QColor &bottom, const QColor &triangle)
{
    QImage image = canvas(16, 40);
    for (int y = 0; y < 40; ++y)
        hline(image, 0, 15, y, ramp(top, bottom, 0, 39, y));
    for (int row = 17; row <= 20; ++row) {
        const int half = 20 - row; // 3, 2, 1, 0
        hline(image, 8 - half, 8 + half, row, triangle);
    }
    return image;
}

// TabSelected.png: the selected tab of the strip, 9 x 40, #8F3939 at the
// top to #7C2525 at the bottom.
QImage stripTabSelected()
{
    QImage image = canvas(9, 40);
    for (int y = 0; y < 40; ++y)
        hline(image, 0, 8, y, ramp(rgb(palette::selectedRedTop), rgb(palette::selectedRedBottom), 0, 39, y));
    return image;
}

const Registrar tabs(imagesOf("Tab"),
                     {
                         png("SideTab.png", sideTab, PngFormat::rgb()),
                         png("SideTabSel.png", sideTabSelected),
                         png("Tab.png", tab, PngFormat::rgb()),
                         png("TabBg.png", tabStripBackground, PngFormat::rgb()),
                         png("TabClose.png", tabClose),
                         png("TabCloseHover.png", tabCloseHover),
                         png("TabHover.png", tabHover),
                         png("TabLine.png", tabLine),
                         png(
                             "TabMoreButton.png",
                             [] {
                                 return arrowItem(rgb(role("tab.shared.arrowItem3")),
                                                  rgb(role("tab.shared.arrowItem2")),
                                                  rgb(role("tab.shared.arrowItem")));
                             },
                             PngFormat::rgb()),
                         png(
                             "TabMoreButtonHover.png",
                             [] {
                                 return arrowItem(rgb(role("tab.shared.arrowItem6")),
                                                  rgb(role("tab.shared.arrowItem5")),
                                                  rgb(role("tab.shared.arrowItem4")));
                             },
                             PngFormat::rgb()),
                         png(
                             "TabMoreButtonSelected.png",
                             [] {
                                 return arrowItem(rgb(palette::selectedRedTop), rgb(palette::selectedRedBottom),
                                                  rgb(role("tab.shared.arrowItem7")));
                             },
                             PngFormat::rgb()),
                         png("TabSel.png", tabSelected),
                         png("TabSelected.png", stripTabSelected, PngFormat::rgb()),
                     });

// The time slider shows the same two side tabs from its own directory.
const Registrar timeSliderTabs("OxelGUIToolkit/Timeslider/Images/Tab",
                               {
                                   png("SideTab.png", sideTab, PngFormat::rgb()),
                                   png("SideTabSel.png", sideTabSelected),
                               });

} // namespace

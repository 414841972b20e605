// Toolbar/Images/Toolbar: the play window tool bar's background strip, its
// tool buttons' hover face, the more-tools marker and the embossed back and
// forward arrows.
#include "core/artwork.h"
#include "core/palette.h"

using namespace artwork;

namespace {

// The pixels just below a shape and not in it: a 1 px line along its lower
// edges, for an embossed highlight or a glow.
QImage lowerEdgeOf(const QImage &shape, const QColor &colour)
{
    QImage edge = canvas(shape.width(), shape.height());
    for (int y = 1; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x)
            if (qAlpha(shape.pixel(x, y - 1)) > 0 && qAlpha(shape.pixel(x, y)) == 0)
                put(edge, x, y, colour);
    return edge;
}

// Draws `over` onto `image`, pixel by pixel, source over.
void composite(QImage &image, const QImage &over)
{
    for (int y = 0; y < over.height(); ++y)
        for (int x = 0; x < over.width(); ++x)
            if (qAlpha(over.pixel(x, y)) > 0)
                blend(image, x, y, over.pixelColor(x, y));
}

// Backward.png: a left-pointing #797979 arrow on a 12 x 9 canvas, a head 5
// columns long (1, 3, 5, 7 and 9 px tall, tip at row 4) and a shaft 3 px
// thick (rows 3 to 5) to the right edge; a white line at alpha 128 along
// its lower edges gives it an embossed look.
QImage backward()
{
    QImage image = canvas(12, 9);
    const QColor grey = rgb(role("toolbar.backward.grey"));
    for (int x = 0; x <= 4; ++x)
        vline(image, x, 4 - x, 4 + x, grey);
    fill(image, 5, 3, 11, 5, grey);
    composite(image, lowerEdgeOf(image, roleColour("toolbar.backward.lowerEdgeOfHighlight")));
    return image;
}

// Forward.png: the mirror image of Backward.png; the highlight stays below.
QImage forward()
{
    return mirroredLeftRight(backward());
}

// MoreTool.png: a small down-pointing triangle on a 16 x 16 canvas, its
// flat top 6 px wide on row 5 (x 5 to 10), its apex on row 8, dark slate
// from #36373A at the top to #5B5E62 at the tip, over a faint white glow
// along its lower edges.
QImage moreTools()
{
    QImage image = canvas(16, 16);
    fillPath(image, polygon({QPointF(5, 5), QPointF(11, 5), QPointF(8, 8.8)}),
             vertical(rgb(role("toolbar.moreTools2")), rgb(role("toolbar.moreTools")), 5, 8));
    composite(image, lowerEdgeOf(image, roleColour("toolbar.moreTools.lowerEdgeOfHighlight")));
    return image;
}

// PlayerToolbarBg.png: a 3 x 26 dark strip, the same in every column:
// #444444 on row 0, #262626 on row 3, #1A1A1A on row 11, #151515 on row 16
// and #0F0F0F on row 25, straight between them.
QImage toolBarBackground()
{
    const struct
    {
        int row;
        const char *colour;
    } stops[] = {{0, role("toolbar.toolBarBackground.stops5")},
                 {3, role("toolbar.toolBarBackground.stops4")},
                 {11, role("toolbar.toolBarBackground.stops3")},
                 {16, role("toolbar.toolBarBackground.stops2")},
                 {25, role("toolbar.toolBarBackground.stops")}};
    QImage image = canvas(3, 26);
    for (int i = 0; i + 1 < int(sizeof stops / sizeof stops[0]); ++i)
        for (int y = stops[i].row; y <= stops[i + 1].row; ++y)
            hline(image, 0, 2, y,
                  ramp(rgb(stops[i].colour), rgb(stops[i + 1].colour), stops[i].row, stops[i + 1].row, y));
    return image;
}

// ToolBtnHover.png: inside a 1 px transparent ring, a 26 x 24 dark face
// with corners rounded by 2 px: #535252 on its top row down to #312F2F on
// row 23, a #363434 bottom row, the two side columns a little lighter.
QImage toolButtonHover()
{
    QImage image = canvas(28, 26);
    const Paint face = [](int x, int y) {
        const QColor c = y >= 24
            ? rgb(role("toolbar.toolButtonHover3"))
            : ramp(rgb(role("toolbar.toolButtonHover2")), rgb(role("toolbar.toolButtonHover")), 1, 23, y);
        if (x == 1 || x == 26)
            return QColor(qMin(255, c.red() + 8), qMin(255, c.green() + 8), qMin(255, c.blue() + 8));
        return c;
    };
    fillPath(image, roundedRect(QRectF(1, 1, 26, 24), 2), face);
    return image;
}

const Registrar toolBar(imagesOf("Toolbar"),
                        {
                            png("Backward.png", backward),
                            png("Forward.png", forward),
                            png("MoreTool.png", moreTools),
                            png("PlayerToolbarBg.png", toolBarBackground, PngFormat::rgb()),
                            png("ToolBtnHover.png", toolButtonHover),
                        });

} // namespace

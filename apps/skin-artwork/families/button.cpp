// Button/Images/Button: the raster push button, configuration button and
// new-version button sets.
#include "core/artwork.h"
#include "core/palette.h"

using namespace artwork;

namespace {

// The white face shared by the raised and the disabled push button: white in
// the top rows, #F0F0F0 by row 22, a slightly lighter band above the bottom
// edge.
QColor raisedFace(int y)
{
    if (y >= 23)
        return rgb(palette::greyF5);
    return ramp(rgb(palette::white), rgb(palette::greyF0), 5, 22, y);
}

// The push button's outline: 87 x 27 with a 1 px transparent margin on top,
// left and right; the shape covers rows 1 to 25, corners about 3 px.
const QRectF pushButtonShape(1, 1, 85, 25);

// Button.png: raised face at rest, 80 % edges and a 10 % shadow row.
QImage button()
{
    QImage image = canvas(87, 27);
    const Paint edges = [](int, int y) {
        if (y <= 1)
            return rgb(palette::lightGrey, 80); // top edge
        if (y >= 25)
            return rgb("#AFAEAE", 80);                                                      // bottom edge
        return withOpacity(ramp(rgb(palette::greyC9), rgb(palette::greyB0), 2, 24, y), 80); // sides
    };
    roundedBox(image, pushButtonShape, 3, 1, edges, [](int, int y) { return raisedFace(y); });
    // A 1 px soft shadow under the bottom edge, lighter at its ends.
    hline(image, 3, 83, 26, QColor(0, 0, 0, 26));
    put(image, 2, 26, QColor(0, 0, 0, 13));
    put(image, 84, 26, QColor(0, 0, 0, 13));
    return image;
}

// ButtonDisable.png: the same shape with an opaque light frame, no shadow.
QImage buttonDisable()
{
    QImage image = canvas(87, 27);
    roundedBox(image, pushButtonShape, 3, 1, vertical(rgb(palette::greyE0), rgb(palette::greyDC), 1, 25),
               [](int, int y) { return raisedFace(y); });
    return image;
}

// ButtonSelected.png: sunken face, top two rows transparent; the shape
// covers rows 2 to 26 with the white highlight on its bottom row.
QImage buttonSelected()
{
    QImage image = canvas(87, 27);
    const Paint edges = [](int, int y) {
        if (y <= 2)
            return rgb("#909090"); // dark top edge
        if (y >= 26)
            return rgb(palette::white);                                    // highlight on the bottom row
        return ramp(rgb(palette::greyA1), rgb(palette::greyC6), 3, 25, y); // sides
    };
    const Paint face = [](int, int y) {
        if (y == 3)
            return rgb(palette::greyB9); // inner shadow
        if (y == 4)
            return rgb(palette::greyCE);
        return ramp(rgb(palette::greyD1), rgb(palette::greyE7), 5, 25, y);
    };
    roundedBox(image, QRectF(1, 2, 85, 25), 3, 1, edges, face);
    return image;
}

// ButtonHover.png and ConfigButtonHover.png: a light box for nine-slice
// frames, a black 12 % outline with 4 px corners on rows 1 to 33; rows 0
// and 34 transparent.
QImage buttonHover()
{
    QImage image = canvas(145, 35);
    const Paint face = [](int, int y) {
        if (y <= 12)
            return ramp(rgb("#F6F6F7"), rgb(palette::buttonFaceMiddle), 2, 12, y);
        return ramp(rgb(palette::buttonFaceMiddle), rgb("#E2E2E3"), 12, 31, y);
    };
    roundedBox(image, QRectF(0, 1, 145, 33), 4, 1, solid(QColor(0, 0, 0, 31)), face);
    return image;
}

// ConfigButton.png: a flat, fully opaque #D9D9DA rectangle.
QImage configButton()
{
    return canvas(129, 33, rgb("#D9D9DA"));
}

// ConfigButtonSelected.png: dark red band on rows 2 to 32 (the rightmost
// column transparent) with a light right-pointing triangle, rows 15 to 19,
// its tip 10 px from the right edge.
QImage configButtonSelected()
{
    QImage image = canvas(145, 35);
    fillPath(image, roundedRect(QRectF(0, 2, 144, 31), 3),
             vertical(rgb(palette::selectedRedTop), rgb(palette::selectedRedBottom), 2, 32));
    const QColor light = rgb(palette::paleFace);
    const int tip = 144 - 10;
    for (int row = 15; row <= 19; ++row) {
        const int reach = 2 - qAbs(row - 17); // 1, 2, 3, 2, 1 pixels
        hline(image, tip - 2, tip - 2 + reach, row, light);
    }
    return image;
}

// NewVersionBtn.png: flat #999999 inside a 1 px transparent margin, the
// four corner pixels at half strength.
QImage newVersionButton()
{
    QImage image = canvas(72, 24);
    const QColor grey = rgb(palette::grey99);
    fill(image, 1, 1, 70, 22, grey);
    const QColor soft = withOpacity(grey, 50);
    put(image, 1, 1, soft);
    put(image, 70, 1, soft);
    put(image, 1, 22, soft);
    put(image, 70, 22, soft);
    return image;
}

// NewVersionBtn_mouseOver/_mouseDown/_disabled.png: the whole canvas, corners
// rounded by about 2 px, in one colour per state.
QImage newVersionButtonState(const QColor &colour)
{
    QImage image = canvas(72, 24);
    fillPath(image, roundedRect(QRectF(0, 0, 72, 24), 2), colour);
    return image;
}

const Registrar
    buttons(imagesOf("Button"),
            {
                png("Button.png", button),
                png("ButtonDisable.png", buttonDisable),
                png("ButtonHover.png", buttonHover),
                png("ButtonSelected.png", buttonSelected),
                png("ConfigButton.png", configButton),
                png("ConfigButtonHover.png", buttonHover),
                png("ConfigButtonSelected.png", configButtonSelected),
                png("NewVersionBtn.png", newVersionButton),
                png("NewVersionBtn_mouseOver.png", [] { return newVersionButtonState(rgb(palette::grey66)); }),
                png("NewVersionBtn_mouseDown.png", [] { return newVersionButtonState(rgb(palette::grey33)); }),
                png("NewVersionBtn_disabled.png", [] { return newVersionButtonState(rgb(palette::lightGrey)); }),
            });

} // namespace

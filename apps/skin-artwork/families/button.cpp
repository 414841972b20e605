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
        return rgb(role("button.raisedFace"));
    return bevelRamp(Relief::Raised, rgb(role("button.raisedFace3")), rgb(role("button.raisedFace2")), 5, 22, y);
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
            return rgb(role("button.button.bottomEdge"), 80); // bottom edge
        return withOpacity(ramp(rgb(role("button.button.sides2")), rgb(role("button.button.sides")), 2, 24, y),
                           80); // sides
    };
    roundedBox(image, pushButtonShape, 3, 1, edges, [](int, int y) { return raisedFace(y); });
    // A 1 px soft shadow under the bottom edge, lighter at its ends.
    hline(image, 3, 83, 26, roleColour("button.button.shadow"));
    put(image, 2, 26, roleColour("button.button.shadow2"));
    put(image, 84, 26, roleColour("button.button.shadow2"));
    return image;
}

// ButtonDisable.png: the same shape with an opaque light frame, no shadow.
QImage buttonDisable()
{
    QImage image = canvas(87, 27);
    roundedBox(image, pushButtonShape, 3, 1,
               vertical(rgb(role("button.buttonDisable2")), rgb(role("button.buttonDisable")), 1, 25),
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
            return rgb(role("button.buttonSelected.darkTopEdge")); // dark top edge
        if (y >= 26)
            return rgb(role("button.buttonSelected.highlightOnThe")); // highlight on the bottom row
        return ramp(rgb(role("button.buttonSelected.sides2")), rgb(role("button.buttonSelected.sides")), 3, 25,
                    y); // sides
    };
    const Paint face = [](int, int y) {
        if (y == 3)
            return rgb(role("button.buttonSelected.innerShadow")); // inner shadow
        if (y == 4)
            return rgb(role("button.buttonSelected"));
        return bevelRamp(Relief::Pressed, rgb(role("button.buttonSelected3")), rgb(role("button.buttonSelected2")), 5,
                         25, y);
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
    // Two bands, rows 2 to 12 and 12 to 31; the bevel rule turns both at once.
    const QColor top = rgb(role("button.buttonHover")), bottom = rgb(role("button.buttonHover2"));
    const bool reversed = bevelReversed(Relief::Raised, top, bottom);
    const Paint face = [=](int, int y) {
        const int row = reversed ? 33 - y : y;
        if (row <= 12)
            return ramp(top, rgb(palette::buttonFaceMiddle), 2, 12, row);
        return ramp(rgb(palette::buttonFaceMiddle), bottom, 12, 31, row);
    };
    roundedBox(image, QRectF(0, 1, 145, 33), 4, 1, solid(roleColour("button.buttonHover.shadow")), face);
    return image;
}

// ConfigButton.png: a flat, fully opaque #D9D9DA rectangle.
QImage configButton()
{
    return canvas(129, 33, rgb(role("button.configButton")));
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
    const QColor grey = rgb(role("button.newVersionButton.grey"));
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
                png("NewVersionBtn_mouseOver.png",
                    [] { return newVersionButtonState(rgb(role("button.shared.newVersionButtonState"))); }),
                png("NewVersionBtn_mouseDown.png",
                    [] { return newVersionButtonState(rgb(role("button.shared.newVersionButtonState2"))); }),
                png("NewVersionBtn_disabled.png", [] { return newVersionButtonState(rgb(palette::lightGrey)); }),
            });

} // namespace

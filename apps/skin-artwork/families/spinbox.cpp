// SpinBox/Images/SpinBox: the raster spin box kit (field and step buttons)
// that the host draws by path.
#include "core/artwork.h"
#include "core/palette.h"

using namespace artwork;

namespace {

// SpinBox.png and SpinBoxHover.png: the left part of a field frame, 83 x 23,
// open at its right edge; the border runs round rows 0 to 22 with rounded
// left corners and continues past the right edge.
QImage spinBoxField(const Paint &border, const QList<Paint> &rims)
{
    QImage image = canvas(83, 23);
    FieldLook look;
    look.border = border;
    look.rims = rims;
    look.face = [](int, int y) {
        return y <= 11 ? rgb(role("spinbox.spinBoxField2"), 99) : rgb(role("spinbox.spinBoxField"), 99);
    };
    fieldFrame(image, QRect(0, 0, 90, 23), 2, look); // the right side lies beyond the canvas
    return image;
}

// SpinBox.png: grey border at 62 %, #B3B3B3 along the top, #B5B5B5 to
// #B8B8B8 down the left side, #B8B8B8 along the bottom; rim #EFEFEF to
// #F6F6F6.
QImage spinBox()
{
    const Paint border = [](int x, int y) {
        if (y == 0)
            return rgb(role("spinbox.spinBox"), 62);
        if (y == 22)
            return rgb(role("spinbox.spinBox2"), 62);
        Q_UNUSED(x);
        return withOpacity(ramp(rgb(role("spinbox.spinBox3")), rgb(role("spinbox.spinBox2")), 1, 21, y), 62);
    };
    const Paint rim = [](int, int y) {
        return withOpacity(ramp(rgb(role("spinbox.spinBox5")), rgb(role("spinbox.spinBox4")), 1, 21, y), 99);
    };
    return spinBoxField(border, QList<Paint>() << rim);
}

// SpinBoxHover.png: red border at 60 %, #DB3C3C along the top, #B91111
// along the bottom and the left side; pink rims #EFD9D9, #F7EFEF.
QImage spinBoxHover()
{
    const Paint border = [](int, int y) {
        return y == 0 ? rgb(palette::redFieldBorderTop, 60) : rgb(palette::accentEdgeDark, 60);
    };
    return spinBoxField(
        border, QList<Paint>() << solid(rgb(palette::redFieldRimOuter)) << solid(rgb(palette::redFieldRimInner)));
}

// The step buttons, 17 px wide: a frame whose edges each have a colour
// (top edge optional), a vertical face gradient and a small triangle with a
// 1 px highlight.
struct StepLook
{
    Paint top; // empty: no top edge, the face reaches row 0
    Paint left, right, bottom;
    QColor faceTop, faceBottom;
    Relief relief = Relief::Raised;
    QColor triangle, highlight;
};

QImage stepButton(bool up, int height, const StepLook &look)
{
    QImage image = canvas(17, height);
    const int last = height - 1;
    const int firstFace = look.top ? 1 : 0;
    for (int y = firstFace; y < last; ++y)
        hline(image, 1, 15, y, bevelRamp(look.relief, look.faceTop, look.faceBottom, firstFace, last - 1, y));
    if (look.top)
        for (int x = 0; x <= 16; ++x)
            put(image, x, 0, look.top(x, 0));
    for (int y = firstFace; y < last; ++y) {
        put(image, 0, y, look.left(0, y));
        put(image, 16, y, look.right(16, y));
    }
    for (int x = 0; x <= 16; ++x)
        put(image, x, last, look.bottom(x, last));

    // The triangle: 1, 3 and 5 pixels wide on three rows, centred on
    // column 8; the highlight runs under it.
    const int apexRow = up ? 4 : 6;
    for (int i = 0; i < 3; ++i) {
        const int row = up ? apexRow + i : apexRow - i;
        hline(image, 8 - i, 8 + i, row, look.triangle);
    }
    if (up) {
        hline(image, 6, 10, 7, look.highlight); // the row under the base
    } else {
        hline(image, 7, 9, 7, look.highlight); // the row under the apex
    }
    return image;
}

// SpinBoxUp.png: top edge #B3B3B3 at 62 %, left #CCCBCB, right #9C9C9C at
// 66 %, bottom #BFBFBF; face #FFFFFF to #F4F4F4; triangle #5E5E5E with a
// #FDFDFD highlight; apex on column 8, row 4, 5 px wide on row 6.
QImage spinBoxUp()
{
    StepLook l;
    l.top = solid(rgb(role("spinbox.spinBoxUp.top"), 62));
    l.left = solid(rgb(role("spinbox.spinBoxUp.left")));
    l.right = solid(rgb(role("spinbox.spinBoxUp.right"), 66));
    l.bottom = solid(rgb(role("spinbox.spinBoxUp.bottom")));
    l.faceTop = rgb(role("spinbox.spinBoxUp.faceTop"));
    l.faceBottom = rgb(role("spinbox.spinBoxUp.faceBottom"));
    l.triangle = rgb(role("spinbox.spinBoxUp.triangle"));
    l.highlight = rgb(role("spinbox.spinBoxUp.highlight"));
    return stepButton(true, 12, l);
}

// SpinBoxUpHover.png: the same button in reds.
QImage spinBoxUpHover()
{
    StepLook l;
    l.top = solid(rgb(role("spinbox.spinBoxUpHover.top"), 85));
    l.left = vertical(rgb(role("spinbox.spinBoxUpHover.left2")), rgb(role("spinbox.spinBoxUpHover.left")), 1, 10);
    l.right = [](int, int y) {
        return withOpacity(
            ramp(rgb(role("spinbox.spinBoxUpHover.right2")), rgb(role("spinbox.spinBoxUpHover.right")), 1, 10, y), 85);
    };
    l.bottom = solid(rgb(role("spinbox.spinBoxUpHover.bottom")));
    l.faceTop = rgb(palette::redSpinFaceTop);
    l.faceBottom = rgb(palette::redSpinFaceBottom);
    l.triangle = rgb(palette::accentEdgeDark);
    l.highlight = rgb(role("spinbox.spinBoxUpHover.highlight"));
    return stepButton(true, 12, l);
}

// The pressed buttons (opaque): top edge #8C8C8C to #929292 across, sides
// #A1A1A1 to #C4C4C4, face #B4B4B4 to #DADADA, red triangle, white highlight.
StepLook pressedLook(int height)
{
    StepLook l;
    l.top = [](int x, int) {
        return ramp(rgb(role("spinbox.pressedLook.top2")), rgb(role("spinbox.pressedLook.top")), 0, 16, x);
    };
    l.left = vertical(rgb(role("spinbox.pressedLook.left2")), rgb(role("spinbox.pressedLook.left")), 1, height - 1);
    l.right = l.left;
    l.bottom = solid(rgb(role("spinbox.pressedLook.bottom")));
    l.faceTop = rgb(role("spinbox.pressedLook.faceTop"));
    l.faceBottom = rgb(role("spinbox.pressedLook.faceBottom"));
    l.relief = Relief::Pressed;
    l.triangle = rgb(palette::accentEdgeDark);
    l.highlight = rgb(role("spinbox.pressedLook.highlight"));
    return l;
}

// SpinBoxUpDis.png (opaque): light frame (#E0E0E0 top, #DFDFDF bottom,
// #DFDFDF to #CACACA sides), face #FFFFFF to #F4F4F4, triangle #C8C8C8.
QImage spinBoxUpDisabled()
{
    StepLook l;
    l.top = solid(rgb(role("spinbox.spinBoxUpDisabled.top")));
    l.left = vertical(rgb(role("spinbox.spinBoxUpDisabled.left2")), rgb(role("spinbox.spinBoxUpDisabled.left")), 1, 10);
    l.right = l.left;
    l.bottom = solid(rgb(role("spinbox.spinBoxUpDisabled.bottom")));
    l.faceTop = rgb(role("spinbox.spinBoxUpDisabled.faceTop"));
    l.faceBottom = rgb(role("spinbox.spinBoxUpDisabled.faceBottom"));
    l.triangle = rgb(role("spinbox.spinBoxUpDisabled.triangle"));
    l.highlight = rgb(role("spinbox.spinBoxUpDisabled.highlight"));
    return stepButton(true, 12, l);
}

// SpinBoxDown.png: no top edge; sides #BFBFBF to #BCBCBC, bottom #BCBCBC;
// face #FFFFFF to #F4F4F4; triangle #5E5E5E 5 px wide on row 4, apex on
// column 8, row 6, white highlight.
QImage spinBoxDown()
{
    StepLook l;
    l.left = vertical(rgb(role("spinbox.spinBoxDown.left2")), rgb(role("spinbox.spinBoxDown.left")), 0, 9);
    l.right = l.left;
    l.bottom = solid(rgb(role("spinbox.spinBoxDown.bottom")));
    l.faceTop = rgb(role("spinbox.spinBoxDown.faceTop"));
    l.faceBottom = rgb(role("spinbox.spinBoxDown.faceBottom"));
    l.triangle = rgb(role("spinbox.spinBoxDown.triangle"));
    l.highlight = rgb(role("spinbox.spinBoxDown.highlight"));
    return stepButton(false, 11, l);
}

// SpinBoxDownHover.png: the same in reds.
QImage spinBoxDownHover()
{
    StepLook l;
    l.left = vertical(rgb(role("spinbox.spinBoxDownHover.left2")), rgb(role("spinbox.spinBoxDownHover.left")), 0, 9);
    l.right = [](int, int y) {
        return withOpacity(
            ramp(rgb(role("spinbox.spinBoxDownHover.right2")), rgb(role("spinbox.spinBoxDownHover.right")), 0, 9, y),
            85);
    };
    l.bottom = solid(rgb(role("spinbox.spinBoxDownHover.bottom"), 85));
    l.faceTop = rgb(palette::redSpinFaceTop);
    l.faceBottom = rgb(palette::redSpinFaceBottom);
    l.triangle = rgb(palette::accentEdgeDark);
    l.highlight = rgb(role("spinbox.spinBoxDownHover.highlight"));
    return stepButton(false, 11, l);
}

// SpinBoxDownDis.png (opaque): light frame (#DEDEDE to #CBCBCB sides,
// #C9C9C9 bottom), near-white face, triangle #C8C8C8.
QImage spinBoxDownDisabled()
{
    StepLook l;
    l.left = vertical(rgb(role("spinbox.spinBoxDownDisabled.left2")), rgb(role("spinbox.spinBoxDownDisabled.left")), 0,
                      9);
    l.right = l.left;
    l.bottom = solid(rgb(role("spinbox.spinBoxDownDisabled.bottom")));
    l.faceTop = rgb(role("spinbox.spinBoxDownDisabled.faceTop"));
    l.faceBottom = rgb(role("spinbox.spinBoxDownDisabled.faceBottom"));
    l.triangle = rgb(role("spinbox.spinBoxDownDisabled.triangle"));
    l.highlight = rgb(role("spinbox.spinBoxDownDisabled.highlight"));
    return stepButton(false, 11, l);
}

const Registrar spinBoxes(
    imagesOf("SpinBox"),
    {
        png("SpinBox.png", spinBox),
        png("SpinBoxHover.png", spinBoxHover),
        png("SpinBoxUp.png", spinBoxUp),
        png("SpinBoxUpHover.png", spinBoxUpHover),
        png(
            "SpinBoxUpSelected.png", [] { return stepButton(true, 12, pressedLook(12)); }, PngFormat::rgb()),
        png("SpinBoxUpDis.png", spinBoxUpDisabled, PngFormat::rgb()),
        png("SpinBoxDown.png", spinBoxDown),
        png("SpinBoxDownHover.png", spinBoxDownHover),
        png(
            "SpinBoxDownSelected.png", [] { return stepButton(false, 11, pressedLook(11)); }, PngFormat::rgb()),
        png("SpinBoxDownDis.png", spinBoxDownDisabled, PngFormat::rgb()),
    });

} // namespace

// Slider/Images/Slider: the round handles of the toolkit slider and the raster
// slider kit (groove bars and pentagon thumbs) drawn by the host.
#include "core/artwork.h"
#include "core/palette.h"

using namespace artwork;

namespace {

// ---------------------------------------------------------------- handles

// slider_nor.svg, slider_hov.svg, slider_dis.svg: one circle centred on the
// 24 x 24 canvas, filled and ringed 2 units wide, the whole drawing at
// opacity 0.99.
Svg handle(double radius, const QString &face, const QString &ring)
{
    Svg s(24, 24);
    s.add(svg::group().opacity("0.99").add(svg::circle(12, 12, radius).fill(face).stroke(ring, 2)));
    return s;
}

// ---------------------------------------------------------------- groove bars

// The bar lying down, `length` long and 6 rows high: a 5-row bar with fully
// rounded ends (frame 1 px, face within) on rows 0 to 4 and, peeking out
// below it, the bottom row of the same shape in translucent white, the
// highlight on row 5.
QImage bar(int length, const Paint &frame, const QColor &face, double highlightPercent)
{
    QImage image = canvas(length, 6);
    fillPath(image, roundedRect(QRectF(0, 1, length, 5), 2.5), rgb(role("slider.bar.roundedRect"), highlightPercent));
    roundedBox(image, QRectF(0, 0, length, 5), 2.5, 1, frame, solid(face));
    return image;
}

// SliderBarNormal.png: edge #5F5F5F along the top shading to #666666 by the
// bottom, #858585 inside, highlight at 32 %.
QImage normalBar(int length)
{
    return bar(length, vertical(rgb(role("slider.normalBar.bar3")), rgb(role("slider.normalBar.bar2")), 0, 4),
               rgb(role("slider.normalBar.bar")), 32);
}

// SliderBarDis.png: edge #9D9D9D, #A5A5A5 inside, highlight at 14 %.
QImage disabledBar(int length)
{
    return bar(length, solid(rgb(role("slider.disabledBar.bar2"))), rgb(role("slider.disabledBar.bar")), 14);
}

// The bar stood upright: its top edge becomes the left edge, the highlight
// row the rightmost column, its left end the top end.
QImage upright(const QImage &lying)
{
    QImage image = canvas(lying.height(), lying.width());
    for (int y = 0; y < lying.height(); ++y)
        for (int x = 0; x < lying.width(); ++x)
            put(image, y, x, lying.pixelColor(x, y));
    return image;
}

// ---------------------------------------------------------------- thumbs

// The pentagon thumb pointing down, 10 x 13: full width on rows 0 to 8, then
// 8, 6, 4 and 2 pixels wide on rows 9 to 12 (the 2 px tip). Its outermost
// pixels are the frame, shading from frameTop on row 0 to frameTip on row 12
// at frameOpacity; the two top corners at 59 % of that; the face shades from
// faceTop on row 1 to faceBottom on row 11.
QImage downThumb(const QColor &frameTop, const QColor &frameTip, double frameOpacity, const QColor &faceTop,
                 const QColor &faceBottom)
{
    QImage image = canvas(10, 13);
    for (int y = 0; y <= 12; ++y) {
        const int inset = y <= 8 ? 0 : y - 8;
        const int left = inset;
        const int right = 9 - inset;
        const QColor frame = withOpacity(ramp(frameTop, frameTip, 0, 12, y), frameOpacity);
        const QColor face = ramp(faceTop, faceBottom, 1, 11, y);
        if (y == 0 || y == 12) {
            hline(image, left, right, y, frame);
        } else {
            put(image, left, y, frame);
            put(image, right, y, frame);
            hline(image, left + 1, right - 1, y, face);
        }
    }
    const QColor corner = withOpacity(frameTop, frameOpacity * 0.59);
    put(image, 0, 0, corner);
    put(image, 9, 0, corner);
    return image;
}

// SliderHorizontalThumb.png: frame #9F9F9F to #7D7D7D, face #F4F4F4 to #B8B8B8.
QImage horizontalThumb()
{
    return downThumb(rgb(role("slider.horizontalThumb.downThumb4")), rgb(role("slider.horizontalThumb.downThumb3")),
                     100, rgb(role("slider.horizontalThumb.downThumb2")),
                     rgb(role("slider.horizontalThumb.downThumb")));
}

// SliderHorizontalThumbDis.png: flat greys, frame #ABABAB to #959595, face
// #CCCCCC to #B6B6B6.
QImage horizontalThumbDisabled()
{
    return downThumb(rgb(role("slider.horizontalThumbDisabled.downThumb3")),
                     rgb(role("slider.horizontalThumbDisabled.downThumb2")), 100, rgb(palette::lightGrey),
                     rgb(role("slider.horizontalThumbDisabled.downThumb")));
}

// SliderHorizontalThumbHover.png: red frame at 60 %, #DE3F3F to #BB1313,
// pale pink face #FEFAFA to #DCBFBF.
QImage horizontalThumbHover()
{
    return downThumb(rgb(palette::accentEdgeLight), rgb(role("slider.horizontalThumbHover.downThumb3")), 60,
                     rgb(role("slider.horizontalThumbHover.downThumb2")),
                     rgb(role("slider.horizontalThumbHover.downThumb")));
}

// A quarter turn anticlockwise: what pointed down now points right (the
// top row becomes the left column).
QImage pointingRight(const QImage &pointingDown)
{
    const int w = pointingDown.width();
    QImage image = canvas(pointingDown.height(), w);
    for (int y = 0; y < pointingDown.height(); ++y)
        for (int x = 0; x < w; ++x)
            put(image, y, w - 1 - x, pointingDown.pixelColor(x, y));
    return image;
}

const Registrar
    sliders(imagesOf("Slider"),
            {
                png("SliderBarDis.png", [] { return disabledBar(88); }),
                png("SliderBarNormal.png", [] { return normalBar(88); }),
                png("SliderHorizontalThumb.png", horizontalThumb),
                png("SliderHorizontalThumbDis.png", horizontalThumbDisabled),
                png("SliderHorizontalThumbHover.png", horizontalThumbHover),
                png("SliderVertical.png", [] { return upright(normalBar(183)); }),
                png("SliderVerticalDis.png", [] { return upright(disabledBar(183)); }),
                png("SliderVerticalThumb.png", [] { return pointingRight(horizontalThumb()); }),
                png("SliderVerticalThumbDis.png", [] { return pointingRight(horizontalThumbDisabled()); }),
                png("SliderVerticalThumbHover.png", [] { return pointingRight(horizontalThumbHover()); }),
                svgFile("slider_dis.svg", [] { return handle(6, palette::glyph, role("slider.shared.handle")); }),
                svgFile("slider_hov.svg", [] { return handle(7, role("slider.shared.handle2"), palette::accent); }),
                svgFile("slider_nor.svg",
                        [] { return handle(6, role("slider.shared.handle2"), role("slider.shared.handle3")); }),
            });

} // namespace

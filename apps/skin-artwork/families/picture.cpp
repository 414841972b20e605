// Picture/Images/Picture: the busy indicator's frames, the file-type
// pictures and the two placeholders the host shows in place of a picture.
#include "core/artwork.h"
#include "core/palette.h"

#include <cmath>

using namespace artwork;

namespace {

// ================================================================ busy indicator

// Animation1.png to Animation8.png, 44 x 44: eight dots about 7 px across
// on a ring of radius 16.5 around (21.5, 21), each light grey #CFCDCD in a
// 1 px #999999 rim, at 98 %. One dot is yellow #FFD905: in frame 1 the one
// at the upper left, then, frame by frame, anticlockwise round the ring
// (left, lower left, bottom, lower right, right, upper right, top).
QImage busyFrame(int frame)
{
    const double pi = 3.14159265358979323846;
    const QPointF centre(21.5, 21);
    const double ring = 16.5, dotRadius = 3.5;
    QImage image = canvas(44, 44);
    for (int step = 0; step < 8; ++step) {
        // Screen angle, y pointing down: the upper left is at 225 degrees,
        // and anticlockwise on screen means a decreasing angle.
        const double angle = (225.0 - 45.0 * step) * pi / 180.0;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * ring;
        const bool lit = step == frame - 1;
        const QPainterPath outer = ellipse(at, dotRadius, dotRadius);
        const QPainterPath inner = ellipse(at, dotRadius - 1, dotRadius - 1);
        framedShape(image, outer, inner, solid(rgb(role("picture.busyFrame"), 98)),
                    solid(lit ? rgb(role("picture.busyFrame3"), 98) : rgb(role("picture.busyFrame2"), 98)));
    }
    return image;
}

// ================================================================ file types

// The page every file-type picture is drawn on: #DEDEDE from x 6 to 58,
// its top right corner cut from (43, 0) to (58, 15) and folded over as a
// flap of the page's grey darkened by a tenth (#C8C8C8), drawn last and
// opaque so that a pictogram reaching under it is hidden, not darkened; a
// label band (x 6 to 58, y 46 to 64) in the type's colour with its name in
// white bold 12-unit Arial, centred; above the band the type's pictogram in
// black at 16 %.
Svg filePage(const QString &band, const QString &label, const SvgElement &pictogram)
{
    Svg s(64, 64);
    s.add(svg::path("M6 0H43L58 15V64H6Z").fill(role("picture.filePage")));
    s.add(svg::rect(6, 46, 52, 18).fill(band));
    s.add(svg::text(32, 59.3, label)
              .attr("font-family", "Arial")
              .attr("font-size", "12")
              .attr("font-weight", "bold")
              .attr("text-anchor", "middle")
              .fill(role("picture.filePage2")));
    s.add(svg::group().fill(role("picture.filePage.group")).opacity("0.16").add(pictogram));
    s.add(svg::path("M43 0V15H58Z").fill(role("picture.filePage3")));
    return s;
}

// Two beamed musical notes: oval heads at (22, 34) and (36, 31), stems up
// their right sides to a slanting beam that ends 2 units short of the fold.
SvgElement notesPictogram()
{
    return svg::path("M25 14.5L41 11V31.5C41 34 38.8 35.5 36 35.5C33.2 35.5 31.5 34 31.5 32"
                     "C31.5 29.6 33.7 28 36.5 28C37.4 28 38.3 28.2 39 28.5V17.2L27 19.8V34.5"
                     "C27 37 24.8 38.5 22 38.5C19.2 38.5 17.5 37 17.5 35"
                     "C17.5 32.6 19.7 31 22.5 31C23.4 31 24.3 31.2 25 31.5Z");
}

// A table of three by three cells, 8 x 6 with 2-unit gaps (x 18 to 46,
// y 17 to 39), below the fold.
SvgElement gridPictogram()
{
    SvgElement g = svg::group();
    for (double y : {17, 25, 33})
        for (double x : {18, 28, 38})
            g.add(svg::rect(x, y, 8, 6));
    return g;
}

// Three lines of text: bars 24 x 4 at y 13, 23 and 33 from x 20.
SvgElement linesPictogram()
{
    SvgElement g = svg::group();
    for (double y : {13, 23, 33})
        g.add(svg::rect(20, y, 24, 4));
    return g;
}

// A globe of radius 11 around (32, 24): its outline, an oval meridian and
// the axis, the equator and two parallels, lines 2 units wide, in one path
// so that crossing lines do not darken each other.
SvgElement globePictogram()
{
    return svg::path("M21 24A11 11 0 1 0 43 24A11 11 0 1 0 21 24Z"
                     "M27 24A5 11 0 1 0 37 24A5 11 0 1 0 27 24Z"
                     "M21 24H43M23.5 17H40.5M23.5 31H40.5M32 13V35")
        .fill("none")
        .stroke(role("picture.globePictogram"), 2);
}

// A looping curved line, 2 units wide: from the lower left up into a loop
// and out in a wide swing to the right.
SvgElement loopPictogram()
{
    return svg::path("M18 38C22 34 27 27 29.5 20C31 15.5 30.5 12 28.5 12C26.5 12 26 15.5 27.5 20"
                     "C30 27.5 37 33 45 34C48 34.4 48 31.5 45 31.5C35 31.5 25 34.5 19 39.5")
        .fill("none")
        .stroke(role("picture.loopPictogram"), 2)
        .attr("stroke-linecap", "round")
        .attr("stroke-linejoin", "round");
}

// A pie of radius 11 around (30, 25) with its upper right quarter pulled
// out by 2 units.
SvgElement piePictogram()
{
    SvgElement g = svg::group();
    g.add(svg::path("M30 25V14A11 11 0 1 0 41 25Z"));
    g.add(svg::path("M32 23H43A11 11 0 0 0 32 12Z"));
    return g;
}

// A disc of radius 12 around (32, 24) with a play triangle cut out.
SvgElement playPictogram()
{
    PathData d;
    d.circle(QPointF(32, 24), 12);
    d.moveTo(QPointF(28, 17.5)).lineTo(QPointF(38.5, 24)).lineTo(QPointF(28, 30.5)).close();
    return svg::path(d).attr("fill-rule", "evenodd");
}

// Pic_64.svg and PicsPath_64.svg: a #BFBFBF frame (x 6 to 58, y 8 to 56)
// around a light #DEDEDE panel (x 10 to 54, y 12 to 48) with blue #3984D1
// hills across its lower part and an orange #E88C00 sun of radius 5 at
// (40, 22).
Svg picturePage()
{
    Svg s(64, 64);
    s.add(svg::rect(6, 8, 52, 48).fill(role("picture.picturePage")));
    s.add(svg::rect(10, 12, 44, 36).fill(role("picture.picturePage2")));
    s.add(svg::path("M10 48V39L20 29L31 40L38 33.5L54 46V48Z").fill(palette::documentBlue));
    s.add(svg::circle(40, 22, 5).fill(palette::presentationOrange));
    return s;
}

// ================================================================ placeholders

// NoPicture.svg, 120 x 90: the whole canvas #191C1F; in its middle a white
// warning sign at 8 %, a triangle with rounded corners (x 42 to 78, y 29 to
// 61) with an exclamation mark cut out of it (a bar from y 39 to 51, a dot
// from y 53 to 57).
Svg noPicture()
{
    PathData sign = svg::roundedPolygon({QPointF(60, 28), QPointF(79, 61), QPointF(41, 61)}, 3);
    PathData bar;
    bar.moveTo(QPointF(58.5, 40.5))
        .arcTo(1.5, false, true, QPointF(61.5, 40.5))
        .lineTo(QPointF(61, 51))
        .lineTo(QPointF(59, 51))
        .close();
    sign.append(bar);
    sign.circle(QPointF(60, 55), 2);
    Svg s(120, 90);
    s.add(svg::rect(0, 0, 120, 90).fill(role("picture.noPicture")));
    s.add(svg::path(sign).fill(role("picture.noPicture2")).opacity("0.08").attr("fill-rule", "evenodd"));
    return s;
}

// ImportStream.png, 120 x 93, opaque: a flat #565656 ground with a dark
// camera in the middle (columns 48 to 73, rows 35 to 56): a body of
// #313131 (rows 39 to 56) under a viewfinder hump (columns 54 to 65), its
// outline darkening from #262626 at the top to #191919 at the bottom, and a
// lens: a #5B5A5A ring around a #191919 glass with a small highlight.
QImage importStream()
{
    QImage image = canvas(120, 93, rgb(role("picture.importStream.image")));
    const Paint outline = vertical(rgb(role("picture.importStream.outline2")),
                                   rgb(role("picture.importStream.outline")), 35, 56);
    framedShape(image, roundedRect(QRectF(54, 35, 12, 6), 1.5), roundedRect(QRectF(55, 36, 10, 6), 1), outline,
                solid(rgb(role("picture.importStream"))));
    roundedBox(image, QRectF(48, 39, 26, 18), 2.5, 1, outline, solid(rgb(role("picture.importStream"))));
    fill(image, 51, 41, 53, 42, rgb(palette::cameraBody)); // the flash window
    const QPointF lens(61, 48);
    framedShape(image, ellipse(lens, 6.5, 6.5), ellipse(lens, 4.5, 4.5), solid(rgb(palette::cameraBody)),
                solid(rgb(role("picture.importStream2"))));
    fillPath(image, ellipse(lens + QPointF(-1.5, -1.5), 1.2, 1.2), rgb(role("picture.importStream.ellipse")));
    return image;
}

const Registrar pictures(
    imagesOf("Picture"),
    {
        png("Animation1.png", [] { return busyFrame(1); }),
        png("Animation2.png", [] { return busyFrame(2); }),
        png("Animation3.png", [] { return busyFrame(3); }),
        png("Animation4.png", [] { return busyFrame(4); }),
        png("Animation5.png", [] { return busyFrame(5); }),
        png("Animation6.png", [] { return busyFrame(6); }),
        png("Animation7.png", [] { return busyFrame(7); }),
        png("Animation8.png", [] { return busyFrame(8); }),
        svgFile("Audio_64.svg", [] { return filePage(role("picture.shared.filePage"), "AUDIO", notesPictogram()); }),
        svgFile("CSV_64.svg", [] { return filePage(role("picture.shared.filePage2"), "CSV", gridPictogram()); }),
        svgFile("Doc_64.svg", [] { return filePage(palette::documentBlue, "DOC", linesPictogram()); }),
        svgFile("Excel_64.svg", [] { return filePage(role("picture.shared.filePage3"), "XLS", gridPictogram()); }),
        svgFile("Html_64.svg", [] { return filePage(role("picture.shared.filePage4"), "HTML", globePictogram()); }),
        png("ImportStream.png", importStream, PngFormat::rgb()),
        svgFile("NoPicture.svg", noPicture),
        svgFile("Pdf_64.svg", [] { return filePage(role("picture.shared.filePage5"), "PDF", loopPictogram()); }),
        svgFile("Pic_64.svg", picturePage),
        svgFile("PicsPath_64.svg", picturePage),
        svgFile("Ppt_64.svg", [] { return filePage(palette::presentationOrange, "PPT", piePictogram()); }),
        svgFile("Video_64.svg", [] { return filePage(role("picture.shared.filePage6"), "VIDEO", playPictogram()); }),
    });

} // namespace

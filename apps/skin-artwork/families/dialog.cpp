// Dialog/Images/Dialog: the dialogs' close glyph and status icons, the frame
// and title-bar pieces of dark-titled dialogs, the information pop-ups'
// paging glyphs, the warning pictures and the busy spinner.
#include "core/artwork.h"
#include "core/palette.h"

#include <cmath>

using namespace artwork;

namespace {

// ---------------------------------------------------------------- helpers

// A closed polygon with its corners rounded: each corner is cut `radius`
// back along both edges and joined by a quadratic curve through the corner.
QPainterPath roundedPolygonPath(const QVector<QPointF> &points, double radius)
{
    const auto unit = [](const QPointF &v) {
        const double l = std::sqrt(v.x() * v.x() + v.y() * v.y());
        return l > 0 ? v / l : QPointF();
    };
    const int n = points.size();
    QPainterPath path;
    for (int i = 0; i < n; ++i) {
        const QPointF prev = points[(i + n - 1) % n], at = points[i], next = points[(i + 1) % n];
        const QPointF in = at + unit(prev - at) * radius;
        const QPointF out = at + unit(next - at) * radius;
        if (i == 0)
            path.moveTo(in);
        else
            path.lineTo(in);
        path.quadTo(at, out);
    }
    path.closeSubpath();
    return path;
}

// The polygon with every edge moved `distance` inwards; the points run
// clockwise on screen, so the inside lies to the right of each edge.
QVector<QPointF> insetPolygon(const QVector<QPointF> &points, double distance)
{
    const int n = points.size();
    QVector<QPointF> from, along; // each moved edge as a point and a direction
    for (int i = 0; i < n; ++i) {
        const QPointF d = points[(i + 1) % n] - points[i];
        const double l = std::sqrt(d.x() * d.x() + d.y() * d.y());
        from.append(points[i] + QPointF(-d.y(), d.x()) / l * distance);
        along.append(d);
    }
    QVector<QPointF> inset;
    for (int i = 0; i < n; ++i) {
        const int j = (i + n - 1) % n; // the edge arriving at corner i
        const QPointF r = along[j], s = along[i], q = from[i] - from[j];
        const double t = (q.x() * s.y() - q.y() * s.x()) / (r.x() * s.y() - r.y() * s.x());
        inset.append(from[j] + r * t);
    }
    return inset;
}

// Clears a shape out of a picture: every pixel keeps the part of its alpha
// that the shape does not cover.
void cutOut(QImage &image, const QPainterPath &path)
{
    const Shape shape(path);
    const QRect area = shape.pixelBounds().intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const double c = shape.coverage(x, y);
            if (c <= 0)
                continue;
            QColor pixel = image.pixelColor(x, y);
            pixel.setAlpha(int(std::lround(pixel.alpha() * (1.0 - c))));
            put(image, x, y, pixel.alpha() ? pixel : QColor(Qt::transparent));
        }
}

// A line between the centres of two pixels, drawn 1 px wide and anti-aliased.
void pixelLine(QImage &image, QPoint from, QPoint to, const QColor &colour)
{
    QPainterPath line;
    line.moveTo(from.x() + 0.5, from.y() + 0.5);
    line.lineTo(to.x() + 0.5, to.y() + 0.5);
    strokePath(image, line, colour, 1);
}

// ---------------------------------------------------------------- vector icons

// Clear.svg: a thin #666667 cross, two strokes 0.7 wide with rounded ends
// from (6, 6) to (18, 18) and from (18, 6) to (6, 18).
Svg closeGlyph()
{
    Svg s(24, 24);
    s.add(svg::path(svg::strokeOutline({QPointF(6, 6), QPointF(18, 18)}, 0.7)).fill(palette::glyph));
    s.add(svg::path(svg::strokeOutline({QPointF(18, 6), QPointF(6, 18)}, 0.7)).fill(palette::glyph));
    return s;
}

// A status icon's disc of radius 20 on a 40 x 40 canvas.
Svg statusDisc(const QString &colour)
{
    Svg s(40, 40);
    s.add(svg::circle(20, 20, 20).fill(colour));
    return s;
}

// picError.svg: a red disc with a white cross of rounded bars 3 wide.
Svg errorIcon()
{
    Svg s = statusDisc(palette::accent);
    s.add(svg::path(svg::strokeOutline({QPointF(13.5, 13.5), QPointF(26.5, 26.5)}, 3))
              .fill(role("dialog.errorIcon.strokeOutline")));
    s.add(svg::path(svg::strokeOutline({QPointF(26.5, 13.5), QPointF(13.5, 26.5)}, 3))
              .fill(role("dialog.errorIcon.strokeOutline")));
    return s;
}

// picInfo.svg: a blue disc with a white letter i, a round dot over a
// rounded bar.
Svg infoIcon()
{
    Svg s = statusDisc(role("dialog.infoIcon"));
    s.add(svg::circle(20, 11.5, 2.25).fill(role("dialog.infoIcon2")));
    s.add(svg::rect(18.25, 16, 3.5, 13.5, 1.75).fill(role("dialog.infoIcon2")));
    return s;
}

// picQuestion.svg: a yellow disc with a white question mark, a hook drawn
// 3 wide with round ends over a round dot.
Svg questionIcon()
{
    Svg s = statusDisc(palette::warning);
    PathData hook;
    hook.moveTo(QPointF(15.5, 15.5))
        .arcTo(4.5, true, true, QPointF(22, 19.6))
        .quadTo(QPointF(20, 20.8), QPointF(20, 23.3));
    s.add(svg::path(hook)
              .attr("fill", "none")
              .stroke(role("dialog.questionIcon"), 3)
              .attr("stroke-linecap", "round")
              .attr("stroke-linejoin", "round"));
    s.add(svg::circle(20, 28.8, 1.9).fill(role("dialog.questionIcon")));
    return s;
}

// picSuccess.svg: a green disc with a white check mark of rounded bars.
Svg successIcon()
{
    Svg s = statusDisc(palette::success);
    s.add(svg::path(svg::strokeOutline({QPointF(12, 20.5), QPointF(17.5, 26), QPointF(28.5, 15)}, 3))
              .fill(role("dialog.successIcon")));
    return s;
}

// picNotice.svg: a yellow triangle with rounded corners filling the 41 x 34
// canvas, with a black exclamation mark: a rounded bar from y 9 to 23 and a
// round dot at y 27.5.
Svg noticeIcon()
{
    Svg s(41, 34);
    s.add(
        svg::path(svg::roundedPolygon({QPointF(20.5, 0), QPointF(41, 34), QPointF(0, 34)}, 3)).fill(palette::warning));
    s.add(svg::rect(19, 9, 3, 14, 1.5).fill(role("dialog.noticeIcon")));
    s.add(svg::circle(20.5, 27.5, 2).fill(role("dialog.noticeIcon")));
    return s;
}

// ---------------------------------------------------------------- dark dialog frame

// The 1 px half-transparent outer rim of the dark-titled frames, #9B9A9A
// on the top row to #505050 on the bottom one; the corner pixels fainter.
void frameRim(QImage &image)
{
    const int w = image.width(), h = image.height();
    const auto rim = [h](int y) {
        return ramp(rgb(role("dialog.frameRim.rim2")), rgb(role("dialog.frameRim.rim")), 0, h - 1, y);
    };
    hline(image, 1, w - 2, 0, withOpacity(rim(0), 50));
    hline(image, 1, w - 2, h - 1, withOpacity(rim(h - 1), 50));
    for (int y = 1; y < h - 1; ++y) {
        put(image, 0, y, withOpacity(rim(y), 50));
        put(image, w - 1, y, withOpacity(rim(y), 50));
    }
    for (int x : {0, w - 1}) {
        put(image, x, 0, withOpacity(rim(0), 25));
        put(image, x, h - 1, withOpacity(rim(h - 1), 25));
    }
}

// The title band on rows 1 to 16 (#60666E, #343C45 by row 8, #292E33 on row
// 16) and the dark band on rows 17 to 32 (#1F1F1F to #1E1E1E), columns 1 to 13.
void frameTitle(QImage &image)
{
    for (int y = 1; y <= 16; ++y)
        hline(image, 1, 13, y,
              y <= 8 ? ramp(rgb(role("dialog.frameTitle")), rgb(palette::darkPanelMiddle), 1, 8, y)
                     : ramp(rgb(palette::darkPanelMiddle), rgb(role("dialog.frameTitle2")), 8, 16, y));
    for (int y = 17; y <= 32; ++y)
        hline(image, 1, 13, y, ramp(rgb(role("dialog.frameTitle4")), rgb(role("dialog.frameTitle3")), 17, 32, y));
}

// DialogBg.png: the 15 x 92 nine-slice frame: rim, title band, dark band,
// then the body: a #E2E2E2 top line on rows 33 to 37 over a #CDCDCD face on
// rows 38 to 89, enclosed left, right and below by a #111111 to #101010 line.
QImage dialogFrame()
{
    QImage image = canvas(15, 92);
    frameRim(image);
    frameTitle(image);
    fill(image, 2, 33, 12, 37, rgb(role("dialog.dialogFrame")));
    fill(image, 2, 38, 12, 89, rgb(role("dialog.dialogFrame2")));
    for (int y = 33; y <= 90; ++y) {
        const QColor line = ramp(rgb(role("dialog.dialogFrame.line2")), rgb(role("dialog.dialogFrame.line")), 33, 90,
                                 y);
        put(image, 1, y, line);
        put(image, 13, y, line);
    }
    hline(image, 2, 12, 90, rgb(role("dialog.dialogFrame3")));
    return image;
}

// DialogBg2.png: the same frame, 15 x 54, with a shorter body: a #D8D8D8
// face on rows 33 to 51, a #1E1E1E line on row 52 and the rim on row 53.
QImage dialogFrameShort()
{
    QImage image = canvas(15, 54);
    frameRim(image);
    frameTitle(image);
    fill(image, 1, 33, 13, 51, rgb(role("dialog.dialogFrameShort")));
    hline(image, 1, 13, 52, rgb(role("dialog.dialogFrameShort2")));
    return image;
}

// DialogBtnHover.png: the hover face of a title-bar button, a 24 x 21
// square on rows 1 to 21 of a 24 x 23 canvas: a #7D7D7D highlight on row 1,
// #515151 on row 2 darkening to #282828 by row 11 and lightening again to
// #3B3B3C on row 20, a #0E0E0E bottom line, darker #1D1D1D side columns and
// corner pixels at half strength.
QImage titleButtonHover()
{
    QImage image = canvas(24, 23);
    hline(image, 1, 22, 1, rgb(role("dialog.titleButtonHover")));
    for (int y = 2; y <= 20; ++y)
        hline(image, 1, 22, y,
              y <= 11 ? ramp(rgb(role("dialog.titleButtonHover3")), rgb(role("dialog.titleButtonHover2")), 2, 11, y)
                      : ramp(rgb(role("dialog.titleButtonHover2")), rgb(role("dialog.titleButtonHover4")), 11, 20, y));
    hline(image, 1, 22, 21, rgb(role("dialog.titleButtonHover5")));
    vline(image, 0, 1, 21, rgb(role("dialog.titleButtonHover6")));
    vline(image, 23, 1, 21, rgb(role("dialog.titleButtonHover6")));
    for (int x : {0, 23})
        for (int y : {1, 21})
            put(image, x, y, withOpacity(image.pixelColor(x, y), 50));
    return image;
}

// DialogClose.png: a bold white cross for dark title bars, 8 px wide (x 8
// to 15) on rows 6 to 14, strokes 2 px wide with round ends.
QImage titleClose()
{
    QImage image = canvas(24, 23);
    QPainterPath cross;
    cross.moveTo(9, 7);
    cross.lineTo(15, 14);
    cross.moveTo(15, 7);
    cross.lineTo(9, 14);
    strokePath(image, cross, rgb(role("dialog.titleClose")), 2);
    return image;
}

// ---------------------------------------------------------------- paging glyphs

// The information pop-ups' paging glyphs, 24 x 24: 1 px lines, the
// chevrons' arms at 45 degrees ending on rows 5 and 17, the bars on rows 5
// to 17. `apex` and `arms` are the columns of the chevron's point and of
// its arm ends; `bar` the column of the bar (negative: none).
QImage pagingGlyph(int apex, int arms, int bar, const QColor &colour)
{
    QImage image = canvas(24, 24);
    pixelLine(image, QPoint(arms, 5), QPoint(apex, 11), colour);
    pixelLine(image, QPoint(apex, 11), QPoint(arms, 17), colour);
    if (bar >= 0)
        vline(image, bar, 5, 17, colour);
    return image;
}

QColor pagingEnabled() // #B3B3B3
{
    return roleColour("dialog.pagingGlyph.pagingEnabled");
}
QColor pagingDisabled() // #666666
{
    return roleColour("dialog.pagingGlyph.pagingDisabled");
}

// HomePage.png: a bar at x 7 and a left-pointing chevron, apex (10, 11),
// arms to x 16.
QImage homePage(const QColor &c)
{
    return pagingGlyph(10, 16, 7, c);
}
// LastPage.png: a right-pointing chevron from x 7 to its apex (13, 11), a
// bar at x 16.
QImage lastPage(const QColor &c)
{
    return pagingGlyph(13, 7, 16, c);
}
// NextPage.png: a right-pointing chevron, arms from x 9, apex (15, 11).
QImage nextPage(const QColor &c)
{
    return pagingGlyph(15, 9, -1, c);
}
// PreviousPage.png: a left-pointing chevron, apex (8, 11), arms to x 14.
QImage previousPage(const QColor &c)
{
    return pagingGlyph(8, 14, -1, c);
}

// ---------------------------------------------------------------- warning pictures

// Info.png: a 54 x 54 warning picture, an amber triangle with rounded
// corners, #FCD768 towards the apex shading to #F79D0C in its lower part,
// inside a 1.5 px darker orange #CD7315 edge; a white exclamation mark about
// 6 px wide: a tapering bar on rows 17 to 33 and a dot on rows 38 to 42.
QImage warningPicture()
{
    QImage image = canvas(54, 54);
    const QVector<QPointF> corners = {QPointF(27, 3), QPointF(52, 49), QPointF(2, 49)};
    framedShape(image, roundedPolygonPath(corners, 4.5), roundedPolygonPath(insetPolygon(corners, 1.5), 3.5),
                solid(rgb(role("dialog.warningPicture3"))),
                vertical(rgb(role("dialog.warningPicture2")), rgb(role("dialog.warningPicture")), 8, 38));
    const QColor white = rgb(role("dialog.warningPicture.white"));
    fillPath(image, roundedPolygonPath({QPointF(24, 17), QPointF(30, 17), QPointF(28.5, 34), QPointF(25.5, 34)}, 1.2),
             white);
    fillPath(image, roundedRect(QRectF(24, 38, 6, 5), 2.5), white);
    return image;
}

// WarnClientUpdate.png: a #CCCCCC disc 32 px across with an exclamation
// mark cut out of it: a 4 px bar on rows 5 to 18 and a 4 px dot on rows 21
// to 26.
QImage updateWarning()
{
    QImage image = canvas(32, 32);
    fillPath(image, ellipse(QPointF(16, 16), 16, 16), rgb(palette::lightGrey));
    cutOut(image, roundedRect(QRectF(14, 5, 4, 14), 1.5));
    cutOut(image, roundedRect(QRectF(14, 21, 4, 6), 2));
    return image;
}

// ---------------------------------------------------------------- busy spinner

// The eight shades of the spinner's discs, lightest first.
const Role spinnerShades[] = {Role("dialog.busySpinner.shade1"), Role("dialog.busySpinner.shade2"),
                              Role("dialog.busySpinner.shade3"), palette::lightGrey,
                              Role("dialog.busySpinner.shade5"), Role("dialog.busySpinner.shade6"),
                              Role("dialog.busySpinner.shade7"), Role("dialog.busySpinner.shade8")};

// One frame of Loading.gif: eight flat discs 36 px across on a 216 x 216
// clear canvas, centred on a circle of radius 80 about the centre of pixel
// (108, 107), 45 degrees apart from the top. A pixel belongs to a disc when
// its centre lies less than 18 px from the disc's centre, so every disc is
// 35 px across on its axes and all of them lie within the 195 x 195 area
// at (11, 10). Counting positions anticlockwise from the top, the disc at
// position p takes shade (p + frame) mod 8: in the first frame the top disc
// is the lightest and the shades darken anticlockwise; in each later frame
// every disc takes the next darker shade, so the pattern turns clockwise.
QImage spinnerFrame(int frame)
{
    const double pi = 3.14159265358979323846;
    const double cx = 108.5, cy = 107.5, ring = 80;
    // The centres are rounded to 1/256 px, so that the last bits of sin and
    // cos (which differ between C libraries) cannot move a disc's edge.
    const auto onGrid = [](double v) { return std::round(v * 256) / 256; };
    const double limit = 18 * 18 - 0.25; // pixels exactly 18 px away stay out
    QImage image = canvas(216, 216);
    for (int p = 0; p < 8; ++p) {
        const double angle = p * pi / 4;
        const double dx = onGrid(cx - ring * std::sin(angle));
        const double dy = onGrid(cy - ring * std::cos(angle));
        const QColor shade = rgb(spinnerShades[(p + frame) % 8]);
        for (int y = int(dy) - 19; y <= int(dy) + 19; ++y)
            for (int x = int(dx) - 19; x <= int(dx) + 19; ++x) {
                const double ex = x + 0.5 - dx, ey = y + 0.5 - dy;
                if (ex * ex + ey * ey < limit)
                    put(image, x, y, shade);
            }
    }
    return image;
}

// Loading.gif: the busy spinner, eight frames of 100 ms (a full turn in
// 800 ms), looping forever.
GifAnimation spinner()
{
    GifAnimation animation;
    animation.size = QSize(216, 216);
    // The first frame fills the canvas; the others only repaint the area of
    // the discs, drawn over the frame before without clearing it.
    const QRect discs(11, 10, 195, 195);
    for (int f = 0; f < 8; ++f) {
        const QImage whole = spinnerFrame(f);
        if (f == 0)
            animation.frames.append(GifFrame(whole, 10, QPoint(0, 0), GifFrame::KeepFrame));
        else
            animation.frames.append(GifFrame(whole.copy(discs), 10, discs.topLeft(), GifFrame::KeepFrame));
    }
    animation.loopCount = 0;
    return animation;
}

const Registrar dialogs(imagesOf("Dialog"),
                        {
                            svgFile("Clear.svg", closeGlyph),
                            png("DialogBg.png", dialogFrame),
                            png("DialogBg2.png", dialogFrameShort),
                            png("DialogBtnHover.png", titleButtonHover),
                            png("DialogClose.png", titleClose),
                            png("HomePage.png", [] { return homePage(pagingEnabled()); }),
                            png("HomePageDisabled.png", [] { return homePage(pagingDisabled()); }),
                            png("Info.png", warningPicture),
                            png("LastPage.png", [] { return lastPage(pagingEnabled()); }),
                            png("LastPageDisabled.png", [] { return lastPage(pagingDisabled()); }),
                            gif("Loading.gif", spinner),
                            png("NextPage.png", [] { return nextPage(pagingEnabled()); }),
                            png("NextPageDisabled.png", [] { return nextPage(pagingDisabled()); }),
                            png("PreviousPage.png", [] { return previousPage(pagingEnabled()); }),
                            png("PreviousPageDisabled.png", [] { return previousPage(pagingDisabled()); }),
                            png("WarnClientUpdate.png", updateWarning),
                            svgFile("picError.svg", errorIcon),
                            svgFile("picInfo.svg", infoIcon),
                            svgFile("picNotice.svg", noticeIcon),
                            svgFile("picQuestion.svg", questionIcon),
                            svgFile("picSuccess.svg", successIcon),
                        });

} // namespace

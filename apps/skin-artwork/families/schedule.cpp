// Schedule/Images/Schedule: the 24-hour ruler and scene background of the
// schedule editor, the pencil-over-bar record-kind icons and the panels.
#include "core/artwork.h"
#include "core/palette.h"

#include <cmath>

using namespace artwork;

namespace {

// ---------------------------------------------------------------- ruler

// The ruler's scale: 24 pixels per hour, hour h at x = 9 + 24 h.
const int pixelsPerHour = 24;
const int firstHourX = 9;

QColor barFace()
{
    return rgb(role("schedule.shared.barFace"));
}
QColor barInnerLine()
{
    return rgb(role("schedule.shared.barInnerLine"));
}

// The ruler's hour digits, 5 columns by 8 rows: the pixel font's shapes
// one row taller, with a plain (unslashed) zero.
const char *const rulerDigits[10][8] = {
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#....", "#####"},
    {"#####", "...#.", "..#..", "...#.", "....#", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},
};
const int rulerDigitRows = 8;

// Draws `number` in the ruler's digits from (left, top), glyphs 5 columns
// wide with one blank column between.
void drawRulerNumber(QImage &image, int left, int top, const QString &number, const QColor &colour)
{
    int x = left;
    for (const QChar c : number) {
        const int digit = c.digitValue();
        if (digit < 0)
            qFatal("the ruler has no glyph for '%c'", c.toLatin1());
        for (int row = 0; row < rulerDigitRows; ++row)
            for (int column = 0; column < 5; ++column)
                if (rulerDigits[digit][row][column] == '#')
                    put(image, x + column, top + row, colour);
        x += 6;
    }
}

// ScheduleBackground.png, 635 x 44, on a transparent ground: the hour numbers
// 0, 2, ... 24 in #646464, 8 rows tall (rows 11 to 18), each centred over its
// tick; 25 hour ticks #919191 on rows 23 and 24; under
// them the bar on rows 25 to 40 from x 8 to 586: a #B7B7B7 edge along its top
// and left, a #D4D4D4 line just inside that edge, a #E3E3E3 face; a white
// line at 76 % under the bar on row 41.
QImage ruler()
{
    QImage image = canvas(635, 44);
    const QColor numberGrey = rgb(role("schedule.ruler.numberGrey"));
    const int numberTop = 11;
    for (int hour = 0; hour <= 24; ++hour) {
        const int x = firstHourX + pixelsPerHour * hour;
        vline(image, x, 23, 24, rgb(role("schedule.ruler")));
        if (hour % 2 == 0) {
            const QString number = QString::number(hour);
            const int inkWidth = 6 * number.size() - 1;
            drawRulerNumber(image, x - inkWidth / 2, numberTop, number, numberGrey);
        }
    }
    const int left = 8, right = 586, top = 25, bottom = 40;
    fill(image, left, top, right, bottom, barFace());
    hline(image, left + 1, right, top + 1, barInnerLine());
    vline(image, left + 1, top + 1, bottom, barInnerLine());
    hline(image, left, right, top, rgb(role("schedule.ruler2")));
    vline(image, left, top, bottom, rgb(role("schedule.ruler2")));
    hline(image, left, right, bottom + 1, rgb(role("schedule.ruler3"), 76));
    return image;
}

// ScheduleBackgroundScene.png, 576 x 14, opaque: the bar alone at 24 pixels
// per hour, #D4D4D4 on the top row, #E3E3E3 below.
QImage scene()
{
    QImage image = canvas(pixelsPerHour * 24, 14, barFace());
    hline(image, 0, image.width() - 1, 0, barInnerLine());
    return image;
}

// ---------------------------------------------------------------- record-kind icons

// Command.png and its kin, 16 x 16: a coloured bar on rows 12 to 14 (x 2 to
// 13) and over it an orange pencil slanting up to the right, its point at
// (3.5, 12) on the bar's top edge. Along the pencil's axis (from the point,
// s) and across it (t, positive towards the lower right): a cream cone for
// s < 4, then the body to s = 13.5, 4 units wide, light orange #F7C365 on
// its upper-left half and #FD7828 on its lower-right half; a dark brown
// #4B230D outline round it and across the foot of the cone.
QImage pencilOver(const QColor &bar)
{
    QImage image = canvas(16, 16);
    fill(image, 2, 12, 13, 14, bar);

    const QPointF point(3.5, 12);
    const QPointF along(std::sqrt(0.5), -std::sqrt(0.5));
    const QPointF across(std::sqrt(0.5), std::sqrt(0.5));
    const double cone = 4, length = 13.5, half = 2;
    auto at = [&](double s, double t) { return point + along * s + across * t; };

    const QPainterPath pencil = polygon(
        {at(0, 0), at(cone, -half), at(length, -half), at(length, half), at(cone, half)});
    const Paint shades = [&](int x, int y) {
        const QPointF d = QPointF(x + 0.5, y + 0.5) - point;
        const double s = d.x() * along.x() + d.y() * along.y();
        const double t = d.x() * across.x() + d.y() * across.y();
        if (s < cone)
            return rgb(role("schedule.pencilOver"));
        return t < 0 ? rgb(role("schedule.pencilOver3")) : rgb(role("schedule.pencilOver2"));
    };
    fillPath(image, pencil, shades);
    const QColor outline = rgb(role("schedule.pencilOver.outline"));
    strokePath(image, pencil, outline, 1);
    QPainterPath foot;
    foot.moveTo(at(cone, -half));
    foot.lineTo(at(cone, half));
    strokePath(image, foot, outline, 1);
    return image;
}

// ---------------------------------------------------------------- panels

// ScheduleFrameNoBorderBg.png, 178 x 104: a flat #F6F6F6 panel, every pixel
// opaque.
QImage noBorderPanel()
{
    return canvas(178, 104, rgb(role("schedule.noBorderPanel")));
}

// TitleBg.png, 3 x 34, opaque: #A4A4A5 on row 0 shading to #D0D1D2 on row 16
// and on to #D7D8DA on row 26, flat to row 32, the last row #CCCDCF.
QImage titleBackground()
{
    QImage image = canvas(3, 34);
    for (int y = 0; y < 34; ++y) {
        QColor c;
        if (y <= 16)
            c = ramp(rgb(role("schedule.titleBackground")), rgb(palette::scheduleTitleMiddle), 0, 16, y);
        else if (y <= 32)
            c = ramp(rgb(palette::scheduleTitleMiddle), rgb(role("schedule.titleBackground2")), 16, 26, y);
        else
            c = rgb(role("schedule.titleBackground3"));
        hline(image, 0, 2, y, c);
    }
    return image;
}

const Registrar
    schedule(imagesOf("Schedule"),
             {
                 png("Command.png", [] { return pencilOver(rgb(role("schedule.shared.pencilOver"))); }),
                 png("Continuous.png", [] { return pencilOver(rgb(role("schedule.shared.pencilOver2"))); }),
                 png("Event.png", [] { return pencilOver(rgb(palette::eventOrange)); }),
                 png("EventCommand.png", [] { return pencilOver(rgb(role("schedule.shared.pencilOver3"))); }),
                 png("ScheduleBackground.png", ruler),
                 png("ScheduleBackgroundScene.png", scene, PngFormat::rgb()),
                 png("ScheduleFrameNoBorderBg.png", noBorderPanel),
                 png("TitleBg.png", titleBackground, PngFormat::rgb()),
             });

} // namespace

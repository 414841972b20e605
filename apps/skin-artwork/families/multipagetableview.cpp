// MultiPageTableView/Images/MultiPageTableView: the paging bar's drop-down
// triangle and its first, previous, next and last page glyphs.
#include "core/artwork.h"
#include "core/palette.h"

using namespace artwork;

namespace {

constexpr Role enabled = palette::glyph;
constexpr Role disabled = palette::lightGrey;

// A stroke 1 unit wide with rounded ends along the given points, as a
// filled outline.
SvgElement stroke(const QVector<QPointF> &points, const QString &colour)
{
    return svg::path(svg::strokeOutline(points, 1)).fill(colour);
}

// A vertical bar 1 unit wide centred on x, from y 5 to 18.
SvgElement bar(double x, const QString &colour)
{
    return stroke({QPointF(x, 5), QPointF(x, 18)}, colour);
}

// A chevron whose arms end at x `arms` on y 5 and 18, its apex at
// (`apex`, 11.5): left-pointing when apex < arms.
SvgElement chevron(double arms, double apex, const QString &colour)
{
    return stroke({QPointF(arms, 5), QPointF(apex, 11.5), QPointF(arms, 18)}, colour);
}

// Page_01home.svg: a bar at x 7 to 8 and a left-pointing chevron, apex at x 10.
Svg firstPage(const QString &colour)
{
    Svg s(24, 24);
    s.add(bar(7.5, colour));
    s.add(chevron(17, 10, colour));
    return s;
}

// Page_02prev.svg: a left-pointing chevron, apex at x 8, arms to x 15.
Svg previousPage(const QString &colour)
{
    Svg s(24, 24);
    s.add(chevron(15, 8, colour));
    return s;
}

// Page_03next.svg: a right-pointing chevron, arms from x 9, apex at x 16.
Svg nextPage(const QString &colour)
{
    Svg s(24, 24);
    s.add(chevron(9, 16, colour));
    return s;
}

// Page_04end.svg: a right-pointing chevron from x 7 to its apex at x 14, and
// a bar at x 16 to 17.
Svg lastPage(const QString &colour)
{
    Svg s(24, 24);
    s.add(chevron(7, 14, colour));
    s.add(bar(16.5, colour));
    return s;
}

// Drop_down.svg: a down-pointing triangle with rounded corners, flat top at
// y 10 from x 8 to 16, tip at (12, 14.5).
Svg dropDown()
{
    Svg s(24, 24);
    s.add(svg::path(svg::roundedPolygon({QPointF(8, 10), QPointF(16, 10), QPointF(12, 14.5)}, 1)).fill(enabled));
    return s;
}

const Registrar pagingBar(imagesOf("MultiPageTableView"),
                          {
                              svgFile("Drop_down.svg", dropDown),
                              svgFile("Page_01home.svg", [] { return firstPage(enabled); }),
                              svgFile("Page_01home_dis.svg", [] { return firstPage(disabled); }),
                              svgFile("Page_02prev.svg", [] { return previousPage(enabled); }),
                              svgFile("Page_02prev_dis.svg", [] { return previousPage(disabled); }),
                              svgFile("Page_03next.svg", [] { return nextPage(enabled); }),
                              svgFile("Page_03next_dis.svg", [] { return nextPage(disabled); }),
                              svgFile("Page_04end.svg", [] { return lastPage(enabled); }),
                              svgFile("Page_04end_dis.svg", [] { return lastPage(disabled); }),
                          });

} // namespace

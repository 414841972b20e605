// Scrollbar/Images/Scrollbar: the white chevrons of the step buttons of the
// complex scroll bars, for dark surfaces.
#include "core/artwork.h"
#include "core/palette.h"

using namespace artwork;

namespace {

// A right-angled open V on a 16 x 15 canvas: a stroke about 1 unit thick
// with rounded ends and a pointed apex, drawn as a filled white outline at
// `opacity`. The middle line runs from `a` through `apex` to `b`; the
// outline reaches half a unit beyond it (about 0.7 at the apex).
Svg chevron(const QPointF &a, const QPointF &apex, const QPointF &b, const QString &opacity)
{
    Svg s(16, 15);
    s.add(svg::path(svg::strokeOutline({a, apex, b}, 1))
              .fill(role("scrollbar.chevron.strokeOutline"))
              .attr("fill-opacity", opacity));
    return s;
}

// up.svg: apex at (8.5, 6), arms down to y 10, x 5 to 12.
Svg up(const QString &opacity)
{
    return chevron(QPointF(5.5, 9.5), QPointF(8.5, 6.5), QPointF(11.5, 9.5), opacity);
}

// down.svg: apex at (8.5, 10), arms up to y 6, x 5 to 12.
Svg down(const QString &opacity)
{
    return chevron(QPointF(5.5, 6.5), QPointF(8.5, 9.5), QPointF(11.5, 6.5), opacity);
}

// left.svg: apex at (6, 7.5), arms right to x 9.8, y 4.2 to 10.8.
Svg left(const QString &opacity)
{
    return chevron(QPointF(9.3, 4.7), QPointF(6.5, 7.5), QPointF(9.3, 10.3), opacity);
}

// right.svg: apex at (11, 7.5), arms left to x 7.2, y 4.2 to 10.8.
Svg right(const QString &opacity)
{
    return chevron(QPointF(7.7, 4.7), QPointF(10.5, 7.5), QPointF(7.7, 10.3), opacity);
}

const QString normal = QStringLiteral("0.7");
const QString dimmed = QStringLiteral("0.4");

const Registrar scrollBars(imagesOf("Scrollbar"),
                           {
                               svgFile("down.svg", [] { return down(normal); }),
                               svgFile("down_dis.svg", [] { return down(dimmed); }),
                               svgFile("left.svg", [] { return left(normal); }),
                               svgFile("left_dis.svg", [] { return left(dimmed); }),
                               svgFile("right.svg", [] { return right(normal); }),
                               svgFile("right_dis.svg", [] { return right(dimmed); }),
                               svgFile("up.svg", [] { return up(normal); }),
                               svgFile("up_dis.svg", [] { return up(dimmed); }),
                           });

} // namespace

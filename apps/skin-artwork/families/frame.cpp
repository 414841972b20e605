// V3.0Frame/APPFrame/Images/V3.0Frame: the side menu's menu glyph, the
// expand and collapse handles of the side panel, and two small triangles.
#include "core/artwork.h"
#include "core/palette.h"

using namespace artwork;

namespace {

// Title_nor.png and Title_hov.png: a menu glyph of three 1 px white lines on
// a 28 x 28 canvas, on rows 9, 14 and 19 from column 7; the upper two 14 px
// long, the lowest 9 px. Each line's end pixels are fainter than its middle.
QImage menuGlyph(double lineOpacity, double endOpacity)
{
    QImage image = canvas(28, 28);
    const QColor white = rgb(role("frame.menuGlyph.white"));
    const struct
    {
        int row;
        int length;
    } lines[] = {{9, 14}, {14, 14}, {19, 9}};
    for (const auto &line : lines) {
        const int first = 7;
        const int last = first + line.length - 1;
        hline(image, first, last, line.row, withOpacity(white, lineOpacity));
        put(image, first, line.row, withOpacity(white, endOpacity));
        put(image, last, line.row, withOpacity(white, endOpacity));
    }
    return image;
}

// expand_nor/_hov.svg and shrink_nor/_hov.svg: a slim tab 9 x 60, straight
// on one long side and rounded with radius 8 on the other, a translucent
// face, a black outline of 1 unit along the rounded side only, and a small
// rounded triangle in the middle pointing towards the rounded side: its flat
// side on a pixel edge (x 3) from y 27 to 32 and its point at (5.5, 29.5),
// so the 45-degree sides cover half pixels and three pixels of the flat side
// and the one before the point are solid at 1x.
// `roundRight` chooses which side is rounded (expand: right, shrink: left).
Svg panelHandle(bool roundRight, const QString &face, const QString &outlineOpacity, const QString &arrow)
{
    // Drawn rounded on the right; the left-rounded handle is its mirror.
    const auto x = [roundRight](double v) { return roundRight ? v : 9 - v; };
    const auto pt = [&x](double px, double py) { return QPointF(x(px), py); };
    const bool sweep = roundRight; // mirroring turns the arcs round

    PathData body;
    body.moveTo(pt(0, 0))
        .lineTo(pt(1, 0))
        .arcTo(8, false, sweep, pt(9, 8))
        .lineTo(pt(9, 52))
        .arcTo(8, false, sweep, pt(1, 60))
        .lineTo(pt(0, 60))
        .close();
    // The outline runs half a unit inside the edge, so the whole 1-unit line
    // stays on the canvas.
    PathData outline;
    outline.moveTo(pt(0, 0.5))
        .lineTo(pt(1, 0.5))
        .arcTo(7.5, false, sweep, pt(8.5, 8))
        .lineTo(pt(8.5, 52))
        .arcTo(7.5, false, sweep, pt(1, 59.5))
        .lineTo(pt(0, 59.5));
    const PathData triangle = svg::roundedPolygon({pt(3, 27), pt(5.5, 29.5), pt(3, 32)}, 0.5);

    Svg s(9, 60);
    s.add(svg::path(body).fill(face).attr("fill-opacity", "0.5"));
    s.add(svg::path(outline)
              .attr("fill", "none")
              .stroke(role("frame.panelHandle"), 1)
              .attr("stroke-opacity", outlineOpacity));
    s.add(svg::path(triangle).fill(arrow));
    return s;
}

// APPFrame/ic_down.svg and ic_up.svg: a small #666667 triangle with rounded
// corners, 8 units wide (x 8 to 16) between y 10 and 14.5, pointing down or up.
Svg smallTriangle(bool down)
{
    const double flat = down ? 10 : 14.5;
    const double tip = down ? 14.5 : 10;
    Svg s(24, 24);
    s.add(svg::path(svg::roundedPolygon({QPointF(8, flat), QPointF(16, flat), QPointF(12, tip)}, 1))
              .fill(palette::glyph));
    return s;
}

const Registrar
    frame("OxelGUIToolkit/V3.0Frame/APPFrame/Images/V3.0Frame",
          {
              png("Title_nor.png", [] { return menuGlyph(60, 51); }),
              png("Title_hov.png", [] { return menuGlyph(100, 85); }),
              svgFile("expand_nor.svg",
                      [] { return panelHandle(true, palette::lightGrey, "0.2", role("frame.shared.panelHandle")); }),
              svgFile("expand_hov.svg",
                      [] {
                          return panelHandle(true, role("frame.shared.panelHandle3"), "0.3",
                                             role("frame.shared.panelHandle2"));
                      }),
              svgFile("shrink_nor.svg",
                      [] { return panelHandle(false, palette::lightGrey, "0.2", role("frame.shared.panelHandle")); }),
              svgFile("shrink_hov.svg",
                      [] {
                          return panelHandle(false, role("frame.shared.panelHandle3"), "0.3",
                                             role("frame.shared.panelHandle2"));
                      }),
          });

const Registrar frameArrows("OxelGUIToolkit/V3.0Frame/APPFrame/Images/V3.0Frame/APPFrame",
                            {
                                svgFile("ic_down.svg", [] { return smallTriangle(true); }),
                                svgFile("ic_up.svg", [] { return smallTriangle(false); }),
                            });

} // namespace

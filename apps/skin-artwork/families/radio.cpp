// Radio/Images/Radio: the radio button glyphs (SVG) and the raster radio
// buttons drawn by the host.
#include "core/artwork.h"
#include "core/palette.h"

#include <cmath>

using namespace artwork;

namespace {

// ---------------------------------------------------------------- glyphs

// The circle of radius 6.5 at (12, 12) with a 1-unit ring; `fill` "none"
// leaves it unfilled.
SvgElement ring(const QString &fill, const QString &fillOpacity, const QString &colour)
{
    SvgElement e = svg::circle(12, 12, 6.5).fill(fill);
    if (!fillOpacity.isEmpty())
        e.attr("fill-opacity", fillOpacity);
    return e.stroke(colour, 1);
}

// The dot of radius 3 in the centre.
SvgElement dot(const QString &colour)
{
    return svg::circle(12, 12, 3).fill(colour);
}

// notselect_*.svg: the circle filled white or with a 10 % red tint.
Svg unselected(const QString &fill, const QString &fillOpacity, const QString &ringColour)
{
    Svg s(24, 24);
    s.add(ring(fill, fillOpacity, ringColour));
    return s;
}

// select_nor.svg, select_hov.svg: an unfilled ring and a dot.
Svg selected(const QString &ringColour, const QString &dotColour)
{
    Svg s(24, 24);
    s.add(ring("none", QString(), ringColour));
    s.add(dot(dotColour));
    return s;
}

// select_down.svg: the unfilled #F5252C ring darkened by a second ring of
// black at 15 % drawn over it, and a #D01F25 dot.
Svg selectedPressed()
{
    Svg s(24, 24);
    s.add(ring("none", QString(), palette::accent));
    s.add(ring("none", QString(), role("radio.selectedPressed.ring")).attr("stroke-opacity", "0.15"));
    s.add(dot(role("radio.selectedPressed.dot")));
    return s;
}

// select_dis.svg: the #F3F3F3 circle with its #E6E6E6 ring and a #CCCCCC dot.
Svg selectedDisabled()
{
    Svg s(24, 24);
    s.add(ring(role("radio.selectedDisabled.ring2"), QString(), role("radio.selectedDisabled.ring")));
    s.add(dot(palette::lightGrey));
    return s;
}

// ---------------------------------------------------------------- raster buttons

// The 16 x 16 raster radio buttons: a circle 12 px across at columns and
// rows 2 to 13 (centre (8, 8), radius 6) with a 1 px rim, a shaded face, a
// faint shadow or a red glow, and perhaps a dot about 6 px across.
struct RadioLook
{
    Paint rim;
    Paint face;
    QColor shadow; // invalid: none
    QColor glow;   // invalid: none; else its strongest colour
    Paint dot;     // empty: no dot
};

const QPointF centre(8, 8);

QImage rasterRadio(const RadioLook &l)
{
    QImage image = canvas(16, 16);
    if (l.glow.isValid()) {
        // The glow spreads from the rim to the edges of the canvas.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const double d = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) - 6.0;
                if (d <= 0)
                    continue;
                const double strength = qMax(0.12, 1.0 - d / 3.2);
                put(image, x, y, withOpacity(l.glow, l.glow.alphaF() * 100.0 * strength));
            }
    }
    if (l.shadow.isValid())
        fillPath(image, ellipse(centre + QPointF(0, 1), 6, 6), l.shadow);
    framedShape(image, ellipse(centre, 6, 6), ellipse(centre, 5, 5), l.rim, l.face);
    if (l.dot)
        fillPath(image, ellipse(centre, 3, 3), l.dot);
    return image;
}

// The face shaded from the upper left (#DEDEDE) to #FAFAFA.
QColor shadedFace(int x, int y, const QColor &from, const QColor &to)
{
    const double t = qBound(0.0, ((x - 3) + (y - 3)) / 10.0, 1.0);
    return mix(from, to, t);
}

// RadioboxNoSelected.png: grey rim #C8C8C8 at the top to #B0B0B0 at the
// bottom, face #DEDEDE at the upper left to #FAFAFA, faint shadow under it.
RadioLook greyRadio()
{
    RadioLook l;
    l.rim = vertical(rgb(role("radio.greyRadio.rim2")), rgb(role("radio.greyRadio.rim")), 2, 13);
    l.face = [](int x, int y) {
        return shadedFace(x, y, rgb(role("radio.greyRadio.face2")), rgb(role("radio.greyRadio.face")));
    };
    l.shadow = roleColour("radio.greyRadio.shadow");
    return l;
}

// The red rim of the hover looks: #CE2B2B at the sides to #A81717 at the
// bottom, about 60 %, a pale pink face #F8EDED to #FAFAFA, and the soft
// #CB2B2B glow at up to 24 %.
RadioLook redRadioWithGlow()
{
    RadioLook l;
    l.rim = [](int, int y) {
        return withOpacity(
            ramp(rgb(role("radio.redRadioWithGlow.rim2")), rgb(role("radio.redRadioWithGlow.rim")), 8, 13, y), 60);
    };
    l.face = [](int x, int y) {
        return shadedFace(x, y, rgb(role("radio.redRadioWithGlow.face2")), rgb(role("radio.redRadioWithGlow.face")));
    };
    l.glow = rgb(palette::accentGlow, 24);
    return l;
}

// RideoboxSelected.png: red rim #DE3F3F at the top to #B21111 at the
// bottom, pale pink face #F8F2F2, and a #C5201E dot whose upper half is
// lighter, #DD6D6D.
RadioLook checkedRadio()
{
    RadioLook l;
    l.rim = vertical(rgb(palette::accentEdgeLight), rgb(role("radio.checkedRadio.rim")), 2, 13);
    l.face = solid(rgb(role("radio.checkedRadio.face")));
    l.shadow = roleColour("radio.checkedRadio.shadow");
    l.dot = [](int, int y) {
        return y < 8 ? rgb(role("radio.checkedRadio.dot2")) : rgb(role("radio.checkedRadio.dot"));
    };
    return l;
}

QImage noSelected()
{
    return rasterRadio(greyRadio());
}

// RadioboxNoSelectedDis.png: the unchecked circle at 40 %.
QImage noSelectedDisabled()
{
    return atOpacity(noSelected(), 40);
}

QImage noSelectHover()
{
    return rasterRadio(redRadioWithGlow());
}

// RadioboxSelectHover.png: the red circle with glow holding a bright red
// dot, #F73838 above and #E04237 below.
QImage selectHover()
{
    RadioLook l = redRadioWithGlow();
    l.dot = vertical(rgb(role("radio.selectHover.dot2")), rgb(role("radio.selectHover.dot")), 5, 10);
    return rasterRadio(l);
}

QImage rideoSelected()
{
    return rasterRadio(checkedRadio());
}

// RideoboxSelectedDis.png: the checked circle in greys at 30 %, its dot
// #717171 to #A5A5A5.
QImage rideoSelectedDisabled()
{
    RadioLook l = checkedRadio();
    l.rim = vertical(rgb(role("radio.rideoSelectedDisabled.rim2")), rgb(role("radio.rideoSelectedDisabled.rim")), 2,
                     13);
    l.face = solid(rgb(role("radio.rideoSelectedDisabled.face")));
    l.dot = vertical(rgb(role("radio.rideoSelectedDisabled.dot2")), rgb(role("radio.rideoSelectedDisabled.dot")), 5,
                     10);
    return atOpacity(rasterRadio(l), 30);
}

const Registrar radios(
    imagesOf("Radio"),
    {
        png("RadioboxNoSelectHover.png", noSelectHover),
        png("RadioboxNoSelected.png", noSelected),
        png("RadioboxNoSelectedDis.png", noSelectedDisabled),
        png("RadioboxSelectHover.png", selectHover),
        png("RideoboxSelected.png", rideoSelected),
        png("RideoboxSelectedDis.png", rideoSelectedDisabled),
        svgFile("notselect_dis.svg",
                [] {
                    return unselected(role("radio.shared.unselected2"), QString(), role("radio.shared.unselected"));
                }),
        svgFile("notselect_down.svg",
                [] { return unselected(palette::accent, "0.1", role("radio.shared.unselected3")); }),
        svgFile("notselect_hov.svg", [] { return unselected(palette::accent, "0.1", palette::accent); }),
        svgFile("notselect_nor.svg",
                [] {
                    return unselected(role("radio.shared.unselected5"), QString(), role("radio.shared.unselected4"));
                }),
        svgFile("select_dis.svg", selectedDisabled),
        svgFile("select_down.svg", selectedPressed),
        svgFile("select_hov.svg", [] { return selected(role("radio.shared.selected"), palette::accentHover); }),
        svgFile("select_nor.svg", [] { return selected(palette::accent, palette::accent); }),
    });

} // namespace

// SwitchButton/Images/SwitchButton: the large labelled switches.
#include "core/artwork.h"
#include "core/palette.h"

using namespace artwork;

namespace {

// A 64 x 32 pill with fully rounded ends (radius 16), a white knob of
// radius 13 on y 15.9, and a white label at baseline y 20 in
// "PingFangSC-Regular, PingFang SC", size 12, normal weight.
Svg bigSwitch(const QString &pill, double knobX, double labelX, const QString &label)
{
    Svg s(64, 32);
    s.add(svg::rect(0, 0, 64, 32, 16).fill(pill));
    s.add(svg::circle(knobX, 15.9, 13).fill(role("switchbutton.bigSwitch")));
    s.add(svg::text(labelX, 20, label)
              .attr("font-family", "PingFangSC-Regular, PingFang SC")
              .attr("font-size", "12")
              .attr("font-weight", "normal")
              .fill(role("switchbutton.bigSwitch")));
    return s;
}

// big_off_nor.svg: #666667, knob at the left (x 15.9), "关" from x 39.
Svg bigOff()
{
    return bigSwitch(palette::glyph, 15.9, 39, QString(QChar(0x5173)));
}

// big_on_nor.svg: #3BCD8D, knob at the right (x 47.9), "开" from x 12.64.
Svg bigOn()
{
    return bigSwitch(role("switchbutton.bigOn.bigSwitch"), 47.9, 12.64, QString(QChar(0x5F00)));
}

// big_*_dis.svg: the picture, the whole at opacity 0.3.
Svg disabled(const Svg &picture)
{
    SvgElement g = svg::group().opacity("0.3");
    for (const SvgElement &e : picture.elements())
        g.add(e);
    Svg s(picture.width(), picture.height());
    s.add(g);
    return s;
}

const Registrar switches(imagesOf("SwitchButton"),
                         {
                             svgFile("big_off_dis.svg", [] { return disabled(bigOff()); }),
                             svgFile("big_off_nor.svg", bigOff),
                             svgFile("big_on_dis.svg", [] { return disabled(bigOn()); }),
                             svgFile("big_on_nor.svg", bigOn),
                         });

} // namespace

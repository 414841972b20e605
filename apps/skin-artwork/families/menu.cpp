// Menu/Images/Menu/checked.svg and Icon/Images/Icon/Expand.svg: the menu's
// check mark and sub-menu arrow. (The other pictures of the Icon directory
// are registered by their own family file.)
#include "core/artwork.h"
#include "core/palette.h"

using namespace artwork;

namespace {

// checked.svg: a #34D14E tick, a stroke about 2 wide with rounded ends, its
// short arm from (5.5, 11.5) down to the corner at (10.3, 16.9), its long
// arm up to (17.7, 8.5), drawn as its filled outline.
Svg menuTick()
{
    Svg s(24, 24);
    s.add(svg::path(svg::strokeOutline({QPointF(5.5, 11.5), QPointF(10.3, 16.9), QPointF(17.7, 8.5)}, 2))
              .fill(palette::success));
    return s;
}

// Expand.svg: a right-pointing #666667 chevron, a line 1 thick with rounded
// ends, arms from (9.6, 7) and (9.6, 17) meeting in a point at (15.5, 12).
Svg expandArrow()
{
    Svg s(24, 24);
    s.add(
        svg::path(svg::strokeOutline({QPointF(9.6, 7), QPointF(15.5, 12), QPointF(9.6, 17)}, 1)).fill(palette::glyph));
    return s;
}

const Registrar menu(imagesOf("Menu"),
                     {
                         svgFile("checked.svg", menuTick),
                     });

const Registrar expand(imagesOf("Icon"),
                       {
                           svgFile("Expand.svg", expandArrow),
                       });

} // namespace

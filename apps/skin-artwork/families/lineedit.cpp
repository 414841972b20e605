// LineEdit/Images/LineEdit: the line edit's glyphs (clear, show/hide
// password, search, status, user) and the raster search field kit.
#include "core/artwork.h"
#include "core/palette.h"

#include <cmath>

using namespace artwork;

namespace {

// ---------------------------------------------------------------- glyphs

// The outline of an X: two bars `width` wide with rounded ends from
// (c - arm, c - arm) to (c + arm, c + arm) and crossing, walked as one
// closed outline so that it can be cut out of a disc.
PathData crossOutline(const QPointF &c, double arm, double width)
{
    const double h = width / 2;
    const double r = std::sqrt(2.0) * h; // inner corner offset along an axis
    const double d = arm;                // end centres at c +- (d, d)
    const QPointF e1 = c + QPointF(d, d), e2 = c + QPointF(-d, d), e3 = c + QPointF(-d, -d), e4 = c + QPointF(d, -d);
    // Offsets perpendicular to the bars, h long.
    const double k = h / std::sqrt(2.0);
    PathData p;
    p.moveTo(c + QPointF(r, 0))
        .lineTo(e4 + QPointF(k, k))
        .capTo(e4 + QPointF(-k, -k), e4, e4 + QPointF(1, -1))
        .lineTo(c + QPointF(0, -r))
        .lineTo(e3 + QPointF(k, -k))
        .capTo(e3 + QPointF(-k, k), e3, e3 + QPointF(-1, -1))
        .lineTo(c + QPointF(-r, 0))
        .lineTo(e2 + QPointF(-k, -k))
        .capTo(e2 + QPointF(k, k), e2, e2 + QPointF(-1, 1))
        .lineTo(c + QPointF(0, r))
        .lineTo(e1 + QPointF(-k, k))
        .capTo(e1 + QPointF(k, -k), e1, e1 + QPointF(1, 1))
        .close();
    return p;
}

// A status or clear disc: radius 7 at (12, 12) with `mark` cut out.
SvgElement discWithHole(const QString &colour, const PathData &mark)
{
    PathData d;
    d.circle(QPointF(12, 12), 7).append(mark);
    return svg::path(d).fill(colour).attr("fill-rule", "evenodd");
}

// The invisible full-canvas rectangle under the status glyphs.
SvgElement emptyGround()
{
    return svg::rect(0, 0, 24, 24).fill(role("lineedit.emptyGround")).opacity("0");
}

// Clear.svg: a #666667 disc with a cross (bars 2 wide, (9, 9) to (15, 15)
// and (15, 9) to (9, 15)) knocked out.
Svg clearGlyph()
{
    Svg s(24, 24);
    s.add(discWithHole(palette::glyph, crossOutline(QPointF(12, 12), 3, 2)));
    return s;
}

// WrongStatus.svg: the same knocked-out cross in a #F5252C disc, over the
// empty ground.
Svg wrongStatus()
{
    Svg s(24, 24);
    s.add(emptyGround());
    s.add(discWithHole(palette::accent, crossOutline(QPointF(12, 12), 3, 2)));
    return s;
}

// RightStatus.svg: a #34D14E disc with a check mark (2 wide, round ends,
// (8, 12) down to (11, 15) and up to (16, 9)) knocked out, over the empty
// ground.
Svg rightStatus()
{
    Svg s(24, 24);
    s.add(emptyGround());
    s.add(discWithHole(palette::success, svg::strokeOutline({QPointF(8, 12), QPointF(11, 15), QPointF(16, 9)}, 2)));
    return s;
}

// Display.svg: an open eye, #666667: an almond outline 1 unit thick spanning
// x 5 to 20 and y 7 to 17.4, and an iris ring (radii 3 and 2) at
// (12.49, 12.2).
Svg displayGlyph()
{
    PathData eye;
    // Outer almond: quadratic arcs peaking at y 7 and 17.4.
    eye.moveTo(QPointF(5, 12.2))
        .quadTo(QPointF(12.5, 1.8), QPointF(20, 12.2))
        .quadTo(QPointF(12.5, 22.6), QPointF(5, 12.2))
        .close();
    // Inner almond, 1 unit inside: peaks at y 8 and 16.4.
    eye.moveTo(QPointF(6.2, 12.2))
        .quadTo(QPointF(12.5, 3.8), QPointF(18.8, 12.2))
        .quadTo(QPointF(12.5, 20.6), QPointF(6.2, 12.2))
        .close();
    eye.circle(QPointF(12.49, 12.2), 3);
    eye.circle(QPointF(12.49, 12.2), 2);
    Svg s(24, 24);
    s.add(svg::path(eye).fill(palette::glyph).attr("fill-rule", "evenodd"));
    return s;
}

// DisplayDisable.svg: a closed eye, #666667: a lid line about 1 thick from
// (5, 9) to (19, 9) sagging to y 12.5 in the middle, and four lashes with
// rounded ends, the outer two slanting outwards to y 12.7, the inner two
// almost vertical to y 15.5.
Svg displayDisableGlyph()
{
    // The lid is the quadratic (5, 9) - (12, 16) - (19, 9), which is 12.5 at
    // its middle; its outline runs half a unit above and below, closed by
    // round ends.
    PathData lid;
    lid.moveTo(QPointF(5, 8.5))
        .quadTo(QPointF(12, 15.5), QPointF(19, 8.5))
        .capTo(QPointF(19, 9.5), QPointF(19, 9), QPointF(19.5, 9))
        .quadTo(QPointF(12, 16.5), QPointF(5, 9.5))
        .capTo(QPointF(5, 8.5), QPointF(5, 9), QPointF(4.5, 9))
        .close();
    auto lidAt = [](double t) { return QPointF(5 + 14 * t, 9 + 14 * t * (1 - t)); };
    Svg s(24, 24);
    s.add(svg::path(lid).fill(palette::glyph));
    s.add(svg::path(svg::strokeOutline({lidAt(0.2), QPointF(6.6, 12.7)}, 1)).fill(palette::glyph));
    s.add(svg::path(svg::strokeOutline({lidAt(0.4), QPointF(10.3, 15.5)}, 1)).fill(palette::glyph));
    s.add(svg::path(svg::strokeOutline({lidAt(0.6), QPointF(13.7, 15.5)}, 1)).fill(palette::glyph));
    s.add(svg::path(svg::strokeOutline({lidAt(0.8), QPointF(17.4, 12.7)}, 1)).fill(palette::glyph));
    return s;
}

// Search.svg (#666667) and Search_dis.svg (#CCCCCC): a magnifier, a ring
// 1 thick with outer radius 6.5 at (11.5, 11.5) and a handle 1 thick from
// the ring's lower right to (19.5, 19.5), with a rounded end.
Svg searchGlyph(const QString &colour)
{
    PathData ring;
    ring.circle(QPointF(11.5, 11.5), 6.5).circle(QPointF(11.5, 11.5), 5.5);
    const double onRing = 11.5 + 6.0 / std::sqrt(2.0); // the middle of the ring at 45 degrees
    Svg s(24, 24);
    s.add(svg::path(ring).fill(colour).attr("fill-rule", "evenodd"));
    s.add(svg::path(svg::strokeOutline({QPointF(onRing, onRing), QPointF(19.5, 19.5)}, 1)).fill(colour));
    return s;
}

// user.svg: a user drawn as a 1-unit #CCCCCC outline without fill: a head
// circle of radius 2.5 at (12, 10), and shoulders, an arch from (7.5, 17.5)
// up to y 12.5 and down to (16.5, 17.5), closed by a straight base (a cubic
// whose control points at y 10.833 put its top at 12.5).
Svg userGlyph()
{
    Svg s(24, 24);
    s.add(svg::circle(12, 10, 2.5).fill("none").stroke(palette::lightGrey, 1));
    s.add(svg::path("M7.5 17.5 C7.5 10.833 16.5 10.833 16.5 17.5 Z")
              .fill("none")
              .stroke(palette::lightGrey, 1)
              .attr("stroke-linejoin", "round"));
    return s;
}

// ---------------------------------------------------------------- raster eye

// Display.png: an open eye in #999999 on 16 x 16: an almond outline about
// 2 px thick spanning x 0 to 15 and y 2 to 13 round a 4 x 4 pupil at x 6 to
// 9, y 6 to 9.
QImage displayEye()
{
    QImage image = canvas(16, 16);
    QPainterPath almond;
    almond.moveTo(0, 8);
    almond.quadTo(8, -4, 16, 8); // top at y 2
    almond.quadTo(8, 20, 0, 8);  // bottom at y 14
    almond.closeSubpath();
    almond.moveTo(2.6, 8);
    almond.quadTo(8, 0, 13.4, 8); // inner top at y 4
    almond.quadTo(8, 16, 2.6, 8); // inner bottom at y 12
    almond.closeSubpath();
    almond.addRoundedRect(QRectF(6, 6, 4, 4), 1, 1); // the pupil
    almond.setFillRule(Qt::OddEvenFill);
    fillPath(image, almond, rgb(role("lineedit.displayEye")));
    return image;
}

// DisplayDisable.png: that eye crossed out by a thin #999999 slash from
// column 2, row 1 to column 13, row 14.
QImage displayEyeCrossed()
{
    QImage image = displayEye();
    QPainterPath slash;
    slash.moveTo(2.5, 1.5);
    slash.lineTo(13.5, 14.5);
    strokePath(image, slash, rgb(role("lineedit.displayEyeCrossed")), 1.1);
    return image;
}

// EditClear.png: on 22 x 21, a 7 x 7 cross of two diagonal strokes about
// 2 px wide in #8F8F8F at x 8 to 14, y 7 to 13.
QImage editClear()
{
    QImage image = canvas(22, 21);
    QPainterPath cross;
    cross.moveTo(9, 8);
    cross.lineTo(14, 13);
    cross.moveTo(14, 8);
    cross.lineTo(9, 13);
    strokePath(image, cross, rgb(role("lineedit.editClear")), 1.8);
    return image;
}

// ---------------------------------------------------------------- raster search button

// The 25 x 23 search buttons: edges, a vertical face gradient and a
// magnifier (ring at the upper right, handle towards the lower left) whose
// colour runs from top to bottom.
struct SearchButtonLook
{
    Paint top, bottom, left, right;
    QColor faceTop, faceBottom;
    Relief relief = Relief::Raised;
    QColor glassTop, glassBottom;
};

QImage searchButton(const SearchButtonLook &l)
{
    QImage image = canvas(25, 23);
    for (int y = 1; y <= 21; ++y)
        hline(image, 1, 23, y, bevelRamp(l.relief, l.faceTop, l.faceBottom, 1, 21, y));
    for (int x = 0; x <= 24; ++x) {
        put(image, x, 0, l.top(x, 0));
        put(image, x, 22, l.bottom(x, 22));
    }
    for (int y = 1; y <= 21; ++y) {
        put(image, 0, y, l.left(0, y));
        put(image, 24, y, l.right(24, y));
    }
    const Paint glass = vertical(l.glassTop, l.glassBottom, 5, 17);
    QPainterPath ring;
    ring.addEllipse(QPointF(13.5, 9.5), 4.3, 4.3);
    ring.addEllipse(QPointF(13.5, 9.5), 2.8, 2.8);
    ring.setFillRule(Qt::OddEvenFill);
    fillPath(image, ring, glass);
    QPainterPath handle;
    handle.moveTo(10.4, 12.6);
    handle.lineTo(7, 16);
    fillPath(image, strokeOf(handle, 2), glass);
    return image;
}

// Search.png: top edge #838383 and bottom edge #9C9C9C at 47 %, left edge
// #BFBFBF to #CACACA, right edge #969696 to #B7B7B7 at 43 %; face #F1F1F1 to
// #DFDFDF; magnifier #787878 to #8F8F8F.
SearchButtonLook searchLook()
{
    SearchButtonLook l;
    l.top = solid(rgb(role("lineedit.searchLook.top"), 47));
    l.bottom = solid(rgb(role("lineedit.searchLook.bottom"), 47));
    l.left = vertical(rgb(role("lineedit.searchLook.left2")), rgb(role("lineedit.searchLook.left")), 1, 21);
    l.right = [](int, int y) {
        return withOpacity(
            ramp(rgb(role("lineedit.searchLook.right2")), rgb(role("lineedit.searchLook.right")), 1, 21, y), 43);
    };
    l.faceTop = rgb(role("lineedit.searchLook.faceTop"));
    l.faceBottom = rgb(role("lineedit.searchLook.faceBottom"));
    l.glassTop = rgb(role("lineedit.searchLook.glassTop"));
    l.glassBottom = rgb(role("lineedit.searchLook.glassBottom"));
    return l;
}

QImage searchButtonNormal()
{
    return searchButton(searchLook());
}

// SearchDis.png: the same button with a light magnifier, #B9B9B9 to #CECECE.
QImage searchButtonDisabled()
{
    SearchButtonLook l = searchLook();
    l.glassTop = rgb(role("lineedit.searchButtonDisabled.glassTop"));
    l.glassBottom = rgb(role("lineedit.searchButtonDisabled.glassBottom"));
    return searchButton(l);
}

// SearchHover.png (opaque): border #DA8080 along the top, #E58B8B to #D17272
// down the left, #D37E7E to #BF6565 down the right, #C66767 along the
// bottom; face #FCF2F2 to #F2E0E0; magnifier #9E2B2B to #B03030.
QImage searchButtonHover()
{
    SearchButtonLook l;
    l.top = solid(rgb(role("lineedit.searchButtonHover.top")));
    l.bottom = solid(rgb(role("lineedit.searchButtonHover.bottom")));
    l.left = vertical(rgb(role("lineedit.searchButtonHover.left2")), rgb(role("lineedit.searchButtonHover.left")), 1,
                      21);
    l.right = vertical(rgb(role("lineedit.searchButtonHover.right2")), rgb(role("lineedit.searchButtonHover.right")), 1,
                       21);
    l.faceTop = rgb(role("lineedit.searchButtonHover.faceTop"));
    l.faceBottom = rgb(role("lineedit.searchButtonHover.faceBottom"));
    l.glassTop = rgb(role("lineedit.searchButtonHover.glassTop"));
    l.glassBottom = rgb(role("lineedit.searchButtonHover.glassBottom"));
    return searchButton(l);
}

// SearchSelected.png (opaque): top edge #898989 to #8F8F8F, side edges
// #A1A1A1 to #C3C3C3, face #B4B4B4 to #DBDBDB; magnifier #991515 to #A61717.
QImage searchButtonSelected()
{
    SearchButtonLook l;
    l.top = [](int x, int) {
        return ramp(rgb(role("lineedit.searchButtonSelected.top2")), rgb(role("lineedit.searchButtonSelected.top")), 0,
                    24, x);
    };
    l.bottom = solid(rgb(role("lineedit.searchButtonSelected.bottom")));
    l.left = vertical(rgb(role("lineedit.searchButtonSelected.left2")), rgb(role("lineedit.searchButtonSelected.left")),
                      1, 21);
    l.right = l.left;
    l.faceTop = rgb(role("lineedit.searchButtonSelected.faceTop"));
    l.faceBottom = rgb(role("lineedit.searchButtonSelected.faceBottom"));
    l.relief = Relief::Pressed;
    l.glassTop = rgb(role("lineedit.searchButtonSelected.glassTop"));
    l.glassBottom = rgb(role("lineedit.searchButtonSelected.glassBottom"));
    return searchButton(l);
}

// ---------------------------------------------------------------- raster search field

// The 160 x 25 search field frames: the border runs on rows 1 to 23 and
// columns 1 to 158; the ring outside it carries the faint white line or the
// red glow.
const QRect fieldBorder(1, 1, 158, 23);

Paint nearWhiteFace()
{
    return [](int, int y) {
        return y <= 12 ? rgb(role("lineedit.nearWhiteFace2"), 99) : rgb(role("lineedit.nearWhiteFace"), 99);
    };
}

// SearchEdit.png: faint white outer line (#FCFCFC at 12 %), grey border at
// 62 % (#A3A3A3 along the top, #BCBCBC along the bottom), near-white face
// with a #F4F4F4 to #F6F6F6 rim.
QImage searchEdit()
{
    QImage image = canvas(160, 25);
    FieldLook look;
    look.outside = solid(rgb(role("lineedit.searchEdit.outside"), 12));
    look.border = [](int, int y) {
        return withOpacity(ramp(rgb(role("lineedit.searchEdit2")), rgb(role("lineedit.searchEdit")), 1, 23, y), 62);
    };
    look.rims << [](int, int y) {
        return withOpacity(ramp(rgb(role("lineedit.searchEdit4")), rgb(role("lineedit.searchEdit3")), 2, 22, y), 99);
    };
    look.face = nearWhiteFace();
    fieldFrame(image, fieldBorder, 2, look);
    return image;
}

// SearchEditDisable.png: border #B4B4B4 to #C8C8C8 at 48 %, face #EFEFEF to
// #ECECEC at 56 % inside a #E7E7E7 rim, and the faint white outer line.
QImage searchEditDisabled()
{
    QImage image = canvas(160, 25);
    FieldLook look;
    look.outside = solid(rgb(role("lineedit.searchEditDisabled.outside"), 12));
    look.border = [](int, int y) {
        return withOpacity(
            ramp(rgb(role("lineedit.searchEditDisabled2")), rgb(role("lineedit.searchEditDisabled")), 1, 23, y), 48);
    };
    look.rims << [](int, int) { return rgb(role("lineedit.searchEditDisabled3"), 56); };
    look.face = [](int, int y) {
        return withOpacity(ramp(rgb(role("lineedit.searchEditDisabled.face2")),
                                rgb(role("lineedit.searchEditDisabled.face")), 3, 21, y),
                           56);
    };
    fieldFrame(image, fieldBorder, 2, look);
    return image;
}

// The red search fields: a border from `top` to `bottom` at `opacity`, the
// #DA6057 glow at 23 % outside, pink rims, the near-white face.
QImage redSearchEdit(const QColor &top, const QColor &bottom, double opacity, const QList<Paint> &rims)
{
    QImage image = canvas(160, 25);
    FieldLook look;
    look.outside = solid(rgb(palette::redFieldGlow, 23));
    look.border = [=](int, int y) { return withOpacity(ramp(top, bottom, 1, 23, y), opacity); };
    look.rims = rims;
    look.face = nearWhiteFace();
    fieldFrame(image, fieldBorder, 2, look);
    return image;
}

// SearchEditHover.png: red border at 60 %, #DB3C3C to #B91111; pink rims
// #EFD9D9, then #F7EFEF.
QImage searchEditHover()
{
    return redSearchEdit(rgb(palette::redFieldBorderTop), rgb(palette::accentEdgeDark), 60,
                         QList<Paint>() << solid(rgb(palette::redFieldRimOuter))
                                        << solid(rgb(palette::redFieldRimInner)));
}

// SearchEditSelected.png: red border at 73 %, #BC1414 along the top,
// #DE3F3F along the bottom; rim #D9A0A0 along the top, #DDA9A9 at the sides.
QImage searchEditSelected()
{
    const Paint rim = [](int, int y) {
        return y == fieldBorder.top() + 1 ? rgb(palette::redFieldPressedRimTop) : rgb(palette::redFieldPressedRim);
    };
    return redSearchEdit(rgb(palette::redFieldPressedBorderTop), rgb(palette::accentEdgeLight), 73,
                         QList<Paint>() << rim);
}

const Registrar lineEdits(imagesOf("LineEdit"),
                          {
                              svgFile("Clear.svg", clearGlyph),
                              png("Display.png", displayEye),
                              svgFile("Display.svg", displayGlyph),
                              png("DisplayDisable.png", displayEyeCrossed),
                              svgFile("DisplayDisable.svg", displayDisableGlyph),
                              png("EditClear.png", editClear),
                              svgFile("RightStatus.svg", rightStatus),
                              png("Search.png", searchButtonNormal),
                              svgFile("Search.svg", [] { return searchGlyph(palette::glyph); }),
                              png("SearchDis.png", searchButtonDisabled),
                              png("SearchEdit.png", searchEdit),
                              png("SearchEditDisable.png", searchEditDisabled),
                              png("SearchEditHover.png", searchEditHover),
                              png("SearchEditSelected.png", searchEditSelected),
                              png("SearchHover.png", searchButtonHover, PngFormat::rgb()),
                              png("SearchSelected.png", searchButtonSelected, PngFormat::rgb()),
                              svgFile("Search_dis.svg", [] { return searchGlyph(palette::lightGrey); }),
                              svgFile("WrongStatus.svg", wrongStatus),
                              svgFile("user.svg", userGlyph),
                          });

} // namespace

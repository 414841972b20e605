// ComboBox/Images/ComboBox: the drop-down glyphs of the combo boxes and
// date edits, and the raster combo box kit drawn by the host.
#include "core/artwork.h"
#include "core/palette.h"

using namespace artwork;

namespace {

// ---------------------------------------------------------------- glyphs

// down_arrow.svg (#666667) and down_arrow_dis.svg (#CCCCCC): a down-pointing
// triangle with rounded corners, flat top edge at y 10 from x 8 to 16, tip
// at (12, 14.5).
Svg downArrow(const QString &colour)
{
    Svg s(24, 24);
    s.add(svg::path(svg::roundedPolygon({QPointF(8, 10), QPointF(16, 10), QPointF(12, 14.5)}, 1)).fill(colour));
    return s;
}

// pathBtn_nor.svg (#666667) and pathBtn_dis.svg (#CCCCCC): an ellipsis of
// three rings, outer radius 1.5 with a hole of radius 0.5, at x 6.5, 12.5
// and 18.5 on y 11.5.
Svg pathButton(const QString &colour)
{
    PathData rings;
    for (double x : {6.5, 12.5, 18.5}) {
        rings.circle(QPointF(x, 11.5), 1.5);
        rings.circle(QPointF(x, 11.5), 0.5);
    }
    Svg s(24, 24);
    s.add(svg::path(rings).fill(colour).attr("fill-rule", "evenodd"));
    return s;
}

// Calendar.svg (#666667) and Calendar_dis.svg (#CCCCCC): a page outline
// 14 x 13 (x 5 to 19, y 6 to 19) drawn 1 unit wide with corners of radius 1,
// broken in its top edge by 1-unit gaps on either side of two binder posts
// (x 8 to 9 and 15 to 16, y 5 to 8, rounded ends); a bar at y 10 to 11 under
// the empty header band; nine rounded 2 x 1 dashes in rows y 12, 14, 16 and
// columns x 8, 11, 14.
Svg calendarGlyph(const QString &colour)
{
    // The page outline as one closed band, walked round its outside and
    // back round its inside, with the top edge left open at the posts.
    PathData page;
    page.moveTo(QPointF(7, 6))
        .lineTo(QPointF(7, 7))
        .lineTo(QPointF(6, 7))
        .lineTo(QPointF(6, 18))
        .lineTo(QPointF(18, 18))
        .lineTo(QPointF(18, 7))
        .lineTo(QPointF(17, 7))
        .lineTo(QPointF(17, 6))
        .lineTo(QPointF(18, 6))
        .quadTo(QPointF(19, 6), QPointF(19, 7))
        .lineTo(QPointF(19, 18))
        .quadTo(QPointF(19, 19), QPointF(18, 19))
        .lineTo(QPointF(6, 19))
        .quadTo(QPointF(5, 19), QPointF(5, 18))
        .lineTo(QPointF(5, 7))
        .quadTo(QPointF(5, 6), QPointF(6, 6))
        .close();
    // Middle piece of the top edge, between the two gaps beside the posts.
    PathData topMiddle;
    topMiddle.moveTo(QPointF(10, 6)).lineTo(QPointF(14, 6)).lineTo(QPointF(14, 7)).lineTo(QPointF(10, 7)).close();

    Svg s(24, 24);
    s.add(svg::path(page).fill(colour));
    s.add(svg::path(topMiddle).fill(colour));
    s.add(svg::rect(6, 10, 12, 1).fill(colour));    // bar under the header
    s.add(svg::rect(8, 5, 1, 3, 0.5).fill(colour)); // binder posts
    s.add(svg::rect(15, 5, 1, 3, 0.5).fill(colour));
    for (double y : {12, 14, 16})
        for (double x : {8, 11, 14})
            s.add(svg::rect(x, y, 2, 1, 0.5).fill(colour)); // day dashes
    return s;
}

// ---------------------------------------------------------------- raster kit

// ComboBoxPathBtnNormal.png (#525252) and ComboBoxPathBtnDis.png (#999999
// to #9D9D9D): three 2 x 2 dots on rows 8 and 9 at x 3-4, 7-8 and 11-12,
// with faint anti-aliased edges.
QImage pathButtonDots(const QColor &upper, const QColor &lower)
{
    QImage image = canvas(17, 20);
    for (int x : {3, 7, 11}) {
        const QColor edge = withOpacity(upper, 18);
        hline(image, x, x + 1, 7, edge); // soft edge above
        hline(image, x, x + 1, 10, withOpacity(lower, 18));
        vline(image, x - 1, 8, 9, edge); // and beside
        vline(image, x + 2, 8, 9, edge);
        hline(image, x, x + 1, 8, upper);
        hline(image, x, x + 1, 9, lower);
    }
    return image;
}

// Combox.png, ComboxHover.png, ComboxSelected.png: a 208 x 25 field frame;
// the border runs on rows 1 to 23 and columns 1 to 206, the outer pixels
// are transparent or carry a glow or highlight.
const QRect comboBorder(1, 1, 206, 23);

// Combox.png: grey border at 62 % (#A3A3A3 along the top, #A1A1A1 to #BCBCBC
// down the sides, #BCBCBC along the bottom), near-white face at 99 %
// (#FBFBFB upper half, #FAFAFA lower) inside a #F4F4F4 to #F6F6F6 rim, and a
// faint white line at 19 % under the bottom edge.
QImage combox()
{
    QImage image = canvas(208, 25);
    FieldLook look;
    look.outside = [](int x, int y) {
        return (y == 24 && x >= 2 && x <= 205) ? rgb(role("combobox.combox"), 19) : QColor(Qt::transparent);
    };
    look.border = [](int, int y) {
        if (y <= 1)
            return rgb(role("combobox.combox2"), 62);
        if (y >= 23)
            return rgb(role("combobox.combox3"), 62);
        return withOpacity(ramp(rgb(role("combobox.combox4")), rgb(role("combobox.combox3")), 2, 22, y), 62);
    };
    look.rims << [](int, int y) {
        return withOpacity(ramp(rgb(role("combobox.combox6")), rgb(role("combobox.combox5")), 2, 22, y), 99);
    };
    look.face = [](int, int y) {
        return y <= 12 ? rgb(role("combobox.combox8"), 99) : rgb(role("combobox.combox7"), 99);
    };
    fieldFrame(image, comboBorder, 2, look);
    return image;
}

// The red frames: a border from `top` to `bottom` at `opacity`, a faint
// #DA6057 glow at 23 % round the outside, and pink rims inside the face.
QImage redCombox(const QColor &top, const QColor &bottom, double opacity, const QList<Paint> &rims)
{
    QImage image = canvas(208, 25);
    FieldLook look;
    look.outside = solid(rgb(palette::redFieldGlow, 23));
    look.border = [=](int, int y) { return withOpacity(ramp(top, bottom, 1, 23, y), opacity); };
    look.rims = rims;
    look.face = [](int, int y) {
        return y <= 12 ? rgb(role("combobox.redCombox2"), 99) : rgb(role("combobox.redCombox"), 99);
    };
    fieldFrame(image, comboBorder, 2, look);
    return image;
}

// ComboxHover.png: red border at 60 %, #DB3C3C along the top darkening to
// #B91111 along the bottom; pink rims #EFD9D9, then #F7EFEF.
QImage comboxHover()
{
    return redCombox(rgb(palette::redFieldBorderTop), rgb(palette::accentEdgeDark), 60,
                     QList<Paint>() << solid(rgb(palette::redFieldRimOuter)) << solid(rgb(palette::redFieldRimInner)));
}

// ComboxSelected.png: red border at 73 %, #BC1414 along the top, #DE3F3F
// along the bottom; deeper pink rim, #D9A0A0 along the top, #DDA9A9 at the
// sides.
QImage comboxSelected()
{
    const QRect b = comboBorder;
    const Paint rim = [b](int, int y) {
        return y == b.top() + 1 ? rgb(palette::redFieldPressedRimTop) : rgb(palette::redFieldPressedRim);
    };
    return redCombox(rgb(palette::redFieldPressedBorderTop), rgb(palette::accentEdgeLight), 73, QList<Paint>() << rim);
}

// DateBox.png and DateBoxDis.png: a small calendar page with a red top band
// pierced by two binder rings, ruled page, dark bottom edge, and a round
// clock face over its lower right with a red and a blue hand.
struct DateBoxColours
{
    QColor bandEdge, bandTop, bandBottom, ring, page, rule, pageSide, pageBottom;
    QColor clockRim, clockTop, clockBottom, hourHand, minuteHand;
};

QImage dateBox(const DateBoxColours &c)
{
    QImage image = canvas(16, 16);
    // The page: x 1 to 12, y 2 to 13.
    fill(image, 1, 2, 12, 13, c.page);
    vline(image, 1, 6, 13, c.pageSide);
    vline(image, 12, 6, 13, c.pageSide);
    hline(image, 1, 12, 13, c.pageBottom); // dark bottom edge
    for (int y : {8, 10, 12})
        hline(image, 2, 11, y, c.rule); // ruled lines
    // The red band, y 2 to 5, framed by its edge colour.
    fill(image, 1, 2, 12, 5, c.bandEdge);
    for (int y = 3; y <= 4; ++y)
        hline(image, 2, 11, y, ramp(c.bandTop, c.bandBottom, 3, 4, y));
    // Two binder rings piercing the band.
    for (int x : {4, 9}) {
        vline(image, x, 1, 3, c.ring);
        put(image, x, 4, withOpacity(c.ring, 50));
    }
    // The clock face over the lower right, centred on (11.5, 11.5).
    fillPath(image, ellipse(QPointF(11.5, 11.5), 4.2, 4.2), c.clockRim);
    fillPath(image, ellipse(QPointF(11.5, 11.5), 3.3, 3.3), vertical(c.clockTop, c.clockBottom, 8, 15));
    vline(image, 11, 9, 11, c.hourHand);    // vertical red hand
    hline(image, 12, 13, 11, c.minuteHand); // short horizontal blue hand
    return image;
}

DateBoxColours dateBoxColours()
{
    DateBoxColours c;
    c.bandEdge = rgb(role("combobox.dateBoxColours.bandEdge"));
    c.bandTop = rgb(role("combobox.dateBoxColours.bandTop"));
    c.bandBottom = rgb(role("combobox.dateBoxColours.bandBottom"));
    c.ring = rgb(role("combobox.dateBoxColours.ring"));
    c.page = rgb(role("combobox.dateBoxColours.page"));
    c.rule = rgb(role("combobox.dateBoxColours.rule"));
    c.pageSide = rgb(role("combobox.dateBoxColours.pageSide"));
    c.pageBottom = rgb(role("combobox.dateBoxColours.pageBottom"));
    c.clockRim = rgb(role("combobox.dateBoxColours.clockRim"));
    c.clockTop = rgb(role("combobox.dateBoxColours.clockTop"));
    c.clockBottom = rgb(role("combobox.dateBoxColours.clockBottom"));
    c.hourHand = rgb(palette::clockHand);
    c.minuteHand = rgb(role("combobox.dateBoxColours.minuteHand"));
    return c;
}

QImage dateBoxNormal()
{
    return dateBox(dateBoxColours());
}

// DateBoxDis.png: the same picture in greys at 60 %.
QImage dateBoxDisabled()
{
    return atOpacity(greyed(dateBoxNormal()), 60);
}

// DownArrow.png (#4E4D4D) and DownArrowDisable.png (#BAB8B8): a 7 x 5
// down-pointing chevron whose two 45-degree strokes are about 1.7 px thick,
// meeting at the bottom centre.
QImage downChevron(const QColor &colour)
{
    QImage image = canvas(7, 5);
    fillPath(image,
             polygon({QPointF(0, 1.2), QPointF(1.2, 0), QPointF(3.5, 2.3), QPointF(5.8, 0), QPointF(7, 1.2),
                      QPointF(3.5, 4.7)}),
             colour);
    return image;
}

// ScheduleBox.png and ScheduleBoxDis.png: a grey panel on rows 1 to 18 with
// rounded corners, clock ticks round a short red hand at the top centre,
// and a document sheet with a folded corner over the lower right quarter.
struct ScheduleColours
{
    QColor borderTop, borderBottom, faceTop, faceBottom, tick, hand;
    QColor sheet, textLine, outlineTop, outlineBottom;
};

QImage scheduleBox(const ScheduleColours &c)
{
    QImage image = canvas(17, 20);
    roundedBox(image, QRectF(0, 1, 17, 18), 2, 1, vertical(c.borderTop, c.borderBottom, 1, 18),
               bevel(Relief::Raised, c.faceTop, c.faceBottom, 2, 17));
    // Clock ticks round the centre (8, 7), and the hand pointing up.
    for (const QPoint &t : {QPoint(8, 3), QPoint(12, 7), QPoint(4, 7), QPoint(8, 11), QPoint(5, 4), QPoint(11, 4),
                            QPoint(5, 10), QPoint(11, 10)})
        put(image, t.x(), t.y(), c.tick);
    vline(image, 8, 5, 7, c.hand);
    // The sheet: x 9 to 15, y 10 to 17, its top right corner folded.
    const Paint outline = vertical(c.outlineTop, c.outlineBottom, 10, 17);
    fill(image, 10, 11, 14, 16, c.sheet);
    for (int x = 9; x <= 13; ++x)
        put(image, x, 10, outline(x, 10)); // top edge up to the fold
    for (int y = 10; y <= 17; ++y)
        put(image, 9, y, outline(9, y)); // left edge
    for (int x = 9; x <= 15; ++x)
        put(image, x, 17, outline(x, 17)); // bottom edge
    for (int y = 12; y <= 17; ++y)
        put(image, 15, y, outline(15, y)); // right edge below the fold
    put(image, 14, 11, outline(14, 11));   // the fold's diagonal
    put(image, 13, 11, outline(13, 11));
    put(image, 14, 12, outline(14, 12));
    for (int y : {13, 15})
        hline(image, 11, 13, y, c.textLine); // text lines
    return image;
}

QImage scheduleBoxNormal()
{
    ScheduleColours c;
    c.borderTop = rgb(role("combobox.scheduleBoxNormal.borderTop"));
    c.borderBottom = rgb(role("combobox.scheduleBoxNormal.borderBottom"));
    c.faceTop = rgb(palette::raisedFaceTop);
    c.faceBottom = rgb(palette::raisedFaceBottom);
    c.tick = rgb(role("combobox.scheduleBoxNormal.tick"));
    c.hand = rgb(palette::clockHand);
    c.sheet = rgb(role("combobox.scheduleBoxNormal.sheet"));
    c.textLine = rgb(role("combobox.scheduleBoxNormal.textLine"));
    c.outlineTop = rgb(role("combobox.scheduleBoxNormal.outlineTop"));
    c.outlineBottom = rgb(role("combobox.scheduleBoxNormal.outlineBottom"));
    return scheduleBox(c);
}

// ScheduleBoxDis.png: the same icon in greys only (face #E2E2E2, lines
// #BEBEBE to #A1A1A1).
QImage scheduleBoxDisabled()
{
    ScheduleColours c;
    c.borderTop = rgb(role("combobox.scheduleBoxDisabled.borderTop"));
    c.borderBottom = rgb(role("combobox.scheduleBoxDisabled.borderBottom"));
    c.faceTop = rgb(role("combobox.scheduleBoxDisabled.faceTop"));
    c.faceBottom = rgb(role("combobox.scheduleBoxDisabled.faceBottom"));
    c.tick = rgb(role("combobox.scheduleBoxDisabled.tick"));
    c.hand = rgb(role("combobox.scheduleBoxDisabled.hand"));
    c.sheet = rgb(role("combobox.scheduleBoxDisabled.sheet"));
    c.textLine = rgb(role("combobox.scheduleBoxDisabled.textLine"));
    c.outlineTop = rgb(role("combobox.scheduleBoxDisabled.outlineTop"));
    c.outlineBottom = rgb(role("combobox.scheduleBoxDisabled.outlineBottom"));
    return scheduleBox(c);
}

const Registrar
    comboBoxes(imagesOf("ComboBox"),
               {
                   svgFile("Calendar.svg", [] { return calendarGlyph(palette::glyph); }),
                   svgFile("Calendar_dis.svg", [] { return calendarGlyph(palette::lightGrey); }),
                   png("ComboBoxPathBtnDis.png",
                       [] {
                           return pathButtonDots(rgb(role("combobox.shared.pathButtonDots2")),
                                                 rgb(role("combobox.shared.pathButtonDots")));
                       }),
                   png("ComboBoxPathBtnNormal.png",
                       [] {
                           return pathButtonDots(rgb(role("combobox.shared.pathButtonDots3")),
                                                 rgb(role("combobox.shared.pathButtonDots3")));
                       }),
                   png("Combox.png", combox),
                   png("ComboxHover.png", comboxHover),
                   png("ComboxSelected.png", comboxSelected),
                   png("DateBox.png", dateBoxNormal),
                   png("DateBoxDis.png", dateBoxDisabled),
                   png("DownArrow.png", [] { return downChevron(rgb(role("combobox.shared.downChevron"))); }),
                   png("DownArrowDisable.png", [] { return downChevron(rgb(role("combobox.shared.downChevron2"))); }),
                   png("HeaderArrowDown.png", headerArrowDown),
                   png("ScheduleBox.png", scheduleBoxNormal),
                   png("ScheduleBoxDis.png", scheduleBoxDisabled),
                   svgFile("down_arrow.svg", [] { return downArrow(palette::glyph); }),
                   svgFile("down_arrow_dis.svg", [] { return downArrow(palette::lightGrey); }),
                   svgFile("pathBtn_dis.svg", [] { return pathButton(palette::lightGrey); }),
                   svgFile("pathBtn_nor.svg", [] { return pathButton(palette::glyph); }),
               });

} // namespace

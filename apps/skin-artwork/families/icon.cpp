// Icon/Images/Icon: the small 16 x 16 action icons the host draws (add,
// copy, delete, delete plan, e-mail, preview, remove). Expand.svg of the
// same directory is registered with the menu's pictures.
#include "core/artwork.h"
#include "core/palette.h"

#include <cmath>

using namespace artwork;

namespace {

// Add.png: a solid #6EBE56 plus with square ends and hard edges, a bar on
// columns 6 to 9 from row 2 to 13 crossing a bar on rows 6 to 9 from
// column 2 to 13.
QImage addIcon()
{
    QImage image = canvas(16, 16);
    const QColor green = rgb(role("icon.addIcon.green"));
    fill(image, 6, 2, 9, 13, green);
    fill(image, 2, 6, 13, 9, green);
    return image;
}

// A document page outlined in #477EB2 (inclusive box), its face in `face`,
// its top right corner folded down as a 3 px flap in `flap`, and, when
// `lines` is set, lines of text in #8AB2D4.
void page(QImage &image, int x0, int y0, int x1, int y1, const QColor &face, const QColor &flap, bool lines)
{
    const QColor outline = rgb(role("icon.page.outline"));
    const int fold = 3, cornerX = x1 - fold;
    fill(image, x0, y0, x1, y1, outline);
    fill(image, x0 + 1, y0 + 1, x1 - 1, y1 - 1, face);
    for (int k = 0; k <= fold; ++k) {
        hline(image, cornerX + k + 1, x1, y0 + k, Qt::transparent); // cut away above the fold
        put(image, cornerX + k, y0 + k, outline);                   // the folded edge
    }
    vline(image, cornerX, y0, y0 + fold, outline); // the flap's edges
    hline(image, cornerX, x1, y0 + fold, outline);
    for (int k = 1; k < fold; ++k)
        hline(image, cornerX + 1, cornerX + k - 1, y0 + k, flap);
    if (lines)
        for (int y = y0 + fold + 3; y <= y1 - 2; y += 2)
            hline(image, x0 + 2, x1 - 2, y, rgb(role("icon.page")));
}

// Copy.png: two overlapping pages, a darker #91B6DA one behind at the upper
// left (columns 2 to 10, rows 0 to 11) and a light #C9E2F0 one in front at
// the lower right (columns 6 to 14, rows 4 to 15), outlined in #477EB2.
QImage copyIcon()
{
    QImage image = canvas(16, 16);
    page(image, 2, 0, 10, 11, rgb(palette::iconBlueEdge), rgb(palette::iconBlueFill), false);
    page(image, 6, 4, 14, 15, rgb(palette::iconBlueFill), rgb(palette::iconBlueEdge), true);
    return image;
}

// A diagonal cross of two bars, each `thickness` wide across, filling the
// square (x0, y0) to (x1, y1) in pixel coordinates with flat ends.
QPainterPath diagonalCross(double x0, double y0, double x1, double y1, double thickness)
{
    const double d = thickness / 1.41421356237; // the bar's reach along each axis
    QPainterPath falling = polygon({QPointF(x0, y0), QPointF(x0 + d, y0), QPointF(x1, y1 - d), QPointF(x1, y1),
                                    QPointF(x1 - d, y1), QPointF(x0, y0 + d)});
    QPainterPath rising = polygon({QPointF(x1, y0), QPointF(x1, y0 + d), QPointF(x0 + d, y1), QPointF(x0, y1),
                                   QPointF(x0, y1 - d), QPointF(x1 - d, y0)});
    return falling.united(rising);
}

// Delete.png: a bold #DA4236 cross, bars 4 px thick with anti-aliased
// edges, from (2, 2) to (13, 13).
QImage deleteIcon()
{
    QImage image = canvas(16, 16);
    fillPath(image, diagonalCross(2, 2, 14, 14, 4), rgb(role("icon.deleteIcon.diagonalCross")));
    return image;
}

// DeletePlan.png: a smaller glossy cross (columns 2 to 12, rows 3 to 13),
// bars about 3.4 px thick: light #FC6D6D shading to #F75F5F in the middle,
// a darker edge from #B73232 to #8E2727 along the arms. Where the arms
// meet, the light face reaches out nearly to the corners between them (a
// diamond over the crossing), so the four inner corners keep only a soft
// edge instead of dark seams inside the cross.
QImage deletePlanIcon()
{
    QImage image = canvas(16, 16);
    const double thickness = 3.4;
    const QPainterPath outer = diagonalCross(2, 3, 13, 14, thickness);
    const QPointF centre(7.5, 8.5);
    const double corner = thickness / std::sqrt(2.0) - 0.3; // 0.3 short of an inner corner
    const QPainterPath crossing = polygon({centre + QPointF(0, -corner), centre + QPointF(corner, 0),
                                           centre + QPointF(0, corner), centre + QPointF(-corner, 0)});
    const QPainterPath inner = diagonalCross(2.7, 3.7, 12.3, 13.3, 1.6).united(crossing);
    framedShape(image, outer, inner,
                vertical(rgb(role("icon.deletePlanIcon2")), rgb(role("icon.deletePlanIcon")), 3, 13),
                vertical(rgb(role("icon.deletePlanIcon4")), rgb(role("icon.deletePlanIcon3")), 3, 13));
    return image;
}

// Email.png: a grey envelope from the front on rows 2 to 14 (columns 1 to
// 14): a #B5B4B4 outline turning #AFAFAF at the bottom, a light face
// shading #FDFDFD, #F2F2F2 and #E4E4E4, the flap's folds meeting in the
// middle and two lower folds running to the bottom corners.
QImage emailIcon()
{
    QImage image = canvas(16, 16);
    for (int y = 2; y <= 14; ++y) {
        const QColor edge = y >= 13 ? rgb(role("icon.emailIcon")) : rgb(palette::iconPageEdge);
        hline(image, 1, 14, y, edge);
        if (y > 2 && y < 14) {
            const QColor face = y <= 8 ? ramp(rgb(role("icon.emailIcon3")), rgb(role("icon.emailIcon2")), 3, 8, y)
                                       : ramp(rgb(role("icon.emailIcon2")), rgb(role("icon.emailIcon4")), 8, 13, y);
            hline(image, 2, 13, y, face);
        }
    }
    const QColor fold = rgb(palette::iconPageEdge);
    QPainterPath flap;
    flap.moveTo(2, 3.5);
    flap.lineTo(8, 8.5);
    flap.lineTo(14, 3.5);
    strokePath(image, flap, fold, 1);
    QPainterPath lower;
    lower.moveTo(2.5, 13.5);
    lower.lineTo(6.5, 9);
    lower.moveTo(13.5, 13.5);
    lower.lineTo(9.5, 9);
    strokePath(image, lower, rgb(role("icon.emailIcon5")), 1);
    return image;
}

// Preview.png: a glossy green disc filling columns and rows 1 to 14,
// #ADD997 at the top shading to #76BC50 at the bottom, with a #FFFEFE play
// triangle pointing right in its middle.
QImage previewIcon()
{
    QImage image = canvas(16, 16);
    fillPath(image, ellipse(QPointF(8, 8), 7, 7),
             vertical(rgb(role("icon.previewIcon.ellipse2")), rgb(role("icon.previewIcon.ellipse")), 1, 14));
    fillPath(image, polygon({QPointF(6, 4.5), QPointF(11.5, 8), QPointF(6, 11.5)}),
             rgb(role("icon.previewIcon.polygon")));
    return image;
}

// Remove.png: a red-orange waste bin on columns 1 to 13, rows 1 to 15,
// edged in dark #9F331B: a handle (rows 1 and 2), a lid as wide as the
// icon (rows 3 to 5, a #F27559 band), a body below it (columns 2 to 12,
// rows 6 to 15) shading from #F27559 at the left through #CE5136 to
// #C4391A, with three vertical #9F331B slots.
QImage removeIcon()
{
    QImage image = canvas(16, 16);
    const QColor edge = rgb(role("icon.removeIcon.edge"));
    const QColor light = rgb(role("icon.removeIcon.light")), middle = rgb(role("icon.removeIcon.middle")),
                 dark = rgb(role("icon.removeIcon.dark"));
    // Handle.
    hline(image, 5, 9, 1, edge);
    put(image, 5, 2, edge);
    put(image, 9, 2, edge);
    hline(image, 6, 8, 2, light);
    // Lid.
    fill(image, 1, 3, 13, 5, edge);
    hline(image, 2, 12, 4, light);
    // Body.
    const int left = 2, right = 12;
    fill(image, left, 6, right, 15, edge);
    for (int x = left + 1; x <= right - 1; ++x) {
        const double t = double(x - (left + 1)) / double(right - 1 - (left + 1));
        vline(image, x, 6, 14, t < 0.5 ? mix(light, middle, t * 2) : mix(middle, dark, t * 2 - 1));
    }
    for (int x : {5, 7, 9})
        vline(image, x, 8, 13, edge);
    return image;
}

const Registrar icons(imagesOf("Icon"),
                      {
                          png("Add.png", addIcon),
                          png("Copy.png", copyIcon),
                          png("Delete.png", deleteIcon),
                          png("DeletePlan.png", deletePlanIcon),
                          png("Email.png", emailIcon),
                          png("Preview.png", previewIcon),
                          png("Remove.png", removeIcon),
                      });

} // namespace

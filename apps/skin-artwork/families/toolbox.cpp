// ToolBox/Images/ToolBox: the page headers of the raster tool box, plain,
// open (with an up chevron) and folded (with a down chevron), and the
// sub-item header.
#include "core/artwork.h"
#include "core/palette.h"

using namespace artwork;

namespace {

// The glossy face of a page header on rows 1 to 25: #DFDFDF on row 1 to
// #BCBCBC on row 13, a step to #B4B4B4 on row 14, then #B3B3B3 on row 15 to
// #AAAAAA on row 25.
QColor headerFace(int y)
{
    if (y <= 13)
        return ramp(rgb(role("toolbox.headerFace2")), rgb(role("toolbox.headerFace")), 1, 13, y);
    if (y == 14)
        return rgb(role("toolbox.headerFace3"));
    return ramp(rgb(role("toolbox.headerFace5")), rgb(role("toolbox.headerFace4")), 15, 25, y);
}

// ToolBox.png: a 222 x 27 page header: a #B3B3B3 top line, the glossy face,
// a #9A9A9A bottom line; the outer columns #BABABA where the face is
// lighter than that.
QImage pageHeader()
{
    const int w = 222;
    QImage image = canvas(w, 27);
    hline(image, 0, w - 1, 0, rgb(role("toolbox.pageHeader")));
    for (int y = 1; y <= 25; ++y) {
        const QColor face = headerFace(y);
        hline(image, 0, w - 1, y, face);
        const QColor edge = face.red() > 0xBA ? rgb(role("toolbox.pageHeader.edge")) : face;
        put(image, 0, y, edge);
        put(image, w - 1, y, edge);
    }
    hline(image, 0, w - 1, 26, rgb(role("toolbox.pageHeader2")));
    return image;
}

// A chevron 8 px wide and 6 high on columns 202 to 209 and rows 11 to 16:
// a stroke 1.8 px wide with round ends and join, its apex on column 205.5.
void headerChevron(QImage &image, bool up, const QColor &colour)
{
    const double ends = up ? 16.1 : 11.9;
    const double apex = up ? 12.3 : 15.7;
    QPainterPath v;
    v.moveTo(203, ends);
    v.lineTo(206, apex);
    v.lineTo(209, ends);
    strokePath(image, v, colour, 1.8);
}

// ToolBoxCollapse.png: the header with a #575757 up chevron (the page is
// open; a click folds it).
QImage pageHeaderOpen()
{
    QImage image = pageHeader();
    headerChevron(image, true, rgb(role("toolbox.pageHeaderOpen.headerChevron")));
    return image;
}

// ToolBoxExpand.png: the header without its top line (row 0 #DCDCDC) and
// with a #5B5B5B down chevron (the page is folded).
QImage pageHeaderFolded()
{
    QImage image = pageHeader();
    hline(image, 0, image.width() - 1, 0, rgb(role("toolbox.pageHeaderFolded.width")));
    headerChevron(image, false, rgb(role("toolbox.pageHeaderFolded.headerChevron")));
    return image;
}

// ToolBoxSub.png: a 230 x 27 sub-item header, flat #F2F2F2 with a #D6D6D6
// top line, a white row 25 and a #C7C8CC bottom line.
QImage subItemHeader()
{
    const int w = 230;
    QImage image = canvas(w, 27, rgb(role("toolbox.subItemHeader.image")));
    hline(image, 0, w - 1, 0, rgb(role("toolbox.subItemHeader")));
    hline(image, 0, w - 1, 25, rgb(role("toolbox.subItemHeader2")));
    hline(image, 0, w - 1, 26, rgb(role("toolbox.subItemHeader3")));
    return image;
}

const Registrar toolBox(imagesOf("ToolBox"),
                        {
                            png("ToolBox.png", pageHeader, PngFormat::rgb()),
                            png("ToolBoxCollapse.png", pageHeaderOpen, PngFormat::rgb()),
                            png("ToolBoxExpand.png", pageHeaderFolded, PngFormat::rgb()),
                            png("ToolBoxSub.png", subItemHeader, PngFormat::rgb()),
                        });

} // namespace

// ProgressBar/Images/ProgressBar: the frame of the progress bar, cut 2 px in
// from each edge as a border image.
#include "core/artwork.h"
#include "core/palette.h"

using namespace artwork;

namespace {

// Between `edge` at the two ends of a row (columns `first` and `last`) and
// `middle` at its centre.
QColor acrossRow(const QColor &edge, const QColor &middle, int first, int last, int x)
{
    const double centre = (first + last) / 2.0;
    const double t = 1.0 - qAbs(x - centre) / (centre - first);
    return mix(edge, middle, qBound(0.0, t, 1.0));
}

// ProgressBar.png: a small 15 x 8 capsule, corners rounded by 2 px (so
// the corner pixels are partly transparent). A dark grey rim, #505050 along
// the top darkening less down the sides to #6F6F6F; inside it a lighter
// line #A4A4A4 to #A6A6A6 on row 1, a flat #DEDEDE face on rows 2 to 5 and
// #D9D9D9 to #DBDBDB on row 6; along the bottom, on row 7, a
// half-transparent light edge, #8F8F8F at its ends to #C4C4C4 in the middle.
QImage progressFrame()
{
    QImage image = canvas(15, 8);
    const Paint rim = [](int x, int y) {
        if (y >= 7)
            return withOpacity(acrossRow(rgb(role("progressbar.progressFrame.acrossRow2")),
                                         rgb(role("progressbar.progressFrame.acrossRow")), 1, 13, x),
                               50);
        return ramp(rgb(role("progressbar.progressFrame2")), rgb(role("progressbar.progressFrame")), 0, 6, y);
    };
    const Paint face = [](int x, int y) {
        if (y <= 1)
            return acrossRow(rgb(role("progressbar.progressFrame.acrossRow4")),
                             rgb(role("progressbar.progressFrame.acrossRow3")), 1, 13, x);
        if (y >= 6)
            return acrossRow(rgb(role("progressbar.progressFrame.acrossRow6")),
                             rgb(role("progressbar.progressFrame.acrossRow5")), 1, 13, x);
        return rgb(role("progressbar.progressFrame3"));
    };
    roundedBox(image, QRectF(0, 0, 15, 8), 2, 1, rim, face);
    return image;
}

const Registrar progressBar(imagesOf("ProgressBar"),
                            {
                                png("ProgressBar.png", progressFrame),
                            });

} // namespace

// The contact sheet: every picture at 1:1 and magnified, with its name, on a
// checkered ground that shows transparency; a thin magenta line marks each
// canvas outside its bounds.
#include "contactsheet.h"

#include <QPainter>

#include <algorithm>

namespace artwork {

namespace {

// Builds the sheet in two passes. The first renders each entry through preview, measures it as a
// Cell and records its position, because the sheet's height is known only after the last cell. The
// second allocates the image and draws headings, framed pictures and labels at the recorded
// positions. Entries must arrive grouped by family, since a heading is added whenever the family
// differs from the previous entry's.
const int sheetWidth = 1800;
const int margin = 12;
const int gap = 10;
const QColor magenta(255, 0, 255);

// Cells are counted from the rectangle's own corner, so the pattern starts light there wherever
// the picture lies. The clip cuts the last cells when a side is no multiple of 6.
void checker(QPainter &p, const QRect &r)
{
    const int cell = 6;
    p.save();
    p.setClipRect(r);
    for (int y = r.top(); y <= r.bottom(); y += cell)
        for (int x = r.left(); x <= r.right(); x += cell) {
            const bool dark = (((x - r.left()) / cell) + ((y - r.top()) / cell)) % 2;
            p.fillRect(x, y, cell, cell, dark ? QColor(0xA8, 0xA8, 0xA8) : QColor(0xD4, 0xD4, 0xD4));
        }
    p.restore();
}

// The order matters: magenta fills a box one pixel larger, then the checker covers all but that
// outer line.
void framed(QPainter &p, const QPoint &at, const QImage &image)
{
    const QRect r(at, image.size());
    p.fillRect(r.adjusted(-1, -1, 1, 1), magenta);
    checker(p, r);
    p.drawImage(at, image);
}

struct Cell
{
    QString label;
    QImage actual;
    QImage magnified;
    int scale;
    QSize size() const
    {
        // The extra 4 here and 2 below leave room for the magenta lines around the pictures.
        const int w = qMax(pixelfont::width(label), actual.width() + gap + magnified.width() + 4);
        const int h = pixelfont::height() + 4 + qMax(actual.height(), magnified.height()) + 2;
        return QSize(w, h);
    }
};

} // namespace

QImage contactSheet(const std::vector<Entry> &entries)
{
    // Lay the cells out in rows, a new row for each family.
    struct Placed
    {
        Cell cell;
        QPoint at;
    };
    std::vector<Placed> placed;
    std::vector<std::pair<QString, QPoint>> headings;
    int x = margin, y = margin, rowHeight = 0;
    QString family;
    for (const Entry &e : entries) {
        if (e.family != family) {
            family = e.family;
            // False only before the first cell is placed, so the first family starts at the top
            // margin.
            if (x != margin || rowHeight) {
                y += rowHeight + gap * 2;
                x = margin;
                rowHeight = 0;
            }
            headings.push_back(std::make_pair(family, QPoint(margin, y)));
            y += pixelfont::height() * 2 + 4;
        }
        Cell c;
        c.actual = preview(e, 1);
        const int longest = qMax(1, qMax(c.actual.width(), c.actual.height()));
        // A 100 x 30 picture gets min(4, 15) = 4; a 16 x 16 one gets 25, cut to 12.
        c.scale = qBound(2, qMin(400 / longest, 1500 / qMax(1, c.actual.width())), 12);
        c.magnified = preview(e, c.scale);
        c.label = QStringLiteral("%1 %2x%3 x%4")
                      .arg(e.picture.file)
                      .arg(c.actual.width())
                      .arg(c.actual.height())
                      .arg(c.scale);
        const QSize s = c.size();
        // A cell too wide for the sheet stays at the margin instead of leaving an empty row.
        if (x + s.width() > sheetWidth - margin && x != margin) {
            x = margin;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        Placed pl;
        pl.cell = c;
        pl.at = QPoint(x, y);
        placed.push_back(pl);
        x += s.width() + gap * 2;
        rowHeight = qMax(rowHeight, s.height());
    }
    const int height = y + rowHeight + margin;

    QImage sheet(sheetWidth, qMax(height, 2 * margin), QImage::Format_ARGB32);
    sheet.fill(QColor(0xF4, 0xF4, 0xF4).rgba());
    for (const auto &h : headings)
        pixelfont::draw(sheet, h.second, h.first, QColor(0x20, 0x20, 0x20), 2);
    {
        // The inner block ends the painter before the labels are written straight into the sheet's
        // pixels.
        QPainter p(&sheet);
        for (const Placed &pl : placed) {
            const QPoint imageAt = pl.at + QPoint(1, pixelfont::height() + 4);
            framed(p, imageAt, pl.cell.actual);
            framed(p, imageAt + QPoint(pl.cell.actual.width() + gap, 0), pl.cell.magnified);
        }
    }
    for (const Placed &pl : placed)
        pixelfont::draw(sheet, pl.at, pl.cell.label, QColor(0x33, 0x33, 0x33), 1);
    return sheet;
}

} // namespace artwork

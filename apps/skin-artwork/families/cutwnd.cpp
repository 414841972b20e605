// CutWnd/Images/CutWnd: the pictures of the window-division layouts of the
// video area (each standard layout as a light 40 x 40 vector tile and as a
// small dark raster button) and the glyphs of the user-defined layout editor.
#include "core/artwork.h"
#include "core/palette.h"

#include <QStringList>

#include <cmath>

using namespace artwork;

namespace {

// ================================================================ layouts

// A block of grid cells that forms one window: top row, left column, and
// its height and width in cells.
struct Join
{
    int row, column, rows, columns;
};

// One standard layout; both of its pictures are drawn from this.
//
// The stem names the grid and the window count: Cut_n_w is an n x n grid,
// Cut_r_c_w an r x c grid, and w, the last number, is the number of
// windows. Cells not covered by a join are windows of their own.
struct Layout
{
    QString stem;
    bool rasterShowsCount; // the button shows the window count instead of the windows
    QVector<Join> joins;   // the windows larger than one cell
    QVector<QRectF> tiles; // the vector picture's tiles in viewBox units;
                           // empty: one tile filling the whole area
    // The raster button's cells in pixels, left to right and top to bottom
    // (empty: the cells as even as whole pixels allow). Given where even
    // division would leave 1 px windows in the middle of the button.
    QVector<int> cellWidths, cellHeights;
};

QVector<int> numbersOf(const QString &stem)
{
    QVector<int> numbers;
    const QStringList parts = stem.split(QLatin1Char('_'));
    for (int i = 1; i < parts.size(); ++i)
        numbers.append(parts.at(i).toInt());
    return numbers;
}

int windowCount(const Layout &l)
{
    return numbersOf(l.stem).last();
}

// Square layouts (two numbers) have a 21 x 19 button, the 4:3 layouts
// (three numbers) a 25 x 20 one.
bool isWide(const Layout &l)
{
    return numbersOf(l.stem).size() == 3;
}

int gridRows(const Layout &l)
{
    return numbersOf(l.stem).at(0);
}

int gridColumns(const Layout &l)
{
    const QVector<int> n = numbersOf(l.stem);
    return n.size() == 3 ? n.at(1) : n.at(0);
}

// Tiles of one size at every combination of the given x and y.
QVector<QRectF> tilesAt(std::initializer_list<double> xs, std::initializer_list<double> ys, double w, double h)
{
    QVector<QRectF> tiles;
    for (double y : ys)
        for (double x : xs)
            tiles.append(QRectF(x, y, w, h));
    return tiles;
}

QVector<QRectF> tile(double x, double y, double w, double h)
{
    return QVector<QRectF>() << QRectF(x, y, w, h);
}

const QVector<Layout> &layouts()
{
    static const QVector<Layout> all = {
        {"Cut_1_1", false, {}, tile(3, 3, 34, 34)},
        {"Cut_2_4", false, {}, tilesAt({3, 21}, {3, 21}, 16, 16)},
        // A 2 x 2 window at the top left, single cells along the right
        // column and the bottom row.
        {"Cut_3_6",
         false,
         {{0, 0, 2, 2}},
         tile(3, 3, 22, 22) + tilesAt({27}, {3, 15, 27}, 10, 10) + tilesAt({15, 3}, {27}, 10, 10)},
        {"Cut_3_9", false, {}, tilesAt({3, 15, 27}, {3, 15, 27}, 10, 10)},
        // A 3 x 3 window at the top left, single cells along the right
        // column and the bottom row.
        {"Cut_4_8",
         false,
         {{0, 0, 3, 3}},
         tile(3, 3, 25, 25) + tilesAt({30}, {3, 12, 21, 30}, 7, 7) + tilesAt({21, 12, 3}, {30}, 7, 7)},
        // A 2 x 2 window in the centre, twelve single cells around it.
        {"Cut_4_13", false, {{1, 1, 2, 2}}, {}},
        {"Cut_4_16", false, {}, {}},
        // 15 rows hold five rows of windows only if one is 1 px high: the
        // bottom one, not the middle one.
        {"Cut_5_25", false, {}, {}, {}, {2, 2, 2, 2, 1}},
        {"Cut_6_36", true, {}, {}},
        // 32 windows, not a 7 x 7 grid of cells: both pictures show the count.
        {"Cut_7_32", true, {}, {}},
        {"Cut_8_64", true, {}, {}},
        // A 3 x 3 window on the left, three single cells in the right column.
        {"Cut_3_4_4", false, {{0, 0, 3, 3}}, tile(3, 3, 16, 34) + tilesAt({21}, {3, 15, 27}, 16, 10)},
        // Two 2 x 2 windows side by side on top, four single cells below.
        {"Cut_3_4_6",
         false,
         {{0, 0, 2, 2}, {0, 2, 2, 2}},
         tilesAt({3, 21}, {3}, 16, 16) + tilesAt({3, 12, 21, 30}, {21}, 7, 16)},
        // The raster button: a 2 x 2 window at the top left, four single
        // cells to its right and four in the bottom row; the vector tile:
        // three rows of one wide and two narrow tiles.
        {"Cut_3_4_9", false, {{0, 0, 2, 2}}, tilesAt({3}, {3, 15, 27}, 14, 10) + tilesAt({19, 29}, {3, 15, 27}, 8, 10)},
        {"Cut_3_4_12", false, {}, {}},
        // Four 3 x 3 windows in a block on the left, three 2 x 2 windows in
        // the right two columns.
        {"Cut_6_8_7",
         false,
         {{0, 0, 3, 3}, {0, 3, 3, 3}, {3, 0, 3, 3}, {3, 3, 3, 3}, {0, 6, 2, 2}, {2, 6, 2, 2}, {4, 6, 2, 2}},
         tilesAt({3, 15}, {3, 21}, 10, 16) + tilesAt({27}, {3, 15, 27}, 10, 10)},
        // Four 3 x 3 windows on the left, twelve single cells on the right:
        // the right two columns 2 px wide (the narrow cells hidden inside the
        // joined windows), the 1 px rows at the top and bottom.
        {"Cut_6_8_16",
         false,
         {{0, 0, 3, 3}, {0, 3, 3, 3}, {3, 0, 3, 3}, {3, 3, 3, 3}},
         {},
         {2, 1, 1, 2, 1, 1, 2, 2},
         {1, 2, 2, 1, 2, 1}},
        // The arrangements of 24 and 36 windows are not drawn, only counted.
        {"Cut_6_8_24", true, {}, {}},
        {"Cut_6_8_36", true, {}, {}},
        {"Cut_6_8_48", true, {}, {}},
    };
    return all;
}

// ---------------------------------------------------------------- vector tile

constexpr Role tileGrey("cutwnd.layouts.tileGrey");

// Cut_*.svg: a 1-unit #CCCCCC square outline on the canvas edge; the
// layout's #EAEAEA tiles (2-unit gaps) in the 34 x 34 area from (3, 3), or
// one tile filling it; over them the window count in #666666, digits about
// 13 units high standing on y 26.2, centred on x 20.
Svg layoutTile(const Layout &l)
{
    Svg s(40, 40);
    s.add(svg::rect(0.5, 0.5, 39, 39).fill("none").stroke(palette::lightGrey, 1));
    const QVector<QRectF> tiles = l.tiles.isEmpty() ? tile(3, 3, 34, 34) : l.tiles;
    for (const QRectF &t : tiles)
        s.add(svg::rect(t.x(), t.y(), t.width(), t.height()).fill(tileGrey));
    s.add(svg::text(20, 26.2, QString::number(windowCount(l)))
              .attr("font-family", "Arial")
              .attr("font-size", "18.3")
              .attr("text-anchor", "middle")
              .fill(role("cutwnd.layoutTile")));
    return s;
}

// ---------------------------------------------------------------- raster button

// The dark embossed button under every raster layout picture: a 1 px
// #1A1A1A rim with corners of radius 2 on all rows but the last; the face
// #5B5B5B on its top row, then shading from #414141 down to #2B2B2B; the
// last row a white highlight at alpha 128, half as strong at its ends.
QImage darkButton(int width, int height)
{
    QImage image = canvas(width, height);
    const int lastFaceRow = height - 3;
    const Paint face = [lastFaceRow](int, int y) {
        if (y <= 1)
            return rgb(role("cutwnd.darkButton"));
        return ramp(rgb(role("cutwnd.darkButton3")), rgb(role("cutwnd.darkButton2")), 2, lastFaceRow, y);
    };
    roundedBox(image, QRectF(0, 0, width, height - 1), 2, 1, solid(rgb(role("cutwnd.darkButton4"))), face);
    hline(image, 2, width - 3, height - 1, roleColour("cutwnd.darkButton.highlight"));
    put(image, 1, height - 1, roleColour("cutwnd.darkButton.highlight2"));
    put(image, width - 2, height - 1, roleColour("cutwnd.darkButton.highlight2"));
    return image;
}

// The area the windows are drawn in: 2 px in from the left, top and right,
// down to the row above the bottom rim.
QRect windowArea(const QImage &button)
{
    return QRect(QPoint(2, 2), QPoint(button.width() - 3, button.height() - 3));
}

// Positions of the n + 1 border lines dividing first..last into n cells
// as evenly as whole pixels allow.
QVector<int> borderLines(int first, int last, int n)
{
    QVector<int> lines;
    for (int k = 0; k <= n; ++k)
        lines.append(first + int(std::lround(double(k) * (last - first) / n)));
    return lines;
}

// The n + 1 border lines from `first` to `last` around n cells of the
// given pixel sizes.
QVector<int> borderLinesOf(int first, int last, int n, const QVector<int> &cells, const QString &stem)
{
    QVector<int> lines{first};
    if (cells.size() != n)
        qFatal("%s: %d cell sizes for %d cells", qPrintable(stem), cells.size(), n);
    for (int size : cells)
        lines.append(lines.last() + size + 1);
    if (lines.last() != last)
        qFatal("%s: cells end at %d, not %d", qPrintable(stem), lines.last(), last);
    return lines;
}

// The windows of a layout as pixel rectangles (inside their borders).
QVector<QRect> windowRects(const Layout &l, const QRect &area)
{
    const int rows = gridRows(l), columns = gridColumns(l);
    const QVector<int> xs = l.cellWidths.isEmpty()
        ? borderLines(area.left(), area.right(), columns)
        : borderLinesOf(area.left(), area.right(), columns, l.cellWidths, l.stem);
    const QVector<int> ys = l.cellHeights.isEmpty()
        ? borderLines(area.top(), area.bottom(), rows)
        : borderLinesOf(area.top(), area.bottom(), rows, l.cellHeights, l.stem);
    QVector<QVector<bool>> covered(rows, QVector<bool>(columns, false));
    QVector<Join> blocks = l.joins;
    for (const Join &j : l.joins)
        for (int r = j.row; r < j.row + j.rows; ++r)
            for (int c = j.column; c < j.column + j.columns; ++c)
                covered[r][c] = true;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (!covered[r][c])
                blocks.append(Join{r, c, 1, 1});
    QVector<QRect> rects;
    for (const Join &b : blocks)
        rects.append(QRect(QPoint(xs[b.column] + 1, ys[b.row] + 1),
                           QPoint(xs[b.column + b.columns] - 1, ys[b.row + b.rows] - 1)));
    // The description must give the number of windows its stem promises.
    if (rects.size() != windowCount(l))
        qFatal("%s describes %d windows", qPrintable(l.stem), rects.size());
    return rects;
}

// Cut_*.png with the windows drawn: inside the area every window is a dark
// cell shading from #3B3B3B to #1D1D1D (on the 25 x 20 buttons with a white
// alpha-128 bottom row when it is at least 3 px high); the borders between
// and around the windows are cut out fully transparent, with faint white
// dots (alpha 48) where three or four border lines meet.
QImage layoutButtonWithWindows(const Layout &l)
{
    QImage image = isWide(l) ? darkButton(25, 20) : darkButton(21, 19);
    const QRect area = windowArea(image);
    const QVector<QRect> windows = windowRects(l, area);

    QVector<QVector<bool>> border(image.height(), QVector<bool>(image.width(), false));
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            border[y][x] = true;
    for (const QRect &w : windows) {
        for (int y = w.top(); y <= w.bottom(); ++y) {
            for (int x = w.left(); x <= w.right(); ++x)
                border[y][x] = false;
            const QColor shade = ramp(rgb(role("cutwnd.layoutButtonWithWindows.shade2")),
                                      rgb(role("cutwnd.layoutButtonWithWindows.shade")), w.top(), w.bottom(), y);
            hline(image, w.left(), w.right(), y, shade);
        }
        if (isWide(l) && w.height() >= 3)
            hline(image, w.left(), w.right(), w.bottom(), roleColour("cutwnd.layoutButtonWithWindows.bottomHighlight"));
    }

    const auto onBorder = [&](int x, int y) { return area.contains(x, y) && border[y][x]; };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!border[y][x])
                continue;
            const bool horizontal = onBorder(x - 1, y) || onBorder(x + 1, y);
            const bool vertical = onBorder(x, y - 1) || onBorder(x, y + 1);
            const int arms = onBorder(x - 1, y) + onBorder(x + 1, y) + onBorder(x, y - 1) + onBorder(x, y + 1);
            const bool crossing = horizontal && vertical && arms >= 3;
            put(image, x, y,
                crossing ? roleColour("cutwnd.layoutButtonWithWindows.highlight") : QColor(Qt::transparent));
        }
    }
    return image;
}

// Text in the 8 px high digits of the raster buttons: the generator's 5 x 7
// pixel font with its sixth row doubled. Returns the ink's width.
int drawTallDigits(QImage &image, int left, int top, const QString &text, const QColor &colour)
{
    QImage glyphs = canvas(pixelfont::width(text), pixelfont::height());
    pixelfont::draw(glyphs, QPoint(0, 0), text, colour);
    const int capLine = pixelfont::baseline() - 7; // the first ink row of a digit
    for (int row = 0; row < 8; ++row) {
        const int source = capLine + (row <= 5 ? row : row - 1);
        for (int x = 0; x < glyphs.width(); ++x) {
            const QColor c = glyphs.pixelColor(x, source);
            if (c.alpha() > 0)
                put(image, left + x, top + row, c);
        }
    }
    return glyphs.width() - 1; // the last advance ends in a blank column
}

// Cut_*.png with the count: the plain button with the window count in
// #D0D0D0 digits 8 px high, centred on the button above its highlight row.
QImage layoutButtonWithCount(const Layout &l)
{
    QImage image = isWide(l) ? darkButton(25, 20) : darkButton(21, 19);
    const QString digits = QString::number(windowCount(l));
    const int inkWidth = pixelfont::width(digits) - 1;
    const int bodyHeight = image.height() - 1;
    drawTallDigits(image, (image.width() - inkWidth) / 2, (bodyHeight - 8) / 2, digits,
                   rgb(role("cutwnd.layoutButtonWithCount.width")));
    return image;
}

QImage layoutButton(const Layout &l)
{
    return l.rasterShowsCount ? layoutButtonWithCount(l) : layoutButtonWithWindows(l);
}

// Both pictures of every layout.
struct LayoutPictures
{
    LayoutPictures()
    {
        for (const Layout &l : layouts()) {
            const Registrar pair(imagesOf("CutWnd"),
                                 {
                                     svgFile(l.stem + ".svg", [l] { return layoutTile(l); }),
                                     png(l.stem + ".png", [l] { return layoutButton(l); }),
                                 });
        }
    }
};
const LayoutPictures layoutPictures;

// ================================================================ editor glyphs

SvgElement outlined(SvgElement e, const QString &colour)
{
    return e.fill("none").stroke(colour, 1).attr("stroke-linecap", "round").attr("stroke-linejoin", "round");
}

// Add.svg (#666667) and Add_dis.svg (#cccccc): a plus sign with rounded
// ends, arms from x 5 to 20 and from y 4 to 19 crossing at (12.5, 11.5).
Svg addGlyph(const QString &colour)
{
    Svg s(24, 24);
    s.add(outlined(svg::path("M5 11.5H20M12.5 4V19"), colour));
    return s;
}

// Edit.svg (#666667) and "Edit _dis.svg" (#cccccc): a square outline
// (5.5 to 18.5) open at its upper right corner, and a pencil 3 units thick
// lying across the gap, its point at the lower left (9.4, 14.6), its end
// at the upper right (18, 5), with a line where the point meets the shaft.
Svg editGlyph(const QString &colour)
{
    const QPointF point(9.4, 14.6), end(18, 5);
    const QPointF along = end - point;
    const double length = std::sqrt(along.x() * along.x() + along.y() * along.y());
    const QPointF u = along / length; // towards the end
    const QPointF n(-u.y(), u.x());   // across the shaft
    const double half = 1.5, pointLength = 2.6;
    const QPointF base = point + u * pointLength;

    PathData pencil;
    pencil.moveTo(point)
        .lineTo(base + n * half)
        .lineTo(end + n * half)
        .lineTo(end - n * half)
        .lineTo(base - n * half)
        .close();
    PathData pointLine;
    pointLine.moveTo(base + n * half).lineTo(base - n * half);

    Svg s(24, 24);
    s.add(outlined(svg::path("M12.5 5.5H5.5V18.5H18.5V11.5"), colour));
    s.add(outlined(svg::path(pencil), colour));
    s.add(outlined(svg::path(pointLine), colour));
    return s;
}

// JoinView.svg: a 14 x 14 square outline with corner radius 1 at
// (4.5, 4.5); a filled 7 x 7 square with rounded corners in its middle;
// four short arms from that square's sides to the outline; all #666667.
Svg joinViewGlyph()
{
    const QString grey = QLatin1String(palette::glyph);
    Svg s(24, 24);
    s.add(outlined(svg::rect(4.5, 4.5, 14, 14, 1), grey));
    s.add(svg::rect(8, 8, 7, 7, 1).fill(grey));
    s.add(outlined(svg::path("M4.5 11.5H8M15 11.5H18.5M11.5 4.5V8M11.5 15V18.5"), grey));
    return s;
}

// Notice.svg: a #666667 ring of radius 7 around (12, 12) holding a letter
// i, a dot over a bar, both on the pixel column x 12 to 13 like the lines of
// the other glyphs, so they stay sharp at 1x.
Svg noticeGlyph()
{
    const QString grey = QLatin1String(palette::glyph);
    Svg s(24, 24);
    s.add(outlined(svg::circle(12, 12, 7), grey));
    s.add(svg::circle(12.5, 8.5, 0.75).fill(grey));
    s.add(outlined(svg::path("M12.5 11.5V15.5"), grey));
    return s;
}

// UndoMerge.svg: the square outline of JoinView.svg (#666667) holding four
// 4 x 4 square outlines in #B3B3B3, two by two with 2-unit gaps.
Svg undoMergeGlyph()
{
    Svg s(24, 24);
    s.add(outlined(svg::rect(4.5, 4.5, 14, 14, 1), palette::glyph));
    for (double y : {6.5, 12.5})
        for (double x : {6.5, 12.5})
            s.add(outlined(svg::rect(x, y, 4, 4), role("cutwnd.undoMergeGlyph.outlined")));
    return s;
}

// UserDefined.svg: the layout tile's #CCCCCC outline and a full #EAEAEA
// tile, with a #B3B3B3 head and shoulders (x 10 to 29, y 11 to 30) in
// place of a count.
Svg userDefinedTile()
{
    Svg s(40, 40);
    s.add(svg::rect(0.5, 0.5, 39, 39).fill("none").stroke(palette::lightGrey, 1));
    s.add(svg::rect(3, 3, 34, 34).fill(tileGrey));
    s.add(svg::circle(19.5, 16, 5).fill(role("cutwnd.userDefinedTile")));
    s.add(
        svg::path("M10 30C10 25.3 14.2 22.5 19.5 22.5C24.8 22.5 29 25.3 29 30Z").fill(role("cutwnd.userDefinedTile")));
    return s;
}

// ---------------------------------------------------------------- editor rasters

// The grey tile of Merge.png and Separate.png: a #8C8B8B rim around a
// #C0C1C1 face on columns and rows 0 to 14; the last column and row
// transparent.
QImage greyTile()
{
    QImage image = canvas(16, 16);
    fill(image, 0, 0, 14, 14, rgb(role("cutwnd.greyTile")));
    fill(image, 1, 1, 13, 13, rgb(role("cutwnd.greyTile2")));
    return image;
}

// A gold window: a #C0A44D rim around a #EACD73 face (inclusive box).
void goldWindow(QImage &image, int x0, int y0, int x1, int y1)
{
    fill(image, x0, y0, x1, y1, rgb(role("cutwnd.goldWindow")));
    fill(image, x0 + 1, y0 + 1, x1 - 1, y1 - 1, rgb(role("cutwnd.goldWindow2")));
}

// Merge.png: the grey tile split by a faint #929191 line down its centre
// (column 7), and one gold window (columns 2 to 12, rows 4 to 10) spanning
// the middle across the line.
QImage mergeIcon()
{
    QImage image = greyTile();
    vline(image, 7, 1, 13, rgb(role("cutwnd.mergeIcon")));
    goldWindow(image, 2, 4, 12, 10);
    return image;
}

// Separate.png: the grey tile divided into quarters by a #6E6E6E cross on
// column and row 7, a small gold window (4 x 4) in each quarter.
QImage separateIcon()
{
    QImage image = greyTile();
    vline(image, 7, 1, 13, rgb(role("cutwnd.separateIcon")));
    hline(image, 1, 13, 7, rgb(role("cutwnd.separateIcon")));
    for (int y : {2, 9})
        for (int x : {2, 9})
            goldWindow(image, x, y, x + 3, y + 3);
    return image;
}

// UserDefined.png: the dark button with a user-defined layout: a wide
// window at the top left (columns 2 to 11), a narrower one at the top
// right (13 to 18), both on rows 2 to 9, and three small ones below (rows
// 11 to 16); each window cut out transparent under a white top row.
QImage userDefinedButton()
{
    QImage image = darkButton(21, 19);
    const QRect windows[] = {
        QRect(QPoint(2, 2), QPoint(11, 9)),    QRect(QPoint(13, 2), QPoint(18, 9)),
        QRect(QPoint(2, 11), QPoint(6, 16)),   QRect(QPoint(8, 11), QPoint(12, 16)),
        QRect(QPoint(14, 11), QPoint(18, 16)),
    };
    for (const QRect &w : windows) {
        hline(image, w.left(), w.right(), w.top(), rgb(role("cutwnd.userDefinedButton.top")));
        fill(image, w.left(), w.top() + 1, w.right(), w.bottom(), Qt::transparent);
    }
    return image;
}

// UserEdit.png: the dark button with a #D0D0D0 head and shoulders in its
// middle (head of radius 3 at (10.5, 6), shoulders from row 10 to 15).
QImage userEditButton()
{
    QImage image = darkButton(21, 19);
    const QColor light = rgb(role("cutwnd.userEditButton.light"));
    fillPath(image, ellipse(QPointF(10.5, 6), 3, 3), light);
    QPainterPath shoulders;
    shoulders.moveTo(4.5, 15.5);
    shoulders.cubicTo(4.5, 12, 7.2, 10, 10.5, 10);
    shoulders.cubicTo(13.8, 10, 16.5, 12, 16.5, 15.5);
    shoulders.closeSubpath();
    fillPath(image, shoulders, light);
    return image;
}

// UserDefinedList.png: a 2 px #8E9DB4 frame around a light #EDEDED panel
// holding a 3 x 3 layout with 2 px gaps: a big window over the top left
// 2 x 2 cells with a 2 px #3078B0 border and a light blue gradient (#6DAFE8
// to #ADD2EF), two grey windows stacked at the right and three in the
// bottom row, each white shading to #E0E0E0 inside a 1 px border from
// #B6B4B4 to #BCBCBC.
QImage userDefinedList()
{
    QImage image = canvas(55, 45, rgb(role("cutwnd.userDefinedList.image")));
    fill(image, 2, 2, 52, 42, rgb(role("cutwnd.userDefinedList")));
    const int xs[] = {4, 21, 37, 50}; // column starts, and the last column's end
    const int ys[] = {4, 17, 30, 40}; // row starts, and the last row's end
    auto right = [&](int column) { return column == 2 ? xs[3] : xs[column + 1] - 3; };
    auto bottom = [&](int row) { return row == 2 ? ys[3] : ys[row + 1] - 3; };

    const QRect big(QPoint(xs[0], ys[0]), QPoint(right(1), bottom(1)));
    fill(image, big.left(), big.top(), big.right(), big.bottom(), rgb(role("cutwnd.userDefinedList.bottom")));
    for (int y = big.top() + 2; y <= big.bottom() - 2; ++y)
        hline(image, big.left() + 2, big.right() - 2, y,
              ramp(rgb(role("cutwnd.userDefinedList3")), rgb(role("cutwnd.userDefinedList2")), big.top() + 2,
                   big.bottom() - 2, y));

    const QPoint small[] = {QPoint(2, 0), QPoint(2, 1), QPoint(0, 2), QPoint(1, 2), QPoint(2, 2)};
    for (const QPoint &cell : small) {
        const QRect w(QPoint(xs[cell.x()], ys[cell.y()]), QPoint(right(cell.x()), bottom(cell.y())));
        for (int y = w.top(); y <= w.bottom(); ++y) {
            const QColor edge = ramp(rgb(role("cutwnd.userDefinedList.edge2")),
                                     rgb(role("cutwnd.userDefinedList.edge")), w.top(), w.bottom(), y);
            hline(image, w.left(), w.right(), y, edge);
            if (y > w.top() && y < w.bottom())
                hline(image, w.left() + 1, w.right() - 1, y,
                      ramp(rgb(role("cutwnd.userDefinedList5")), rgb(role("cutwnd.userDefinedList4")), w.top() + 1,
                           w.bottom() - 1, y));
        }
    }
    return image;
}

const Registrar editorPictures(imagesOf("CutWnd"),
                               {
                                   svgFile("Add.svg", [] { return addGlyph(palette::glyph); }),
                                   svgFile("Add_dis.svg", [] { return addGlyph(palette::lightGreyLowerCase); }),
                                   svgFile("Edit.svg", [] { return editGlyph(palette::glyph); }),
                                   svgFile("Edit _dis.svg", [] { return editGlyph(palette::lightGreyLowerCase); }),
                                   svgFile("JoinView.svg", joinViewGlyph),
                                   png("Merge.png", mergeIcon),
                                   svgFile("Notice.svg", noticeGlyph),
                                   png("Separate.png", separateIcon),
                                   svgFile("UndoMerge.svg", undoMergeGlyph),
                                   png("UserDefined.png", userDefinedButton),
                                   svgFile("UserDefined.svg", userDefinedTile),
                                   png("UserDefinedList.png", userDefinedList),
                                   png("UserEdit.png", userEditButton),
                               });

} // namespace

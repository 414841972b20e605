// The generator's own bitmap font. Every glyph is stored as rows of '#'
// (ink) and '.' (ground), so what it draws is plain to see here and the
// same on every machine.
#include "artwork.h"

#include <QHash>
#include <QPainter>
#include <QStringList>

namespace artwork {
namespace pixelfont {

namespace {

// Latin glyphs: 5 columns; rows from the cap line down, 7 above the baseline
// and up to 2 descender rows. Rows are separated by spaces.
struct LatinGlyph
{
    char c;
    // Seven rows, or up to nine when the glyph goes below the baseline; trailing empty descender
    // rows are left out, so the row count varies.
    const char *rows;
};
// Searched from the front for each character, so the order has no effect on what is drawn as long
// as no character appears twice. A new glyph needs only a line here, with rows of 5 columns to fit
// the advance.
const LatinGlyph latin[] = {
    {'0', ".###. #...# #..## #.#.# ##..# #...# .###."},
    {'1', "..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###."},
    {'2', ".###. #...# ....# ...#. ..#.. .#... #####"},
    {'3', "##### ...#. ..#.. ...#. ....# #...# .###."},
    {'4', "...#. ..##. .#.#. #..#. ##### ...#. ...#."},
    {'5', "##### #.... ####. ....# ....# #...# .###."},
    {'6', "..##. .#... #.... ####. #...# #...# .###."},
    {'7', "##### ....# ...#. ..#.. .#... .#... .#..."},
    {'8', ".###. #...# #...# .###. #...# #...# .###."},
    {'9', ".###. #...# #...# .#### ....# ...#. .##.."},
    {'A', ".###. #...# #...# ##### #...# #...# #...#"},
    {'B', "####. #...# #...# ####. #...# #...# ####."},
    {'C', ".###. #...# #.... #.... #.... #...# .###."},
    {'D', "###.. #..#. #...# #...# #...# #..#. ###.."},
    {'E', "##### #.... #.... ####. #.... #.... #####"},
    {'F', "##### #.... #.... ####. #.... #.... #...."},
    {'G', ".###. #...# #.... #.### #...# #...# .####"},
    {'H', "#...# #...# #...# ##### #...# #...# #...#"},
    {'I', ".###. ..#.. ..#.. ..#.. ..#.. ..#.. .###."},
    {'J', "..### ...#. ...#. ...#. ...#. #..#. .##.."},
    {'K', "#...# #..#. #.#.. ##... #.#.. #..#. #...#"},
    {'L', "#.... #.... #.... #.... #.... #.... #####"},
    {'M', "#...# ##.## #.#.# #.#.# #...# #...# #...#"},
    {'N', "#...# #...# ##..# #.#.# #..## #...# #...#"},
    {'O', ".###. #...# #...# #...# #...# #...# .###."},
    {'P', "####. #...# #...# ####. #.... #.... #...."},
    {'Q', ".###. #...# #...# #...# #.#.# #..#. .##.#"},
    {'R', "####. #...# #...# ####. #.#.. #..#. #...#"},
    {'S', ".#### #.... #.... .###. ....# ....# ####."},
    {'T', "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#.."},
    {'U', "#...# #...# #...# #...# #...# #...# .###."},
    {'V', "#...# #...# #...# #...# #...# .#.#. ..#.."},
    {'W', "#...# #...# #...# #.#.# #.#.# #.#.# .#.#."},
    {'X', "#...# #...# .#.#. ..#.. .#.#. #...# #...#"},
    {'Y', "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#.."},
    {'Z', "##### ....# ...#. ..#.. .#... #.... #####"},
    {'a', "..... ..... .###. ....# .#### #...# .####"},
    {'b', "#.... #.... #.##. ##..# #...# #...# ####."},
    {'c', "..... ..... .###. #.... #.... #...# .###."},
    {'d', "....# ....# .##.# #..## #...# #...# .####"},
    {'e', "..... ..... .###. #...# ##### #.... .###."},
    {'f', "..##. .#..# .#... ###.. .#... .#... .#..."},
    {'g', "..... ..... .#### #...# #...# #...# .#### ....# .###."},
    {'h', "#.... #.... #.##. ##..# #...# #...# #...#"},
    {'i', "..#.. ..... .##.. ..#.. ..#.. ..#.. .###."},
    {'j', "...#. ..... ..##. ...#. ...#. ...#. ...#. #..#. .##.."},
    {'k', "#.... #.... #..#. #.#.. ##... #.#.. #..#."},
    {'l', ".##.. ..#.. ..#.. ..#.. ..#.. ..#.. .###."},
    {'m', "..... ..... ##.#. #.#.# #.#.# #.#.# #.#.#"},
    {'n', "..... ..... #.##. ##..# #...# #...# #...#"},
    {'o', "..... ..... .###. #...# #...# #...# .###."},
    {'p', "..... ..... ####. #...# #...# #...# ####. #.... #...."},
    {'q', "..... ..... .#### #...# #...# #...# .#### ....# ....#"},
    {'r', "..... ..... #.##. ##..# #.... #.... #...."},
    {'s', "..... ..... .###. #.... .###. ....# ####."},
    {'t', ".#... .#... ###.. .#... .#... .#..# ..##."},
    {'u', "..... ..... #...# #...# #...# #..## .##.#"},
    {'v', "..... ..... #...# #...# #...# .#.#. ..#.."},
    {'w', "..... ..... #...# #...# #.#.# #.#.# .#.#."},
    {'x', "..... ..... #...# .#.#. ..#.. .#.#. #...#"},
    {'y', "..... ..... #...# #...# #...# #...# .#### ....# .###."},
    {'z', "..... ..... ##### ...#. ..#.. .#... #####"},
    {' ', "..... ..... ..... ..... ..... ..... ....."},
    {'-', "..... ..... ..... ##### ..... ..... ....."},
    {'_', "..... ..... ..... ..... ..... ..... ..... #####"},
    {'.', "..... ..... ..... ..... ..... .##.. .##.."},
    {':', "..... .##.. .##.. ..... .##.. .##.. ....."},
    {',', "..... ..... ..... ..... ..... .##.. .##.. ..#.. .#..."},
    {'(', "...#. ..#.. .#... .#... .#... ..#.. ...#."},
    {')', ".#... ..#.. ...#. ...#. ...#. ..#.. .#..."},
    {'/', "..... ....# ...#. ..#.. .#... #.... ....."},
    {'%', "##... ##..# ...#. ..#.. .#... #..## ...##"},
    {'#', ".#.#. .#.#. ##### .#.#. ##### .#.#. .#.#."},
    {'+', "..... ..#.. ..#.. ##### ..#.. ..#.. ....."},
    {'&', ".##.. #..#. #.#.. .#... #.#.# #..#. .##.#"},
};

// CJK glyphs: 11 x 11, rows from the top of the line.
struct WideGlyph
{
    // Compared with a single UTF-16 unit, so only characters up to U+FFFF can be listed.
    ushort code;
    const char *rows;
};
// Each glyph's string is written in pieces that the compiler joins. The continuation pieces begin
// with a space, without which the last row of one piece would run into the first row of the next.
const WideGlyph wide[] = {
    {0x5173, // 关, "off": two dots, two bars and the spreading legs
     "..#.....#.. ...#...#... .#########. .....#..... .....#..... ###########"
     " .....#..... ....#.#.... ...#...#... ..#.....#.. ##.......##"},
    {0x5F00, // 开, "on": a bar over a wider bar, crossed by two legs
     ".#########. ...#...#... ...#...#... ...#...#... ########### ...#...#..."
     " ...#...#... ..#....#... ..#....#... .#.....#... #......#..."},
};

// The open box for characters in neither table; it has the size of a Latin capital and takes the
// Latin advance.
const char *unknown = "##### #...# #...# #...# #...# #...# #####";

const int latinTop = 3; // cap line: row 3 of the 12-row line
// Five columns of ink and one blank column, which separates neighbouring letters.
const int latinAdvance = 6;
const int wideAdvance = 12;

// The common form of both glyph kinds, so that measuring and drawing need not know which table a
// character came from.
struct Bitmap
{
    int advance = 0;
    // Rows of the 12-row line to skip before the first glyph row: 3 for Latin, 0 for the wide
    // glyphs.
    int top = 0;
    QStringList rows;
};

// Splits a table string at its spaces; empty pieces are dropped, so a doubled space would not add
// a blank row.
QStringList rowsOf(const char *text)
{
    QStringList rows;
    for (const QString &row : QString::fromLatin1(text).split(QLatin1Char(' ')))
        if (!row.isEmpty())
            rows.append(row);
    return rows;
}

// Never fails: the wide table is tried first, then the Latin one, and what remains gets the open
// box.
Bitmap bitmapFor(QChar c)
{
    Bitmap b;
    const ushort code = c.unicode();
    for (const WideGlyph &g : wide) {
        if (g.code == code) {
            b.advance = wideAdvance;
            b.top = 0;
            b.rows = rowsOf(g.rows);
            return b;
        }
    }
    // Starts as the box and is replaced only on a match, so no separate test for a missing glyph
    // is needed.
    const char *rows = unknown;
    for (const LatinGlyph &g : latin) {
        // Going through uchar keeps a char above 127 from turning negative and widening to a wrong
        // code where char is signed.
        if (code == ushort(uchar(g.c))) {
            rows = g.rows;
            break;
        }
    }
    b.advance = latinAdvance;
    b.top = latinTop;
    b.rows = rowsOf(rows);
    return b;
}

} // namespace

int height()
{
    // Latin rows start at 3 and number at most 9, which fills rows 3 to 11; a wide glyph uses rows
    // 0 to 10.
    return 12;
}

int baseline()
{
    // The 3 rows above the cap line plus the 7 rows of a capital; descenders take rows 10 and 11.
    return 10;
}

// Looks in the same two tables as bitmapFor. False does not stop draw, which then shows the open
// box.
bool has(QChar c)
{
    for (const WideGlyph &g : wide)
        if (g.code == c.unicode())
            return true;
    for (const LatinGlyph &g : latin)
        if (c.unicode() == ushort(uchar(g.c)))
            return true;
    return false;
}

// Sums the same advances that draw steps by, including the blank column after the last glyph: "A"
// followed by a wide glyph gives 6 + 12 = 18. The caller multiplies by its scale. Empty text gives
// 0.
int width(const QString &text)
{
    int w = 0;
    for (QChar c : text)
        w += bitmapFor(c).advance;
    return w;
}

void draw(QImage &image, QPoint topLeft, const QString &text, const QColor &colour, int scale)
{
    int x = topLeft.x();
    // ARGB32 images take the colour through fill without blending; for other formats one painter
    // is opened and kept for the whole text.
    const bool exact = image.format() == QImage::Format_ARGB32;
    QPainter *painter = nullptr;
    if (!exact)
        painter = new QPainter(&image);
    for (QChar c : text) {
        const Bitmap b = bitmapFor(c);
        for (int row = 0; row < b.rows.size(); ++row) {
            const QString &line = b.rows.at(row);
            for (int col = 0; col < line.size(); ++col) {
                if (line.at(col) != QLatin1Char('#'))
                    continue;
                // At scale 2 from (10, 20), the ink in row 0, column 1 of "A" lands at x = 10 + 1
                // * 2 = 12 and y = 20 + (3 + 0) * 2 = 26, covering 12 to 13 and 26 to 27.
                const int px = x + col * scale;
                const int py = topLeft.y() + (b.top + row) * scale;
                // The box given to fill includes its last row and column, hence the - 1; fillRect
                // takes a width and height instead.
                if (exact)
                    fill(image, px, py, px + scale - 1, py + scale - 1, colour);
                else
                    painter->fillRect(px, py, scale, scale, colour);
            }
        }
        // The pen moves by the advance, not by the columns drawn, so a space moves it too.
        x += b.advance * scale;
    }
    // Ends painting before the caller uses the image again; for ARGB32 the pointer is null and
    // delete does nothing.
    delete painter;
}

} // namespace pixelfont
} // namespace artwork

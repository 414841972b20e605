// The generator's drawing API and writers: the PNG forms the collection is
// stored in (RGB, RGBA, palette, tRNS, interlace), the GIF writer, the SVG text, the outline helpers, the coverage of
// shapes and the built-in pixel font.
#include "core/artwork.h"
#include "pixelchecks.h"
#include "pngfacts.h"

#include <QBuffer>
#include <QImageReader>
#include <QSet>
#include <QtTest>

#include <cmath>

using namespace artwork;
using artworktest::inkBounds;
using artworktest::PngFacts;
using artworktest::readPngFacts;

namespace {

// 13 x 7 (odd, so rows of 4-bit indices end in half a byte and every
// interlace pass is uneven) with `colours` laid out in a repeating pattern.
QImage patterned(const QVector<QColor> &colours)
{
    // The list must not be empty, because its size is the divisor. With five colours the y term
    // drops out (y * 5 % 5 is 0), so each row repeats entries 0, 3, 1, 4, 2 and shows the complete
    // list within its first five pixels.
    QImage image = canvas(13, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            put(image, x, y, colours[(x * 3 + y * 5) % colours.size()]);
    return image;
}

// Decoded pixels, with fully transparent pixels written as 0 (the writer
// does not keep the colour of what cannot be seen).
QVector<QRgb> pixels(const QImage &image)
{
    // Both sides of a comparison go through the same non-premultiplied format, so an indexed or
    // RGB decode can be held against the drawn original. The result is a flat list, row by row,
    // without the image's size; callers have to check width and height themselves.
    const QImage i = image.convertToFormat(QImage::Format_ARGB32);
    QVector<QRgb> out;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x) {
            const QRgb c = i.pixel(x, y);
            out << (qAlpha(c) == 0 ? 0u : c);
        }
    return out;
}

// Renders an outline path into a 24 x 24 picture at 10x, for probing points.
QImage renderPath(const PathData &d)
{
    // The drawing is 24 units wide and the raster 240 pixels, so one unit is ten pixels. Nothing
    // is drawn behind the path, which lets coveredAt read its coverage from the alpha channel.
    Svg s(24, 24);
    s.add(svg::path(d).fill("#000000"));
    return rasterize(s, QSize(240, 240));
}

// Takes a point in drawing units, from 0 up to but not including 24, and reads the pixel that
// starts there: (7.5, 6.5) is pixel (75, 65). Alpha above 128 means that the path covers more than
// half of that pixel.
bool coveredAt(const QImage &tenTimes, double x, double y)
{
    return qAlpha(tenTimes.pixel(int(x * 10), int(y * 10))) > 128;
}

// Pictures registered by this test, to see what the registry makes of them.
QImage onePixel()
{
    // registryPlacesPictures decodes this picture again and compares the colour, so the two values
    // have to change together.
    return canvas(1, 1, rgb("#123456"));
}
Svg emptySvg()
{
    return Svg(4, 4);
}
// A namespace-scope object, so both pictures are registered before main runs. b.png is listed
// ahead of a.svg, while registryPlacesPictures expects a.svg first: the reversed order here is
// what makes that check tell sorting from mere insertion order. A further picture in this family
// would also change the count of 2 expected there.
const Registrar testPictures(QStringLiteral("OxelGUIToolkit/V3.0Frame/APPFrame/Images/V3.0Frame"),
                             {
                                 png(QStringLiteral("b.png"), onePixel),
                                 svgFile(QStringLiteral("a.svg"), emptySvg),
                             });

} // namespace

// Each test builds its input in memory, runs it through a writer or drawing helper and examines
// the bytes or pixels that come back. A slot ending in _data fills the table for the slot of the
// same name, and Qt Test runs that slot once per row.
class tst_ArtworkWriters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pngForms_data();
    void pngForms();
    void pngRefusesWhatItCannotStore_data();
    void pngRefusesWhatItCannotStore();
    void pngIsDeterministic();
    void gifAnimation();
    void gifRefusesTooManyColours();
    void svgDocument();
    void svgNumbers_data();
    void svgNumbers();
    void strokeOutlineCoversTheStroke();
    void roundedPolygonRoundsItsCorners();
    void shapeCoverage();
    void exactColoursInsideShapes();
    void pixelFontGlyphs();
    void registryPlacesPictures();
};

void tst_ArtworkWriters::pngForms_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("form"); // 0 rgba, 1 rgb, 2 palette 4, 3 palette 8
    QTest::addColumn<bool>("interlaced");
    // The PNG header's own codes: 2 is RGB, 3 is palette and 6 is RGB with alpha.
    QTest::addColumn<int>("colourType");
    QTest::addColumn<int>("bitDepth");
    QTest::addColumn<int>("paletteEntries");
    // Rows for files without a tRNS chunk expect -1 here, whereas a file without a palette expects
    // 0 palette entries.
    QTest::addColumn<int>("transparencyEntries");

    const QVector<QColor> translucent = {rgb("#F5252C"), rgb("#CCCCCC", 80), QColor(Qt::transparent),
                                         rgb("#000000", 10), rgb("#FFFFFF")};
    const QVector<QColor> opaque = {rgb("#F5252C"), rgb("#666667"), rgb("#FFFFFF"), rgb("#000000"), rgb("#34D14E")};
    QTest::newRow("with alpha") << patterned(translucent) << 0 << false << 6 << 8 << 0 << -1;
    // Opaque pixels must not make the writer drop the alpha channel: the requested form decides
    // the colour type, not the content.
    QTest::newRow("opaque, alpha channel present") << patterned(opaque) << 0 << false << 6 << 8 << 0 << -1;
    QTest::newRow("no alpha") << patterned(opaque) << 1 << false << 2 << 8 << 0 << -1;
    QTest::newRow("interlaced with alpha") << patterned(translucent) << 0 << true << 6 << 8 << 0 << -1;
    QTest::newRow("interlaced, no alpha") << patterned(opaque) << 1 << true << 2 << 8 << 0 << -1;
    // Five colours, three of them translucent (transparent counts once).
    QTest::newRow("palette, 4-bit, tRNS") << patterned(translucent) << 2 << false << 3 << 4 << 5 << 3;
    // The palette must hold the five colours in use and not be padded to the 256 that eight bits
    // could address.
    QTest::newRow("palette, 8-bit, opaque") << patterned(opaque) << 3 << false << 3 << 8 << 5 << -1;
    // tRNS gives alpha to palette entries from the first onwards. Three entries are enough for
    // five colours if the translucent ones lead the palette, although the list passed in starts
    // with an opaque one.
    QTest::newRow("palette, 4-bit, interlaced") << patterned(translucent) << 2 << true << 3 << 4 << 5 << 3;
}

void tst_ArtworkWriters::pngForms()
{
    QFETCH(QImage, image);
    QFETCH(int, form);
    QFETCH(bool, interlaced);
    QFETCH(int, colourType);
    QFETCH(int, bitDepth);
    QFETCH(int, paletteEntries);
    QFETCH(int, transparencyEntries);

    PngFormat format = form == 0 ? PngFormat::rgba()
        : form == 1              ? PngFormat::rgb()
                                 : PngFormat::palette(form == 2 ? 4 : 8);
    if (interlaced)
        format = format.withInterlace();
    QString error;
    const QByteArray bytes = encodePng(image, format, &error);
    QVERIFY2(!bytes.isEmpty(), qPrintable(error));

    // The stored form is read from the raw bytes, since a decoded image would show the same pixels
    // whichever colour type, depth or interlacing was written.
    const PngFacts facts = readPngFacts(bytes);
    QVERIFY(facts.valid);
    QCOMPARE(facts.width, quint32(13));
    QCOMPARE(facts.height, quint32(7));
    QCOMPARE(facts.colourType, colourType);
    QCOMPARE(facts.bitDepth, bitDepth);
    QCOMPARE(facts.interlace, interlaced ? 1 : 0);
    QCOMPARE(facts.paletteEntries, paletteEntries);
    QCOMPARE(facts.transparencyEntries, transparencyEntries);
    // Nothing but the image: no time, text, gamma or other chunks.
    const QSet<QString> allowed = {QStringLiteral("IHDR"), QStringLiteral("PLTE"), QStringLiteral("tRNS"),
                                   QStringLiteral("IDAT"), QStringLiteral("IEND")};
    for (const QString &chunk : facts.chunks)
        QVERIFY2(allowed.contains(chunk), qPrintable(chunk));

    const QImage decoded = QImage::fromData(bytes, "PNG");
    QVERIFY(!decoded.isNull());
    // The pixel lists carry no dimensions, so this relies on the width and height checked above.
    QCOMPARE(pixels(decoded), pixels(image));
}

void tst_ArtworkWriters::pngRefusesWhatItCannotStore_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("form");

    // One pixel of sixteen at 99 % opacity, alpha 252, must be enough for refusal. Dropping so
    // small a difference silently would alter the picture.
    QImage translucentPixel = canvas(4, 4, rgb("#FFFFFF"));
    put(translucentPixel, 3, 2, rgb("#FFFFFF", 99));
    QTest::newRow("translucent pixel in an opaque file") << translucentPixel << 1;

    // Reds 0, 15, 30 up to 240 are all distinct, which is one colour more than the 16 that a 4-bit
    // index can address.
    QVector<QColor> seventeen;
    for (int i = 0; i < 17; ++i)
        seventeen << QColor(i * 15, 0, 0);
    QImage many = canvas(17, 1);
    for (int i = 0; i < 17; ++i)
        put(many, i, 0, seventeen[i]);
    QTest::newRow("17 colours in a 4-bit palette") << many << 2;
}

void tst_ArtworkWriters::pngRefusesWhatItCannotStore()
{
    QFETCH(QImage, image);
    QFETCH(int, form);
    QString error;
    const QByteArray bytes = encodePng(image, form == 1 ? PngFormat::rgb() : PngFormat::palette(4), &error);
    // Refusal has two parts: no bytes at all, and a reason in the error string.
    QVERIFY(bytes.isEmpty());
    QVERIFY(!error.isEmpty());
}

void tst_ArtworkWriters::pngIsDeterministic()
{
    // The translucent border, softened corners and vertical gradient give the encoder many
    // different pixel values to repeat byte for byte.
    QImage image = canvas(40, 30);
    roundedBox(image, QRectF(1, 1, 38, 27), 3, 1, solid(rgb("#CCCCCC", 80)),
               vertical(rgb("#FFFFFF"), rgb("#F0F0F0"), 2, 27));
    const QByteArray first = encodePng(image, PngFormat::rgba(), nullptr);
    QVERIFY(!first.isEmpty());
    QCOMPARE(encodePng(image, PngFormat::rgba(), nullptr), first);
}

void tst_ArtworkWriters::gifAnimation()
{
    GifAnimation a;
    a.size = QSize(5, 4);
    const QVector<QColor> colours = {rgb("#F5252C"), rgb("#666667"), rgb("#34D14E")};
    for (int f = 0; f < 3; ++f) {
        QImage frame = canvas(5, 4, colours[f]);
        // The transparent pixel moves one column per frame. In frame 1 it lies at (1, 1), which
        // frame 0 painted opaque, so reading alpha 0 there proves that the earlier frame does not
        // show through.
        put(frame, f, 1, Qt::transparent);
        put(frame, 4, 3, colours[(f + 1) % 3]);
        a.frames << GifFrame{frame, 10 * (f + 1)};
    }
    QString error;
    const QByteArray bytes = encodeGif(a, &error);
    QVERIFY2(!bytes.isEmpty(), qPrintable(error));
    QVERIFY(bytes.startsWith("GIF89a"));
    // This application extension carries the loop count; without it a GIF plays once.
    QVERIFY(bytes.contains("NETSCAPE2.0"));

    // The reader keeps a pointer to the buffer, so the buffer is declared first and outlives it.
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "gif");
    QCOMPARE(reader.imageCount(), 3);
    for (int f = 0; f < 3; ++f) {
        const QImage frame = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!frame.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(frame.size(), QSize(5, 4));
        QCOMPARE(qAlpha(frame.pixel(f, 1)), 0);
        // (3, 0) is touched by neither the moving hole in row 1 nor the corner pixel at (4, 3), so
        // it holds the frame's ground colour.
        QCOMPARE(frame.pixel(3, 0), colours[f].rgba());
        QCOMPARE(frame.pixel(4, 3), colours[(f + 1) % 3].rgba());
        // Asked after read(), so the answer belongs to the frame just decoded: frame 1 was given
        // 20 and must report 200.
        QCOMPARE(reader.nextImageDelay(), 100 * (f + 1)); // centiseconds as milliseconds
        QCOMPARE(reader.loopCount(), -1);                 // loops forever
    }
}

void tst_ArtworkWriters::gifRefusesTooManyColours()
{
    GifAnimation a;
    a.size = QSize(300, 1);
    QImage frame = canvas(300, 1);
    // The green part keeps the colours apart once red wraps round: x 0 gives (0, 0, 7) and x 256
    // gives (0, 1, 7). That makes 300 colours, more than the 256 a GIF colour table can hold.
    for (int x = 0; x < 300; ++x)
        put(frame, x, 0, QColor(x % 256, x / 256, 7));
    a.frames << GifFrame{frame, 10};
    QString error;
    QVERIFY(encodeGif(a, &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

void tst_ArtworkWriters::svgDocument()
{
    Svg s(24, 12);
    // The opacity is passed as text and has to come out digit for digit.
    s.add(svg::group().opacity("0.300000012").add(svg::circle(12, 6, 3).fill("#666667")));
    s.add(svg::text(12.64, 20, QStringLiteral("A&B")).attr("font-size", "12"));
    const QList<QByteArray> lines = s.toXml().split('\n');
    QCOMPARE(lines.at(0), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QCOMPARE(lines.at(1),
             QByteArray("<svg width=\"24px\" height=\"12px\" viewBox=\"0 0 24 12\" "
                        "version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\">"));
    const QByteArray xml = s.toXml();
    QVERIFY(xml.contains("<g opacity=\"0.300000012\">"));
    QVERIFY(xml.contains("<circle cx=\"12\" cy=\"6\" r=\"3\" fill=\"#666667\"/>"));
    QVERIFY(xml.contains("<text x=\"12.64\" y=\"20\" font-size=\"12\">A&amp;B</text>"));
    QVERIFY(xml.endsWith("</svg>\n"));
    // Passing false leaves out the text elements but keeps the shapes.
    QVERIFY(!s.toXml(false).contains("<text"));
    QVERIFY(s.toXml(false).contains("<circle"));
}

void tst_ArtworkWriters::svgNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("integer") << 24.0 << "24";
    QTest::newRow("negative integer") << -3.0 << "-3";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("two decimals") << 12.64 << "12.64";
    QTest::newRow("one decimal") << 15.9 << "15.9";
    // Small values must stay in plain decimals and not switch to an exponent such as 5e-04.
    QTest::newRow("small") << 0.0005 << "0.0005";
    // At most nine decimals are written; the rows above show that trailing zeros are dropped.
    QTest::newRow("a third") << 1.0 / 3.0 << "0.333333333";
}

void tst_ArtworkWriters::svgNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, written);
    QCOMPARE(svg::number(value), written);
}

void tst_ArtworkWriters::strokeOutlineCoversTheStroke()
{
    // A V 2 units wide: centre line (2, 2) - (12, 12) - (22, 2).
    const QImage v = renderPath(svg::strokeOutline({QPointF(2, 2), QPointF(12, 12), QPointF(22, 2)}, 2));
    QVERIFY(coveredAt(v, 7, 7)); // on the centre line
    QVERIFY(coveredAt(v, 17, 7));
    // The distance from the centre line y = x is 1 / √2, about 0.71, inside the half width of 1.
    // The next probe is 2.5 / √2, about 1.77, away.
    QVERIFY(coveredAt(v, 7.5, 6.5));  // within half the width
    QVERIFY(!coveredAt(v, 8, 5.5));   // beyond it
    // About 0.85 from the end point (2, 2) and beyond it along the line, so a stroke cut off flat
    // would miss this probe. The next one is about 1.13 away, outside the round end's radius of 1.
    QVERIFY(coveredAt(v, 1.4, 1.4));  // the round end bulges outwards
    QVERIFY(!coveredAt(v, 1.2, 2.8)); // but stays round
    // The arms meet at a right angle, so the mitre ends √2 below the corner, at y 13.41. A round
    // join would stop at 13 and fail here.
    QVERIFY(coveredAt(v, 12, 13.2));  // the corner is mitred to a point
    QVERIFY(!coveredAt(v, 12, 13.8));
    QVERIFY(!coveredAt(v, 12, 9.5)); // the inside of the V stays open
}

void tst_ArtworkWriters::roundedPolygonRoundsItsCorners()
{
    const QImage t = renderPath(svg::roundedPolygon({QPointF(8, 10), QPointF(16, 10), QPointF(12, 14.5)}, 1));
    QVERIFY(coveredAt(t, 12, 11.5));   // inside
    // Together with the probe at y 9.8 this pins the edge: rounding may trim the corners but must
    // not move the sides.
    QVERIFY(coveredAt(t, 12, 10.1));   // the flat edge reaches y 10
    QVERIFY(!coveredAt(t, 8.1, 10.1)); // the corners are cut
    QVERIFY(!coveredAt(t, 12, 14.4));
    QVERIFY(!coveredAt(t, 12, 9.8)); // nothing above the edge
}

void tst_ArtworkWriters::shapeCoverage()
{
    const Shape square(roundedRect(QRectF(0, 0, 10.5, 10), 0));
    QCOMPARE(square.coverage(5, 5), 1.0);
    // coverage takes a pixel's column and row. Pixel 10 spans x 10 to 11 and the shape ends at
    // 10.5. Pixels outside the shape, negative ones included, give 0.
    QCOMPARE(square.coverage(10, 5), 0.5); // half the pixel
    QCOMPARE(square.coverage(11, 5), 0.0);
    QCOMPARE(square.coverage(5, -1), 0.0);

    const Shape disc(ellipse(QPointF(10, 10), 6, 6));
    double area = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            area += disc.coverage(x, y);
    // Summed coverage approximates the area, π * 6 * 6 or about 113.1. The disc spans 4 to 16 on
    // both axes, so the 20 x 20 loop misses none of it.
    QVERIFY(std::fabs(area - 3.14159265358979 * 36) < 0.3);
}

void tst_ArtworkWriters::exactColoursInsideShapes()
{
    // A colour given to the drawing API must arrive unrounded where a shape
    // covers a pixel fully, also at partial opacity.
    QImage image = canvas(20, 12);
    roundedBox(image, QRectF(1, 1, 18, 10), 3, 1, solid(rgb("#CCCCCC", 80)), solid(rgb("#FBFBFB", 99)));
    // 80 % of 255 is 204, and 99 % is 252.45, stored as 252. The face must also show no trace of
    // the border colour beneath it.
    QCOMPARE(image.pixel(10, 1), qRgba(0xCC, 0xCC, 0xCC, 204));
    QCOMPARE(image.pixel(10, 5), qRgba(0xFB, 0xFB, 0xFB, 252));
    QCOMPARE(qAlpha(image.pixel(0, 5)), 0);
    QVERIFY(qAlpha(image.pixel(1, 1)) < 204); // the rounded corner is softened
    // An opaque fill over the translucent face must replace it completely, with alpha 255 and no
    // blend of the two colours.
    fillPath(image, roundedRect(QRectF(4, 4, 4, 4), 0), rgb("#F5252C"));
    QCOMPARE(image.pixel(5, 5), qRgba(0xF5, 0x25, 0x2C, 255));
}

void tst_ArtworkWriters::pixelFontGlyphs()
{
    const QString latin = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QSet<QByteArray> seen;
    for (QChar c : latin) {
        QVERIFY(pixelfont::has(c));
        // The advance of 6 is five columns for ink, 0 to 4, and one of space, which the bounds
        // check below relies on.
        QCOMPARE(pixelfont::width(QString(c)), 6);
        QImage cell = canvas(6, pixelfont::height());
        pixelfont::draw(cell, QPoint(0, 0), QString(c), Qt::black);
        const QRect ink = inkBounds(cell);
        QVERIFY2(!ink.isEmpty(), qPrintable(QString(c)));
        QVERIFY2(ink.right() <= 4, qPrintable(QString(c))); // a column of space after each
        QVERIFY2(ink.top() >= 3 && ink.bottom() <= 11, qPrintable(QString(c)));
        // Every glyph is its own picture.
        const QByteArray key(reinterpret_cast<const char *>(cell.constBits()), cell.bytesPerLine() * cell.height());
        QVERIFY2(!seen.contains(key), qPrintable(QString(c)));
        // The key is a deep copy of the pixel bytes, so it stays valid after this round's cell is
        // destroyed.
        seen.insert(key);
    }
    // Letters without descenders stand on the baseline.
    QImage x = canvas(6, 12);
    pixelfont::draw(x, QPoint(0, 0), QStringLiteral("x"), Qt::black);
    // QRect::bottom() is the last row with ink, hence one less than the baseline.
    QCOMPARE(inkBounds(x).bottom(), pixelfont::baseline() - 1);

    const QString off(QChar(0x5173)), on(QChar(0x5F00));
    // The two CJK characters advance by 12 each, twice the width of a Latin letter, and widths in
    // a mixed string simply add up.
    QCOMPARE(pixelfont::width(off + on + QStringLiteral("a")), 12 + 12 + 6);
    QImage cjk = canvas(24, 12);
    pixelfont::draw(cjk, QPoint(0, 0), off, Qt::black);
    QCOMPARE(inkBounds(cjk), QRect(0, 0, 11, 11));
    QImage other = canvas(24, 12);
    pixelfont::draw(other, QPoint(0, 0), on, Qt::black);
    QVERIFY(other != cjk);

    // Scaling makes every font pixel a block.
    QImage big = canvas(18, 36);
    pixelfont::draw(big, QPoint(0, 0), QStringLiteral("I"), rgb("#F5252C"), 3);
    // Divided by the scale of 3 this is (1, 3, 3, 7): the letter's ink fills columns 1 to 3 and
    // rows 3 to 9 of its cell.
    QCOMPARE(inkBounds(big), QRect(3, 9, 9, 21));
    QCOMPARE(big.pixel(3, 9), rgb("#F5252C").rgba());

    QVERIFY(!pixelfont::has(QChar(0x263A)));
    QImage unknown = canvas(6, 12);
    pixelfont::draw(unknown, QPoint(0, 0), QString(QChar(0x263A)), Qt::black);
    QCOMPARE(inkBounds(unknown), QRect(0, 3, 5, 7)); // drawn as an open box
}

void tst_ArtworkWriters::registryPlacesPictures()
{
    std::vector<Entry> entries;
    for (const Entry &e : registeredPictures())
        if (e.family == QLatin1String("V3.0Frame"))
            entries.push_back(e);
    // A failed QCOMPARE returns from the test, so the indexing below cannot run past the end of
    // the vector.
    QCOMPARE(int(entries.size()), 2);
    QCOMPARE(entries[0].path(), QStringLiteral("OxelGUIToolkit/V3.0Frame/APPFrame/Images/V3.0Frame/a.svg"));
    QCOMPARE(entries[1].path(), QStringLiteral("OxelGUIToolkit/V3.0Frame/APPFrame/Images/V3.0Frame/b.png"));
    QString error;
    // The same call yields XML for one entry and PNG bytes for the other, as the entry's kind
    // requires.
    QVERIFY(encode(entries[0], &error).startsWith("<?xml"));
    const QImage decoded = QImage::fromData(encode(entries[1], &error), "PNG");
    QCOMPARE(decoded.pixel(0, 0), rgb("#123456").rgba());
    QCOMPARE(imagesOf(QStringLiteral("Tab")), QStringLiteral("OxelGUIToolkit/Tab/Images/Tab"));
}

// The test class is declared in this source file, so its moc output has to be included after it
// for the slots to be found.
QTEST_MAIN(tst_ArtworkWriters)
#include "tst_artworkwriters.moc"

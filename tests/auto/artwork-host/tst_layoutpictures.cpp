// The window-division layout pictures and the layout editor's glyphs, as
// the built plugin's image collection holds them: every standard layout as
// a 40 x 40 vector tile showing its window count and as a small dark
// raster button showing its windows or its count.
#include "hostpictures.h"

#include <QDirIterator>
#include <QSet>
#include <QtTest>

#include <algorithm>

using namespace hostpictures;

namespace {

const QString dir = root + QLatin1String("CutWnd/Images/CutWnd/");

// The standard layouts: how many tiles the vector picture has (1: a single
// tile filling the area, with the count only) and whether the raster
// button shows the count instead of the windows.
struct Standard {
    const char *stem;
    int tiles;
    bool buttonShowsCount;
};

const Standard standards[] = {
    {"Cut_1_1", 1, false},     {"Cut_2_4", 4, false},     {"Cut_3_6", 6, false},
    {"Cut_3_9", 9, false},     {"Cut_4_8", 8, false},     {"Cut_4_13", 1, false},
    {"Cut_4_16", 1, false},    {"Cut_5_25", 1, false},    {"Cut_6_36", 1, true},
    {"Cut_7_32", 1, true},     {"Cut_8_64", 1, true},     {"Cut_3_4_4", 4, false},
    {"Cut_3_4_6", 6, false},   {"Cut_3_4_9", 9, false},   {"Cut_3_4_12", 1, false},
    {"Cut_6_8_7", 7, false},   {"Cut_6_8_16", 1, false},  {"Cut_6_8_24", 1, true},
    {"Cut_6_8_36", 1, true},   {"Cut_6_8_48", 1, true},
};

// The window count: the stem's last number.
int windowsOf(const QString &stem)
{
    return stem.section(QLatin1Char('_'), -1).toInt();
}

// Two numbers: a square layout; three: a 4:3 one.
bool isWide(const QString &stem)
{
    return stem.count(QLatin1Char('_')) == 3;
}

struct Other {
    const char *name;
    int width, height;
    Form form;
};

const Other others[] = {
    {"Add.svg", 24, 24, Svg},         {"Add_dis.svg", 24, 24, Svg},
    {"Edit.svg", 24, 24, Svg},        {"Edit _dis.svg", 24, 24, Svg},
    {"JoinView.svg", 24, 24, Svg},    {"Merge.png", 16, 16, Rgba},
    {"Notice.svg", 24, 24, Svg},      {"Separate.png", 16, 16, Rgba},
    {"UndoMerge.svg", 24, 24, Svg},   {"UserDefined.png", 21, 19, Rgba},
    {"UserDefined.svg", 40, 40, Svg}, {"UserDefinedList.png", 55, 45, Rgba},
    {"UserEdit.png", 21, 19, Rgba},
};

bool clear(QRgb c)
{
    return qAlpha(c) == 0;
}

} // namespace

class tst_LayoutPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void fileHasItsSizeAndFormat_data();
    void fileHasItsSizeAndFormat();
    void collectionHoldsExactlyTheStandardLayouts();
    void directoryHoldsExactlyItsFiles();
    void layoutTile_data();
    void layoutTile();
    void layoutButton_data();
    void layoutButton();
    void buttonPixelFacts_data();
    void buttonPixelFacts();
    void disabledGlyphsDifferOnlyInColour_data();
    void disabledGlyphsDifferOnlyInColour();
    void glyphFacts_data();
    void glyphFacts();
    void mergeAndSeparate();
    void userDefinedButtons();
    void userDefinedList();

private:
    SkinPlugin m_plugin;
};

void tst_LayoutPictures::initTestCase()
{
    QVERIFY(!QFile::exists(dir + QLatin1String("Cut_1_1.png")));
    QVERIFY2(m_plugin.load(), qPrintable(m_plugin.errorString()));
}

void tst_LayoutPictures::cleanupTestCase()
{
    m_plugin.unload();
}

void tst_LayoutPictures::fileHasItsSizeAndFormat_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("form");
    for (const Standard &l : standards) {
        const QString stem = QLatin1String(l.stem);
        QTest::newRow(qPrintable(stem + ".svg")) << dir + stem + ".svg" << QSize(40, 40) << int(Svg);
        QTest::newRow(qPrintable(stem + ".png")) << dir + stem + ".png"
                                                 << (isWide(stem) ? QSize(25, 20) : QSize(21, 19)) << int(Rgba);
    }
    for (const Other &o : others)
        QTest::newRow(o.name) << dir + QLatin1String(o.name) << QSize(o.width, o.height) << int(o.form);
}

void tst_LayoutPictures::fileHasItsSizeAndFormat()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, form);
    verifyStoredForm(path, size, Form(form));
}

void tst_LayoutPictures::collectionHoldsExactlyTheStandardLayouts()
{
    QSet<QString> expected;
    for (const Standard &l : standards)
        expected << QLatin1String(l.stem) + ".svg" << QLatin1String(l.stem) + ".png";
    QSet<QString> found;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().startsWith(QLatin1String("Cut_"))) {
            QCOMPARE(it.fileInfo().path() + QLatin1Char('/'), dir);
            found << it.fileName();
        }
    }
    QCOMPARE(found, expected);
}

void tst_LayoutPictures::directoryHoldsExactlyItsFiles()
{
    QStringList expected;
    for (const Standard &l : standards)
        expected << QLatin1String(l.stem) + ".svg" << QLatin1String(l.stem) + ".png";
    for (const Other &o : others)
        expected << QLatin1String(o.name);
    expected.sort();
    QCOMPARE(listedEntries(dir), expected);
    // The disabled edit glyph's name has a space; without it nothing resolves.
    QVERIFY(QFile::exists(dir + QLatin1String("Edit _dis.svg")));
    QVERIFY(!QFile::exists(dir + QLatin1String("Edit_dis.svg")));
}

void tst_LayoutPictures::layoutTile_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<int>("tiles");
    for (const Standard &l : standards)
        QTest::newRow(l.stem) << QString::fromLatin1(l.stem) << l.tiles;
}

void tst_LayoutPictures::layoutTile()
{
    QFETCH(QString, stem);
    QFETCH(int, tiles);
    const QVector<SvgNode> nodes = svgNodes(readFile(dir + stem + ".svg"));

    // The outline on the canvas edge.
    QVERIFY(nodes.size() > 2);
    const SvgNode &outline = nodes.at(1);
    QCOMPARE(outline.tag, QStringLiteral("rect"));
    QCOMPARE(QRectF(outline.number("x"), outline.number("y"), outline.number("width"), outline.number("height")),
             QRectF(0.5, 0.5, 39, 39));
    QCOMPARE(outline.attr("stroke").toUpper(), QStringLiteral("#CCCCCC"));
    QCOMPARE(outline.number("stroke-width"), 1.0);
    QCOMPARE(outline.attr("fill"), QStringLiteral("none"));

    // The tiles fill the 34 x 34 area from (3, 3), 2-unit gaps between.
    QVector<QRectF> found;
    QVector<SvgNode> texts;
    for (const SvgNode &n : nodes) {
        if (n.tag == QLatin1String("rect") && n.attr("fill").toUpper() == QLatin1String("#EAEAEA"))
            found.append(QRectF(n.number("x"), n.number("y"), n.number("width"), n.number("height")));
        if (n.tag == QLatin1String("text"))
            texts.append(n);
    }
    QCOMPARE(found.size(), tiles);
    const QRectF area(3, 3, 34, 34);
    QRectF united;
    for (int i = 0; i < found.size(); ++i) {
        QVERIFY(area.contains(found[i]));
        united |= found[i];
        for (int j = i + 1; j < found.size(); ++j)
            QVERIFY2(!found[i].adjusted(-1, -1, 1, 1).intersects(found[j].adjusted(-1, -1, 1, 1)),
                     "tiles closer than 2 units");
    }
    QCOMPARE(united, area);

    // Over the tiles, the number that ends the stem, centred on x 20.
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first().text, QString::number(windowsOf(stem)));
    QCOMPARE(texts.first().number("x"), 20.0);
    QCOMPARE(texts.first().attr("text-anchor"), QStringLiteral("middle"));
    QCOMPARE(texts.first().number("y"), 26.2);
    QCOMPARE(texts.first().attr("fill").toUpper(), QStringLiteral("#666666"));
}

void tst_LayoutPictures::layoutButton_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<bool>("showsCount");
    for (const Standard &l : standards)
        QTest::newRow(l.stem) << QString::fromLatin1(l.stem) << l.buttonShowsCount;
}

void tst_LayoutPictures::layoutButton()
{
    QFETCH(QString, stem);
    QFETCH(bool, showsCount);
    const QImage image = raster(dir + stem + ".png");
    const int w = image.width(), h = image.height();

    // The dark button: light top face row, a white alpha-128 highlight row.
    QVERIFY2(opaqueColour(image.pixel(w / 2, 1), "#5B5B5B"), describe(image.pixel(w / 2, 1)));
    const QRgb highlight = image.pixel(w / 2, h - 1);
    QVERIFY2(qAlpha(highlight) == 128 && sameColour(highlight, Qt::white), describe(highlight));
    QVERIFY(qAlpha(image.pixel(0, h / 2)) == 255 && qGray(image.pixel(0, h / 2)) < 0x40);   // the rim

    const auto digit = [](QRgb c) { return qAlpha(c) == 255 && sameColour(c, QColor("#D0D0D0")); };
    if (showsCount) {
        // The count in #D0D0D0 digits 8 px high, centred on the plain face.
        const QRect ink = boundsOf(image, digit);
        const int digits = QString::number(windowsOf(stem)).size();
        QCOMPARE(ink.height(), 8);
        QCOMPARE(ink.width(), 6 * digits - 1);
        QCOMPARE(ink.left(), w - 1 - ink.right());
        QVERIFY(qAbs((ink.top() + ink.bottom()) - (h - 2)) <= 1);
        QCOMPARE(boundsOf(image.copy(1, 1, w - 2, h - 3), clear), QRect());
        return;
    }

    // The windows: regions of the button's ink parted by fully transparent
    // border lines; with the rest of the button there is one region more.
    QCOMPARE(countOf(image, digit), 0);
    const QImage inside = image.copy(2, 2, w - 4, h - 4);
    QVERIFY(countOf(inside, clear) > 0);
    const auto ink = [](QRgb c) { return qAlpha(c) > 64; };
    QCOMPARE(regionsOf(image, ink, false).size(), windowsOf(stem) + 1);
    // Where the border lines meet, faint white dots (none for a single window).
    const int dots = countOf(inside, [](QRgb c) { return qAlpha(c) == 48 && sameColour(c, Qt::white); });
    QCOMPARE(dots > 0, windowsOf(stem) > 1);
}

void tst_LayoutPictures::buttonPixelFacts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("colour");      // empty: only the alpha is stated
    QTest::addColumn<int>("alpha");
    auto fact = [](const char *name, QPoint at, const char *colour, int alpha) {
        QTest::newRow(qPrintable(QStringLiteral("%1 (%2, %3)").arg(QLatin1String(name)).arg(at.x()).arg(at.y())))
            << dir + QLatin1String(name) << at << QString::fromLatin1(colour) << alpha;
    };
    // Four windows of 7 x 6: borders on columns 2, 10, 18 and rows 2, 9, 16.
    fact("Cut_2_4.png", QPoint(10, 9), "#FFFFFF", 48);     // the crossing
    fact("Cut_2_4.png", QPoint(10, 2), "#FFFFFF", 48);     // a border meeting the frame
    fact("Cut_2_4.png", QPoint(6, 9), "", 0);              // a border line
    fact("Cut_2_4.png", QPoint(2, 2), "", 0);              // the frame's corner
    fact("Cut_2_4.png", QPoint(6, 3), "#3B3B3B", 255);     // a window's top row
    fact("Cut_2_4.png", QPoint(1, 9), "", 255);            // the face beside the frame
    // The 4:3 buttons' windows end in a white alpha-128 row.
    fact("Cut_3_4_12.png", QPoint(4, 3), "#3B3B3B", 255);
    fact("Cut_3_4_12.png", QPoint(4, 6), "#FFFFFF", 128);
    fact("Cut_3_4_12.png", QPoint(4, 7), "", 0);
    // Five rows of windows in 15 rows: the middle one 2 px high (rows 9
    // and 10), the 1 px one at the bottom (row 15).
    fact("Cut_5_25.png", QPoint(3, 9), "#3B3B3B", 255);
    fact("Cut_5_25.png", QPoint(3, 10), "#1D1D1D", 255);
    fact("Cut_5_25.png", QPoint(3, 11), "", 0);
    fact("Cut_5_25.png", QPoint(3, 15), "#3B3B3B", 255);
    fact("Cut_5_25.png", QPoint(3, 16), "", 0);
    // The single cells in the right two columns are 2 px wide (x 17 to 18
    // and 20 to 21).
    fact("Cut_6_8_16.png", QPoint(17, 5), "#3B3B3B", 255);
    fact("Cut_6_8_16.png", QPoint(19, 5), "", 0);
    fact("Cut_6_8_16.png", QPoint(20, 5), "#3B3B3B", 255);
    fact("Cut_6_8_16.png", QPoint(21, 6), "#1D1D1D", 255);
    fact("Cut_6_8_16.png", QPoint(22, 6), "", 0);
}

void tst_LayoutPictures::buttonPixelFacts()
{
    QFETCH(QString, path);
    QFETCH(QPoint, at);
    QFETCH(QString, colour);
    QFETCH(int, alpha);
    const QRgb c = raster(path).pixel(at);
    QVERIFY2(qAlpha(c) == alpha, describe(c));
    if (!colour.isEmpty())
        QVERIFY2(sameColour(c, QColor(colour)), describe(c));
}

void tst_LayoutPictures::disabledGlyphsDifferOnlyInColour_data()
{
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("disabled");
    QTest::newRow("Add") << dir + "Add.svg" << dir + "Add_dis.svg";
    QTest::newRow("Edit") << dir + "Edit.svg" << dir + "Edit _dis.svg";
}

void tst_LayoutPictures::disabledGlyphsDifferOnlyInColour()
{
    QFETCH(QString, normal);
    QFETCH(QString, disabled);
    verifyExchangedTwin(normal, disabled, "#666667", "#cccccc");       // lower case, as written
}

void tst_LayoutPictures::glyphFacts_data()
{
    // Probes in canvas units on renderings at 8 times the size (or at the
    // picture's own size, where a glyph must be sharp): ink of the stated
    // colour, or clear.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("colour");      // empty: clear
    QTest::addColumn<int>("scale");
    int n = 0;
    auto fact = [&n](const char *name, QPointF at, const char *colour, int scale = 8) {
        QTest::newRow(qPrintable(QStringLiteral("%1 (%2, %3) x%4 #%5").arg(QLatin1String(name)).arg(at.x())
                                     .arg(at.y()).arg(scale).arg(++n)))
            << dir + QLatin1String(name) << at << QString::fromLatin1(colour) << scale;
    };
    // The plus: arms from x 5 to 20 and y 4 to 19 crossing at (12.5, 11.5).
    fact("Add.svg", QPointF(12.5, 11.5), "#666667");
    fact("Add.svg", QPointF(5.1, 11.5), "#666667");
    fact("Add.svg", QPointF(19.9, 11.5), "#666667");
    fact("Add.svg", QPointF(12.5, 4.1), "#666667");
    fact("Add.svg", QPointF(12.5, 18.9), "#666667");
    fact("Add.svg", QPointF(3.8, 11.5), "");
    fact("Add.svg", QPointF(21.2, 11.5), "");
    fact("Add.svg", QPointF(12.5, 2.8), "");
    fact("Add.svg", QPointF(12.5, 20.2), "");
    fact("Add.svg", QPointF(8, 8), "");
    fact("Add_dis.svg", QPointF(12.5, 11.5), "#CCCCCC");
    // The edit glyph: a square outline, open at its upper right corner, and
    // a pencil from (9.4, 14.6) to (18, 5) across the gap.
    fact("Edit.svg", QPointF(5.5, 12), "#666667");
    fact("Edit.svg", QPointF(12, 18.5), "#666667");
    fact("Edit.svg", QPointF(18.5, 15), "#666667");
    fact("Edit.svg", QPointF(14.2, 5.5), "");
    fact("Edit.svg", QPointF(18.5, 9.8), "");
    fact("Edit.svg", QPointF(9.6, 14.4), "#666667");
    fact("Edit.svg", QPointF(17.9, 5.1), "#666667");
    fact("Edit _dis.svg", QPointF(5.5, 12), "#CCCCCC");
    // Joined view: the outline, the filled square in the middle, its arms.
    fact("JoinView.svg", QPointF(4.5, 11.5), "#666667");
    fact("JoinView.svg", QPointF(11.5, 11.5), "#666667");
    fact("JoinView.svg", QPointF(6.5, 11.5), "#666667");
    fact("JoinView.svg", QPointF(11.5, 16.8), "#666667");
    fact("JoinView.svg", QPointF(6.5, 6.5), "");
    fact("JoinView.svg", QPointF(2.5, 11.5), "");
    // Notice: a ring of radius 7 around (12, 12) and a letter i.
    fact("Notice.svg", QPointF(12, 5), "#666667");
    fact("Notice.svg", QPointF(19, 12), "#666667");
    fact("Notice.svg", QPointF(12, 8.5), "#666667");
    fact("Notice.svg", QPointF(12, 13.5), "#666667");
    fact("Notice.svg", QPointF(12, 9.7), "");
    fact("Notice.svg", QPointF(9, 12), "");
    // At its own size the letter stands on pixel column 12: a solid dot on
    // row 8 and a solid bar on rows 11 to 15, nothing beside the bar.
    fact("Notice.svg", QPointF(12, 8), "#666667", 1);
    for (int row = 11; row <= 15; ++row)
        fact("Notice.svg", QPointF(12, row), "#666667", 1);
    fact("Notice.svg", QPointF(11, 13), "", 1);
    fact("Notice.svg", QPointF(13, 13), "", 1);
    fact("Notice.svg", QPointF(12, 10), "", 1);
    // Undo merge: the same outline holding four small grey squares.
    fact("UndoMerge.svg", QPointF(4.5, 11.5), "#666667");
    for (double x : {6.5, 16.5})
        for (double y : {8.5, 14.5})
            fact("UndoMerge.svg", QPointF(x, y), "#B3B3B3");
    fact("UndoMerge.svg", QPointF(8.5, 8.5), "");
    fact("UndoMerge.svg", QPointF(11.5, 11.5), "");
    // The user-defined tile: outline, full tile, head and shoulders.
    fact("UserDefined.svg", QPointF(0.5, 20), "#CCCCCC");
    fact("UserDefined.svg", QPointF(2, 20), "");
    fact("UserDefined.svg", QPointF(5, 5), "#EAEAEA");
    fact("UserDefined.svg", QPointF(19.5, 16), "#B3B3B3");
    fact("UserDefined.svg", QPointF(19.5, 28), "#B3B3B3");
    fact("UserDefined.svg", QPointF(10.3, 29.5), "#B3B3B3");
    fact("UserDefined.svg", QPointF(28.7, 29.5), "#B3B3B3");
    fact("UserDefined.svg", QPointF(19.5, 32), "#EAEAEA");
    fact("UserDefined.svg", QPointF(19.5, 9.5), "#EAEAEA");
}

void tst_LayoutPictures::glyphFacts()
{
    QFETCH(QString, path);
    QFETCH(QPointF, at);
    QFETCH(QString, colour);
    QFETCH(int, scale);
    const QRgb c = rendered(path, scale).pixel(int(at.x() * scale), int(at.y() * scale));
    if (colour.isEmpty())
        QVERIFY2(qAlpha(c) == 0, describe(c));
    else
        QVERIFY2(qAlpha(c) == 255 && sameColour(c, QColor(colour)), describe(c));
}

void tst_LayoutPictures::mergeAndSeparate()
{
    const auto gold = [](QRgb c) { return qAlpha(c) == 255 && sameColour(c, QColor("#EACD73")); };
    const auto goldRim = [](QRgb c) { return qAlpha(c) == 255 && sameColour(c, QColor("#C0A44D")); };
    const QImage merge = raster(dir + "Merge.png");
    const QImage separate = raster(dir + "Separate.png");
    for (const QImage &tile : {merge, separate}) {
        // A grey tile with the last column and row left transparent.
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(qAlpha(tile.pixel(15, i)), 0);
            QCOMPARE(qAlpha(tile.pixel(i, 15)), 0);
        }
        QVERIFY(opaqueColour(tile.pixel(0, 0), "#8C8B8B"));
        QVERIFY(opaqueColour(tile.pixel(14, 14), "#8C8B8B"));
        QVERIFY(opaqueColour(tile.pixel(1, 1), "#C0C1C1"));
        QVERIFY(countOf(tile, goldRim) > 0);
    }
    // One gold window across the faint centre line; four small ones, one
    // in each quarter of the dark cross.
    QCOMPARE(regionsOf(merge, gold, false).size(), 1);
    QVERIFY(opaqueColour(merge.pixel(7, 2), "#929191"));
    QVERIFY(gold(merge.pixel(7, 7)));
    QCOMPARE(regionsOf(separate, gold, false).size(), 4);
    for (const QPoint &p : {QPoint(7, 2), QPoint(2, 7), QPoint(7, 7), QPoint(12, 7), QPoint(7, 12)})
        QVERIFY(opaqueColour(separate.pixel(p), "#6E6E6E"));
    for (const QVector<QPoint> &window : regionsOf(separate, gold, false)) {
        const bool left = window.first().x() < 7, top = window.first().y() < 7;
        for (const QPoint &p : window)
            QVERIFY((p.x() < 7) == left && (p.y() < 7) == top);
    }
}

void tst_LayoutPictures::userDefinedButtons()
{
    // UserDefined.png: five windows cut out of the dark button, each under
    // a white top edge: two on top (the left one wider), three below.
    const QImage layout = raster(dir + "UserDefined.png");
    QVector<QRect> holes;
    for (const QVector<QPoint> &r : regionsOf(layout, clear, false)) {
        QRect box;
        for (const QPoint &p : r)
            box |= QRect(p, QSize(1, 1));
        if (box.left() > 0 && box.top() > 0 && box.right() < layout.width() - 1 && box.bottom() < layout.height() - 1)
            holes.append(box);
    }
    QCOMPARE(holes.size(), 5);
    std::sort(holes.begin(), holes.end(), [](const QRect &a, const QRect &b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    for (const QRect &hole : holes)
        for (int x = hole.left(); x <= hole.right(); ++x)
            QVERIFY(opaqueColour(layout.pixel(x, hole.top() - 1), "#FFFFFF"));
    QCOMPARE(holes[0].top(), holes[1].top());
    QVERIFY(holes[0].width() > holes[1].width());
    QVERIFY(holes[2].top() > holes[0].bottom());
    QCOMPARE(holes[2].top(), holes[4].top());

    // UserEdit.png: the plain button, face opaque, with a light head and
    // shoulders in its middle.
    const QImage edit = raster(dir + "UserEdit.png");
    QCOMPARE(boundsOf(edit.copy(1, 1, 19, 16), [](QRgb c) { return qAlpha(c) < 255; }), QRect());
    QVERIFY(opaqueColour(edit.pixel(10, 6), "#D0D0D0"));     // head
    QVERIFY(opaqueColour(edit.pixel(10, 13), "#D0D0D0"));    // shoulders
    QVERIFY(opaqueColour(edit.pixel(7, 13), "#D0D0D0"));
    QVERIFY(!opaqueColour(edit.pixel(3, 6), "#D0D0D0"));
    QVERIFY(!opaqueColour(edit.pixel(17, 6), "#D0D0D0"));
}

void tst_LayoutPictures::userDefinedList()
{
    const QImage image = raster(dir + "UserDefinedList.png");
    // The 2 px frame.
    for (const QPoint &p : {QPoint(0, 22), QPoint(1, 22), QPoint(53, 22), QPoint(54, 22),
                            QPoint(27, 0), QPoint(27, 1), QPoint(27, 43), QPoint(27, 44)})
        QVERIFY2(opaqueColour(image.pixel(p), "#8E9DB4"), describe(image.pixel(p)));
    QVERIFY(!opaqueColour(image.pixel(2, 22), "#8E9DB4"));
    // One big blue window at the top left, its gradient from #6DAFE8 to
    // #ADD2EF, and five grey windows bordered #B6B4B4 to #BCBCBC.
    const auto blueBorder = [](QRgb c) { return sameColour(c, QColor("#3078B0")); };
    const QVector<QVector<QPoint> > blue = regionsOf(image, blueBorder, false);
    QCOMPARE(blue.size(), 1);
    QRect big;
    for (const QPoint &p : blue.first())
        big |= QRect(p, QSize(1, 1));
    QVERIFY(big.left() < 10 && big.top() < 10 && big.width() > 27 && big.height() > 20);
    QVERIFY(countOf(image, [](QRgb c) { return sameColour(c, QColor("#6DAFE8")); }) > 0);
    QVERIFY(countOf(image, [](QRgb c) { return sameColour(c, QColor("#ADD2EF")); }) > 0);
    const auto greyBorder = [](QRgb c) {       // on the way from #B6B4B4 to #BCBCBC
        return qRed(c) >= 0xB6 && qRed(c) <= 0xBC && qGreen(c) == qBlue(c)
               && qRed(c) - qGreen(c) >= 0 && qRed(c) - qGreen(c) <= 2;
    };
    QCOMPARE(regionsOf(image, greyBorder, false).size(), 5);
}

QTEST_MAIN(tst_LayoutPictures)
#include "tst_layoutpictures.moc"

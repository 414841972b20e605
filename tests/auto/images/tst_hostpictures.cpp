// The pictures that host code loads by path: the small action icons, the
// file-type pages and placeholders, and the window-division layouts (every
// standard layout as a 40 x 40 vector tile showing its window count and as
// a small dark raster button showing its windows or its count) with the
// layout editor's glyphs.
#include "collectionpaths.h"
#include "collectiontest.h"
#include "pictureparts.h"
#include "pngfacts.h"
#include "storedfiles.h"

#include <QDirIterator>
#include <QPainter>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace artworktest;

namespace {

QString pictureFile(const QString &name)
{
    return root + QLatin1String(PICTURE) + name;
}

QString icon(const char *name)
{
    return root + QLatin1String(ICON) + QLatin1String(name);
}

const QString dir = root + QLatin1String(LAYOUT);

bool clear(QRgb c)
{
    return qAlpha(c) == 0;
}

} // namespace

class tst_HostPictures : public CollectionTest
{
    Q_OBJECT
private Q_SLOTS:
    void addIconIsAHardEdgedPlus();
    void iconFacts_data();
    void iconFacts();
    void deletePlanHasNoSeamsInside();
    void importStreamCoversItsRectangle();
    void fileTypePages_data();
    void fileTypePages();
    void picturePage();
    void noPictureShowsACutOutWarningSign();
    void collectionHoldsExactlyTheStandardLayouts();
    void layoutTile_data();
    void layoutTile();
    void layoutButton_data();
    void layoutButton();
    void mergeAndSeparate();
    void userDefinedButtons();
    void userDefinedList();
};

void tst_HostPictures::addIconIsAHardEdgedPlus()
{
    const QImage image = raster(icon("Add.png"));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool bar = (x >= 6 && x <= 9 && y >= 2 && y <= 13) || (y >= 6 && y <= 9 && x >= 2 && x <= 13);
            const QRgb c = image.pixel(x, y);
            if (bar)
                QVERIFY2(opaqueColour(c, "#6EBE56"),
                         qPrintable(QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(QString::fromLatin1(describe(c)))));
            else
                QVERIFY2(qAlpha(c) == 0, qPrintable(QStringLiteral("(%1, %2) not clear").arg(x).arg(y)));
        }
    }
}

void tst_HostPictures::iconFacts_data()
{
    // The box the icon's ink fills, one pixel and the colour it has (at
    // whatever opacity), and whether the outline is soft (anti-aliased).
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("ink");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("softEdges");
    auto row = [](const char *name, QRect ink, QPoint probe, const char *colour, bool soft) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name), QLatin1String(colour))))
            << icon(name) << ink << probe << QString::fromLatin1(colour) << soft;
    };
    row("Copy.png", QRect(QPoint(2, 0), QPoint(14, 15)), QPoint(6, 10), "#477EB2", false);
    row("Delete.png", QRect(QPoint(2, 2), QPoint(13, 13)), QPoint(8, 8), "#DA4236", true);
    row("DeletePlan.png", QRect(QPoint(2, 3), QPoint(12, 13)), QPoint(5, 3), "#B73232", true);
    row("DeletePlan.png", QRect(QPoint(2, 3), QPoint(12, 13)), QPoint(5, 13), "#8E2727", true);
    row("Email.png", QRect(QPoint(1, 2), QPoint(14, 14)), QPoint(4, 2), "#B5B4B4", false);
    row("Email.png", QRect(QPoint(1, 2), QPoint(14, 14)), QPoint(4, 14), "#AFAFAF", false);
    row("Preview.png", QRect(QPoint(1, 1), QPoint(14, 14)), QPoint(7, 8), "#FFFEFE", true);
    row("Remove.png", QRect(QPoint(1, 1), QPoint(13, 15)), QPoint(1, 3), "#9F331B", false);
}

void tst_HostPictures::iconFacts()
{
    QFETCH(QString, path);
    QFETCH(QRect, ink);
    QFETCH(QPoint, probe);
    QFETCH(QString, colour);
    QFETCH(bool, softEdges);
    const QImage image = raster(path);
    QVERIFY(!image.isNull());
    QCOMPARE(boundsOf(image, [](QRgb c) { return qAlpha(c) > 0; }), ink);
    const QRgb c = image.pixel(probe);
    QVERIFY2(qAlpha(c) > 0 && sameColour(c, QColor(colour)), describe(c));
    const int soft = countOf(image, [](QRgb c) { return qAlpha(c) > 0 && qAlpha(c) < 255; });
    QCOMPARE(soft > 0, softEdges);
}

void tst_HostPictures::deletePlanHasNoSeamsInside()
{
    // Where the arms meet, the corners between them stay a soft edge of the
    // light face: far lighter than the darkest edge colour (#8E2727) and
    // clearly lighter than the upper one (#B73232) too.
    const QImage image = raster(icon("DeletePlan.png"));
    for (const QPoint &p : {QPoint(7, 6), QPoint(5, 8), QPoint(9, 8), QPoint(7, 10)}) {
        const QRgb c = image.pixel(p);
        QVERIFY2(qAlpha(c) == 255 && qRed(c) >= 0xB4,
                 qPrintable(QStringLiteral("(%1, %2) %3").arg(p.x()).arg(p.y()).arg(QString::fromLatin1(describe(c)))));
    }
}

void tst_HostPictures::importStreamCoversItsRectangle()
{
    const QString path = pictureFile("ImportStream.png");
    QCOMPARE(readPngFacts(readFile(path)).colourType, 2);
    const QImage image(path);
    QVERIFY(!image.hasAlphaChannel());

    // Drawn over any ground it shows only itself.
    for (const QColor &ground : {QColor(Qt::red), QColor(Qt::white)}) {
        QImage over(image.size(), QImage::Format_ARGB32);
        over.fill(ground);
        QPainter p(&over);
        p.drawImage(0, 0, image);
        p.end();
        QCOMPARE(over, image.convertToFormat(QImage::Format_ARGB32));
    }

    const QImage argb = raster(path);
    QVERIFY(opaqueColour(argb.pixel(0, 0), "#565656"));
    QVERIFY(opaqueColour(argb.pixel(119, 92), "#565656"));
    const QRect camera = boundsOf(argb, [](QRgb c) { return !sameColour(c, QColor("#565656")); });
    QCOMPARE(camera, QRect(QPoint(48, 35), QPoint(73, 56)));
    QVERIFY(countOf(argb, [](QRgb c) { return sameColour(c, QColor("#313131")); }) > 100);
    QVERIFY(countOf(argb, [](QRgb c) { return sameColour(c, QColor("#191919")); }) > 0);
    QVERIFY(countOf(argb, [](QRgb c) { return sameColour(c, QColor("#5B5A5A")); }) > 0);
}

void tst_HostPictures::fileTypePages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("clearOfFold"); // the pictogram keeps a unit away from the fold
    auto row = [](const char *name, const char *band, const char *label, bool clearOfFold = true) {
        QTest::newRow(name) << pictureFile(QLatin1String(name)) << QString::fromLatin1(band)
                            << QString::fromLatin1(label) << clearOfFold;
    };
    row("Audio_64.svg", "#EAB33C", "AUDIO");
    row("CSV_64.svg", "#86AB5D", "CSV");
    row("Doc_64.svg", "#3984D1", "DOC", false); // its top bar ends at x 44, under the fold
    row("Excel_64.svg", "#539F60", "XLS");
    row("Html_64.svg", "#239AA2", "HTML");
    row("Pdf_64.svg", "#CF5D43", "PDF");
    row("Ppt_64.svg", "#E88C00", "PPT");
    row("Video_64.svg", "#8F679B", "VIDEO");
}

void tst_HostPictures::fileTypePages()
{
    QFETCH(QString, path);
    QFETCH(QString, band);
    QFETCH(QString, label);
    QFETCH(bool, clearOfFold);

    // The label stays text: white bold 12-unit Arial, centred on the page.
    const QVector<SvgNode> nodes = svgNodes(readFile(path));
    QVector<SvgNode> texts;
    for (const SvgNode &n : nodes)
        if (n.tag == QLatin1String("text"))
            texts.append(n);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first().text, label);
    QCOMPARE(texts.first().attr("fill").toUpper(), QStringLiteral("#FFFFFF"));
    QCOMPARE(texts.first().attr("font-weight"), QStringLiteral("bold"));
    QCOMPARE(texts.first().attr("font-family"), QStringLiteral("Arial"));
    QCOMPARE(texts.first().number("font-size"), 12.0);
    QCOMPARE(texts.first().attr("text-anchor"), QStringLiteral("middle"));
    QCOMPARE(texts.first().number("x"), 32.0);
    QVERIFY(texts.first().number("y") > 46 && texts.first().number("y") < 64);

    // Probes in canvas units on a rendering at 4 times the size.
    const int s = 4;
    const QImage image = rendered(path, s);
    auto at = [&](double x, double y) { return image.pixel(int(x * s), int(y * s)); };
    QVERIFY2(opaqueColour(at(8, 50), band.toLatin1().constData()), describe(at(8, 50)));
    QVERIFY2(opaqueColour(at(57, 62), band.toLatin1().constData()), describe(at(57, 62)));
    QVERIFY2(opaqueColour(at(8, 4), "#DEDEDE"), describe(at(8, 4)));
    QCOMPARE(qAlpha(at(57, 2)), 0); // the cut corner
    QCOMPARE(qAlpha(at(3, 30)), 0); // beside the page
    QCOMPARE(qAlpha(at(60, 30)), 0);

    // The pictogram above the band is black at 16 %: over #DEDEDE that is
    // grey 186 and never darker, not even where it reaches under the fold
    // (an opaque #C8C8C8 flap over it).
    int darkest = 255;
    for (int y = 0; y < 45 * s; ++y)
        for (int x = 7 * s; x < 57 * s; ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                darkest = qMin(darkest, qGreen(image.pixel(x, y)));
    QVERIFY2(qAbs(darkest - 186) <= 3, qPrintable(QString::number(darkest)));
    QVERIFY2(opaqueColour(at(46, 12), "#C8C8C8"), describe(at(46, 12)));

    // A unit beside and below the fold, the bare page.
    if (clearOfFold) {
        for (int y = 0; y < 16 * s; ++y)
            for (int x = 42 * s; x < 58 * s; ++x) {
                const bool nearFold = (x < 43 * s) || (y >= 15 * s);
                const QRgb c = image.pixel(x, y);
                if (nearFold && qAlpha(c) == 255)
                    QVERIFY2(sameColour(c, QColor("#DEDEDE"), 2),
                             qPrintable(QStringLiteral("(%1, %2) %3")
                                            .arg(x / double(s))
                                            .arg(y / double(s))
                                            .arg(QString::fromLatin1(describe(c)))));
            }
    }
}

void tst_HostPictures::picturePage()
{
    const int s = 4;
    const QImage image = rendered(pictureFile("Pic_64.svg"), s);
    auto at = [&](double x, double y) { return image.pixel(int(x * s), int(y * s)); };
    QVERIFY2(opaqueColour(at(7, 30), "#BFBFBF"), describe(at(7, 30)));   // frame, left
    QVERIFY2(opaqueColour(at(30, 52), "#BFBFBF"), describe(at(30, 52))); // frame, below the panel
    QVERIFY2(opaqueColour(at(12, 14), "#DEDEDE"), describe(at(12, 14))); // panel
    QVERIFY2(opaqueColour(at(40, 22), "#E88C00"), describe(at(40, 22))); // sun
    QVERIFY2(opaqueColour(at(12, 47), "#3984D1"), describe(at(12, 47))); // hills
    QCOMPARE(qAlpha(at(3, 3)), 0);
    QCOMPARE(qAlpha(at(30, 60)), 0);
}

void tst_HostPictures::noPictureShowsACutOutWarningSign()
{
    const QImage image = rendered(pictureFile("NoPicture.svg"), 1);
    QCOMPARE(image.size(), QSize(120, 90));
    for (const QPoint &p :
         {QPoint(0, 0), QPoint(119, 89), QPoint(30, 45), QPoint(60, 45), QPoint(60, 55)}) // ground, the bar, the dot
        QVERIFY2(opaqueColour(image.pixel(p), "#191C1F"), describe(image.pixel(p)));
    // Inside the sign: white at 8 % over the ground.
    const QColor sign(qRound(0x19 * 0.92 + 255 * 0.08), qRound(0x1C * 0.92 + 255 * 0.08),
                      qRound(0x1F * 0.92 + 255 * 0.08));
    for (const QPoint &p : {QPoint(50, 58), QPoint(70, 58), QPoint(60, 35)})
        QVERIFY2(sameColour(image.pixel(p), sign, 2), describe(image.pixel(p)));
    const QRect signBox = boundsOf(image, [](QRgb c) { return qGreen(c) > 0x1C + 4; });
    QVERIFY2(qAbs(signBox.left() - 42) <= 1 && qAbs(signBox.right() - 77) <= 1 && qAbs(signBox.top() - 29) <= 1
                 && qAbs(signBox.bottom() - 60) <= 1,
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(signBox.x())
                            .arg(signBox.y())
                            .arg(signBox.width())
                            .arg(signBox.height())));
}

void tst_HostPictures::collectionHoldsExactlyTheStandardLayouts()
{
    QSet<QString> expected;
    for (const StandardLayout &l : standardLayouts())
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

void tst_HostPictures::layoutTile_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<int>("tiles");
    for (const StandardLayout &l : standardLayouts())
        QTest::newRow(l.stem) << QString::fromLatin1(l.stem) << l.tiles;
}

void tst_HostPictures::layoutTile()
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

void tst_HostPictures::layoutButton_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<bool>("showsCount");
    for (const StandardLayout &l : standardLayouts())
        QTest::newRow(l.stem) << QString::fromLatin1(l.stem) << l.buttonShowsCount;
}

void tst_HostPictures::layoutButton()
{
    QFETCH(QString, stem);
    QFETCH(bool, showsCount);
    const QImage image = raster(dir + stem + ".png");
    const int w = image.width(), h = image.height();

    // The dark button: light top face row, a white alpha-128 highlight row.
    QVERIFY2(opaqueColour(image.pixel(w / 2, 1), "#5B5B5B"), describe(image.pixel(w / 2, 1)));
    const QRgb highlight = image.pixel(w / 2, h - 1);
    QVERIFY2(qAlpha(highlight) == 128 && sameColour(highlight, Qt::white), describe(highlight));
    QVERIFY(qAlpha(image.pixel(0, h / 2)) == 255 && qGray(image.pixel(0, h / 2)) < 0x40); // the rim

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

void tst_HostPictures::mergeAndSeparate()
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

void tst_HostPictures::userDefinedButtons()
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
    QVERIFY(opaqueColour(edit.pixel(10, 6), "#D0D0D0"));  // head
    QVERIFY(opaqueColour(edit.pixel(10, 13), "#D0D0D0")); // shoulders
    QVERIFY(opaqueColour(edit.pixel(7, 13), "#D0D0D0"));
    QVERIFY(!opaqueColour(edit.pixel(3, 6), "#D0D0D0"));
    QVERIFY(!opaqueColour(edit.pixel(17, 6), "#D0D0D0"));
}

void tst_HostPictures::userDefinedList()
{
    const QImage image = raster(dir + "UserDefinedList.png");
    // The 2 px frame.
    for (const QPoint &p : {QPoint(0, 22), QPoint(1, 22), QPoint(53, 22), QPoint(54, 22), QPoint(27, 0), QPoint(27, 1),
                            QPoint(27, 43), QPoint(27, 44)})
        QVERIFY2(opaqueColour(image.pixel(p), "#8E9DB4"), describe(image.pixel(p)));
    QVERIFY(!opaqueColour(image.pixel(2, 22), "#8E9DB4"));
    // One big blue window at the top left, its gradient from #6DAFE8 to
    // #ADD2EF, and five grey windows bordered #B6B4B4 to #BCBCBC.
    const auto blueBorder = [](QRgb c) { return sameColour(c, QColor("#3078B0")); };
    const QVector<QVector<QPoint>> blue = regionsOf(image, blueBorder, false);
    QCOMPARE(blue.size(), 1);
    QRect big;
    for (const QPoint &p : blue.first())
        big |= QRect(p, QSize(1, 1));
    QVERIFY(big.left() < 10 && big.top() < 10 && big.width() > 27 && big.height() > 20);
    QVERIFY(countOf(image, [](QRgb c) { return sameColour(c, QColor("#6DAFE8")); }) > 0);
    QVERIFY(countOf(image, [](QRgb c) { return sameColour(c, QColor("#ADD2EF")); }) > 0);
    const auto greyBorder = [](QRgb c) { // on the way from #B6B4B4 to #BCBCBC
        return qRed(c) >= 0xB6 && qRed(c) <= 0xBC && qGreen(c) == qBlue(c) && qRed(c) - qGreen(c) >= 0
            && qRed(c) - qGreen(c) <= 2;
    };
    QCOMPARE(regionsOf(image, greyBorder, false).size(), 5);
}

QTEST_MAIN(tst_HostPictures)
#include "tst_hostpictures.moc"

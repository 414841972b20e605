// The small action icons and the larger pictures (busy indicator frames,
// file-type pages, placeholders) that host code loads by path, as the
// built plugin's image collection holds them.
#include "hostpictures.h"

#include <QPainter>
#include <QtTest>

#include <cmath>

using namespace hostpictures;

namespace {

// Both directory paths are relative to `root` and end in a slash, so a file name can be appended
// directly. The same strings pick the rows of `files` that belong to a directory in
// directoriesHoldTheirFiles().
const char *const iconDir = "Icon/Images/Icon/";
const char *const pictureDir = "Picture/Images/Picture/";

// The table serves two tests: one row per file for size and format, and the expected listing of
// both directories. A picture added to or taken out of either directory therefore needs its row
// changed here as well.
const StoredFile files[] = {
    {"Icon/Images/Icon/Add.png", 16, 16, Rgba},
    {"Icon/Images/Icon/Copy.png", 16, 16, Rgba},
    {"Icon/Images/Icon/Delete.png", 16, 16, Rgba},
    {"Icon/Images/Icon/DeletePlan.png", 16, 16, Rgba},
    {"Icon/Images/Icon/Email.png", 16, 16, Rgba},
    {"Icon/Images/Icon/Preview.png", 16, 16, Rgba},
    {"Icon/Images/Icon/Remove.png", 16, 16, Rgba},

    {"Picture/Images/Picture/Animation1.png", 44, 44, Rgba},
    {"Picture/Images/Picture/Animation2.png", 44, 44, Rgba},
    {"Picture/Images/Picture/Animation3.png", 44, 44, Rgba},
    {"Picture/Images/Picture/Animation4.png", 44, 44, Rgba},
    {"Picture/Images/Picture/Animation5.png", 44, 44, Rgba},
    {"Picture/Images/Picture/Animation6.png", 44, 44, Rgba},
    {"Picture/Images/Picture/Animation7.png", 44, 44, Rgba},
    {"Picture/Images/Picture/Animation8.png", 44, 44, Rgba},
    {"Picture/Images/Picture/Audio_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/CSV_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/Doc_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/Excel_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/Html_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/Pdf_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/Ppt_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/Video_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/Pic_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/PicsPath_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/NoPicture.svg", 120, 90, Svg},
    {"Picture/Images/Picture/ImportStream.png", 120, 93, Rgb},
};

QString pictureFile(const QString &name)
{
    return root + QLatin1String(pictureDir) + name;
}

QString icon(const char *name)
{
    return root + QLatin1String(iconDir) + QLatin1String(name);
}

// The limits are wide enough for #FFD905 (255, 217, 5) and its blended edge, while the light grey
// #CFCDCD fails on blue, 205 against a limit of 100. Pixels at half opacity or less do not count.
bool yellow(QRgb c)
{
    return qAlpha(c) > 128 && qRed(c) > 200 && qGreen(c) > 160 && qBlue(c) < 100;
}

} // namespace

// Qt Test runs initTestCase() first and cleanupTestCase() last, with the other slots between them
// in the order declared. A slot ending in _data fills the rows for the slot of the same name. If
// initTestCase() fails, none of the picture tests run.
class tst_CommonPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void fileHasItsSizeAndFormat_data();
    void fileHasItsSizeAndFormat();
    void directoriesHoldTheirFiles();
    void pictureFileTwinsAreIdentical();
    void addIconIsAHardEdgedPlus();
    void iconFacts_data();
    void iconFacts();
    void deletePlanHasNoSeamsInside();
    void busyIndicatorMovesOneYellowDotAnticlockwise();
    void importStreamCoversItsRectangle();
    void fileTypePages_data();
    void fileTypePages();
    void picturePage();
    void noPictureShowsACutOutWarningSign();

private:
    // Stays loaded from initTestCase() to cleanupTestCase(), because the tests read their pictures
    // from the resources that appear when it loads.
    SkinPlugin m_plugin;
};

void tst_CommonPictures::initTestCase()
{
    // The path must not exist before the plugin is loaded. Otherwise the tests could read a
    // picture from somewhere else and pass without the plugin holding it.
    QVERIFY(!QFile::exists(icon("Add.png")));
    QVERIFY2(m_plugin.load(), qPrintable(m_plugin.errorString()));
}

void tst_CommonPictures::cleanupTestCase()
{
    m_plugin.unload();
}

void tst_CommonPictures::fileHasItsSizeAndFormat_data()
{
    addFileRows(files);
}

void tst_CommonPictures::fileHasItsSizeAndFormat()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // The format travels through the data table as an int, as QFETCH needs the exact type of the
    // column, and is cast back to the enum for the check.
    QFETCH(int, form);
    verifyStoredForm(path, size, Form(form));
}

void tst_CommonPictures::directoriesHoldTheirFiles()
{
    // The whole listing is compared, so a file too many fails just as a missing one does.
    QCOMPARE(listedEntries(root + QLatin1String(pictureDir)), entriesBelow(files, QLatin1String(pictureDir)));

    // The icon directory holds the menu's Expand.svg besides these.
    QStringList listed = listedEntries(root + QLatin1String(iconDir));
    // removeAll() does nothing when the name is absent, so this test passes with or without
    // Expand.svg.
    listed.removeAll(QStringLiteral("Expand.svg"));
    QCOMPARE(listed, entriesBelow(files, QLatin1String(iconDir)));
}

void tst_CommonPictures::pictureFileTwinsAreIdentical()
{
    VERIFY_HELPER(verifyIdentical(pictureFile("Pic_64.svg"), pictureFile("PicsPath_64.svg")));
    // The same name elsewhere in the collection is another picture.
    const QByteArray placeholder = readFile(pictureFile("NoPicture.svg"));
    const QString treePlaceholder = root + QLatin1String("Tree/Images/Tree/NoPicture.svg");
    // The tree's placeholder is optional here: without it both checks are skipped. With it, the
    // bytes must differ and the size must be 64 x 64, not the 120 x 90 of the picture above.
    if (QFile::exists(treePlaceholder)) {
        QVERIFY(readFile(treePlaceholder) != placeholder);
        QCOMPARE(QSvgRenderer(treePlaceholder).defaultSize(), QSize(64, 64));
    }
}

void tst_CommonPictures::addIconIsAHardEdgedPlus()
{
    const QImage image = raster(icon("Add.png"));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Two bars, each 4 pixels wide and 12 long, cross in the middle. For example (6, 2)
            // lies in the upright bar and must be opaque green, while (5, 5) lies in neither and
            // must be fully clear. Since no other state is accepted, a single anti-aliased pixel
            // fails.
            const bool bar = (x >= 6 && x <= 9 && y >= 2 && y <= 13) || (y >= 6 && y <= 9 && x >= 2 && x <= 13);
            const QRgb c = image.pixel(x, y);
            if (bar)
                QVERIFY2(opaqueColour(c, "#6EBE56"), qPrintable(QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(QString::fromLatin1(describe(c)))));
            else
                QVERIFY2(qAlpha(c) == 0, qPrintable(QStringLiteral("(%1, %2) not clear").arg(x).arg(y)));
        }
    }
}

void tst_CommonPictures::iconFacts_data()
{
    // The box the icon's ink fills, one pixel and the colour it has (at
    // whatever opacity), and whether the outline is soft (anti-aliased).
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("ink");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("softEdges");
    // The colour is part of the row name because DeletePlan.png and Email.png have two rows each,
    // which the file name alone would not tell apart.
    auto row = [](const char *name, QRect ink, QPoint probe, const char *colour, bool soft) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name), QLatin1String(colour))))
            << icon(name) << ink << probe << QString::fromLatin1(colour) << soft;
    };
    // The ink boxes are given by two corner pixels that both belong to the box, so this one is 13
    // wide and 16 high.
    row("Copy.png", QRect(QPoint(2, 0), QPoint(14, 15)), QPoint(6, 10), "#477EB2", false);
    row("Delete.png", QRect(QPoint(2, 2), QPoint(13, 13)), QPoint(8, 8), "#DA4236", true);
    // The two probes sit on the top and bottom rows of the ink, y 3 and y 13, and so pin an edge
    // that gets darker downwards.
    row("DeletePlan.png", QRect(QPoint(2, 3), QPoint(12, 13)), QPoint(5, 3), "#B73232", true);
    row("DeletePlan.png", QRect(QPoint(2, 3), QPoint(12, 13)), QPoint(5, 13), "#8E2727", true);
    row("Email.png", QRect(QPoint(1, 2), QPoint(14, 14)), QPoint(4, 2), "#B5B4B4", false);
    row("Email.png", QRect(QPoint(1, 2), QPoint(14, 14)), QPoint(4, 14), "#AFAFAF", false);
    row("Preview.png", QRect(QPoint(1, 1), QPoint(14, 14)), QPoint(7, 8), "#FFFEFE", true);
    row("Remove.png", QRect(QPoint(1, 1), QPoint(13, 15)), QPoint(1, 3), "#9F331B", false);
}

void tst_CommonPictures::iconFacts()
{
    QFETCH(QString, path);
    QFETCH(QRect, ink);
    QFETCH(QPoint, probe);
    QFETCH(QString, colour);
    QFETCH(bool, softEdges);
    const QImage image = raster(path);
    QVERIFY(!image.isNull());
    // Any opacity above zero counts as ink, so even the faintest edge pixel widens the box.
    QCOMPARE(boundsOf(image, [](QRgb c) { return qAlpha(c) > 0; }), ink);
    const QRgb c = image.pixel(probe);
    // sameColour() ignores alpha, and raster() keeps colours unpremultiplied, so a half-clear
    // pixel still shows its full colour. The alpha test is needed because the colour of a fully
    // clear pixel means nothing.
    QVERIFY2(qAlpha(c) > 0 && sameColour(c, QColor(colour)), describe(c));
    const int soft = countOf(image, [](QRgb c) { return qAlpha(c) > 0 && qAlpha(c) < 255; });
    // This works both ways: an icon listed as hard-edged fails on one translucent pixel, and one
    // listed as soft fails if it has none.
    QCOMPARE(soft > 0, softEdges);
}

void tst_CommonPictures::deletePlanHasNoSeamsInside()
{
    // Where the arms meet, the corners between them stay a soft edge of the
    // light face: far lighter than the darkest edge colour (#8E2727) and
    // clearly lighter than the upper one (#B73232) too.
    const QImage image = raster(icon("DeletePlan.png"));
    // The four points lie two pixels above, left, right and below (7, 8), one in each corner
    // between the arms.
    for (const QPoint &p : {QPoint(7, 6), QPoint(5, 8), QPoint(9, 8), QPoint(7, 10)}) {
        const QRgb c = image.pixel(p);
        // Only opacity and the red channel are tested. The floor 0xB4 is 180, so a pixel of
        // #8E2727, with red 142, fails.
        QVERIFY2(qAlpha(c) == 255 && qRed(c) >= 0xB4,
                 qPrintable(QStringLiteral("(%1, %2) %3").arg(p.x()).arg(p.y()).arg(QString::fromLatin1(describe(c)))));
    }
}

void tst_CommonPictures::busyIndicatorMovesOneYellowDotAnticlockwise()
{
    const double pi = 3.14159265358979323846;
    // The ring is not centred on the 44 x 44 canvas, whose middle is (22, 22). The value is in
    // continuous coordinates, where pixel (x, y) has its middle at (x + 0.5, y + 0.5).
    const QPointF centre(21.5, 21);
    const QImage first = raster(pictureFile("Animation1.png"));
    QVector<double> angles;
    for (int frame = 1; frame <= 8; ++frame) {
        const QImage image = raster(pictureFile(QStringLiteral("Animation%1.png").arg(frame)));
        QCOMPARE(image.size(), QSize(44, 44));

        // The eight dots stand in the same places in every frame.
        QCOMPARE(regionsOf(image, [](QRgb c) { return qAlpha(c) > 0; }, true).size(), 8);
        // Opacity must match the first frame pixel by pixel, so only colours may change between
        // frames and the dots cannot jitter during playback.
        for (int y = 0; y < 44; ++y)
            for (int x = 0; x < 44; ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), qAlpha(first.pixel(x, y)));
        // Light grey dots in a #999999 rim, all at 98 %.
        QCOMPARE(countOf(image, [](QRgb c) { return qAlpha(c) > 250; }), 0);
        // 98 % of 255 is stored as 250, which is why the check above allows nothing higher and
        // this one asks for exactly that.
        QVERIFY(countOf(image, [](QRgb c) { return qAlpha(c) == 250 && sameColour(c, QColor("#CFCDCD")); }) > 0);
        QVERIFY(countOf(image, [](QRgb c) { return qAlpha(c) > 0 && sameColour(c, QColor("#999999")); }) > 0);

        // One region means exactly one lit dot. Diagonal neighbours count as connected, so a
        // jagged edge does not split it.
        const QVector<QVector<QPoint> > lit = regionsOf(image, yellow, true);
        // A failed comparison leaves the test function, so lit.first() and the division by its
        // size below never meet an empty list.
        QCOMPARE(lit.size(), 1);
        QVERIFY(countOf(image, [](QRgb c) { return qAlpha(c) == 250 && sameColour(c, QColor("#FFD905")); }) > 0);
        QPointF sum;
        for (const QPoint &p : lit.first())
            sum += QPointF(p.x() + 0.5, p.y() + 0.5);
        // The average of the pixel middles is the dot's centre, taken here as an offset from the
        // middle of the ring.
        const QPointF at = sum / lit.first().size() - centre;
        QVERIFY2(qAbs(std::hypot(at.x(), at.y()) - 16.5) < 1.5, "the yellow dot is off the ring");
        // Image y grows downwards, so it is negated to make angles grow anticlockwise. A dot at
        // the upper left, offset about (-11.7, -11.7), gives 135 degrees. atan2 returns negative
        // angles for the lower half, which the next line moves into 0 to 360.
        double angle = std::atan2(-at.y(), at.x()) * 180 / pi;   // degrees, y up, anticlockwise
        angles.append(angle < 0 ? angle + 360 : angle);
    }
    // Upper left first, then 45 degrees further anticlockwise each frame.
    for (int i = 0; i < 8; ++i) {
        // The sixth frame, i = 5, gives 135 + 225 = 360, which fmod turns into 0.
        const double expected = std::fmod(135.0 + 45.0 * i, 360.0);
        double off = std::fabs(angles[i] - expected);
        // Takes the shorter way round the circle: a dot measured at 359 degrees where 0 is
        // expected is off by 1, not 359.
        off = qMin(off, 360 - off);
        QVERIFY2(off < 5, qPrintable(QStringLiteral("frame %1 at %2 degrees").arg(i + 1).arg(angles[i])));
    }
}

void tst_CommonPictures::importStreamCoversItsRectangle()
{
    const QString path = pictureFile("ImportStream.png");
    // PNG colour type 2 is plain RGB without an alpha channel.
    QCOMPARE(readPngFacts(readFile(path)).colourType, 2);
    // Loaded directly and not through raster(), whose conversion to ARGB32 would give every image
    // an alpha channel and make the next check fail.
    const QImage image(path);
    QVERIFY(!image.hasAlphaChannel());

    // Drawn over any ground it shows only itself.
    for (const QColor &ground : {QColor(Qt::red), QColor(Qt::white)}) {
        // If any pixel let the ground through, the result would differ from the picture itself.
        // Two different grounds are used so that a blend cannot match by chance on both.
        QImage over(image.size(), QImage::Format_ARGB32);
        over.fill(ground);
        QPainter p(&over);
        p.drawImage(0, 0, image);
        // The painter has to finish before the image it draws on is compared.
        p.end();
        QCOMPARE(over, image.convertToFormat(QImage::Format_ARGB32));
    }

    const QImage argb = raster(path);
    QVERIFY(opaqueColour(argb.pixel(0, 0), "#565656"));
    QVERIFY(opaqueColour(argb.pixel(119, 92), "#565656"));
    // Everything that differs from the ground colour counts as the camera; its box is 26 x 22
    // pixels, both corners included.
    const QRect camera = boundsOf(argb, [](QRgb c) { return !sameColour(c, QColor("#565656")); });
    QCOMPARE(camera, QRect(QPoint(48, 35), QPoint(73, 56)));
    QVERIFY(countOf(argb, [](QRgb c) { return sameColour(c, QColor("#313131")); }) > 100);
    QVERIFY(countOf(argb, [](QRgb c) { return sameColour(c, QColor("#191919")); }) > 0);
    QVERIFY(countOf(argb, [](QRgb c) { return sameColour(c, QColor("#5B5A5A")); }) > 0);
}

void tst_CommonPictures::fileTypePages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("clearOfFold");      // the pictogram keeps a unit away from the fold
    auto row = [](const char *name, const char *band, const char *label, bool clearOfFold = true) {
        QTest::newRow(name) << pictureFile(QLatin1String(name)) << QString::fromLatin1(band)
                            << QString::fromLatin1(label) << clearOfFold;
    };
    row("Audio_64.svg", "#EAB33C", "AUDIO");
    row("CSV_64.svg", "#86AB5D", "CSV");
    row("Doc_64.svg", "#3984D1", "DOC", false);    // its top bar ends at x 44, under the fold
    row("Excel_64.svg", "#539F60", "XLS");
    row("Html_64.svg", "#239AA2", "HTML");
    row("Pdf_64.svg", "#CF5D43", "PDF");
    row("Ppt_64.svg", "#E88C00", "PPT");
    row("Video_64.svg", "#8F679B", "VIDEO");
}

void tst_CommonPictures::fileTypePages()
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
    // Exactly one text element is required, which also makes the texts.first() calls below valid.
    QCOMPARE(texts.size(), 1);
    // svgNodes() gives text to the element opened last, so a label wrapped in a nested element
    // would leave this text empty and fail.
    QCOMPARE(texts.first().text, label);
    QCOMPARE(texts.first().attr("fill").toUpper(), QStringLiteral("#FFFFFF"));
    QCOMPARE(texts.first().attr("font-weight"), QStringLiteral("bold"));
    QCOMPARE(texts.first().attr("font-family"), QStringLiteral("Arial"));
    // number() yields 0 for a missing attribute or one with a unit such as "12px", so these
    // attributes must be plain numbers.
    QCOMPARE(texts.first().number("font-size"), 12.0);
    QCOMPARE(texts.first().attr("text-anchor"), QStringLiteral("middle"));
    // With the anchor in the middle, x 32 centres the label on the 64-unit page.
    QCOMPARE(texts.first().number("x"), 32.0);
    QVERIFY(texts.first().number("y") > 46 && texts.first().number("y") < 64);

    // Probes in canvas units on a rendering at 4 times the size.
    const int s = 4;
    const QImage image = rendered(path, s);
    // Turns canvas units into a pixel of the enlarged image: (8, 50) reads pixel (32, 200) of 256
    // x 256.
    auto at = [&](double x, double y) { return image.pixel(int(x * s), int(y * s)); };
    QVERIFY2(opaqueColour(at(8, 50), band.toLatin1().constData()), describe(at(8, 50)));
    QVERIFY2(opaqueColour(at(57, 62), band.toLatin1().constData()), describe(at(57, 62)));
    QVERIFY2(opaqueColour(at(8, 4), "#DEDEDE"), describe(at(8, 4)));
    QCOMPARE(qAlpha(at(57, 2)), 0);          // the cut corner
    QCOMPARE(qAlpha(at(3, 30)), 0);          // beside the page
    QCOMPARE(qAlpha(at(60, 30)), 0);

    // The pictogram above the band is black at 16 %: over #DEDEDE that is
    // grey 186 and never darker, not even where it reaches under the fold
    // (an opaque #C8C8C8 flap over it).
    int darkest = 255;
    // The scan stops at y 45, so the coloured band stays out of it. Pixels that are not fully
    // opaque are skipped, as they belong to blended outer edges. Green stands for the grey value.
    for (int y = 0; y < 45 * s; ++y)
        for (int x = 7 * s; x < 57 * s; ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                darkest = qMin(darkest, qGreen(image.pixel(x, y)));
    // 222 x 0.84 is about 186. Two overlapping pictogram parts would darken to about 157 and fail,
    // and a page without a pictogram would show nothing darker than the flap at 200, which fails
    // too.
    QVERIFY2(qAbs(darkest - 186) <= 3, qPrintable(QString::number(darkest)));
    QVERIFY2(opaqueColour(at(46, 12), "#C8C8C8"), describe(at(46, 12)));

    // A unit beside and below the fold, the bare page.
    if (clearOfFold) {
        for (int y = 0; y < 16 * s; ++y)
            for (int x = 42 * s; x < 58 * s; ++x) {
                // Selects an L-shaped strip one unit wide: x 42 to 43 beside the fold and y 15 to
                // 16 below it, which is 4 pixels each at this scale. The rest of the scanned
                // rectangle is ignored.
                const bool nearFold = (x < 43 * s) || (y >= 15 * s);
                const QRgb c = image.pixel(x, y);
                if (nearFold && qAlpha(c) == 255)
                    QVERIFY2(sameColour(c, QColor("#DEDEDE"), 2),
                             qPrintable(QStringLiteral("(%1, %2) %3").arg(x / double(s)).arg(y / double(s))
                                            .arg(QString::fromLatin1(describe(c)))));
            }
    }
}

void tst_CommonPictures::picturePage()
{
    const int s = 4;
    // PicsPath_64.svg needs no probes of its own, because pictureFileTwinsAreIdentical() ties it
    // to this file.
    const QImage image = rendered(pictureFile("Pic_64.svg"), s);
    auto at = [&](double x, double y) { return image.pixel(int(x * s), int(y * s)); };
    QVERIFY2(opaqueColour(at(7, 30), "#BFBFBF"), describe(at(7, 30)));     // frame, left
    QVERIFY2(opaqueColour(at(30, 52), "#BFBFBF"), describe(at(30, 52)));   // frame, below the panel
    QVERIFY2(opaqueColour(at(12, 14), "#DEDEDE"), describe(at(12, 14)));   // panel
    QVERIFY2(opaqueColour(at(40, 22), "#E88C00"), describe(at(40, 22)));   // sun
    QVERIFY2(opaqueColour(at(12, 47), "#3984D1"), describe(at(12, 47)));   // hills
    // Above and below the frame the canvas must stay clear, so the picture brings no ground of its
    // own.
    QCOMPARE(qAlpha(at(3, 3)), 0);
    QCOMPARE(qAlpha(at(30, 60)), 0);
}

void tst_CommonPictures::noPictureShowsACutOutWarningSign()
{
    // At scale 1 the pixel coordinates below are the same as canvas units.
    const QImage image = rendered(pictureFile("NoPicture.svg"), 1);
    QCOMPARE(image.size(), QSize(120, 90));
    for (const QPoint &p : {QPoint(0, 0), QPoint(119, 89), QPoint(30, 45),
                            QPoint(60, 45), QPoint(60, 55)})     // ground, the bar, the dot
        QVERIFY2(opaqueColour(image.pixel(p), "#191C1F"), describe(image.pixel(p)));
    // Inside the sign: white at 8 % over the ground.
    const QColor sign(qRound(0x19 * 0.92 + 255 * 0.08), qRound(0x1C * 0.92 + 255 * 0.08),
                      qRound(0x1F * 0.92 + 255 * 0.08));
    // The blend works out to (43, 46, 49): for red, 25 x 0.92 + 20.4 = 43.4. The tolerance of 2
    // absorbs rounding in the renderer.
    for (const QPoint &p : {QPoint(50, 58), QPoint(70, 58), QPoint(60, 35)})
        QVERIFY2(sameColour(image.pixel(p), sign, 2), describe(image.pixel(p)));
    // The limit lies between the ground's green of 28 and the sign's 46, so the box takes in the
    // sign but not its faintest edge pixels.
    const QRect signBox = boundsOf(image, [](QRgb c) { return qGreen(c) > 0x1C + 4; });
    // Each side may be off by one pixel, as the sign's anti-aliased outline need not end on a
    // pixel border.
    QVERIFY2(qAbs(signBox.left() - 42) <= 1 && qAbs(signBox.right() - 77) <= 1
                 && qAbs(signBox.top() - 29) <= 1 && qAbs(signBox.bottom() - 60) <= 1,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(signBox.x()).arg(signBox.y())
                            .arg(signBox.width()).arg(signBox.height())));
}

QTEST_MAIN(tst_CommonPictures)
#include "tst_commonpictures.moc"

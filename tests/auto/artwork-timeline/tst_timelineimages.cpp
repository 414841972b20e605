// The images of the time slider charts, the sliders, the volume control and
// the schedule editor as the built plugin's image collection holds them:
// every file at its path with its size and format, the pictures that are
// turned, mirrored or recoloured copies of others, the 24-hour ruler, and the
// pixel facts the picture descriptions state exactly.
#include "filechecks.h"
#include "imagecollection.h"
#include "pixelchecks.h"

#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

using namespace artworktest;

namespace {

#define TS "Timeslider/Images/Timeslider/"
#define SL "Slider/Images/Slider/"
#define VO "Volume/Images/Volume/"
#define SC "Schedule/Images/Schedule/"

// Every file of the directories below, in the forms of filechecks.h; here
// each Rgba PNG also has some transparency.
const StoredFile catalogue[] = {
    {TS "Add.png", 17, 16, Rgba},
    {TS "AddSel.png", 17, 16, Rgba},
    {TS "Calendar.png", 14, 14, Rgba},
    {TS "Filter.png", 13, 12, Rgba},
    {TS "FilterHover.png", 13, 12, Rgba},
    {TS "FilterSelected.png", 13, 12, Rgba},
    {TS "IconAlarm.png", 12, 3, RgbaOpaque},
    {TS "IconAlarm.svg", 24, 24, Svg},
    {TS "IconAlarmAndMotion.png", 12, 3, Rgb},
    {TS "IconAlarmOrMotion.png", 12, 3, Rgb},
    {TS "IconCommand.png", 12, 3, RgbaOpaque},
    {TS "IconCommand.svg", 24, 24, Svg},
    {TS "IconContinuous.png", 12, 3, RgbaOpaque},
    {TS "IconContinuous.svg", 24, 24, Svg},
    {TS "IconEvent.png", 12, 3, RgbaOpaque},
    {TS "IconManual.png", 12, 3, RgbaOpaque},
    {TS "IconManual.svg", 24, 24, Svg},
    {TS "IconMind.png", 12, 3, Rgb},
    {TS "IconMotion.png", 12, 3, RgbaOpaque},
    {TS "IconTag.svg", 24, 24, Svg},
    {TS "Increase.png", 17, 16, Rgba},
    {TS "IncreaseSel.png", 17, 16, Rgba},
    {TS "Min.png", 17, 16, Rgba},
    {TS "MinSel.png", 17, 16, Rgba},
    {TS "MoveLeft.png", 24, 23, Rgb},
    {TS "MoveRight.png", 24, 23, Rgb},
    {TS "MultiMoveLeft.png", 16, 16, Rgba},
    {TS "MultiMoveRight.png", 16, 16, Rgba},
    {TS "MultiZoomin.png", 40, 12, Rgba},
    {TS "MultiZoominHover.png", 40, 12, Rgba},
    {TS "MultiZoominSelected.png", 40, 12, Rgba},
    {TS "MultiZoomout.png", 40, 12, Rgba},
    {TS "MultiZoomoutHover.png", 40, 12, Rgba},
    {TS "MultiZoomoutSelected.png", 40, 12, Rgba},
    {TS "Reduce.png", 17, 16, Rgba},
    {TS "ReduceSel.png", 17, 16, Rgba},
    {TS "SliderBar.png", 2, 11, Rgb},
    {TS "Tag.png", 18, 18, Rgba},
    {TS "TimeBg.png", 165, 20, Rgba},
    {TS "TimeBgHover.png", 165, 20, Rgba},
    {TS "TimeBgSel.png", 165, 20, Rgba},
    {TS "TimeSliderBg.png", 5, 124, RgbaOpaque},
    {TS "Zoomin.png", 32, 26, Rgba},
    {TS "Zoomout.png", 32, 26, Rgba},

    {SL "SliderBarDis.png", 88, 6, Rgba},
    {SL "SliderBarNormal.png", 88, 6, Rgba},
    {SL "SliderHorizontalThumb.png", 10, 13, Rgba},
    {SL "SliderHorizontalThumbDis.png", 10, 13, Rgba},
    {SL "SliderHorizontalThumbHover.png", 10, 13, Rgba},
    {SL "SliderVertical.png", 6, 183, Rgba},
    {SL "SliderVerticalDis.png", 6, 183, Rgba},
    {SL "SliderVerticalThumb.png", 13, 10, Rgba},
    {SL "SliderVerticalThumbDis.png", 13, 10, Rgba},
    {SL "SliderVerticalThumbHover.png", 13, 10, Rgba},
    {SL "slider_dis.svg", 24, 24, Svg},
    {SL "slider_hov.svg", 24, 24, Svg},
    {SL "slider_nor.svg", 24, 24, Svg},

    {VO "BigCloseSound.png", 32, 33, Rgba},
    {VO "BigOpenSound.png", 32, 33, Rgba},
    {VO "CloseSound.png", 16, 16, Rgba},
    {VO "CloseSound_dis.svg", 24, 24, Svg},
    {VO "CloseSound_nor.svg", 24, 24, Svg},
    {VO "OpenSound.png", 16, 16, Rgba},
    {VO "OpenSound_dis.svg", 24, 24, Svg},
    {VO "OpenSound_nor.svg", 24, 24, Svg},
    {VO "VolumeGroove.png", 12, 92, Rgba},
    {VO "VolumeGrooveDis.png", 12, 92, Rgba},
    {VO "VolumeThumb.png", 16, 16, Rgba},
    {VO "VolumeThumbDis.png", 16, 16, Rgba},
    {VO "VolumeThumbPress.png", 16, 16, Rgba},

    {SC "Command.png", 16, 16, Rgba},
    {SC "Continuous.png", 16, 16, Rgba},
    {SC "Event.png", 16, 16, Rgba},
    {SC "EventCommand.png", 16, 16, Rgba},
    {SC "ScheduleBackground.png", 635, 44, Rgba},
    {SC "ScheduleBackgroundScene.png", 576, 14, Rgb},
    {SC "ScheduleFrameNoBorderBg.png", 178, 104, RgbaOpaque},
    {SC "TitleBg.png", 3, 34, Rgb},
};

const char *const directories[] = {
    "Timeslider/Images/Timeslider", "Slider/Images/Slider", "Volume/Images/Volume",
    "Schedule/Images/Schedule",
};

QImage png(const char *path)
{
    return picture(root + QLatin1String(path));
}

QRgb opaque(const char *colour)
{
    return QColor(QLatin1String(colour)).rgba();
}

// The pixels for which `keep` holds, as a set of positions.
QSet<QPair<int, int> > pixelsWhere(const QImage &image, const PixelTest &keep)
{
    QSet<QPair<int, int> > set;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (keep(image.pixel(x, y)))
                set.insert(qMakePair(x, y));
    return set;
}

// The ruler: hour h at x = 9 + 24 h, ticks on rows 23 and 24, numbers of
// the even hours on rows 11 to 18.
const int hourX0 = 9;
const int pixelsPerHour = 24;

} // namespace

class tst_TimelineImages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void fileIsCatalogued_data();
    void fileIsCatalogued();
    void directoriesHoldExactlyTheirFiles_data();
    void directoriesHoldExactlyTheirFiles();
    void turnedAndMirroredCopies_data();
    void turnedAndMirroredCopies();
    void uprightBarsAreTheLyingBarsTurned_data();
    void uprightBarsAreTheLyingBarsTurned();
    void statesShareTheirOutline_data();
    void statesShareTheirOutline();
    void iconsShareThePencil_data();
    void iconsShareThePencil();
    void vectorTwinsDifferOnlyInColour_data();
    void vectorTwinsDifferOnlyInColour();
    void flatPictures_data();
    void flatPictures();
    void pixelFacts_data();
    void pixelFacts();
    void inkExtents_data();
    void inkExtents();
    void flagReachesItsStatedPlaces();
    void vectorShapes_data();
    void vectorShapes();
    void rulerHasATickEvery24Pixels();
    void rulerBarAndSceneShareTheirRows();
    void rulerNumbersTheEvenHours();

private:
    SkinPlugin m_plugin;
};

void tst_TimelineImages::initTestCase()
{
    QVERIFY(!QFile::exists(root + QLatin1String(SC "ScheduleBackground.png")));
    QVERIFY2(m_plugin.load(), qPrintable(m_plugin.errorString()));
}

void tst_TimelineImages::cleanupTestCase()
{
    m_plugin.unload();
}

void tst_TimelineImages::fileIsCatalogued_data()
{
    addFileRows(catalogue);
}

void tst_TimelineImages::fileIsCatalogued()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, form);
    VERIFY_HELPER(verifyStoredForm(path, size, Form(form)));
    if (form == Rgba)
        QVERIFY2(countOf(picture(path), [](QRgb p) { return qAlpha(p) < 255; }) > 0,
                 "drawn on a transparent ground, yet every pixel is opaque");
}

void tst_TimelineImages::directoriesHoldExactlyTheirFiles_data()
{
    addDirectoryRows(directories, catalogue);
}

void tst_TimelineImages::directoriesHoldExactlyTheirFiles()
{
    QFETCH(QString, directory);
    QFETCH(QStringList, entries);
    QCOMPARE(listedEntries(directory), entries);
}

enum Turn { MirrorLeftRight, QuarterTurnAnticlockwise };

void tst_TimelineImages::turnedAndMirroredCopies_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<int>("turn");
    auto row = [](const char *a, const char *b, Turn t) {
        QTest::newRow(b) << root + QLatin1String(a) << root + QLatin1String(b) << int(t);
    };
    row(TS "MoveLeft.png", TS "MoveRight.png", MirrorLeftRight);
    row(TS "MultiMoveLeft.png", TS "MultiMoveRight.png", MirrorLeftRight);
    row(SL "SliderHorizontalThumb.png", SL "SliderVerticalThumb.png", QuarterTurnAnticlockwise);
    row(SL "SliderHorizontalThumbDis.png", SL "SliderVerticalThumbDis.png", QuarterTurnAnticlockwise);
    row(SL "SliderHorizontalThumbHover.png", SL "SliderVerticalThumbHover.png", QuarterTurnAnticlockwise);
}

void tst_TimelineImages::turnedAndMirroredCopies()
{
    QFETCH(QString, original);
    QFETCH(QString, copy);
    QFETCH(int, turn);
    const QImage a = picture(original);
    const QImage b = picture(copy);
    QVERIFY(!a.isNull() && !b.isNull());
    // A copy that is the original itself would pass a symmetric picture's
    // test without being turned: the original must not be symmetric.
    QVERIFY(a != a.mirrored(turn == MirrorLeftRight, turn != MirrorLeftRight));
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Anticlockwise, what pointed down points right: (x, y) goes to
            // (y, width - 1 - x).
            const QPoint to = turn == MirrorLeftRight ? QPoint(a.width() - 1 - x, y)
                                                      : QPoint(y, a.width() - 1 - x);
            QVERIFY2(b.pixel(to) == a.pixel(x, y),
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
}

void tst_TimelineImages::uprightBarsAreTheLyingBarsTurned_data()
{
    QTest::addColumn<QString>("lying");
    QTest::addColumn<QString>("upright");
    QTest::newRow("normal") << root + QLatin1String(SL "SliderBarNormal.png")
                            << root + QLatin1String(SL "SliderVertical.png");
    QTest::newRow("disabled") << root + QLatin1String(SL "SliderBarDis.png")
                              << root + QLatin1String(SL "SliderVerticalDis.png");
}

void tst_TimelineImages::uprightBarsAreTheLyingBarsTurned()
{
    // The bars differ in length, so compare their rounded ends and their
    // middles: the lying bar's top row is the upright bar's left column, its
    // highlight row the right column.
    QFETCH(QString, lying);
    QFETCH(QString, upright);
    const QImage h = picture(lying);
    const QImage v = picture(upright);
    QCOMPARE(v.width(), h.height());
    for (int across = 0; across < h.height(); ++across) {
        for (int end = 0; end < 4; ++end) {
            QCOMPARE(describe(v.pixel(across, end)), describe(h.pixel(end, across)));
            QCOMPARE(describe(v.pixel(across, v.height() - 1 - end)), describe(h.pixel(h.width() - 1 - end, across)));
        }
        QCOMPARE(describe(v.pixel(across, v.height() / 2)), describe(h.pixel(h.width() / 2, across)));
    }
}

void tst_TimelineImages::statesShareTheirOutline_data()
{
    // The states of one control: the same shape in other colours. The shape
    // is the set of pixels that are not transparent, or the alpha of every
    // pixel ("alpha"), or the glyph's pixels in the colour given.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("colour");
    auto row = [](const char *a, const char *b, const char *colour) {
        QTest::newRow(b) << root + QLatin1String(a) << root + QLatin1String(b) << QString::fromLatin1(colour);
    };
    row(TS "Add.png", TS "Increase.png", "");
    row(TS "Min.png", TS "Reduce.png", "");
    row(TS "AddSel.png", TS "IncreaseSel.png", "#FFFFFF");
    row(TS "MinSel.png", TS "ReduceSel.png", "#FFFFFF");
    row(TS "Filter.png", TS "FilterHover.png", "alpha");
    row(TS "Filter.png", TS "FilterSelected.png", "#363636");
    row(TS "MultiZoomin.png", TS "MultiZoominHover.png", "#6F6F6F");
    row(TS "MultiZoomin.png", TS "MultiZoominSelected.png", "#6F6F6F");
    row(TS "MultiZoomout.png", TS "MultiZoomoutHover.png", "#6F6F6F");
    row(TS "MultiZoomout.png", TS "MultiZoomoutSelected.png", "#6F6F6F");
    row(TS "TimeBg.png", TS "TimeBgHover.png", "alpha");
    row(TS "TimeBg.png", TS "TimeBgSel.png", "alpha");
    row(SL "SliderHorizontalThumb.png", SL "SliderHorizontalThumbDis.png", "");
    row(SL "SliderHorizontalThumb.png", SL "SliderHorizontalThumbHover.png", "");
    row(VO "VolumeGroove.png", VO "VolumeGrooveDis.png", "");
    row(VO "VolumeThumb.png", VO "VolumeThumbDis.png", "");
    row(VO "VolumeThumb.png", VO "VolumeThumbPress.png", "");
}

void tst_TimelineImages::statesShareTheirOutline()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, colour);
    const QImage first = picture(a);
    const QImage second = picture(b);
    QCOMPARE(second.size(), first.size());
    QVERIFY(first != second);
    if (colour == QLatin1String("alpha")) {
        QVERIFY(!pixelsWhere(first, [](QRgb p) { return qAlpha(p) < 255; }).isEmpty());
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                QVERIFY2(qAlpha(first.pixel(x, y)) == qAlpha(second.pixel(x, y)),
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        return;
    }
    const QRgb glyph = colour.isEmpty() ? 0 : QColor(colour).rgba();
    const auto inShape = [&](QRgb p) { return colour.isEmpty() ? qAlpha(p) > 0 : p == glyph; };
    const QSet<QPair<int, int> > shape = pixelsWhere(first, inShape);
    QVERIFY(!shape.isEmpty() && shape.size() < first.width() * first.height());
    QVERIFY(pixelsWhere(second, inShape) == shape);
}

void tst_TimelineImages::iconsShareThePencil_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("bar");
    QTest::newRow("Continuous") << root + QLatin1String(SC "Continuous.png") << QStringLiteral("#5D80F8");
    QTest::newRow("Event") << root + QLatin1String(SC "Event.png") << QStringLiteral("#C5712D");
    QTest::newRow("EventCommand") << root + QLatin1String(SC "EventCommand.png") << QStringLiteral("#F5967D");
}

void tst_TimelineImages::iconsShareThePencil()
{
    // Outside the bar (rows 12 to 14, x 2 to 13) every icon is Command.png;
    // the bar's pixels that the pencil leaves free are the icon's colour.
    QFETCH(QString, icon);
    QFETCH(QString, bar);
    const QImage command = png(SC "Command.png");
    const QImage other = picture(icon);
    const QRect barBox(QPoint(2, 12), QPoint(13, 14));
    int barPixels = 0;
    for (int y = 0; y < command.height(); ++y)
        for (int x = 0; x < command.width(); ++x) {
            if (!barBox.contains(x, y)) {
                QVERIFY2(other.pixel(x, y) == command.pixel(x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            } else if (command.pixel(x, y) == opaque("#8ED463")) {
                QCOMPARE(describe(other.pixel(x, y)), describe(QColor(bar).rgba()));
                ++barPixels;
            }
        }
    QVERIFY(barPixels > 24);
}

void tst_TimelineImages::vectorTwinsDifferOnlyInColour_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("colourOfA");
    QTest::addColumn<QString>("colourOfB");
    auto row = [](const char *a, const char *b, const char *ca, const char *cb) {
        QTest::newRow(b) << root + QLatin1String(a) << root + QLatin1String(b)
                         << QString::fromLatin1(ca) << QString::fromLatin1(cb);
    };
    row(VO "OpenSound_nor.svg", VO "OpenSound_dis.svg", "#666667", "#CCCCCC");
    row(VO "CloseSound_nor.svg", VO "CloseSound_dis.svg", "#666667", "#CCCCCC");
    row(TS "IconAlarm.svg", TS "IconCommand.svg", "#f8477e", "#15b89b");
    row(TS "IconAlarm.svg", TS "IconContinuous.svg", "#f8477e", "#2196f3");
    row(TS "IconAlarm.svg", TS "IconManual.svg", "#f8477e", "#f7c705");
    row(TS "IconAlarm.svg", TS "IconTag.svg", "#f8477e", "#FFFFFF");
}

void tst_TimelineImages::vectorTwinsDifferOnlyInColour()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, colourOfA);
    QFETCH(QString, colourOfB);
    verifyExchangedTwin(a, b, colourOfA.toLatin1(), colourOfB.toLatin1());
}

void tst_TimelineImages::flatPictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("colour");
    auto row = [](const char *path, const char *colour) {
        QTest::newRow(path) << root + QLatin1String(path) << QString::fromLatin1(colour);
    };
    row(TS "IconAlarm.png", "#F8477E");
    row(TS "IconAlarmAndMotion.png", "#E5A397");
    row(TS "IconAlarmOrMotion.png", "#C9A9C3");
    row(TS "IconCommand.png", "#15B89B");
    row(TS "IconContinuous.png", "#637DEC");
    row(TS "IconEvent.png", "#C5712D");
    row(TS "IconManual.png", "#F7C705");
    row(TS "IconMind.png", "#A0AADE");
    row(TS "IconMotion.png", "#F3BA70");
    row(SC "ScheduleFrameNoBorderBg.png", "#F6F6F6");
}

void tst_TimelineImages::flatPictures()
{
    QFETCH(QString, path);
    QFETCH(QString, colour);
    const QImage image = picture(path);
    QVERIFY(!image.isNull());
    const QRgb expected = QColor(colour).rgba();
    QCOMPARE(countOf(image, [expected](QRgb p) { return p != expected; }), 0);
}

void tst_TimelineImages::pixelFacts_data()
{
    // PNG positions are pixels, SVG positions canvas units. The colour is
    // "#RRGGBB", or empty where the pixel is transparent; the alpha 255
    // unless given. Rendered vectors go through premultiplied pixels: allow
    // a step of rounding there, none in the stored PNGs.
    PixelFactRows rows;
    auto factAt = [&rows](const char *path, double x, double y, const char *colour, int alpha) {
        const int tolerance = isVector(QLatin1String(path)) ? 2 : 0;
        rows.add(path, x, y, colour, *colour ? alpha : 0, tolerance, tolerance);
    };
    auto fact = [&factAt](const char *path, double x, double y, const char *colour) {
        factAt(path, x, y, colour, 255);
    };
    const char *clear = "";
    const int soft = 150;   // 59 %
    const int translucent = PixelFactRows::translucent;

    // Zoom squares: the frame with soft corners, the plus and the minus.
    factAt(TS "Add.png", 0, 0, "#7A7A7A", soft);
    factAt(TS "Add.png", 16, 15, "#7A7A7A", soft);
    fact(TS "Add.png", 8, 0, "#7A7A7A");
    fact(TS "Add.png", 16, 8, "#7A7A7A");
    fact(TS "Add.png", 2, 2, clear);
    fact(TS "Add.png", 7, 4, "#7A7A7A");                  // plus, 8 x 8, strokes 2 px
    fact(TS "Add.png", 8, 11, "#7A7A7A");
    fact(TS "Add.png", 4, 7, "#7A7A7A");
    fact(TS "Add.png", 11, 8, "#7A7A7A");
    fact(TS "Add.png", 4, 4, clear);
    fact(TS "Add.png", 7, 3, clear);
    fact(TS "Add.png", 12, 7, clear);
    fact(TS "AddSel.png", 2, 2, "#7A7A7A");
    factAt(TS "AddSel.png", 0, 15, "#7A7A7A", soft);
    fact(TS "AddSel.png", 7, 7, "#FFFFFF");
    fact(TS "AddSel.png", 4, 4, "#7A7A7A");
    fact(TS "Increase.png", 8, 0, "#353434");
    fact(TS "Increase.png", 8, 8, "#353434");
    fact(TS "IncreaseSel.png", 2, 2, "#313337");
    factAt(TS "IncreaseSel.png", 16, 0, "#313337", soft);
    fact(TS "IncreaseSel.png", 8, 5, "#FFFFFF");
    fact(TS "Min.png", 5, 7, "#7A7A7A");                  // minus 7 x 2, rows 7 and 8
    fact(TS "Min.png", 11, 8, "#7A7A7A");
    fact(TS "Min.png", 4, 7, clear);
    fact(TS "Min.png", 12, 8, clear);
    fact(TS "Min.png", 8, 6, clear);
    fact(TS "Min.png", 8, 9, clear);
    fact(TS "MinSel.png", 8, 8, "#FFFFFF");
    fact(TS "MinSel.png", 8, 6, "#7A7A7A");
    fact(TS "Reduce.png", 5, 8, "#353434");
    fact(TS "ReduceSel.png", 11, 7, "#FFFFFF");
    fact(TS "ReduceSel.png", 8, 2, "#313337");

    // Calendar: white page, transparent detail lines, rings above.
    fact(TS "Calendar.png", 6, 3, "#FFFFFF");
    fact(TS "Calendar.png", 6, 5, clear);                 // line under the header band
    fact(TS "Calendar.png", 3, 0, "#FFFFFF");             // a ring
    fact(TS "Calendar.png", 9, 1, "#FFFFFF");
    fact(TS "Calendar.png", 6, 0, clear);
    fact(TS "Calendar.png", 3, 8, "#FFFFFF");             // a cell
    fact(TS "Calendar.png", 3, 7, clear);                 // the grid round it
    fact(TS "Calendar.png", 5, 8, clear);
    fact(TS "Calendar.png", 9, 10, "#FFFFFF");
    fact(TS "Calendar.png", 6, 11, clear);
    fact(TS "Calendar.png", 6, 13, "#FFFFFF");

    // Filter button: face and frame ends, the triangle.
    fact(TS "Filter.png", 6, 0, "#A8A6A6");
    fact(TS "Filter.png", 6, 11, "#706F6F");
    fact(TS "Filter.png", 6, 1, "#ECECEC");
    fact(TS "Filter.png", 6, 10, "#9E9E9E");
    fact(TS "Filter.png", 4, 5, "#363636");
    fact(TS "Filter.png", 8, 5, "#363636");
    fact(TS "Filter.png", 6, 7, "#474747");
    factAt(TS "Filter.png", 0, 0, "#A8A6A6", translucent);  // rounded corner
    fact(TS "FilterHover.png", 6, 1, "#F0F0F0");
    fact(TS "FilterHover.png", 6, 10, "#B2B1B1");
    fact(TS "FilterHover.png", 6, 5, "#363636");
    fact(TS "FilterSelected.png", 6, 0, "#6C6C6C");
    fact(TS "FilterSelected.png", 6, 11, "#A4A3A3");
    fact(TS "FilterSelected.png", 6, 1, "#979797");
    fact(TS "FilterSelected.png", 6, 10, "#E5E5E5");

    // Move buttons: edge, the face's two ramps, the chevron.
    fact(TS "MoveLeft.png", 12, 1, "#6E6E6E");
    fact(TS "MoveLeft.png", 12, 11, "#484848");
    fact(TS "MoveLeft.png", 12, 12, "#353535");
    fact(TS "MoveLeft.png", 12, 21, "#242424");
    fact(TS "MoveLeft.png", 12, 0, "#2A2A2A");
    fact(TS "MoveLeft.png", 12, 22, "#0B0B0B");
    fact(TS "MoveLeft.png", 9, 10, "#FFFFFF");            // tip
    fact(TS "MoveLeft.png", 9, 11, "#FFFFFF");
    fact(TS "MoveLeft.png", 14, 6, "#FFFFFF");            // ends
    fact(TS "MoveLeft.png", 14, 15, "#FFFFFF");

    // Zoom bars of the multiple chart view.
    fact(TS "MultiZoomin.png", 20, 0, "#373737");
    fact(TS "MultiZoomin.png", 20, 11, "#282828");
    factAt(TS "MultiZoomin.png", 0, 0, "#373737", 186);     // corner, 73 %
    factAt(TS "MultiZoomin.png", 39, 11, "#282828", 186);
    fact(TS "MultiZoomin.png", 20, 6, "#6F6F6F");         // the span line
    fact(TS "MultiZoomin.png", 20, 5, "#181818");         // its shadow
    fact(TS "MultiZoomin.png", 5, 4, "#6F6F6F");          // the stops
    fact(TS "MultiZoomin.png", 33, 8, "#6F6F6F");
    fact(TS "MultiZoominHover.png", 20, 0, "#484848");
    fact(TS "MultiZoominHover.png", 20, 11, "#3A3A3A");
    fact(TS "MultiZoominSelected.png", 20, 0, "#282828");
    fact(TS "MultiZoominSelected.png", 20, 11, "#363636");
    fact(TS "MultiZoomout.png", 5, 6, "#6F6F6F");         // tips
    fact(TS "MultiZoomout.png", 33, 6, "#6F6F6F");
    fact(TS "MultiZoomout.png", 7, 4, "#6F6F6F");         // heads
    fact(TS "MultiZoomout.png", 31, 8, "#6F6F6F");
    fact(TS "MultiZoomoutHover.png", 20, 0, "#484848");
    fact(TS "MultiZoomoutSelected.png", 20, 11, "#363636");

    // Single chart view.
    fact(TS "SliderBar.png", 0, 0, "#010101");
    fact(TS "SliderBar.png", 1, 10, "#1E1E1E");
    fact(TS "Tag.png", 9, 5, "#FF0000");
    fact(TS "Tag.png", 12, 1, clear);
    fact(TS "TimeBg.png", 82, 0, "#761B1B");
    fact(TS "TimeBg.png", 82, 19, "#611616");
    fact(TS "TimeBg.png", 0, 0, clear);
    fact(TS "TimeBg.png", 164, 19, clear);
    fact(TS "TimeBgHover.png", 82, 0, "#972D2D");
    fact(TS "TimeBgHover.png", 82, 19, "#802525");
    fact(TS "TimeBgSel.png", 82, 0, "#5A1515");
    fact(TS "TimeBgSel.png", 82, 19, "#761B1B");
    fact(TS "TimeSliderBg.png", 0, 0, "#908F8F");
    fact(TS "TimeSliderBg.png", 4, 1, "#ABAAAA");
    fact(TS "TimeSliderBg.png", 2, 2, "#BDBCBC");
    fact(TS "TimeSliderBg.png", 0, 3, "#C9C9C9");
    fact(TS "TimeSliderBg.png", 0, 4, "#D3D3D3");
    fact(TS "TimeSliderBg.png", 0, 34, "#E7E7E7");
    fact(TS "TimeSliderBg.png", 0, 36, "#E5E5E5");
    fact(TS "TimeSliderBg.png", 4, 113, "#E5E5E5");
    fact(TS "TimeSliderBg.png", 0, 123, "#C8C8C8");
    fact(TS "Zoomin.png", 6, 13, "#85B743");               // left shaft
    fact(TS "Zoomin.png", 25, 12, "#85B743");              // right shaft
    fact(TS "Zoomin.png", 16, 13, clear);                  // between the tips
    fact(TS "Zoomout.png", 16, 13, "#85B743");             // one shaft through the middle
    // The outline one solid pixel wide on rows 10 and 15 around green shafts;
    // the barbs beside the shaft hold green.
    fact(TS "Zoomin.png", 5, 10, "#1C2F02");
    fact(TS "Zoomin.png", 5, 15, "#1C2F02");
    fact(TS "Zoomin.png", 26, 10, "#1C2F02");
    fact(TS "Zoomin.png", 5, 11, "#85B743");
    fact(TS "Zoomin.png", 8, 10, "#85B743");
    fact(TS "Zoomin.png", 8, 15, "#85B743");
    fact(TS "Zoomin.png", 23, 10, "#85B743");
    fact(TS "Zoomout.png", 16, 10, "#1C2F02");
    fact(TS "Zoomout.png", 16, 15, "#1C2F02");
    fact(TS "Zoomout.png", 16, 11, "#85B743");
    fact(TS "Zoomout.png", 9, 10, "#85B743");
    fact(TS "Zoomout.png", 23, 15, "#85B743");
    fact(TS "IconAlarm.svg", 12, 12, "#f8477e");
    fact(TS "IconAlarm.svg", 2.2, 12, "#f8477e");          // the stroke outside the 19 x 19 square
    fact(TS "IconAlarm.svg", 1.8, 12, clear);

    // Sliders.
    fact(SL "SliderBarNormal.png", 44, 0, "#5F5F5F");
    fact(SL "SliderBarNormal.png", 44, 4, "#666666");
    fact(SL "SliderBarNormal.png", 44, 2, "#858585");
    factAt(SL "SliderBarNormal.png", 44, 5, "#FFFFFF", 82);  // highlight, 32 %
    factAt(SL "SliderBarNormal.png", 0, 0, "#5F5F5F", translucent);  // rounded ends
    factAt(SL "SliderBarNormal.png", 0, 5, "#FFFFFF", translucent);
    fact(SL "SliderBarDis.png", 44, 0, "#9D9D9D");
    fact(SL "SliderBarDis.png", 44, 2, "#A5A5A5");
    factAt(SL "SliderBarDis.png", 44, 5, "#FFFFFF", 36);     // highlight, 14 %
    factAt(SL "SliderHorizontalThumb.png", 0, 0, "#9F9F9F", soft);
    fact(SL "SliderHorizontalThumb.png", 4, 0, "#9F9F9F");
    fact(SL "SliderHorizontalThumb.png", 4, 12, "#7D7D7D"); // the 2 px tip
    fact(SL "SliderHorizontalThumb.png", 5, 12, "#7D7D7D");
    fact(SL "SliderHorizontalThumb.png", 3, 12, clear);
    fact(SL "SliderHorizontalThumb.png", 0, 9, clear);
    fact(SL "SliderHorizontalThumb.png", 4, 1, "#F4F4F4");
    fact(SL "SliderHorizontalThumb.png", 4, 11, "#B8B8B8");
    fact(SL "SliderHorizontalThumbDis.png", 4, 0, "#ABABAB");
    fact(SL "SliderHorizontalThumbDis.png", 4, 12, "#959595");
    fact(SL "SliderHorizontalThumbDis.png", 4, 1, "#CCCCCC");
    fact(SL "SliderHorizontalThumbDis.png", 4, 11, "#B6B6B6");
    factAt(SL "SliderHorizontalThumbHover.png", 4, 0, "#DE3F3F", 153);  // 60 %
    factAt(SL "SliderHorizontalThumbHover.png", 5, 12, "#BB1313", 153);
    fact(SL "SliderHorizontalThumbHover.png", 4, 1, "#FEFAFA");
    fact(SL "SliderHorizontalThumbHover.png", 4, 11, "#DCBFBF");
    factAt(SL "slider_nor.svg", 12, 12, "#E6E6E6", 252);      // opacity 0.99
    factAt(SL "slider_nor.svg", 12, 5.5, "#DADADA", 252);     // ring, radius 6, 2 wide
    fact(SL "slider_nor.svg", 12, 4.8, clear);
    factAt(SL "slider_hov.svg", 12, 4.5, "#F5252C", 252);     // ring, radius 7
    factAt(SL "slider_hov.svg", 12, 12, "#E6E6E6", 252);
    fact(SL "slider_hov.svg", 12, 3.8, clear);
    factAt(SL "slider_dis.svg", 12, 12, "#666667", 252);
    factAt(SL "slider_dis.svg", 18.5, 12, "#999999", 252);

    // Volume: glyphs, with and without the struck-through gap.
    // The big speakers: the box's top and bottom rows (13 and 19) solid,
    // nothing above or below them; a clear column (20) between the cone and
    // the muted ring.
    for (const char *speaker : {VO "BigCloseSound.png", VO "BigOpenSound.png"}) {
        fact(speaker, 5, 13, "#C9C9C9");
        fact(speaker, 5, 19, "#C9C9C9");
        fact(speaker, 5, 12, clear);
        fact(speaker, 5, 20, clear);
        fact(speaker, 19, 16, "#C9C9C9");
    }
    for (int y = 10; y <= 23; ++y)
        fact(VO "BigCloseSound.png", 20, y, clear);
    factAt(VO "BigCloseSound.png", 21, 16, "#9B9B9B", translucent);
    fact(VO "OpenSound_nor.svg", 5.5, 12, "#666667");       // box
    fact(VO "OpenSound_nor.svg", 12.5, 6, "#666667");       // cone
    fact(VO "OpenSound_nor.svg", 14.5, 12, clear);
    fact(VO "OpenSound_nor.svg", 16.5, 12, "#666667");      // inner wave, to x 17
    fact(VO "OpenSound_nor.svg", 17.5, 12, clear);
    fact(VO "OpenSound_nor.svg", 19.5, 12, "#666667");      // outer wave, to x 20
    fact(VO "OpenSound_nor.svg", 20.5, 12, clear);
    fact(VO "OpenSound_nor.svg", 15.69, 14.58, "#666667");  // inner wave, low end
    fact(VO "OpenSound_nor.svg", 11.6, 10.6, "#666667");    // where the bar's gap would be
    fact(VO "OpenSound_dis.svg", 5.5, 12, "#CCCCCC");
    fact(VO "CloseSound_nor.svg", 12.6, 12.9, "#666667");   // the bar
    fact(VO "CloseSound_nor.svg", 6.6, 6.9, "#666667");     // near its start
    fact(VO "CloseSound_nor.svg", 18.6, 18.9, "#666667");   // near its end
    fact(VO "CloseSound_nor.svg", 11.6, 10.6, clear);       // the gap above the bar, in the cone
    fact(VO "CloseSound_nor.svg", 10.3, 12.0, clear);       // and below it
    fact(VO "CloseSound_nor.svg", 15.69, 14.58, clear);     // a wave cut by the gap
    fact(VO "CloseSound_nor.svg", 12.5, 9.3, "#666667");    // the cone beyond the gap
    fact(VO "CloseSound_nor.svg", 9.2, 13.0, "#666667");
    fact(VO "CloseSound_nor.svg", 5.5, 12, "#666667");      // box
    fact(VO "CloseSound_nor.svg", 15.9, 9.75, "#666667");   // inner wave, top end
    fact(VO "CloseSound_dis.svg", 12.6, 12.9, "#CCCCCC");
    fact(VO "VolumeGroove.png", 0, 0, "#272727");          // cap, 11 px
    fact(VO "VolumeGroove.png", 10, 2, "#272727");
    fact(VO "VolumeGroove.png", 11, 1, clear);
    fact(VO "VolumeGroove.png", 10, 3, clear);
    fact(VO "VolumeGroove.png", 0, 40, "#272727");         // left edge
    fact(VO "VolumeGroove.png", 1, 40, "#2B2B2B");
    fact(VO "VolumeGroove.png", 3, 40, "#2E2E2E");         // body
    fact(VO "VolumeGroove.png", 6, 3, "#2E2E2E");          // 8 px wide under the cap
    fact(VO "VolumeGroove.png", 3, 91, "#2E2E2E");         // 4 px at the bottom
    fact(VO "VolumeGroove.png", 5, 91, clear);
    fact(VO "VolumeGrooveDis.png", 0, 0, "#545454");
    fact(VO "VolumeGrooveDis.png", 0, 40, "#545454");
    fact(VO "VolumeGrooveDis.png", 1, 40, "#7F7F7F");
    fact(VO "VolumeGrooveDis.png", 3, 40, "#959595");
    fact(VO "VolumeThumb.png", 1, 3, "#5C5C5C");
    fact(VO "VolumeThumb.png", 1, 11, "#6B6B6B");
    fact(VO "VolumeThumb.png", 2, 7, "#FFFFFF");
    fact(VO "VolumeThumb.png", 14, 7, "#C4C3C3");
    fact(VO "VolumeThumb.png", 0, 7, clear);
    fact(VO "VolumeThumb.png", 1, 2, clear);
    fact(VO "VolumeThumb.png", 12, 3, clear);
    fact(VO "VolumeThumbDis.png", 1, 3, "#646262");
    fact(VO "VolumeThumbDis.png", 15, 7, "#646262");
    fact(VO "VolumeThumbDis.png", 5, 7, "#959494");
    fact(VO "VolumeThumbPress.png", 1, 3, "#4A4949");
    fact(VO "VolumeThumbPress.png", 1, 11, "#575656");
    fact(VO "VolumeThumbPress.png", 2, 7, "#AAAAAA");
    fact(VO "VolumeThumbPress.png", 14, 7, "#8A8989");

    // Schedule: the bar under the pencil, the ruler's bar, the title strip.
    fact(SC "Command.png", 13, 14, "#8ED463");
    fact(SC "Command.png", 2, 12, "#8ED463");
    fact(SC "Command.png", 1, 13, clear);
    fact(SC "Command.png", 14, 13, clear);
    fact(SC "Command.png", 10, 4, "#F7C365");              // the pencil's light half
    fact(SC "Command.png", 11, 4, "#FD7828");              // and its darker half
    fact(SC "Command.png", 0, 0, clear);
    fact(SC "ScheduleBackground.png", 8, 25, "#B7B7B7");   // edge along the top and left
    fact(SC "ScheduleBackground.png", 300, 25, "#B7B7B7");
    fact(SC "ScheduleBackground.png", 8, 40, "#B7B7B7");
    fact(SC "ScheduleBackground.png", 9, 26, "#D4D4D4");   // inner line
    fact(SC "ScheduleBackground.png", 300, 26, "#D4D4D4");
    fact(SC "ScheduleBackground.png", 9, 40, "#D4D4D4");
    fact(SC "ScheduleBackground.png", 300, 33, "#E3E3E3"); // face
    fact(SC "ScheduleBackground.png", 586, 40, "#E3E3E3");
    fact(SC "ScheduleBackground.png", 7, 30, clear);
    fact(SC "ScheduleBackground.png", 587, 30, clear);
    factAt(SC "ScheduleBackground.png", 300, 41, "#FFFFFF", 194);  // 76 %
    fact(SC "ScheduleBackground.png", 300, 42, clear);
    fact(SC "ScheduleBackground.png", 634, 0, clear);
    fact(SC "TitleBg.png", 1, 0, "#A4A4A5");
    fact(SC "TitleBg.png", 1, 16, "#D0D1D2");
    fact(SC "TitleBg.png", 1, 26, "#D7D8DA");
    fact(SC "TitleBg.png", 1, 32, "#D7D8DA");
    fact(SC "TitleBg.png", 1, 33, "#CCCDCF");
}

void tst_TimelineImages::pixelFacts()
{
    verifyPixelFact();
}

void tst_TimelineImages::inkExtents_data()
{
    // The box of the pixels in `colour` (empty: every pixel not fully
    // transparent), as the descriptions give the glyphs' extents.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QRect>("extent");
    auto row = [](const char *path, const char *colour, QPoint from, QPoint to) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(path), QLatin1String(colour))))
            << root + QLatin1String(path) << QString::fromLatin1(colour) << QRect(from, to);
    };
    row(TS "Zoomin.png", "", QPoint(3, 8), QPoint(28, 17));
    row(TS "Zoomout.png", "", QPoint(3, 8), QPoint(29, 17));
    row(TS "MultiMoveLeft.png", "", QPoint(5, 4), QPoint(10, 11));
    row(TS "MoveLeft.png", "#FFFFFF", QPoint(9, 6), QPoint(14, 15));
    row(TS "MultiZoomout.png", "#6F6F6F", QPoint(5, 4), QPoint(33, 8));
    row(TS "MultiZoomin.png", "#6F6F6F", QPoint(5, 4), QPoint(33, 8));
    row(TS "Filter.png", "#363636", QPoint(4, 5), QPoint(8, 5));
    row(TS "TimeBg.png", "", QPoint(0, 0), QPoint(164, 19));
    row(VO "VolumeThumb.png", "", QPoint(1, 3), QPoint(15, 11));
    row(VO "VolumeGroove.png", "", QPoint(0, 0), QPoint(10, 91));
    row(SC "Command.png", "#8ED463", QPoint(2, 12), QPoint(13, 14));
    row(SC "ScheduleBackground.png", "#E3E3E3", QPoint(10, 27), QPoint(586, 40));
}

void tst_TimelineImages::inkExtents()
{
    QFETCH(QString, path);
    QFETCH(QString, colour);
    QFETCH(QRect, extent);
    const QImage image = picture(path);
    QVERIFY(!image.isNull());
    const QRgb wanted = colour.isEmpty() ? 0 : QColor(colour).rgba();
    const QRect found = boundsOf(image, [&](QRgb p) {
        return colour.isEmpty() ? qAlpha(p) > 0 : p == wanted;
    });
    QCOMPARE(found, extent);
}

void tst_TimelineImages::flagReachesItsStatedPlaces()
{
    // Tag.png: the pole from near (2, 1) down to (5, 17); the pennant, right
    // of the pole, on rows 2 to 8 reaching x 15.
    const QImage tag = png(TS "Tag.png");
    QVERIFY(!tag.isNull());
    const QRect all = inkBounds(tag);
    QVERIFY(qAbs(all.left() - 2) <= 1 && qAbs(all.top() - 1) <= 1 && all.bottom() == 17);
    QRect pennant;
    for (int y = 0; y < tag.height(); ++y)
        for (int x = 7; x < tag.width(); ++x)
            if (qAlpha(tag.pixel(x, y)) > 0)
                pennant |= QRect(x, y, 1, 1);
    QCOMPARE(pennant.right(), 15);
    QVERIFY(pennant.top() >= 2 && pennant.bottom() <= 8);
    // The outline stays a thin edge round the red: most of the pennant is
    // pure #FF0000.
    QVERIFY2(countOf(tag, [](QRgb c) { return c == qRgba(255, 0, 0, 255); }) >= 18,
             qPrintable(QString::number(countOf(tag, [](QRgb c) { return c == qRgba(255, 0, 0, 255); }))));
    // Below the pennant only the pole: nothing from x 8 on, rows 9 to 17.
    for (int y = 9; y < tag.height(); ++y)
        for (int x = 8; x < tag.width(); ++x)
            QVERIFY2(qAlpha(tag.pixel(x, y)) == 0, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
}

void tst_TimelineImages::vectorShapes_data()
{
    // What the vector handles and squares are made of: the element, its
    // geometry and paint, and the opacity it is drawn at (its own or a
    // group's).
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QStringList>("attributes");   // name=value
    QTest::addColumn<double>("opacity");
    auto row = [](const char *path, const char *element, const QStringList &attributes, double opacity) {
        QTest::newRow(path) << root + QLatin1String(path) << QString::fromLatin1(element) << attributes << opacity;
    };
    row(SL "slider_nor.svg", "circle",
        QStringList() << "cx=12" << "cy=12" << "r=6" << "fill=#E6E6E6" << "stroke=#DADADA" << "stroke-width=2", 0.99);
    row(SL "slider_hov.svg", "circle",
        QStringList() << "cx=12" << "cy=12" << "r=7" << "fill=#E6E6E6" << "stroke=#F5252C" << "stroke-width=2", 0.99);
    row(SL "slider_dis.svg", "circle",
        QStringList() << "cx=12" << "cy=12" << "r=6" << "fill=#666667" << "stroke=#999999" << "stroke-width=2", 0.99);
    row(TS "IconAlarm.svg", "rect",
        QStringList() << "x=2.5" << "y=2.5" << "width=19" << "height=19" << "rx=1" << "fill=#f8477e"
                      << "stroke=#f8477e" << "stroke-width=1", 1.0);
}

void tst_TimelineImages::vectorShapes()
{
    QFETCH(QString, path);
    QFETCH(QString, element);
    QFETCH(QStringList, attributes);
    QFETCH(double, opacity);
    QXmlStreamReader xml(readFile(path));
    QList<double> opacities;   // of the open elements
    int found = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement())
            opacities.removeLast();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const double own = a.hasAttribute(QLatin1String("opacity")) ? a.value(QLatin1String("opacity")).toDouble() : 1.0;
        opacities << (opacities.isEmpty() ? own : opacities.last() * own);
        if (xml.name() == QLatin1String("svg") || xml.name() == QLatin1String("g"))
            continue;
        QCOMPARE(xml.name().toString(), element);
        ++found;
        for (const QString &nameValue : attributes) {
            const QString name = nameValue.section(QLatin1Char('='), 0, 0);
            const QString value = nameValue.section(QLatin1Char('='), 1);
            QCOMPARE(a.value(name).toString(), value);
        }
        QVERIFY(qAbs(opacities.last() - opacity) < 1e-6);
    }
    QVERIFY(!xml.hasError());
    QCOMPARE(found, 1);
}

void tst_TimelineImages::rulerHasATickEvery24Pixels()
{
    const QImage ruler = png(SC "ScheduleBackground.png");
    QVERIFY(!ruler.isNull());
    for (int row : {23, 24}) {
        QList<int> ticks;
        for (int x = 0; x < ruler.width(); ++x) {
            const QRgb p = ruler.pixel(x, row);
            if (qAlpha(p) == 0)
                continue;
            QCOMPARE(describe(p), describe(opaque("#919191")));
            ticks << x;
        }
        QCOMPARE(ticks.size(), 25);
        for (int h = 0; h <= 24; ++h)
            QCOMPARE(ticks.at(h), hourX0 + pixelsPerHour * h);
    }
    // Nothing between the numbers and the ticks.
    for (int row : {19, 20, 21, 22})
        for (int x = 0; x < ruler.width(); ++x)
            QVERIFY2(qAlpha(ruler.pixel(x, row)) == 0, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(row)));
}

void tst_TimelineImages::rulerBarAndSceneShareTheirRows()
{
    // The scene is the ruler's bar alone: 24 hours of 24 pixels, its top row
    // the ruler's inner line, the rest its face.
    const QImage scene = png(SC "ScheduleBackgroundScene.png");
    const QImage ruler = png(SC "ScheduleBackground.png");
    QCOMPARE(scene.width(), 24 * pixelsPerHour);
    for (int y = 0; y < scene.height(); ++y) {
        const QRgb expected = y == 0 ? opaque("#D4D4D4") : opaque("#E3E3E3");
        for (int x = 0; x < scene.width(); ++x)
            QVERIFY2(scene.pixel(x, y) == expected, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }
    // The ruler's bar, right of its left edge and inner line, is the same.
    for (int x = 10; x <= 586; ++x) {
        QCOMPARE(describe(ruler.pixel(x, 26)), describe(opaque("#D4D4D4")));
        for (int y = 27; y <= 40; ++y)
            QVERIFY2(ruler.pixel(x, y) == opaque("#E3E3E3"), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }
}

void tst_TimelineImages::rulerNumbersTheEvenHours()
{
    const QImage ruler = png(SC "ScheduleBackground.png");
    const QRgb ink = opaque("#646464");
    // Above the ticks there is only the numbers' ink, on rows 11 to 18.
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < ruler.width(); ++x) {
            const QRgb p = ruler.pixel(x, y);
            if (qAlpha(p) == 0)
                continue;
            QVERIFY2(p == ink && y >= 11 && y <= 18, qPrintable(QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(QString::fromLatin1(describe(p)))));
        }

    // Columns with ink, grouped into numbers (digits of one number lie
    // closer together than 4 columns).
    QList<QPair<int, int> > numbers;   // first and last column
    for (int x = 0; x < ruler.width(); ++x) {
        bool inked = false;
        for (int y = 11; y <= 18; ++y)
            inked = inked || ruler.pixel(x, y) == ink;
        if (!inked)
            continue;
        if (!numbers.isEmpty() && x - numbers.last().second <= 3)
            numbers.last().second = x;
        else
            numbers << qMakePair(x, x);
    }
    QCOMPARE(numbers.size(), 13);
    // The digits are 8 rows tall, rows 11 to 18.
    const QRect inkRows = boundsOf(ruler.copy(0, 0, ruler.width(), 23), [&](QRgb p) { return p == ink; });
    QCOMPARE(inkRows.top(), 11);
    QCOMPARE(inkRows.bottom(), 18);

    // Each stands over the tick of its hour 0, 2, ... 24, within 3 pixels.
    for (int i = 0; i < numbers.size(); ++i) {
        const double centre = (numbers.at(i).first + numbers.at(i).second) / 2.0;
        const int tick = hourX0 + pixelsPerHour * 2 * i;
        QVERIFY2(qAbs(centre - tick) <= 3, qPrintable(QStringLiteral("hour %1 centred at %2").arg(2 * i).arg(centre)));
    }

    // The digits, read by comparing glyphs: hours 0 to 8 have one digit,
    // 10 to 24 two; the second digit of 10, 12, ... 24 is the glyph of 0, 2,
    // 4, 6, 8, 0, 2, 4; the first digit is one glyph for 10 to 18, and the
    // glyph of 2 for 20 to 24.
    const int oneDigit = numbers.at(0).second - numbers.at(0).first + 1;
    auto glyph = [&](int left) { return ruler.copy(left, 11, oneDigit, 8); };
    QList<QImage> single;
    for (int i = 0; i <= 4; ++i) {
        QCOMPARE(numbers.at(i).second - numbers.at(i).first + 1, oneDigit);
        single << glyph(numbers.at(i).first);
    }
    for (int i = 0; i < single.size(); ++i)
        for (int j = i + 1; j < single.size(); ++j)
            QVERIFY(single.at(i) != single.at(j));
    const QImage one = glyph(numbers.at(5).first);
    for (int i = 5; i < numbers.size(); ++i) {
        const int hour = 2 * i;
        const QPair<int, int> n = numbers.at(i);
        QVERIFY2(n.second - n.first + 1 >= 2 * oneDigit, qPrintable(QString::number(hour)));
        QVERIFY2(glyph(n.second - oneDigit + 1) == single.at((hour % 10) / 2), qPrintable(QString::number(hour)));
        const QImage tens = glyph(n.first);
        QVERIFY2(tens == (hour < 20 ? one : single.at(1)), qPrintable(QString::number(hour)));
    }
    for (const QImage &g : single)
        QVERIFY(one != g);

    // The zero is plain: between its top and bottom rows only its two sides.
    const QImage zero = single.at(0);
    for (int y = 1; y < zero.height() - 1; ++y)
        for (int x = 1; x < zero.width() - 1; ++x)
            QVERIFY2(zero.pixel(x, y) != ink, qPrintable(QStringLiteral("(%1, %2) inside the zero").arg(x).arg(y)));
}

QTEST_MAIN(tst_TimelineImages)
#include "tst_timelineimages.moc"

// Pictures of the built plugin's image collection that are others turned,
// mirrored, recoloured or marked: the copy must be the original with
// exactly that done to it, so that the states of one control line up.
#include "collectionpaths.h"
#include "collectiontest.h"
#include "pixelchecks.h"

#include <QSet>
#include <QtTest>

using namespace artworktest;

namespace {

enum Turn { MirrorLeftRight, QuarterTurnAnticlockwise };

// The pixels for which `keep` holds, as a set of positions.
QSet<QPair<int, int>> pixelsWhere(const QImage &image, const PixelTest &keep)
{
    QSet<QPair<int, int>> set;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (keep(image.pixel(x, y)))
                set.insert(qMakePair(x, y));
    return set;
}

} // namespace

class tst_DerivedPictures : public CollectionTest
{
    Q_OBJECT
private Q_SLOTS:
    void turnedAndMirroredCopies_data();
    void turnedAndMirroredCopies();
    void uprightBarsAreTheLyingBarsTurned_data();
    void uprightBarsAreTheLyingBarsTurned();
    void statesShareTheirOutline_data();
    void statesShareTheirOutline();
    void rasterTwinsDifferOnlyInColour_data();
    void rasterTwinsDifferOnlyInColour();
    void variantsDifferOnlyInTheirMark_data();
    void variantsDifferOnlyInTheirMark();
    void iconsShareThePencil_data();
    void iconsShareThePencil();
};

void tst_DerivedPictures::turnedAndMirroredCopies_data()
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
    row(TOOLBAR "Backward.png", TOOLBAR "Forward.png", MirrorLeftRight);
    row(DIALOG "HomePage.png", DIALOG "LastPage.png", MirrorLeftRight);
    row(DIALOG "PreviousPage.png", DIALOG "NextPage.png", MirrorLeftRight);
}

void tst_DerivedPictures::turnedAndMirroredCopies()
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
            const QPoint to = turn == MirrorLeftRight ? QPoint(a.width() - 1 - x, y) : QPoint(y, a.width() - 1 - x);
            QVERIFY2(b.pixel(to) == a.pixel(x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
}

void tst_DerivedPictures::uprightBarsAreTheLyingBarsTurned_data()
{
    QTest::addColumn<QString>("lying");
    QTest::addColumn<QString>("upright");
    QTest::newRow("normal") << root + QLatin1String(SL "SliderBarNormal.png")
                            << root + QLatin1String(SL "SliderVertical.png");
    QTest::newRow("disabled") << root + QLatin1String(SL "SliderBarDis.png")
                              << root + QLatin1String(SL "SliderVerticalDis.png");
}

void tst_DerivedPictures::uprightBarsAreTheLyingBarsTurned()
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

void tst_DerivedPictures::statesShareTheirOutline_data()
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

void tst_DerivedPictures::statesShareTheirOutline()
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
    const QSet<QPair<int, int>> shape = pixelsWhere(first, inShape);
    QVERIFY(!shape.isEmpty() && shape.size() < first.width() * first.height());
    QVERIFY(pixelsWhere(second, inShape) == shape);
}

void tst_DerivedPictures::rasterTwinsDifferOnlyInColour_data()
{
    // The same shape in another colour: equal alpha everywhere, and every
    // visible pixel of each in its one colour.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QColor>("colourA");
    QTest::addColumn<QColor>("colourB");
    auto row = [](const char *a, const char *b, const char *ca, const char *cb) {
        QTest::newRow(b) << root + QLatin1String(a) << root + QLatin1String(b) << QColor(QLatin1String(ca))
                         << QColor(QLatin1String(cb));
    };
    row(DIALOG "HomePage.png", DIALOG "HomePageDisabled.png", "#B3B3B3", "#666666");
    row(DIALOG "LastPage.png", DIALOG "LastPageDisabled.png", "#B3B3B3", "#666666");
    row(DIALOG "NextPage.png", DIALOG "NextPageDisabled.png", "#B3B3B3", "#666666");
    row(DIALOG "PreviousPage.png", DIALOG "PreviousPageDisabled.png", "#B3B3B3", "#666666");
}

void tst_DerivedPictures::rasterTwinsDifferOnlyInColour()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QColor, colourA);
    QFETCH(QColor, colourB);
    const QImage first = picture(a);
    const QImage second = picture(b);
    QCOMPARE(second.size(), first.size());
    int ink = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y), q = second.pixel(x, y);
            QVERIFY2(qAlpha(p) == qAlpha(q), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            if (qAlpha(p) == 0)
                continue;
            ++ink;
            QCOMPARE(QColor(p).name(), colourA.name());
            QCOMPARE(QColor(q).name(), colourB.name());
        }
    QVERIFY(ink > 0);
}

void tst_DerivedPictures::variantsDifferOnlyInTheirMark_data()
{
    // A picture that is another one with something added: they match
    // everywhere except inside the box of the addition.
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QRect>("changed");
    auto row = [](const char *base, const char *variant, const QRect &changed) {
        QTest::newRow(variant) << root + QLatin1String(base) << root + QLatin1String(variant) << changed;
    };
    // The vertical arm of the plus: columns 7 and 8, rows 5 to 10.
    row(TREE "TreeUnfold.png", TREE "TreeFold.png", QRect(7, 5, 2, 6));
    // The chevrons, 8 x 6 at columns 202 to 209 and rows 11 to 16.
    row(TOOLBOX "ToolBox.png", TOOLBOX "ToolBoxCollapse.png", QRect(202, 11, 8, 6));
    // The folded header also lacks the top line.
    row(TOOLBOX "ToolBox.png", TOOLBOX "ToolBoxExpand.png", QRect(0, 0, 222, 17));
}

void tst_DerivedPictures::variantsDifferOnlyInTheirMark()
{
    QFETCH(QString, base);
    QFETCH(QString, variant);
    QFETCH(QRect, changed);
    const QImage a = picture(base);
    const QImage b = picture(variant);
    QCOMPARE(b.size(), a.size());
    QCOMPARE(differences(a, b), changed);
    if (variant.endsWith(QLatin1String("ToolBoxExpand.png"))) {
        // Below the top line only the chevron differs.
        QCOMPARE(differences(a.copy(0, 1, 222, 26), b.copy(0, 1, 222, 26)), QRect(202, 10, 8, 6));
    }
}

void tst_DerivedPictures::iconsShareThePencil_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("bar");
    QTest::newRow("Continuous") << root + QLatin1String(SC "Continuous.png") << QStringLiteral("#5D80F8");
    QTest::newRow("Event") << root + QLatin1String(SC "Event.png") << QStringLiteral("#C5712D");
    QTest::newRow("EventCommand") << root + QLatin1String(SC "EventCommand.png") << QStringLiteral("#F5967D");
}

void tst_DerivedPictures::iconsShareThePencil()
{
    // Outside the bar (rows 12 to 14, x 2 to 13) every icon is Command.png;
    // the bar's pixels that the pencil leaves free are the icon's colour.
    QFETCH(QString, icon);
    QFETCH(QString, bar);
    const QImage command = collectionPicture(SC "Command.png");
    const QImage other = picture(icon);
    const QRect barBox(QPoint(2, 12), QPoint(13, 14));
    int barPixels = 0;
    for (int y = 0; y < command.height(); ++y)
        for (int x = 0; x < command.width(); ++x) {
            if (!barBox.contains(x, y)) {
                QVERIFY2(other.pixel(x, y) == command.pixel(x, y),
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            } else if (command.pixel(x, y) == opaque("#8ED463")) {
                QCOMPARE(describe(other.pixel(x, y)), describe(QColor(bar).rgba()));
                ++barPixels;
            }
        }
    QVERIFY(barPixels > 24);
}

QTEST_MAIN(tst_DerivedPictures)
#include "tst_derivedpictures.moc"

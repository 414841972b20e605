// Where the ink of the built plugin's pictures lies and what shape it takes:
// the box of a picture's ink or of one colour, flat fills, triangles,
// vector shapes, the switches' lettering, and the 24-hour ruler.
#include "collectionpaths.h"
#include "collectiontest.h"
#include "pixelchecks.h"

#include <QXmlStreamReader>
#include <QtTest>

using namespace artworktest;

namespace {

// The ruler: hour h at x = 9 + 24 h, ticks on rows 23 and 24, numbers of
// the even hours on rows 11 to 18.
const int hourX0 = 9;
// Hour 0 falls on column 9, hour 12 on 9 + 24 * 12 = 297 and hour 24 on 585. The tick, number and
// scene width checks are computed from these two values, while the bar checks use plain column
// numbers that must be changed by hand.
const int pixelsPerHour = 24;

} // namespace

// Qt Test finds the private slots through the meta-object and runs each one once, or once per row
// where a slot of the same name ending in _data fills a table. The slots share no pictures or
// counters: each loads what it needs, so they can run alone or in another order.
class tst_Shapes : public CollectionTest
{
    Q_OBJECT
private Q_SLOTS:
    // The pairing goes by name alone, so a test and its _data slot have to be renamed together.
    void inkExtents_data();
    void inkExtents();
    void flatPictures_data();
    void flatPictures();
    void arrowItemTriangles_data();
    void arrowItemTriangles();
    void vectorShapes_data();
    void vectorShapes();
    void flagReachesItsStatedPlaces();
    void switchLabelsAreText_data();
    void switchLabelsAreText();
    void rulerHasATickEvery24Pixels();
    void rulerBarAndSceneShareTheirRows();
    void rulerNumbersTheEvenHours();
};

void tst_Shapes::inkExtents_data()
{
    // The box of the pixels in `colour` (empty: every pixel not fully
    // transparent).
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QRect>("extent");
    // The row name joins path and colour, so one picture can be listed again for a second colour
    // and still be told apart in the results. The two points are inclusive corners: (3, 8) to (28,
    // 17) is a box 26 wide and 10 high.
    auto row = [](const char *path, const char *colour, QPoint from, QPoint to) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(path), QLatin1String(colour))))
            << root + QLatin1String(path) << QString::fromLatin1(colour) << QRect(from, to);
    };
    // Takes x, y, width and height instead of two corners. QRect(1, 1, 85, 26) has its bottom
    // right at (85, 26), not (86, 27), and row() rebuilds the same rectangle from those corners.
    auto box = [&row](const char *path, const QRect &r) { row(path, "", r.topLeft(), r.bottomRight()); };
    row(TS "Zoomin.png", "", QPoint(3, 8), QPoint(28, 17));
    row(TS "Zoomout.png", "", QPoint(3, 8), QPoint(29, 17));
    row(TS "MultiMoveLeft.png", "", QPoint(5, 4), QPoint(10, 11));
    // With a colour given, ink of other shades does not widen the box, so this row measures the
    // white part alone.
    row(TS "MoveLeft.png", "#FFFFFF", QPoint(9, 6), QPoint(14, 15));
    row(TS "MultiZoomout.png", "#6F6F6F", QPoint(5, 4), QPoint(33, 8));
    row(TS "MultiZoomin.png", "#6F6F6F", QPoint(5, 4), QPoint(33, 8));
    row(TS "Filter.png", "#363636", QPoint(4, 5), QPoint(8, 5));
    row(TS "TimeBg.png", "", QPoint(0, 0), QPoint(164, 19));
    row(VO "VolumeThumb.png", "", QPoint(1, 3), QPoint(15, 11));
    row(VO "VolumeGroove.png", "", QPoint(0, 0), QPoint(10, 91));
    row(SC "Command.png", "#8ED463", QPoint(2, 12), QPoint(13, 14));
    // The same columns 10 to 586 and rows 27 to 40 are walked pixel by pixel in
    // rulerBarAndSceneShareTheirRows(), so a change of the bar has to be made in both places.
    row(SC "ScheduleBackground.png", "#E3E3E3", QPoint(10, 27), QPoint(586, 40));
    // The box of all the ink of the input controls' and the views' pictures.
    box("Button/Images/Button/Button.png", QRect(1, 1, 85, 26));
    box("Button/Images/Button/ButtonDisable.png", QRect(1, 1, 85, 25));
    box("Button/Images/Button/ButtonSelected.png", QRect(1, 2, 85, 25));
    box("Button/Images/Button/ButtonHover.png", QRect(0, 1, 145, 33));
    box("Button/Images/Button/ConfigButtonSelected.png", QRect(0, 2, 144, 31));
    box("Button/Images/Button/NewVersionBtn.png", QRect(1, 1, 70, 22));
    box("Button/Images/Button/NewVersionBtn_mouseDown.png", QRect(0, 0, 72, 24));
    box("ComboBox/Images/ComboBox/HeaderArrowDown.png", QRect(0, 2, 9, 5));
    box("ComboBox/Images/ComboBox/ComboBoxPathBtnNormal.png", QRect(2, 7, 12, 4));
    box("ComboBox/Images/ComboBox/Combox.png", QRect(1, 1, 206, 24));
    box("ComboBox/Images/ComboBox/ScheduleBox.png", QRect(0, 1, 17, 18));
    box("ComboBox/Images/ComboBox/DownArrow.png", QRect(0, 0, 7, 5));
    box("Calendar/Images/Calendar/HeaderArrowUp.png", QRect(0, 2, 9, 5));
    box("Calendar/Images/Calendar/CalendarNextMonth.png", QRect(3, 2, 3, 5));
    box("Calendar/Images/Calendar/CalendarPreMonth.png", QRect(2, 2, 3, 5));
    box("Calendar/Images/Calendar/TimeSelectHover.png", QRect(1, 1, 23, 23));
    box("LineEdit/Images/LineEdit/EditClear.png", QRect(8, 7, 7, 7));
    box("LineEdit/Images/LineEdit/Display.png", QRect(0, 2, 16, 12));
    box("LineEdit/Images/LineEdit/DisplayDisable.png", QRect(0, 1, 16, 14));
    box("CheckBox/Images/CheckBox/AutoEmailCheck.png", QRect(0, 0, 45, 18));
    box("CheckBox/Images/CheckBox/CheckBoxChecked.png", QRect(2, 2, 12, 13));
    box("CheckBox/Images/CheckBox/CheckBoxUncheck.png", QRect(2, 2, 12, 13));
    box("Radio/Images/Radio/RadioboxNoSelected.png", QRect(2, 2, 12, 13));
    box("Radio/Images/Radio/RideoboxSelected.png", QRect(2, 2, 12, 13));
    box(FRAME "Title_nor.png", QRect(7, 9, 14, 11));
    box(FRAME "Title_hov.png", QRect(7, 9, 14, 11));
    box(TREE "HeaderArrowDown.png", QRect(0, 2, 9, 5));
    box(TREE "HeaderArrowUp.png", QRect(0, 2, 9, 5));
    box(TREE "TreeFold.png", QRect(1, 1, 14, 15));
    box(TREE "TreeUnfold.png", QRect(1, 1, 14, 15));
    box(TOOLBAR "ToolBtnHover.png", QRect(1, 1, 26, 24));
    box(TOOLBAR "MoreTool.png", QRect(5, 5, 6, 5));
    box(TAB "TabClose.png", QRect(3, 3, 6, 6));
    box(TAB "TabHover.png", QRect(0, 2, 108, 27));
    box(DIALOG "DialogBtnHover.png", QRect(0, 1, 24, 21));
    box(DIALOG "DialogClose.png", QRect(8, 6, 8, 9));
    box(DIALOG "HomePage.png", QRect(7, 5, 10, 13));
    box(DIALOG "LastPage.png", QRect(7, 5, 10, 13));
    box(DIALOG "NextPage.png", QRect(9, 5, 7, 13));
    box(DIALOG "PreviousPage.png", QRect(8, 5, 7, 13));
}

void tst_Shapes::inkExtents()
{
    QFETCH(QString, path);
    QFETCH(QString, colour);
    QFETCH(QRect, extent);
    const QImage image = picture(path);
    QVERIFY(!image.isNull());
    // A colour written as #RRGGBB gets alpha 255, so a half transparent pixel of the same shade
    // does not match. The 0 for an empty colour is never compared, because the test below then
    // looks at alpha alone.
    const QRgb wanted = colour.isEmpty() ? 0 : QColor(colour).rgba();
    const QRect found = boundsOf(image, [&](QRgb p) { return colour.isEmpty() ? qAlpha(p) > 0 : p == wanted; });
    // The whole rectangle must agree. With no colour given, one stray pixel of alpha 1 outside the
    // expected box is enough to fail the row.
    QCOMPARE(found, extent);
}

void tst_Shapes::flatPictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("colour");
    // The path alone names the row here, which works as long as a picture is listed once.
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

void tst_Shapes::flatPictures()
{
    QFETCH(QString, path);
    QFETCH(QString, colour);
    const QImage image = picture(path);
    // Needed before the count: a null image has no pixels that could differ, so it would otherwise
    // look perfectly flat.
    QVERIFY(!image.isNull());
    const QRgb expected = QColor(colour).rgba();
    // The comparison includes alpha, so a transparent corner or a softened edge counts as a wrong
    // pixel just as another shade does.
    QCOMPARE(countOf(image, [expected](QRgb p) { return p != expected; }), 0);
}

void tst_Shapes::arrowItemTriangles_data()
{
    // The arrow items of the dark tab strip: a triangle 7, 5, 3 and 1 px
    // wide on rows 17 to 20, centred on column 8, over a vertical gradient.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("triangle");
    // The gradient is pinned at two pixels, one in the first row and one in row 39; the shades
    // between them are not stated.
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("bottom");
    QTest::newRow("TabMoreButton.png") << root + QLatin1String(TAB "TabMoreButton.png") << QColor(0x96, 0x96, 0x96)
                                       << QColor(0x34, 0x33, 0x33) << QColor(0x0B, 0x0B, 0x0B);
    QTest::newRow("TabMoreButtonHover.png")
        << root + QLatin1String(TAB "TabMoreButtonHover.png") << QColor(0xF2, 0xF2, 0xF2) << QColor(0x3B, 0x3A, 0x3A)
        << QColor(0x17, 0x17, 0x17);
    QTest::newRow("TabMoreButtonSelected.png")
        << root + QLatin1String(TAB "TabMoreButtonSelected.png") << QColor(0xFF, 0xFF, 0xFF) << QColor(0x8F, 0x39, 0x39)
        << QColor(0x7C, 0x25, 0x25);
}

void tst_Shapes::arrowItemTriangles()
{
    QFETCH(QString, path);
    QFETCH(QColor, triangle);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);
    const QImage image = picture(path);
    // A QColor made from a QRgb leaves the alpha out, so this and the comparisons below look at
    // red, green and blue.
    QCOMPARE(QColor(image.pixel(0, 0)), top);
    // Reading column 15 of row 39 requires a picture of at least 16 by 40 pixels.
    QCOMPARE(QColor(image.pixel(15, 39)), bottom);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Half the width shrinks by one per row: row 17 gives 3, so columns 5 to 11, and row
            // 20 gives 0, so column 8 alone. Above row 17 the value would keep growing, which is
            // why the rows are bounded as well.
            const int half = 20 - y;
            const bool inTriangle = y >= 17 && y <= 20 && qAbs(x - 8) <= half;
            // Comparing the two truth values checks both directions: a pixel inside must have the
            // triangle's colour, and a pixel outside must not, so the gradient may not contain
            // that colour anywhere.
            QVERIFY2((QColor(image.pixel(x, y)) == triangle) == inTriangle,
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
}

void tst_Shapes::vectorShapes_data()
{
    // What the vector handles and squares are made of: the element, its
    // geometry and paint, and the opacity it is drawn at (its own or a
    // group's).
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("element");
    // Values are compared as text, not as numbers or colours: "6" does not match "6.0", and the
    // case of hex digits counts.
    QTest::addColumn<QStringList>("attributes"); // name=value
    QTest::addColumn<double>("opacity");
    auto row = [](const char *path, const char *element, const QStringList &attributes, double opacity) {
        QTest::newRow(path) << root + QLatin1String(path) << QString::fromLatin1(element) << attributes << opacity;
    };
    row(SL "slider_nor.svg", "circle",
        QStringList() << "cx=12"
                      << "cy=12"
                      << "r=6"
                      << "fill=#E6E6E6"
                      << "stroke=#DADADA"
                      << "stroke-width=2",
        0.99);
    row(SL "slider_hov.svg", "circle",
        QStringList() << "cx=12"
                      << "cy=12"
                      << "r=7"
                      << "fill=#E6E6E6"
                      << "stroke=#F5252C"
                      << "stroke-width=2",
        0.99);
    row(SL "slider_dis.svg", "circle",
        QStringList() << "cx=12"
                      << "cy=12"
                      << "r=6"
                      << "fill=#666667"
                      << "stroke=#999999"
                      << "stroke-width=2",
        0.99);
    // The lower case hex digits must stay as they are, since the attribute text has to match
    // exactly. The PNG of the same name is checked by colour value, where case does not matter.
    row(TS "IconAlarm.svg", "rect",
        QStringList() << "x=2.5"
                      << "y=2.5"
                      << "width=19"
                      << "height=19"
                      << "rx=1"
                      << "fill=#f8477e"
                      << "stroke=#f8477e"
                      << "stroke-width=1",
        1.0);
}

// Reads the file as a stream and keeps a stack with one entry per open element, each holding the
// product of the opacities from the root down to it. The shape's effective opacity is therefore
// the last entry, whichever level it was set on.
void tst_Shapes::vectorShapes()
{
    QFETCH(QString, path);
    QFETCH(QString, element);
    QFETCH(QStringList, attributes);
    QFETCH(double, opacity);
    QXmlStreamReader xml(readFile(path));
    QList<double> opacities; // of the open elements
    int found = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        // Each start element pushes one entry below, even those skipped afterwards, so one removal
        // per end element keeps the stack in step. The reader reports mismatched tags as an error,
        // not as an end element, so the list is not empty here.
        if (xml.isEndElement())
            opacities.removeLast();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        // An element without the attribute counts as fully opaque and passes its parent's value on
        // unchanged.
        const double own = a.hasAttribute(QLatin1String("opacity")) ? a.value(QLatin1String("opacity")).toDouble()
                                                                    : 1.0;
        // A circle without its own opacity in a group of 0.99 gives 1 * 0.99 * 1 = 0.99, the same
        // as a circle that carries 0.99 itself. The push has to come before the skip of svg and g,
        // or a group's opacity would be lost and the removals would no longer balance.
        opacities << (opacities.isEmpty() ? own : opacities.last() * own);
        if (xml.name() == QLatin1String("svg") || xml.name() == QLatin1String("g"))
            continue;
        // Any element other than svg, g and the expected shape fails here, so adding even a title
        // or defs to a picture breaks its row.
        QCOMPARE(xml.name().toString(), element);
        ++found;
        // Attributes that are not listed are ignored. A listed one that is absent from the file
        // reads as an empty string and fails against its value.
        for (const QString &nameValue : attributes) {
            const QString name = nameValue.section(QLatin1Char('='), 0, 0);
            // Takes everything after the first equals sign, so a value may itself contain one.
            const QString value = nameValue.section(QLatin1Char('='), 1);
            QCOMPARE(a.value(name).toString(), value);
        }
        // The product of several doubles need not be exact, hence a tolerance instead of equality.
        QVERIFY(qAbs(opacities.last() - opacity) < 1e-6);
    }
    // The loop also ends when the reader hits malformed XML, so a file cut off after its shape is
    // caught here and not by the count.
    QVERIFY(!xml.hasError());
    QCOMPARE(found, 1);
}

void tst_Shapes::flagReachesItsStatedPlaces()
{
    // Tag.png: the pole from near (2, 1) down to (5, 17); the pennant, right
    // of the pole, on rows 2 to 8 reaching x 15.
    const QImage tag = collectionPicture(TS "Tag.png");
    QVERIFY(!tag.isNull());
    const QRect all = inkBounds(tag);
    // Left and top may be off by one pixel, but the foot of the pole must be exactly on row 17.
    QVERIFY(qAbs(all.left() - 2) <= 1 && qAbs(all.top() - 1) <= 1 && all.bottom() == 17);
    // Starts as a null rectangle, which a union ignores, so the first inked pixel sets the box. If
    // no ink is found, right() stays at -1 and the comparison with 15 fails.
    QRect pennant;
    // Columns from 7 on leave the pole out; its ink down to row 17 would otherwise stretch the
    // pennant's box.
    for (int y = 0; y < tag.height(); ++y)
        for (int x = 7; x < tag.width(); ++x)
            if (qAlpha(tag.pixel(x, y)) > 0)
                pennant |= QRect(x, y, 1, 1);
    QCOMPARE(pennant.right(), 15);
    // The rows are limits, not exact edges: a pennant on rows 3 to 7 would pass as well.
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

void tst_Shapes::switchLabelsAreText_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("label");
    // Kept as a string because the attribute is compared as written, so 12.64 must not turn into a
    // rounded number.
    QTest::addColumn<QString>("x");
    // The label is passed as one UTF-16 code unit and becomes a string of a single character.
    auto row = [](const char *path, ushort c, const char *x) {
        QTest::newRow(path) << root + QLatin1String(path) << QString(QChar(c)) << QString::fromLatin1(x);
    };
    row("SwitchButton/Images/SwitchButton/big_off_nor.svg", 0x5173, "39");
    row("SwitchButton/Images/SwitchButton/big_off_dis.svg", 0x5173, "39");
    row("SwitchButton/Images/SwitchButton/big_on_nor.svg", 0x5F00, "12.64");
    row("SwitchButton/Images/SwitchButton/big_on_dis.svg", 0x5F00, "12.64");
}

void tst_Shapes::switchLabelsAreText()
{
    QFETCH(QString, path);
    QFETCH(QString, label);
    QFETCH(QString, x);
    QXmlStreamReader xml(readFile(path));
    int texts = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("text"))
            continue;
        ++texts;
        // The attributes have to be taken before readElementText(), which moves the reader on to
        // the closing tag.
        const QXmlStreamAttributes a = xml.attributes();
        QCOMPARE(a.value(QLatin1String("x")).toString(), x);
        QCOMPARE(a.value(QLatin1String("y")).toString(), QStringLiteral("20"));
        QCOMPARE(a.value(QLatin1String("font-family")).toString(), QStringLiteral("PingFangSC-Regular, PingFang SC"));
        QCOMPARE(a.value(QLatin1String("font-size")).toString(), QStringLiteral("12"));
        QCOMPARE(a.value(QLatin1String("fill")).toString(), QStringLiteral("#FFFFFF"));
        // The match is exact, including white space around the character. A nested element such as
        // a tspan makes readElementText() raise a reader error, so the lettering must sit directly
        // in the text element.
        QCOMPARE(xml.readElementText(), label);
    }
    QVERIFY(!xml.hasError());
    // A label drawn as paths gives 0 here and fails, and so does a second text element.
    QCOMPARE(texts, 1);
}

void tst_Shapes::rulerHasATickEvery24Pixels()
{
    const QImage ruler = collectionPicture(SC "ScheduleBackground.png");
    QVERIFY(!ruler.isNull());
    for (int row : {23, 24}) {
        // Each inked column adds an entry, so a tick two pixels wide would give more than 25 of
        // them. The list restarts for each row, which makes both rows carry the full set.
        QList<int> ticks;
        for (int x = 0; x < ruler.width(); ++x) {
            const QRgb p = ruler.pixel(x, row);
            if (qAlpha(p) == 0)
                continue;
            QCOMPARE(describe(p), describe(opaque("#919191")));
            ticks << x;
        }
        // There are 25 ticks for 24 hours because both ends are marked. Checking the size first
        // keeps at(h) below within the list.
        QCOMPARE(ticks.size(), 25);
        for (int h = 0; h <= 24; ++h)
            QCOMPARE(ticks.at(h), hourX0 + pixelsPerHour * h);
    }
    // Nothing between the numbers and the ticks.
    for (int row : {19, 20, 21, 22})
        for (int x = 0; x < ruler.width(); ++x)
            QVERIFY2(qAlpha(ruler.pixel(x, row)) == 0, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(row)));
}

void tst_Shapes::rulerBarAndSceneShareTheirRows()
{
    // The scene is the ruler's bar alone: 24 hours of 24 pixels, its top row
    // the ruler's inner line, the rest its face.
    const QImage scene = collectionPicture(SC "ScheduleBackgroundScene.png");
    const QImage ruler = collectionPicture(SC "ScheduleBackground.png");
    // 24 * 24 = 576 columns, with no margin such as the 9 columns before the ruler's first tick.
    QCOMPARE(scene.width(), 24 * pixelsPerHour);
    for (int y = 0; y < scene.height(); ++y) {
        const QRgb expected = y == 0 ? opaque("#D4D4D4") : opaque("#E3E3E3");
        for (int x = 0; x < scene.width(); ++x)
            QVERIFY2(scene.pixel(x, y) == expected, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }
    // The ruler's bar, right of its left edge and inner line, is the same.
    for (int x = 10; x <= 586; ++x) {
        // Row 26 of the ruler corresponds to row 0 of the scene, and rows 27 to 40 to the face
        // below it. The columns checked here number 577, one more than the scene is wide.
        QCOMPARE(describe(ruler.pixel(x, 26)), describe(opaque("#D4D4D4")));
        for (int y = 27; y <= 40; ++y)
            QVERIFY2(ruler.pixel(x, y) == opaque("#E3E3E3"), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }
}

// The steps build on each other: first the ink is shown to have one colour and to keep to its
// rows, then columns are grouped into numbers, counted and placed, and last the digits are
// compared. An earlier check that fails ends the test before later ones use its result.
void tst_Shapes::rulerNumbersTheEvenHours()
{
    const QImage ruler = collectionPicture(SC "ScheduleBackground.png");
    const QRgb ink = opaque("#646464");
    // Above the ticks there is only the numbers' ink, on rows 11 to 18.
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < ruler.width(); ++x) {
            const QRgb p = ruler.pixel(x, y);
            if (qAlpha(p) == 0)
                continue;
            // Partly transparent edges are ruled out here, which lets the steps below find digits
            // by plain equality with the ink colour.
            QVERIFY2(p == ink && y >= 11 && y <= 18,
                     qPrintable(QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(QString::fromLatin1(describe(p)))));
        }

    // Columns with ink, grouped into numbers (digits of one number lie
    // closer together than 4 columns).
    QList<QPair<int, int>> numbers; // first and last column
    for (int x = 0; x < ruler.width(); ++x) {
        bool inked = false;
        for (int y = 11; y <= 18; ++y)
            inked = inked || ruler.pixel(x, y) == ink;
        if (!inked)
            continue;
        // At most two blank columns may separate the digits of one number: after ink in column 12,
        // column 15 still joins it and column 16 starts a new one. Neighbouring numbers are
        // centred about 48 columns apart, far beyond that gap.
        if (!numbers.isEmpty() && x - numbers.last().second <= 3)
            numbers.last().second = x;
        else
            numbers << qMakePair(x, x);
    }
    // Hours 0 to 24 in steps of two make 13 numbers. The fixed positions used below, such as at(0)
    // and at(5), rely on this.
    QCOMPARE(numbers.size(), 13);
    // The digits are 8 rows tall, rows 11 to 18.
    const QRect inkRows = boundsOf(ruler.copy(0, 0, ruler.width(), 23), [&](QRgb p) { return p == ink; });
    // The copy begins at row 0, so its rows are the ruler's own, and it stops before the ticks on
    // row 23. The earlier loop kept ink within rows 11 to 18; this shows that both outer rows are
    // reached.
    QCOMPARE(inkRows.top(), 11);
    QCOMPARE(inkRows.bottom(), 18);

    // Each stands over the tick of its hour 0, 2, ... 24, within 3 pixels.
    for (int i = 0; i < numbers.size(); ++i) {
        // Dividing by 2.0 keeps the half column of an even width: columns 7 to 10 are centred at
        // 8.5.
        const double centre = (numbers.at(i).first + numbers.at(i).second) / 2.0;
        const int tick = hourX0 + pixelsPerHour * 2 * i;
        QVERIFY2(qAbs(centre - tick) <= 3, qPrintable(QStringLiteral("hour %1 centred at %2").arg(2 * i).arg(centre)));
    }

    // The digits, read by comparing glyphs: hours 0 to 8 have one digit,
    // 10 to 24 two; the second digit of 10, 12, ... 24 is the glyph of 0, 2,
    // 4, 6, 8, 0, 2, 4; the first digit is one glyph for 10 to 18, and the
    // glyph of 2 for 20 to 24.
    const int oneDigit = numbers.at(0).second - numbers.at(0).first + 1;
    // Cuts out one digit's width over the eight number rows, starting at the given column. The
    // cuts share one size, which matters because images of different sizes never compare equal.
    auto glyph = [&](int left) { return ruler.copy(left, 11, oneDigit, 8); };
    QList<QImage> single;
    for (int i = 0; i <= 4; ++i) {
        // The five digits must be as wide as the zero, since glyph() cuts each of them at that one
        // width.
        QCOMPARE(numbers.at(i).second - numbers.at(i).first + 1, oneDigit);
        single << glyph(numbers.at(i).first);
    }
    // If two of the digits looked alike, the comparisons below could accept a wrong one.
    for (int i = 0; i < single.size(); ++i)
        for (int j = i + 1; j < single.size(); ++j)
            QVERIFY(single.at(i) != single.at(j));
    // Entry 5 is hour 10, the first number with two digits, so its left digit serves as the
    // pattern for the tens of 10 to 18.
    const QImage one = glyph(numbers.at(5).first);
    for (int i = 5; i < numbers.size(); ++i) {
        const int hour = 2 * i;
        const QPair<int, int> n = numbers.at(i);
        QVERIFY2(n.second - n.first + 1 >= 2 * oneDigit, qPrintable(QString::number(hour)));
        // The last digit is cut from the right edge, so the gap between the digits does not
        // matter. For hour 14, (14 % 10) / 2 = 2 picks the glyph of hour 4; for hour 20 the index
        // is 0, the zero.
        QVERIFY2(glyph(n.second - oneDigit + 1) == single.at((hour % 10) / 2), qPrintable(QString::number(hour)));
        const QImage tens = glyph(n.first);
        // Entry 1 of the single digits is the glyph of hour 2, which hours 20, 22 and 24 must
        // repeat as their first digit.
        QVERIFY2(tens == (hour < 20 ? one : single.at(1)), qPrintable(QString::number(hour)));
    }
    for (const QImage &g : single)
        QVERIFY(one != g);

    // The zero is plain: between its top and bottom rows only its two sides.
    const QImage zero = single.at(0);
    // Leaves out the outermost rows and columns, so rows 1 to 6 are searched. A slash or a dot
    // inside the zero would fail.
    for (int y = 1; y < zero.height() - 1; ++y)
        for (int x = 1; x < zero.width() - 1; ++x)
            QVERIFY2(zero.pixel(x, y) != ink, qPrintable(QStringLiteral("(%1, %2) inside the zero").arg(x).arg(y)));
}

// Supplies main() and the application object the tests run under. The moc output is included after
// it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_Shapes)
#include "tst_shapes.moc"

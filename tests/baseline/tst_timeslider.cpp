// The time slider charts as drawn with the skin: the pictures and colours
// that the chart views receive through their properties, the single chart
// view's move and zoom buttons by state, the multiple chart view's zoom,
// filter and date buttons in both variants, and the filter pop-up.

#include "inkchecks.h"
#include "renderkit.h"
#include "skintestcase.h"
#include "states.h"

#include <OxelGUIToolkit/buttons.h>
#include <OxelGUIToolkit/properties.h>
#include <OxelGUIToolkit/timeslider.h>

#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

using namespace baseline;
using namespace OxelGUIToolkit;

namespace {

QString sliderImage(const char *file)
{
    return QStringLiteral(":/OxelGUIToolkit/Timeslider/Images/Timeslider/") + QLatin1String(file);
}

// A picture that fails to load makes this false, so an empty pixmap never matches a wrong path.
// Both sides are compared premultiplied because fully transparent pixels may carry different
// hidden colours that would otherwise count as a difference.
bool samePicture(const QPixmap &pixmap, const QString &path)
{
    const QImage expected(path);
    return !expected.isNull()
        && pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)
        == expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// `layers` drawn one over the other at `size` (stretched), over `ground`.
QImage composed(const QColor &ground, const QSize &size, const QStringList &layers)
{
    // The image starts opaque with the ground, so the translucent parts of a layer blend with it
    // as they would on the widget. A layer that fails to load draws nothing and leaves the ground
    // showing, which then turns up as differing pixels.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(ground);
    QPainter painter(&image);
    // Smooth scaling, because the layers are stretched to the widget's size and hard nearest-pixel
    // edges would differ from the skin's drawing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QString &layer : layers)
        painter.drawImage(QRect(QPoint(0, 0), size), QImage(layer));
    return image;
}

// Counts the pixels whose colours lie further apart than the tolerance. Images of different size
// give -1, not a count, so a caller that tests only an upper limit would take a size mismatch for
// a good match; it must also ask for 0 or more, or compare with 0 exactly.
int pixelsApart(const QImage &a, const QImage &b, int tolerance)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (distance(QColor(a.pixel(x, y)), QColor(b.pixel(x, y))) > tolerance)
                ++n;
    return n;
}

CMultiChartView *multiChart(Stage &stage, bool simplified)
{
    auto *view = new CMultiChartView;
    // The variant is chosen by object name alone, through the #SimplifyMultiChartView rules. The
    // name is set before the view goes on the stage and is shown, so that it is there when the
    // style sheet is first applied; a later change would need an unpolish and polish.
    if (simplified)
        view->setObjectName(QStringLiteral("SimplifyMultiChartView"));
    view->setChannels({QStringLiteral("Lobby"), QStringLiteral("Gate")});
    // The view reaches x = 650 and y = 150, so a stage has to be at least that large to show the
    // whole of it.
    return stage.add(view, QRect(10, 10, 640, 140));
}

// Searches the whole tree below the parent, by object name and type together. The result is null
// when the name is absent or belongs to a widget of another class, so the callers verify it before
// use.
template <class T> T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

} // namespace

// Qt Test calls the private slots in the order declared; a slot ending in _data is not a test but
// fills the table for the one it is named after. Each test builds its own Stage and view, so no
// row inherits the mouse position or button state of a widget from the row before.
class tst_TimeSlider : public SkinTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void singleChartPictures();
    void moveButtons_data();
    void moveButtons();
    void singleZoomButtons_data();
    void singleZoomButtons();
    void multiChartColours_data();
    void multiChartColours();
    void chartPropertiesOnlyFromPlainRules();
    void multiZoomButtons_data();
    void multiZoomButtons();
    void filterButton_data();
    void filterButton();
    void dateButton_data();
    void dateButton();
    void filterPopup();
};

void tst_TimeSlider::singleChartPictures()
{
    Stage stage(QSize(680, 100));
    auto *view = stage.add(new CSingleChartView, QRect(10, 10, 640, 56));
    // One tag, ten minutes after the view's own current time rather than at a fixed date, so that
    // its place on the axis does not depend on when the test runs.
    view->setTags({view->currentTime().addSecs(600)});
    QVERIFY(stage.show());
    QVERIFY(samePicture(view->groovePixmap(), sliderImage("SliderBar.png")));
    QVERIFY(samePicture(view->tagPixmap(), sliderImage("Tag.png")));

    // The groove: the near-black strip stretched; the tag: the red flag.
    const QImage image = stage.grab(view);
    // The view's own geometry is asked for, so the checks follow the groove if the layout moves
    // it.
    const QRect groove = view->grooveRect();
    const QColor edge(image.pixel(groove.left() + 10, groove.center().y()));
    // The brightest of the three channels is limited to 0x1E, which also rules out a dark but
    // strongly tinted colour, for example #400000.
    QVERIFY2(qMax(edge.red(), qMax(edge.green(), edge.blue())) <= 0x1E, qPrintable(edge.name()));
    // The flag is looked for in the band above the groove only. The share is tiny because the flag
    // is small: in a band of 640 x 20 = 12800 pixels, 0.0005 asks for 6.4 pixels of red.
    BASELINE_EXPECT_PRESENT(image, QRect(groove.left(), 0, groove.width(), groove.top()), QColor(0xFF, 0, 0), 0.0005,
                            8);
}

void tst_TimeSlider::moveButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("picture");
    // The expected picture does not depend on the state, so the hover and pressed rows prove that
    // neither state changes the look.
    for (int state : {int(Normal), int(Hover), int(Pressed)}) {
        QTest::newRow(qPrintable(QStringLiteral("left %1").arg(stateName(state))))
            << QStringLiteral("MoveLeftBtn") << state << sliderImage("MoveLeft.png");
        QTest::newRow(qPrintable(QStringLiteral("right %1").arg(stateName(state))))
            << QStringLiteral("MoveRightBtn") << state << sliderImage("MoveRight.png");
    }
}

void tst_TimeSlider::moveButtons()
{
    QFETCH(QString, button);
    QFETCH(int, state);
    QFETCH(QString, picture);

    Stage stage(QSize(680, 100));
    auto *view = stage.add(new CSingleChartView, QRect(10, 10, 640, 56));
    QVERIFY(stage.show());
    // Looked up by type as well as name: a button of the right name but another class gives null
    // and fails at the next line.
    auto *b = view->findChild<CDelayButton *>(button);
    QVERIFY(b);
    QVERIFY(b->autoRepeat());
    QVERIFY(enterState(stage, b, state));
    // One border image in every state, the button's own size (24 x 23).
    const QImage image = stage.grab(b);
    // No pixel may differ by more than 2. A size mismatch gives -1, which fails this comparison
    // too. The black ground matters only where the picture is not opaque.
    QCOMPARE(pixelsApart(image, composed(Qt::black, b->size(), {picture}), 2), 0);
}

void tst_TimeSlider::singleZoomButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("layers"); // behind the icon, then the icon

    const QString in = sliderImage("Zoomin.png"), out = sliderImage("Zoomout.png");
    // Normal: the icon alone on the chart's ground. Under the mouse the
    // border image is the relative file res/Skin/.../zoom_hover.png, which
    // nothing supplies here: the button looks as it does normally. Pressed:
    // Zoomin.png stretched behind the icon, for both buttons.
    QTest::newRow("in normal") << QStringLiteral("ZoomInBtn") << int(Normal) << QStringList{in};
    QTest::newRow("in hover") << QStringLiteral("ZoomInBtn") << int(Hover) << QStringList{in};
    // The same picture twice: first as the stretched border image, then as the icon over it.
    // Translucent edges are blended twice, so this is not the same as the normal look.
    QTest::newRow("in pressed") << QStringLiteral("ZoomInBtn") << int(Hover | Pressed) << QStringList{in, in};
    QTest::newRow("out normal") << QStringLiteral("ZoomOutBtn") << int(Normal) << QStringList{out};
    QTest::newRow("out hover") << QStringLiteral("ZoomOutBtn") << int(Hover) << QStringList{out};
    // The only row whose two layers differ, and so the one that shows that the pressed background
    // is Zoomin.png even behind the other icon.
    QTest::newRow("out pressed") << QStringLiteral("ZoomOutBtn") << int(Hover | Pressed) << QStringList{in, out};
}

void tst_TimeSlider::singleZoomButtons()
{
    QFETCH(QString, button);
    QFETCH(int, state);
    QFETCH(QStringList, layers);

    // The hover rows hold only while this path, relative to the working directory, leads nowhere.
    // If the file turned up there, the hover look would change, so the precondition is checked
    // first.
    QVERIFY(!QFile::exists(QStringLiteral("res/Skin/OxelGuiPluginRedStyle/Timeslider/zoom_hover.png")));
    Stage stage(QSize(680, 100));
    auto *view = stage.add(new CSingleChartView, QRect(10, 10, 640, 56));
    QVERIFY(stage.show());
    auto *b = view->findChild<CPushButton *>(button);
    QVERIFY(b);
    QVERIFY(b->autoRepeat());
    // composed() stretches the icon layer over the whole button, which matches the real drawing
    // only as long as the icon is large enough to cover it. The icon size is therefore pinned
    // before the pictures are compared.
    QCOMPARE(b->iconSize(), QSize(32, 26));
    QVERIFY(enterState(stage, b, state));
    const QImage image = stage.grab(b);
    // The chart paints #262626 behind its buttons.
    const QImage expected = composed(QColor(0x26, 0x26, 0x26), b->size(), layers);
    const int apart = pixelsApart(image, expected, 8);
    // Up to 4 pixels may differ, to allow for rounding in scaling and blending. The lower limit is
    // needed because the -1 of a size mismatch would pass the upper one.
    QVERIFY2(apart >= 0 && apart <= 4, qPrintable(QStringLiteral("%1 pixels differ").arg(apart)));
}

void tst_TimeSlider::multiChartColours_data()
{
    QTest::addColumn<bool>("simplified");
    // A map from property name to colour, so the test can walk through the entries without naming
    // them; a new property needs only a new entry in both maps.
    QTest::addColumn<QVariantMap>("colours");

    // What CMultiChartView#MultiChartView and #SimplifyMultiChartView set;
    // what a variant leaves keeps the host's own
    // value (#999999 axis text, #808080 scale lines and small text).
    QVariantMap light{{"m_colorTopBackground", QColor(0xE3, 0xE4, 0xE6)},
                      {"m_colorLeftChartBackground", QColor(0xF1, 0xF2, 0xF3)},
                      {"m_colorRightChartBackground", QColor(0xF1, 0xF2, 0xF3)},
                      {"m_colorAxisText", QColor(0x66, 0x66, 0x66)},
                      {"m_colorScaleLine", QColor(0x80, 0x80, 0x80)},
                      {"m_colorAxisSmallText", QColor(0x80, 0x80, 0x80)},
                      {"m_colorMidLineTimeText", QColor(0xd5, 0x3b, 0x39)},
                      {"m_colorMidLine", QColor(0xb6, 0x27, 0x16)},
                      {"m_colorMouseText", QColor(0xbf, 0x14, 0x00)},
                      {"m_colorGridLine", QColor(0, 0, 0)}};
    // Here the axis text is the colour left to the host; in the light map it is the scale lines
    // and the small text. Both maps list the same ten keys, so a host value that a variant starts
    // to override is noticed.
    QVariantMap dark{{"m_colorTopBackground", QColor(0x3a, 0x3a, 0x3a)},
                     {"m_colorLeftChartBackground", QColor(0x3a, 0x3a, 0x3a)},
                     {"m_colorRightChartBackground", QColor(0xff, 0xff, 0xff)},
                     {"m_colorAxisText", QColor(0x99, 0x99, 0x99)},
                     {"m_colorScaleLine", QColor(0xff, 0xff, 0xff)},
                     {"m_colorAxisSmallText", QColor(0xff, 0xff, 0xff)},
                     {"m_colorMidLineTimeText", QColor(0xd5, 0x3b, 0x39)},
                     {"m_colorMidLine", QColor(0xb6, 0x27, 0x16)},
                     {"m_colorMouseText", QColor(0xbf, 0x14, 0x00)},
                     {"m_colorGridLine", QColor(0xff, 0xff, 0xff)}};
    QTest::newRow("MultiChartView") << false << light;
    QTest::newRow("SimplifyMultiChartView") << true << dark;
}

void tst_TimeSlider::multiChartColours()
{
    QFETCH(bool, simplified);
    QFETCH(QVariantMap, colours);

    Stage stage(QSize(680, 180));
    CMultiChartView *view = multiChart(stage, simplified);
    QVERIFY(stage.show());
    // A property that does not exist gives an invalid QColor, which is unequal even to the black
    // expected of the light grid line. The failure message then still reads #000000, since that is
    // what name() returns for an invalid colour.
    for (auto it = colours.constBegin(); it != colours.constEnd(); ++it)
        QVERIFY2(
            view->property(qPrintable(it.key())).value<QColor>() == it.value().value<QColor>(),
            qPrintable(
                QStringLiteral("%1 is %2").arg(it.key(), view->property(qPrintable(it.key())).value<QColor>().name())));

    // Painted with them: the top band, the two chart grounds.
    const QImage image = stage.grab(view);
    // The patches below are placed from these rectangles. The first two must be filled completely
    // with the exact colour, so they sit in small areas where nothing else is drawn.
    const QRect top = view->topRect(), left = view->leftChartRect(), right = view->rightChartRect();
    BASELINE_EXPECT_PRESENT(image, QRect(top.center().x() + 80, 2, 40, 4),
                            colours.value("m_colorTopBackground").value<QColor>(), 1.0, 0);
    BASELINE_EXPECT_PRESENT(image, QRect(left.left() + 2, left.bottom() - 8, 6, 6),
                            colours.value("m_colorLeftChartBackground").value<QColor>(), 1.0, 0);
    // Half is enough here: this strip runs across the full width of the chart, and lines drawn
    // over the ground may take some of it.
    BASELINE_EXPECT_PRESENT(image, QRect(right.left(), right.bottom() - 8, right.width(), 6),
                            colours.value("m_colorRightChartBackground").value<QColor>(), 0.5, 0);
    // The share suits a thin line: one pixel wide over the full height of a chart 500 px wide, it
    // covers 1/500 = 0.002 of the area, twice what is asked.
    BASELINE_EXPECT_PRESENT(image, right, colours.value("m_colorMidLine").value<QColor>(), 0.001, 0);
}

void tst_TimeSlider::chartPropertiesOnlyFromPlainRules()
{
    // The same declarations in rules with a state or a sub-control: Qt sets
    // properties only from rules that name neither.
    qApp->setStyleSheet(
        qApp->styleSheet()
        + QStringLiteral("OxelGUIToolkit--CMultiChartView#MultiChartView:hover { qproperty-m_colorGridLine: #00ff00; }"
                         "OxelGUIToolkit--CMultiChartView::item { qproperty-m_colorMidLine: #00ff00; }"
                         "OxelGUIToolkit--CSingleChartView:hover { qproperty-m_pixTag: url(%1); }")
              .arg(sliderImage("Add.png")));
    // Tall enough for both views without overlap: the multiple chart takes y = 10 to 149, the
    // single one y = 170 to 225. Hovering one therefore does not touch the other.
    Stage stage(QSize(680, 260));
    CMultiChartView *multi = multiChart(stage, false);
    auto *single = stage.add(new CSingleChartView, QRect(10, 170, 640, 56));
    QVERIFY(stage.show());
    for (QWidget *w : {static_cast<QWidget *>(multi), static_cast<QWidget *>(single)}) {
        // The order matters. Qt writes qproperty- values when it polishes a widget, not when its
        // state changes, so the mouse goes over the view first and the polish is then repeated
        // under it. Without the repeat the :hover rules would never have had their chance.
        QVERIFY(stage.hover(w));
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
    // Each value below is one that an added rule tries to change: the grid line and the mid line
    // to green, the tag to Add.png. All three must still be what the plain rules gave.
    QCOMPARE(multi->gridLine(), QColor(0, 0, 0));
    QCOMPARE(multi->midLine(), QColor(0xb6, 0x27, 0x16));
    QVERIFY(samePicture(single->tagPixmap(), sliderImage("Tag.png")));
}

void tst_TimeSlider::multiZoomButtons_data()
{
    QTest::addColumn<bool>("simplified");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("picture");

    // One button of one variant: its picture at rest and the one shared by hover and pressed.
    struct Row
    {
        bool simplified;
        const char *button;
        const char *normal;
        const char *marked;
    };
    // In both variants the button named ZoomInBtn shows a minus, the one
    // named ZoomOutBtn a plus; the Sel pictures under the mouse and pressed.
    const Row rows[] = {
        {false, "ZoomInBtn", "Reduce.png", "ReduceSel.png"},
        {false, "ZoomOutBtn", "Increase.png", "IncreaseSel.png"},
        {true, "ZoomInBtn", "Min.png", "MinSel.png"},
        {true, "ZoomOutBtn", "Add.png", "AddSel.png"},
    };
    for (const Row &r : rows) {
        // Four buttons in three states give twelve rows. For example, the simplified ZoomInBtn
        // expects Min.png when normal and MinSel.png in the other two states.
        for (int state : {int(Normal), int(Hover), int(Hover | Pressed)}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3")
                                         .arg(QLatin1String(r.simplified ? "simplified" : "light"),
                                              QLatin1String(r.button), stateName(state))))
                << r.simplified << QString::fromLatin1(r.button) << state
                << sliderImage(state == Normal ? r.normal : r.marked);
        }
    }
}

void tst_TimeSlider::multiZoomButtons()
{
    QFETCH(bool, simplified);
    QFETCH(QString, button);
    QFETCH(int, state);
    QFETCH(QString, picture);

    Stage stage(QSize(680, 180));
    CMultiChartView *view = multiChart(stage, simplified);
    QVERIFY(stage.show());
    auto *b = view->findChild<CToolButton *>(button);
    QVERIFY(b);
    QVERIFY(b->autoRepeat());
    QVERIFY(enterState(stage, b, state));
    const QImage image = stage.grab(b);
    // The picture stretched over the button, on the top band.
    const QColor band = view->topBackground();
    // The button is compared with the pictures of both variants and not just the expected one, so
    // a failure names the picture that was really drawn, such as the other variant's or the
    // unmarked one.
    const QString siblings[] = {QStringLiteral("Reduce.png"),   QStringLiteral("ReduceSel.png"),
                                QStringLiteral("Increase.png"), QStringLiteral("IncreaseSel.png"),
                                QStringLiteral("Min.png"),      QStringLiteral("MinSel.png"),
                                QStringLiteral("Add.png"),      QStringLiteral("AddSel.png")};
    QString best;
    // Starts above any possible count. If no candidate has the button's size, best stays empty and
    // the comparison after the loop fails.
    int bestApart = INT_MAX;
    for (const QString &file : siblings) {
        const int apart = pixelsApart(image, composed(band, b->size(), {sliderImage(qPrintable(file))}), 4);
        // The -1 of a size mismatch must be skipped, or it would win as the smallest number.
        if (apart >= 0 && apart < bestApart) {
            bestApart = apart;
            best = sliderImage(qPrintable(file));
        }
    }
    QCOMPARE(best, picture);
    // Being the nearest of the eight is not enough, since something quite different would also
    // have a nearest picture. At most 2 pixels may be off by more than 4.
    QVERIFY2(bestApart <= 2, qPrintable(QString::number(bestApart)));
}

void tst_TimeSlider::filterButton_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("bottom");
    // The face's shading, top to bottom, of Filter.png, FilterHover.png and
    // FilterSelected.png; "CPushButton#FilterBtn:pressed" stands after
    // ":hover", so pressed under the mouse takes the pressed picture.
    QTest::newRow("normal") << int(Normal) << QColor(0xEC, 0xEC, 0xEC) << QColor(0x9E, 0x9E, 0x9E);
    QTest::newRow("hover") << int(Hover) << QColor(0xF0, 0xF0, 0xF0) << QColor(0xB2, 0xB1, 0xB1);
    // Shaded the other way round, dark at the top and light at the bottom, so a button stuck in
    // its hover look fails at both ends.
    QTest::newRow("pressed") << int(Hover | Pressed) << QColor(0x97, 0x97, 0x97) << QColor(0xE5, 0xE5, 0xE5);
}

void tst_TimeSlider::filterButton()
{
    QFETCH(int, state);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);

    Stage stage(QSize(680, 180));
    CMultiChartView *view = multiChart(stage, false);
    QVERIFY(stage.show());
    auto *b = child<CPushButton>(view, "FilterBtn");
    QVERIFY(b);
    QVERIFY(b->autoRepeat());
    QVERIFY(enterState(stage, b, state));
    // The picture is stretched as a border image whose edges take the 1 px
    // border of the push button rules (Button.qss): read the face in a
    // column left of the triangle, inside that edge.
    const QImage image = stage.grab(b);
    // Column 3, two rows in from either end: with a height of 24 these are rows 2 and 21.
    const QColor atTop(image.pixel(3, 2)), atBottom(image.pixel(3, image.height() - 3));
    QVERIFY2(distance(atTop, top) <= 16, qPrintable(atTop.name()));
    // The bottom is what separates normal from hover. Their tops, 0xEC and 0xF0, are only 4 apart
    // in each channel and pass for one another within 16, while the bottoms, 0x9E and 0xB2, are 20
    // apart in red.
    QVERIFY2(distance(atBottom, bottom) <= 16, qPrintable(atBottom.name()));
}

void tst_TimeSlider::dateButton_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("pill"); // the pill's colour at its top
    QTest::newRow("normal") << int(Normal) << QColor(0x76, 0x1B, 0x1B);
    QTest::newRow("hover") << int(Hover) << QColor(0x97, 0x2D, 0x2D);
    // No pressed rule: pressed under the mouse keeps the hover picture.
    QTest::newRow("pressed") << int(Hover | Pressed) << QColor(0x97, 0x2D, 0x2D);
}

void tst_TimeSlider::dateButton()
{
    QFETCH(int, state);
    QFETCH(QColor, pill);

    Stage stage(QSize(680, 180));
    CMultiChartView *view = multiChart(stage, false);
    QVERIFY(stage.show());
    // Asked for as a plain QPushButton, which also accepts any class derived from it.
    auto *b = child<QPushButton>(view, "CalendarBtn");
    QVERIFY(b);
    QVERIFY(enterState(stage, b, state));
    const QImage image = stage.grab(b);
    // A fifth of the way in, at x = 20 for a width of 100, keeps clear of the pill's left end, and
    // row 1 is where the data column's colour is meant.
    const QColor atTop(image.pixel(image.width() / 5, 1));
    // The normal and hover pills differ by 0x97 - 0x76 = 33 in red, so a tolerance of 12 cannot
    // confuse them.
    QVERIFY2(distance(atTop, pill) <= 12, qPrintable(atTop.name()));
    // The caption is searched for inside an inset area, because at the ends and edges of the pill
    // other colours would be taken for ink.
    BASELINE_EXPECT_INK(image, image.rect().adjusted(10, 2, -10, -2), pill, Qt::white, 8);
}

void tst_TimeSlider::filterPopup()
{
    Stage stage(QSize(300, 260));
    auto *popup = stage.add(new CTimeSliderFilterPopup, QRect(10, 10, 220, 220));
    QVERIFY(stage.show());
    const QImage image = stage.grab(popup);
    const QColor border(0xCA, 0xCB, 0xCC);
    const int midY = image.height() / 2;
    // The frame is 2 px wide on all four sides and is sampled near the middle of each, away from
    // the corners. At a width of 220 the left strip is columns 0 and 1, the right one 218 and 219.
    BASELINE_EXPECT_PRESENT(image, QRect(0, midY, 2, 10), border, 1.0, 1);
    BASELINE_EXPECT_PRESENT(image, QRect(image.width() - 2, midY, 2, 10), border, 1.0, 1);
    BASELINE_EXPECT_PRESENT(image, QRect(image.width() / 2, 0, 10, 2), border, 1.0, 1);
    BASELINE_EXPECT_PRESENT(image, QRect(image.width() / 2, image.height() - 2, 10, 2), border, 1.0, 1);
    // White inside, the inner panel too (its border widths name no style).
    BASELINE_EXPECT_PRESENT(image, QRect(2, image.height() - 6, image.width() - 4, 4), Qt::white, 1.0, 0);
    auto *panel = child<QWidget>(popup, "widget");
    QVERIFY(panel);
    // Grabbed on its own, so the coordinates are the panel's. The strip is its last 6 columns over
    // the full height; a line drawn along its right, top or bottom edge would break the pure
    // white.
    const QImage inner = stage.grab(panel);
    BASELINE_EXPECT_PRESENT(inner, QRect(inner.width() - 6, 0, 6, inner.height()), Qt::white, 1.0, 0);
}

// The test class is declared in a .cpp file, so the moc output has to be included here, after the
// class, or its meta-object code would not be built.
BASELINE_TEST_MAIN(tst_TimeSlider)

#include "tst_timeslider.moc"

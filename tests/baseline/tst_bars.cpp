// Scroll bars, progress bars and the play window's tool bar as drawn with
// the skin: the slim bar's handle by state and its lengths, the complex
// bars' track, handle, step buttons and chevrons by state and which way
// their step buttons step, the progress bar's frame and chunk, and the tool
// bar's frames and tool buttons.

#include "golden.h"
#include "inkchecks.h"
#include "renderkit.h"
#include "skintestcase.h"
#include "states.h"

#include <OxelGUIToolkit/bars.h>

#include <QtTest/QtTest>
#include <QtWidgets/QFrame>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>
#include <QtWidgets/QToolButton>

using namespace baseline;
using namespace OxelGUIToolkit;

namespace {

// The four opacities of the scroll bar ladder: normal, hover, pressed,
// disabled.
QColor black(double alpha)
{
    QColor c(Qt::black);
    c.setAlphaF(alpha);
    return c;
}

double ladder(int state)
{
    if (state & Disabled)
        return 0.05;
    if (state & Pressed)
        return 0.4;
    if (state & Hover)
        return 0.2;
    return 0.1;
}

QRect subControl(QScrollBar *bar, QStyle::SubControl sc)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, sc, bar);
}

QString scrollImage(const char *file)
{
    return QStringLiteral(":/OxelGUIToolkit/Scrollbar/Images/Scrollbar/") + QLatin1String(file);
}

QScrollBar *makeBar(const QString &cls)
{
    QScrollBar *bar = nullptr;
    if (cls == QLatin1String("CScrollBar vertical"))
        bar = new CScrollBar(Qt::Vertical);
    else if (cls == QLatin1String("CScrollBar horizontal"))
        bar = new CScrollBar(Qt::Horizontal);
    else if (cls == QLatin1String("CComplexHorScrollBar"))
        bar = new CComplexHorScrollBar;
    else if (cls == QLatin1String("CComplexVerScrollBar"))
        bar = new CComplexVerScrollBar;
    if (bar) {
        bar->setRange(0, 100);
        bar->setPageStep(25);
        bar->setValue(40);
    }
    return bar;
}

QRect barGeometry(const QScrollBar *bar)
{
    return bar->orientation() == Qt::Vertical ? QRect(20, 10, 16, 220) : QRect(10, 20, 300, 16);
}

// The middle line of a rectangle across the bar's thickness, shortened by
// `inset` at both ends: clear of rounded corners.
QRect core(const QRect &r, Qt::Orientation orientation, int inset = 3)
{
    return orientation == Qt::Vertical ? r.adjusted(0, inset, 0, -inset) : r.adjusted(inset, 0, -inset, 0);
}

} // namespace

class tst_Bars : public SkinTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void slimHandle_data();
    void slimHandle();
    void slimHandleLength_data();
    void slimHandleLength();
    void complexBar_data();
    void complexBar();
    void complexStepButtons_data();
    void complexStepButtons();
    void progressBar_data();
    void progressBar();
    void playWindowToolBar();
};

void tst_Bars::slimHandle_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("state");
    for (const char *cls : {"CScrollBar vertical", "CScrollBar horizontal"})
        for (int state : {int(Normal), int(Hover), int(Pressed), int(Disabled)})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(cls), stateName(state))))
                << QString::fromLatin1(cls) << state;
}

void tst_Bars::slimHandle()
{
    QFETCH(QString, cls);
    QFETCH(int, state);

    Stage stage(QSize(340, 240));
    QScrollBar *bar = makeBar(cls);
    stage.add(bar, barGeometry(bar));
    QVERIFY(stage.show());
    const QRect handle = subControl(bar, QStyle::SC_ScrollBarSlider);
    QVERIFY(enterState(stage, bar, state, handle.center()));
    const QImage image = stage.grab(bar);

    // A 6 px handle in the middle of the 16 px bar; the track around it
    // is clear.
    const bool vertical = bar->orientation() == Qt::Vertical;
    const QRect thin = vertical ? QRect(5, handle.top(), 6, handle.height())
                                : QRect(handle.left(), 5, handle.width(), 6);
    BASELINE_EXPECT_PRESENT(image, core(thin, bar->orientation()), black(ladder(state)), 1.0, 1);
    const QRect side = vertical ? QRect(0, 0, 5, image.height()) : QRect(0, 0, image.width(), 5);
    BASELINE_EXPECT_PRESENT(image, side, Qt::white, 1.0, 0);
    const QRect before = vertical ? QRect(5, 0, 6, handle.top()) : QRect(0, 5, handle.left(), 6);
    BASELINE_EXPECT_PRESENT(image, before, Qt::white, 1.0, 0);
}

void tst_Bars::slimHandleLength_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("length");

    // No step buttons: with nothing to scroll the handle runs the whole
    // length.
    QTest::newRow("vertical, nothing to scroll") << QStringLiteral("CScrollBar vertical") << 0 << 220;
    QTest::newRow("horizontal, nothing to scroll") << QStringLiteral("CScrollBar horizontal") << 0 << 300;
    // min-height 20px on the vertical handle only.
    QTest::newRow("vertical, long range") << QStringLiteral("CScrollBar vertical") << 100000 << 20;
    // The horizontal handle has a height from the sheet but no minimum
    // width, so the engine gives it a minimum length of 0 (not the base
    // style's): over a long range it shrinks to nothing.
    QTest::newRow("horizontal, long range") << QStringLiteral("CScrollBar horizontal") << 100000 << 0;
}

void tst_Bars::slimHandleLength()
{
    QFETCH(QString, cls);
    QFETCH(int, maximum);
    QFETCH(int, length);

    Stage stage(QSize(340, 240));
    QScrollBar *bar = makeBar(cls);
    bar->setRange(0, maximum);
    bar->setPageStep(1);
    bar->setValue(0);
    stage.add(bar, barGeometry(bar));
    QVERIFY(stage.show());
    const bool vertical = bar->orientation() == Qt::Vertical;
    const QRect handle = subControl(bar, QStyle::SC_ScrollBarSlider);
    const int measured = vertical ? handle.height() : handle.width();
    QCOMPARE(measured, length);
    QVERIFY(subControl(bar, QStyle::SC_ScrollBarAddLine).isEmpty());
    QVERIFY(subControl(bar, QStyle::SC_ScrollBarSubLine).isEmpty());
    if (length == 0)
        return;
    // What is drawn agrees: handle colour from end to end of its rectangle.
    // With nothing to scroll Qt 5.15 draws the handle by its :disabled rule
    // (a plain QScrollBar with range 0 to 0 does the same), so it shows at
    // 5 %, not 10 %.
    const QImage image = stage.grab(bar);
    const QRect line = vertical ? QRect(8, handle.top(), 1, handle.height())
                                : QRect(handle.left(), 8, handle.width(), 1);
    BASELINE_EXPECT_PRESENT(image, core(line, bar->orientation()), black(maximum == 0 ? 0.05 : 0.1), 1.0, 1);
}

void tst_Bars::complexBar_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("handleState");
    QTest::addColumn<int>("buttonState");

    for (const char *cls : {"CComplexHorScrollBar", "CComplexVerScrollBar"}) {
        const auto row = [cls](const char *name, int state, int handle, int button) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(cls), QLatin1String(name))))
                << QString::fromLatin1(cls) << state << handle << button;
        };
        row("normal", Normal, Normal, Normal);
        // The mouse over the track darkens the whole bar, not the handle or
        // the step buttons, which go by their own hover.
        row("hover on the track", Hover, Normal, Normal);
        row("hover on the handle", Hover, Hover, Normal);
        // Dragging the handle: bar and handle pressed.
        row("handle pressed", Hover | Pressed, Hover | Pressed, Normal);
        row("disabled", Disabled, Disabled, Disabled);
    }
}

void tst_Bars::complexBar()
{
    QFETCH(QString, cls);
    QFETCH(int, state);
    QFETCH(int, handleState);
    QFETCH(int, buttonState);

    Stage stage(QSize(340, 240));
    QScrollBar *bar = makeBar(cls);
    stage.add(bar, barGeometry(bar));
    QVERIFY(stage.show());
    const bool vertical = bar->orientation() == Qt::Vertical;
    const QRect handle = subControl(bar, QStyle::SC_ScrollBarSlider);
    const QRect add = subControl(bar, QStyle::SC_ScrollBarAddLine);
    const QRect sub = subControl(bar, QStyle::SC_ScrollBarSubLine);
    // A point of the track past the handle.
    const QPoint onTrack = vertical ? QPoint(8, handle.bottom() + 20) : QPoint(handle.right() + 20, 8);
    const QPoint at = handleState & (Hover | Pressed) ? handle.center() : onTrack;
    QVERIFY(enterState(stage, bar, state, at));
    const QImage image = stage.grab(bar);

    // Both step buttons 16 px, in the 16 px margins at the ends.
    QCOMPARE(add.size(), QSize(16, 16));
    QCOMPARE(sub.size(), QSize(16, 16));
    const QColor track = over(black(ladder(state)));
    const QRect trackArea = vertical ? QRect(2, handle.bottom() + 4, 12, 8) : QRect(handle.right() + 4, 2, 8, 12);
    BASELINE_EXPECT_PRESENT(image, trackArea, track, 1.0, 1);
    // The handle lies over the bar's own ground.
    const QColor handleColour = over(black(ladder(handleState)), track);
    BASELINE_EXPECT_PRESENT(image, inside(handle, 3), handleColour, 1.0, 2);
    // Step buttons stand in the margins, on the stage's white; their corners
    // are clear of the chevrons.
    const QColor button = over(black(ladder(buttonState)));
    for (const QRect &r : {add, sub})
        BASELINE_EXPECT_PRESENT(image, QRect(r.topLeft() + QPoint(1, 1), QSize(2, 2)), button, 1.0, 1);
}

void tst_Bars::complexStepButtons_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("atStart"); // the step button at the left or top end
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<int>("step"); // what a click does to the value

    // The horizontal bar's add-line, which increases the value and shows
    // ::right-arrow, stands at the left end; its sub-line at the right.
    QTest::newRow("horizontal, left end")
        << QStringLiteral("CComplexHorScrollBar") << false << true << scrollImage("right.svg") << 1;
    QTest::newRow("horizontal, right end")
        << QStringLiteral("CComplexHorScrollBar") << false << false << scrollImage("left.svg") << -1;
    QTest::newRow("vertical, top end") << QStringLiteral("CComplexVerScrollBar") << false << true
                                       << scrollImage("up.svg") << -1;
    QTest::newRow("vertical, bottom end")
        << QStringLiteral("CComplexVerScrollBar") << false << false << scrollImage("down.svg") << 1;
    QTest::newRow("horizontal disabled, left end")
        << QStringLiteral("CComplexHorScrollBar") << true << true << scrollImage("right_dis.svg") << 0;
    QTest::newRow("horizontal disabled, right end")
        << QStringLiteral("CComplexHorScrollBar") << true << false << scrollImage("left_dis.svg") << 0;
    QTest::newRow("vertical disabled, top end")
        << QStringLiteral("CComplexVerScrollBar") << true << true << scrollImage("up_dis.svg") << 0;
    QTest::newRow("vertical disabled, bottom end")
        << QStringLiteral("CComplexVerScrollBar") << true << false << scrollImage("down_dis.svg") << 0;
}

void tst_Bars::complexStepButtons()
{
    QFETCH(QString, cls);
    QFETCH(bool, disabled);
    QFETCH(bool, atStart);
    QFETCH(QString, glyph);
    QFETCH(int, step);

    Stage stage(QSize(340, 240));
    QScrollBar *bar = makeBar(cls);
    stage.add(bar, barGeometry(bar));
    bar->setEnabled(!disabled);
    QVERIFY(stage.show());
    const bool vertical = bar->orientation() == Qt::Vertical;
    const QRect end = atStart ? QRect(0, 0, 16, 16)
        : vertical            ? QRect(0, bar->height() - 16, 16, 16)
                              : QRect(bar->width() - 16, 0, 16, 16);
    const QImage image = stage.grab(bar);

    const QColor ground = over(black(disabled ? 0.05 : 0.1));
    const QStringList candidates{scrollImage("up.svg"),       scrollImage("down.svg"),     scrollImage("left.svg"),
                                 scrollImage("right.svg"),    scrollImage("up_dis.svg"),   scrollImage("down_dis.svg"),
                                 scrollImage("left_dis.svg"), scrollImage("right_dis.svg")};
    QCOMPARE(whichGlyph(image, end, candidates, QSize(16, 15), ground, 6), glyph);

    if (!disabled) {
        const int before = bar->value();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, end.center());
        QCOMPARE(bar->value() - before, step * bar->singleStep());
    }
}

void tst_Bars::progressBar_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("value");
    QTest::newRow("horizontal, 50 %") << int(Qt::Horizontal) << 50;
    QTest::newRow("vertical, 50 %") << int(Qt::Vertical) << 50;
    QTest::newRow("vertical, 25 %") << int(Qt::Vertical) << 25;
}

void tst_Bars::progressBar()
{
    QFETCH(int, orientation);
    QFETCH(int, value);

    Stage stage(QSize(340, 240));
    auto *bar = new CProgressBar;
    bar->setOrientation(Qt::Orientation(orientation));
    bar->setRange(0, 100);
    bar->setValue(value);
    const bool horizontal = orientation == Qt::Horizontal;
    stage.add(bar, horizontal ? QRect(10, 10, 300, 24) : QRect(10, 10, 24, 200));
    QVERIFY(stage.show());
    const QImage image = stage.grab(bar);

    // The border image of Bar.qss frames both orientations (the #5b9fec
    // border of ProgressBar.qss's CProgressBar:horizontal is not drawn: the
    // border image takes its place), with
    // the #DEDEDE face of ProgressBar.png stretched inside.
    const QColor face(0xDE, 0xDE, 0xDE);
    const QColor chunk(0xA8, 0xCA, 0xF1); // ProgressBar.qss comes after Bar.qss
    BASELINE_EXPECT_ABSENT(image, image.rect(), QColor(0x5b, 0x9f, 0xec), 8);
    BASELINE_EXPECT_ABSENT(image, image.rect(), QColor(0x02, 0x26, 0x88), 8);
    const QRect contents = image.rect().adjusted(2, 2, -2, -2);
    if (horizontal) {
        const int half = contents.left() + contents.width() / 2;
        const QRect filled(contents.left(), contents.top(), half - contents.left(), contents.height());
        const QRect rest(half, contents.top(), contents.right() - half + 1, contents.height());
        // The chunk fills the left half as one block, the face the rest;
        // the percentage stands in the middle.
        BASELINE_EXPECT_PRESENT(image, QRect(filled.left(), filled.top(), 40, filled.height()), chunk, 1.0, 2);
        BASELINE_EXPECT_ABSENT(image, rest.adjusted(4, 0, 0, 0), chunk, 8);
        BASELINE_EXPECT_PRESENT(image, QRect(rest.right() - 40, rest.top() + 1, 40, rest.height() - 2), face, 0.9, 4);
        BASELINE_EXPECT_PRESENT(image, QRect(filled.right() - 4, filled.top(), 5, filled.height()), chunk, 0.3, 2);
        const QRect text = inkBounds(image, contents.adjusted(50, 0, -50, 0), face, 64);
        QVERIFY2(!text.isEmpty() && qAbs(text.center().x() - image.width() / 2) <= 3,
                 qPrintable(QStringLiteral("text at %1").arg(text.center().x())));
        // Both ends as drawn: frame, chunk start and face, no text.
        BASELINE_COMPARE_GOLDEN(image.copy(0, 0, 32, image.height()), QStringLiteral("bars/progress-horizontal-start"));
        BASELINE_COMPARE_GOLDEN(image.copy(image.width() - 32, 0, 32, image.height()),
                                QStringLiteral("bars/progress-horizontal-end"));
    } else {
        // A vertical bar fills from the bottom up, one chunk per pixel of
        // height (Qt's engine steps a vertical bar's chunks by their
        // height): the chunk over `value` % of the contents, the face
        // above it. The edge may round by a pixel either way. The label
        // stays horizontal and is wider than the bar: its rows across the
        // middle are left out.
        const int edge = contents.bottom() + 1 - contents.height() * value / 100;
        const int labelTop = contents.center().y() - 10, labelBottom = contents.center().y() + 10;
        const int filledTop = qMax(edge + 1, labelBottom + 1);
        const int restBottom = qMin(edge - 2, labelTop - 1);
        const QRect filled(contents.left(), filledTop, contents.width(), contents.bottom() + 1 - filledTop);
        const QRect rest(contents.left(), contents.top(), contents.width(), restBottom + 1 - contents.top());
        BASELINE_EXPECT_PRESENT(image, filled, chunk, 1.0, 2);
        BASELINE_EXPECT_ABSENT(image, rest, chunk, 8);
        BASELINE_EXPECT_PRESENT(image, rest, face, 1.0, 4);
    }
    // The rim of the border image, grey, on the middle of each long side.
    const QPoint rim = horizontal ? QPoint(image.width() / 3, 0) : QPoint(0, image.height() / 3);
    QVERIFY2(qGray(image.pixel(rim)) < 0x90, qPrintable(QColor(image.pixel(rim)).name()));
}

void tst_Bars::playWindowToolBar()
{
    Stage stage(QSize(340, 120));
    auto *toolBar = stage.add(new CPlayWndToolBar, QRect(10, 10, 300, 32));
    QToolButton *tool = toolBar->addTool(QStringLiteral("snapshot"), QIcon());
    QVERIFY(stage.show());
    auto *frame = toolBar->findChild<QFrame *>(QStringLiteral("m_pFrameToolBtns"));
    auto *extend = toolBar->findChild<QToolButton *>(QStringLiteral("m_pBtnExtend"));
    QVERIFY(frame && extend);

    // The frame is opaque black: Qt honours opacity only on tool tips, and
    // the 2 px border names no style, so no line is drawn.
    QImage image = stage.grab(frame);
    BASELINE_EXPECT_PRESENT(image, image.rect(), Qt::black, 1.0, 0);
    // The extend button's icon is named outside both collections: it gets
    // none and shows nothing.
    QVERIFY(extend->icon().isNull());
    QCOMPARE(extend->size(), QSize(24, 24));

    // A tool button has no face of its own until the mouse enters it; then
    // ToolBtnHover.png, stretched over the button, shades from #535252 at
    // the top to #312F2F near the bottom.
    QVERIFY(stage.hover(tool));
    image = stage.grab(tool);
    const int x = image.width() / 2;
    QVERIFY2(distance(QColor(image.pixel(x, 2)), QColor(0x53, 0x52, 0x52)) <= 10,
             qPrintable(QColor(image.pixel(x, 2)).name()));
    QVERIFY2(distance(QColor(image.pixel(x, image.height() - 4)), QColor(0x31, 0x2F, 0x2F)) <= 10,
             qPrintable(QColor(image.pixel(x, image.height() - 4)).name()));
    stage.leave();
    image = stage.grab(tool);
    BASELINE_EXPECT_PRESENT(image, image.rect(), Qt::black, 1.0, 0);
}

BASELINE_TEST_MAIN(tst_Bars)

#include "tst_bars.moc"

// Sliders and the volume control as drawn with the skin: the colours either
// side of a CSlider's handle by orientation, value and state, its knob by
// state, the volume widget's ground, groove and button, and the icons that
// both volume widgets receive through their properties.

#include "inkchecks.h"
#include "renderkit.h"
#include "skintestcase.h"
#include "states.h"

#include <OxelGUIToolkit/sliders.h>

#include <QtTest/QtTest>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>

using namespace baseline;
using namespace OxelGUIToolkit;

namespace {

const QColor red(0xF5, 0x25, 0x2C);
const QColor grey999(0x99, 0x99, 0x99);
const QColor grey666(0x66, 0x66, 0x66);

QString volumeImage(const char *file)
{
    return QStringLiteral(":/OxelGUIToolkit/Volume/Images/Volume/") + QLatin1String(file);
}

QRect handleRect(QSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_All;
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.upsideDown = slider->orientation() == Qt::Horizontal ? slider->invertedAppearance()
                                                                : !slider->invertedAppearance();
    if (slider->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

// The same icon: the pictures of both at 24 x 24 are alike.
bool sameIcon(const QIcon &icon, const QString &path)
{
    return !icon.isNull()
        && icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)
        == QIcon(path).pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class tst_Sliders : public SkinTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void grooveColours_data();
    void grooveColours();
    void knob_data();
    void knob();
    void volumeWidget_data();
    void volumeWidget();
    void volumeButtonName();
    void volumeIcons_data();
    void volumeIcons();
};

void tst_Sliders::grooveColours_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("value"); // of 0 to 100
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QColor>("fromMinimum"); // between the minimum end and the handle
    QTest::addColumn<QColor>("toMaximum");   // between the handle and the maximum end

    const QColor none; // that stretch has no length
    const int h = Qt::Horizontal, v = Qt::Vertical;
    QTest::newRow("horizontal at minimum") << h << 0 << false << none << grey999;
    QTest::newRow("horizontal halfway") << h << 50 << false << red << grey999;
    QTest::newRow("horizontal at maximum") << h << 100 << false << red << none;
    QTest::newRow("horizontal disabled") << h << 50 << true << grey999 << grey666;
    // The minimum is at the bottom: red below the handle.
    QTest::newRow("vertical halfway") << v << 50 << false << red << grey999;
    QTest::newRow("vertical at minimum") << v << 0 << false << none << grey999;
    QTest::newRow("vertical disabled") << v << 50 << true << grey999 << grey999;
}

void tst_Sliders::grooveColours()
{
    QFETCH(int, orientation);
    QFETCH(int, value);
    QFETCH(bool, disabled);
    QFETCH(QColor, fromMinimum);
    QFETCH(QColor, toMaximum);

    Stage stage(QSize(260, 260));
    const bool horizontal = orientation == Qt::Horizontal;
    auto *slider = new CSlider(Qt::Orientation(orientation));
    slider->setRange(0, 100);
    slider->setValue(value);
    slider->setEnabled(!disabled);
    stage.add(slider, horizontal ? QRect(10, 10, 220, 24) : QRect(10, 10, 24, 220));
    QVERIFY(stage.show());
    const QImage image = stage.grab(slider);
    const QRect handle = handleRect(slider);

    // The groove is 4 px across, its ends 9 px in from the slider's ends.
    const int mid = horizontal ? image.height() / 2 : image.width() / 2;
    const int length = horizontal ? image.width() : image.height();
    const int handleStart = horizontal ? handle.left() : handle.top();
    const int handleEnd = horizontal ? handle.right() : handle.bottom();
    const auto span = [&](int from, int to) {
        return horizontal ? QRect(from, mid - 1, to - from + 1, 2) : QRect(mid - 1, from, 2, to - from + 1);
    };
    // Between the groove's ends (9 px in) and the knob, which is drawn
    // 14 px wide in the middle of the 24 px handle.
    const QRect before = span(12, handleStart + 3);
    const QRect after = span(handleEnd - 3, length - 13);
    const QRect minimumSide = horizontal ? before : after;
    const QRect maximumSide = horizontal ? after : before;
    const auto expect = [&](const QRect &r, const QColor &colour) {
        if (colour.isValid())
            BASELINE_EXPECT_PRESENT(image, r, colour, 1.0, 2);
    };
    expect(minimumSide, fromMinimum);
    expect(maximumSide, toMaximum);
    // Outside the groove the slider shows nothing (where the knob is not).
    if (value == 50) {
        for (const QRect &end : {span(0, 7), span(length - 8, length - 1)})
            BASELINE_EXPECT_PRESENT(image, end, Qt::white, 1.0, 0);
    }
    // Red nowhere but in the filled stretch.
    if (fromMinimum != red)
        BASELINE_EXPECT_ABSENT(image, image.rect(), red, 40);
}

void tst_Sliders::knob_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("ring");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<int>("diameter"); // of the ring's outer edge

    // slider_nor.svg: radius 6 + 1 of stroke; slider_hov.svg: radius 7.
    QTest::newRow("normal") << int(Normal) << QColor(0xDA, 0xDA, 0xDA) << QColor(0xE6, 0xE6, 0xE6) << 14;
    QTest::newRow("hover") << int(Hover) << red << QColor(0xE6, 0xE6, 0xE6) << 16;
    QTest::newRow("pressed") << int(Hover | Pressed) << red << QColor(0xE6, 0xE6, 0xE6) << 16;
    QTest::newRow("disabled") << int(Disabled) << grey999 << QColor(0x66, 0x66, 0x67) << 14;
}

void tst_Sliders::knob()
{
    QFETCH(int, state);
    QFETCH(QColor, ring);
    QFETCH(QColor, fill);
    QFETCH(int, diameter);

    Stage stage(QSize(260, 80));
    auto *slider = stage.add(new CSlider(Qt::Horizontal), QRect(10, 10, 220, 40));
    slider->setRange(0, 100);
    slider->setValue(50);
    QVERIFY(stage.show());
    const QRect handle = handleRect(slider);
    QCOMPARE(handle.size(), QSize(24, 24));
    QVERIFY(enterState(stage, slider, state, handle.center()));
    const QImage image = stage.grab(slider);

    const QPoint c = handle.center();
    BASELINE_EXPECT_PRESENT(image, QRect(c.x() - 2, c.y() - 2, 4, 4), fill, 1.0, 3);
    // The ring on the horizontal line through the centre, and how far out
    // it reaches (the groove passes behind it, on that line).
    const QRect column(c.x(), handle.top(), 1, handle.height());
    BASELINE_EXPECT_PRESENT(image, column, ring, 2.0 / 24, 24);
    const QRect drawn = inkBounds(image, column, Qt::white, 24);
    QVERIFY2(qAbs(drawn.height() - diameter) <= 1, qPrintable(QString::number(drawn.height())));
}

void tst_Sliders::volumeWidget_data()
{
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QColor>("groove");
    // VolumeGroove.png stretched to 5 px; VolumeGrooveDis.png when disabled.
    QTest::newRow("enabled") << false << QColor(0x2E, 0x2E, 0x2E);
    QTest::newRow("disabled") << true << QColor(0x95, 0x95, 0x95);
}

void tst_Sliders::volumeWidget()
{
    QFETCH(bool, disabled);
    QFETCH(QColor, groove);

    Stage stage(QSize(120, 200));
    auto *volume = stage.add(new CVolumeWidget, QRect(10, 10, 60, 170));
    volume->setVolume(0);
    volume->setEnabled(!disabled);
    QVERIFY(stage.show());
    QImage image = stage.grab(volume);
    BASELINE_EXPECT_PRESENT(image, QRect(1, 1, 4, 4), Qt::white, 1.0, 0);

    QSlider *slider = volume->slider();
    image = stage.grab(slider);
    const QRect handle = handleRect(slider);
    // 20 px along the groove; across it Qt sizes a handle by the groove and
    // the handle's margins, not by its width: 5 + 7 + 7 = 19 px.
    QCOMPARE(handle.size(), QSize(19, 20));
    // The groove, above the handle at the minimum (which draws no picture):
    // the ramp stretched to 5 px, its cap as wide, its body narrower.
    const QRect ramp = inkBounds(image, QRect(0, 0, image.width(), handle.top()), Qt::white, 24);
    QVERIFY2(ramp.width() == 5, qPrintable(QString::number(ramp.width())));
    QCOMPARE(ramp.top(), 0);
    BASELINE_EXPECT_PRESENT(image, ramp, groove, 0.2, 10);
}

void tst_Sliders::volumeButtonName()
{
    // VolumeWidget.qss's "CVolumeWidget QToolButton#m_pVolumnBtn" is for
    // the name spelt m_pVolumnBtn: its transparent border
    // replaces the native one, so under the mouse the button shows no
    // frame. A button spelt m_pVolumeBtn keeps the base style's frame.
    Stage stage(QSize(160, 200));
    auto *volume = stage.add(new CVolumeWidget, QRect(10, 10, 60, 170));
    auto *volume2 = stage.add(new CVolumeWidget, QRect(80, 10, 60, 170));
    volume2->volumeButton()->setObjectName(QStringLiteral("m_pVolumeBtn"));
    volume2->style()->unpolish(volume2->volumeButton());
    volume2->style()->polish(volume2->volumeButton());
    QVERIFY(stage.show());

    QVERIFY(stage.hover(volume->volumeButton()));
    QImage image = stage.grab(volume->volumeButton());
    BASELINE_EXPECT_PRESENT(image, QRect(0, 0, image.width(), 2), Qt::white, 1.0, 0);
    QVERIFY(stage.hover(volume2->volumeButton()));
    image = stage.grab(volume2->volumeButton());
    QVERIFY(fractionNear(image, QRect(0, 0, image.width(), 1), Qt::white, 0) < 0.5);
}

void tst_Sliders::volumeIcons_data()
{
    QTest::addColumn<bool>("widget"); // CVolumeWidget, else CVolumeButton
    QTest::newRow("CVolumeWidget") << true;
    QTest::newRow("CVolumeButton") << false;
}

void tst_Sliders::volumeIcons()
{
    QFETCH(bool, widget);

    Stage stage(QSize(120, 200));
    QWidget *w = widget ? static_cast<QWidget *>(new CVolumeWidget) : new CVolumeButton;
    stage.add(w, widget ? QRect(10, 10, 60, 170) : QRect(10, 10, 32, 32));
    QVERIFY(stage.show());
    QVERIFY(sameIcon(w->property("m_iconOpen").value<QIcon>(), volumeImage("OpenSound_nor.svg")));
    QVERIFY(sameIcon(w->property("m_iconClose").value<QIcon>(), volumeImage("CloseSound_nor.svg")));

    // What the button shows: the #666667 sound-on speaker; the widget's
    // button, muted, the struck-through one. (A muted CVolumeButton is
    // checked and shows the base style's sunken face behind its icon.)
    QToolButton *button = widget ? static_cast<CVolumeWidget *>(w)->volumeButton() : static_cast<CVolumeButton *>(w);
    const QStringList icons{volumeImage("OpenSound_nor.svg"), volumeImage("CloseSound_nor.svg"),
                            volumeImage("OpenSound_dis.svg"), volumeImage("CloseSound_dis.svg")};
    QImage image = stage.grab(button);
    QCOMPARE(whichGlyph(image, image.rect(), icons, QSize(24, 24), Qt::white, 24), volumeImage("OpenSound_nor.svg"));
    if (widget) {
        static_cast<CVolumeWidget *>(w)->setMuted(true);
        settle();
        image = stage.grab(button);
        QCOMPARE(whichGlyph(image, image.rect(), icons, QSize(24, 24), Qt::white, 24),
                 volumeImage("CloseSound_nor.svg"));
    }
}

BASELINE_TEST_MAIN(tst_Sliders)

#include "tst_sliders.moc"

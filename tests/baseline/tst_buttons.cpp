// Buttons as drawn with the skin: grounds, frames and text of the six button
// classes in each state, reached with real input, and the focus outline that
// MacSpecial.qss removes.

#include "golden.h"
#include "renderkit.h"
#include "skintestcase.h"
#include "states.h"

#include <OxelGUIToolkit/buttons.h>

#include <QtGui/QPainter>
#include <QtTest/QtTest>

using namespace baseline;
using namespace OxelGUIToolkit;

namespace {

// The class names in the data rows have to match one of these six spellings exactly; any other
// name gives null.
QAbstractButton *makeButton(const QString &cls)
{
    // One short text for all classes, so that the label leaves free ground at the right for the
    // tests to sample.
    const QString text = QStringLiteral("Save");
    if (cls == QLatin1String("CPushButton"))
        return new CPushButton(text);
    if (cls == QLatin1String("CCommandButton"))
        return new CCommandButton(text);
    if (cls == QLatin1String("CSecondaryButton"))
        return new CSecondaryButton(text);
    // The null icon leaves the text as the label's sole ink, which the width and alignment checks
    // in fonts() rely on.
    if (cls == QLatin1String("CIconToolButton"))
        return new CIconToolButton(QIcon(), text);
    if (cls == QLatin1String("CToolPushButton"))
        return new CToolPushButton(text);
    if (cls == QLatin1String("CHyperlinkButton"))
        return new CHyperlinkButton(text);
    return nullptr;
}

// Default constructed, so isValid() is false; states() tests for that in the ground column and in
// the frame column alike.
const QColor none;                 // no ground of its own: the stage's white shows
const QColor black8(0, 0, 0, 20);  // rgba(0, 0, 0, 0.08)
const QColor black12(0, 0, 0, 31); // rgba(0, 0, 0, 0.12)
const QColor black5(0, 0, 0, 13);  // rgba(0, 0, 0, 0.05)
const QColor black10(0, 0, 0, 26); // rgba(0, 0, 0, 0.1)

// A row of text whose ink spans most of the label: an underline.
bool hasUnderline(const QImage &image, const QRect &area, const QColor &ink)
{
    // Both start at the opposite edge, so the first matching pixel sets them, and an area without
    // ink ends with right at or before left.
    int left = area.right(), right = area.left();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (distance(QColor(image.pixel(x, y)), ink) <= 24) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    // No ink, or ink in a single column, has no span to measure and counts as not underlined.
    if (right <= left)
        return false;
    // Looks for one row with ink on nine tenths of the span found above. For a span of 30 px that
    // is 27 pixels, which the gaps between and inside the letters keep an ordinary row of text
    // from reaching.
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (countNear(image, QRect(left, y, right - left + 1, 1), ink, 24) >= (right - left + 1) * 9 / 10)
            return true;
    return false;
}

} // namespace

// Each test builds its own Stage and a button from makeButton(), shows it, brings it into a state
// where one is asked for, and reads pixels from the grabbed image. The base class is built with
// its default argument, so init() has applied the default sheets by then; focusOutline() alone may
// replace them.
class tst_Buttons : public SkinTestCase
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest pairs a function with its _data twin by name and runs it once per row, so the column
    // names and types set there must agree with the QFETCH lines.
    void states_data();
    void states();
    void fonts_data();
    void fonts();
    void corners_data();
    void corners();
    void focusOutline_data();
    void focusOutline();
};

// The expected look of each class by state. A new state needs just a row here, as long as
// enterState() can reach it.
void tst_Buttons::states_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("frame"); // invalid: no frame, the ground reaches the edge
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("underlined");

    const QColor grey(0xCC, 0xCC, 0xCC), text(0x66, 0x66, 0x66), disabledText(0xCC, 0xCC, 0xCC);
    // Keeps a table row to one line; the loop below turns cls into the QString that its column is
    // declared with.
    struct Row
    {
        const char *cls;
        int state;
        QColor ground, frame, text;
        bool underlined;
    };
    // Rules to keep in view when editing: hover and focus share a ground, pressed wins over both,
    // and a disabled button ignores the mouse. The link differs by its underline, which comes with
    // hover and pressed but not with focus.
    const Row rows[] = {
        {"CPushButton", Normal, none, grey, text, false},
        {"CPushButton", Hover, black8, grey, text, false},
        {"CPushButton", Focus, black8, grey, text, false},
        {"CPushButton", Pressed, black12, grey, text, false},
        {"CPushButton", Hover | Pressed, black12, grey, text, false},
        {"CPushButton", Focus | Pressed, black12, grey, text, false},
        {"CPushButton", Disabled, none, grey, disabledText, false},
        {"CPushButton", Disabled | Hover, none, grey, disabledText, false},

        {"CCommandButton", Normal, QColor(0xF5, 0x25, 0x2C), none, Qt::white, false},
        {"CCommandButton", Hover, QColor(0xF7, 0x50, 0x56), none, Qt::white, false},
        {"CCommandButton", Focus, QColor(0xF7, 0x50, 0x56), none, Qt::white, false},
        {"CCommandButton", Pressed, QColor(0xDC, 0x21, 0x27), none, Qt::white, false},
        {"CCommandButton", Hover | Pressed, QColor(0xDC, 0x21, 0x27), none, Qt::white, false},
        {"CCommandButton", Focus | Pressed, QColor(0xDC, 0x21, 0x27), none, Qt::white, false},
        {"CCommandButton", Disabled, QColor(0xF9, 0x91, 0x95), none, Qt::white, false},

        {"CSecondaryButton", Normal, none, grey, text, false},
        {"CSecondaryButton", Hover, black5, grey, text, false},
        {"CSecondaryButton", Focus, black5, grey, text, false},
        {"CSecondaryButton", Pressed, black10, grey, text, false},
        {"CSecondaryButton", Hover | Pressed, black10, grey, text, false},
        {"CSecondaryButton", Disabled, QColor(0xF5, 0xF5, 0xF5), QColor(0xE5, 0xE5, 0xE5), disabledText, false},

        {"CIconToolButton", Normal, none, none, text, false},
        {"CIconToolButton", Hover, black8, none, text, false},
        {"CIconToolButton", Focus, black8, none, text, false},
        {"CIconToolButton", Pressed, black12, none, text, false},
        {"CIconToolButton", Disabled, none, none, disabledText, false},

        {"CToolPushButton", Normal, none, none, text, false},
        {"CToolPushButton", Hover, black8, none, text, false},
        {"CToolPushButton", Focus, black8, none, text, false},
        {"CToolPushButton", Pressed, black12, none, text, false},
        {"CToolPushButton", Disabled, none, none, disabledText, false},

        {"CHyperlinkButton", Normal, none, none, QColor(0x21, 0x96, 0xF3), false},
        {"CHyperlinkButton", Hover, none, none, QColor(0x21, 0x96, 0xF3), true},
        {"CHyperlinkButton", Focus, none, none, QColor(0x21, 0x96, 0xF3), false},
        {"CHyperlinkButton", Pressed, none, none, QColor(0x00, 0x7B, 0xDC), true},
        {"CHyperlinkButton", Disabled, none, none, QColor(0x13, 0x5A, 0x91), false},
    };
    // The row name joins class and state, and stateName() spells out combinations: Hover | Pressed
    // is 1 | 4 = 5 and gives "CPushButton hover+pressed".
    for (const Row &r : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(r.cls), stateName(r.state))))
            << QString::fromLatin1(r.cls) << r.state << r.ground << r.frame << r.text << r.underlined;
}

// Works from the ground outwards: the field colour is settled first, since the frame, ink and
// underline checks all measure against it or fall back to it.
void tst_Buttons::states()
{
    QFETCH(QString, cls);
    QFETCH(int, state);
    QFETCH(QColor, ground);
    QFETCH(QColor, frame);
    QFETCH(QColor, text);
    QFETCH(bool, underlined);

    Stage stage;
    QAbstractButton *button = stage.add(makeButton(cls), QRect(20, 20, 100, 32));
    QVERIFY(stage.show());
    // Stops here if the state is not reached, so that a missed hover or focus is not reported as a
    // wrong colour. It has to follow show(), as real input needs a visible window.
    QVERIFY2(enterState(stage, button, state), qPrintable(stateName(state)));
    const QImage image = stage.grab(button);

    // Translucent grounds are blended first, because the grabbed image holds the finished colour:
    // black at alpha 20 on white comes out as 235 in each channel.
    const QColor field = ground.isValid() ? over(ground) : QColor(Qt::white);
    // A strip at the right, clear of the text and of the frame.
    const QRect strip(image.width() - 9, 4, 6, image.height() - 8);
    // In a 100 x 32 image the strip covers x 91 to 96 and y 4 to 27.
    BASELINE_EXPECT_PRESENT(image, strip, field, 0.95, 2);
    // The grounds of the other states and classes must be missing from the strip, which shows up a
    // rule that took effect in the wrong state.
    for (const QColor &other :
         {over(black8), over(black12), over(black5), over(black10), QColor(0xF5, 0x25, 0x2C), QColor(0xF7, 0x50, 0x56),
          QColor(0xDC, 0x21, 0x27), QColor(0xF9, 0x91, 0x95), QColor(0xF5, 0xF5, 0xF5)}) {
        // Leaves out the expected ground itself and any that is too close to tell from it. Black
        // at alpha 13 on white is 242 per channel, for instance, just 3 below #F5F5F5.
        if (distance(other, field) > 3)
            BASELINE_EXPECT_ABSENT(image, strip, other, 1);
    }

    // The frame at the middle of each side; without one the ground runs out
    // to the edge.
    const QColor edge = frame.isValid() ? frame : field;
    // For 100 x 32 these are (0,16), (99,16), (50,0) and (50,31), well away from the rounded
    // corners, where pixels are blended.
    for (const QPoint &p : {QPoint(0, image.height() / 2), QPoint(image.width() - 1, image.height() / 2),
                            QPoint(image.width() / 2, 0), QPoint(image.width() / 2, image.height() - 1)}) {
        QVERIFY2(distance(QColor(image.pixel(p)), edge) <= 2,
                 qPrintable(QStringLiteral("edge pixel (%1,%2) is %3, expected %4")
                                .arg(p.x())
                                .arg(p.y())
                                .arg(QColor(image.pixel(p)).name(), edge.name())));
    }

    // The inset keeps the frame out of the ink checks. On a disabled CPushButton frame and text
    // are both #CCCCCC, so a row of the frame would otherwise pass for an underline.
    const QRect label = inside(image.rect(), 2);
    BASELINE_EXPECT_INK(image, label, field, text, 6);
    // Compared both ways: a missing underline fails, and so does one that appears in a state
    // without it.
    QCOMPARE(hasUnderline(image, label, text), underlined);
}

void tst_Buttons::fonts_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("leftAligned");

    // QtTest stores a string literal as a QString, so it fits the QString column without a
    // conversion.
    QTest::newRow("CPushButton") << "CPushButton" << 12 << true << false;
    QTest::newRow("CCommandButton") << "CCommandButton" << 12 << true << false;
    QTest::newRow("CSecondaryButton") << "CSecondaryButton" << 12 << true << false;
    QTest::newRow("CIconToolButton") << "CIconToolButton" << 12 << false << false;
    QTest::newRow("CToolPushButton") << "CToolPushButton" << 14 << false << false;
    QTest::newRow("CHyperlinkButton") << "CHyperlinkButton" << 12 << false << true;
}

// The drawn label has the width of the stated font, and sits centred or at
// the left as stated.
void tst_Buttons::fonts()
{
    QFETCH(QString, cls);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, leftAligned);

    Stage stage;
    QAbstractButton *button = stage.add(makeButton(cls), QRect(20, 20, 120, 32));
    QVERIFY(stage.show());
    const QImage image = stage.grab(button);
    // The ground is read from the picture, near the right edge at half height, so the test needs
    // no colour table. The label must not reach that point.
    const QColor field(image.pixel(image.width() - 4, image.height() / 2));
    const QColor ink = inkColour(image, inside(image.rect(), 2), field);

    // Scans for the outermost inked columns. If nothing is found in a 120 px image, left stays 120
    // and right stays -1, the width becomes -120 and the check below fails.
    int left = image.width(), right = -1;
    // Rows at the top and bottom are skipped for the frame, but its side columns are scanned and
    // drop out by colour: #CCCCCC is 51 per channel from white, while #666666 text is 153 away and
    // puts the limit at about 76.
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (distance(QColor(image.pixel(x, y)), field) > distance(ink, field) / 2) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    // Must name the family that the button is drawn with, or the widths cannot be compared.
    QFont font(testFontFamily());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // The bounding rectangle measures the ink, as the scan does; the advance width would add the
    // space around the letters.
    const int expected = QFontMetrics(font).boundingRect(button->text()).width();
    const int drawn = right - left + 1;
    QVERIFY2(qAbs(drawn - expected) <= 1,
             qPrintable(QStringLiteral("label %1 px wide, %2px%3 gives %4 px")
                            .arg(drawn)
                            .arg(pixelSize)
                            .arg(bold ? " bold" : "")
                            .arg(expected)));
    // At 120 px wide, a centred label must have its middle between 58 and 62.
    if (leftAligned)
        QVERIFY2(left <= 6, qPrintable(QString::number(left)));
    else
        QVERIFY2(qAbs((left + right) / 2 - image.width() / 2) <= 2,
                 qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
}

void tst_Buttons::corners_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("state");
    // The cast gives the row a plain int to match the column, since the enumerator by itself has
    // the type State.
    QTest::newRow("CPushButton") << "CPushButton" << int(Normal);
    QTest::newRow("CPushButton pressed") << "CPushButton" << int(Pressed);
    QTest::newRow("CCommandButton") << "CCommandButton" << int(Normal);
    QTest::newRow("CSecondaryButton disabled") << "CSecondaryButton" << int(Disabled);
    QTest::newRow("CIconToolButton hover") << "CIconToolButton" << int(Hover);
}

// The 2 px corners as pictures: the top left and bottom right 8 x 8 pixels.
void tst_Buttons::corners()
{
    QFETCH(QString, cls);
    QFETCH(int, state);

    Stage stage;
    QAbstractButton *button = stage.add(makeButton(cls), QRect(20, 20, 100, 32));
    QVERIFY(stage.show());
    QVERIFY(enterState(stage, button, state));
    const QImage image = stage.grab(button);
    // Two 8 x 8 tiles side by side, so one small picture covers two opposite corners.
    QImage corners(16, 8, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it is filled before painting to make the comparison
    // repeatable.
    corners.fill(Qt::black);
    {
        // The inner block ends the painter before the image is compared.
        QPainter p(&corners);
        p.drawImage(0, 0, image.copy(0, 0, 8, 8));
        // In a 100 x 32 image this tile starts at (92, 24).
        p.drawImage(8, 0, image.copy(image.width() - 8, image.height() - 8, 8, 8));
    }
    // The picture's name is built from class and state, as in
    // "buttons/corners-CPushButton-pressed", so a change to stateName() would also change which
    // picture is looked up.
    BASELINE_COMPARE_GOLDEN(corners, QStringLiteral("buttons/corners-%1-%2").arg(cls, stateName(state)));
}

void tst_Buttons::focusOutline_data()
{
    QTest::addColumn<bool>("withMacSpecial");
    QTest::newRow("default order") << false;
    QTest::newRow("MacSpecial.qss applied") << true;
}

// Focus reached with the Tab key: the base style's focus outline is drawn on
// a CPushButton unless MacSpecial.qss (outline none) is applied, and then
// the hover-and-focus ground shows plainly.
void tst_Buttons::focusOutline()
{
    QFETCH(bool, withMacSpecial);
    if (withMacSpecial) {
        // Removed first and then appended, so the sheet stands in the order once and last, where
        // it wins over earlier rules of equal weight.
        QStringList order = Skin::defaultOrder();
        order.removeAll(QStringLiteral("MacSpecial.qss"));
        order << QStringLiteral("MacSpecial.qss");
        QString error;
        // Replaces the order that init() applied, before the button exists; cleanup() takes it off
        // again.
        QVERIFY2(m_skin.apply(order, &error), qPrintable(error));
    }

    Stage stage;
    QAbstractButton *button = stage.add(makeButton(QStringLiteral("CPushButton")), QRect(20, 20, 100, 32));
    QVERIFY(stage.show());
    // The key matters: Fusion draws the outline after a keyboard focus change, and focus set by a
    // plain call need not show it.
    QVERIFY(stage.focusByKeyboard(button));
    const QImage image = stage.grab(button);

    // Fusion draws its focus outline as a translucent wash of the highlight
    // colour over the whole button; nothing else on the neutral button is
    // blue.
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            // Greys and blacks have equal red and blue, so they give 0 here, while a blue wash
            // lifts blue above red. The margin of 24 ignores slight tints.
            if (c.blue() - c.red() > 24)
                ++blue;
        }
    if (withMacSpecial)
        QCOMPARE(blue, 0);
    else
        QVERIFY2(blue > 20, qPrintable(QString::number(blue)));
    // The absence of blue alone would also hold for a button without focus; finding the focus
    // ground in the strip right of the label shows that focus did arrive.
    if (withMacSpecial)
        BASELINE_EXPECT_PRESENT(image, QRect(image.width() - 9, 6, 5, 20), over(black8), 0.9, 2);
}

BASELINE_TEST_MAIN(tst_Buttons)
#include "tst_buttons.moc"

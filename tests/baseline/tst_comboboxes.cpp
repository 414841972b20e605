// Combo boxes, pop-up date inputs, spin boxes and their pop-up lists as
// drawn with the skin: field frames, grounds and text per state, the
// validation frames of the status path combo box, the drop-down and step
// buttons and the glyphs they show.

#include "golden.h"
#include "renderkit.h"
#include "skintestcase.h"
#include "states.h"

#include <OxelGUIToolkit/comboboxes.h>
#include <OxelGUIToolkit/itemviews.h>
#include <OxelGUIToolkit/properties.h>

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QGroupBox>

using namespace baseline;
using namespace OxelGUIToolkit;

namespace {

const QString comboDir = QStringLiteral(":/OxelGUIToolkit/ComboBox/Images/ComboBox/");
const QString calendarDir = QStringLiteral(":/OxelGUIToolkit/Calendar/Images/Calendar/");

const QColor white(0xFF, 0xFF, 0xFF), restFrame(0xB3, 0xB3, 0xB3), activeFrame(0x66, 0x66, 0x66),
    disabledFrame(0xD4, 0xD4, 0xD4), disabledGround(0xED, 0xED, 0xED), text(0x33, 0x33, 0x33),
    activeText(0x00, 0x00, 0x00), disabledText(0xCC, 0xCC, 0xCC), valid(0x01, 0xAD, 0x0D), invalid(0xF5, 0x25, 0x2C);
const QColor black8(0, 0, 0, 20), black12(0, 0, 0, 31);

QWidget *makeInput(const QString &cls)
{
    if (cls == QLatin1String("CComboBox")) {
        auto *b = new CComboBox;
        b->addItems({QStringLiteral("Main stream"), QStringLiteral("Sub stream")});
        return b;
    }
    if (cls == QLatin1String("CPathComboBox")) {
        auto *b = new CPathComboBox;
        b->setPath(QStringLiteral("D:/Video"));
        return b;
    }
    if (cls == QLatin1String("CStatusPathComboBox")) {
        auto *b = new CStatusPathComboBox;
        b->setPath(QStringLiteral("D:/Video"));
        return b;
    }
    if (cls == QLatin1String("CScheduleComBoBox")) {
        auto *b = new CScheduleComBoBox;
        b->addItems({QStringLiteral("All day"), QStringLiteral("Weekdays")});
        return b;
    }
    if (cls == QLatin1String("C3ComboBox")) {
        auto *b = new C3ComboBox;
        b->addItems({QStringLiteral("1080P"), QStringLiteral("720P")});
        return b;
    }
    if (cls == QLatin1String("C3PathComboBox")) {
        auto *b = new C3PathComboBox;
        b->addItem(QStringLiteral("D:/Video"));
        return b;
    }
    if (cls == QLatin1String("CDateTimeEdit")) {
        auto *e = new CDateTimeEdit;
        e->setDateTime(QDateTime(QDate(2024, 5, 17), QTime(9, 30)));
        return e;
    }
    if (cls == QLatin1String("CYearMonthDayEdit")) {
        auto *e = new CYearMonthDayEdit;
        e->setDate(QDate(2024, 5, 17));
        return e;
    }
    if (cls == QLatin1String("CSpinBox")) {
        auto *b = new CSpinBox;
        b->setRange(1, 64);
        b->setValue(16);
        return b;
    }
    if (cls == QLatin1String("CDoubleSpinBox")) {
        auto *b = new CDoubleSpinBox;
        b->setRange(0.5, 16.0);
        b->setValue(1.0);
        return b;
    }
    if (cls == QLatin1String("CDateEdit")) {
        auto *e = new CDateEdit;
        e->setDate(QDate(2024, 5, 17));
        return e;
    }
    if (cls == QLatin1String("CTimeEdit")) {
        auto *e = new CTimeEdit;
        e->setTime(QTime(9, 30));
        return e;
    }
    return nullptr;
}

// The drop-down: 24 x 24 px, its margins of 4 px counted from the padding
// box (the engine's default origin), i.e. 5 px in from the outer edge. At
// the 32 px that a combo box's min-height of 30px gives it, 4 + 24 + 4 do
// not fit: the engine keeps the size and the top margin, and 2 px are left
// below.
QRect dropDownArea(const QWidget *w, int marginTop = 4)
{
    return QRect(w->width() - 1 - 4 - 24, 1 + marginTop, 24, 24);
}

// Between the text and the drop-down, clear of both and of the frame.
QRect groundStrip(const QWidget *w)
{
    return QRect(w->width() - 64, 4, 28, w->height() - 8);
}

QStringList dropDownGlyphs()
{
    QStringList paths;
    for (const char *n : {"down_arrow.svg", "down_arrow_dis.svg", "pathBtn_nor.svg", "pathBtn_dis.svg", "Calendar.svg",
                          "Calendar_dis.svg"})
        paths << comboDir + QLatin1String(n);
    return paths;
}

// The drawn face of a step button. The engine lays the buttons out in the
// padding box, one above the other in its two halves, each with its margins
// (up: 4 px top and right; down: 4 px right and bottom). It counts
// min-width 24px for the button's box *including* the 4 px right margin, so
// the face is 20 px wide, not 24 (min-width 30px gives 26, width 24px
// gives 24: checked while writing this test).
QRect stepButton(const QWidget *box, QStyle::SubControl which)
{
    const int half = (box->height() - 2) / 2;
    const int right = box->width() - 2 - 4;
    if (which == QStyle::SC_SpinBoxUp)
        return QRect(right - 19, 1 + 4, 20, half - 4);
    return QRect(right - 19, 1 + half, 20, half - 4);
}

// The frame sides checked on inputs; the right side holds the drop-down or
// the step buttons.
const Qt::Edges frameSides = Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge;

} // namespace

class tst_ComboBoxes : public SkinTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void fields_data();
    void fields();
    void dropDown_data();
    void dropDown();
    void validationFrame_data();
    void validationFrame();
    void scheduleGlyph_data();
    void scheduleGlyph();
    void pathPadding_data();
    void pathPadding();
    void stepButtons_data();
    void stepButtons();
    void disabledSpinBoxes_data();
    void disabledSpinBoxes();
    void popupRows_data();
    void popupRows();
    void groupBoxTitle();
    void minimumHeights_data();
    void minimumHeights();
};

void tst_ComboBoxes::fields_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("frame");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QString>("glyph");

    struct Row
    {
        const char *cls;
        int state;
        QColor frame, ground, ink;
        const char *glyph;
    };
    const Row rows[] = {
        {"CComboBox", Normal, restFrame, white, text, "down_arrow.svg"},
        {"CComboBox", Hover, activeFrame, white, activeText, "down_arrow.svg"},
        {"CComboBox", Focus, activeFrame, white, activeText, "down_arrow.svg"},
        {"CComboBox", Open, activeFrame, white, activeText, "down_arrow.svg"},
        {"CComboBox", Disabled, disabledFrame, disabledGround, disabledText, "down_arrow_dis.svg"},
        {"CPathComboBox", Normal, restFrame, white, text, "pathBtn_nor.svg"},
        {"CPathComboBox", Hover, activeFrame, white, activeText, "pathBtn_nor.svg"},
        {"CPathComboBox", Focus, activeFrame, white, activeText, "pathBtn_nor.svg"},
        {"CPathComboBox", Disabled, disabledFrame, disabledGround, disabledText, "pathBtn_dis.svg"},
        {"CStatusPathComboBox", Normal, restFrame, white, text, "pathBtn_nor.svg"},
        {"CStatusPathComboBox", Disabled, disabledFrame, disabledGround, disabledText, "pathBtn_dis.svg"},
        {"CDateTimeEdit", Normal, restFrame, white, text, "Calendar.svg"},
        {"CDateTimeEdit", Hover, activeFrame, white, activeText, "Calendar.svg"},
        {"CDateTimeEdit", Focus, activeFrame, white, activeText, "Calendar.svg"},
        // Qt paints a QDateTimeEdit with a calendar pop-up as a combo box
        // but never gives it State_On, so :on does not apply; with the
        // calendar open the focus is in the pop-up, and the field keeps its
        // rest look until the mouse is over it.
        {"CDateTimeEdit", Open, restFrame, white, text, "Calendar.svg"},
        {"CDateTimeEdit", Disabled, disabledFrame, disabledGround, disabledText, "Calendar_dis.svg"},
        {"CYearMonthDayEdit", Normal, restFrame, white, text, "Calendar.svg"},
        {"CYearMonthDayEdit", Hover, activeFrame, white, activeText, "Calendar.svg"},
        {"CYearMonthDayEdit", Focus, activeFrame, white, activeText, "Calendar.svg"},
        {"CYearMonthDayEdit", Open, activeFrame, white, activeText, "Calendar.svg"},
        {"CYearMonthDayEdit", Disabled, disabledFrame, disabledGround, disabledText, "Calendar_dis.svg"},
        {"C3ComboBox", Normal, restFrame, white, text, "down_arrow.svg"},
        {"C3ComboBox", Hover, activeFrame, white, activeText, "down_arrow.svg"},
        {"C3ComboBox", Focus, activeFrame, white, activeText, "down_arrow.svg"},
        {"C3ComboBox", Open, activeFrame, white, activeText, "down_arrow.svg"},
        {"C3ComboBox", Disabled, disabledFrame, disabledGround, disabledText, "down_arrow.svg"},
        // No disabled glyph for the C3 path combo box: it keeps the dark one.
        {"C3PathComboBox", Normal, restFrame, white, text, "pathBtn_nor.svg"},
        {"C3PathComboBox", Hover, activeFrame, white, activeText, "pathBtn_nor.svg"},
        {"C3PathComboBox", Disabled, disabledFrame, disabledGround, disabledText, "pathBtn_nor.svg"},
    };
    for (const Row &r : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(r.cls), stateName(r.state))))
            << QString::fromLatin1(r.cls) << r.state << r.frame << r.ground << r.ink
            << comboDir + QLatin1String(r.glyph);
}

void tst_ComboBoxes::fields()
{
    QFETCH(QString, cls);
    QFETCH(int, state);
    QFETCH(QColor, frame);
    QFETCH(QColor, ground);
    QFETCH(QColor, ink);
    QFETCH(QString, glyph);

    Stage stage(QSize(320, 80));
    QWidget *input = stage.add(makeInput(cls), QRect(20, 20, 240, 32));
    QVERIFY(stage.show());
    // Hover on the field, away from the drop-down; the date-time edit opens
    // its calendar with a click on the drop-down.
    const QPoint at = (state & Open) ? dropDownArea(input).center() : QPoint(40, 16);
    QVERIFY2(enterState(stage, input, state, at), qPrintable(stateName(state)));
    const QImage image = stage.grab(input);

    QVERIFY2(frameMismatch(image, frame, frameSides).isEmpty(), qPrintable(frameMismatch(image, frame, frameSides)));
    BASELINE_EXPECT_PRESENT(image, groundStrip(input), ground, 0.95, 2);
    BASELINE_EXPECT_INK(image, QRect(2, 2, image.width() - 70, image.height() - 4), ground, ink, 8);

    // The glyph: 24 x 24, filling the drop-down, on a clear ground; the
    // drop-down of the date-time edit stays pressed (8 %) while its
    // calendar is open.
    const QRect area = dropDownArea(input);
    const QColor under = (state & Open) && !qobject_cast<QComboBox *>(input) ? over(black8) : ground;
    QCOMPARE(whichGlyph(image, area, dropDownGlyphs(), QSize(24, 24), under), glyph);
    QCOMPARE(findGlyph(image, area, skinImage(glyph, QSize(24, 24)), under).position, area.topLeft());
}

void tst_ComboBoxes::dropDown_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QColor>("shade");
    QTest::addColumn<int>("marginTop");

    QTest::newRow("CComboBox") << "CComboBox" << black8 << 4;
    QTest::newRow("CPathComboBox") << "CPathComboBox" << black8 << 4;
    QTest::newRow("CStatusPathComboBox") << "CStatusPathComboBox" << black8 << 4;
    QTest::newRow("CDateTimeEdit") << "CDateTimeEdit" << black8 << 4;
    QTest::newRow("CYearMonthDayEdit") << "CYearMonthDayEdit" << black8 << 4;
    QTest::newRow("C3ComboBox") << "C3ComboBox" << black12 << 4;
    // Hovered, the C3 path combo box's button grows to 3 px margins.
    QTest::newRow("C3PathComboBox") << "C3PathComboBox" << black12 << 3;
}

// The mouse over the drop-down shades it; the glyph stays the same.
void tst_ComboBoxes::dropDown()
{
    QFETCH(QString, cls);
    QFETCH(QColor, shade);
    QFETCH(int, marginTop);

    Stage stage(QSize(320, 80));
    QWidget *input = stage.add(makeInput(cls), QRect(20, 20, 240, 32));
    QVERIFY(stage.show());
    const QImage rest = stage.grab(input);
    QVERIFY(stage.hover(input, dropDownArea(input).center()));
    const QImage image = stage.grab(input);

    const QRect shaded = dropDownArea(input, marginTop);
    // The corners of the button area are clear of the glyph.
    for (const QPoint &p : {shaded.topLeft(), shaded.topRight(), shaded.bottomLeft(), shaded.bottomRight()})
        QVERIFY2(distance(QColor(image.pixel(p)), over(shade)) <= 2,
                 qPrintable(QStringLiteral("(%1,%2) is %3").arg(p.x()).arg(p.y()).arg(QColor(image.pixel(p)).name())));
    // Just outside it the field's white shows.
    QVERIFY(distance(QColor(image.pixel(shaded.left() - 1, shaded.center().y())), white) <= 2);
    QVERIFY(distance(QColor(image.pixel(shaded.left(), shaded.top() - 1)), white) <= 2);
    BASELINE_EXPECT_ABSENT(rest, dropDownArea(input), over(shade), 1);
    BASELINE_COMPARE_GOLDEN(image.copy(dropDownArea(input).adjusted(-2, -4, 4, 4)),
                            QStringLiteral("comboboxes/dropdown-hover-%1").arg(cls));
}

void tst_ComboBoxes::validationFrame_data()
{
    QTest::addColumn<QVariant>("status");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("frame");

    QTest::newRow("1 at rest") << QVariant("1") << int(Normal) << valid;
    QTest::newRow("1 hover") << QVariant("1") << int(Hover) << valid;
    QTest::newRow("1 focus") << QVariant("1") << int(Focus) << activeFrame;
    QTest::newRow("1 open") << QVariant("1") << int(Open) << activeFrame;
    QTest::newRow("1 disabled") << QVariant("1") << int(Disabled) << disabledFrame;
    QTest::newRow("2 at rest") << QVariant("2") << int(Normal) << invalid;
    QTest::newRow("2 hover") << QVariant("2") << int(Hover) << invalid;
    QTest::newRow("2 focus") << QVariant("2") << int(Focus) << activeFrame;
    QTest::newRow("0") << QVariant("0") << int(Normal) << restFrame;
    QTest::newRow("other value") << QVariant("valid") << int(Normal) << restFrame;
    QTest::newRow("no property") << QVariant() << int(Normal) << restFrame;
    QTest::newRow("no property hover") << QVariant() << int(Hover) << activeFrame;
}

void tst_ComboBoxes::validationFrame()
{
    QFETCH(QVariant, status);
    QFETCH(int, state);
    QFETCH(QColor, frame);

    Stage stage(QSize(320, 80));
    QWidget *input = stage.add(makeInput(QStringLiteral("CStatusPathComboBox")), QRect(20, 20, 240, 32));
    QVERIFY(stage.show());
    setStatus(input, DynamicProperty::PathComboBoxStatus, status);
    QVERIFY2(enterState(stage, input, state, QPoint(40, 16)), qPrintable(stateName(state)));
    const QImage image = stage.grab(input);
    QVERIFY2(frameMismatch(image, frame, frameSides).isEmpty(), qPrintable(frameMismatch(image, frame, frameSides)));
}

void tst_ComboBoxes::scheduleGlyph_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("glyph");
    QTest::newRow("normal") << int(Normal) << "ScheduleBox.png";
    QTest::newRow("disabled") << int(Disabled) << "ScheduleBoxDis.png";
}

// The 17 x 20 schedule picture in its 18 x 18 area, scaled to fit.
void tst_ComboBoxes::scheduleGlyph()
{
    QFETCH(int, state);
    QFETCH(QString, glyph);

    Stage stage(QSize(320, 80));
    QWidget *input = stage.add(makeInput(QStringLiteral("CScheduleComBoBox")), QRect(20, 20, 240, 32));
    QVERIFY(stage.show());
    QVERIFY(enterState(stage, input, state));
    const QImage image = stage.grab(input);
    const QColor ground = state & Disabled ? disabledGround : white;
    const QStringList candidates = {comboDir + "ScheduleBox.png", comboDir + "ScheduleBoxDis.png",
                                    comboDir + "down_arrow.svg", comboDir + "down_arrow_dis.svg"};
    QCOMPARE(whichGlyph(image, dropDownArea(input), candidates, QSize(18, 18), ground), comboDir + glyph);
    BASELINE_COMPARE_GOLDEN(image.copy(dropDownArea(input)),
                            QStringLiteral("comboboxes/schedule-%1").arg(stateName(state)));
}

void tst_ComboBoxes::pathPadding_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("padding");
    QTest::newRow("C3ComboBox") << "C3ComboBox" << 8;
    QTest::newRow("C3PathComboBox") << "C3PathComboBox" << 2;
    QTest::newRow("CPathComboBox") << "CPathComboBox" << 8;
}

// The text starts `padding` px inside the frame (the first ink column lies
// that far in, give or take the side bearing of the "D").
void tst_ComboBoxes::pathPadding()
{
    QFETCH(QString, cls);
    QFETCH(int, padding);

    Stage stage(QSize(320, 80));
    QWidget *input = stage.add(makeInput(cls), QRect(20, 20, 240, 32));
    if (auto *combo = qobject_cast<QComboBox *>(input)) {
        combo->clear();
        combo->addItem(QStringLiteral("D:/Video"));
    }
    QVERIFY(stage.show());
    const QImage image = stage.grab(input);
    int first = -1;
    for (int x = 1; x < 60 && first < 0; ++x)
        if (countNear(image, QRect(x, 4, 1, image.height() - 8), text, 60) > 0)
            first = x;
    // Frame 1 px, then the padding, then DejaVu's 1 to 2 px bearing.
    QVERIFY2(first >= 1 + padding && first <= 1 + padding + 3, qPrintable(QString::number(first)));
}

void tst_ComboBoxes::stepButtons_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("atMaximum");
    QTest::addColumn<int>("hovered"); // 0 none, 1 up, 2 down
    QTest::addColumn<QColor>("up");   // the ground of each button
    QTest::addColumn<QColor>("down");

    const QColor clear = white, shade = over(black8);
    QTest::newRow("CSpinBox rest") << "CSpinBox" << false << 0 << clear << clear;
    QTest::newRow("CSpinBox up hovered") << "CSpinBox" << false << 1 << shade << clear;
    QTest::newRow("CSpinBox down hovered") << "CSpinBox" << false << 2 << clear << shade;
    QTest::newRow("CSpinBox at max") << "CSpinBox" << true << 0 << disabledGround << clear;
    QTest::newRow("CSpinBox at max, up hovered") << "CSpinBox" << true << 1 << disabledGround << clear;
    QTest::newRow("CSpinBox at max, down hovered") << "CSpinBox" << true << 2 << disabledGround << shade;
    QTest::newRow("CDoubleSpinBox at max") << "CDoubleSpinBox" << true << 0 << clear << clear;
    QTest::newRow("CDoubleSpinBox at max, up hovered") << "CDoubleSpinBox" << true << 1 << shade << clear;
    QTest::newRow("CDateEdit up hovered") << "CDateEdit" << false << 1 << shade << clear;
    QTest::newRow("CTimeEdit down hovered") << "CTimeEdit" << false << 2 << clear << shade;
}

void tst_ComboBoxes::stepButtons()
{
    QFETCH(QString, cls);
    QFETCH(bool, atMaximum);
    QFETCH(int, hovered);
    QFETCH(QColor, up);
    QFETCH(QColor, down);

    Stage stage(QSize(240, 80));
    auto *box = qobject_cast<QAbstractSpinBox *>(stage.add(makeInput(cls), QRect(20, 20, 160, 32)));
    QVERIFY(box);
    if (atMaximum) {
        if (auto *s = qobject_cast<QSpinBox *>(box))
            s->setValue(s->maximum());
        if (auto *d = qobject_cast<QDoubleSpinBox *>(box))
            d->setValue(d->maximum());
    }
    QVERIFY(stage.show());
    const QRect upRect = stepButton(box, QStyle::SC_SpinBoxUp);
    const QRect downRect = stepButton(box, QStyle::SC_SpinBoxDown);
    // min-height 32px makes the box 34 px high (the min-height is the
    // content's), so each button gets 12 px.
    QCOMPARE(box->height(), 34);
    QCOMPARE(upRect.height(), 12);
    if (hovered)
        QVERIFY(stage.hover(box, (hovered == 1 ? upRect : downRect).center()));
    const QImage image = stage.grab(box);

    // The corners of each button are clear of its glyph.
    for (const auto &pair : {qMakePair(upRect, up), qMakePair(downRect, down)}) {
        const QRect r = pair.first;
        for (const QPoint &p : {r.topLeft(), r.bottomRight()})
            QVERIFY2(distance(QColor(image.pixel(p)), pair.second) <= 2,
                     qPrintable(QStringLiteral("(%1,%2) is %3, expected %4")
                                    .arg(p.x())
                                    .arg(p.y())
                                    .arg(QColor(image.pixel(p)).name(), pair.second.name())));
    }
    const QStringList arrows = {calendarDir + "up_arrow.svg", calendarDir + "down_arrow.svg"};
    // The 24 x 12 arrows scaled into the 20 x 12 faces.
    QCOMPARE(whichGlyph(image, upRect, arrows, upRect.size(), up), arrows.at(0));
    QCOMPARE(whichGlyph(image, downRect, arrows, downRect.size(), down), arrows.at(1));
    BASELINE_COMPARE_GOLDEN(image.copy(upRect.united(downRect).adjusted(-2, -4, 4, 4)),
                            QStringLiteral("comboboxes/steps-%1")
                                .arg(QString::fromLatin1(QTest::currentDataTag())
                                         .replace(QLatin1String(", "), QLatin1String("-"))
                                         .replace(QLatin1Char(' '), QLatin1Char('-'))));
}

void tst_ComboBoxes::disabledSpinBoxes_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("frame");

    QTest::newRow("CSpinBox") << "CSpinBox" << disabledGround << disabledText << disabledFrame;
    QTest::newRow("CDoubleSpinBox") << "CDoubleSpinBox" << white << text << restFrame;
    QTest::newRow("CDateEdit") << "CDateEdit" << white << text << restFrame;
    QTest::newRow("CTimeEdit") << "CTimeEdit" << white << text << restFrame;
}

// Only CSpinBox has a disabled field; the others keep theirs and grey only
// their step buttons.
void tst_ComboBoxes::disabledSpinBoxes()
{
    QFETCH(QString, cls);
    QFETCH(QColor, ground);
    QFETCH(QColor, ink);
    QFETCH(QColor, frame);

    Stage stage(QSize(240, 80));
    auto *box = qobject_cast<QAbstractSpinBox *>(stage.add(makeInput(cls), QRect(20, 20, 160, 32)));
    box->setEnabled(false);
    QVERIFY(stage.show());
    const QImage image = stage.grab(box);
    QVERIFY2(frameMismatch(image, frame, frameSides).isEmpty(), qPrintable(frameMismatch(image, frame, frameSides)));
    const QRect upRect = stepButton(box, QStyle::SC_SpinBoxUp);
    const QRect field(3, 4, upRect.left() - 6, image.height() - 8);
    BASELINE_EXPECT_INK(image, field, ground, ink, 8);
    BASELINE_EXPECT_PRESENT(image, QRect(upRect.left() - 8, 4, 4, image.height() - 8), ground, 0.95, 2);
    for (QStyle::SubControl sc : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
        const QRect r = stepButton(box, sc);
        QVERIFY2(distance(QColor(image.pixel(r.topLeft())), disabledGround) <= 2,
                 qPrintable(QColor(image.pixel(r.topLeft())).name()));
        QVERIFY2(distance(QColor(image.pixel(r.bottomRight())), disabledGround) <= 2,
                 qPrintable(QColor(image.pixel(r.bottomRight())).name()));
    }
}

void tst_ComboBoxes::popupRows_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<bool>("bold");

    // CListView's hovered row takes its ground from Tree.qss, applied after
    // ComboBox.qss in the default order. ComboBox.qss also makes it bold,
    // but Qt 5.15 draws item text in the view's font: font-weight and
    // font-size in ::item rules are ignored (a plain QListView with
    // "QListView::item { font-weight: bold; }" draws normal text too).
    QTest::newRow("CListView") << "CListView" << QColor(0xE3, 0xE4, 0xE6) << text << false;
    QTest::newRow("C3ListView") << "C3ListView" << over(black8) << QColor(0x66, 0x66, 0x66) << false;
}

// Rows of the pop-up lists: 32 px high, #666666 text, the row under the mouse
// shaded.
void tst_ComboBoxes::popupRows()
{
    QFETCH(QString, cls);
    QFETCH(QColor, ground);
    QFETCH(QColor, ink);
    QFETCH(bool, bold);

    Stage stage(QSize(260, 160));
    QListView *view = cls == QLatin1String("CListView") ? static_cast<QListView *>(new CListView)
                                                        : static_cast<QListView *>(new C3ListView);
    stage.add(view, QRect(10, 10, 220, 120));
    auto *model = new QStandardItemModel(view);
    for (const char *t : {"Main stream", "Sub stream", "Third stream"})
        model->appendRow(new QStandardItem(QLatin1String(t)));
    view->setModel(model);
    QVERIFY(stage.show());

    const QRect row0 = view->visualRect(model->index(0, 0));
    const QRect row1 = view->visualRect(model->index(1, 0));
    QCOMPARE(row0.height(), 32);
    const QPoint offset = view->viewport()->mapTo(view, QPoint(0, 0));
    QVERIFY(stage.hover(view->viewport(), row1.center()));
    const QImage image = stage.grab(view);

    const QRect hoveredRow = row1.translated(offset);
    const QRect restRow = row0.translated(offset);
    const QRect hoveredStrip(hoveredRow.right() - 30, hoveredRow.top() + 2, 20, hoveredRow.height() - 4);
    BASELINE_EXPECT_PRESENT(image, hoveredStrip, ground, 0.95, 2);
    BASELINE_EXPECT_INK(image, hoveredRow, ground, ink, 8);
    BASELINE_EXPECT_INK(image, restRow, white, QColor(0x66, 0x66, 0x66), 8);
    BASELINE_EXPECT_PRESENT(image, QRect(restRow.right() - 30, restRow.top() + 2, 20, restRow.height() - 4), white,
                            0.95, 2);

    // The hovered row's text has the width of that font.
    auto inkWidth = [&image](const QRect &r, const QColor &g) {
        int left = r.right(), right = r.left();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (distance(QColor(image.pixel(x, y)), g) > 60) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
        return right - left + 1;
    };
    QFont font(testFontFamily());
    font.setPixelSize(12);
    font.setBold(bold);
    const int expected = QFontMetrics(font).boundingRect(QStringLiteral("Sub stream")).width();
    QVERIFY2(qAbs(inkWidth(hoveredRow, ground) - expected) <= 1,
             qPrintable(QStringLiteral("%1 vs %2").arg(inkWidth(hoveredRow, ground)).arg(expected)));
}

void tst_ComboBoxes::groupBoxTitle()
{
    Stage stage;
    auto *group = stage.add(new QGroupBox(QStringLiteral("Recording")), QRect(10, 10, 200, 80));
    QVERIFY(stage.show());
    const QImage image = stage.grab(group);
    BASELINE_EXPECT_INK(image, QRect(0, 0, image.width(), 20), white, QColor(0x66, 0x66, 0x66), 8);
}

void tst_ComboBoxes::minimumHeights_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("height");
    // The engine sizes a widget from its rule without a state, and counts
    // min-height for the content box: 30px + 2 px of frame for the combo
    // boxes, 32px + 2 for the C3 combo boxes and the spin boxes. The 32px of
    // the hover, focus and disabled rules never reach the geometry.
    QTest::newRow("CComboBox") << "CComboBox" << 32;
    QTest::newRow("CDateTimeEdit") << "CDateTimeEdit" << 32;
    QTest::newRow("C3ComboBox") << "C3ComboBox" << 34;
    QTest::newRow("CSpinBox") << "CSpinBox" << 34;
    QTest::newRow("CTimeEdit") << "CTimeEdit" << 34;
}

void tst_ComboBoxes::minimumHeights()
{
    QFETCH(QString, cls);
    QFETCH(int, height);

    Stage stage(QSize(320, 80));
    QWidget *input = stage.add(makeInput(cls), QRect(20, 20, 240, 20));
    QVERIFY(stage.show());
    QCOMPARE(input->minimumHeight(), height);
    QCOMPARE(input->height(), height);
    QVERIFY(stage.hover(input, QPoint(40, 10)));
    QCOMPARE(input->minimumHeight(), height);
    QCOMPARE(stage.grab(input).height(), height);
}

BASELINE_TEST_MAIN(tst_ComboBoxes)
#include "tst_comboboxes.moc"

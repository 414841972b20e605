// The schedule editor as drawn with the skin: day buttons in every state
// and the selected day's bold one, the day selector's frame, the time
// ruler, the line, the radio-and-edit combinations, the current-selection
// button, and the scene picture and frame of every CGraphicsView.

#include "inkchecks.h"
#include "renderkit.h"
#include "skintestcase.h"
#include "states.h"

#include <OxelGUIToolkit/buttons.h>
#include <OxelGUIToolkit/properties.h>
#include <OxelGUIToolkit/schedule.h>

#include <QtCore/QLocale>
#include <QtTest/QtTest>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QPushButton>

using namespace baseline;
using namespace OxelGUIToolkit;

namespace {

const QColor panel(0xFA, 0xFB, 0xFC);
const QColor dayText(0xB3, 0xB3, 0xB3);

QString scheduleImage(const char *file)
{
    return QStringLiteral(":/OxelGUIToolkit/Schedule/Images/Schedule/") + QLatin1String(file);
}

QList<QPushButton *> dayButtonsOf(QWidget *frame)
{
    QList<QPushButton *> buttons;
    for (QPushButton *b : frame->findChildren<QPushButton *>())
        if (b->objectName() == QLatin1String("DayBtn") || b->objectName() == QLatin1String("SelectedDayBtn"))
            buttons << b;
    return buttons;
}

QString dayName(int day)
{
    return QLocale().dayName(day + 1, QLocale::ShortFormat);
}

} // namespace

class tst_Schedule : public SkinTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void dayButtons_data();
    void dayButtons();
    void renamedDayTurnsBold_data();
    void renamedDayTurnsBold();
    void daySelectFrame_data();
    void daySelectFrame();
    void ruler();
    void lineAndTimeFrame();
    void radioEditCombinations();
    void currentSelectionButton();
    void graphicsViews_data();
    void graphicsViews();
};

void tst_Schedule::dayButtons_data()
{
    QTest::addColumn<bool>("dayPlan"); // ScheduleDayPlanFrame, else ScheduleFrame
    QTest::addColumn<int>("state");
    for (bool dayPlan : {false, true})
        for (int state : {int(Normal), int(Hover), int(Focus), int(Pressed), int(Disabled)})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(
                QLatin1String(dayPlan ? "ScheduleDayPlanFrame" : "ScheduleFrame"), stateName(state))))
                << dayPlan << state;
}

void tst_Schedule::dayButtons()
{
    QFETCH(bool, dayPlan);
    QFETCH(int, state);

    Stage stage(QSize(700, 360));
    QWidget *frame = dayPlan ? static_cast<QWidget *>(new ScheduleDayPlanFrame) : new ScheduleFrame;
    stage.add(frame, QRect(10, 10, 660, 320));
    QVERIFY(stage.show());
    const QList<QPushButton *> buttons = dayButtonsOf(frame);
    QCOMPARE(buttons.size(), 7);
    QPushButton *button = buttons.at(1);
    QCOMPARE(button->objectName(), QStringLiteral("DayBtn"));
    QVERIFY(enterState(stage, button, state));
    const QImage image = stage.grab(button);

    // No border and no face: the ground behind shows to the edges (the day
    // selector's panel in a schedule frame, the stage's white in a day
    // plan); #B3B3B3 normal-weight text in every state.
    const QColor ground = dayPlan ? QColor(Qt::white) : panel;
    for (const QRect &edge : {QRect(0, 0, image.width(), 1), QRect(0, image.height() - 1, image.width(), 1),
                              QRect(0, 0, 1, image.height()), QRect(image.width() - 1, 0, 1, image.height())})
        BASELINE_EXPECT_PRESENT(image, edge, ground, 1.0, 1);
    BASELINE_EXPECT_INK(image, image.rect(), ground, dayText, 12);
    QVERIFY(!drawnBold(image, image.rect(), ground, dayText, dayName(1), 12));
}

void tst_Schedule::renamedDayTurnsBold_data()
{
    QTest::addColumn<bool>("dayPlan");
    QTest::newRow("ScheduleFrame") << false;
    QTest::newRow("ScheduleDayPlanFrame") << true;
}

void tst_Schedule::renamedDayTurnsBold()
{
    QFETCH(bool, dayPlan);

    Stage stage(QSize(700, 360));
    QWidget *frame = dayPlan ? static_cast<QWidget *>(new ScheduleDayPlanFrame) : new ScheduleFrame;
    stage.add(frame, QRect(10, 10, 660, 320));
    QVERIFY(stage.show());
    QPushButton *button = dayButtonsOf(frame).at(2);
    const QColor ground = dayPlan ? QColor(Qt::white) : panel;
    QImage image = stage.grab(button);
    QVERIFY(!drawnBold(image, image.rect(), ground, dayText, dayName(2), 12));

    // Selecting the day renames its button SelectedDayBtn and polishes it
    // again: bold, the same colour, still no border.
    if (dayPlan)
        static_cast<ScheduleDayPlanFrame *>(frame)->setSelectedDay(2);
    else
        static_cast<ScheduleFrame *>(frame)->setSelectedDay(2);
    settle();
    QCOMPARE(button->objectName(), QStringLiteral("SelectedDayBtn"));
    image = stage.grab(button);
    QVERIFY(drawnBold(image, image.rect(), ground, dayText, dayName(2), 12));
    BASELINE_EXPECT_INK(image, image.rect(), ground, dayText, 12);
    BASELINE_EXPECT_PRESENT(image, QRect(0, 0, image.width(), 1), ground, 1.0, 1);
}

void tst_Schedule::daySelectFrame_data()
{
    QTest::addColumn<bool>("inSchedule");
    QTest::newRow("in a schedule frame") << true;
    // QFrame#ScheduleDaySelect is a global rule.
    QTest::newRow("on its own") << false;
}

void tst_Schedule::daySelectFrame()
{
    QFETCH(bool, inSchedule);

    Stage stage(QSize(700, 360));
    QFrame *select = nullptr;
    if (inSchedule) {
        auto *frame = stage.add(new ScheduleFrame, QRect(10, 10, 660, 320));
        select = frame->findChild<QFrame *>(QStringLiteral("ScheduleDaySelect"));
    } else {
        select = new QFrame;
        select->setObjectName(QStringLiteral("ScheduleDaySelect"));
        stage.add(select, QRect(20, 20, 200, 40));
    }
    QVERIFY(select);
    QVERIFY(stage.show());
    const QImage image = stage.grab(select);
    const QColor border(0x66, 0x64, 0x62);
    const int midX = image.width() / 2, midY = image.height() / 2;
    for (const QRect &edge : {QRect(midX, 0, 4, 1), QRect(midX, image.height() - 1, 4, 1), QRect(0, midY, 1, 4),
                              QRect(image.width() - 1, midY, 1, 4)})
        BASELINE_EXPECT_PRESENT(image, edge, border, 1.0, 2);
    BASELINE_EXPECT_PRESENT(image, QRect(1, 1, 2, image.height() - 2), panel, 1.0, 1);
}

void tst_Schedule::ruler()
{
    Stage stage(QSize(700, 360));
    auto *frame = stage.add(new ScheduleFrame, QRect(10, 10, 660, 320));
    QVERIFY(stage.show());
    auto *outer = frame->findChild<QWidget *>(QStringLiteral("pScheduleOuter"));
    QVERIFY(outer);
    const QImage image = stage.grab(outer);
    // ScheduleBackground.png from the area's top-left corner: the hour
    // ticks (#919191, rows 23 and 24) at x = 9 + 24 h, nothing between them.
    for (int hour : {0, 1, 12, 24}) {
        const int x = 9 + 24 * hour;
        if (x >= image.width())
            break;
        QCOMPARE(QColor(image.pixel(x, 23)), QColor(0x91, 0x91, 0x91));
    }
    QCOMPARE(QColor(image.pixel(9 + 12, 23)), QColor(Qt::white));
    // The hour numbers, #646464, above the ticks.
    BASELINE_EXPECT_PRESENT(image, QRect(0, 11, 60, 8), QColor(0x64, 0x64, 0x64), 0.02, 8);
}

void tst_Schedule::lineAndTimeFrame()
{
    Stage stage(QSize(700, 360));
    auto *frame = stage.add(new ScheduleFrame, QRect(10, 10, 660, 320));
    QVERIFY(stage.show());
    auto *line = frame->findChild<QFrame *>(QStringLiteral("line"));
    auto *time = frame->findChild<QFrame *>(QStringLiteral("ShowTimeFrame"));
    QVERIFY(line && time);
    // The line its shape draws, plain, in the black foreground.
    QImage image = stage.grab(line);
    const QRect ink = inkBounds(image, image.rect(), Qt::white, 24);
    QVERIFY(!ink.isEmpty());
    QCOMPARE(ink.height(), 1);
    BASELINE_EXPECT_PRESENT(image, QRect(ink.left() + 4, ink.top(), ink.width() - 8, 1), Qt::black, 1.0, 0);
    image = stage.grab(time);
    BASELINE_EXPECT_PRESENT(image, QRect(image.width() - 8, 0, 6, image.height()), panel, 1.0, 1);
}

void tst_Schedule::radioEditCombinations()
{
    Stage stage(QSize(400, 120));
    auto *plain = stage.add(new CRadioEditComb(QStringLiteral("Every"), QStringLiteral("days")),
                            QRect(10, 10, 300, 36));
    auto *chosen = stage.add(new CRadioEditComb(QStringLiteral("Every"), QStringLiteral("weeks")),
                             QRect(10, 60, 300, 36));
    chosen->setSelected(true);
    QVERIFY(stage.show());
    QCOMPARE(chosen->objectName(), QStringLiteral("SelectRadioEditComb"));
    // The right end, past the suffix: the ground.
    BASELINE_EXPECT_PRESENT(stage.grab(plain), QRect(280, 2, 16, 30), Qt::white, 1.0, 0);
    BASELINE_EXPECT_PRESENT(stage.grab(chosen), QRect(280, 2, 16, 30), QColor(0x7f, 0x7f, 0x7f), 1.0, 0);
    // Deselected, it is polished under its old name again.
    chosen->setSelected(false);
    settle();
    BASELINE_EXPECT_PRESENT(stage.grab(chosen), QRect(280, 2, 16, 30), Qt::white, 1.0, 0);
}

void tst_Schedule::currentSelectionButton()
{
    Stage stage(QSize(760, 520));
    auto *schedule = stage.add(new ScheduleWidget, QRect(10, 10, 740, 500));
    QVERIFY(stage.show());
    CPushButton *current = nullptr, *other = nullptr;
    for (CPushButton *b : schedule->findChildren<CPushButton *>()) {
        if (b->objectName() == QLatin1String("CurSelectedBtn"))
            current = b;
        else if (b->objectName() == QLatin1String("TypeBtn"))
            other = b;
    }
    QVERIFY(current && other);
    // ButtonHover.png stretched over the button: its face shades from
    // #F6F6F7 near the top to #E2E2E3 near the bottom.
    QImage image = stage.grab(current);
    const int x = image.width() - 6;
    QVERIFY2(distance(QColor(image.pixel(x, image.height() * 2 / 35 + 1)), QColor(0xF6, 0xF6, 0xF7)) <= 4,
             qPrintable(QColor(image.pixel(x, 3)).name()));
    QVERIFY2(distance(QColor(image.pixel(x, image.height() * 31 / 35)), QColor(0xE2, 0xE2, 0xE3)) <= 4,
             qPrintable(QColor(image.pixel(x, image.height() * 31 / 35)).name()));
    // The other type buttons keep the plain push button's clear face.
    image = stage.grab(other);
    QCOMPARE(QColor(image.pixel(image.width() - 6, image.height() * 31 / 35)), QColor(Qt::white));
}

void tst_Schedule::graphicsViews_data()
{
    QTest::addColumn<bool>("inSchedule");
    QTest::newRow("the schedule's plan") << true;
    // The rule names the class alone: every graphics view gets it.
    QTest::newRow("anywhere") << false;
}

void tst_Schedule::graphicsViews()
{
    QFETCH(bool, inSchedule);

    Stage stage(QSize(700, 360));
    CGraphicsView *view = nullptr;
    if (inSchedule) {
        view = stage.add(new ScheduleFrame, QRect(10, 10, 660, 320))->planView();
    } else {
        view = new CGraphicsView;
        view->setScene(new QGraphicsScene(0, 0, 300, 60, view));
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        stage.add(view, QRect(20, 20, 300, 60));
    }
    QVERIFY(stage.show());
    const QImage expected(scheduleImage("ScheduleBackgroundScene.png"));
    QVERIFY(!expected.isNull());
    QCOMPARE(view->backgroundPixmap().toImage().convertToFormat(QImage::Format_RGB32),
             expected.convertToFormat(QImage::Format_RGB32));

    // No frame: the scene picture (a #D4D4D4 top row over #E3E3E3) reaches
    // the view's edges.
    const QImage image = stage.grab(view);
    QCOMPARE(QColor(image.pixel(image.width() / 2, 0)), QColor(0xD4, 0xD4, 0xD4));
    BASELINE_EXPECT_PRESENT(image, QRect(0, 2, 1, 10), QColor(0xE3, 0xE3, 0xE3), 1.0, 0);
    BASELINE_EXPECT_PRESENT(image, QRect(image.width() / 2, 1, 20, 12), QColor(0xE3, 0xE3, 0xE3), 1.0, 0);
}

BASELINE_TEST_MAIN(tst_Schedule)

#include "tst_schedule.moc"

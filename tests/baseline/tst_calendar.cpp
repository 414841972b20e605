// Calendars and time edits as drawn with the skin: day cells and the cells
// of the year, month, hour and minute pop-ups by state (and which rule wins
// where states combine), the navigation bars and their icons, the grounds
// of the range and time pickers, and C3TimeEdit with its stepping buttons.

#include "inkchecks.h"
#include "renderkit.h"
#include "skintestcase.h"
#include "states.h"

#include <OxelGUIToolkit/calendar.h>

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSpinBox>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

using namespace baseline;
using namespace OxelGUIToolkit;

namespace {

const QColor red(0xF5, 0x25, 0x2C);
const QColor text333(0x33, 0x33, 0x33);
const QColor panel(0xFA, 0xFB, 0xFC);
const QColor none; // no ground of its own: what is behind shows

QString calendarImage(const char *file)
{
    return QStringLiteral(":/OxelGUIToolkit/Calendar/Images/Calendar/") + QLatin1String(file);
}

// Which of a cell's four sides show a 1 px frame of `colour`.
bool framed(const QImage &image, const QRect &cell, const QColor &colour)
{
    const int midX = cell.center().x(), midY = cell.center().y();
    for (const QPoint &p :
         {QPoint(midX, cell.top()), QPoint(midX, cell.bottom()), QPoint(cell.left(), midY), QPoint(cell.right(), midY)})
        if (distance(QColor(image.pixel(p)), colour) > 8)
            return false;
    return true;
}

// A strip inside a cell, clear of its frame and of its text.
QRect cellGround(const QRect &cell)
{
    return QRect(cell.left() + 2, cell.top() + 2, 3, cell.height() - 4);
}

struct CellLook
{
    QColor text;
    bool frame;
    QColor ground;
};

void checkCell(const QImage &image, const QRect &cell, const CellLook &look, const QColor &behind)
{
    const QColor ground = look.ground.isValid() ? look.ground : behind;
    BASELINE_EXPECT_PRESENT(image, cellGround(cell), ground, 1.0, 1);
    QCOMPARE(framed(image, cell, red), look.frame);
    BASELINE_EXPECT_INK(image, cell.adjusted(2, 2, -2, -2), ground, look.text, 24);
}

QModelIndex indexOfDay(CCalendarView *view, int day)
{
    const QDate date(view->year(), view->month(), day);
    QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            if (view->dateAt(model->index(row, column)) == date)
                return model->index(row, column);
    return QModelIndex();
}

// The bounding box of the pixels of `region` near `colour`.
QRect areaOf(const QImage &image, const QRect &region, const QColor &colour, int tolerance)
{
    QRect area;
    const QRect r = region & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (distance(QColor(image.pixel(x, y)), colour) <= tolerance)
                area |= QRect(x, y, 1, 1);
    return area;
}

QStyleOptionSpinBox spinOption(QAbstractSpinBox *box)
{
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_All;
    option.frame = box->hasFrame();
    option.buttonSymbols = box->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return option;
}

} // namespace

class tst_Calendar : public SkinTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void dayCells_data();
    void dayCells();
    void popupCells_data();
    void popupCells();
    void navigationBar();
    void navigationIcons_data();
    void navigationIcons();
    void pickerGrounds();
    void threeTimeEdit_data();
    void threeTimeEdit();
    void stepButtons_data();
    void stepButtons();
};

void tst_Calendar::dayCells_data()
{
    QTest::addColumn<bool>("beginCalendar"); // the range picker's begin calendar, else a plain one
    QTest::addColumn<int>("state");          // Checked: the day is the selected one
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<QColor>("ground");

    for (bool begin : {false, true}) {
        const QString name = begin ? QStringLiteral("begin calendar") : QStringLiteral("calendar");
        QTest::newRow(qPrintable(name + QStringLiteral(" hover"))) << begin << int(Hover) << text333 << true << none;
        QTest::newRow(qPrintable(name + QStringLiteral(" selected"))) << begin << int(Checked) << red << false << panel;
    }
    // CCalendarView::item:hover stands after ::item:selected: the hover look
    // over the selection's ground. In the begin and end calendars
    // (#m_pBeginCalendarWidget, #m_pEndCalendarWidget) ::item:selected
    // stands after ::item:hover: the plain selected look.
    QTest::newRow("calendar selected+hover") << false << int(Checked | Hover) << text333 << true << panel;
    QTest::newRow("begin calendar selected+hover") << true << int(Checked | Hover) << red << false << panel;
}

void tst_Calendar::dayCells()
{
    QFETCH(bool, beginCalendar);
    QFETCH(int, state);
    QFETCH(QColor, text);
    QFETCH(bool, frame);
    QFETCH(QColor, ground);

    Stage stage(QSize(760, 420));
    CCalendarWidget *calendar = nullptr;
    if (beginCalendar) {
        auto *picker = stage.add(new CBeginEndCalendarWidget, QRect(10, 10, 720, 400));
        calendar = picker->findChild<CCalendarWidget *>(QStringLiteral("m_pBeginCalendarWidget"));
    } else {
        calendar = stage.add(new CCalendarWidget, QRect(10, 10, 300, 300));
    }
    QVERIFY(calendar);
    const QDate selected(2024, 5, 15);
    calendar->setSelectedDate(selected);
    QVERIFY(stage.show());
    CCalendarView *view = calendar->view();
    const QModelIndex index = indexOfDay(view, state & Checked ? 15 : 16);
    QVERIFY(index.isValid());
    const QRect cell = view->visualRect(index);
    if (state & Hover)
        QVERIFY(stage.hover(view->viewport(), cell.center()));
    settle();
    const QImage image = stage.grab(view->viewport());
    checkCell(image, cell, CellLook{text, frame, ground}, Qt::white);
    // A day neither selected nor under the mouse: no frame, no ground.
    const QRect other = view->visualRect(indexOfDay(view, 17));
    BASELINE_EXPECT_PRESENT(image, cellGround(other), Qt::white, 1.0, 0);
    QVERIFY(!framed(image, other, red));
}

void tst_Calendar::popupCells_data()
{
    QTest::addColumn<QString>("popup");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("idleText");

    struct Row
    {
        const char *popup;
        int state;
        QColor text;
        bool frame;
        QColor ground;
    };
    const Row rows[] = {
        // Year and month pop-ups: their QTableWidget#tableWidget::item:hover
        // stands after ::item:selected, so the selection's #FAFBFC ground
        // gives way to the hover rule's transparent one under the mouse. Through a transparent item ground Qt 5.15 shows the
        // base style's selection highlight (a plain QTableWidget with the
        // same two rules does too; an opaque ground would hide it).
        {"CYearTimeEditPopup", Hover, text333, true, none},
        {"CYearTimeEditPopup", Checked, red, false, panel},
        {"CYearTimeEditPopup", Checked | Hover, text333, true, QApplication::palette().color(QPalette::Highlight)},
        {"CMonthTimeEditPopup", Hover, text333, true, none},
        {"CMonthTimeEditPopup", Checked, red, false, panel},
        {"CMonthTimeEditPopup", Checked | Hover, text333, true, QApplication::palette().color(QPalette::Highlight)},
        // The month edit's pop-up: selected and hovered look the same.
        {"CMonthEidtPopup", Hover, text333, true, panel},
        {"CMonthEidtPopup", Checked, text333, true, panel},
        {"CMonthEidtPopup", Checked | Hover, text333, true, panel},
        // Hour and minute: hover changes nothing but the text colour, and
        // their QTableWidget::item:selected stands after ::item:hover, so
        // selected under the mouse stays selected.
        {"CHourTimeEditPopup", Hover, text333, false, none},
        {"CHourTimeEditPopup", Checked, red, false, panel},
        {"CHourTimeEditPopup", Checked | Hover, red, false, panel},
        {"CMinuteTimeEditPopup", Hover, text333, false, none},
        {"CMinuteTimeEditPopup", Checked, red, false, panel},
    };
    for (const Row &r : rows) {
        const QString state = r.state & Checked
            ? QStringLiteral("selected") + QLatin1String(r.state & Hover ? "+hover" : "")
            : stateName(r.state);
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(r.popup), state)))
            << QString::fromLatin1(r.popup) << r.state << r.text << r.frame
            << r.ground
            // Idle cells: no rule colours the year and month tables' text,
            // which keeps the base style's black.
            << (QByteArray(r.popup).contains("TimeEditPopup") && !QByteArray(r.popup).contains("Hour")
                        && !QByteArray(r.popup).contains("Minute")
                    ? QColor(Qt::black)
                    : text333);
    }
}

void tst_Calendar::popupCells()
{
    QFETCH(QString, popup);
    QFETCH(int, state);
    QFETCH(QColor, text);
    QFETCH(bool, frame);
    QFETCH(QColor, ground);
    QFETCH(QColor, idleText);

    Stage stage(QSize(700, 420));
    QFrame *w = nullptr;
    if (popup == QLatin1String("CYearTimeEditPopup"))
        w = new CYearTimeEditPopup;
    else if (popup == QLatin1String("CMonthTimeEditPopup"))
        w = new CMonthTimeEditPopup;
    else if (popup == QLatin1String("CMonthEidtPopup"))
        w = new CMonthEidtPopup;
    else if (popup == QLatin1String("CHourTimeEditPopup"))
        w = new CHourTimeEditPopup;
    else
        w = new CMinuteTimeEditPopup;
    stage.add(w, QRect(10, 10, -1, -1));
    QVERIFY(stage.show());
    auto *table = w->findChild<QTableWidget *>();
    QVERIFY(table);
    // Cell (1, 1): selected or not; (0, 0) stays idle.
    table->setCurrentCell(state & Checked ? 1 : 2, state & Checked ? 1 : 2);
    const QRect cell = table->visualRect(table->model()->index(1, 1));
    if (state & Hover)
        QVERIFY(stage.hover(table->viewport(), cell.center()));
    settle();
    const QImage image = stage.grab(table->viewport());
    // The year and month tables are clear, the hour and minute ones white:
    // either way white shows behind on the stage.
    checkCell(image, cell, CellLook{text, frame, ground}, Qt::white);
    const QRect idle = table->visualRect(table->model()->index(0, 0));
    BASELINE_EXPECT_PRESENT(image, cellGround(idle), Qt::white, 1.0, 0);
    BASELINE_EXPECT_INK(image, idle.adjusted(2, 2, -2, -2), Qt::white, idleText, 24);
}

void tst_Calendar::navigationBar()
{
    Stage stage(QSize(340, 340));
    auto *calendar = stage.add(new CCalendarWidget, QRect(10, 10, 300, 300));
    calendar->setSelectedDate(QDate(2024, 5, 15));
    QVERIFY(stage.show());
    auto *bar = calendar->findChild<QFrame *>(QStringLiteral("m_pNavBarFrame"));
    QVERIFY(bar);
    QImage image = stage.grab(bar);
    // White, closed by a 1 px #F5F5F5 line.
    BASELINE_EXPECT_PRESENT(image, QRect(image.width() / 2 - 60, 1, 4, image.height() - 2), Qt::white, 1.0, 0);
    BASELINE_EXPECT_PRESENT(image, QRect(0, image.height() - 1, image.width(), 1), QColor(0xF5, 0xF5, 0xF5), 1.0, 0);
    // Bold #333333 captions.
    for (const char *name : {"m_pYearLabel", "m_pMonthLabel"}) {
        auto *label = calendar->findChild<QLabel *>(QLatin1String(name));
        QVERIFY(label);
        image = stage.grab(label);
        BASELINE_EXPECT_INK(image, image.rect(), Qt::white, text333, 24);
        QVERIFY2(drawnBold(image, image.rect(), Qt::white, text333, label->text(), 12), name);
    }
}

void tst_Calendar::navigationIcons_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("icon"); // empty: none

    const QString prev = calendarImage("CalendarPreMonth.svg"), next = calendarImage("CalendarNextMonth.svg");
    QTest::newRow("calendar previous month")
        << QStringLiteral("CCalendarWidget") << QStringLiteral("m_pPrevMonth") << prev;
    QTest::newRow("calendar next month") << QStringLiteral("CCalendarWidget") << QStringLiteral("m_pNextMonth") << next;
    QTest::newRow("calendar second previous month")
        << QStringLiteral("CCalendarWidget") << QStringLiteral("m_pPrevMonth_2") << prev;
    QTest::newRow("calendar previous year")
        << QStringLiteral("CCalendarWidget") << QStringLiteral("m_pPrevYear") << calendarImage("CalendarPreYear.png");
    QTest::newRow("calendar next year") << QStringLiteral("CCalendarWidget") << QStringLiteral("m_pNextYear")
                                        << calendarImage("CalendarNextYear.png");
    QTest::newRow("range begin previous")
        << QStringLiteral("CBeginEndCalendarWidget") << QStringLiteral("m_pPrevMonthBegin") << prev;
    QTest::newRow("range end previous") << QStringLiteral("CBeginEndCalendarWidget")
                                        << QStringLiteral("m_pPrevMonthEnd") << prev;
    QTest::newRow("range begin next") << QStringLiteral("CBeginEndCalendarWidget")
                                      << QStringLiteral("m_pNextMonthBegin") << next;
    QTest::newRow("range end next") << QStringLiteral("CBeginEndCalendarWidget") << QStringLiteral("m_pNextMonthEnd")
                                    << next;
    // The rules are scoped to the calendars: a button of that name
    // elsewhere gets no icon.
    QTest::newRow("outside a calendar") << QString() << QStringLiteral("m_pPrevYear") << QString();
}

void tst_Calendar::navigationIcons()
{
    QFETCH(QString, owner);
    QFETCH(QString, button);
    QFETCH(QString, icon);

    Stage stage(QSize(760, 420));
    QToolButton *b = nullptr;
    if (owner.isEmpty()) {
        b = new QToolButton;
        b->setObjectName(button);
        stage.add(b, QRect(10, 10, 24, 24));
    } else {
        QWidget *w = owner == QLatin1String("CCalendarWidget") ? static_cast<QWidget *>(new CCalendarWidget)
                                                               : new CBeginEndCalendarWidget;
        stage.add(w, QRect(10, 10, 720, 400));
        b = w->findChild<QToolButton *>(button);
    }
    QVERIFY(b);
    QVERIFY(stage.show());
    if (icon.isEmpty()) {
        QVERIFY(b->icon().isNull());
        return;
    }
    const QSize size = icon.endsWith(QLatin1String(".png")) ? QSize(8, 8) : b->iconSize();
    QCOMPARE(b->icon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             skinImage(icon, size));
    if (icon.endsWith(QLatin1String(".svg")) && b->isVisible()) {
        // The #666667 triangle shows on the white bar.
        const QImage image = stage.grab(b);
        BASELINE_EXPECT_PRESENT(image, image.rect(), QColor(0x66, 0x66, 0x67), 0.003, 16);
    }
}

void tst_Calendar::pickerGrounds()
{
    Stage stage(QSize(760, 520));
    auto *picker = stage.add(new CBeginEndCalendarWidget, QRect(10, 10, 720, 400));
    auto *withTime = stage.add(new CCalendarTimeWidget, QRect(10, 420, 300, 90));
    QVERIFY(stage.show());
    const struct
    {
        QWidget *owner;
        const char *name;
        QColor ground;
    } parts[] = {
        {picker, "m_pBeginTimeBgFrame", QColor(0xF5, 0xF5, 0xF5)},
        {picker, "m_pEndTimeBgFrame", QColor(0xF5, 0xF5, 0xF5)},
        {picker, "m_BottomWidget", QColor(0xFA, 0xFA, 0xFA)},
        {picker, "m_pBeginEndCalendarLine", QColor(0xDC, 0xDC, 0xDC)},
        {picker, "m_pBeginHeader", QColor(Qt::white)},
        {withTime, "m_pTimeBgFrame", QColor(0xF5, 0xF5, 0xF5)},
    };
    for (const auto &part : parts) {
        QWidget *w = part.owner->findChild<QWidget *>(QLatin1String(part.name));
        QVERIFY2(w, part.name);
        const QImage image = stage.grab(w);
        // A corner of it, clear of children.
        BASELINE_EXPECT_PRESENT(image, QRect(0, 0, qMin(4, image.width()), 4), part.ground, 1.0, 0);
    }
    // The pickers themselves are white.
    BASELINE_EXPECT_PRESENT(stage.grab(picker), QRect(0, 0, 4, 4), Qt::white, 1.0, 0);
}

void tst_Calendar::threeTimeEdit_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("text");

    const QColor white(Qt::white);
    QTest::newRow("normal") << int(Normal) << QColor(0xB3, 0xB3, 0xB3) << white << text333;
    QTest::newRow("hover") << int(Hover) << QColor(0x66, 0x66, 0x66) << white << text333;
    QTest::newRow("focus") << int(Focus) << QColor(0x66, 0x66, 0x66) << white << QColor(Qt::black);
    // C3TimeEdit:focus stands after C3TimeEdit:hover: focus wins.
    QTest::newRow("focus+hover") << int(Focus | Hover) << QColor(0x66, 0x66, 0x66) << white << QColor(Qt::black);
    QTest::newRow("disabled") << int(Disabled) << QColor(0xD4, 0xD4, 0xD4) << QColor(0xED, 0xED, 0xED)
                              << QColor(0xCC, 0xCC, 0xCC);
}

void tst_Calendar::threeTimeEdit()
{
    QFETCH(int, state);
    QFETCH(QColor, border);
    QFETCH(QColor, ground);
    QFETCH(QColor, text);

    Stage stage(QSize(260, 80));
    auto *edit = new C3TimeEdit;
    edit->setTime(QTime(8, 30, 0));
    stage.add(edit, QRect(10, 10, 160, -1));
    QVERIFY(stage.show());
    QVERIFY2(edit->minimumSizeHint().height() >= 32 || edit->minimumHeight() >= 32,
             qPrintable(QString::number(edit->minimumHeight())));
    // The mouse over the text, left of the stepping buttons.
    QVERIFY(enterState(stage, edit, state, QPoint(20, edit->height() / 2)));
    const QImage image = stage.grab(edit);
    const int midY = image.height() / 2;
    BASELINE_EXPECT_PRESENT(image, QRect(0, midY - 3, 1, 6), border, 1.0, 1);
    BASELINE_EXPECT_PRESENT(image, QRect(image.width() / 3, 0, 10, 1), border, 1.0, 1);
    BASELINE_EXPECT_PRESENT(image, QRect(2, midY - 3, 4, 6), ground, 1.0, 1);
    // The text starts after the 8 px padding.
    const QRect textArea(1, 3, image.width() / 2, image.height() - 6);
    BASELINE_EXPECT_INK(image, textArea, ground, text, 24);
    const int start = inkBounds(image, textArea, ground, 20).left();
    QVERIFY2(start >= 9 && start <= 12, qPrintable(QString::number(start)));
}

void tst_Calendar::stepButtons_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("ground");

    const QColor shade = over(QColor(0, 0, 0, 31)); // rgba(0, 0, 0, 0.12)
    for (bool up : {true, false}) {
        const char *name = up ? "up" : "down";
        QTest::newRow(qPrintable(QStringLiteral("%1 normal").arg(QLatin1String(name))))
            << up << int(Normal) << QColor(Qt::white);
        QTest::newRow(qPrintable(QStringLiteral("%1 hover").arg(QLatin1String(name)))) << up << int(Hover) << shade;
        // Pressed looks exactly as hover does.
        QTest::newRow(qPrintable(QStringLiteral("%1 pressed").arg(QLatin1String(name))))
            << up << int(Hover | Pressed) << shade;
        QTest::newRow(qPrintable(QStringLiteral("%1 disabled").arg(QLatin1String(name))))
            << up << int(Disabled) << QColor(0xED, 0xED, 0xED);
    }
}

void tst_Calendar::stepButtons()
{
    QFETCH(bool, up);
    QFETCH(int, state);
    QFETCH(QColor, ground);

    Stage stage(QSize(260, 80));
    auto *edit = new C3TimeEdit;
    edit->setTime(QTime(8, 30, 0));
    edit->setCurrentSection(QDateTimeEdit::MinuteSection);
    stage.add(edit);
    QVERIFY(stage.show());
    const QStyleOptionSpinBox option = spinOption(edit);
    const QRect button = edit->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                       up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, edit);
    QVERIFY(enterState(stage, edit, state, button.center()));
    const QImage image = stage.grab(edit);

    // Where the button's ground is drawn: 4 px inside the edit's 1 px
    // border at the right and at the top (up) or the bottom (down), and
    // the two faces meeting in the middle. Qt gives the button a box of its min-width, 24 px,
    // and keeps the margins inside it: the face is 20 px wide, and 12 px
    // high in this 34 px edit.
    const QRect right(image.width() / 2, 0, image.width() - image.width() / 2, image.height());
    const QRect shaded = areaOf(image, right, ground, 1);
    QCOMPARE(button.width(), 24);
    if (state & Hover) {
        QCOMPARE(shaded.size(), QSize(20, 12));
        QCOMPARE(image.width() - 1 - shaded.right(), 1 + 4);
        if (up)
            QCOMPARE(shaded.top(), 1 + 4);
        else
            QCOMPARE(image.height() - 1 - shaded.bottom(), 1 + 4);
        QVERIFY(qAbs((up ? shaded.bottom() : shaded.top()) - image.height() / 2) <= 1);
    }
    // The ground at the button's corners, clear of the arrow; the arrow
    // image in every state.
    const QRect face = up ? button.adjusted(0, 4, -4, 0) : button.adjusted(0, 0, -4, -4);
    BASELINE_EXPECT_PRESENT(image, QRect(face.topLeft() + QPoint(1, 1), QSize(3, 2)), ground, 1.0, 1);
    const QString arrow = calendarImage(up ? "up_arrow.svg" : "down_arrow.svg");
    const QString other = calendarImage(up ? "down_arrow.svg" : "up_arrow.svg");
    QCOMPARE(whichGlyph(image, face, {arrow, other}, face.size(), ground, 24), arrow);
}

BASELINE_TEST_MAIN(tst_Calendar)

#include "tst_calendar.moc"

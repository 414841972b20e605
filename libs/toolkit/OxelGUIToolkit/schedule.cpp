#include "schedule.h"

#include "buttons.h"
#include "comboboxes.h"
#include "properties.h"

#include <QButtonGroup>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace OxelGUIToolkit {

namespace {
// Ruler and scene share one scale: 24 px per hour.
const int kHourWidth = 24;
const int kDayWidth = 24 * kHourWidth;
const int kRowHeight = 20;
// Hour 0 of the ruler picture.
const int kRulerZero = 9;

// The day buttons and the caption of the selected day name a day alike.
QString dayName(int day)
{
    return QLocale().dayName(day + 1, QLocale::ShortFormat);
}

QPushButton *dayButton(int day, QWidget *parent)
{
    auto *button = new QPushButton(dayName(day), parent);
    button->setObjectName(QStringLiteral("DayBtn"));
    button->setFixedSize(48, 24);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The selected day's button is told apart by its object name only.
void markSelected(QList<QPushButton *> &buttons, int day)
{
    for (int i = 0; i < buttons.size(); ++i) {
        const QString name = i == day ? QStringLiteral("SelectedDayBtn") : QStringLiteral("DayBtn");
        if (buttons.at(i)->objectName() != name) {
            buttons.at(i)->setObjectName(name);
            repolish(buttons.at(i));
        }
    }
}

QWidget *ruler(QWidget *parent)
{
    auto *outer = new QWidget(parent);
    outer->setObjectName(QStringLiteral("pScheduleOuter"));
    // The ruler picture (44 px high, ticks and the bar below them) has its
    // hour 0 at x 9.
    outer->setFixedSize(kDayWidth + 2 * kRulerZero, 44);
    return outer;
}

// Puts the plan view under the ruler with its hour 0 (inside its 1 px
// frame) under the ruler's.
void addUnderRuler(QVBoxLayout *layout, QWidget *view)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(kRulerZero - 1);
    row->addWidget(view);
    row->addStretch();
    layout->addLayout(row);
}

CGraphicsView *createPlanView(int rows, QWidget *parent)
{
    auto *view = new CGraphicsView(parent);
    auto *scene = new QGraphicsScene(0, 0, kDayWidth, rows * kRowHeight, view);
    view->setScene(scene);
    view->setFixedSize(kDayWidth + 2, rows * kRowHeight + 2);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return view;
}
} // namespace

CGraphicsView::CGraphicsView(QWidget *parent) : QGraphicsView(parent)
{
    setRenderHint(QPainter::Antialiasing, false);
}

void CGraphicsView::setBackgroundPixmap(const QPixmap &pixmap)
{
    m_pmBackground = pixmap;
    resetCachedContent();
    viewport()->update();
}

void CGraphicsView::drawBackground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawBackground(painter, rect);
    if (m_pmBackground.isNull())
        return;
    // Tiles line up with the scene's origin wherever the view is scrolled.
    const qreal w = m_pmBackground.width();
    const qreal h = m_pmBackground.height();
    qreal ox = std::fmod(rect.x(), w);
    qreal oy = std::fmod(rect.y(), h);
    if (ox < 0)
        ox += w;
    if (oy < 0)
        oy += h;
    painter->drawTiledPixmap(rect, m_pmBackground, QPointF(ox, oy));
}

CRadioEditComb::CRadioEditComb(QWidget *parent)
    : QWidget(parent), m_pRadio(new QRadioButton(this)), m_pSpinBox(new CSpinBox(this)), m_pSuffix(new QLabel(this))
{
    setObjectName(QStringLiteral("RadioEditComb"));
    setAttribute(Qt::WA_StyledBackground);
    m_pSpinBox->setRange(1, 99);
    m_pSpinBox->setFixedWidth(72);
    connect(m_pRadio, &QRadioButton::toggled, this, [this](bool on) {
        setSelected(on);
        if (on)
            Q_EMIT selected();
    });
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(m_pRadio);
    layout->addWidget(m_pSpinBox);
    layout->addWidget(m_pSuffix);
    layout->addStretch();
}

CRadioEditComb::CRadioEditComb(const QString &text, const QString &suffix, QWidget *parent) : CRadioEditComb(parent)
{
    m_pRadio->setText(text);
    m_pSuffix->setText(suffix);
}

bool CRadioEditComb::isSelected() const
{
    return objectName() == QLatin1String("SelectRadioEditComb");
}

void CRadioEditComb::setSelected(bool selected)
{
    if (selected == isSelected())
        return;
    setObjectName(selected ? QStringLiteral("SelectRadioEditComb") : QStringLiteral("RadioEditComb"));
    m_pRadio->setChecked(selected);
    repolish(this);
}

ScheduleFrame::ScheduleFrame(QWidget *parent)
    : QFrame(parent),
      m_pDaySelect(new QFrame(this)),
      m_pScheduleOuter(ruler(this)),
      m_pShowTimeFrame(new QFrame(this)),
      m_pShowTimeLabel(new QLabel(m_pShowTimeFrame)),
      m_pLine(new QFrame(this)),
      m_pPlanView(createPlanView(7, this)),
      m_selectedDay(-1)
{
    m_pDaySelect->setObjectName(QStringLiteral("ScheduleDaySelect"));
    m_pShowTimeFrame->setObjectName(QStringLiteral("ShowTimeFrame"));
    m_pLine->setObjectName(QStringLiteral("line"));
    m_pLine->setFrameShape(QFrame::HLine);
    m_pLine->setFrameShadow(QFrame::Plain);

    auto *days = new QHBoxLayout(m_pDaySelect);
    days->setContentsMargins(2, 2, 2, 2);
    days->setSpacing(0);
    for (int day = 0; day < 7; ++day) {
        QPushButton *button = dayButton(day, m_pDaySelect);
        connect(button, &QPushButton::clicked, this, [this, day] { setSelectedDay(day); });
        m_dayButtons.append(button);
        days->addWidget(button);
    }

    auto *time = new QHBoxLayout(m_pShowTimeFrame);
    time->setContentsMargins(8, 4, 8, 4);
    time->addWidget(m_pShowTimeLabel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(m_pDaySelect, 0, Qt::AlignLeft);
    layout->addWidget(m_pScheduleOuter);
    addUnderRuler(layout, m_pPlanView);
    layout->addWidget(m_pLine);
    layout->addWidget(m_pShowTimeFrame);
    setSelectedDay(0);
}

void ScheduleFrame::setSelectedDay(int day)
{
    if (day < 0 || day > 6 || day == m_selectedDay)
        return;
    m_selectedDay = day;
    markSelected(m_dayButtons, day);
    QStringList periods;
    for (QGraphicsItem *item : m_pPlanView->scene()->items(Qt::AscendingOrder)) {
        const QRectF box = item->sceneBoundingRect();
        if (int(box.top()) / kRowHeight != day)
            continue;
        const auto hhmm = [](qreal x) {
            const int minutes = qRound(x * 60 / kHourWidth);
            return QStringLiteral("%1:%2")
                .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                .arg(minutes % 60, 2, 10, QLatin1Char('0'));
        };
        periods.append(hhmm(box.left()) + QStringLiteral(" - ") + hhmm(box.right()));
    }
    m_pShowTimeLabel->setText(dayName(day) + QStringLiteral("  ")
                              + (periods.isEmpty() ? tr("no recording") : periods.join(QStringLiteral(", "))));
    Q_EMIT selectedDayChanged(day);
}

void ScheduleFrame::addPeriod(int day, double fromHour, double toHour, const QColor &color)
{
    auto *item = m_pPlanView->scene()->addRect(
        QRectF(fromHour * kHourWidth, day * kRowHeight + 4, (toHour - fromHour) * kHourWidth, kRowHeight - 8),
        Qt::NoPen, color);
    item->setToolTip(tr("%1:00 to %2:00").arg(fromHour).arg(toHour));
    if (day == m_selectedDay) {
        m_selectedDay = -1;
        setSelectedDay(day);
    }
}

ScheduleDayPlanFrame::ScheduleDayPlanFrame(QWidget *parent)
    : QFrame(parent), m_pScheduleOuter(ruler(this)), m_selectedDay(-1)
{
    auto *days = new QHBoxLayout;
    days->setSpacing(0);
    for (int day = 0; day < 7; ++day) {
        QPushButton *button = dayButton(day, this);
        connect(button, &QPushButton::clicked, this, [this, day] { setSelectedDay(day); });
        m_dayButtons.append(button);
        days->addWidget(button);
    }
    days->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addLayout(days);
    layout->addWidget(m_pScheduleOuter);
    addUnderRuler(layout, createPlanView(1, this));
    setSelectedDay(0);
}

void ScheduleDayPlanFrame::setSelectedDay(int day)
{
    if (day < 0 || day > 6 || day == m_selectedDay)
        return;
    m_selectedDay = day;
    markSelected(m_dayButtons, day);
}

ScheduleWidget::ScheduleWidget(QWidget *parent)
    : QWidget(parent), m_pCurSelectedBtn(nullptr), m_pScheduleFrame(new ScheduleFrame(this))
{
    auto *types = new QHBoxLayout;
    types->setSpacing(8);
    types->addWidget(new QLabel(tr("Record type"), this));
    const QString names[] = {tr("Continuous"), tr("Motion"), tr("Alarm"), tr("Eraser")};
    for (const QString &name : names) {
        auto *button = new CPushButton(name, this);
        button->setObjectName(QStringLiteral("TypeBtn"));
        connect(button, &QPushButton::clicked, this, [this, name] { setCurrentType(name); });
        m_typeButtons.append(button);
        types->addWidget(button);
    }
    types->addStretch();

    auto *repeat = new QVBoxLayout;
    repeat->setSpacing(2);
    auto *group = new QButtonGroup(this);
    m_repeats.append(new CRadioEditComb(tr("Every"), tr("week(s)"), this));
    m_repeats.append(new CRadioEditComb(tr("Every"), tr("day(s)"), this));
    for (CRadioEditComb *option : m_repeats) {
        group->addButton(option->radioButton());
        repeat->addWidget(option);
    }
    m_repeats.first()->setSelected(true);

    auto *templates = new CScheduleComBoBox(this);
    templates->addItems({tr("All day"), tr("Weekdays"), tr("Weekends"), tr("Custom")});
    auto *options = new QHBoxLayout;
    options->addLayout(repeat);
    options->addStretch();
    options->addWidget(new QLabel(tr("Template"), this));
    options->addWidget(templates);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(types);
    layout->addWidget(m_pScheduleFrame);
    layout->addLayout(options);

    m_pScheduleFrame->addPeriod(0, 8, 18, QColor(0x2f, 0xb4, 0x4a));
    m_pScheduleFrame->addPeriod(1, 0, 24, QColor(0x2f, 0xb4, 0x4a));
    m_pScheduleFrame->addPeriod(2, 20, 24, QColor(0xf5, 0x25, 0x2c));
    setCurrentType(names[0]);
}

QString ScheduleWidget::currentType() const
{
    return m_pCurSelectedBtn ? m_pCurSelectedBtn->text() : QString();
}

void ScheduleWidget::setCurrentType(const QString &type)
{
    // The current type's button is told apart by its object name only.
    for (CPushButton *button : m_typeButtons) {
        const bool current = button->text() == type;
        const QString name = current ? QStringLiteral("CurSelectedBtn") : QStringLiteral("TypeBtn");
        if (current)
            m_pCurSelectedBtn = button;
        if (button->objectName() != name) {
            button->setObjectName(name);
            repolish(button);
        }
    }
}

} // namespace OxelGUIToolkit

/*
 * Provides the date and time pickers: a month grid, a calendar with navigation around it, panels
 * that add time fields, and small pop-ups for year, month, hour and minute. A table model turns a
 * year and month into 42 dates; the grid view adds a selected day, and the calendar widget keeps
 * two such views one month apart. Clicks travel upwards as signals, from view to calendar, while
 * the panels read date and time only when asked or when OK is pressed. The pop-ups share a grid
 * builder that stores each cell's index, and their handlers work from that index, not from the
 * cell's text.
 */
#include "calendar.h"

#include "buttons.h"
#include "clock.h"
#include "images_p.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace OxelGUIToolkit {

// Six weeks of one month, Monday first; days of the months around it are
// shown greyed.
class MonthModel : public QAbstractTableModel
{
public:
    // Starts at the month of the toolkit's own clock, not of QDate::currentDate().
    explicit MonthModel(QObject *parent)
        : QAbstractTableModel(parent),
          m_year(OxelGUIToolkit::currentDateTime().date().year()),
          m_month(OxelGUIToolkit::currentDateTime().date().month())
    {
    }

    int year() const { return m_year; }
    int month() const { return m_month; }
    // All 42 dates may change, so the model is reset as a whole. A reset also drops the view's
    // current cell, which CCalendarView::showMonth puts back.
    void setMonth(int year, int month)
    {
        beginResetModel();
        m_year = year;
        m_month = month;
        endResetModel();
    }

    // Finds the Monday on or before the first of the month; dayOfWeek() runs from 1 for Monday to
    // 7 for Sunday. 1 February 2024 is a Thursday (4), so the grid starts 3 days earlier, on 29
    // January.
    QDate firstShown() const
    {
        const QDate first(m_year, m_month, 1);
        return first.addDays(1 - first.dayOfWeek());
    }
    // Cells count days from firstShown(). For February 2024, row 2, column 3 is 17 days after 29
    // January, which is 15 February. An invalid index gives a null date.
    QDate dateAt(const QModelIndex &index) const
    {
        return index.isValid() ? firstShown().addDays(index.row() * 7 + index.column()) : QDate();
    }
    // The reverse of dateAt: 15 February 2024 is 17 days in, so row 2, column 3. A date before the
    // grid or 42 or more days after its start gives an invalid index.
    QModelIndex indexOf(const QDate &date) const
    {
        const qint64 days = firstShown().daysTo(date);
        return days >= 0 && days < 42 ? index(int(days / 7), int(days % 7)) : QModelIndex();
    }

    // Always six rows, which is enough for any month: at most 6 leading days plus 31 is 37 of the
    // 42 cells. A valid parent gives 0 because table cells have no children.
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 6; }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 7; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const QDate date = dateAt(index);
        switch (role) {
        case Qt::DisplayRole:
            return date.day();
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::ForegroundRole:
            // Days of the neighbouring months are grey; for the others an empty value leaves the
            // colour to the view.
            if (date.month() != m_month)
                return QColor(0xcc, 0xcc, 0xcc);
            return QVariant();
        case Qt::ToolTipRole:
            return QLocale().toString(date, QLocale::LongFormat);
        default:
            return QVariant();
        }
    }

    // Qt numbers weekdays from 1 for Monday, so section + 1 matches the Monday that firstShown()
    // puts in column 0.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return QLocale().dayName(section + 1, QLocale::ShortFormat);
        return QVariant();
    }

private:
    int m_year;
    int m_month;
};

namespace {
// Makes the arrow buttons of all the calendars and the year pop-up. The object name is what style
// sheet rules can select by; connecting the button is left to the caller.
QToolButton *navButton(const char *name, const QString &fallback, const QString &tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    // Shown until the style sheet sets the button's icon.
    button->setText(fallback);
    button->setToolTip(tip);
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(24, 24);
    button->setAutoRaise(true);
    return button;
}

QLabel *caption(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Fallback texts: the single marks step by a month, the double ones by a year, or by a page of
// years in the year pop-up.
const QString kPrev = QString(QChar(0x2039));
const QString kNext = QString(QChar(0x203a));
const QString kPrevYear = QString(QChar(0x00ab));
const QString kNextYear = QString(QChar(0x00bb));

// A grid of choices; the pop-ups and the calendar's month page use it.
QTableWidget *choiceGrid(QWidget *parent, const QStringList &texts, int columns, const QSize &cell)
{
    auto *table = new QTableWidget(parent);
    // Rounds up so that a partly filled last row still gets its place: 12 texts in 4 columns give
    // 3 rows, 24 in 6 give 4, 60 in 10 give 6.
    const int rows = (texts.size() + columns - 1) / columns;
    table->setRowCount(rows);
    table->setColumnCount(columns);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    // Cells share the table's room, so a frame that a style sheet adds
    // does not push the last column out.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setShowGrid(false);
    table->setFrameShape(QFrame::NoFrame);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Mouse moves arrive without a pressed button, so cells can react to hovering.
    table->setMouseTracking(true);
    table->setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < texts.size(); ++i) {
        auto *item = new QTableWidgetItem(texts.at(i));
        item->setTextAlignment(Qt::AlignCenter);
        // The position in the list is stored with the cell. Click handlers compute their value
        // from it, so the text can be translated or rewritten freely.
        item->setData(Qt::UserRole, i);
        table->setItem(i / columns, i % columns, item);
    }
    // The size is fixed from the cell size plus 2 pixels each way: 24 hours in 6 columns of 40 x
    // 32 give 242 x 130.
    table->setFixedSize(columns * cell.width() + 2, rows * cell.height() + 2);
    return table;
}

// Makes the cell for a list index current: index 13 in 6 columns is row 2, column 1. An index
// outside the grid changes nothing. No itemClicked results, so selecting from code does not set
// off the click handlers.
void selectChoice(QTableWidget *table, int index)
{
    const int columns = table->columnCount();
    if (index >= 0 && index < table->rowCount() * columns)
        table->setCurrentCell(index / columns, index % columns);
}

// Gives the stored list index, or -1 while no cell is current; the month pop-ups add 1 to it, the
// hour and minute ones use it as it is.
int currentChoice(const QTableWidget *table)
{
    const QTableWidgetItem *item = table->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

// Chinese clients caption a calendar "2027年" and "1月", the way their month
// choices read, where Qt's long month names would give "一月".
bool writesNumericMonths(const QLocale &locale)
{
    return locale.language() == QLocale::Chinese;
}

QString yearCaption(int year)
{
    const QLocale locale;
    return writesNumericMonths(locale) ? QStringLiteral("%1\u5E74").arg(year) : QString::number(year);
}

QString monthCaption(int month)
{
    const QLocale locale;
    return writesNumericMonths(locale) ? locale.monthName(month, QLocale::ShortFormat)
                                       : locale.monthName(month, QLocale::LongFormat);
}

// Names are read from the default locale when a grid is built. January is at index 0, so users of
// the grid add 1 to get a month number.
QStringList monthNames()
{
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names.append(QLocale().monthName(month, QLocale::ShortFormat));
    return names;
}

// Gives 0 to count - 1, padded to two digits, so 7 reads "07" and the list index equals the
// number.
QStringList numbers(int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    return texts;
}

// Also installs the layout on the pop-up, so it may be called just once for each.
QVBoxLayout *popupLayout(QFrame *popup)
{
    popup->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);
    return layout;
}
} // namespace

CCalendarView::CCalendarView(QWidget *parent) : QTableView(parent), m_pModel(new MonthModel(this))
{
    setModel(m_pModel);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setFixedHeight(32);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    // Seven columns of 40 pixels, and a 32-pixel header above six rows of 32: 280 x 224.
    setFixedSize(280, 32 + 6 * 32);
    // The selection is updated before the signal goes out, so receivers see the new date. A click
    // on a greyed day also turns the view to that day's month.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        const QDate date = dateAt(index);
        setSelectedDate(date);
        Q_EMIT activated(date);
    });
    setSelectedDate(OxelGUIToolkit::currentDateTime().date());
}

int CCalendarView::year() const
{
    return m_pModel->year();
}

int CCalendarView::month() const
{
    return m_pModel->month();
}

// Changes the month shown but not the selected day. After the model's reset the selected day
// becomes current again if it is among the 42 cells; otherwise no cell is current, while
// m_selected keeps the date for later.
void CCalendarView::showMonth(int year, int month)
{
    // Without this check, showing the same month again would reset the model for nothing.
    if (year == this->year() && month == this->month())
        return;
    m_pModel->setMonth(year, month);
    const QModelIndex selected = m_pModel->indexOf(m_selected);
    if (selected.isValid())
        setCurrentIndex(selected);
}

// An invalid date is ignored. The month has to be shown before the cell is looked up, because
// indexOf only knows dates of the current grid.
void CCalendarView::setSelectedDate(const QDate &date)
{
    if (!date.isValid())
        return;
    m_selected = date;
    showMonth(date.year(), date.month());
    setCurrentIndex(m_pModel->indexOf(date));
}

QDate CCalendarView::dateAt(const QModelIndex &index) const
{
    return m_pModel->dateAt(index);
}

// Frames and containers are passed as parents to later members, so they must be initialised before
// them. The second month is always built, even while hidden, and its view always shows the month
// after the first.
CCalendarWidget::CCalendarWidget(QWidget *parent)
    : QWidget(parent),
      m_pNavBarFrame(new QFrame(this)),
      m_pPrevYear(navButton("m_pPrevYear", kPrevYear, tr("Previous year"), m_pNavBarFrame)),
      m_pPrevMonth(navButton("m_pPrevMonth", kPrev, tr("Previous month"), m_pNavBarFrame)),
      m_pYearLabel(caption("m_pYearLabel", m_pNavBarFrame)),
      m_pMonthLabel(caption("m_pMonthLabel", m_pNavBarFrame)),
      m_pNextMonth(navButton("m_pNextMonth", kNext, tr("Next month"), m_pNavBarFrame)),
      m_pNextYear(navButton("m_pNextYear", kNextYear, tr("Next year"), m_pNavBarFrame)),
      m_pPages(new QStackedWidget(this)),
      m_pView(new CCalendarView(m_pPages)),
      m_pMonthTable(choiceGrid(m_pPages, monthNames(), 4, QSize(70, 56))),
      m_pSecondMonth(new QWidget(this)),
      m_pNavBarFrame_2(new QFrame(m_pSecondMonth)),
      m_pPrevMonth_2(navButton("m_pPrevMonth_2", kPrev, tr("Previous month"), m_pNavBarFrame_2)),
      m_pYearLabel_2(caption("m_pYearLabel_2", m_pNavBarFrame_2)),
      m_pMonthLabel_2(caption("m_pMonthLabel_2", m_pNavBarFrame_2)),
      m_pNextMonth_2(navButton("m_pNextMonth_2", kNext, tr("Next month"), m_pNavBarFrame_2)),
      m_pView_2(new CCalendarView(m_pSecondMonth))
{
    // Lets this plain QWidget subclass paint a background that a style sheet gives it.
    setAttribute(Qt::WA_StyledBackground);
    m_pNavBarFrame->setObjectName(QStringLiteral("m_pNavBarFrame"));
    m_pNavBarFrame_2->setObjectName(QStringLiteral("m_pNavBarFrame_2"));
    m_pView->setObjectName(QStringLiteral("m_pCalendarView"));
    m_pView_2->setObjectName(QStringLiteral("m_pCalendarView_2"));
    m_pMonthTable->setObjectName(QStringLiteral("tableWidget"));
    m_pMonthLabel->setCursor(Qt::PointingHandCursor);
    m_pMonthLabel->setToolTip(tr("Choose a month"));
    // A QLabel has no clicked signal, so eventFilter watches for the mouse release.
    m_pMonthLabel->installEventFilter(this);

    // The stretches on both sides keep year and month in the middle between the two groups of
    // buttons.
    const auto fillBar = [](QFrame *bar, const QList<QWidget *> &left, QLabel *year, QLabel *month,
                            const QList<QWidget *> &right) {
        bar->setFixedHeight(40);
        auto *layout = new QHBoxLayout(bar);
        layout->setContentsMargins(8, 0, 8, 0);
        layout->setSpacing(2);
        for (QWidget *w : left)
            layout->addWidget(w);
        layout->addStretch();
        layout->addWidget(year);
        layout->addWidget(month);
        layout->addStretch();
        for (QWidget *w : right)
            layout->addWidget(w);
    };
    fillBar(m_pNavBarFrame, {m_pPrevYear, m_pPrevMonth}, m_pYearLabel, m_pMonthLabel, {m_pNextMonth, m_pNextYear});
    fillBar(m_pNavBarFrame_2, {m_pPrevMonth_2}, m_pYearLabel_2, m_pMonthLabel_2, {m_pNextMonth_2});

    // The first page added to a stacked widget becomes the current one, so the calendar opens on
    // the days, not on the month choices.
    m_pPages->addWidget(m_pView);
    m_pPages->addWidget(m_pMonthTable);

    auto *second = new QVBoxLayout(m_pSecondMonth);
    second->setContentsMargins(0, 0, 0, 0);
    second->setSpacing(0);
    second->addWidget(m_pNavBarFrame_2);
    second->addWidget(m_pView_2);
    m_pSecondMonth->hide();

    auto *first = new QVBoxLayout;
    first->setSpacing(0);
    first->addWidget(m_pNavBarFrame);
    first->addWidget(m_pPages);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addLayout(first);
    layout->addWidget(m_pSecondMonth);

    // The month buttons of either bar move both views together by one month.
    connect(m_pPrevMonth, &QToolButton::clicked, this, &CCalendarWidget::showPreviousMonth);
    connect(m_pPrevMonth_2, &QToolButton::clicked, this, &CCalendarWidget::showPreviousMonth);
    connect(m_pNextMonth, &QToolButton::clicked, this, &CCalendarWidget::showNextMonth);
    connect(m_pNextMonth_2, &QToolButton::clicked, this, &CCalendarWidget::showNextMonth);
    connect(m_pPrevYear, &QToolButton::clicked, this, [this] { showMonth(year() - 1, month()); });
    connect(m_pNextYear, &QToolButton::clicked, this, [this] { showMonth(year() + 1, month()); });
    // The cell index plus 1 is the month; the year stays, and the day page comes back.
    connect(m_pMonthTable, &QTableWidget::itemClicked, this, [this](QTableWidgetItem *item) {
        showMonth(year(), item->data(Qt::UserRole).toInt() + 1);
        m_pPages->setCurrentWidget(m_pView);
    });
    // The clicked view has already selected the date itself. Passing it through setSelectedDate
    // brings the other view and the captions into line before the signal is sent on.
    for (CCalendarView *view : {m_pView, m_pView_2}) {
        connect(view, &CCalendarView::activated, this, [this](const QDate &date) {
            setSelectedDate(date);
            Q_EMIT activated(date);
        });
    }
    // Both views start at the current month; the right-hand one shows the
    // month after.
    showMonth(year(), month());
}

// The left-hand view holds the answer even when its grid does not show that day.
QDate CCalendarWidget::selectedDate() const
{
    return m_pView->selectedDate();
}

void CCalendarWidget::setSelectedDate(const QDate &date)
{
    if (!date.isValid())
        return;
    // In two-month mode a date of the right-hand month keeps both months.
    const QDate second = QDate(year(), month(), 1).addMonths(1);
    // With March and April 2024 shown, 10 April matches the right-hand month. Selecting it turns
    // the left-hand view to April, and the following showMonth turns it back to March, with the
    // date still selected.
    if (twoMonths() && date.year() == second.year() && date.month() == second.month()) {
        m_pView->setSelectedDate(date);
        showMonth(second.addMonths(-1).year(), second.addMonths(-1).month());
    } else {
        m_pView->setSelectedDate(date);
    }
    // The right-hand view keeps the month after the left-hand one; selecting
    // would move it to the date's month.
    m_pView_2->setSelectedDate(date);
    // Computed only now, because the left-hand view may have changed its month above.
    const QDate next = QDate(year(), month(), 1).addMonths(1);
    m_pView_2->showMonth(next.year(), next.month());
    // Needed here because the views were moved directly, and only showMonth and this method
    // refresh the captions.
    updateCaptions();
}

int CCalendarWidget::year() const
{
    return m_pView->year();
}

int CCalendarWidget::month() const
{
    return m_pView->month();
}

// Moves both views, then the captions, and only then emits, so receivers of monthShown read the
// new state. The month must be 1 to 12; addMonths carries the right-hand view over the year's end,
// from December 2024 to January 2025.
void CCalendarWidget::showMonth(int year, int month)
{
    m_pView->showMonth(year, month);
    const QDate next = QDate(year, month, 1).addMonths(1);
    m_pView_2->showMonth(next.year(), next.month());
    updateCaptions();
    Q_EMIT monthShown(year, month);
}

// Counting from the first of the month lets QDate handle the change of year and avoids days that
// the next month lacks.
void CCalendarWidget::showNextMonth()
{
    const QDate next = QDate(year(), month(), 1).addMonths(1);
    showMonth(next.year(), next.month());
}

void CCalendarWidget::showPreviousMonth()
{
    const QDate previous = QDate(year(), month(), 1).addMonths(-1);
    showMonth(previous.year(), previous.month());
}

// isHidden() tells whether the second month was switched off. isVisible() would also be false
// while the whole widget is not on screen yet.
bool CCalendarWidget::twoMonths() const
{
    return !m_pSecondMonth->isHidden();
}

void CCalendarWidget::setTwoMonths(bool two)
{
    m_pSecondMonth->setVisible(two);
    // The right-hand month has the forward buttons.
    m_pNextMonth->setVisible(!two);
    m_pNextYear->setVisible(!two);
}

// Meant for owners with a header of their own, as the columns of CBeginEndCalendarWidget have.
void CCalendarWidget::setNavigationBarVisible(bool visible)
{
    m_pNavBarFrame->setVisible(visible);
    m_pNavBarFrame_2->setVisible(visible);
}

// A release on the month label switches between the day page and the month choices. The shown
// month is marked first: March gives index 2, row 0, column 2. The event is consumed; everything
// else goes to QWidget.
bool CCalendarWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pMonthLabel && event->type() == QEvent::MouseButtonRelease) {
        selectChoice(m_pMonthTable, month() - 1);
        // The cast gives both branches of the conditional one pointer type, since neither of the
        // two classes converts to the other.
        m_pPages->setCurrentWidget(m_pPages->currentWidget() == m_pView ? static_cast<QWidget *>(m_pMonthTable)
                                                                        : m_pView);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Reads the months back from the views, so it has to run after both have been moved.
void CCalendarWidget::updateCaptions()
{
    m_pYearLabel->setText(yearCaption(year()));
    m_pMonthLabel->setText(monthCaption(month()));
    m_pYearLabel_2->setText(yearCaption(m_pView_2->year()));
    m_pMonthLabel_2->setText(monthCaption(m_pView_2->month()));
}

C3TimeEdit::C3TimeEdit(QWidget *parent) : QTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("HH:mm:ss"));
}

// The status is kept under the LineEditStatus property and not in a member; setStatus writes the
// same key.
ValidationStatus C3TimeEdit::status() const
{
    return validationStatus(this, DynamicProperty::LineEditStatus);
}

void C3TimeEdit::setStatus(ValidationStatus status)
{
    setValidationStatus(this, DynamicProperty::LineEditStatus, status);
}

QSize C3TimeEdit::sizeHint() const
{
    return QTimeEdit::sizeHint().expandedTo(QSize(120, 32));
}

// The column pointers start as null and are filled by buildColumn, so both columns must exist
// before setRange(), begin() or end() is called.
CBeginEndCalendarWidget::CBeginEndCalendarWidget(QWidget *parent)
    : QWidget(parent),
      m_pBeginHeader(nullptr),
      m_pEndHeader(nullptr),
      m_pBeginCaption(nullptr),
      m_pEndCaption(nullptr),
      m_pBeginCalendarWidget(nullptr),
      m_pEndCalendarWidget(nullptr),
      m_pBeginTime(nullptr),
      m_pEndTime(nullptr),
      m_pBeginEndCalendarLine(new QFrame(this)),
      m_BottomWidget(new QWidget(this))
{
    setAttribute(Qt::WA_StyledBackground);
    m_pBeginEndCalendarLine->setObjectName(QStringLiteral("m_pBeginEndCalendarLine"));
    m_pBeginEndCalendarLine->setFrameShape(QFrame::VLine);
    m_pBeginEndCalendarLine->setFixedWidth(1);
    m_BottomWidget->setObjectName(QStringLiteral("m_BottomWidget"));

    QWidget *begin = buildColumn(true);
    QWidget *end = buildColumn(false);

    auto *ok = new CCommandButton(tr("OK"), m_BottomWidget);
    auto *cancel = new CSecondaryButton(tr("Cancel"), m_BottomWidget);
    // The range is read when OK is clicked. this-> is needed because the local variables begin and
    // end hide the methods of the same name.
    connect(ok, &QPushButton::clicked, this, [this] { Q_EMIT accepted(this->begin(), this->end()); });
    connect(cancel, &QPushButton::clicked, this, &CBeginEndCalendarWidget::rejected);
    auto *bottom = new QHBoxLayout(m_BottomWidget);
    bottom->setContentsMargins(16, 8, 16, 8);
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);

    auto *columns = new QHBoxLayout;
    columns->setSpacing(0);
    columns->addWidget(begin);
    columns->addWidget(m_pBeginEndCalendarLine);
    columns->addWidget(end);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(columns);
    layout->addWidget(m_BottomWidget);

    // The range starts as the whole of today, 00:00:00 to 23:59:59. The clock is read once, so
    // both ends fall on the same day.
    const QDate today = OxelGUIToolkit::currentDateTime().date();
    setRange(QDateTime(today, QTime(0, 0)), QDateTime(today, QTime(23, 59, 59)));
}

// Builds one side: header, calendar and time row. The flag picks the title, the object names and
// the members that receive the widgets; the caller places the returned column in its layout.
QWidget *CBeginEndCalendarWidget::buildColumn(bool begin)
{
    auto *column = new QWidget(this);
    auto *header = new QWidget(column);
    header->setObjectName(begin ? QStringLiteral("m_pBeginHeader") : QStringLiteral("m_pEndHeader"));
    header->setFixedHeight(40);
    QToolButton *previous = navButton(begin ? "m_pPrevMonthBegin" : "m_pPrevMonthEnd", kPrev, tr("Previous month"),
                                      header);
    QToolButton *next = navButton(begin ? "m_pNextMonthBegin" : "m_pNextMonthEnd", kNext, tr("Next month"), header);
    auto *title = new QLabel(begin ? tr("Start") : tr("End"), header);
    auto *monthCaption = new QLabel(header);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(8, 0, 8, 0);
    headerLayout->addWidget(title);
    headerLayout->addStretch();
    headerLayout->addWidget(previous);
    headerLayout->addWidget(monthCaption);
    headerLayout->addWidget(next);

    auto *calendar = new CCalendarWidget(column);
    calendar->setObjectName(begin ? QStringLiteral("m_pBeginCalendarWidget") : QStringLiteral("m_pEndCalendarWidget"));
    // The header above has its own month buttons, so the calendar's bar would repeat them.
    calendar->setNavigationBarVisible(false);
    connect(previous, &QToolButton::clicked, calendar, &CCalendarWidget::showPreviousMonth);
    connect(next, &QToolButton::clicked, calendar, &CCalendarWidget::showNextMonth);
    // Writes year and two-digit month, so 2024 and 3 read "2024-03".
    const auto caption = [monthCaption](int year, int month) {
        monthCaption->setText(QStringLiteral("%1-%2").arg(year).arg(month, 2, 10, QLatin1Char('0')));
    };
    connect(calendar, &CCalendarWidget::monthShown, monthCaption, caption);
    // Called once by hand, because the calendar's constructor emitted monthShown before anything
    // was connected.
    caption(calendar->year(), calendar->month());

    auto *timeRow = new QWidget(column);
    timeRow->setObjectName(begin ? QStringLiteral("m_pBeginTimeBgFrame") : QStringLiteral("m_pEndTimeBgFrame"));
    auto *time = new C3TimeEdit(timeRow);
    auto *timeLayout = new QHBoxLayout(timeRow);
    timeLayout->setContentsMargins(8, 6, 8, 6);
    timeLayout->addWidget(new QLabel(tr("Time"), timeRow));
    timeLayout->addWidget(time, 1);

    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(calendar);
    layout->addWidget(timeRow);

    // These members are what begin(), end() and setRange() work on later.
    if (begin) {
        m_pBeginHeader = header;
        m_pBeginCaption = monthCaption;
        m_pBeginCalendarWidget = calendar;
        m_pBeginTime = time;
    } else {
        m_pEndHeader = header;
        m_pEndCaption = monthCaption;
        m_pEndCalendarWidget = calendar;
        m_pEndTime = time;
    }
    return column;
}

// Joins the day selected in the calendar with the time field, so it reflects the current input and
// not the last accepted range.
QDateTime CBeginEndCalendarWidget::begin() const
{
    return QDateTime(m_pBeginCalendarWidget->selectedDate(), m_pBeginTime->time());
}

QDateTime CBeginEndCalendarWidget::end() const
{
    return QDateTime(m_pEndCalendarWidget->selectedDate(), m_pEndTime->time());
}

// The calendar ignores an invalid date, so that column then keeps the day it had.
void CBeginEndCalendarWidget::setRange(const QDateTime &begin, const QDateTime &end)
{
    m_pBeginCalendarWidget->setSelectedDate(begin.date());
    m_pBeginTime->setTime(begin.time());
    m_pEndCalendarWidget->setSelectedDate(end.date());
    m_pEndTime->setTime(end.time());
}

// One calendar above a row with the time field and the OK button, which reports the joined date
// and time at the moment of the click. It starts at the toolkit's current time.
CCalendarTimeWidget::CCalendarTimeWidget(QWidget *parent)
    : QWidget(parent),
      m_pCalendar(new CCalendarWidget(this)),
      m_pTimeBgFrame(new QFrame(this)),
      m_pTime(new C3TimeEdit(m_pTimeBgFrame))
{
    setAttribute(Qt::WA_StyledBackground);
    m_pTimeBgFrame->setObjectName(QStringLiteral("m_pTimeBgFrame"));
    auto *ok = new CCommandButton(tr("OK"), m_pTimeBgFrame);
    ok->setFixedWidth(64);
    connect(ok, &QPushButton::clicked, this, [this] { Q_EMIT accepted(dateTime()); });
    auto *row = new QHBoxLayout(m_pTimeBgFrame);
    row->setContentsMargins(8, 6, 8, 6);
    row->addWidget(new QLabel(tr("Time"), m_pTimeBgFrame));
    row->addWidget(m_pTime, 1);
    row->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pCalendar);
    layout->addWidget(m_pTimeBgFrame);
    setDateTime(OxelGUIToolkit::currentDateTime());
}

QDateTime CCalendarTimeWidget::dateTime() const
{
    return QDateTime(m_pCalendar->selectedDate(), m_pTime->time());
}

// The counterpart of dateTime(): date and time go to their own widgets, and no signal of this
// class is emitted.
void CCalendarTimeWidget::setDateTime(const QDateTime &dateTime)
{
    m_pCalendar->setSelectedDate(dateTime.date());
    m_pTime->setTime(dateTime.time());
}

// The texts from numbers(12) only create the twelve cells; setYear at the end replaces them with
// years and gives m_first its real value.
CYearTimeEditPopup::CYearTimeEditPopup(QWidget *parent)
    : QFrame(parent),
      m_pRangeLabel(new QLabel(this)),
      m_pTable(choiceGrid(this, numbers(12), 4, QSize(56, 40))),
      m_year(OxelGUIToolkit::currentDateTime().date().year()),
      m_first(0)
{
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    auto *previous = navButton("m_pPrevYears", kPrevYear, tr("Earlier years"), this);
    auto *next = navButton("m_pNextYears", kNextYear, tr("Later years"), this);
    m_pRangeLabel->setAlignment(Qt::AlignCenter);
    // Turning a page moves only m_first, by the 12 years a page holds. The chosen year stays as it
    // is.
    connect(previous, &QToolButton::clicked, this, [this] {
        m_first -= 12;
        fill();
    });
    connect(next, &QToolButton::clicked, this, [this] {
        m_first += 12;
        fill();
    });
    connect(m_pTable, &QTableWidget::itemClicked, this, [this](QTableWidgetItem *item) {
        // First year of the page plus the cell index: on the page from 2016, cell 9 is 2025.
        m_year = m_first + item->data(Qt::UserRole).toInt();
        Q_EMIT yearSelected(m_year);
    });
    auto *bar = new QHBoxLayout;
    bar->addWidget(previous);
    bar->addWidget(m_pRangeLabel, 1);
    bar->addWidget(next);
    QVBoxLayout *layout = popupLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_pTable);
    setYear(m_year);
}

void CYearTimeEditPopup::setYear(int year)
{
    m_year = year;
    // Pages start at multiples of 12: for 2025 the remainder is 9, so the page runs from 2016 to
    // 2027.
    m_first = year - year % 12;
    fill();
}

// Rewrites the cell texts in place and leaves their stored indexes alone. The 4 here must match
// the column count given to choiceGrid.
void CYearTimeEditPopup::fill()
{
    for (int i = 0; i < 12; ++i)
        m_pTable->item(i / 4, i % 4)->setText(QString::number(m_first + i));
    m_pRangeLabel->setText(QStringLiteral("%1 - %2").arg(m_first).arg(m_first + 11));
    // Cleared first, so a page without the chosen year shows no selection.
    m_pTable->clearSelection();
    if (m_year >= m_first && m_year < m_first + 12)
        selectChoice(m_pTable, m_year - m_first);
}

// Twelve months in 4 columns and 3 rows. A click emits the month as 1 to 12, and the current month
// is marked at the start.
CMonthTimeEditPopup::CMonthTimeEditPopup(QWidget *parent)
    : QFrame(parent), m_pTable(choiceGrid(this, monthNames(), 4, QSize(56, 40)))
{
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    connect(m_pTable, &QTableWidget::itemClicked, this,
            [this](QTableWidgetItem *item) { Q_EMIT monthSelected(item->data(Qt::UserRole).toInt() + 1); });
    popupLayout(this)->addWidget(m_pTable);
    setMonth(OxelGUIToolkit::currentDateTime().date().month());
}

// Would be 0 with no current cell, as currentChoice then gives -1.
int CMonthTimeEditPopup::month() const
{
    return currentChoice(m_pTable) + 1;
}

// A month outside 1 to 12 falls outside the grid, and the selection stays as it was.
void CMonthTimeEditPopup::setMonth(int month)
{
    selectChoice(m_pTable, month - 1);
}

// The same choices as CMonthTimeEditPopup in 3 columns and 4 rows, which makes a narrower and
// taller grid: 194 x 146 pixels against 226 x 122.
CMonthEidtPopup::CMonthEidtPopup(QWidget *parent)
    : QFrame(parent), m_pTable(choiceGrid(this, monthNames(), 3, QSize(64, 36)))
{
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    connect(m_pTable, &QTableWidget::itemClicked, this,
            [this](QTableWidgetItem *item) { Q_EMIT monthSelected(item->data(Qt::UserRole).toInt() + 1); });
    popupLayout(this)->addWidget(m_pTable);
    setMonth(OxelGUIToolkit::currentDateTime().date().month());
}

int CMonthEidtPopup::month() const
{
    return currentChoice(m_pTable) + 1;
}

void CMonthEidtPopup::setMonth(int month)
{
    selectChoice(m_pTable, month - 1);
}

// The hours 0 to 23 equal their cell indexes, so no offset is needed here, unlike for months.
CHourTimeEditPopup::CHourTimeEditPopup(QWidget *parent)
    : QFrame(parent), m_pTable(choiceGrid(this, numbers(24), 6, QSize(40, 32)))
{
    m_pTable->setObjectName(QStringLiteral("m_pHourTable"));
    connect(m_pTable, &QTableWidget::itemClicked, this,
            [this](QTableWidgetItem *item) { Q_EMIT hourSelected(item->data(Qt::UserRole).toInt()); });
    popupLayout(this)->addWidget(m_pTable);
    setHour(OxelGUIToolkit::currentDateTime().time().hour());
}

int CHourTimeEditPopup::hour() const
{
    return currentChoice(m_pTable);
}

// 13 marks row 2, column 1; a value outside 0 to 23 changes nothing.
void CHourTimeEditPopup::setHour(int hour)
{
    selectChoice(m_pTable, hour);
}

// Ten columns make each row one tens digit: minute 37 is row 3, column 7. As with hours, the cell
// index is the value.
CMinuteTimeEditPopup::CMinuteTimeEditPopup(QWidget *parent)
    : QFrame(parent), m_pTable(choiceGrid(this, numbers(60), 10, QSize(32, 28)))
{
    m_pTable->setObjectName(QStringLiteral("m_pMinuteTable"));
    connect(m_pTable, &QTableWidget::itemClicked, this,
            [this](QTableWidgetItem *item) { Q_EMIT minuteSelected(item->data(Qt::UserRole).toInt()); });
    popupLayout(this)->addWidget(m_pTable);
    setMinute(OxelGUIToolkit::currentDateTime().time().minute());
}

int CMinuteTimeEditPopup::minute() const
{
    return currentChoice(m_pTable);
}

// Moves the mark without emitting minuteSelected, which comes only from a click.
void CMinuteTimeEditPopup::setMinute(int minute)
{
    selectChoice(m_pTable, minute);
}

} // namespace OxelGUIToolkit

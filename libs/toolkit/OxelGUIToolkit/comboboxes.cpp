/*
 * Sets up the toolkit's combo boxes, spin boxes and date and time fields with their list views,
 * starting values and size hints, which share one minimum height. CYearMonthDayEdit differs most
 * from its base: it is a combo box with a single item holding the formatted date, and it opens a
 * calendar in place of the list. A pick in the calendar goes through setDate, which updates the
 * text and emits dateChanged, and then closes the pop-up.
 */
#include "comboboxes.h"

#include "calendar.h"
#include "clock.h"
#include "itemviews.h"

#include <QEvent>
#include <QFrame>
#include <QStylePainter>
#include <QVBoxLayout>

namespace OxelGUIToolkit {

namespace {
QSize inputHint(const QSize &hint, int width)
{
    // Only ever enlarges: with a width of 200, a hint of 90 x 24 becomes 200 x 32, while 260 x 36
    // stays.
    return hint.expandedTo(QSize(width, 32));
}
} // namespace

CComboBox::CComboBox(QWidget *parent) : QComboBox(parent)
{
    setView(new CListView);
    setMaxVisibleItems(8);
}

QSize CComboBox::sizeHint() const
{
    return inputHint(QComboBox::sizeHint(), 200);
}

CPathComboBox::CPathComboBox(QWidget *parent) : QComboBox(parent)
{
    setView(new CListView);
    setEditable(true);
    setInsertPolicy(QComboBox::InsertAtTop);
    setMaxCount(10);
}

void CPathComboBox::setPath(const QString &path)
{
    // The match is exact and case-sensitive, so paths differing only in case become separate
    // entries. A known path is selected where it stands, not moved to the top.
    const int known = findText(path);
    if (known >= 0) {
        setCurrentIndex(known);
        return;
    }
    // With ten entries already held, inserting at the top drops the last one, because of the
    // maximum count set in the constructor.
    insertItem(0, path);
    setCurrentIndex(0);
}

QSize CPathComboBox::sizeHint() const
{
    return inputHint(QComboBox::sizeHint(), 280);
}

CStatusPathComboBox::CStatusPathComboBox(QWidget *parent) : CPathComboBox(parent) { }

ValidationStatus CStatusPathComboBox::status() const
{
    // No member holds the status; this must read the same property key that setStatus writes.
    return validationStatus(this, DynamicProperty::PathComboBoxStatus);
}

void CStatusPathComboBox::setStatus(ValidationStatus status)
{
    setValidationStatus(this, DynamicProperty::PathComboBoxStatus, status);
}

CScheduleComBoBox::CScheduleComBoBox(QWidget *parent) : CComboBox(parent) { }

C3ListView::C3ListView(QWidget *parent) : QListView(parent)
{
    // Lets the view measure one row and reuse its size, so rows must all be equally tall.
    setUniformItemSizes(true);
}

C3ComboBox::C3ComboBox(QWidget *parent) : QComboBox(parent)
{
    setView(new C3ListView);
}

QSize C3ComboBox::sizeHint() const
{
    return inputHint(QComboBox::sizeHint(), 200);
}

C3PathComboBox::C3PathComboBox(QWidget *parent) : QComboBox(parent)
{
    setView(new C3ListView);
    setEditable(true);
    setInsertPolicy(QComboBox::InsertAtTop);
    setMaxCount(10);
}

QSize C3PathComboBox::sizeHint() const
{
    return inputHint(QComboBox::sizeHint(), 280);
}

CYearMonthDayEdit::CYearMonthDayEdit(QWidget *parent)
    : QComboBox(parent), m_format(QStringLiteral("yyyy-MM-dd")), m_pPopup(nullptr), m_pCalendar(nullptr)
{
    // The one item must exist before setDate runs, as setDate writes its text into item 0.
    addItem(QString());
    setDate(OxelGUIToolkit::currentDateTime().date());
}

// The pop-up is a child of this field and the calendar a child of the pop-up, so Qt deletes both.
CYearMonthDayEdit::~CYearMonthDayEdit() = default;

void CYearMonthDayEdit::setDate(const QDate &date)
{
    // An invalid or unchanged date leaves the field as it is and emits nothing, so a slot that
    // sets the same date again cannot loop.
    if (!date.isValid() || date == m_date)
        return;
    m_date = date;
    setItemText(0, date.toString(m_format));
    if (m_pCalendar)
        m_pCalendar->setSelectedDate(date);
    // Emitted last, so a slot that calls date() already gets the new value.
    Q_EMIT dateChanged(date);
}

void CYearMonthDayEdit::setDisplayFormat(const QString &format)
{
    // Changes only the text: the date stays and dateChanged is not emitted.
    m_format = format;
    setItemText(0, m_date.toString(m_format));
}

void CYearMonthDayEdit::showPopup()
{
    // The pop-up is a calendar, built when first asked for.
    if (!m_pPopup) {
        m_pPopup = new QFrame(this, Qt::Popup);
        m_pPopup->setFrameShape(QFrame::StyledPanel);
        m_pPopup->installEventFilter(this);
        m_pCalendar = new CCalendarWidget(m_pPopup);
        auto *layout = new QVBoxLayout(m_pPopup);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->addWidget(m_pCalendar);
        // Picking the date already shown still closes the pop-up, though setDate returns early.
        connect(m_pCalendar, &CCalendarWidget::activated, this, [this](const QDate &date) {
            setDate(date);
            hidePopup();
        });
    }
    // Repeated at each opening, since a date set before the calendar was built has not reached it.
    m_pCalendar->setSelectedDate(m_date);
    m_pPopup->adjustSize();
    // The pop-up is a window of its own, so the field's lower left corner is converted to screen
    // coordinates.
    m_pPopup->move(mapToGlobal(QPoint(0, height())));
    m_pPopup->show();
}

void CYearMonthDayEdit::hidePopup()
{
    // The pop-up is null until the first showPopup, and hiding may be asked for earlier.
    if (m_pPopup)
        m_pPopup->hide();
    QComboBox::hidePopup();
}

bool CYearMonthDayEdit::isPopupVisible() const
{
    return m_pPopup && m_pPopup->isVisible();
}

bool CYearMonthDayEdit::eventFilter(QObject *watched, QEvent *event)
{
    // The calendar also closes by itself (a click outside it): the field
    // follows whenever it shows or hides.
    if (watched == m_pPopup && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        update();
    return QComboBox::eventFilter(watched, event);
}

void CYearMonthDayEdit::paintEvent(QPaintEvent *)
{
    // As QComboBox paints, but open while the calendar is shown: Qt marks
    // a combo box open only while its own list is, and :on follows that.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (isPopupVisible())
        option.state |= QStyle::State_On;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

QSize CYearMonthDayEdit::sizeHint() const
{
    return inputHint(QComboBox::sizeHint(), 200);
}

// The clock is read once, at construction; the field does not follow it afterwards.
CDateTimeEdit::CDateTimeEdit(QWidget *parent) : QDateTimeEdit(OxelGUIToolkit::currentDateTime(), parent)
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    setCalendarPopup(true);
}

QSize CDateTimeEdit::sizeHint() const
{
    return inputHint(QDateTimeEdit::sizeHint(), 200);
}

CSpinBox::CSpinBox(QWidget *parent) : QSpinBox(parent) { }

ValidationStatus CSpinBox::status() const
{
    return validationStatus(this, DynamicProperty::LineEditStatus);
}

void CSpinBox::setStatus(ValidationStatus status)
{
    setValidationStatus(this, DynamicProperty::LineEditStatus, status);
}

QSize CSpinBox::sizeHint() const
{
    return inputHint(QSpinBox::sizeHint(), 120);
}

CDoubleSpinBox::CDoubleSpinBox(QWidget *parent) : QDoubleSpinBox(parent) { }

QSize CDoubleSpinBox::sizeHint() const
{
    return inputHint(QDoubleSpinBox::sizeHint(), 120);
}

CDateEdit::CDateEdit(QWidget *parent) : QDateEdit(OxelGUIToolkit::currentDateTime().date(), parent)
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
}

QSize CDateEdit::sizeHint() const
{
    return inputHint(QDateEdit::sizeHint(), 140);
}

// Unlike the date fields, this does not read the toolkit's clock and starts at QTimeEdit's
// default, midnight.
CTimeEdit::CTimeEdit(QWidget *parent) : QTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("HH:mm:ss"));
}

QSize CTimeEdit::sizeHint() const
{
    return inputHint(QTimeEdit::sizeHint(), 120);
}

} // namespace OxelGUIToolkit

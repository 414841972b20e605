#ifndef OXELGUITOOLKIT_CALENDAR_H
#define OXELGUITOOLKIT_CALENDAR_H

#include "properties.h"

#include <QDateTime>
#include <QFrame>
#include <QTableView>
#include <QTimeEdit>

class QLabel;
class QStackedWidget;
class QTableWidget;
class QToolButton;

namespace OxelGUIToolkit {

class MonthModel;

// The day grid of a month: six weeks of seven days, the days its items.
class CCalendarView : public QTableView
{
    Q_OBJECT
public:
    explicit CCalendarView(QWidget *parent = nullptr);

    int year() const;
    int month() const;
    void showMonth(int year, int month);
    QDate selectedDate() const { return m_selected; }
    void setSelectedDate(const QDate &date);
    QDate dateAt(const QModelIndex &index) const;

Q_SIGNALS:
    void activated(const QDate &date);

private:
    MonthModel *m_pModel;
    QDate m_selected;
};

// A month calendar with a navigation bar; optionally two months side by side.
class CCalendarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CCalendarWidget(QWidget *parent = nullptr);

    QDate selectedDate() const;
    void setSelectedDate(const QDate &date);
    int year() const;
    int month() const;
    void showMonth(int year, int month);
    void showNextMonth();
    void showPreviousMonth();

    bool twoMonths() const;
    void setTwoMonths(bool two);
    void setNavigationBarVisible(bool visible);
    CCalendarView *view() const { return m_pView; }

Q_SIGNALS:
    void activated(const QDate &date);
    void monthShown(int year, int month);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateCaptions();

    QFrame *m_pNavBarFrame;
    QToolButton *m_pPrevYear;
    QToolButton *m_pPrevMonth;
    QLabel *m_pYearLabel;
    QLabel *m_pMonthLabel;
    QToolButton *m_pNextMonth;
    QToolButton *m_pNextYear;
    QStackedWidget *m_pPages;
    CCalendarView *m_pView;
    QTableWidget *m_pMonthTable;
    QWidget *m_pSecondMonth;
    QFrame *m_pNavBarFrame_2;
    QToolButton *m_pPrevMonth_2;
    QLabel *m_pYearLabel_2;
    QLabel *m_pMonthLabel_2;
    QToolButton *m_pNextMonth_2;
    CCalendarView *m_pView_2;
};

// A time edit of the newer forms, 32 px high; shows a validation status.
class C3TimeEdit : public QTimeEdit
{
    Q_OBJECT
public:
    explicit C3TimeEdit(QWidget *parent = nullptr);

    ValidationStatus status() const;
    void setStatus(ValidationStatus status);
    QSize sizeHint() const override;
};

// Picks a time range: a begin and an end calendar, each with a time.
class CBeginEndCalendarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CBeginEndCalendarWidget(QWidget *parent = nullptr);

    QDateTime begin() const;
    QDateTime end() const;
    void setRange(const QDateTime &begin, const QDateTime &end);

Q_SIGNALS:
    void accepted(const QDateTime &begin, const QDateTime &end);
    void rejected();

private:
    QWidget *buildColumn(bool begin);

    QWidget *m_pBeginHeader;
    QWidget *m_pEndHeader;
    QLabel *m_pBeginCaption;
    QLabel *m_pEndCaption;
    CCalendarWidget *m_pBeginCalendarWidget;
    CCalendarWidget *m_pEndCalendarWidget;
    C3TimeEdit *m_pBeginTime;
    C3TimeEdit *m_pEndTime;
    QFrame *m_pBeginEndCalendarLine;
    QWidget *m_BottomWidget;
};

// A calendar with a time row under it.
class CCalendarTimeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CCalendarTimeWidget(QWidget *parent = nullptr);

    QDateTime dateTime() const;
    void setDateTime(const QDateTime &dateTime);

Q_SIGNALS:
    void accepted(const QDateTime &dateTime);

private:
    CCalendarWidget *m_pCalendar;
    QFrame *m_pTimeBgFrame;
    C3TimeEdit *m_pTime;
};

// Pop-up grid of twelve years around the shown one.
class CYearTimeEditPopup : public QFrame
{
    Q_OBJECT
public:
    explicit CYearTimeEditPopup(QWidget *parent = nullptr);

    int year() const { return m_year; }
    void setYear(int year);

Q_SIGNALS:
    void yearSelected(int year);

private:
    void fill();

    QLabel *m_pRangeLabel;
    QTableWidget *m_pTable;
    int m_year;
    int m_first;
};

// Pop-up grid of the twelve months, for the time edits.
class CMonthTimeEditPopup : public QFrame
{
    Q_OBJECT
public:
    explicit CMonthTimeEditPopup(QWidget *parent = nullptr);

    int month() const;
    void setMonth(int month);

Q_SIGNALS:
    void monthSelected(int month);

private:
    QTableWidget *m_pTable;
};

// Pop-up grid of the twelve months of the month edit (a month field without
// a day). A class of its own: its selection is framed, not coloured.
class CMonthEidtPopup : public QFrame
{
    Q_OBJECT
public:
    explicit CMonthEidtPopup(QWidget *parent = nullptr);

    int month() const;
    void setMonth(int month);

Q_SIGNALS:
    void monthSelected(int month);

private:
    QTableWidget *m_pTable;
};

// Pop-up grid of the 24 hours.
class CHourTimeEditPopup : public QFrame
{
    Q_OBJECT
public:
    explicit CHourTimeEditPopup(QWidget *parent = nullptr);

    int hour() const;
    void setHour(int hour);

Q_SIGNALS:
    void hourSelected(int hour);

private:
    QTableWidget *m_pTable;
};

// Pop-up grid of the 60 minutes.
class CMinuteTimeEditPopup : public QFrame
{
    Q_OBJECT
public:
    explicit CMinuteTimeEditPopup(QWidget *parent = nullptr);

    int minute() const;
    void setMinute(int minute);

Q_SIGNALS:
    void minuteSelected(int minute);

private:
    QTableWidget *m_pTable;
};

} // namespace OxelGUIToolkit

#endif

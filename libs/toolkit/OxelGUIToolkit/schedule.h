#ifndef OXELGUITOOLKIT_SCHEDULE_H
#define OXELGUITOOLKIT_SCHEDULE_H

#include <QFrame>
#include <QGraphicsView>
#include <QPixmap>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace OxelGUIToolkit {

class CPushButton;
class CSpinBox;

// A graphics view that paints a picture behind its scene; the schedule
// gets its 24-hour grid this way.
class CGraphicsView : public QGraphicsView
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pmBackground READ backgroundPixmap WRITE setBackgroundPixmap)

public:
    explicit CGraphicsView(QWidget *parent = nullptr);

    QPixmap backgroundPixmap() const { return m_pmBackground; }
    void setBackgroundPixmap(const QPixmap &pixmap);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    QPixmap m_pmBackground;
};

// A radio button with a value beside it ("every N days"). The selected one
// is marked by its object name, as the schedule's rules expect.
class CRadioEditComb : public QWidget
{
    Q_OBJECT
public:
    explicit CRadioEditComb(QWidget *parent = nullptr);
    CRadioEditComb(const QString &text, const QString &suffix, QWidget *parent = nullptr);

    QRadioButton *radioButton() const { return m_pRadio; }
    CSpinBox *spinBox() const { return m_pSpinBox; }
    bool isSelected() const;
    void setSelected(bool selected);

Q_SIGNALS:
    void selected();

private:
    QRadioButton *m_pRadio;
    CSpinBox *m_pSpinBox;
    QLabel *m_pSuffix;
};

// The week plan of a recording schedule: day buttons, a 24-hour ruler and a
// plan bar per day drawn in a graphics view.
class ScheduleFrame : public QFrame
{
    Q_OBJECT
public:
    explicit ScheduleFrame(QWidget *parent = nullptr);

    int selectedDay() const { return m_selectedDay; } // 0 Monday .. 6 Sunday
    void setSelectedDay(int day);
    // Adds a recorded period (hours from 0 to 24) to one day of the plan.
    void addPeriod(int day, double fromHour, double toHour, const QColor &color);
    CGraphicsView *planView() const { return m_pPlanView; }

Q_SIGNALS:
    void selectedDayChanged(int day);

private:
    QFrame *m_pDaySelect;
    QList<QPushButton *> m_dayButtons;
    QWidget *m_pScheduleOuter;
    QFrame *m_pShowTimeFrame;
    QLabel *m_pShowTimeLabel;
    QFrame *m_pLine;
    CGraphicsView *m_pPlanView;
    int m_selectedDay;
};

// The plan of one day in rows of periods, under a 24-hour ruler.
class ScheduleDayPlanFrame : public QFrame
{
    Q_OBJECT
public:
    explicit ScheduleDayPlanFrame(QWidget *parent = nullptr);

    int selectedDay() const { return m_selectedDay; }
    void setSelectedDay(int day);

private:
    QWidget *m_pScheduleOuter;
    QList<QPushButton *> m_dayButtons;
    int m_selectedDay;
};

// The schedule editor: record types to paint with, the week plan and the
// repeat options.
class ScheduleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ScheduleWidget(QWidget *parent = nullptr);

    QString currentType() const;
    void setCurrentType(const QString &type);
    ScheduleFrame *scheduleFrame() const { return m_pScheduleFrame; }

private:
    CPushButton *m_pCurSelectedBtn;
    QList<CPushButton *> m_typeButtons;
    ScheduleFrame *m_pScheduleFrame;
    QList<CRadioEditComb *> m_repeats;
};

} // namespace OxelGUIToolkit

#endif

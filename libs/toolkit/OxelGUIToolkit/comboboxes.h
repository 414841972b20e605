#ifndef OXELGUITOOLKIT_COMBOBOXES_H
#define OXELGUITOOLKIT_COMBOBOXES_H

#include "properties.h"

#include <QComboBox>
#include <QDate>
#include <QDateTimeEdit>
#include <QListView>
#include <QSpinBox>

class QFrame;

namespace OxelGUIToolkit {

class CCalendarWidget;

// The drop-down list of the toolkit; its pop-up is a CListView.
class CComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CComboBox(QWidget *parent = nullptr);
    QSize sizeHint() const override;
};

// An editable combo box of folder paths; its button shows an ellipsis and
// lists the recent paths.
class CPathComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CPathComboBox(QWidget *parent = nullptr);

    QString path() const { return currentText(); }
    void setPath(const QString &path);
    QSize sizeHint() const override;
};

// A path combo box that shows whether its path is valid.
class CStatusPathComboBox : public CPathComboBox
{
    Q_OBJECT
public:
    explicit CStatusPathComboBox(QWidget *parent = nullptr);

    ValidationStatus status() const;
    void setStatus(ValidationStatus status);
};

// The recording schedule template chooser; a combo box with its own glyph.
class CScheduleComBoBox : public CComboBox
{
    Q_OBJECT
public:
    explicit CScheduleComBoBox(QWidget *parent = nullptr);
};

// The list of the C3 combo boxes; rows keep their weight when hovered.
class C3ListView : public QListView
{
    Q_OBJECT
public:
    explicit C3ListView(QWidget *parent = nullptr);
};

// Combo box of the newer forms; its glyph is the drop-down's own image, so
// it does not derive from CComboBox (that would draw a second glyph).
class C3ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit C3ComboBox(QWidget *parent = nullptr);
    QSize sizeHint() const override;
};

// Path combo box of the newer forms; not a CPathComboBox for the same reason.
class C3PathComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit C3PathComboBox(QWidget *parent = nullptr);
    QSize sizeHint() const override;
};

// A date field that opens a month calendar like a combo box opens its list.
class CYearMonthDayEdit : public QComboBox
{
    Q_OBJECT
public:
    explicit CYearMonthDayEdit(QWidget *parent = nullptr);
    ~CYearMonthDayEdit() override;

    QDate date() const { return m_date; }
    void setDate(const QDate &date);
    QString displayFormat() const { return m_format; }
    void setDisplayFormat(const QString &format);

    void showPopup() override;
    void hidePopup() override;
    bool isPopupVisible() const;
    QSize sizeHint() const override;

Q_SIGNALS:
    void dateChanged(const QDate &date);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QDate m_date;
    QString m_format;
    QFrame *m_pPopup;
    CCalendarWidget *m_pCalendar;
};

// Date and time field with a calendar pop-up.
class CDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit CDateTimeEdit(QWidget *parent = nullptr);
    QSize sizeHint() const override;
};

class CSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit CSpinBox(QWidget *parent = nullptr);

    ValidationStatus status() const;
    void setStatus(ValidationStatus status);
    QSize sizeHint() const override;
};

class CDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit CDoubleSpinBox(QWidget *parent = nullptr);
    QSize sizeHint() const override;
};

class CDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit CDateEdit(QWidget *parent = nullptr);
    QSize sizeHint() const override;
};

class CTimeEdit : public QTimeEdit
{
    Q_OBJECT
public:
    explicit CTimeEdit(QWidget *parent = nullptr);
    QSize sizeHint() const override;
};

} // namespace OxelGUIToolkit

#endif

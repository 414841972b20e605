#ifndef OXELGUITOOLKIT_MENUS_H
#define OXELGUITOOLKIT_MENUS_H

#include <QLabel>
#include <QMenu>
#include <QMenuBar>

class QPushButton;
class QWidgetAction;

namespace OxelGUIToolkit {

class CMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CMenu(QWidget *parent = nullptr);
    explicit CMenu(const QString &title, QWidget *parent = nullptr);

    // Sub-menus are CMenu too, children of this menu.
    CMenu *addSubMenu(const QString &title);
};

class CMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    explicit CMenuBar(QWidget *parent = nullptr);
};

// A menu whose items are check-box options (filters, column sets). Qt's
// actions are not widgets, so the options are drawn as this menu's items:
// each option's check box is the ::item sub-control of this widget, in the
// option's state (:checked or :unchecked, :hover under the mouse).
class CAction : public QMenu
{
    Q_OBJECT
public:
    explicit CAction(QWidget *parent = nullptr);
    explicit CAction(const QString &title, QWidget *parent = nullptr);

    QAction *addOption(const QString &text, bool checked = false);
    QStringList checkedOptions() const;

    // Where an option's check box is drawn; empty for other actions.
    QRect checkBoxRect(const QAction *option) const;

Q_SIGNALS:
    void optionToggled(const QString &text, bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A menu row of text with an icon button at its right (a menu item that
// can be removed or configured in place).
class CRightIconActionRow : public QWidget
{
    Q_OBJECT
public:
    explicit CRightIconActionRow(QWidget *parent = nullptr);
    CRightIconActionRow(const QString &text, const QIcon &icon, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    void setIcon(const QIcon &icon);
    QPushButton *iconButton() const { return m_pBtnIcon; }

    // Puts a new row into a menu as one of its items.
    static QWidgetAction *addTo(QMenu *menu, const QString &text, const QIcon &icon);

Q_SIGNALS:
    void clicked();
    void iconClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_pTextLabel;
    QPushButton *m_pBtnIcon;
};

// Status text in a tip-like frame (status bars, video window overlays).
class CToolLabelForStatus : public QLabel
{
    Q_OBJECT
public:
    explicit CToolLabelForStatus(QWidget *parent = nullptr);
    explicit CToolLabelForStatus(const QString &text, QWidget *parent = nullptr);
};

// A warning in a tip-like frame (red text).
class CToolLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CToolLabel(QWidget *parent = nullptr);
    explicit CToolLabel(const QString &text, QWidget *parent = nullptr);
};

// A hint in a tip-like frame on white.
class CToolLabelNormal : public QLabel
{
    Q_OBJECT
public:
    explicit CToolLabelNormal(QWidget *parent = nullptr);
    explicit CToolLabelNormal(const QString &text, QWidget *parent = nullptr);
};

} // namespace OxelGUIToolkit

#endif

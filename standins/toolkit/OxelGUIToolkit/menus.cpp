/*
 * Builds menus, a menu bar, a menu of checkable options, a menu row with an icon button at its
 * right, and plain labels. State lives in the Qt objects themselves: options are read back from
 * their actions, and a row's text from its label. A row joins a menu through addTo(), which turns
 * a click on it into a trigger of the wrapping action.
 */
#include "menus.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidgetAction>

namespace OxelGUIToolkit {

CMenu::CMenu(QWidget *parent)
    : QMenu(parent)
{
}

CMenu::CMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
}

CMenu *CMenu::addSubMenu(const QString &title)
{
    // The parent makes this menu own the submenu; addMenu() alone takes no ownership.
    auto *menu = new CMenu(title, this);
    addMenu(menu);
    return menu;
}

CMenuBar::CMenuBar(QWidget *parent)
    : QMenuBar(parent)
{
    // A native menu bar is drawn by the platform, out of reach of Qt style sheets.
    setNativeMenuBar(false);
}

CAction::CAction(QWidget *parent)
    : QMenu(parent)
{
}

CAction::CAction(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
}

QAction *CAction::addOption(const QString &text, bool checked)
{
    QAction *action = addAction(text);
    action->setCheckable(true);
    action->setChecked(checked);
    // Connected after setChecked(), so the initial state emits no optionToggled(). The lambda
    // keeps its own copy of the text: renaming the action later changes what checkedOptions()
    // returns, but not what the signal carries.
    connect(action, &QAction::toggled, this, [this, text](bool on) {
        Q_EMIT optionToggled(text, on);
    });
    return action;
}

QStringList CAction::checkedOptions() const
{
    QStringList options;
    for (QAction *action : actions()) {
        if (action->isCheckable() && action->isChecked())
            options.append(action->text());
    }
    return options;
}

CRightIconActionRow::CRightIconActionRow(QWidget *parent)
    : QWidget(parent)
    , m_pTextLabel(new QLabel(this))
    , m_pBtnIcon(new QPushButton(this))
{
    // The menu rules find the row by this object name.
    setObjectName(QStringLiteral("CActionwithRightIcon"));
    // Without this attribute a QWidget subclass doesn't paint a style sheet background by itself.
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_Hover);
    m_pTextLabel->setObjectName(QStringLiteral("m_pTextLabel"));
    m_pBtnIcon->setObjectName(QStringLiteral("m_pBtnIcon"));
    m_pBtnIcon->setFixedSize(24, 24);
    m_pBtnIcon->setIconSize(QSize(16, 16));
    m_pBtnIcon->setFocusPolicy(Qt::NoFocus);
    connect(m_pBtnIcon, &QPushButton::clicked, this, &CRightIconActionRow::iconClicked);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 2, 10, 2);
    layout->addWidget(m_pTextLabel, 1);
    layout->addWidget(m_pBtnIcon);
    // Of the 32 px height, the margins take 2 + 2, leaving 28 for the 24 px button.
    setMinimumSize(180, 32);
}

CRightIconActionRow::CRightIconActionRow(const QString &text, const QIcon &icon, QWidget *parent)
    : CRightIconActionRow(parent)
{
    setText(text);
    setIcon(icon);
}

QString CRightIconActionRow::text() const
{
    return m_pTextLabel->text();
}

void CRightIconActionRow::setText(const QString &text)
{
    m_pTextLabel->setText(text);
}

void CRightIconActionRow::setIcon(const QIcon &icon)
{
    m_pBtnIcon->setIcon(icon);
}

QWidgetAction *CRightIconActionRow::addTo(QMenu *menu, const QString &text, const QIcon &icon)
{
    auto *action = new QWidgetAction(menu);
    auto *row = new CRightIconActionRow(text, icon, menu);
    // The action takes ownership of the row here, although the row was created with the menu as
    // parent.
    action->setDefaultWidget(row);
    connect(row, &CRightIconActionRow::clicked, action, &QAction::trigger);
    menu->addAction(action);
    return action;
}

void CRightIconActionRow::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the row emits nothing, so dragging off it cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}

CToolLabelForStatus::CToolLabelForStatus(QWidget *parent)
    : QLabel(parent)
{
}

CToolLabelForStatus::CToolLabelForStatus(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

CToolLabel::CToolLabel(QWidget *parent)
    : QLabel(parent)
{
}

CToolLabel::CToolLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

CToolLabelNormal::CToolLabelNormal(QWidget *parent)
    : QLabel(parent)
{
}

CToolLabelNormal::CToolLabelNormal(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

} // namespace OxelGUIToolkit

#include "menus.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QWidgetAction>

namespace OxelGUIToolkit {

CMenu::CMenu(QWidget *parent) : QMenu(parent) { }

CMenu::CMenu(const QString &title, QWidget *parent) : QMenu(title, parent) { }

CMenu *CMenu::addSubMenu(const QString &title)
{
    auto *menu = new CMenu(title, this);
    addMenu(menu);
    return menu;
}

CMenuBar::CMenuBar(QWidget *parent) : QMenuBar(parent)
{
    setNativeMenuBar(false);
}

CAction::CAction(QWidget *parent) : QMenu(parent) { }

CAction::CAction(const QString &title, QWidget *parent) : QMenu(title, parent) { }

QAction *CAction::addOption(const QString &text, bool checked)
{
    QAction *action = addAction(text);
    action->setCheckable(true);
    action->setChecked(checked);
    connect(action, &QAction::toggled, this, [this, text](bool on) { Q_EMIT optionToggled(text, on); });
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

QRect CAction::checkBoxRect(const QAction *option) const
{
    if (!option || !option->isCheckable() || option->isSeparator())
        return QRect();
    const QRect row = actionGeometry(const_cast<QAction *>(option));
    if (row.isEmpty())
        return QRect();
    // The check boxes are 16 px pictures at the start of the row, before
    // the text.
    QRect box(0, 0, 16, 16);
    box.moveCenter(QPoint(row.left() + 12, row.center().y()));
    return QStyle::visualRect(layoutDirection(), row, box);
}

void CAction::paintEvent(QPaintEvent *event)
{
    // Painted as QMenu paints a short list (no scroll arrows, no tear-off),
    // except that an option's row shows no check mark of Qt's: its check
    // box is drawn as this widget's item.
    QPainter painter(this);
    QStyleOptionMenuItem panel;
    panel.initFrom(this);
    panel.state = QStyle::State_None;
    panel.checkType = QStyleOptionMenuItem::NotCheckable;
    panel.maxIconWidth = 0;
    panel.tabWidth = 0;
    style()->drawPrimitive(QStyle::PE_PanelMenu, &panel, &painter, this);
    panel.menuItemType = QStyleOptionMenuItem::EmptyArea;
    panel.menuRect = rect();
    style()->drawControl(QStyle::CE_MenuEmptyArea, &panel, &painter, this);

    // Unskinned, the style's own check box stands in for the picture.
    const bool styleSheet = style()->inherits("QStyleSheetStyle");
    for (QAction *action : actions()) {
        const QRect row = actionGeometry(action);
        if (!action->isVisible() || row.isEmpty() || !event->rect().intersects(row))
            continue;
        QStyleOptionMenuItem item;
        initStyleOption(&item, action);
        item.rect = row;
        const QStyleOptionMenuItem::CheckType checkType = item.checkType;
        item.checkType = QStyleOptionMenuItem::NotCheckable;
        item.checked = false;
        painter.save();
        painter.setClipRect(row);
        style()->drawControl(QStyle::CE_MenuItem, &item, &painter, this);
        painter.restore();
        if (checkType == QStyleOptionMenuItem::NotCheckable)
            continue;

        QStyleOptionViewItem box;
        box.initFrom(this);
        box.rect = checkBoxRect(action);
        box.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
        if (!action->isEnabled())
            box.state &= ~QStyle::State_Enabled;
        if (action == activeAction() && underMouse())
            box.state |= QStyle::State_MouseOver;
        box.state |= action->isChecked() ? QStyle::State_On : QStyle::State_Off;
        if (styleSheet) {
            style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &box, &painter, this);
        } else {
            QStyleOptionButton native;
            native.QStyleOption::operator=(box);
            style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &native, &painter, this);
        }
    }

    const int frameWidth = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    if (frameWidth > 0) {
        QStyleOptionFrame frame;
        frame.rect = rect();
        frame.palette = palette();
        frame.state = QStyle::State_None;
        frame.lineWidth = frameWidth;
        frame.midLineWidth = 0;
        style()->drawPrimitive(QStyle::PE_FrameMenu, &frame, &painter, this);
    }
}

CRightIconActionRow::CRightIconActionRow(QWidget *parent)
    : QWidget(parent), m_pTextLabel(new QLabel(this)), m_pBtnIcon(new QPushButton(this))
{
    // The menu rules find the row by this object name.
    setObjectName(QStringLiteral("CActionwithRightIcon"));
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
    action->setDefaultWidget(row);
    connect(row, &CRightIconActionRow::clicked, action, &QAction::trigger);
    menu->addAction(action);
    return action;
}

void CRightIconActionRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}

CToolLabelForStatus::CToolLabelForStatus(QWidget *parent) : QLabel(parent) { }

CToolLabelForStatus::CToolLabelForStatus(const QString &text, QWidget *parent) : QLabel(text, parent) { }

CToolLabel::CToolLabel(QWidget *parent) : QLabel(parent) { }

CToolLabel::CToolLabel(const QString &text, QWidget *parent) : QLabel(text, parent) { }

CToolLabelNormal::CToolLabelNormal(QWidget *parent) : QLabel(parent) { }

CToolLabelNormal::CToolLabelNormal(const QString &text, QWidget *parent) : QLabel(text, parent) { }

} // namespace OxelGUIToolkit

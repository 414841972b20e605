#include "tabs.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStyleOptionToolBox>
#include <QVBoxLayout>

namespace OxelGUIToolkit {

namespace {
const int kTabHeight = 36;
const int kArrowWidth = 32;
const int kCloseSize = 16;

// Without pictures (no skin loaded) the strip keeps the host's dark look.
const QColor kStripColor(0x2a, 0x2b, 0x2f);
const QColor kSelectedColor(0x7c, 0x25, 0x25);
} // namespace

CTabView::CTabView(QWidget *parent)
    : QWidget(parent),
      m_tabTextColor(0xcc, 0xcc, 0xcc),
      m_current(-1),
      m_hoverClose(-1),
      m_hoverArrow(false),
      m_arrowDown(false)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int CTabView::addTab(const QString &text)
{
    m_tabs.append(text);
    if (m_current < 0)
        setCurrentIndex(0);
    update();
    return m_tabs.size() - 1;
}

void CTabView::removeTab(int index)
{
    if (index < 0 || index >= m_tabs.size())
        return;
    m_tabs.removeAt(index);
    if (m_current >= m_tabs.size() || index < m_current)
        setCurrentIndex(qMin(m_current - (index < m_current ? 1 : 0), m_tabs.size() - 1));
    update();
}

void CTabView::setCurrentIndex(int index)
{
    if (index < -1 || index >= m_tabs.size() || index == m_current)
        return;
    m_current = index;
    update();
    Q_EMIT currentChanged(index);
}

void CTabView::setPicture(Picture which, const QPixmap &pixmap)
{
    m_pictures[which] = pixmap;
    update();
}

void CTabView::setTabTextColor(const QColor &color)
{
    m_tabTextColor = color;
    update();
}

// Geometry is worked out left to right and mirrored right to left: the
// first tab at the leading edge, the arrow at the trailing one.
QRect CTabView::logicalTabRect(int index) const
{
    int x = 0;
    for (int i = 0; i < m_tabs.size(); ++i) {
        const int width = qBound(120, fontMetrics().boundingRect(m_tabs.at(i)).width() + 48, 200);
        if (i == index)
            return QRect(x, 0, width, height());
        x += width;
    }
    return QRect();
}

QRect CTabView::tabRect(int index) const
{
    return QStyle::visualRect(layoutDirection(), rect(), logicalTabRect(index));
}

QRect CTabView::closeRect(int index) const
{
    const QRect tab = logicalTabRect(index);
    if (tab.isNull())
        return QRect();
    return QStyle::visualRect(
        layoutDirection(), rect(),
        QRect(tab.right() - 8 - kCloseSize, tab.center().y() - kCloseSize / 2 + 1, kCloseSize, kCloseSize));
}

QRect CTabView::arrowRect() const
{
    return QStyle::visualRect(layoutDirection(), rect(), QRect(width() - kArrowWidth, 0, kArrowWidth, height()));
}

QSize CTabView::sizeHint() const
{
    const QRect last = logicalTabRect(m_tabs.size() - 1);
    return QSize(qMax(320, last.right() + 1 + kArrowWidth), kTabHeight);
}

void CTabView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap &background = m_pictures[Background];
    if (!background.isNull())
        painter.drawTiledPixmap(rect(), background);
    else
        painter.fillRect(rect(), kStripColor);

    const int textRight = kCloseSize + 12;
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const int arrowEdge = width() - kArrowWidth;
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (logicalTabRect(i).left() >= arrowEdge)
            break;
        const QRect tab = tabRect(i);
        const bool selected = i == m_current;
        const QPixmap &face = m_pictures[selected ? Selected : Unselected];
        if (!face.isNull())
            painter.drawPixmap(tab, face);
        else if (selected)
            painter.fillRect(tab, kSelectedColor);

        // Dividers stand between idle tabs only.
        if (!selected && i + 1 != m_current && i + 1 < m_tabs.size()) {
            const QPixmap &line = m_pictures[TabLine];
            if (!line.isNull()) {
                painter.drawPixmap((rightToLeft ? tab.left() : tab.right()) - line.width() / 2,
                                   tab.center().y() - line.height() / 2, line);
            } else {
                QColor color = m_tabTextColor;
                color.setAlphaF(0.3);
                painter.fillRect(QRect(rightToLeft ? tab.left() : tab.right(), tab.center().y() - 8, 1, 16), color);
            }
        }

        painter.setPen(m_tabTextColor);
        const QRect textRect = rightToLeft ? tab.adjusted(textRight, 0, -12, 0) : tab.adjusted(12, 0, -textRight, 0);
        painter.drawText(textRect,
                         Qt::AlignVCenter | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute,
                         fontMetrics().elidedText(m_tabs.at(i), Qt::ElideRight, textRect.width()));

        const QRect close = closeRect(i);
        const QPixmap &cross = m_pictures[i == m_hoverClose ? CloseHover : Close];
        if (!cross.isNull()) {
            painter.drawPixmap(close, cross);
        } else {
            painter.setPen(QPen(m_tabTextColor, i == m_hoverClose ? 2 : 1));
            const QRect glyph = close.adjusted(4, 4, -4, -4);
            painter.drawLine(glyph.topLeft(), glyph.bottomRight());
            painter.drawLine(glyph.topRight(), glyph.bottomLeft());
        }
    }

    const QRect arrow = arrowRect();
    const QPixmap &arrowFace = m_pictures[m_arrowDown ? SelectedArrow : m_hoverArrow ? HoverArrow : UnselectedArrow];
    if (!arrowFace.isNull()) {
        painter.drawPixmap(arrow, arrowFace);
    } else {
        painter.fillRect(arrow, m_hoverArrow ? kSelectedColor : kStripColor.darker(130));
        const QPoint c = arrow.center();
        const QPointF triangle[3] = {QPointF(c.x() - 4, c.y() - 2), QPointF(c.x() + 4, c.y() - 2),
                                     QPointF(c.x(), c.y() + 3)};
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_tabTextColor);
        painter.drawPolygon(triangle, 3);
    }
}

void CTabView::mouseMoveEvent(QMouseEvent *event)
{
    int hoverClose = -1;
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (closeRect(i).contains(event->pos()))
            hoverClose = i;
    }
    const bool hoverArrow = arrowRect().contains(event->pos());
    if (hoverClose != m_hoverClose || hoverArrow != m_hoverArrow) {
        m_hoverClose = hoverClose;
        m_hoverArrow = hoverArrow;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void CTabView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    if (arrowRect().contains(event->pos())) {
        m_arrowDown = true;
        update();
        return;
    }
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (closeRect(i).contains(event->pos())) {
            Q_EMIT tabCloseRequested(i);
            return;
        }
        if (tabRect(i).contains(event->pos())) {
            setCurrentIndex(i);
            return;
        }
    }
}

void CTabView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_arrowDown)
        return QWidget::mouseReleaseEvent(event);
    m_arrowDown = false;
    update();
    if (!arrowRect().contains(event->pos()))
        return;
    Q_EMIT arrowClicked();
    QMenu menu(this);
    for (int i = 0; i < m_tabs.size(); ++i) {
        QAction *action = menu.addAction(m_tabs.at(i));
        action->setCheckable(true);
        action->setChecked(i == m_current);
        connect(action, &QAction::triggered, this, [this, i] { setCurrentIndex(i); });
    }
    menu.exec(mapToGlobal(arrowRect().bottomLeft()));
}

void CTabView::leaveEvent(QEvent *event)
{
    m_hoverClose = -1;
    m_hoverArrow = false;
    update();
    QWidget::leaveEvent(event);
}

CTabWidget::CTabWidget(QWidget *parent) : QTabWidget(parent)
{
    setTabBar(new CTabBar(this));
    setDocumentMode(false);
}

CTabBar::CTabBar(QWidget *parent) : QTabBar(parent)
{
    setExpanding(false);
    setElideMode(Qt::ElideRight);
}

CToolBox::CToolBox(QWidget *parent) : QToolBox(parent) { }

CToolBoxButton::CToolBoxButton(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

QWidget *CToolBoxButton::toolBox() const
{
    // Qt's tool box buttons draw themselves with their tool box as the
    // widget, which is how its ::tab rules reach them; this button does
    // the same. Outside a tool box it is its own widget.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<CCustomToolBox *>(w) || qobject_cast<QToolBox *>(w))
            return w;
    }
    return const_cast<CToolBoxButton *>(this);
}

QStyleOptionToolBox CToolBoxButton::styleOption() const
{
    QStyleOptionToolBox option;
    option.initFrom(this);
    option.rect = rect();
    option.text = text();
    option.icon = icon();
    if (isChecked())
        option.state |= QStyle::State_Selected;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    return option;
}

QSize CToolBoxButton::sizeHint() const
{
    // The style lays the label out in the tab's contents, which keep room
    // at the right for the tab's shape, and pads it there: 4 px before the
    // text (and its icon), 8 px after it.
    QStyleOptionToolBox option = styleOption();
    option.rect = QRect(0, 0, 1000, 40);
    const QRect contents = style()->subElementRect(QStyle::SE_ToolBoxTabContents, &option, toolBox());
    const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
    int label = text.width() + 12;
    if (!icon().isNull())
        label += style()->pixelMetric(QStyle::PM_SmallIconSize, &option, toolBox()) + 10;
    const int height = qMax(32, text.height() + 16);
    int width = option.rect.width() - contents.width() + label;
    // Outside a tool box no rule draws the tab: the base style's shape
    // slants down from (height + 17) px before the right edge, over the
    // label unless that is clear of it.
    if (toolBox() == this)
        width = qMax(width, label + height + 17);
    return QSize(width, height);
}

QSize CToolBoxButton::minimumSizeHint() const
{
    return QSize(64, sizeHint().height());
}

void CToolBoxButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QStyleOptionToolBox option = styleOption();
    style()->drawControl(QStyle::CE_ToolBoxTab, &option, &painter, toolBox());
}

CCustomToolBox::CCustomToolBox(QWidget *parent) : QWidget(parent), m_pLayout(new QVBoxLayout(this))
{
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(1);
    m_pLayout->addStretch();
}

int CCustomToolBox::addItem(QWidget *page, const QString &text)
{
    auto *button = new CToolBoxButton(this);
    button->setText(text);
    button->setChecked(true);
    auto *area = new QScrollArea(this);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(page);
    const int index = m_buttons.size();
    m_buttons.append(button);
    m_pages.append(area);
    m_pLayout->insertWidget(m_pLayout->count() - 1, button);
    m_pLayout->insertWidget(m_pLayout->count() - 1, area, 1);
    connect(button, &QAbstractButton::toggled, area, &QWidget::setVisible);
    return index;
}

bool CCustomToolBox::isItemExpanded(int index) const
{
    return index >= 0 && index < m_buttons.size() && m_buttons.at(index)->isChecked();
}

void CCustomToolBox::setItemExpanded(int index, bool expanded)
{
    if (index >= 0 && index < m_buttons.size())
        m_buttons.at(index)->setChecked(expanded);
}

CLabel::CLabel(QWidget *parent) : QLabel(parent) { }

CLabel::CLabel(const QString &text, QWidget *parent) : QLabel(text, parent) { }

void CLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

CBubbleTip::CBubbleTip(QWidget *parent)
    : QFrame(parent), m_pLabelTip(new QLabel(this)), m_pKnowLabel(new CLabel(tr("Got it"), this))
{
    m_pLabelTip->setObjectName(QStringLiteral("m_pLabelTip"));
    m_pKnowLabel->setObjectName(QStringLiteral("m_pKnowLabel"));
    m_pLabelTip->setWordWrap(true);
    m_pKnowLabel->setCursor(Qt::PointingHandCursor);
    setFrameShape(QFrame::StyledPanel);
    connect(m_pKnowLabel, &CLabel::clicked, this, [this] {
        hide();
        Q_EMIT acknowledged();
    });
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(16);
    layout->addWidget(m_pLabelTip, 1);
    layout->addWidget(m_pKnowLabel, 0, Qt::AlignBottom);
    setMaximumWidth(360);
}

void CBubbleTip::setText(const QString &text)
{
    m_pLabelTip->setText(text);
}

QString CBubbleTip::text() const
{
    return m_pLabelTip->text();
}

} // namespace OxelGUIToolkit

/*
 * Builds the scroll area, progress bar, scroll bars and two-row tool bar mostly in their
 * constructors, with child widgets owned through Qt's parent links. The scroll area creates its
 * own pair of slim bars, and each slim bar keeps one context menu for its whole life, whose
 * actions act on the bar through the usual slider calls. The tool bar sends a click on any added
 * tool out through one signal that carries the tool's name. Its extend button and its second row
 * are kept in step by one setter, whether the change comes from a click or from code.
 */
#include "bars.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QStyle>
#include <QMenu>
#include <QToolButton>

namespace OxelGUIToolkit {

// Both bars are replaced with the toolkit's own; QScrollArea takes ownership of them and deletes
// the ones it had.
CScrollArea::CScrollArea(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The inner widget follows the viewport's size, so bars appear only when its minimum size no
    // longer fits.
    setWidgetResizable(true);
    setVerticalScrollBar(new CScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new CScrollBar(Qt::Horizontal, this));
}

CProgressBar::CProgressBar(QWidget *parent) : QProgressBar(parent)
{
    setAlignment(Qt::AlignCenter);
    setMinimumHeight(20);
}

CScrollBar::CScrollBar(QWidget *parent) : CScrollBar(Qt::Vertical, parent) { }

CScrollBar::CScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent), m_pContextMenu(new QMenu(this)), m_menuPosition(0)
{
    // Qt's own menu is built on demand and run modally; the toolkit keeps
    // one, with the same entries.
    const bool horizontal = orientation == Qt::Horizontal;
    // The action runs after the context menu event has returned, so it reads the value that
    // contextMenuEvent stored.
    m_pContextMenu->addAction(tr("Scroll here"), this, [this] { setValue(m_menuPosition); });
    m_pContextMenu->addSeparator();
    m_pContextMenu->addAction(horizontal ? tr("Left edge") : tr("Top"), this,
                              [this] { triggerAction(SliderToMinimum); });
    m_pContextMenu->addAction(horizontal ? tr("Right edge") : tr("Bottom"), this,
                              [this] { triggerAction(SliderToMaximum); });
    m_pContextMenu->addSeparator();
    m_pContextMenu->addAction(horizontal ? tr("Page left") : tr("Page up"), this,
                              [this] { triggerAction(SliderPageStepSub); });
    m_pContextMenu->addAction(horizontal ? tr("Page right") : tr("Page down"), this,
                              [this] { triggerAction(SliderPageStepAdd); });
    m_pContextMenu->addSeparator();
    m_pContextMenu->addAction(horizontal ? tr("Scroll left") : tr("Scroll up"), this,
                              [this] { triggerAction(SliderSingleStepSub); });
    m_pContextMenu->addAction(horizontal ? tr("Scroll right") : tr("Scroll down"), this,
                              [this] { triggerAction(SliderSingleStepAdd); });
}

// Turns the click point into a scroll value before showing the menu. On a vertical bar 200 pixels
// high with range 0 to 100, a click at y = 50 stores 25. The whole widget length counts as the
// track.
void CScrollBar::contextMenuEvent(QContextMenuEvent *event)
{
    const int length = orientation() == Qt::Horizontal ? width() : height();
    const int at = orientation() == Qt::Horizontal ? event->pos().x() : event->pos().y();
    // The span is kept at 1 or more, so a bar without any length still gives a usable value.
    m_menuPosition = QStyle::sliderValueFromPosition(minimum(), maximum(), at, qMax(1, length), invertedAppearance());
    // popup() returns at once, unlike exec(), which is why the position lives in a member and not
    // in a local variable.
    m_pContextMenu->popup(event->globalPos());
    event->accept();
}

CComplexHorScrollBar::CComplexHorScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent) { }

CComplexVerScrollBar::CComplexVerScrollBar(QWidget *parent) : QScrollBar(Qt::Vertical, parent) { }

// The extend button takes m_pFrameToolBtns as its parent, so that frame has to be initialised
// first.
CPlayWndToolBar::CPlayWndToolBar(QWidget *parent)
    : QWidget(parent),
      m_pFrameToolBtns(new QFrame(this)),
      m_pBtnExtend(new QToolButton(m_pFrameToolBtns)),
      m_pFrameExtend(new QFrame(this))
{
    m_pFrameToolBtns->setObjectName(QStringLiteral("m_pFrameToolBtns"));
    m_pBtnExtend->setObjectName(QStringLiteral("m_pBtnExtend"));
    m_pFrameExtend->setObjectName(QStringLiteral("m_pFrameExtend"));
    m_pBtnExtend->setToolTip(tr("More tools"));
    m_pBtnExtend->setCheckable(true);
    m_pBtnExtend->setFixedSize(24, 24);
    // A click reaches setExtended through toggled, the same path that a call from code ends in.
    connect(m_pBtnExtend, &QToolButton::toggled, this, &CPlayWndToolBar::setExtended);

    auto *tools = new QHBoxLayout(m_pFrameToolBtns);
    tools->setContentsMargins(4, 2, 4, 2);
    tools->setSpacing(2);
    // The stretch comes before the extend button, which keeps that button at the right edge;
    // addTool counts on these two being the last items.
    tools->addStretch();
    tools->addWidget(m_pBtnExtend);

    auto *extended = new QHBoxLayout(m_pFrameExtend);
    extended->setContentsMargins(4, 2, 4, 2);
    extended->setSpacing(2);
    extended->addStretch();
    // Hidden explicitly to match the unchecked extend button.
    m_pFrameExtend->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pFrameToolBtns);
    layout->addWidget(m_pFrameExtend);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QToolButton *CPlayWndToolBar::createTool(const QString &name, const QIcon &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(name);
    button->setIcon(icon);
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(24, 24);
    button->setFocusPolicy(Qt::NoFocus);
    // The name is captured by value, so the signal can still carry it after the caller's string is
    // gone.
    connect(button, &QToolButton::clicked, this, [this, name] { Q_EMIT toolTriggered(name); });
    return button;
}

QToolButton *CPlayWndToolBar::addTool(const QString &name, const QIcon &icon)
{
    QToolButton *button = createTool(name, icon, m_pFrameToolBtns);
    auto *layout = static_cast<QHBoxLayout *>(m_pFrameToolBtns->layout());
    // count() - 2 is the index of the stretch. With only stretch and extend button the first tool
    // goes to 0; the second sees a count of 3 and goes to 1, so tools stay in the order added.
    layout->insertWidget(layout->count() - 2, button);
    return button;
}

QToolButton *CPlayWndToolBar::addExtendedTool(const QString &name, const QIcon &icon)
{
    QToolButton *button = createTool(name, icon, m_pFrameExtend);
    auto *layout = static_cast<QHBoxLayout *>(m_pFrameExtend->layout());
    // Appended after the leading stretch, so these tools gather at the right, in the order added.
    layout->addWidget(button);
    return button;
}

bool CPlayWndToolBar::isExtended() const
{
    return m_pBtnExtend->isChecked();
}

// When the state changes, setChecked emits toggled, which calls this method again; the inner call
// finds the button already set, emits nothing more, and the recursion ends there.
void CPlayWndToolBar::setExtended(bool extended)
{
    m_pBtnExtend->setChecked(extended);
    m_pFrameExtend->setVisible(extended);
}

} // namespace OxelGUIToolkit

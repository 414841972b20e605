#include "statestage.h"

#include <OxelGUIToolkit/catalogue.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest/QTest>

namespace {

const int kMargin = 8;
// Points of the stage itself, next to no widget: the pointer rests here
// between states, so that moving it onto a widget enters that widget. Qt
// drops a move to where the pointer already is, and the resting point of a
// new stage is where the last one's was, so the pointer comes to rest from
// a point beside it.
const QPoint kRestingPoint(1, 1);
const QPoint kBesideRestingPoint(2, 2);
// Outside every screen, so the stage never shows on a real display.
const QPoint kStagePosition(-20000, -20000);

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QString className(const WidgetEntry &entry)
{
    return QLatin1String(entry.className);
}

// A fresh widget of the entry at its gallery size, in the state's set-up.
QWidget *createWidget(const WidgetEntry &entry, const WidgetState &state, QWidget *parent)
{
    QWidget *widget = entry.create(parent);
    if (!widget)
        return nullptr;
    const QSize size = displaySize(entry);
    if (size.width() > 0 || size.height() > 0)
        widget->setMinimumSize(size.expandedTo(widget->minimumSize()));
    // Right to left, Qt's menu bar hint counts its mirrored items from the
    // wrong edge and is too narrow for them: take the hint left to right.
    if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
        if (bar->isRightToLeft()) {
            const bool own = bar->testAttribute(Qt::WA_SetLayoutDirection);
            bar->setLayoutDirection(Qt::LeftToRight);
            const int width = bar->sizeHint().width();
            if (own)
                bar->setLayoutDirection(Qt::RightToLeft);
            else
                bar->unsetLayoutDirection();
            bar->setMinimumWidth(qMax(bar->minimumWidth(), width));
        }
    }
    if (state.prepare)
        state.prepare(widget);
    return widget;
}

bool holdDown(QWidget *part)
{
    auto *button = qobject_cast<QAbstractButton *>(part);
    if (button)
        button->setDown(true);
    return button;
}

// Where keyboard focus goes when a part is focused: the part, unless it
// takes no focus itself (a composite), then its first child that does.
QWidget *focusTarget(QWidget *part)
{
    if (part->focusPolicy() != Qt::NoFocus || part->focusProxy())
        return part;
    for (QWidget *child : part->findChildren<QWidget *>()) {
        if ((child->focusPolicy() & Qt::TabFocus) && child->isVisibleTo(part))
            return child;
    }
    return part;
}

// Pop-up windows that belong to the widget and are not open yet would
// flash on a real screen when opened; they are rendered all the same.
void keepPopupsOffScreen(QWidget *widget)
{
    for (QWidget *child : widget->findChildren<QWidget *>()) {
        if (child->isWindow() && !child->isVisible())
            child->setAttribute(Qt::WA_DontShowOnScreen);
    }
}

// The anchor's picture with the pop-up's drawn at `popupPos` (anchor
// coordinates), on a canvas that holds both.
QPixmap composeWithPopup(const QPixmap &anchor, const QPixmap &popup, const QPoint &popupPos)
{
    const qreal ratio = anchor.devicePixelRatio();
    const QRect anchorRect(QPoint(0, 0), anchor.size() / ratio);
    const QRect popupRect(popupPos, popup.size() / popup.devicePixelRatio());
    const QRect bounds = anchorRect.united(popupRect);
    QPixmap canvas(bounds.size() * ratio);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawPixmap(anchorRect.topLeft() - bounds.topLeft(), anchor);
    painter.drawPixmap(popupRect.topLeft() - bounds.topLeft(), popup);
    return canvas;
}

// Releasing a held button clicks it, and a click may open a menu or dialog
// with its own event loop (exec()). While the guard lives, whatever pop-up
// or modal window comes up is closed again at once, so no snapshot ever
// waits for a person.
class ModalGuard
{
public:
    ModalGuard()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        m_timer.start(0);
    }

private:
    QTimer m_timer;
};

} // namespace

StateStage::StateStage()
    : m_stage(new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)),
      m_layout(new QVBoxLayout(m_stage))
{
    m_stage->setObjectName(QStringLiteral("galleryStateStage"));
    m_stage->setWindowTitle(QStringLiteral("State stage"));
    m_stage->setAttribute(Qt::WA_ShowWithoutActivating);
    m_layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
}

StateStage::~StateStage()
{
    delete m_stage;
}

bool StateStage::isLive(const WidgetState &state)
{
    return state.interaction == Interaction::None && !state.partOnly;
}

QWidget *StateStage::createLive(const WidgetEntry &entry, const WidgetState &state, QWidget *parent, QString *error)
{
    QWidget *widget = createWidget(entry, state, parent);
    if (!widget) {
        *error = QStringLiteral("The catalogue made no %1.").arg(className(entry));
        return nullptr;
    }
    QWidget *part = state.part ? state.part(widget) : widget;
    if (!part) {
        *error = QStringLiteral("%1 has no part for the state \"%2\".").arg(className(entry), state.name);
        delete widget;
        return nullptr;
    }
    if (state.holdDown && !holdDown(part)) {
        *error = QStringLiteral("The part of %1 for the state \"%2\" is no button.").arg(className(entry), state.name);
        delete widget;
        return nullptr;
    }
    return widget;
}

void StateStage::show()
{
    if (!m_stage->isVisible()) {
        m_previousActive = QApplication::activeWindow();
        m_stage->move(kStagePosition);
        m_stage->show();
    }
    settle();
}

void StateStage::finish()
{
    if (!m_stage->isVisible())
        return;
    m_stage->hide();
    if (m_previousActive)
        QApplication::setActiveWindow(m_previousActive);
    settle();
}

void StateStage::movePointer(const QPoint &stagePos)
{
    QTest::mouseMove(m_stage->windowHandle(), stagePos);
}

void StateStage::restPointer()
{
    movePointer(kBesideRestingPoint);
    movePointer(kRestingPoint);
}

void StateStage::pressPointer(const QPoint &stagePos, bool press)
{
    if (press)
        QTest::mousePress(m_stage->windowHandle(), Qt::LeftButton, Qt::NoModifier, stagePos);
    else
        QTest::mouseRelease(m_stage->windowHandle(), Qt::LeftButton, Qt::NoModifier, stagePos);
}

QPixmap StateStage::snapshot(const WidgetEntry &entry, const WidgetState &state, QString *error)
{
    QWidget *widget = createWidget(entry, state, m_stage);
    if (!widget) {
        *error = QStringLiteral("The catalogue made no %1.").arg(className(entry));
        return QPixmap();
    }
    m_layout->addWidget(widget);
    widget->show();
    show();
    // Showing the stage may hand focus to the widget; only the focus state
    // may show it, so the stage itself holds focus otherwise.
    m_stage->setFocus(Qt::OtherFocusReason);
    if (state.settleMs > 0)
        QTest::qWait(state.settleMs);

    QPixmap result;
    QString problem;
    QWidget *part = state.part ? state.part(widget) : widget;
    if (!part) {
        problem = QStringLiteral("%1 has no part for the state \"%2\".").arg(className(entry), state.name);
    } else if (!part->isVisible()) {
        problem = QStringLiteral("The part of %1 for the state \"%2\" is hidden.").arg(className(entry), state.name);
    } else {
        const QPoint local = state.point ? state.point(part) : part->rect().center();
        const QPoint at = part->mapTo(m_stage, local);
        // Some widgets (menus) take the first move inside them for the
        // pointer arriving, not moving; a second, one pixel on, counts.
        const QPoint approach = part->mapTo(m_stage, local + QPoint(local.x() > 0 ? -1 : 1, 0));
        QWidget *focused = nullptr;
        OpenedPopup opened;
        switch (state.interaction) {
        case Interaction::None:
            // After the stage took focus: losing focus releases a button.
            if (state.holdDown && !holdDown(part))
                problem = QStringLiteral("The part of %1 for the state \"%2\" is no button.")
                              .arg(className(entry), state.name);
            break;
        case Interaction::Hover:
        case Interaction::Press:
            restPointer();
            movePointer(approach);
            movePointer(at);
            if (state.interaction == Interaction::Press)
                pressPointer(at, true);
            break;
        case Interaction::Focus:
            QApplication::setActiveWindow(m_stage);
            focused = focusTarget(part);
            // Not a tab reason: line edits would select all their text.
            focused->setFocus(Qt::OtherFocusReason);
            break;
        case Interaction::Popup:
            if (state.part) {
                restPointer();
                movePointer(approach);
                movePointer(at);
            }
            keepPopupsOffScreen(widget);
            if (state.openPopup)
                opened = state.openPopup(widget);
            break;
        }
        settle();

        if (!problem.isEmpty()) {
            // The part could not be brought into the state.
        } else if (state.interaction == Interaction::Focus && !focused->hasFocus()) {
            problem = QStringLiteral("%1 did not take keyboard focus.").arg(className(entry));
        } else if (state.interaction == Interaction::Popup && !opened.popup) {
            problem = QStringLiteral("%1 opened no pop-up for the state \"%2\".").arg(className(entry), state.name);
        } else {
            QWidget *anchor = state.partOnly ? part : widget;
            result = anchor->grab();
            if (opened.popup) {
                const QPoint popupPos = opened.offset - anchor->mapTo(widget, QPoint(0, 0));
                result = composeWithPopup(result, opened.popup->grab(), popupPos);
            }
        }

        // Undo what was done, so nothing leaks into the next state.
        const ModalGuard guard;
        if (state.interaction == Interaction::Press)
            pressPointer(at, false);
        if (opened.popup)
            opened.popup->hide();
        if (focused)
            focused->clearFocus();
        if (state.interaction != Interaction::None && state.interaction != Interaction::Focus)
            restPointer();
        settle();
    }

    m_layout->removeWidget(widget);
    delete widget;
    settle();
    if (!problem.isEmpty())
        *error = problem;
    return result;
}

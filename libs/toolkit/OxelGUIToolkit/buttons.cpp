/*
 * Sets the defaults that tell the toolkit's buttons apart: size hints, focus, icon layout, cursor
 * and repeat timing. Clicks and painting stay with Qt's button classes. The three form buttons
 * share one helper for their smallest hint, so they line up when placed side by side.
 */
#include "buttons.h"

namespace OxelGUIToolkit {

namespace {
// Form buttons are at least 80 x 32 unless a layout fixes their size.
QSize formButtonHint(const QSize &hint)
{
    // Width and height grow separately: a 60 x 24 hint becomes 80 x 32, and 120 x 30 becomes 120 x
    // 32.
    return hint.expandedTo(QSize(80, 32));
}
} // namespace

CPushButton::CPushButton(QWidget *parent) : QPushButton(parent) { }

CPushButton::CPushButton(const QString &text, QWidget *parent) : QPushButton(text, parent) { }

QSize CPushButton::sizeHint() const
{
    return formButtonHint(QPushButton::sizeHint());
}

CCommandButton::CCommandButton(QWidget *parent) : QPushButton(parent)
{
    // In a dialog, Enter presses the default button.
    setDefault(true);
}

CCommandButton::CCommandButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setDefault(true);
}

QSize CCommandButton::sizeHint() const
{
    return formButtonHint(QPushButton::sizeHint());
}

CSecondaryButton::CSecondaryButton(QWidget *parent) : QPushButton(parent) { }

CSecondaryButton::CSecondaryButton(const QString &text, QWidget *parent) : QPushButton(text, parent) { }

QSize CSecondaryButton::sizeHint() const
{
    return formButtonHint(QPushButton::sizeHint());
}

CIconToolButton::CIconToolButton(QWidget *parent) : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(16, 16));
    setMinimumHeight(28);
}

// Delegates first, so style, icon size and height are set in one place.
CIconToolButton::CIconToolButton(const QIcon &icon, const QString &text, QWidget *parent) : CIconToolButton(parent)
{
    setIcon(icon);
    setText(text);
}

CToolPushButton::CToolPushButton(QWidget *parent) : QPushButton(parent) { }

CToolPushButton::CToolPushButton(const QString &text, QWidget *parent) : QPushButton(text, parent) { }

QSize CToolPushButton::sizeHint() const
{
    // Narrower minimum than the form buttons, same height.
    return QPushButton::sizeHint().expandedTo(QSize(64, 32));
}

CHyperlinkButton::CHyperlinkButton(QWidget *parent) : QPushButton(parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
}

CHyperlinkButton::CHyperlinkButton(const QString &text, QWidget *parent) : CHyperlinkButton(parent)
{
    setText(text);
}

// With repetition on, a held button repeats first after 400 ms and then every 100 ms.
CDelayButton::CDelayButton(QWidget *parent) : QPushButton(parent)
{
    // The style sheet switches repetition on; the timing is the toolkit's.
    setAutoRepeatDelay(400);
    setAutoRepeatInterval(100);
    setFocusPolicy(Qt::NoFocus);
}

CToolButton::CToolButton(QWidget *parent) : QToolButton(parent)
{
    setAutoRaise(true);
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

} // namespace OxelGUIToolkit

/*
 * Check box and switch widgets built on QCheckBox: the text constructors of both switches delegate
 * to the plain ones for the hand cursor, and both size hints share one minimum.
 */
#include "checkboxes.h"

namespace OxelGUIToolkit {

namespace {
// Room for the 40 x 20 switch picture even before a style sheet sizes it.
QSize switchHint(const QSize &hint)
{
    // Width and height are raised separately, so a hint of 60 x 16 becomes 60 x 20.
    return hint.expandedTo(QSize(40, 20));
}
} // namespace

CCheckBox::CCheckBox(QWidget *parent) : QCheckBox(parent) { }

CCheckBox::CCheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent) { }

CSwitchBox::CSwitchBox(QWidget *parent) : QCheckBox(parent)
{
    setCursor(Qt::PointingHandCursor);
}

CSwitchBox::CSwitchBox(const QString &text, QWidget *parent) : CSwitchBox(parent)
{
    setText(text);
}

QSize CSwitchBox::sizeHint() const
{
    return switchHint(QCheckBox::sizeHint());
}

CMiddleSwitchBox::CMiddleSwitchBox(QWidget *parent) : QCheckBox(parent)
{
    setCursor(Qt::PointingHandCursor);
}

CMiddleSwitchBox::CMiddleSwitchBox(const QString &text, QWidget *parent) : CMiddleSwitchBox(parent)
{
    setText(text);
}

QSize CMiddleSwitchBox::sizeHint() const
{
    return switchHint(QCheckBox::sizeHint());
}

} // namespace OxelGUIToolkit

#ifndef BASELINE_STATES_H
#define BASELINE_STATES_H

// The states of the sheets' pseudo-classes as flags, and how to put a widget
// into a combination of them with real input.

#include "renderkit.h"

#include <QtCore/QStringList>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>

namespace baseline {

enum State {
    Normal = 0,
    Hover = 1,   // the real cursor over the widget's centre
    Focus = 2,   // keyboard focus, the stage window active
    Pressed = 4, // a button held down (setDown), other widgets a mouse press
    Disabled = 8,
    Checked = 16,
    Indeterminate = 32, // a tristate check box partly checked
    Open = 64,          // the pop-up open: showPopup() of a combo box, else a click at `at`
};

inline QString stateName(int state)
{
    if (state == Normal)
        return QStringLiteral("normal");
    QStringList parts;
    const char *const names[] = {"hover", "focus", "pressed", "disabled", "checked", "indeterminate", "open"};
    for (int bit = 0; bit < 7; ++bit)
        if (state & (1 << bit))
            parts << QLatin1String(names[bit]);
    return parts.join(QLatin1Char('+'));
}

// Checked first, then disabled (a disabled widget takes neither focus nor
// the hover state, which the checks then confirm), hover, focus, press.
// False when the widget does not reach a state that it can take.
inline bool enterState(Stage &stage, QWidget *widget, int state, QPoint at = QPoint(-1, -1))
{
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (state & Indeterminate) {
        auto *box = qobject_cast<QCheckBox *>(widget);
        if (!box)
            return false;
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
    } else if (state & Checked) {
        if (!button)
            return false;
        button->setCheckable(true);
        button->setChecked(true);
    }
    if (state & Disabled)
        widget->setEnabled(false);
    if (state & Hover) {
        if (!stage.hover(widget, at) && !(state & Disabled))
            return false;
    }
    if ((state & Focus) && !stage.focus(widget))
        return false;
    if (state & Pressed) {
        if (button)
            button->setDown(true);
        else
            stage.press(widget, at);
    }
    if (state & Open) {
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            combo->showPopup();
        else
            stage.press(widget, at);
        settle();
        if (!QApplication::activePopupWidget())
            return false;
    }
    settle();
    return true;
}

} // namespace baseline

#endif

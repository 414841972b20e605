#ifndef OXELGUITOOLKIT_PROPERTIES_H
#define OXELGUITOOLKIT_PROPERTIES_H

#include <QVariant>

class QWidget;

namespace OxelGUIToolkit {

// Dynamic properties that the style sheets test with [name="value"]. They
// are not declared: a widget carries one only while it has a status.
namespace DynamicProperty {
constexpr const char *LineEditStatus = "LineEditStatus";
constexpr const char *PathComboBoxStatus = "PathComboBoxStatus";
constexpr const char *Checkable = "m_bCheckable";

constexpr const char *const All[] = {LineEditStatus, PathComboBoxStatus, Checkable};
} // namespace DynamicProperty

// The value of LineEditStatus and PathComboBoxStatus, compared as text.
enum class ValidationStatus { None = 0, Valid = 1, Invalid = 2 };

// Sets a dynamic property and polishes the widget again: the style sheet
// engine reads property selectors only while it polishes a widget.
void setStyleProperty(QWidget *widget, const char *name, const QVariant &value);

// Writes a status as "1" or "2"; None removes the property.
void setValidationStatus(QWidget *widget, const char *name, ValidationStatus status);
ValidationStatus validationStatus(const QWidget *widget, const char *name);

// Polishes a widget again after a change that selectors see (object name,
// dynamic property).
void repolish(QWidget *widget);
// The same for a widget and everything inside it, for changes that
// descendant selectors see (an ancestor's object name).
void repolishTree(QWidget *widget);

} // namespace OxelGUIToolkit

#endif

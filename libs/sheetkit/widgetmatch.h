#ifndef SHEETKIT_WIDGETMATCH_H
#define SHEETKIT_WIDGETMATCH_H

// Which widgets a selector reaches, the way Qt 5's engine decides it for
// type (subclasses included, ".Name" exactly), object name, property
// conditions and the descendant and child combinators. States and
// sub-controls are left out: they say when a rule applies, not to whom.

#include "selector.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <functional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace SheetKit {

// Class names of a widget's meta-object chain, most derived first, as the
// meta-objects spell them ("OxelGUIToolkit::CMenu").
QStringList classNames(const QWidget *widget);

// Decides a property condition ([name="value"]) for a widget.
using ConditionTest = std::function<bool(const QWidget *, const AttributeCondition &)>;

// The engine's reading: the property's value as a string (for "~=" a word
// of it, for "|=" it or its start before a '-').
bool propertyMeets(const QWidget *widget, const AttributeCondition &condition);

// Whether the widget has the element's type and object names and meets its
// conditions by `condition` (an empty test leaves conditions out).
bool matchesElement(const QWidget *widget, const SimpleSelector &simple,
                    const ConditionTest &condition = propertyMeets);

// Whether the selector reaches the widget. Contexts are looked for among
// its ancestors below `top` (nullptr: all of them), the way the engine
// does: for a descendant combinator the nearest ancestor that fits, for a
// child combinator the parent itself, without trying other ancestors.
bool matches(const QWidget *widget, const Selector &selector, const ConditionTest &condition = propertyMeets,
             const QWidget *top = nullptr);

// The candidates the selector reaches, in their order.
QList<QWidget *> matchingWidgets(const Selector &selector, const QList<QWidget *> &candidates,
                                 const ConditionTest &condition = propertyMeets, const QWidget *top = nullptr);

} // namespace SheetKit

#endif

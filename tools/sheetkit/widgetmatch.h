#ifndef SHEETKIT_WIDGETMATCH_H
#define SHEETKIT_WIDGETMATCH_H

// Which widgets a selector reaches, the way Qt 5's engine decides it for
// type (subclasses included, ".Name" exactly), object name, property
// conditions and the descendant and child combinators. States and
// sub-controls are left out: they say when a rule applies, not to whom.

#include "selector.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace SheetKit {

// Class names of a widget's meta-object chain, most derived first, as the
// meta-objects spell them ("OxelGUIToolkit::CMenu").
QStringList classNames(const QWidget *widget);

// Whether the widget has the element's type and object name; with
// `conditions`, whether its properties also meet the [name="value"] parts.
bool matchesElement(const QWidget *widget, const SimpleSelector &simple, bool conditions = true);
bool matches(const QWidget *widget, const Selector &selector, bool conditions = true);

// The candidates the selector reaches, in their order.
QList<QWidget *> matchingWidgets(const Selector &selector, const QList<QWidget *> &candidates,
                                 bool conditions = true);

} // namespace SheetKit

#endif

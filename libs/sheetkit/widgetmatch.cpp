/*
 * Decides whether a parsed selector reaches a widget, working from the selector's right end up
 * through the widget's parents. One part is judged against one widget by class chain, object name
 * and property conditions. The conditions go through a replaceable test, so a caller can decide
 * them differently or leave them out. Nothing is kept between calls.
 */
#include "widgetmatch.h"

#include <QtCore/QMetaObject>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

namespace SheetKit {

namespace {

// Whether a meta-object's class name is the element in sheet spelling,
// without building the spelling: this runs for every widget and selector.
bool isSheetName(const char *className, const QString &element)
{
    // Colons become dashes one for one, so the class OxelGUIToolkit::CMenu is matched by the
    // element OxelGUIToolkit--CMenu.
    int i = 0;
    for (; className[i]; ++i) {
        const char c = className[i] == ':' ? '-' : className[i];
        if (i >= element.size() || element.at(i).unicode() != uchar(c))
            return false;
    }
    // The class name has ended here. An element with characters left over is a longer name and
    // does not match.
    return i == element.size();
}

} // namespace

bool propertyMeets(const QWidget *widget, const AttributeCondition &condition)
{
    const QVariant value = widget->property(condition.name.toLatin1().constData());
    // A condition without an operator, [name], asks only whether the property has a value at all.
    if (condition.op.isEmpty())
        return value.isValid();
    if (!value.isValid())
        return false;
    // A string list is tested entry by entry and one fitting entry is enough; other values count
    // as a list of one string.
    QStringList texts(value.toString());
    if (value.type() == QVariant::StringList)
        texts = value.toStringList();
    if (condition.op == QLatin1String("~=")) {
        for (const QString &text : texts) {
            if (text.split(QLatin1Char(' ')).contains(condition.value))
                return true;
        }
        return false;
    }
    if (condition.op == QLatin1String("|=")) {
        for (const QString &text : texts) {
            if (text == condition.value || text.startsWith(condition.value + QLatin1Char('-')))
                return true;
        }
        return false;
    }
    return texts.contains(condition.value);
}

QStringList classNames(const QWidget *widget)
{
    QStringList names;
    for (const QMetaObject *meta = widget->metaObject(); meta; meta = meta->superClass())
        names.append(QLatin1String(meta->className()));
    return names;
}

bool matchesElement(const QWidget *widget, const SimpleSelector &simple, const ConditionTest &condition)
{
    const QString &type = simple.element;
    if (!type.isEmpty() && type != QLatin1String("*")) {
        bool found = false;
        for (const QMetaObject *meta = widget->metaObject(); meta && !found; meta = meta->superClass()) {
            found = isSheetName(meta->className(), type);
            // With exactClass the loop ends after the widget's own class, so base classes do not
            // count.
            if (simple.exactClass)
                break;
        }
        if (!found)
            return false;
    }
    for (const QString &id : simple.ids) {
        if (widget->objectName() != id)
            return false;
    }
    if (condition) {
        for (const AttributeCondition &attribute : simple.attributes) {
            if (!condition(widget, attribute))
                return false;
        }
    }
    return true;
}

bool matches(const QWidget *widget, const Selector &selector, const ConditionTest &condition, const QWidget *top)
{
    if (!selector.isValid() || !matchesElement(widget, selector.target(), condition))
        return false;
    // The walk ends at top as if it had no parent, so neither top nor anything above it can serve
    // as a context.
    const auto parentOf = [top](const QWidget *w) -> const QWidget * {
        const QWidget *parent = w->parentWidget();
        return parent == top ? nullptr : parent;
    };
    const QWidget *current = widget;
    // The last chain entry is the target, already tested, so contexts start one before it. The
    // combinator at an index stands between that entry and its right neighbour.
    for (int context = selector.chain.size() - 2; context >= 0; --context) {
        const SimpleSelector &simple = selector.chain.at(context);
        const QWidget *ancestor = parentOf(current);
        if (selector.combinators.value(context) == QLatin1Char('>')) {
            if (!ancestor || !matchesElement(ancestor, simple, condition))
                return false;
        } else {
            // The nearest fit is final. For "A > B C" with C inside B2, B2 inside B1 and B1 inside
            // A, the walk settles on B2, whose parent is not an A, and the selector fails although
            // B1 would have fitted.
            while (ancestor && !matchesElement(ancestor, simple, condition))
                ancestor = parentOf(ancestor);
            if (!ancestor)
                return false;
        }
        current = ancestor;
    }
    return true;
}

QList<QWidget *> matchingWidgets(const Selector &selector, const QList<QWidget *> &candidates,
                                 const ConditionTest &condition, const QWidget *top)
{
    QList<QWidget *> result;
    for (QWidget *widget : candidates) {
        if (matches(widget, selector, condition, top))
            result.append(widget);
    }
    return result;
}

} // namespace SheetKit

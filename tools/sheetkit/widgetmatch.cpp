#include "widgetmatch.h"

#include <QtCore/QMetaObject>
#include <QtCore/QVariant>

#include <functional>
#include <QtWidgets/QWidget>

namespace SheetKit {

namespace {

// The engine compares a property's value as a string; enumerations by
// their key as well as by their number.
bool meetsCondition(const QWidget *widget, const AttributeCondition &condition)
{
    const QVariant value = widget->property(condition.name.toLatin1().constData());
    if (condition.op.isEmpty())
        return value.isValid();
    if (!value.isValid())
        return false;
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

} // namespace

QStringList classNames(const QWidget *widget)
{
    QStringList names;
    for (const QMetaObject *meta = widget->metaObject(); meta; meta = meta->superClass())
        names.append(QLatin1String(meta->className()));
    return names;
}

bool matchesElement(const QWidget *widget, const SimpleSelector &simple, bool conditions)
{
    const QString type = simple.className();
    if (!type.isEmpty() && type != QLatin1String("*")) {
        if (simple.exactClass) {
            if (type != QLatin1String(widget->metaObject()->className()))
                return false;
        } else if (!classNames(widget).contains(type)) {
            return false;
        }
    }
    for (const QString &id : simple.ids) {
        if (widget->objectName() != id)
            return false;
    }
    if (conditions) {
        for (const AttributeCondition &condition : simple.attributes) {
            if (!meetsCondition(widget, condition))
                return false;
        }
    }
    return true;
}

bool matches(const QWidget *widget, const Selector &selector, bool conditions)
{
    if (!selector.isValid() || !matchesElement(widget, selector.target(), conditions))
        return false;
    // From the target outwards: a child combinator needs the parent itself,
    // a descendant one any ancestor; the nearest that fits is as good as
    // any for what lies further out, except after a child combinator, which
    // the engine tries again from each fitting ancestor.
    std::function<bool(const QWidget *, int)> contexts = [&](const QWidget *from, int index) -> bool {
        if (index < 0)
            return true;
        const bool child = selector.combinators.value(index) == QLatin1Char('>');
        for (const QWidget *ancestor = from->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
            if (matchesElement(ancestor, selector.chain.at(index), conditions) && contexts(ancestor, index - 1))
                return true;
            if (child)
                return false;
        }
        return false;
    };
    return contexts(widget, selector.chain.size() - 2);
}

QList<QWidget *> matchingWidgets(const Selector &selector, const QList<QWidget *> &candidates, bool conditions)
{
    QList<QWidget *> result;
    for (QWidget *widget : candidates) {
        if (matches(widget, selector, conditions))
            result.append(widget);
    }
    return result;
}

} // namespace SheetKit

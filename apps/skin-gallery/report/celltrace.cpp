/*
 * Finds the changes that reach a cell by testing selectors against a freshly built widget. The
 * constructor turns each rule change, and each sheet rule that names a changed image, into a
 * candidate with parsed selectors. trace() then builds the cell's catalogue entry, puts it into
 * the cell's state and tries the candidates on the widget and its descendants, gathering indices
 * into the lists the constructor was given.
 */
#include "celltrace.h"

#include "widgetstates.h"

#include <OxelGUIToolkit/catalogue.h>
#include <selector.h>
#include <widgetmodel.h>

#include <QWidget>

#include <algorithm>

namespace {

// Context selectors that any ancestor outside the entry's widget (the page,
// the window) meets.
bool matchesAnyAncestor(const SheetKit::SimpleSelector &simple)
{
    return (simple.element.isEmpty() || simple.element == QLatin1String("*")
            || simple.element == QLatin1String("QWidget"))
        && simple.ids.isEmpty() && simple.attributes.isEmpty();
}

// Works from the right end of the selector to the left: the target must match the widget, then
// each context part an ancestor. In a chain of two parts the loop runs once, with context 0 and
// the combinator stored at 0.
bool matchesChain(const QWidget *widget, const SheetKit::Selector &selector, const QWidget *top)
{
    using SkinCheck::WidgetModel;
    if (!selector.isValid() || !WidgetModel::matches(widget, selector.target()))
        return false;
    const QWidget *current = widget;
    for (int context = selector.chain.size() - 2; context >= 0; --context) {
        const SheetKit::SimpleSelector &simple = selector.chain.at(context);
        // The climb ends at the entry's widget, so the temporary parent that trace() makes is not
        // tested as an ancestor.
        const QWidget *ancestor = current == top ? nullptr : current->parentWidget();
        if (selector.combinators.value(context) == QLatin1Char('>')) {
            if (!ancestor)
                return matchesAnyAncestor(simple);
            if (!WidgetModel::matches(ancestor, simple))
                return false;
        } else {
            while (ancestor && !WidgetModel::matches(ancestor, simple))
                ancestor = ancestor == top ? nullptr : ancestor->parentWidget();
            if (!ancestor)
                return matchesAnyAncestor(simple);
        }
        current = ancestor;
    }
    return true;
}

// The result may point into *extras, so the caller keeps that list alive and unchanged while using
// the entry. Null means that neither lookup found one.
const WidgetEntry *entryOf(const RenderedCell &cell, QVector<WidgetEntry> *extras)
{
    if (const WidgetEntry *entry = findWidgetEntry(cell.entryClass, cell.variant))
        return entry;
    *extras = extraEntries(cell.family);
    for (const WidgetEntry &entry : *extras) {
        if (cell.entryClass == QLatin1String(entry.className))
            return &entry;
    }
    return nullptr;
}

QList<SheetKit::Selector> parsed(const QStringList &selectors)
{
    QList<SheetKit::Selector> result;
    for (const QString &text : selectors)
        result.append(SheetKit::parseSelector(text));
    return result;
}

} // namespace

CellTracer::CellTracer(const QList<RuleChange> &rules, const QList<ImageChange> &images,
                       const QList<SheetRule> &beforeRules, const QList<SheetRule> &afterRules)
{
    for (int i = 0; i < rules.size(); ++i)
        m_candidates.append(Candidate{parsed(rules.at(i).selectors), i, QList<int>()});
    for (const QList<SheetRule> *side : {&beforeRules, &afterRules}) {
        for (const SheetRule &rule : *side) {
            // Rule -1 marks a candidate that stands only for images; trace() adds no rule for it.
            Candidate candidate{QList<SheetKit::Selector>(), -1, QList<int>()};
            for (int i = 0; i < images.size(); ++i) {
                if (rule.urls.contains(images.at(i).resourcePath))
                    candidate.images.append(i);
            }
            if (!candidate.images.isEmpty()) {
                candidate.selectors = parsed(rule.selectors);
                m_candidates.append(candidate);
            }
        }
    }
}

CellTracer::Trace CellTracer::trace(const RenderedCell &cell) const
{
    Trace result;
    if (m_candidates.isEmpty())
        return result;
    QVector<WidgetEntry> extras;
    const WidgetEntry *entry = entryOf(cell, &extras);
    if (!entry)
        return result;
    QWidget parent;
    QWidget *widget = entry->create(&parent);
    if (!widget)
        return result;
    for (const WidgetState &state : widgetStates(*entry)) {
        if (state.name == cell.state && state.prepare) {
            state.prepare(widget);
            break;
        }
    }
    // Listed after the preparation, so children it creates are included; findChildren() leaves out
    // the widget itself.
    QList<QWidget *> widgets = widget->findChildren<QWidget *>();
    widgets.prepend(widget);

    for (const Candidate &candidate : m_candidates) {
        bool reaches = false;
        for (int s = 0; s < candidate.selectors.size() && !reaches; ++s) {
            const SheetKit::Selector &selector = candidate.selectors.at(s);
            for (int w = 0; w < widgets.size() && !reaches; ++w)
                reaches = matchesChain(widgets.at(w), selector, widget);
        }
        if (!reaches)
            continue;
        // One candidate per rule change: the rules come in order, once each.
        if (candidate.rule >= 0)
            result.rules.append(candidate.rule);
        result.images += candidate.images;
    }
    // Two candidates can name one image, and std::unique drops only neighbours: 3, 1, 3 must
    // become 1, 3, 3 first.
    std::sort(result.images.begin(), result.images.end());
    result.images.erase(std::unique(result.images.begin(), result.images.end()), result.images.end());
    result.ruleCount = result.rules.size();
    return result;
}

/*
 * Finds pairs of rules in different sheets that tie on weight, can meet on one element and give
 * overlapping properties different values, so that the order of the sheets decides.
 * findCompetitions turns each valid selector into an Entry, groups the entries by weight and tests
 * the pairs inside a group; canMeet drops pairs that exclude each other, and compare collects the
 * declarations that clash. Pairs with the same selector text are reported even without a clash.
 */
#include "competition.h"

#include "selector.h"
#include "sheetchecks.h"
#include "vocabulary.h"
#include "widgetmodel.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace SkinCheck {

namespace {

// One selector of one rule: a rule with three valid selectors gives three entries that share the
// rule pointer. The pointer leads into the caller's sheets, so an entry must not outlive that
// list.
struct Entry
{
    int sheet = 0;
    const SheetForm::Rule *rule = nullptr;
    int line = 0;
    Selector selector;
    QSet<QWidget *> reach;
    QString elementKey;
};

// Says no only where both cannot hold at once: [a="1"] against [a="2"], or two different object
// names. Other operators are let through, so [a="1"] and [a~="2"] count as compatible.
bool conditionsCompatible(const SimpleSelector &a, const SimpleSelector &b)
{
    for (const AttributeCondition &x : a.attributes) {
        for (const AttributeCondition &y : b.attributes) {
            if (x.name == y.name && x.op == QLatin1String("=") && y.op == QLatin1String("=") && x.value != y.value)
                return false;
        }
    }
    for (const QString &x : a.ids) {
        for (const QString &y : b.ids) {
            if (x != y)
                return false;
        }
    }
    return true;
}

bool intersects(const QSet<QWidget *> &a, const QSet<QWidget *> &b)
{
    const QSet<QWidget *> &small = a.size() < b.size() ? a : b;
    const QSet<QWidget *> &large = a.size() < b.size() ? b : a;
    for (QWidget *widget : small) {
        if (large.contains(widget))
            return true;
    }
    return false;
}

bool canMeet(const Entry &a, const Entry &b)
{
    const SimpleSelector &x = a.selector.target();
    const SimpleSelector &y = b.selector.target();
    // Two selectors without a sub-control compare equal here, while one with and one without never
    // meet.
    if (x.subControl().compare(y.subControl(), Qt::CaseInsensitive) != 0)
        return false;
    if (!Vocabulary::statesCompatible(x.stateNames() + y.stateNames()))
        return false;
    if (!conditionsCompatible(x, y))
        return false;
    // Equal keys suffice even when the model holds no widget for either selector; with different
    // keys a widget reached by both has to prove the meeting.
    return a.elementKey == b.elementKey || intersects(a.reach, b.reach);
}

QString declarationText(const SheetForm::Declaration &declaration)
{
    return declaration.property + QLatin1String(": ") + declaration.value;
}

// Expects a from the earlier sheet, since it fills `first`. Each declaration of a is held against
// each of b; the contains() tests keep one that overlaps two others from being listed twice.
Competition compare(const Entry &a, const Entry &b, const QList<SheetText> &sheets)
{
    Competition competition;
    competition.weight = a.selector.weight();
    competition.first.file = sheets.at(a.sheet).name;
    competition.first.line = a.line;
    competition.first.selector = a.selector.text;
    competition.second.file = sheets.at(b.sheet).name;
    competition.second.line = b.line;
    competition.second.selector = b.selector.text;
    for (const SheetForm::Declaration &x : a.rule->declarations) {
        for (const SheetForm::Declaration &y : b.rule->declarations) {
            if (!Vocabulary::overlaps(x.property, y.property))
                continue;
            // The same value either way: the order changes nothing.
            if (x.property.compare(y.property, Qt::CaseInsensitive) == 0 && x.value == y.value)
                continue;
            if (!competition.properties.contains(x.property))
                competition.properties.append(x.property);
            if (!competition.first.declarations.contains(declarationText(x)))
                competition.first.declarations.append(declarationText(x));
            if (!competition.second.declarations.contains(declarationText(y)))
                competition.second.declarations.append(declarationText(y));
        }
    }
    // With different keys the pair met only through shared widgets, so their classes are named as
    // the evidence. Sorting is needed because a QSet has no fixed order.
    if (a.elementKey != b.elementKey) {
        for (QWidget *widget : a.reach) {
            if (!b.reach.contains(widget))
                continue;
            const QString name = QString::fromLatin1(widget->metaObject()->className());
            if (!competition.sharedClasses.contains(name))
                competition.sharedClasses.append(name);
        }
        competition.sharedClasses.sort();
    }
    return competition;
}

} // namespace

QList<Competition> findCompetitions(const QList<SheetText> &sheets, const WidgetModel &model)
{
    // Selectors by weight: only equal weights compete.
    QHash<int, QList<Entry>> byWeight;
    for (int s = 0; s < sheets.size(); ++s) {
        for (const SheetForm::Rule &rule : sheets.at(s).sheet.rules) {
            for (int i = 0; i < rule.selectors.size(); ++i) {
                Entry entry;
                entry.sheet = s;
                entry.rule = &rule;
                entry.line = rule.line + i;
                entry.selector = parseSelector(rule.selectors.at(i));
                if (!entry.selector.isValid())
                    continue;
                // Reach is measured on a copy without states and sub-controls, which do not decide
                // which widgets are matched. The entry keeps the full selector for canMeet and the
                // weight.
                Selector reachable = entry.selector;
                for (SimpleSelector &simple : reachable.chain)
                    simple.pseudos.clear();
                const QList<QWidget *> reached = model.matching(reachable);
                for (QWidget *widget : reached)
                    entry.reach.insert(widget);
                entry.elementKey = entry.selector.elementKey();
                byWeight[entry.selector.weight()].append(entry);
            }
        }
    }

    QList<Competition> result;
    for (auto it = byWeight.cbegin(); it != byWeight.cend(); ++it) {
        const QList<Entry> &entries = it.value();
        for (int i = 0; i < entries.size(); ++i) {
            for (int j = i + 1; j < entries.size(); ++j) {
                const Entry &a = entries.at(i);
                const Entry &b = entries.at(j);
                if (a.sheet == b.sheet || !canMeet(a, b))
                    continue;
                const bool aFirst = a.sheet < b.sheet;
                Competition competition = aFirst ? compare(a, b, sheets) : compare(b, a, sheets);
                const bool sameSelector = a.selector.text.simplified() == b.selector.text.simplified();
                if (competition.conflicts() || sameSelector)
                    result.append(competition);
            }
        }
    }
    // The groups come out of a QHash in no fixed order, so the report is ordered by files first
    // and lines second.
    std::sort(result.begin(), result.end(), [](const Competition &x, const Competition &y) {
        if (x.first.file != y.first.file)
            return x.first.file < y.first.file;
        if (x.second.file != y.second.file)
            return x.second.file < y.second.file;
        if (x.first.line != y.first.line)
            return x.first.line < y.first.line;
        return x.second.line < y.second.line;
    });
    return result;
}

} // namespace SkinCheck

#include "competition.h"

#include "selector.h"
#include "sheetchecks.h"
#include "vocabulary.h"
#include "widgetmodel.h"

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

#include <algorithm>

// Two selectors can meet only when they have the same weight and
// sub-control and are written alike or reach a common widget. Selectors are
// therefore put in buckets by weight and sub-control, and within a bucket
// indexed by how they are written and by each widget they reach; only
// selectors sharing an index entry are compared. A selector text that
// occurs many times (in one file or several) is parsed and matched once.

namespace SkinCheck {

namespace {

// One selector text and what decides whom it competes with.
struct SelectorClass
{
    Selector selector;
    QString elementKey;
    QString subControl; // lower case
    QStringList states;
    QVector<int> reach;   // indices into the model's widgets, ascending
    QVector<int> entries; // its occurrences
};

// One occurrence of a selector in a rule.
struct Entry
{
    int sheet = 0;
    const SheetKit::Rule *rule = nullptr;
    int selector = 0; // index in the rule's selectors
    int cls = 0;
};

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

// Sub-control, states and conditions; the bucket and index have settled
// the rest.
bool canMeet(const SelectorClass &a, const SelectorClass &b)
{
    if (!Vocabulary::statesCompatible(a.states + b.states))
        return false;
    return conditionsCompatible(a.selector.target(), b.selector.target());
}

QString declarationText(const SheetKit::Declaration &declaration)
{
    return declaration.property + QLatin1String(": ") + declaration.value;
}

class Search
{
public:
    Search(const QList<SheetText> &sheets, const WidgetModel &model, const CompetitionLimits &limits)
        : m_sheets(sheets), m_widgets(model.widgets()), m_limits(limits)
    {
        for (int i = 0; i < m_widgets.size(); ++i)
            m_widgetIndex.insert(m_widgets.at(i), i);
        collect(model);
    }

    QList<Competition> run(QString *incomplete);

private:
    void collect(const WidgetModel &model);
    int classOf(const QString &text, const WidgetModel &model);
    bool spend();
    void pairClasses(int a, int b);
    Competition compare(const Entry &a, const Entry &b) const;

    const QList<SheetText> &m_sheets;
    const QList<QWidget *> m_widgets;
    QHash<QWidget *, int> m_widgetIndex;
    const CompetitionLimits m_limits;
    QVector<SelectorClass> m_classes;
    QHash<QString, int> m_classByText; // -1: not a selector
    QVector<Entry> m_entries;
    QList<Competition> m_found;
    int m_conflicts = 0;
    int m_merges = 0;
    bool m_overflow = false; // a pair was left out: its kind's list was full
    qint64 m_comparisons = 0;
    QString m_stopped;
};

int Search::classOf(const QString &text, const WidgetModel &model)
{
    const auto known = m_classByText.constFind(text);
    if (known != m_classByText.constEnd())
        return known.value();
    SelectorClass cls;
    cls.selector = parseSelector(text);
    if (!cls.selector.isValid()) {
        m_classByText.insert(text, -1);
        return -1;
    }
    const SimpleSelector &target = cls.selector.target();
    cls.elementKey = cls.selector.elementKey();
    cls.subControl = target.subControl().toLower();
    cls.states = target.stateNames();
    Selector reachable = cls.selector;
    for (SimpleSelector &simple : reachable.chain)
        simple.pseudos.clear();
    for (QWidget *widget : model.matching(reachable))
        cls.reach.append(m_widgetIndex.value(widget));
    std::sort(cls.reach.begin(), cls.reach.end());
    m_classes.append(cls);
    m_classByText.insert(text, m_classes.size() - 1);
    return m_classes.size() - 1;
}

void Search::collect(const WidgetModel &model)
{
    for (int s = 0; s < m_sheets.size(); ++s) {
        for (const SheetKit::Rule &rule : m_sheets.at(s).sheet.rules) {
            for (int i = 0; i < rule.selectors.size(); ++i) {
                const int cls = classOf(rule.selectors.at(i).trimmed(), model);
                if (cls < 0)
                    continue;
                Entry entry;
                entry.sheet = s;
                entry.rule = &rule;
                entry.selector = i;
                entry.cls = cls;
                m_classes[cls].entries.append(m_entries.size());
                m_entries.append(entry);
            }
        }
    }
}

bool Search::spend()
{
    if (!m_stopped.isEmpty())
        return false;
    if (++m_comparisons > m_limits.comparisons) {
        m_stopped = QStringLiteral(
                        "the search for competing rules stopped after %1 comparisons; more rules may compete")
                        .arg(m_limits.comparisons);
        return false;
    }
    return true;
}

Competition Search::compare(const Entry &a, const Entry &b) const
{
    const SelectorClass &classA = m_classes.at(a.cls);
    const SelectorClass &classB = m_classes.at(b.cls);
    Competition competition;
    competition.weight = classA.selector.weight();
    competition.first.file = m_sheets.at(a.sheet).name;
    competition.first.line = a.rule->line + a.selector;
    competition.first.selector = a.rule->selectors.at(a.selector).trimmed();
    competition.second.file = m_sheets.at(b.sheet).name;
    competition.second.line = b.rule->line + b.selector;
    competition.second.selector = b.rule->selectors.at(b.selector).trimmed();
    for (const SheetKit::Declaration &x : a.rule->declarations) {
        for (const SheetKit::Declaration &y : b.rule->declarations) {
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
    if (classA.elementKey != classB.elementKey) {
        QVector<int> shared;
        std::set_intersection(classA.reach.cbegin(), classA.reach.cend(), classB.reach.cbegin(), classB.reach.cend(),
                              std::back_inserter(shared));
        for (int index : shared) {
            const QString name = QString::fromLatin1(m_widgets.at(index)->metaObject()->className());
            if (!competition.sharedClasses.contains(name))
                competition.sharedClasses.append(name);
        }
        competition.sharedClasses.sort();
    }
    return competition;
}

// Every pair of occurrences, from different files, of two selectors that
// can meet (or of one selector with itself). Occurrences are in file order,
// so those of one file form a run and are never paired with each other.
void Search::pairClasses(int a, int b)
{
    if (!spend() || !canMeet(m_classes.at(a), m_classes.at(b)))
        return;
    const QVector<int> &first = m_classes.at(a).entries;
    const QVector<int> &second = m_classes.at(b).entries;
    for (int i = 0; i < first.size(); ++i) {
        const Entry &x = m_entries.at(first.at(i));
        int j = 0;
        if (a == b) {
            j = i + 1;
            while (j < second.size() && m_entries.at(second.at(j)).sheet == x.sheet)
                ++j;
        }
        for (; j < second.size(); ++j) {
            const Entry &y = m_entries.at(second.at(j));
            if (y.sheet == x.sheet) {
                // Skip the run of x's own file.
                while (j + 1 < second.size() && m_entries.at(second.at(j + 1)).sheet == x.sheet)
                    ++j;
                continue;
            }
            if (!spend())
                return;
            Competition competition = x.sheet < y.sheet ? compare(x, y) : compare(y, x);
            const bool sameSelector = competition.first.selector.simplified()
                == competition.second.selector.simplified();
            if (!competition.conflicts() && !sameSelector)
                continue;
            int &count = competition.conflicts() ? m_conflicts : m_merges;
            if (count >= m_limits.listed) {
                m_overflow = true;
                if (m_conflicts >= m_limits.listed && m_merges >= m_limits.listed) {
                    m_stopped =
                        QStringLiteral(
                            "the search for competing rules stopped at %1 pairs of each kind; more rules may compete")
                            .arg(m_limits.listed);
                    return;
                }
                continue;
            }
            ++count;
            m_found.append(competition);
        }
    }
}

QList<Competition> Search::run(QString *incomplete)
{
    // Buckets: only equal weights and the same sub-control compete.
    QMap<QPair<int, QString>, QVector<int>> buckets;
    QVector<int> pairedWith(m_classes.size(), -1); // the last class paired with each
    for (int c = 0; c < m_classes.size(); ++c) {
        const SelectorClass &cls = m_classes.at(c);
        buckets[qMakePair(cls.selector.weight(), cls.subControl)].append(c);
    }

    for (auto bucket = buckets.cbegin(); bucket != buckets.cend() && m_stopped.isEmpty(); ++bucket) {
        // Written alike: every pair, a selector with itself included.
        QMap<QString, QVector<int>> byKey; // in order: the same pairs on every run
        for (int c : bucket.value())
            byKey[m_classes.at(c).elementKey].append(c);
        for (const QVector<int> &alike : byKey) {
            for (int i = 0; i < alike.size() && m_stopped.isEmpty(); ++i) {
                for (int j = i; j < alike.size() && m_stopped.isEmpty(); ++j)
                    pairClasses(alike.at(i), alike.at(j));
            }
        }
        // Written differently but reaching a common widget: each pair once,
        // from its lower class.
        QHash<int, QVector<int>> byWidget;
        for (int c : bucket.value()) {
            for (int widget : m_classes.at(c).reach)
                byWidget[widget].append(c);
        }
        for (int a : bucket.value()) {
            for (int widget : m_classes.at(a).reach) {
                for (int b : byWidget.value(widget)) {
                    if (!spend())
                        break;
                    if (b <= a || pairedWith[b] == a)
                        continue;
                    pairedWith[b] = a;
                    if (m_classes.at(a).elementKey != m_classes.at(b).elementKey)
                        pairClasses(a, b);
                }
            }
        }
    }

    std::sort(m_found.begin(), m_found.end(), [](const Competition &x, const Competition &y) {
        if (x.first.file != y.first.file)
            return x.first.file < y.first.file;
        if (x.second.file != y.second.file)
            return x.second.file < y.second.file;
        if (x.first.line != y.first.line)
            return x.first.line < y.first.line;
        return x.second.line < y.second.line;
    });
    if (m_stopped.isEmpty() && m_overflow)
        m_stopped =
            QStringLiteral("more than %1 pairs of rules of one kind compete; %1 are listed").arg(m_limits.listed);
    if (incomplete)
        *incomplete = m_stopped;
    return m_found;
}

} // namespace

QList<Competition> findCompetitions(const QList<SheetText> &sheets, const WidgetModel &model,
                                    const CompetitionLimits &limits, QString *incomplete)
{
    return Search(sheets, model, limits).run(incomplete);
}

} // namespace SkinCheck

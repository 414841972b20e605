#ifndef GALLERY_REPORT_CELLTRACE_H
#define GALLERY_REPORT_CELLTRACE_H

#include "sheetfacts.h"

#include <selector.h>

#include <QList>
#include <QStringList>

// Which of the differences between two skins can reach a state cell.
//
// A changed rule reaches a cell when one of its selectors (either side's)
// matches the cell's widget or one of its children: classes with their
// bases, object names, declared properties and the combinators of the
// chain, inside the widget as the catalogue builds it in the state's
// set-up. States and sub-controls are not looked at, so a ":hover" rule is
// listed beside every cell of the widget. A changed image reaches a cell
// when a rule of either skin that reaches the cell names it in url(...).
// Images that host code draws by path, and pop-ups built only when they
// open, are not traced.
class CellTracer
{
public:
    CellTracer(const QList<RuleChange> &rules, const QList<ImageChange> &images, const QList<SheetRule> &beforeRules,
               const QList<SheetRule> &afterRules);

    struct Trace
    {
        QList<int> rules;  // indices into the rule changes
        QList<int> images; // indices into the image changes
        int ruleCount = 0; // the rules that reach it, when `rules` was cut short
    };
    Trace trace(const RenderedCell &cell) const;

private:
    struct Candidate
    {
        QList<SheetKit::Selector> selectors;
        int rule;          // rule change, or -1
        QList<int> images; // image changes the rule names
    };
    QList<Candidate> m_candidates;
};

#endif

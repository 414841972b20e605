/*
 * Finds the first place where a style sheet's braces fail to pair and replaces the many findings
 * it causes with one error naming the cause. findBraceProblem scans the raw bytes and returns the
 * cause with the range of lines it spoils. foldBraceProblems uses that range to remove findings,
 * and hostJoinOrder to work out which later sheets lose their rules too. It edits a list that the
 * other checks have already filled, so it has to run after them.
 */
#include "bracecheck.h"

#include "sheetchecks.h"

#include <stylesheetset.h>

#include <QtCore/QSet>

namespace SkinCheck {

namespace {

const char braceCheck[] = "brace";
const char joinedLabel[] = "joined sheets";

// Findings of these three checks survive the folding even inside the spoiled range; those of other
// checks there are taken as consequences of the brace.
bool isKnockOnCheck(const QString &check)
{
    return check != QLatin1String("reference") && check != QLatin1String("image") && check != QLatin1String("input");
}

int lineCount(const QByteArray &text)
{
    return text.count('\n') + 1;
}

} // namespace

BraceProblem findBraceProblem(const QByteArray &text)
{
    BraceProblem problem;
    int line = 1;
    int depth = 0;
    int ruleStart = 0;
    // Keeps its value after the rule closes, so that a later stray '}' can reach back to the rule
    // before it.
    int open = 0;
    char quote = 0;
    bool comment = false;
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '\n')
            ++line;
        // Comments are tested before strings and strings before braces, so a quote in a comment
        // opens no string and a brace in either counts for nothing.
        if (comment) {
            if (c == '*' && i + 1 < text.size() && text.at(i + 1) == '/') {
                comment = false;
                ++i;
            }
            continue;
        }
        if (quote) {
            if (c == '\\')
                ++i;
            else if (c == quote || c == '\n')
                quote = 0;
            continue;
        }
        if (c == '/' && i + 1 < text.size() && text.at(i + 1) == '*') {
            comment = true;
            ++i;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        if (depth == 0 && ruleStart == 0 && c != '{' && c != '}' && !QChar::isSpace(uchar(c)))
            ruleStart = line;
        if (c == '{') {
            if (depth == 0) {
                open = ruleStart ? ruleStart : line;
                depth = 1;
                continue;
            }
            problem.kind = BraceProblem::Unclosed;
            problem.line = open;
            problem.knockOnStart = open;
            problem.knockOnEnd = line;
            // The rule that begins inside it starts after its last declaration.
            int start = line;
            const QList<QByteArray> lines = text.split('\n');
            while (start > open + 1 && !lines.at(start - 2).trimmed().endsWith(';')
                   && !lines.at(start - 2).trimmed().endsWith('{'))
                --start;
            problem.nextRuleLine = start;
            return problem;
        }
        if (c == '}') {
            if (depth == 0) {
                problem.kind = BraceProblem::Stray;
                problem.line = line;
                // The engine finds the rule before it unparsable.
                problem.knockOnStart = open ? open : line;
                problem.knockOnEnd = line;
                return problem;
            }
            depth = 0;
            ruleStart = 0;
        }
    }
    // The text ran out inside a rule: nextRuleLine stays 0, which tells foldBraceProblems to blame
    // the end of the file.
    if (depth > 0) {
        problem.kind = BraceProblem::Unclosed;
        problem.line = open;
        problem.knockOnStart = open;
        problem.knockOnEnd = lineCount(text);
    }
    return problem;
}

QStringList hostJoinOrder(const QStringList &fileNames)
{
    QStringList result;
    for (const QString &name : clientframework::StyleSheetSet::defaultOrder()) {
        if (fileNames.contains(name))
            result.append(name);
    }
    // A skin file the order leaves out belongs to another platform.
    const QStringList shipped = clientframework::StyleSheetSet::skinFileNames();
    QStringList others = fileNames;
    others.sort();
    for (const QString &name : others) {
        // Names that the skin ships but the default order lacks are left out, so foldBraceProblems
        // finds no position for them.
        if (!shipped.contains(name) && !result.contains(name))
            result.append(name);
    }
    return result;
}

void foldBraceProblems(QList<Finding> *findings, const QList<SheetText> &sheets)
{
    QStringList names;
    QHash<QString, int> ruleCounts;
    for (const SheetText &sheet : sheets) {
        names.append(sheet.name);
        ruleCounts.insert(sheet.name, sheet.sheet.rules.size());
    }
    const QStringList order = hostJoinOrder(names);

    QList<Finding> causes;
    QSet<QString> broken;
    for (const SheetText &sheet : sheets) {
        const BraceProblem problem = findBraceProblem(sheet.bytes);
        if (problem.kind == BraceProblem::None)
            continue;
        broken.insert(sheet.name);

        int folded = 0;
        // Runs backwards because removeAt shifts the entries behind the removed one.
        for (int i = findings->size() - 1; i >= 0; --i) {
            const Finding &finding = findings->at(i);
            const bool here = finding.file == sheet.name && isKnockOnCheck(finding.check)
                && ((finding.line >= problem.knockOnStart && finding.line <= problem.knockOnEnd)
                    || (finding.line == 0 && finding.check == QLatin1String("engine")));
            if (here) {
                findings->removeAt(i);
                ++folded;
            }
        }

        // What the engine loses: the rest of this sheet from the cause on
        // and every sheet the host joins after it.
        const bool stray = problem.kind == BraceProblem::Stray;
        int rulesAfter = 0;
        for (const SheetKit::Rule &rule : sheet.sheet.rules)
            rulesAfter += (stray ? rule.line > problem.line : rule.line >= problem.line) ? 1 : 0;
        const int position = order.indexOf(sheet.name);
        QStringList later;
        // A sheet with no place in the order has position -1; without the test the loop would
        // start at 0 and count every sheet as lost.
        for (int i = position + 1; position >= 0 && i < order.size(); ++i) {
            later.append(order.at(i));
            rulesAfter += ruleCounts.value(order.at(i));
        }

        QString cause;
        if (stray)
            cause = QStringLiteral("this '}' closes no rule");
        else if (problem.nextRuleLine > 0)
            cause = QStringLiteral("the rule opened here is never closed: its '}' is missing before line %1, where the "
                                   "next rule begins")
                        .arg(problem.nextRuleLine);
        else
            cause = QStringLiteral("the rule opened here is never closed: the file ends before its '}'");
        QString message = QStringLiteral("%1. Qt's engine stops reading the sheet here and drops %2")
                              .arg(cause,
                                   stray ? QStringLiteral("every rule after it")
                                         : QStringLiteral("this rule and every rule after it"));
        const QString ruleCount = rulesAfter == 1 ? QStringLiteral("1 rule")
                                                  : QStringLiteral("%1 rules").arg(rulesAfter);
        if (position < 0)
            message += QStringLiteral(" (%1); the host joins this sheet on another platform only").arg(ruleCount);
        else if (later.isEmpty())
            message += QStringLiteral(" (%1), so the widgets they style lose their skin").arg(ruleCount);
        else
            message += QStringLiteral(", in this sheet and in the %1 the host joins after it (%2), %3 in all: "
                                      "the joined sheet loses them and the widgets they style lose their skin")
                           .arg(later.size() == 1 ? QStringLiteral("sheet")
                                                  : QStringLiteral("%1 sheets").arg(later.size()),
                                later.join(QStringLiteral(", ")), ruleCount);
        // For one finding this reads '1 finding at this place follows from it and is not listed',
        // for two '2 findings at this place follow from it and are not listed'.
        if (folded > 0)
            message += QStringLiteral(" (%1 finding%2 at this place follow%3 from it and %4 not listed)")
                           .arg(folded)
                           .arg(folded == 1 ? QString() : QStringLiteral("s"))
                           .arg(folded == 1 ? QStringLiteral("s") : QString())
                           .arg(folded == 1 ? QStringLiteral("is") : QStringLiteral("are"));
        causes.append(makeFinding(Severity::Error, QLatin1String(braceCheck), sheet.name, problem.line, message));
    }
    // With every brace paired, a parse failure of the joined sheets has another cause and must
    // stay listed.
    if (broken.isEmpty())
        return;
    // The joined sheets fail for the same cause.
    for (int i = findings->size() - 1; i >= 0; --i) {
        if (findings->at(i).file == QLatin1String(joinedLabel) && findings->at(i).check == QLatin1String("engine"))
            findings->removeAt(i);
    }
    *findings = causes + *findings;
}

} // namespace SkinCheck

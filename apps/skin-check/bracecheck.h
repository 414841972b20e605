#ifndef SKINCHECK_BRACECHECK_H
#define SKINCHECK_BRACECHECK_H

// Braces that do not pair up. Qt's engine stops reading a sheet at a rule
// that is never closed (or at a '}' that closes nothing) and drops that
// rule and everything after it, so in a joined sheet every later file is
// lost too; it says only "Could not parse". Every other check stumbles
// over the same place; their findings are folded into the one that names
// the cause.

#include "finding.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace SkinCheck {

struct SheetText;

struct BraceProblem
{
    enum Kind { None, Unclosed, Stray };
    Kind kind = None;
    int line = 0;         // where the unclosed rule opens, or the stray '}'
    int knockOnStart = 0; // first and last line whose findings follow from it
    int knockOnEnd = 0;
    int nextRuleLine = 0; // Unclosed: the line where a rule begins inside it; 0 at the end of the file
};

// The first brace problem of the text (kind None when the braces pair up).
BraceProblem findBraceProblem(const QByteArray &text);

// The order in which the host joins the sheets on this platform: its default
// order for the skin's files (without those of another platform), then any
// other by name.
QStringList hostJoinOrder(const QStringList &fileNames);

// One error per sheet with a brace problem, at its cause, saying what the
// engine drops; the findings it causes (of that sheet around the cause,
// and the joined sheets' parse failure) are taken out of `findings` and
// counted in it.
void foldBraceProblems(QList<Finding> *findings, const QList<SheetText> &sheets);

} // namespace SkinCheck

#endif

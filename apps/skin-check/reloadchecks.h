#ifndef SKINCHECK_RELOADCHECKS_H
#define SKINCHECK_RELOADCHECKS_H

// What a hot reload finds in the sheets' text itself. Qt's engine prints a
// message only when it meets the declaration, for a widget it polishes in
// the state the rule names, and some messages only the first time; these
// checks find the same mistakes, at their line, on every reload.

#include "finding.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace SkinCheck {

struct SheetText;

// Unknown properties (in every rule, state rules too) and values Qt's
// engine cannot read: the errors only, what breaks the look while it is
// edited; skin-check lists the warnings too.
QList<Finding> checkSheetText(const SheetText &text);

// Messages of Qt's engine that carry no line, about a value that a finding
// of the value check locates, go into that finding; brace problems fold
// what they cause.
void foldReloadFindings(QList<Finding> *findings, const QList<SheetText> &sheets);

// A sheet the engine drops or stops reading, said of the whole file, is
// said at the lines where its text leaves the form the reader takes (a
// declaration without its ';'), when there are such lines.
void locateSheetLosses(QList<Finding> *findings, const QList<SheetText> &sheets);

// The sheet with each url(:/...) that the tree at `directory` lacks pointed
// at the file where the tree would have it, so that the preview shows the
// tree's skin and not images of a loaded library. `keep` are references
// left as written (the host may supply them).
QString withTreeOnlyUrls(const QString &sheet, const QString &directory, const QStringList &keep);

} // namespace SkinCheck

#endif

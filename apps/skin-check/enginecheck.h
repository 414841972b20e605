#ifndef SKINCHECK_ENGINECHECK_H
#define SKINCHECK_ENGINECHECK_H

#include "finding.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace SkinCheck {

struct SheetText;
class WidgetModel;

// What Qt's engine said while a sheet was on the application and every
// widget of the model was polished and drawn.
struct EngineRun
{
    QStringList messages;      // normalised; the model's baseline left out
    bool probeReached = false; // a rule appended after the sheet took effect
};

// Puts the sheet on the application, with a probe rule after it, polishes
// and draws the model, and takes the sheet off again.
EngineRun runSheet(const QString &sheet, const WidgetModel &model);

// Parses the text alone on a spare widget, as the engine does when it
// polishes it: the messages Qt prints.
QStringList parseMessages(const QString &sheet);

// Lines of the rules Qt's engine cannot parse on their own.
QList<int> unparsableRuleLines(const SheetText &text);

// Whether Qt's engine reads the sheet alone to its end: a rule appended
// after it takes effect on a spare widget.
bool readsToTheEnd(const QString &sheet);

// The errors for a sheet that Qt's engine, with the sheet alone, fails to
// parse (each rule it cannot parse, or the sheet) or silently stops reading
// before its end, with the cause when the text shows it (not UTF-8, a
// comment never closed). None when it parses and reads it whole.
QList<Finding> sheetLossFindings(const SheetText &sheet, bool parseFailed, bool readToTheEnd);

// The most text the engine check puts on the application at once. Qt's
// engine takes about twenty times a sheet's size in memory and seconds per
// megabyte for every widget it polishes; the skin's sheets are 80 KB.
const int engineSheetLimit = 16 * 1024 * 1024;

// Runs each sheet alone and all of them joined by plain concatenation, in
// the given order. `prepare` turns a sheet's text into what is applied
// (resource references redirected into a source tree, for instance). Text
// over `sizeLimit` bytes is not handed to Qt; that is an error.
QList<Finding> checkEngine(const QList<SheetText> &sheets, const WidgetModel &model,
                           const std::function<QString(const QString &)> &prepare, int sizeLimit = engineSheetLimit);

} // namespace SkinCheck

#endif

#ifndef SKINCHECK_REPORTFORMAT_H
#define SKINCHECK_REPORTFORMAT_H

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace SkinCheck {

struct CheckReport;

// For people: the plugin steps, every finding as "file:line: severity:
// message [check]" (errors first, under their count), the outside
// references, the competing rules, the host images (listed only when
// `listHostImages`) and a summary line. With `errorsOnly`, the findings
// that are errors and the summary line alone.
QString formatText(const CheckReport &report, bool listHostImages, bool errorsOnly = false);

// For programs: everything in the report; see README.md for the keys.
QJsonObject toJson(const CheckReport &report);
QByteArray formatJson(const CheckReport &report);

} // namespace SkinCheck

#endif

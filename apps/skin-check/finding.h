#ifndef SKINCHECK_FINDING_H
#define SKINCHECK_FINDING_H

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace SkinCheck {

enum class Severity {
    Error,   // the skin is broken here; the check fails
    Warning, // written but without effect, or likely a slip
    Note     // worth knowing, nothing to fix
};

QString severityName(Severity severity);

// One thing the checker found, tied to a place in a sheet or image where it
// can be: "Bar.qss:12: error: ... [selector]".
struct Finding
{
    Severity severity = Severity::Error;
    QString check; // which check found it: "contract", "form", "engine", ...
    QString file;  // sheet file name or image path; empty for the plugin
    int line = 0;  // 1-based; 0 when the finding concerns the whole file
    QString message;

    QString toString() const;
};

inline Finding makeFinding(Severity severity, const QString &check, const QString &file, int line,
                           const QString &message)
{
    Finding finding;
    finding.severity = severity;
    finding.check = check;
    finding.file = file;
    finding.line = line;
    finding.message = message;
    return finding;
}

int countOf(const QList<Finding> &findings, Severity severity);

} // namespace SkinCheck

Q_DECLARE_METATYPE(SkinCheck::Finding)

#endif

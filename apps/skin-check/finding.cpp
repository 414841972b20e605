/*
 * Turns findings into text for output and counts them by severity.
 */
#include "finding.h"

namespace SkinCheck {

QString severityName(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return QStringLiteral("error");
    case Severity::Warning:
        return QStringLiteral("warning");
    case Severity::Note:
        return QStringLiteral("note");
    }
    // Reached only for a value that has no case above.
    return QString();
}

QString Finding::toString() const
{
    QString where = file.isEmpty() ? QStringLiteral("skin") : file;
    if (line > 0)
        where += QLatin1Char(':') + QString::number(line);
    // The four-argument arg fills all places in one pass, so a %1 inside a message stays as it is.
    return QStringLiteral("%1: %2: %3 [%4]").arg(where, severityName(severity), message, check);
}

int countOf(const QList<Finding> &findings, Severity severity)
{
    int count = 0;
    for (const Finding &finding : findings)
        count += finding.severity == severity ? 1 : 0;
    return count;
}

} // namespace SkinCheck

/*
 * Splits a text file into trimmed entries and notes the line of each. Trouble with the file or
 * with an entry is collected as a finding, and reading goes on past a bad entry.
 */
#include "listfile.h"

#include "skinfilereading.h"

namespace SkinCheck {

ListFile readListFile(const QString &path, const QString &check, const QString &what,
                      const std::function<QString(const QString &)> &refuse)
{
    ListFile list;
    QByteArray bytes;
    QString error;
    if (!readRegularFile(path, &bytes, &error)) {
        list.problems.append(
            makeFinding(Severity::Error, check, path, 0, QStringLiteral("%1 cannot be read: %2").arg(what, error)));
        return list;
    }
    // Counts skipped lines too, so the numbers match what an editor shows.
    int line = 0;
    for (const QByteArray &text : bytes.split('\n')) {
        ++line;
        // Trimming also takes off the '\r' that a Windows line end leaves after the split.
        const QString entry = QString::fromUtf8(text).trimmed();
        if (entry.isEmpty() || entry.startsWith(QLatin1Char('#')))
            continue;
        const QString refused = refuse ? refuse(entry) : QString();
        if (!refused.isEmpty()) {
            list.problems.append(makeFinding(Severity::Error, check, path, line, refused));
            continue;
        }
        if (list.entries.contains(entry)) {
            list.problems.append(
                makeFinding(Severity::Warning, check, path, line, QStringLiteral("%1 is listed twice").arg(entry)));
            continue;
        }
        list.entries.append(entry);
        list.lines.append(line);
    }
    return list;
}

} // namespace SkinCheck

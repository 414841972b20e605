/*
 * Finds url(...) references with regular expressions and rewrites those that name resources.
 * Declaration values are reduced to their bare targets, while a whole sheet is walked match by
 * match, with a callback choosing the file and the text between matches copied unchanged. The
 * overload for a directory supplies a callback that answers only with existing files.
 */
#include "sheeturls.h"

#include <skinsourcetree.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

namespace SheetKit {

QStringList urlsIn(const QString &value)
{
    static const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    QStringList urls;
    QRegularExpressionMatchIterator it = url.globalMatch(value);
    while (it.hasNext())
        urls.append(it.next().captured(1));
    return urls;
}

QStringList urlTargets(const QString &value)
{
    QStringList targets;
    for (QString target : urlsIn(value)) {
        target = target.trimmed();
        // The size test keeps a lone quote from serving as its own closing quote.
        if (target.size() >= 2 && (target.startsWith(QLatin1Char('"')) || target.startsWith(QLatin1Char('\'')))
            && target.endsWith(target.at(0)))
            target = target.mid(1, target.size() - 2);
        targets.append(target);
    }
    return targets;
}

QString redirectUrls(const QString &sheet, const std::function<QString(const QString &resourcePath)> &fileFor)
{
    // The \1 asks for the same quote at the end as at the start, or for none at both. The second
    // capture lacks the ":/", so url(":/a/b.png") yields a/b.png.
    static const QRegularExpression url(QStringLiteral("url\\(\\s*([\"']?)(?:qrc)?:/([^)\"']*)\\1\\s*\\)"));
    QString result;
    int last = 0;
    QRegularExpressionMatchIterator it = url.globalMatch(sheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString file = fileFor(match.captured(2));
        result += sheet.mid(last, match.capturedStart() - last);
        if (!file.isEmpty())
            result += QStringLiteral("url(\"%1\")").arg(file);
        else
            result += match.captured(0);
        last = match.capturedEnd();
    }
    result += sheet.mid(last);
    return result;
}

QString redirectUrls(const QString &sheet, const QString &top)
{
    const QString base = QDir::cleanPath(QDir(top).absolutePath());
    return redirectUrls(sheet, [&base](const QString &resourcePath) {
        const QString file = SkinSourceTree::filePath(base, resourcePath);
        return !file.isEmpty() && QFileInfo(file).isFile() ? file : QString();
    });
}

} // namespace SheetKit

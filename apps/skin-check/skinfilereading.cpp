/*
 * Reads files only when they are regular ones, and keeps url() targets that cannot be read that
 * way from reaching Qt. notARegularFile() puts the problem into words, and both readRegularFile()
 * and unreadableUrlTarget() build on it. withholdUnreadableUrls() splits a sheet into url tokens,
 * tests each target and swaps the bad ones for a resource path. The functions that return a
 * problem use an empty string for "none".
 */
#include "skinfilereading.h"

#include <regularfile.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace SkinCheck {

namespace {

#ifdef Q_OS_UNIX
QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe (FIFO), not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device, not a regular file");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket, not a regular file");
    if (S_ISDIR(mode))
        return QStringLiteral("a directory, not a file");
    return QStringLiteral("not a regular file");
}
#endif

} // namespace

QString notARegularFile(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is missing counts as not existing;
    // isSymLink() tells it from a path with nothing there.
    if (!info.exists()) {
        return info.isSymLink() ? QStringLiteral("a link that leads to no file (dangling, or a loop of links)")
                                : QStringLiteral("no such file");
    }
    if (info.isDir())
        return QStringLiteral("a directory, not a file");
    if (!info.isFile()) {
#ifdef Q_OS_UNIX
        struct stat status;
        // stat() looks at the path without opening it, so a named pipe with no writer cannot block
        // here. If it fails, the general wording below is used.
        if (::stat(QFile::encodeName(path).constData(), &status) == 0)
            return kindOf(status.st_mode);
#endif
        return QStringLiteral("not a regular file");
    }
    if (!info.isReadable())
        return QStringLiteral("not readable");
    return QString();
}

// On failure the reason goes to error, which may be null; on success error is left as it was.
// bytes is untouched if the file cannot be opened, but may hold a partial read if reading fails,
// so use it only when the result is true.
bool readRegularFile(const QString &path, QByteArray *bytes, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QString problem = notARegularFile(path);
    if (!problem.isEmpty())
        return fail(problem);
    // The host's own open: non-blocking, and checked again on what was opened,
    // since the path may have changed since the check above.
    QFile file;
    const clientframework::SkinError opened = clientframework::openRegularFile(&file, path);
    if (opened.isError())
        return fail(opened.errorString());
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    return true;
}

// A path with nothing at it is no problem here, and neither is a resource path. Only something
// that exists but cannot be read as a regular file, a dangling link or an empty file gives a
// reason.
QString unreadableUrlTarget(const QString &target)
{
    const bool resource = target.startsWith(QLatin1String(":/"))
        || target.startsWith(QLatin1String("qrc:/"), Qt::CaseInsensitive);
    const QFileInfo info(target);
    if (target.isEmpty() || resource || (!info.exists() && !info.isSymLink()))
        return QString();
    const QString problem = notARegularFile(target);
    if (!problem.isEmpty())
        return problem;
    return info.size() == 0 ? QStringLiteral("an empty file") : QString();
}

namespace {

// A url(...) of a sheet's text: where it is and its target as written.
struct UrlToken
{
    int start = 0;
    int end = 0;
    QString target;
};

// Every url( of the text, as Qt's scanner reads it: case-insensitive, the
// target quoted (then it may hold a parenthesis) or not.
QList<UrlToken> urlTokens(const QString &text)
{
    QList<UrlToken> tokens;
    const int size = text.size();
    int pos = 0;
    while ((pos = text.indexOf(QLatin1String("url("), pos, Qt::CaseInsensitive)) >= 0) {
        UrlToken token;
        token.start = pos;
        int i = pos + 4;
        while (i < size && text.at(i).isSpace())
            ++i;
        if (i < size && (text.at(i) == QLatin1Char('"') || text.at(i) == QLatin1Char('\''))) {
            const QChar quote = text.at(i++);
            while (i < size && text.at(i) != quote) {
                // Keeps the backslash together with the character after it, so an escaped quote
                // does not end the target. Decoding is left to unescaped().
                if (text.at(i) == QLatin1Char('\\') && i + 1 < size)
                    token.target += text.at(i++);
                token.target += text.at(i++);
            }
            ++i;
        } else {
            while (i < size && text.at(i) != QLatin1Char(')') && !text.at(i).isSpace())
                token.target += text.at(i++);
        }
        while (i < size && text.at(i).isSpace())
            ++i;
        if (i < size && text.at(i) == QLatin1Char(')'))
            ++i;
        // With a missing closing quote or bracket, i can run past the text, hence the limit. The
        // end always lies beyond the start, so the search moves on.
        token.end = qMin(i, size);
        tokens.append(token);
        pos = token.end;
    }
    return tokens;
}

// CSS escapes: a backslash and up to six hex digits (and one blank), or a
// backslash and the character itself.
QString unescaped(const QString &target)
{
    QString result;
    for (int i = 0; i < target.size(); ++i) {
        if (target.at(i) != QLatin1Char('\\') || i + 1 >= target.size()) {
            result += target.at(i);
            continue;
        }
        const auto isHexDigit = [](QChar c) {
            return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
                || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        };
        int end = i + 1;
        while (end < target.size() && end < i + 7 && isHexDigit(target.at(end)))
            ++end;
        if (end == i + 1) {
            result += target.at(++i);
            continue;
        }
        // In "\41 b" the digits 41 give "A", the blank after them is swallowed, and the result is
        // "Ab". At most six digits are taken; a seventh is ordinary text.
        const uint code = target.mid(i + 1, end - i - 1).toUInt(nullptr, 16);
        result += QString::fromUcs4(&code, 1);
        i = end - 1;
        if (i + 1 < target.size() && target.at(i + 1).isSpace())
            ++i;
    }
    return result;
}

} // namespace

QString withholdUnreadableUrls(const QString &sheet, QStringList *withheld)
{
    QString result;
    int last = 0;
    for (const UrlToken &token : urlTokens(sheet)) {
        const QString decoded = unescaped(token.target);
        // Both the written and the decoded form have to pass, since an escaped target can name a
        // different file from its raw spelling.
        if (unreadableUrlTarget(token.target).isEmpty() && unreadableUrlTarget(decoded).isEmpty())
            continue;
        if (withheld)
            withheld->append(token.target);
        // A resource path nothing has; Qt's complaint about it still names
        // the target, as the reference checks do.
        QString shown = token.target;
        // Quotes, brackets and backslashes would end or alter the quoted url built below.
        shown.remove(QRegularExpression(QStringLiteral("[\"'()\\\\]")));
        result += sheet.mid(last, token.start - last);
        result += QStringLiteral("url(\":/skin-check/withheld/%1\")").arg(shown);
        last = token.end;
    }
    // A token's end is at least 4, the length of "url(", so 0 means nothing was replaced.
    if (last == 0)
        return sheet;
    result += sheet.mid(last);
    return result;
}

} // namespace SkinCheck

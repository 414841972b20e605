/*
 * Reads ordinary files and explains in words why a path is not one, so that a pipe or a device
 * ends in a message and not in a read that blocks or has no end. An empty string from
 * notARegularFile() means that the path is good. readRegularFile() asks it first and on Unix tests
 * the opened descriptor as well; unreadableUrlTarget() uses it for the files a sheet names.
 */
#include "regularfile.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace SkinCheck {

namespace {

#ifdef Q_OS_UNIX
bool isResourcePath(const QString &path)
{
    // Paths such as ":/a.png" exist only inside Qt, so the system's open() cannot reach them and
    // QFile must.
    return path.startsWith(QLatin1String(":/"));
}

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
    // exists() follows links, so a dangling link counts as missing here; isSymLink() tells it from
    // a path with nothing there.
    if (!info.exists()) {
        return info.isSymLink() ? QStringLiteral("a link that leads to no file (dangling, or a loop of links)")
                                : QStringLiteral("no such file");
    }
    if (info.isDir())
        return QStringLiteral("a directory, not a file");
    if (!info.isFile()) {
#ifdef Q_OS_UNIX
        struct stat status;
        if (::stat(QFile::encodeName(path).constData(), &status) == 0)
            return kindOf(status.st_mode);
#endif
        return QStringLiteral("not a regular file");
    }
    if (!info.isReadable())
        return QStringLiteral("not readable");
    return QString();
}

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
    QFile file(path);
#ifdef Q_OS_UNIX
    // O_NONBLOCK matters if a FIFO has taken the file's place: without it, open() would wait for a
    // writer.
    if (!isResourcePath(path)) {
        // Checked again on what was opened: the path may have changed.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return fail(QString::fromLocal8Bit(strerror(errno)));
        struct stat status;
        const bool statted = ::fstat(fd, &status) == 0;
        if (!statted || !S_ISREG(status.st_mode)) {
            // The text is made before close(), which may change errno.
            const QString why = statted ? kindOf(status.st_mode) : QString::fromLocal8Bit(strerror(errno));
            ::close(fd);
            return fail(why);
        }
        // On success `file` owns the descriptor and closes it; on failure it is still ours to
        // close.
        if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return fail(file.errorString());
        }
    }
#endif
    // Resource paths, and all paths on systems other than Unix, arrive here unopened.
    if (!file.isOpen() && !file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    *bytes = file.readAll();
    // readAll() returns what it got even when reading fails, so the error has to be asked for;
    // *bytes may then hold part of the file.
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    return true;
}

QString unreadableUrlTarget(const QString &target)
{
    const bool resource = target.startsWith(QLatin1String(":/")) || target.startsWith(QLatin1String("qrc:/"), Qt::CaseInsensitive);
    const QFileInfo info(target);
    // A target that simply does not exist gives no text here, while a dangling link goes on and is
    // explained.
    if (target.isEmpty() || resource || (!info.exists() && !info.isSymLink()))
        return QString();
    const QString problem = notARegularFile(target);
    if (!problem.isEmpty())
        return problem;
    return info.size() == 0 ? QStringLiteral("an empty file") : QString();
}

} // namespace SkinCheck

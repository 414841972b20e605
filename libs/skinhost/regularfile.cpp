#include "regularfile.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#ifdef Q_OS_UNIX
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace clientframework {
namespace {

SkinError notRegular(const QString &path, const QString &what)
{
    return SkinError(SkinError::NotARegularFile,
                     QStringLiteral("'%1' is %2, not a regular file; it is not read.").arg(path, what));
}

SkinError unreadable(const QString &path, const QString &reason)
{
    return SkinError(SkinError::FileUnreadable, QStringLiteral("Cannot read '%1': %2.").arg(path, reason));
}

#ifdef Q_OS_UNIX
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a directory");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO (named pipe)");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    return QStringLiteral("a special file");
}

// The check and the open are one step: a non-blocking open cannot wait on a
// FIFO, and fstat() looks at what was opened, not at what the name named a
// moment before.
SkinError openRegularFileUnix(QFile *file, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return unreadable(path, QString::fromLocal8Bit(strerror(errno)));
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const QString kind = kindOf(status.st_mode);
        ::close(fd);
        return notRegular(path, kind);
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags != -1)
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return unreadable(path, file->errorString());
    }
    return SkinError();
}
#endif

SkinError openRegularFilePortable(QFile *file, const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return notRegular(path, info.isDir() ? QStringLiteral("a directory") : QStringLiteral("a special file"));
    file->setFileName(path);
    if (!file->open(QIODevice::ReadOnly))
        return unreadable(path, file->errorString());
    return SkinError();
}

} // namespace

SkinError openRegularFile(QFile *file, const QString &path)
{
    if (file->isOpen())
        file->close();
    if (path.startsWith(QLatin1Char(':')))
        return openRegularFilePortable(file, path);
#ifdef Q_OS_UNIX
    return openRegularFileUnix(file, path);
#else
    return openRegularFilePortable(file, path);
#endif
}

} // namespace clientframework

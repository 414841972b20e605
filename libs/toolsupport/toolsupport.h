#ifndef TOOLSUPPORT_H
#define TOOLSUPPORT_H

// What the project's command-line tools share: exit codes, the version
// line, and a start without Qt's complaint about a missing runtime
// directory.

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ToolSupport {

enum ExitCode { ExitClean = 0, ExitFindings = 1, ExitUsage = 2 };

// "skin-check 1.0.0 (Qt 5.15.8)"
inline QString versionLine(const QString &tool)
{
    return QStringLiteral("%1 %2 (Qt %3)").arg(tool, QLatin1String(SKIN_TOOLS_VERSION), QLatin1String(qVersion()));
}

// Without XDG_RUNTIME_DIR (a build machine, a container, su) Qt falls back
// to /tmp/runtime-<user> and says so on stderr, which the tools' output
// then carries. Call before the application object exists: gives the
// process that directory, private, as Qt would, so Qt has nothing to say.
inline void usePrivateRuntimeDirectory()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray path = QFile::encodeName(QDir::tempPath()) + "/runtime-" + QByteArray::number(uint(::getuid()));
    ::mkdir(path.constData(), 0700);
    struct stat info;
    if (::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
        && (info.st_mode & 0777) == 0700)
        qputenv("XDG_RUNTIME_DIR", path);
#endif
}

// The folder of the running program, also before the application object
// exists: /proc/self/exe where there is one, else the path it was started
// by (`argv0`), else the application's folder.
inline QString programDirectory(const QString &argv0 = QString())
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        return QFileInfo(self.canonicalFilePath()).absolutePath();
    if (argv0.contains(QLatin1Char('/')) || argv0.contains(QLatin1Char('\\')))
        return QFileInfo(argv0).absolutePath();
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

// Whether a program in `directory` runs from the build tree it was built
// in. An installed tool looks for skins and helpers relative to where it is
// installed (<prefix>/bin/ -> <prefix>/plugins/), never in the build tree.
inline bool runsFromBuildTree(const QString &directory)
{
    const QString build = QDir::cleanPath(QStringLiteral(SKIN_TOOLS_BUILD_DIR));
    const QString here = QDir::cleanPath(directory);
    return !here.isEmpty() && (here == build || here.startsWith(build + QLatin1Char('/')));
}

// The plug-in tree (holding skins/<name>/) of an installed program:
// <prefix>/plugins beside its <prefix>/bin.
inline QString installedPluginTree(const QString &directory)
{
    return QDir::cleanPath(directory + QStringLiteral("/../plugins"));
}

} // namespace ToolSupport

#endif

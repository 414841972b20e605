#include "safeoutput.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace SafeOutput {

namespace {

#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
const Qt::CaseSensitivity kNameCase = Qt::CaseInsensitive;
#else
const Qt::CaseSensitivity kNameCase = Qt::CaseSensitive;
#endif

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A folder's entry of this name, whatever its case: a folder that is one
// on Windows and macOS counts as one here too.
bool holdsFolder(const QString &folder, const QString &name)
{
    for (const QString &entry : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The parts of a relative path that stays below its root, or none.
QStringList partsOf(const QString &relative)
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative))
        return QStringList();
#ifdef Q_OS_WIN
    if (relative.contains(QLatin1Char('\\')) || relative.contains(QLatin1Char(':')))
        return QStringList();
#endif
    const QStringList parts = relative.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return QStringList();
    }
    return parts;
}

// Makes the folder unless it is there; what stands there must be a folder.
bool makeFolder(const QString &path, QString *error)
{
    QDir().mkdir(path); // fails when another thread made it first
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir()) {
        *error = info.isSymLink() ? QStringLiteral("%1 is a link; it is not followed").arg(native(path))
                                  : QStringLiteral("Cannot create the folder %1").arg(native(path));
        return false;
    }
    return true;
}

#ifdef Q_OS_UNIX
mode_t newFileMode()
{
    // The mode a new file gets under the umask, read once (umask() sets it).
    static const mode_t mode = [] {
        const mode_t mask = ::umask(022);
        ::umask(mask);
        return mode_t(0666 & ~mask);
    }();
    return mode;
}
#endif

// Writes the bytes to `path`, which is no link, as a new file renamed over it.
bool replaceFile(const QString &path, const QByteArray &bytes, QString *error)
{
#ifdef Q_OS_UNIX
    // A new name made with O_EXCL, so nothing planted there is opened.
    QTemporaryFile temporary(QFileInfo(path).path() + QStringLiteral("/.") + QFileInfo(path).fileName()
                             + QStringLiteral(".XXXXXX"));
    if (!temporary.open() || temporary.write(bytes) != bytes.size() || !temporary.flush()
        || ::fchmod(temporary.handle(), newFileMode()) != 0) {
        *error = QStringLiteral("Cannot write %1: %2").arg(native(path), temporary.errorString());
        return false;
    }
    // rename() replaces a link planted at `path` since the check; it never follows one.
    if (::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        *error = QStringLiteral("Cannot write %1: %2").arg(native(path), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    temporary.setAutoRemove(false);
    return true;
#else
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("Cannot write %1: %2").arg(native(path), file.errorString());
        return false;
    }
    return true;
#endif
}

QString fileProblem(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QStringLiteral("%1 is a link; nothing is written through it").arg(native(path));
    if (info.exists() && !info.isFile())
        return QStringLiteral("%1 exists and is not a regular file").arg(native(path));
    return QString();
}

} // namespace

QString resolvedPath(const QString &path)
{
    QString existing = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    QStringList rest;
    // A dangling link counts as missing: the path is taken as written from there.
    while (!QFileInfo::exists(existing)) {
        const QFileInfo info(existing);
        if (info.path() == existing)
            break;
        rest.prepend(info.fileName());
        existing = info.path();
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    rest.prepend(canonical.isEmpty() ? existing : canonical);
    return QDir::cleanPath(rest.join(QLatin1Char('/')));
}

bool liesIn(const QString &path, const QString &folder)
{
    const QString resolved = resolvedPath(path);
    QString top = resolvedPath(folder);
    if (resolved.compare(top, kNameCase) == 0)
        return true;
    if (!top.endsWith(QLatin1Char('/')))
        top += QLatin1Char('/');
    return resolved.startsWith(top, kNameCase);
}

QString enclosingSourceTree(const QString &path)
{
    for (QString folder = resolvedPath(path);;) {
        if (holdsFolder(folder, QStringLiteral("images")) && holdsFolder(folder, QStringLiteral("stylesheets")))
            return folder;
        const QString up = QFileInfo(folder).path();
        if (up == folder)
            return QString();
        folder = up;
    }
}

QString pathProblem(const QString &root, const QString &relative)
{
    const QStringList parts = partsOf(relative);
    if (parts.isEmpty())
        return QStringLiteral("%1 does not lie below %2").arg(relative, native(root));
    QString path = root;
    for (int i = 0; i < parts.size(); ++i) {
        path += QLatin1Char('/') + parts.at(i);
        const QFileInfo info(path);
        if (i == parts.size() - 1)
            return fileProblem(path);
        if (info.isSymLink())
            return QStringLiteral("%1 is a link; nothing is written through it").arg(native(path));
        if (!info.exists())
            return QString(); // made on the way
        if (!info.isDir())
            return QStringLiteral("%1 is not a folder").arg(native(path));
    }
    return QString();
}

bool writeFile(const QString &root, const QString &relative, const QByteArray &bytes, QString *error)
{
    const QString problem = pathProblem(root, relative);
    if (!problem.isEmpty()) {
        *error = QStringLiteral("Cannot write %1: %2").arg(native(QDir(root).filePath(relative)), problem);
        return false;
    }
    const QStringList parts = partsOf(relative);
    QString path = root;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        path += QLatin1Char('/') + parts.at(i);
        if (!makeFolder(path, error))
            return false;
    }
    path += QLatin1Char('/') + parts.last();
    // Checked again right before the write, the folders now all made.
    const QString late = fileProblem(path);
    if (!late.isEmpty()) {
        *error = QStringLiteral("Cannot write %1: %2").arg(native(path), late);
        return false;
    }
    return replaceFile(path, bytes, error);
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    const QString problem = fileProblem(path);
    if (!problem.isEmpty()) {
        *error = QStringLiteral("Cannot write %1: %2").arg(native(path), problem);
        return false;
    }
    return replaceFile(QDir::current().absoluteFilePath(path), bytes, error);
}

OutputFolder::OutputFolder(const QString &root, const QString &manifestName)
    : m_root(QDir::cleanPath(root)), m_manifestName(manifestName)
{
}

QString OutputFolder::manifestPath() const
{
    return m_root + QLatin1Char('/') + m_manifestName;
}

bool OutputFolder::holdsManifest() const
{
    const QFileInfo info(manifestPath());
    return !info.isSymLink() && info.isFile();
}

bool OutputFolder::removeEarlier(QString *error)
{
    if (!holdsManifest())
        return true;
    QFile manifest(manifestPath());
    if (!manifest.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot read %1: %2").arg(native(manifestPath()), manifest.errorString());
        return false;
    }
    // One entry a line, percent-encoded; a folder's ends in '/'.
    QStringList folders;
    for (const QByteArray &line : manifest.readAll().split('\n')) {
        QString entry = QString::fromUtf8(QByteArray::fromPercentEncoding(line));
        const bool folder = entry.endsWith(QLatin1Char('/'));
        if (folder)
            entry.chop(1);
        // Entries that climb out or pass a link are not ours to touch.
        if (partsOf(entry).isEmpty() || entry == m_manifestName)
            continue;
        if (folder) {
            if (pathProblem(m_root, entry + QStringLiteral("/x")).isEmpty())
                folders.append(entry);
            continue;
        }
        const QString path = m_root + QLatin1Char('/') + entry;
        if (pathProblem(m_root, entry).isEmpty() && QFileInfo(path).isFile() && !QFile::remove(path)) {
            *error = QStringLiteral("Cannot remove the earlier %1").arg(native(path));
            return false;
        }
    }
    // Deepest first; a folder that holds anything else stays.
    std::sort(folders.begin(), folders.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &folder : folders)
        QDir(m_root).rmdir(folder);
    return true;
}

bool OutputFolder::plan(const QStringList &files, QString *error)
{
    QStringList lines;
    QSet<QString> folders;
    for (const QString &file : files) {
        const QString problem = pathProblem(m_root, file);
        if (!problem.isEmpty()) {
            *error = QStringLiteral("Cannot write %1: %2").arg(native(QDir(m_root).filePath(file)), problem);
            return false;
        }
        m_planned.insert(file);
        lines.append(QString::fromLatin1(file.toUtf8().toPercentEncoding("/")));
        const QStringList parts = partsOf(file);
        QString folder;
        for (int i = 0; i + 1 < parts.size(); ++i) {
            folder += (i ? QStringLiteral("/") : QString()) + parts.at(i);
            if (!folders.contains(folder) && !QFileInfo::exists(m_root + QLatin1Char('/') + folder)) {
                folders.insert(folder);
                lines.append(QString::fromLatin1(folder.toUtf8().toPercentEncoding("/")) + QLatin1Char('/'));
            }
        }
    }
    return writeFile(m_root, m_manifestName, lines.join(QLatin1Char('\n')).toUtf8() + '\n', error);
}

bool OutputFolder::write(const QString &relative, const QByteArray &bytes, QString *error)
{
    if (!m_planned.contains(relative)) {
        *error = QStringLiteral("%1 was not planned for %2").arg(relative, native(m_root));
        return false;
    }
    return writeFile(m_root, relative, bytes, error);
}

} // namespace SafeOutput

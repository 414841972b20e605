/*
 * Sorts the entries of a skin into sheets, images, other files, refused and left-out ones, and
 * tells which file a url(...) reference names. Both factories settle the roots first and pass them
 * one by one to collect(), then sort the lists so that results do not depend on the order of the
 * walk. Whether m_directory is empty decides between source tree and loaded resources, and
 * collect(), resourcePath() and resolve() all branch on it. For a source tree, resolve() goes
 * through fileInTree(), which asks leftOutReason() and notARegularFile() just as collect() does.
 */
#include "skinfiles.h"

#include "skinfilereading.h"

#include <skinsourcetree.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace SkinCheck {

namespace {

// Why the library's build cannot take a file at this path below a
// collection folder, or empty: CMake splits its lists at ';' and takes '\'
// for a folder separator, so the resource list would name other files.
QString unbuildableName(const QString &relativePath)
{
    // The second string is a single backslash. The first character found decides the message, so
    // "/a;b.png" is refused for its ';'.
    for (const char *character : {";", "\\"}) {
        if (relativePath.contains(QLatin1String(character)))
            return QStringLiteral("a name with '%1', which the library's resource list cannot hold: rename it")
                .arg(QLatin1String(character));
    }
    return QString();
}

// Entries of the folder whose names are not UTF-8 text, the bytes that
// are not shown as \xNN. Qt's directory listing leaves them out without a
// word, and neither can the library's build take them.
QStringList undecodableNames(const QString &folder)
{
    QStringList names;
#ifdef Q_OS_UNIX
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    // A folder that cannot be opened yields no names rather than an error.
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray raw(entry->d_name);
        // A name that survives decoding and encoding unchanged is one Qt can handle. In a UTF-8
        // locale a lone byte 0xE9 decodes to a replacement character, which encodes to other
        // bytes, so the name is kept for the report.
        if (QFile::encodeName(QFile::decodeName(raw)) == raw)
            continue;
        QString shown;
        // Blanks and control bytes are escaped too. The cast to uchar matters where char is
        // signed: 0xE9 would otherwise be formatted as a negative number instead of \xe9.
        for (char c : raw)
            shown += c > 0x20 && c < 0x7f ? QString(QLatin1Char(c))
                                          : QStringLiteral("\\x%1").arg(uchar(c), 2, 16, QLatin1Char('0'));
        names.append(shown);
    }
    ::closedir(dir);
#else
    Q_UNUSED(folder)
#endif
    return names;
}

bool byFileName(const QString &a, const QString &b)
{
    const QString nameA = QFileInfo(a).fileName(), nameB = QFileInfo(b).fileName();
    // Sheets of the same name in different folders fall back to the full path, which keeps the
    // order fixed although std::sort is not stable.
    return nameA == nameB ? a < b : nameA < nameB;
}

bool byPath(const SkinFiles::Refused &a, const SkinFiles::Refused &b)
{
    return a.path < b.path;
}

} // namespace

SkinFiles SkinFiles::fromDirectory(const QString &directory)
{
    SkinFiles files;
    // Must be set before the first collect(), which would otherwise take the tree for resource
    // paths and skip the checks on names and left-out files.
    files.m_directory = QDir::cleanPath(QDir(directory).absolutePath());
    files.m_roots = SkinSourceTree::roots(files.m_directory);
    for (SkinSourceTree::Collection collection : SkinSourceTree::collections()) {
        const QDir dir(SkinSourceTree::collectionDirectory(files.m_directory, collection));
        // QDir::Dirs also lists links to folders, hence the test below. Files lying directly in
        // the collection folder are not listed.
        for (const QString &root : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            // A link is not followed: what it leads to is not in the tree.
            if (QFileInfo(dir.filePath(root)).isSymLink())
                files.m_leftOut.append(Refused{dir.filePath(root), QStringLiteral("a link")});
            else
                files.collect(dir.filePath(root));
        }
    }
    std::sort(files.m_leftOut.begin(), files.m_leftOut.end(), byPath);
    std::sort(files.m_sheets.begin(), files.m_sheets.end(), byFileName);
    std::sort(files.m_images.begin(), files.m_images.end());
    std::sort(files.m_others.begin(), files.m_others.end());
    std::sort(files.m_refused.begin(), files.m_refused.end(), byPath);
    return files;
}

// m_directory stays empty, which is what makes isDirectory() false for the result.
SkinFiles SkinFiles::fromResourceRoots(const QStringList &roots)
{
    SkinFiles files;
    files.m_roots = roots;
    std::sort(files.m_roots.begin(), files.m_roots.end());
    for (const QString &root : files.m_roots)
        files.collect(root);
    std::sort(files.m_sheets.begin(), files.m_sheets.end(), byFileName);
    std::sort(files.m_images.begin(), files.m_images.end());
    std::sort(files.m_others.begin(), files.m_others.end());
    std::sort(files.m_refused.begin(), files.m_refused.end(), byPath);
    return files;
}

void SkinFiles::collect(const QString &base)
{
    // System entries too (pipes, devices, dangling links), and folders, to
    // say why they are not read. Links to folders are not followed.
    const auto checkNames = [this](const QString &folder) {
        for (const QString &name : undecodableNames(folder))
            m_refused.append(Refused{folder + QLatin1Char('/') + name,
                                     QStringLiteral("a name that is not UTF-8 text, which neither Qt nor the "
                                                    "library's build can take: rename it")});
    };
    // The iterator yields only what lies below base, so base needs its own check here; the folders
    // further down get theirs as the walk meets them.
    if (isDirectory())
        checkNames(base);
    QDirIterator it(base, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileName();
        const QFileInfo info = it.fileInfo();
        if (isDirectory()) {
            const QString reason = SkinSourceTree::leftOutReason(m_directory, path);
            // One finding for a hidden folder, none for what is in it.
            if (reason.startsWith(QLatin1String("below the hidden folder")))
                continue;
            if (!reason.isEmpty()) {
                // A hidden folder comes back with the reason for a hidden file. A link to a folder
                // counts as a file here, so it keeps the reason as given.
                const bool folder = info.isDir() && !info.isSymLink();
                m_leftOut.append(Refused{
                    path,
                    folder && reason == QLatin1String("a hidden file") ? QStringLiteral("a hidden folder") : reason});
                continue;
            }
        }
        if (info.isDir() && !info.isSymLink()) {
            if (isDirectory())
                checkNames(path);
            continue;
        }
        // Only the part below the root is judged: a ';' in the path leading to the tree does not
        // refuse every file in it.
        const QString unbuildable = isDirectory() ? unbuildableName(path.mid(base.size())) : QString();
        if (!unbuildable.isEmpty()) {
            m_refused.append(Refused{path, unbuildable});
            continue;
        }
        const QString problem = notARegularFile(path);
        if (!problem.isEmpty()) {
            m_refused.append(Refused{path, problem});
            continue;
        }
        if (name.endsWith(QLatin1String(".qss"), Qt::CaseInsensitive))
            m_sheets.append(path);
        else if (isImageName(name))
            m_images.append(path);
        else
            m_others.append(path);
    }
}

QString SkinFiles::location() const
{
    return isDirectory() ? m_directory : m_roots.join(QStringLiteral(", "));
}

QString SkinFiles::resourcePath(const QString &filePath) const
{
    if (!isDirectory())
        return filePath;
    return SkinSourceTree::resourcePath(m_directory, filePath);
}

QString SkinFiles::displayName(const QString &filePath) const
{
    if (filePath.endsWith(QLatin1String(".qss"), Qt::CaseInsensitive))
        return QFileInfo(filePath).fileName();
    // A file without a resource path is shown by its full path. Otherwise mid(2) cuts the ":/", so
    // ":/Tab/TabBg.png" is shown as "Tab/TabBg.png".
    const QString resource = resourcePath(filePath);
    return resource.isEmpty() ? filePath : resource.mid(2);
}

bool SkinFiles::isResourceReference(const QString &reference)
{
    return reference.startsWith(QLatin1String(":/")) || reference.startsWith(QLatin1String("qrc:/"));
}

QString SkinFiles::fileInTree(const QString &top, const QString &resourcePath, QString *problem)
{
    if (problem)
        problem->clear();
    // Cleaning comes first so that only a real climb is caught: "a/../b.png" becomes "b.png" and
    // passes, while "a/../../b.png" becomes "../b.png" and is refused.
    const QString relative = QDir::cleanPath(resourcePath.startsWith(QLatin1String(":/")) ? resourcePath.mid(2)
                                                                                          : resourcePath);
    if (relative == QLatin1String("..") || relative.startsWith(QLatin1String("../"))) {
        if (problem)
            *problem = QStringLiteral("climbs above the resource root with '..'; the library cannot resolve it");
        return QString();
    }
    const QString path = SkinSourceTree::filePath(top, resourcePath);
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one. The second test lets such a link
    // through, so that the caller gets a reason instead of a plain "names nothing".
    if (!info.exists() && !info.isSymLink())
        return QString();
    QString why = SkinSourceTree::leftOutReason(top, path);
    if (!why.isEmpty()) {
        why = QStringLiteral("names %1 (%2), which the library's build leaves out").arg(path, why);
    } else {
        why = notARegularFile(path);
        if (!why.isEmpty())
            why = QStringLiteral("names %1: %2").arg(path, why);
    }
    if (problem)
        *problem = why;
    return why.isEmpty() ? path : QString();
}

QString SkinFiles::resolve(const QString &reference, QString *problem) const
{
    if (problem)
        problem->clear();
    QString path = reference;
    // Drops "qrc" and keeps the colon: "qrc:/a.png" becomes ":/a.png".
    if (path.startsWith(QLatin1String("qrc:/")))
        path = path.mid(3);
    if (path.startsWith(QLatin1String(":/"))) {
        if (isDirectory())
            return fileInTree(m_directory, path, problem);
    } else if (QDir::isRelativePath(path)) {
        return QString();
    }
    // Reached by absolute disk paths, and by resource paths when the skin comes from a loaded
    // library. A miss here leaves `problem` empty.
    const QFileInfo info(path);
    return info.isFile() ? path : QString();
}

bool SkinFiles::isImageName(const QString &fileName)
{
    static const char *const suffixes[] = {"png", "svg", "svgz", "gif", "jpg", "jpeg", "bmp", "ico", "xpm", "webp"};
    // suffix() takes what follows the last dot, so "tab.min.PNG" counts as png, and a name without
    // a dot matches nothing.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const char *known : suffixes) {
        if (suffix == QLatin1String(known))
            return true;
    }
    return false;
}

} // namespace SkinCheck

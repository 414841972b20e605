/*
 * Gathers a skin's files into sheets, images and others, and translates between their file paths
 * and resource paths. Both factories fill the lists through collect and then sort them. Whether
 * m_directory is set decides the rest: with it, paths are mapped through SkinSourceTree; without
 * it, a file path already is the resource path.
 */
#include "skinfiles.h"

#include <skinsourcetree.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>

#include <algorithm>

namespace SkinCheck {

namespace {

// The full path breaks ties, so equal names in different folders still have a fixed order:
// "b/A.qss" sorts before "a/B.qss", but after "a/A.qss".
bool byFileName(const QString &a, const QString &b)
{
    const QString nameA = QFileInfo(a).fileName(), nameB = QFileInfo(b).fileName();
    return nameA == nameB ? a < b : nameA < nameB;
}

} // namespace

SkinFiles SkinFiles::fromDirectory(const QString &directory)
{
    SkinFiles files;
    files.m_directory = QDir::cleanPath(QDir(directory).absolutePath());
    files.m_roots = SkinSourceTree::roots(files.m_directory);
    for (SkinSourceTree::Collection collection : SkinSourceTree::collections()) {
        const QDir dir(SkinSourceTree::collectionDirectory(files.m_directory, collection));
        for (const QString &root : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            files.collect(dir.filePath(root));
    }
    std::sort(files.m_sheets.begin(), files.m_sheets.end(), byFileName);
    std::sort(files.m_images.begin(), files.m_images.end());
    std::sort(files.m_others.begin(), files.m_others.end());
    return files;
}

SkinFiles SkinFiles::fromResourceRoots(const QStringList &roots)
{
    // m_directory stays empty, which is what makes isDirectory() false for this object.
    SkinFiles files;
    files.m_roots = roots;
    std::sort(files.m_roots.begin(), files.m_roots.end());
    for (const QString &root : files.m_roots)
        files.collect(root);
    std::sort(files.m_sheets.begin(), files.m_sheets.end(), byFileName);
    std::sort(files.m_images.begin(), files.m_images.end());
    std::sort(files.m_others.begin(), files.m_others.end());
    return files;
}

void SkinFiles::collect(const QString &base)
{
    // Hidden files are walked too, so something like ".gitignore" turns up in m_others.
    QDirIterator it(base, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileName();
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
    const QString resource = resourcePath(filePath);
    // Cuts the leading ":/", so ":/Tab/a.png" shows as "Tab/a.png"; a file without a resource path
    // keeps its file path.
    return resource.isEmpty() ? filePath : resource.mid(2);
}

bool SkinFiles::isResourceReference(const QString &reference)
{
    return reference.startsWith(QLatin1String(":/")) || reference.startsWith(QLatin1String("qrc:/"));
}

QString SkinFiles::resolve(const QString &reference) const
{
    QString path = reference;
    if (path.startsWith(QLatin1String("qrc:/")))
        path = path.mid(3);
    if (path.startsWith(QLatin1String(":/"))) {
        if (isDirectory())
            path = SkinSourceTree::filePath(m_directory, path);
    } else if (QDir::isRelativePath(path)) {
        return QString();
    }
    // Absolute disk paths arrive here unchanged. A folder or a missing file gives an empty result,
    // as isFile() is false for both.
    const QFileInfo info(path);
    return info.isFile() ? path : QString();
}

bool SkinFiles::isImageName(const QString &fileName)
{
    static const char *const suffixes[] = {"png", "svg", "svgz", "gif", "jpg", "jpeg", "bmp", "ico", "xpm", "webp"};
    // Only the part after the last dot counts, in lower case: "Tab.bg.PNG" gives "png" and is an
    // image.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const char *known : suffixes) {
        if (suffix == QLatin1String(known))
            return true;
    }
    return false;
}

} // namespace SkinCheck

#ifndef SKINSOURCETREE_H
#define SKINSOURCETREE_H

// Where the skin's files lie in a source tree. A source tree (the project's
// skins/neutral/ is one) holds one folder per resource collection, images/ and
// stylesheets/, and below each folder a file lies at its resource path:
//
//   :/OxelGUIToolkit/Tab/Images/Tab/TabBg.png  <top>/images/OxelGUIToolkit/Tab/Images/Tab/TabBg.png
//   :/OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/Tab.qss
//                                   <top>/stylesheets/OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/Tab.qss
//
// The two resource roots differ only in the case of one letter, so they
// must not share a folder: on a file system that ignores case they would be
// one.

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace SkinSourceTree {

enum Collection { Images, StyleSheets };

inline QList<Collection> collections()
{
    return QList<Collection>() << Images << StyleSheets;
}

// The collection's folder in a source tree.
inline QString folderName(Collection collection)
{
    return collection == Images ? QStringLiteral("images") : QStringLiteral("stylesheets");
}

// The root the collection adds to the resource file system.
inline QString rootName(Collection collection)
{
    return collection == Images ? QStringLiteral("OxelGUIToolkit") : QStringLiteral("OxelGUIToolKit");
}

// The style sheets' resource directory, without ":/".
inline QString styleSheetPath()
{
    return QStringLiteral("OxelGUIToolKit/Qss/Qss/OxelGUIToolkit");
}

inline QString collectionDirectory(const QString &top, Collection collection)
{
    return QDir::cleanPath(top + QLatin1Char('/') + folderName(collection));
}

inline QString styleSheetDirectory(const QString &top)
{
    return collectionDirectory(top, StyleSheets) + QLatin1Char('/') + styleSheetPath();
}

// True when the folder has the form of a source tree: at least one
// collection folder.
inline bool isSourceTree(const QString &top)
{
    for (Collection collection : collections()) {
        if (QFileInfo(collectionDirectory(top, collection)).isDir())
            return true;
    }
    return false;
}

// The file in the tree at `top` for a resource path (":/a/b" or "a/b"), or
// an empty string when the path leaves the resource file system. A root of
// the skin's own is looked for in its collection first; the first folder
// that has the file wins, else the file is named where it belongs (in no
// collection for a root of neither). Whether it exists is left to the caller.
inline QString filePath(const QString &top, const QString &resourcePath)
{
    const QString relative = QDir::cleanPath(resourcePath.startsWith(QLatin1String(":/")) ? resourcePath.mid(2)
                                                                                          : resourcePath);
    const QString root = relative.section(QLatin1Char('/'), 0, 0);
    if (root.isEmpty() || root == QLatin1String(".") || root == QLatin1String(".."))
        return QString();
    QList<Collection> order = collections();
    QString home;
    for (int i = 0; i < order.size(); ++i) {
        if (root == rootName(order.at(i))) {
            home = collectionDirectory(top, order.at(i)) + QLatin1Char('/') + relative;
            order.move(i, 0);
        }
    }
    for (Collection collection : order) {
        const QString candidate = collectionDirectory(top, collection) + QLatin1Char('/') + relative;
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return home;
}

// The resource path (":/a/b") of a file in the tree at `top`, or an empty
// string when the file lies in no collection folder.
inline QString resourcePath(const QString &top, const QString &filePath)
{
    const QString file = QDir::cleanPath(QDir(top).absoluteFilePath(filePath));
    for (Collection collection : collections()) {
        const QString prefix = QDir(collectionDirectory(top, collection)).absolutePath() + QLatin1Char('/');
        if (file.startsWith(prefix))
            return QStringLiteral(":/") + file.mid(prefix.size());
    }
    return QString();
}

// Why the library's build leaves a file of the tree out of its collection,
// or an empty string when it takes it; cmake/SkinResourceLists.cmake
// decides the same. Links are never followed, so nothing outside the tree
// gets in: a link, or a file below a linked folder, is left out, and so are
// hidden names (of the file or a folder above it) and editors' leftovers
// (*~, #*#, *.swp, *.bak). A file in no collection folder is in none.
inline QString leftOutReason(const QString &top, const QString &filePath)
{
    const QString file = QDir::cleanPath(QDir(top).absoluteFilePath(filePath));
    for (Collection collection : collections()) {
        const QString folder = QDir(collectionDirectory(top, collection)).absolutePath();
        if (!file.startsWith(folder + QLatin1Char('/')))
            continue;
        if (QFileInfo(folder).isSymLink())
            return QStringLiteral("%1/ is a link").arg(folderName(collection));
        const QStringList parts = file.mid(folder.size() + 1).split(QLatin1Char('/'));
        QString path = folder;
        for (int i = 0; i < parts.size(); ++i) {
            path += QLatin1Char('/') + parts.at(i);
            const bool last = i == parts.size() - 1;
            if (QFileInfo(path).isSymLink())
                return last ? QStringLiteral("a link") : QStringLiteral("below the link %1").arg(path);
            if (parts.at(i).startsWith(QLatin1Char('.')))
                return last ? QStringLiteral("a hidden file") : QStringLiteral("below the hidden folder %1").arg(path);
        }
        const QString name = parts.last();
        if (name.endsWith(QLatin1Char('~'))
            || (name.size() > 1 && name.startsWith(QLatin1Char('#')) && name.endsWith(QLatin1Char('#')))
            || name.endsWith(QLatin1String(".swp")) || name.endsWith(QLatin1String(".bak")))
            return QStringLiteral("an editor's backup or lock file");
        return QString();
    }
    return QStringLiteral("in neither images/ nor stylesheets/");
}

// The resource roots (":/name") the tree's collections hold: every folder
// directly in a collection folder, sorted.
inline QStringList roots(const QString &top)
{
    QStringList result;
    for (Collection collection : collections()) {
        const QDir folder(collectionDirectory(top, collection));
        for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            result.append(QStringLiteral(":/") + name);
    }
    result.sort();
    result.removeDuplicates();
    return result;
}

// Resource paths without ":/" of every file of one collection in the tree
// (or of both), sorted. Links to folders are not followed.
inline QStringList resourceFiles(const QString &top, Collection collection)
{
    const QString folder = collectionDirectory(top, collection);
    const QDir base(folder);
    QStringList result;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        result.append(base.relativeFilePath(it.next()));
    result.sort();
    return result;
}

inline QStringList resourceFiles(const QString &top)
{
    QStringList result = resourceFiles(top, Images) + resourceFiles(top, StyleSheets);
    result.sort();
    return result;
}

} // namespace SkinSourceTree

#endif

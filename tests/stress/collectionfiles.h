#ifndef COLLECTIONFILES_H
#define COLLECTIONFILES_H

// The files both resource collections must hold, read from the source tree:
// each one's resource path and the bytes a reader must get from it.

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <skinsourcetree.h>

namespace CollectionFiles {

// Image collection and style sheet collection; the roots differ in one letter.
const char imageRoot[] = "OxelGUIToolkit";
const char styleSheetRoot[] = "OxelGUIToolKit";

inline QString sourceTree()
{
    return QString::fromLocal8Bit(SKIN_RESOURCES_DIR);
}

struct File
{
    QString path; // ":/OxelGUIToolkit/..."
    QByteArray bytes;
};

// The folder of a resource root in the source tree.
inline QString sourceDir(const QString &root)
{
    return SkinSourceTree::filePath(sourceTree(), root);
}

// Every file below the root in the source tree, sorted by path; empty when
// the source tree has no such root.
inline QVector<File> below(const QString &root)
{
    const QString dir = sourceDir(root);
    QStringList relative;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        relative << root + QLatin1Char('/') + QDir(dir).relativeFilePath(it.next());
    relative.sort();

    QVector<File> files;
    for (const QString &name : relative) {
        QFile source(SkinSourceTree::filePath(sourceTree(), name));
        File file;
        file.path = QStringLiteral(":/") + name;
        if (source.open(QIODevice::ReadOnly))
            file.bytes = source.readAll();
        files.append(file);
    }
    return files;
}

} // namespace CollectionFiles

#endif

#ifndef FIXTURETREE_H
#define FIXTURETREE_H

// Small skin source trees, written into temporary directories, laid out as
// skins/neutral/ is: sheets below stylesheets/OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/,
// images below images/OxelGUIToolkit/<Family>/Images/<Family>/. Paths are
// relative to the tree.

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <skinsourcetree.h>

namespace FixtureTree {

inline QString sheetPath(const QString &name)
{
    return SkinSourceTree::folderName(SkinSourceTree::StyleSheets) + QLatin1Char('/') + SkinSourceTree::styleSheetPath()
        + QLatin1Char('/') + name;
}

// An image's resource path without ":/", the name reports give it.
inline QString imageName(const QString &name)
{
    return QStringLiteral("OxelGUIToolkit/Fixture/Images/Fixture/") + name;
}

inline QString imagePath(const QString &name)
{
    return SkinSourceTree::folderName(SkinSourceTree::Images) + QLatin1Char('/') + imageName(name);
}

inline QByteArray png(const QColor &colour, int width = 8, int height = 8)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Writes each file (path relative to dir) and returns false if one fails.
inline bool write(const QString &dir, const QMap<QString, QByteArray> &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = QDir(dir).filePath(it.key());
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return false;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

} // namespace FixtureTree

#endif

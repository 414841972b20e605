/*
 * Turns paths into pixels for the tests: the suffix picks decoding or SVG painting, and both end
 * in ARGB32, so their pixel values compare directly.
 */
#include "imagecollection.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace artworktest {

bool SkinPlugin::load()
{
    m_library.setFileName(QStringLiteral(SKIN_PLUGIN_FILE));
    return m_library.load();
}

void SkinPlugin::unload()
{
    m_library.unload();
}

QString SkinPlugin::errorString() const
{
    return m_library.errorString();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // An empty file and an unreadable one give the same result.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool isVector(const QString &path)
{
    return path.endsWith(QLatin1String(".svg"));
}

QImage raster(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

QImage rendered(const QString &path, int scale)
{
    QSvgRenderer renderer(path);
    // A 40 x 40 SVG at scale 8 gets 320 x 320 pixels, which render() fills.
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    // New image memory is uninitialised; unpainted pixels would otherwise hold garbage.
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage picture(const QString &path)
{
    return isVector(path) ? rendered(path, svgScale) : raster(path);
}

QImage collectionPicture(const char *pathBelowRoot)
{
    return picture(root + QLatin1String(pathBelowRoot));
}

} // namespace artworktest

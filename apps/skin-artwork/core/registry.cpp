// The registry of pictures, filled by the static registrars of the family
// files before main() runs.
#include "artwork.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace artwork {

namespace {

// Registrars run during static initialisation, in an order the language leaves open between files.
// A plain global vector might not exist yet when the first of them adds an entry.
std::vector<Entry> &table()
{
    static std::vector<Entry> entries; // built on first use, whatever the order of initialisation
    return entries;
}

} // namespace

// Stores the drawing function without calling it; encode() and preview() run it whenever they need
// the picture. The kind tells them which of the three functions is set.
Picture png(const QString &file, std::function<QImage()> draw, PngFormat format)
{
    Picture p;
    p.file = file;
    p.kind = Picture::PngPicture;
    p.pngFormat = format;
    p.raster = draw;
    return p;
}

Picture svgFile(const QString &file, std::function<Svg()> draw)
{
    Picture p;
    p.file = file;
    p.kind = Picture::SvgPicture;
    p.vector = draw;
    return p;
}

Picture gif(const QString &file, std::function<GifAnimation()> draw)
{
    Picture p;
    p.file = file;
    p.kind = Picture::GifPicture;
    p.animation = draw;
    return p;
}

QString imagesOf(const QString &family)
{
    // One arg() fills both places of %1. The family thus becomes the second part of the path,
    // where the registrar looks for it.
    return QStringLiteral("OxelGUIToolkit/%1/Images/%1").arg(family);
}

Registrar::Registrar(const QString &directory, std::initializer_list<Picture> pictures)
{
    const QStringList parts = directory.split(QLatin1Char('/'));
    // The second part of the path names the family, "b" for "a/b/c"; a directory without a slash
    // is its own family.
    const QString family = parts.size() > 1 ? parts.at(1) : directory;
    for (const Picture &p : pictures) {
        Entry e;
        e.directory = directory;
        e.family = family;
        e.picture = p;
        table().push_back(e);
    }
}

// Returns a sorted copy, so the result does not depend on the order in which the files registered.
// Entries with equal paths keep their order in the table.
std::vector<Entry> registeredPictures()
{
    std::vector<Entry> entries = table();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.path() < b.path(); });
    return entries;
}

// Draws the picture anew and encodes it by its kind. The SVG branch leaves *error alone.
QByteArray encode(const Entry &entry, QString *error)
{
    const Picture &p = entry.picture;
    switch (p.kind) {
    case Picture::PngPicture:
        return encodePng(p.raster(), p.pngFormat, error);
    case Picture::SvgPicture:
        return p.vector().toXml();
    case Picture::GifPicture:
        return encodeGif(p.animation(), error);
    }
    return QByteArray();
}

QImage preview(const Entry &entry, int scale)
{
    const Picture &p = entry.picture;
    switch (p.kind) {
    case Picture::PngPicture: {
        const QImage image = p.raster().convertToFormat(QImage::Format_ARGB32);
        // Fast transformation repeats pixels instead of smoothing them, so an enlarged preview
        // shows the drawn pixels.
        return scale == 1 ? image : image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    case Picture::SvgPicture: {
        const Svg s = p.vector();
        // Vector pictures are drawn at the larger size rather than enlarged afterwards.
        return rasterize(s, QSize(s.width(), s.height()) * scale);
    }
    case Picture::GifPicture: {
        const GifAnimation a = p.animation();
        // first() needs at least one frame; an animation without any gives a null image.
        if (a.frames.isEmpty())
            return QImage();
        const QImage first = a.frames.first().image.convertToFormat(QImage::Format_ARGB32);
        return scale == 1 ? first : first.scaled(first.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    }
    return QImage();
}

} // namespace artwork

#ifndef CLIENTFRAMEWORK_SKINREADERS_H
#define CLIENTFRAMEWORK_SKINREADERS_H

#include "skinerror.h"
#include "skinresourcegate.h"

#include <QtCore/QFile>
#include <QtCore/QScopedPointer>
#include <QtGui/QImage>

QT_BEGIN_NAMESPACE
class QImageReader;
class QMovie;
QT_END_NAMESPACE

namespace clientframework {

class SkinHost;

// A QMovie playing one of the loaded skin's animations straight from the
// library (no copy). It holds a lease: while it exists the skin is not
// unloaded, because every frame is read from the library's memory.
// Create, use and destroy it on the GUI thread.
class SkinMovie
{
public:
    SkinMovie(const SkinHost &host, const QString &path);
    ~SkinMovie();

    bool isValid() const { return !m_movie.isNull(); }
    SkinError error() const { return m_error; }
    QMovie *movie() const { return m_movie.data(); } // null unless valid

private:
    SkinMovie(const SkinMovie &) = delete;
    SkinMovie &operator=(const SkinMovie &) = delete;

    SkinResourceLease m_lease; // destroyed last
    QFile m_file;              // only to check what the path names
    QScopedPointer<QMovie> m_movie;
    SkinError m_error;
};

// A QImageReader over one of the skin's image files, for reading frame by
// frame or at a chosen size. It holds a lease for as long as it exists.
class SkinImageReader
{
public:
    SkinImageReader(const SkinHost &host, const QString &path);
    ~SkinImageReader();

    bool isValid() const { return !m_reader.isNull(); }
    SkinError error() const { return m_error; }
    QImageReader *reader() const { return m_reader.data(); } // null unless valid
    // The next image, or a null image with error() set.
    QImage read();

private:
    SkinImageReader(const SkinImageReader &) = delete;
    SkinImageReader &operator=(const SkinImageReader &) = delete;

    SkinResourceLease m_lease; // destroyed last
    QFile m_file;
    QScopedPointer<QImageReader> m_reader;
    SkinError m_error;
};

} // namespace clientframework

#endif

#include "skinreaders.h"

#include "regularfile.h"
#include "skinhost.h"

#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>
#include <QtGui/QMovie>

namespace clientframework {
namespace {

// Takes the lease and opens the file under one lock, so the file belongs to
// the skin the lease keeps loaded.
SkinResourceLease leaseAndOpen(const SkinHost &host, const QString &description, const QString &path, QFile *file)
{
    return host.gate()->leaseWith(description,
                                  [&](const uchar **, qint64 *) -> SkinError { return openRegularFile(file, path); });
}

} // namespace

SkinMovie::SkinMovie(const SkinHost &host, const QString &path)
{
    m_lease = leaseAndOpen(host, QStringLiteral("movie %1").arg(path), path, &m_file);
    if (!m_lease.isValid()) {
        m_error = m_lease.error();
        return;
    }
    // QMovie reads from a file name of its own: given a QFile device it
    // cannot start an animation over for the next loop (Qt 5.15). The file
    // opened above showed it is a regular file.
    m_file.close();
    m_movie.reset(new QMovie(path, QFileInfo(path).suffix().toLatin1()));
    if (!m_movie->isValid()) {
        m_error = SkinError(SkinError::FileUnreadable,
                            QStringLiteral("'%1' is not an animation Qt can play.").arg(path));
        m_movie.reset();
        m_lease.release();
    }
}

SkinMovie::~SkinMovie()
{
    m_movie.reset(); // stops reading before the file and the lease go
}

SkinImageReader::SkinImageReader(const SkinHost &host, const QString &path)
{
    m_lease = leaseAndOpen(host, QStringLiteral("image reader %1").arg(path), path, &m_file);
    if (!m_lease.isValid()) {
        m_error = m_lease.error();
        return;
    }
    m_reader.reset(new QImageReader(&m_file, QFileInfo(path).suffix().toLatin1()));
    m_reader->setDecideFormatFromContent(true);
}

SkinImageReader::~SkinImageReader()
{
    m_reader.reset();
}

QImage SkinImageReader::read()
{
    if (!m_reader) {
        m_error = m_error.isError() ? m_error : SkinError(SkinError::NotLoaded, QStringLiteral("No skin is loaded."));
        return QImage();
    }
    QImage image = m_reader->read();
    if (image.isNull())
        m_error = SkinError(SkinError::FileUnreadable,
                            QStringLiteral("Cannot read image: %1.").arg(m_reader->errorString()));
    return image;
}

} // namespace clientframework

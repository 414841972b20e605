#include "picturewriter.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QRunnable>
#include <QSaveFile>
#include <QThreadPool>

class PictureWriter::Encode : public QRunnable
{
public:
    Encode(PictureWriter *writer, const Picture &picture) : m_writer(writer), m_picture(picture) { }
    void run() override { m_writer->encode(m_picture); }

private:
    PictureWriter *m_writer;
    Picture m_picture;
};

bool PictureWriter::run(QString *error)
{
    QThreadPool pool;
    for (const Picture &picture : m_pictures)
        pool.start(new Encode(this, picture));
    pool.waitForDone();
    for (const File &file : m_files) {
        if (!writeBytes(file.bytes, file.path))
            break;
    }
    if (!m_error.isEmpty())
        *error = m_error;
    return m_error.isEmpty();
}

void PictureWriter::encode(const Picture &picture)
{
    QSaveFile file(picture.path);
    QImageWriter writer(&file, "png");
    writer.setQuality(80); // zlib level 1: small enough, and fast
    if (!QDir().mkpath(QFileInfo(picture.path).path()) || !file.open(QIODevice::WriteOnly)
        || !writer.write(picture.image) || !file.commit()) {
        fail(QStringLiteral("Cannot write %1: %2")
                 .arg(QDir::toNativeSeparators(picture.path),
                      file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString()));
    }
}

bool PictureWriter::writeBytes(const QByteArray &bytes, const QString &path)
{
    QSaveFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) || file.write(bytes) < 0
        || !file.commit()) {
        fail(QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    return true;
}

void PictureWriter::fail(const QString &message)
{
    QMutexLocker lock(&m_mutex);
    if (m_error.isEmpty())
        m_error = message;
}

/*
 * Encodes the pictures to PNG on a local thread pool, then writes the plain files one after
 * another on the calling thread. Both steps report trouble through `fail`, which keeps one message
 * under a mutex; `run` hands that message back once the work has ended.
 */
#include "picturewriter.h"

#include <safeoutput.h>

#include <QBuffer>
#include <QImageWriter>
#include <QRunnable>
#include <QThreadPool>

class PictureWriter::Encode : public QRunnable
{
public:
    Encode(PictureWriter *writer, SafeOutput::OutputFolder *folder, const Picture &picture)
        : m_writer(writer), m_folder(folder), m_picture(picture)
    {
    }
    void run() override { m_writer->encode(m_folder, m_picture); }

private:
    PictureWriter *m_writer;
    SafeOutput::OutputFolder *m_folder;
    Picture m_picture;
};

QStringList PictureWriter::paths() const
{
    QStringList all;
    for (const Picture &picture : m_pictures)
        all.append(picture.path);
    for (const File &file : m_files)
        all.append(file.path);
    return all;
}

bool PictureWriter::run(SafeOutput::OutputFolder *folder, QString *error)
{
    QThreadPool pool;
    for (const Picture &picture : m_pictures)
        pool.start(new Encode(this, folder, picture));
    pool.waitForDone();
    for (const File &file : m_files) {
        QString problem;
        // After a failed picture no plain file is written: `problem` is then empty, and `fail`
        // leaves the kept message as it is. The pool has drained by now, so m_error can be read
        // without the mutex.
        if (!m_error.isEmpty() || !folder->write(file.path, file.bytes, &problem)) {
            fail(problem);
            break;
        }
    }
    if (!m_error.isEmpty())
        *error = m_error;
    return m_error.isEmpty();
}

void PictureWriter::encode(SafeOutput::OutputFolder *folder, const Picture &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(80); // zlib level 1: small enough, and fast
    QString problem;
    if (!writer.write(picture.image))
        fail(QStringLiteral("Cannot encode %1: %2").arg(picture.path, writer.errorString()));
    else if (!folder->write(picture.path, bytes, &problem))
        fail(problem);
}

void PictureWriter::fail(const QString &message)
{
    // Pool threads may fail at the same time; the first to take the mutex wins and later messages
    // are dropped.
    QMutexLocker lock(&m_mutex);
    if (m_error.isEmpty())
        m_error = message;
}

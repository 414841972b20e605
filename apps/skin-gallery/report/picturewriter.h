#ifndef GALLERY_REPORT_PICTUREWRITER_H
#define GALLERY_REPORT_PICTUREWRITER_H

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

namespace SafeOutput {
class OutputFolder;
}

// Writes a report's files once its page is built: pictures encoded as PNG
// on all cores, and copies of files as they are, at paths relative to the
// output folder. The first failure is kept.
class PictureWriter
{
public:
    void add(const QImage &image, const QString &path) { m_pictures.append(Picture{image, path}); }
    void addFile(const QByteArray &bytes, const QString &path) { m_files.append(File{bytes, path}); }

    // Every path add() and addFile() were given.
    QStringList paths() const;

    // False with `error` saying which file could not be written and why.
    bool run(SafeOutput::OutputFolder *folder, QString *error);

private:
    struct Picture
    {
        QImage image;
        QString path;
    };
    struct File
    {
        QByteArray bytes;
        QString path;
    };
    class Encode;

    void encode(SafeOutput::OutputFolder *folder, const Picture &picture);
    void fail(const QString &message);

    QList<Picture> m_pictures;
    QList<File> m_files;
    QMutex m_mutex;
    QString m_error;
};

#endif

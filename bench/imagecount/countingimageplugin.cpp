// An image format plugin that counts every image Qt's image reader decodes,
// by file, and hands the work to the reader Qt would have used otherwise.
// skin-bench puts its folder first in the library paths, so that it is the
// first plugin asked for PNG, SVG and GIF files; while it delegates, it
// declines, and Qt picks its own handler.

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QVariantMap>
#include <QtGui/QImage>
#include <QtGui/QImageIOHandler>
#include <QtGui/QImageIOPlugin>
#include <QtGui/QImageReader>

#include <memory>

namespace {

QMutex countMutex;
QVariantMap decodeCounts; // file -> number of images read from it

// Set on the thread that delegates, so that the reader it starts passes us by.
thread_local bool delegating = false;

struct Delegating
{
    Delegating() : previous(delegating) { delegating = true; }
    ~Delegating() { delegating = previous; }
    bool previous;
};

class CountingHandler : public QImageIOHandler
{
public:
    // Qt asks this while it holds the lock of its plugin loader, so this
    // looks at the bytes itself instead of asking another reader.
    bool canRead() const override
    {
        if (!device())
            return false;
        const QByteArray head = device()->peek(256);
        if (format() == "png")
            return head.startsWith("\x89PNG\r\n\x1a\n");
        if (format() == "gif")
            return head.startsWith("GIF87a") || head.startsWith("GIF89a");
        return head.contains("<svg") || head.contains("<?xml") || head.startsWith("\x1f\x8b");
    }

    // Counts the images read, not the attempts: a reader asked for one more
    // image after the last fails without decoding.
    bool read(QImage *image) override
    {
        {
            Delegating guard;
            *image = reader()->read();
        }
        if (image->isNull())
            return false;
        QString name = QStringLiteral("<memory>");
        if (const QFile *file = qobject_cast<const QFile *>(device()))
            name = file->fileName();
        QMutexLocker lock(&countMutex);
        decodeCounts[name] = decodeCounts.value(name).toInt() + 1;
        return true;
    }

    bool supportsOption(ImageOption option) const override
    {
        return option == Size || option == ScaledSize || option == Animation;
    }

    QVariant option(ImageOption option) const override
    {
        Delegating guard;
        switch (option) {
        case Size:
            return reader()->size();
        case ScaledSize:
            return reader()->scaledSize();
        case Animation:
            return reader()->supportsAnimation();
        default:
            return QVariant();
        }
    }

    void setOption(ImageOption option, const QVariant &value) override
    {
        if (option == ScaledSize)
            reader()->setScaledSize(value.toSize());
    }

    bool jumpToNextImage() override
    {
        Delegating guard;
        return reader()->jumpToNextImage();
    }
    bool jumpToImage(int number) override
    {
        Delegating guard;
        return reader()->jumpToImage(number);
    }
    int loopCount() const override
    {
        Delegating guard;
        return reader()->loopCount();
    }
    int imageCount() const override
    {
        Delegating guard;
        return reader()->imageCount();
    }
    int nextImageDelay() const override
    {
        Delegating guard;
        return reader()->nextImageDelay();
    }
    int currentImageNumber() const override
    {
        Delegating guard;
        return reader()->currentImageNumber();
    }

private:
    // The reader Qt would have used: made on first use, on our device.
    QImageReader *reader() const
    {
        if (!m_reader)
            m_reader.reset(new QImageReader(device(), format()));
        return m_reader.get();
    }

    mutable std::unique_ptr<QImageReader> m_reader;
};

class CountingImagePlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QImageIOHandlerFactoryInterface" FILE "counting.json")

public:
    Capabilities capabilities(QIODevice *, const QByteArray &format) const override
    {
        if (delegating)
            return Capabilities();
        if (format == "png" || format == "svg" || format == "gif")
            return CanRead;
        return Capabilities();
    }

    QImageIOHandler *create(QIODevice *device, const QByteArray &format) const override
    {
        auto *handler = new CountingHandler;
        handler->setDevice(device);
        // Asked by file suffix, Qt may leave the format empty.
        QByteArray effective = format;
        if (effective.isEmpty()) {
            if (const QFile *file = qobject_cast<const QFile *>(device))
                effective = QFileInfo(file->fileName()).suffix().toLower().toLatin1();
        }
        handler->setFormat(effective);
        return handler;
    }

    // What has been counted so far: file -> images read.
    Q_INVOKABLE QVariantMap counts() const
    {
        QMutexLocker lock(&countMutex);
        return decodeCounts;
    }
};

} // namespace

#include "countingimageplugin.moc"

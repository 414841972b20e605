#include "skinhost.h"

#include "regularfile.h"
#include "resourcestorage.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QResource>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPixmapCache>

namespace clientframework {
namespace {

// Qt's pixmap cache may only be touched on the GUI thread of a GUI
// application; elsewhere there is none to drop.
void dropPixmapCache()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (qobject_cast<QGuiApplication *>(app) && QThread::currentThread() == app->thread())
        QPixmapCache::clear();
}

} // namespace

SkinHost::SkinHost(const QString &pluginTree) : m_pluginTree(pluginTree), m_gate(SkinResourceGate::create()) { }

SkinHost::~SkinHost()
{
    if (m_loader.isLoaded() && unloadSkin().code() == SkinError::ResourcesInUse) {
        QWriteLocker locker(m_gate->lock());
        m_gate->setLoaded(false); // no new readers; open leases keep what they hold
        m_loader.abandon();
    }
}

SkinError SkinHost::scan()
{
    m_scan = scanPluginTree(m_pluginTree);
    m_scanned = true;
    return m_scan.error;
}

void SkinHost::setVetting(bool on, int timeoutMilliseconds)
{
    m_vetting = on;
    m_vetter.setTimeout(timeoutMilliseconds);
}

SkinError SkinHost::loadSkin(const QString &key, QObject *hostObject)
{
    if (!m_scanned) {
        const SkinError error = scan();
        if (error.isError())
            return error;
    }
    SkinCandidate candidate;
    const SkinError selected = m_scan.select(key, &candidate);
    if (selected.isError())
        return selected;
    if (m_loader.isLoaded())
        return m_loader.load(candidate, hostObject); // says what is loaded
    if (m_vetting) {
        const SkinError vetted = m_vetter.vet(candidate.filePath);
        if (vetted.isError())
            return vetted;
    }
    // Readers are let in once the skin is complete; until then they get
    // NotLoaded. The plugin's loadSkin() may itself read through the host.
    const SkinError loaded = m_loader.load(candidate, hostObject);
    QWriteLocker locker(m_gate->lock());
    m_gate->setLoaded(m_loader.isLoaded());
    return loaded;
}

SkinError SkinHost::joinedStyleSheet(QString *sheet) const
{
    return m_gate->whileLoaded([&]() -> SkinError { return m_styleSheets.join(sheet); });
}

SkinError SkinHost::readStyleSheet(const QString &fileName, QByteArray *text) const
{
    return m_gate->whileLoaded([&]() -> SkinError { return m_styleSheets.read(fileName, text); });
}

SkinError SkinHost::applyToApplication()
{
    QString sheet;
    const SkinError error = joinedStyleSheet(&sheet);
    if (error.code() == SkinError::NotLoaded)
        return SkinError(SkinError::NotLoaded, QStringLiteral("Load a skin before applying its style sheets."));
    return error.isError() ? error : m_applied.applyToApplication(sheet);
}

SkinError SkinHost::applyToWidget(QWidget *widget)
{
    QString sheet;
    const SkinError error = joinedStyleSheet(&sheet);
    if (error.code() == SkinError::NotLoaded)
        return SkinError(SkinError::NotLoaded, QStringLiteral("Load a skin before applying its style sheets."));
    return error.isError() ? error : m_applied.applyToWidget(widget, sheet);
}

SkinError SkinHost::unapply()
{
    return m_applied.unapply();
}

SkinError SkinHost::refuseWhileInUse(const QStringList &open) const
{
    return SkinError(SkinError::ResourcesInUse,
                     QStringLiteral("Skin '%1' stays loaded: %2 of its resources %3 still open (%4). "
                                    "Release them, then unload again.")
                         .arg(m_loader.info().candidate.skinKey)
                         .arg(open.size())
                         .arg(open.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"))
                         .arg(open.join(QStringLiteral(", "))));
}

SkinError SkinHost::unloadSkin()
{
    if (!m_loader.isLoaded())
        return SkinError(SkinError::NotLoaded, QStringLiteral("No skin is loaded."));
    const QStringList open = m_gate->openLeases();
    if (!open.isEmpty())
        return refuseWhileInUse(open);

    // Outside the lock: taking the sheets off repolishes widgets, whose
    // code may read through this host.
    const SkinError unapplied = m_applied.isApplied() ? m_applied.unapply() : SkinError();
    dropPixmapCache();

    QWriteLocker locker(m_gate->lock());
    const QStringList openedMeanwhile = m_gate->openLeases();
    if (!openedMeanwhile.isEmpty())
        return refuseWhileInUse(openedMeanwhile);
    m_gate->setLoaded(false);
    const SkinError unloaded = m_loader.unload();
    if (unloaded.isError() || !unapplied.isError())
        return unloaded;
    return unapplied;
}

SkinError SkinHost::readResource(const QString &path, QByteArray *bytes) const
{
    return m_gate->whileLoaded([&]() -> SkinError {
        QFile file;
        const SkinError opened = openRegularFile(&file, path);
        if (opened.isError())
            return opened;
        *bytes = file.readAll();
        return SkinError();
    });
}

SkinError SkinHost::readImage(const QString &path, QImage *image) const
{
    return m_gate->whileLoaded([&]() -> SkinError {
        QFile file;
        const SkinError opened = openRegularFile(&file, path);
        if (opened.isError())
            return opened;
        QImageReader reader(&file, QFileInfo(path).suffix().toLatin1());
        reader.setDecideFormatFromContent(true);
        QImage decoded = reader.read();
        if (decoded.isNull())
            return SkinError(SkinError::FileUnreadable,
                             QStringLiteral("Cannot read image '%1': %2.").arg(path, reader.errorString()));
        *image = decoded;
        return SkinError();
    });
}

SkinError SkinHost::entryList(const QString &directory, QStringList *entries) const
{
    return m_gate->whileLoaded([&]() -> SkinError {
        const QFileInfo info(directory);
        if (!info.isDir())
            return SkinError(SkinError::FileUnreadable, QStringLiteral("'%1' is not a directory.").arg(directory));
        *entries = QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        return SkinError();
    });
}

SkinResourceLease SkinHost::leaseResource(const QString &path) const
{
    return m_gate->leaseWith(
        QStringLiteral("mapped resource %1").arg(path), [&](const uchar **data, qint64 *size) -> SkinError {
            const QResource resource(path);
            if (!resource.isValid() || QFileInfo(path).isDir())
                return SkinError(SkinError::FileUnreadable,
                                 QStringLiteral("'%1' is no resource file of the skin.").arg(path));
            if (!isStoredPlain(resource))
                return SkinError(SkinError::FileUnreadable,
                                 QStringLiteral("'%1' is stored compressed; read it with readResource().").arg(path));
            *data = resource.data();
            *size = resource.size();
            return SkinError();
        });
}

SkinResourceLease SkinHost::lease(const QString &description) const
{
    return m_gate->lease(description);
}

} // namespace clientframework

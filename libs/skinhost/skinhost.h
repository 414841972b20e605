#ifndef CLIENTFRAMEWORK_SKINHOST_H
#define CLIENTFRAMEWORK_SKINHOST_H

#include "appliedstylesheet.h"
#include "skindiscovery.h"
#include "skinerror.h"
#include "skinloader.h"
#include "skinresourcegate.h"
#include "skinvetting.h"
#include "stylesheetset.h"

#include <QtCore/QSharedPointer>

QT_BEGIN_NAMESPACE
class QImage;
class QWidget;
QT_END_NAMESPACE

namespace clientframework {

// The client framework's skin handling in one place: scan a plug-in tree,
// load the skin chosen by key, apply its style sheets, read its resources,
// take the sheets off again and unload.
//
// Loading, applying and unloading belong to the GUI thread. The readers
// below may be called from any thread: each one takes the host's lock for
// reading, so it sees the whole loaded skin or a NotLoaded error, never half
// an unload. Everything they return is the caller's own memory, except what
// a lease (SkinResourceLease, SkinMovie, SkinImageReader) holds; while any
// lease is open, unloadSkin() is refused and names what is still open.
class SkinHost
{
public:
    explicit SkinHost(const QString &pluginTree);
    // Unapplies and unloads what is still in place. If leases are still
    // open the library is left loaded for the rest of the process rather
    // than pulled away under them.
    ~SkinHost();

    SkinError scan();
    const SkinScan &lastScan() const { return m_scan; }

    // With vetting on, loadSkin() first tries the chosen library in a child
    // process (see SkinVetter) and loads it here only if that went well; a
    // file that passed is not vetted again until it changes. Off by default.
    void setVetting(bool on, int timeoutMilliseconds = 10000);
    SkinVetter &vetter() { return m_vetter; }

    // Scans first if nothing was scanned yet. `hostObject` goes to loadSkin().
    SkinError loadSkin(const QString &key, QObject *hostObject = nullptr);

    // Joins the loaded skin's sheets (in styleSheets().order()) and applies them.
    SkinError applyToApplication();
    SkinError applyToWidget(QWidget *widget);
    SkinError unapply();

    // Refused (ResourcesInUse, nothing changed) while a lease is open.
    // Otherwise unapplies first, so no sheet points at images that vanish,
    // drops Qt's pixmap cache, which holds pictures drawn from the skin's
    // files, and unloads once reads in progress are done.
    SkinError unloadSkin();

    // --- Readers, from any thread.
    // One style sheet of styleSheets() (its directory and order are set on
    // the GUI thread before reading starts), or all of them joined.
    SkinError readStyleSheet(const QString &fileName, QByteArray *text) const;
    SkinError joinedStyleSheet(QString *sheet) const;
    // A resource file's bytes (or a regular file's on disk), copied.
    SkinError readResource(const QString &path, QByteArray *bytes) const;
    // An image decoded into pixels of its own.
    SkinError readImage(const QString &path, QImage *image) const;
    // A resource directory's entries (QDir::entryList order and filters).
    SkinError entryList(const QString &directory, QStringList *entries) const;
    // A resource file stored plain, in place: lease.data() points into the
    // library until the lease is released.
    SkinResourceLease leaseResource(const QString &path) const;
    // A lease on the skin itself, for code that reads resources its own way.
    SkinResourceLease lease(const QString &description) const;

    // What unloadSkin() would find still open now.
    QStringList openLeases() const { return m_gate->openLeases(); }
    const QSharedPointer<SkinResourceGate> &gate() const { return m_gate; }

    StyleSheetSet &styleSheets() { return m_styleSheets; }
    const SkinLoader &loader() const { return m_loader; }

private:
    SkinHost(const SkinHost &) = delete;
    SkinHost &operator=(const SkinHost &) = delete;

    SkinError refuseWhileInUse(const QStringList &open) const;

    QString m_pluginTree;
    bool m_scanned = false;
    SkinScan m_scan;
    SkinLoader m_loader;
    StyleSheetSet m_styleSheets;
    AppliedStyleSheet m_applied;
    QSharedPointer<SkinResourceGate> m_gate;
    bool m_vetting = false;
    SkinVetter m_vetter;
};

} // namespace clientframework

#endif

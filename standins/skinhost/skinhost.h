#ifndef CLIENTFRAMEWORK_SKINHOST_H
#define CLIENTFRAMEWORK_SKINHOST_H

#include "appliedstylesheet.h"
#include "skindiscovery.h"
#include "skinerror.h"
#include "skinloader.h"
#include "stylesheetset.h"

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace clientframework {

// The client framework's skin handling in one place: scan a plug-in tree,
// load the skin chosen by key, apply its style sheets, take them off again
// and unload.
class SkinHost
{
public:
    explicit SkinHost(const QString &pluginTree);
    ~SkinHost(); // unapplies and unloads what is still in place

    SkinError scan();
    const SkinScan &lastScan() const { return m_scan; }

    // Scans first if nothing was scanned yet. `hostObject` goes to loadSkin().
    SkinError loadSkin(const QString &key, QObject *hostObject = nullptr);

    // Joins the loaded skin's sheets (in styleSheets().order()) and applies them.
    SkinError applyToApplication();
    SkinError applyToWidget(QWidget *widget);
    SkinError unapply();

    // Unapplies first if needed, so no sheet points at images that vanish.
    SkinError unloadSkin();

    StyleSheetSet &styleSheets() { return m_styleSheets; }
    const SkinLoader &loader() const { return m_loader; }

private:
    SkinError joinedSheet(QString *sheet) const;

    SkinHost(const SkinHost &) = delete;
    SkinHost &operator=(const SkinHost &) = delete;

    QString m_pluginTree;
    bool m_scanned = false;
    SkinScan m_scan;
    SkinLoader m_loader;
    StyleSheetSet m_styleSheets;
    AppliedStyleSheet m_applied;
};

} // namespace clientframework

#endif

/*
 * Runs one skin from discovery to removal by passing each step to a member object. Loading needs a
 * scan result, applying needs a loaded skin, and unloading takes an applied sheet off first.
 * Failures come back as SkinError values, and joinedSheet() is the shared gate of both apply
 * methods.
 */
#include "skinhost.h"

namespace clientframework {

SkinHost::SkinHost(const QString &pluginTree)
    : m_pluginTree(pluginTree)
{
}

SkinHost::~SkinHost()
{
    if (m_loader.isLoaded())
        unloadSkin();
}

SkinError SkinHost::scan()
{
    m_scan = scanPluginTree(m_pluginTree);
    // Set even when the scan failed, so a later loadSkin() selects from the stored result; only
    // another scan() call refreshes it.
    m_scanned = true;
    return m_scan.error;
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
    return m_loader.load(candidate, hostObject);
}

SkinError SkinHost::joinedSheet(QString *sheet) const
{
    if (!m_loader.isLoaded())
        return SkinError(SkinError::NotLoaded,
                         QStringLiteral("Load a skin before applying its style sheets."));
    return m_styleSheets.join(sheet);
}

SkinError SkinHost::applyToApplication()
{
    QString sheet;
    const SkinError error = joinedSheet(&sheet);
    return error.isError() ? error : m_applied.applyToApplication(sheet);
}

SkinError SkinHost::applyToWidget(QWidget *widget)
{
    QString sheet;
    const SkinError error = joinedSheet(&sheet);
    return error.isError() ? error : m_applied.applyToWidget(widget, sheet);
}

SkinError SkinHost::unapply()
{
    return m_applied.unapply();
}

SkinError SkinHost::unloadSkin()
{
    if (!m_loader.isLoaded())
        return SkinError(SkinError::NotLoaded, QStringLiteral("No skin is loaded."));
    // A failed unapply doesn't stop the unload. If both fail, the unload error is returned; the
    // unapply error surfaces only when unloading succeeded.
    const SkinError unapplied = m_applied.isApplied() ? m_applied.unapply() : SkinError();
    const SkinError unloaded = m_loader.unload();
    if (unloaded.isError() || !unapplied.isError())
        return unloaded;
    return unapplied;
}

} // namespace clientframework

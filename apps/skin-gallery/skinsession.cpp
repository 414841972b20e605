/*
 * Loads one skin through the skin host and switches its style sheets on the application on and
 * off. The key is shared by the whole process and read when load() runs, so setSkinKey() has to
 * come first. Failures come back as false, with the reason kept for lastError().
 */
#include "skinnames.h"
#include "skinsession.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString &chosenKey()
{
    // Built on first use, so it does not depend on the order in which files initialise their
    // statics.
    static QString key = QString::fromLatin1(SkinNames::neutral.key);
    return key;
}

} // namespace

QString SkinSession::skinKey()
{
    return chosenKey();
}

void SkinSession::setSkinKey(const QString &key)
{
    chosenKey() = key;
}

SkinSession::SkinSession(const QString &pluginTree)
    : m_pluginTree(QFileInfo(pluginTree).absoluteFilePath()), m_host(m_pluginTree)
{
    // A skin that crashes or hangs while loading is caught in a child
    // process instead of taking the gallery down.
    m_host.setVetting(true);
}

bool SkinSession::load()
{
    const clientframework::SkinError error = m_host.loadSkin(skinKey());
    if (error.isError()) {
        m_lastError = QStringLiteral("Cannot load skin %1 from plug-in tree %2: %3")
                          .arg(skinKey(), QDir::toNativeSeparators(m_pluginTree), error.errorString());
        return false;
    }
    m_lastError.clear();
    return true;
}

bool SkinSession::isLoaded() const
{
    return m_host.loader().isLoaded();
}

bool SkinSession::setApplied(bool applied)
{
    // Asking for the present state does not touch the host and leaves the last error as it was.
    if (applied == m_applied)
        return true;
    const clientframework::SkinError error = applied ? m_host.applyToApplication() : m_host.unapply();
    if (error.isError()) {
        m_lastError = applied ? QStringLiteral("Cannot apply the skin's style sheets: %1").arg(error.errorString())
                              : QStringLiteral("Cannot take the skin's style sheets off: %1").arg(error.errorString());
        return false;
    }
    // Changed only after success, so a failed change can be asked for again.
    m_applied = applied;
    m_lastError.clear();
    return true;
}

QString SkinSession::joinedStyleSheet()
{
    QString sheet;
    if (isLoaded())
        m_host.styleSheets().join(&sheet);
    return sheet;
}

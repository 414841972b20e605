#ifndef GALLERY_SKINSESSION_H
#define GALLERY_SKINSESSION_H

#include <skinhost.h>

#include <QString>

// The skin as the gallery uses it: the one asked for by key (the neutral
// skin unless --key names another), loaded once from the plug-in tree
// through the skin host, its style sheets put on the application and taken
// off again on request.
class SkinSession
{
public:
    static QString skinKey();
    static void setSkinKey(const QString &key);

    explicit SkinSession(const QString &pluginTree);

    // Scans the tree and loads the skin. On failure the reason is kept.
    bool load();
    bool isLoaded() const;
    QString pluginTree() const { return m_pluginTree; }
    // Why loading or the last change of the style sheets failed, or empty.
    QString lastError() const { return m_lastError; }

    bool isApplied() const { return m_applied; }
    bool setApplied(bool applied);

    // The sheets the application shows while applied, joined in order.
    QString joinedStyleSheet();

    clientframework::SkinHost &host() { return m_host; }
    const clientframework::SkinHost &host() const { return m_host; }

private:
    QString m_pluginTree;
    clientframework::SkinHost m_host;
    bool m_applied = false;
    QString m_lastError;
};

#endif

#ifndef CLIENTFRAMEWORK_ISKINPLUGIN_H
#define CLIENTFRAMEWORK_ISKINPLUGIN_H

#include <QtCore/QFactoryInterface>
#include <QtCore/QObject>
#include <QtCore/QStringList>

namespace clientframework {

// The interface a skin plugin implements for the client framework.
// Header-only on purpose: skins compile it in, so its destructor is inline.
struct ISkinPlugin : public QFactoryInterface
{
    virtual ~ISkinPlugin() { }

    // keys() (from QFactoryInterface) names the skins the plugin provides.

    // Asks the skin to take effect for the given host object (which may be
    // null). Returns whether the skin accepted.
    virtual bool loadSkin(QObject *host) = 0;
};

} // namespace clientframework

#define ISkinPlugin_iid "com.ISkinPlugin/1.1"

Q_DECLARE_INTERFACE(clientframework::ISkinPlugin, ISkinPlugin_iid)

#endif // CLIENTFRAMEWORK_ISKINPLUGIN_H

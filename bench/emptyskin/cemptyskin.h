#ifndef OXELGUITOOLKITEMPTYSKIN_CEMPTYSKIN_H
#define OXELGUITOOLKITEMPTYSKIN_CEMPTYSKIN_H

#include "ISkinPlugin.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

namespace OxelGUIToolKitEmptySkin {

// A skin plugin with nothing in it: the same class shape, toolchain and
// link settings as the neutral skin, but no resource collections. Loading
// it is the least any skin library can cost, the floor of the benchmarks.
class CEmptySkin : public QObject, public clientframework::ISkinPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "OxelGUIToolKitEmptySkin")
    Q_INTERFACES(clientframework::ISkinPlugin : QFactoryInterface)

public:
    explicit CEmptySkin(QObject *parent = nullptr);
    ~CEmptySkin() override;

    QStringList keys() const override;
    bool loadSkin(QObject *host) override;
};

} // namespace OxelGUIToolKitEmptySkin

#endif

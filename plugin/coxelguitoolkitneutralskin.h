#ifndef OXELGUITOOLKITNEUTRALSKIN_COXELGUITOOLKITNEUTRALSKIN_H
#define OXELGUITOOLKITNEUTRALSKIN_COXELGUITOOLKITNEUTRALSKIN_H

#include "ISkinPlugin.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

namespace OxelGUIToolKitNeutralSkin {

// The plugin object the host receives from qt_plugin_instance(). It carries no
// state: the skin itself is the two resource collections that the library
// registers when it is loaded.
class COxelGUIToolKitNeutralSkin : public QObject, public clientframework::ISkinPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "OxelGUIToolKitNeutralSkin")
    // The superinterface makes the cast by QFactoryInterface's id answer too.
    Q_INTERFACES(clientframework::ISkinPlugin : QFactoryInterface)

public:
    explicit COxelGUIToolKitNeutralSkin(QObject *parent = nullptr);
    ~COxelGUIToolKitNeutralSkin() override;

    QStringList keys() const override;
    bool loadSkin(QObject *host) override;
};

} // namespace OxelGUIToolKitNeutralSkin

#endif

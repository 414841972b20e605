#include "coxelguitoolkitneutralskin.h"

namespace OxelGUIToolKitNeutralSkin {

COxelGUIToolKitNeutralSkin::COxelGUIToolKitNeutralSkin(QObject *parent) : QObject(parent) { }

COxelGUIToolKitNeutralSkin::~COxelGUIToolKitNeutralSkin() { }

QStringList COxelGUIToolKitNeutralSkin::keys() const
{
    // A plain literal, not QStringLiteral: the static data QStringLiteral
    // emits would become a GNU unique symbol and pin the library in memory.
    return QStringList(QString::fromLatin1("OxelGUIToolKitNeutralSkin"));
}

bool COxelGUIToolKitNeutralSkin::loadSkin(QObject *host)
{
    // The collections are registered at load time; there is nothing to do.
    Q_UNUSED(host);
    return true;
}

} // namespace OxelGUIToolKitNeutralSkin

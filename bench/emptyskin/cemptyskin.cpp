/*
 * Answers the plugin interface without doing any work: keys() offers one fixed name and loadSkin()
 * reports success untouched by its host.
 */
#include "cemptyskin.h"

namespace OxelGUIToolKitEmptySkin {

CEmptySkin::CEmptySkin(QObject *parent) : QObject(parent) { }

CEmptySkin::~CEmptySkin() { }

QStringList CEmptySkin::keys() const
{
    return QStringList(QString::fromLatin1("OxelGUIToolKitEmptySkin"));
}

bool CEmptySkin::loadSkin(QObject *host)
{
    Q_UNUSED(host);
    return true;
}

} // namespace OxelGUIToolKitEmptySkin

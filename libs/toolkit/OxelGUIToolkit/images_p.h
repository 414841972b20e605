#ifndef OXELGUITOOLKIT_IMAGES_P_H
#define OXELGUITOOLKIT_IMAGES_P_H

#include <QFile>
#include <QIcon>
#include <QString>

namespace OxelGUIToolkit {

// Path of a host-drawn picture of the skin's image collection; it resolves
// only while a skin is loaded, and a missing picture draws as nothing.
inline QString skinImage(const char *family, const char *file)
{
    return QStringLiteral(":/OxelGUIToolkit/%1/Images/%1/%2").arg(QLatin1String(family), QLatin1String(file));
}

// The picture as an icon; empty, without a warning, while no skin is loaded.
inline QIcon skinIcon(const QString &path)
{
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

inline QIcon skinIcon(const char *family, const char *file)
{
    return skinIcon(skinImage(family, file));
}

} // namespace OxelGUIToolkit

#endif

#ifndef SKINCHECK_HOSTIMAGES_H
#define SKINCHECK_HOSTIMAGES_H

// Images that host code draws by resource path, not through a sheet. No
// sheet names them, so only a list kept beside the skin says that they
// must be there: one resource path per line (":/OxelGUIToolkit/..."), '#'
// starts a comment. A listed image the skin lacks is an error (host code
// would draw nothing); an image neither named by a sheet nor listed is a
// warning (a leftover, or a new image to list).

#include "finding.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace SkinCheck {

struct HostImageList
{
    QString path;        // empty: no list
    QStringList entries; // resource paths, ":/..."
    QList<int> lines;    // of each entry
    QList<Finding> problems;

    static HostImageList read(const QString &path);
};

// `images` and `hostImages` are resource paths without ":/", as reports
// name images: all images of the skin, and those no sheet names.
QList<Finding> checkHostImages(const HostImageList &list, const QStringList &images, const QStringList &hostImages);

// The list's text for the given host images (resource paths without ":/").
QByteArray hostImageListText(const QStringList &hostImages);

// The list that goes with an allow-list: the same name with the suffix
// .host-images, when that file exists.
QString hostImageListBeside(const QString &allowList);

} // namespace SkinCheck

#endif

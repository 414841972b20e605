#ifndef CLIENTFRAMEWORK_REGULARFILE_H
#define CLIENTFRAMEWORK_REGULARFILE_H

#include "skinerror.h"

#include <QtCore/QString>

QT_BEGIN_NAMESPACE
class QFile;
QT_END_NAMESPACE

namespace clientframework {

// Opens a file for reading only if it is a regular file once links are
// followed. Opening a FIFO (or a link to one) would wait for a writer for
// good, and a device may never end, so neither is opened at all. Resource
// paths (":/...") are opened as they are. On failure the error is
// NotARegularFile or FileUnreadable and `file` stays closed.
SkinError openRegularFile(QFile *file, const QString &path);

} // namespace clientframework

#endif

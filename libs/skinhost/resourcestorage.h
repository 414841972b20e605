#ifndef CLIENTFRAMEWORK_RESOURCESTORAGE_H
#define CLIENTFRAMEWORK_RESOURCESTORAGE_H

#include <QtCore/QResource>

namespace clientframework {

// Whether a resource is stored as plain bytes, so that QResource::data() is
// the file itself, in the library's memory.
inline bool isStoredPlain(const QResource &resource)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 13, 0)
    return resource.compressionAlgorithm() == QResource::NoCompression;
#else
    return !resource.isCompressed();
#endif
}

} // namespace clientframework

#endif

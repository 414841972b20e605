#ifndef CLIENTFRAMEWORK_PLUGINMETADATA_H
#define CLIENTFRAMEWORK_PLUGINMETADATA_H

#include "libraryfile.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace clientframework {

// Bounds on a metadata block in either format: nesting (Qt's own CBOR reader
// stops at 1024 levels), and the values and bytes of text reading it visits.
// Real plugins carry a few dozen values.
const int maxMetaDataDepth = 1024;
const int maxMetaDataValues = 100000;
const qint64 maxMetaDataBytes = qint64(16) << 20;

// Reads a Qt plugin's metadata straight from the library's bytes, the way
// Qt's plugin loader reads it, without a QPluginLoader: a loader would make
// (or join) Qt's shared record of the file and set its load hints, which a
// loader on another thread may be about to rely on.
//
// The block is the section ".qtmetadata" (ELF) or ".qtmetad" (PE); where
// there is no such section outside ELF, the first "QTMETADATA" marker in the
// file. It holds CBOR (Qt 5.13 and later, marker "QTMETADATA !") or Qt's
// binary JSON (earlier, marker "QTMETADATA  "). The result has the keys
// QPluginLoader::metaData() gives: IID, className, version, debug, MetaData
// (and archreq for CBOR blocks). Returns false with a reason when the file
// carries no block, a malformed one or one beyond the bounds below.
bool readPluginMetaData(const uchar *data, qint64 size, LibraryFormat format, QJsonObject *document, QString *reason);

// Parses one block that starts with the marker; `size` bounds the read.
bool parsePluginMetaDataBlock(const char *block, qint64 size, QJsonObject *document, QString *reason);

} // namespace clientframework

#endif

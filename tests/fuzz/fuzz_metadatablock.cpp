// Feeds arbitrary bytes to the skin host's reader of one plugin metadata
// format, as the body of a block behind that format's marker and header:
// Qt 5.9's binary JSON (FUZZ_BINARY_JSON) or the CBOR of Qt 5.13 and later.
// Nesting, shared containers and sheer size must meet the reader's bounds
// before Qt's recursive readers see them: no stack overflow, no time-out,
// no memory beyond libFuzzer's limit, and every refusal has a reason.

#include "pluginmetadata.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
#ifdef FUZZ_BINARY_JSON
    static const QByteArray header("QTMETADATA  qbjs\x01\0\0\0", 20); // format version 1
#else
    static const QByteArray header("QTMETADATA !\0\x05\x0f\0", 16); // version 0, Qt 5.15, release
#endif
    const QByteArray block = header + QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    QJsonObject document;
    QString reason;
    const bool read = clientframework::parsePluginMetaDataBlock(block.constData(), block.size(), &document, &reason);
    if (read != reason.isEmpty()) {
        std::fprintf(stderr, "read: %d, reason: '%s'\n", int(read), qPrintable(reason));
        std::abort();
    }
    return 0;
}

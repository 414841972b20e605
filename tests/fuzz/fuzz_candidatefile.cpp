// Feeds arbitrary bytes to the skin host as a candidate plugin file: first the
// header check that keeps truncated and foreign files away from the dynamic
// loader, for every library format it knows, then a scan of a plug-in tree
// holding the bytes as a library. Neither may crash, and a scan must never
// load what it inspects.

#include "libraryfile.h"
#include "pluginmetadata.h"
#include "skindiscovery.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir *pluginTree()
{
    static QTemporaryDir *tree = [] {
        QTemporaryDir *dir = new QTemporaryDir;
        if (!dir->isValid() || !QDir(dir->path()).mkpath(QStringLiteral("skins/fuzz")))
            std::abort();
        return dir;
    }();
    return tree;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace clientframework;
    for (LibraryFormat format : {LibraryFormat::Elf, LibraryFormat::PortableExecutable, LibraryFormat::MachO}) {
        inspectLibraryImage(data, qint64(size), LibraryTarget::anyMachine(format), QStringLiteral("input"));
        QJsonObject document;
        QString reason;
        if (!readPluginMetaData(data, qint64(size), format, &document, &reason) && reason.isEmpty())
            std::abort();
    }
    inspectLibraryImage(data, qint64(size), LibraryTarget::native(), QStringLiteral("input"));
    {
        // The input as a metadata block of its own.
        const QByteArray block = QByteArrayLiteral("QTMETADATA !")
            + QByteArray(reinterpret_cast<const char *>(data), int(size));
        QJsonObject document;
        QString reason;
        parsePluginMetaDataBlock(block.constData(), block.size(), &document, &reason);
        QByteArray binaryJson = block;
        binaryJson[11] = ' ';
        parsePluginMetaDataBlock(binaryJson.constData(), binaryJson.size(), &document, &reason);
    }

    const QString file = pluginTree()->path() + QStringLiteral("/skins/fuzz/libcandidate.so");
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        out.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const SkinScan scan = scanPluginTree(pluginTree()->path());
    // One file in the tree: one candidate, usable or with the reason why not.
    if (scan.error.isError() || scan.candidates.size() != 1)
        std::abort();
    if (scan.candidates.first().isUsable() && scan.candidates.first().skinKey.isEmpty())
        std::abort();
    return 0;
}

#include "skindiscovery.h"

#include "libraryfile.h"
#include "pluginmetadata.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonValue>
#include <QtCore/QLibrary>
#include <QtCore/QLibraryInfo>
#include <QtCore/QStringList>
#include <QtCore/QVersionNumber>

namespace clientframework {
namespace {

// Qt's own rule: same major version, and not built against a newer minor one.
bool isCompatibleQt(int pluginVersion)
{
    const QVersionNumber running = QLibraryInfo::version();
    const int major = (pluginVersion >> 16) & 0xff;
    const int minor = (pluginVersion >> 8) & 0xff;
    return major == running.majorVersion() && minor <= running.minorVersion();
}

} // namespace

QString SkinCandidate::qtVersionString() const
{
    // moc records the major and minor version only.
    return QStringLiteral("%1.%2").arg((qtVersion >> 16) & 0xff).arg((qtVersion >> 8) & 0xff);
}

SkinCandidate readSkinCandidate(const QString &libraryPath)
{
    SkinCandidate candidate;
    const QFileInfo info(libraryPath);
    candidate.filePath = info.absoluteFilePath();
    candidate.directoryName = info.absoluteDir().dirName();

    LibraryFileImage image;
    candidate.error = image.open(candidate.filePath);
    if (!candidate.error.isError())
        candidate.error = inspectLibraryImage(image.data(), image.size(), LibraryTarget::native(), candidate.filePath);
    if (candidate.error.isError())
        return candidate;

    // Read from the file's bytes, not through QPluginLoader: a loader here
    // would touch Qt's shared record of the file, load hints included, while
    // the host may be loading or unloading the same file on another thread.
    QJsonObject document;
    QString reason;
    if (!readPluginMetaData(image.data(), image.size(), nativeLibraryFormat(), &document, &reason)) {
        candidate.error = SkinError(
            SkinError::NotAQtPlugin,
            QStringLiteral("'%1' is a library but not a Qt plugin: %2.").arg(candidate.filePath, reason));
        return candidate;
    }

    candidate.skinKey = document.value(QStringLiteral("IID")).toString();
    candidate.className = document.value(QStringLiteral("className")).toString();
    candidate.qtVersion = document.value(QStringLiteral("version")).toInt();
    candidate.debugBuild = document.value(QStringLiteral("debug")).toBool();
    candidate.metaData = document.value(QStringLiteral("MetaData")).toObject();

    if (candidate.skinKey.isEmpty()) {
        candidate.error = SkinError(SkinError::NotAQtPlugin,
                                    QStringLiteral("'%1' is a library but not a Qt plugin: it "
                                                   "carries no plugin metadata with an IID.")
                                        .arg(candidate.filePath));
    } else if (candidate.debugBuild) {
        // Qt on Linux accepts debug plugins, but one would pull in a second,
        // debug Qt on Windows; refuse it everywhere alike.
        candidate.error = SkinError(SkinError::DebugBuild,
                                    QStringLiteral("'%1' (skin '%2') is a debug build; install the "
                                                   "release build of the skin.")
                                        .arg(candidate.filePath, candidate.skinKey));
    } else if (!isCompatibleQt(candidate.qtVersion)) {
        candidate.error = SkinError(SkinError::IncompatibleQtVersion,
                                    QStringLiteral("'%1' (skin '%2') is built for Qt %3, which this "
                                                   "application's Qt %4 cannot load.")
                                        .arg(candidate.filePath, candidate.skinKey, candidate.qtVersionString(),
                                             QLibraryInfo::version().toString()));
    }
    return candidate;
}

SkinScan scanPluginTree(const QString &pluginTree)
{
    SkinScan scan;
    scan.pluginTree = pluginTree;
    const QFileInfo tree(pluginTree);
    if (pluginTree.isEmpty() || !tree.isDir()) {
        scan.error = SkinError(SkinError::PluginTreeNotFound,
                               QStringLiteral("The plug-in tree '%1' is not a directory.").arg(pluginTree));
        return scan;
    }
    const QDir skins(tree.absoluteFilePath() + QStringLiteral("/skins"));
    if (!skins.exists()) {
        scan.error = SkinError(
            SkinError::PluginTreeNotFound,
            QStringLiteral("The plug-in tree '%1' has no 'skins' directory.").arg(tree.absoluteFilePath()));
        return scan;
    }

    const QStringList skinDirectories = skins.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : skinDirectories) {
        const QDir skinDirectory(skins.filePath(name));
        const QStringList files = skinDirectory.entryList(QDir::Files, QDir::Name);
        for (const QString &file : files) {
            if (QLibrary::isLibrary(file))
                scan.candidates.append(readSkinCandidate(skinDirectory.filePath(file)));
        }
    }
    return scan;
}

SkinError SkinScan::select(const QString &key, SkinCandidate *found) const
{
    if (error.isError())
        return error;

    QList<const SkinCandidate *> matches;
    const SkinCandidate *unusable = nullptr;
    QStringList availableKeys;
    for (const SkinCandidate &candidate : candidates) {
        // Unusable files have no key; an empty key must not pick them.
        if (!key.isEmpty() && candidate.skinKey == key) {
            if (candidate.isUsable())
                matches.append(&candidate);
            else if (!unusable)
                unusable = &candidate;
        }
        if (candidate.isUsable() && !availableKeys.contains(candidate.skinKey))
            availableKeys.append(candidate.skinKey);
    }

    if (matches.size() == 1) {
        if (found)
            *found = *matches.first();
        return SkinError();
    }
    if (matches.size() > 1) {
        QStringList files;
        for (const SkinCandidate *match : matches)
            files.append(match->filePath);
        return SkinError(SkinError::AmbiguousKey,
                         QStringLiteral("Skin '%1' is provided by %2 libraries (%3); remove all "
                                        "but one.")
                             .arg(key)
                             .arg(files.size())
                             .arg(files.join(QStringLiteral(", "))));
    }
    if (unusable)
        return unusable->error;

    // Any file whose key is unknown may be the skin asked for: say why each
    // one cannot be used.
    QStringList reasons;
    const SkinCandidate *onlyUnusable = nullptr;
    int unusableCount = 0;
    for (const SkinCandidate &candidate : candidates) {
        if (candidate.isUsable() || !candidate.skinKey.isEmpty())
            continue;
        ++unusableCount;
        onlyUnusable = &candidate;
        reasons.append(candidate.error.errorString());
    }
    const QString unusableFiles = reasons.isEmpty()
        ? QString()
        : QStringLiteral(" Unusable: %1").arg(reasons.join(QLatin1Char(' ')));
    if (availableKeys.isEmpty()) {
        // A tree whose one file is unusable: that file's reason is the answer.
        const SkinError::Code code = unusableCount == 1 && candidates.size() == 1 ? onlyUnusable->error.code()
                                                                                  : SkinError::KeyNotFound;
        return SkinError(
            code,
            QStringLiteral("Skin '%1' not found: '%2' holds no usable skin.%3").arg(key, pluginTree, unusableFiles));
    }
    return SkinError(SkinError::KeyNotFound,
                     QStringLiteral("Skin '%1' not found in '%2'; available: %3.%4")
                         .arg(key, pluginTree, availableKeys.join(QStringLiteral(", ")), unusableFiles));
}

} // namespace clientframework

/*
 * Turns a skin's list of hand-made images into resource paths that callers can compare as plain
 * strings. Each entry passes through one normalising function twice: once to be checked while the
 * list is read, then again to be stored without duplicates.
 */
#include "handmade.h"

#include <listfile.h>
#include <skinsourcetree.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace HandMade {

namespace {

const char check[] = "hand-made";

// The entry as a resource path without ":/", or empty when it lies
// outside the image collection.
QString resourcePath(const QString &entry)
{
    using namespace SkinSourceTree;
    QString path = entry;
    if (path.startsWith(QLatin1String(":/")))
        path.remove(0, 2);
    else if (path.startsWith(folderName(Images) + QLatin1Char('/')))
        path.remove(0, folderName(Images).size() + 1);
    // The prefix test alone would let "OxelGUIToolkit/../x.png" out of the collection; requiring
    // an already clean path stops that and leaves one spelling per file.
    if (path.contains(QLatin1Char('\\')) || QDir::cleanPath(path) != path
        || !path.startsWith(rootName(Images) + QLatin1Char('/')))
        return QString();
    return path;
}

} // namespace

bool List::hasErrors() const
{
    // Warnings do not count, so an entry listed twice does not stop a run.
    return SkinCheck::countOf(problems, SkinCheck::Severity::Error) > 0;
}

List read(const QString &skinFolder)
{
    using namespace SkinCheck;
    List list;
    const QString path = QDir(skinFolder).filePath(listName());
    // exists() follows links and is false for a dangling one; the second test keeps such a link
    // from passing as a skin without a list.
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
        return list;
    const QString images = SkinSourceTree::collectionDirectory(skinFolder, SkinSourceTree::Images);
    // An empty result accepts the entry; other text is the reason it is refused. Folders fail
    // isFile(), so each image needs its own entry.
    const auto refuse = [&](const QString &entry) {
        const QString resource = resourcePath(entry);
        if (resource.isEmpty())
            return QStringLiteral("%1 is not an image of the skin (give :/%2/... or %3/%2/...)")
                .arg(entry, SkinSourceTree::rootName(SkinSourceTree::Images),
                     SkinSourceTree::folderName(SkinSourceTree::Images));
        if (!QFileInfo(images + QLatin1Char('/') + resource).isFile())
            return QStringLiteral("%1 names no file: %2 does not exist")
                .arg(entry, QDir::toNativeSeparators(images + QLatin1Char('/') + resource));
        return QString();
    };
    const ListFile read = readListFile(path, QLatin1String(check), listName(), refuse);
    list.problems = read.problems;
    for (const QString &entry : read.entries) {
        const QString resource = resourcePath(entry);
        if (list.paths.contains(resource))
            list.problems.append(makeFinding(Severity::Warning, QLatin1String(check), path,
                                             read.lines.at(read.entries.indexOf(entry)),
                                             QStringLiteral("%1 is listed twice").arg(resource)));
        else
            list.paths.append(resource);
    }
    return list;
}

} // namespace HandMade

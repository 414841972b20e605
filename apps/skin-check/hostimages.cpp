/*
 * Compares a list of image paths kept for host code with the images a skin really has, in both
 * directions, and also writes or finds such a list. HostImageList::read() fills entries and their
 * line numbers, checkHostImages() turns mismatches into findings, and hostImageListText() produces
 * text that read() takes back. Paths carry ":/" in the list file and in suggestions but not in the
 * image lists passed in, so comparisons run on the form without it.
 */
#include "hostimages.h"

#include "listfile.h"
#include "vocabulary.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>

namespace SkinCheck {

namespace {

const char hostImageCheck[] = "host-image";
const char suffix[] = ".host-images";

// Just the two characters ":/" go: ":/a/b.png" becomes "a/b.png". A path without them comes back
// unchanged.
QString withoutRoot(const QString &resourcePath)
{
    return resourcePath.startsWith(QLatin1String(":/")) ? resourcePath.mid(2) : resourcePath;
}

// The image most like a missing one: same folder and a near file name, or
// the same file name in another folder.
QString renamedTo(const QString &missing, const QStringList &candidates)
{
    const QString name = missing.section(QLatin1Char('/'), -1);
    const QString folder = missing.section(QLatin1Char('/'), 0, -2);
    QStringList sameFolder, sameName;
    for (const QString &candidate : candidates) {
        // For a missing "a/btn.png", "a/btn2.png" is a candidate by its folder and "b/BTN.png" by
        // its name, since names compare without regard to case.
        if (candidate.section(QLatin1Char('/'), 0, -2) == folder)
            sameFolder.append(candidate.section(QLatin1Char('/'), -1));
        if (candidate.section(QLatin1Char('/'), -1).compare(name, Qt::CaseInsensitive) == 0)
            sameName.append(candidate);
    }
    // The same folder wins. Only when it holds no near name does the first image of the same name
    // elsewhere count.
    const QString near = Vocabulary::nearest(name, sameFolder);
    if (!near.isEmpty())
        return QStringLiteral(":/") + folder + QLatin1Char('/') + near;
    return sameName.isEmpty() ? QString() : QStringLiteral(":/") + sameName.first();
}

} // namespace

HostImageList HostImageList::read(const QString &path)
{
    HostImageList list;
    list.path = path;
    // With no path there is nothing to read, so this is not reported as an unreadable file.
    if (path.isEmpty())
        return list;
    const ListFile read = readListFile(path, QLatin1String(hostImageCheck), QStringLiteral("host-image list"),
                                       [](const QString &entry) {
                                           return entry.startsWith(QLatin1String(":/"))
                                               ? QString()
                                               : QStringLiteral("%1 is no resource path (write :/%1)").arg(entry);
                                       });
    list.entries = read.entries;
    list.lines = read.lines;
    list.problems = read.problems;
    return list;
}

QList<Finding> checkHostImages(const HostImageList &list, const QStringList &images, const QStringList &hostImages)
{
    QList<Finding> findings = list.problems;
    if (list.path.isEmpty())
        return findings;
    QSet<QString> present;
    for (const QString &image : images)
        present.insert(image);
    QSet<QString> listed;
    // entries and lines run in parallel: lines.at(i) is where entry i stands in the file.
    for (int i = 0; i < list.entries.size(); ++i) {
        const QString image = withoutRoot(list.entries.at(i));
        listed.insert(image);
        if (present.contains(image))
            continue;
        QString message = QStringLiteral(
                              "host code draws %1 by path, and the skin has no such image; it draws nothing there")
                              .arg(list.entries.at(i));
        const QString near = renamedTo(image, images);
        if (!near.isEmpty())
            message += QStringLiteral(" (renamed? there is %1)").arg(near);
        findings.append(
            makeFinding(Severity::Error, QLatin1String(hostImageCheck), list.path, list.lines.at(i), message));
    }
    for (const QString &image : hostImages) {
        if (!listed.contains(image))
            findings.append(makeFinding(Severity::Warning, QLatin1String(hostImageCheck), image, 0,
                                        QStringLiteral("no sheet names this image and %1 does not list it: nothing "
                                                       "draws it, unless host code is new (then list it)")
                                            .arg(QFileInfo(list.path).fileName())));
    }
    return findings;
}

QByteArray hostImageListText(const QStringList &hostImages)
{
    QByteArray text = "# Images of the skin that host code draws by resource path: no sheet names\n"
                      "# them. skin-check reports a listed image the skin lacks as an error and an\n"
                      "# image neither named by a sheet nor listed here as a warning. Written by\n"
                      "# skin-check --write-host-images; one resource path per line.\n";
    // Sorting a copy gives the same text for the same images, in whatever order they come.
    QStringList sorted = hostImages;
    sorted.sort();
    for (const QString &image : sorted)
        text += ":/" + image.toUtf8() + '\n';
    return text;
}

QString hostImageListBeside(const QString &allowList)
{
    if (allowList.isEmpty())
        return QString();
    const QFileInfo info(allowList);
    // completeBaseName() drops the last suffix only: "my.skin.allow" leads to
    // "my.skin.host-images" in the same folder.
    const QString path = info.dir().filePath(info.completeBaseName() + QLatin1String(suffix));
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace SkinCheck

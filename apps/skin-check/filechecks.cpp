/*
 * Judges the references sheets make and the image files on disk, reporting results as findings.
 * checkReferences takes each url() target through ordered tests, with the AllowList from
 * AllowList::read covering targets the skin does not hold. checkImage and
 * checkHighResolutionSibling open the files themselves through QImageReader and share no state
 * with it. The sibling check leaves unreadable files for checkImage to report, and needs a path
 * that isHighResolutionSibling has accepted.
 */
#include "filechecks.h"

#include "messagecapture.h"
#include "listfile.h"
#include "skinfilereading.h"
#include "sheetchecks.h"
#include "skinfiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QImage>
#include <QtGui/QImageReader>

namespace SkinCheck {

namespace {

const char referenceCheck[] = "reference";
const char imageCheck[] = "image";

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// The width and height an SVG's root element declares, with their units.
struct SvgSize
{
    QString width;
    QString height;
    bool readable = false;
};

// The readable flag stays false for a file that cannot be read, a compressed one or a root element
// other than svg, so that the caller does not mistake those for an SVG without width and height.
SvgSize readSvgSize(const QString &path)
{
    SvgSize result;
    QByteArray bytes;
    if (!readRegularFile(path, &bytes, nullptr))
        return result;
    if (path.endsWith(QLatin1String(".svgz"), Qt::CaseInsensitive))
        return result; // compressed; Qt's reader judges it alone
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("svg")) {
                result.readable = true;
                result.width = xml.attributes().value(QLatin1String("width")).toString().trimmed();
                result.height = xml.attributes().value(QLatin1String("height")).toString().trimmed();
            }
            // Only the first start element, the root, counts; a nested svg has sizes of its own.
            break;
        }
    }
    return result;
}

// Accepts a plain number or one with px, such as 24 or 24.5px; 1em, 100%, -3, .5 and an empty
// string fail.
bool isPixelLength(const QString &length)
{
    static const QRegularExpression pixels(QStringLiteral("^\\d+(\\.\\d+)?(px)?$"));
    return pixels.match(length).hasMatch();
}

QString caseInsensitiveMatch(const QString &reference, const SkinFiles &files)
{
    QString wanted = reference;
    // Dropping three characters turns qrc:/a/b.png into :/a/b.png, the form the resource paths are
    // compared in here.
    if (wanted.startsWith(QLatin1String("qrc:/")))
        wanted = wanted.mid(3);
    for (const QString &image : files.images()) {
        const QString resource = files.resourcePath(image);
        if (resource.compare(wanted, Qt::CaseInsensitive) == 0)
            return resource;
    }
    return QString();
}

} // namespace

AllowList AllowList::read(const QString &path)
{
    AllowList allow;
    allow.path = path;
    // Without a path there are no entries and no problems, and the empty path later keeps
    // checkReferences from suggesting the list in its errors.
    if (path.isEmpty())
        return allow;
    const ListFile read = readListFile(path, QLatin1String(referenceCheck), QStringLiteral("allow-list"));
    allow.entries = read.entries;
    allow.problems = read.problems;
    return allow;
}

ReferenceResult checkReferences(const QList<SheetText> &sheets, const SkinFiles &files, const AllowList &allow)
{
    ReferenceResult result;
    result.findings = allow.problems;
    // Holds entries that some reference matched, also when the file turned out to be in the skin,
    // so that such an entry is not called unused at the end as well.
    QSet<QString> allowedUsed;
    // Both sides of the later lookup go through cleanPath, since the set compares paths as plain
    // text.
    QSet<QString> images;
    for (const QString &image : files.images())
        images.insert(QDir::cleanPath(image));

    for (const SheetText &sheet : sheets) {
        for (const SheetKit::Rule &rule : sheet.sheet.rules) {
            for (const SheetKit::Declaration &declaration : rule.declarations) {
                for (const QString &reference : SheetKit::urlTargets(declaration.value)) {
                    ++result.referenceCount;
                    if (reference.isEmpty()) {
                        result.findings.append(makeFinding(Severity::Error, QLatin1String(referenceCheck), sheet.name,
                                                           declaration.line, QStringLiteral("empty url()")));
                        continue;
                    }
                    const QString unreadable = unreadableUrlTarget(reference);
                    if (!unreadable.isEmpty()) {
                        result.findings.append(makeFinding(
                            Severity::Error, QLatin1String(referenceCheck), sheet.name, declaration.line,
                            QStringLiteral("url(%1) names %2; it is not opened").arg(reference, unreadable)));
                        continue;
                    }
                    QString problem;
                    // A filled problem is an error whatever the allow-list says; an empty path
                    // without a problem is treated as not found, which the allow-list can excuse.
                    const QString resolved = files.resolve(reference, &problem);
                    if (!problem.isEmpty()) {
                        result.findings.append(makeFinding(Severity::Error, QLatin1String(referenceCheck), sheet.name,
                                                           declaration.line,
                                                           QStringLiteral("url(%1) %2").arg(reference, problem)));
                        continue;
                    }
                    if (allow.contains(reference)) {
                        allowedUsed.insert(reference);
                        // An allowed target that resolves to nothing is recorded as external and
                        // is no error. One that does resolve earns a warning against the list and
                        // still goes through the checks below.
                        if (resolved.isEmpty()) {
                            ExternalReference external;
                            external.file = sheet.name;
                            external.line = declaration.line;
                            external.reference = reference;
                            result.external.append(external);
                            continue;
                        }
                        result.findings.append(makeFinding(
                            Severity::Warning, QLatin1String(referenceCheck), allow.path, 0,
                            QStringLiteral("%1 is in the skin; its allow-list entry is not needed").arg(reference)));
                    }
                    if (!resolved.isEmpty()) {
                        const QString clean = QDir::cleanPath(resolved);
                        // Recorded before the test for outside files, so namedFiles can hold a
                        // path outside the skin too.
                        result.namedFiles.insert(clean);
                        // A file counts as inside when it is a listed image or when its resource
                        // path starts with :/; both tests must fail for the warning.
                        if (!images.contains(clean) && !files.resourcePath(resolved).startsWith(QLatin1String(":/"))) {
                            result.findings.append(makeFinding(
                                Severity::Warning, QLatin1String(referenceCheck), sheet.name, declaration.line,
                                QStringLiteral(
                                    "url(%1) names a file outside the skin, which other machines do not have")
                                    .arg(reference)));
                        }
                        continue;
                    }
                    // The target was neither found nor allowed; the hints below only lengthen this
                    // one error. A match in another letter case takes precedence over the relative
                    // path hint.
                    QString message = QStringLiteral("url(%1) names no file of the skin").arg(reference);
                    const QString nearCase = caseInsensitiveMatch(reference, files);
                    if (!nearCase.isEmpty())
                        message += QStringLiteral(" (resource paths are case-sensitive: there is %1)").arg(nearCase);
                    else if (!SkinFiles::isResourceReference(reference) && QDir::isRelativePath(reference))
                        message += QStringLiteral(
                            " (a relative path: the host resolves it against its working directory)");
                    if (!allow.path.isEmpty())
                        message += QStringLiteral("; if the host supplies it, list it in %1")
                                       .arg(QFileInfo(allow.path).fileName());
                    result.findings.append(makeFinding(Severity::Error, QLatin1String(referenceCheck), sheet.name,
                                                       declaration.line, message));
                }
            }
        }
    }

    // Runs after all sheets, because an entry can be called unused only when every reference has
    // been seen.
    for (const QString &entry : allow.entries) {
        if (!allowedUsed.contains(entry)) {
            result.findings.append(makeFinding(Severity::Warning, QLatin1String(referenceCheck), allow.path, 0,
                                               QStringLiteral("allow-list entry %1 is named by no sheet").arg(entry)));
        }
    }
    return result;
}

QList<Finding> checkImage(const QString &path, const QString &displayName)
{
    QList<Finding> findings;
    // What the image readers print goes into the finding it explains.
    MessageCapture capture;
    // Adds what the readers have printed so far, so it has to be called after the step that
    // failed. The SVG warnings use makeFinding directly and go without that text.
    const auto error = [&](const QString &message) {
        QString text = message;
        if (!capture.messages().isEmpty())
            text += QStringLiteral(" (%1)").arg(capture.messages().join(QStringLiteral("; ")));
        findings.append(makeFinding(Severity::Error, QLatin1String(imageCheck), displayName, 0, text));
    };

    const QString notRegular = notARegularFile(path);
    if (!notRegular.isEmpty()) {
        error(QStringLiteral("%1; not read").arg(notRegular));
        return findings;
    }
    const QFileInfo info(path);
    if (info.size() == 0) {
        error(QStringLiteral("empty file"));
        return findings;
    }
    const QString suffix = info.suffix().toLower();

    QImageReader reader(path);
    // With the transform on, read() would turn an image by its orientation tag while size() gives
    // the stored size: 40 x 20 could decode to 20 x 40 and look like a mismatch.
    reader.setAutoTransform(false);
    if (!reader.canRead()) {
        error(QStringLiteral("Qt has no reader for it: %1").arg(reader.errorString()));
        return findings;
    }
    const QString format = QString::fromLatin1(reader.format()).toLower();
    // The suffixes jpg and svgz belong to the formats named jpeg and svg here. A mismatch is
    // reported, yet the checks go on with the detected format.
    const bool sameFormat = format == suffix || (format == QLatin1String("jpeg") && suffix == QLatin1String("jpg"))
        || (format == QLatin1String("svg") && suffix == QLatin1String("svgz"));
    if (!sameFormat)
        error(QStringLiteral("is a %1 file named .%2").arg(format, suffix));

    QString declaredBy = QStringLiteral("its header");
    if (format == QLatin1String("svg")) {
        const SvgSize svg = readSvgSize(path);
        declaredBy = QStringLiteral("its width and height");
        if (svg.readable && (svg.width.isEmpty() || svg.height.isEmpty())) {
            findings.append(
                makeFinding(Severity::Warning, QLatin1String(imageCheck), displayName, 0,
                            QStringLiteral("declares no width and height; Qt takes its size from the viewBox")));
            declaredBy = QStringLiteral("its viewBox");
        } else if (svg.readable && (!isPixelLength(svg.width) || !isPixelLength(svg.height))) {
            findings.append(
                makeFinding(Severity::Warning, QLatin1String(imageCheck), displayName, 0,
                            QStringLiteral("declares its size as %1 x %2; Qt reads only pixel sizes exactly")
                                .arg(svg.width, svg.height)));
        }
    }

    const QSize declared = reader.size();
    if (!declared.isValid() || declared.isEmpty()) {
        error(QStringLiteral("declares no size"));
        return findings;
    }
    // A count below 2, as for a still image or an unknown number of frames, leaves the frame loop
    // below idle.
    const int frames = reader.imageCount();
    const QImage image = reader.read();
    if (image.isNull()) {
        error(QStringLiteral("cannot be decoded: %1").arg(reader.errorString()));
        return findings;
    }
    if (image.size() != declared) {
        error(QStringLiteral("%1 declares %2 but it decodes to %3")
                  .arg(declaredBy, sizeText(declared), sizeText(image.size())));
    }
    // The read above took the first frame and each read() moves on by one, so this starts at 1.
    // Messages count from 1: if index 2 of 5 fails, the text says frame 3 of 5, and the loop ends
    // there to avoid a finding for each later frame.
    for (int frame = 1; frame < frames; ++frame) {
        if (reader.read().isNull()) {
            error(QStringLiteral("frame %1 of %2 cannot be decoded: %3")
                      .arg(frame + 1)
                      .arg(frames)
                      .arg(reader.errorString()));
            break;
        }
    }
    return findings;
}

} // namespace SkinCheck

namespace SkinCheck {

namespace {

const char highResolutionSuffix[] = "@2x";

} // namespace

bool isHighResolutionSibling(const QString &path)
{
    return QFileInfo(path).completeBaseName().endsWith(QLatin1String(highResolutionSuffix));
}

QList<Finding> checkHighResolutionSibling(const QString &path, const QString &displayName)
{
    QList<Finding> findings;
    const auto error = [&](const QString &message) {
        findings.append(makeFinding(Severity::Error, QLatin1String(imageCheck), displayName, 0, message));
    };
    const QFileInfo info(path);
    QString base = info.completeBaseName();
    base.chop(int(qstrlen(highResolutionSuffix)));
    const QString oneX = base + QLatin1Char('.') + info.suffix();
    const QString oneXPath = info.dir().filePath(oneX);
    if (!QFileInfo(oneXPath).isFile()) {
        error(
            QStringLiteral("no %1 beside it: Qt takes an @2x image only in place of the image of its name").arg(oneX));
        return findings;
    }
    QImageReader large(path), small(oneXPath);
    large.setAutoTransform(false);
    small.setAutoTransform(false);
    const QSize largeSize = large.size(), smallSize = small.size();
    if (!large.canRead() || !small.canRead() || !largeSize.isValid() || !smallSize.isValid())
        return findings; // the image checks say why it cannot be read
    if (large.format() != small.format())
        error(QStringLiteral("%1 file beside the %2 file %3: an @2x image has the format of the image it replaces")
                  .arg(QString::fromLatin1(large.format()), QString::fromLatin1(small.format()), oneX));
    // The match is exact in both directions: beside 15 x 15 only 30 x 30 passes, 31 x 30 does not.
    if (largeSize != smallSize * 2)
        error(QStringLiteral("%1x%2, not twice the %3x%4 of %5: Qt draws it at half its size, out of place")
                  .arg(largeSize.width())
                  .arg(largeSize.height())
                  .arg(smallSize.width())
                  .arg(smallSize.height())
                  .arg(oneX));
    return findings;
}

} // namespace SkinCheck

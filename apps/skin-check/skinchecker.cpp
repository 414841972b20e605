/*
 * Checks a skin, given as a built library or as a source tree, and gathers the results in one
 * report. runChecks() settles the input and the allow-list, then takes one of three paths: the
 * source directory, the library's collections registered from its bytes, or the library loaded
 * through the plugin contract. Paths that reach the sheets and images hand them to the same two
 * helpers, which share the report. The sheet checks run first, since the host-image check uses the
 * image lists they fill. Registered or loaded collections have to outlast the widget model that
 * draws from them.
 */
#include "skinchecker.h"

#include "bracecheck.h"
#include "enginecheck.h"
#include "filechecks.h"
#include "hostimages.h"
#include "skinfilereading.h"
#include "sheetchecks.h"
#include "skinfiles.h"
#include "valuechecks.h"
#include "widgetmodel.h"

#include <regularfile.h>
#include <sheeturls.h>

#include <skinsourcetree.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonObject>
#include <QtCore/QResource>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopedPointer>

namespace SkinCheck {

// The extern declaration in the header gives this array external linkage; a const at namespace
// scope would otherwise be local to this file.
const char allowListName[] = "skin-check.allow";

namespace {

// Names the check in findings about the input itself, such as a missing sheet or a file left out,
// as opposed to findings about a sheet's content.
const char inputCheck[] = "input";
const char fileCheck[] = "file";

// Looks for a file of the fixed name directly in the directory. An empty result means there is
// none, and the report then shows no allow-list.
QString besideOrEmpty(const QString &directory)
{
    const QString path = QDir(directory).filePath(QLatin1String(allowListName));
    return QFileInfo(path).isFile() ? path : QString();
}

// Runs the checks that need only the sheets, the images and the model, so a source tree and a
// library get the same treatment. Findings are appended in the order of the calls, and callers put
// the library's own findings in front afterwards.
void checkSheetsAndImages(CheckReport *report, const SkinFiles &files, const AllowList &allow, const WidgetModel &model)
{
    QList<SheetText> sheets;
    for (const QString &path : files.sheets()) {
        SheetText text = SheetText::read(path);
        SheetSummary summary;
        summary.file = text.name;
        summary.rules = text.sheet.rules.size();
        report->sheets.append(summary);
        report->ruleCount += summary.rules;
        sheets.append(text);
    }
    // The list holds a sheet even when reading it failed, so empty means that no sheet was listed
    // at all. The run goes on, and the images are still checked.
    if (sheets.isEmpty()) {
        report->findings.append(makeFinding(Severity::Error, QLatin1String(inputCheck), QString(), 0,
                                            QStringLiteral("no style sheets (*.qss) in %1").arg(files.location())));
    }

    // A link the skin misses once built; hidden files and editors'
    // leftovers are meant to stay out.
    for (const SkinFiles::Refused &leftOut : files.leftOut()) {
        // The severity hangs on the word "link" in the reason's text, so rewording a reason in
        // SkinFiles can turn an error into a warning.
        const bool link = leftOut.reason.contains(QLatin1String("link"));
        report->findings.append(makeFinding(
            link ? Severity::Error : Severity::Warning, QLatin1String(inputCheck), files.displayName(leftOut.path), 0,
            QStringLiteral("%1: the library's build %2, so it is not checked")
                .arg(leftOut.reason,
                     link ? QStringLiteral("follows no link and leaves it out") : QStringLiteral("leaves it out"))));
    }
    for (const SkinFiles::Refused &refused : files.refused()) {
        report->findings.append(makeFinding(Severity::Error, QLatin1String(inputCheck), files.displayName(refused.path),
                                            0, QStringLiteral("%1; not read").arg(refused.reason)));
    }
    for (const SheetText &sheet : sheets)
        report->findings += checkForm(sheet);

    const QString directory = files.directory();
    // Only sheets from a directory have their resource urls redirected. With an empty directory()
    // the text goes to the engine unchanged and its urls resolve in the registered collections.
    const auto prepare = [directory](const QString &text) {
        return directory.isEmpty() ? text : redirectResourceUrls(text, directory);
    };
    report->findings += checkEngine(sheets, model, prepare);

    for (const SheetText &sheet : sheets)
        report->findings += checkSelectors(sheet, model);
    for (const SheetText &sheet : sheets)
        report->findings += checkDeclarations(sheet, model);
    for (const SheetText &sheet : sheets)
        report->findings += checkValues(sheet);
    // Both folds work on the findings gathered up to here, so they have to follow the form,
    // engine, selector, declaration and value checks. Findings appended further down do not pass
    // through them.
    foldEngineMessages(&report->findings);
    foldBraceProblems(&report->findings, sheets);

    // The result is needed by the image loop below: namedFiles decides whether an image counts as
    // named by a sheet or as left to the host.
    const ReferenceResult references = checkReferences(sheets, files, allow);
    report->findings += references.findings;
    report->externalReferences = references.external;
    report->referenceCount = references.referenceCount;

    for (const QString &image : files.images()) {
        ++report->imageCount;
        const QString name = files.displayName(image);
        report->findings += checkImage(image, name);
        // A high-resolution sibling that no sheet names goes into neither list, though it is
        // counted in imageCount and has had checkImage(). One that a sheet does name is listed
        // like other named images. Paths are cleaned before the lookup so that two spellings of
        // one path compare equal.
        if (!references.namedFiles.contains(QDir::cleanPath(image)) && isHighResolutionSibling(image)) {
            report->findings += checkHighResolutionSibling(image, name);
            continue;
        }
        if (references.namedFiles.contains(QDir::cleanPath(image)))
            report->namedImages.append(name);
        else
            report->hostImages.append(name);
    }
    for (const QString &other : files.otherFiles()) {
        report->findings.append(makeFinding(Severity::Warning, QLatin1String(inputCheck), files.displayName(other), 0,
                                            QStringLiteral("neither a style sheet nor an image")));
    }

    QString incomplete;
    // Text in incomplete means the search did not cover everything. It becomes a note, so that a
    // short list of competitions is not taken for the full one.
    report->competitions = findCompetitions(sheets, model, CompetitionLimits(), &incomplete);
    if (!incomplete.isEmpty())
        report->findings.append(makeFinding(Severity::Note, QLatin1String(inputCheck), QString(), 0, incomplete));
}

// Has to run after checkSheetsAndImages(), which fills both image lists, and after
// report->allowList is set, because the default list is looked for beside that file.
void checkListedHostImages(CheckReport *report, const CheckOptions &options)
{
    report->hostImageList = options.hostImageList.isEmpty() ? hostImageListBeside(report->allowList)
                                                            : options.hostImageList;
    // All listed images, named ones first; the host images are also passed separately so the check
    // can tell the two kinds apart.
    QStringList images = report->namedImages + report->hostImages;
    report->findings += checkHostImages(HostImageList::read(report->hostImageList), images, report->hostImages);
}

// Turns the steps of the file check into findings. Passed steps give none, failed ones give
// errors, and other outcomes give warnings. A step with three items gives three findings; its
// detail text is used only when it has no items.
QList<Finding> fileFindings(const SkinBinary::FileCheckReport &file)
{
    const QString name = QFileInfo(file.library).fileName();
    QList<Finding> findings;
    for (const SkinBinary::FileCheckStep &step : file.steps) {
        if (step.outcome == SkinBinary::FileCheckStep::Passed)
            continue;
        const Severity severity = step.outcome == SkinBinary::FileCheckStep::Failed ? Severity::Error
                                                                                    : Severity::Warning;
        if (step.items.isEmpty()) {
            findings.append(makeFinding(severity, QLatin1String(fileCheck), name, 0,
                                        QStringLiteral("%1: %2").arg(step.name, step.detail)));
            continue;
        }
        for (const QString &item : step.items)
            findings.append(makeFinding(severity, QLatin1String(fileCheck), name, 0,
                                        QStringLiteral("%1: %2").arg(step.name, item)));
    }
    return findings;
}

// A library this system cannot load (a Windows DLL on Linux): its
// collections, read from the file, are registered on their own so the
// sheets and images get the same checks as a loaded library's.
class RegisteredFileCollections
{
public:
    // A collection that has an error, cannot be reached, comes up short or is refused by Qt is
    // skipped, and the others are still registered. If the library cannot be opened, roots() stays
    // empty.
    explicit RegisteredFileCollections(const QString &library, const SkinBinary::FileCheckReport &file)
    {
        QFile input;
        if (clientframework::openRegularFile(&input, library).isError())
            return;
        for (const SkinBinary::RccCollection &collection : file.collections) {
            if (!collection.error.isEmpty() || !input.seek(qint64(collection.offset)))
                continue;
            const QByteArray bytes = input.read(qint64(collection.size));
            if (quint64(bytes.size()) != collection.size)
                continue;
            // Qt keeps a pointer to the registered data and makes no copy, so the bytes are stored
            // in the member first and registered from there. The list may grow later: that moves
            // the QByteArray handles, not the data they point to.
            m_blobs.append(bytes);
            if (QResource::registerResource(reinterpret_cast<const uchar *>(m_blobs.last().constData())))
                m_roots.append(QStringLiteral(":/") + collection.root());
            else
                m_blobs.removeLast();
        }
    }
    ~RegisteredFileCollections()
    {
        // Unregistering needs the same pointers that were registered, and has to come before
        // m_blobs frees the data.
        for (const QByteArray &blob : m_blobs)
            QResource::unregisterResource(reinterpret_cast<const uchar *>(blob.constData()));
    }
    QStringList roots() const { return m_roots; }

private:
    QList<QByteArray> m_blobs;
    QStringList m_roots;
};

} // namespace

// Competitions that are not conflicts are what mergeCount() returns, so the two counts add up to
// competitions.size().
int CheckReport::conflictCount() const
{
    int count = 0;
    for (const Competition &competition : competitions)
        count += competition.conflicts() ? 1 : 0;
    return count;
}

QString redirectResourceUrls(const QString &sheet, const QString &directory)
{
    // Only a file the built library would hold: nothing through a link.
    const QString base = QDir::cleanPath(QDir(directory).absolutePath());
    return SheetKit::redirectUrls(
        sheet, [&base](const QString &resourcePath) { return SkinFiles::fileInTree(base, resourcePath); });
}

CheckReport runChecks(const CheckOptions &options)
{
    CheckReport report;
    const auto inputError = [&](const QString &message) {
        report.findings.append(makeFinding(Severity::Error, QLatin1String(inputCheck), QString(), 0, message));
    };

    // Equal answers mean that both or neither were given: two empty strings compare true with
    // true, two filled ones false with false. Past this point exactly one is set.
    if (options.plugin.isEmpty() == options.sourceDir.isEmpty()) {
        inputError(QStringLiteral("give either a skin library or a source tree, not %1")
                       .arg(options.plugin.isEmpty() ? QStringLiteral("neither") : QStringLiteral("both")));
        return report;
    }

    if (!options.sourceDir.isEmpty()) {
        report.input = options.sourceDir;
        const QFileInfo info(options.sourceDir);
        if (!info.isDir()) {
            inputError(QStringLiteral("%1 is not a directory").arg(options.sourceDir));
            return report;
        }
        if (!SkinSourceTree::isSourceTree(options.sourceDir)) {
            inputError(QStringLiteral("%1 is not a source tree: it holds neither images/ nor stylesheets/")
                           .arg(options.sourceDir));
            return report;
        }
        // An allow-list given in the options is used as it stands, without a look at whether it
        // exists; only the default is tested first.
        report.allowList = options.allowList.isEmpty() ? besideOrEmpty(options.sourceDir) : options.allowList;
        const AllowList allow = AllowList::read(report.allowList);
        const SkinFiles files = SkinFiles::fromDirectory(options.sourceDir);
        WidgetModel model;
        checkSheetsAndImages(&report, files, allow, model);
        checkListedHostImages(&report, options);
        return report;
    }

    report.input = options.plugin;
    report.fromPlugin = true;
    const QFileInfo info(options.plugin);
    if (!info.isFile()) {
        inputError(QStringLiteral("no such file: %1").arg(options.plugin));
        return report;
    }
    report.allowList = options.allowList.isEmpty() ? besideOrEmpty(info.absolutePath()) : options.allowList;
    const AllowList allow = AllowList::read(report.allowList);

    SkinBinary::FileCheckOptions fileOptions;
    fileOptions.library = options.plugin;
    fileOptions.expectedKey = options.expectedKey;
    fileOptions.compareWith = options.compareWith;
    fileOptions.hostQt = options.hostQt;
    fileOptions.hostToolchain = options.hostToolchain;
    fileOptions.loadsAfterwards = options.loadLibrary;
    report.file = SkinBinary::checkLibraryFile(fileOptions);
    // Kept aside and put in front at each return below, so the file's findings lead the report
    // although the sheet checks append to report.findings in between.
    const QList<Finding> ofFile = fileFindings(report.file);

    if (!options.loadLibrary || !report.file.loadableHere()) {
        // Not loaded: the contract's steps that need the host's loader are
        // left out, the sheets and images come from the file's collections.
        const QJsonObject &metadata = report.file.metadata;
        report.plugin.file = info.absoluteFilePath();
        report.plugin.iid = metadata.value(QStringLiteral("IID")).toString();
        report.plugin.className = metadata.value(QStringLiteral("className")).toString();
        const int version = metadata.value(QStringLiteral("version")).toInt();
        // The version is packed as one byte each for minor and patch, with major above them:
        // 0x050906 gives 5, 9 and 6, so "5.9.6". Metadata without a version gives "0.0.0".
        report.plugin.qtVersion =
            QStringLiteral("%1.%2.%3").arg(version >> 16).arg((version >> 8) & 0xff).arg(version & 0xff);
        report.plugin.debugBuild = metadata.value(QStringLiteral("debug")).toBool();
        if (!report.file.collections.isEmpty()) {
            // Declared before the model and the files so that it is destroyed after them; the
            // resources stay registered as long as either may read them.
            const RegisteredFileCollections registered(options.plugin, report.file);
            QScopedPointer<WidgetModel> model(new WidgetModel);
            const SkinFiles files = SkinFiles::fromResourceRoots(registered.roots());
            checkSheetsAndImages(&report, files, allow, *model);
            checkListedHostImages(&report, options);
        }
        report.findings = ofFile + report.findings;
        return report;
    }

    PluginContract contract(options.plugin, options.expectedKey);
    if (contract.load()) {
        // The stand-ins are built while the skin is loaded, so the pictures
        // they draw by path resolve, and gone before it is unloaded.
        QScopedPointer<WidgetModel> model(new WidgetModel);
        const SkinFiles files = SkinFiles::fromResourceRoots(contract.facts().resourceRoots);
        checkSheetsAndImages(&report, files, allow, *model);
        checkListedHostImages(&report, options);
        model.reset();
        contract.unload();
    } else {
        report.findings.append(makeFinding(Severity::Note, QLatin1String(inputCheck), info.fileName(), 0,
                                           QStringLiteral("sheets and images not checked: the library did not load")));
    }
    report.loaded = true;
    report.contract = contract.steps();
    report.plugin = contract.facts();
    // Read after unload(), so anything the contract records while unloading is included. The order
    // is file, contract, then sheets and images.
    report.findings = ofFile + contract.findings() + report.findings;
    return report;
}

} // namespace SkinCheck

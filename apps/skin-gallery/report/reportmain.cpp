/*
 * Produces the report in one of two roles: a worker that draws one skin and stores its cells in a
 * file, or a parent that starts a worker per skin, reads their files back, pairs the cells and
 * writes the pages. The parent checks the skins and the report directory before anything is drawn,
 * so bad input ends the run early. Errors and timing go to stderr, while stdout carries the
 * worker's progress lines or the parent's closing summary.
 */
#include "reportmain.h"

#include "celldiff.h"
#include "celltrace.h"
#include "gallery.h"
#include "htmlreport.h"
#include "reportworkers.h"
#include "sheetfacts.h"
#include "skinrendering.h"
#include "skinsession.h"

#include <skindirectorywatcher.h>
#include <skindiscovery.h>
#include <skinfiles.h>
#include <OxelGUIToolkit/clock.h>
#include <safeoutput.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>

namespace {

void printError(const QString &message)
{
    std::fprintf(stderr, "skin-gallery: %s\n", qPrintable(message));
}

// The worker: draws every cell of the skin the options name and writes them.
int renderCells(const GalleryOptions &options)
{
    // Widgets that show the time show the moment the report started.
    const QByteArray heldClock = qgetenv("SKIN_GALLERY_PINNED_TIME");
    // Without the variable the clock is not held. Its value is read as milliseconds since the
    // epoch, the same unit as the pinnedTime that `runReport` gives its workers.
    if (!heldClock.isEmpty())
        OxelGUIToolkit::holdClock(QDateTime::fromMSecsSinceEpoch(heldClock.toLongLong()));
    Gallery gallery(options);
    QString error;
    const GalleryExit setUp = gallery.setUp(&error);
    if (setUp != ExitOk) {
        printError(error);
        return setUp;
    }
    SkinRendering rendering = renderSkin(gallery, [](int done, int total, const QString &family) {
        std::printf("progress %d %d %s\n", done, total, qPrintable(family));
        // Output into a pipe is block-buffered, so without the flush the progress lines would
        // reach a reader late and in lumps.
        std::fflush(stdout);
    });
    // What the gallery would say in its window (a missing CJK font, say).
    if (!gallery.warning().isEmpty())
        rendering.findings.prepend(gallery.warning());
    if (!rendering.write(options.renderCellsTo, &error)) {
        printError(error);
        return ExitWriteError;
    }
    return ExitOk;
}

// What --compare names, told apart by what it holds.
struct OtherSkin
{
    bool pluginTree = false;
    QString path;
};

// Whether the plug-in tree holds the skin, from the libraries' metadata
// alone; else why not, with every library that cannot be used.
bool checkPluginTree(const QString &tree, QString *error)
{
    const clientframework::SkinScan scan = clientframework::scanPluginTree(tree);
    clientframework::SkinCandidate candidate;
    const clientframework::SkinError found = scan.select(SkinSession::skinKey(), &candidate);
    if (!found.isError())
        return true;
    QStringList reasons;
    // The tree is already refused at this point. The loop gathers a reason for each unusable
    // library, so the message can tell a broken plug-in from an absent one; with no such library
    // it ends after the selection error.
    for (const clientframework::SkinCandidate &unusable : scan.candidates) {
        if (!unusable.isUsable())
            reasons << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(unusable.filePath),
                                                    unusable.error.errorString());
    }
    *error = QStringLiteral("The plug-in tree %1 holds no usable skin %2: %3")
                 .arg(QDir::toNativeSeparators(tree), SkinSession::skinKey(), found.errorString());
    if (!reasons.isEmpty())
        *error += QLatin1Char(' ') + reasons.join(QStringLiteral("; "));
    return false;
}

// Fills `other` from what the path holds: a skins folder makes it a plug-in tree, which must also
// pass `checkPluginTree`; otherwise at least one style sheet makes it a source tree. The folder is
// tested first, so a directory with both counts as a plug-in tree. On false, `error` says why.
bool identifyOther(const QString &path, OtherSkin *other, QString *error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        *error = QStringLiteral("The skin to compare with, %1, does not exist.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!info.isDir()) {
        *error = QStringLiteral("The skin to compare with, %1, is not a directory (a plug-in tree holding skins/ or a "
                                "source tree of style sheets).")
                     .arg(QDir::toNativeSeparators(path));
        return false;
    }
    other->path = QDir::cleanPath(info.absoluteFilePath());
    if (QFileInfo(QDir(path).filePath(QStringLiteral("skins"))).isDir()) {
        other->pluginTree = true;
        return checkPluginTree(other->path, error);
    }
    if (SkinCheck::SkinFiles::fromDirectory(other->path).sheets().isEmpty()) {
        *error = QStringLiteral("%1 is neither a plug-in tree (it has no skins/ folder) nor a source tree (it holds no "
                                "*.qss style sheet).")
                     .arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

// The report directory must be, or become, a directory we may write into,
// outside every skin source tree (whose build would take the report's
// pictures for the skin's); it is left as it was found.
int checkReportDirectory(const QString &path, const QStringList &sourceTrees, QString *error)
{
    QStringList trees = sourceTrees;
    trees.prepend(SafeOutput::enclosingSourceTree(path));
    for (const QString &tree : trees) {
        if (!tree.isEmpty() && SafeOutput::liesIn(path, tree)) {
            *error = QStringLiteral("The report directory %1 lies in the skin source tree %2; choose a directory "
                                    "outside it.")
                         .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(tree));
            return ReportUsage;
        }
    }
    // The names the report writes are its own, never a link's target.
    for (const QString &name : reportEntryNames()) {
        const QString entry = QDir(path).filePath(name);
        if (QFileInfo(entry).isSymLink()) {
            *error = QStringLiteral("%1 is a link; the report neither follows nor replaces it. Remove it or choose "
                                    "another directory.")
                         .arg(QDir::toNativeSeparators(entry));
            return ReportUsage;
        }
    }
    const QFileInfo info(path);
    if (info.exists() && !info.isDir()) {
        *error = QStringLiteral("The report directory %1 exists and is not a directory.")
                     .arg(QDir::toNativeSeparators(path));
        return ReportUsage;
    }
    if (info.exists() && !QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty()
        && !holdsReport(path)) {
        *error = QStringLiteral("The report directory %1 is not empty and holds no earlier report; choose an empty "
                                "or a new directory.")
                     .arg(QDir::toNativeSeparators(path));
        return ReportUsage;
    }
    // The folders made here for the probe, and removed after it: only those.
    QStringList made;
    // Walks up from the path to the nearest folder that exists, putting parents in front: for
    // out/a/b with out present, `made` becomes out/a, out/a/b. A link whose target is gone does
    // not count as existing, so it needs its own test to end the walk and stay out of the folders
    // to remove.
    for (QString folder = QDir::cleanPath(QDir::current().absoluteFilePath(path));
         !QFileInfo(folder).exists() && !QFileInfo(folder).isSymLink(); folder = QFileInfo(folder).path())
        made.prepend(folder);
    if (!made.isEmpty() && !QDir().mkpath(path)) {
        *error = QStringLiteral("Cannot create the report directory %1.").arg(QDir::toNativeSeparators(path));
        return ReportWriteError;
    }
    bool writable;
    {
        // Creating a file tells whether writing works, which permission flags alone may not. The
        // inner block ends the probe's life, and so deletes it, before the folders are removed
        // below, since rmdir takes only empty ones.
        QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".probe-XXXXXX")));
        writable = probe.open();
    }
    // Deepest first: out/a can go only once out/a/b is gone.
    for (int i = made.size() - 1; i >= 0; --i)
        QDir().rmdir(made.at(i));
    if (!writable) {
        *error = QStringLiteral("Cannot write into the report directory %1.").arg(QDir::toNativeSeparators(path));
        return ReportWriteError;
    }
    return ReportSame;
}

QStringList currentSkinArguments(const GalleryOptions &options)
{
    QStringList arguments{QStringLiteral("--plugins"), options.pluginTree};
    if (options.watchesSkinDir())
        arguments << QStringLiteral("--skin-dir") << options.skinDir;
    if (!options.allowList.isEmpty())
        arguments << QStringLiteral("--allow") << options.allowList;
    return arguments;
}

// With `before` null this builds the style guide: cells of `after` alone, without traces or rule
// and image changes, and `missing` goes unused. Otherwise `missing` must point to a cell, as it
// stands in for a state `before` lacks. The result points into the arguments, so they must outlive
// it.
ReportContent compare(const SkinRendering *before, const SkinRendering &after, const RenderedCell *missing)
{
    ReportContent content;
    content.before = before;
    content.after = &after;
    content.afterRules = readRules(after);
    if (!before) {
        for (const RenderedCell &cell : after.cells) {
            ReportCell reportCell;
            reportCell.after = &cell;
            content.addCell(reportCell);
        }
        return content;
    }
    const QList<SheetRule> beforeRules = readRules(*before);
    content.ruleChanges = compareRules(beforeRules, content.afterRules);
    content.imageChanges = compareImages(*before, after);

    QHash<QString, const RenderedCell *> byKey;
    // A later cell with an equal key replaces the earlier one, so the last becomes the partner.
    for (const RenderedCell &cell : before->cells)
        byKey.insert(cell.key(), &cell);
    const CellTracer tracer(content.ruleChanges, content.imageChanges, beforeRules, content.afterRules);
    for (const RenderedCell &cell : after.cells) {
        ReportCell reportCell;
        reportCell.after = &cell;
        reportCell.before = byKey.value(cell.key(), missing);
        reportCell.difference = compareCellPictures(reportCell.before->image, cell.image);
        reportCell.changed = reportCell.difference.differs || reportCell.before->error != cell.error;
        if (reportCell.changed)
            reportCell.trace = tracer.trace(cell);
        content.addCell(reportCell);
    }
    return content;
}

int runReport(const GalleryOptions &options)
{
    QElapsedTimer timer;
    timer.start();
    QString error;
    OtherSkin other;
    const bool comparing = !options.compareWith.isEmpty();
    // Both skins need the library of --plugins (the skin, or the images host
    // code draws by path); a skin that cannot be used is told before drawing.
    QString problem;
    if (options.watchesSkinDir() && !SkinCheck::SkinDirectoryWatcher().setSkinDirectory(options.skinDir, &problem))
        error = QStringLiteral("Cannot take the style sheets from --skin-dir: %1.").arg(problem);
    // The conditions short-circuit, so the first failure keeps its message and later checks cannot
    // overwrite it. The library of --plugins is checked even when the other skin is a plug-in tree
    // with its own.
    if (!error.isEmpty() || !checkPluginTree(QFileInfo(options.pluginTree).absoluteFilePath(), &error)
        || (comparing && !identifyOther(options.compareWith, &other, &error))) {
        printError(error);
        return ReportUsage;
    }
    QStringList sourceTrees;
    if (options.watchesSkinDir())
        sourceTrees << options.skinDir;
    if (comparing && !other.pluginTree)
        sourceTrees << other.path;
    const int directoryCheck = checkReportDirectory(options.reportDir, sourceTrees, &error);
    if (directoryCheck != ReportSame) {
        printError(error);
        return directoryCheck;
    }

    QTemporaryDir work;
    if (!work.isValid()) {
        printError(QStringLiteral("Cannot create a temporary directory: %1").arg(work.errorString()));
        return ReportWriteError;
    }
    std::vector<std::unique_ptr<Worker>> workers;
    // Read once for both workers: two readings could differ and make widgets that show the time
    // look changed.
    const qint64 pinnedTime = QDateTime::currentMSecsSinceEpoch();
    // The worker for `after` must be added first, because the results are read back by position: 0
    // for `after`, 1 for `before`.
    workers.push_back(makeWorker(comparing ? QStringLiteral("after") : QStringLiteral("skin"),
                                 work.filePath(QStringLiteral("after.cells")), currentSkinArguments(options), options,
                                 pinnedTime));
    if (comparing) {
        // A plug-in tree brings its own library; a source tree has style sheets to offer, so it is
        // used through --skin-dir together with the library of --plugins.
        const QStringList otherArguments = other.pluginTree
            ? QStringList{QStringLiteral("--plugins"), other.path}
            : QStringList{QStringLiteral("--plugins"), options.pluginTree, QStringLiteral("--skin-dir"), other.path};
        workers.push_back(makeWorker(QStringLiteral("before"), work.filePath(QStringLiteral("before.cells")),
                                     otherArguments, options, pinnedTime));
    }
    if (!runWorkers(workers, &error)) {
        printError(error);
        return ReportUsage;
    }
    SkinRendering after, before;
    if (!SkinRendering::read(workers.at(0)->output, &after, &error)
        || (comparing && !SkinRendering::read(workers.at(1)->output, &before, &error))) {
        printError(error);
        return ReportWriteError;
    }

    // Lives in this scope because cells of `content` may point to it until the pages and the
    // summary are written.
    RenderedCell missing;
    missing.error = QStringLiteral("This state is not in the skin before.");
    ReportContent content = compare(comparing ? &before : nullptr, after, &missing);
    content.renderMs = timer.elapsed();
    std::fprintf(stderr, "skin-gallery: writing the report\n");
    if (!QDir().mkpath(options.reportDir) || !writeHtmlReport(content, options.reportDir, &error)) {
        // A failed mkpath leaves `error` empty, so the message about the directory is used in its
        // place.
        printError(error.isEmpty() ? QStringLiteral("Cannot create the report directory %1.")
                                         .arg(QDir::toNativeSeparators(options.reportDir))
                                   : error);
        return ReportWriteError;
    }
    std::printf("%s\n", qPrintable(content.summary(options.reportDir)));
    std::fprintf(stderr, "skin-gallery: done in %.1f s\n", timer.elapsed() / 1000.0);
    // Errors found in the skin give ReportDiffers even when no cell changed, so a style guide,
    // which has nothing to compare with, can end that way too.
    return content.differs() || !content.errors().isEmpty() ? ReportDiffers : ReportSame;
}

} // namespace

int runReportMode(const GalleryOptions &options)
{
    return options.rendersCells() ? renderCells(options) : runReport(options);
}

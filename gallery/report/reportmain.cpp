/*
 * Draws one skin, or two side by side in separate processes, and turns the drawings into an HTML
 * report. The executable plays both parts: runReport() checks the inputs, starts copies of itself,
 * waits for them, reads the files they wrote and passes the comparison to writeHtmlReport(). In a
 * worker, renderCells() draws and writes such a file. The two sides are tied by progress lines on
 * stdout, prefixed messages on stderr and exit code 0 for success, so a change to one of these has
 * to be made on both sides.
 */
#include "reportmain.h"

#include "celldiff.h"
#include "celltrace.h"
#include "gallery.h"
#include "htmlreport.h"
#include "samplelanguage.h"
#include "sheetfacts.h"
#include "skinrendering.h"
#include "skinsession.h"

#include <skindirectorywatcher.h>
#include <skindiscovery.h>
#include <skinfiles.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>

#include <cstdio>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Ten minutes for all workers together, as they run at the same time; the timeout message shows it
// as 600 s.
const int kWorkerTimeoutMs = 10 * 60 * 1000;

void printError(const QString &message)
{
    // The prefix is also a marker: runWorkers() passes on only those lines of a worker's stderr
    // that begin with it.
    std::fprintf(stderr, "skin-gallery: %s\n", qPrintable(message));
}

// The worker: draws every cell of the skin the options name and writes them.
int renderCells(const GalleryOptions &options)
{
    Gallery gallery(options);
    QString error;
    const GalleryExit setUp = gallery.setUp(&error);
    if (setUp != ExitOk) {
        printError(error);
        return setUp;
    }
    // runWorkers() splits these lines at spaces, so the family goes last, where it may contain
    // spaces itself.
    SkinRendering rendering = renderSkin(gallery, [](int done, int total, const QString &family) {
        std::printf("progress %d %d %s\n", done, total, qPrintable(family));
        // Output to a pipe is buffered in blocks, so without the flush progress would arrive late
        // and in bursts.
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
    for (const clientframework::SkinCandidate &unusable : scan.candidates) {
        if (!unusable.isUsable())
            reasons << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(unusable.filePath), unusable.error.errorString());
    }
    *error = QStringLiteral("The plug-in tree %1 holds no usable skin %2: %3")
                 .arg(QDir::toNativeSeparators(tree), SkinSession::skinKey(), found.errorString());
    if (!reasons.isEmpty())
        *error += QLatin1Char(' ') + reasons.join(QStringLiteral("; "));
    return false;
}

// A skins/ folder decides the kind: a directory that has one is a plug-in tree, whatever style
// sheets it holds besides. Without one, at least one style sheet is required. On failure `other`
// may already be partly filled, so it counts only when this returns true.
bool identifyOther(const QString &path, OtherSkin *other, QString *error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        *error = QStringLiteral("The skin to compare with, %1, does not exist.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!info.isDir()) {
        *error = QStringLiteral("The skin to compare with, %1, is not a directory (a plug-in tree holding skins/ or a "
                                "source tree of style sheets).").arg(QDir::toNativeSeparators(path));
        return false;
    }
    other->path = QDir::cleanPath(info.absoluteFilePath());
    if (QFileInfo(QDir(path).filePath(QStringLiteral("skins"))).isDir()) {
        other->pluginTree = true;
        return checkPluginTree(other->path, error);
    }
    if (SkinCheck::SkinFiles::fromDirectory(other->path).sheets().isEmpty()) {
        *error = QStringLiteral("%1 is neither a plug-in tree (it has no skins/ folder) nor a source tree (it holds no "
                                "*.qss style sheet).").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

// The report directory must be, or become, a directory we may write into;
// it is left as it was found.
int checkReportDirectory(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isDir()) {
        *error = QStringLiteral("The report directory %1 exists and is not a directory.").arg(QDir::toNativeSeparators(path));
        return ReportUsage;
    }
    // Hidden entries count as well, so a directory with nothing but a dot file is not empty.
    if (info.exists() && !QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty()
        && !holdsReport(path)) {
        *error = QStringLiteral("The report directory %1 is not empty and holds no earlier report; choose an empty "
                                "or a new directory.").arg(QDir::toNativeSeparators(path));
        return ReportUsage;
    }
    // The directory is really created and later removed again, so that a path that cannot be made
    // is reported before any drawing starts.
    const bool created = !info.exists();
    if (created && !QDir().mkpath(path)) {
        *error = QStringLiteral("Cannot create the report directory %1.").arg(QDir::toNativeSeparators(path));
        return ReportWriteError;
    }
    bool writable;
    {
        // Opening a real file tests writing itself. The inner block ends the probe's life and so
        // deletes the file, which must happen before rmpath(), as that removes only empty
        // directories.
        QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".probe-XXXXXX")));
        writable = probe.open();
    }
    if (created)
        QDir().rmpath(path);
    if (!writable) {
        *error = QStringLiteral("Cannot write into the report directory %1.").arg(QDir::toNativeSeparators(path));
        return ReportWriteError;
    }
    // ReportSame serves as success here; runReport() stops on every other value.
    return ReportSame;
}

// One worker drawing one skin.
struct Worker
{
    QString name;            // "before", "after"
    // The file the worker writes its rendering to, read back by runReport() once the worker has
    // ended.
    QString output;
    std::unique_ptr<QProcess> process;
    QByteArray pending;
    int done = 0;
    // Stays 0 until the first progress line, which is how a worker that is still starting is told
    // apart.
    int total = 0;
    QString family;
};

// Decides whether progress rewrites one line or adds a new one each time; on systems other than
// Unix it is always the latter.
bool progressOnTerminal()
{
#ifdef Q_OS_UNIX
    return isatty(STDERR_FILENO);
#else
    return false;
#endif
}

// Runs the workers side by side and shows their progress on stderr; false
// with `error` when one fails.
bool runWorkers(std::vector<std::unique_ptr<Worker>> &workers, QString *error)
{
    const bool terminal = progressOnTerminal();
    QEventLoop loop;
    // Counts the workers still to end. Each must be subtracted exactly once, either by finished()
    // or by a failed start.
    int running = int(workers.size());
    // With 4 of 20 done the text reads 5/20, the one now in work. At 20 of 20 it reads "done"
    // instead of 21/20.
    auto show = [&workers, terminal] {
        QStringList parts;
        for (const auto &worker : workers) {
            if (worker->total == 0)
                parts << QStringLiteral("%1 starting").arg(worker->name);
            else if (worker->done == worker->total)
                parts << QStringLiteral("%1 done").arg(worker->name);
            else
                parts << QStringLiteral("%1 %2/%3 %4").arg(worker->name).arg(worker->done + 1).arg(worker->total).arg(worker->family);
        }
        const QString line = QStringLiteral("skin-gallery: drawing %1").arg(parts.join(QStringLiteral(", ")));
        // The carriage return goes back over the same line, and padding to 100 columns covers what
        // a longer text left behind.
        if (terminal)
            std::fprintf(stderr, "\r%-100s", qPrintable(line));
        else
            std::fprintf(stderr, "%s\n", qPrintable(line));
        std::fflush(stderr);
    };
    for (const auto &worker : workers) {
        // The handler keeps this plain pointer by value, because the loop's reference is gone when
        // it runs, while the Worker stays at its address.
        Worker *w = worker.get();
        QObject::connect(w->process.get(), &QProcess::readyReadStandardOutput, [w, show] {
            w->pending += w->process->readAllStandardOutput();
            int end;
            bool moved = false;
            // A read can end in the middle of a line. If "progress 3 1" came first and "2 Buttons"
            // later, parsing at once would give a total of 1, so the unfinished rest waits in
            // `pending`.
            while ((end = w->pending.indexOf('\n')) >= 0) {
                const QString line = QString::fromUtf8(w->pending.left(end));
                w->pending.remove(0, end + 1);
                const QStringList fields = line.split(QLatin1Char(' '));
                // "progress 3 12 Tool buttons" splits into five fields: 3 done, 12 in total, and
                // the rest joined again as the family. Other output is ignored.
                if (fields.size() >= 3 && fields.first() == QLatin1String("progress")) {
                    w->done = fields.at(1).toInt();
                    w->total = fields.at(2).toInt();
                    w->family = fields.mid(3).join(QLatin1Char(' '));
                    moved = true;
                }
            }
            if (moved)
                show();
        });
        // The cast picks the overload with the exit status, since the bare name can be ambiguous.
        QObject::connect(w->process.get(), static_cast<void (QProcess::*)(int, QProcess::ExitStatus)>(&QProcess::finished),
                         [&loop, &running] {
                             if (--running == 0)
                                 loop.quit();
                         });
        // A crash raises an error and finished() too, so only a failed start, which finished()
        // does not follow, is subtracted here. Counting both would end the loop while another
        // worker still runs.
        QObject::connect(w->process.get(), &QProcess::errorOccurred, [&loop, &running](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart && --running == 0)
                loop.quit();
        });
    }
    // Starting comes after all handlers are connected, since a failure can be reported from within
    // start().
    for (const auto &worker : workers)
        worker->process->start();
    // A state that never comes about must not hold the report up for ever.
    bool timedOut = false;
    // The loop is the timer's context object, so the lambda cannot run after this frame and its
    // variables are gone.
    QTimer::singleShot(kWorkerTimeoutMs, &loop, [&loop, &timedOut] {
        timedOut = true;
        loop.quit();
    });
    // If every start failed at once, quit() was called before the loop ran and had no effect;
    // exec() would then wait for the timeout.
    if (running > 0)
        loop.exec();
    // The handlers above refer to this frame.
    for (const auto &worker : workers)
        QObject::disconnect(worker->process.get(), nullptr, nullptr, nullptr);
    if (timedOut) {
        for (const auto &worker : workers) {
            worker->process->kill();
            // Waiting lets the process end before the caller removes the temporary directory it
            // writes into.
            worker->process->waitForFinished();
        }
        if (terminal)
            std::fprintf(stderr, "\n");
        *error = QStringLiteral("Drawing the skins took longer than %1 s; stopped.").arg(kWorkerTimeoutMs / 1000);
        return false;
    }
    if (terminal)
        std::fprintf(stderr, "\n");

    for (const auto &worker : workers) {
        QProcess &process = *worker->process;
        // A process that never started still reports a normal exit with code 0, so its error has
        // to be tested as well. The first failed worker supplies the message.
        if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && process.error() != QProcess::FailedToStart)
            continue;
        // The worker's own message, without the platform's chatter.
        QStringList lines;
        for (const QString &line : QString::fromLocal8Bit(process.readAllStandardError()).split(QLatin1Char('\n'))) {
            // Cuts off the prefix that printError() puts first, 14 characters with its trailing
            // space; the caller adds it again when printing.
            if (line.startsWith(QLatin1String("skin-gallery: ")))
                lines << line.mid(14);
        }
        *error = QStringLiteral("Cannot draw the %1 skin: %2")
                     .arg(worker->name, lines.isEmpty() ? (process.error() == QProcess::FailedToStart
                                                              ? process.errorString()
                                                              : QStringLiteral("the worker stopped (exit status %1).").arg(process.exitCode()))
                                                        : lines.join(QLatin1Char(' ')));
        return false;
    }
    return true;
}

// Prepares a worker but does not start it. Language, direction and the skin's on or off state come
// from the same options for both workers, so their command lines differ only in the output file
// and `skinArguments`.
std::unique_ptr<Worker> makeWorker(const QString &name, const QString &output, const QStringList &skinArguments,
                                   const GalleryOptions &options, qint64 pinnedTime)
{
    std::unique_ptr<Worker> worker(new Worker);
    worker->name = name;
    worker->output = output;
    worker->process.reset(new QProcess);
    QStringList arguments{QStringLiteral("--render-cells"), output};
    arguments += skinArguments;
    arguments << QStringLiteral("--lang") << sampleLanguageCode(options.language);
    if (options.rightToLeft)
        arguments << QStringLiteral("--rtl");
    if (!options.skinApplied)
        arguments << QStringLiteral("--skin") << QStringLiteral("off");
    // Both skins are drawn alike: offscreen, at the same scale and font resolution.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Both workers would inherit equal values, but the pictures would then depend on the
    // environment the report was started from.
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_FONT_DPI",
                             "QT_ENABLE_HIGHDPI_SCALING"})
        environment.remove(QLatin1String(name));
    // Widgets that show the time show the same instant in both drawings.
    environment.insert(QStringLiteral("SKIN_GALLERY_PINNED_TIME"), QString::number(pinnedTime));
    worker->process->setProcessEnvironment(environment);
    worker->process->setProgram(QCoreApplication::applicationFilePath());
    worker->process->setArguments(arguments);
    // stdout is parsed for progress and stderr is searched for messages, so the two must not be
    // merged.
    worker->process->setProcessChannelMode(QProcess::SeparateChannels);
    return worker;
}

// The style sheet directory and the allow list belong to the current skin alone; runReport() puts
// together the other skin's arguments itself.
QStringList currentSkinArguments(const GalleryOptions &options)
{
    QStringList arguments{QStringLiteral("--plugins"), options.pluginTree};
    if (options.watchesSkinDir())
        arguments << QStringLiteral("--skin-dir") << options.skinDir;
    if (!options.allowList.isEmpty())
        arguments << QStringLiteral("--allow") << options.allowList;
    return arguments;
}

// A null `before` gives a report on one skin, whose cells get no difference and no trace. The
// result keeps pointers to `before`, `after`, their cells and `missing`, so these must outlive it
// and their cell lists must not change meanwhile.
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
            content.cells.append(reportCell);
        }
        return content;
    }
    const QList<SheetRule> beforeRules = readRules(*before);
    content.ruleChanges = compareRules(beforeRules, content.afterRules);
    content.imageChanges = compareImages(*before, after);

    // Cells are paired by key and not by position, so the two skins may have different numbers of
    // states.
    QHash<QString, const RenderedCell *> byKey;
    for (const RenderedCell &cell : before->cells)
        byKey.insert(cell.key(), &cell);
    const CellTracer tracer(content.ruleChanges, content.imageChanges, beforeRules, content.afterRules);
    for (const RenderedCell &cell : after.cells) {
        ReportCell reportCell;
        reportCell.after = &cell;
        // A state the earlier skin lacks is paired with `missing`, so this pointer is not null and
        // the next lines can use it. The error text set in `missing` differs from the cell's own,
        // which makes such a cell count as changed.
        reportCell.before = byKey.value(cell.key(), missing);
        reportCell.difference = compareCellPictures(reportCell.before->image, cell.image);
        // Two cells that failed with the same message and have equal pictures are unchanged; a new
        // or altered message alone is a change.
        reportCell.changed = reportCell.difference.differs || reportCell.before->error != cell.error;
        if (reportCell.changed)
            reportCell.trace = tracer.trace(cell);
        content.cells.append(reportCell);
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
    // The watcher is a temporary that serves only to have the directory judged, and is gone once
    // the condition has been evaluated.
    if (options.watchesSkinDir() && !SkinCheck::SkinDirectoryWatcher().setSkinDirectory(options.skinDir, &problem))
        error = QStringLiteral("Cannot take the style sheets from --skin-dir: %1.").arg(problem);
    // The checks stop at the first failure. Testing `error` first keeps the --skin-dir message
    // from being overwritten by a later check.
    if (!error.isEmpty() || !checkPluginTree(QFileInfo(options.pluginTree).absoluteFilePath(), &error)
        || (comparing && !identifyOther(options.compareWith, &other, &error))) {
        printError(error);
        return ReportUsage;
    }
    const int directoryCheck = checkReportDirectory(options.reportDir, &error);
    if (directoryCheck != ReportSame) {
        printError(error);
        return directoryCheck;
    }

    // Deleted with the cell files when this function returns, so the renderings must be read in
    // before that.
    QTemporaryDir work;
    if (!work.isValid()) {
        printError(QStringLiteral("Cannot create a temporary directory: %1").arg(work.errorString()));
        return ReportWriteError;
    }
    std::vector<std::unique_ptr<Worker>> workers;
    // Taken once here and passed on, as reading the clock for each worker would give two instants.
    const qint64 pinnedTime = QDateTime::currentMSecsSinceEpoch();
    // The current skin comes first although it is the "after" side. Reading the results relies on
    // this: index 0 is after, and index 1 is before and exists only when comparing.
    workers.push_back(makeWorker(comparing ? QStringLiteral("after") : QStringLiteral("skin"),
                                 work.filePath(QStringLiteral("after.cells")), currentSkinArguments(options), options, pinnedTime));
    if (comparing) {
        // A source tree brings style sheets but no library, so its worker loads the library of
        // --plugins and takes the sheets from the tree.
        const QStringList otherArguments = other.pluginTree
                                               ? QStringList{QStringLiteral("--plugins"), other.path}
                                               : QStringList{QStringLiteral("--plugins"), options.pluginTree,
                                                             QStringLiteral("--skin-dir"), other.path};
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

    RenderedCell missing;
    missing.error = QStringLiteral("This state is not in the skin before.");
    ReportContent content = compare(comparing ? &before : nullptr, after, &missing);
    // Covers everything since the start of this function, checks and comparison included, but not
    // the writing of the report.
    content.renderMs = timer.elapsed();
    std::fprintf(stderr, "skin-gallery: writing the report\n");
    // The directory is made again because checkReportDirectory() removed the one it had created.
    // mkpath() supplies no text, so an empty `error` below means that this step failed.
    if (!QDir().mkpath(options.reportDir) || !writeHtmlReport(content, options.reportDir, &error)) {
        printError(error.isEmpty() ? QStringLiteral("Cannot create the report directory %1.")
                                         .arg(QDir::toNativeSeparators(options.reportDir))
                                   : error);
        return ReportWriteError;
    }
    // Only the summary goes to stdout, while progress and timing go to stderr, so a script can
    // capture it alone.
    std::printf("%s\n", qPrintable(content.summary(options.reportDir)));
    std::fprintf(stderr, "skin-gallery: done in %.1f s\n", timer.elapsed() / 1000.0);
    return content.differs() ? ReportDiffers : ReportSame;
}

} // namespace

int runReportMode(const GalleryOptions &options)
{
    // A worker must take the first branch, since runReport() would start further workers.
    return options.rendersCells() ? renderCells(options) : runReport(options);
}

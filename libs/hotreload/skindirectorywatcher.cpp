/*
 * Keeps a live preview of a skin: it joins the style sheets of a source tree, sets them on a
 * widget or the whole application, and does so again when the tree changes. reload() is the hub:
 * readJoined() reads and checks the files, apply() sets the text and listens to what Qt says about
 * it, watch() brings the watched paths up to date, and reloaded() goes out last. File events and
 * the return of a deleted tree go through changed(), which starts the settle timer that calls
 * reload(). A directory must be set before start(), and changed() and reload() do nothing unless
 * m_active is set.
 */
#include "skindirectorywatcher.h"

#include "bracecheck.h"
#include "enginecheck.h"
#include "filechecks.h"
#include "hostimages.h"
#include "messagecapture.h"
#include "skinfilereading.h"
#include "reloadchecks.h"
#include "sheetchecks.h"
#include "skinchecker.h"
#include "skinfiles.h"

#include <skinsourcetree.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QTimer>
#include <QtGui/QPixmapCache>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace SkinCheck {

namespace {

// These names tag each finding with the check that made it. apply() also searches for engineCheck:
// a finding under that name that carries a file name means the fault is already located, while
// those apply() adds itself carry none.
const char engineCheck[] = "engine";
const char referenceCheck[] = "reference";
const char inputCheck[] = "input";

// How often a deleted tree is looked for, besides the watch on the folder
// above it (which may be deleted too), and how long after it is back it is
// read once more, for what was written into its folders before they were
// watched again.
const int lookForTreeInterval = 500;
const int catchUpDelay = 500;

// Climbs from the parent of path, so path itself is never the answer. With only /a present, /a/b/c
// tries /a/b, then returns /a. At the root the parent equals the path itself, which ends the loop
// with an empty string.
QString nearestExistingAncestor(const QString &path)
{
    QString ancestor = path;
    do {
        const QString parent = QFileInfo(ancestor).absolutePath();
        if (parent == ancestor)
            return QString();
        ancestor = parent;
    } while (!QFileInfo(ancestor).isDir());
    return ancestor;
}

// QFileSystemWatcher does not look into subfolders, so each one needs a watch of its own. The list
// starts with the directory itself; hidden folders are not listed, as QDir::Hidden is not asked
// for.
QStringList directoriesBelow(const QString &directory)
{
    QStringList result(directory);
    QDirIterator it(directory, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        result.append(it.next());
    return result;
}

} // namespace

SkinDirectoryWatcher::SkinDirectoryWatcher(QObject *parent)
    : QObject(parent),
      m_watcher(new QFileSystemWatcher(this)),
      m_settle(new QTimer(this)),
      m_lookForTree(new QTimer(this))
{
    m_lookForTree->setInterval(lookForTreeInterval);
    connect(m_lookForTree, &QTimer::timeout, this, &SkinDirectoryWatcher::lookForTree);
    // Finding travels in the reloaded() signal; a queued connection can only carry types the
    // meta-object system knows.
    qRegisterMetaType<SkinCheck::Finding>();
    qRegisterMetaType<QList<SkinCheck::Finding>>();
    // Single shot, and started anew by each change: a burst of events ends in one reload, once the
    // files have been quiet for the interval.
    m_settle->setSingleShot(true);
    m_settle->setInterval(50);
    connect(m_settle, &QTimer::timeout, this, &SkinDirectoryWatcher::reload);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &SkinDirectoryWatcher::changed);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &SkinDirectoryWatcher::changed);
}

SkinDirectoryWatcher::~SkinDirectoryWatcher()
{
    stop();
}

// On failure the directory set before stays in force. On success only the path is stored; a
// preview already running shows the new directory at its next reload().
bool SkinDirectoryWatcher::setSkinDirectory(const QString &directory, QString *error)
{
    const QFileInfo info(directory);
    QString problem;
    if (!info.isDir())
        problem = QStringLiteral("%1 is not a directory").arg(directory);
    else if (!SkinSourceTree::isSourceTree(directory))
        problem = QStringLiteral("%1 is not a source tree: it holds neither images/ nor stylesheets/").arg(directory);
    else if (SkinFiles::fromDirectory(directory).sheets().isEmpty())
        problem = QStringLiteral("%1 holds no style sheet (*.qss)").arg(directory);
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    // Made absolute, so that a later change of the working directory does not move the skin.
    m_directory = QDir::cleanPath(info.absoluteFilePath());
    return true;
}

void SkinDirectoryWatcher::setOrder(const QStringList &fileNames)
{
    m_order = fileNames;
}

// An order set by setOrder() is returned as it is, even when it names sheets that do not exist;
// readJoined() reports those. Otherwise the names are read from disk at each call, so a sheet
// added while the preview runs is joined without further ado.
QStringList SkinDirectoryWatcher::order() const
{
    if (!m_order.isEmpty())
        return m_order;
    QStringList present;
    for (const QString &path : SkinFiles::fromDirectory(m_directory).sheets())
        present.append(QFileInfo(path).fileName());
    return hostJoinOrder(present);
}

void SkinDirectoryWatcher::setTarget(QWidget *widget)
{
    m_target = widget;
    // Kept apart from m_target, because a QPointer turns null when its widget is deleted. Without
    // the flag a destroyed target would look like the whole application, and the skin would spread
    // to every window.
    m_targetIsApplication = widget == nullptr;
}

void SkinDirectoryWatcher::setSettleTime(int milliseconds)
{
    m_settle->setInterval(qMax(0, milliseconds));
}

int SkinDirectoryWatcher::settleTime() const
{
    return m_settle->interval();
}

// Returns false when no directory is set or the target widget has been deleted. True means the
// first reload has run, not that it found no errors; those are in issues().
bool SkinDirectoryWatcher::start()
{
    if (m_directory.isEmpty() || (!m_targetIsApplication && !m_target))
        return false;
    m_active = true;
    reload();
    return true;
}

// May be called at any time and more than once; the destructor and reload() call it too.
void SkinDirectoryWatcher::stop()
{
    if (!m_active)
        return;
    // Cleared first, so that a file event or a delayed reload() that still arrives finds the
    // preview inactive and returns.
    m_active = false;
    m_settle->stop();
    m_lookForTree->stop();
    m_treeGone = false;
    // The watcher holds files and folders in separate lists; both must go. Qt warns about an empty
    // list, hence the test.
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    MessageCapture quiet;
    // A sheet someone else set meanwhile stays; there is nobody left to tell.
    if (m_sheet.isApplied())
        m_sheet.restore();
}

void SkinDirectoryWatcher::changed(const QString &)
{
    if (!m_active)
        return;
    // While the tree is gone, only its return matters, not what else
    // happens in the folder above it.
    if (m_treeGone && !QFileInfo(m_directory).isDir())
        return;
    // Only the first change of a burst starts the clock. With the default 50 ms, changes at 0, 30
    // and 60 ms reload at about 110 ms, and the latency counts from 0, not from the last change.
    if (!m_settle->isActive() && !m_sinceChange.isValid())
        m_sinceChange.start();
    m_settle->start();
}

// Reads everything afresh from disk and keeps going after a fault, so that one bad sheet does not
// hide the others. The out lists are appended to, never cleared. texts receives only the sheets
// that are really joined; images receives files inside the tree, for watch(); references receives
// the url() targets, for apply().
QString SkinDirectoryWatcher::readJoined(QList<Finding> *issues, QStringList *images, QStringList *references,
                                         QList<SheetText> *texts) const
{
    const SkinFiles files = SkinFiles::fromDirectory(m_directory);
    // order() deals in bare file names, so the paths are looked up by these.
    QHash<QString, QString> byName;
    for (const QString &path : files.sheets())
        byName.insert(QFileInfo(path).fileName(), path);
    // A path set by setAllowList() wins. The directory's own file is used only when it exists;
    // otherwise the path stays empty.
    QString allowPath = m_allowList;
    if (allowPath.isEmpty() && QFileInfo(QDir(m_directory).filePath(QLatin1String(allowListName))).isFile())
        allowPath = QDir(m_directory).filePath(QLatin1String(allowListName));
    const AllowList allow = AllowList::read(allowPath);
    *issues += allow.problems;

    for (const SkinFiles::Refused &leftOut : files.leftOut()) {
        // The severity hangs on the wording of the reason: one that contains "link" is an error,
        // any other a warning.
        const bool link = leftOut.reason.contains(QLatin1String("link"));
        issues->append(makeFinding(link ? Severity::Error : Severity::Warning, QLatin1String(inputCheck),
                                   files.displayName(leftOut.path), 0,
                                   QStringLiteral("%1: the library's build leaves it out").arg(leftOut.reason)));
    }
    for (const SkinFiles::Refused &refused : files.refused()) {
        issues->append(makeFinding(Severity::Error, QLatin1String(inputCheck), files.displayName(refused.path), 0,
                                   QStringLiteral("%1; not read").arg(refused.reason)));
    }
    if (byName.isEmpty()) {
        issues->append(makeFinding(Severity::Error, QLatin1String(inputCheck), QString(), 0,
                                   QStringLiteral("%1 holds no style sheet any more").arg(m_directory)));
    }
    // Host code draws these by path: one the tree lacks leaves a hole no
    // sheet shows.
    QStringList present;
    for (const QString &image : files.images())
        present.append(files.displayName(image));
    for (const Finding &finding :
         checkHostImages(HostImageList::read(hostImageListBeside(allowPath)), present, QStringList())) {
        // Lesser findings about host images are dropped here, as they would come back with each
        // reload.
        if (finding.severity == Severity::Error)
            issues->append(finding);
    }
    QString joined;
    for (const QString &name : order()) {
        if (!byName.contains(name)) {
            issues->append(makeFinding(Severity::Error, QLatin1String(inputCheck), name, 0,
                                       QStringLiteral("no such sheet in %1").arg(m_directory)));
            continue;
        }
        const SheetText text = SheetText::read(byName.value(name));
        if (!text.readError.isEmpty()) {
            issues->append(makeFinding(Severity::Error, QLatin1String(inputCheck), name, 0,
                                       QStringLiteral("cannot be read: %1").arg(text.readError)));
            continue;
        }
        // Tested before the sheet is added to texts or parsed, so an oversized one reaches neither
        // the engine nor the later checks. A sheet of exactly the limit still passes.
        if (text.bytes.size() > engineSheetLimit) {
            issues->append(
                makeFinding(Severity::Error, QLatin1String(inputCheck), name, 0,
                            QStringLiteral("%1 MB, more than the %2 MB Qt's engine is given at once; not applied")
                                .arg(text.bytes.size() / (1024 * 1024))
                                .arg(engineSheetLimit / (1024 * 1024))));
            continue;
        }
        texts->append(text);
        // A rule the engine cannot parse makes it drop everything from there
        // on, and some text (UTF-16, a comment never closed) makes it stop
        // without a word; say where, sheet by sheet.
        const QString sheetText = QString::fromUtf8(text.bytes);
        // One "Could not parse" message is enough to mark the sheet. Only a sheet without one is
        // put to readsToTheEnd(), which tells whether the engine stopped early without a message.
        bool unparsable = false;
        for (const QString &message : parseMessages(sheetText))
            unparsable = unparsable || message.startsWith(QLatin1String("Could not parse"));
        *issues += sheetLossFindings(text, unparsable, unparsable || readsToTheEnd(sheetText));

        for (const SheetKit::Rule &rule : text.sheet.rules) {
            for (const SheetKit::Declaration &declaration : rule.declarations) {
                for (const QString &reference : SheetKit::urlTargets(declaration.value)) {
                    // Recorded before the target is judged, so that it is there whatever the
                    // outcome. apply() skips Qt messages that contain one of these references;
                    // otherwise a missing picture would be listed twice.
                    if (!reference.isEmpty())
                        references->append(reference);
                    const QString unreadable = unreadableUrlTarget(reference);
                    if (!unreadable.isEmpty()) {
                        issues->append(makeFinding(
                            Severity::Error, QLatin1String(referenceCheck), name, declaration.line,
                            QStringLiteral("url(%1) names %2; it is not opened").arg(reference, unreadable)));
                        continue;
                    }
                    // From here the first answer wins: a problem is an error, a file in the tree
                    // is used and watched, a relative path found from the working directory passes
                    // silently, an allow-listed one is a note, and anything else is an error.
                    QString problem;
                    const QString inTree = files.resolve(reference, &problem);
                    if (!problem.isEmpty()) {
                        issues->append(makeFinding(Severity::Error, QLatin1String(referenceCheck), name,
                                                   declaration.line,
                                                   QStringLiteral("url(%1) %2").arg(reference, problem)));
                        continue;
                    }
                    if (!inTree.isEmpty()) {
                        images->append(inTree);
                        continue;
                    }
                    // The host's working directory may have a relative path;
                    // a resource path the tree lacks is not taken from a
                    // loaded library.
                    if (!reference.isEmpty() && !SkinFiles::isResourceReference(reference)
                        && QFileInfo(reference).isFile())
                        continue;
                    if (allow.contains(reference)) {
                        issues->append(makeFinding(
                            Severity::Note, QLatin1String(referenceCheck), name, declaration.line,
                            QStringLiteral("url(%1) is outside the skin; the host may supply it").arg(reference)));
                        continue;
                    }
                    issues->append(makeFinding(Severity::Error, QLatin1String(referenceCheck), name, declaration.line,
                                               QStringLiteral("url(%1) names no file").arg(reference)));
                }
            }
        }
        // Resource urls are pointed at the tree first, then the result is limited to the tree and
        // the allow-list. Sheets are joined in order() order, which matters: of two rules with
        // equally specific selectors, the later one wins.
        joined += withTreeOnlyUrls(redirectResourceUrls(QString::fromUtf8(text.bytes), m_directory), m_directory,
                                   allow.entries);
    }
    return joined;
}

// Expects the findings of readJoined() in issues, since it looks there for faults already located
// and may reword them. With a widget as target, m_target must not be null; reload() sees to that.
void SkinDirectoryWatcher::apply(const QString &sheet, const QStringList &references, QList<Finding> *issues)
{
    // Must be created before the sheet is set and live to the end: messages come while it is set,
    // while widgets are polished and while the probe below is.
    MessageCapture capture;
    // Images are cached by path and modification second; an image saved
    // twice within a second must not come from the cache.
    QPixmapCache::clear();
    QList<QWidget *> widgets;
    const QString safe = withholdUnreadableUrls(sheet);
    // The url()s are redirected already; the host's record keeps the sheet
    // to put back.
    const clientframework::SkinError error = m_sheet.apply(m_targetIsApplication ? nullptr : m_target.data(), safe,
                                                           QString());
    if (error.isError())
        issues->append(makeFinding(Severity::Error, QLatin1String(inputCheck), QString(), 0,
                                   QStringLiteral("the sheets were not applied: %1").arg(error.errorString())));
    if (m_targetIsApplication) {
        widgets = QApplication::allWidgets();
    } else {
        widgets = m_target->findChildren<QWidget *>();
        // findChildren() returns descendants only, so the target itself is added by hand.
        widgets.prepend(m_target.data());
    }
    // Setting a sheet polishes every widget it reaches anew.
    for (QWidget *widget : widgets)
        widget->update();
    if (m_targetIsApplication) {
        // The engine parses the application's sheet when it first polishes
        // a widget: now, so that what it says about it is heard here.
        QWidget probe;
        // Never shown; ensurePolished() forces the style work that would otherwise wait until a
        // widget is shown.
        probe.ensurePolished();
    }
    // True when some sheet already has an engine finding with its file name. The joined text has
    // no useful place to point at, so a general parse error is added only when this is false.
    bool located = false;
    for (const Finding &issue : *issues)
        located = located || (issue.check == QLatin1String(engineCheck) && !issue.file.isEmpty());
    QStringList seen;
    for (const QString &message : capture.messages()) {
        // A rule the engine cannot parse is located rule by rule, and a
        // picture that is not there is listed by its reference.
        const bool parseFailure = message.startsWith(QLatin1String("Could not parse"));
        if (parseFailure && located) {
            // A sheet that on its own only seems cut short takes the joined
            // sheets down with it.
            for (Finding &issue : *issues) {
                // Picks the findings without a line by how their text begins, and leaves those
                // that end in a bracket alone. The wording is therefore part of the logic: change
                // it where it is made and this must follow.
                if (issue.check == QLatin1String(engineCheck) && issue.line == 0 && !issue.file.isEmpty()
                    && issue.message.startsWith(QLatin1String("Qt's engine silently loses"))
                    && !issue.message.endsWith(QLatin1Char(')')))
                    issue.message = QStringLiteral(
                        "Qt's engine cannot parse the joined sheets and drops them all, from this sheet");
            }
        }
        if (parseFailure && !located && !seen.contains(message)) {
            seen.append(message);
            issues->append(
                makeFinding(Severity::Error, QLatin1String(engineCheck), QString(), 0,
                            QStringLiteral("Qt's engine cannot parse the joined sheets and drops them all")));
        }
        // A parse failure counts as listed from the start, so its raw text is never shown. Other
        // messages are shown once each, unless they contain a known reference: with "images/a.png"
        // among the references, a message that it cannot be opened is skipped.
        bool listed = parseFailure;
        for (int i = 0; i < references.size() && !listed; ++i)
            listed = message.contains(references.at(i));
        if (listed || seen.contains(message))
            continue;
        seen.append(message);
        issues->append(makeFinding(Severity::Error, QLatin1String(engineCheck), QString(), 0,
                                   QStringLiteral("Qt's engine: %1").arg(message)));
    }
}

// Leaves the timer running; watch() stops it once a reload has seen the tree again.
void SkinDirectoryWatcher::lookForTree()
{
    if (QFileInfo(m_directory).isDir())
        changed(m_directory);
}

// Works out the paths that should be watched and changes only the difference, so that watches
// still needed are not interrupted.
void SkinDirectoryWatcher::watch(const QStringList &images)
{
    QStringList wanted;
    if (!QFileInfo(m_directory).isDir()) {
        // Deleted: a watch on it is gone with it, so watch the folder above
        // for its return.
        const QString ancestor = nearestExistingAncestor(m_directory);
        if (!ancestor.isEmpty())
            wanted.append(ancestor);
        m_treeGone = true;
        m_lookForTree->start();
    } else {
        // The first reload since the tree came back. Clearing the flag here means the catch-up
        // reload is asked for once per return; if stop() comes first, that reload does nothing.
        if (m_treeGone) {
            m_treeGone = false;
            m_lookForTree->stop();
            QTimer::singleShot(catchUpDelay, this, &SkinDirectoryWatcher::reload);
        }
        wanted = directoriesBelow(m_directory);
    }
    // Folder watches tell of files added, removed or renamed; an edit in place is reported only
    // for a file that is watched itself.
    for (const QString &path : SkinFiles::fromDirectory(m_directory).sheets())
        wanted.append(path);
    for (const QString &image : images) {
        // Several rules may name the same image, and it should be added once.
        if (!wanted.contains(image))
            wanted.append(image);
    }
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    QStringList obsolete;
    for (const QString &path : watched) {
        if (!wanted.contains(path))
            obsolete.append(path);
    }
    if (!obsolete.isEmpty())
        m_watcher->removePaths(obsolete);
    QStringList missing;
    for (const QString &path : wanted) {
        // A file replaced by rename drops out of the watcher; take it again.
        if (!watched.contains(path) && QFileInfo::exists(path))
            missing.append(path);
    }
    if (!missing.isEmpty())
        m_watcher->addPaths(missing);
}

// The steps build on one another: apply() needs the findings and references of readJoined(),
// folding needs the findings of all checks, and watch() needs the images. It can also be called
// directly, without a change on disk.
void SkinDirectoryWatcher::reload()
{
    if (!m_active)
        return;
    // The target was deleted while the preview ran. Going on would reach through a null pointer in
    // apply().
    if (!m_targetIsApplication && !m_target) {
        stop();
        return;
    }
    QList<Finding> issues;
    QStringList images, references;
    QList<SheetText> texts;
    const QString sheet = readJoined(&issues, &images, &references, &texts);
    apply(sheet, references, &issues);
    for (const SheetText &text : texts)
        issues += checkSheetText(text);
    foldReloadFindings(&issues, texts);
    watch(images);
    m_applied = sheet;
    m_issues = issues;
    ++m_reloads;
    // Valid only if changed() started it, so the reload from start() leaves the last latency as it
    // was.
    if (m_sinceChange.isValid()) {
        m_lastLatency = m_sinceChange.elapsed();
        m_sinceChange.invalidate();
    }
    // Sent after all results are stored, so that a slot that calls issues(), reloadCount() or
    // lastLatency() gets those of this reload.
    Q_EMIT reloaded(m_issues);
}

} // namespace SkinCheck

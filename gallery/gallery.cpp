/*
 * Builds one gallery run from its options: the skin session, a watcher when a source tree supplies
 * the style sheets, and the window that uses both. setUp() has to succeed before
 * writeScreenshots(), because it creates the window last. A skin that cannot be loaded or applied
 * ends a screenshot run, while an interactive one goes on and keeps the reason in m_warning.
 */
#include "gallery.h"

#include "gallerywindow.h"

#include <skinchecker.h>
#include <skindirectorywatcher.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <climits>

Gallery::Gallery(const GalleryOptions &options)
    : m_options(options)
    , m_session(options.pluginTree)
{
}

// The window goes first (it follows the watcher), then the watcher, which
// puts the application's sheet back, then the library.
Gallery::~Gallery()
{
    m_window.reset();
    m_watcher.reset();
}

// An explicit option wins. The result is empty when the tree brings its own list, and also when
// the neutral list is not on disk.
QString Gallery::allowList() const
{
    if (!m_options.allowList.isEmpty())
        return m_options.allowList;
    if (QFileInfo(QDir(m_options.skinDir).filePath(QLatin1String(SkinCheck::allowListName))).isFile())
        return QString();
    const QString neutral = QDir(QStringLiteral(SKIN_GALLERY_SOURCE_DIR))
                                .filePath(QStringLiteral("tools/skin-check/neutral-skin.allow"));
    return QFileInfo(neutral).isFile() ? neutral : QString();
}

GalleryExit Gallery::setUp(QString *error)
{
    const bool screenshots = m_options.offscreenMode();
    m_warning.clear();
    if (m_options.watchesSkinDir()) {
        m_watcher.reset(new SkinCheck::SkinDirectoryWatcher);
        QString problem;
        if (!m_watcher->setSkinDirectory(m_options.skinDir, &problem)) {
            *error = QStringLiteral("Cannot take the style sheets from --skin-dir: %1.").arg(problem);
            m_watcher.reset();
            return ExitUsage;
        }
        // Given before start() below, so the list is in place when watching begins.
        m_watcher->setAllowList(allowList());
    }

    // Loaded with --skin-dir too: host code draws some of its images by path.
    if (!m_session.load()) {
        if (screenshots) {
            *error = m_session.lastError();
            return ExitSkinError;
        }
        m_warning = m_session.lastError()
                    + (m_watcher ? QStringLiteral(" Images that host code draws by path are missing.")
                                 : QStringLiteral(" Showing unskinned widgets."));
    }

    // The look has one source: with a watcher its sheets are used and the session's skin is loaded
    // but not applied.
    if (m_options.skinApplied) {
        if (m_watcher) {
            // Screenshots show the tree as it is now: a change while they
            // are taken would mix two looks.
            if (screenshots)
                m_watcher->setSettleTime(INT_MAX);
            if (!m_watcher->start()) {
                *error = QStringLiteral("Cannot watch %1.").arg(QDir::toNativeSeparators(m_watcher->skinDirectory()));
                return ExitUsage;
            }
        } else if (m_session.isLoaded() && !m_session.setApplied(true)) {
            if (screenshots) {
                *error = m_session.lastError();
                return ExitSkinError;
            }
            // Reached only after a successful load, so no earlier warning is overwritten.
            m_warning = m_session.lastError() + QStringLiteral(" Showing unskinned widgets.");
        }
    }

    QApplication::setLayoutDirection(m_options.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    m_window.reset(new GalleryWindow(&m_session, m_watcher.get()));
    return ExitOk;
}

GalleryExit Gallery::writeScreenshots(QString *error)
{
    if (!m_window) {
        *error = QStringLiteral("The gallery is not set up.");
        return ExitWriteError;
    }
    return m_window->writeScreenshots(m_options.screenshotDir, error) ? ExitOk : ExitWriteError;
}

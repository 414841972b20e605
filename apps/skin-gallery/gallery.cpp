/*
 * Brings the gallery up in a fixed order: font, style, locale and translator, then the watcher of
 * a source tree, the skin library, the style sheets, the layout direction and last the window.
 * Without a window to show, a skin that fails to load or apply ends set-up with an exit code;
 * interactively it becomes text for warning(). writeScreenshots() needs the window that a
 * successful setUp() leaves behind, and skinStatus() reads what the watcher has found by then.
 */
#include "gallery.h"

#include "galleryfonts.h"
#include "gallerystyle.h"
#include "gallerywindow.h"
#include "samplelanguage.h"

#include <skinchecker.h>
#include <skindirectorywatcher.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <climits>

Gallery::Gallery(const GalleryOptions &options) : m_options(options), m_session(options.pluginTree) { }

// The window goes first (it follows the watcher), then the watcher, which
// puts the application's sheet back, then the library.
Gallery::~Gallery()
{
    m_window.reset();
    m_watcher.reset();
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

QString Gallery::warning() const
{
    // With one of the two empty, plain joining gives the other without a stray space.
    if (m_warning.isEmpty() || m_fontWarning.isEmpty())
        return m_warning + m_fontWarning;
    return m_warning + QLatin1Char(' ') + m_fontWarning;
}

bool Gallery::setUpLook(QString *error)
{
    // Before any widget exists: every widget takes the application's font
    // and style.
    if (substituteSkinFonts().isEmpty())
        m_fontWarning = QStringLiteral("No CJK font is installed (for example fonts-wqy-microhei): Chinese text is "
                                       "drawn by the platform's fallback, with other metrics.");
    QApplication::setFont(galleryDefaultFont());
    // The test keeps a second set-up in one process from wrapping the proxy in another proxy. The
    // base style is passed by name, so the proxy makes its own instance; setStyle() deletes the
    // style it replaces.
    if (!qobject_cast<GalleryStyle *>(QApplication::style()))
        QApplication::setStyle(new GalleryStyle(QApplication::style()->objectName()));

    const bool chinese = m_options.language == SampleLanguage::Chinese;
    QLocale::setDefault(sampleLocale(m_options.language));
    if (!chinese)
        return true;
    m_translator.reset(new SampleTranslator);
    // On failure the translator is dropped at once, so the destructor does not try to remove one
    // that was not installed.
    if (!m_translator->loadLanguage(m_options.language, error)) {
        m_translator.reset();
        return false;
    }
    QCoreApplication::installTranslator(m_translator.get());
    return true;
}

QString Gallery::allowList() const
{
    if (!m_options.allowList.isEmpty())
        return m_options.allowList;
    if (QFileInfo(QDir(m_options.skinDir).filePath(QLatin1String(SkinCheck::allowListName))).isFile())
        return QString();
    // The source directory is fixed when the program is built, so on another machine the file may
    // be absent and the result is empty.
    const QString neutral =
        QDir(QStringLiteral(SKIN_GALLERY_SOURCE_DIR)).filePath(QStringLiteral("apps/skin-check/neutral-skin.allow"));
    return QFileInfo(neutral).isFile() ? neutral : QString();
}

GalleryExit Gallery::setUp(QString *error)
{
    const bool screenshots = m_options.offscreenMode();
    m_warning.clear();
    if (!setUpLook(error))
        return ExitSkinError;
    if (m_options.watchesSkinDir()) {
        m_watcher.reset(new SkinCheck::SkinDirectoryWatcher);
        QString problem;
        if (!m_watcher->setSkinDirectory(m_options.skinDir, &problem)) {
            *error = QStringLiteral("Cannot take the style sheets from --skin-dir: %1.").arg(problem);
            m_watcher.reset();
            return ExitUsage;
        }
        // Set before start(), which already applies the sheets.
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

    // With the skin off the watcher exists but is not started; the window's switch can start it
    // later.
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
            m_warning = m_session.lastError() + QStringLiteral(" Showing unskinned widgets.");
        }
    }

    QApplication::setLayoutDirection(m_options.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Created last because its constructor reads the layout direction and the state of the session
    // and the watcher to set its switches.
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

GalleryExit Gallery::skinStatus() const
{
    if (!m_watcher || !m_watcher->isActive())
        return ExitOk;
    // Warnings and notes do not change the exit code.
    return SkinCheck::countOf(m_watcher->issues(), SkinCheck::Severity::Error) > 0 ? ExitSkinError : ExitOk;
}

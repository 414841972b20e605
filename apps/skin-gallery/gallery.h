#ifndef GALLERY_GALLERY_H
#define GALLERY_GALLERY_H

#include "galleryoptions.h"
#include "skinsession.h"

#include <QString>

#include <memory>

class GalleryWindow;
class SampleTranslator;

namespace SkinCheck {
class SkinDirectoryWatcher;
}

// The gallery as its command line asks for it: the skin library loaded from
// the plug-in tree, its style sheets applied, or, with --skin-dir, the
// sheets of a source tree applied by a watcher that applies them again on
// every change; and the window. Needs a QApplication.
class Gallery
{
public:
    explicit Gallery(const GalleryOptions &options);
    ~Gallery();

    // Sets the application's font, sample language and locale, loads the
    // skin, applies the sheets and creates the window (not shown).
    // Returns ExitOk, or the exit code with `error` saying why. In a window a
    // skin that cannot be loaded or applied is no failure: warning() says
    // what is missing.
    GalleryExit setUp(QString *error);
    QString warning() const;

    // Writes the screenshots (and the findings, with --skin-dir) into the
    // options' screenshot directory.
    GalleryExit writeScreenshots(QString *error);
    // ExitSkinError when the watched tree's last reload found an error (a
    // sheet Qt's engine drops, a file that is gone), else ExitOk.
    GalleryExit skinStatus() const;

    GalleryWindow *window() const { return m_window.get(); }
    SkinSession &session() { return m_session; }
    // nullptr without --skin-dir.
    SkinCheck::SkinDirectoryWatcher *watcher() const { return m_watcher.get(); }
    // The allow-list the watcher reads: --allow, else empty when the tree
    // has its own skin-check.allow, else the neutral skin's list in this
    // source tree if it is there.
    QString allowList() const;
    // The installed family the skin's font families resolve to; empty when
    // no CJK font is installed.

private:
    // The application's font, base style, sample language and locale.
    bool setUpLook(QString *error);

    GalleryOptions m_options;
    SkinSession m_session;
    std::unique_ptr<SkinCheck::SkinDirectoryWatcher> m_watcher;
    std::unique_ptr<SampleTranslator> m_translator;
    std::unique_ptr<GalleryWindow> m_window;
    QString m_warning;
    QString m_fontWarning;
};

#endif

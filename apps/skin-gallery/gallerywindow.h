#ifndef GALLERY_GALLERYWINDOW_H
#define GALLERY_GALLERYWINDOW_H

#include "statestage.h"

#include <QMainWindow>
#include <QPointer>
#include <QVector>

#include <functional>

class QAction;
class QDockWidget;
class QLabel;
class QListWidget;
class QScrollArea;
class QStackedWidget;
class SkinSession;

namespace SkinCheck {
class SkinDirectoryWatcher;
struct Finding;
} // namespace SkinCheck

// The gallery: one page per widget family, a page of every image and a page
// about the loaded skin; switches for the skin and for right-to-left layout.
// Pages are built when first shown and built again after a switch, since
// their snapshots show the look of the moment they were taken.
//
// With a watcher, the style sheets come from a source tree instead of the
// session's library: the skin switch starts and stops the watcher, a dock
// lists what each reload found, and the pages are built again after every
// reload.
class GalleryWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit GalleryWindow(SkinSession *session, SkinCheck::SkinDirectoryWatcher *watcher = nullptr,
                           QWidget *parent = nullptr);

    QStringList pageNames() const;
    // The content of the named page, built if it was not yet; nullptr for a
    // name that is no page.
    QWidget *page(const QString &name);
    // The file a page's screenshot goes to: its name, as a safe file name.
    static QString screenshotFileName(const QString &pageName);

    // Renders every page at full length into <dir>/<page>.png, and, while a
    // watcher applies a source tree, the lines of the findings panel into
    // <dir>/findings.txt. Stops at the first file that cannot be written and
    // says why.
    bool writeScreenshots(const QString &directory, QString *error);
    static QString findingsFileName() { return QStringLiteral("findings.txt"); }

    // The lines of the findings panel, as shown (empty without a watcher).
    QStringList findingLines() const;

public Q_SLOTS:
    // Drops every built page and builds the one shown again. Asked for while
    // a page is being built, that page is thrown away and built anew once
    // done.
    void rebuildPages();

private:
    struct Page
    {
        QString name;
        std::function<QWidget *()> build;
        QScrollArea *area;
    };

    void addPage(const QString &name, const std::function<QWidget *()> &build);
    QWidget *ensureBuilt(int index);
    // Builds the page; false when the look changed meanwhile and every page
    // was thrown away.
    bool buildPage(int index);
    void showPage(int index);
    void discardPages();
    void setSkinApplied(bool applied);
    void createFindingsPanel();
    void showFindings(const QList<SkinCheck::Finding> &findings);
    void setRightToLeft(bool rightToLeft);
    void updateStatus();

    SkinSession *m_session;
    QPointer<SkinCheck::SkinDirectoryWatcher> m_watcher;
    StateStage m_stage;
    QVector<Page> m_pages;
    QListWidget *m_navigation;
    QStackedWidget *m_stack;
    QAction *m_skinAction;
    QAction *m_rtlAction;
    QLabel *m_status;
    QDockWidget *m_findingsDock = nullptr;
    QListWidget *m_findings = nullptr;
    QLabel *m_reloadStatus = nullptr;
    QString m_lastError;
    bool m_building = false;
    bool m_stale = false; // the look changed while a page was built
};

#endif

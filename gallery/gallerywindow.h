#ifndef GALLERY_GALLERYWINDOW_H
#define GALLERY_GALLERYWINDOW_H

#include "statestage.h"

#include <QMainWindow>
#include <QVector>

#include <functional>

class QAction;
class QLabel;
class QListWidget;
class QScrollArea;
class QStackedWidget;
class SkinSession;

// The gallery: one page per widget family, a page of every image and a page
// about the loaded skin; switches for the skin and for right-to-left layout.
// Pages are built when first shown and built again after a switch, since
// their snapshots show the look of the moment they were taken.
class GalleryWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit GalleryWindow(SkinSession *session, QWidget *parent = nullptr);

    QStringList pageNames() const;
    // The content of the named page, built if it was not yet; nullptr for a
    // name that is no page.
    QWidget *page(const QString &name);
    // The file a page's screenshot goes to: its name, as a safe file name.
    static QString screenshotFileName(const QString &pageName);

    // Renders every page at full length into <dir>/<page>.png. Stops at the
    // first file that cannot be written and says why.
    bool writeScreenshots(const QString &directory, QString *error);

private:
    struct Page
    {
        QString name;
        std::function<QWidget *()> build;
        QScrollArea *area;
    };

    void addPage(const QString &name, const std::function<QWidget *()> &build);
    QWidget *ensureBuilt(int index);
    void showPage(int index);
    void rebuildPages();
    void setSkinApplied(bool applied);
    void setRightToLeft(bool rightToLeft);
    void updateStatus();

    SkinSession *m_session;
    StateStage m_stage;
    QVector<Page> m_pages;
    QListWidget *m_navigation;
    QStackedWidget *m_stack;
    QAction *m_skinAction;
    QAction *m_rtlAction;
    QLabel *m_status;
    QString m_lastError;
};

#endif

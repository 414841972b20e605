/*
 * Shows the pages beside a navigation list and builds each one only when it is first needed. A
 * page is a name, a build function and a scroll area; ensureBuilt() fills the area and showPage()
 * brings it to the front. A change of skin, direction or watched sheets goes through
 * rebuildPages(), which empties the areas and rebuilds the page shown. If a reload arrives while a
 * page is being built, the m_building and m_stale flags put the discarding off until the build has
 * returned. Screenshots take the same path, page by page.
 */
#include "gallerywindow.h"

#include "aboutpage.h"
#include "familypage.h"
#include "imagepage.h"
#include "skinsession.h"

#include <OxelGUIToolkit/catalogue.h>
#include <algorithm>
#include <skindirectorywatcher.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Screenshots are this wide; pages are as long as their content.
const int kScreenshotWidth = 1280;

// Adds the plural s except for one: "1 error", "2 errors", "0 errors". Suits only words whose
// plural takes a plain s.
QString counted(int count, const char *singular)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(singular), QLatin1String(count == 1 ? "" : "s"));
}

QString timeNow()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

GalleryWindow::GalleryWindow(SkinSession *session, SkinCheck::SkinDirectoryWatcher *watcher, QWidget *parent)
    : QMainWindow(parent),
      m_session(session),
      m_watcher(watcher),
      m_navigation(new QListWidget),
      m_stack(new QStackedWidget),
      m_skinAction(new QAction(QStringLiteral("Skin"), this)),
      m_rtlAction(new QAction(QStringLiteral("Right to left"), this)),
      m_status(new QLabel)
{
    setWindowTitle(QStringLiteral("Skin gallery \u2014 %1").arg(SkinSession::skinKey()));

    // Nothing is built here; the functions run when a page is first needed. The family is captured
    // by value because the loop variable is gone by then.
    for (const QString &family : widgetFamilies())
        addPage(family, [this, family] { return createFamilyPage(family, &m_stage); });
    // The sheet is fetched inside the function, so a rebuilt page asks the session anew.
    addPage(QStringLiteral("Images"), [this] { return createImagePage(m_session->joinedStyleSheet()); });
    addPage(QStringLiteral("About"),
            [this] { return createAboutPage(m_session, m_watcher ? m_watcher->skinDirectory() : QString()); });

    auto *splitter = new QSplitter;
    splitter->addWidget(m_navigation);
    splitter->addWidget(m_stack);
    // Index 1 is the page stack: it takes the extra width when the window grows, and the list
    // keeps its own.
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({170, 1110});
    setCentralWidget(splitter);

    m_skinAction->setObjectName(QStringLiteral("skinSwitch"));
    m_rtlAction->setObjectName(QStringLiteral("rightToLeftSwitch"));
    m_status->setObjectName(QStringLiteral("skinStatus"));
    m_skinAction->setCheckable(true);
    if (m_watcher) {
        m_skinAction->setChecked(m_watcher->isActive());
        m_skinAction->setToolTip(QStringLiteral("Apply the style sheets of %1 and follow their changes, or take "
                                                "them off and stop watching.")
                                     .arg(QDir::toNativeSeparators(m_watcher->skinDirectory())));
    } else {
        m_skinAction->setChecked(m_session->isApplied());
        // With no skin loaded there is nothing to apply, so the switch is greyed out. buildPage()
        // saves and restores this state.
        m_skinAction->setEnabled(m_session->isLoaded());
        m_skinAction->setToolTip(QStringLiteral("Apply the skin's style sheets to the application, or take them off."));
    }
    m_rtlAction->setCheckable(true);
    m_rtlAction->setChecked(QApplication::layoutDirection() == Qt::RightToLeft);
    m_rtlAction->setToolTip(QStringLiteral("Lay every widget out right to left."));
    QToolBar *toolBar = addToolBar(QStringLiteral("Switches"));
    toolBar->setMovable(false);
    toolBar->addAction(m_skinAction);
    toolBar->addAction(m_rtlAction);
    // Connected after the switches have been set to the present state; earlier, setChecked() would
    // have called the slots and rebuilt pages during construction.
    connect(m_skinAction, &QAction::toggled, this, &GalleryWindow::setSkinApplied);
    connect(m_rtlAction, &QAction::toggled, this, &GalleryWindow::setRightToLeft);
    if (m_watcher) {
        createFindingsPanel();
        toolBar->addAction(m_findingsDock->toggleViewAction());
    }

    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addWidget(m_status, 1);
    updateStatus();

    connect(m_navigation, &QListWidget::currentRowChanged, this, &GalleryWindow::showPage);
    // Must follow the connection above: the change of row calls showPage(), which builds the first
    // page.
    m_navigation->setCurrentRow(0);
    m_navigation->setFocus();
    resize(1280, 860);
}

QStringList GalleryWindow::pageNames() const
{
    QStringList names;
    for (const Page &page : m_pages)
        names << page.name;
    return names;
}

// Builds the page if needed but does not bring it to the front; an unknown name gives nullptr.
QWidget *GalleryWindow::page(const QString &name)
{
    const int index = pageNames().indexOf(name);
    return index < 0 ? nullptr : ensureBuilt(index);
}

QString GalleryWindow::screenshotFileName(const QString &pageName)
{
    QString name;
    // Keeps ASCII letters, digits and hyphens and turns the rest into hyphens, so "Combo boxes"
    // becomes "Combo-boxes.png" on any file system.
    for (const QChar c : pageName)
        name += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') ? c : QLatin1Char('-');
    return name + QStringLiteral(".png");
}

// The area goes into the stack, the name into the list and the page into m_pages at the same
// position. The rest of the class uses one index for all three, so entries must not be inserted or
// sorted in one of them alone.
void GalleryWindow::addPage(const QString &name, const std::function<QWidget *()> &build)
{
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    m_stack->addWidget(area);
    m_navigation->addItem(name);
    m_pages.append(Page{name, build, area});
}

QWidget *GalleryWindow::ensureBuilt(int index)
{
    // A reload of the watched sheets while a page is built throws every page
    // away; the one shown is built again too, so it is never left empty.
    bool discarded = false;
    // Runs until the requested page, and after a discard also the shown one, has its content. Say
    // page 5 is requested while 2 is shown and a reload interrupts the build: both are emptied,
    // the next pass builds 5 and the one after that builds 2. Another reload on the way starts the
    // search again from the requested page.
    for (;;) {
        const int shown = m_navigation->currentRow();
        int next = -1;
        if (!m_pages.at(index).area->widget())
            next = index;
        else if (discarded && shown >= 0 && shown < m_pages.size() && !m_pages.at(shown).area->widget())
            next = shown;
        else
            break;
        if (!buildPage(next))
            discarded = true;
    }
    return m_pages.at(index).area->widget();
}

bool GalleryWindow::buildPage(int index)
{
    // Snapshots let events through while a page is built; nothing may start
    // building another page or switch the skin meanwhile. A reload of the
    // watched sheets may come in: it marks the page stale.
    const bool skinEnabled = m_skinAction->isEnabled();
    // Disabling the list takes the focus from it, so it is remembered here and given back after
    // the build; otherwise the arrow keys would stop moving through the pages.
    const bool navigationHadFocus = m_navigation->hasFocus();
    m_navigation->setEnabled(false);
    m_skinAction->setEnabled(false);
    m_rtlAction->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_building = true;
    // Cleared right before the build, so that only a reload during this build counts.
    m_stale = false;
    QWidget *content = m_pages.at(index).build();
    m_building = false;
    QApplication::restoreOverrideCursor();
    m_navigation->setEnabled(true);
    if (navigationHadFocus)
        m_navigation->setFocus();
    // Restored rather than switched on, because it may have been disabled for lack of a skin. The
    // direction switch is enabled at other times, so it needs no saved state.
    m_skinAction->setEnabled(skinEnabled);
    m_rtlAction->setEnabled(true);
    if (m_stale) {
        // Part of it shows the look from before the change.
        content->deleteLater();
        // Pages built earlier show the old look as well, so they go too; the false result tells
        // ensureBuilt() to start over.
        discardPages();
        return false;
    }
    // The scroll area takes ownership of the content.
    m_pages.at(index).area->setWidget(content);
    return true;
}

void GalleryWindow::showPage(int index)
{
    // The list reports row -1 when it has no current item.
    if (index < 0 || index >= m_pages.size())
        return;
    ensureBuilt(index);
    m_stack->setCurrentIndex(index);
}

// takeWidget() passes ownership back, so the content has to be deleted here. deleteLater() waits
// for the event loop, which leaves code still running in one of those widgets a valid object.
void GalleryWindow::discardPages()
{
    for (Page &page : m_pages) {
        if (QWidget *content = page.area->takeWidget())
            content->deleteLater();
    }
}

void GalleryWindow::rebuildPages()
{
    // The page under construction is not in its area yet, so discarding now would miss it.
    // buildPage() sees the flag and does the discarding.
    if (m_building) {
        m_stale = true;
        return;
    }
    // The page shown is built anew where the designer left it.
    const int shown = m_navigation->currentRow();
    // A guarded pointer, because the delayed restore below may run after the area has been
    // deleted.
    QPointer<QScrollArea> area = shown >= 0 && shown < m_pages.size() ? m_pages.at(shown).area : nullptr;
    const int x = area ? area->horizontalScrollBar()->value() : 0;
    const int y = area ? area->verticalScrollBar()->value() : 0;
    discardPages();
    // Rebuilds just the page shown; the others stay empty until they are visited.
    showPage(shown);
    if (!area)
        return;
    // setValue() clamps to the range of the moment: a position of 900 becomes 400 while the new
    // page scrolls only that far. That is why this runs once at once, to avoid a visible jump, and
    // once more after the layout.
    const auto restore = [area, x, y] {
        if (!area)
            return;
        area->horizontalScrollBar()->setValue(x);
        area->verticalScrollBar()->setValue(y);
    };
    restore();
    // The scroll range follows the new page's layout, which settles later.
    QTimer::singleShot(0, area, restore);
}

// Follows the skin switch, through the watcher if there is one, else through the session. If the
// change fails, the switch is put back to what is really in effect and the reason is kept in
// m_lastError for the status line.
void GalleryWindow::setSkinApplied(bool applied)
{
    if (m_watcher) {
        if (!applied) {
            m_watcher->stop();
            m_lastError.clear();
            m_reloadStatus->setText(QStringLiteral("Stopped %1, style sheets off").arg(timeNow()));
            // Taking the sheets off is followed by a direct rebuild, whereas after start() the
            // reloaded signal brings it about.
            rebuildPages();
        } else if (m_watcher->start()) {
            // start() applies the sheets; the reload builds the pages again.
            m_lastError.clear();
        } else {
            m_lastError = QStringLiteral("Cannot watch %1.").arg(QDir::toNativeSeparators(m_watcher->skinDirectory()));
            // Without the blocker, unchecking would call this slot again with false, which clears
            // the error just stored and reports a normal stop.
            const QSignalBlocker blocker(m_skinAction);
            m_skinAction->setChecked(false);
        }
        updateStatus();
        return;
    }
    if (!m_session->setApplied(applied)) {
        m_lastError = m_session->lastError();
        const QSignalBlocker blocker(m_skinAction);
        // Asks the session for its state instead of assuming the opposite of what was requested.
        m_skinAction->setChecked(m_session->isApplied());
    } else {
        m_lastError.clear();
        rebuildPages();
    }
    updateStatus();
}

void GalleryWindow::setRightToLeft(bool rightToLeft)
{
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Live widgets follow the new direction by themselves, but snapshots are fixed pictures and
    // have to be taken again.
    rebuildPages();
    updateStatus();
}

// Needs a watcher, which it reads without a test; the constructor calls it only when there is one.
void GalleryWindow::createFindingsPanel()
{
    m_findingsDock = new QDockWidget(QStringLiteral("Findings"), this);
    m_findingsDock->setObjectName(QStringLiteral("findingsPanel"));
    m_findingsDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                                | QDockWidget::DockWidgetFloatable);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(6, 4, 6, 6);
    m_reloadStatus = new QLabel;
    m_reloadStatus->setObjectName(QStringLiteral("reloadStatus"));
    m_reloadStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_findings = new QListWidget;
    m_findings->setObjectName(QStringLiteral("findingsList"));
    m_findings->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_findings->setToolTip(QStringLiteral("What the last reload of %1 found: messages of Qt's style sheet engine "
                                          "and url(...) targets that name no file.")
                               .arg(QDir::toNativeSeparators(m_watcher->skinDirectory())));
    layout->addWidget(m_reloadStatus);
    layout->addWidget(m_findings, 1);
    m_findingsDock->setWidget(content);
    addDockWidget(Qt::BottomDockWidgetArea, m_findingsDock);

    // The findings are shown first, since the rebuild takes longer and may only be noted as due if
    // a page is being built.
    connect(m_watcher.data(), &SkinCheck::SkinDirectoryWatcher::reloaded, this,
            [this](const QList<SkinCheck::Finding> &findings) {
                showFindings(findings);
                rebuildPages();
                updateStatus();
            });
    // Gallery starts the watcher before it creates the window, so the first reload can be over
    // before the connection above exists. Its findings are fetched here instead.
    if (m_watcher->isActive())
        showFindings(m_watcher->issues());
    else
        m_reloadStatus->setText(QStringLiteral("Not watching: switch the skin on to apply %1")
                                    .arg(QDir::toNativeSeparators(m_watcher->skinDirectory())));
}

void GalleryWindow::showFindings(const QList<SkinCheck::Finding> &findings)
{
    using SkinCheck::Severity;
    m_findings->clear();
    // Errors first: a sheet the engine drops must not hide among notes.
    QList<SkinCheck::Finding> ordered = findings;
    // Depends on Error having the lowest value of the severities. The stable sort keeps findings
    // of equal severity in the order they were reported.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const SkinCheck::Finding &a, const SkinCheck::Finding &b) { return a.severity < b.severity; });
    for (const SkinCheck::Finding &finding : ordered) {
        // Passing the list as parent appends the item and makes the list its owner.
        auto *item = new QListWidgetItem(finding.toString(), m_findings);
        if (finding.severity == Severity::Error)
            item->setForeground(QColor(0xc0, 0x00, 0x00));
        else if (finding.severity == Severity::Warning)
            item->setForeground(QColor(0x9a, 0x5b, 0x00));
        else
            item->setForeground(QColor(0x60, 0x60, 0x60));
    }
    QStringList kinds;
    const int errors = SkinCheck::countOf(findings, Severity::Error);
    const int warnings = SkinCheck::countOf(findings, Severity::Warning);
    const int notes = SkinCheck::countOf(findings, Severity::Note);
    // Kinds without findings are left out: one error and two notes end in "3 findings (1 error, 2
    // notes)", and no findings at all drop the brackets.
    if (errors)
        kinds << counted(errors, "error");
    if (warnings)
        kinds << counted(warnings, "warning");
    if (notes)
        kinds << counted(notes, "note");
    QString text = QStringLiteral("Reloaded %1, %2").arg(timeNow(), counted(findings.size(), "finding"));
    if (!kinds.isEmpty())
        text += QStringLiteral(" (%1)").arg(kinds.join(QStringLiteral(", ")));
    m_reloadStatus->setText(text);
}

QStringList GalleryWindow::findingLines() const
{
    QStringList lines;
    // Tested because the list exists only together with a watcher. The lines come in the panel's
    // order, errors first.
    for (int row = 0; m_findings && row < m_findings->count(); ++row)
        lines << m_findings->item(row)->text();
    return lines;
}

// Composes the status line from the present state, so it can be called after any change. An error,
// either from the last switch or from loading the skin, goes in front of the description and turns
// the text red.
void GalleryWindow::updateStatus()
{
    QString text;
    QString error = m_lastError;
    if (m_watcher) {
        const int errors = SkinCheck::countOf(m_watcher->issues(), SkinCheck::Severity::Error);
        QString state = QStringLiteral("off");
        if (m_watcher->isActive())
            state = errors == 0
                ? QStringLiteral("applied and watched")
                : QStringLiteral("watched; applying them found %1 (see Findings)").arg(counted(errors, "error"));
        text = QStringLiteral("Style sheets from %1, %2. ")
                   .arg(QDir::toNativeSeparators(m_watcher->skinDirectory()), state);
        if (m_session->isLoaded()) {
            text += QStringLiteral("Images drawn by path from %1. ")
                        .arg(QDir::toNativeSeparators(m_session->host().loader().info().candidate.filePath));
        } else if (error.isEmpty()) {
            // A failure of the switch takes precedence; the loading error fills in when there is
            // none.
            error = m_session->lastError();
        }
    } else if (!m_session->isLoaded()) {
        error = m_session->lastError();
        text = QStringLiteral("Unskinned widgets. ");
    } else {
        text = QStringLiteral("Skin %1 from %2, style sheets %3. ")
                   .arg(SkinSession::skinKey(),
                        QDir::toNativeSeparators(m_session->host().loader().info().candidate.filePath),
                        m_session->isApplied() ? QStringLiteral("applied") : QStringLiteral("off"));
    }
    text += QApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("Right to left.")
                                                               : QStringLiteral("Left to right.");
    if (!error.isEmpty())
        text = error + QStringLiteral("  \u2014  ") + text;
    m_status->setText(text);
    QPalette palette = m_status->palette();
    // The palette may still hold the red of an earlier error, so the normal colour is taken from
    // the Text role, which this code leaves alone.
    palette.setColor(QPalette::WindowText, error.isEmpty() ? palette.color(QPalette::Text) : QColor(0xc0, 0x00, 0x00));
    m_status->setPalette(palette);
}

// Goes through the pages in order and stops at the first failure; files already written stay. With
// an active watcher the findings are written last.
bool GalleryWindow::writeScreenshots(const QString &directory, QString *error)
{
    if (!QDir().mkpath(directory)) {
        *error = QStringLiteral("Cannot create the screenshot directory %1.").arg(QDir::toNativeSeparators(directory));
        return false;
    }
    for (int index = 0; index < m_pages.size(); ++index) {
        m_navigation->setCurrentRow(index);
        // The content is used until it has been grabbed, so a reload must not discard it in
        // between. For screenshots Gallery sets the watcher's settle time to INT_MAX to hold
        // reloads off.
        QWidget *content = ensureBuilt(index);
        // No live widget may show focus or hover in a picture of its normal look.
        m_navigation->setFocus();
        QCoreApplication::processEvents();

        // The whole page, not what the scroll area shows of it.
        QScrollArea *area = m_pages.at(index).area;
        // While the area may resize its content, it would fit the page back to the visible part
        // and undo the resize below.
        area->setWidgetResizable(false);
        // A page that needs 1400 pixels gets them; narrower ones are drawn at 1280.
        const int width = qMax(kScreenshotWidth, content->minimumSizeHint().width());
        // Wrapping layouts such as FlowLayout grow taller as they get narrower, so the height is
        // asked for at the final width.
        const int height = content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height();
        content->resize(width, qMax(height, content->minimumSizeHint().height()));
        const QImage image = content->grab().toImage();
        area->setWidgetResizable(true);

        const QString path = QDir(directory).filePath(screenshotFileName(m_pages.at(index).name));
        QSaveFile file(path);
        // The tests run left to right, so an empty image opens no file. QSaveFile replaces the
        // target only in commit(), which leaves an earlier picture intact if writing fails.
        if (image.isNull() || !file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
            *error = QStringLiteral("Cannot write the screenshot of page %1 to %2: %3")
                         .arg(m_pages.at(index).name, QDir::toNativeSeparators(path),
                              image.isNull() ? QStringLiteral("the page rendered to nothing") : file.errorString());
            return false;
        }
    }
    if (m_watcher && m_watcher->isActive()) {
        const QString path = QDir(directory).filePath(findingsFileName());
        QSaveFile file(path);
        QString text = findingLines().join(QLatin1Char('\n'));
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        // write() returns -1 on failure; 0 is fine and happens with no findings, when an empty
        // file is written.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(text.toUtf8()) < 0 || !file.commit()) {
            *error = QStringLiteral("Cannot write the findings to %1: %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
            return false;
        }
    }
    return true;
}

/*
 * Builds a main window with a page list beside a stack of scroll areas, and fills a page's scroll
 * area only when something asks for its content. Selecting a row, looking a page up by name and
 * taking screenshots go through ensureBuilt(), which takes an empty scroll area to mean a page not
 * yet built. A switch of skin or direction therefore only empties the areas and shows the current
 * page again. List row, stack index and position in m_pages are one and the same number, so pages
 * must be added to all three together.
 */
#include "gallerywindow.h"

#include "aboutpage.h"
#include "familypage.h"
#include "imagepage.h"
#include "skinsession.h"

#include <OxelGUIToolkit/catalogue.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSaveFile>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Screenshots are this wide; pages are as long as their content.
const int kScreenshotWidth = 1280;

} // namespace

GalleryWindow::GalleryWindow(SkinSession *session, QWidget *parent)
    : QMainWindow(parent)
    , m_session(session)
    , m_navigation(new QListWidget)
    , m_stack(new QStackedWidget)
    , m_skinAction(new QAction(QStringLiteral("Skin"), this))
    , m_rtlAction(new QAction(QStringLiteral("Right to left"), this))
    , m_status(new QLabel)
{
    setWindowTitle(QStringLiteral("Skin gallery \u2014 %1").arg(SkinSession::skinKey()));

    // The builder holds its own copy of the family name, because it runs after this loop has ended
    // and again after a switch.
    for (const QString &family : widgetFamilies())
        addPage(family, [this, family] { return createFamilyPage(family, &m_stage); });
    // The style sheet is fetched inside the builder, so a rebuilt page uses what the session
    // returns at that moment.
    addPage(QStringLiteral("Images"), [this] { return createImagePage(m_session->joinedStyleSheet()); });
    addPage(QStringLiteral("About"), [this] { return createAboutPage(m_session); });

    auto *splitter = new QSplitter;
    splitter->addWidget(m_navigation);
    splitter->addWidget(m_stack);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({170, 1110});
    setCentralWidget(splitter);

    m_skinAction->setObjectName(QStringLiteral("skinSwitch"));
    m_rtlAction->setObjectName(QStringLiteral("rightToLeftSwitch"));
    m_status->setObjectName(QStringLiteral("skinStatus"));
    m_skinAction->setCheckable(true);
    // Initial states are set before toggled is connected further down; otherwise they would
    // already run the switch handlers.
    m_skinAction->setChecked(m_session->isApplied());
    m_skinAction->setEnabled(m_session->isLoaded());
    m_skinAction->setToolTip(QStringLiteral("Apply the skin's style sheets to the application, or take them off."));
    m_rtlAction->setCheckable(true);
    m_rtlAction->setChecked(QApplication::layoutDirection() == Qt::RightToLeft);
    m_rtlAction->setToolTip(QStringLiteral("Lay every widget out right to left."));
    QToolBar *toolBar = addToolBar(QStringLiteral("Switches"));
    toolBar->setMovable(false);
    toolBar->addAction(m_skinAction);
    toolBar->addAction(m_rtlAction);
    connect(m_skinAction, &QAction::toggled, this, &GalleryWindow::setSkinApplied);
    connect(m_rtlAction, &QAction::toggled, this, &GalleryWindow::setRightToLeft);

    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addWidget(m_status, 1);
    updateStatus();

    connect(m_navigation, &QListWidget::currentRowChanged, this, &GalleryWindow::showPage);
    // Moves the row from -1 to 0, which signals showPage() and builds the first page here, so the
    // connection has to come before it.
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

// Builds the page without selecting it, so the window goes on showing the current one.
QWidget *GalleryWindow::page(const QString &name)
{
    const int index = pageNames().indexOf(name);
    return index < 0 ? nullptr : ensureBuilt(index);
}

QString GalleryWindow::screenshotFileName(const QString &pageName)
{
    QString name;
    // The bound of 128 is needed because isLetterOrNumber() also accepts letters such as é. "Check
    // boxes" becomes "Check-boxes.png".
    for (const QChar c : pageName)
        name += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') ? c : QLatin1Char('-');
    return name + QStringLiteral(".png");
}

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
    // This reference stays valid while build() runs, because m_pages grows only during
    // construction.
    Page &page = m_pages[index];
    if (!page.area->widget()) {
        // Snapshots let events through while a page is built; nothing may
        // start building another page or switch the skin meanwhile.
        const bool skinEnabled = m_skinAction->isEnabled();
        // Disabling the list takes its focus away, so whether it had it must be noted first.
        const bool navigationHadFocus = m_navigation->hasFocus();
        m_navigation->setEnabled(false);
        m_skinAction->setEnabled(false);
        m_rtlAction->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        page.area->setWidget(page.build());
        QApplication::restoreOverrideCursor();
        m_navigation->setEnabled(true);
        if (navigationHadFocus)
            m_navigation->setFocus();
        // The saved state goes back rather than true, since the switch stays disabled when no skin
        // was loaded.
        m_skinAction->setEnabled(skinEnabled);
        m_rtlAction->setEnabled(true);
    }
    return page.area->widget();
}

void GalleryWindow::showPage(int index)
{
    if (index < 0 || index >= m_pages.size())
        return;
    ensureBuilt(index);
    // The stack turns only after the build, so the previous page stays in view until the new one
    // is complete.
    m_stack->setCurrentIndex(index);
}

void GalleryWindow::rebuildPages()
{
    for (Page &page : m_pages) {
        // takeWidget() gives ownership back, and returns null for a page that was not built.
        // Deletion waits for the event loop, so events still being handled do not lose their
        // widget.
        if (QWidget *content = page.area->takeWidget())
            content->deleteLater();
    }
    showPage(m_navigation->currentRow());
}

void GalleryWindow::setSkinApplied(bool applied)
{
    if (!m_session->setApplied(applied)) {
        m_lastError = m_session->lastError();
        // Without the blocker, putting the check mark back would emit toggled and enter this
        // function again.
        const QSignalBlocker blocker(m_skinAction);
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
    rebuildPages();
    updateStatus();
}

void GalleryWindow::updateStatus()
{
    QString text;
    QString error = m_lastError;
    // Without a loaded skin the session's own error is shown; m_lastError only records a failed
    // switch.
    if (!m_session->isLoaded()) {
        error = m_session->lastError();
        text = QStringLiteral("Unskinned widgets. ");
    } else {
        text = QStringLiteral("Skin %1 from %2, style sheets %3. ")
                   .arg(SkinSession::skinKey(), QDir::toNativeSeparators(m_session->host().loader().info().candidate.filePath),
                        m_session->isApplied() ? QStringLiteral("applied") : QStringLiteral("off"));
    }
    text += QApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("Right to left.")
                                                                : QStringLiteral("Left to right.");
    if (!error.isEmpty())
        text = error + QStringLiteral("  \u2014  ") + text;
    m_status->setText(text);
    QPalette palette = m_status->palette();
    // The normal colour comes from the Text role, because WindowText may still hold the red of an
    // earlier error.
    palette.setColor(QPalette::WindowText, error.isEmpty() ? palette.color(QPalette::Text) : QColor(0xc0, 0x00, 0x00));
    m_status->setPalette(palette);
}

bool GalleryWindow::writeScreenshots(const QString &directory, QString *error)
{
    if (!QDir().mkpath(directory)) {
        *error = QStringLiteral("Cannot create the screenshot directory %1.").arg(QDir::toNativeSeparators(directory));
        return false;
    }
    for (int index = 0; index < m_pages.size(); ++index) {
        // Selecting the row already builds the page through showPage(); the next call then merely
        // returns its content.
        m_navigation->setCurrentRow(index);
        QWidget *content = ensureBuilt(index);
        // No live widget may show focus or hover in a picture of its normal look.
        m_navigation->setFocus();
        QCoreApplication::processEvents();

        // The whole page, not what the scroll area shows of it.
        QScrollArea *area = m_pages.at(index).area;
        // A resizable area would force its own size on the content, so this is off until the
        // picture is taken.
        area->setWidgetResizable(false);
        // A page that needs at least 1500 pixels is drawn 1500 wide, not squeezed into 1280. The
        // height is worked out from that width, as wrapped text gets taller when narrower.
        const int width = qMax(kScreenshotWidth, content->minimumSizeHint().width());
        const int height = content->hasHeightForWidth() ? content->heightForWidth(width)
                                                        : content->sizeHint().height();
        content->resize(width, qMax(height, content->minimumSizeHint().height()));
        const QImage image = content->grab().toImage();
        area->setWidgetResizable(true);

        const QString path = QDir(directory).filePath(screenshotFileName(m_pages.at(index).name));
        QSaveFile file(path);
        // The tests run in order, so a null image opens no file. QSaveFile puts the file in place
        // only on commit(), so a failed save leaves no half-written PNG under the page's name.
        if (image.isNull() || !file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
            *error = QStringLiteral("Cannot write the screenshot of page %1 to %2: %3")
                         .arg(m_pages.at(index).name, QDir::toNativeSeparators(path),
                              image.isNull() ? QStringLiteral("the page rendered to nothing") : file.errorString());
            return false;
        }
    }
    return true;
}

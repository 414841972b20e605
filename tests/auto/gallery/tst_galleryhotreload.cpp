// The gallery on a skin's source tree (--skin-dir), in process: a sheet
// edited on disk shows in the pages without a restart, a broken reference
// is listed in the findings panel, and the skin switch stops and starts the
// watching.

#include "gallery.h"
#include "galleryoptions.h"
#include "gallerywindow.h"
#include "imageprobes.h"
#include "quietplatform.h"
#include "skintree.h"

#include <OxelGUIToolkit/toolkit.h>
#include <skindirectorywatcher.h>

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using imageprobes::containsColour;

const QRgb kAccent = qRgb(0xF5, 0x25, 0x2C);      // commanding button at rest
const QRgb kAccentHover = qRgb(0xF7, 0x50, 0x56); // ... under the pointer or with focus
const QRgb kGreen = qRgb(0x00, 0xFF, 0x00);
const QRgb kBlue = qRgb(0x00, 0x00, 0xFF);

// Generous: the watcher applies about 50 ms after a change, the page is then
// built again with its snapshots.
const int kTimeout = 20000;

// A live commanding button at rest on the Buttons page, as drawn now.
QImage restingCommandButton(GalleryWindow *window)
{
    QWidget *page = window->page(QStringLiteral("Buttons"));
    if (!page)
        return QImage();
    for (OxelGUIToolkit::CCommandButton *button : page->findChildren<OxelGUIToolkit::CCommandButton *>()) {
        if (button->isEnabled() && !button->isDown() && !button->isChecked())
            return button->grab().toImage();
    }
    return QImage();
}

QImage buttonsPage(GalleryWindow *window)
{
    QWidget *page = window->page(QStringLiteral("Buttons"));
    return page ? page->grab().toImage() : QImage();
}

QStringList panelLines(GalleryWindow *window)
{
    QStringList lines;
    const auto *list = window->findChild<QListWidget *>(QStringLiteral("findingsList"));
    for (int row = 0; list && row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

QString reloadStatus(GalleryWindow *window)
{
    const auto *label = window->findChild<QLabel *>(QStringLiteral("reloadStatus"));
    return label ? label->text() : QString();
}

} // namespace

class tst_GalleryHotReload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void editedColourShowsInThePages();
    void brokenReferenceIsListed();
    void droppedSheetIsAnError();
    void skinSwitchStopsAndStartsWatching();
    void pageAndScrollSurviveAReload();

private:
    std::unique_ptr<QTemporaryDir> m_temporary;
    QString m_tree;
    std::unique_ptr<Gallery> m_gallery;
};

void tst_GalleryHotReload::initTestCase()
{
    quietplatform::install();
}

// Every test edits its own copy of skins/neutral/, shown by a gallery set up
// from the command line as skin-gallery reads it.
void tst_GalleryHotReload::init()
{
    m_temporary.reset(new QTemporaryDir);
    QVERIFY(m_temporary->isValid());
    m_tree = m_temporary->filePath(QStringLiteral("resources"));
    QVERIFY(copySkinTree(QStringLiteral(SKIN_RESOURCES_DIR), m_tree));

    GalleryOptions options;
    QString error;
    const QStringList arguments{QStringLiteral("skin-gallery"), QStringLiteral("--plugins"),
                                QStringLiteral(SKIN_PLUGIN_TREE), QStringLiteral("--skin-dir"), m_tree};
    QCOMPARE(parseGalleryOptions(arguments, &options, &error), GalleryParse::Ok);
    m_gallery.reset(new Gallery(options));
    QVERIFY2(m_gallery->setUp(&error) == ExitOk, qPrintable(error));
    QVERIFY2(m_gallery->warning().isEmpty(), qPrintable(m_gallery->warning()));
    QVERIFY(m_gallery->watcher() && m_gallery->watcher()->isActive());
    QVERIFY(!m_gallery->session().isApplied()); // the library's sheets stay off
    m_gallery->window()->show();
}

void tst_GalleryHotReload::cleanup()
{
    m_gallery.reset();
    QVERIFY(qApp->styleSheet().isEmpty()); // the watcher took its sheets off
    m_temporary.reset();
}

void tst_GalleryHotReload::editedColourShowsInThePages()
{
    GalleryWindow *window = m_gallery->window();
    QVERIFY(containsColour(restingCommandButton(window), kAccent));
    QVERIFY(containsColour(buttonsPage(window), kAccentHover)); // the hover snapshot
    QPointer<QWidget> before = window->page(QStringLiteral("Buttons"));

    // Saved in place: the resting look, shown by a live button.
    const QString sheet = skinSheet(m_tree, QStringLiteral("Button.qss"));
    QVERIFY(editFile(sheet, QStringLiteral("  background: #F5252C;"), QStringLiteral("  background: #00FF00;"), false));
    QTRY_VERIFY_WITH_TIMEOUT(containsColour(restingCommandButton(window), kGreen), kTimeout);
    QVERIFY(!containsColour(restingCommandButton(window), kAccent));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(!before, "the page with the old snapshots is still there");

    // Saved by rename: the hover look, which only a snapshot taken anew shows.
    QVERIFY(editFile(sheet, QStringLiteral("  background: #F75056;"), QStringLiteral("  background: #0000FF;"), true));
    QTRY_VERIFY_WITH_TIMEOUT(containsColour(buttonsPage(window), kBlue), kTimeout);
    QVERIFY(!containsColour(buttonsPage(window), kAccentHover));
}

void tst_GalleryHotReload::brokenReferenceIsListed()
{
    GalleryWindow *window = m_gallery->window();
    const auto *panel = window->findChild<QDockWidget *>(QStringLiteral("findingsPanel"));
    QVERIFY(panel && panel->isVisible());
    QVERIFY2(reloadStatus(window).startsWith(QLatin1String("Reloaded ")), qPrintable(reloadStatus(window)));
    // The intact tree: only the outside references of the allow-list, as notes.
    const QStringList intact = panelLines(window);
    QVERIFY(!intact.isEmpty());
    for (const QString &line : intact)
        QVERIFY2(line.contains(QLatin1String(": note: ")), qPrintable(line));
    QCOMPARE(window->findingLines(), intact);

    const QString sheet = skinSheet(m_tree, QStringLiteral("CheckBox.qss"));
    const QString good = QStringLiteral("/CheckBox/select_nor.svg)");
    const int line = lineOf(sheet, good);
    QVERIFY(line > 0);
    QVERIFY(editFile(sheet, good, QStringLiteral("/CheckBox/select_gone.svg)"), true));
    const QString expected = QStringLiteral("CheckBox.qss:%1: error: url(:/OxelGUIToolkit/CheckBox/Images/CheckBox/"
                                            "select_gone.svg) names no file [reference]")
                                 .arg(line);
    QTRY_VERIFY_WITH_TIMEOUT(panelLines(window).contains(expected), kTimeout);
    QCOMPARE(panelLines(window).size(), intact.size() + 1);
    const QRegularExpression status(
        QStringLiteral("^Reloaded \\d\\d:\\d\\d:\\d\\d, %1 findings \\(1 error, ").arg(intact.size() + 1));
    QVERIFY2(status.match(reloadStatus(window)).hasMatch(), qPrintable(reloadStatus(window)));

    // Repaired, the finding goes.
    QVERIFY(editFile(sheet, QStringLiteral("/CheckBox/select_gone.svg)"), good, false));
    QTRY_COMPARE_WITH_TIMEOUT(panelLines(window), intact, kTimeout);
}

// A declaration without its ';' makes Qt's engine drop the joined sheets
// whole: every widget unskinned, said at the line, and the run fails.
void tst_GalleryHotReload::droppedSheetIsAnError()
{
    GalleryWindow *window = m_gallery->window();
    QCOMPARE(m_gallery->skinStatus(), ExitOk);
    const QString sheet = skinSheet(m_tree, QStringLiteral("Button.qss"));
    const int line = lineOf(sheet, QStringLiteral("  background: #F5252C;"));
    QVERIFY(line > 0);
    QVERIFY(editFile(sheet, QStringLiteral("  background: #F5252C;"), QStringLiteral("  background: #F5252C"), false));
    const QString place = QStringLiteral("Button.qss:%1: error: ").arg(line);
    const auto atTheLine = [&]() {
        for (const QString &entry : panelLines(window)) {
            if (entry.startsWith(place))
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(atTheLine(), kTimeout);
    QVERIFY2(reloadStatus(window).contains(QLatin1String(" error")), qPrintable(reloadStatus(window)));
    QVERIFY2(!reloadStatus(window).contains(QLatin1String("(0 errors")), qPrintable(reloadStatus(window)));
    QCOMPARE(m_gallery->skinStatus(), ExitSkinError);
    QVERIFY(!containsColour(restingCommandButton(window), kAccent));
}

void tst_GalleryHotReload::skinSwitchStopsAndStartsWatching()
{
    GalleryWindow *window = m_gallery->window();
    SkinCheck::SkinDirectoryWatcher *watcher = m_gallery->watcher();
    auto *skinSwitch = window->findChild<QAction *>(QStringLiteral("skinSwitch"));
    QVERIFY(skinSwitch && skinSwitch->isEnabled() && skinSwitch->isChecked());

    skinSwitch->trigger();
    QVERIFY(!watcher->isActive());
    QVERIFY(qApp->styleSheet().isEmpty());
    QVERIFY(!containsColour(buttonsPage(window), kAccentHover));

    // A change while off is not applied ...
    const QString sheet = skinSheet(m_tree, QStringLiteral("Button.qss"));
    QVERIFY(editFile(sheet, QStringLiteral("  background: #F5252C;"), QStringLiteral("  background: #00FF00;"), false));
    QTest::qWait(500);
    QVERIFY(qApp->styleSheet().isEmpty());
    QVERIFY(!containsColour(restingCommandButton(window), kGreen));

    // ... and shows once the switch is on again.
    const int reloads = watcher->reloadCount();
    skinSwitch->trigger();
    QVERIFY(watcher->isActive());
    QCOMPARE(watcher->reloadCount(), reloads + 1);
    QVERIFY(containsColour(restingCommandButton(window), kGreen));
    QVERIFY(containsColour(buttonsPage(window), kAccentHover));
}

void tst_GalleryHotReload::pageAndScrollSurviveAReload()
{
    GalleryWindow *window = m_gallery->window();
    auto *navigation = window->findChild<QListWidget *>();
    auto *stack = window->findChild<QStackedWidget *>();
    QVERIFY(navigation && stack);
    // The first page past the first that is taller than the window.
    QScrollArea *area = nullptr;
    for (int row = 1; row < navigation->count() && !area; ++row) {
        navigation->setCurrentRow(row);
        auto *shown = qobject_cast<QScrollArea *>(stack->currentWidget());
        QTRY_VERIFY(shown && shown->widget());
        QCoreApplication::processEvents();
        if (shown->verticalScrollBar()->maximum() > 100)
            area = shown;
    }
    QVERIFY2(area, "no page scrolls");
    const int row = navigation->currentRow();
    const int scrolled = area->verticalScrollBar()->maximum() / 2;
    area->verticalScrollBar()->setValue(scrolled);
    QPointer<QWidget> before = area->widget();

    const QString sheet = skinSheet(m_tree, QStringLiteral("Button.qss"));
    QVERIFY(editFile(sheet, QStringLiteral("  background: #F5252C;"), QStringLiteral("  background: #00FF00;"), true));
    QTRY_VERIFY_WITH_TIMEOUT(!before, kTimeout); // built anew
    QTRY_VERIFY(area->widget());
    QCOMPARE(navigation->currentRow(), row);
    QCOMPARE(stack->currentWidget(), area);
    QTRY_COMPARE(area->verticalScrollBar()->value(), scrolled);
}

QTEST_MAIN(tst_GalleryHotReload)
#include "tst_galleryhotreload.moc"

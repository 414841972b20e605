// The gallery in process: state snapshots taken with real pointer events,
// the points of sub-controls, the flow layout, the pages and the switches.

#include "flowlayout.h"
#include "gallerywindow.h"
#include "imagepage.h"
#include "imageprobes.h"
#include "quietplatform.h"
#include "skinsession.h"
#include "statestage.h"
#include "subcontrols.h"
#include "widgetstates.h"

#include <OxelGUIToolkit/toolkit.h>

#include <QAbstractButton>
#include <QAction>
#include <QDirIterator>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

using imageprobes::containsColour;

// Opaque colours of the skin: the commanding buttons at rest, under the
// mouse or with focus, and held down.
const QRgb kAccent = qRgb(0xF5, 0x25, 0x2C);
const QRgb kAccentHover = qRgb(0xF7, 0x50, 0x56);
const QRgb kAccentPressed = qRgb(0xDC, 0x21, 0x27);

// The darkest grey level of the picture laid on white: translucent black
// parts drawn darker show as a lower value.
int darkest(const QImage &image)
{
    // 255 is also the result for an empty picture or one that draws nothing, so such a snapshot
    // never looks darker than another.
    int value = 255;
    // RGB32 has no alpha, so drawing on the white fill turns translucency into grey: black at 20 %
    // gives about 204.
    QImage rgb(image.size(), QImage::Format_RGB32);
    rgb.fill(Qt::white);
    // The painter is a temporary and ends with this statement, so painting is over before the
    // lines are read.
    QPainter(&rgb).drawImage(0, 0, image);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            value = qMin(value, qGray(line[x]));
    }
    return value;
}

// Callers check the pointer before they use it, so a misspelt class fails a test instead of
// crashing it.
const WidgetEntry *entryOf(const char *className)
{
    return findWidgetEntry(QLatin1String(className));
}

// The name must match exactly. A miss gives a default state with an empty name, which callers can
// test for, as popupSnapshots does.
WidgetState stateOf(const WidgetEntry &entry, const QString &name)
{
    for (const WidgetState &state : widgetStates(entry)) {
        if (state.name == name)
            return state;
    }
    return WidgetState();
}

// Works on its own copy, so the caller's state keeps its interaction and everything else about the
// two states is equal.
WidgetState withInteraction(WidgetState state, Interaction interaction)
{
    state.interaction = interaction;
    return state;
}

// Searches the whole tree below the page, not just direct children. The line break between texts
// keeps a search from matching across the end of one label and the start of the next.
QString labelTexts(QWidget *page)
{
    QStringList texts;
    for (const QLabel *label : page->findChildren<QLabel *>())
        texts << label->text();
    return texts.join(QLatin1Char('\n'));
}

} // namespace

// Runs the gallery against one loaded and applied skin session shared by the test functions. Qt
// Test calls the slots in the order they are declared, so a function that changes the session has
// to put it back for the ones after it, as skinSwitchRebuildsPages does.
class tst_GalleryWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void commandButtonStates_data();
    void commandButtonStates();
    void scrollBarHandleFollowsPointer();
    void popupSnapshots_data();
    void popupSnapshots();
    void missingPartIsReported();
    void everyStateOfEveryFamily_data();
    void everyStateOfEveryFamily();
    void entryWithoutKnownPlanIsAnError_data();
    void entryWithoutKnownPlanIsAnError();

    void subControlPoints_data();
    void subControlPoints();
    void flowLayoutWrapsAndMirrors_data();
    void flowLayoutWrapsAndMirrors();
    void menuBarShowsEveryMenu_data();
    void menuBarShowsEveryMenu();

    void skinSwitchRebuildsPages();
    void imagesPageShowsEveryImage();
    void imagesPageZooms_data();
    void imagesPageZooms();
    void aboutPageDescribesTheSkin();
    void missingSkinKeepsTheGalleryUsable();

private:
    // Owned by the class: made in initTestCase, when the application object exists, and deleted in
    // cleanupTestCase.
    SkinSession *m_session = nullptr;
};

void tst_GalleryWindow::initTestCase()
{
    quietplatform::install();
    m_session = new SkinSession(QStringLiteral(SKIN_PLUGIN_TREE));
    // The skin is loaded first and then applied. A failure of either ends initTestCase, and Qt
    // Test then runs none of the test functions.
    QVERIFY2(m_session->load(), qPrintable(m_session->lastError()));
    QVERIFY2(m_session->setApplied(true), qPrintable(m_session->lastError()));
}

void tst_GalleryWindow::cleanupTestCase()
{
    // Also correct when initTestCase stopped before making the session, since deleting a null
    // pointer does nothing.
    delete m_session;
}

void tst_GalleryWindow::commandButtonStates_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("interaction");
    QTest::addColumn<uint>("expected");
    // A colour that must not occur, so that a picture showing the look of another state does not
    // pass.
    QTest::addColumn<uint>("absent");
    QTest::newRow("at rest") << QStringLiteral("normal") << int(Interaction::None) << uint(kAccent)
                             << uint(kAccentHover);
    QTest::newRow("pointer over it") << QStringLiteral("hover") << int(Interaction::Hover) << uint(kAccentHover)
                                     << uint(kAccent);
    // Focus shares its colour with the pointer state, so only the interaction column tells these
    // two rows apart.
    QTest::newRow("keyboard focus") << QStringLiteral("focus") << int(Interaction::Focus) << uint(kAccentHover)
                                    << uint(kAccent);
    // No interaction is expected here: the pressed look comes from the state itself, not from a
    // pointer event of the stage.
    QTest::newRow("held down") << QStringLiteral("pressed") << int(Interaction::None) << uint(kAccentPressed)
                               << uint(kAccent);
}

void tst_GalleryWindow::commandButtonStates()
{
    QFETCH(QString, state);
    QFETCH(int, interaction);
    QFETCH(uint, expected);
    QFETCH(uint, absent);
    const WidgetEntry *entry = entryOf("CCommandButton");
    QVERIFY(entry);
    const WidgetState planned = stateOf(*entry, state);
    // Ties the state's name to the way it is produced; the colours alone could not tell hover from
    // focus.
    QCOMPARE(int(planned.interaction), interaction);

    StateStage stage;
    QString error;
    const QImage picture = stage.snapshot(*entry, planned, &error).toImage();
    // QVERIFY2 returns from the function when it fails, so the stage is finished before the first
    // check of the picture.
    stage.finish();
    QVERIFY2(!picture.isNull(), qPrintable(error));
    // Exact colours are compared, so one of the opaque accent colours has to reach the picture
    // unblended.
    QVERIFY(containsColour(picture, expected));
    QVERIFY(!containsColour(picture, absent));
}

void tst_GalleryWindow::scrollBarHandleFollowsPointer()
{
    // The slim bar's handle is black at 10 %, 20 % under the pointer and
    // 40 % while pressed: each state draws it darker than the one before.
    const WidgetEntry *entry = entryOf("CScrollBar");
    QVERIFY(entry);
    const WidgetState hover = stateOf(*entry, QStringLiteral("handle hover"));
    const WidgetState press = stateOf(*entry, QStringLiteral("handle pressed"));
    // Besides the kind of interaction, these two checks catch a renamed state before its picture
    // is compared.
    QCOMPARE(hover.interaction, Interaction::Hover);
    QCOMPARE(press.interaction, Interaction::Press);

    StateStage stage;
    QString error;
    // The resting picture comes from the hover state with only the interaction taken out, so any
    // difference in darkness is due to the pointer.
    const int atRest = darkest(stage.snapshot(*entry, withInteraction(hover, Interaction::None), &error).toImage());
    const int underPointer = darkest(stage.snapshot(*entry, hover, &error).toImage());
    const int held = darkest(stage.snapshot(*entry, press, &error).toImage());
    stage.finish();
    // The three snapshots share one error string, which is checked before the grey levels because
    // a null picture would count as white.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // On white the three opacities give about 229, 204 and 153, so the steps are roughly 25 and 51
    // levels. The margin of 10 leaves room for rounding but not for two equal states.
    QVERIFY2(underPointer < atRest - 10, qPrintable(QStringLiteral("%1 vs %2").arg(underPointer).arg(atRest)));
    QVERIFY2(held < underPointer - 10, qPrintable(QStringLiteral("%1 vs %2").arg(held).arg(underPointer)));
}

void tst_GalleryWindow::popupSnapshots_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("state");
    // Where this is false, the height of the picture is not checked, only that there is one and
    // that everything closed again.
    QTest::addColumn<bool>("taller"); // the pop-up hangs below the widget
    QTest::newRow("combo box list") << QStringLiteral("CComboBox") << QStringLiteral("pop-up open") << true;
    QTest::newRow("date calendar") << QStringLiteral("CYearMonthDayEdit") << QStringLiteral("pop-up open") << true;
    QTest::newRow("line edit menu") << QStringLiteral("CLineEdit") << QStringLiteral("context menu") << true;
    QTest::newRow("sub-menu") << QStringLiteral("CMenu") << QStringLiteral("sub-menu open") << false;
    // Releasing the arrow opens a menu with its own event loop.
    QTest::newRow("tab list arrow") << QStringLiteral("CTabView") << QStringLiteral("arrow pressed") << false;
}

void tst_GalleryWindow::popupSnapshots()
{
    QFETCH(QString, className);
    QFETCH(QString, state);
    QFETCH(bool, taller);
    const WidgetEntry *entry = findWidgetEntry(className);
    QVERIFY(entry);
    const WidgetState planned = stateOf(*entry, state);
    // An empty name is how stateOf reports that the entry has no such state.
    QVERIFY(!planned.name.isEmpty());

    StateStage stage;
    QString error;
    const QPixmap picture = stage.snapshot(*entry, planned, &error);
    stage.finish();
    QVERIFY2(!picture.isNull(), qPrintable(error));
    if (taller) {
        // A fresh widget without a pop-up gives the height to compare with. It has no parent, so
        // the unique_ptr deletes it, and it is gone before the windows are counted below. With a
        // hint of 32 px the picture must be taller than 64 px.
        std::unique_ptr<QWidget> plain(entry->create(nullptr));
        QVERIFY(picture.height() > 2 * plain->sizeHint().height());
    }
    // Nothing the snapshot opened stays open.
    QVERIFY(!QApplication::activePopupWidget());
    // The tab list arrow runs a nested event loop, so a pop-up or dialog left behind would also
    // disturb the functions that follow.
    QVERIFY(!QApplication::activeModalWidget());
    // Hidden top-level widgets may remain; only a visible one is a failure.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->metaObject()->className()));
}

// Asks for a part that does not exist, once as a snapshot and once as a live widget. Both ways
// must return null and name the class and the state in the error, since that text is what tells a
// maintainer which table entry to look at.
void tst_GalleryWindow::missingPartIsReported()
{
    const WidgetEntry *entry = entryOf("TipDialog");
    QVERIFY(entry);
    WidgetState state;
    state.name = QStringLiteral("noSuchButton hover");
    state.interaction = Interaction::Hover;
    // findChild returns null for a name no child has, which makes the part missing while the
    // widget itself is created normally.
    state.part = [](QWidget *w) { return w->findChild<QWidget *>(QStringLiteral("noSuchButton")); };

    StateStage stage;
    QString error;
    QVERIFY(stage.snapshot(*entry, state, &error).isNull());
    QVERIFY2(error.contains(QLatin1String("TipDialog")) && error.contains(state.name), qPrintable(error));

    // The same state without interaction is then made as a live widget, which needs no stage but a
    // parent.
    state.interaction = Interaction::None;
    // Without clearing it, the check below could pass on the message of the snapshot.
    error.clear();
    QWidget parent;
    QVERIFY(!StateStage::createLive(*entry, state, &parent, &error));
    QVERIFY2(error.contains(QLatin1String("TipDialog")) && error.contains(state.name), qPrintable(error));
    // A failed creation must not leave a half-prepared widget behind in the parent, where a page
    // would show it.
    QVERIFY(parent.findChildren<QWidget *>().isEmpty());
    stage.finish();
}

// Each failing row spoils one field of a good entry. The class is looked up within its family:
// QToolTip is accepted under Menus and refused under Buttons.
void tst_GalleryWindow::entryWithoutKnownPlanIsAnError_data()
{
    QTest::addColumn<QByteArray>("family");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("plan"); // empty: none
    QTest::addColumn<QString>("error");   // empty: states, no error

    QTest::newRow("known") << QByteArray("Buttons") << QByteArray("CPushButton") << QByteArray("button") << QString();
    QTest::newRow("an extra of its family")
        << QByteArray("Menus") << QByteArray("QToolTip") << QByteArray("toolTip") << QString();
    QTest::newRow("misspelt family") << QByteArray("Button") << QByteArray("CPushButton") << QByteArray("button")
                                     << QStringLiteral("no widget family Button");
    QTest::newRow("misspelt class") << QByteArray("Buttons") << QByteArray("CPushButon") << QByteArray("button")
                                    << QStringLiteral("no toolkit class CPushButon");
    QTest::newRow("extra of another family") << QByteArray("Buttons") << QByteArray("QToolTip") << QByteArray("toolTip")
                                             << QStringLiteral("no toolkit class QToolTip");
    QTest::newRow("misspelt plan") << QByteArray("Buttons") << QByteArray("CPushButton") << QByteArray("buton")
                                   << QStringLiteral("state plan \"buton\"");
    QTest::newRow("no plan") << QByteArray("Buttons") << QByteArray("CPushButton") << QByteArray()
                             << QStringLiteral("names no state plan");
}

void tst_GalleryWindow::entryWithoutKnownPlanIsAnError()
{
    // An entry the gallery cannot place gets no states and an error, never
    // a default set.
    QFETCH(QByteArray, family);
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, plan);
    QFETCH(QString, error);

    // The entry is built from raw pointers into the fetched byte arrays, which live until the
    // function returns. An empty plan becomes a null pointer, the case of an entry that names
    // none.
    const WidgetEntry entry{family.constData(), className.constData(), [](QWidget *p) { return new QWidget(p); },
                            nullptr, plan.isEmpty() ? nullptr : plan.constData()};
    // A marker text shows that success leaves the error string alone, which an empty string could
    // not prove.
    QString found = QStringLiteral("(untouched)");
    const QVector<WidgetState> states = widgetStates(entry, &found);
    if (error.isEmpty()) {
        QVERIFY(!states.isEmpty());
        QCOMPARE(found, QStringLiteral("(untouched)"));
    } else {
        QVERIFY(states.isEmpty());
        QVERIFY2(found.contains(error), qPrintable(found));
    }
}

void tst_GalleryWindow::everyStateOfEveryFamily_data()
{
    QTest::addColumn<QString>("family");
    // One row per family, so a failure stops only that family and the others are still tried.
    for (const QString &family : widgetFamilies())
        QTest::newRow(qPrintable(family)) << family;
}

void tst_GalleryWindow::everyStateOfEveryFamily()
{
    // Every state the gallery names can be made: no part is missing, every
    // pop-up opens, every part takes focus.
    QFETCH(QString, family);
    QVector<WidgetEntry> entries = widgetEntries(family);
    // The extras are added because they have states of their own although widgetEntries does not
    // list them.
    entries += extraEntries(family);
    QVERIFY(!entries.isEmpty());
    StateStage stage;
    // Owns the live widgets, which pile up here until the function returns. It is never shown.
    QWidget parent;
    for (const WidgetEntry &entry : entries) {
        QString planError;
        const QVector<WidgetState> states = widgetStates(entry, &planError);
        QVERIFY2(!states.isEmpty(), qPrintable(planError));
        for (const WidgetState &state : states) {
            QString error;
            // isLive decides how a state is made: as a real widget in the parent, or as a picture
            // taken on the stage. Each way reports failure by a null result, so both reduce to one
            // flag.
            const bool made = StateStage::isLive(state)
                ? StateStage::createLive(entry, state, &parent, &error) != nullptr
                : !stage.snapshot(entry, state, &error).isNull();
            QVERIFY2(made,
                     qPrintable(QStringLiteral("%1, %2: %3").arg(QLatin1String(entry.className), state.name, error)));
        }
    }
    stage.finish();
}

// Each part is tried in both directions and has to change sides. Slider and scroll bar stand at
// their maximum because a handle in the middle would hardly move when mirrored.
void tst_GalleryWindow::subControlPoints_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("inRightHalf");
    QTest::newRow("combo arrow, left to right") << QStringLiteral("combo arrow") << int(Qt::LeftToRight) << true;
    QTest::newRow("combo arrow, right to left") << QStringLiteral("combo arrow") << int(Qt::RightToLeft) << false;
    QTest::newRow("spin up, left to right") << QStringLiteral("spin up") << int(Qt::LeftToRight) << true;
    QTest::newRow("spin up, right to left") << QStringLiteral("spin up") << int(Qt::RightToLeft) << false;
    QTest::newRow("slider at maximum, left to right") << QStringLiteral("slider") << int(Qt::LeftToRight) << true;
    QTest::newRow("slider at maximum, right to left") << QStringLiteral("slider") << int(Qt::RightToLeft) << false;
    QTest::newRow("scroll bar at maximum, left to right")
        << QStringLiteral("scroll bar") << int(Qt::LeftToRight) << true;
    QTest::newRow("scroll bar at maximum, right to left")
        << QStringLiteral("scroll bar") << int(Qt::RightToLeft) << false;
}

void tst_GalleryWindow::subControlPoints()
{
    QFETCH(QString, part);
    QFETCH(int, direction);
    QFETCH(bool, inRightHalf);
    QWidget parent;
    // Set on the parent only; the widgets made below inherit the direction from it.
    parent.setLayoutDirection(Qt::LayoutDirection(direction));
    QPoint point;
    QWidget *widget = nullptr;
    if (part == QLatin1String("combo arrow")) {
        auto *combo = new OxelGUIToolkit::CComboBox(&parent);
        combo->addItem(QStringLiteral("Main stream"));
        combo->resize(200, 32);
        // The widget is never shown, and polishing normally waits for that. The style has to be in
        // place before it is asked where a sub-control lies.
        combo->ensurePolished();
        point = SubControls::comboBoxArrow(combo);
        widget = combo;
    } else if (part == QLatin1String("spin up")) {
        auto *spin = new OxelGUIToolkit::CSpinBox(&parent);
        spin->resize(120, 32);
        spin->ensurePolished();
        point = SubControls::spinBoxButton(spin, QStyle::SC_SpinBoxUp);
        // The horizontal check cannot tell the two buttons apart, as they share a side; the upper
        // half can.
        QVERIFY(point.y() < spin->height() / 2);
        widget = spin;
    } else if (part == QLatin1String("slider")) {
        auto *slider = new OxelGUIToolkit::CSlider(Qt::Horizontal, &parent);
        // The range comes first because setValue limits the value to the current range, which by
        // default ends at 99.
        slider->setRange(0, 100);
        slider->setValue(100);
        slider->resize(200, 24);
        slider->ensurePolished();
        point = SubControls::sliderHandle(slider);
        widget = slider;
    } else {
        auto *bar = new OxelGUIToolkit::CComplexHorScrollBar(&parent);
        bar->setRange(0, 100);
        // The page step sets the length of the handle against the range. A short handle has its
        // centre clearly in one half when it is at the end.
        bar->setPageStep(10);
        bar->setValue(100);
        bar->resize(240, 16);
        bar->ensurePolished();
        point = SubControls::scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
        widget = bar;
    }
    // A point outside the widget could still be on the expected side, so this is checked as well.
    // For a width of 200, the right half begins above x = 100.
    QVERIFY(widget->rect().contains(point));
    QCOMPARE(point.x() > widget->width() / 2, inRightHalf);
}

void tst_GalleryWindow::flowLayoutWrapsAndMirrors_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("left to right") << int(Qt::LeftToRight);
    QTest::newRow("right to left") << int(Qt::RightToLeft);
}

void tst_GalleryWindow::flowLayoutWrapsAndMirrors()
{
    QFETCH(int, direction);
    QWidget parent;
    parent.setLayoutDirection(Qt::LayoutDirection(direction));
    auto *flow = new FlowLayout(&parent, 10);
    QList<QWidget *> items;
    for (int i = 0; i < 3; ++i) {
        auto *item = new QWidget(&parent);
        // Three different heights make the row heights visible: a row is as tall as its tallest
        // item, so the first row of two is 30 and not 20.
        item->setFixedSize(100, 20 + 10 * i);
        flow->addWidget(item);
        items << item;
    }
    // Two items fit in 215 px (100 + 10 + 100), the third wraps.
    QCOMPARE(flow->heightForWidth(215), 30 + 10 + 40);
    // All three items need 100 + 10 + 100 + 10 + 100 = 320 px, so at 400 px there is one row, as
    // tall as the last item.
    QCOMPARE(flow->heightForWidth(400), 40);
    // The geometry is set directly, so the items are placed without showing the parent.
    flow->setGeometry(QRect(0, 0, 215, flow->heightForWidth(215)));

    const bool rtl = direction == Qt::RightToLeft;
    // Mirrored, a row starts at the right edge: 215 - 100 = 115, then 115 - 10 - 100 = 5. The
    // third item begins a new row at y = 30 + 10 = 40, at the starting edge again.
    QCOMPARE(items.at(0)->geometry(), rtl ? QRect(115, 0, 100, 20) : QRect(0, 0, 100, 20));
    QCOMPARE(items.at(1)->geometry(), rtl ? QRect(5, 0, 100, 30) : QRect(110, 0, 100, 30));
    QCOMPARE(items.at(2)->geometry(), rtl ? QRect(115, 40, 100, 40) : QRect(0, 40, 100, 40));
}

void tst_GalleryWindow::menuBarShowsEveryMenu_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// The live menu bar is wide enough for all its menus in either direction:
// none goes into the extension.
void tst_GalleryWindow::menuBarShowsEveryMenu()
{
    QFETCH(Qt::LayoutDirection, direction);
    const WidgetEntry *entry = findWidgetEntry(QStringLiteral("CMenuBar"));
    QVERIFY(entry);
    QWidget parent;
    parent.setLayoutDirection(direction);
    QString error;
    QWidget *widget = StateStage::createLive(*entry, widgetStates(*entry).first(), &parent, &error);
    QVERIFY2(widget, qPrintable(error));
    auto *bar = qobject_cast<QMenuBar *>(widget);
    QVERIFY(bar);
    // No layout manages the bar, so it gets its wanted width by hand, and at least its minimum.
    // The parent is then made 10 px larger, so that it does not cut the bar off.
    bar->resize(bar->sizeHint().expandedTo(bar->minimumSize()));
    parent.resize(bar->size() + QSize(10, 10));
    parent.show();
    // The places of the items are read only once the window is on screen and the bar has been laid
    // out at its final size.
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Keeps the loop from passing on a bar that has few menus or none.
    QVERIFY(bar->actions().size() >= 4);
    for (QAction *action : bar->actions()) {
        const QRect item = bar->actionGeometry(action);
        // QRect::contains is false for a null rectangle, so an action without a place fails too.
        QVERIFY2(bar->rect().contains(item), qPrintable(action->text()));
    }
}

void tst_GalleryWindow::skinSwitchRebuildsPages()
{
    GalleryWindow window(m_session);
    window.show();
    auto *skinSwitch = window.findChild<QAction *>(QStringLiteral("skinSwitch"));
    QVERIFY(skinSwitch && skinSwitch->isEnabled() && skinSwitch->isChecked());

    // The QPointer turns null when the page is deleted, which is how the test sees that the old
    // page is really gone.
    QPointer<QWidget> skinned = window.page(QStringLiteral("Buttons"));
    QVERIFY(skinned);
    QVERIFY(containsColour(skinned->grab().toImage(), kAccentHover)); // the hover snapshot

    // Triggering a checkable action toggles it, so this takes the skin off through the same path
    // as a user's click.
    skinSwitch->trigger();
    QVERIFY(!m_session->isApplied());
    // No event loop runs here, so deletions put off with deleteLater would stay pending. Sending
    // them now lets the check below see the result.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(!skinned, "the page with the old snapshots is still there");
    // The page has to be asked for again, since the earlier pointer belonged to the deleted one.
    QWidget *plain = window.page(QStringLiteral("Buttons"));
    QVERIFY(plain);
    const QImage plainImage = plain->grab().toImage();
    QVERIFY(!containsColour(plainImage, kAccent));
    QVERIFY(!containsColour(plainImage, kAccentHover));

    // Switching back tests the other direction and also leaves the shared session applied for the
    // functions that follow.
    skinSwitch->trigger();
    QVERIFY(m_session->isApplied());
    QVERIFY(containsColour(window.page(QStringLiteral("Buttons"))->grab().toImage(), kAccentHover));
}

void tst_GalleryWindow::imagesPageShowsEveryImage()
{
    GalleryWindow window(m_session);
    QWidget *page = window.page(QStringLiteral("Images"));
    QVERIFY(page);

    QSet<QString> images;
    QDirIterator it(QStringLiteral(":/OxelGUIToolkit"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The format is found from the content of the file, and files that are no images give an
        // empty one and are left out.
        if (!QImageReader::imageFormat(path).isEmpty())
            images.insert(path);
    }
    // With no images found, two empty sets would compare equal and the test would prove nothing.
    QVERIFY(!images.isEmpty());

    QSet<QString> shown;
    for (const QLabel *label : page->findChildren<QLabel *>()) {
        // Each thumbnail is a picture without text, its path as tool tip.
        if (label->text().isEmpty() && label->toolTip().startsWith(QLatin1String(":/")))
            shown.insert(label->toolTip());
        QVERIFY2(!label->text().contains(QLatin1String("cannot be read")), qPrintable(label->text()));
    }
    // Equal sets mean that no image is missing and no thumbnail points elsewhere. An image shown
    // twice is not noticed.
    QCOMPARE(shown, images);
}

void tst_GalleryWindow::imagesPageZooms_data()
{
    QTest::addColumn<int>("zoom");
    for (int zoom : kImageZooms)
        QTest::addRow("%dx", zoom) << zoom;
}

void tst_GalleryWindow::imagesPageZooms()
{
    // Every picture enlarged pixel for pixel: an opaque pixel of the image
    // is a square of zoom x zoom of its colour; images too large for the
    // zoom are shown at the largest that keeps them within 1024 pixels.
    QFETCH(int, zoom);
    GalleryWindow window(m_session);
    QWidget *page = window.page(QStringLiteral("Images"));
    QVERIFY(page);
    // The buttons are found by object name, the zoom being the last part: zoom 2 looks for
    // galleryZoom2.
    auto *button = page->findChild<QAbstractButton *>(QStringLiteral("galleryZoom%1").arg(zoom));
    QVERIFY(button);
    button->click();

    int checked = 0;
    for (const QLabel *label : page->findChildren<QLabel *>()) {
        if (!label->text().isEmpty() || !label->toolTip().startsWith(QLatin1String(":/")) || !label->pixmap())
            continue;
        // The original is read again from the path in the tool tip. Both pictures are converted to
        // ARGB32 so that their pixel values can be compared directly.
        const QImage image = QImageReader(label->toolTip()).read().convertToFormat(QImage::Format_ARGB32);
        int shownZoom = zoom;
        // Halves the zoom until the longer side fits: 200 px at zoom 8 would be 1600, at 4 it is
        // 800 and stays. An image already above 1024 px is expected at its own size.
        while (shownZoom > 1 && qMax(image.width(), image.height()) * shownZoom > 1024)
            shownZoom /= 2;
        const QImage shown = label->pixmap()->toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), image.size() * shownZoom);
        // The first opaque pixel, on the diagonal, where there is one.
        for (int i = 0; i < qMin(image.width(), image.height()); ++i) {
            const QRgb pixel = image.pixel(i, i);
            // Only opaque pixels are compared, as translucent colours can be rounded on the way
            // through a pixmap. An image with none on its diagonal has just its size checked.
            if (qAlpha(pixel) != 255)
                continue;
            // Pixel (3, 3) at zoom 4 must fill columns and rows 12 to 15; smooth scaling would
            // blend the edges of that square.
            for (int dy = 0; dy < shownZoom; ++dy) {
                for (int dx = 0; dx < shownZoom; ++dx)
                    QCOMPARE(shown.pixel(i * shownZoom + dx, i * shownZoom + dy), pixel);
            }
            ++checked;
            break;
        }
    }
    // Guards against a pass without work, for example if the label filter above matched nothing.
    QVERIFY2(checked > 100, qPrintable(QString::number(checked)));
}

void tst_GalleryWindow::aboutPageDescribesTheSkin()
{
    GalleryWindow window(m_session);
    QWidget *page = window.page(QStringLiteral("About"));
    QVERIFY(page);
    const QString text = labelTexts(page);
    const clientframework::LoadedSkinInfo &info = m_session->host().loader().info();
    // Every text contains the empty string, so an empty path would make the next check
    // meaningless.
    QVERIFY(!info.candidate.filePath.isEmpty());
    QVERIFY(text.contains(QDir::toNativeSeparators(info.candidate.filePath)));
    // The page has to join the keys with the same separator, as the list is searched for as one
    // piece.
    QVERIFY(text.contains(info.keys.join(QStringLiteral(", "))));
    for (const QString &root : info.resourceRoots)
        QVERIFY2(text.contains(root), qPrintable(root));
    for (const QString &sheet : m_session->host().styleSheets().order())
        QVERIFY2(text.contains(sheet), qPrintable(sheet));
}

void tst_GalleryWindow::missingSkinKeepsTheGalleryUsable()
{
    const QString tree = QDir::temp().filePath(QStringLiteral("no-such-plugin-tree"));
    // The test depends on the directory being absent, so this is checked and not assumed.
    QVERIFY(!QFileInfo::exists(tree));
    SkinSession missing(tree);
    // A failed load must leave an error naming the tree, because the window below repeats that
    // text to the user.
    QVERIFY(!missing.load());
    QVERIFY2(missing.lastError().contains(QDir::toNativeSeparators(tree)), qPrintable(missing.lastError()));

    // Declared after its session, so the window is destroyed first and never outlives the session
    // it was given.
    GalleryWindow window(&missing);
    window.show();
    auto *status = window.findChild<QLabel *>(QStringLiteral("skinStatus"));
    QVERIFY(status);
    QVERIFY2(status->text().contains(missing.lastError()), qPrintable(status->text()));
    auto *skinSwitch = window.findChild<QAction *>(QStringLiteral("skinSwitch"));
    // The switch stays in place but disabled, as there is no skin it could apply.
    QVERIFY(skinSwitch && !skinSwitch->isEnabled());

    // The widgets are still shown, and the about page says why there is no skin.
    QWidget *buttons = window.page(QStringLiteral("Buttons"));
    // The page must hold real buttons, not just exist.
    QVERIFY(buttons);
    QVERIFY(!buttons->findChildren<OxelGUIToolkit::CCommandButton *>().isEmpty());
    QVERIFY(labelTexts(window.page(QStringLiteral("About"))).contains(missing.lastError()));
}

// Creates the application object, without which no widget could be made, and then runs the slots
// of the class.
QTEST_MAIN(tst_GalleryWindow)
#include "tst_gallerywindow.moc"

// What selectors on dynamic properties and object names see when the
// stand-ins change state, and that widgets painting themselves from
// style sheet properties paint with the values they are given.

#include "imageprobes.h"

#include <OxelGUIToolkit/toolkit.h>

#include <QtTest>
#include <QtWidgets>

#include <functional>

using namespace OxelGUIToolkit;

// QTest identifies a column's type by its metatype, so each std::function signature used in
// addColumn and QFETCH has to be declared, at global scope and ahead of its first use. A new
// signature needs a line of its own.
Q_DECLARE_METATYPE(std::function<QWidget *(QWidget *)>)
Q_DECLARE_METATYPE(std::function<void(QWidget *)>)
Q_DECLARE_METATYPE(std::function<QRect(QWidget *)>)

namespace {

// The colours are unlikely to occur in a default palette, so finding one means that a rule or
// property put it there. In the sheets they appear through name(), which gives "#010203" for this
// one.
const QColor kBase(0x01, 0x02, 0x03);
const QColor kMarked(0xfe, 0x10, 0x20);
// Used by the painting tests only, which first check that the widget does not show it yet.
const QColor kProbe(0x12, 0xc4, 0x56);

// The style sheet engine writes a `color` rule into the widget's palette while polishing, so the
// result can be read here without rendering anything.
QColor textColour(QWidget *widget)
{
    return widget->palette().color(widget->foregroundRole());
}

// A single colour stays the same however a widget tiles or scales the pixmap, so the tests need
// not know how it is laid out.
QPixmap solid(const QColor &colour, const QSize &size = QSize(16, 16))
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// The colour that covers most of an area of a widget's rendering.
QColor dominantColour(QWidget *widget, const QRect &area)
{
    // grab() renders the widget on the spot, so a repaint that is still pending need not be waited
    // for. The area is in the widget's own coordinates.
    return imageprobes::dominantColour(widget->grab().toImage(), area);
}

QRgb iconColour(const QIcon &icon)
{
    // Samples one pixel near the middle. QIcon does not scale small pixmaps up, so the icons
    // compared need to be at least 9 pixels each way; those from solid() are 16.
    return icon.pixmap(16, 16).toImage().pixel(8, 8);
}

// Lets a data row name a widget type and create it later, inside the test. The parent passed in
// owns the widget, so no test deletes it.
template <typename T> std::function<QWidget *(QWidget *)> make()
{
    return [](QWidget *parent) { return new T(parent); };
}

// Adapts a typed action to the common column type. The cast is unchecked, so a row must use the
// same T here as in make(). T has to be written out because it cannot be deduced from a lambda.
template <typename T> std::function<void(QWidget *)> act(std::function<void(T *)> action)
{
    return [action](QWidget *widget) { action(static_cast<T *>(widget)); };
}

} // namespace

// QTest runs each slot ending in _data first, to fill the table for the slot of the same name,
// which then runs once per row. Every run builds its own widgets, so no state passes from one row
// to the next.
class tst_StyleProperties : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statusSelectorsFollowSetters_data();
    void statusSelectorsFollowSetters();
    void validatorSetsStatus();
    void renamedStatesRepolish_data();
    void renamedStatesRepolish();
    void simplifiedChartTakesItsVariantRules();
    void paintsWithProperties_data();
    void paintsWithProperties();
    void volumeIconsFollowMute();
};

// In each row the widget must start out not matching the selector, match it after `mark`, and stop
// matching after `unmark`. The test checks the colour at all three points.
void tst_StyleProperties::statusSelectorsFollowSetters_data()
{
    QTest::addColumn<std::function<QWidget *(QWidget *)>>("create");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<std::function<void(QWidget *)>>("mark");
    QTest::addColumn<std::function<void(QWidget *)>>("unmark");

    // Builds a type and attribute selector, for instance
    // OxelGUIToolkit--CSpinBox[LineEditStatus="2"]. Style sheets write the namespace separator ::
    // as two dashes.
    const auto status = [](const char *type, const char *property, const char *value) {
        return QStringLiteral("OxelGUIToolkit--%1[%2=\"%3\"]")
            .arg(QLatin1String(type), QLatin1String(property), QLatin1String(value));
    };
    QTest::newRow("CStatusLineEdit invalid")
        << make<CStatusLineEdit>() << status("CStatusLineEdit", "LineEditStatus", "2")
        << act<CStatusLineEdit>([](CStatusLineEdit *w) { w->setStatus(ValidationStatus::Invalid); })
        << act<CStatusLineEdit>([](CStatusLineEdit *w) { w->setStatus(ValidationStatus::None); });
    // Unmarking goes to another status instead of None, so the rule must also let go when the
    // property changes from one value to another, not just when it is cleared.
    QTest::newRow("CStatusLineEdit valid")
        << make<CStatusLineEdit>() << status("CStatusLineEdit", "LineEditStatus", "1")
        << act<CStatusLineEdit>([](CStatusLineEdit *w) { w->setStatus(ValidationStatus::Valid); })
        << act<CStatusLineEdit>([](CStatusLineEdit *w) { w->setStatus(ValidationStatus::Invalid); });
    QTest::newRow("ValidateStatusEdit")
        << make<ValidateStatusEdit>() << status("ValidateStatusEdit", "LineEditStatus", "2")
        << act<ValidateStatusEdit>([](ValidateStatusEdit *w) { w->setStatus(ValidationStatus::Invalid); })
        << act<ValidateStatusEdit>([](ValidateStatusEdit *w) { w->setStatus(ValidationStatus::Valid); });
    QTest::newRow("CSpinBox") << make<CSpinBox>() << status("CSpinBox", "LineEditStatus", "2")
                              << act<CSpinBox>([](CSpinBox *w) { w->setStatus(ValidationStatus::Invalid); })
                              << act<CSpinBox>([](CSpinBox *w) { w->setStatus(ValidationStatus::None); });
    QTest::newRow("C3TimeEdit") << make<C3TimeEdit>() << status("C3TimeEdit", "LineEditStatus", "1")
                                << act<C3TimeEdit>([](C3TimeEdit *w) { w->setStatus(ValidationStatus::Valid); })
                                << act<C3TimeEdit>([](C3TimeEdit *w) { w->setStatus(ValidationStatus::None); });
    // This widget publishes its status under a property name of its own, with the same value for
    // Invalid as the line edits.
    QTest::newRow("CStatusPathComboBox")
        << make<CStatusPathComboBox>() << status("CStatusPathComboBox", "PathComboBoxStatus", "2")
        << act<CStatusPathComboBox>([](CStatusPathComboBox *w) { w->setStatus(ValidationStatus::Invalid); })
        << act<CStatusPathComboBox>([](CStatusPathComboBox *w) { w->setStatus(ValidationStatus::None); });
    // A selector compares the property as text, and a bool reads as "true" there.
    QTest::newRow("CHeaderView checkable") << make<CHeaderView>() << status("CHeaderView", "m_bCheckable", "true")
                                           << act<CHeaderView>([](CHeaderView *w) { w->setCheckable(true); })
                                           << act<CHeaderView>([](CHeaderView *w) { w->setCheckable(false); });
    // Calls the helper directly on a widget instead of going through a setter. Unmarking passes an
    // invalid QVariant, which for QObject::setProperty means removing a dynamic property.
    QTest::newRow("any widget through the helper")
        << make<CLineEdit>() << status("CLineEdit", "LineEditStatus", "2")
        << std::function<void(QWidget *)>(
               [](QWidget *w) { setStyleProperty(w, DynamicProperty::LineEditStatus, QStringLiteral("2")); })
        << std::function<void(QWidget *)>(
               [](QWidget *w) { setStyleProperty(w, DynamicProperty::LineEditStatus, QVariant()); });
}

void tst_StyleProperties::statusSelectorsFollowSetters()
{
    // The engine reads property selectors while polishing only; a setter
    // that did not polish again would leave the old look.
    QFETCH(std::function<QWidget *(QWidget *)>, create);
    QFETCH(QString, selector);
    QFETCH(std::function<void(QWidget *)>, mark);
    QFETCH(std::function<void(QWidget *)>, unmark);

    QWidget window;
    QWidget *widget = create(&window);
    // Cuts the selector at the bracket: OxelGUIToolkit--CSpinBox[LineEditStatus="2"] leaves
    // OxelGUIToolkit--CSpinBox. The plain type rule then covers the same widget at all times, and
    // the attribute rule beats it by specificity whenever it matches.
    const QString type = selector.section(QLatin1Char('['), 0, 0);
    window.setStyleSheet(
        QStringLiteral("%1 { color: %2; } %3 { color: %4; }").arg(type, kBase.name(), selector, kMarked.name()));
    // Showing the window polishes the widget while it is unmarked. From here on its colour can
    // only change if something polishes it again.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Proves that the sheet reaches the widget at all and that the attribute rule does not match
    // yet; without this the next comparison would say little.
    QCOMPARE(textColour(widget), kBase);
    // No events are processed between the call and the comparison, so the setter has to polish at
    // once and may not put it off to the event loop.
    mark(widget);
    QCOMPARE(textColour(widget), kMarked);
    unmark(widget);
    QCOMPARE(textColour(widget), kBase);
}

void tst_StyleProperties::validatorSetsStatus()
{
    ValidateStatusEdit edit;
    // The edit owns the validator through the parent argument, so it goes away with the edit at
    // the end of the test.
    edit.setValidator(new QIntValidator(1, 65535, &edit));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // 80 lies within 1 to 65535, so typing alone, with no call to setStatus(), must give Valid.
    QTest::keyClicks(&edit, QStringLiteral("80"));
    QCOMPARE(edit.status(), ValidationStatus::Valid);
    // Together with the first two keys this spells 800000, which is above the top of the range.
    QTest::keyClicks(&edit, QStringLiteral("0000"));
    QCOMPARE(edit.status(), ValidationStatus::Invalid);
    // The status has to reach the dynamic property too, as the text that the selectors compare
    // with.
    QCOMPARE(edit.property(DynamicProperty::LineEditStatus).toString(), QStringLiteral("2"));
    // Emptying the field is a case of its own: the status goes back to None and does not count as
    // Invalid.
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.status(), ValidationStatus::None);
    // None is expressed by the property being absent, not by a value for it; property() returns an
    // invalid QVariant for a name that is not set.
    QVERIFY(!edit.property(DynamicProperty::LineEditStatus).isValid());
}

// `chosen` and `other` are functions and not widgets because the object names move when `choose`
// runs, so the lookup has to happen afterwards.
void tst_StyleProperties::renamedStatesRepolish_data()
{
    QTest::addColumn<std::function<QWidget *(QWidget *)>>("create");
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::function<void(QWidget *)>>("choose");
    QTest::addColumn<std::function<QWidget *(QWidget *)>>("chosen");
    QTest::addColumn<std::function<QWidget *(QWidget *)>>("other");

    // Finds the widget at `index`, counted from 0, among all descendants with the given name. The
    // lambda keeps only the pointer to the name, so it must be a string that outlives the rows,
    // such as a literal.
    const auto child = [](const char *name, int index) {
        return std::function<QWidget *(QWidget *)>([name, index](QWidget *root) {
            QList<QWidget *> matches;
            for (QWidget *w : root->findChildren<QWidget *>()) {
                if (w->objectName() == QLatin1String(name))
                    matches.append(w);
            }
            // value() gives a null pointer when there are too few matches, where at() would
            // assert; the test checks for null.
            return matches.value(index);
        });
    };
    // For widgets that change their own name instead of a child's.
    const auto self = std::function<QWidget *(QWidget *)>([](QWidget *w) { return w; });

    // Selected days, types and options are told apart by object name.
    QTest::newRow("ScheduleFrame day") << make<ScheduleFrame>() << QStringLiteral("SelectedDayBtn")
                                       << act<ScheduleFrame>([](ScheduleFrame *w) { w->setSelectedDay(3); })
                                       << child("SelectedDayBtn", 0) << child("DayBtn", 0);
    // The button is looked up by its name, so the row does not depend on how day numbers map to
    // buttons.
    QTest::newRow("ScheduleDayPlanFrame day")
        << make<ScheduleDayPlanFrame>() << QStringLiteral("SelectedDayBtn")
        << act<ScheduleDayPlanFrame>([](ScheduleDayPlanFrame *w) { w->setSelectedDay(6); })
        << child("SelectedDayBtn", 0) << child("DayBtn", 0);
    // The type is passed as translated text; with no translator installed, tr() returns "Alarm"
    // itself.
    QTest::newRow("ScheduleWidget type") << make<ScheduleWidget>() << QStringLiteral("CurSelectedBtn")
                                         << act<ScheduleWidget>(
                                                [](ScheduleWidget *w) { w->setCurrentType(QObject::tr("Alarm")); })
                                         << child("CurSelectedBtn", 0) << child("TypeBtn", 0);
    // A single widget is renamed here and has no unselected sibling, so `other` returns null and
    // the test skips that comparison.
    QTest::newRow("CRadioEditComb") << make<CRadioEditComb>() << QStringLiteral("SelectRadioEditComb")
                                    << act<CRadioEditComb>([](CRadioEditComb *w) { w->setSelected(true); }) << self
                                    << std::function<QWidget *(QWidget *)>([](QWidget *) { return nullptr; });
}

void tst_StyleProperties::renamedStatesRepolish()
{
    QFETCH(std::function<QWidget *(QWidget *)>, create);
    QFETCH(QString, name);
    QFETCH(std::function<void(QWidget *)>, choose);
    QFETCH(std::function<QWidget *(QWidget *)>, chosen);
    QFETCH(std::function<QWidget *(QWidget *)>, other);

    QWidget window;
    QWidget *widget = create(&window);
    // The QWidget rule matches every subclass as well and gives all widgets the base colour. The
    // rule with the object name is more specific and wins on the widget that carries it.
    window.setStyleSheet(
        QStringLiteral("QWidget { color: %1; } QWidget#%2 { color: %3; }").arg(kBase.name(), name, kMarked.name()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Runs after the first polish, since a new object name alone does not make the engine look at
    // the rules again.
    choose(widget);
    QWidget *marked = chosen(widget);
    QVERIFY(marked);
    // Rows that search by name fulfil this by construction; for `self` it is the actual check that
    // the widget took the new name.
    QCOMPARE(marked->objectName(), name);
    QCOMPARE(textColour(marked), kMarked);
    if (QWidget *plain = other(widget))
        QCOMPARE(textColour(plain), kBase);
    // Only the chosen one carries the name.
    int named = 0;
    // The lookup stops at one match, so a formerly selected button that kept the name would go
    // unnoticed without this count. The widget under test is a child of the window and is counted
    // too.
    for (QWidget *w : window.findChildren<QWidget *>())
        named += w->objectName() == name ? 1 : 0;
    QCOMPARE(named, 1);
}

void tst_StyleProperties::simplifiedChartTakesItsVariantRules()
{
    // The variant is chosen by the view's object name, and its buttons by
    // that name as their context: both must be polished again.
    QWidget window;
    auto *chart = new CMultiChartView(&window);
    // qproperty- values are written to the widget during polishing, not looked up when painting,
    // so a renamed view would keep its black grid line. The last rule depends on the name of an
    // ancestor: the button has to be polished again although its own name stays the same.
    window.setStyleSheet(
        QStringLiteral("OxelGUIToolkit--CMultiChartView#MultiChartView { qproperty-m_colorGridLine: #000000; }"
                       "OxelGUIToolkit--CMultiChartView#SimplifyMultiChartView { qproperty-m_colorGridLine: #ffffff; }"
                       "OxelGUIToolkit--CMultiChartView#SimplifyMultiChartView OxelGUIToolkit--CToolButton#ZoomInBtn"
                       " { qproperty-autoRepeat: true; }"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *zoomIn = chart->findChild<CToolButton *>(QStringLiteral("ZoomInBtn"));
    QVERIFY(zoomIn);
    QCOMPARE(chart->gridLine(), QColor(Qt::black));
    // autoRepeat is off by default and only the last rule of the sheet sets it, so it serves as a
    // marker for that rule having been applied.
    QVERIFY(!zoomIn->autoRepeat());
    chart->setSimplified(true);
    QVERIFY(chart->isSimplified());
    QCOMPARE(chart->gridLine(), QColor(Qt::white));
    QVERIFY(zoomIn->autoRepeat());
}

// `area` is a function because the rectangles come from the live widget; the test calls it once
// the window is exposed.
void tst_StyleProperties::paintsWithProperties_data()
{
    QTest::addColumn<std::function<QWidget *(QWidget *)>>("create");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<std::function<QRect(QWidget *)>>("area");

    // Two tabs give one selected and one idle tab to probe, and the fixed width leaves bare strip
    // to the right of them.
    const auto tabView = [](QWidget *parent) -> QWidget * {
        auto *view = new CTabView(parent);
        view->addTab(QStringLiteral("Live view"));
        view->addTab(QStringLiteral("Playback"));
        view->setFixedSize(600, 36);
        return view;
    };
    // Trims 2 pixels off the edges and 60 off the right end. Text inside the area does no harm as
    // long as the tab's fill covers more pixels than any other colour.
    const auto inTab = [](int index) {
        return std::function<QRect(QWidget *)>(
            [index](QWidget *w) { return static_cast<CTabView *>(w)->tabRect(index).adjusted(2, 2, -60, -2); });
    };
    // Covers x 400 to 519 and y 4 to 31, which lies wholly inside the 600 by 36 view. It relies on
    // both tabs ending before x 400.
    QTest::newRow("tab strip background")
        << std::function<QWidget *(QWidget *)>(tabView) << QByteArray("m_pmBackground") << QVariant(solid(kProbe))
        << std::function<QRect(QWidget *)>([](QWidget *w) { return QRect(400, 4, 120, 28).intersected(w->rect()); });
    QTest::newRow("selected tab") << std::function<QWidget *(QWidget *)>(tabView) << QByteArray("m_pmSel")
                                  << QVariant(solid(kProbe)) << inTab(0);
    QTest::newRow("idle tab") << std::function<QWidget *(QWidget *)>(tabView) << QByteArray("m_pmUnSel")
                              << QVariant(solid(kProbe)) << inTab(1);
    QTest::newRow("idle arrow item") << std::function<QWidget *(QWidget *)>(tabView) << QByteArray("m_pmUnSelArrowItem")
                                     << QVariant(solid(kProbe)) << std::function<QRect(QWidget *)>([](QWidget *w) {
                                            return static_cast<CTabView *>(w)->arrowRect().adjusted(2, 2, -2, -2);
                                        });
    QTest::newRow("close cross") << std::function<QWidget *(QWidget *)>(tabView) << QByteArray("m_pmClose")
                                 << QVariant(solid(kProbe)) << std::function<QRect(QWidget *)>([](QWidget *w) {
                                        // The inset takes 4 pixels off each dimension, so a
                                        // rectangle of 4 pixels or less would become empty and
                                        // fail the isEmpty() check in the test.
                                        return static_cast<CTabView *>(w)->closeRect(1).adjusted(2, 2, -2, -2);
                                    });

    const auto chart = [](QWidget *parent) -> QWidget * {
        auto *view = new CMultiChartView(parent);
        view->setChannels({QStringLiteral("Camera 01")});
        view->setFixedSize(640, 160);
        return view;
    };
    const auto chartArea = [](QRect (CMultiChartView::*area)() const) {
        return std::function<QRect(QWidget *)>(
            [area](QWidget *w) { return (static_cast<CMultiChartView *>(w)->*area)().adjusted(0, 30, 0, 0); });
    };
    QTest::newRow("chart top band") << std::function<QWidget *(QWidget *)>(chart) << QByteArray("m_colorTopBackground")
                                    << QVariant(kProbe) << std::function<QRect(QWidget *)>([](QWidget *w) {
                                           // The cuts at both ends keep to the middle of the band;
                                           // were it the full 640 pixels wide, 350 would remain.
                                           return static_cast<CMultiChartView *>(w)->topRect().adjusted(130, 0, -160,
                                                                                                        0);
                                       });
    QTest::newRow("left chart") << std::function<QWidget *(QWidget *)>(chart)
                                << QByteArray("m_colorLeftChartBackground") << QVariant(kProbe)
                                << chartArea(&CMultiChartView::leftChartRect);
    QTest::newRow("right chart") << std::function<QWidget *(QWidget *)>(chart)
                                 << QByteArray("m_colorRightChartBackground") << QVariant(kProbe)
                                 << chartArea(&CMultiChartView::rightChartRect);
    QTest::newRow("chart grid line") << std::function<QWidget *(QWidget *)>(chart) << QByteArray("m_colorGridLine")
                                     << QVariant(kProbe) << std::function<QRect(QWidget *)>([](QWidget *w) {
                                            const QRect right = static_cast<CMultiChartView *>(w)->rightChartRect();
                                            // Just one pixel high, as neighbouring rows of
                                            // background would outnumber the line. The offset of
                                            // 24 has to follow the chart's own grid if that
                                            // changes.
                                            return QRect(right.left(), right.top() + 24, right.width(), 1);
                                        });

    QTest::newRow("single chart groove") << std::function<QWidget *(QWidget *)>([](QWidget *parent) -> QWidget * {
        auto *view = new CSingleChartView(parent);
        view->setFixedSize(640, 56);
        return view;
    }) << QByteArray("m_pixGroove") << QVariant(solid(kProbe))
                                         << std::function<QRect(QWidget *)>([](QWidget *w) {
                                                return static_cast<CSingleChartView *>(w)->grooveRect();
                                            });
    QTest::newRow("single chart tag") << std::function<QWidget *(QWidget *)>([](QWidget *parent) -> QWidget * {
        auto *view = new CSingleChartView(parent);
        view->setFixedSize(640, 56);
        // Taking the time from the view, not from the clock, ties the tag to the position that the
        // view holds as current.
        view->setTags({view->currentTime()});
        return view;
    }) << QByteArray("m_pixTag") << QVariant(solid(kProbe, QSize(9, 9)))
                                      << std::function<QRect(QWidget *)>([](QWidget *w) {
                                             const QRect groove = static_cast<CSingleChartView *>(w)->grooveRect();
                                             // Three columns just right of the groove's centre, in
                                             // the 9 rows directly above it: a groove with its top
                                             // at 30 gives rows 21 to 29. This counts on the
                                             // current time lying at the centre.
                                             return QRect(groove.center().x() + 1, groove.top() - 9, 3, 9);
                                         });
    QTest::newRow("graphics view background")
        << std::function<QWidget *(QWidget *)>([](QWidget *parent) -> QWidget * {
               auto *view = new CGraphicsView(parent);
               // The view is the scene's parent and deletes it. The scene is 4 pixels smaller than
               // the view each way, and the probed area, 188 by 88, stays clear of the edges.
               view->setScene(new QGraphicsScene(0, 0, 200, 100, view));
               view->setFixedSize(204, 104);
               return view;
           })
        << QByteArray("m_pmBackground") << QVariant(solid(kProbe))
        << std::function<QRect(QWidget *)>([](QWidget *w) { return w->rect().adjusted(8, 8, -8, -8); });
}

void tst_StyleProperties::paintsWithProperties()
{
    QFETCH(std::function<QWidget *(QWidget *)>, create);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(std::function<QRect(QWidget *)>, area);

    QWidget parent;
    QWidget *widget = create(&parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Asked for only after exposure, when the widget has its final geometry.
    const QRect probe = area(widget);
    QVERIFY(!probe.isEmpty());
    // If the colour were there beforehand, the last comparison would pass without the property
    // having any effect.
    QVERIFY2(dominantColour(widget, probe) != kProbe, "the fixture already shows the probe colour");
    // setProperty() returns true only for a property declared with Q_PROPERTY. A misspelt name
    // would quietly create a dynamic property and return false.
    QVERIFY(widget->setProperty(property.constData(), value));
    // A declared property of another type could still accept the value by conversion; this makes
    // sure that the types agree.
    QCOMPARE(widget->property(property.constData()).userType(), value.userType());
    QCOMPARE(dominantColour(widget, probe), kProbe);
}

void tst_StyleProperties::volumeIconsFollowMute()
{
    // Both volume widgets show the sound-on icon, and the muted one when
    // muted, from whatever icons they were last given.
    const QIcon open(solid(QColor(0x10, 0xa0, 0x10)));
    const QIcon close(solid(QColor(0xa0, 0x10, 0x10)));

    // The widgets here are never shown, as the icon can be read from the button without painting.
    CVolumeWidget widget;
    widget.setProperty("m_iconOpen", QVariant::fromValue(open));
    widget.setProperty("m_iconClose", QVariant::fromValue(close));
    QCOMPARE(iconColour(widget.volumeButton()->icon()), iconColour(open));
    // click() acts synchronously, so the mute state and the icon can be checked right away.
    widget.volumeButton()->click();
    QVERIFY(widget.isMuted());
    QCOMPARE(iconColour(widget.volumeButton()->icon()), iconColour(close));

    CVolumeButton button;
    // Set in the opposite order to the widget above, so neither order may decide which icon shows;
    // only the mute state may.
    button.setProperty("m_iconClose", QVariant::fromValue(close));
    button.setProperty("m_iconOpen", QVariant::fromValue(open));
    QCOMPARE(iconColour(button.icon()), iconColour(open));
    button.click();
    QCOMPARE(iconColour(button.icon()), iconColour(close));
    const QIcon quiet(solid(QColor(0x20, 0x20, 0xa0)));
    // Replaces the icon while the button is already muted: the new one must appear without another
    // click.
    button.setProperty("m_iconClose", QVariant::fromValue(quiet));
    QCOMPARE(iconColour(button.icon()), iconColour(quiet));
}

// Supplies main() with a QApplication. The moc output is included after it because a Q_OBJECT
// class defined in a .cpp file needs its meta-object code in the same translation unit.
QTEST_MAIN(tst_StyleProperties)
#include "tst_styleproperties.moc"

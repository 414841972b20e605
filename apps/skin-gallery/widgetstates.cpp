/*
 * Builds the list of visual states in which a catalogue entry is shown. widgetStates() checks the
 * entry and looks its plan name up in a table; the plan function composes the states from small
 * builders such as hover(), down() and popup(). A state carries callbacks rather than results:
 * StateStage later runs them on a fresh widget, first the set-up, then the choice of a part, then
 * the point inside that part, and last the opening of a pop-up. Besides the states, the code
 * supplies display sizes, notes on the look of some classes, and extra entries for plain Qt
 * widgets.
 */
#include "widgetstates.h"

#include "subcontrols.h"

#include <OxelGUIToolkit/toolkit.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QToolTip>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollArea>
#include <QStyleOptionComboBox>
#include <QToolBox>
#include <QTreeView>
#include <QVBoxLayout>

using namespace OxelGUIToolkit;

namespace {

using Prepare = std::function<void(QWidget *)>;
using Part = std::function<QWidget *(QWidget *)>;
using Point = std::function<QPoint(QWidget *)>;
using States = QVector<WidgetState>;

// ---- Building blocks -------------------------------------------------------

WidgetState make(const QString &name, Interaction interaction, const QString &description,
                 const Prepare &prepare = Prepare(), const Part &part = Part(), const Point &point = Point())
{
    // The shared base of the builders. An empty prepare means no set-up, an empty part the widget
    // itself and an empty point the centre of the part; StateStage tests for all three. The other
    // fields (holdDown, partOnly, settleMs, openPopup) keep their defaults until a builder or plan
    // sets them.
    WidgetState state;
    state.name = name;
    state.interaction = interaction;
    state.description = description;
    state.prepare = prepare;
    state.part = part;
    state.point = point;
    return state;
}

WidgetState normal(const Prepare &prepare = Prepare(), const QString &name = QStringLiteral("normal"))
{
    // Without an interaction, and unless partOnly() is applied, StateStage::isLive() is true, so
    // the state can be shown by a live widget instead of a picture.
    return make(name, Interaction::None, QStringLiteral("At rest: no pointer, no focus."), prepare);
}

WidgetState plain(const QString &name, const Prepare &prepare, const QString &description)
{
    return make(name, Interaction::None, description, prepare);
}

WidgetState disabled(const Prepare &prepare = Prepare(), const QString &name = QStringLiteral("disabled"))
{
    // The set-up is captured by value because the callback runs long after this call has returned.
    return make(name, Interaction::None, QStringLiteral("setEnabled(false)."), [prepare](QWidget *w) {
        // Calling an empty std::function throws, so a missing set-up has to be skipped here.
        if (prepare)
            prepare(w);
        // Disabling comes last, so the set-up still works on an enabled widget.
        w->setEnabled(false);
    });
}

WidgetState hover(const QString &name = QStringLiteral("hover"), const Part &part = Part(),
                  const Point &point = Point(), const Prepare &prepare = Prepare())
{
    // The point is in the coordinates of the part, not of the whole widget. Both callbacks run
    // after the set-up, so they see the values and layout it made.
    return make(name, Interaction::Hover,
                QStringLiteral("Rendered with the pointer moved over it (real enter and move events)."), prepare, part,
                point);
}

WidgetState focus(const QString &name = QStringLiteral("focus"), const Part &part = Part(),
                  const Prepare &prepare = Prepare())
{
    // When the part takes no focus itself, StateStage gives focus to its first visible child that
    // accepts it by tab. The state fails with a message if focus does not arrive.
    return make(name, Interaction::Focus, QStringLiteral("Rendered with keyboard focus in an active window."), prepare,
                part);
}

// Held down with setDown(true): the pointer is elsewhere.
WidgetState down(const QString &name = QStringLiteral("pressed"), const Part &part = Part(),
                 const Prepare &prepare = Prepare())
{
    WidgetState state = make(name, Interaction::None, QStringLiteral("Held down with setDown(true)."), prepare, part);
    // Makes StateStage call setDown(true) on the part, which therefore has to be a
    // QAbstractButton; anything else is reported as an error. No mouse event is sent, so a held
    // button is not clicked.
    state.holdDown = true;
    return state;
}

// The mouse button held on a part, the pointer over it.
WidgetState press(const QString &name, const Part &part = Part(), const Point &point = Point(),
                  const Prepare &prepare = Prepare())
{
    // StateStage releases the mouse button over the same point after taking the picture, so the
    // widget does receive a full click. Whatever that click opens is closed again by the stage.
    return make(name, Interaction::Press,
                QStringLiteral("Rendered while the mouse button is held on it, the pointer over it."), prepare, part,
                point);
}

WidgetState popup(const QString &name, const std::function<OpenedPopup(QWidget *)> &open,
                  const Prepare &prepare = Prepare(), const Part &hoverPart = Part(), const Point &hoverPoint = Point())
{
    // The pointer is moved first, and only when a hover part is given; the opening function runs
    // after that. It may therefore return a pop-up that the hovering itself brought up, as the
    // side menu's plan does.
    WidgetState state = make(name, Interaction::Popup,
                             QStringLiteral("Rendered with its pop-up open; the pop-up is drawn where it opens."),
                             prepare, hoverPart, hoverPoint);
    state.openPopup = open;
    return state;
}

WidgetState partOnly(WidgetState state)
{
    // The picture then shows the part alone instead of the whole widget. It also makes the state a
    // snapshot even without an interaction, because StateStage::isLive() refuses it. The state is
    // taken by value, so this can wrap any builder's result.
    state.partOnly = true;
    return state;
}

// ---- Parts and points ------------------------------------------------------

Part named(const char *objectName)
{
    const QString name = QLatin1String(objectName);
    // Searches all descendants. A missing child gives null, which StateStage reports as a state
    // without a part instead of drawing something else.
    return [name](QWidget *w) { return w->findChild<QWidget *>(name); };
}

template <typename T> Part nth(int index = 0)
{
    // Matches T and its subclasses in the order findChildren() returns them, so the index depends
    // on the order in which the children were created. value() gives null past the end, which is
    // reported like a missing name.
    return [index](QWidget *w) -> QWidget * { return w->findChildren<T *>().value(index); };
}

Part viewportOf(const Part &view = Part())
{
    // Item views receive the mouse on their viewport, and visualRect() uses its coordinates, so
    // the viewport has to be the part whenever item() supplies the point. An empty view means the
    // widget itself is the view; a missing or unsuitable one gives null.
    return [view](QWidget *w) -> QWidget * {
        auto *area = qobject_cast<QAbstractScrollArea *>(view ? view(w) : w);
        return area ? area->viewport() : nullptr;
    };
}

QAbstractItemView *viewOfViewport(QWidget *viewport)
{
    // The way back from viewportOf(): a scroll area is the parent of its viewport.
    return viewport ? qobject_cast<QAbstractItemView *>(viewport->parentWidget()) : nullptr;
}

// The centre of an item of the view whose viewport is the part.
Point item(int row, int column = 0, int parentRow = -1)
{
    return [row, column, parentRow](QWidget *viewport) {
        QAbstractItemView *view = viewOfViewport(viewport);
        if (!view || !view->model())
            return QPoint();
        // Rows count from 0 and a negative parentRow means the top level. item(1) is the second
        // top-level row, while item(0, 0, 0) is the first child of the first top-level row.
        const QModelIndex parent = parentRow < 0 ? QModelIndex() : view->model()->index(parentRow, 0);
        // An item inside a closed branch has no rectangle, so a child row can be hit only while
        // its parent is expanded.
        return view->visualRect(view->model()->index(row, column, parent)).center();
    };
}

Point comboArrow()
{
    // The style is asked when the state is drawn, not when the plan is built: only then does the
    // widget have its final size and sheet. The same goes for the other point functions below. A
    // widget of another type falls back to its centre.
    return [](QWidget *w) {
        auto *combo = qobject_cast<QComboBox *>(w);
        return combo ? SubControls::comboBoxArrow(combo) : w->rect().center();
    };
}

Point spinButton(QStyle::SubControl button)
{
    return [button](QWidget *w) {
        auto *spin = qobject_cast<QAbstractSpinBox *>(w);
        return spin ? SubControls::spinBoxButton(spin, button) : w->rect().center();
    };
}

Point sliderHandle()
{
    return [](QWidget *w) {
        auto *slider = qobject_cast<QSlider *>(w);
        return slider ? SubControls::sliderHandle(slider) : w->rect().center();
    };
}

Point scrollBarPart(QStyle::SubControl part)
{
    return [part](QWidget *w) {
        auto *bar = qobject_cast<QScrollBar *>(w);
        return bar ? SubControls::scrollBarPart(bar, part) : w->rect().center();
    };
}

Point menuItem(int index)
{
    return [index](QWidget *w) {
        // The index counts actions, and a separator is an action too, so it takes up a number.
        // Menus and menu bars offer the same geometry call without sharing a base for it, so each
        // has its own cast.
        if (auto *menu = qobject_cast<QMenu *>(w))
            return menu->actionGeometry(menu->actions().value(index)).center();
        if (auto *bar = qobject_cast<QMenuBar *>(w))
            return bar->actionGeometry(bar->actions().value(index)).center();
        return w->rect().center();
    };
}

Point tab(int index)
{
    return [index](QWidget *w) {
        auto *bar = qobject_cast<QTabBar *>(w);
        return bar ? bar->tabRect(index).center() : w->rect().center();
    };
}

// ---- Pop-ups ---------------------------------------------------------------

// A pop-up drawn under `anchor`, flush with its leading edge.
OpenedPopup below(QWidget *widget, QWidget *anchor, QWidget *popupWindow)
{
    OpenedPopup opened;
    opened.popup = popupWindow;
    // Returned without a pop-up, which StateStage turns into an error for the state.
    if (!popupWindow)
        return opened;
    const QPoint origin = anchor->mapTo(widget, QPoint(0, 0));
    // Right to left, the right edges are lined up. With the anchor at x 100 and 80 wide and a
    // pop-up 200 wide, x is 100 + 80 - 200 = -20; a negative offset is fine, as the canvas grows
    // to hold both pictures.
    const int x = anchor->layoutDirection() == Qt::RightToLeft ? origin.x() + anchor->width() - popupWindow->width()
                                                               : origin.x();
    opened.offset = QPoint(x, origin.y() + anchor->height());
    return opened;
}

OpenedPopup openComboPopup(QWidget *w)
{
    auto *combo = qobject_cast<QComboBox *>(w);
    if (!combo)
        return OpenedPopup();
    combo->showPopup();
    // showPopup() returns nothing, so the window is looked up as the application's active pop-up.
    // It is null when none came up.
    return below(w, w, QApplication::activePopupWidget());
}

// Clicks the calendar arrow of a date edit whose pop-up is a calendar.
OpenedPopup openCalendarPopup(QWidget *w)
{
    auto *edit = qobject_cast<QDateTimeEdit *>(w);
    if (!edit || !edit->calendarPopup())
        return OpenedPopup();
    // With a calendar pop-up, the edit is drawn as an editable combo box, not as a spin box. The
    // option has to say the same, or the arrow's rectangle would not be the one the edit tests the
    // press against.
    QStyleOptionComboBox option;
    option.initFrom(edit);
    option.editable = true;
    option.frame = edit->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect arrow = edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit);
    // A press alone is enough, as the edit opens its calendar on the press and not on the release.
    // There is no public call that opens it.
    QMouseEvent press(QEvent::MouseButtonPress, arrow.center(), edit->mapToGlobal(arrow.center()), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
    return below(w, w, QApplication::activePopupWidget());
}

OpenedPopup openContextMenu(QWidget *w, QMenu *menu)
{
    if (!menu)
        return OpenedPopup();
    menu->popup(w->mapToGlobal(QPoint(0, w->height())));
    // The offset is worked out from the widget, not read from the menu, because popup() may move a
    // menu to fit it on a screen.
    return below(w, w, menu);
}

OpenedPopup openSubMenu(QWidget *w)
{
    auto *menu = qobject_cast<QMenu *>(w);
    if (!menu)
        return OpenedPopup();
    for (QAction *action : menu->actions()) {
        // The first action with a sub-menu is the one opened; the return at the end of the loop
        // body leaves any later ones alone.
        if (!action->menu())
            continue;
        menu->setActiveAction(action);
        QMenu *sub = action->menu();
        // Making the action active may already have opened the sub-menu, and then it must not be
        // opened a second time.
        if (!sub->isVisible())
            sub->popup(menu->mapToGlobal(menu->actionGeometry(action).topRight()));
        OpenedPopup opened;
        opened.popup = sub;
        const QRect item = menu->actionGeometry(action);
        // right() is the last pixel inside the rectangle, hence the + 1: an item at x 0 and 120
        // wide has right() 119, and the sub-menu starts at 120. Right to left, a sub-menu 90 wide
        // starts at 0 - 90 = -90.
        opened.offset = menu->layoutDirection() == Qt::RightToLeft ? QPoint(item.left() - sub->width(), item.top())
                                                                   : QPoint(item.right() + 1, item.top());
        return opened;
    }
    return OpenedPopup();
}

OpenedPopup openMenuBarMenu(QWidget *w, int index)
{
    auto *bar = qobject_cast<QMenuBar *>(w);
    if (!bar)
        return OpenedPopup();
    QAction *action = bar->actions().value(index);
    // A missing index gives a null action through value(), and an action may have no menu; both
    // end as a state without a pop-up.
    if (!action || !action->menu())
        return OpenedPopup();
    bar->setActiveAction(action);
    QMenu *menu = action->menu();
    if (!menu->isVisible())
        menu->popup(bar->mapToGlobal(bar->actionGeometry(action).bottomLeft()));
    const QRect item = bar->actionGeometry(action);
    OpenedPopup opened;
    opened.popup = menu;
    // The menu hangs from the bottom of the bar, not of the item. Right to left its right edge
    // meets the item's: with right() at 299 and a menu 180 wide, x is 300 - 180 = 120.
    opened.offset = bar->layoutDirection() == Qt::RightToLeft ? QPoint(item.right() + 1 - menu->width(), bar->height())
                                                              : QPoint(item.left(), bar->height());
    return opened;
}

QWidget *visibleToolTip()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // Qt keeps the tool tip's label class private, so it can be recognised only by its class
        // name among the top-level windows.
        if (top->inherits("QTipLabel") && top->isVisible())
            return top;
    }
    return nullptr;
}

// ---- Prepare helpers -------------------------------------------------------

Prepare checkState(Qt::CheckState state)
{
    return [state](QWidget *w) {
        // The check box has to be tried first: it is a QAbstractButton as well, and the other
        // branch knows no partly checked state.
        if (auto *box = qobject_cast<QCheckBox *>(w)) {
            // Three states are allowed only for the partly checked look, so a live box in another
            // state still toggles between two when clicked.
            box->setTristate(state == Qt::PartiallyChecked);
            box->setCheckState(state);
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            // setChecked() has no effect on a button that is not checkable. Partly checked counts
            // as unchecked here.
            button->setCheckable(true);
            button->setChecked(state == Qt::Checked);
        }
    };
}

Prepare status(ValidationStatus value)
{
    return [value](QWidget *w) {
        // Each of these classes has a setStatus() of its own, so they are tried in turn. A widget
        // of any other type is left unchanged without a message, so a new class with a status
        // needs its own branch.
        if (auto *e = qobject_cast<CStatusLineEdit *>(w))
            e->setStatus(value);
        else if (auto *e = qobject_cast<ValidateStatusEdit *>(w))
            e->setStatus(value);
        else if (auto *c = qobject_cast<CStatusPathComboBox *>(w))
            c->setStatus(value);
        else if (auto *s = qobject_cast<CSpinBox *>(w))
            s->setStatus(value);
        else if (auto *t = qobject_cast<C3TimeEdit *>(w))
            t->setStatus(value);
    };
}

Prepare both(const Prepare &first, const Prepare &second)
{
    // Neither may be empty, since both are called without a test. The caller has to check that
    // first.
    return [first, second](QWidget *w) {
        first(w);
        second(w);
    };
}

Prepare select(int row, int column = 0, int parentRow = -1)
{
    return [row, column, parentRow](QWidget *w) {
        // Takes the view itself, whereas item() takes its viewport. Rows count from 0 here as
        // well: select(2) is the third row, and select(1, 0, 0) the second child of the first
        // top-level row.
        auto *view = qobject_cast<QAbstractItemView *>(w);
        if (!view || !view->model())
            return;
        const QModelIndex parent = parentRow < 0 ? QModelIndex() : view->model()->index(parentRow, 0);
        view->setCurrentIndex(view->model()->index(row, column, parent));
    };
}

Prepare atMaximum()
{
    return [](QWidget *w) {
        // setValue() is declared in the two number classes and not in their common base, so each
        // needs its own cast. Other spin boxes keep their value.
        if (auto *spin = qobject_cast<QSpinBox *>(w))
            spin->setValue(spin->maximum());
        else if (auto *spin = qobject_cast<QDoubleSpinBox *>(w))
            spin->setValue(spin->maximum());
    };
}

// Selects a cell of the table inside a calendar pop-up.
Prepare selectCell(int row, int column)
{
    return [row, column](QWidget *w) {
        // The widget here is the pop-up and the table one of its children; without a table nothing
        // is selected.
        if (auto *table = w->findChild<QTableWidget *>())
            table->setCurrentCell(row, column);
    };
}

const QString kStatusValid = QStringLiteral("status \"1\"");
// Both texts also serve as the start of longer state names, such as this one followed by ",
// hover".
const QString kStatusInvalid = QStringLiteral("status \"2\"");

// ---- Families --------------------------------------------------------------

States buttonStates()
{
    return {normal(), hover(), focus(), down(), disabled()};
}

States sideMenuStates()
{
    // The cast is not checked, so a catalogue entry may name this plan only if its create function
    // makes a CSideMenu. The same condition holds for the other plans that use static_cast on
    // their widget.
    const Prepare fold = [](QWidget *w) { static_cast<CSideMenu *>(w)->setFolded(true); };
    return {normal(Prepare(), QStringLiteral("unfolded")),
            plain(QStringLiteral("folded"), fold, QStringLiteral("setFolded(true).")),
            hover(QStringLiteral("unfold button hover"), named("m_pUnfoldBtn")),
            down(QStringLiteral("unfold button pressed"), named("m_pUnfoldBtn")),
            hover(QStringLiteral("entry hover"), nth<CSideMenuAction>(1)),
            popup(
                QStringLiteral("folded, entry tip"),
                [](QWidget *w) {
                    // Nothing is opened here. The tip comes up because StateStage has just moved
                    // the pointer onto the entry, so the function only looks for a visible one.
                    OpenedPopup opened;
                    for (auto *tip : w->findChildren<CSideMenuActionWrapTip *>()) {
                        if (tip->isVisible())
                            opened.popup = tip;
                    }
                    // Has to be the entry that was hovered, so this index and the one in
                    // nth<CSideMenuAction>(1) below go together.
                    QWidget *entry = w->findChildren<CSideMenuAction *>().value(1);
                    if (opened.popup && entry) {
                        const QPoint at = entry->mapTo(w, QPoint(0, 0));
                        // The tip sits beside the menu, level with the entry. For a menu 60 wide
                        // and a tip 120 wide, x is 60 left to right and -120 right to left.
                        opened.offset = w->layoutDirection() == Qt::RightToLeft ? QPoint(-opened.popup->width(), at.y())
                                                                                : QPoint(w->width(), at.y());
                    }
                    return opened;
                },
                fold, nth<CSideMenuAction>(1))};
}

States selectCutNumStates()
{
    // The layout button is found by its class and position, the add button by its object name. The
    // pictures show the button alone, so the rest of the widget does not appear in them.
    return {normal(), partOnly(hover(QStringLiteral("layout button hover"), nth<CDragableToolButton>(0))),
            partOnly(press(QStringLiteral("layout button pressed"), nth<CDragableToolButton>(0))),
            partOnly(hover(QStringLiteral("m_pAddButton hover"), named("m_pAddButton")))};
}

States dragableToolButtonStates()
{
    // The button is pressed with a real mouse event here, not with setDown() as in buttonStates(),
    // so the widget's own mouse handling runs.
    return {normal(), hover(), press(QStringLiteral("pressed")), disabled()};
}

States addCustomLayoutWidgetStates()
{
    return {normal(), partOnly(hover(QStringLiteral("m_pBtnMerge hover"), named("m_pBtnMerge"))),
            partOnly(down(QStringLiteral("m_pBtnMerge pressed"), named("m_pBtnMerge")))};
}

// Widgets with no state of their own to show.
States stillStates()
{
    return {normal()};
}

States stillOrDisabledStates()
{
    return {normal(), disabled()};
}

States hoverableStates()
{
    return {normal(), hover()};
}

States listRowsStates()
{
    // The pointer goes to index 1 and the selection to index 2, so the two looks appear on
    // different rows. The description counts from one and calls the latter row 3.
    return {normal(), hover(QStringLiteral("row hover"), viewportOf(), item(1)),
            plain(QStringLiteral("row selected"), select(2), QStringLiteral("setCurrentIndex(row 3)."))};
}

// Spin boxes: bounded ones show the up button at its maximum, status ones
// the line edit's status colours.
States spinBoxStates(bool bounded, bool withStatus)
{
    States states = {normal(), hover(),
                     hover(QStringLiteral("up button hover"), Part(), spinButton(QStyle::SC_SpinBoxUp)),
                     press(QStringLiteral("up button pressed"), Part(), spinButton(QStyle::SC_SpinBoxUp)), focus()};
    // Reaching the maximum is a set-up step, so the value is in place before the style is asked
    // for the up button and before the pointer arrives there.
    if (bounded)
        states << plain(QStringLiteral("at maximum"), atMaximum(),
                        QStringLiteral("At its maximum: the up button cannot step (:off)."))
               << hover(QStringLiteral("at maximum, up button hover"), Part(), spinButton(QStyle::SC_SpinBoxUp),
                        atMaximum());
    states << disabled();
    if (withStatus)
        states << plain(kStatusValid, status(ValidationStatus::Valid), QStringLiteral("LineEditStatus \"1\"."))
               << plain(kStatusInvalid, status(ValidationStatus::Invalid), QStringLiteral("LineEditStatus \"2\"."))
               << hover(kStatusValid + QStringLiteral(", hover"), Part(), Point(), status(ValidationStatus::Valid))
               << focus(kStatusInvalid + QStringLiteral(", focus"), Part(), status(ValidationStatus::Invalid));
    return states;
}

// Combo boxes and the date time edit, which opens a calendar like them;
// status ones come with a status and show their plain states without one.
States comboBoxStates(bool dateTime, bool withStatus)
{
    // comboArrow() casts to QComboBox and would fall back to the centre for a date time edit, so
    // the arrow is looked up here with the same option as in openCalendarPopup().
    const Point arrow = dateTime ? Point([](QWidget *w) {
        auto *edit = static_cast<QDateTimeEdit *>(w);
        QStyleOptionComboBox option;
        option.initFrom(edit);
        option.editable = true;
        option.frame = edit->hasFrame();
        option.subControls = QStyle::SC_All;
        return edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit).center();
    })
                                 : comboArrow();
    const auto open = dateTime ? std::function<OpenedPopup(QWidget *)>(openCalendarPopup)
                               : std::function<OpenedPopup(QWidget *)>(openComboPopup);
    // The date time edit makes its calendar when first asked for it.
    const Prepare makeCalendar = dateTime
        ? Prepare([](QWidget *w) { static_cast<QDateTimeEdit *>(w)->calendarWidget(); })
        : Prepare();

    States states;
    Prepare base;
    if (withStatus) {
        // Left empty without a status, which the builders accept as no set-up. With one, it clears
        // the status for the normal, hover, focus, pop-up and disabled states.
        base = status(ValidationStatus::None);
        states << normal(base)
               << plain(kStatusValid, status(ValidationStatus::Valid), QStringLiteral("PathComboBoxStatus \"1\"."))
               << plain(kStatusInvalid, status(ValidationStatus::Invalid), QStringLiteral("PathComboBoxStatus \"2\"."))
               << hover(kStatusInvalid + QStringLiteral(", hover"), Part(), Point(), status(ValidationStatus::Invalid))
               << focus(kStatusInvalid + QStringLiteral(", focus"), Part(), status(ValidationStatus::Invalid));
    } else {
        states << normal();
    }
    // both() needs two callable steps, so it is used only when both exist. A status combo box gets
    // base alone, a date time edit makeCalendar alone, and a plain combo box nothing. Making the
    // calendar early matters because the stage keeps off the screen only pop-up windows that exist
    // before it opens one.
    const Prepare openPrepare = base && makeCalendar ? both(base, makeCalendar) : (base ? base : makeCalendar);
    states << hover(QStringLiteral("hover"), Part(), Point(), base)
           << hover(QStringLiteral("drop-down hover"), Part(), arrow, base)
           << focus(QStringLiteral("focus"), Part(), base) << popup(QStringLiteral("pop-up open"), open, openPrepare)
           << disabled(base);
    return states;
}

States searchLineEditStates()
{
    // The hover part is the inner line edit, while focus is asked of the whole widget; if that
    // takes none itself, StateStage passes it to the first child that does.
    return {normal(), hover(QStringLiteral("hover"), named("m_pLineEdit")), focus(),
            hover(QStringLiteral("search button hover"), named("m_pSearchBtn")), disabled()};
}

States statusEditStates()
{
    const Prepare invalid = status(ValidationStatus::Invalid);
    const Prepare none = status(ValidationStatus::None);
    // Each state sets its own status, so the pictures do not depend on the one the catalogue gave
    // the widget.
    return {plain(kStatusValid, status(ValidationStatus::Valid), QStringLiteral("LineEditStatus \"1\".")),
            plain(kStatusInvalid, invalid, QStringLiteral("LineEditStatus \"2\".")),
            normal(none, QStringLiteral("no status")),
            hover(QStringLiteral("no status, hover"), Part(), Point(), none),
            focus(QStringLiteral("no status, focus"), Part(), none),
            hover(kStatusInvalid + QStringLiteral(", hover"), Part(), Point(), invalid),
            focus(kStatusInvalid + QStringLiteral(", focus"), Part(), invalid),
            disabled(invalid, kStatusInvalid + QStringLiteral(", disabled"))};
}

// Text inputs; fading ones need time for their animation, some open a
// context menu of their own.
States textInputStates(bool fading, bool contextMenu)
{
    States states = {normal(), hover(), focus(), disabled()};
    // StateStage waits this long after showing the widget and before it moves the pointer or sets
    // focus. The loop covers only the four states made so far, not a context menu added below.
    if (fading) {
        for (WidgetState &state : states)
            state.settleMs = 250;
    }
    if (contextMenu) {
        states << popup(QStringLiteral("context menu"), [](QWidget *w) {
            // Stays null for a widget that is neither class, and openContextMenu() then returns no
            // pop-up, which is reported.
            QMenu *menu = nullptr;
            if (auto *e = qobject_cast<CLineEdit *>(w))
                menu = e->contextMenu();
            else if (auto *t = qobject_cast<CTextEdit *>(w))
                menu = t->contextMenu();
            return openContextMenu(w, menu);
        });
    }
    return states;
}

States switchStates()
{
    // Each state sets the check state itself, so the result does not depend on how the catalogue
    // created the switch.
    return {plain(QStringLiteral("on"), checkState(Qt::Checked), QStringLiteral("Checked.")),
            plain(QStringLiteral("off"), checkState(Qt::Unchecked), QStringLiteral("Unchecked.")),
            hover(QStringLiteral("on, hover"), Part(), Point(), checkState(Qt::Checked)),
            down(QStringLiteral("off, pressed"), Part(), checkState(Qt::Unchecked)),
            disabled(checkState(Qt::Checked), QStringLiteral("on, disabled")),
            disabled(checkState(Qt::Unchecked), QStringLiteral("off, disabled"))};
}

// Check boxes have a third, partly checked state; radio buttons do not.
States checkStates(bool radio)
{
    struct Kind
    {
        Qt::CheckState state;
        const char *name;
    };
    // Each kind adds four states and the focus state comes once at the end: a radio button gets 2
    // * 4 + 1 = 9, a check box 3 * 4 + 1 = 13.
    QVector<Kind> kinds = {{Qt::Unchecked, "unchecked"}, {Qt::Checked, "checked"}};
    if (!radio)
        kinds.append({Qt::PartiallyChecked, "partly checked"});
    States states;
    for (const Kind &kind : kinds) {
        const QString name = QLatin1String(kind.name);
        // One set-up is shared by the four states of the kind. It captures the check state by
        // value, so it outlives the loop.
        const Prepare set = checkState(kind.state);
        states << plain(name, set, QStringLiteral("Check state %1.").arg(name))
               << hover(name + QStringLiteral(", hover"), Part(), Point(), set)
               << down(name + QStringLiteral(", pressed"), Part(), set)
               << disabled(set, name + QStringLiteral(", disabled"));
    }
    states << focus(QStringLiteral("unchecked, focus"), Part(), checkState(Qt::Unchecked));
    return states;
}

States menuStates()
{
    // The numbers are positions in the catalogue's menu, separators included: 1 is taken as an
    // ordinary item and 4 as a disabled one. Reordering that menu changes what these two states
    // show.
    return {normal(), hover(QStringLiteral("item hover"), Part(), menuItem(1)),
            hover(QStringLiteral("disabled item hover"), Part(), menuItem(4)),
            popup(QStringLiteral("sub-menu open"), openSubMenu)};
}

States menuBarStates()
{
    const Prepare fillView = [](QWidget *w) {
        QAction *view = w->actions().value(1);
        // A missing action, one without a menu and a menu that already has entries are left alone,
        // so the catalogue's own entries are not added to.
        if (!view || !view->menu() || !view->menu()->isEmpty())
            return;
        QMenu *menu = view->menu();
        menu->addAction(QObject::tr("Full screen"));
        menu->addAction(QObject::tr("Window division"));
        QAction *toolbar = menu->addAction(QObject::tr("Tool bar"));
        toolbar->setCheckable(true);
        toolbar->setChecked(true);
        menu->addSeparator();
        menu->addAction(QObject::tr("Event list"));
    };
    // openMenuBarMenu() has to use the index that fillView fills, here 1 for both.
    return {normal(), hover(QStringLiteral("item hover"), Part(), menuItem(1)),
            popup(
                QStringLiteral("menu open"), [](QWidget *w) { return openMenuBarMenu(w, 1); }, fillView)};
}

States actionStates()
{
    // Positions in the catalogue's menu again: item 2 has to be unchecked and item 0 checked for
    // the names to hold.
    return {normal(), hover(QStringLiteral("unchecked item hover"), Part(), menuItem(2)),
            hover(QStringLiteral("checked item hover"), Part(), menuItem(0))};
}

States rightIconActionRowStates()
{
    return {normal(), hover(), hover(QStringLiteral("icon button hover"), named("m_pBtnIcon"))};
}

States toolTipStates()
{
    return {popup(QStringLiteral("tool tip shown"), [](QWidget *w) {
        // The text is the widget's own tool tip, which has to be set, since showText() hides the
        // tip when given an empty text.
        QToolTip::showText(w->mapToGlobal(QPoint(0, w->height() + 4)), w->toolTip(), w);
        OpenedPopup opened;
        opened.popup = visibleToolTip();
        // The picture places the tip 4 px under the widget, wherever the tool tip window really
        // went. For a widget 28 px high, y is 32.
        opened.offset = QPoint(0, w->height() + 4);
        return opened;
    })};
}

States headerViewStates()
{
    const auto header = [](Qt::CheckState check, Qt::SortOrder order) {
        // The outer function takes the values and returns the set-up that applies them later, so
        // the three states differ only in their arguments.
        return [check, order](QWidget *w) {
            auto *h = static_cast<CHeaderView *>(w);
            h->setCheckState(check);
            // Sections count from 0, so 1 is the second column, as the descriptions say.
            h->setSortIndicator(1, order);
        };
    };
    return {plain(QStringLiteral("unchecked, sorted ascending"), header(Qt::Unchecked, Qt::AscendingOrder),
                  QStringLiteral("Check box unchecked; second column sorted in ascending order.")),
            plain(QStringLiteral("checked, sorted descending"), header(Qt::Checked, Qt::DescendingOrder),
                  QStringLiteral("Check box checked; second column sorted in descending order.")),
            plain(QStringLiteral("partly checked"), header(Qt::PartiallyChecked, Qt::AscendingOrder),
                  QStringLiteral("Some rows checked."))};
}

States headerShowWidgetStates()
{
    return {normal(), partOnly(hover(QStringLiteral("m_pBtnConfirm hover"), named("m_pBtnConfirm"))),
            partOnly(down(QStringLiteral("m_pBtnConfirm pressed"), named("m_pBtnConfirm")))};
}

// Item views; trees can also be collapsed.
States itemViewStates(bool tree)
{
    // In the trees the second row is the first camera of the first site.
    States states = {
        normal(), hover(QStringLiteral("row hover"), viewportOf(), tree ? item(0, 0, 0) : item(1)),
        plain(QStringLiteral("row selected"), tree ? select(1, 0, 0) : select(2), QStringLiteral("setCurrentIndex().")),
        focus()};
    // Only the tree plan gets here, so the cast to QTreeView fits its widgets. Collapsing is part
    // of the set-up and does not affect the other states, which each get a fresh widget.
    if (tree)
        states << plain(
            QStringLiteral("collapsed"), [](QWidget *w) { static_cast<QTreeView *>(w)->collapseAll(); },
            QStringLiteral("collapseAll(): closed branches."));
    return states;
}

States pagedTableStates()
{
    const auto page = [](int which) {
        return [which](QWidget *w) {
            // Pages count from 0 and a negative number stands for the last: of 8 pages, page(-1)
            // sets 7, and page(2) shows the third.
            auto *v = static_cast<CMultiPageTableView *>(w);
            v->setPage(which < 0 ? v->pageCount() - 1 : which);
        };
    };
    return {normal(Prepare(), QStringLiteral("first page")),
            partOnly(make(QStringLiteral("middle page, paging bar"), Interaction::None,
                          QStringLiteral("setPage(2): every paging button enabled."), page(2), named("m_pFramePage"))),
            partOnly(make(QStringLiteral("last page, paging bar"), Interaction::None,
                          QStringLiteral("The last page: next and last disabled."), page(-1), named("m_pFramePage"))),
            partOnly(hover(QStringLiteral("next button hover"), named("pNextBtn"))),
            partOnly(popup(
                QStringLiteral("page size pop-up"),
                [](QWidget *w) {
                    auto *combo = w->findChild<QComboBox *>(QStringLiteral("pPageCmbBox"));
                    if (!combo)
                        return OpenedPopup();
                    combo->showPopup();
                    // The offset is relative to the whole widget, and StateStage moves it to the
                    // paging bar because the state is partOnly. With the combo box at (300, 410)
                    // and 24 high, the offset is (300, 434); with the bar at (0, 400), the list is
                    // drawn at (300, 34).
                    return below(w, combo, QApplication::activePopupWidget());
                },
                Prepare(), named("m_pFramePage")))};
}

States scrollAreaStates()
{
    // The part is the vertical scroll bar, so the handle's point is in the bar's coordinates. The
    // content has to be tall enough for the bar to show, as a hidden part is an error.
    return {normal(),
            hover(
                QStringLiteral("scroll bar hover"),
                [](QWidget *w) -> QWidget * { return static_cast<QScrollArea *>(w)->verticalScrollBar(); },
                scrollBarPart(QStyle::SC_ScrollBarSlider))};
}

States progressBarStates()
{
    // A function that returns the set-up for a value, so the two states share one cast.
    const auto value = [](int v) { return [v](QWidget *w) { static_cast<QProgressBar *>(w)->setValue(v); }; };
    return {normal(), plain(QStringLiteral("0 %"), value(0), QStringLiteral("setValue(0).")),
            plain(QStringLiteral("100 %"), value(100), QStringLiteral("setValue(100).")),
            plain(
                QStringLiteral("vertical"),
                [](QWidget *w) {
                    auto *bar = static_cast<QProgressBar *>(w);
                    bar->setOrientation(Qt::Vertical);
                    // The bar already has the 240 px minimum width of displaySize(), set before
                    // this step runs. It has to go so that the upright bar can be narrow.
                    bar->setMinimumSize(0, 0);
                    bar->setFixedHeight(120);
                    // Wide enough for its label, which stays horizontal.
                    bar->setFixedWidth(bar->fontMetrics().boundingRect(QStringLiteral("100%")).width() + 14);
                },
                QStringLiteral("Vertical orientation."))};
}

States playWndToolBarStates()
{
    const Part firstTool = [](QWidget *w) -> QWidget * {
        for (QToolButton *b : w->findChildren<QToolButton *>()) {
            // The extend button is a QToolButton as well and may come first among the children, so
            // it is passed over. With no other tool the part is null and the state is reported.
            if (b->objectName() != QLatin1String("m_pBtnExtend"))
                return b;
        }
        return nullptr;
    };
    return {normal(), hover(QStringLiteral("tool hover"), firstTool),
            hover(QStringLiteral("extend button hover"), named("m_pBtnExtend")),
            plain(
                QStringLiteral("extended"), [](QWidget *w) { static_cast<CPlayWndToolBar *>(w)->setExtended(true); },
                QStringLiteral("setExtended(true): the tools that did not fit."))};
}

// Scroll bars: a range of 0 to 100, the handle at 40; some have step
// buttons, some a context menu.
States scrollBarStates(bool stepButtons, bool contextMenu)
{
    // At 40 the handle stands away from both ends, so either step button still has room to scroll.
    const Prepare middle = [](QWidget *w) { static_cast<QScrollBar *>(w)->setValue(40); };
    States states = {
        normal(middle),
        hover(QStringLiteral("handle hover"), Part(), scrollBarPart(QStyle::SC_ScrollBarSlider), middle),
        press(QStringLiteral("handle pressed"), Part(), scrollBarPart(QStyle::SC_ScrollBarSlider), middle)};
    // The pointer hovers over the forward button and presses the back one, so the two pictures
    // cover both buttons.
    if (stepButtons)
        states << hover(QStringLiteral("step button hover"), Part(), scrollBarPart(QStyle::SC_ScrollBarAddLine), middle)
               << press(QStringLiteral("step button pressed"), Part(), scrollBarPart(QStyle::SC_ScrollBarSubLine),
                        middle);
    states << disabled(middle);
    // contextMenu() belongs to CScrollBar, so a plan that passes true may be named only by entries
    // that make one.
    if (contextMenu)
        states << popup(
            QStringLiteral("context menu"),
            [](QWidget *w) { return openContextMenu(w, static_cast<CScrollBar *>(w)->contextMenu()); }, middle);
    return states;
}

States tabViewStates()
{
    const auto at = [](int which) {
        return [which](QWidget *w) {
            auto *v = static_cast<CTabView *>(w);
            // 0 is the centre of the second tab, 1 the close mark of the first tab, and anything
            // else the arrow. The rectangles come from the widget when the state is drawn, so they
            // follow its layout.
            switch (which) {
            case 0:
                return v->tabRect(1).center();
            case 1:
                return v->closeRect(0).center();
            default:
                return v->arrowRect().center();
            }
        };
    };
    return {normal(),
            hover(QStringLiteral("tab hover"), Part(), at(0)),
            hover(QStringLiteral("close hover"), Part(), at(1)),
            hover(QStringLiteral("arrow hover"), Part(), at(2)),
            press(QStringLiteral("arrow pressed"), Part(), at(2)),
            plain(
                QStringLiteral("second tab selected"),
                [](QWidget *w) { static_cast<CTabView *>(w)->setCurrentIndex(1); },
                QStringLiteral("setCurrentIndex(1)."))};
}

States tabWidgetStates()
{
    // The tab bar is a child of the widget, so it becomes the part, and tab(1) then works in the
    // bar's own coordinates.
    return {normal(), hover(QStringLiteral("tab hover"), nth<QTabBar>(0), tab(1)), disabled()};
}

States tabBarStates()
{
    return {normal(), hover(QStringLiteral("tab hover"), Part(), tab(1)),
            plain(
                QStringLiteral("single tab"),
                [](QWidget *w) {
                    auto *bar = static_cast<QTabBar *>(w);
                    // Removing from the end keeps the first tab and its text. A bar with one tab
                    // or none is left as it is.
                    while (bar->count() > 1)
                        bar->removeTab(bar->count() - 1);
                },
                QStringLiteral("A lone tab: neither first nor last.")),
            disabled()};
}

States toolBoxStates()
{
    // Qt's class for a tool box tab is private, so the tabs are found as QAbstractButton. A button
    // inside a page would be counted too, and one in the first page would take the place of the
    // second tab.
    return {normal(),
            plain(
                QStringLiteral("second page"), [](QWidget *w) { static_cast<QToolBox *>(w)->setCurrentIndex(1); },
                QStringLiteral("setCurrentIndex(1).")),
            hover(QStringLiteral("tab hover"), nth<QAbstractButton>(1))};
}

States customToolBoxStates()
{
    // The headers here have a class of their own, so other buttons on the pages do not disturb the
    // index.
    return {normal(),
            plain(
                QStringLiteral("first page folded"),
                [](QWidget *w) { static_cast<CCustomToolBox *>(w)->setItemExpanded(0, false); },
                QStringLiteral("setItemExpanded(0, false).")),
            hover(QStringLiteral("header hover"), nth<CToolBoxButton>(0))};
}

States pressableStates()
{
    return {normal(), hover(), down()};
}

States bubbleTipStates()
{
    return {normal(), hover(QStringLiteral("link hover"), named("m_pKnowLabel"))};
}

// Dialogs at rest and their buttons under the pointer (and held down).
States dialogButtonStates(const char *name)
{
    // The object name doubles as the start of the state's name: "okBtn" gives "okBtn hover" and
    // "okBtn pressed". The two states come as a list, so a plan can append them with <<.
    const QString n = QLatin1String(name);
    return States{partOnly(hover(n + QStringLiteral(" hover"), named(name))),
                  partOnly(down(n + QStringLiteral(" pressed"), named(name)))};
}

States baseDialogStates()
{
    return States{normal()} << dialogButtonStates("m_pDialogCloseBtn") << disabled();
}

States confirmDialogStates()
{
    // The buttons are found by class: the first CCommandButton is taken as confirm and the first
    // CSecondaryButton as cancel.
    return {normal(), partOnly(hover(QStringLiteral("confirm hover"), nth<CCommandButton>(0))),
            partOnly(hover(QStringLiteral("cancel hover"), nth<CSecondaryButton>(0)))};
}

States informationDialogStates()
{
    return States{normal()} << dialogButtonStates("m_pInfomationCloseBtn")
                            << partOnly(hover(QStringLiteral("pNextBtn hover"), named("pNextBtn")))
                            << partOnly(hover(QStringLiteral("pOpenFolder hover"), named("pOpenFolder")));
}

States rightBottomInformationDialogStates()
{
    return {normal(), partOnly(hover(QStringLiteral("pNextBtn hover"), named("pNextBtn"))),
            partOnly(hover(QStringLiteral("m_pCloseBtn hover"), named("m_pCloseBtn")))};
}

States tipDialogStates()
{
    // Gives five states: the dialog at rest, then hover and pressed for each of the two buttons.
    return States{normal()} << dialogButtonStates("okBtn") << dialogButtonStates("cancelBtn");
}

States tipDialogWithoutButtonStates()
{
    return {normal(), partOnly(hover(QStringLiteral("m_closeBtn hover"), named("m_closeBtn")))};
}

States progressDialogWithCloseStates()
{
    return {normal(), partOnly(hover(QStringLiteral("m_pCloseBtn hover"), named("m_pCloseBtn")))};
}

States timeEditStates()
{
    // The first six states leave the status as the catalogue set it; only the last three set one,
    // which status() does through its C3TimeEdit branch.
    return {normal(),
            hover(),
            hover(QStringLiteral("up button hover"), Part(), spinButton(QStyle::SC_SpinBoxUp)),
            press(QStringLiteral("up button pressed"), Part(), spinButton(QStyle::SC_SpinBoxUp)),
            focus(),
            disabled(),
            plain(kStatusValid, status(ValidationStatus::Valid), QStringLiteral("LineEditStatus \"1\".")),
            plain(kStatusInvalid, status(ValidationStatus::Invalid), QStringLiteral("LineEditStatus \"2\".")),
            focus(kStatusInvalid + QStringLiteral(", focus"), Part(), status(ValidationStatus::Invalid))};
}

States calendarViewStates()
{
    // The widget is itself the view, so viewportOf() needs no argument. The cell is the third row
    // and fourth column, counted from 0 as (2, 3).
    return {normal(), hover(QStringLiteral("day hover"), viewportOf(), item(2, 3))};
}

States calendarWidgetStates()
{
    // The view is a child here, so it is looked up first and its viewport taken as the part;
    // item() then finds the way back to the view from there.
    return {normal(), hover(QStringLiteral("day hover"), viewportOf(nth<CCalendarView>(0)), item(2, 3)),
            partOnly(hover(QStringLiteral("next month hover"), named("m_pNextMonth"))),
            plain(
                QStringLiteral("two months"), [](QWidget *w) { static_cast<CCalendarWidget *>(w)->setTwoMonths(true); },
                QStringLiteral("setTwoMonths(true)."))};
}

// The calendar's pop-ups of years, months, hours and minutes: a table of cells.
States cellPopupStates()
{
    // Cell (1, 1) is selected in all three states. The pointer goes to (0, 2) for the plain hover
    // look and to (1, 1) for hover on top of the selection.
    return {
        normal(selectCell(1, 1)),
        hover(QStringLiteral("cell hover"), viewportOf(nth<QTableWidget>(0)), item(0, 2), selectCell(1, 1)),
        hover(QStringLiteral("selected cell hover"), viewportOf(nth<QTableWidget>(0)), item(1, 1), selectCell(1, 1))};
}

States singleChartViewStates()
{
    return {normal(), partOnly(hover(QStringLiteral("ZoomInBtn hover"), named("ZoomInBtn"))),
            partOnly(press(QStringLiteral("ZoomInBtn pressed"), named("ZoomInBtn"))),
            partOnly(hover(QStringLiteral("MoveLeftBtn hover"), named("MoveLeftBtn")))};
}

States multiChartViewStates()
{
    return {normal(),
            hover(QStringLiteral("pointer over the chart"), Part(),
                  [](QWidget *w) {
                      const QRect chart = static_cast<CMultiChartView *>(w)->rightChartRect();
                      // A third of the way across and halfway down: a chart that starts at x 40
                      // and is 600 wide gives x 240. The rectangle has to be in the widget's
                      // coordinates, as no part is given.
                      return QPoint(chart.left() + chart.width() / 3, chart.center().y());
                  }),
            partOnly(hover(QStringLiteral("ZoomInBtn hover"), named("ZoomInBtn"))),
            partOnly(hover(QStringLiteral("FilterBtn hover"), named("FilterBtn"))),
            partOnly(press(QStringLiteral("FilterBtn pressed"), named("FilterBtn"))),
            partOnly(hover(QStringLiteral("CalendarBtn hover"), named("CalendarBtn")))};
}

States volumeWidgetStates()
{
    // The handle is looked up inside the slider child, so its point is relative to that child. If
    // m_pSlider were not a QSlider, the pointer would go to its centre.
    return {normal(),
            plain(
                QStringLiteral("muted"), [](QWidget *w) { static_cast<CVolumeWidget *>(w)->setMuted(true); },
                QStringLiteral("setMuted(true).")),
            hover(QStringLiteral("handle hover"), named("m_pSlider"), sliderHandle()),
            hover(QStringLiteral("m_pVolumnBtn hover"), named("m_pVolumnBtn")), disabled()};
}

States volumeButtonStates()
{
    return {normal(),
            plain(
                QStringLiteral("muted"), [](QWidget *w) { static_cast<CVolumeButton *>(w)->setMuted(true); },
                QStringLiteral("setMuted(true).")),
            hover(), disabled()};
}

States sliderStates()
{
    return {normal(), hover(QStringLiteral("handle hover"), Part(), sliderHandle()),
            press(QStringLiteral("handle pressed"), Part(), sliderHandle()), disabled()};
}

States scheduleFrameStates()
{
    // Days count from 0 with Monday first, going by the state's name, which makes 2 Wednesday.
    return {normal(),
            plain(
                QStringLiteral("Wednesday selected"),
                [](QWidget *w) { static_cast<ScheduleFrame *>(w)->setSelectedDay(2); },
                QStringLiteral("setSelectedDay(2).")),
            partOnly(hover(QStringLiteral("DayBtn hover"), named("DayBtn")))};
}

States scheduleWidgetStates()
{
    return {normal(), partOnly(hover(QStringLiteral("TypeBtn hover"), named("TypeBtn")))};
}

States radioEditCombStates()
{
    return {normal(),
            plain(
                QStringLiteral("selected"), [](QWidget *w) { static_cast<CRadioEditComb *>(w)->setSelected(true); },
                QStringLiteral("setSelected(true).")),
            hover(QStringLiteral("radio hover"), nth<QRadioButton>(0)), disabled()};
}

// The state plans catalogue entries name (WidgetEntry::statePlan).
struct StatePlan
{
    // Compared exactly with the name in the catalogue entry, so renaming a plan means changing the
    // entries that use it.
    const char *name;
    // A plain function pointer: the lambdas in the table capture nothing and so convert to it,
    // each fixing the flags of a shared plan function. The states are built anew on each call.
    States (*states)();
};

// Searched from the top, so the first entry with a name wins. A new plan function is out of reach
// until it is listed here.
const StatePlan statePlans[] = {
    {"still", stillStates},
    {"stillOrDisabled", stillOrDisabledStates},
    {"hoverable", hoverableStates},
    {"pressable", pressableStates},
    {"button", buttonStates},
    {"sideMenu", sideMenuStates},
    {"selectCutNum", selectCutNumStates},
    {"dragableToolButton", dragableToolButtonStates},
    {"addCustomLayoutWidget", addCustomLayoutWidgetStates},
    {"listRows", listRowsStates},
    {"spinBox", [] { return spinBoxStates(false, false); }},
    {"boundedSpinBox", [] { return spinBoxStates(true, false); }},
    {"statusSpinBox", [] { return spinBoxStates(true, true); }},
    {"comboBox", [] { return comboBoxStates(false, false); }},
    {"statusComboBox", [] { return comboBoxStates(false, true); }},
    {"dateTimeEdit", [] { return comboBoxStates(true, false); }},
    {"searchLineEdit", searchLineEditStates},
    {"statusEdit", statusEditStates},
    {"textInputWithMenu", [] { return textInputStates(false, true); }},
    {"fadingTextInput", [] { return textInputStates(true, false); }},
    {"switch", switchStates},
    {"checkBox", [] { return checkStates(false); }},
    {"radioButton", [] { return checkStates(true); }},
    {"menu", menuStates},
    {"menuBar", menuBarStates},
    {"action", actionStates},
    {"rightIconActionRow", rightIconActionRowStates},
    {"toolTip", toolTipStates},
    {"headerView", headerViewStates},
    {"headerShowWidget", headerShowWidgetStates},
    {"itemView", [] { return itemViewStates(false); }},
    {"tree", [] { return itemViewStates(true); }},
    {"pagedTable", pagedTableStates},
    {"scrollArea", scrollAreaStates},
    {"progressBar", progressBarStates},
    {"playWndToolBar", playWndToolBarStates},
    {"scrollBar", [] { return scrollBarStates(false, true); }},
    {"steppedScrollBar", [] { return scrollBarStates(true, false); }},
    {"tabView", tabViewStates},
    {"tabWidget", tabWidgetStates},
    {"tabBar", tabBarStates},
    {"toolBox", toolBoxStates},
    {"customToolBox", customToolBoxStates},
    {"bubbleTip", bubbleTipStates},
    {"baseDialog", baseDialogStates},
    {"confirmDialog", confirmDialogStates},
    {"informationDialog", informationDialogStates},
    {"rightBottomInformationDialog", rightBottomInformationDialogStates},
    {"tipDialog", tipDialogStates},
    {"tipDialogWithoutButton", tipDialogWithoutButtonStates},
    {"progressDialogWithClose", progressDialogWithCloseStates},
    {"timeEdit", timeEditStates},
    {"calendarView", calendarViewStates},
    {"calendarWidget", calendarWidgetStates},
    {"cellPopup", cellPopupStates},
    {"singleChartView", singleChartViewStates},
    {"multiChartView", multiChartViewStates},
    {"slider", sliderStates},
    {"volumeWidget", volumeWidgetStates},
    {"volumeButton", volumeButtonStates},
    {"scheduleFrame", scheduleFrameStates},
    {"scheduleWidget", scheduleWidgetStates},
    {"radioEditComb", radioEditCombStates},
};

} // namespace

// Gives the smallest size at which an entry is shown. A 0 leaves that direction to the widget: {
// 240, 0 } widens a progress bar and keeps its own height. Other classes get an invalid QSize of
// -1 by -1, and StateStage then sets no minimum, as it looks for a width or height above 0.
QSize displaySize(const WidgetEntry &entry)
{
    struct Size
    {
        const char *className;
        int width;
        int height;
    };
    static const Size sizes[] = {
        {"CTabWidget", 420, 160}, {"CToolBox", 240, 200}, {"CProgressBar", 240, 0}, {"CHeaderView", 480, 0}};
    for (const Size &size : sizes) {
        if (qstrcmp(entry.className, size.className) == 0)
            return QSize(size.width, size.height);
    }
    return QSize();
}

// Returns the states of the entry's plan, or an empty list with a message in error, which may be
// null. On success error is not written, so a caller should judge by the list: no plan in the
// table is empty.
QVector<WidgetState> widgetStates(const WidgetEntry &entry, QString *error)
{
    const QString family = QLatin1String(entry.family);
    const QString cls = QLatin1String(entry.className);
    QString problem;
    bool knownClass = findWidgetEntry(cls) != nullptr;
    // The extra entries are not found by findWidgetEntry(), so their classes have to be accepted
    // separately, and only within their own family.
    for (const WidgetEntry &extra : extraEntries(family))
        knownClass = knownClass || cls == QLatin1String(extra.className);
    // The first check that fails names the problem. The last one also protects the comparison and
    // the message below from a null plan name.
    if (!widgetFamilies().contains(family))
        problem = QStringLiteral("%1: no widget family %2").arg(cls, family);
    else if (!knownClass)
        problem = QStringLiteral("no toolkit class %1 in %2").arg(cls, family);
    else if (!entry.statePlan)
        problem = QStringLiteral("%1 names no state plan").arg(cls);
    if (problem.isEmpty()) {
        for (const StatePlan &plan : statePlans) {
            // Leaves the function at once, so the code after the loop runs only when no plan
            // matched.
            if (qstrcmp(plan.name, entry.statePlan) == 0)
                return plan.states();
        }
        problem = QStringLiteral("%1 names the state plan \"%2\", which the gallery does not have")
                      .arg(cls, QLatin1String(entry.statePlan));
    }
    if (error)
        *error = problem;
    return QVector<WidgetState>();
}

QString lookNote(const WidgetEntry &entry)
{
    struct Note
    {
        const char *className;
        const char *text;
    };
    // Keyed by class, so entries of the same class share a note whatever their variant. The texts
    // quote sizes and colours of the skin's sheets and need changing along with them.
    static const Note notes[] = {
        {"CSelectCutNum",
         "The layout pictures are the skin's SVGs: the window count over the window tiles; layouts of many "
         "windows show one tile with the count alone."},
        {"CDragableToolButton", "The picture is the skin's layout SVG: the window count over the window tiles."},
        {"CHeaderView",
         "Outside a table the check box (12 px in) overlaps the first title, which starts 15 px in: only a "
         "CTableView's header moves its titles 52 px in."},
        {"CTreeView",
         "The header's padding (14 px 0 -10 px 52 px in 36 px sections) pushes its titles onto the bottom edge, "
         "where they are cut, and puts every title 52 px in, unlike the values under it."},
        {"CTreeTableView",
         "The header's check box (12 px in, raised 8 px) overlaps the first title, which keeps the plain "
         "header's 15 px: no rule moves the titles of a tree table's header."},
        {"CMultiPageTableView",
         "No rule styles the page-size box's list: the base style's list with the system's highlight."},
        {"CListView",
         "Rows at rest take the item views' 6 px padding, hovered and selected rows the pop-up lists' 3 px: "
         "their check box and text move 3 px towards the leading edge."},
        {"CAction",
         "No rule styles the row under the pointer: the base style's highlight shows (the system's on Windows)."},
        {"CMenuBar",
         "The sheets give a check picture to exclusive items only (the Stream sub-menu of CMenu): a plain "
         "checkable item (Tool bar) shows the base style's check mark."},
        {"CProgressBar",
         "The vertical bar takes the skin's border image and chunk as the horizontal bars do, filling from the "
         "bottom up; its label stays horizontal."},
        {"CInformationDlg",
         "The \"do not show again\" check box has a #0f0f0f ground and no indicator rule: Qt's engine draws "
         "the indicator box in that ground, nearly invisible. The pop-up's title has no rule: 12 px regular, "
         "unlike the bold 14 px titles of the base and tip dialogs."},
        {"CYearTimeEditPopup",
         "A selected cell under the pointer takes the hover rule's transparent ground and #333333 text, so the "
         "base style's selection highlight shows through under dark text."},
        {"CMonthTimeEditPopup",
         "A selected cell under the pointer takes the hover rule's transparent ground and #333333 text, so the "
         "base style's selection highlight shows through under dark text."},
        {"CHourTimeEditPopup", "The hover rule gives only the text colour the cells already have: no visible hover."},
        {"CMinuteTimeEditPopup", "The hover rule gives only the text colour the cells already have: no visible hover."},
        {"CSlider",
         "The disabled handle is the skin's slider_dis.svg: a dark #666667 knob with a #999999 ring, darker "
         "than the light knob at rest."},
        {"CRadioEditComb",
         "Selected (object name SelectRadioEditComb) the sheet gives it a #7f7f7f ground under its #666666 "
         "text: little contrast."},
        {"CRightBottomInformationDlg",
         "The title has no rule: 12 px regular, unlike the bold 14 px titles of the base and tip dialogs."},
    };
    for (const Note &note : notes) {
        // The first match is returned; a class without a note gives a null string.
        if (qstrcmp(entry.className, note.className) == 0)
            return QString::fromUtf8(note.text);
    }
    return QString();
}

// Supplies entries for plain Qt classes in three families and an empty list for the others.
// widgetStates() uses the same list to accept these classes, so an entry added here passes its
// class check without further work.
QVector<WidgetEntry> extraEntries(const QString &family)
{
    QVector<WidgetEntry> extras;
    if (family == QLatin1String("CheckBoxes")) {
        // The fields are filled by position, so their order has to match WidgetEntry. The last one
        // names the state plan and has to be in the table above.
        extras.append(
            WidgetEntry{"CheckBoxes", "QRadioButton",
                        [](QWidget *p) -> QWidget * { return new QRadioButton(QObject::tr("Main stream"), p); },
                        nullptr, "radioButton"});
    } else if (family == QLatin1String("ComboBoxes")) {
        extras.append(WidgetEntry{"ComboBoxes", "QGroupBox",
                                  [](QWidget *p) -> QWidget * {
                                      auto *box = new QGroupBox(QObject::tr("Recording"), p);
                                      auto *layout = new QVBoxLayout(box);
                                      // The box owns the combo box and the layout, so deleting the
                                      // group box after a snapshot removes them all.
                                      auto *combo = new CComboBox(box);
                                      combo->addItems({QObject::tr("Continuous"), QObject::tr("On motion")});
                                      layout->addWidget(combo);
                                      return box;
                                  },
                                  nullptr, "stillOrDisabled"});
    } else if (family == QLatin1String("Menus")) {
        // The widget made is a button that carries the tip, not the tip itself. The toolTip plan
        // shows the tip and reads its text from the button, so setToolTip() is needed for that
        // state.
        extras.append(WidgetEntry{"Menus", "QToolTip",
                                  [](QWidget *p) -> QWidget * {
                                      auto *button = new CIconToolButton(QIcon(), QObject::tr("Snapshot"), p);
                                      button->setToolTip(QObject::tr("Take a snapshot of the selected window"));
                                      return button;
                                  },
                                  nullptr, "toolTip"});
    }
    return extras;
}

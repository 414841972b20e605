// States and sub-controls that stand-ins hand to the style themselves reach
// the style sheet engine as the host's widgets' do: the open state of the
// pop-up date field, check boxes drawn as the ::item or ::indicator of the
// widget, labels laid out by the style, and buttons whose only glyph is the
// rule's image or a picture loaded by path.

#include "imageprobes.h"

#include <OxelGUIToolkit/toolkit.h>

#include <QtTest>
#include <QtWidgets>

#include <algorithm>
#include <functional>

using namespace OxelGUIToolkit;

// Renders widgets under small style sheets and judges the result by the colours of their pixels. A
// typical test builds a window, sets rules whose pictures or backgrounds have known colours, waits
// until the window is exposed, grabs it and compares a part with the expected colour. Data slots
// supply the variants, and the declaration here lets one of them keep factory functions in a
// column. The helpers for grabbing, counting and hovering are shared, as is one temporary
// directory of pictures. A few tests check positions or dates instead of colours.
Q_DECLARE_METATYPE(std::function<CHeaderView *(QWidget *)>)

namespace {

using imageprobes::dominantColour;

// Five colours far enough apart that one cannot be taken for another. The base colour is nearly
// black without being black, so a plain black area does not equal it.
const QColor kBase(0x01, 0x02, 0x03);
const QColor kChecked(0xfe, 0x10, 0x20);
const QColor kUnchecked(0x12, 0xc4, 0x56);
const QColor kHover(0x20, 0x40, 0xe0);
const QColor kPartly(0xe0, 0xc0, 0x10);

// Visits every pixel, so the result runs from 0 to width times height; a null image gives 0.
int countPixels(const QImage &image, const std::function<bool(QRgb)> &test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

// RGB32 has no transparency: pixel() then returns alpha 255 throughout, and values can be compared
// directly with opaque colours.
QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A real pointer move over a part of a widget and through its window, which
// menus need to follow the pointer.
void hover(QWidget *widget, const QPoint &pos)
{
    // The window must already be shown, because windowHandle() is null for a widget without a
    // native window. The two later moves go to different points so that the pointer really
    // travels; it ends 2 px to the right of pos, which must still lie inside the part meant.
    QTest::mouseMove(widget, pos);
    QWindow *window = widget->window()->windowHandle();
    const QPoint at = widget->mapTo(widget->window(), pos);
    QTest::mouseMove(window, at + QPoint(1, 0));
    QTest::mouseMove(window, at + QPoint(2, 0));
}

// The owner becomes the model's parent, so the model goes away with the view or header that uses
// it.
QStandardItemModel *columns(QObject *owner)
{
    auto *model = new QStandardItemModel(owner);
    model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Address"), QStringLiteral("Type")});
    return model;
}

} // namespace

// The tests build their own widgets; the one thing they share is the picture directory, removed
// together with this object.
class tst_PaintedStates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void yearMonthDayEditIsOpenWhileItsCalendarShows();
    void actionOptionsShowTheItemPictures();
    void actionOptionsDrawNoCheckMarkOfTheirOwn();
    void headerShowsItsIndicatorInTheFirstSection_data();
    void headerShowsItsIndicatorInTheFirstSection();
    void toolBoxButtonFitsItsText_data();
    void toolBoxButtonFitsItsText();
    void sideMenuButtonShowsOnlyTheRuleImage_data();
    void sideMenuButtonShowsOnlyTheRuleImage();
    void sideMenuTipTextIsLight();
    void twoMonthCalendarShowsConsecutiveMonths_data();
    void multiChartPointerTimeStaysOffTheRows();
    void schedulePlanLinesUpWithTheRuler_data();
    void schedulePlanLinesUpWithTheRuler();
    void volumeSliderShowsTheThumbPicture_data();
    void volumeSliderShowsTheThumbPicture();
    void tabViewFollowsTheLayoutDirection_data();
    void tabViewFollowsTheLayoutDirection();
    void twoMonthCalendarShowsConsecutiveMonths();
    void rightBottomNoticeShowsItsCloseGlyph();

private:
    // Gives the path of a one-colour PNG for use in a url(), creating the file on first use.
    QString picture(const QColor &colour, const QSize &size = QSize(16, 16));

    QTemporaryDir m_dir;
};

QString tst_PaintedStates::picture(const QColor &colour, const QSize &size)
{
    // Colour and size make the name, so different pictures cannot overwrite each other: kChecked
    // at the default size gives "fe1020-16x16.png". The "#" of the colour name is cut off.
    const QString path = m_dir.filePath(
        QStringLiteral("%1-%2x%3.png").arg(colour.name().mid(1)).arg(size.width()).arg(size.height()));
    if (!QFile::exists(path)) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        image.save(path);
    }
    return path;
}

void tst_PaintedStates::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // QSignalSpy stores signal arguments by their meta type, so the check state is registered
    // before a spy needs it.
    qRegisterMetaType<Qt::CheckState>();
}

void tst_PaintedStates::yearMonthDayEditIsOpenWhileItsCalendarShows()
{
    QWidget window;
    auto *edit = new CYearMonthDayEdit(&window);
    edit->setGeometry(10, 10, 200, 32);
    // Type selectors write "--" for the "::" of a namespace. The :on rule differs only in its
    // background, so that colour alone tells whether the field counts as open.
    window.setStyleSheet(QStringLiteral("OxelGUIToolkit--CYearMonthDayEdit { border: 1px solid black;"
                                        " background-color: %1; }"
                                        " OxelGUIToolkit--CYearMonthDayEdit:on { background-color: %2; }")
                             .arg(kBase.name(), kChecked.name()));
    window.resize(240, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A part well inside the 200 by 32 field, clear of its 1 px border and of the right-hand end.
    const QRect field(6, 6, 100, 20);
    QCOMPARE(dominantColour(grabbed(edit), field), kBase);

    edit->showPopup();
    QVERIFY(edit->isPopupVisible());
    QCOMPARE(dominantColour(grabbed(edit), field), kChecked);
    edit->hidePopup();
    QCOMPARE(dominantColour(grabbed(edit), field), kBase);

    // The calendar may also close by itself (a click outside it): the field
    // follows the calendar, not the calls that open and close it.
    edit->showPopup();
    // The calendar must stand in a window of its own; otherwise the close() below would shut the
    // test window.
    auto *calendar = edit->findChild<CCalendarWidget *>();
    QVERIFY(calendar && calendar->window() != &window);
    // Closes the pop-up without hidePopup(), so the field has to notice it from the calendar.
    calendar->window()->close();
    QVERIFY(!edit->isPopupVisible());
    QCOMPARE(dominantColour(grabbed(edit), field), kBase);
}

void tst_PaintedStates::actionOptionsShowTheItemPictures()
{
    QWidget window;
    auto *menu = new CAction(&window);
    // A menu is a pop-up window by default. As a plain widget it stays inside the test window,
    // where it can be laid out and grabbed.
    menu->setWindowFlags(Qt::Widget);
    QAction *on = menu->addOption(QStringLiteral("Continuous"), true);
    QAction *off = menu->addOption(QStringLiteral("Alarm input"));
    window.setStyleSheet(QStringLiteral("OxelGUIToolkit--CAction::item:checked { image: url(%1); }"
                                        " OxelGUIToolkit--CAction::item:unchecked { image: url(%2); }"
                                        " OxelGUIToolkit--CAction::item:unchecked:hover { image: url(%3); }")
                             .arg(picture(kChecked), picture(kUnchecked), picture(kHover)));
    menu->move(10, 10);
    menu->resize(menu->sizeHint());
    window.resize(menu->width() + 20, menu->height() + 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Two pixels are taken off each side so that the edges of the picture do not influence the
    // result.
    const auto box = [menu](QAction *option) { return menu->checkBoxRect(option).adjusted(2, 2, -2, -2); };
    QVERIFY(!box(on).isEmpty() && !box(off).isEmpty());
    QVERIFY(menu->actionGeometry(off).contains(menu->checkBoxRect(off)));
    // A separator has nothing to check, so its box is empty. The row is added last and leaves the
    // two above it in place.
    QVERIFY(menu->checkBoxRect(menu->addSeparator()).isEmpty());
    QCOMPARE(dominantColour(grabbed(menu), box(on)), kChecked);
    QCOMPARE(dominantColour(grabbed(menu), box(off)), kUnchecked);

    // Under the mouse the unchecked option takes its hover picture; the
    // checked one has no hover rule.
    hover(menu, menu->checkBoxRect(off).center());
    // The menu follows the pointer through events, so the active action is waited for before the
    // picture is judged.
    QTRY_COMPARE(menu->activeAction(), off);
    QCOMPARE(dominantColour(grabbed(menu), box(off)), kHover);
    hover(menu, menu->checkBoxRect(on).center());
    QTRY_COMPARE(menu->activeAction(), on);
    QCOMPARE(dominantColour(grabbed(menu), box(on)), kChecked);
    // When the pointer leaves, the unchecked option has to lose its hover picture again.
    QCOMPARE(dominantColour(grabbed(menu), box(off)), kUnchecked);

    // Checking from code must change the picture as well; the hover rule cannot interfere, since
    // it asks for :unchecked.
    off->setChecked(true);
    QCOMPARE(dominantColour(grabbed(menu), box(off)), kChecked);
    // The texts come in the order in which the options were added.
    QCOMPARE(menu->checkedOptions(), QStringList({QStringLiteral("Continuous"), QStringLiteral("Alarm input")}));
}

void tst_PaintedStates::actionOptionsDrawNoCheckMarkOfTheirOwn()
{
    // Where no rule gives a picture, the row shows nothing there: no check
    // box of the base style under or instead of the sheet's.
    QWidget window;
    auto *menu = new CAction(&window);
    menu->setWindowFlags(Qt::Widget);
    QAction *on = menu->addOption(QStringLiteral("Continuous"), true);
    QAction *off = menu->addOption(QStringLiteral("Alarm input"));
    window.setStyleSheet(
        QStringLiteral("OxelGUIToolkit--CAction::item:checked { image: url(%1); }").arg(picture(kChecked)));
    menu->resize(menu->sizeHint());
    window.resize(menu->size());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = grabbed(menu);
    QCOMPARE(dominantColour(image, menu->checkBoxRect(on).adjusted(2, 2, -2, -2)), kChecked);
    // Here the box is widened by 2 px on each side, so that a frame drawn along its edge would be
    // caught too.
    const QRect box = menu->checkBoxRect(off).adjusted(-2, -2, 2, 2);
    // The corner lies outside the box itself and gives the row's ground colour; a single pixel
    // that differs makes the count non-zero.
    const QRgb ground = image.pixel(box.topLeft());
    QCOMPARE(countPixels(image.copy(box), [ground](QRgb p) { return p != ground; }), 0);
}

// The rows hold functions instead of headers because a header needs its window, which exists only
// when the test runs. The same checks thus cover a header standing alone and those inside three
// views.
void tst_PaintedStates::headerShowsItsIndicatorInTheFirstSection_data()
{
    QTest::addColumn<std::function<CHeaderView *(QWidget *)>>("create");
    QTest::newRow("alone") << std::function<CHeaderView *(QWidget *)>([](QWidget *parent) -> CHeaderView * {
        auto *header = new CHeaderView(Qt::Horizontal, parent);
        // The header needs a model, as it takes its sections from the model's columns.
        header->setModel(columns(header));
        header->setGeometry(0, 0, 360, 36);
        return header;
    });
    QTest::newRow("CTableView") << std::function<CHeaderView *(QWidget *)>([](QWidget *parent) -> CHeaderView * {
        auto *view = new CTableView(parent);
        view->setModel(columns(view));
        view->setGeometry(0, 0, 360, 120);
        return view->header();
    });
    QTest::newRow("CTreeView") << std::function<CHeaderView *(QWidget *)>([](QWidget *parent) -> CHeaderView * {
        auto *view = new CTreeView(parent);
        view->setModel(columns(view));
        view->setGeometry(0, 0, 360, 120);
        return view->headerView();
    });
    QTest::newRow("CTreeTableView") << std::function<CHeaderView *(QWidget *)>([](QWidget *parent) -> CHeaderView * {
        auto *view = new CTreeTableView(parent);
        view->setModel(columns(view));
        view->setGeometry(0, 0, 360, 120);
        return view->headerView();
    });
}

void tst_PaintedStates::headerShowsItsIndicatorInTheFirstSection()
{
    QFETCH(std::function<CHeaderView *(QWidget *)>, create);

    QWidget window;
    // The header is created before the sheet is set, so the sheet has to reach an existing widget.
    CHeaderView *header = create(&window);
    // Sections styled by the sheet, as the skin's are: their label leaves
    // the painter clipped.
    window.setStyleSheet(QStringLiteral("OxelGUIToolkit--CHeaderView::section { border: none; padding-left: 30px;"
                                        " background-color: white; }"
                                        " OxelGUIToolkit--CHeaderView::indicator { width: 16px; height: 16px; }"
                                        " OxelGUIToolkit--CHeaderView::indicator:checked { image: url(%1); }"
                                        " OxelGUIToolkit--CHeaderView::indicator:unchecked { image: url(%2); }"
                                        " OxelGUIToolkit--CHeaderView::indicator:indeterminate { image: url(%3); }")
                             .arg(picture(kChecked), picture(kUnchecked), picture(kPartly)));
    window.resize(380, 140);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Until the header is made checkable it offers no box, whatever the sheet says about the
    // indicator.
    QVERIFY(header->checkRect().isEmpty());

    header->setCheckable(true);
    const QRect box = header->checkRect();
    QCOMPARE(box.size(), QSize(16, 16));
    // Sections can be moved, so the first one shown is looked up by its visual position.
    const int first = header->logicalIndex(0);
    const QRect section(header->sectionViewportPosition(first), 0, header->sectionSize(first), header->height());
    QVERIFY(section.contains(box));
    // As the header shows in its window.
    const auto shown = [&window, header](const QRect &area) {
        return dominantColour(grabbed(&window), area.translated(header->viewport()->mapTo(&window, QPoint())));
    };
    const QRect inside = box.adjusted(2, 2, -2, -2);
    QCOMPARE(shown(inside), kUnchecked);
    header->setCheckState(Qt::Checked);
    QCOMPARE(shown(inside), kChecked);
    header->setCheckState(Qt::PartiallyChecked);
    QCOMPARE(shown(inside), kPartly);
    // The other sections carry none.
    const QRect second = inside.translated(header->sectionSize(first), 0);
    // The header is partly checked at this moment, so a repeated indicator would show exactly this
    // colour.
    QVERIFY(shown(second) != kPartly);

    // The spy is created after the state changes made from code, so it counts the clicks alone.
    QSignalSpy toggled(header, &CHeaderView::checkStateChanged);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    // A click on a partly checked box leads to checked, and the next one to unchecked.
    QCOMPARE(header->checkState(), Qt::Checked);
    QCOMPARE(toggled.count(), 1);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    QCOMPARE(header->checkState(), Qt::Unchecked);

    header->setCheckable(false);
    QVERIFY(header->checkRect().isEmpty());
    // Both the rectangle and the picture have to go; the last state was unchecked, hence this
    // colour.
    QVERIFY(shown(inside) != kUnchecked);
}

// The button is tested by itself with colours from its palette, and inside the tool box with
// colours from a ::tab rule.
void tst_PaintedStates::toolBoxButtonFitsItsText_data()
{
    QTest::addColumn<bool>("inBox");
    QTest::newRow("alone") << false;
    QTest::newRow("in a CCustomToolBox") << true;
}

void tst_PaintedStates::toolBoxButtonFitsItsText()
{
    // At its size hint the label shows the whole text: as much of it as at
    // a generous width, where nothing is cut.
    QFETCH(bool, inBox);

    QWidget window;
    CToolBoxButton *button = nullptr;
    QWidget *sized = nullptr;
    if (inBox) {
        auto *box = new CCustomToolBox(&window);
        box->addItem(new QLabel(QStringLiteral("Resolution")), QStringLiteral("Encoding"));
        window.setStyleSheet(QStringLiteral("OxelGUIToolkit--CCustomToolBox::tab { background-color: white;"
                                            " color: #ff0000; }"));
        button = box->findChild<CToolBoxButton *>();
        // In the box it is the box that gets resized, as the button takes its width from there.
        sized = box;
    } else {
        button = new CToolBoxButton(&window);
        button->setText(QStringLiteral("Encoding"));
        QPalette palette = button->palette();
        // All three text roles become red, so it does not matter which one the style draws with.
        for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
            palette.setColor(role, Qt::red);
        button->setPalette(palette);
        sized = button;
    }
    QVERIFY(button);
    window.resize(600, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Red must exceed the stronger of green and blue by more than 80. Softened edges such as (255,
    // 100, 100) count with 155, while greys give 0.
    const auto red = [](QRgb p) { return qRed(p) - qMax(qGreen(p), qBlue(p)) > 80; };
    const QSize hint = button->sizeHint();
    sized->resize(hint.width(), sized->height());
    // Lets pending layout events run, so that the button inside the box has its new width before
    // it is measured.
    QCoreApplication::processEvents();
    QCOMPARE(button->width(), hint.width());
    const QImage hinted = grabbed(button);
    const int atHint = countPixels(hinted, red);
    // Nothing else is drawn over the text: the base style's slanted tab
    // shape stays clear of it.
    QRect text;
    // Grows a rectangle around the red pixels. It starts out null, and uniting a null rectangle
    // with a pixel gives that pixel.
    for (int y = 0; y < hinted.height(); ++y) {
        for (int x = 0; x < hinted.width(); ++x) {
            if (red(hinted.pixel(x, y)))
                text |= QRect(x, y, 1, 1);
        }
    }
    // Counts dark pixels within the text's rectangle that are not red. Pure red has a grey value
    // of 87 and would be counted without the first condition.
    const int crossing = countPixels(hinted.copy(text), [&red](QRgb p) { return !red(p) && qGray(p) < 160; });
    QCOMPARE(crossing, 0);
    // With 200 px to spare nothing is cut, which gives the full number of text pixels to compare
    // with.
    sized->resize(hint.width() + 200, sized->height());
    QCoreApplication::processEvents();
    const int wide = countPixels(grabbed(button), red);
    // Without this, a label not drawn in red at all would pass the next check with 0 against 0.
    QVERIFY2(wide > 20, "the label is drawn in the test's colour");
    // Allows a tenth of difference: with 200 pixels when wide, anything from 180 to 220 at the
    // hint passes.
    QVERIFY2(qAbs(atHint - wide) * 10 <= wide,
             qPrintable(QStringLiteral("%1 text pixels at the size hint, %2 when wide").arg(atHint).arg(wide)));
}

void tst_PaintedStates::sideMenuButtonShowsOnlyTheRuleImage_data()
{
    QTest::addColumn<bool>("down");
    QTest::newRow("at rest") << false;
    QTest::newRow("held down") << true;
}

void tst_PaintedStates::sideMenuButtonShowsOnlyTheRuleImage()
{
    // The menu glyph is the rule's image on the dark panel: no button face
    // under it, also while held down (the base style's sunken bevel), and
    // no icon of the button's own although the skin's picture resolves.
    QFETCH(bool, down);
    // If the skin's picture were missing, the null icon checked below would prove nothing.
    QVERIFY(QFile::exists(QStringLiteral(":/OxelGUIToolkit/V3.0Frame/APPFrame/Images/V3.0Frame/Title_nor.png")));
    QWidget window;
    auto *menu = new CSideMenu(&window);
    window.setStyleSheet(QStringLiteral("OxelGUIToolkit--CSideMenu QWidget#m_leftWidget { border: none;"
                                        " background-color: %1; }"
                                        " OxelGUIToolkit--CSideMenu QPushButton#m_pUnfoldBtn { image: url(%2); }")
                             .arg(kBase.name(), picture(kChecked, QSize(8, 8))));
    // A picture of 8 by 8, so that panel can be seen around it within the button.
    window.resize(220, 300);
    menu->resize(200, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *button = menu->findChild<QPushButton *>(QStringLiteral("m_pUnfoldBtn"));
    auto *panel = menu->findChild<QWidget *>(QStringLiteral("m_leftWidget"));
    // The button must be a direct child of the panel, since its geometry is used below as an area
    // of the panel's image.
    QVERIFY(button && panel && button->parentWidget() == panel);
    QVERIFY(button->icon().isNull());
    // Set from code, so that the pressed look is there without a mouse and without a click being
    // triggered.
    button->setDown(down);

    const QImage image = grabbed(panel);
    const QRect area = button->geometry();
    // The middle 4 by 4 pixels of the button, well within the picture.
    QCOMPARE(dominantColour(image, QRect(area.center() - QPoint(2, 2), QSize(4, 4))), kChecked);
    const QImage face = image.copy(area);
    // Exact colours are counted here: an icon, a bevel or a frame would add a third colour, and
    // the two counts would no longer make up the whole button.
    const int picturePixels = countPixels(face, [](QRgb p) { return QColor(p) == kChecked; });
    const int panelPixels = countPixels(face, [](QRgb p) { return QColor(p) == kBase; });
    QCOMPARE(picturePixels + panelPixels, area.width() * area.height());
}

void tst_PaintedStates::sideMenuTipTextIsLight()
{
    // The tip's rules give it a dark ground and no text colour: its title
    // and entries are light on it, not the palette's black.
    QWidget window;
    // One title and two entries are set, which accounts for the three labels expected below.
    auto *tip = new CSideMenuActionWrapTip(&window);
    tip->setTitle(QStringLiteral("Playback"));
    tip->setEntries({QStringLiteral("By time"), QStringLiteral("By event")});
    window.setStyleSheet(QStringLiteral("OxelGUIToolkit--CSideMenuActionWrapTip QWidget#widget,"
                                        " OxelGUIToolkit--CSideMenuActionWrapTip QWidget#m_contentWidget"
                                        " { background-color: #191920; }"));
    tip->adjustSize();
    window.resize(tip->size() + QSize(10, 10));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QLabel *> labels = tip->findChildren<QLabel *>();
    QCOMPARE(labels.size(), 3);
    for (QLabel *label : labels) {
        const QImage image = grabbed(label);
        // The ground #191920 has a grey value of 26, so it falls into neither count: light starts
        // above 140 and dark ends below 20.
        const int light = countPixels(image, [](QRgb p) { return qGray(p) > 140; });
        const int dark = countPixels(image, [](QRgb p) { return qGray(p) < 20 && p != qRgb(0x19, 0x19, 0x20); });
        // Text has to be visible in the first place, or the absence of dark pixels would mean
        // little.
        QVERIFY2(light > 10, qPrintable(label->text()));
        QCOMPARE(dark, 0);
    }
}

void tst_PaintedStates::twoMonthCalendarShowsConsecutiveMonths_data()
{
    QTest::addColumn<QDate>("shown"); // the left-hand month
    QTest::addColumn<QDate>("selected");
    QTest::addColumn<QDate>("expected"); // the left-hand month after selecting
    QTest::newRow("in the left month") << QDate(2024, 5, 1) << QDate(2024, 5, 21) << QDate(2024, 5, 1);
    // A day in the right-hand month is already on view, so selecting it must not scroll the
    // calendar.
    QTest::newRow("in the right month") << QDate(2024, 5, 1) << QDate(2024, 6, 3) << QDate(2024, 5, 1);
    // This row also crosses a year: December 2023 on the left needs January 2024 on the right.
    QTest::newRow("elsewhere") << QDate(2024, 5, 1) << QDate(2023, 12, 24) << QDate(2023, 12, 1);
}

// Checks the pair of months twice: as it stands after switching to two months, and after a month
// has been shown and a day selected.
void tst_PaintedStates::twoMonthCalendarShowsConsecutiveMonths()
{
    QFETCH(QDate, shown);
    QFETCH(QDate, selected);
    QFETCH(QDate, expected);
    CCalendarWidget calendar;
    calendar.setTwoMonths(true);
    const QDate start(calendar.year(), calendar.month(), 1);
    auto *right = calendar.findChild<CCalendarView *>(QStringLiteral("m_pCalendarView_2"));
    QVERIFY(right);
    // The views are compared through the first day of their month, so addMonths() takes care of
    // the change from December to January.
    QCOMPARE(QDate(right->year(), right->month(), 1), start.addMonths(1));
    calendar.showMonth(shown.year(), shown.month());
    calendar.setSelectedDate(selected);
    QCOMPARE(QDate(calendar.year(), calendar.month(), 1), expected);
    const QList<CCalendarView *> views = calendar.findChildren<CCalendarView *>();
    QCOMPARE(views.size(), 2);
    const QDate next = expected.addMonths(1);
    for (CCalendarView *view : views) {
        // The views are told apart by object name, so the order in which findChildren() returns
        // them does not matter.
        const bool right = view->objectName() == QLatin1String("m_pCalendarView_2");
        const QDate month = right ? next : expected;
        QCOMPARE(QDate(view->year(), view->month(), 1), month);
    }
    QCOMPARE(calendar.selectedDate(), selected);
}

void tst_PaintedStates::multiChartPointerTimeStaysOffTheRows()
{
    // The pointer's time is written in the scale band: the record rows look
    // the same with the pointer over them as without.
    QWidget window;
    auto *view = new CMultiChartView(&window);
    // A fixed time keeps the chart the same on each run, records from two hours before to two
    // hours after it included.
    const QDateTime now(QDate(2024, 5, 21), QTime(10, 15));
    view->setCurrentTime(now);
    view->setChannels({QStringLiteral("Camera 01"), QStringLiteral("Camera 02")});
    for (int channel = 0; channel < 2; ++channel)
        view->setRecords(channel, {{now.addSecs(-7200), now.addSecs(7200), QColor(0x2f, 0xb4, 0x4a)}});
    view->resize(720, 160);
    window.resize(740, 180);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect chart = view->rightChartRect();
    // The top 24 px of the chart are the scale band; the rows are what remains below it.
    const QRect rows = chart.adjusted(0, 24, 0, 0);
    const QRect band(chart.left(), chart.top(), chart.width(), 24);
    const QImage before = grabbed(view);

    // A third of the way across and 12 px into the rows, so the pointer is truly over a row while
    // its time is drawn above.
    hover(view, QPoint(chart.left() + chart.width() / 3, rows.top() + 12));
    const QImage after = grabbed(view);
    // The images must be identical, pixel for pixel.
    QCOMPARE(after.copy(rows), before.copy(rows));
    // A change in the band proves that the pointer arrived; otherwise the equal rows would say
    // nothing.
    QVERIFY(after.copy(band) != before.copy(band));
}

void tst_PaintedStates::schedulePlanLinesUpWithTheRuler_data()
{
    QTest::addColumn<bool>("dayPlan");
    QTest::newRow("ScheduleFrame") << false;
    QTest::newRow("ScheduleDayPlanFrame") << true;
}

void tst_PaintedStates::schedulePlanLinesUpWithTheRuler()
{
    // Hour 0 and hour 24 of the plan stand under the ruler picture's, which
    // has its hour 0 at x 9, 24 px to the hour.
    QFETCH(bool, dayPlan);
    QWidget window;
    // The casts give both branches one pointer type, which the conditional operator needs.
    QWidget *frame = dayPlan ? static_cast<QWidget *>(new ScheduleDayPlanFrame(&window))
                             : static_cast<QWidget *>(new ScheduleFrame(&window));
    frame->adjustSize();
    window.resize(frame->size() + QSize(20, 20));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *ruler = frame->findChild<QWidget *>(QStringLiteral("pScheduleOuter"));
    auto *plan = frame->findChild<QGraphicsView *>();
    QVERIFY(ruler && plan);
    // Hour 0 lies at 9 and hour 24 at 9 + 24 * 24 = 585, mapped into the frame's coordinates.
    const auto rulerX = [&](int hour) { return ruler->mapTo(frame, QPoint(9 + hour * 24, 0)).x(); };
    // The scene has its hour 0 at 0 and hour 24 at 576, so the ruler's 9 px have to come from
    // where the view stands. The point goes from scene to viewport and on to the frame.
    const auto planX = [&](int hour) {
        return plan->viewport()->mapTo(frame, plan->mapFromScene(QPointF(hour * 24, 0))).x();
    };
    // Both ends are compared: hour 0 shows a shift, and hour 24 also shows a wrong scale or
    // scrolling.
    QCOMPARE(planX(0), rulerX(0));
    QCOMPARE(planX(24), rulerX(24));
}

void tst_PaintedStates::volumeSliderShowsTheThumbPicture_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("picture");
    QTest::newRow("at rest") << true << QStringLiteral("VolumeThumb.png");
    QTest::newRow("disabled") << false << QStringLiteral("VolumeThumbDis.png");
}

void tst_PaintedStates::volumeSliderShowsTheThumbPicture()
{
    // No rule gives the volume slider's handle a picture: the host draws
    // the skin's thumb, by path, centred on the handle.
    QFETCH(bool, enabled);
    // This local name hides the member function picture() within the test.
    QFETCH(QString, picture);
    const QString path = QStringLiteral(":/OxelGUIToolkit/Volume/Images/Volume/") + picture;
    QVERIFY(QFile::exists(path));
    QWidget window;
    auto *volume = new CVolumeWidget(&window);
    volume->setEnabled(enabled);
    // The skin's rules: a narrow groove, a handle sized but not drawn.
    window.setStyleSheet(QStringLiteral("QSlider::groove:vertical { width: 5px; background: %1; }"
                                        " QSlider::handle:vertical { width: 20px; height: 20px; margin: -6px -7px; }")
                             .arg(kBase.name()));
    window.resize(80, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *slider = volume->findChild<QSlider *>(QStringLiteral("m_pSlider"));
    QVERIFY(slider);
    // Converted so that each pixel has an alpha value and can be compared with those of the
    // grabbed image.
    const QImage thumb = QImage(path).convertToFormat(QImage::Format_ARGB32);
    // Only fully opaque pixels are collected, as the others mix with whatever is drawn beneath
    // them.
    QVector<QPoint> opaque;
    for (int y = 0; y < thumb.height(); ++y) {
        for (int x = 0; x < thumb.width(); ++x) {
            if (qAlpha(thumb.pixel(x, y)) == 255)
                opaque << QPoint(x, y);
        }
    }
    // all_of() is true for an empty list, so a picture without opaque pixels would be found
    // anywhere.
    QVERIFY(opaque.size() > 20);
    // Somewhere on the slider every opaque pixel of the picture shows.
    const QImage image = grabbed(slider);
    bool found = false;
    // Tries each position where the whole picture fits, and stops at the first that agrees. An
    // image smaller than the thumb leaves found false.
    for (int top = 0; top + thumb.height() <= image.height() && !found; ++top) {
        for (int left = 0; left + thumb.width() <= image.width() && !found; ++left) {
            found = std::all_of(opaque.cbegin(), opaque.cend(), [&](const QPoint &p) {
                // The alpha bits are set to 255 so that they agree with the opaque pixels of the
                // picture.
                return (image.pixel(left + p.x(), top + p.y()) | 0xff000000u) == thumb.pixel(p);
            });
        }
    }
    QVERIFY(found);
}

void tst_PaintedStates::tabViewFollowsTheLayoutDirection_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void tst_PaintedStates::tabViewFollowsTheLayoutDirection()
{
    // The first tab at the leading edge, the arrow at the trailing one, each
    // close button at its tab's trailing end; the text colour drawn there.
    QFETCH(Qt::LayoutDirection, direction);
    const bool rightToLeft = direction == Qt::RightToLeft;
    QWidget window;
    // Set on the window alone: the view takes the direction over from its parent.
    window.setLayoutDirection(direction);
    auto *view = new CTabView(&window);
    view->addTab(QStringLiteral("Live view"));
    view->addTab(QStringLiteral("Playback"));
    view->setTabTextColor(kChecked);
    view->resize(600, view->sizeHint().height());
    window.resize(620, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QRect first = view->tabRect(0);
    const QRect second = view->tabRect(1);
    const QRect arrow = view->arrowRect();
    // QRect::right() is the last column inside, so the edge of a 600 px view is 599.
    QCOMPARE(rightToLeft ? first.right() : first.left(), rightToLeft ? view->width() - 1 : 0);
    QCOMPARE(rightToLeft ? arrow.left() : arrow.right(), rightToLeft ? 0 : view->width() - 1);
    // The tabs may not overlap, and the second follows the first in reading direction.
    QVERIFY(rightToLeft ? second.right() < first.left() : second.left() > first.right());
    const QRect close = view->closeRect(0);
    QVERIFY(first.contains(close));
    QVERIFY(rightToLeft ? close.center().x() < first.center().x() : close.center().x() > first.center().x());

    // The text sits between the leading edge and the close button.
    const QImage image = grabbed(view);
    // From right to left the text lies between the close button and the tab's right edge: with
    // close.right() at 20 and first.right() at 119 the area covers columns 21 to 119. From left to
    // right it ends just before the button.
    const QRect text = rightToLeft ? QRect(close.right() + 1, 0, first.right() - close.right(), first.height())
                                   : QRect(first.left(), 0, close.left() - first.left(), first.height());
    // The text colour kChecked gives 254 - 32 = 222 here, far above the limit of 80, so softened
    // edges are counted as well.
    const int ink = countPixels(image.copy(text), [](QRgb p) { return qRed(p) - qMax(qGreen(p), qBlue(p)) > 80; });
    QVERIFY2(ink > 20, qPrintable(QString::number(ink)));

    // The click uses the rectangle the view reports, which shows that painting and hit testing
    // agree on the mirrored layout too.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, second.center());
    QCOMPARE(view->currentIndex(), 1);
}

void tst_PaintedStates::rightBottomNoticeShowsItsCloseGlyph()
{
    // No rule draws on the notice's close button: it shows the skin's close
    // picture itself, by path.
    QVERIFY(QFile::exists(QStringLiteral(":/OxelGUIToolkit/Dialog/Images/Dialog/Clear.svg")));
    CRightBottomInformationDlg dialog;
    auto *close = dialog.findChild<QToolButton *>(QStringLiteral("m_pCloseBtn"));
    QVERIFY(close);
    // An icon that is set can still fail to draw, so the pixels are examined as well once the
    // dialog is shown.
    QVERIFY(!close->icon().isNull());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Pixels with a grey value below 190 count as the glyph, and at least 12 of them must be
    // there.
    const int ink = countPixels(grabbed(close), [](QRgb p) { return qGray(p) < 190; });
    QVERIFY2(ink >= 12, qPrintable(QString::number(ink)));
}

QTEST_MAIN(tst_PaintedStates)
#include "tst_paintedstates.moc"

// Menus, the menu bar, tool tips and tool labels as drawn with the skin.

#include "golden.h"
#include "renderkit.h"
#include "skintestcase.h"
#include "states.h"

#include <OxelGUIToolkit/edits.h>
#include <OxelGUIToolkit/menus.h>

#include <QtTest/QtTest>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QWidgetAction>

using namespace baseline;
using namespace OxelGUIToolkit;

namespace {

const QColor white(Qt::white), menuFrame(0xE0, 0xE0, 0xE0), text(0x33, 0x33, 0x33);
// Alpha 13 of 255 is about 5 %, alpha 20 about 8 %. The tests compare against over() of these, the
// colour as blended with the ground: black8 on white gives 255 - 20 = 235, that is #EBEBEB.
const QColor black5(0, 0, 0, 13), black8(0, 0, 0, 20);
const QString checkDir = QStringLiteral(":/OxelGUIToolkit/CheckBox/Images/CheckBox/");
const QString expandGlyph = QStringLiteral(":/OxelGUIToolkit/Icon/Images/Icon/Expand.svg");

// Pointers into one menu from makeMenu(), for the tests to ask for geometry and state. They own
// nothing and hold only as long as the menu does.
struct MenuSample
{
    CMenu *menu = nullptr;
    QAction *first = nullptr;
    QAction *disabled = nullptr;
    QAction *separator = nullptr;
    QAction *subMenu = nullptr;
    QAction *exclusive = nullptr;
};

// Builds the menu in a fixed order: Open, Export (disabled), a separator, the Layout sub-menu,
// then the exclusive pair Main stream (checked) and Sub stream. Sub stream has no field in
// MenuSample, so tests reach it as actions().last(); an action appended after it would break them.
MenuSample makeMenu(QWidget *parent)
{
    MenuSample s;
    s.menu = new CMenu(parent);
    s.first = s.menu->addAction(QStringLiteral("Open"));
    s.disabled = s.menu->addAction(QStringLiteral("Export"));
    s.disabled->setEnabled(false);
    s.separator = s.menu->addSeparator();
    CMenu *sub = s.menu->addSubMenu(QStringLiteral("Layout"));
    sub->addAction(QStringLiteral("Four windows"));
    s.subMenu = sub->menuAction();
    // The menu is the group's parent, so the group outlives this function and goes with the menu.
    auto *group = new QActionGroup(s.menu);
    group->setExclusive(true);
    s.exclusive = s.menu->addAction(QStringLiteral("Main stream"));
    s.exclusive->setCheckable(true);
    s.exclusive->setChecked(true);
    group->addAction(s.exclusive);
    QAction *other = s.menu->addAction(QStringLiteral("Sub stream"));
    other->setCheckable(true);
    group->addAction(other);
    return s;
}

// Right of the stage window, so that the cursor finds the menu there.
bool popUp(QMenu *menu, const QPoint &at = QPoint(460, 60))
{
    // popup() takes global coordinates and returns at once, where exec() would block the test.
    // Wait for exposure before any grab; false means the menu did not appear in time.
    menu->popup(at);
    return QTest::qWaitForWindowExposed(menu);
}

// The smallest rectangle holding the pixels of area that lie further than threshold from ground.
// The area must lie within the image, as its pixels are read without a bounds check.
QRect inkBounds(const QImage &image, const QRect &area, const QColor &ground, int threshold = 100)
{
    // The bounds start inside out, so that the first ink pixel sets all four. Without ink they
    // stay so: for columns 0 to 9, left is 10 and right is -1, which makes an invalid rectangle.
    int left = area.right() + 1, right = area.left() - 1, top = area.bottom() + 1, bottom = area.top() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (distance(QColor(image.pixel(x, y)), ground) > threshold) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Qt offers no public access to the tool tip's widget, and its class QTipLabel is private, so it
// is looked up by class name among the top-level windows. Returns null while no tip is showing.
QWidget *visibleToolTip()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && QLatin1String(w->metaObject()->className()) == QLatin1String("QTipLabel"))
            return w;
    return nullptr;
}

} // namespace

// Each test sets up its own Stage and widgets, so none relies on what another left behind. A slot
// ending in _data supplies the rows that the test of the same name reads with QFETCH.
class tst_Menus : public SkinTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void panel();
    void items();
    void highlightedItem_data();
    void highlightedItem();
    void subMenuArrowAndCheckMark();
    void contextMenus_data();
    void contextMenus();
    void menuBar();
    void rightIconRow();
    void toolTip();
    void toolLabels_data();
    void toolLabels();
};

// White, at least 180 px wide, a 1 px #E0E0E0 frame and 4 px of white
// padding inside it.
void tst_Menus::panel()
{
    Stage stage;
    QVERIFY(stage.show());
    MenuSample s = makeMenu(stage.window());
    QVERIFY(popUp(s.menu));
    const QImage image = stage.grab(s.menu);
    QVERIFY2(image.width() >= 180, qPrintable(QString::number(image.width())));
    // The middle of each of the four sides, well away from the corners, which the golden below
    // covers.
    for (const QPoint &p : {QPoint(0, image.height() / 2), QPoint(image.width() - 1, image.height() / 2),
                            QPoint(image.width() / 2, 0), QPoint(image.width() / 2, image.height() - 1)})
        QVERIFY2(distance(QColor(image.pixel(p)), menuFrame) <= 2, qPrintable(QColor(image.pixel(p)).name()));
    // Row 0 is the frame, so rows 1 to 4 are the padding. Starting at column 2 and stopping 2 px
    // short of the right edge keeps the side frames out of the strip; the next check does the same
    // for the left side.
    BASELINE_EXPECT_PRESENT(image, QRect(2, 1, image.width() - 4, 4), white, 1.0, 1);
    BASELINE_EXPECT_PRESENT(image, QRect(1, 2, 4, image.height() - 4), white, 1.0, 1);
    BASELINE_COMPARE_GOLDEN(image.copy(0, 0, 8, 8), QStringLiteral("menus/panel-corner"));
}

// Item text: #333333, 20 px in from the item's left edge; a disabled item
// keeps #333333; the separator is a 1 px line of black at 8 %.
void tst_Menus::items()
{
    Stage stage;
    QVERIFY(stage.show());
    MenuSample s = makeMenu(stage.window());
    // Without checkable items, so that no check column comes before the text.
    s.menu->removeAction(s.exclusive);
    // With the exclusive item gone, the last action is Sub stream, the other checkable one. Both
    // must go before the menu is shown and measured.
    s.menu->removeAction(s.menu->actions().last());
    QVERIFY(popUp(s.menu));
    const QImage image = stage.grab(s.menu);

    const QRect first = s.menu->actionGeometry(s.first);
    QCOMPARE(first.height(), 20 + 6 + 6);
    BASELINE_EXPECT_INK(image, first, white, text, 8);
    // Should no ink be found, left() is one past the item's right edge, so the offset below is the
    // item's whole width and the check fails.
    const QRect ink = inkBounds(image, first, white);
    // "O" has a left side bearing of 1 px.
    QVERIFY2(ink.left() - first.left() >= 20 && ink.left() - first.left() <= 21,
             qPrintable(QStringLiteral("text at %1, item at %2").arg(ink.left()).arg(first.left())));
    BASELINE_EXPECT_INK(image, s.menu->actionGeometry(s.disabled), white, text, 8);

    const QRect sep = s.menu->actionGeometry(s.separator);
    // Counts the rows that are almost wholly the line's colour, leaving out 2 px at either end.
    // Asking for exactly one catches a missing line as well as a thicker or doubled one.
    int lineRows = 0;
    for (int y = sep.top(); y <= sep.bottom(); ++y)
        if (fractionNear(image, QRect(sep.left() + 2, y, sep.width() - 4, 1), over(black8), 1) > 0.95)
            ++lineRows;
    QCOMPARE(lineRows, 1);
}

void tst_Menus::highlightedItem_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("arrow keys") << false;
    QTest::newRow("mouse") << true;
}

void tst_Menus::highlightedItem()
{
    QFETCH(bool, byMouse);

    Stage stage;
    QVERIFY(stage.show());
    MenuSample s = makeMenu(stage.window());
    QVERIFY(popUp(s.menu));
    const QRect item = s.menu->actionGeometry(s.first);
    // Both ways of highlighting must give the same picture. In a menu just opened, with nothing
    // active yet, the Down key goes to the first item.
    if (byMouse)
        QVERIFY(stage.hover(s.menu, item.center()));
    else
        QTest::keyClick(s.menu, Qt::Key_Down);
    settle();
    // Checked before the pixels, so that a failure tells a wrong active item from wrong painting.
    QCOMPARE(s.menu->activeAction(), s.first);
    const QImage image = stage.grab(s.menu);
    // A patch near the item's right end, from 40 to 11 px before its last column, where the short
    // text does not reach and the shade lies bare.
    const QRect clear(item.right() - 40, item.top() + 2, 30, item.height() - 4);
    BASELINE_EXPECT_PRESENT(image, clear, over(black5), 0.99, 1);
    const QRect next = s.menu->actionGeometry(s.disabled);
    BASELINE_EXPECT_ABSENT(image, QRect(next.right() - 40, next.top() + 2, 30, next.height() - 4), over(black5), 1);
    // 1 px corners on the shade.
    BASELINE_COMPARE_GOLDEN(image.copy(item.left() - 1, item.top() - 1, 6, 6),
                            QStringLiteral("menus/highlight-corner"));
}

// Expand.svg at 24 x 24, 21 px from the right edge of a sub-menu item; the
// checked item of an exclusive group shows select_nor.svg at 21 x 21.
void tst_Menus::subMenuArrowAndCheckMark()
{
    Stage stage;
    QVERIFY(stage.show());
    MenuSample s = makeMenu(stage.window());
    QVERIFY(popUp(s.menu));
    const QImage image = stage.grab(s.menu);

    const QRect subItem = s.menu->actionGeometry(s.subMenu);
    const GlyphMatch arrow = findGlyph(image, subItem, skinImage(expandGlyph, QSize(24, 24)), white);
    QVERIFY2(arrow.found(), qPrintable(QString::number(arrow.badPixels)));
    // The glyph is 24 px wide, so its last column is x + 23, and QRect::right() is also the last
    // column inside. With the item ending at 199, the arrow must start at 155 and end at 178,
    // leaving columns 179 to 199, 21 px.
    QCOMPARE(subItem.right() - (arrow.position.x() + 23), 21);

    const QRect checkedItem = s.menu->actionGeometry(s.exclusive);
    const GlyphMatch mark = findGlyph(image, checkedItem, skinImage(checkDir + "select_nor.svg", QSize(21, 21)), white);
    QVERIFY2(mark.found(), qPrintable(QString::number(mark.badPixels)));
    // The goldens are cut out at the positions found, so they mean something only after both
    // found() checks have passed.
    BASELINE_COMPARE_GOLDEN(image.copy(QRect(mark.position, QSize(21, 21))), QStringLiteral("menus/exclusive-check"));
    BASELINE_COMPARE_GOLDEN(image.copy(QRect(arrow.position, QSize(24, 24))), QStringLiteral("menus/submenu-arrow"));
    // The unchecked item of the group shows no mark of the skin.
    const QRect uncheckedItem = s.menu->actionGeometry(s.menu->actions().last());
    QVERIFY(!findGlyph(image, uncheckedItem, skinImage(checkDir + "select_nor.svg", QSize(21, 21)), white).found());
}

void tst_Menus::contextMenus_data()
{
    QTest::addColumn<bool>("toolkitEdit");
    QTest::newRow("CLineEdit") << true;
    QTest::newRow("plain QLineEdit") << false;
}

// The context menu of a CLineEdit is a QMenu inside it and looks like a
// CMenu; that of a plain QLineEdit takes nothing from Menu.qss.
void tst_Menus::contextMenus()
{
    QFETCH(bool, toolkitEdit);

    Stage stage;
    QLineEdit *edit = toolkitEdit ? new CLineEdit : new QLineEdit;
    stage.add(edit, QRect(10, 10, 200, 32));
    QVERIFY(stage.show());
    QMenu *menu = toolkitEdit ? static_cast<CLineEdit *>(edit)->contextMenu() : edit->createStandardContextMenu();
    QVERIFY(menu);
    // setParent() without flags would drop the popup window type and turn the menu into an
    // ordinary child widget. Passing its own flags keeps it a popup inside the edit.
    if (!toolkitEdit)
        menu->setParent(edit, menu->windowFlags());
    QVERIFY(popUp(menu));
    const QImage image = stage.grab(menu);
    // Both marks of the skin, the frame colour and the minimum width, must be there to count as
    // skinned. The one value serves both rows: it must be true for CLineEdit and false for the
    // plain edit.
    const bool skinned = distance(QColor(image.pixel(0, image.height() / 2)), menuFrame) <= 2 && image.width() >= 180;
    QCOMPARE(skinned, toolkitEdit);
}

// The highlighted item of a CMenuBar is shaded black at 5 %.
void tst_Menus::menuBar()
{
    Stage stage;
    auto *bar = stage.add(new CMenuBar, QRect(0, 0, 300, 32));
    QMenu *file = bar->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Quit"));
    bar->addMenu(QStringLiteral("View"));
    QVERIFY(stage.show());
    const QRect item = bar->actionGeometry(file->menuAction());
    QVERIFY(stage.hover(bar, item.center()));
    const QImage image = stage.grab(bar);
    // A 4 px strip at the item's left end, before its text begins. The text is then checked
    // against the shaded ground instead of white.
    BASELINE_EXPECT_PRESENT(image, QRect(item.left() + 2, item.top() + 2, 4, item.height() - 4), over(black5), 1.0, 1);
    BASELINE_EXPECT_INK(image, item, over(black5), text, 8);
    // The second entry, View, is not under the mouse and must stay unshaded.
    const QRect view = bar->actionGeometry(bar->actions().at(1));
    BASELINE_EXPECT_ABSENT(image, QRect(view.left() + 2, view.top() + 2, 4, view.height() - 4), over(black5), 1);
}

// A menu row with an icon button: shaded black at 5 % under the mouse, the
// button without a frame.
void tst_Menus::rightIconRow()
{
    Stage stage;
    auto *row = stage.add(new CRightIconActionRow(QStringLiteral("Patrol 1"), QIcon()), QRect(10, 10, 200, 32));
    QVERIFY(stage.show());
    const QImage rest = stage.grab(row);
    BASELINE_EXPECT_INK(rest, QRect(0, 0, 120, rest.height()), white, text, 8);
    // The row was given an empty icon, so at rest the button's end must be plain white; a button
    // frame would show up here.
    BASELINE_EXPECT_PRESENT(rest, QRect(row->width() - 40, 0, 40, rest.height()), white, 1.0, 1);
    QVERIFY(stage.hover(row, QPoint(100, 16)));
    const QImage hovered = stage.grab(row);
    BASELINE_EXPECT_PRESENT(hovered, QRect(0, 0, 10, hovered.height()), over(black5), 1.0, 1);
    // The icon button is transparent: the row's shade shows through it.
    const QRect button = row->iconButton()->geometry();
    BASELINE_EXPECT_PRESENT(hovered, button, over(black5), 1.0, 1);
}

// Every tool tip: #333333 text on the ButtonHover.png face.
void tst_Menus::toolTip()
{
    Stage stage;
    auto *anchor = stage.add(new QWidget, QRect(10, 10, 50, 20));
    QVERIFY(stage.show());
    QToolTip::showText(anchor->mapToGlobal(QPoint(10, 10)), QStringLiteral("Snapshot"), anchor);
    // The tip may take a moment to appear, so this polls until it is there or the time runs out.
    QTRY_VERIFY(visibleToolTip());
    QWidget *tip = visibleToolTip();
    // The tip is a window of its own and is grabbed directly, not through the stage.
    const QImage image = tip->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The face of ButtonHover.png: #EDEDEE about its middle row.
    const QColor face(image.pixel(image.width() - 3, image.height() / 2));
    // The face is an image whose shade may vary, so a pixel near the right edge is sampled,
    // checked loosely against the expected colour, and then used as the ground for the text.
    QVERIFY2(distance(face, QColor(0xED, 0xED, 0xEE)) <= 8, qPrintable(face.name()));
    BASELINE_EXPECT_INK(image, inside(image.rect(), 3), face, text, 8);
    QToolTip::hideText();
}

void tst_Menus::toolLabels_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QColor>("ink");
    QTest::newRow("CToolLabelForStatus") << "CToolLabelForStatus" << text;
    QTest::newRow("CToolLabel") << "CToolLabel" << QColor(0xF5, 0x25, 0x2C);
    QTest::newRow("CToolLabelNormal") << "CToolLabelNormal" << text;
}

void tst_Menus::toolLabels()
{
    QFETCH(QString, cls);
    QFETCH(QColor, ink);

    Stage stage;
    const QString t = QStringLiteral("Recording");
    // The casts give the three branches one common type. A name that matches neither comparison
    // makes a CToolLabelForStatus, so a row for a further class needs a branch here too.
    QLabel *label = cls == QLatin1String("CToolLabel") ? static_cast<QLabel *>(new CToolLabel(t))
        : cls == QLatin1String("CToolLabelNormal")     ? static_cast<QLabel *>(new CToolLabelNormal(t))
                                                       : static_cast<QLabel *>(new CToolLabelForStatus(t));
    stage.add(label, QRect(10, 10, 140, 35));
    QVERIFY(stage.show());
    const QImage image = stage.grab(label);
    // The border image's face inside; its edge as a golden.
    const QColor face(image.pixel(image.width() - 6, image.height() / 2));
    QVERIFY2(distance(face, QColor(0xED, 0xED, 0xEE)) <= 12, qPrintable(face.name()));
    BASELINE_EXPECT_INK(image, inside(image.rect(), 4), face, ink, 10);
    // The class name is part of the golden's name, as in menus/tool-label-edge-CToolLabel, so each
    // row has its own picture and a new row needs one recorded.
    BASELINE_COMPARE_GOLDEN(image.copy(0, 0, 8, image.height()), QStringLiteral("menus/tool-label-edge-%1").arg(cls));
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included at
// the end.
BASELINE_TEST_MAIN(tst_Menus)
#include "tst_menus.moc"

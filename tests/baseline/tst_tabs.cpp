// Tabs and tool boxes as drawn with the skin: the tab bar's tab sizes,
// margins, colours and underline by state and shape, the tab widget's pane,
// the pictures and text colour that CTabView receives through its
// properties, tool box tabs, and the bubble tip's labels.

#include "inkchecks.h"
#include "renderkit.h"
#include "skintestcase.h"
#include "states.h"

#include <OxelGUIToolkit/tabs.h>

#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolBox>

using namespace baseline;
using namespace OxelGUIToolkit;

namespace {

const QColor panel(0xFA, 0xFB, 0xFC);
const QColor red(0xF5, 0x25, 0x2C);
const QColor idleText(0xB3, 0xB3, 0xB3);
const QColor text333(0x33, 0x33, 0x33);

QString tabImage(const char *file)
{
    return QStringLiteral(":/OxelGUIToolkit/Tab/Images/Tab/") + QLatin1String(file);
}

CTabBar *threeTabs(QTabBar::Shape shape = QTabBar::RoundedNorth)
{
    auto *bar = new CTabBar;
    bar->setShape(shape);
    for (const char *title : {"One", "Two", "Six"})
        bar->addTab(QLatin1String(title));
    return bar;
}

// The part of a tab that its margins leave: where its face, text and
// underline are drawn.
QRect tabFace(const QTabBar *bar, int index)
{
    const QRect tab = bar->tabRect(index);
    const int count = bar->count();
    const int left = count == 1 ? 0 : index == 0 ? 15 : 10;
    const int right = count == 1 || index == count - 1 ? 0 : 10;
    return tab.adjusted(left, 0, -right, 0);
}

} // namespace

class tst_Tabs : public SkinTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void tabWidths_data();
    void tabWidths();
    void tabLooks_data();
    void tabLooks();
    void tabBarHasNoBase();
    void tabWidgetPane();
    void tabViewTakesItsPictures();
    void tabViewPaintsThem();
    void tabViewPropertiesOnlyFromPlainRules();
    void toolBoxTabs_data();
    void toolBoxTabs();
    void bubbleTipLabels();
};

void tst_Tabs::tabWidths_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("widths"); // -1: not fixed by the sheet

    // min-width 83px plus the margins: first 15 + 10, middle 10 + 10, last 10.
    QTest::newRow("three above the page") << int(QTabBar::RoundedNorth) << 3 << QList<int>{108, 103, 93};
    // A lone tab is "only one", neither first nor last: no margins.
    QTest::newRow("lone tab") << int(QTabBar::RoundedNorth) << 1 << QList<int>{83};
    // Another shape takes no size from the sheet, only the margins.
    QTest::newRow("three below the page") << int(QTabBar::RoundedSouth) << 3 << QList<int>{-1, -1, -1};
}

void tst_Tabs::tabWidths()
{
    QFETCH(int, shape);
    QFETCH(int, count);
    QFETCH(QList<int>, widths);

    Stage stage(QSize(400, 80));
    auto *bar = new CTabBar;
    bar->setShape(QTabBar::Shape(shape));
    // Titles that fit well within the minimum width.
    for (int i = 0; i < count; ++i)
        bar->addTab(QStringLiteral("T%1").arg(i));
    stage.add(bar, QRect(0, 0, 400, 60));
    QVERIFY(stage.show());

    for (int i = 0; i < count; ++i) {
        if (widths.at(i) >= 0)
            QCOMPARE(bar->tabRect(i).width(), widths.at(i));
    }
    if (count == 3) {
        // The faces are alike, so the widths differ by the margins alone.
        QCOMPARE(bar->tabRect(0).width() - bar->tabRect(2).width(), 15);
        QCOMPARE(bar->tabRect(1).width() - bar->tabRect(2).width(), 10);
        // The strip starts 15 px in; faces stand 20 px apart.
        QCOMPARE(tabFace(bar, 0).left(), 15);
        QCOMPARE(tabFace(bar, 1).left() - tabFace(bar, 0).right() - 1, 20);
        QCOMPARE(tabFace(bar, 2).left() - tabFace(bar, 1).right() - 1, 20);
    }
    if (shape != QTabBar::RoundedNorth)
        QVERIFY2(bar->tabRect(2).width() != 93, "a tab of another shape took the minimum width");
}

void tst_Tabs::tabLooks_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("state"); // Checked: the tab is the current one
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underlined");

    const int north = QTabBar::RoundedNorth, south = QTabBar::RoundedSouth;
    QTest::newRow("idle") << north << int(Normal) << idleText << false << false;
    QTest::newRow("idle hover") << north << int(Hover) << text333 << true << false;
    QTest::newRow("selected") << north << int(Checked) << text333 << true << true;
    // The hover rule is for tabs that are not selected: the underline stays.
    QTest::newRow("selected hover") << north << int(Checked | Hover) << text333 << true << true;
    // The CTabBar::tab rules with a colour, weight or underline are for
    // [shape="0"] only: a tab below the page keeps the
    // base style's window text, normal weight, and gets no underline.
    QTest::newRow("below, selected") << south << int(Checked) << QColor(Qt::black) << false << false;
    QTest::newRow("below, hover") << south << int(Hover) << QColor(Qt::black) << false << false;
}

void tst_Tabs::tabLooks()
{
    QFETCH(int, shape);
    QFETCH(int, state);
    QFETCH(QColor, text);
    QFETCH(bool, bold);
    QFETCH(bool, underlined);

    Stage stage(QSize(400, 80));
    CTabBar *bar = stage.add(threeTabs(QTabBar::Shape(shape)), QRect(0, 0, 400, 60));
    QVERIFY(stage.show());
    const int index = 1;
    bar->setCurrentIndex(state & Checked ? index : 0);
    if (state & Hover)
        QVERIFY(stage.hover(bar, bar->tabRect(index).center()));
    settle();
    const QImage image = stage.grab(bar);
    const QRect face = tabFace(bar, index);

    // Tabs above the page have no face of their own: the bar's panel shows.
    const bool north = shape == QTabBar::RoundedNorth;
    const QRect textArea = north ? face.adjusted(4, 6, -4, -6) : face.adjusted(2, 1, -2, -1);
    if (north)
        BASELINE_EXPECT_PRESENT(image, textArea, panel, 0.6, 1);
    BASELINE_EXPECT_INK(image, textArea, panel, text, 24);
    QCOMPARE(drawnBold(image, textArea, panel, text, QStringLiteral("Two"), 14), bold);

    // The underline: the face's two bottom rows, red across the whole face.
    const QRect bottom(face.left(), face.bottom() - 1, face.width(), 2);
    if (underlined)
        BASELINE_EXPECT_PRESENT(image, bottom, red, 0.95, 2);
    else
        BASELINE_EXPECT_ABSENT(image, face, red, 40);
}

void tst_Tabs::tabBarHasNoBase()
{
    Stage stage(QSize(400, 80));
    CTabBar *bar = stage.add(threeTabs(), QRect(0, 0, 400, 60));
    QVERIFY(stage.show());
    QVERIFY(!bar->drawBase());
    // Right of the last tab, down to the bar's bottom row: panel only, no
    // base line.
    const QImage image = stage.grab(bar);
    const QRect rest(bar->tabRect(2).right() + 4, 0, image.width() - bar->tabRect(2).right() - 4, image.height());
    BASELINE_EXPECT_PRESENT(image, rest, panel, 1.0, 1);
}

void tst_Tabs::tabWidgetPane()
{
    Stage stage(QSize(360, 240));
    auto *tabs = new CTabWidget;
    tabs->addTab(new QWidget, QStringLiteral("One"));
    tabs->addTab(new QWidget, QStringLiteral("Two"));
    stage.add(tabs, QRect(10, 10, 320, 200));
    QVERIFY(stage.show());
    const QImage image = stage.grab(tabs);

    const QTabBar *bar = tabs->tabBar();
    // The pane is pulled up by 1 px under the bar's bottom row.
    const int top = bar->geometry().bottom();
    const QColor frame = over(QColor(0, 0, 0, 41), panel); // rgba(0, 0, 0, 0.16) on the pane's panel
    const int x = bar->geometry().right() + 20;
    BASELINE_EXPECT_PRESENT(image, QRect(x, top, 20, 2), frame, 1.0, 2);
    BASELINE_EXPECT_PRESENT(image, QRect(x, top + 2, 20, 2), panel, 1.0, 1);
    const int midY = (top + image.height()) / 2;
    BASELINE_EXPECT_PRESENT(image, QRect(0, midY, 2, 20), frame, 1.0, 2);
    BASELINE_EXPECT_PRESENT(image, QRect(image.width() - 2, midY, 2, 20), frame, 1.0, 2);
    BASELINE_EXPECT_PRESENT(image, QRect(20, image.height() - 2, 40, 2), frame, 1.0, 2);
    BASELINE_EXPECT_PRESENT(image, QRect(2, top + 2, image.width() - 4, image.height() - top - 4), panel, 0.99, 1);
}

void tst_Tabs::tabViewTakesItsPictures()
{
    Stage stage(QSize(480, 80));
    CTabView *view = stage.add(new CTabView, QRect(0, 0, 460, 36));
    QVERIFY(stage.show());

    const struct
    {
        const char *property;
        const char *file;
    } pictures[] = {
        {"m_pmBackground", "TabBg.png"},
        {"m_pmSel", "TabSelected.png"},
        {"m_pmClose", "TabClose.png"},
        {"m_pmCloseHover", "TabCloseHover.png"},
        {"m_pmSelArrowItem", "TabMoreButtonSelected.png"},
        {"m_pmHoverArrowItem", "TabMoreButtonHover.png"},
        {"m_pmUnSelArrowItem", "TabMoreButton.png"},
        {"m_pmTabLine", "TabLine.png"},
    };
    for (const auto &p : pictures) {
        const QImage expected(tabImage(p.file));
        QVERIFY2(!expected.isNull(), p.file);
        const QImage got = view->property(p.property).value<QPixmap>().toImage();
        // Compared premultiplied: fully transparent pixels have no colour.
        QVERIFY2(got.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                     == expected.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 p.property);
    }
    // The idle tab's picture is named outside both collections: nothing
    // answers the path, so the property is left with an empty picture.
    QVERIFY(!QFile::exists(tabImage("TabUnselected.png")));
    QVERIFY(view->property("m_pmUnSel").value<QPixmap>().isNull());
    QCOMPARE(view->property("m_colorTabText").value<QColor>(), QColor(0xff, 0xff, 0xff));
}

void tst_Tabs::tabViewPaintsThem()
{
    Stage stage(QSize(480, 80));
    CTabView *view = stage.add(new CTabView, QRect(0, 0, 460, 36));
    for (const char *title : {"Live", "Playback", "Maps"})
        view->addTab(QLatin1String(title));
    view->setCurrentIndex(1);
    QVERIFY(stage.show());
    QImage image = stage.grab(view);

    // The selected tab: the dark red gradient of TabSelected.png.
    const QRect selected = view->tabRect(1);
    QCOMPARE(QColor(image.pixel(selected.left() + 4, 0)), QColor(0x8F, 0x39, 0x39));
    QVERIFY(distance(QColor(image.pixel(selected.left() + 4, image.height() - 1)), QColor(0x7C, 0x25, 0x25)) <= 8);
    // The idle tab lies on the textured TabBg.png (no idle picture), its
    // text white.
    const QRect idle = view->tabRect(0).adjusted(12, 8, -40, -8);
    BASELINE_EXPECT_PRESENT(image, idle, QColor(0x20, 0x20, 0x20), 0.1, 4);
    QCOMPARE(inkColour(image, idle, QColor(0x30, 0x30, 0x30)), QColor(Qt::white));
    // The arrow item, idle: a #969696 triangle on a dark ground.
    const QRect arrow = view->arrowRect();
    BASELINE_EXPECT_PRESENT(image, arrow, QColor(0x96, 0x96, 0x96), 0.005, 4);
    BASELINE_EXPECT_ABSENT(image, arrow, QColor(0xF2, 0xF2, 0xF2), 6);

    // Under the mouse the arrow item turns light, the close cross red.
    QVERIFY(stage.hover(view, arrow.center()));
    image = stage.grab(view);
    BASELINE_EXPECT_PRESENT(image, arrow, QColor(0xF2, 0xF2, 0xF2), 0.005, 4);
    const QRect close = view->closeRect(0);
    BASELINE_EXPECT_ABSENT(image, close, QColor(0x65, 0x00, 0x00), 8);
    QVERIFY(stage.hover(view, close.center()));
    image = stage.grab(view);
    BASELINE_EXPECT_PRESENT(image, close, QColor(0x65, 0x00, 0x00), 0.3, 8);
}

void tst_Tabs::tabViewPropertiesOnlyFromPlainRules()
{
    // The same declarations in a rule with a state or a sub-control: Qt
    // writes qproperty- values only from rules that name neither.
    qApp->setStyleSheet(qApp->styleSheet()
                        + QStringLiteral("OxelGUIToolkit--CTabView:hover { qproperty-m_colorTabText: #00ff00; }"
                                         "OxelGUIToolkit--CTabView::tab { qproperty-m_pmSel: url(%1); }")
                              .arg(tabImage("TabClose.png")));
    Stage stage(QSize(480, 80));
    CTabView *view = stage.add(new CTabView, QRect(0, 0, 460, 36));
    view->addTab(QStringLiteral("Live"));
    QVERIFY(stage.show());
    QVERIFY(stage.hover(view));
    view->style()->unpolish(view);
    view->style()->polish(view);
    QCOMPARE(view->property("m_colorTabText").value<QColor>(), QColor(0xff, 0xff, 0xff));
    QCOMPARE(view->property("m_pmSel").value<QPixmap>().size(), QSize(9, 40));
}

void tst_Tabs::toolBoxTabs_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<int>("state");

    for (bool custom : {false, true}) {
        const char *name = custom ? "CCustomToolBox" : "CToolBox";
        QTest::newRow(qPrintable(QStringLiteral("%1 idle").arg(QLatin1String(name)))) << custom << int(Normal);
        QTest::newRow(qPrintable(QStringLiteral("%1 selected").arg(QLatin1String(name)))) << custom << int(Checked);
        QTest::newRow(qPrintable(QStringLiteral("%1 hover").arg(QLatin1String(name)))) << custom << int(Hover);
        QTest::newRow(qPrintable(QStringLiteral("%1 pressed").arg(QLatin1String(name)))) << custom << int(Pressed);
    }
}

void tst_Tabs::toolBoxTabs()
{
    QFETCH(bool, custom);
    QFETCH(int, state);

    Stage stage(QSize(300, 320));
    QList<QAbstractButton *> buttons;
    if (custom) {
        auto *box = stage.add(new CCustomToolBox, QRect(10, 10, 260, 300));
        for (const char *title : {"Cameras", "Groups"})
            box->addItem(new QWidget, QLatin1String(title));
        box->setItemExpanded(1, false);
        box->setItemExpanded(0, state & Checked);
        for (int i = 0; i < box->count(); ++i)
            buttons << box->itemButton(i);
    } else {
        auto *box = stage.add(new CToolBox, QRect(10, 10, 260, 300));
        for (const char *title : {"Cameras", "Groups"})
            box->addItem(new QWidget, QLatin1String(title));
        box->setCurrentIndex(state & Checked ? 0 : 1);
        for (QAbstractButton *b : box->findChildren<QAbstractButton *>())
            if (QLatin1String(b->metaObject()->className()) == QLatin1String("QToolBoxButton"))
                buttons << b;
    }
    QCOMPARE(buttons.size(), 2);
    QAbstractButton *tab = buttons.first();
    QVERIFY(stage.show());
    QVERIFY(enterState(stage, tab, state & ~Checked));

    QVERIFY2(tab->height() >= 40, qPrintable(QString::number(tab->height())));
    const QImage image = stage.grab(tab);
    BASELINE_EXPECT_PRESENT(image, image.rect(), panel, 0.8, 1);
    BASELINE_EXPECT_INK(image, image.rect(), panel, text333, 24);
}

void tst_Tabs::bubbleTipLabels()
{
    Stage stage(QSize(400, 100));
    auto *tip = stage.add(new CBubbleTip, QRect(10, 10, 360, 60));
    tip->setText(QStringLiteral("Drag a camera onto a window"));
    QVERIFY(stage.show());
    auto *message = tip->findChild<QLabel *>(QStringLiteral("m_pLabelTip"));
    auto *know = tip->findChild<CLabel *>(QStringLiteral("m_pKnowLabel"));
    QVERIFY(message && know);

    const QImage knowImage = stage.grab(know);
    const QColor ground(knowImage.pixel(0, 0));
    BASELINE_EXPECT_INK(knowImage, knowImage.rect(), ground, QColor(0x21, 0x96, 0xF3), 24);
    const QImage messageImage = stage.grab(message);
    BASELINE_EXPECT_INK(messageImage, messageImage.rect(), ground, text333, 24);
    QCOMPARE(
        drawnPixelSize(knowImage, knowImage.rect(), ground, QColor(0x21, 0x96, 0xF3), know->text(), false, {12, 14}),
        12);
}

BASELINE_TEST_MAIN(tst_Tabs)

#include "tst_tabs.moc"

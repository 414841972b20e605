// qproperty- declarations: they set the declared properties of the widgets
// the rules name, once the widget is polished, and do nothing from rules
// with a pseudo-state or a sub-control.

#include "renderkit.h"
#include "skintestcase.h"

#include <OxelGUIToolkit/itemviews.h>
#include <OxelGUIToolkit/sliders.h>
#include <OxelGUIToolkit/tabs.h>
#include <OxelGUIToolkit/timeslider.h>
#include <OxelGUIToolkit/properties.h>

#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

using namespace baseline;
using namespace OxelGUIToolkit;

namespace {

// The picture an icon property shows at `size`, against the decoded file.
bool iconShows(const QIcon &icon, const QString &path, const QSize &size = QSize(24, 24))
{
    if (icon.isNull())
        return false;
    const QImage shown = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return shown == skinImage(path, size);
}

// Compared premultiplied, as a pixmap holds a translucent picture.
bool pixmapIs(const QPixmap &pixmap, const QString &path)
{
    const QImage::Format f = QImage::Format_ARGB32_Premultiplied;
    return !pixmap.isNull() && pixmap.toImage().convertToFormat(f) == QImage(path).convertToFormat(f);
}

} // namespace

class tst_QProperties : public SkinTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void pixmapsAndColours();
    void colourSetsByObjectName_data();
    void colourSetsByObjectName();
    void qtOwnProperties();
    void stateRulesLeaveProperties();
    void subControlRulesLeaveProperties();
};

// Tab.qss hands CTabView its pictures and its text colour; the url that
// names no file of the collections sets an empty pixmap.
void tst_QProperties::pixmapsAndColours()
{
    Stage stage(QSize(420, 80));
    auto *tabs = stage.add(new CTabView, QRect(0, 0, 400, 40));
    // Pictures and colour no rule gives, so that only the sheet can have
    // replaced them.
    QPixmap sentinel(4, 4);
    sentinel.fill(Qt::green);
    tabs->setBackgroundPixmap(sentinel);
    tabs->setUnselectedPixmap(sentinel);
    tabs->setTabTextColor(Qt::green);
    repolish(tabs);
    QVERIFY(stage.show());
    const QString dir = QStringLiteral(":/OxelGUIToolkit/Tab/Images/Tab/");
    QVERIFY(pixmapIs(tabs->backgroundPixmap(), dir + "TabBg.png"));
    QVERIFY(pixmapIs(tabs->selectedPixmap(), dir + "TabSelected.png"));
    QVERIFY(pixmapIs(tabs->closeHoverPixmap(), dir + "TabCloseHover.png"));
    QVERIFY(tabs->unselectedPixmap().isNull());
    QCOMPARE(tabs->tabTextColor(), QColor(Qt::white));

    auto *chart = stage.add(new CSingleChartView, QRect(0, 40, 400, 40));
    QVERIFY(
        pixmapIs(chart->groovePixmap(), QStringLiteral(":/OxelGUIToolkit/Timeslider/Images/Timeslider/SliderBar.png")));
}

void tst_QProperties::colourSetsByObjectName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("rightChart");
    QTest::newRow("MultiChartView") << "MultiChartView" << QColor(0xE3, 0xE4, 0xE6) << QColor(0xF1, 0xF2, 0xF3);
    QTest::newRow("SimplifyMultiChartView")
        << "SimplifyMultiChartView" << QColor(0x3a, 0x3a, 0x3a) << QColor(Qt::white);
}

// The two variants of the chart view get their colour sets by object name;
// renaming the view and polishing it again switches the set.
void tst_QProperties::colourSetsByObjectName()
{
    QFETCH(QString, name);
    QFETCH(QColor, top);
    QFETCH(QColor, rightChart);

    Stage stage(QSize(420, 200));
    auto *view = stage.add(new CMultiChartView, QRect(0, 0, 400, 180));
    // A colour no rule writes, so that only the sheet can have set the
    // properties.
    const QColor sentinel(0x12, 0x34, 0x56);
    view->setTopBackground(sentinel);
    view->setRightChartBackground(sentinel);
    view->setObjectName(name);
    repolish(view);
    QVERIFY(stage.show());
    QCOMPARE(view->topBackground(), top);
    QCOMPARE(view->rightChartBackground(), rightChart);
}

void tst_QProperties::qtOwnProperties()
{
    Stage stage(QSize(420, 120));
    auto *bar = stage.add(new CTabBar, QRect(0, 0, 400, 32));
    auto *chart = stage.add(new CSingleChartView, QRect(0, 40, 400, 60));
    QVERIFY(stage.show());
    QCOMPARE(bar->drawBase(), false);
    auto *zoomIn = chart->findChild<QPushButton *>(QStringLiteral("ZoomInBtn"));
    QVERIFY(zoomIn);
    QVERIFY(zoomIn->autoRepeat());
    QCOMPARE(zoomIn->iconSize(), QSize(32, 26));
    QVERIFY(iconShows(zoomIn->icon(), QStringLiteral(":/OxelGUIToolkit/Timeslider/Images/Timeslider/Zoomin.png"),
                      QSize(32, 26)));
}

// VolumeWidget.qss names qproperty-m_iconOpen in a rule with :disabled:
// a disabled volume button keeps the icons of the rule without a state.
void tst_QProperties::stateRulesLeaveProperties()
{
    const QString dir = QStringLiteral(":/OxelGUIToolkit/Volume/Images/Volume/");
    Stage stage;
    auto *button = stage.add(new CVolumeButton, QRect(10, 10, 32, 32));
    QVERIFY(stage.show());
    QVERIFY(iconShows(button->openIcon(), dir + "OpenSound_nor.svg"));
    QVERIFY(iconShows(button->closeIcon(), dir + "CloseSound_nor.svg"));

    button->setEnabled(false);
    repolish(button);
    settle();
    QVERIFY(iconShows(button->openIcon(), dir + "OpenSound_nor.svg"));
    QVERIFY(!iconShows(button->openIcon(), dir + "OpenSound_dis.svg"));
    QVERIFY(iconShows(button->closeIcon(), dir + "CloseSound_nor.svg"));

    // A button created disabled gets the same.
    auto *disabled = new CVolumeButton;
    disabled->setEnabled(false);
    stage.add(disabled, QRect(60, 10, 32, 32));
    QVERIFY(iconShows(disabled->openIcon(), dir + "OpenSound_nor.svg"));
}

// Tree.qss writes qproperty-iconSize, -minimumSize and -maximumSize 35px in
// ::branch rules: the views keep their own sizes.
void tst_QProperties::subControlRulesLeaveProperties()
{
    Stage stage(QSize(420, 220));
    auto *tree = stage.add(new CTreeView, QRect(0, 0, 400, 200));
    tree->setIconSize(QSize(17, 17));
    tree->setMinimumSize(QSize(50, 40));
    repolish(tree);
    QVERIFY(stage.show());
    QCOMPARE(tree->iconSize(), QSize(17, 17));
    QCOMPARE(tree->minimumSize(), QSize(50, 40));
    QVERIFY(tree->maximumSize() != QSize(35, 35));
}

BASELINE_TEST_MAIN(tst_QProperties)
#include "tst_qproperties.moc"

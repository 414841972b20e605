// Where rules of two sheets compete with equal weight, the sheet applied
// later wins: each competing pair drawn with both orders of the two files
// (all other sheets where the host's default order has them), and with the
// default order, which gives the side the skin host's README states.

#include "renderkit.h"
#include "skintestcase.h"
#include "states.h"

#include <OxelGUIToolkit/bars.h>
#include <OxelGUIToolkit/calendar.h>
#include <OxelGUIToolkit/comboboxes.h>
#include <OxelGUIToolkit/itemviews.h>
#include <OxelGUIToolkit/properties.h>

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

using namespace baseline;
using namespace OxelGUIToolkit;

namespace {

// Each row of the data table carries one of these values as an int, and the switch in
// laterFileWins() picks the widget, the state and the sample area from it. A new value needs its
// own case there, because a row that matches none would end without checking anything.
enum Case { NoDataLabel, ListRow, ProgressChunk, TimeEditField, SpinBoxStatus, SpinBoxInvalid, TimeEdit3Status };

// The default order with `first` put right before `second`, or the other
// way round: only the relative order of the two files changes.
QStringList orderWith(const QString &earlier, const QString &later)
{
    QStringList order = Skin::defaultOrder();
    order.removeAll(earlier);
    // The index is looked up after the removal, so it fits the shortened list. With A, B, C,
    // orderWith(C, A) leaves A, B, finds A at 0 and gives C, A, B. The later file must be in the
    // default order and differ from the earlier one, or indexOf() returns -1 and there is no valid
    // place to insert.
    order.insert(order.indexOf(later), earlier);
    return order;
}

// Passed to frameMismatch() by the spin box and C3TimeEdit cases.
const Qt::Edges frameSides = Qt::LeftEdge | Qt::TopEdge;

} // namespace

class tst_SheetOrder : public SkinTestCase
{
    Q_OBJECT

public:
    // Each row applies its own order through m_skin in laterFileWins().
    tst_SheetOrder() : SkinTestCase(false) { }

private Q_SLOTS:
    // QtTest pairs the two slots by the _data suffix and runs laterFileWins() once per row, so
    // they must be renamed together.
    void laterFileWins_data();
    void laterFileWins();
};

void tst_SheetOrder::laterFileWins_data()
{
    // The column is an int, so the rows stream int(...) and not the bare enum value; in the same
    // way Qt::white has to be wrapped in QColor for the last column.
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QColor>("expected");

    // 0.3 of 255 is 76.5, rounded up to an alpha of 77.
    const QColor noData30 = over(QColor(0, 0, 0, 77)); // rgba(0, 0, 0, 0.3)
    const QColor dark(0x33, 0x33, 0x33);
    const QColor treeRow(0xE3, 0xE4, 0xE6), comboRow = over(QColor(0, 0, 0, 20));
    const QColor barChunk(0x02, 0x26, 0x88), progressChunk(0xA8, 0xCA, 0xF1);
    // The first two are the frame colours for status "1" and "2"; the third is the one expected
    // where the hover or focus rule wins over the status rule.
    const QColor valid(0x01, 0xAD, 0x0D), invalid(0xF5, 0x25, 0x2C), active(0x66, 0x66, 0x66);
    const QStringList host = Skin::defaultOrder();

    // The second argument of orderWith() is the sheet applied later, so the expected colour is the
    // one that sheet gives.
    QTest::newRow("no-data label, Tree.qss later") << int(NoDataLabel) << orderWith("Tab.qss", "Tree.qss") << noData30;
    QTest::newRow("no-data label, Tab.qss later") << int(NoDataLabel) << orderWith("Tree.qss", "Tab.qss") << dark;
    QTest::newRow("no-data label, host order (Tree)") << int(NoDataLabel) << host << noData30;

    QTest::newRow("list row, Tree.qss later") << int(ListRow) << orderWith("ComboBox.qss", "Tree.qss") << treeRow;
    QTest::newRow("list row, ComboBox.qss later") << int(ListRow) << orderWith("Tree.qss", "ComboBox.qss") << comboRow;
    QTest::newRow("list row, host order (Tree)") << int(ListRow) << host << treeRow;

    QTest::newRow("chunk, Bar.qss later") << int(ProgressChunk) << orderWith("ProgressBar.qss", "Bar.qss") << barChunk;
    QTest::newRow("chunk, ProgressBar.qss later")
        << int(ProgressChunk) << orderWith("Bar.qss", "ProgressBar.qss") << progressChunk;
    QTest::newRow("chunk, host order (ProgressBar)") << int(ProgressChunk) << host << progressChunk;

    // The expected colour also selects the height checked in laterFileWins(): white stands for
    // ComboBox.qss and 34 px, any other colour for 24 px.
    QTest::newRow("CTimeEdit, ComboBox.qss later")
        << int(TimeEditField) << orderWith("Calendar.qss", "ComboBox.qss") << QColor(Qt::white);
    QTest::newRow("CTimeEdit, Calendar.qss later")
        << int(TimeEditField) << orderWith("ComboBox.qss", "Calendar.qss") << QColor(0xFA, 0xFA, 0xFA);
    QTest::newRow("CTimeEdit, host order (ComboBox)") << int(TimeEditField) << host << QColor(Qt::white);

    // "1" under the mouse: Edit.qss's status rule has no :hover form for
    // CSpinBox and weighs as much as ComboBox.qss's hover rule.
    QTest::newRow("CSpinBox 1 hover, Edit.qss later")
        << int(SpinBoxStatus) << orderWith("ComboBox.qss", "Edit.qss") << valid;
    QTest::newRow("CSpinBox 1 hover, ComboBox.qss later")
        << int(SpinBoxStatus) << orderWith("Edit.qss", "ComboBox.qss") << active;
    QTest::newRow("CSpinBox 1 hover, host order (Edit)") << int(SpinBoxStatus) << host << valid;

    // "2" has a :hover form, which outweighs the hover rule in either order.
    QTest::newRow("CSpinBox 2 hover, Edit.qss later")
        << int(SpinBoxInvalid) << orderWith("ComboBox.qss", "Edit.qss") << invalid;
    QTest::newRow("CSpinBox 2 hover, ComboBox.qss later")
        << int(SpinBoxInvalid) << orderWith("Edit.qss", "ComboBox.qss") << invalid;

    // "1" with focus: the status rule and Calendar.qss's focus rule weigh
    // the same.
    QTest::newRow("C3TimeEdit 1 focus, Edit.qss later")
        << int(TimeEdit3Status) << orderWith("Calendar.qss", "Edit.qss") << valid;
    QTest::newRow("C3TimeEdit 1 focus, Calendar.qss later")
        << int(TimeEdit3Status) << orderWith("Edit.qss", "Calendar.qss") << active;
    QTest::newRow("C3TimeEdit 1 focus, host order (Edit)") << int(TimeEdit3Status) << host << valid;
}

void tst_SheetOrder::laterFileWins()
{
    QFETCH(int, which);
    QFETCH(QStringList, order);
    QFETCH(QColor, expected);

    QString error;
    // The order is applied before the stage and its widgets exist, so they are polished under this
    // row's sheets.
    QVERIFY2(m_skin.apply(order, &error), qPrintable(error));
    Stage stage(QSize(320, 200));

    switch (which) {
    case NoDataLabel: {
        auto *page = stage.add(new CBlankPage, QRect(10, 10, 280, 160));
        page->setText(QStringLiteral("No data"));
        QVERIFY(stage.show());
        auto *label = page->findChild<QLabel *>(QStringLiteral("m_pNoDataLabel"));
        QVERIFY(label);
        const QImage image = stage.grab(label);
        // The ground is read from the label's corner, which the text must leave free, so the check
        // does not depend on the page's background colour.
        const QColor ground(image.pixel(0, 0));
        BASELINE_EXPECT_INK(image, image.rect(), ground, expected, 6);
        break;
    }
    case ListRow: {
        auto *view = stage.add(new CListView, QRect(10, 10, 220, 120));
        // The view is the model's parent and deletes it.
        auto *model = new QStandardItemModel(view);
        for (const char *t : {"Main stream", "Sub stream"})
            model->appendRow(new QStandardItem(QLatin1String(t)));
        view->setModel(model);
        QVERIFY(stage.show());
        const QRect row = view->visualRect(model->index(1, 0));
        // visualRect() gives viewport coordinates, so both the hover and the grab go to the
        // viewport and not to the view.
        QVERIFY(stage.hover(view->viewport(), row.center()));
        const QImage image = stage.grab(view->viewport());
        BASELINE_EXPECT_PRESENT(image, QRect(row.right() - 30, row.top() + 2, 20, row.height() - 4), expected, 0.95, 2);
        break;
    }
    case ProgressChunk: {
        auto *bar = stage.add(new CProgressBar, QRect(10, 10, 200, 24));
        bar->setRange(0, 100);
        bar->setValue(50);
        // Text drawn over the bar could cover the chunk's colour in the sampled area.
        bar->setTextVisible(false);
        QVERIFY(stage.show());
        const QImage image = stage.grab(bar);
        // At 50 of 100 the chunk fills about the left 100 of 200 px; the sample spans x 10 to 69,
        // well inside it.
        BASELINE_EXPECT_PRESENT(image, QRect(10, 8, 60, 8), expected, 0.95, 2);
        break;
    }
    case TimeEditField: {
        // The 20 px asked for lie below both minimum heights, so the final height comes from the
        // winning sheet.
        auto *edit = stage.add(new CTimeEdit, QRect(10, 10, 160, 20));
        edit->setTime(QTime(9, 30));
        QVERIFY(stage.show());
        const QImage image = stage.grab(edit);
        BASELINE_EXPECT_PRESENT(image, QRect(image.width() - 50, 6, 16, image.height() - 12), expected, 0.95, 1);
        // min-height 32px or 22px, plus the 1 px frame at top and bottom.
        QCOMPARE(edit->height(), expected == QColor(Qt::white) ? 34 : 24);
        break;
    }
    case SpinBoxStatus:
    case SpinBoxInvalid: {
        auto *box = stage.add(new CSpinBox, QRect(10, 10, 160, 32));
        box->setRange(0, 100);
        box->setValue(50);
        QVERIFY(stage.show());
        // Both spin box cases share this code and differ only in the status string.
        setStatus(box, DynamicProperty::LineEditStatus,
                  which == SpinBoxStatus ? QStringLiteral("1") : QStringLiteral("2"));
        QVERIFY(stage.hover(box, QPoint(30, box->height() / 2)));
        const QImage image = stage.grab(box);
        // An empty result means the frame matches; otherwise the text becomes the failure message.
        QVERIFY2(frameMismatch(image, expected, frameSides).isEmpty(),
                 qPrintable(frameMismatch(image, expected, frameSides)));
        break;
    }
    case TimeEdit3Status: {
        auto *edit = stage.add(new C3TimeEdit, QRect(10, 10, 160, 32));
        QVERIFY(stage.show());
        setStatus(edit, DynamicProperty::LineEditStatus, QStringLiteral("1"));
        // Focus is given after the status is set, so both competing rules apply when the picture
        // is taken.
        QVERIFY(stage.focus(edit));
        const QImage image = stage.grab(edit);
        QVERIFY2(frameMismatch(image, expected, frameSides).isEmpty(),
                 qPrintable(frameMismatch(image, expected, frameSides)));
        break;
    }
    }
}

// The class has Q_OBJECT in a .cpp file, so the .moc include below must stay, or its meta-object
// code is not built in.
BASELINE_TEST_MAIN(tst_SheetOrder)
#include "tst_sheetorder.moc"

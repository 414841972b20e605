// Item views and headers as drawn with the skin: row grounds and text of
// each view class by state, fold glyphs of tree branches, header sections
// (ground, divider, bottom line, check-indicator inset, sort glyphs), the
// column chooser and the blank page's label.

#include "inkchecks.h"
#include "renderkit.h"
#include "skintestcase.h"
#include "states.h"

#include <OxelGUIToolkit/itemviews.h>

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

using namespace baseline;
using namespace OxelGUIToolkit;

namespace {

const QColor viewGround(0xF5, 0xF6, 0xF7);
const QColor rowHover(0xFA, 0xFA, 0xFA);
const QColor rowMark(0xE3, 0xE4, 0xE6);
const QColor sectionGround(0xED, 0xEE, 0xEF);
const QColor hairline(0xE0, 0xE0, 0xE0);
const QColor divider(0xCC, 0xCC, 0xCC);
const QColor panel(0xFA, 0xFB, 0xFC);
const QColor text333(0x33, 0x33, 0x33);

QString treeImage(const char *file)
{
    return QStringLiteral(":/OxelGUIToolkit/Tree/Images/Tree/") + QLatin1String(file);
}

// Three rows; in trees the first and the last have a child each.
QStandardItemModel *rowsModel(QObject *parent, int columns)
{
    auto *model = new QStandardItemModel(parent);
    const char *const names[] = {"Alpha", "Bravo", "Charlie"};
    for (int row = 0; row < 3; ++row) {
        QList<QStandardItem *> items;
        for (int column = 0; column < columns; ++column)
            items << new QStandardItem(QLatin1String(names[row]));
        model->appendRow(items);
    }
    QStringList titles;
    for (int column = 0; column < columns; ++column)
        titles << QStringLiteral("Name%1").arg(column);
    model->setHorizontalHeaderLabels(titles);
    return model;
}

void addChildren(QStandardItemModel *model)
{
    model->item(0)->appendRow(new QStandardItem(QStringLiteral("Child")));
    model->item(2)->appendRow(new QStandardItem(QStringLiteral("Child")));
}

QAbstractItemView *makeView(const QString &cls)
{
    QAbstractItemView *view = nullptr;
    if (cls == QLatin1String("CAbstractItemView"))
        view = new CAbstractItemView;
    else if (cls == QLatin1String("CListView"))
        view = new CListView;
    else if (cls == QLatin1String("CTableView"))
        view = new CTableView;
    else if (cls == QLatin1String("CTreeView"))
        view = new CTreeView;
    else if (cls == QLatin1String("CTreeTableView"))
        view = new CTreeTableView;
    if (!view)
        return nullptr;
    const bool tree = qobject_cast<QTreeView *>(view);
    QStandardItemModel *model = rowsModel(view, qobject_cast<QTableView *>(view) ? 2 : 1);
    if (tree)
        addChildren(model);
    view->setModel(model);
    return view;
}

// The rectangle of a section of a horizontal header.
QRect sectionRect(const QHeaderView *header, int section)
{
    return QRect(header->sectionViewportPosition(section), 0, header->sectionSize(section), header->height());
}

} // namespace

class tst_ItemViews : public SkinTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void rows_data();
    void rows();
    void rowHeight_data();
    void rowHeight();
    void tableFrame();
    void branchGlyphs_data();
    void branchGlyphs();
    void plainHeaderSections();
    void headerInsideViews_data();
    void headerInsideViews();
    void checkableHeaderInset_data();
    void checkableHeaderInset();
    void sortGlyph_data();
    void sortGlyph();
    void columnChooser();
    void confirmButton_data();
    void confirmButton();
    void blankPageLabel();
};

void tst_ItemViews::rows_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("state"); // Hover: the mouse over row 1; Checked: row 1 selected
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("text");

    const QColor white(Qt::white);
    struct Row
    {
        const char *cls;
        int state;
        QColor ground, text;
    };
    const Row rows[] = {
        {"CAbstractItemView", Normal, viewGround, text333},
        {"CAbstractItemView", Hover, rowHover, text333},
        {"CAbstractItemView", Checked, rowHover, text333},
        {"CTableView", Normal, white, text333},
        {"CTableView", Hover, rowHover, text333},
        {"CTableView", Checked, rowMark, text333},
        {"CTableView", Checked | Hover, rowMark, text333},
        {"CTreeView", Normal, viewGround, text333},
        {"CTreeView", Hover, rowMark, text333},
        {"CTreeView", Checked, rowMark, text333},
        {"CTreeView", Checked | Hover, rowMark, text333},
        // ComboBox.qss styles the list view too (white, #666666 items);
        // Tree.qss, applied after it, gives the hovered and selected ground.
        {"CListView", Normal, white, QColor(0x66, 0x66, 0x66)},
        {"CListView", Hover, rowMark, text333},
        {"CListView", Checked, rowMark, text333},
        // CTreeTableView::item:hover and :selected set only the text: the
        // general row colour stays.
        {"CTreeTableView", Normal, viewGround, text333},
        {"CTreeTableView", Hover, rowHover, text333},
        {"CTreeTableView", Checked, rowHover, text333},
    };
    for (const Row &r : rows) {
        const QString state = r.state & Checked
            ? QStringLiteral("selected") + QLatin1String(r.state & Hover ? "+hover" : "")
            : stateName(r.state);
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(r.cls), state)))
            << QString::fromLatin1(r.cls) << r.state << r.ground << r.text;
    }
}

void tst_ItemViews::rows()
{
    QFETCH(QString, cls);
    QFETCH(int, state);
    QFETCH(QColor, ground);
    QFETCH(QColor, text);

    Stage stage(QSize(360, 260));
    QAbstractItemView *view = stage.add(makeView(cls), QRect(10, 10, 320, 220));
    QVERIFY(stage.show());
    const QModelIndex index = view->model()->index(1, 0);
    if (state & Checked)
        view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (state & Hover)
        QVERIFY(stage.hover(view->viewport(), view->visualRect(index).center() + QPoint(40, 0)));
    settle();
    const QImage image = stage.grab(view->viewport());

    const QRect item = view->visualRect(index);
    // Right of the text, above the bottom line that tables draw.
    const QRect strip(item.left() + 90, item.top() + 4, 40, item.height() - 8);
    BASELINE_EXPECT_PRESENT(image, strip, ground, 1.0, 1);
    for (const QColor &other : {viewGround, rowHover, rowMark, QColor(Qt::white)}) {
        if (distance(other, ground) > 1)
            BASELINE_EXPECT_ABSENT(image, strip, other, 1);
    }
    const QRect textArea(item.left(), item.top() + 4, 90, item.height() - 8);
    BASELINE_EXPECT_INK(image, textArea, ground, text, 24);
    // The bold of CTreeView::item:hover/:selected and of
    // CTreeTableView::item:hover/:selected (and of ComboBox.qss for list
    // rows) does
    // not show: Qt 5.15's style sheet engine takes no font from ::item
    // rules, in any state; an item is drawn in the view's font (a plain
    // QTreeView with "::item { font-weight: bold; }" draws normal text too).
    QVERIFY(!drawnBold(image, textArea, ground, text, QStringLiteral("Bravo"), 12));

    if (cls == QLatin1String("CTreeView") && (state & Checked)) {
        // show-decoration-selected: the mark reaches over the branch area.
        const int indent = static_cast<QTreeView *>(view)->indentation();
        BASELINE_EXPECT_PRESENT(image, QRect(item.left() - indent, item.top() + 2, 4, item.height() - 4), rowMark, 1.0,
                                1);
    }
}

void tst_ItemViews::rowHeight_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("padding");

    QTest::newRow("CAbstractItemView") << QStringLiteral("CAbstractItemView") << 32 << 6;
    QTest::newRow("CTreeView") << QStringLiteral("CTreeView") << 32 << 6;
    // height is the content's: CTreeTableView::item's 1 px bottom line comes
    // on top.
    QTest::newRow("CTreeTableView") << QStringLiteral("CTreeTableView") << 33 << 16;
}

void tst_ItemViews::rowHeight()
{
    QFETCH(QString, cls);
    QFETCH(int, height);
    QFETCH(int, padding);

    Stage stage(QSize(360, 260));
    QAbstractItemView *view = stage.add(makeView(cls), QRect(10, 10, 320, 220));
    QVERIFY(stage.show());
    for (int row = 0; row < 3; ++row)
        QCOMPARE(view->visualRect(view->model()->index(row, 0)).height(), height);
    // The text begins after the padding and the 3 px text margin that Qt's
    // item drawing keeps (one more for the glyph's side bearing).
    const QImage image = stage.grab(view->viewport());
    const QRect item = view->visualRect(view->model()->index(1, 0));
    const int start = inkBounds(image, item.adjusted(0, 0, 0, -2), viewGround).left() - item.left();
    QVERIFY2(start >= padding + 3 && start <= padding + 4,
             qPrintable(QStringLiteral("text starts %1 px into the row").arg(start)));
}

void tst_ItemViews::tableFrame()
{
    Stage stage(QSize(360, 260));
    auto *view = static_cast<CTableView *>(stage.add(makeView(QStringLiteral("CTableView")), QRect(10, 10, 320, 220)));
    QVERIFY(stage.show());
    const QImage image = stage.grab(view);
    // A 1 px #E0E0E0 frame on every side, white inside.
    const int midY = image.height() - 30;
    BASELINE_EXPECT_PRESENT(image, QRect(0, midY, 1, 20), hairline, 1.0, 1);
    BASELINE_EXPECT_PRESENT(image, QRect(image.width() - 1, midY, 1, 20), hairline, 1.0, 1);
    BASELINE_EXPECT_PRESENT(image, QRect(40, image.height() - 1, 200, 1), hairline, 1.0, 1);
    BASELINE_EXPECT_PRESENT(image, QRect(1, midY, 4, 20), QColor(Qt::white), 1.0, 1);
    // Each row closes with a 1 px #E0E0E0 line; its text starts after the
    // 12 px padding and Qt's 3 px text margin.
    const QImage rows = stage.grab(view->viewport());
    const QRect item = view->visualRect(view->model()->index(0, 0));
    BASELINE_EXPECT_PRESENT(rows, QRect(item.left() + 2, item.bottom(), item.width() - 4, 1), hairline, 1.0, 1);
    BASELINE_EXPECT_PRESENT(rows, QRect(item.left() + 2, item.bottom() - 1, item.width() - 4, 1), QColor(Qt::white),
                            1.0, 1);
    const QRect ink = inkBounds(rows, item.adjusted(0, 0, 0, -2), QColor(Qt::white));
    QVERIFY2(ink.left() - item.left() >= 15 && ink.left() - item.left() <= 16,
             qPrintable(QStringLiteral("text starts %1 px into the cell").arg(ink.left() - item.left())));
}

void tst_ItemViews::branchGlyphs_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("expand");
    QTest::addColumn<QString>("glyph"); // empty: none

    // Row 0 has siblings below it, row 2 has none; row 1 has no children.
    QTest::newRow("closed, siblings") << 0 << false << treeImage("TreeFold.svg");
    QTest::newRow("closed, no siblings") << 2 << false << treeImage("TreeFold.svg");
    QTest::newRow("open, siblings") << 0 << true << treeImage("TreeUnfold.svg");
    QTest::newRow("open, no siblings") << 2 << true << treeImage("TreeUnfold.svg");
    QTest::newRow("no children") << 1 << false << QString();
}

void tst_ItemViews::branchGlyphs()
{
    QFETCH(int, row);
    QFETCH(bool, expand);
    QFETCH(QString, glyph);

    Stage stage(QSize(360, 260));
    auto *view = static_cast<CTreeView *>(stage.add(makeView(QStringLiteral("CTreeView")), QRect(10, 10, 320, 220)));
    const QModelIndex index = view->model()->index(row, 0);
    view->setExpanded(index, expand);
    QVERIFY(stage.show());
    const QImage image = stage.grab(view->viewport());
    const QRect item = view->visualRect(index);
    const QRect branch(item.left() - view->indentation(), item.top(), view->indentation(), item.height());

    const QStringList glyphs{treeImage("TreeFold.svg"), treeImage("TreeUnfold.svg")};
    if (glyph.isEmpty()) {
        BASELINE_EXPECT_PRESENT(image, branch, viewGround, 1.0, 1);
        return;
    }
    // The 16 px glyph, fitted into the branch area that the 6 px padding
    // leaves (14 px wide).
    QCOMPARE(whichGlyph(image, branch, glyphs, QSize(14, 14), viewGround, 24), glyph);
    BASELINE_EXPECT_PRESENT(image, branch, QColor(0x66, 0x66, 0x67), 0.01, 16);
}

void tst_ItemViews::plainHeaderSections()
{
    // A header outside the toolkit's views takes CHeaderView::section and
    // CHeaderView::section:last alone.
    Stage stage(QSize(460, 200));
    auto *table = new QTableView;
    table->setHorizontalHeader(new CHeaderView(Qt::Horizontal, table));
    table->setModel(rowsModel(table, 3));
    table->horizontalHeader()->setStretchLastSection(true);
    stage.add(table, QRect(10, 10, 440, 160));
    QVERIFY(stage.show());
    QHeaderView *header = table->horizontalHeader();
    const QImage image = stage.grab(header);
    QCOMPARE(image.height(), 36);

    for (int section = 0; section < 3; ++section) {
        const QRect r = sectionRect(header, section);
        // Ground, then a 1 px bottom line.
        BASELINE_EXPECT_PRESENT(image, QRect(r.right() - 30, 2, 20, 8), sectionGround, 1.0, 1);
        BASELINE_EXPECT_PRESENT(image, QRect(r.left() + 2, r.bottom(), r.width() - 4, 1), hairline, 1.0, 1);
        // Bold #333333 title, 15 px in.
        const QRect title = r.adjusted(0, 4, -2, -4);
        BASELINE_EXPECT_INK(image, title, sectionGround, text333, 24);
        QVERIFY(drawnBold(image, title, sectionGround, text333, QStringLiteral("Name%1").arg(section), 12));
        const int inset = inkBounds(image, title, sectionGround).left() - r.left();
        QVERIFY2(inset >= 15 && inset <= 17, qPrintable(QString::number(inset)));

        // The right edge: #cccccc over the middle third only, none on the
        // last section.
        const QRect edgeTop(r.right(), 1, 1, r.height() * 3 / 10);
        const QRect edgeMiddle(r.right(), r.height() * 4 / 10, 1, r.height() / 5);
        BASELINE_EXPECT_PRESENT(image, edgeTop, sectionGround, 1.0, 1);
        if (section < 2)
            BASELINE_EXPECT_PRESENT(image, edgeMiddle, divider, 1.0, 2);
        else
            BASELINE_EXPECT_PRESENT(image, edgeMiddle, sectionGround, 1.0, 1);
    }
}

void tst_ItemViews::headerInsideViews_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<bool>("bottomLine");
    QTest::addColumn<int>("inset");

    // A table's header has no checked or unchecked sections (Qt marks a
    // section so only while it highlights the selection, which CHeaderView
    // does not), so "CTableView CHeaderView::section:unchecked, :checked"
    // does not reach it: it keeps the look of CHeaderView::section.
    QTest::newRow("CTableView") << QStringLiteral("CTableView") << sectionGround << true << 15;
    // "CTreeView CHeaderView::section": the panel ground, no border at all,
    // text 52 px in.
    QTest::newRow("CTreeView") << QStringLiteral("CTreeView") << panel << false << 52;
}

void tst_ItemViews::headerInsideViews()
{
    QFETCH(QString, cls);
    QFETCH(QColor, ground);
    QFETCH(bool, bottomLine);
    QFETCH(int, inset);

    Stage stage(QSize(460, 260));
    QAbstractItemView *view = stage.add(makeView(cls), QRect(10, 10, 440, 220));
    QVERIFY(stage.show());
    QHeaderView *header = cls == QLatin1String("CTableView") ? static_cast<CTableView *>(view)->header()
                                                             : static_cast<CTreeView *>(view)->header();
    const QImage image = stage.grab(header);
    const QRect r = sectionRect(header, 0);
    BASELINE_EXPECT_PRESENT(image, QRect(r.right() - 30, 2, 20, 8), ground, 1.0, 1);
    BASELINE_EXPECT_PRESENT(image, QRect(r.left() + 2, image.height() - 1, r.width() - 4, 1),
                            bottomLine ? hairline : ground, 1.0, 1);
    if (header->count() > 1) {
        BASELINE_EXPECT_PRESENT(image, QRect(r.right(), r.height() * 4 / 10, 1, r.height() / 5),
                                bottomLine ? divider : ground, 1.0, 2);
    }
    const QRect title = r.adjusted(0, 4, -2, -4);
    QVERIFY(drawnBold(image, title, ground, text333, QStringLiteral("Name0"), 12));
    const int start = inkBounds(image, title, ground).left() - r.left();
    QVERIFY2(start >= inset && start <= inset + 2, qPrintable(QString::number(start)));
}

void tst_ItemViews::checkableHeaderInset_data()
{
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<int>("inset");
    // "CTableView CHeaderView::section:first[m_bCheckable="true"]": 52 px,
    // room for the 24 px indicator; otherwise CHeaderView::section's 15 px.
    QTest::newRow("checkable") << true << 52;
    QTest::newRow("not checkable") << false << 15;
}

void tst_ItemViews::checkableHeaderInset()
{
    QFETCH(bool, checkable);
    QFETCH(int, inset);

    Stage stage(QSize(460, 260));
    auto *view = static_cast<CTableView *>(stage.add(makeView(QStringLiteral("CTableView")), QRect(10, 10, 440, 220)));
    view->header()->setCheckable(checkable);
    QVERIFY(stage.show());
    const QImage image = stage.grab(view->header());
    const QRect r = sectionRect(view->header(), 0);
    // The text, right of where the indicator is drawn.
    const QRect title(r.left() + 40, 4, r.width() - 40, r.height() - 8);
    const int start = inkBounds(image, checkable ? title : r.adjusted(0, 4, 0, -4), sectionGround).left() - r.left();
    QVERIFY2(start >= inset && start <= inset + 2, qPrintable(QString::number(start)));
}

void tst_ItemViews::sortGlyph_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("upperDark");

    // Ascending order shows ::up-arrow, HeaderArrowDown.svg: the upper,
    // up-pointing triangle dark; descending ::down-arrow, HeaderArrowUp.svg.
    QTest::newRow("ascending") << int(Qt::AscendingOrder) << true;
    QTest::newRow("descending") << int(Qt::DescendingOrder) << false;
}

void tst_ItemViews::sortGlyph()
{
    QFETCH(int, order);
    QFETCH(bool, upperDark);

    Stage stage(QSize(460, 200));
    auto *table = new QTableView;
    table->setHorizontalHeader(new CHeaderView(Qt::Horizontal, table));
    table->setModel(rowsModel(table, 3));
    stage.add(table, QRect(10, 10, 440, 160));
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->horizontalHeader()->setSortIndicator(0, Qt::SortOrder(order));
    QVERIFY(stage.show());
    const QImage image = stage.grab(table->horizontalHeader());
    const QRect r = sectionRect(table->horizontalHeader(), 0);

    // At the right of the section, clear of the title: two triangles of
    // the 24 px glyph, 8 px wide, one #666667 and one #CCCCCC.
    const QRect right(r.right() - 24, 0, 23, r.height() - 1);
    const QRect glyph = inkBounds(image, right, sectionGround, 20);
    QCOMPARE(glyph.width(), 8);
    QVERIFY(inkBounds(image, r.adjusted(0, 0, -30, 0), sectionGround).right() < glyph.left());
    const QRect upper(glyph.left(), glyph.top(), glyph.width(), glyph.height() / 2);
    const QRect lower(glyph.left(), glyph.center().y() + 1, glyph.width(), glyph.height() / 2);
    const QColor dark(0x66, 0x66, 0x67), light(0xCC, 0xCC, 0xCC);
    BASELINE_EXPECT_PRESENT(image, upperDark ? upper : lower, dark, 0.1, 4);
    BASELINE_EXPECT_ABSENT(image, upperDark ? lower : upper, dark, 24);
    BASELINE_EXPECT_PRESENT(image, upperDark ? lower : upper, light, 0.1, 4);
}

void tst_ItemViews::columnChooser()
{
    Stage stage(QSize(300, 360));
    auto *chooser = stage.add(new CHeaderShowWidget, QRect(10, 10, 240, 320));
    chooser->setColumns({QStringLiteral("Name"), QStringLiteral("Address")}, {true, false});
    QVERIFY(stage.show());
    const QColor ground(0xFA, 0xFA, 0xFA);
    auto *content = chooser->findChild<QWidget *>(QStringLiteral("contentWidget"));
    auto *tree = chooser->findChild<CTreeView *>(QStringLiteral("m_pTreeView"));
    QVERIFY(content && tree);

    const QImage image = stage.grab(content);
    BASELINE_EXPECT_PRESENT(image, QRect(1, 1, 6, 6), ground, 1.0, 1);
    const QImage rows = stage.grab(tree->viewport());
    BASELINE_EXPECT_PRESENT(rows, QRect(rows.width() - 20, rows.height() - 20, 10, 10), ground, 1.0, 1);
    // Its header: "CHeaderShowWidget CHeaderView::section" stands after
    // "CTreeView CHeaderView::section": #FAFAFA and no border.
    const QImage header = stage.grab(tree->header());
    BASELINE_EXPECT_PRESENT(header, QRect(header.width() - 30, 0, 20, header.height()), ground, 1.0, 1);
}

void tst_ItemViews::confirmButton_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("ground");
    QTest::newRow("normal") << int(Normal) << QColor(0xF5, 0x25, 0x2C);
    QTest::newRow("hover") << int(Hover) << QColor(0xF7, 0x50, 0x56);
    QTest::newRow("pressed") << int(Pressed) << QColor(0xDC, 0x21, 0x27);
}

void tst_ItemViews::confirmButton()
{
    QFETCH(int, state);
    QFETCH(QColor, ground);

    Stage stage(QSize(300, 360));
    auto *chooser = stage.add(new CHeaderShowWidget, QRect(10, 10, 240, 320));
    QVERIFY(stage.show());
    auto *button = chooser->findChild<QPushButton *>(QStringLiteral("m_pBtnConfirm"));
    QVERIFY(button);
    QVERIFY(enterState(stage, button, state));
    const QImage image = stage.grab(button);
    BASELINE_EXPECT_PRESENT(image, QRect(image.width() - 12, 8, 8, image.height() - 16), ground, 1.0, 2);
    const QRect textArea = image.rect().adjusted(4, 4, -4, -4);
    BASELINE_EXPECT_INK(image, textArea, ground, QColor(0x66, 0x66, 0x66), 24);
    QCOMPARE(drawnPixelSize(image, textArea, ground, QColor(0x66, 0x66, 0x66), button->text(), true, {12, 14}), 14);
    QVERIFY(drawnBold(image, textArea, ground, QColor(0x66, 0x66, 0x66), button->text(), 14));
}

void tst_ItemViews::blankPageLabel()
{
    Stage stage(QSize(300, 200));
    auto *page = stage.add(new CBlankPage, QRect(10, 10, 260, 160));
    page->setText(QStringLiteral("No data"));
    QVERIFY(stage.show());
    auto *label = page->findChild<QLabel *>(QStringLiteral("m_pNoDataLabel"));
    QVERIFY(label);
    const QImage image = stage.grab(label);
    // With the host's order Tree.qss comes after Tab.qss: black at 30 %
    // over the white page, bold, 12 px.
    const QColor ink = over(QColor(0, 0, 0, 77));
    BASELINE_EXPECT_INK(image, image.rect(), Qt::white, ink, 3);
    QVERIFY(drawnBold(image, image.rect(), Qt::white, ink, label->text(), 12));
    QCOMPARE(drawnPixelSize(image, image.rect(), Qt::white, ink, label->text(), true, {12, 14}), 12);
}

BASELINE_TEST_MAIN(tst_ItemViews)

#include "tst_itemviews.moc"

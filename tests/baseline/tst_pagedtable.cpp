// The paged table view's paging bar as drawn with the skin: the bar's panel
// and lines, its labels, combo box and page field, and the four paging
// glyphs as the bar enables and disables its buttons, and for a button of
// the same name elsewhere.

#include "inkchecks.h"
#include "renderkit.h"
#include "skintestcase.h"

#include <OxelGUIToolkit/pagedtable.h>

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

using namespace baseline;
using namespace OxelGUIToolkit;

namespace {

const QColor panel(0xFA, 0xFB, 0xFC);
const QColor hairline(0xE0, 0xE0, 0xE0);
const QColor text666(0x66, 0x66, 0x66);

QString pageImage(const QString &file)
{
    return QStringLiteral(":/OxelGUIToolkit/MultiPageTableView/Images/MultiPageTableView/") + file;
}

QStringList allGlyphs()
{
    QStringList glyphs;
    for (const char *file : {"Page_01home", "Page_02prev", "Page_03next", "Page_04end"})
        glyphs << pageImage(QLatin1String(file) + QStringLiteral(".svg"))
               << pageImage(QLatin1String(file) + QStringLiteral("_dis.svg"));
    return glyphs;
}

// A paged table of 45 rows, 20 to a page: three pages.
CMultiPageTableView *pagedTable(Stage &stage)
{
    auto *view = stage.add(new CMultiPageTableView, QRect(10, 10, 600, 300));
    auto *model = new QStandardItemModel(view);
    for (int row = 0; row < 45; ++row)
        model->appendRow(new QStandardItem(QStringLiteral("Row %1").arg(row)));
    view->setModel(model);
    return view;
}

} // namespace

class tst_PagedTable : public SkinTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void barFrame();
    void barWidgets();
    void pagingGlyphs_data();
    void pagingGlyphs();
    void glyphOutsideThePagedTable();
};

void tst_PagedTable::barFrame()
{
    Stage stage(QSize(640, 340));
    CMultiPageTableView *view = pagedTable(stage);
    QVERIFY(stage.show());
    auto *bar = view->findChild<QFrame *>(QStringLiteral("m_pFramePage"));
    QVERIFY(bar);
    const QImage image = stage.grab(bar);
    const int midY = image.height() / 2;
    // Lines left, right and at the bottom; none on top, where the panel
    // runs to the edge.
    BASELINE_EXPECT_PRESENT(image, QRect(0, midY, 1, 6), hairline, 1.0, 1);
    BASELINE_EXPECT_PRESENT(image, QRect(image.width() - 1, midY, 1, 6), hairline, 1.0, 1);
    // The bottom line where no child covers it: at both ends, beside the
    // layout's 16 px margins (the labels' own #FAFBFC grounds reach the
    // bar's bottom row and cover the line under them).
    BASELINE_EXPECT_PRESENT(image, QRect(1, image.height() - 1, 14, 1), hairline, 1.0, 1);
    BASELINE_EXPECT_PRESENT(image, QRect(image.width() - 15, image.height() - 1, 14, 1), hairline, 1.0, 1);
    BASELINE_EXPECT_PRESENT(image, QRect(4, 0, image.width() - 8, 2), panel, 1.0, 1);
    BASELINE_EXPECT_PRESENT(image, QRect(1, midY, 6, 6), panel, 1.0, 1);
}

void tst_PagedTable::barWidgets()
{
    Stage stage(QSize(640, 340));
    CMultiPageTableView *view = pagedTable(stage);
    QVERIFY(stage.show());

    for (const char *name : {"pSumLabel", "pTotalPageLabel"}) {
        auto *label = view->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label, name);
        const QImage image = stage.grab(label);
        BASELINE_EXPECT_INK(image, image.rect(), panel, text666, 24);
    }
    for (const char *name : {"pBreakUpLabel", "pLeftLabel", "pRightLabel"}) {
        auto *label = view->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label, name);
        const QImage image = stage.grab(label);
        BASELINE_EXPECT_PRESENT(image, QRect(0, 0, image.width(), 3), panel, 1.0, 1);
    }

    // The page field: #FAFBFC with 2 px corners.
    auto *edit = view->findChild<QLineEdit *>(QStringLiteral("pPageEdit"));
    QVERIFY(edit);
    QImage image = stage.grab(edit);
    BASELINE_EXPECT_PRESENT(image, QRect(2, image.height() / 2 - 2, 4, 4), panel, 1.0, 1);

    // The combo box: #FAFBFC, #666666 text, the drop-down on #FAFBFC with
    // the small #666667 triangle of Drop_down.svg.
    auto *combo = view->findChild<QComboBox *>(QStringLiteral("pPageCmbBox"));
    QVERIFY(combo);
    image = stage.grab(combo);
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.subControls = QStyle::SC_All;
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    const QRect field(2, 2, arrow.left() - 4, image.height() - 4);
    BASELINE_EXPECT_PRESENT(image, field, panel, 0.6, 1);
    BASELINE_EXPECT_INK(image, field, panel, text666, 24);
    const GlyphMatch match = findGlyph(
        image, arrow, skinImage(pageImage(QStringLiteral("Drop_down.svg")), QSize(24, 24).boundedTo(arrow.size())),
        panel, 8);
    QVERIFY2(match.found(2),
             qPrintable(
                 QStringLiteral("%1 pixels off in %2x%3").arg(match.badPixels).arg(arrow.width()).arg(arrow.height())));
}

void tst_PagedTable::pagingGlyphs_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("glyph");

    // On the first page the bar disables first and previous, on the last
    // page next and last; in the middle all four are enabled.
    const struct
    {
        int page;
        const char *button;
        const char *glyph;
    } rows[] = {
        {0, "pHomePageBtn", "Page_01home_dis.svg"}, {0, "pPreviousBtn", "Page_02prev_dis.svg"},
        {0, "pNextBtn", "Page_03next.svg"},         {0, "pLastPageBtn", "Page_04end.svg"},
        {1, "pHomePageBtn", "Page_01home.svg"},     {1, "pPreviousBtn", "Page_02prev.svg"},
        {1, "pNextBtn", "Page_03next.svg"},         {1, "pLastPageBtn", "Page_04end.svg"},
        {2, "pHomePageBtn", "Page_01home.svg"},     {2, "pPreviousBtn", "Page_02prev.svg"},
        {2, "pNextBtn", "Page_03next_dis.svg"},     {2, "pLastPageBtn", "Page_04end_dis.svg"},
    };
    for (const auto &r : rows)
        QTest::newRow(qPrintable(QStringLiteral("page %1 %2").arg(r.page + 1).arg(QLatin1String(r.button))))
            << r.page << QString::fromLatin1(r.button) << pageImage(QLatin1String(r.glyph));
}

void tst_PagedTable::pagingGlyphs()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(QString, glyph);

    Stage stage(QSize(640, 340));
    CMultiPageTableView *view = pagedTable(stage);
    QVERIFY(stage.show());
    // From the last page back to the page under test: a button disabled on
    // one page shows its normal glyph again once enabled.
    view->setPage(2);
    view->setPage(page);
    settle();
    auto *b = view->findChild<QPushButton *>(button);
    QVERIFY(b);
    // A background image at its own 24 x 24 size. The rule leaves the
    // button's native border, whose 1 px Qt keeps as the border width: the
    // image starts at the padding's corner, (1, 1).
    const QImage image = stage.grab(b, 1);
    QCOMPARE(whichGlyph(image, image.rect(), allGlyphs(), QSize(24, 24), panel, 6), glyph);
    QCOMPARE(findGlyph(image, image.rect(), skinImage(glyph, QSize(24, 24)), panel, 6).position, QPoint(2, 2));
}

void tst_PagedTable::glyphOutsideThePagedTable()
{
    // The rules key on the object name alone: a flat button of that name
    // anywhere shows the glyph, a button of another name none.
    Stage stage;
    const auto button = [&stage](const char *name, bool flat, int x) {
        auto *b = new QPushButton;
        b->setObjectName(QLatin1String(name));
        b->setFlat(flat);
        return stage.add(b, QRect(x, 10, 24, 24));
    };
    QPushButton *next = button("pNextBtn", true, 10);
    QPushButton *other = button("pNextButton", true, 50);
    // A button that is not flat keeps the base style's bevel, which the
    // rule does not replace; the glyph lies on it.
    QPushButton *raised = button("pNextBtn", false, 90);
    QVERIFY(stage.show());
    const QString nextGlyph = pageImage(QStringLiteral("Page_03next.svg"));
    QCOMPARE(whichGlyph(stage.grab(next, 1), QRect(0, 0, 26, 26), allGlyphs(), QSize(24, 24), Qt::white, 6), nextGlyph);
    QCOMPARE(whichGlyph(stage.grab(other, 1), QRect(0, 0, 26, 26), allGlyphs(), QSize(24, 24), Qt::white, 6),
             QString());
    const QImage raisedImage = stage.grab(raised);
    const QColor bevel(raisedImage.pixel(4, 12));
    const QRect chevron = inkBounds(raisedImage, QRect(2, 3, 20, 18), bevel, 64);
    QVERIFY2(chevron.left() >= 8 && chevron.right() <= 17 && chevron.height() >= 10,
             qPrintable(QStringLiteral("ink at %1,%2 %3x%4")
                            .arg(chevron.x())
                            .arg(chevron.y())
                            .arg(chevron.width())
                            .arg(chevron.height())));
}

BASELINE_TEST_MAIN(tst_PagedTable)

#include "tst_pagedtable.moc"

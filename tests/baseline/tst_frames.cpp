// The application frame as drawn with the skin: the side menu and its tips,
// the horizontal line frame, the title label, the window-division picker
// and the custom layout editor.

#include "golden.h"
#include "renderkit.h"
#include "skintestcase.h"
#include "states.h"

#include <OxelGUIToolkit/buttons.h>
#include <OxelGUIToolkit/frames.h>

#include <QtGui/QLinearGradient>
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyleOptionButton>

using namespace baseline;
using namespace OxelGUIToolkit;

namespace {

const QString frameDir = QStringLiteral(":/OxelGUIToolkit/V3.0Frame/APPFrame/Images/V3.0Frame/");
const QColor panel(0x40, 0x43, 0x47), tipGround(0x19, 0x19, 0x20), tipBar(0x36, 0x39, 0x3E), grey50(0x80, 0x80, 0x80),
    black8(0, 0, 0, 20);

template <class T> T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// A mid-grey ground on the stage, so that white and clear tell apart.
QWidget *greyGround(Stage &stage, const QRect &geometry)
{
    auto *ground = stage.add(new QWidget, geometry);
    QPalette p = ground->palette();
    p.setColor(QPalette::Window, grey50);
    ground->setPalette(p);
    ground->setAutoFillBackground(true);
    return ground;
}

} // namespace

class tst_Frames : public SkinTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void sideMenuButton_data();
    void sideMenuButton();
    void sideMenuPanels();
    void lineFrame_data();
    void lineFrame();
    void otherFrameShapes();
    void titleLabel();
    void cutPickerButtons_data();
    void cutPickerButtons();
    void cutPickerLabels();
    void mergeButtons();
    void emptyBaseCentralWidgetSheet();
};

void tst_Frames::sideMenuButton_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("glyph");
    QTest::newRow("normal") << int(Normal) << "Title_nor.png";
    QTest::newRow("hover") << int(Hover) << "Title_hov.png";
    QTest::newRow("focus") << int(Focus) << "Title_hov.png";
}

void tst_Frames::sideMenuButton()
{
    QFETCH(int, state);
    QFETCH(QString, glyph);

    Stage stage(QSize(260, 300));
    auto *menu = stage.add(new CSideMenu, QRect(0, 0, 200, 280));
    QVERIFY(stage.show());
    auto *button = child<QPushButton>(menu, "m_pUnfoldBtn");
    QVERIFY(button);
    // Work-around for the toolkit stand-in, which makes m_pUnfoldBtn a plain
    // push button with an icon: Widget.qss's "CSideMenu
    // QPushButton#m_pUnfoldBtn" rules (at rest, :hover and :focus) set only
    // `image`, so Qt keeps
    // the base style's light button face under the white lines (and the
    // icon draws them a second time). Flat and without an icon, the button
    // shows what the rules give.
    button->setFlat(true);
    button->setIcon(QIcon());
    QVERIFY(enterState(stage, button, state));
    const QImage image = stage.grab(button);
    const QColor ground(image.pixel(0, image.height() - 1));
    QVERIFY2(distance(ground, panel) <= 1, qPrintable(ground.name()));
    // The image fills the button's contents, inside the base style's button
    // margins: the 28 x 28 picture is scaled down to that size.
    QStyleOptionButton option;
    option.initFrom(button);
    option.features = QStyleOptionButton::Flat;
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QStringList candidates = {frameDir + "Title_nor.png", frameDir + "Title_hov.png"};
    QCOMPARE(whichGlyph(image, image.rect(), candidates, contents.size(), ground), frameDir + glyph);
    BASELINE_COMPARE_GOLDEN(image, QStringLiteral("frames/side-menu-button-%1").arg(stateName(state)));
}

// The dark panel, the entry names on it, and a tip's ground right of its
// 10 px bar (the ground is clipped to the padding box).
void tst_Frames::sideMenuPanels()
{
    Stage stage(QSize(460, 300));
    auto *menu = stage.add(new CSideMenu, QRect(0, 0, 200, 280));
    menu->addAction(QIcon(), QStringLiteral("Preview"));
    auto *tip = stage.add(new CSideMenuActionWrapTip, QRect(220, 10, 200, 120));
    tip->setTitle(QStringLiteral("Playback"));
    tip->setEntries({QStringLiteral("By time"), QStringLiteral("By event")});
    QVERIFY(stage.show());

    const QImage side = stage.grab(menu);
    BASELINE_EXPECT_PRESENT(side, QRect(150, 200, 40, 60), panel, 0.99, 1);
    auto *name = menu->findChild<QLabel *>(QStringLiteral("m_itemName"));
    QVERIFY(name);
    BASELINE_EXPECT_INK(stage.grab(name), stage.grab(name).rect(), panel, QColor(0xB3, 0xB3, 0xB3), 8);

    for (const char *panelName : {"m_contentWidget", "widget"}) {
        QWidget *part = child<QWidget>(tip, panelName);
        QVERIFY2(part && part->isVisible(), panelName);
        const QImage image = stage.grab(part);
        BASELINE_EXPECT_PRESENT(image, QRect(0, 0, 10, image.height()), tipBar, 0.99, 1);
        BASELINE_EXPECT_PRESENT(image, QRect(10, 0, 4, image.height()), tipGround, 0.99, 1);
        BASELINE_EXPECT_ABSENT(image, QRect(10, 0, image.width() - 10, image.height()), tipBar, 1);
    }
}

void tst_Frames::lineFrame_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QVector<QColor>>("rows"); // the middle column, top to bottom, over grey #808080

    // Qt's default line height: only the middle row, white.
    QTest::newRow("3 px") << 3 << QVector<QColor>{grey50, Qt::white, grey50};

    // The gradient writes two stops at 0.5 (grey, then white) and two at
    // 0.55 (#F0F0F0, then clear). Qt keeps one stop per position, the later
    // one (QGradient::setStops() goes through setColorAt(), which replaces a
    // stop at the same position; see stopsAtTheSamePosition below), so
    // instead of a grey band stepping to white and a white band stepping to
    // clear, grey fades into white and white fades out: rows 6 to 8 of 16 px
    // are #A6A6A6, #E2E2E2 and #B1B1B1 (the text's steps would give #A0A0A0,
    // #A0A0A0 and #F6F6F6). The checks follow what Qt draws.
    QVector<QColor> sixteen(16, grey50);
    sixteen[5] = QColor(0x86, 0x86, 0x86);
    sixteen[6] = QColor(0xA6, 0xA6, 0xA6);
    sixteen[7] = QColor(0xE2, 0xE2, 0xE2);
    sixteen[8] = QColor(0xB1, 0xB1, 0xB1);
    QTest::newRow("16 px") << 16 << sixteen;
}

void tst_Frames::lineFrame()
{
    QFETCH(int, height);
    QFETCH(QVector<QColor>, rows);

    // What makes the fade: two stops at one position collapse into one.
    QLinearGradient literal;
    literal.setStops({{0, Qt::transparent},
                      {0.33, Qt::transparent},
                      {0.4, QColor(160, 160, 160)},
                      {0.5, QColor(160, 160, 160)},
                      {0.5, Qt::white},
                      {0.55, QColor(240, 240, 240)},
                      {0.55, Qt::transparent},
                      {1, Qt::transparent}});
    QCOMPARE(literal.stops().size(), 6);
    QCOMPARE(literal.stops().at(3).second, QColor(Qt::white));

    Stage stage(QSize(200, 60));
    QWidget *ground = greyGround(stage, QRect(0, 0, 200, 60));
    auto *line = new CFrame(ground);
    line->setGeometry(10, 10, 120, height);
    QVERIFY(stage.show());
    // The height of the rule does not size the frame.
    QCOMPARE(line->height(), height);
    const QImage image = stage.grab(line);
    for (int y = 0; y < rows.size(); ++y) {
        for (int x : {0, image.width() / 2, image.width() - 1}) {
            QVERIFY2(distance(QColor(image.pixel(x, y)), rows.at(y)) <= 2,
                     qPrintable(QStringLiteral("row %1 column %2 is %3, expected %4")
                                    .arg(y)
                                    .arg(x)
                                    .arg(QColor(image.pixel(x, y)).name(), rows.at(y).name())));
        }
    }
    BASELINE_COMPARE_GOLDEN(image.copy(0, 0, 8, image.height()), QStringLiteral("frames/line-%1px").arg(height));
}

// A box or a vertical line takes none of the line rule: Qt's own frame is
// drawn and there is no white stripe.
void tst_Frames::otherFrameShapes()
{
    Stage stage(QSize(200, 80));
    QWidget *ground = greyGround(stage, QRect(0, 0, 200, 80));
    auto *box = new CFrame(ground);
    box->setFrameShape(QFrame::Box);
    box->setGeometry(10, 10, 60, 16);
    auto *vline = new CFrame(ground);
    vline->setFrameShape(QFrame::VLine);
    vline->setGeometry(100, 10, 16, 60);
    QVERIFY(stage.show());
    for (QWidget *w : {static_cast<QWidget *>(box), static_cast<QWidget *>(vline)}) {
        const QImage image = stage.grab(w);
        BASELINE_EXPECT_ABSENT(image, image.rect(), Qt::white, 8);
        BASELINE_EXPECT_ABSENT(image, image.rect(), QColor(0xE2, 0xE2, 0xE2), 4);
    }
    // The box shows a frame of its own.
    const QImage boxImage = stage.grab(box);
    QVERIFY(distance(QColor(boxImage.pixel(0, 8)), grey50) > 16);
}

void tst_Frames::titleLabel()
{
    Stage stage(QSize(320, 60));
    auto *title = stage.add(new CTitleWidget, QRect(0, 0, 300, 32));
    title->setTitle(QStringLiteral("Device list"));
    QVERIFY(stage.show());
    QLabel *label = title->titleLabel();
    QCOMPARE(label->objectName(), QStringLiteral("pTitleLabel"));
    const QImage image = stage.grab(label);
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (distance(QColor(image.pixel(x, y)), Qt::white) > 100) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    QFont font(testFontFamily());
    font.setPixelSize(14);
    font.setBold(true);
    QVERIFY2(qAbs(right - left + 1 - QFontMetrics(font).boundingRect(title->title()).width()) <= 1,
             qPrintable(QStringLiteral("%1 vs %2")
                            .arg(right - left + 1)
                            .arg(QFontMetrics(font).boundingRect(title->title()).width())));
}

void tst_Frames::cutPickerButtons_data()
{
    QTest::addColumn<bool>("draggable");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("ground");

    // The layout buttons stand on the picker's white, the add button on the
    // #F2F2F2 bottom strip; without a ground of their own that shows.
    const QColor strip(0xF2, 0xF2, 0xF2);
    QTest::newRow("layout button") << true << int(Normal) << QColor(Qt::white);
    QTest::newRow("layout button hover") << true << int(Hover) << over(black8);
    // Pressing clears the hover ground of a draggable button ("CSelectCutNum
    // CDragableToolButton:pressed" stands after "CSelectCutNum
    // QToolButton:hover" with the same weight).
    QTest::newRow("layout button pressed") << true << int(Hover | Pressed) << QColor(Qt::white);
    QTest::newRow("add button") << false << int(Normal) << strip;
    QTest::newRow("add button hover") << false << int(Hover) << over(black8, strip);
    QTest::newRow("add button pressed") << false << int(Hover | Pressed) << over(black8, strip);
}

void tst_Frames::cutPickerButtons()
{
    QFETCH(bool, draggable);
    QFETCH(int, state);
    QFETCH(QColor, ground);

    Stage stage(QSize(420, 460));
    auto *picker = stage.add(new CSelectCutNum, QRect(0, 0, 400, 440));
    QVERIFY(stage.show());
    QToolButton *button = draggable ? picker->findChild<CDragableToolButton *>()
                                    : child<QToolButton>(picker, "m_pAddButton");
    QVERIFY(button);
    QVERIFY(enterState(stage, button, state, QPoint(2, 2)));
    // A corner, clear of icon and text.
    BASELINE_EXPECT_PRESENT(stage.grab(button), QRect(0, 0, 3, 3), ground, 1.0, 2);
}

void tst_Frames::cutPickerLabels()
{
    Stage stage(QSize(420, 460));
    auto *picker = stage.add(new CSelectCutNum, QRect(0, 0, 400, 440));
    QVERIFY(stage.show());
    BASELINE_EXPECT_PRESENT(stage.grab(picker), QRect(380, 60, 10, 10), Qt::white, 1.0, 1);
    QWidget *bottom = child<QWidget>(picker, "m_pBottomWidget");
    QVERIFY(bottom);
    const QImage strip = stage.grab(bottom);
    BASELINE_EXPECT_PRESENT(strip, QRect(0, 0, 6, strip.height()), QColor(0xF2, 0xF2, 0xF2), 1.0, 1);

    // The section labels: #333333, bold, indented 10 px further.
    QLabel *section = child<QLabel>(picker, "m_pNormalLabel");
    QLabel *notice = child<QLabel>(picker, "m_pNoticeTextLabel");
    QVERIFY(section && notice);
    const QImage sectionImage = stage.grab(section);
    BASELINE_EXPECT_INK(sectionImage, sectionImage.rect(), Qt::white, QColor(0x33, 0x33, 0x33), 8);
    BASELINE_EXPECT_INK(stage.grab(notice), stage.grab(notice).rect(), QColor(0xF2, 0xF2, 0xF2),
                        QColor(0x33, 0x33, 0x33), 8);

    // The indent, against the same text in a label without padding. Qt
    // counts a QLabel's padding as its frame width, and a label with a frame
    // width and no indent of its own adds half an "x" to it: the text starts
    // 10 px + half an "x" (3 px here) further in, not 10 px.
    auto *reference = stage.add(new QLabel(section->text()), QRect(0, 440, 200, section->height()));
    reference->setFont(section->font());
    settle();
    auto firstInk = [](const QImage &image) {
        for (int x = 0; x < image.width(); ++x)
            if (countNear(image, QRect(x, 0, 1, image.height()), Qt::black, 0x90) > 0)
                return x;
        return -1;
    };
    const int indented = firstInk(sectionImage);
    const int plain = firstInk(stage.grab(reference));
    const QFontMetrics metrics(section->font());
#if QT_VERSION >= QT_VERSION_CHECK(5, 11, 0)
    const int halfX = metrics.horizontalAdvance(QLatin1Char('x')) / 2;
#else
    const int halfX = metrics.width(QLatin1Char('x')) / 2;
#endif
    QCOMPARE(section->frameWidth(), 10);
    QVERIFY2(plain >= 0 && indented - plain == 10 + halfX,
             qPrintable(QStringLiteral("%1 vs %2, half x %3").arg(indented).arg(plain).arg(halfX)));
}

// The merge buttons lose Button.qss's #CCCCCC frame (Widget.qss's
// "CAddCustomLayoutWidget CPushButton#m_pBtnMerge" rule outweighs it with
// `border: none`) and keep its hover ground.
void tst_Frames::mergeButtons()
{
    Stage stage(QSize(520, 520));
    auto *editor = stage.add(new CAddCustomLayoutWidget, QRect(0, 0, 500, 500));
    QVERIFY(stage.show());
    auto *merge = editor->findChild<CPushButton *>(QStringLiteral("m_pBtnMerge"));
    QVERIFY(merge);
    QImage image = stage.grab(merge);
    const QColor under(image.pixel(image.width() - 3, image.height() / 2));
    QVERIFY2(distance(QColor(image.pixel(0, image.height() / 2)), under) <= 2,
             qPrintable(QColor(image.pixel(0, image.height() / 2)).name()));
    BASELINE_EXPECT_INK(image, inside(image.rect(), 2), under, QColor(0x33, 0x33, 0x33), 8);
    QVERIFY(stage.hover(merge));
    image = stage.grab(merge);
    BASELINE_EXPECT_PRESENT(image, QRect(image.width() - 6, 4, 3, image.height() - 8), over(black8, under), 1.0, 2);
}

// BaseCentralWidget.qss is empty: applied alone it changes nothing.
void tst_Frames::emptyBaseCentralWidgetSheet()
{
    m_skin.unapply();
    Stage stage(QSize(320, 80));
    auto *button = stage.add(new CPushButton(QStringLiteral("Save")), QRect(10, 10, 100, 32));
    auto *line = stage.add(new CFrame, QRect(130, 10, 120, 16));
    QVERIFY(stage.show());
    const QImage before = stage.window()->grab().toImage();
    QString error;
    QVERIFY2(m_skin.apply({QStringLiteral("BaseCentralWidget.qss")}, &error), qPrintable(error));
    QVERIFY(qApp->styleSheet().isEmpty());
    settle();
    QCOMPARE(stage.window()->grab().toImage(), before);
    Q_UNUSED(button);
    Q_UNUSED(line);
}

BASELINE_TEST_MAIN(tst_Frames)
#include "tst_frames.moc"

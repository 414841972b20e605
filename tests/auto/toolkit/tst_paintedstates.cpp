// States and sub-controls that stand-ins hand to the style themselves reach
// the style sheet engine as the host's widgets' do: the open state of the
// pop-up date field, check boxes drawn as the ::item or ::indicator of the
// widget, labels laid out by the style, and buttons whose only glyph is the
// rule's image or a picture loaded by path.

#include "imageprobes.h"

#include <OxelGUIToolkit/toolkit.h>

#include <QtTest>
#include <QtWidgets>

#include <functional>

using namespace OxelGUIToolkit;

Q_DECLARE_METATYPE(std::function<CHeaderView *(QWidget *)>)

namespace {

using imageprobes::dominantColour;

const QColor kBase(0x01, 0x02, 0x03);
const QColor kChecked(0xfe, 0x10, 0x20);
const QColor kUnchecked(0x12, 0xc4, 0x56);
const QColor kHover(0x20, 0x40, 0xe0);
const QColor kPartly(0xe0, 0xc0, 0x10);

int countPixels(const QImage &image, const std::function<bool(QRgb)> &test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A real pointer move over a part of a widget and through its window, which
// menus need to follow the pointer.
void hover(QWidget *widget, const QPoint &pos)
{
    QTest::mouseMove(widget, pos);
    QWindow *window = widget->window()->windowHandle();
    const QPoint at = widget->mapTo(widget->window(), pos);
    QTest::mouseMove(window, at + QPoint(1, 0));
    QTest::mouseMove(window, at + QPoint(2, 0));
}

QStandardItemModel *columns(QObject *owner)
{
    auto *model = new QStandardItemModel(owner);
    model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Address"), QStringLiteral("Type")});
    return model;
}

} // namespace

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
    void sideMenuButtonShowsOnlyTheRuleImage();
    void rightBottomNoticeShowsItsCloseGlyph();

private:
    QString picture(const QColor &colour, const QSize &size = QSize(16, 16));

    QTemporaryDir m_dir;
};

QString tst_PaintedStates::picture(const QColor &colour, const QSize &size)
{
    const QString path = m_dir.filePath(QStringLiteral("%1-%2x%3.png")
                                            .arg(colour.name().mid(1)).arg(size.width()).arg(size.height()));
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
    qRegisterMetaType<Qt::CheckState>();
}

void tst_PaintedStates::yearMonthDayEditIsOpenWhileItsCalendarShows()
{
    QWidget window;
    auto *edit = new CYearMonthDayEdit(&window);
    edit->setGeometry(10, 10, 200, 32);
    window.setStyleSheet(QStringLiteral("OxelGUIToolkit--CYearMonthDayEdit { border: 1px solid black;"
                                        " background-color: %1; }"
                                        " OxelGUIToolkit--CYearMonthDayEdit:on { background-color: %2; }")
                         .arg(kBase.name(), kChecked.name()));
    window.resize(240, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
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
    auto *calendar = edit->findChild<CCalendarWidget *>();
    QVERIFY(calendar && calendar->window() != &window);
    calendar->window()->close();
    QVERIFY(!edit->isPopupVisible());
    QCOMPARE(dominantColour(grabbed(edit), field), kBase);
}

void tst_PaintedStates::actionOptionsShowTheItemPictures()
{
    QWidget window;
    auto *menu = new CAction(&window);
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

    const auto box = [menu](QAction *option) { return menu->checkBoxRect(option).adjusted(2, 2, -2, -2); };
    QVERIFY(!box(on).isEmpty() && !box(off).isEmpty());
    QVERIFY(menu->actionGeometry(off).contains(menu->checkBoxRect(off)));
    QVERIFY(menu->checkBoxRect(menu->addSeparator()).isEmpty());
    QCOMPARE(dominantColour(grabbed(menu), box(on)), kChecked);
    QCOMPARE(dominantColour(grabbed(menu), box(off)), kUnchecked);

    // Under the mouse the unchecked option takes its hover picture; the
    // checked one has no hover rule.
    hover(menu, menu->checkBoxRect(off).center());
    QTRY_COMPARE(menu->activeAction(), off);
    QCOMPARE(dominantColour(grabbed(menu), box(off)), kHover);
    hover(menu, menu->checkBoxRect(on).center());
    QTRY_COMPARE(menu->activeAction(), on);
    QCOMPARE(dominantColour(grabbed(menu), box(on)), kChecked);
    QCOMPARE(dominantColour(grabbed(menu), box(off)), kUnchecked);

    off->setChecked(true);
    QCOMPARE(dominantColour(grabbed(menu), box(off)), kChecked);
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
    window.setStyleSheet(QStringLiteral("OxelGUIToolkit--CAction::item:checked { image: url(%1); }")
                         .arg(picture(kChecked)));
    menu->resize(menu->sizeHint());
    window.resize(menu->size());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = grabbed(menu);
    QCOMPARE(dominantColour(image, menu->checkBoxRect(on).adjusted(2, 2, -2, -2)), kChecked);
    const QRect box = menu->checkBoxRect(off).adjusted(-2, -2, 2, 2);
    const QRgb ground = image.pixel(box.topLeft());
    QCOMPARE(countPixels(image.copy(box), [ground](QRgb p) { return p != ground; }), 0);
}

void tst_PaintedStates::headerShowsItsIndicatorInTheFirstSection_data()
{
    QTest::addColumn<std::function<CHeaderView *(QWidget *)>>("create");
    QTest::newRow("alone") << std::function<CHeaderView *(QWidget *)>([](QWidget *parent) -> CHeaderView * {
        auto *header = new CHeaderView(Qt::Horizontal, parent);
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
    QVERIFY(header->checkRect().isEmpty());

    header->setCheckable(true);
    const QRect box = header->checkRect();
    QCOMPARE(box.size(), QSize(16, 16));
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
    QVERIFY(shown(second) != kPartly);

    QSignalSpy toggled(header, &CHeaderView::checkStateChanged);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    QCOMPARE(header->checkState(), Qt::Checked);
    QCOMPARE(toggled.count(), 1);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    QCOMPARE(header->checkState(), Qt::Unchecked);

    header->setCheckable(false);
    QVERIFY(header->checkRect().isEmpty());
    QVERIFY(shown(inside) != kUnchecked);
}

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
        sized = box;
    } else {
        button = new CToolBoxButton(&window);
        button->setText(QStringLiteral("Encoding"));
        QPalette palette = button->palette();
        for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
            palette.setColor(role, Qt::red);
        button->setPalette(palette);
        sized = button;
    }
    QVERIFY(button);
    window.resize(600, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto red = [](QRgb p) { return qRed(p) - qMax(qGreen(p), qBlue(p)) > 80; };
    const QSize hint = button->sizeHint();
    sized->resize(hint.width(), sized->height());
    QCoreApplication::processEvents();
    QCOMPARE(button->width(), hint.width());
    const int atHint = countPixels(grabbed(button), red);
    sized->resize(hint.width() + 200, sized->height());
    QCoreApplication::processEvents();
    const int wide = countPixels(grabbed(button), red);
    QVERIFY2(wide > 20, "the label is drawn in the test's colour");
    QVERIFY2(qAbs(atHint - wide) * 10 <= wide, qPrintable(QStringLiteral("%1 text pixels at the size hint, %2 when wide")
                                                          .arg(atHint).arg(wide)));
}

void tst_PaintedStates::sideMenuButtonShowsOnlyTheRuleImage()
{
    // The menu glyph is the rule's image on the dark panel: no button face
    // under it, and no icon of the button's own although the skin's
    // picture resolves.
    QVERIFY(QFile::exists(QStringLiteral(":/OxelGUIToolkit/V3.0Frame/APPFrame/Images/V3.0Frame/Title_nor.png")));
    QWidget window;
    auto *menu = new CSideMenu(&window);
    window.setStyleSheet(QStringLiteral("OxelGUIToolkit--CSideMenu QWidget#m_leftWidget { border: none;"
                                        " background-color: %1; }"
                                        " OxelGUIToolkit--CSideMenu QPushButton#m_pUnfoldBtn { image: url(%2); }")
                         .arg(kBase.name(), picture(kChecked, QSize(8, 8))));
    window.resize(220, 300);
    menu->resize(200, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *button = menu->findChild<QPushButton *>(QStringLiteral("m_pUnfoldBtn"));
    auto *panel = menu->findChild<QWidget *>(QStringLiteral("m_leftWidget"));
    QVERIFY(button && panel && button->parentWidget() == panel);
    QVERIFY(button->icon().isNull());

    const QImage image = grabbed(panel);
    const QRect area = button->geometry();
    QCOMPARE(dominantColour(image, QRect(area.center() - QPoint(2, 2), QSize(4, 4))), kChecked);
    const QImage face = image.copy(area);
    const int picturePixels = countPixels(face, [](QRgb p) { return QColor(p) == kChecked; });
    const int panelPixels = countPixels(face, [](QRgb p) { return QColor(p) == kBase; });
    QCOMPARE(picturePixels + panelPixels, area.width() * area.height());
}

void tst_PaintedStates::rightBottomNoticeShowsItsCloseGlyph()
{
    // No rule draws on the notice's close button: it shows the skin's close
    // picture itself, by path.
    QVERIFY(QFile::exists(QStringLiteral(":/OxelGUIToolkit/Dialog/Images/Dialog/Clear.svg")));
    CRightBottomInformationDlg dialog;
    auto *close = dialog.findChild<QToolButton *>(QStringLiteral("m_pCloseBtn"));
    QVERIFY(close);
    QVERIFY(!close->icon().isNull());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const int ink = countPixels(grabbed(close), [](QRgb p) { return qGray(p) < 190; });
    QVERIFY2(ink >= 12, qPrintable(QString::number(ink)));
}

QTEST_MAIN(tst_PaintedStates)
#include "tst_paintedstates.moc"

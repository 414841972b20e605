// Check boxes, radio buttons and switches as drawn with the skin: which
// picture each indicator shows in each state (compared with the decoded
// images of the loaded skin), the label colours, and the indicator pictures
// as goldens.

#include "golden.h"
#include "renderkit.h"
#include "skintestcase.h"
#include "states.h"

#include <OxelGUIToolkit/checkboxes.h>
#include <OxelGUIToolkit/itemviews.h>

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QRadioButton>

using namespace baseline;
using namespace OxelGUIToolkit;

namespace {

// Each test puts widgets on a Stage of its own, shows it, grabs an image and asks which skin
// picture the indicator area holds, so no state passes from one test to the next. The class name
// string ties the parts together: a data row names the class, makeToggle() builds it,
// familyImages() lists the pictures it is searched against and isSwitch() picks the indicator
// size. The paths that familyImages() builds and the expected path in a test must come from the
// same directory constants, since they are compared as strings.
const QString checkDir = QStringLiteral(":/OxelGUIToolkit/CheckBox/Images/CheckBox/");
const QString radioDir = QStringLiteral(":/OxelGUIToolkit/Radio/Images/Radio/");

// Names are matched exactly, and a name with no branch here gives nullptr. The tests pass the
// result straight to the stage, so a class used in a data row needs its branch first.
QAbstractButton *makeToggle(const QString &cls)
{
    const QString text = QStringLiteral("Option");
    if (cls == QLatin1String("CCheckBox"))
        return new CCheckBox(text);
    if (cls == QLatin1String("QRadioButton"))
        return new QRadioButton(text);
    if (cls == QLatin1String("CSwitchBox"))
        return new CSwitchBox(text);
    if (cls == QLatin1String("CMiddleSwitchBox"))
        return new CMiddleSwitchBox(text);
    if (cls == QLatin1String("QCheckBox"))
        return new QCheckBox(text);
    return nullptr;
}

// Every picture an indicator of that class could show, so that a wrong
// state's picture is told apart from the right one.
QStringList familyImages(const QString &cls)
{
    QStringList names;
    // Both switches keep their pictures in the check box directory; only the radio button changes
    // this default.
    QString dir = checkDir;
    if (cls == QLatin1String("QRadioButton")) {
        dir = radioDir;
        names << "select_nor.svg"
              << "select_hov.svg"
              << "select_down.svg"
              << "select_dis.svg"
              << "notselect_nor.svg"
              << "notselect_hov.svg"
              << "notselect_down.svg"
              << "notselect_dis.svg";
    } else if (cls == QLatin1String("CSwitchBox")) {
        names << "on_nor.svg"
              << "on_dis.svg"
              << "off_nor.svg"
              << "off_dis.svg";
    } else if (cls == QLatin1String("CMiddleSwitchBox")) {
        names << "on_nor_mid.svg"
              << "on_dis_mid.svg"
              << "off_nor_mid.svg"
              << "off_dis_mid.svg";
    } else {
        // This branch takes CCheckBox and every name not handled above. The all_* pictures belong
        // to the partly checked state, which the radio and switch lists do without.
        names << "select_nor.svg"
              << "select_hov.svg"
              << "select_down.svg"
              << "select_dis.svg"
              << "notselect_nor.svg"
              << "notselect_hov.svg"
              << "notselect_down.svg"
              << "notselect_dis.svg"
              << "all_nor.svg"
              << "all_hov.svg"
              << "all_down.svg"
              << "all_dis.svg";
    }
    QStringList paths;
    // Full paths rather than bare names: check box and radio pictures share file names such as
    // select_nor.svg, and only the directory tells them apart.
    for (const QString &n : names)
        paths << dir + n;
    return paths;
}

bool isSwitch(const QString &cls)
{
    // A substring test, so it holds for CSwitchBox and CMiddleSwitchBox alike. A new class with
    // "Switch" in its name would also be measured as 40 x 20.
    return cls.contains(QLatin1String("Switch"));
}

} // namespace

// Qt Test runs the private slots as test functions and pairs each one with the slot of the same
// name plus _data, so the two have to be renamed together.
class tst_CheckBoxes : public SkinTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void indicators_data();
    void indicators();
    void labels_data();
    void labels();
    void plainCheckBoxKeepsItsIndicator();
    void itemViewIndicator();
    void switchesCoincide();
};

void tst_CheckBoxes::indicators_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("image");

    struct Row
    {
        const char *cls;
        int state;
        const char *image;
    };
    // Rows that combine flags pin down which state wins: Disabled | Hover expects the _dis picture
    // and Hover | Pressed the _down one. Focus alone expects the same picture as Hover.
    const Row rows[] = {
        {"CCheckBox", Normal, "notselect_nor.svg"},
        {"CCheckBox", Hover, "notselect_hov.svg"},
        {"CCheckBox", Focus, "notselect_hov.svg"},
        {"CCheckBox", Pressed, "notselect_down.svg"},
        {"CCheckBox", Hover | Pressed, "notselect_down.svg"},
        {"CCheckBox", Disabled, "notselect_dis.svg"},
        {"CCheckBox", Disabled | Hover, "notselect_dis.svg"},
        {"CCheckBox", Checked, "select_nor.svg"},
        {"CCheckBox", Checked | Hover, "select_hov.svg"},
        {"CCheckBox", Checked | Focus, "select_hov.svg"},
        {"CCheckBox", Checked | Pressed, "select_down.svg"},
        {"CCheckBox", Checked | Hover | Pressed, "select_down.svg"},
        {"CCheckBox", Checked | Disabled, "select_dis.svg"},
        {"CCheckBox", Checked | Disabled | Hover, "select_dis.svg"},
        {"CCheckBox", Indeterminate, "all_nor.svg"},
        {"CCheckBox", Indeterminate | Hover, "all_hov.svg"},
        {"CCheckBox", Indeterminate | Focus, "all_hov.svg"},
        {"CCheckBox", Indeterminate | Pressed, "all_down.svg"},
        {"CCheckBox", Indeterminate | Disabled, "all_dis.svg"},

        // Radio.qss crosses the pressed pictures over.
        {"QRadioButton", Normal, "notselect_nor.svg"},
        {"QRadioButton", Hover, "notselect_hov.svg"},
        {"QRadioButton", Focus, "notselect_hov.svg"},
        {"QRadioButton", Pressed, "select_down.svg"},
        {"QRadioButton", Hover | Pressed, "select_down.svg"},
        {"QRadioButton", Disabled, "notselect_dis.svg"},
        {"QRadioButton", Disabled | Hover, "notselect_dis.svg"},
        {"QRadioButton", Checked, "select_nor.svg"},
        {"QRadioButton", Checked | Hover, "select_hov.svg"},
        {"QRadioButton", Checked | Focus, "select_hov.svg"},
        {"QRadioButton", Checked | Pressed, "notselect_down.svg"},
        {"QRadioButton", Checked | Hover | Pressed, "notselect_down.svg"},
        {"QRadioButton", Checked | Disabled, "select_dis.svg"},

        // No rule gives a switch a picture for the mouse, focus or a press.
        {"CSwitchBox", Normal, "off_nor.svg"},
        {"CSwitchBox", Hover, "off_nor.svg"},
        {"CSwitchBox", Focus, "off_nor.svg"},
        {"CSwitchBox", Hover | Pressed, "off_nor.svg"},
        {"CSwitchBox", Disabled, "off_dis.svg"},
        {"CSwitchBox", Checked, "on_nor.svg"},
        {"CSwitchBox", Checked | Hover, "on_nor.svg"},
        {"CSwitchBox", Checked | Hover | Pressed, "on_nor.svg"},
        {"CSwitchBox", Checked | Disabled, "on_dis.svg"},
        {"CMiddleSwitchBox", Normal, "off_nor_mid.svg"},
        {"CMiddleSwitchBox", Hover | Pressed, "off_nor_mid.svg"},
        {"CMiddleSwitchBox", Disabled, "off_dis_mid.svg"},
        {"CMiddleSwitchBox", Checked, "on_nor_mid.svg"},
        {"CMiddleSwitchBox", Checked | Hover, "on_nor_mid.svg"},
        {"CMiddleSwitchBox", Checked | Disabled, "on_dis_mid.svg"},
    };
    // The row's tag is made from class and state, so each pair should stand in the table once to
    // keep failures and single-row runs unambiguous.
    for (const Row &r : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(r.cls), stateName(r.state))))
            << QString::fromLatin1(r.cls) << r.state << QString::fromLatin1(r.image);
}

void tst_CheckBoxes::indicators()
{
    QFETCH(QString, cls);
    QFETCH(int, state);
    QFETCH(QString, image);

    Stage stage;
    QAbstractButton *toggle = stage.add(makeToggle(cls), QRect(20, 20, 140, 28));
    QVERIFY(stage.show());
    // The state is entered only once the stage is shown, because mouse and focus states need a
    // visible widget, and the grab has to follow it.
    QVERIFY2(enterState(stage, toggle, state), qPrintable(stateName(state)));
    const QImage grab = stage.grab(toggle);

    // Indicators are 24 x 24, switches 40 x 20: the SVGs are scaled to that
    // box as the engine scales them.
    const QSize box = isSwitch(cls) ? QSize(40, 20) : QSize(24, 24);
    // Four pixels of slack beside the box, over the full height: 28 px wide for a check box or
    // radio button, 44 px for a switch. A slightly shifted picture is still identified, while most
    // of the label stays out of the search.
    const QRect indicatorArea(0, 0, box.width() + 4, grab.height());
    const QString expected = (cls == QLatin1String("QRadioButton") ? radioDir : checkDir) + image;
    // Asking for the best-known name instead of testing only the expected picture makes a failure
    // print which picture was shown in its place.
    const QString shown = whichGlyph(grab, indicatorArea, familyImages(cls), box, Qt::white);
    QCOMPARE(shown, expected);

    // whichGlyph() gives only the path, so the picture is searched for once more to learn where it
    // lies. That position also crops the golden, which keeps the label out of it.
    const GlyphMatch m = findGlyph(grab, indicatorArea, skinImage(expected, box), Qt::white);
    // The indicator must sit flush with the widget's left edge. Its vertical position is not
    // asserted.
    QCOMPARE(m.position.x(), 0);
    // One golden per class and picture: the states that show the same
    // picture share it.
    BASELINE_COMPARE_GOLDEN(grab.copy(QRect(m.position, box)),
                            QStringLiteral("checkboxes/%1-%2").arg(cls, QFileInfo(image).baseName()));
}

void tst_CheckBoxes::labels_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("text");

    const QColor normal(0x66, 0x66, 0x66), disabled(0xCC, 0xCC, 0xCC);
    // The casts matter: Qt Test requires the streamed type to match the column's, and the column
    // is declared as int.
    QTest::newRow("CCheckBox") << "CCheckBox" << int(Normal) << normal;
    QTest::newRow("CCheckBox checked+hover") << "CCheckBox" << int(Checked | Hover) << normal;
    // No disabled colour for check boxes: the label keeps #666666.
    QTest::newRow("CCheckBox disabled") << "CCheckBox" << int(Disabled) << normal;
    QTest::newRow("QCheckBox") << "QCheckBox" << int(Normal) << normal;
    QTest::newRow("QCheckBox disabled") << "QCheckBox" << int(Disabled) << normal;
    QTest::newRow("QRadioButton") << "QRadioButton" << int(Normal) << normal;
    // The one row of this table that expects the lighter disabled colour.
    QTest::newRow("QRadioButton disabled") << "QRadioButton" << int(Disabled) << disabled;
}

void tst_CheckBoxes::labels()
{
    QFETCH(QString, cls);
    QFETCH(int, state);
    QFETCH(QColor, text);

    Stage stage;
    QAbstractButton *toggle = stage.add(makeToggle(cls), QRect(20, 20, 140, 28));
    QVERIFY(stage.show());
    QVERIFY(enterState(stage, toggle, state));
    const QImage grab = stage.grab(toggle);
    // Starts at x = 30, beyond the 24 px indicator, so that grey pixels of the indicator cannot
    // pass for label ink. Of the 140 px widget, 110 px are left.
    const QRect label(30, 0, grab.width() - 30, grab.height());
    BASELINE_EXPECT_INK(grab, label, Qt::white, text, 6);
}

// A plain QCheckBox takes its label colour from the skin but no indicator
// picture: it shows none of the skin's check box images.
void tst_CheckBoxes::plainCheckBoxKeepsItsIndicator()
{
    Stage stage;
    QAbstractButton *box = stage.add(makeToggle(QStringLiteral("QCheckBox")), QRect(20, 20, 140, 28));
    box->setCheckable(true);
    // Checked, so that a select_* picture would have a reason to appear if a skin rule reached
    // this class.
    box->setChecked(true);
    QVERIFY(stage.show());
    const QImage grab = stage.grab(box);
    QStringList images = familyImages(QStringLiteral("CCheckBox"));
    // The search works at one given size per call, so a picture drawn smaller than the skin's 24
    // px would be missed without the other two sizes.
    for (int size : {13, 16, 24})
        QCOMPARE(whichGlyph(grab, QRect(0, 0, 30, grab.height()), images, QSize(size, size), Qt::white), QString());
}

// A partly checked row of an item view shows all_nor.svg at the 24 x 24 px
// that Tree.qss gives the views' indicators.
void tst_CheckBoxes::itemViewIndicator()
{
    Stage stage(QSize(260, 200));
    auto *view = stage.add(new CAbstractItemView, QRect(10, 10, 220, 180));
    // setModel() does not take ownership; the view as parent is what deletes the model. The model
    // in turn owns the items appended to it.
    auto *model = new QStandardItemModel(view);
    // The order of the states here is the order of the rows and must match expected[] below.
    for (Qt::CheckState s : {Qt::PartiallyChecked, Qt::Checked, Qt::Unchecked}) {
        auto *item = new QStandardItem(QStringLiteral("Row"));
        item->setCheckable(true);
        item->setData(s, Qt::CheckStateRole);
        model->appendRow(item);
    }
    view->setModel(model);
    QVERIFY(stage.show());
    const QImage grab = stage.grab(view);
    const QStringList images = familyImages(QStringLiteral("CCheckBox"));
    const QString expected[] = {checkDir + "all_nor.svg", checkDir + "select_nor.svg", checkDir + "notselect_nor.svg"};
    for (int row = 0; row < 3; ++row) {
        // visualRect() counts from the viewport, but the grab covers the whole view with its
        // frame. With the viewport at (1, 1), for instance, a row at (0, 0) lies at (1, 1) in the
        // image.
        const QRect r = view->visualRect(model->index(row, 0)).translated(view->viewport()->pos());
        // The row's background is read from the grab, so the check does not depend on a fixed row
        // colour. It relies on this pixel, 2 px in from the right edge at mid-height, being free
        // of text and indicator.
        const QColor ground(grab.pixel(r.right() - 2, r.center().y()));
        QCOMPARE(whichGlyph(grab, r, images, QSize(24, 24), ground), expected[row]);
    }
}

// CSwitchBox draws its 32 x 16 pictures scaled to 40 x 20, where they look
// like the 40 x 20 pictures of CMiddleSwitchBox.
void tst_CheckBoxes::switchesCoincide()
{
    Stage stage;
    // The two switches are 24 px high at y = 10 and y = 50, so they do not overlap and each leaves
    // room for a 20 px picture.
    QAbstractButton *small = stage.add(makeToggle(QStringLiteral("CSwitchBox")), QRect(10, 10, 120, 24));
    QAbstractButton *middle = stage.add(makeToggle(QStringLiteral("CMiddleSwitchBox")), QRect(10, 50, 120, 24));
    small->setChecked(true);
    middle->setChecked(true);
    QVERIFY(stage.show());
    const QImage a = stage.grab(small);
    const QImage b = stage.grab(middle);
    // Each switch is located by its own picture, both scaled to 40 x 20, so that the crops below
    // have the same size.
    const GlyphMatch ma = findGlyph(a, a.rect(), skinImage(checkDir + "on_nor.svg", QSize(40, 20)), Qt::white);
    const GlyphMatch mb = findGlyph(b, b.rect(), skinImage(checkDir + "on_nor_mid.svg", QSize(40, 20)), Qt::white);
    // The positions are used for cropping, so both searches must have succeeded first.
    QVERIFY(ma.found());
    QVERIFY(mb.found());
    // Cropping to the pictures removes labels and any difference in placement. As both crops are
    // 40 x 20, the second can lie in the first at one place only, which makes the last search a
    // pixel-by-pixel comparison.
    const QImage pa = a.copy(QRect(ma.position, QSize(40, 20)));
    const QImage pb = b.copy(QRect(mb.position, QSize(40, 20)));
    // Same pill and knob; the edge pixels of the scaled picture may round
    // differently.
    QCOMPARE(findGlyph(pa, pa.rect(), pb, Qt::white, 48).badPixels, 0);
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in this .cpp and
// not in a header.
BASELINE_TEST_MAIN(tst_CheckBoxes)
#include "tst_checkboxes.moc"

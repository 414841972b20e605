// The images of the input controls (buttons, combo and spin boxes, line
// edits, check boxes, radio buttons, switches, the menu tick and expand
// arrow, the calendar) as the built plugin's image collection holds them:
// every file at its path with its size and format, the identical pairs, and
// pixel facts that the picture descriptions state exactly.
#include "filechecks.h"
#include "imagecollection.h"
#include "pixelchecks.h"
#include "pngfacts.h"

#include <QXmlStreamReader>
#include <QtTest>

using namespace artworktest;

namespace {

// Every file of the input controls' image directories.
const StoredFile catalogue[] = {
    {"Button/Images/Button/Button.png", 87, 27, Rgba},
    {"Button/Images/Button/ButtonDisable.png", 87, 27, Rgba},
    {"Button/Images/Button/ButtonHover.png", 145, 35, Rgba},
    {"Button/Images/Button/ButtonSelected.png", 87, 27, Rgba},
    {"Button/Images/Button/ConfigButton.png", 129, 33, RgbaOpaque},
    {"Button/Images/Button/ConfigButtonHover.png", 145, 35, Rgba},
    {"Button/Images/Button/ConfigButtonSelected.png", 145, 35, Rgba},
    {"Button/Images/Button/NewVersionBtn.png", 72, 24, Rgba},
    {"Button/Images/Button/NewVersionBtn_mouseOver.png", 72, 24, Rgba},
    {"Button/Images/Button/NewVersionBtn_mouseDown.png", 72, 24, Rgba},
    {"Button/Images/Button/NewVersionBtn_disabled.png", 72, 24, Rgba},

    {"ComboBox/Images/ComboBox/Calendar.svg", 24, 24, Svg},
    {"ComboBox/Images/ComboBox/Calendar_dis.svg", 24, 24, Svg},
    {"ComboBox/Images/ComboBox/ComboBoxPathBtnDis.png", 17, 20, Rgba},
    {"ComboBox/Images/ComboBox/ComboBoxPathBtnNormal.png", 17, 20, Rgba},
    {"ComboBox/Images/ComboBox/Combox.png", 208, 25, Rgba},
    {"ComboBox/Images/ComboBox/ComboxHover.png", 208, 25, Rgba},
    {"ComboBox/Images/ComboBox/ComboxSelected.png", 208, 25, Rgba},
    {"ComboBox/Images/ComboBox/DateBox.png", 16, 16, Rgba},
    {"ComboBox/Images/ComboBox/DateBoxDis.png", 16, 16, Rgba},
    {"ComboBox/Images/ComboBox/DownArrow.png", 7, 5, Rgba},
    {"ComboBox/Images/ComboBox/DownArrowDisable.png", 7, 5, Rgba},
    {"ComboBox/Images/ComboBox/HeaderArrowDown.png", 9, 8, Rgba},
    {"ComboBox/Images/ComboBox/ScheduleBox.png", 17, 20, Rgba},
    {"ComboBox/Images/ComboBox/ScheduleBoxDis.png", 17, 20, Rgba},
    {"ComboBox/Images/ComboBox/down_arrow.svg", 24, 24, Svg},
    {"ComboBox/Images/ComboBox/down_arrow_dis.svg", 24, 24, Svg},
    {"ComboBox/Images/ComboBox/pathBtn_dis.svg", 24, 24, Svg},
    {"ComboBox/Images/ComboBox/pathBtn_nor.svg", 24, 24, Svg},

    {"SpinBox/Images/SpinBox/SpinBox.png", 83, 23, Rgba},
    {"SpinBox/Images/SpinBox/SpinBoxHover.png", 83, 23, Rgba},
    {"SpinBox/Images/SpinBox/SpinBoxUp.png", 17, 12, Rgba},
    {"SpinBox/Images/SpinBox/SpinBoxUpHover.png", 17, 12, Rgba},
    {"SpinBox/Images/SpinBox/SpinBoxUpSelected.png", 17, 12, Rgb},
    {"SpinBox/Images/SpinBox/SpinBoxUpDis.png", 17, 12, Rgb},
    {"SpinBox/Images/SpinBox/SpinBoxDown.png", 17, 11, Rgba},
    {"SpinBox/Images/SpinBox/SpinBoxDownHover.png", 17, 11, Rgba},
    {"SpinBox/Images/SpinBox/SpinBoxDownSelected.png", 17, 11, Rgb},
    {"SpinBox/Images/SpinBox/SpinBoxDownDis.png", 17, 11, Rgb},

    {"Calendar/Images/Calendar/AddYear.svg", 24, 24, Svg},
    {"Calendar/Images/Calendar/AddYear_dis.svg", 24, 24, Svg},
    {"Calendar/Images/Calendar/CalendarFocus.png", 27, 28, Rgb},
    {"Calendar/Images/Calendar/CalendarHover.png", 27, 28, RgbaOpaque},
    {"Calendar/Images/Calendar/CalendarNextMonth.png", 8, 8, Rgba},
    {"Calendar/Images/Calendar/CalendarNextMonth.svg", 24, 24, Svg},
    {"Calendar/Images/Calendar/CalendarNextYear.png", 8, 8, Rgba},
    {"Calendar/Images/Calendar/CalendarNormal.png", 27, 28, Rgb},
    {"Calendar/Images/Calendar/CalendarPreMonth.png", 8, 8, Rgba},
    {"Calendar/Images/Calendar/CalendarPreMonth.svg", 24, 24, Svg},
    {"Calendar/Images/Calendar/CalendarPreYear.png", 8, 8, Rgba},
    {"Calendar/Images/Calendar/CalendarTitle.png", 7, 26, RgbaOpaque},
    {"Calendar/Images/Calendar/DelYear.svg", 24, 24, Svg},
    {"Calendar/Images/Calendar/DelYear_dis.svg", 24, 24, Svg},
    {"Calendar/Images/Calendar/HeaderArrowDown.png", 9, 8, Rgba},
    {"Calendar/Images/Calendar/HeaderArrowUp.png", 9, 8, Rgba},
    {"Calendar/Images/Calendar/SlideLeft.svg", 16, 16, Svg},
    {"Calendar/Images/Calendar/SlideRight.svg", 16, 16, Svg},
    {"Calendar/Images/Calendar/TimeSelectBg.png", 160, 78, Rgba},
    {"Calendar/Images/Calendar/TimeSelectHover.png", 25, 25, Rgba},
    {"Calendar/Images/Calendar/WeekLeft.png", 14, 23, RgbaOpaque},
    {"Calendar/Images/Calendar/WeekMiddle.png", 14, 23, RgbaOpaque},
    {"Calendar/Images/Calendar/WeekRight.png", 14, 23, RgbaOpaque},
    {"Calendar/Images/Calendar/up_arrow.svg", 24, 12, Svg},
    {"Calendar/Images/Calendar/down_arrow.svg", 24, 12, Svg},

    {"LineEdit/Images/LineEdit/Clear.svg", 24, 24, Svg},
    {"LineEdit/Images/LineEdit/Display.png", 16, 16, Rgba},
    {"LineEdit/Images/LineEdit/Display.svg", 24, 24, Svg},
    {"LineEdit/Images/LineEdit/DisplayDisable.png", 16, 16, Rgba},
    {"LineEdit/Images/LineEdit/DisplayDisable.svg", 24, 24, Svg},
    {"LineEdit/Images/LineEdit/EditClear.png", 22, 21, Rgba},
    {"LineEdit/Images/LineEdit/RightStatus.svg", 24, 24, Svg},
    {"LineEdit/Images/LineEdit/Search.png", 25, 23, Rgba},
    {"LineEdit/Images/LineEdit/Search.svg", 24, 24, Svg},
    {"LineEdit/Images/LineEdit/SearchDis.png", 25, 23, Rgba},
    {"LineEdit/Images/LineEdit/SearchEdit.png", 160, 25, Rgba},
    {"LineEdit/Images/LineEdit/SearchEditDisable.png", 160, 25, Rgba},
    {"LineEdit/Images/LineEdit/SearchEditHover.png", 160, 25, Rgba},
    {"LineEdit/Images/LineEdit/SearchEditSelected.png", 160, 25, Rgba},
    {"LineEdit/Images/LineEdit/SearchHover.png", 25, 23, Rgb},
    {"LineEdit/Images/LineEdit/SearchSelected.png", 25, 23, Rgb},
    {"LineEdit/Images/LineEdit/Search_dis.svg", 24, 24, Svg},
    {"LineEdit/Images/LineEdit/WrongStatus.svg", 24, 24, Svg},
    {"LineEdit/Images/LineEdit/user.svg", 24, 24, Svg},

    {"CheckBox/Images/CheckBox/AutoEmailCheck.png", 45, 19, Rgba},
    {"CheckBox/Images/CheckBox/AutoEmailDis.png", 46, 21, Rgba},
    {"CheckBox/Images/CheckBox/CheckBoxChecked.png", 16, 16, Rgba},
    {"CheckBox/Images/CheckBox/CheckBoxCheckedDis.png", 16, 16, Rgba},
    {"CheckBox/Images/CheckBox/CheckBoxCheckedHover.png", 16, 16, Rgba},
    {"CheckBox/Images/CheckBox/CheckBoxUncheck.png", 16, 16, Rgba},
    {"CheckBox/Images/CheckBox/CheckBoxUncheckDis.png", 16, 16, Rgba},
    {"CheckBox/Images/CheckBox/CheckBoxUncheckHover.png", 16, 16, Rgba},
    {"CheckBox/Images/CheckBox/PartiallyCheckBox.png", 16, 16, Rgba},
    {"CheckBox/Images/CheckBox/PartiallyCheckBoxDis.png", 16, 16, Rgba},
    {"CheckBox/Images/CheckBox/PartiallyCheckBoxHover.png", 16, 16, Rgba},
    {"CheckBox/Images/CheckBox/all_dis.svg", 24, 24, Svg},
    {"CheckBox/Images/CheckBox/all_down.svg", 24, 24, Svg},
    {"CheckBox/Images/CheckBox/all_hov.svg", 24, 24, Svg},
    {"CheckBox/Images/CheckBox/all_nor.svg", 24, 24, Svg},
    {"CheckBox/Images/CheckBox/notselect_dis.svg", 24, 24, Svg},
    {"CheckBox/Images/CheckBox/notselect_down.svg", 24, 24, Svg},
    {"CheckBox/Images/CheckBox/notselect_hov.svg", 24, 24, Svg},
    {"CheckBox/Images/CheckBox/notselect_nor.svg", 24, 24, Svg},
    {"CheckBox/Images/CheckBox/off_dis.svg", 32, 16, Svg},
    {"CheckBox/Images/CheckBox/off_dis_mid.svg", 40, 20, Svg},
    {"CheckBox/Images/CheckBox/off_nor.svg", 32, 16, Svg},
    {"CheckBox/Images/CheckBox/off_nor_mid.svg", 40, 20, Svg},
    {"CheckBox/Images/CheckBox/on_dis.svg", 32, 16, Svg},
    {"CheckBox/Images/CheckBox/on_dis_mid.svg", 40, 20, Svg},
    {"CheckBox/Images/CheckBox/on_nor.svg", 32, 16, Svg},
    {"CheckBox/Images/CheckBox/on_nor_mid.svg", 40, 20, Svg},
    {"CheckBox/Images/CheckBox/select_dis.svg", 24, 24, Svg},
    {"CheckBox/Images/CheckBox/select_down.svg", 24, 24, Svg},
    {"CheckBox/Images/CheckBox/select_hov.svg", 24, 24, Svg},
    {"CheckBox/Images/CheckBox/select_nor.svg", 24, 24, Svg},

    {"Radio/Images/Radio/RadioboxNoSelectHover.png", 16, 16, Rgba},
    {"Radio/Images/Radio/RadioboxNoSelected.png", 16, 16, Rgba},
    {"Radio/Images/Radio/RadioboxNoSelectedDis.png", 16, 16, Rgba},
    {"Radio/Images/Radio/RadioboxSelectHover.png", 16, 16, Rgba},
    {"Radio/Images/Radio/RideoboxSelected.png", 16, 16, Rgba},
    {"Radio/Images/Radio/RideoboxSelectedDis.png", 16, 16, Rgba},
    {"Radio/Images/Radio/notselect_dis.svg", 24, 24, Svg},
    {"Radio/Images/Radio/notselect_down.svg", 24, 24, Svg},
    {"Radio/Images/Radio/notselect_hov.svg", 24, 24, Svg},
    {"Radio/Images/Radio/notselect_nor.svg", 24, 24, Svg},
    {"Radio/Images/Radio/select_dis.svg", 24, 24, Svg},
    {"Radio/Images/Radio/select_down.svg", 24, 24, Svg},
    {"Radio/Images/Radio/select_hov.svg", 24, 24, Svg},
    {"Radio/Images/Radio/select_nor.svg", 24, 24, Svg},

    {"SwitchButton/Images/SwitchButton/big_off_dis.svg", 64, 32, Svg},
    {"SwitchButton/Images/SwitchButton/big_off_nor.svg", 64, 32, Svg},
    {"SwitchButton/Images/SwitchButton/big_on_dis.svg", 64, 32, Svg},
    {"SwitchButton/Images/SwitchButton/big_on_nor.svg", 64, 32, Svg},

    {"Menu/Images/Menu/checked.svg", 24, 24, Svg},
    {"Icon/Images/Icon/Expand.svg", 24, 24, Svg},
};

// The directories that hold nothing but the files above.
const char *const wholeDirectories[] = {
    "Button/Images/Button", "ComboBox/Images/ComboBox", "SpinBox/Images/SpinBox",
    "Calendar/Images/Calendar", "LineEdit/Images/LineEdit", "CheckBox/Images/CheckBox",
    "Radio/Images/Radio", "SwitchButton/Images/SwitchButton", "Menu/Images/Menu",
};

} // namespace

// Each test has a _data function that supplies its rows, so one wrong picture fails under its own
// row while the others still run. The checks build on each other: the catalogue fixes size and
// format, identicalFiles() lets a fact measured on one file stand for its copies, and pixelFacts()
// together with shapeExtents() pins down the drawing itself.
class tst_InputControlImages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void fileIsCatalogued_data();
    void fileIsCatalogued();
    void directoriesHoldExactlyTheirFiles_data();
    void directoriesHoldExactlyTheirFiles();
    void identicalFiles_data();
    void identicalFiles();
    void disabledTwinsDifferOnlyInColour_data();
    void disabledTwinsDifferOnlyInColour();
    void pixelFacts_data();
    void pixelFacts();
    void shapeExtents_data();
    void shapeExtents();
    void switchLabelsAreText_data();
    void switchLabelsAreText();

private:
    // Loaded in initTestCase() and unloaded in cleanupTestCase(); the pictures are read in
    // between, so no test may unload it.
    SkinPlugin m_plugin;
};

void tst_InputControlImages::initTestCase()
{
    // The picture must be absent before the plugin is loaded. Otherwise the later tests could read
    // a copy that came from elsewhere and pass without the plugin holding anything.
    QVERIFY(!QFile::exists(root + QLatin1String("Button/Images/Button/Button.png")));
    QVERIFY2(m_plugin.load(), qPrintable(m_plugin.errorString()));
}

void tst_InputControlImages::cleanupTestCase()
{
    m_plugin.unload();
}

void tst_InputControlImages::fileIsCatalogued_data()
{
    // The rows come straight from the catalogue, so a new picture needs its entry there before its
    // size and format are checked.
    addFileRows(catalogue);
}

// The form travels through the data table as an int and is turned back into a Form for the helper.
// The later checks depend on it: an SVG is searched as text, a PNG is looked at chunk by chunk.
void tst_InputControlImages::fileIsCatalogued()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, form);
    VERIFY_HELPER(verifyStoredForm(path, size, Form(form)));
    // Nothing an editor or a time stamp would leave.
    const QByteArray bytes = readFile(path);
    // The search is case-sensitive and runs over the whole file, so one of these words inside an
    // id or a comment also fails the row.
    if (form == Svg)
        QVERIFY(!bytes.contains("metadata") && !bytes.contains("sodipodi") && !bytes.contains("sketch"));
    else
        QVERIFY(!readPngFacts(bytes).chunks.contains(QStringLiteral("tIME")));
}

void tst_InputControlImages::directoriesHoldExactlyTheirFiles_data()
{
    // Icon/Images/Icon has a catalogue row but is not among the whole directories, so Expand.svg
    // is checked by itself and further files may lie beside it. In the nine listed directories an
    // uncatalogued file is an error.
    addDirectoryRows(wholeDirectories, catalogue);
}

void tst_InputControlImages::directoriesHoldExactlyTheirFiles()
{
    QFETCH(QString, directory);
    QFETCH(QStringList, entries);
    // Comparing string lists depends on order, so listedEntries() and the rows must sort alike. A
    // missing entry and a surplus one both fail here.
    QCOMPARE(listedEntries(directory), entries);
}

// The pairs also carry the pixel facts over to the second file: what is stated for one holds for
// its copy, and need not be repeated.
void tst_InputControlImages::identicalFiles_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    addPathPair("Button/Images/Button/ButtonHover.png", "Button/Images/Button/ConfigButtonHover.png");
    addPathPair("Calendar/Images/Calendar/CalendarNextMonth.png", "Calendar/Images/Calendar/CalendarNextYear.png");
    addPathPair("Calendar/Images/Calendar/CalendarPreMonth.png", "Calendar/Images/Calendar/CalendarPreYear.png");
    // WeekLeft is paired with both other files, which makes all three equal. That is why
    // pixelFacts_data() states a colour for WeekLeft alone.
    addPathPair("Calendar/Images/Calendar/WeekLeft.png", "Calendar/Images/Calendar/WeekMiddle.png");
    addPathPair("Calendar/Images/Calendar/WeekLeft.png", "Calendar/Images/Calendar/WeekRight.png");
    addPathPair("ComboBox/Images/ComboBox/HeaderArrowDown.png", "Calendar/Images/Calendar/HeaderArrowDown.png");
    // The Tree files are not in this test's catalogue, so this pair and the next may meet a file
    // that does not exist; identicalFiles() handles that case.
    addPathPair("ComboBox/Images/ComboBox/HeaderArrowDown.png", "Tree/Images/Tree/HeaderArrowDown.png");
    addPathPair("Calendar/Images/Calendar/HeaderArrowUp.png", "Tree/Images/Tree/HeaderArrowUp.png");
}

void tst_InputControlImages::identicalFiles()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    // Skips just the current row, and just for the Tree family. A missing file of another family
    // goes on to the comparison. The pattern matches because the directory name occurs twice, as
    // in Tree/Images/Tree/HeaderArrowDown.png.
    if (b.contains(QLatin1String("/Tree/")) && !QFile::exists(b))
        QSKIP("the Tree family is not in the collection yet");
    // Being the last statement, the call needs no early return after a failure; a statement added
    // below it would still run.
    verifyIdentical(a, b);
}

void tst_InputControlImages::disabledTwinsDifferOnlyInColour_data()
{
    // "The same glyph filled #CCCCCC": the disabled file is the normal one
    // with its colour exchanged, nothing else.
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("disabled");
    // A pair belongs here when its normal file is drawn in #666667. DisplayDisable.svg has no row,
    // since it is a different drawing, a closed lid in the normal colour, and not a recoloured
    // Display.svg.
    addPathPair("ComboBox/Images/ComboBox/Calendar.svg", "ComboBox/Images/ComboBox/Calendar_dis.svg");
    addPathPair("ComboBox/Images/ComboBox/down_arrow.svg", "ComboBox/Images/ComboBox/down_arrow_dis.svg");
    addPathPair("ComboBox/Images/ComboBox/pathBtn_nor.svg", "ComboBox/Images/ComboBox/pathBtn_dis.svg");
    addPathPair("Calendar/Images/Calendar/AddYear.svg", "Calendar/Images/Calendar/AddYear_dis.svg");
    addPathPair("Calendar/Images/Calendar/DelYear.svg", "Calendar/Images/Calendar/DelYear_dis.svg");
    addPathPair("LineEdit/Images/LineEdit/Search.svg", "LineEdit/Images/LineEdit/Search_dis.svg");
}

void tst_InputControlImages::disabledTwinsDifferOnlyInColour()
{
    QFETCH(QString, normal);
    QFETCH(QString, disabled);
    // The two colours are fixed for all rows, so a glyph with another normal or disabled colour
    // cannot simply be added to the table.
    verifyExchangedTwin(normal, disabled, "#666667", "#CCCCCC");
}

void tst_InputControlImages::pixelFacts_data()
{
    // PNG positions are pixels; SVG positions are canvas units. The colour
    // is "#RRGGBB", or empty where only the opacity is stated; the tolerance
    // is the alpha's.
    PixelFactRows rows;
    // Tolerance applies to the alpha and is zero unless given. The colour gets its own slack,
    // worked out from the file and the alpha, because eight-bit premultiplied storage loses colour
    // steps at low opacity: channel 252 at alpha 31 becomes 252 * 31 / 255 = 30.6, stored as 31,
    // and reads back as 255.
    auto fact = [&rows](const char *path, double x, double y, const char *colour, int alpha, int tolerance = 0) {
        rows.add(path, x, y, colour, alpha, tolerance, premultipliedColourSlack(QLatin1String(path), alpha));
    };
    // Goes with alpha 0 in the rows below: a fully transparent pixel has no dependable colour, so
    // none is demanded.
    const char *clear = "";

    // Buttons: margins, edges at their stated opacity, flat fills.
    fact("Button/Images/Button/Button.png", 43, 0, clear, 0);                     // top margin
    // The picture is 87 pixels wide, so columns 0 and 86 are its outermost ones. With both empty,
    // 85 columns are left, which is the width that shapeExtents_data() expects.
    fact("Button/Images/Button/Button.png", 0, 13, clear, 0);                     // left margin
    fact("Button/Images/Button/Button.png", 86, 13, clear, 0);                    // right margin
    // Alphas are the stated percentage of 255, rounded: 80 % gives 204, 62 % gives 158.1 and so
    // 158, 23 % gives 58.65 and so 59.
    fact("Button/Images/Button/Button.png", 43, 1, "#CCCCCC", 204);               // top edge, 80 %
    fact("Button/Images/Button/Button.png", 43, 25, "#AFAEAE", 204);              // bottom edge, 80 %
    // Ten percent is 25.5 and is expected as 26. This is the last of the 27 rows, so the shadow
    // ends at the canvas edge.
    fact("Button/Images/Button/Button.png", 43, 26, "#000000", 26);               // shadow, 10 %
    fact("Button/Images/Button/Button.png", 43, 22, "#F0F0F0", 255);              // face on row 22
    // The missing shadow makes the ink 25 rows high here, against 26 rows for Button.png.
    fact("Button/Images/Button/ButtonDisable.png", 43, 26, clear, 0);             // no shadow row
    fact("Button/Images/Button/ButtonDisable.png", 43, 1, "#E0E0E0", 255);
    fact("Button/Images/Button/ButtonDisable.png", 43, 25, "#DCDCDC", 255);
    // Rows 0 and 34 are empty but column 0 is not: this picture has a margin at the top and bottom
    // and none at the left, unlike Button.png.
    fact("Button/Images/Button/ButtonHover.png", 72, 0, clear, 0);
    fact("Button/Images/Button/ButtonHover.png", 72, 34, clear, 0);
    fact("Button/Images/Button/ButtonHover.png", 72, 1, "#000000", 31);           // outline, 12 %
    fact("Button/Images/Button/ButtonHover.png", 0, 17, "#000000", 31);
    // The face darkens downwards. Rows 31 and 32 have the same colour, so the gradient has reached
    // its end before the last face row.
    fact("Button/Images/Button/ButtonHover.png", 72, 2, "#F6F6F7", 255);
    fact("Button/Images/Button/ButtonHover.png", 72, 12, "#EDEDEE", 255);
    fact("Button/Images/Button/ButtonHover.png", 72, 31, "#E2E2E3", 255);
    fact("Button/Images/Button/ButtonHover.png", 72, 32, "#E2E2E3", 255);
    // Row 1, where Button.png has its top edge, is empty here and the drawing starts on row 2. The
    // whole shape sits one row lower.
    fact("Button/Images/Button/ButtonSelected.png", 43, 1, clear, 0);
    fact("Button/Images/Button/ButtonSelected.png", 43, 2, "#909090", 255);
    // Opposite corners of the 129 x 33 canvas. Both are opaque and of one colour, which fits the
    // catalogue's RgbaOpaque: the channel exists but nothing shows through.
    fact("Button/Images/Button/ConfigButton.png", 0, 0, "#D9D9DA", 255);
    fact("Button/Images/Button/ConfigButton.png", 128, 32, "#D9D9DA", 255);
    // Rows 1 and 33 are empty, rows 2 and 32 are filled, which leaves 31 rows of ink. The hover
    // picture of the same canvas size is already inked on row 1, so the two must not be given the
    // same box.
    fact("Button/Images/Button/ConfigButtonSelected.png", 72, 1, clear, 0);
    fact("Button/Images/Button/ConfigButtonSelected.png", 72, 33, clear, 0);
    fact("Button/Images/Button/ConfigButtonSelected.png", 144, 17, clear, 0);     // rightmost column
    fact("Button/Images/Button/ConfigButtonSelected.png", 72, 2, "#8F3939", 255);
    fact("Button/Images/Button/ConfigButtonSelected.png", 72, 32, "#7C2525", 255);
    // The tip and two points two columns to its left, two rows above and below: the sides run at
    // 45 degrees and are mirrored about row 17, the middle of the 35 rows.
    fact("Button/Images/Button/ConfigButtonSelected.png", 134, 17, "#F0EFEF", 255); // triangle tip
    fact("Button/Images/Button/ConfigButtonSelected.png", 132, 15, "#F0EFEF", 255);
    fact("Button/Images/Button/ConfigButtonSelected.png", 132, 19, "#F0EFEF", 255);
    // The normal state leaves a one-pixel margin, 70 x 22 within 72 x 24. The hover and pressed
    // states fill the canvas, which the next facts probe at the left edge and in the top row.
    fact("Button/Images/Button/NewVersionBtn.png", 0, 12, clear, 0);
    fact("Button/Images/Button/NewVersionBtn.png", 35, 12, "#999999", 255);
    fact("Button/Images/Button/NewVersionBtn_mouseOver.png", 0, 12, "#666666", 255);
    fact("Button/Images/Button/NewVersionBtn_mouseDown.png", 35, 0, "#333333", 255);
    fact("Button/Images/Button/NewVersionBtn_disabled.png", 35, 12, "#CCCCCC", 255);

    // Combo boxes.
    fact("ComboBox/Images/ComboBox/HeaderArrowDown.png", 0, 2, "#807F83", 255);
    fact("ComboBox/Images/ComboBox/HeaderArrowDown.png", 8, 2, "#807F83", 255);
    fact("ComboBox/Images/ComboBox/HeaderArrowDown.png", 1, 3, "#807F83", 255);
    fact("ComboBox/Images/ComboBox/HeaderArrowDown.png", 0, 3, clear, 0);
    fact("ComboBox/Images/ComboBox/HeaderArrowDown.png", 4, 6, "#807F83", 255);
    fact("ComboBox/Images/ComboBox/HeaderArrowDown.png", 3, 6, clear, 0);
    // Empty rows above and below the five rows of the arrow; together with the tip they fix its
    // vertical position in the eight rows.
    fact("ComboBox/Images/ComboBox/HeaderArrowDown.png", 4, 7, clear, 0);
    fact("ComboBox/Images/ComboBox/HeaderArrowDown.png", 4, 1, clear, 0);
    // Three probes in the left, middle and right part of the ink, which spans columns 2 to 13 and
    // rows 7 to 10.
    fact("ComboBox/Images/ComboBox/ComboBoxPathBtnNormal.png", 3, 8, "#525252", 255);
    fact("ComboBox/Images/ComboBox/ComboBoxPathBtnNormal.png", 8, 9, "#525252", 255);
    fact("ComboBox/Images/ComboBox/ComboBoxPathBtnNormal.png", 12, 9, "#525252", 255);
    // Two neighbouring rows differ slightly, so the disabled version is shaded and a single flat
    // grey would fail.
    fact("ComboBox/Images/ComboBox/ComboBoxPathBtnDis.png", 3, 8, "#999999", 255);
    fact("ComboBox/Images/ComboBox/ComboBoxPathBtnDis.png", 3, 9, "#9D9D9D", 255);
    fact("ComboBox/Images/ComboBox/Combox.png", 0, 12, clear, 0);                 // transparent outer pixel
    // The border lies on rows 1 and 23, and the white line below it uses the last row, 24. Row 0
    // stays empty, so the ink covers rows 1 to 24.
    fact("ComboBox/Images/ComboBox/Combox.png", 104, 1, "#A3A3A3", 158);          // border, 62 %
    fact("ComboBox/Images/ComboBox/Combox.png", 104, 23, "#BCBCBC", 158);
    fact("ComboBox/Images/ComboBox/Combox.png", 104, 24, "#FFFFFF", 48);          // white line, 19 %
    // The face is not quite opaque: 99 % of 255 is 252.45, expected as 252. A picture with an
    // opaque face fails on the alpha even if its colour is right.
    fact("ComboBox/Images/ComboBox/Combox.png", 104, 5, "#FBFBFB", 252);          // face, 99 %
    fact("ComboBox/Images/ComboBox/Combox.png", 104, 18, "#FAFAFA", 252);
    // The hover border runs from a lighter red at the top to a darker one at the bottom; the
    // selected state below has it the other way round. Swapped files are caught by this alone.
    fact("ComboBox/Images/ComboBox/ComboxHover.png", 104, 1, "#DB3C3C", 153);     // 60 %
    fact("ComboBox/Images/ComboBox/ComboxHover.png", 104, 23, "#B91111", 153);
    // Row 0 is transparent in Combox.png and carries the glow here, so the hover picture reaches
    // one row further up on the same canvas.
    fact("ComboBox/Images/ComboBox/ComboxHover.png", 104, 0, "#DA6057", 59);      // glow, 23 %
    // The tint inside the border fades within two rows: green and blue rise from D9 to EF on the
    // way to the plain face.
    fact("ComboBox/Images/ComboBox/ComboxHover.png", 104, 2, "#EFD9D9", 255);
    fact("ComboBox/Images/ComboBox/ComboxHover.png", 104, 3, "#F7EFEF", 255);
    fact("ComboBox/Images/ComboBox/ComboxSelected.png", 104, 1, "#BC1414", 186);  // 73 %
    fact("ComboBox/Images/ComboBox/ComboxSelected.png", 104, 23, "#DE3F3F", 186);
    fact("ComboBox/Images/ComboBox/ComboxSelected.png", 104, 2, "#D9A0A0", 255);
    // A probe at the left side, halfway down. It shows that the inner shadow runs along the side
    // as well as under the top border.
    fact("ComboBox/Images/ComboBox/ComboxSelected.png", 2, 12, "#DDA9A9", 255);
    // Inked at y 11 and empty at 9.5 and 15, which brackets the arrow's height on its middle axis
    // without naming its exact outline.
    fact("ComboBox/Images/ComboBox/down_arrow.svg", 12, 11, "#666667", 255);
    fact("ComboBox/Images/ComboBox/down_arrow.svg", 12, 9.5, clear, 0);
    fact("ComboBox/Images/ComboBox/down_arrow.svg", 12, 15, clear, 0);
    // The holes at x 6.5 and 12.5 are six units apart, and the third ring follows at 18.5. Its
    // probe lies one unit above the centre line, the first ring's one unit to the left of its
    // hole. The gap between the first two rings is tested at 9.5.
    fact("ComboBox/Images/ComboBox/pathBtn_nor.svg", 5.5, 11.5, "#666667", 255);  // a ring
    fact("ComboBox/Images/ComboBox/pathBtn_nor.svg", 6.5, 11.5, clear, 0);        // its hole
    fact("ComboBox/Images/ComboBox/pathBtn_nor.svg", 12.5, 11.5, clear, 0);
    fact("ComboBox/Images/ComboBox/pathBtn_nor.svg", 18.5, 10.5, "#666667", 255);
    fact("ComboBox/Images/ComboBox/pathBtn_nor.svg", 9.5, 11.5, clear, 0);
    fact("ComboBox/Images/ComboBox/Calendar.svg", 12, 10.5, "#666667", 255);      // bar
    fact("ComboBox/Images/ComboBox/Calendar.svg", 12, 8.5, clear, 0);             // empty header band
    // The left side of the page at half height. Together with the empty header band it shows an
    // outline with separate parts inside, not a filled page.
    fact("ComboBox/Images/ComboBox/Calendar.svg", 5.5, 12, "#666667", 255);       // page outline
    fact("ComboBox/Images/ComboBox/Calendar.svg", 8.5, 5.3, "#666667", 255);      // binder post
    fact("ComboBox/Images/ComboBox/Calendar.svg", 9, 12.5, "#666667", 255);       // a dash
    fact("ComboBox/Images/ComboBox/Calendar.svg", 10.5, 12.5, clear, 0);          // between dashes
    fact("ComboBox/Images/ComboBox/Calendar.svg", 12, 18.5, "#666667", 255);

    // Spin boxes.
    fact("SpinBox/Images/SpinBox/SpinBox.png", 40, 0, "#B3B3B3", 158);
    fact("SpinBox/Images/SpinBox/SpinBox.png", 40, 22, "#B8B8B8", 158);
    fact("SpinBox/Images/SpinBox/SpinBox.png", 40, 6, "#FBFBFB", 252);
    // Column 82 is the last one and has the colour of the face, so a border closed on all four
    // sides would fail.
    fact("SpinBox/Images/SpinBox/SpinBox.png", 82, 11, "#FBFBFB", 252);          // open at the right
    // The colours and opacity of the combo box's hover border, but one row higher, because no glow
    // row lies above it.
    fact("SpinBox/Images/SpinBox/SpinBoxHover.png", 40, 0, "#DB3C3C", 153);
    fact("SpinBox/Images/SpinBox/SpinBoxHover.png", 0, 11, "#B91111", 153);
    fact("SpinBox/Images/SpinBox/SpinBoxHover.png", 40, 1, "#EFD9D9", 255);
    // The arrow has its apex at column 8 on row 4 and covers columns 6 to 10 on row 6, so it
    // widens by one column on each side per row: 1, 3, 5.
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 8, 4, "#5E5E5E", 255);           // apex
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 3, 1, "#FFFFFF", 255);           // face gradient
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 3, 10, "#F4F4F4", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 6, 6, "#5E5E5E", 255);           // 5 px wide on row 6
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 10, 6, "#5E5E5E", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 8, 7, "#FDFDFD", 255);           // highlight
    // Same colour and alpha as the top border of SpinBox.png, so the line has no visible step
    // where the button meets the field.
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 8, 0, "#B3B3B3", 158);
    // The edges differ in opacity as well as in colour: left and bottom are opaque, top and right
    // let the ground through. That partial alpha is why the catalogue lists this picture as Rgba.
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 0, 5, "#CCCBCB", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 16, 5, "#9C9C9C", 168);          // 66 %
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 8, 11, "#BFBFBF", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxUpHover.png", 8, 4, "#B91111", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxUpHover.png", 8, 0, "#D16161", 217);      // 85 %
    fact("SpinBox/Images/SpinBox/SpinBoxUpHover.png", 8, 11, "#D64F4F", 255);
    // The selected and disabled pictures are stored without an alpha channel, so 255 follows from
    // the format there and the colour is what distinguishes them.
    fact("SpinBox/Images/SpinBox/SpinBoxUpSelected.png", 8, 4, "#B91111", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxUpDis.png", 8, 4, "#C8C8C8", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxUpDis.png", 8, 0, "#E0E0E0", 255);
    // The arrow of SpinBoxUp turned over: five columns on row 4 and the apex on row 6.
    fact("SpinBox/Images/SpinBox/SpinBoxDown.png", 6, 4, "#5E5E5E", 255);         // 5 px wide on row 4
    fact("SpinBox/Images/SpinBox/SpinBoxDown.png", 10, 4, "#5E5E5E", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxDown.png", 8, 6, "#5E5E5E", 255);         // apex
    // The face begins on row 0, while SpinBoxUp ends with an edge on its row 11. An edge here too
    // would draw a double line between the halves.
    fact("SpinBox/Images/SpinBox/SpinBoxDown.png", 8, 0, "#FFFFFF", 255);         // no top edge
    fact("SpinBox/Images/SpinBox/SpinBoxDown.png", 8, 10, "#BCBCBC", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxDownHover.png", 8, 6, "#B91111", 255);
    // The outer edge has the 85 % opacity of the edge on top of SpinBoxUpHover: 216.75, expected
    // as 217.
    fact("SpinBox/Images/SpinBox/SpinBoxDownHover.png", 8, 10, "#B94242", 217);
    fact("SpinBox/Images/SpinBox/SpinBoxDownSelected.png", 8, 6, "#B91111", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxDownSelected.png", 0, 0, "#8C8C8C", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxDownDis.png", 8, 6, "#C8C8C8", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxDownDis.png", 8, 10, "#C9C9C9", 255);

    // Calendar.
    fact("Calendar/Images/Calendar/CalendarFocus.png", 13, 0, "#908F8F", 255);
    fact("Calendar/Images/Calendar/CalendarFocus.png", 13, 27, "#8E8C8C", 255);
    fact("Calendar/Images/Calendar/CalendarFocus.png", 0, 0, "#9C9B9B", 255);
    // The focused face becomes lighter downwards, from 50 to 71, while the normal and hover faces
    // become darker. The direction is part of the picture.
    fact("Calendar/Images/Calendar/CalendarFocus.png", 13, 1, "#505050", 255);
    fact("Calendar/Images/Calendar/CalendarFocus.png", 13, 26, "#717171", 255);
    fact("Calendar/Images/Calendar/CalendarNormal.png", 13, 0, "#8B8A8A", 255);
    fact("Calendar/Images/Calendar/CalendarNormal.png", 13, 1, "#D2CFCF", 255);
    fact("Calendar/Images/Calendar/CalendarNormal.png", 13, 26, "#B5B2B2", 255);
    fact("Calendar/Images/Calendar/CalendarHover.png", 13, 0, "#DC7373", 255);
    fact("Calendar/Images/Calendar/CalendarHover.png", 13, 27, "#C35454", 255);
    fact("Calendar/Images/Calendar/CalendarHover.png", 13, 1, "#FBF7F7", 255);
    fact("Calendar/Images/Calendar/CalendarHover.png", 13, 26, "#EDDCDC", 255);
    // The middle row of the arrow at its left side. Its ink covers columns 3 to 5 and rows 2 to 6.
    // The file for the next year is a byte copy and needs no fact of its own.
    fact("Calendar/Images/Calendar/CalendarNextMonth.png", 3, 4, "#FFFFFF", 255);
    fact("Calendar/Images/Calendar/CalendarTitle.png", 3, 13, "#292929", 255);
    // Stands for WeekMiddle.png and WeekRight.png as well, which identicalFiles() holds equal to
    // this file.
    fact("Calendar/Images/Calendar/WeekLeft.png", 7, 11, "#7C7C7C", 255);
    // Two opposite corners are filled and the outermost columns are empty: a square of 23 x 23
    // with sharp corners, one pixel inside the 25 x 25 canvas.
    fact("Calendar/Images/Calendar/TimeSelectHover.png", 1, 1, "#D35F5F", 255);
    fact("Calendar/Images/Calendar/TimeSelectHover.png", 23, 23, "#D35F5F", 255);
    fact("Calendar/Images/Calendar/TimeSelectHover.png", 0, 12, clear, 0);
    fact("Calendar/Images/Calendar/TimeSelectHover.png", 24, 12, clear, 0);
    // The panel's frame lies on rows 1 and 74 with the face between them, then comes the shadow
    // from row 75, and row 77, the last one, is empty.
    fact("Calendar/Images/Calendar/TimeSelectBg.png", 80, 1, "#D0D0D0", 255);
    fact("Calendar/Images/Calendar/TimeSelectBg.png", 80, 74, "#A19F9F", 255);
    fact("Calendar/Images/Calendar/TimeSelectBg.png", 80, 2, "#F9F6F6", 255);
    fact("Calendar/Images/Calendar/TimeSelectBg.png", 80, 73, "#C8C6C6", 255);
    fact("Calendar/Images/Calendar/TimeSelectBg.png", 0, 40, clear, 0);           // margin
    fact("Calendar/Images/Calendar/TimeSelectBg.png", 159, 40, clear, 0);
    fact("Calendar/Images/Calendar/TimeSelectBg.png", 80, 77, clear, 0);
    // A third of 255 is 85, and the tolerance of 15 accepts 70 to 100, or about 27 to 39 %. The
    // colour is left open because only the strength of the shadow is described.
    fact("Calendar/Images/Calendar/TimeSelectBg.png", 157, 40, "", 85, 15);       // shadow, about a third
    fact("Calendar/Images/Calendar/TimeSelectBg.png", 80, 75, "", 85, 15);
    // The canvas is 24 x 12 here. The two arrows are not at the same height, so each is bracketed
    // by its own pair of empty points.
    fact("Calendar/Images/Calendar/up_arrow.svg", 12, 5.5, "#666667", 255);
    fact("Calendar/Images/Calendar/up_arrow.svg", 12, 2.5, clear, 0);
    fact("Calendar/Images/Calendar/up_arrow.svg", 12, 7.5, clear, 0);
    fact("Calendar/Images/Calendar/down_arrow.svg", 12, 5, "#666667", 255);
    fact("Calendar/Images/Calendar/down_arrow.svg", 12, 3.5, clear, 0);
    fact("Calendar/Images/Calendar/down_arrow.svg", 12, 8.5, clear, 0);
    // One probe in each of the two arrowheads, then an empty one above the first point and an
    // empty one beyond the outer point.
    fact("Calendar/Images/Calendar/AddYear.svg", 9, 12, "#666667", 255);
    fact("Calendar/Images/Calendar/AddYear.svg", 13.5, 12, "#666667", 255);
    fact("Calendar/Images/Calendar/AddYear.svg", 12.2, 9, clear, 0);
    fact("Calendar/Images/Calendar/AddYear.svg", 17.5, 12, clear, 0);
    // The double arrows touch: the first point reaches the second's flat
    // side at x 12.5, and the outer point reaches x 17 (8 on the mirror).
    fact("Calendar/Images/Calendar/AddYear.svg", 12.3, 12, "#666667", 255);
    // Just 0.2 units short of the outer point, so an arrow drawn only slightly too short fails.
    fact("Calendar/Images/Calendar/AddYear.svg", 16.8, 12, "#666667", 255);
    // Mirrored probes about x 12.5, so each x is 25 minus that of AddYear.svg: 13.5 becomes 11.5,
    // 9 becomes 16, 17.5 becomes 7.5, and the points at 12.3 and 16.8 become 12.7 and 8.2.
    fact("Calendar/Images/Calendar/DelYear.svg", 11.5, 12, "#666667", 255);
    fact("Calendar/Images/Calendar/DelYear.svg", 16, 12, "#666667", 255);
    fact("Calendar/Images/Calendar/DelYear.svg", 7.5, 12, clear, 0);
    fact("Calendar/Images/Calendar/DelYear.svg", 12.7, 12, "#666667", 255);
    fact("Calendar/Images/Calendar/DelYear.svg", 8.2, 12, "#666667", 255);
    // Next and previous month share the empty points at x 9.5 and 15, so both arrows must stay
    // within them. The inked probe moves from 11 to 13.5, which is the thick side of each
    // arrowhead.
    fact("Calendar/Images/Calendar/CalendarNextMonth.svg", 11, 12, "#666667", 255);
    fact("Calendar/Images/Calendar/CalendarNextMonth.svg", 9.5, 12, clear, 0);
    fact("Calendar/Images/Calendar/CalendarNextMonth.svg", 15, 12, clear, 0);
    fact("Calendar/Images/Calendar/CalendarPreMonth.svg", 13.5, 12, "#666667", 255);
    fact("Calendar/Images/Calendar/CalendarPreMonth.svg", 15, 12, clear, 0);
    fact("Calendar/Images/Calendar/CalendarPreMonth.svg", 9.5, 12, clear, 0);
    // An open angle and no filled triangle: the point and an arm are inked, while x 8 at the
    // height of the point is empty. SlideRight.svg is probed at 16 - 4.3 = 11.7.
    fact("Calendar/Images/Calendar/SlideLeft.svg", 4.3, 8.5, "#666667", 255);     // the point
    fact("Calendar/Images/Calendar/SlideLeft.svg", 7.5, 5.25, "#666667", 255);    // an arm
    fact("Calendar/Images/Calendar/SlideLeft.svg", 8, 8.5, clear, 0);
    fact("Calendar/Images/Calendar/SlideRight.svg", 11.7, 8.5, "#666667", 255);
    fact("Calendar/Images/Calendar/SlideRight.svg", 8, 8.5, clear, 0);

    // Line edits.
    fact("LineEdit/Images/LineEdit/Clear.svg", 12, 12, clear, 0);                 // the cross is cut out
    fact("LineEdit/Images/LineEdit/Clear.svg", 10, 10, clear, 0);
    fact("LineEdit/Images/LineEdit/Clear.svg", 14.5, 9.5, clear, 0);
    // The disc's upper edge is bracketed between y 4.7, outside, and 6.5, inside. The two status
    // signs reuse the inner point with their own colours.
    fact("LineEdit/Images/LineEdit/Clear.svg", 12, 6.5, "#666667", 255);
    fact("LineEdit/Images/LineEdit/Clear.svg", 12, 4.7, clear, 0);                // outside the disc
    fact("LineEdit/Images/LineEdit/WrongStatus.svg", 12, 12, clear, 0);
    fact("LineEdit/Images/LineEdit/WrongStatus.svg", 12, 6.5, "#F5252C", 255);
    // A corner of the canvas: a background shape that paints anything there would fail, whatever
    // its colour.
    fact("LineEdit/Images/LineEdit/WrongStatus.svg", 1, 1, clear, 0);             // the ground shows nothing
    fact("LineEdit/Images/LineEdit/RightStatus.svg", 11, 14.7, clear, 0);         // the tick is cut out
    fact("LineEdit/Images/LineEdit/RightStatus.svg", 12, 6.5, "#34D14E", 255);
    fact("LineEdit/Images/LineEdit/RightStatus.svg", 1, 1, clear, 0);
    // Four heights on nearly one vertical line describe the eye: outline at 7.5, gap at 8.6, iris
    // ring at 9.7, and an empty middle at 12.2. The PNG of the same name differs, as its pupil is
    // filled.
    fact("LineEdit/Images/LineEdit/Display.svg", 12.49, 12.2, clear, 0);
    fact("LineEdit/Images/LineEdit/Display.svg", 12.49, 9.7, "#666667", 255);     // iris ring
    fact("LineEdit/Images/LineEdit/Display.svg", 12.5, 7.5, "#666667", 255);      // almond outline
    fact("LineEdit/Images/LineEdit/Display.svg", 12.5, 8.6, clear, 0);
    // The closed eye has the lid as a single curve with nothing above it, at y 10. The lash probe
    // and the empty point beside it, at nearly the same height, show that the lashes are separate
    // strokes.
    fact("LineEdit/Images/LineEdit/DisplayDisable.svg", 12, 12.5, "#666667", 255); // lid
    fact("LineEdit/Images/LineEdit/DisplayDisable.svg", 12, 10, clear, 0);
    fact("LineEdit/Images/LineEdit/DisplayDisable.svg", 10.3, 15.2, "#666667", 255); // inner lash
    fact("LineEdit/Images/LineEdit/DisplayDisable.svg", 12, 15, clear, 0);
    // The top of the lens ring and its empty middle; the handle is followed on the diagonal and
    // must end between 19.2 and 20.3.
    fact("LineEdit/Images/LineEdit/Search.svg", 11.5, 5.5, "#666667", 255);
    fact("LineEdit/Images/LineEdit/Search.svg", 11.5, 11.5, clear, 0);
    fact("LineEdit/Images/LineEdit/Search.svg", 19.2, 19.2, "#666667", 255);
    fact("LineEdit/Images/LineEdit/Search.svg", 20.3, 20.3, clear, 0);
    // Drawn in #CCCCCC, the grey that other line edit glyphs have only when disabled. Here it is
    // the picture's one stated colour. Head and shoulders are outlines, so both have an empty
    // probe below their stroke.
    fact("LineEdit/Images/LineEdit/user.svg", 12, 7.5, "#CCCCCC", 255);
    fact("LineEdit/Images/LineEdit/user.svg", 12, 10, clear, 0);                  // no fill
    fact("LineEdit/Images/LineEdit/user.svg", 12, 17.5, "#CCCCCC", 255);
    fact("LineEdit/Images/LineEdit/user.svg", 12, 15.5, clear, 0);
    // Pixels 7 and 8 are the two middle ones of a side of 16, so the pupil must be filled across
    // the centre.
    fact("LineEdit/Images/LineEdit/Display.png", 7, 7, "#999999", 255);           // pupil
    fact("LineEdit/Images/LineEdit/Display.png", 8, 8, "#999999", 255);
    // The ink is 7 x 7 starting at (8, 7), so its centre is (8 + 3, 7 + 3) = (11, 10), where the
    // strokes of the cross meet.
    fact("LineEdit/Images/LineEdit/EditClear.png", 11, 10, "#8F8F8F", 255);
    // Top and bottom have the same opacity and different greys, the right edge is a little
    // fainter, and the left edge is opaque. Mixing up the sides therefore shows in the alpha.
    fact("LineEdit/Images/LineEdit/Search.png", 12, 0, "#838383", 120);           // 47 %
    fact("LineEdit/Images/LineEdit/Search.png", 12, 22, "#9C9C9C", 120);
    fact("LineEdit/Images/LineEdit/Search.png", 24, 11, "", 110);                 // 43 %
    fact("LineEdit/Images/LineEdit/Search.png", 0, 1, "#BFBFBF", 255);
    fact("LineEdit/Images/LineEdit/Search.png", 1, 1, "#F1F1F1", 255);
    // Hover and selected are stored as Rgb, unlike Search.png, so their edges must be opaque where
    // the normal state has 47 %.
    fact("LineEdit/Images/LineEdit/SearchHover.png", 12, 0, "#DA8080", 255);
    fact("LineEdit/Images/LineEdit/SearchHover.png", 12, 22, "#C66767", 255);
    fact("LineEdit/Images/LineEdit/SearchSelected.png", 1, 1, "#B4B4B4", 255);
    // A faint line on row 0, which Combox.png leaves empty. The border rows below have the combo
    // box's greys and opacity.
    fact("LineEdit/Images/LineEdit/SearchEdit.png", 80, 0, "#FCFCFC", 31);        // 12 %
    fact("LineEdit/Images/LineEdit/SearchEdit.png", 80, 1, "#A3A3A3", 158);
    fact("LineEdit/Images/LineEdit/SearchEdit.png", 80, 23, "#BCBCBC", 158);
    fact("LineEdit/Images/LineEdit/SearchEdit.png", 80, 2, "#F4F4F4", 252);
    fact("LineEdit/Images/LineEdit/SearchEditDisable.png", 80, 1, "#B4B4B4", 122); // 48 %
    fact("LineEdit/Images/LineEdit/SearchEditDisable.png", 80, 23, "#C8C8C8", 122);
    // The disabled face is itself translucent, 56 % of 255 being 142.8 and so 143, while the
    // normal face is nearly opaque. A grey but solid face would fail.
    fact("LineEdit/Images/LineEdit/SearchEditDisable.png", 80, 2, "#E7E7E7", 143); // 56 %
    fact("LineEdit/Images/LineEdit/SearchEditDisable.png", 80, 0, "#FCFCFC", 31);
    // From here to the end of the line edits the values equal those of ComboxHover.png and
    // ComboxSelected.png, probed at column 80 instead of 104, the middle of a narrower field. A
    // colour changed in one family has to be changed in the other to keep them alike.
    fact("LineEdit/Images/LineEdit/SearchEditHover.png", 80, 1, "#DB3C3C", 153);
    fact("LineEdit/Images/LineEdit/SearchEditHover.png", 80, 23, "#B91111", 153);
    fact("LineEdit/Images/LineEdit/SearchEditHover.png", 80, 0, "#DA6057", 59);
    fact("LineEdit/Images/LineEdit/SearchEditHover.png", 80, 2, "#EFD9D9", 255);
    fact("LineEdit/Images/LineEdit/SearchEditHover.png", 80, 3, "#F7EFEF", 255);
    fact("LineEdit/Images/LineEdit/SearchEditSelected.png", 80, 1, "#BC1414", 186);
    fact("LineEdit/Images/LineEdit/SearchEditSelected.png", 80, 23, "#DE3F3F", 186);
    fact("LineEdit/Images/LineEdit/SearchEditSelected.png", 80, 2, "#D9A0A0", 255);
    fact("LineEdit/Images/LineEdit/SearchEditSelected.png", 2, 12, "#DDA9A9", 255);

    // Check boxes and switches.
    fact("CheckBox/Images/CheckBox/notselect_nor.svg", 12, 12, "#FFFFFF", 255);
    // The left frame is inked at x 5.5 and gone at 4.5, so the box starts between them.
    fact("CheckBox/Images/CheckBox/notselect_nor.svg", 5.5, 12, "#999999", 255);
    fact("CheckBox/Images/CheckBox/notselect_nor.svg", 4.5, 12, clear, 0);
    // Ten percent of 255 is 25.5, which may be rounded either way by the renderer, so a tolerance
    // of 1 accepts 25 to 27. The tint is translucent, whereas the normal state is filled with
    // opaque white.
    fact("CheckBox/Images/CheckBox/notselect_hov.svg", 12, 12, "#F5252C", 26, 1);  // 10 % tint
    fact("CheckBox/Images/CheckBox/notselect_hov.svg", 5.5, 12, "#F5252C", 255);
    fact("CheckBox/Images/CheckBox/notselect_down.svg", 12, 12, "#F5252C", 26, 1);
    // Hover and pressed have the same tint inside; the frame colour is what tells them apart.
    fact("CheckBox/Images/CheckBox/notselect_down.svg", 5.5, 12, "#D03137", 255);
    fact("CheckBox/Images/CheckBox/notselect_dis.svg", 12, 12, "#F3F3F3", 255);
    fact("CheckBox/Images/CheckBox/notselect_dis.svg", 5.5, 12, "#E6E6E6", 255);
    // A point near the corner, well away from the tick, so that it shows the fill and not the
    // mark.
    fact("CheckBox/Images/CheckBox/select_nor.svg", 6, 6, "#F5252C", 255);
    fact("CheckBox/Images/CheckBox/select_nor.svg", 10.9, 15, "#FFFFFF", 255);     // the tick
    fact("CheckBox/Images/CheckBox/select_nor.svg", 4.7, 12, clear, 0);
    fact("CheckBox/Images/CheckBox/select_hov.svg", 6, 6, "#F6464C", 255);
    fact("CheckBox/Images/CheckBox/select_down.svg", 6, 6, "#D13237", 255);
    fact("CheckBox/Images/CheckBox/select_dis.svg", 6.5, 6.5, "#F3F3F3", 255);
    fact("CheckBox/Images/CheckBox/select_dis.svg", 10.5, 14.3, "#CCCCCC", 255);
    // The centre lies on the bar, and three units above it the fill is visible again. The state
    // colours are therefore probed at y 9.
    fact("CheckBox/Images/CheckBox/all_nor.svg", 12, 12, "#FFFFFF", 255);
    fact("CheckBox/Images/CheckBox/all_nor.svg", 12, 9, "#F5252C", 255);
    fact("CheckBox/Images/CheckBox/all_hov.svg", 12, 9, "#F6464C", 255);
    fact("CheckBox/Images/CheckBox/all_down.svg", 12, 9, "#D13237", 255);
    fact("CheckBox/Images/CheckBox/all_dis.svg", 12, 12, "#D1D1D1", 255);
    fact("CheckBox/Images/CheckBox/all_dis.svg", 12, 8, "#F3F3F3", 255);
    // The knob is centred a quarter of the width from one end: 8 of 32 here, 10 of 40 in the mid
    // size. The track is probed at the opposite quarter, and the on pictures swap the two.
    fact("CheckBox/Images/CheckBox/off_nor.svg", 8, 8, "#FFFFFF", 255);           // knob at the left
    fact("CheckBox/Images/CheckBox/off_nor.svg", 24, 8, "#666667", 255);
    fact("CheckBox/Images/CheckBox/off_nor.svg", 0.5, 0.5, clear, 0);             // rounded end
    fact("CheckBox/Images/CheckBox/off_nor_mid.svg", 10, 10, "#FFFFFF", 255);
    fact("CheckBox/Images/CheckBox/off_nor_mid.svg", 30, 10, "#666667", 255);
    fact("CheckBox/Images/CheckBox/on_nor.svg", 24, 8, "#FFFFFF", 255);           // knob at the right
    fact("CheckBox/Images/CheckBox/on_nor.svg", 8, 8, "#34D14E", 255);
    fact("CheckBox/Images/CheckBox/on_nor_mid.svg", 30, 10, "#FFFFFF", 255);
    fact("CheckBox/Images/CheckBox/on_nor_mid.svg", 10, 10, "#34D14E", 255);
    // Thirty percent is 76.5, a half that can be rounded to either side; the tolerance takes 76 to
    // 78. The colour stays that of the track, so disabling is done by opacity and not by a lighter
    // green.
    fact("CheckBox/Images/CheckBox/off_dis.svg", 24, 8, "#CCCCCC", 77, 1);        // 30 %
    fact("CheckBox/Images/CheckBox/off_dis_mid.svg", 30, 10, "#CCCCCC", 77, 1);
    fact("CheckBox/Images/CheckBox/on_dis.svg", 8, 8, "#34D14E", 77, 1);
    fact("CheckBox/Images/CheckBox/on_dis_mid.svg", 10, 10, "#34D14E", 77, 1);
    // The last of the 19 rows is empty, which leaves 18 rows of ink, starting with the rim on row
    // 0. The disabled picture has its own canvas of 46 x 21, hence the different coordinates.
    fact("CheckBox/Images/CheckBox/AutoEmailCheck.png", 22, 18, clear, 0);        // row 18
    fact("CheckBox/Images/CheckBox/AutoEmailCheck.png", 22, 0, "#CACAD2", 255);   // rim
    fact("CheckBox/Images/CheckBox/AutoEmailCheck.png", 12, 9, "#BF3535", 255);
    fact("CheckBox/Images/CheckBox/AutoEmailCheck.png", 36, 9, "#FFFFFF", 255);   // knob at the right
    fact("CheckBox/Images/CheckBox/AutoEmailDis.png", 30, 10, "#EBEBEB", 255);
    fact("CheckBox/Images/CheckBox/AutoEmailDis.png", 10, 10, "#FFFFFF", 255);    // knob at the left
    // The frame occupies rows 2 to 13 and the shadow row 14, so the ink is 12 columns by 13 rows.
    // The frame darkens downwards: C8 at the top, C6 and BA along the side, B8 at the bottom.
    fact("CheckBox/Images/CheckBox/CheckBoxChecked.png", 7, 2, "#C8C8C8", 255);   // frame
    fact("CheckBox/Images/CheckBox/CheckBoxChecked.png", 7, 13, "#B8B8B8", 255);
    fact("CheckBox/Images/CheckBox/CheckBoxChecked.png", 2, 3, "#C6C6C6", 255);
    fact("CheckBox/Images/CheckBox/CheckBoxChecked.png", 2, 12, "#BABABA", 255);
    fact("CheckBox/Images/CheckBox/CheckBoxChecked.png", 3, 3, "#DCDCDC", 255);   // bevel
    // Beside the tick, on the plain face, so that the mark's own shape does not affect the probe.
    fact("CheckBox/Images/CheckBox/CheckBoxChecked.png", 10, 11, "#FAFAFA", 255); // face
    // A tolerance as large as the alpha accepts 0 to 52, so this fact sets an upper limit alone.
    // That row 14 holds some ink follows from the picture's box in shapeExtents_data().
    fact("CheckBox/Images/CheckBox/CheckBoxChecked.png", 7, 14, "#000000", 26, 26); // shadow, up to 10 %
    fact("CheckBox/Images/CheckBox/CheckBoxUncheck.png", 7, 8, "#FAFAFA", 255);   // no tick
    // Disabled here means lighter, opaque greys, unlike CheckBoxUncheckDis.png, which keeps the
    // greys of the normal state and fades them.
    fact("CheckBox/Images/CheckBox/CheckBoxCheckedDis.png", 7, 2, "#DEDEDE", 255);
    fact("CheckBox/Images/CheckBox/CheckBoxCheckedDis.png", 10, 11, "#FCFCFC", 255);
    // The frame is translucent at 60 % over the glow, and its red darkens from top to bottom.
    fact("CheckBox/Images/CheckBox/CheckBoxCheckedHover.png", 7, 2, "#DE3F3F", 153);
    fact("CheckBox/Images/CheckBox/CheckBoxCheckedHover.png", 7, 13, "#B91111", 153);
    fact("CheckBox/Images/CheckBox/CheckBoxUncheckHover.png", 7, 2, "#DE3F3F", 153);
    fact("CheckBox/Images/CheckBox/CheckBoxUncheckHover.png", 7, 13, "#B91111", 153);
    fact("CheckBox/Images/CheckBox/CheckBoxUncheckHover.png", 6, 3, "#F1D9D9", 255);
    fact("CheckBox/Images/CheckBox/CheckBoxUncheckHover.png", 10, 11, "#FAFAFA", 255);
    fact("CheckBox/Images/CheckBox/CheckBoxUncheckHover.png", 7, 1, "#CB2B2B", 61); // glow, 24 %
    // Accepts 1 to 59: the corner may be very faint but must not be empty. The glow thus has to
    // reach the canvas corner, where the normal box has a margin of two pixels.
    fact("CheckBox/Images/CheckBox/CheckBoxUncheckHover.png", 0, 0, "#CB2B2B", 30, 29); // fills the canvas
    // Frame and face both have alpha 77, so the box is faded as a whole. Probing one of them alone
    // would miss a picture with just a pale frame.
    fact("CheckBox/Images/CheckBox/CheckBoxUncheckDis.png", 7, 2, "#C8C8C8", 77); // 30 %
    fact("CheckBox/Images/CheckBox/CheckBoxUncheckDis.png", 3, 3, "#FAFAFA", 77); // no bevel
    fact("CheckBox/Images/CheckBox/PartiallyCheckBox.png", 7, 7, "#B91111", 255);
    fact("CheckBox/Images/CheckBox/PartiallyCheckBox.png", 10, 8, "#B91111", 255);
    // Columns 4 and 11 on row 7 are face again, while column 10 on the row below is still red. The
    // mark thus ends at column 10 and is at least two rows high.
    fact("CheckBox/Images/CheckBox/PartiallyCheckBox.png", 4, 7, "#FAFAFA", 255);
    fact("CheckBox/Images/CheckBox/PartiallyCheckBox.png", 11, 7, "#FAFAFA", 255);
    // Mark and frame are faded by different amounts: 76 % is 193.8 and so 194, 51 % is 130.05 and
    // so 130.
    fact("CheckBox/Images/CheckBox/PartiallyCheckBoxDis.png", 7, 7, "#D9D9D9", 194); // 76 %
    fact("CheckBox/Images/CheckBox/PartiallyCheckBoxDis.png", 7, 2, "#C8C8C8", 130); // 51 %
    fact("CheckBox/Images/CheckBox/PartiallyCheckBoxHover.png", 7, 7, "#B91111", 255);
    fact("CheckBox/Images/CheckBox/PartiallyCheckBoxHover.png", 7, 1, "#CB2B2B", 61);

    // Radio buttons.
    fact("Radio/Images/Radio/notselect_nor.svg", 12, 12, "#FFFFFF", 255);
    // The ring is probed at the top on the middle axis, inked at y 5.5 and gone at 4.7. The other
    // radio states use the same point, so their ring colours can be compared directly.
    fact("Radio/Images/Radio/notselect_nor.svg", 12, 5.5, "#999999", 255);
    fact("Radio/Images/Radio/notselect_nor.svg", 12, 4.7, clear, 0);
    fact("Radio/Images/Radio/notselect_hov.svg", 12, 12, "#F5252C", 26, 1);
    fact("Radio/Images/Radio/notselect_hov.svg", 12, 5.5, "#F5252C", 255);
    fact("Radio/Images/Radio/notselect_down.svg", 12, 5.5, "#D62A30", 255);
    fact("Radio/Images/Radio/notselect_dis.svg", 12, 12, "#F3F3F3", 255);
    fact("Radio/Images/Radio/notselect_dis.svg", 12, 5.5, "#E6E6E6", 255);
    fact("Radio/Images/Radio/select_nor.svg", 12, 12, "#F5252C", 255);            // dot
    fact("Radio/Images/Radio/select_nor.svg", 12, 5.5, "#F5252C", 255);           // ring
    // The gap between dot and ring is transparent in the selected states, whereas the unselected
    // circle is filled. The disabled selected circle is the exception, with #F3F3F3 in the gap.
    fact("Radio/Images/Radio/select_nor.svg", 12, 8, clear, 0);                   // unfilled
    fact("Radio/Images/Radio/select_hov.svg", 12, 12, "#F6464C", 255);
    // Dot and ring differ in the hover state, so both are stated. In the normal and pressed states
    // they have one colour.
    fact("Radio/Images/Radio/select_hov.svg", 12, 5.5, "#F03E3E", 255);
    fact("Radio/Images/Radio/select_hov.svg", 12, 8, clear, 0);
    fact("Radio/Images/Radio/select_down.svg", 12, 12, "#D01F25", 255);
    // Fifteen percent black leaves 85 % of each channel of #F5252C: 245 becomes 208, 37 becomes 31
    // and 44 becomes 37, which is #D01F25.
    fact("Radio/Images/Radio/select_down.svg", 12, 5.5, "#D01F25", 255);          // red ring under 15 % black
    fact("Radio/Images/Radio/select_down.svg", 12, 8, clear, 0);
    fact("Radio/Images/Radio/select_dis.svg", 12, 12, "#CCCCCC", 255);
    fact("Radio/Images/Radio/select_dis.svg", 12, 8, "#F3F3F3", 255);
    fact("Radio/Images/Radio/select_dis.svg", 12, 5.5, "#E6E6E6", 255);
    fact("Radio/Images/Radio/RadioboxNoSelected.png", 8, 8, "#FAFAFA", 255);
    // Columns 1 and 14 are empty on both sides of the twelve inked columns 2 to 13.
    fact("Radio/Images/Radio/RadioboxNoSelected.png", 1, 8, clear, 0);
    fact("Radio/Images/Radio/RadioboxNoSelected.png", 14, 8, clear, 0);
    // Forty percent of 255 is exactly 102, so no tolerance is needed. The face keeps its normal
    // colour and is only faded.
    fact("Radio/Images/Radio/RadioboxNoSelectedDis.png", 8, 8, "#FAFAFA", 102);   // 40 %
    fact("Radio/Images/Radio/RadioboxNoSelectHover.png", 8, 8, "#FAFAFA", 255);
    fact("Radio/Images/Radio/RadioboxNoSelectHover.png", 0, 0, "#CB2B2B", 30, 29); // glow to the edges
    // Nearer the ring the glow is stronger and known better than at the corner: 48 to 62 is
    // accepted.
    fact("Radio/Images/Radio/RadioboxNoSelectHover.png", 8, 1, "#CB2B2B", 55, 7);
    fact("Radio/Images/Radio/RadioboxSelectHover.png", 0, 0, "#CB2B2B", 30, 29);
    // The dot has two reds, the darker one in its lower half. Rows 9 and 6 lie on either side of
    // the change, and row 4 is already face.
    fact("Radio/Images/Radio/RideoboxSelected.png", 8, 9, "#C5201E", 255);        // dot, lower half
    fact("Radio/Images/Radio/RideoboxSelected.png", 8, 6, "#DD6D6D", 255);        // upper half
    fact("Radio/Images/Radio/RideoboxSelected.png", 8, 4, "#F8F2F2", 255);        // face
    // Only the fading is stated here; the faded red itself is left open.
    fact("Radio/Images/Radio/RideoboxSelectedDis.png", 8, 9, "", 77);             // 30 %

    // Large switches, the menu tick, the expand arrow.
    fact("SwitchButton/Images/SwitchButton/big_off_nor.svg", 15.9, 15.9, "#FFFFFF", 255);
    // The track is probed low and close to the end, clear of the label: the text starts at x 39
    // with its baseline at y 20 and a size of 12. Whichever font draws it, this point shows the
    // track alone.
    fact("SwitchButton/Images/SwitchButton/big_off_nor.svg", 56, 26, "#666667", 255);
    fact("SwitchButton/Images/SwitchButton/big_off_nor.svg", 0.5, 0.5, clear, 0);
    fact("SwitchButton/Images/SwitchButton/big_on_nor.svg", 47.9, 15.9, "#FFFFFF", 255);
    // A different green from the #34D14E of the small switches, so the colour cannot be taken over
    // from them.
    fact("SwitchButton/Images/SwitchButton/big_on_nor.svg", 8, 26, "#3BCD8D", 255);
    fact("SwitchButton/Images/SwitchButton/big_off_dis.svg", 56, 26, "#666667", 77, 1);
    fact("SwitchButton/Images/SwitchButton/big_on_dis.svg", 8, 26, "#3BCD8D", 77, 1);
    // The lower corner of the tick, then the end of the short arm and a point on the long arm.
    // From the corner to the last one is 5.7 units right and 5.7 up, a slope of 45 degrees. The
    // point inside the angle is empty.
    fact("Menu/Images/Menu/checked.svg", 10.3, 16.2, "#34D14E", 255);
    fact("Menu/Images/Menu/checked.svg", 5.8, 11.8, "#34D14E", 255);
    fact("Menu/Images/Menu/checked.svg", 16, 10.5, "#34D14E", 255);
    fact("Menu/Images/Menu/checked.svg", 12, 12, clear, 0);
    // The tip at the right, the open inside and the upper end of the arm: an angle pointing right
    // and not a filled triangle.
    fact("Icon/Images/Icon/Expand.svg", 15.2, 12, "#666667", 255);
    fact("Icon/Images/Icon/Expand.svg", 12, 12, clear, 0);
    fact("Icon/Images/Icon/Expand.svg", 9.7, 7.2, "#666667", 255);
}

void tst_InputControlImages::pixelFacts()
{
    verifyPixelFact();
}

void tst_InputControlImages::shapeExtents_data()
{
    // The box of all pixels that are not fully transparent.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("extent");
    // The path serves as the row name and, with root in front, as the file to read.
    auto row = [](const char *path, const QRect &r) { QTest::newRow(path) << root + QLatin1String(path) << r; };
    // QRect takes position and size, not two corners: columns 1 to 85 and rows 1 to 26. The shadow
    // on row 26 counts although its alpha is just 26.
    row("Button/Images/Button/Button.png", QRect(1, 1, 85, 26));
    row("Button/Images/Button/ButtonDisable.png", QRect(1, 1, 85, 25));
    row("Button/Images/Button/ButtonSelected.png", QRect(1, 2, 85, 25));
    // Reaches both side edges of the 145 columns, while rows 0 and 34 stay empty.
    row("Button/Images/Button/ButtonHover.png", QRect(0, 1, 145, 33));
    row("Button/Images/Button/ConfigButtonSelected.png", QRect(0, 2, 144, 31));
    row("Button/Images/Button/NewVersionBtn.png", QRect(1, 1, 70, 22));
    row("Button/Images/Button/NewVersionBtn_mouseDown.png", QRect(0, 0, 72, 24));
    row("ComboBox/Images/ComboBox/HeaderArrowDown.png", QRect(0, 2, 9, 5));
    row("ComboBox/Images/ComboBox/ComboBoxPathBtnNormal.png", QRect(2, 7, 12, 4));
    row("ComboBox/Images/ComboBox/Combox.png", QRect(1, 1, 206, 24));
    row("ComboBox/Images/ComboBox/ScheduleBox.png", QRect(0, 1, 17, 18));
    // The arrow fills its 7 x 5 canvas without a margin, so a shift in any direction would cut it
    // off.
    row("ComboBox/Images/ComboBox/DownArrow.png", QRect(0, 0, 7, 5));
    // The same box as HeaderArrowDown.png; the box alone does not show which way an arrow points.
    row("Calendar/Images/Calendar/HeaderArrowUp.png", QRect(0, 2, 9, 5));
    // Columns 3 to 5 here and 2 to 4 for the previous month: each column x becomes 7 - x, a mirror
    // image within the eight columns.
    row("Calendar/Images/Calendar/CalendarNextMonth.png", QRect(3, 2, 3, 5));
    row("Calendar/Images/Calendar/CalendarPreMonth.png", QRect(2, 2, 3, 5));
    row("Calendar/Images/Calendar/TimeSelectHover.png", QRect(1, 1, 23, 23));
    row("LineEdit/Images/LineEdit/EditClear.png", QRect(8, 7, 7, 7));
    row("LineEdit/Images/LineEdit/Display.png", QRect(0, 2, 16, 12));
    row("LineEdit/Images/LineEdit/DisplayDisable.png", QRect(0, 1, 16, 14));
    row("CheckBox/Images/CheckBox/AutoEmailCheck.png", QRect(0, 0, 45, 18));
    // Square frames of 12 x 12 plus one shadow row below, for check boxes and radio buttons alike.
    row("CheckBox/Images/CheckBox/CheckBoxChecked.png", QRect(2, 2, 12, 13));
    row("CheckBox/Images/CheckBox/CheckBoxUncheck.png", QRect(2, 2, 12, 13));
    row("Radio/Images/Radio/RadioboxNoSelected.png", QRect(2, 2, 12, 13));
    row("Radio/Images/Radio/RideoboxSelected.png", QRect(2, 2, 12, 13));
}

void tst_InputControlImages::shapeExtents()
{
    QFETCH(QString, path);
    QFETCH(QRect, extent);
    // The size of the canvas does not enter here; it is checked in fileIsCatalogued(). This finds
    // a drawing that is shifted or cropped within a canvas of the right size.
    QCOMPARE(inkBounds(picture(path)), extent);
}

// The labels must stay characters in a text element and not be turned into outlines. The two files
// of a switch position share label and x, so disabling must not move the text.
void tst_InputControlImages::switchLabelsAreText_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("x");
    // The label is given as a code point, which keeps the source free of non-ASCII characters. The
    // x is kept as a string because the attribute is compared as written: 12.640 would not match
    // 12.64.
    auto row = [](const char *path, ushort c, const char *x) {
        QTest::newRow(path) << root + QLatin1String(path) << QString(QChar(c)) << QString::fromLatin1(x);
    };
    // U+5173 is the Chinese character for off, U+5F00 below the one for on. Each stands on the
    // side that the knob leaves free: x 39 with the knob at the left, 12.64 with it at the right.
    row("SwitchButton/Images/SwitchButton/big_off_nor.svg", 0x5173, "39");
    row("SwitchButton/Images/SwitchButton/big_off_dis.svg", 0x5173, "39");
    row("SwitchButton/Images/SwitchButton/big_on_nor.svg", 0x5F00, "12.64");
    row("SwitchButton/Images/SwitchButton/big_on_dis.svg", 0x5F00, "12.64");
}

void tst_InputControlImages::switchLabelsAreText()
{
    QFETCH(QString, path);
    QFETCH(QString, label);
    QFETCH(QString, x);
    QXmlStreamReader xml(readFile(path));
    int texts = 0;
    // After a parse error atEnd() also becomes true, so a broken or empty file ends the loop
    // instead of hanging it; the error is tested after the loop.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("text"))
            continue;
        ++texts;
        // Taken before readElementText(), which moves the reader on to the closing tag, where the
        // attributes are no longer available.
        const QXmlStreamAttributes a = xml.attributes();
        QCOMPARE(a.value(QLatin1String("x")).toString(), x);
        QCOMPARE(a.value(QLatin1String("y")).toString(), QStringLiteral("20"));
        // The whole font list is compared as one string, so its order and spacing matter too.
        QCOMPARE(a.value(QLatin1String("font-family")).toString(), QStringLiteral("PingFangSC-Regular, PingFang SC"));
        QCOMPARE(a.value(QLatin1String("font-size")).toString(), QStringLiteral("12"));
        QCOMPARE(a.value(QLatin1String("fill")).toString(), QStringLiteral("#FFFFFF"));
        // By default readElementText() raises an error when it meets a child element, so a label
        // wrapped in a tspan fails as well.
        QCOMPARE(xml.readElementText(), label);
    }
    QVERIFY(!xml.hasError());
    // The comparisons in the loop run only when a text element is found. Without this count a file
    // whose label had become a path would pass, and so would one with a second, identical label.
    QCOMPARE(texts, 1);
}

// SVG pictures with text need fonts, and those need a GUI application, so the guiless main would
// not do here.
QTEST_MAIN(tst_InputControlImages)
#include "tst_inputcontrolimages.moc"

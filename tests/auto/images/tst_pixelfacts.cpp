// Pixel facts of the built plugin's image collection: the colour and
// opacity stated for one point of a picture, in a table of every family's
// pictures. PNG positions are pixels; SVG positions are canvas units on a
// rendering at svgScale times the size, or pixels of the picture drawn at
// its own size where a glyph's edges must fall on the pixel grid.
#include "collectionpaths.h"
#include "collectiontest.h"
#include "pixelchecks.h"

#include <QtTest>

using namespace artworktest;

namespace {

// The buttons, combo and spin boxes, line edits, check boxes, radio
// buttons, switches, the menu and the calendar.
void inputControlFacts(PixelFactRows &rows)
{
    // PNG positions are pixels; SVG positions are canvas units. The colour
    // is "#RRGGBB", or empty where only the opacity is stated; the tolerance
    // is the alpha's.
    auto fact = [&rows](const char *path, double x, double y, const char *colour, int alpha, int tolerance = 0) {
        // The optional last argument loosens only the alpha. The colour tolerance isn't open to
        // the rows here: it is worked out from the path and the alpha by
        // premultipliedColourSlack(), so a row that needs a wider colour range has no way to ask
        // for one, unlike the rows of viewFacts().
        rows.add(path, x, y, colour, alpha, tolerance, premultipliedColourSlack(QLatin1String(path), alpha));
    };
    // Goes with alpha 0 in the rows below, since a fully transparent pixel has no colour worth
    // comparing. Rows that leave the colour out at a non-zero alpha write the empty string
    // themselves, which keeps the two meanings apart for the reader.
    const char *clear = "";

    // Buttons: margins, edges at their stated opacity, flat fills.
    fact("Button/Images/Button/Button.png", 43, 0, clear, 0);         // top margin
    fact("Button/Images/Button/Button.png", 0, 13, clear, 0);         // left margin
    fact("Button/Images/Button/Button.png", 86, 13, clear, 0);        // right margin
    // A stated opacity becomes an alpha of percent times 255, rounded: 80 % gives 204, and the
    // shadow's 10 % gives 25.5, held as 26. With no tolerance given, the stored PNG must have this
    // very alpha, so recalculate it the same way when an opacity changes.
    fact("Button/Images/Button/Button.png", 43, 1, "#CCCCCC", 204);   // top edge, 80 %
    fact("Button/Images/Button/Button.png", 43, 25, "#AFAEAE", 204);  // bottom edge, 80 %
    fact("Button/Images/Button/Button.png", 43, 26, "#000000", 26);   // shadow, 10 %
    fact("Button/Images/Button/Button.png", 43, 22, "#F0F0F0", 255);  // face on row 22
    // The disabled button is told from the normal one at the same points: row 26 is clear instead
    // of alpha 26, and the edges on rows 1 and 25 are opaque instead of 204. Swapping the two
    // pictures would fail on these three rows.
    fact("Button/Images/Button/ButtonDisable.png", 43, 26, clear, 0); // no shadow row
    fact("Button/Images/Button/ButtonDisable.png", 43, 1, "#E0E0E0", 255);
    fact("Button/Images/Button/ButtonDisable.png", 43, 25, "#DCDCDC", 255);
    fact("Button/Images/Button/ButtonHover.png", 72, 0, clear, 0);
    fact("Button/Images/Button/ButtonHover.png", 72, 34, clear, 0);
    // Going down column 72: clear on row 0, the black outline at 12 % (30.6, held as 31) on row 1,
    // then the face from row 2. The face darkens from F6F6F7 through EDEDEE to E2E2E3 and stays
    // there on rows 31 and 32, so the gradient has to end before the last face row.
    fact("Button/Images/Button/ButtonHover.png", 72, 1, "#000000", 31); // outline, 12 %
    fact("Button/Images/Button/ButtonHover.png", 0, 17, "#000000", 31);
    fact("Button/Images/Button/ButtonHover.png", 72, 2, "#F6F6F7", 255);
    fact("Button/Images/Button/ButtonHover.png", 72, 12, "#EDEDEE", 255);
    fact("Button/Images/Button/ButtonHover.png", 72, 31, "#E2E2E3", 255);
    fact("Button/Images/Button/ButtonHover.png", 72, 32, "#E2E2E3", 255);
    // A clear point right beside an inked one pins an edge to a single pixel. If the picture moved
    // up by one row, row 1 would no longer be clear; if it moved down by one, row 2 would lose its
    // colour. Keep such pairs together when editing the table.
    fact("Button/Images/Button/ButtonSelected.png", 43, 1, clear, 0);
    fact("Button/Images/Button/ButtonSelected.png", 43, 2, "#909090", 255);
    fact("Button/Images/Button/ConfigButton.png", 0, 0, "#D9D9DA", 255);
    fact("Button/Images/Button/ConfigButton.png", 128, 32, "#D9D9DA", 255);
    fact("Button/Images/Button/ConfigButtonSelected.png", 72, 1, clear, 0);
    fact("Button/Images/Button/ConfigButtonSelected.png", 72, 33, clear, 0);
    fact("Button/Images/Button/ConfigButtonSelected.png", 144, 17, clear, 0); // rightmost column
    fact("Button/Images/Button/ConfigButtonSelected.png", 72, 2, "#8F3939", 255);
    fact("Button/Images/Button/ConfigButtonSelected.png", 72, 32, "#7C2525", 255);
    // The triangle points right: its tip is on row 17, and two columns back it reaches two rows up
    // and two rows down, to rows 15 and 19. The three points together fix its direction as well as
    // its place.
    fact("Button/Images/Button/ConfigButtonSelected.png", 134, 17, "#F0EFEF", 255); // triangle tip
    fact("Button/Images/Button/ConfigButtonSelected.png", 132, 15, "#F0EFEF", 255);
    fact("Button/Images/Button/ConfigButtonSelected.png", 132, 19, "#F0EFEF", 255);
    fact("Button/Images/Button/NewVersionBtn.png", 0, 12, clear, 0);
    fact("Button/Images/Button/NewVersionBtn.png", 35, 12, "#999999", 255);
    // The states differ in shape as well as in grey: the normal picture is clear in column 0,
    // while this one is filled there. A point taken from one state's rows therefore can't be
    // assumed to hold for another.
    fact("Button/Images/Button/NewVersionBtn_mouseOver.png", 0, 12, "#666666", 255);
    fact("Button/Images/Button/NewVersionBtn_mouseDown.png", 35, 0, "#333333", 255);
    fact("Button/Images/Button/NewVersionBtn_disabled.png", 35, 12, "#CCCCCC", 255);

    // Combo boxes.
    fact("ComboBox/Images/ComboBox/HeaderArrowDown.png", 0, 2, "#807F83", 255);
    // The points fit a triangle that loses one pixel on both sides per row: nine pixels on row 2
    // (columns 0 to 8), seven on row 3 (from column 1) and one on row 6 (column 4). The clear
    // points at (0, 3) and (3, 6) lie just outside the slope, and rows 1 and 7 bound it above and
    // below.
    fact("ComboBox/Images/ComboBox/HeaderArrowDown.png", 8, 2, "#807F83", 255);
    fact("ComboBox/Images/ComboBox/HeaderArrowDown.png", 1, 3, "#807F83", 255);
    fact("ComboBox/Images/ComboBox/HeaderArrowDown.png", 0, 3, clear, 0);
    fact("ComboBox/Images/ComboBox/HeaderArrowDown.png", 4, 6, "#807F83", 255);
    fact("ComboBox/Images/ComboBox/HeaderArrowDown.png", 3, 6, clear, 0);
    fact("ComboBox/Images/ComboBox/HeaderArrowDown.png", 4, 7, clear, 0);
    fact("ComboBox/Images/ComboBox/HeaderArrowDown.png", 4, 1, clear, 0);
    fact("ComboBox/Images/ComboBox/ComboBoxPathBtnNormal.png", 3, 8, "#525252", 255);
    fact("ComboBox/Images/ComboBox/ComboBoxPathBtnNormal.png", 8, 9, "#525252", 255);
    fact("ComboBox/Images/ComboBox/ComboBoxPathBtnNormal.png", 12, 9, "#525252", 255);
    fact("ComboBox/Images/ComboBox/ComboBoxPathBtnDis.png", 3, 8, "#999999", 255);
    // The disabled dots change shade from row 8 to row 9 (999999 to 9D9D9D), whereas the normal
    // picture has 525252 at its points on both rows. That is why this state needs a second row for
    // the same dot.
    fact("ComboBox/Images/ComboBox/ComboBoxPathBtnDis.png", 3, 9, "#9D9D9D", 255);
    fact("ComboBox/Images/ComboBox/Combox.png", 0, 12, clear, 0);        // transparent outer pixel
    // The border is translucent and also a gradient: its alpha stays at 158 (62 % of 255 is 158.1)
    // while the grey goes from A3A3A3 on the top row to BCBCBC on row 23. Both ends have to be
    // stated, as one of them would also pass for a flat border.
    fact("ComboBox/Images/ComboBox/Combox.png", 104, 1, "#A3A3A3", 158); // border, 62 %
    fact("ComboBox/Images/ComboBox/Combox.png", 104, 23, "#BCBCBC", 158);
    fact("ComboBox/Images/ComboBox/Combox.png", 104, 24, "#FFFFFF", 48); // white line, 19 %
    fact("ComboBox/Images/ComboBox/Combox.png", 104, 5, "#FBFBFB", 252); // face, 99 %
    fact("ComboBox/Images/ComboBox/Combox.png", 104, 18, "#FAFAFA", 252);
    // Under the mouse the frame spreads over four rows: a glow at 59 on row 0 (23 % is 58.65), the
    // border at 153 on row 1, and two opaque rows, EFD9D9 and F7EFEF, that fade the red into the
    // face.
    fact("ComboBox/Images/ComboBox/ComboxHover.png", 104, 1, "#DB3C3C", 153); // 60 %
    fact("ComboBox/Images/ComboBox/ComboxHover.png", 104, 23, "#B91111", 153);
    fact("ComboBox/Images/ComboBox/ComboxHover.png", 104, 0, "#DA6057", 59); // glow, 23 %
    fact("ComboBox/Images/ComboBox/ComboxHover.png", 104, 2, "#EFD9D9", 255);
    fact("ComboBox/Images/ComboBox/ComboxHover.png", 104, 3, "#F7EFEF", 255);
    // The selected border runs the opposite way to the hover border: dark BC1414 at the top and
    // light DE3F3F at the bottom, against DB3C3C down to B91111. The points on rows 1 and 23 catch
    // a picture that was flipped or copied from the wrong state.
    fact("ComboBox/Images/ComboBox/ComboxSelected.png", 104, 1, "#BC1414", 186); // 73 %
    fact("ComboBox/Images/ComboBox/ComboxSelected.png", 104, 23, "#DE3F3F", 186);
    fact("ComboBox/Images/ComboBox/ComboxSelected.png", 104, 2, "#D9A0A0", 255);
    fact("ComboBox/Images/ComboBox/ComboxSelected.png", 2, 12, "#DDA9A9", 255);
    // Vector points can be fractions, which lets them sit well inside a stroke or a gap. On the
    // edge itself a rendered pixel is blended by antialiasing and would match neither the ink nor
    // a clear ground, so keep new points away from edges.
    fact("ComboBox/Images/ComboBox/down_arrow.svg", 12, 11, "#666667", 255);
    fact("ComboBox/Images/ComboBox/down_arrow.svg", 12, 9.5, clear, 0);
    fact("ComboBox/Images/ComboBox/down_arrow.svg", 12, 15, clear, 0);
    fact("ComboBox/Images/ComboBox/pathBtn_nor.svg", 5.5, 11.5, "#666667", 255); // a ring
    fact("ComboBox/Images/ComboBox/pathBtn_nor.svg", 6.5, 11.5, clear, 0);       // its hole
    fact("ComboBox/Images/ComboBox/pathBtn_nor.svg", 12.5, 11.5, clear, 0);
    fact("ComboBox/Images/ComboBox/pathBtn_nor.svg", 18.5, 10.5, "#666667", 255);
    fact("ComboBox/Images/ComboBox/pathBtn_nor.svg", 9.5, 11.5, clear, 0);
    fact("ComboBox/Images/ComboBox/Calendar.svg", 12, 10.5, "#666667", 255); // bar
    // The clear points carry as much weight as the inked ones here. A page drawn as one solid
    // block would pass the points on the bar, the outline, the post and the dash; it fails at this
    // one and at (10.5, 12.5).
    fact("ComboBox/Images/ComboBox/Calendar.svg", 12, 8.5, clear, 0);        // empty header band
    fact("ComboBox/Images/ComboBox/Calendar.svg", 5.5, 12, "#666667", 255);  // page outline
    fact("ComboBox/Images/ComboBox/Calendar.svg", 8.5, 5.3, "#666667", 255); // binder post
    fact("ComboBox/Images/ComboBox/Calendar.svg", 9, 12.5, "#666667", 255);  // a dash
    fact("ComboBox/Images/ComboBox/Calendar.svg", 10.5, 12.5, clear, 0);     // between dashes
    fact("ComboBox/Images/ComboBox/Calendar.svg", 12, 18.5, "#666667", 255);

    // Spin boxes.
    fact("SpinBox/Images/SpinBox/SpinBox.png", 40, 0, "#B3B3B3", 158);
    fact("SpinBox/Images/SpinBox/SpinBox.png", 40, 22, "#B8B8B8", 158);
    fact("SpinBox/Images/SpinBox/SpinBox.png", 40, 6, "#FBFBFB", 252);
    fact("SpinBox/Images/SpinBox/SpinBox.png", 82, 11, "#FBFBFB", 252); // open at the right
    fact("SpinBox/Images/SpinBox/SpinBoxHover.png", 40, 0, "#DB3C3C", 153);
    fact("SpinBox/Images/SpinBox/SpinBoxHover.png", 0, 11, "#B91111", 153);
    fact("SpinBox/Images/SpinBox/SpinBoxHover.png", 40, 1, "#EFD9D9", 255);
    // The up triangle grows by one pixel on both sides per row: one pixel at column 8 on row 4,
    // and five on row 6, columns 6 to 10. Row 7 already shows the highlight under the base, so the
    // triangle is three rows high.
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 8, 4, "#5E5E5E", 255); // apex
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 3, 1, "#FFFFFF", 255); // face gradient
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 3, 10, "#F4F4F4", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 6, 6, "#5E5E5E", 255); // 5 px wide on row 6
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 10, 6, "#5E5E5E", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 8, 7, "#FDFDFD", 255); // highlight
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 8, 0, "#B3B3B3", 158);
    // The frame's sides differ from one another: the left one is opaque CCCBCB, the right one is
    // 9C9C9C at 66 % (168.3, held as 168), the bottom one is opaque BFBFBF, and the top one is
    // translucent at 158. One point on one side says nothing about the others.
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 0, 5, "#CCCBCB", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 16, 5, "#9C9C9C", 168); // 66 %
    fact("SpinBox/Images/SpinBox/SpinBoxUp.png", 8, 11, "#BFBFBF", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxUpHover.png", 8, 4, "#B91111", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxUpHover.png", 8, 0, "#D16161", 217); // 85 %
    fact("SpinBox/Images/SpinBox/SpinBoxUpHover.png", 8, 11, "#D64F4F", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxUpSelected.png", 8, 4, "#B91111", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxUpDis.png", 8, 4, "#C8C8C8", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxUpDis.png", 8, 0, "#E0E0E0", 255);
    // The down triangle is the up triangle turned over: five pixels on row 4, and the apex two
    // rows lower on row 6. The order of the wide row and the apex is what tells the two buttons
    // apart, since both use 5E5E5E on column 8.
    fact("SpinBox/Images/SpinBox/SpinBoxDown.png", 6, 4, "#5E5E5E", 255); // 5 px wide on row 4
    fact("SpinBox/Images/SpinBox/SpinBoxDown.png", 10, 4, "#5E5E5E", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxDown.png", 8, 6, "#5E5E5E", 255); // apex
    // White on row 0 means that the face starts at once. The up button ends in a line of its own
    // on row 11, whereas this picture has its line at the lower end, on row 10.
    fact("SpinBox/Images/SpinBox/SpinBoxDown.png", 8, 0, "#FFFFFF", 255); // no top edge
    fact("SpinBox/Images/SpinBox/SpinBoxDown.png", 8, 10, "#BCBCBC", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxDownHover.png", 8, 6, "#B91111", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxDownHover.png", 8, 10, "#B94242", 217);
    fact("SpinBox/Images/SpinBox/SpinBoxDownSelected.png", 8, 6, "#B91111", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxDownSelected.png", 0, 0, "#8C8C8C", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxDownDis.png", 8, 6, "#C8C8C8", 255);
    fact("SpinBox/Images/SpinBox/SpinBoxDownDis.png", 8, 10, "#C9C9C9", 255);

    // Calendar.
    fact("Calendar/Images/Calendar/CalendarFocus.png", 13, 0, "#908F8F", 255);
    fact("Calendar/Images/Calendar/CalendarFocus.png", 13, 27, "#8E8C8C", 255);
    fact("Calendar/Images/Calendar/CalendarFocus.png", 0, 0, "#9C9B9B", 255);
    // Rows 1 and 26 are the two ends of the face, just inside the frame on rows 0 and 27. The
    // focused cell gets lighter downwards (505050 to 717171), while the normal and the hovered
    // cell get darker, so the ends must not be swapped when a colour is updated.
    fact("Calendar/Images/Calendar/CalendarFocus.png", 13, 1, "#505050", 255);
    fact("Calendar/Images/Calendar/CalendarFocus.png", 13, 26, "#717171", 255);
    fact("Calendar/Images/Calendar/CalendarNormal.png", 13, 0, "#8B8A8A", 255);
    fact("Calendar/Images/Calendar/CalendarNormal.png", 13, 1, "#D2CFCF", 255);
    fact("Calendar/Images/Calendar/CalendarNormal.png", 13, 26, "#B5B2B2", 255);
    fact("Calendar/Images/Calendar/CalendarHover.png", 13, 0, "#DC7373", 255);
    fact("Calendar/Images/Calendar/CalendarHover.png", 13, 27, "#C35454", 255);
    fact("Calendar/Images/Calendar/CalendarHover.png", 13, 1, "#FBF7F7", 255);
    fact("Calendar/Images/Calendar/CalendarHover.png", 13, 26, "#EDDCDC", 255);
    // One point each for this picture and the next two: that proves the colour at that place and
    // nothing about the size, the edges or an even fill. Add further points if one of these
    // pictures gets a frame or a gradient.
    fact("Calendar/Images/Calendar/CalendarNextMonth.png", 3, 4, "#FFFFFF", 255);
    fact("Calendar/Images/Calendar/CalendarTitle.png", 3, 13, "#292929", 255);
    fact("Calendar/Images/Calendar/WeekLeft.png", 7, 11, "#7C7C7C", 255);
    // The fill is checked at two opposite corners, (1, 1) and (23, 23), and the columns just
    // outside, 0 and 24, must be clear. Together they hold the square to a one-pixel margin at the
    // left and the right.
    fact("Calendar/Images/Calendar/TimeSelectHover.png", 1, 1, "#D35F5F", 255);
    fact("Calendar/Images/Calendar/TimeSelectHover.png", 23, 23, "#D35F5F", 255);
    fact("Calendar/Images/Calendar/TimeSelectHover.png", 0, 12, clear, 0);
    fact("Calendar/Images/Calendar/TimeSelectHover.png", 24, 12, clear, 0);
    fact("Calendar/Images/Calendar/TimeSelectBg.png", 80, 1, "#D0D0D0", 255);
    fact("Calendar/Images/Calendar/TimeSelectBg.png", 80, 74, "#A19F9F", 255);
    fact("Calendar/Images/Calendar/TimeSelectBg.png", 80, 2, "#F9F6F6", 255);
    fact("Calendar/Images/Calendar/TimeSelectBg.png", 80, 73, "#C8C6C6", 255);
    fact("Calendar/Images/Calendar/TimeSelectBg.png", 0, 40, clear, 0); // margin
    fact("Calendar/Images/Calendar/TimeSelectBg.png", 159, 40, clear, 0);
    fact("Calendar/Images/Calendar/TimeSelectBg.png", 80, 77, clear, 0);
    // A third of 255 is 85, and the tolerance of 15 accepts an alpha from 70 to 100. The colour is
    // left out because the row is about the strength of the shadow, which is given only roughly.
    fact("Calendar/Images/Calendar/TimeSelectBg.png", 157, 40, "", 85, 15); // shadow, about a third
    fact("Calendar/Images/Calendar/TimeSelectBg.png", 80, 75, "", 85, 15);
    fact("Calendar/Images/Calendar/up_arrow.svg", 12, 5.5, "#666667", 255);
    fact("Calendar/Images/Calendar/up_arrow.svg", 12, 2.5, clear, 0);
    fact("Calendar/Images/Calendar/up_arrow.svg", 12, 7.5, clear, 0);
    fact("Calendar/Images/Calendar/down_arrow.svg", 12, 5, "#666667", 255);
    fact("Calendar/Images/Calendar/down_arrow.svg", 12, 3.5, clear, 0);
    fact("Calendar/Images/Calendar/down_arrow.svg", 12, 8.5, clear, 0);
    fact("Calendar/Images/Calendar/AddYear.svg", 9, 12, "#666667", 255);
    fact("Calendar/Images/Calendar/AddYear.svg", 13.5, 12, "#666667", 255);
    // Above the touching point of the two arrows there must be no ink: the shapes narrow towards
    // their points, so three units above the middle line x 12.2 is already clear. A solid bar in
    // place of the arrows would fail here.
    fact("Calendar/Images/Calendar/AddYear.svg", 12.2, 9, clear, 0);
    fact("Calendar/Images/Calendar/AddYear.svg", 17.5, 12, clear, 0);
    // The double arrows touch: the first point reaches the second's flat
    // side at x 12.5, and the outer point reaches x 17 (8 on the mirror).
    fact("Calendar/Images/Calendar/AddYear.svg", 12.3, 12, "#666667", 255);
    // Ink at 16.8 and a clear point at 17.5 hold the outer point to x 17 from both sides. Neither
    // would do alone: a longer arrow would also have ink at 16.8, and a shorter one would also be
    // clear at 17.5.
    fact("Calendar/Images/Calendar/AddYear.svg", 16.8, 12, "#666667", 255);
    // The points for the other direction are those of AddYear.svg mirrored by x to 25 - x: 13.5
    // becomes 11.5, 9 becomes 16, 17.5 becomes 7.5, 12.3 becomes 12.7 and 16.8 becomes 8.2. If one
    // arrow's geometry changes, change its partner by the same rule.
    fact("Calendar/Images/Calendar/DelYear.svg", 11.5, 12, "#666667", 255);
    fact("Calendar/Images/Calendar/DelYear.svg", 16, 12, "#666667", 255);
    fact("Calendar/Images/Calendar/DelYear.svg", 7.5, 12, clear, 0);
    fact("Calendar/Images/Calendar/DelYear.svg", 12.7, 12, "#666667", 255);
    fact("Calendar/Images/Calendar/DelYear.svg", 8.2, 12, "#666667", 255);
    fact("Calendar/Images/Calendar/CalendarNextMonth.svg", 11, 12, "#666667", 255);
    fact("Calendar/Images/Calendar/CalendarNextMonth.svg", 9.5, 12, clear, 0);
    fact("Calendar/Images/Calendar/CalendarNextMonth.svg", 15, 12, clear, 0);
    fact("Calendar/Images/Calendar/CalendarPreMonth.svg", 13.5, 12, "#666667", 255);
    fact("Calendar/Images/Calendar/CalendarPreMonth.svg", 15, 12, clear, 0);
    fact("Calendar/Images/Calendar/CalendarPreMonth.svg", 9.5, 12, clear, 0);
    // The two slide arrows mirror each other by x to 16 - x, so the point at 4.3 here answers to
    // the one at 11.7 in SlideRight.svg. The spot at (8, 8.5) lies on the mirror line and must be
    // clear in both, because the chevrons are open.
    fact("Calendar/Images/Calendar/SlideLeft.svg", 4.3, 8.5, "#666667", 255);  // the point
    fact("Calendar/Images/Calendar/SlideLeft.svg", 7.5, 5.25, "#666667", 255); // an arm
    fact("Calendar/Images/Calendar/SlideLeft.svg", 8, 8.5, clear, 0);
    fact("Calendar/Images/Calendar/SlideRight.svg", 11.7, 8.5, "#666667", 255);
    fact("Calendar/Images/Calendar/SlideRight.svg", 8, 8.5, clear, 0);

    // Line edits.
    fact("LineEdit/Images/LineEdit/Clear.svg", 12, 12, clear, 0); // the cross is cut out
    // The two points lie on the two strokes of the cross: (10, 10) on the falling diagonal through
    // (12, 12), and (14.5, 9.5) on the rising one, where x + y stays 24. Alpha 0 demands a real
    // hole; a cross painted in white, as in the dialogs' picError.svg, would fail.
    fact("LineEdit/Images/LineEdit/Clear.svg", 10, 10, clear, 0);
    fact("LineEdit/Images/LineEdit/Clear.svg", 14.5, 9.5, clear, 0);
    fact("LineEdit/Images/LineEdit/Clear.svg", 12, 6.5, "#666667", 255);
    fact("LineEdit/Images/LineEdit/Clear.svg", 12, 4.7, clear, 0); // outside the disc
    fact("LineEdit/Images/LineEdit/WrongStatus.svg", 12, 12, clear, 0);
    fact("LineEdit/Images/LineEdit/WrongStatus.svg", 12, 6.5, "#F5252C", 255);
    fact("LineEdit/Images/LineEdit/WrongStatus.svg", 1, 1, clear, 0);     // the ground shows nothing
    fact("LineEdit/Images/LineEdit/RightStatus.svg", 11, 14.7, clear, 0); // the tick is cut out
    fact("LineEdit/Images/LineEdit/RightStatus.svg", 12, 6.5, "#34D14E", 255);
    fact("LineEdit/Images/LineEdit/RightStatus.svg", 1, 1, clear, 0);
    // Going up from the middle of the eye, the points alternate: clear at 12.2, the iris ring at
    // 9.7, clear at 8.6 and the outline at 7.5. That order proves two separate strokes with a gap
    // between them, which a filled eye wouldn't have.
    fact("LineEdit/Images/LineEdit/Display.svg", 12.49, 12.2, clear, 0);
    fact("LineEdit/Images/LineEdit/Display.svg", 12.49, 9.7, "#666667", 255); // iris ring
    fact("LineEdit/Images/LineEdit/Display.svg", 12.5, 7.5, "#666667", 255);  // almond outline
    fact("LineEdit/Images/LineEdit/Display.svg", 12.5, 8.6, clear, 0);
    fact("LineEdit/Images/LineEdit/DisplayDisable.svg", 12, 12.5, "#666667", 255); // lid
    fact("LineEdit/Images/LineEdit/DisplayDisable.svg", 12, 10, clear, 0);
    fact("LineEdit/Images/LineEdit/DisplayDisable.svg", 10.3, 15.2, "#666667", 255); // inner lash
    fact("LineEdit/Images/LineEdit/DisplayDisable.svg", 12, 15, clear, 0);
    fact("LineEdit/Images/LineEdit/Search.svg", 11.5, 5.5, "#666667", 255);
    fact("LineEdit/Images/LineEdit/Search.svg", 11.5, 11.5, clear, 0);
    // The handle has to end between 19.2, where there is ink, and 20.3, where there is none. Both
    // points lie on the diagonal, so they check its direction along with its length.
    fact("LineEdit/Images/LineEdit/Search.svg", 19.2, 19.2, "#666667", 255);
    fact("LineEdit/Images/LineEdit/Search.svg", 20.3, 20.3, clear, 0);
    fact("LineEdit/Images/LineEdit/user.svg", 12, 7.5, "#CCCCCC", 255);
    fact("LineEdit/Images/LineEdit/user.svg", 12, 10, clear, 0); // no fill
    fact("LineEdit/Images/LineEdit/user.svg", 12, 17.5, "#CCCCCC", 255);
    fact("LineEdit/Images/LineEdit/user.svg", 12, 15.5, clear, 0);
    fact("LineEdit/Images/LineEdit/Display.png", 7, 7, "#999999", 255); // pupil
    fact("LineEdit/Images/LineEdit/Display.png", 8, 8, "#999999", 255);
    fact("LineEdit/Images/LineEdit/EditClear.png", 11, 10, "#8F8F8F", 255);
    // The edges here are 47 % (119.85, held as 120) at the top and bottom and 43 % (109.65, held
    // as 110) on column 24. No colour is given for column 24, so a change of shade there goes
    // unnoticed while a change of opacity doesn't.
    fact("LineEdit/Images/LineEdit/Search.png", 12, 0, "#838383", 120); // 47 %
    fact("LineEdit/Images/LineEdit/Search.png", 12, 22, "#9C9C9C", 120);
    fact("LineEdit/Images/LineEdit/Search.png", 24, 11, "", 110); // 43 %
    fact("LineEdit/Images/LineEdit/Search.png", 0, 1, "#BFBFBF", 255);
    fact("LineEdit/Images/LineEdit/Search.png", 1, 1, "#F1F1F1", 255);
    fact("LineEdit/Images/LineEdit/SearchHover.png", 12, 0, "#DA8080", 255);
    fact("LineEdit/Images/LineEdit/SearchHover.png", 12, 22, "#C66767", 255);
    fact("LineEdit/Images/LineEdit/SearchSelected.png", 1, 1, "#B4B4B4", 255);
    // From row 1 inwards the frame has the colours and alphas of the combo box's frame: A3A3A3 and
    // BCBCBC at 158 here, and the same reds in the hover and selected pictures. A change to one
    // control's frame has to be made in both blocks, or the two controls will be held to different
    // looks.
    fact("LineEdit/Images/LineEdit/SearchEdit.png", 80, 0, "#FCFCFC", 31); // 12 %
    fact("LineEdit/Images/LineEdit/SearchEdit.png", 80, 1, "#A3A3A3", 158);
    fact("LineEdit/Images/LineEdit/SearchEdit.png", 80, 23, "#BCBCBC", 158);
    fact("LineEdit/Images/LineEdit/SearchEdit.png", 80, 2, "#F4F4F4", 252);
    // The disabled edit is translucent in its face too: 56 % is 142.8, held as 143, where the
    // normal face is nearly opaque at 252. The border goes down to 48 %, which is 122.4 and held
    // as 122.
    fact("LineEdit/Images/LineEdit/SearchEditDisable.png", 80, 1, "#B4B4B4", 122); // 48 %
    fact("LineEdit/Images/LineEdit/SearchEditDisable.png", 80, 23, "#C8C8C8", 122);
    fact("LineEdit/Images/LineEdit/SearchEditDisable.png", 80, 2, "#E7E7E7", 143); // 56 %
    fact("LineEdit/Images/LineEdit/SearchEditDisable.png", 80, 0, "#FCFCFC", 31);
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
    fact("CheckBox/Images/CheckBox/notselect_nor.svg", 5.5, 12, "#999999", 255);
    fact("CheckBox/Images/CheckBox/notselect_nor.svg", 4.5, 12, clear, 0);
    // A rendered vector is stored with the colour multiplied by the alpha, so a faint tint keeps
    // few colour steps. Blue 2C is 44; at alpha 26 it is stored as 44 * 26 / 255, about 4, and
    // read back as 4 * 255 / 26, about 39. The colour slack absorbs such losses, and the alpha
    // tolerance of 1 covers 10 % of 255 being 25.5.
    fact("CheckBox/Images/CheckBox/notselect_hov.svg", 12, 12, "#F5252C", 26, 1); // 10 % tint
    fact("CheckBox/Images/CheckBox/notselect_hov.svg", 5.5, 12, "#F5252C", 255);
    fact("CheckBox/Images/CheckBox/notselect_down.svg", 12, 12, "#F5252C", 26, 1);
    // The pressed box has the same 10 % tint in the middle as the hovered one, so the outline is
    // the point that tells them apart: D03137 here against F5252C.
    fact("CheckBox/Images/CheckBox/notselect_down.svg", 5.5, 12, "#D03137", 255);
    fact("CheckBox/Images/CheckBox/notselect_dis.svg", 12, 12, "#F3F3F3", 255);
    fact("CheckBox/Images/CheckBox/notselect_dis.svg", 5.5, 12, "#E6E6E6", 255);
    fact("CheckBox/Images/CheckBox/select_nor.svg", 6, 6, "#F5252C", 255);
    fact("CheckBox/Images/CheckBox/select_nor.svg", 10.9, 15, "#FFFFFF", 255); // the tick
    fact("CheckBox/Images/CheckBox/select_nor.svg", 4.7, 12, clear, 0);
    fact("CheckBox/Images/CheckBox/select_hov.svg", 6, 6, "#F6464C", 255);
    fact("CheckBox/Images/CheckBox/select_down.svg", 6, 6, "#D13237", 255);
    fact("CheckBox/Images/CheckBox/select_dis.svg", 6.5, 6.5, "#F3F3F3", 255);
    fact("CheckBox/Images/CheckBox/select_dis.svg", 10.5, 14.3, "#CCCCCC", 255);
    // The partly checked box is a white bar on a red ground: white in the middle at y 12 and red
    // three units above it. The hover and pressed rows check just the ground, where the three
    // states differ from one another.
    fact("CheckBox/Images/CheckBox/all_nor.svg", 12, 12, "#FFFFFF", 255);
    fact("CheckBox/Images/CheckBox/all_nor.svg", 12, 9, "#F5252C", 255);
    fact("CheckBox/Images/CheckBox/all_hov.svg", 12, 9, "#F6464C", 255);
    fact("CheckBox/Images/CheckBox/all_down.svg", 12, 9, "#D13237", 255);
    fact("CheckBox/Images/CheckBox/all_dis.svg", 12, 12, "#D1D1D1", 255);
    fact("CheckBox/Images/CheckBox/all_dis.svg", 12, 8, "#F3F3F3", 255);
    fact("CheckBox/Images/CheckBox/off_nor.svg", 8, 8, "#FFFFFF", 255); // knob at the left
    // The knob and the track are sampled at mirrored places, x 8 and x 24 on the small switch and
    // x 10 and x 30 on the middle one. The on pictures use the same places with the roles
    // exchanged, so an on picture saved under an off name fails at both points.
    fact("CheckBox/Images/CheckBox/off_nor.svg", 24, 8, "#666667", 255);
    fact("CheckBox/Images/CheckBox/off_nor.svg", 0.5, 0.5, clear, 0); // rounded end
    fact("CheckBox/Images/CheckBox/off_nor_mid.svg", 10, 10, "#FFFFFF", 255);
    fact("CheckBox/Images/CheckBox/off_nor_mid.svg", 30, 10, "#666667", 255);
    fact("CheckBox/Images/CheckBox/on_nor.svg", 24, 8, "#FFFFFF", 255); // knob at the right
    fact("CheckBox/Images/CheckBox/on_nor.svg", 8, 8, "#34D14E", 255);
    fact("CheckBox/Images/CheckBox/on_nor_mid.svg", 30, 10, "#FFFFFF", 255);
    fact("CheckBox/Images/CheckBox/on_nor_mid.svg", 10, 10, "#34D14E", 255);
    // 30 % of 255 is 76.5, which a renderer may take to either side; 77 with a tolerance of 1
    // accepts 76 to 78. The disabled PNGs further down also use 77, but without a tolerance, as
    // their pixels are stored and not drawn anew.
    fact("CheckBox/Images/CheckBox/off_dis.svg", 24, 8, "#CCCCCC", 77, 1); // 30 %
    fact("CheckBox/Images/CheckBox/off_dis_mid.svg", 30, 10, "#CCCCCC", 77, 1);
    fact("CheckBox/Images/CheckBox/on_dis.svg", 8, 8, "#34D14E", 77, 1);
    fact("CheckBox/Images/CheckBox/on_dis_mid.svg", 10, 10, "#34D14E", 77, 1);
    fact("CheckBox/Images/CheckBox/AutoEmailCheck.png", 22, 18, clear, 0);      // row 18
    fact("CheckBox/Images/CheckBox/AutoEmailCheck.png", 22, 0, "#CACAD2", 255); // rim
    fact("CheckBox/Images/CheckBox/AutoEmailCheck.png", 12, 9, "#BF3535", 255);
    fact("CheckBox/Images/CheckBox/AutoEmailCheck.png", 36, 9, "#FFFFFF", 255); // knob at the right
    fact("CheckBox/Images/CheckBox/AutoEmailDis.png", 30, 10, "#EBEBEB", 255);
    fact("CheckBox/Images/CheckBox/AutoEmailDis.png", 10, 10, "#FFFFFF", 255);  // knob at the left
    fact("CheckBox/Images/CheckBox/CheckBoxChecked.png", 7, 2, "#C8C8C8", 255); // frame
    fact("CheckBox/Images/CheckBox/CheckBoxChecked.png", 7, 13, "#B8B8B8", 255);
    // The side of the frame follows the same vertical gradient as its ends: C8 on row 2, C6 on row
    // 3, BA on row 12 and B8 on row 13. Column 2 is sampled next to the corners to show that the
    // sides are not one flat grey.
    fact("CheckBox/Images/CheckBox/CheckBoxChecked.png", 2, 3, "#C6C6C6", 255);
    fact("CheckBox/Images/CheckBox/CheckBoxChecked.png", 2, 12, "#BABABA", 255);
    fact("CheckBox/Images/CheckBox/CheckBoxChecked.png", 3, 3, "#DCDCDC", 255);     // bevel
    fact("CheckBox/Images/CheckBox/CheckBoxChecked.png", 10, 11, "#FAFAFA", 255);   // face
    // The tolerance is as large as the alpha, which accepts 0 to 52. The shadow fades along this
    // row, so the row sets an upper limit on its strength and doesn't demand a particular value at
    // this column.
    fact("CheckBox/Images/CheckBox/CheckBoxChecked.png", 7, 14, "#000000", 26, 26); // shadow, up to 10 %
    fact("CheckBox/Images/CheckBox/CheckBoxUncheck.png", 7, 8, "#FAFAFA", 255);     // no tick
    fact("CheckBox/Images/CheckBox/CheckBoxCheckedDis.png", 7, 2, "#DEDEDE", 255);
    fact("CheckBox/Images/CheckBox/CheckBoxCheckedDis.png", 10, 11, "#FCFCFC", 255);
    fact("CheckBox/Images/CheckBox/CheckBoxCheckedHover.png", 7, 2, "#DE3F3F", 153);
    fact("CheckBox/Images/CheckBox/CheckBoxCheckedHover.png", 7, 13, "#B91111", 153);
    fact("CheckBox/Images/CheckBox/CheckBoxUncheckHover.png", 7, 2, "#DE3F3F", 153);
    fact("CheckBox/Images/CheckBox/CheckBoxUncheckHover.png", 7, 13, "#B91111", 153);
    fact("CheckBox/Images/CheckBox/CheckBoxUncheckHover.png", 6, 3, "#F1D9D9", 255);
    fact("CheckBox/Images/CheckBox/CheckBoxUncheckHover.png", 10, 11, "#FAFAFA", 255);
    fact("CheckBox/Images/CheckBox/CheckBoxUncheckHover.png", 7, 1, "#CB2B2B", 61);     // glow, 24 %
    // 30 with a tolerance of 29 accepts 1 to 59. The corner must thus show some glow, as 0 is out
    // of range, and yet stay below the 61 stated for the row right above the frame.
    fact("CheckBox/Images/CheckBox/CheckBoxUncheckHover.png", 0, 0, "#CB2B2B", 30, 29); // fills the canvas
    fact("CheckBox/Images/CheckBox/CheckBoxUncheckDis.png", 7, 2, "#C8C8C8", 77);       // 30 %
    // On the opaque checked box this pixel is the bevel, DCDCDC. Here it has the colour of the
    // face, FAFAFA, and the frame and the face share one alpha of 77, so the whole box is faded
    // evenly.
    fact("CheckBox/Images/CheckBox/CheckBoxUncheckDis.png", 3, 3, "#FAFAFA", 77);       // no bevel
    fact("CheckBox/Images/CheckBox/PartiallyCheckBox.png", 7, 7, "#B91111", 255);
    fact("CheckBox/Images/CheckBox/PartiallyCheckBox.png", 10, 8, "#B91111", 255);
    // The points at columns 4 and 11 on row 7 have the face colour, right outside the mark, which
    // still has ink at column 10 on row 8. They keep the mark from growing into a full box, which
    // would look like another state.
    fact("CheckBox/Images/CheckBox/PartiallyCheckBox.png", 4, 7, "#FAFAFA", 255);
    fact("CheckBox/Images/CheckBox/PartiallyCheckBox.png", 11, 7, "#FAFAFA", 255);
    // The mark and the frame are faded by different amounts when disabled: 76 % is 193.8, held as
    // 194, and 51 % is 130.05, held as 130. Don't replace the two by one common opacity.
    fact("CheckBox/Images/CheckBox/PartiallyCheckBoxDis.png", 7, 7, "#D9D9D9", 194); // 76 %
    fact("CheckBox/Images/CheckBox/PartiallyCheckBoxDis.png", 7, 2, "#C8C8C8", 130); // 51 %
    fact("CheckBox/Images/CheckBox/PartiallyCheckBoxHover.png", 7, 7, "#B91111", 255);
    fact("CheckBox/Images/CheckBox/PartiallyCheckBoxHover.png", 7, 1, "#CB2B2B", 61);

    // Radio buttons.
    fact("Radio/Images/Radio/notselect_nor.svg", 12, 12, "#FFFFFF", 255);
    fact("Radio/Images/Radio/notselect_nor.svg", 12, 5.5, "#999999", 255);
    fact("Radio/Images/Radio/notselect_nor.svg", 12, 4.7, clear, 0);
    fact("Radio/Images/Radio/notselect_hov.svg", 12, 12, "#F5252C", 26, 1);
    fact("Radio/Images/Radio/notselect_hov.svg", 12, 5.5, "#F5252C", 255);
    // The pressed ring of the radio button is D62A30, not the D03137 of the pressed check box,
    // although the hovered pictures of both share F5252C. The reds of one family can't be copied
    // to the other.
    fact("Radio/Images/Radio/notselect_down.svg", 12, 5.5, "#D62A30", 255);
    fact("Radio/Images/Radio/notselect_dis.svg", 12, 12, "#F3F3F3", 255);
    fact("Radio/Images/Radio/notselect_dis.svg", 12, 5.5, "#E6E6E6", 255);
    fact("Radio/Images/Radio/select_nor.svg", 12, 12, "#F5252C", 255);  // dot
    fact("Radio/Images/Radio/select_nor.svg", 12, 5.5, "#F5252C", 255); // ring
    // Between the ring and the dot the picture must be clear in the normal, hovered and pressed
    // states. The disabled state is the exception: at the same point it is filled with F3F3F3.
    fact("Radio/Images/Radio/select_nor.svg", 12, 8, clear, 0);         // unfilled
    fact("Radio/Images/Radio/select_hov.svg", 12, 12, "#F6464C", 255);
    // Ring and dot have different reds when hovered, F03E3E and F6464C, while the normal and the
    // pressed picture use one red for both. That makes the ring's row more than a repeat of the
    // dot's.
    fact("Radio/Images/Radio/select_hov.svg", 12, 5.5, "#F03E3E", 255);
    fact("Radio/Images/Radio/select_hov.svg", 12, 8, clear, 0);
    fact("Radio/Images/Radio/select_down.svg", 12, 12, "#D01F25", 255);
    // Black at 15 % leaves 85 % of each channel of the red F5252C: 245 becomes 208 (D0), 37
    // becomes 31 (1F) and 44 becomes 37 (25), which gives D01F25. Use the same sum if the base red
    // changes.
    fact("Radio/Images/Radio/select_down.svg", 12, 5.5, "#D01F25", 255); // red ring under 15 % black
    fact("Radio/Images/Radio/select_down.svg", 12, 8, clear, 0);
    fact("Radio/Images/Radio/select_dis.svg", 12, 12, "#CCCCCC", 255);
    fact("Radio/Images/Radio/select_dis.svg", 12, 8, "#F3F3F3", 255);
    fact("Radio/Images/Radio/select_dis.svg", 12, 5.5, "#E6E6E6", 255);
    fact("Radio/Images/Radio/RadioboxNoSelected.png", 8, 8, "#FAFAFA", 255);
    fact("Radio/Images/Radio/RadioboxNoSelected.png", 1, 8, clear, 0);
    fact("Radio/Images/Radio/RadioboxNoSelected.png", 14, 8, clear, 0);
    fact("Radio/Images/Radio/RadioboxNoSelectedDis.png", 8, 8, "#FAFAFA", 102); // 40 %
    fact("Radio/Images/Radio/RadioboxNoSelectHover.png", 8, 8, "#FAFAFA", 255);
    fact("Radio/Images/Radio/RadioboxNoSelectHover.png", 0, 0, "#CB2B2B", 30, 29); // glow to the edges
    // Close to the ring the glow has to be stronger than in the corner: 55 with a tolerance of 7
    // accepts 48 to 62, while the corner may go down to 1.
    fact("Radio/Images/Radio/RadioboxNoSelectHover.png", 8, 1, "#CB2B2B", 55, 7);
    fact("Radio/Images/Radio/RadioboxSelectHover.png", 0, 0, "#CB2B2B", 30, 29);
    fact("Radio/Images/Radio/RideoboxSelected.png", 8, 9, "#C5201E", 255); // dot, lower half
    fact("Radio/Images/Radio/RideoboxSelected.png", 8, 6, "#DD6D6D", 255); // upper half
    fact("Radio/Images/Radio/RideoboxSelected.png", 8, 4, "#F8F2F2", 255); // face
    fact("Radio/Images/Radio/RideoboxSelectedDis.png", 8, 9, "", 77);      // 30 %

    // Large switches, the menu tick, the expand arrow.
    fact("SwitchButton/Images/SwitchButton/big_off_nor.svg", 15.9, 15.9, "#FFFFFF", 255);
    fact("SwitchButton/Images/SwitchButton/big_off_nor.svg", 56, 26, "#666667", 255);
    fact("SwitchButton/Images/SwitchButton/big_off_nor.svg", 0.5, 0.5, clear, 0);
    fact("SwitchButton/Images/SwitchButton/big_on_nor.svg", 47.9, 15.9, "#FFFFFF", 255);
    // The large switches have a green of their own, 3BCD8D, where the small ones in the CheckBox
    // family use 34D14E. The knob is again sampled on one side and the track on the other, which
    // separates on from off.
    fact("SwitchButton/Images/SwitchButton/big_on_nor.svg", 8, 26, "#3BCD8D", 255);
    fact("SwitchButton/Images/SwitchButton/big_off_dis.svg", 56, 26, "#666667", 77, 1);
    fact("SwitchButton/Images/SwitchButton/big_on_dis.svg", 8, 26, "#3BCD8D", 77, 1);
    fact("Menu/Images/Menu/checked.svg", 10.3, 16.2, "#34D14E", 255);
    // The tick is checked at its left end, at its low corner (10.3, 16.2) and on the rising arm at
    // (16, 10.5). The clear point at (12, 12) lies between the arms, so a filled triangle over the
    // same three points would fail.
    fact("Menu/Images/Menu/checked.svg", 5.8, 11.8, "#34D14E", 255);
    fact("Menu/Images/Menu/checked.svg", 16, 10.5, "#34D14E", 255);
    fact("Menu/Images/Menu/checked.svg", 12, 12, clear, 0);
    fact("Icon/Images/Icon/Expand.svg", 15.2, 12, "#666667", 255);
    // The expand arrow is an open chevron pointing right: ink at the tip, x 15.2, and on the upper
    // arm at (9.7, 7.2), with the middle clear. A solid arrow would have ink here.
    fact("Icon/Images/Icon/Expand.svg", 12, 12, clear, 0);
    fact("Icon/Images/Icon/Expand.svg", 9.7, 7.2, "#666667", 255);
}

// The views, bars, tabs, tool boxes, dialogs and the application frame.
void viewFacts(PixelFactRows &rows)
{
    // PNG positions are pixels, SVG positions canvas units. The colour is
    // "#RRGGBB", or empty where only the opacity is stated; the tolerances
    // apply to the alpha and to each colour channel (translucent SVG shapes
    // always get a little on the colour).
    auto fact = [&rows](const char *path, double x, double y, const char *colour, int alpha, int tolerance = 0,
                        int colourTolerance = 0) {
        // The larger of the two colour tolerances counts. A row can widen the range, as the close
        // button's rows do, but a smaller value doesn't narrow it below the slack that
        // premultiplied pixels need. Leaving the argument out therefore still gives a translucent
        // vector its slack.
        rows.add(path, x, y, colour, alpha, tolerance,
                 qMax(colourTolerance, premultipliedColourSlack(QLatin1String(path), alpha)));
    };
    const char *any = "";   // where only the opacity is stated
    // Used for antialiased rounded corners, where the picture must be blended but the degree isn't
    // stated. A square corner with alpha 255 fails, and so does one that is cut away completely
    // with alpha 0.
    const int partly = 126; // with alpha 128: anything from 2 to 254

    // The menu glyph: lines on rows 9, 14 and 19 from column 7, 14, 14 and
    // 9 px long, white at 60 % with their end pixels at 51 %; opaque under
    // the mouse with end pixels at 85 %.
    fact(FRAME "Title_nor.png", 8, 9, "#FFFFFF", 153);
    fact(FRAME "Title_nor.png", 7, 9, "#FFFFFF", 130);
    // A line of 14 pixels that starts at column 7 ends at 7 + 14 - 1 = 20, so column 20 has the
    // end pixel's alpha and column 21 is clear. The 9-pixel line on row 19 ends at column 15 in
    // the same way, with column 16 clear.
    fact(FRAME "Title_nor.png", 20, 14, "#FFFFFF", 130);
    fact(FRAME "Title_nor.png", 21, 14, any, 0);
    fact(FRAME "Title_nor.png", 15, 19, "#FFFFFF", 130);
    fact(FRAME "Title_nor.png", 16, 19, any, 0);
    fact(FRAME "Title_nor.png", 10, 11, any, 0);
    fact(FRAME "Title_hov.png", 12, 14, "#FFFFFF", 255);
    fact(FRAME "Title_hov.png", 7, 19, "#FFFFFF", 217);
    fact(FRAME "Title_hov.png", 20, 9, "#FFFFFF", 217);
    // The panel handles: translucent face, outline on the rounded side only.
    fact(FRAME "expand_nor.svg", 0.2, 30, "#CCCCCC", 128, 2); // straight side, no outline
    fact(FRAME "expand_nor.svg", 2, 10, "#CCCCCC", 128, 2);
    // The triangle is opaque on a face that is half transparent, so its alpha alone tells it from
    // the face around it. The two colours are the normal pair; the hover picture has darker ones,
    // 8C8C8C and 333333, at the same points.
    fact(FRAME "expand_nor.svg", 4.2, 29.5, "#787878", 255); // triangle
    fact(FRAME "expand_nor.svg", 8.7, 0.5, any, 0);          // outside the rounded corner
    fact(FRAME "expand_hov.svg", 2, 10, "#8C8C8C", 128, 2);
    fact(FRAME "expand_hov.svg", 4.2, 29.5, "#333333", 255);
    // The collapse handle is the expand handle mirrored by x to 9 - x: 0.2 becomes 8.8, 4.2
    // becomes 4.8 and 8.7 becomes 0.3. The straight side and the rounded corner change sides with
    // it, so the points have to move together.
    fact(FRAME "shrink_nor.svg", 8.8, 30, "#CCCCCC", 128, 2);
    fact(FRAME "shrink_nor.svg", 4.8, 29.5, "#787878", 255);
    fact(FRAME "shrink_nor.svg", 0.3, 0.5, any, 0);
    fact(FRAME "shrink_hov.svg", 4.8, 29.5, "#333333", 255);
    fact(FRAME "APPFrame/ic_down.svg", 12, 11, "#666667", 255);
    fact(FRAME "APPFrame/ic_down.svg", 12, 15, any, 0);
    // At the level of the tip the chevron is narrow, so a point three units to the side has to be
    // clear. This rules out a flat bar or a box at that height; the up arrow has a matching point
    // at (9, 10.5).
    fact(FRAME "APPFrame/ic_down.svg", 9, 14, any, 0); // beside the tip
    fact(FRAME "APPFrame/ic_up.svg", 12, 13.5, "#666667", 255);
    fact(FRAME "APPFrame/ic_up.svg", 12, 9.5, any, 0);
    fact(FRAME "APPFrame/ic_up.svg", 9, 10.5, any, 0);

    // Item views.
    fact(TREE "HeaderArrowDown.png", 0, 2, "#807F83", 255);
    // These are the points of the combo box's arrow of the same name, with the same colour: nine
    // pixels on row 2 narrowing to one on row 6. The two families hold separate pictures, so a
    // change to the arrow has to be stated twice.
    fact(TREE "HeaderArrowDown.png", 8, 2, "#807F83", 255);
    fact(TREE "HeaderArrowDown.png", 4, 6, "#807F83", 255);
    fact(TREE "HeaderArrowDown.png", 3, 6, any, 0);
    fact(TREE "HeaderArrowDown.png", 4, 1, any, 0);
    fact(TREE "HeaderArrowDown.png", 4, 7, any, 0);
    fact(TREE "HeaderArrowDown.svg", 12, 6, "#666667", 255);  // upper, dark
    fact(TREE "HeaderArrowDown.svg", 12, 18, "#CCCCCC", 255); // lower, light
    fact(TREE "HeaderArrowDown.svg", 12, 12, any, 0);
    fact(TREE "HeaderArrowDown.svg", 12, 2.5, any, 0);
    fact(TREE "HeaderArrowDown.svg", 12, 21.5, any, 0);
    fact(TREE "HeaderViewBg.png", 0, 0, "#F5F6F8", 255);
    fact(TREE "HeaderViewBg.png", 1, 0, "#F6F6F8", 255);
    fact(TREE "HeaderViewBg.png", 0, 1, "#F6F6F6", 255);
    fact(TREE "HeaderViewBg.png", 1, 29, "#F6F6F6", 255);
    fact(TREE "HeaderViewBg.png", 0, 30, "#B6B6B6", 255);
    // The line is column 5 from row 11 to row 22, twelve pixels. Rows 10 and 23 and the
    // neighbouring column 4 already have the header's F6F6F6, which bounds the line at the top,
    // the bottom and the left.
    fact(TREE "HeaderViewLine.png", 5, 11, "#B6B6B6", 255);
    fact(TREE "HeaderViewLine.png", 5, 22, "#B6B6B6", 255);
    fact(TREE "HeaderViewLine.png", 5, 10, "#F6F6F6", 255);
    fact(TREE "HeaderViewLine.png", 5, 23, "#F6F6F6", 255);
    fact(TREE "HeaderViewLine.png", 4, 16, "#F6F6F6", 255);
    fact(TREE "NoData.svg", 32, 14, "#B3B3B3", 255); // the tray's mouth
    fact(TREE "NoData.svg", 32, 22, any, 0);         // open inside it
    fact(TREE "NoData.svg", 32, 46, "#B3B3B3", 255); // the box
    // The box is solid at y 46 but open at y 41, and the tray above it is open at y 22. These gaps
    // are what make the drawing readable as an outline, so the inked points alone would not be
    // enough.
    fact(TREE "NoData.svg", 32, 41, any, 0);         // the slot
    fact(TREE "NoData.svg", 2.5, 40, any, 0);
    fact(TREE "NoData.svg", 32, 52, any, 0);
    fact(TREE "NoFilter.svg", 12, 5, "#CCCCCC", 255);    // the mouth's edge
    fact(TREE "NoFilter.svg", 10.5, 15, "#CCCCCC", 255); // the stem's side
    fact(TREE "NoFilter.svg", 12, 8, any, 0);            // hollow
    fact(TREE "NoFilter.svg", 12, 15, any, 0);
    // Going right, the frame shows clear ground at x 12, the rim at 14, a gap at 16 and the panel
    // at 18. The sun and the hill are holes in the panel: they must be clear, not painted in a
    // lighter grey.
    fact(TREE "NoPicture.svg", 14, 30, "#B3B3B3", 255); // rim
    fact(TREE "NoPicture.svg", 16, 30, any, 0);         // gap
    fact(TREE "NoPicture.svg", 18, 35, "#B3B3B3", 255); // panel
    fact(TREE "NoPicture.svg", 23.5, 25.5, any, 0);     // sun
    fact(TREE "NoPicture.svg", 36, 35, any, 0);         // hill
    fact(TREE "NoPicture.svg", 12, 30, any, 0);
    fact(TREE "TabViewItemHover.png", 0, 0, "#D8D8D8", 255);
    fact(TREE "TabViewItemHover.png", 1, 30, "#D8D8D8", 255);
    fact(TREE "TabViewItemSelected.png", 0, 0, "#DBD7D0", 255);
    fact(TREE "TabViewItemSelected.png", 1, 1, "#DAD6CF", 255);
    fact(TREE "TabViewItemSelected.png", 0, 30, "#DAD6CF", 255);
    fact(TREE "TableBg.png", 0, 0, "#C4C4C4", 255);
    // Columns 445 and 444 are neighbours, as are rows 331 and 330: the outer ones have the frame
    // colour and the inner ones the face. That holds the frame to one pixel, and it ties the
    // picture to its present size. The tree's background is checked likewise at columns 276 and
    // 275.
    fact(TREE "TableBg.png", 445, 200, "#C4C4C4", 255);
    fact(TREE "TableBg.png", 200, 331, "#C4C4C4", 255);
    fact(TREE "TableBg.png", 1, 1, "#F6F6F6", 255);
    fact(TREE "TableBg.png", 444, 330, "#F6F6F6", 255);
    fact(TREE "TreeBg.png", 0, 100, "#BABABA", 255);
    fact(TREE "TreeBg.png", 276, 347, "#BABABA", 255);
    fact(TREE "TreeBg.png", 1, 1, "#F0EFEF", 255);
    fact(TREE "TreeBg.png", 275, 346, "#F0EFEF", 255);
    fact(TREE "TreeFold.png", 8, 1, "#BCBCBC", 128);     // rim, top
    fact(TREE "TreeFold.png", 8, 14, "#8D8D8D", 128);    // rim, bottom
    fact(TREE "TreeFold.png", 8, 2, "#FFFFFF", 255);     // face, top
    fact(TREE "TreeFold.png", 4, 13, "#DFDFDF", 255);    // face, bottom
    // A tolerance of 15 around 20 accepts 5 to 35: the shadow row must be there, but it may be
    // quite weak.
    fact(TREE "TreeFold.png", 8, 15, "#000000", 20, 15); // faint shadow row
    // The plus has a gradient, 6C6C6C on row 5 to 9C9C9C on row 10. At its left and right ends on
    // rows 7 and 8 just the opacity is stated, because the shade in between isn't given.
    fact(TREE "TreeFold.png", 7, 5, "#6C6C6C", 255);     // plus, top
    fact(TREE "TreeFold.png", 8, 10, "#9C9C9C", 255);    // plus, bottom
    fact(TREE "TreeFold.png", 5, 7, any, 255);
    fact(TREE "TreeFold.png", 10, 8, any, 255);
    fact(TREE "TreeFold.png", 0, 8, any, 0);
    // The folded picture holds the plus and the unfolded one the minus, so the names say which
    // state is shown and not what a click does. For the minus, the ends (5, 7) and (10, 8) are
    // stated in the same way as for the plus.
    fact(TREE "TreeUnfold.png", 5, 7, any, 255); // minus, rows 7 and 8
    fact(TREE "TreeUnfold.png", 10, 8, any, 255);
    fact(TREE "TreeFold.svg", 7, 8, "#666667", 255);
    fact(TREE "TreeFold.svg", 4.5, 8, any, 0);
    fact(TREE "TreeFold.svg", 11.5, 8, any, 0);
    // The points of the unfolded arrow are those of the folded one with x and y exchanged: (7, 8)
    // becomes (8, 7), and the clear points at 4.5 and 11.5 move from the horizontal to the
    // vertical. The arrow is the same one turned by a quarter.
    fact(TREE "TreeUnfold.svg", 8, 7, "#666667", 255);
    fact(TREE "TreeUnfold.svg", 8, 4.5, any, 0);
    fact(TREE "TreeUnfold.svg", 8, 11.5, any, 0);
    fact(TREE "TreeHover.png", 0, 0, "#A9AAAB", 255);
    fact(TREE "TreeHover.png", 130, 15, "#DDDDDE", 255);
    fact(TREE "TreeHover.png", 65, 27, "#ECECED", 255);
    fact(TREE "TreeHover.png", 65, 28, "#DCDDDD", 255);
    // The last row is translucent white at 75 % (191.25, held as 191), a highlight below the
    // opaque lower edge on row 28. Painted over a light ground it hardly shows, so the alpha has
    // to be checked here to notice its loss.
    fact(TREE "TreeHover.png", 65, 29, "#FFFFFF", 191);
    // The same two reds, 8F3939 at the top and 7C2525 at the bottom, mark the selected config
    // button and the picture TabSelected.png. A new selection colour has to be entered in all
    // three places.
    fact(TREE "TreeSelected.png", 0, 0, "#8F3939", 255);
    fact(TREE "TreeSelected.png", 203, 30, "#7C2525", 255);
    fact(TREE "filter.svg", 12, 7, "#666667", 255); // mouth
    fact(TREE "filter.svg", 8, 7, "#666667", 255);
    // This funnel is solid, with ink in the middle of the mouth and of the stem. NoFilter.svg
    // above is a hollow one and has to be clear at (12, 8) and (12, 15), so the two glyphs can't
    // stand in for each other.
    fact(TREE "filter.svg", 12, 15, "#666667", 255); // stem
    fact(TREE "filter.svg", 12, 5.5, any, 0);
    fact(TREE "filter.svg", 12, 18.5, any, 0);
    fact(TREE "filter.svg", 9.5, 14, any, 0); // beside the stem

    // Paging bar: 1-unit strokes, bars at x 7 to 8 and 16 to 17.
    fact(PAGING "Drop_down.svg", 12, 11, "#666667", 255);
    fact(PAGING "Drop_down.svg", 12, 9.5, any, 0);
    fact(PAGING "Drop_down.svg", 12, 15, any, 0);
    fact(PAGING "Page_01home.svg", 7.5, 11.5, "#666667", 255);  // bar
    fact(PAGING "Page_01home.svg", 10.4, 11.5, "#666667", 255); // apex
    fact(PAGING "Page_01home.svg", 13.5, 8.25, "#666667", 255); // upper arm
    // Along y 11.5 the glyph reads from the left: bar at 7.5, gap at 8.6, apex at 10.4, open at
    // 14. Without the gap the bar and the chevron would run into one shape at small sizes.
    fact(PAGING "Page_01home.svg", 8.6, 11.5, any, 0);          // between bar and apex
    fact(PAGING "Page_01home.svg", 14, 11.5, any, 0);           // inside the chevron
    fact(PAGING "Page_01home_dis.svg", 7.5, 11.5, "#CCCCCC", 255);
    fact(PAGING "Page_02prev.svg", 8.4, 11.5, "#666667", 255);
    fact(PAGING "Page_02prev.svg", 11.5, 14.75, "#666667", 255);
    fact(PAGING "Page_02prev.svg", 12, 11.5, any, 0);
    fact(PAGING "Page_02prev.svg", 7, 11.5, any, 0);
    // The next arrow is the previous one mirrored by x to 24 - x: the apex at 8.4 becomes 15.6.
    // The arm is sampled on the other side of the middle line, at y 8.25 in place of 14.75, so
    // between them the two glyphs cover an upper and a lower arm.
    fact(PAGING "Page_03next.svg", 15.6, 11.5, "#666667", 255);
    fact(PAGING "Page_03next.svg", 12.5, 8.25, "#666667", 255);
    fact(PAGING "Page_03next.svg", 12, 11.5, any, 0);
    // These four points are those of the home glyph under the same mirror: 7.5 becomes 16.5, 10.4
    // becomes 13.6, 8.6 becomes 15.4 and 14 becomes 10. A shift of the bar or the chevron in one
    // glyph has to be repeated in the other.
    fact(PAGING "Page_04end.svg", 16.5, 11.5, "#666667", 255);
    fact(PAGING "Page_04end.svg", 13.6, 11.5, "#666667", 255);
    fact(PAGING "Page_04end.svg", 15.4, 11.5, any, 0);
    fact(PAGING "Page_04end.svg", 10, 11.5, any, 0);

    // Scroll bar chevrons: white at 0.7, or 0.4 when disabled.
    fact(SCROLL "up.svg", 8.5, 6.3, "#FFFFFF", 178, 2); // apex
    // 0.7 of 255 is 178.5, so the exact alpha depends on the renderer's rounding; the tolerance of
    // 2 accepts 176 to 180. The disabled chevrons at 0.4 give 102 and stay far outside that range.
    fact(SCROLL "up.svg", 6.5, 8.5, "#FFFFFF", 178, 2); // arm
    fact(SCROLL "up.svg", 8.5, 8.5, any, 0);            // open side
    fact(SCROLL "up.svg", 8.5, 5.5, any, 0);
    fact(SCROLL "up.svg", 4.7, 9.5, any, 0);
    fact(SCROLL "up_dis.svg", 6.5, 8.5, "#FFFFFF", 102, 2);
    // The down chevron is the up chevron mirrored by y to 16 - y: the apex at 6.3 becomes 9.7, and
    // the clear points at 8.5 and 5.5 become 7.5 and 10.5. Left and right mirror in the same
    // manner by x to 17 - x, 6.3 to 10.7.
    fact(SCROLL "down.svg", 8.5, 9.7, "#FFFFFF", 178, 2);
    fact(SCROLL "down.svg", 8.5, 7.5, any, 0);
    fact(SCROLL "down.svg", 8.5, 10.5, any, 0);
    fact(SCROLL "left.svg", 6.3, 7.5, "#FFFFFF", 178, 2);
    fact(SCROLL "left.svg", 9.0, 5.0, "#FFFFFF", 178, 2);
    fact(SCROLL "left.svg", 8.5, 7.5, any, 0);
    fact(SCROLL "left.svg", 5.5, 7.5, any, 0);
    fact(SCROLL "right.svg", 10.7, 7.5, "#FFFFFF", 178, 2);
    fact(SCROLL "right.svg", 8.5, 7.5, any, 0);
    fact(SCROLL "right.svg", 11.5, 7.5, any, 0);
    fact(SCROLL "right_dis.svg", 10.7, 7.5, "#FFFFFF", 102, 2);

    // The progress bar's capsule frame.
    fact("ProgressBar/Images/ProgressBar/ProgressBar.png", 7, 0, "#505050", 255);
    fact("ProgressBar/Images/ProgressBar/ProgressBar.png", 0, 0, any, 128, partly);
    fact("ProgressBar/Images/ProgressBar/ProgressBar.png", 14, 0, any, 128, partly);
    // Here the colour is stated although the alpha may be nearly anything in between: the
    // capsule's lower end is blended with a transparent ground, but its own colour remains 6F6F6F.
    // At the upper corners not even the colour is fixed.
    fact("ProgressBar/Images/ProgressBar/ProgressBar.png", 0, 6, "#6F6F6F", 128, partly);
    fact("ProgressBar/Images/ProgressBar/ProgressBar.png", 7, 1, "#A6A6A6", 255);
    fact("ProgressBar/Images/ProgressBar/ProgressBar.png", 7, 3, "#DEDEDE", 255);
    fact("ProgressBar/Images/ProgressBar/ProgressBar.png", 2, 5, "#DEDEDE", 255);
    fact("ProgressBar/Images/ProgressBar/ProgressBar.png", 7, 6, "#DBDBDB", 255);
    fact("ProgressBar/Images/ProgressBar/ProgressBar.png", 7, 7, "#C4C4C4", 128);

    // Tool bar.
    fact(TOOLBAR "Backward.png", 0, 4, "#797979", 255); // the tip
    fact(TOOLBAR "Backward.png", 4, 0, "#797979", 255); // the head's back edge
    // The head is symmetrical about row 4: its back edge on column 4 reaches from row 0 to row 8,
    // four rows to either side of the tip at (0, 4).
    fact(TOOLBAR "Backward.png", 4, 8, "#797979", 255);
    fact(TOOLBAR "Backward.png", 11, 4, "#797979", 255); // the shaft, rows 3 to 5
    fact(TOOLBAR "Backward.png", 8, 2, any, 0);
    fact(TOOLBAR "Backward.png", 8, 3, "#797979", 255);
    // The highlight is a half-transparent white directly below the ink: the shaft ends on row 5
    // and this is row 6. It follows the lower edges alone, which is why the point beside the upper
    // slope at (0, 3) has to be clear.
    fact(TOOLBAR "Backward.png", 8, 6, "#FFFFFF", 128); // highlight under the shaft
    fact(TOOLBAR "Backward.png", 1, 6, "#FFFFFF", 128); // and under the head
    fact(TOOLBAR "Backward.png", 0, 3, any, 0);         // none along the upper edges
    fact(TOOLBAR "MoreTool.png", 7, 5, "#36373A", 255);
    fact(TOOLBAR "MoreTool.png", 4, 5, any, 0);
    fact(TOOLBAR "MoreTool.png", 11, 5, any, 0);
    fact(TOOLBAR "MoreTool.png", 7, 4, any, 0);
    // A tolerance of 20 around 46 accepts 26 to 66, since the glow fades and its strength at this
    // pixel is a rough figure. The next row must be fully clear, so the glow may not spread
    // further down.
    fact(TOOLBAR "MoreTool.png", 7, 9, "#FFFFFF", 46, 20); // the glow beneath
    fact(TOOLBAR "MoreTool.png", 7, 10, any, 0);
    fact(TOOLBAR "PlayerToolbarBg.png", 0, 0, "#444444", 255);
    fact(TOOLBAR "PlayerToolbarBg.png", 1, 3, "#262626", 255);
    fact(TOOLBAR "PlayerToolbarBg.png", 2, 11, "#1A1A1A", 255);
    fact(TOOLBAR "PlayerToolbarBg.png", 0, 16, "#151515", 255);
    fact(TOOLBAR "PlayerToolbarBg.png", 2, 25, "#0F0F0F", 255);
    fact(TOOLBAR "ToolBtnHover.png", 13, 0, any, 0); // the transparent ring
    fact(TOOLBAR "ToolBtnHover.png", 0, 13, any, 0);
    fact(TOOLBAR "ToolBtnHover.png", 27, 13, any, 0);
    fact(TOOLBAR "ToolBtnHover.png", 13, 25, any, 0);
    // The ring outside is clear and the edge on row 1 is opaque, so the corner pixel of the button
    // must be something in between. A plain rectangle would give 255 here and fail.
    fact(TOOLBAR "ToolBtnHover.png", 1, 1, any, 128, partly); // rounded corner
    fact(TOOLBAR "ToolBtnHover.png", 13, 1, "#535252", 255);
    fact(TOOLBAR "ToolBtnHover.png", 13, 23, "#312F2F", 255);
    fact(TOOLBAR "ToolBtnHover.png", 13, 24, "#363434", 255);

    // Tabs.
    fact(TAB "SideTab.png", 13, 50, "#CFCFCF", 255);
    fact(TAB "SideTab.png", 26, 0, "#7F7F7F", 255);
    fact(TAB "SideTab.png", 26, 103, "#7F7F7F", 255);
    // The separator is two rows high, light F5F5F5 on row 101 and dark 838383 on row 102, and
    // keeps clear of both sides. It starts at column 4 and ends at column 22; columns 3 and 23
    // have the plain CFCFCF again.
    fact(TAB "SideTab.png", 4, 101, "#F5F5F5", 255);
    fact(TAB "SideTab.png", 22, 102, "#838383", 255);
    fact(TAB "SideTab.png", 3, 101, "#CFCFCF", 255);
    fact(TAB "SideTab.png", 23, 102, "#CFCFCF", 255);
    fact(TAB "SideTab.png", 13, 103, "#CFCFCF", 255);
    fact(TAB "SideTabSel.png", 13, 0, "#7A7A7A", 255);
    fact(TAB "SideTabSel.png", 0, 52, "#7A7A7A", 255);
    fact(TAB "SideTabSel.png", 13, 103, "#7A7A7A", 255);
    fact(TAB "SideTabSel.png", 26, 0, "#7A7A7A", 255);  // the top line runs off the right
    fact(TAB "SideTabSel.png", 26, 52, "#F0EFEF", 255); // open on the right
    fact(TAB "SideTabSel.png", 1, 52, "#F9F9F9", 255);
    // The accepted alpha is 0 to 64: outside the curve a little antialiasing is allowed, but a
    // corner that is more than about a quarter filled is not. The selected and hovered tabs use
    // the same limit.
    fact(TAB "SideTabSel.png", 0, 0, any, 0, 64); // outside the rounded corner
    fact(TAB "SideTabSel.png", 0, 103, any, 0, 64);
    fact(TAB "Tab.png", 50, 10, "#D8D8D8", 255);
    fact(TAB "Tab.png", 0, 28, "#BBBBBB", 255);
    fact(TAB "Tab.png", 107, 28, "#BCBABB", 255);
    fact(TAB "TabBg.png", 0, 0, "#202020", 255); // stripes every third pixel,
    fact(TAB "TabBg.png", 3, 0, "#202020", 255);
    // A stripe pixel is one where x + y is a multiple of 3: 0 + 0, 3 + 0, 2 + 1 and 1 + 44 = 45
    // all are. At (1, 0) and (0, 44) the sums are 1 and 44, so these show the ground between the
    // stripes, which darkens from 4B4B4B to 2E2E2E.
    fact(TAB "TabBg.png", 2, 1, "#202020", 255); // one further left each row
    fact(TAB "TabBg.png", 1, 44, "#202020", 255);
    fact(TAB "TabBg.png", 1, 0, "#4B4B4B", 255);
    fact(TAB "TabBg.png", 0, 44, "#2E2E2E", 255);
    fact(TAB "TabClose.png", 5, 5, "#484848", 255); // the diagonals, opaque,
    fact(TAB "TabClose.png", 3, 8, "#484848", 255);
    // The neighbours of the diagonals are antialiased: 150 with a tolerance of 40 accepts 110 to
    // 190, clearly weaker than the stroke and clearly not empty. One pixel further out, at (5, 3),
    // not more than 8 is allowed.
    fact(TAB "TabClose.png", 4, 3, "#484848", 150, 40); // their neighbours partly
    fact(TAB "TabClose.png", 5, 4, "#484848", 150, 40);
    fact(TAB "TabClose.png", 5, 3, any, 0, 8);
    fact(TAB "TabClose.png", 2, 2, any, 0);
    fact(TAB "TabClose.png", 9, 9, any, 0);
    // The alpha must be exact while each colour channel may be off by 4, so the red at this place
    // can vary a little. At (1, 6) the colour is exact again, as no colour tolerance is given
    // there.
    fact(TAB "TabCloseHover.png", 3, 5, "#650000", 255, 0, 4);
    fact(TAB "TabCloseHover.png", 1, 6, "#650000", 255);
    // The cross: white #FFFFFF at its core, pinkish between #C19797 and
    // #D8BEBE beside it.
    fact(TAB "TabCloseHover.png", 5, 5, "#FFFFFF", 255);
    fact(TAB "TabCloseHover.png", 3, 3, "#FFFFFF", 255);
    fact(TAB "TabCloseHover.png", 8, 8, "#FFFFFF", 255);
    fact(TAB "TabCloseHover.png", 4, 3, "#CCAAAA", 255, 0, 11);
    fact(TAB "TabCloseHover.png", 5, 4, "#CCAAAA", 255, 0, 11);
    fact(TAB "TabCloseHover.png", 0, 0, any, 0);
    fact(TAB "TabHover.png", 50, 0, any, 0);
    fact(TAB "TabHover.png", 50, 1, any, 0);
    fact(TAB "TabHover.png", 50, 2, "#BCBABA", 255);
    fact(TAB "TabHover.png", 0, 15, "#BCBABA", 255);
    fact(TAB "TabHover.png", 107, 15, "#BCBABA", 255);
    fact(TAB "TabHover.png", 50, 3, "#EDEDED", 255);
    fact(TAB "TabHover.png", 1, 15, "#EDEDED", 255);
    fact(TAB "TabHover.png", 50, 15, "#E7E7E7", 255);
    fact(TAB "TabHover.png", 50, 28, "#BCBABA", 255);
    fact(TAB "TabHover.png", 0, 2, any, 0, 64);
    fact(TAB "TabLine.png", 0, 0, "#131313", 255);
    fact(TAB "TabLine.png", 1, 0, "#4C4C4C", 255);
    fact(TAB "TabLine.png", 0, 22, "#131313", 255);
    fact(TAB "TabLine.png", 1, 22, "#4C4C4C", 255);
    // The selected tab starts on row 0 and the hovered one on row 2, so the selected tab stands
    // two pixels higher. It also keeps the face colour on row 28, where the hovered tab has its
    // bottom line: that opening joins it to the page below.
    fact(TAB "TabSel.png", 50, 0, "#BCBABA", 255);
    fact(TAB "TabSel.png", 0, 15, "#BCBABA", 255);
    fact(TAB "TabSel.png", 107, 15, "#BCBABA", 255);
    fact(TAB "TabSel.png", 50, 5, "#F0EFEF", 255);
    fact(TAB "TabSel.png", 50, 28, "#F0EFEF", 255); // no bottom line
    fact(TAB "TabSel.png", 0, 0, any, 0, 64);
    fact(TAB "TabSelected.png", 0, 0, "#8F3939", 255);
    fact(TAB "TabSelected.png", 8, 39, "#7C2525", 255);

    // Tool box headers.
    fact(TOOLBOX "ToolBox.png", 100, 0, "#B3B3B3", 255);
    fact(TOOLBOX "ToolBox.png", 100, 1, "#DFDFDF", 255);
    // The face has a break between rows 13 and 14. From row 1 to 13 the grey falls from DF to BC,
    // 35 steps in 12 rows or about 3 a row; then it drops by 8 at once to B4 and goes on slowly to
    // AA on row 25. Rows on both sides of the break are needed to hold it in place.
    fact(TOOLBOX "ToolBox.png", 100, 13, "#BCBCBC", 255);
    fact(TOOLBOX "ToolBox.png", 100, 14, "#B4B4B4", 255);
    fact(TOOLBOX "ToolBox.png", 100, 15, "#B3B3B3", 255);
    fact(TOOLBOX "ToolBox.png", 100, 25, "#AAAAAA", 255);
    fact(TOOLBOX "ToolBox.png", 100, 26, "#9A9A9A", 255);
    fact(TOOLBOX "ToolBox.png", 0, 5, "#BABABA", 255);
    fact(TOOLBOX "ToolBox.png", 221, 5, "#BABABA", 255);
    fact(TOOLBOX "ToolBoxCollapse.png", 205, 12, "#575757", 255); // apex of the up chevron
    // The feet of the chevron are at columns 203 and 208 on row 15, so its middle lies at 205.5,
    // between two columns. For this reason the apex is sampled at column 205 without being the
    // exact centre.
    fact(TOOLBOX "ToolBoxCollapse.png", 203, 15, "#575757", 255);
    fact(TOOLBOX "ToolBoxCollapse.png", 208, 15, "#575757", 255);
    fact(TOOLBOX "ToolBoxCollapse.png", 205, 15, "#B3B3B3", 255); // open below the apex
    fact(TOOLBOX "ToolBoxExpand.png", 100, 0, "#DCDCDC", 255);
    // The expand header is the reverse of the collapse header: ink at (205, 15) and the ground at
    // (205, 12), where the other has the ground at row 15 and its apex at row 12. Exchanged
    // pictures would fail at both points.
    fact(TOOLBOX "ToolBoxExpand.png", 205, 15, "#5B5B5B", 255); // apex of the down chevron
    fact(TOOLBOX "ToolBoxExpand.png", 203, 12, "#5B5B5B", 255);
    fact(TOOLBOX "ToolBoxExpand.png", 205, 12, "#BFBFBF", 255);
    fact(TOOLBOX "ToolBoxSub.png", 0, 0, "#D6D6D6", 255);
    fact(TOOLBOX "ToolBoxSub.png", 100, 1, "#F2F2F2", 255);
    fact(TOOLBOX "ToolBoxSub.png", 100, 24, "#F2F2F2", 255);
    fact(TOOLBOX "ToolBoxSub.png", 229, 25, "#FFFFFF", 255);
    fact(TOOLBOX "ToolBoxSub.png", 0, 26, "#C7C8CC", 255);

    // Dialogs.
    fact(DIALOG "Clear.svg", 12, 12, "#666667", 255);
    // Here the cross itself is the ink and its surroundings are clear. The line edit's glyph of
    // the same name is the opposite, a filled disc with the cross cut out, so the two pictures
    // can't be exchanged.
    fact(DIALOG "Clear.svg", 7, 7, "#666667", 255);
    fact(DIALOG "Clear.svg", 17, 7, "#666667", 255);
    fact(DIALOG "Clear.svg", 12, 7, any, 0);
    fact(DIALOG "Clear.svg", 5.5, 5.5, any, 0);
    fact(DIALOG "DialogBg.png", 7, 0, "#9B9A9A", 128);  // rim, top
    fact(DIALOG "DialogBg.png", 7, 91, "#505050", 128); // rim, bottom
    fact(DIALOG "DialogBg.png", 0, 0, any, 64);
    fact(DIALOG "DialogBg.png", 7, 1, "#60666E", 255); // title band
    // The bands of the frame are pinned by rows on both sides of their borders: 16 and 17, 32 and
    // 33, 37 and 38, 89 and 90. A border that moves by one row makes at least one of its two
    // neighbours take the wrong colour.
    fact(DIALOG "DialogBg.png", 7, 8, "#343C45", 255);
    fact(DIALOG "DialogBg.png", 7, 16, "#292E33", 255);
    fact(DIALOG "DialogBg.png", 7, 17, "#1F1F1F", 255); // dark band
    fact(DIALOG "DialogBg.png", 7, 32, "#1E1E1E", 255);
    fact(DIALOG "DialogBg.png", 7, 33, "#E2E2E2", 255); // body
    fact(DIALOG "DialogBg.png", 7, 37, "#E2E2E2", 255);
    fact(DIALOG "DialogBg.png", 7, 38, "#CDCDCD", 255);
    fact(DIALOG "DialogBg.png", 7, 89, "#CDCDCD", 255);
    fact(DIALOG "DialogBg.png", 1, 33, "#111111", 255); // the body's enclosing line
    fact(DIALOG "DialogBg.png", 13, 90, "#101010", 255);
    fact(DIALOG "DialogBg.png", 7, 90, "#101010", 255);
    fact(DIALOG "DialogBg2.png", 7, 0, "#9B9A9A", 128);
    // The lower dialog background has the same rim and the same first title row as the tall one,
    // but its bottom rim is on row 53 instead of 91 and its closing line is 1E1E1E instead of
    // 101010.
    fact(DIALOG "DialogBg2.png", 7, 53, "#505050", 128);
    fact(DIALOG "DialogBg2.png", 7, 1, "#60666E", 255);
    fact(DIALOG "DialogBg2.png", 7, 33, "#D8D8D8", 255);
    fact(DIALOG "DialogBg2.png", 1, 51, "#D8D8D8", 255);
    fact(DIALOG "DialogBg2.png", 7, 52, "#1E1E1E", 255);
    fact(DIALOG "DialogBtnHover.png", 12, 0, any, 0);
    fact(DIALOG "DialogBtnHover.png", 12, 22, any, 0);
    fact(DIALOG "DialogBtnHover.png", 12, 1, "#7D7D7D", 255);
    fact(DIALOG "DialogBtnHover.png", 12, 2, "#515151", 255);
    fact(DIALOG "DialogBtnHover.png", 12, 11, "#282828", 255);
    fact(DIALOG "DialogBtnHover.png", 12, 20, "#3B3B3C", 255);
    fact(DIALOG "DialogBtnHover.png", 12, 21, "#0E0E0E", 255);
    fact(DIALOG "DialogBtnHover.png", 0, 10, "#1D1D1D", 255);
    fact(DIALOG "DialogBtnHover.png", 23, 10, "#1D1D1D", 255);
    fact(DIALOG "DialogBtnHover.png", 0, 1, any, 128); // corners at half strength
    fact(DIALOG "DialogBtnHover.png", 23, 21, any, 128);
    fact(DIALOG "DialogClose.png", 11, 10, "#FFFFFF", 255);
    fact(DIALOG "DialogClose.png", 12, 10, "#FFFFFF", 255);
    fact(DIALOG "DialogClose.png", 9, 7, "#FFFFFF", 255);
    // The centre of the cross is two pixels wide, columns 11 and 12 on row 10, and the left arm
    // passes (9, 7). Four rows above the centre, the space between the arms has to be empty.
    fact(DIALOG "DialogClose.png", 12, 6, any, 0);
    fact(DIALOG "HomePage.png", 7, 5, "#B3B3B3", 255); // the bar, rows 5 to 17
    fact(DIALOG "HomePage.png", 7, 17, "#B3B3B3", 255);
    fact(DIALOG "HomePage.png", 7, 4, any, 0);
    fact(DIALOG "HomePage.png", 7, 18, any, 0);
    // The tolerance grows as the position gets less certain: the apex accepts 225 to 255, the arm
    // 214 to 254 and the end of the arm 165 to 255. The antialiased strokes have no exact alpha to
    // state, but a missing stroke would still fail.
    fact(DIALOG "HomePage.png", 10, 11, "#B3B3B3", 240, 15); // apex
    fact(DIALOG "HomePage.png", 13, 8, "#B3B3B3", 234, 20);  // an arm
    fact(DIALOG "HomePage.png", 16, 17, "#B3B3B3", 210, 45); // an arm's end
    fact(DIALOG "HomePage.png", 8, 11, any, 0);
    fact(DIALOG "HomePage.png", 13, 11, any, 0); // inside the chevron
    fact(DIALOG "PreviousPage.png", 8, 11, "#B3B3B3", 240, 15);
    fact(DIALOG "PreviousPage.png", 14, 5, "#B3B3B3", 210, 45);
    fact(DIALOG "PreviousPage.png", 12, 11, any, 0);
    fact(DIALOG "PreviousPage.png", 7, 11, any, 0);
    fact(DIALOG "Info.png", 27, 25, "#FFFFFF", 255); // the exclamation bar
    fact(DIALOG "Info.png", 27, 40, "#FFFFFF", 255); // and dot
    // The gap has to be opaque without a stated colour: the sign is solid there, but the face's
    // gradient gives no fixed shade for this row. A dot or a bar that was cut out would leave the
    // alpha at 0 and fail.
    fact(DIALOG "Info.png", 27, 36, any, 255);       // between them
    fact(DIALOG "Info.png", 27, 45, "#F79D0C", 255); // lower face
    fact(DIALOG "Info.png", 27, 48, "#CD7315", 255); // edge
    fact(DIALOG "Info.png", 2, 20, any, 0);
    fact(DIALOG "Info.png", 27, 1, any, 0);
    fact(DIALOG "WarnClientUpdate.png", 8, 16, "#CCCCCC", 255);
    fact(DIALOG "WarnClientUpdate.png", 12, 10, "#CCCCCC", 255);
    fact(DIALOG "WarnClientUpdate.png", 15, 10, any, 0); // the bar, cut out
    fact(DIALOG "WarnClientUpdate.png", 16, 16, any, 0);
    // Bar and dot are holes in this sign, so ink between them is what keeps them two holes.
    // Compare Info.png, whose bar and dot are opaque white.
    fact(DIALOG "WarnClientUpdate.png", 15, 20, "#CCCCCC", 255); // between bar and dot
    fact(DIALOG "WarnClientUpdate.png", 15, 23, any, 0);         // the dot, cut out
    fact(DIALOG "WarnClientUpdate.png", 0, 0, any, 0);
    fact(DIALOG "picError.svg", 20, 20, "#FFFFFF", 255);
    fact(DIALOG "picError.svg", 20, 10, "#F5252C", 255);
    fact(DIALOG "picError.svg", 1, 1, any, 0);
    fact(DIALOG "picInfo.svg", 20, 11.5, "#FFFFFF", 255);
    // Going down the middle: white at 11.5, blue at 14.6, white at 22. The short white part is
    // above and the long one below, as in a letter i; the notice sign has them the other way
    // round, with the dot at 27.5.
    fact(DIALOG "picInfo.svg", 20, 14.6, "#2196F3", 255);
    fact(DIALOG "picInfo.svg", 20, 22, "#FFFFFF", 255);
    fact(DIALOG "picInfo.svg", 10, 20, "#2196F3", 255);
    fact(DIALOG "picNotice.svg", 20.5, 15, "#000000", 255);
    fact(DIALOG "picNotice.svg", 20.5, 24.5, "#FFCC00", 255);
    fact(DIALOG "picNotice.svg", 20.5, 27.5, "#000000", 255);
    fact(DIALOG "picNotice.svg", 10, 31, "#FFCC00", 255);
    fact(DIALOG "picNotice.svg", 3, 3, any, 0);
    fact(DIALOG "picQuestion.svg", 20, 11, "#FFFFFF", 255);   // top of the hook
    fact(DIALOG "picQuestion.svg", 20, 15.5, "#FFCC00", 255); // inside it
    // Blue-white signs apart, the hook and its dot have to be separated by the ground: yellow at
    // 25.9 between the hook above and the white dot at 28.8. The yellow at 15.5 shows that the
    // hook isn't filled.
    fact(DIALOG "picQuestion.svg", 20, 25.9, "#FFCC00", 255);
    fact(DIALOG "picQuestion.svg", 20, 28.8, "#FFFFFF", 255); // the dot
    fact(DIALOG "picSuccess.svg", 23, 20.5, "#FFFFFF", 255);
    fact(DIALOG "picSuccess.svg", 13, 20.5, "#FFFFFF", 255);
    fact(DIALOG "picSuccess.svg", 20, 10, "#34D14E", 255);
    fact(DIALOG "picSuccess.svg", 1, 1, any, 0);
}

// The time slider charts, sliders, volume control and schedule editor.
void timelineFacts(PixelFactRows &rows)
{
    // PNG positions are pixels, SVG positions canvas units. The colour is
    // "#RRGGBB", or empty where the pixel is transparent; the alpha 255
    // unless given. Rendered vectors go through premultiplied pixels: allow
    // a step of rounding there, none in the stored PNGs.
    auto factAt = [&rows](const char *path, double x, double y, const char *colour, int alpha) {
        // One number serves as the tolerance of both alpha and colour. isVector() decides by the
        // path, so a glyph that changes from SVG to PNG is compared exactly from then on, and its
        // stated values must then be the stored ones.
        const int tolerance = isVector(QLatin1String(path)) ? 2 : 0;
        // An empty colour forces alpha 0, whatever alpha was passed. In this function it can't
        // stand for "opacity only" as it does in viewFacts(): a row with an empty colour and, say,
        // alpha 82 would demand a transparent pixel.
        rows.add(path, x, y, colour, *colour ? alpha : 0, tolerance, tolerance);
    };
    // The short form for opaque ink, and for clear points too, since factAt() turns the 255 into 0
    // when the colour is empty. Use factAt() itself where the opacity is part of the fact.
    auto fact = [&factAt](const char *path, double x, double y, const char *colour) {
        factAt(path, x, y, colour, 255);
    };
    const char *clear = "";
    const int soft = 150; // 59 %
    // Takes the place of an exact alpha in the rows for blended corners and ends. The colour is
    // given along with it, because an empty colour would make factAt() put 0 in its place.
    const int translucent = PixelFactRows::translucent;

    // Zoom squares: the frame with soft corners, the plus and the minus.
    factAt(TS "Add.png", 0, 0, "#7A7A7A", soft);
    factAt(TS "Add.png", 16, 15, "#7A7A7A", soft);
    fact(TS "Add.png", 8, 0, "#7A7A7A");
    fact(TS "Add.png", 16, 8, "#7A7A7A");
    fact(TS "Add.png", 2, 2, clear);
    fact(TS "Add.png", 7, 4, "#7A7A7A"); // plus, 8 x 8, strokes 2 px
    // The plus covers rows and columns 4 to 11, as 4 + 8 - 1 = 11, and its strokes are the middle
    // pair, 7 and 8. The clear points at 3 and 12 lie one pixel beyond the arms, and (4, 4) lies
    // between them.
    fact(TS "Add.png", 8, 11, "#7A7A7A");
    fact(TS "Add.png", 4, 7, "#7A7A7A");
    fact(TS "Add.png", 11, 8, "#7A7A7A");
    fact(TS "Add.png", 4, 4, clear);
    fact(TS "Add.png", 7, 3, clear);
    fact(TS "Add.png", 12, 7, clear);
    // The selected square is the normal one inverted: the ground that was clear at (2, 2) and (4,
    // 4) is filled with the frame colour, and the plus is white.
    fact(TS "AddSel.png", 2, 2, "#7A7A7A");
    factAt(TS "AddSel.png", 0, 15, "#7A7A7A", soft);
    fact(TS "AddSel.png", 7, 7, "#FFFFFF");
    fact(TS "AddSel.png", 4, 4, "#7A7A7A");
    fact(TS "Increase.png", 8, 0, "#353434");
    fact(TS "Increase.png", 8, 8, "#353434");
    // The Increase and Reduce pictures use a darker pair than Add and Min, and their two states
    // don't share one colour: 353434 for the normal glyph, 313337 for the selected ground. Add and
    // AddSel have 7A7A7A in both roles.
    fact(TS "IncreaseSel.png", 2, 2, "#313337");
    factAt(TS "IncreaseSel.png", 16, 0, "#313337", soft);
    fact(TS "IncreaseSel.png", 8, 5, "#FFFFFF");
    fact(TS "Min.png", 5, 7, "#7A7A7A"); // minus 7 x 2, rows 7 and 8
    fact(TS "Min.png", 11, 8, "#7A7A7A");
    // Seven pixels from column 5 end at column 11, so columns 4 and 12 are clear. With rows 6 and
    // 9 clear as well, the minus is boxed in on its four sides.
    fact(TS "Min.png", 4, 7, clear);
    fact(TS "Min.png", 12, 8, clear);
    fact(TS "Min.png", 8, 6, clear);
    fact(TS "Min.png", 8, 9, clear);
    fact(TS "MinSel.png", 8, 8, "#FFFFFF");
    fact(TS "MinSel.png", 8, 6, "#7A7A7A");
    fact(TS "Reduce.png", 5, 8, "#353434");
    fact(TS "ReduceSel.png", 11, 7, "#FFFFFF");
    fact(TS "ReduceSel.png", 8, 2, "#313337");

    // Calendar: white page, transparent detail lines, rings above.
    fact(TS "Calendar.png", 6, 3, "#FFFFFF");
    fact(TS "Calendar.png", 6, 5, clear);     // line under the header band
    fact(TS "Calendar.png", 3, 0, "#FFFFFF"); // a ring
    fact(TS "Calendar.png", 9, 1, "#FFFFFF");
    fact(TS "Calendar.png", 6, 0, clear);
    fact(TS "Calendar.png", 3, 8, "#FFFFFF"); // a cell
    // A cell at (3, 8) and clear points directly above it and two columns to its right: the grid
    // is made of gaps in the white page, so whatever lies behind the icon shows through the lines.
    fact(TS "Calendar.png", 3, 7, clear);     // the grid round it
    fact(TS "Calendar.png", 5, 8, clear);
    fact(TS "Calendar.png", 9, 10, "#FFFFFF");
    fact(TS "Calendar.png", 6, 11, clear);
    fact(TS "Calendar.png", 6, 13, "#FFFFFF");

    // Filter button: face and frame ends, the triangle.
    fact(TS "Filter.png", 6, 0, "#A8A6A6");
    fact(TS "Filter.png", 6, 11, "#706F6F");
    fact(TS "Filter.png", 6, 1, "#ECECEC");
    fact(TS "Filter.png", 6, 10, "#9E9E9E");
    fact(TS "Filter.png", 4, 5, "#363636");
    fact(TS "Filter.png", 8, 5, "#363636");
    fact(TS "Filter.png", 6, 7, "#474747");
    factAt(TS "Filter.png", 0, 0, "#A8A6A6", translucent); // rounded corner
    fact(TS "FilterHover.png", 6, 1, "#F0F0F0");
    fact(TS "FilterHover.png", 6, 10, "#B2B1B1");
    fact(TS "FilterHover.png", 6, 5, "#363636");
    // The selected button turns both gradients round: the frame goes from 6C6C6C to A4A3A3 and the
    // face from 979797 to E5E5E5, where the normal button goes from light to dark. The hover
    // button keeps the normal direction and is a little lighter.
    fact(TS "FilterSelected.png", 6, 0, "#6C6C6C");
    fact(TS "FilterSelected.png", 6, 11, "#A4A3A3");
    fact(TS "FilterSelected.png", 6, 1, "#979797");
    fact(TS "FilterSelected.png", 6, 10, "#E5E5E5");

    // Move buttons: edge, the face's two ramps, the chevron.
    fact(TS "MoveLeft.png", 12, 1, "#6E6E6E");
    // The face is two ramps with a jump: 6E down to 48 on rows 1 to 11, then 35 down to 24 on rows
    // 12 to 21. Rows 11 and 12 are both stated because a single smooth ramp between the outer rows
    // would miss the jump.
    fact(TS "MoveLeft.png", 12, 11, "#484848");
    fact(TS "MoveLeft.png", 12, 12, "#353535");
    fact(TS "MoveLeft.png", 12, 21, "#242424");
    fact(TS "MoveLeft.png", 12, 0, "#2A2A2A");
    fact(TS "MoveLeft.png", 12, 22, "#0B0B0B");
    fact(TS "MoveLeft.png", 9, 10, "#FFFFFF"); // tip
    // The tip takes up two rows, 10 and 11, so the chevron's middle line runs between them. The
    // ends on rows 6 and 15 are equally far from it, since 6 + 15 equals 10 + 11.
    fact(TS "MoveLeft.png", 9, 11, "#FFFFFF");
    fact(TS "MoveLeft.png", 14, 6, "#FFFFFF"); // ends
    fact(TS "MoveLeft.png", 14, 15, "#FFFFFF");

    // Zoom bars of the multiple chart view.
    fact(TS "MultiZoomin.png", 20, 0, "#373737");
    fact(TS "MultiZoomin.png", 20, 11, "#282828");
    factAt(TS "MultiZoomin.png", 0, 0, "#373737", 186); // corner, 73 %
    factAt(TS "MultiZoomin.png", 39, 11, "#282828", 186);
    fact(TS "MultiZoomin.png", 20, 6, "#6F6F6F"); // the span line
    fact(TS "MultiZoomin.png", 20, 5, "#181818"); // its shadow
    // The stops are taken at opposite corners of the drawing, column 5 above the line and column
    // 33 below it. The two columns mirror about column 19, and MultiZoomout.png puts its tips on
    // the same ones.
    fact(TS "MultiZoomin.png", 5, 4, "#6F6F6F");  // the stops
    fact(TS "MultiZoomin.png", 33, 8, "#6F6F6F");
    fact(TS "MultiZoominHover.png", 20, 0, "#484848");
    fact(TS "MultiZoominHover.png", 20, 11, "#3A3A3A");
    // The three states differ in direction as well as in brightness: normal falls from 37 to 28,
    // hover from 48 to 3A, but selected rises from 28 to 36. For the zoom-out bar just one end is
    // checked in the hover and the selected state.
    fact(TS "MultiZoominSelected.png", 20, 0, "#282828");
    fact(TS "MultiZoominSelected.png", 20, 11, "#363636");
    fact(TS "MultiZoomout.png", 5, 6, "#6F6F6F"); // tips
    fact(TS "MultiZoomout.png", 33, 6, "#6F6F6F");
    fact(TS "MultiZoomout.png", 7, 4, "#6F6F6F"); // heads
    fact(TS "MultiZoomout.png", 31, 8, "#6F6F6F");
    fact(TS "MultiZoomoutHover.png", 20, 0, "#484848");
    fact(TS "MultiZoomoutSelected.png", 20, 11, "#363636");

    // Single chart view.
    fact(TS "SliderBar.png", 0, 0, "#010101");
    fact(TS "SliderBar.png", 1, 10, "#1E1E1E");
    fact(TS "Tag.png", 9, 5, "#FF0000");
    fact(TS "Tag.png", 12, 1, clear);
    fact(TS "TimeBg.png", 82, 0, "#761B1B");
    fact(TS "TimeBg.png", 82, 19, "#611616");
    fact(TS "TimeBg.png", 0, 0, clear);
    fact(TS "TimeBg.png", 164, 19, clear);
    fact(TS "TimeBgHover.png", 82, 0, "#972D2D");
    fact(TS "TimeBgHover.png", 82, 19, "#802525");
    fact(TS "TimeBgSel.png", 82, 0, "#5A1515");
    // The selected label gets lighter downwards and ends in 761B1B, the colour the normal label
    // starts with. The normal and the hover label get darker downwards.
    fact(TS "TimeBgSel.png", 82, 19, "#761B1B");
    fact(TS "TimeSliderBg.png", 0, 0, "#908F8F");
    fact(TS "TimeSliderBg.png", 4, 1, "#ABAAAA");
    fact(TS "TimeSliderBg.png", 2, 2, "#BDBCBC");
    fact(TS "TimeSliderBg.png", 0, 3, "#C9C9C9");
    fact(TS "TimeSliderBg.png", 0, 4, "#D3D3D3");
    fact(TS "TimeSliderBg.png", 0, 34, "#E7E7E7");
    fact(TS "TimeSliderBg.png", 0, 36, "#E5E5E5");
    fact(TS "TimeSliderBg.png", 4, 113, "#E5E5E5");
    fact(TS "TimeSliderBg.png", 0, 123, "#C8C8C8");
    fact(TS "Zoomin.png", 6, 13, "#85B743");   // left shaft
    fact(TS "Zoomin.png", 25, 12, "#85B743");  // right shaft
    fact(TS "Zoomin.png", 16, 13, clear);      // between the tips
    fact(TS "Zoomout.png", 16, 13, "#85B743"); // one shaft through the middle
    // The outline one solid pixel wide on rows 10 and 15 around green shafts;
    // the barbs beside the shaft hold green.
    fact(TS "Zoomin.png", 5, 10, "#1C2F02");
    fact(TS "Zoomin.png", 5, 15, "#1C2F02");
    fact(TS "Zoomin.png", 26, 10, "#1C2F02");
    fact(TS "Zoomin.png", 5, 11, "#85B743");
    // Row 10 is outline at column 5 and green at column 8: there the barb crosses the level of the
    // shaft's outline. A plain bar without a head would have the outline's colour at both columns.
    fact(TS "Zoomin.png", 8, 10, "#85B743");
    fact(TS "Zoomin.png", 8, 15, "#85B743");
    fact(TS "Zoomin.png", 23, 10, "#85B743");
    fact(TS "Zoomout.png", 16, 10, "#1C2F02");
    fact(TS "Zoomout.png", 16, 15, "#1C2F02");
    fact(TS "Zoomout.png", 16, 11, "#85B743");
    fact(TS "Zoomout.png", 9, 10, "#85B743");
    fact(TS "Zoomout.png", 23, 15, "#85B743");
    fact(TS "IconAlarm.svg", 12, 12, "#f8477e");
    // A square of 19 units centred on 12 begins at 12 - 9.5 = 2.5. Ink at 2.2 therefore has to
    // come from the stroke, and the clear point at 1.8 limits how far that stroke may reach.
    fact(TS "IconAlarm.svg", 2.2, 12, "#f8477e"); // the stroke outside the 19 x 19 square
    fact(TS "IconAlarm.svg", 1.8, 12, clear);

    // Sliders.
    fact(SL "SliderBarNormal.png", 44, 0, "#5F5F5F");
    fact(SL "SliderBarNormal.png", 44, 4, "#666666");
    fact(SL "SliderBarNormal.png", 44, 2, "#858585");
    // 32 % of 255 is 81.6, held as 82; the disabled bar has 14 %, which is 35.7 and held as 36.
    // The highlight is white in both, so its alpha is what separates them on row 5.
    factAt(SL "SliderBarNormal.png", 44, 5, "#FFFFFF", 82);         // highlight, 32 %
    factAt(SL "SliderBarNormal.png", 0, 0, "#5F5F5F", translucent); // rounded ends
    factAt(SL "SliderBarNormal.png", 0, 5, "#FFFFFF", translucent);
    fact(SL "SliderBarDis.png", 44, 0, "#9D9D9D");
    fact(SL "SliderBarDis.png", 44, 2, "#A5A5A5");
    factAt(SL "SliderBarDis.png", 44, 5, "#FFFFFF", 36); // highlight, 14 %
    factAt(SL "SliderHorizontalThumb.png", 0, 0, "#9F9F9F", soft);
    fact(SL "SliderHorizontalThumb.png", 4, 0, "#9F9F9F");
    fact(SL "SliderHorizontalThumb.png", 4, 12, "#7D7D7D"); // the 2 px tip
    fact(SL "SliderHorizontalThumb.png", 5, 12, "#7D7D7D");
    // The thumb ends in columns 4 and 5, so column 3 is clear on the last row. On row 9 column 0
    // is already clear too, which shows the sides closing in before the tip.
    fact(SL "SliderHorizontalThumb.png", 3, 12, clear);
    fact(SL "SliderHorizontalThumb.png", 0, 9, clear);
    fact(SL "SliderHorizontalThumb.png", 4, 1, "#F4F4F4");
    fact(SL "SliderHorizontalThumb.png", 4, 11, "#B8B8B8");
    fact(SL "SliderHorizontalThumbDis.png", 4, 0, "#ABABAB");
    fact(SL "SliderHorizontalThumbDis.png", 4, 12, "#959595");
    fact(SL "SliderHorizontalThumbDis.png", 4, 1, "#CCCCCC");
    fact(SL "SliderHorizontalThumbDis.png", 4, 11, "#B6B6B6");
    factAt(SL "SliderHorizontalThumbHover.png", 4, 0, "#DE3F3F", 153); // 60 %
    factAt(SL "SliderHorizontalThumbHover.png", 5, 12, "#BB1313", 153);
    fact(SL "SliderHorizontalThumbHover.png", 4, 1, "#FEFAFA");
    fact(SL "SliderHorizontalThumbHover.png", 4, 11, "#DCBFBF");
    factAt(SL "slider_nor.svg", 12, 12, "#E6E6E6", 252);  // opacity 0.99
    // A ring of radius 6 that is 2 wide covers the distances 5 to 7 from the centre, so at the top
    // it runs from y 5 to 7: ink at 5.5 and none at 4.8. The hover ring has radius 7 and runs from
    // 4 to 6, hence 4.5 and 3.8. Opacity 0.99 gives 252.45, held as 252.
    factAt(SL "slider_nor.svg", 12, 5.5, "#DADADA", 252); // ring, radius 6, 2 wide
    fact(SL "slider_nor.svg", 12, 4.8, clear);
    factAt(SL "slider_hov.svg", 12, 4.5, "#F5252C", 252); // ring, radius 7
    factAt(SL "slider_hov.svg", 12, 12, "#E6E6E6", 252);
    fact(SL "slider_hov.svg", 12, 3.8, clear);
    factAt(SL "slider_dis.svg", 12, 12, "#666667", 252);
    factAt(SL "slider_dis.svg", 18.5, 12, "#999999", 252);

    // Volume: glyphs, with and without the struck-through gap.
    // The big speakers: the box's top and bottom rows (13 and 19) solid,
    // nothing above or below them; a clear column (20) between the cone and
    // the muted ring.
    for (const char *speaker : {VO "BigCloseSound.png", VO "BigOpenSound.png"}) {
        // The loop holds both speakers to the same five points, so the box and the cone can't
        // drift apart between the open and the muted picture. What differs between them, the clear
        // column and the ring, is checked below for the muted one alone.
        fact(speaker, 5, 13, "#C9C9C9");
        fact(speaker, 5, 19, "#C9C9C9");
        fact(speaker, 5, 12, clear);
        fact(speaker, 5, 20, clear);
        fact(speaker, 19, 16, "#C9C9C9");
    }
    // Fourteen rows, 10 to 23, must be clear on column 20. On row 16 there is ink at column 19 and
    // ring at column 21, so the gap is one pixel wide there, and a single blended pixel in it
    // would close it.
    for (int y = 10; y <= 23; ++y)
        fact(VO "BigCloseSound.png", 20, y, clear);
    factAt(VO "BigCloseSound.png", 21, 16, "#9B9B9B", translucent);
    fact(VO "OpenSound_nor.svg", 5.5, 12, "#666667"); // box
    fact(VO "OpenSound_nor.svg", 12.5, 6, "#666667"); // cone
    fact(VO "OpenSound_nor.svg", 14.5, 12, clear);
    fact(VO "OpenSound_nor.svg", 16.5, 12, "#666667"); // inner wave, to x 17
    fact(VO "OpenSound_nor.svg", 17.5, 12, clear);
    fact(VO "OpenSound_nor.svg", 19.5, 12, "#666667"); // outer wave, to x 20
    fact(VO "OpenSound_nor.svg", 20.5, 12, clear);
    // This point and the next are controls for the muted glyph: the same two places must be clear
    // in CloseSound_nor.svg, where the gap beside the bar cuts through the wave and the cone. Here
    // they prove that the uncut glyph has ink there.
    fact(VO "OpenSound_nor.svg", 15.69, 14.58, "#666667"); // inner wave, low end
    fact(VO "OpenSound_nor.svg", 11.6, 10.6, "#666667");   // where the bar's gap would be
    fact(VO "OpenSound_dis.svg", 5.5, 12, "#CCCCCC");
    // The bar follows the line y = x + 0.3, as at (12.6, 12.9). The gap points lie about one unit
    // from that line on either side, for instance (10.3, 12.0) at 1.4 / 1.41. The cone points that
    // must have ink, (12.5, 9.3) and (9.2, 13.0), are about 2.5 units away, so the gap has to end
    // in between.
    fact(VO "CloseSound_nor.svg", 12.6, 12.9, "#666667"); // the bar
    fact(VO "CloseSound_nor.svg", 6.6, 6.9, "#666667");   // near its start
    fact(VO "CloseSound_nor.svg", 18.6, 18.9, "#666667"); // near its end
    fact(VO "CloseSound_nor.svg", 11.6, 10.6, clear);     // the gap above the bar, in the cone
    fact(VO "CloseSound_nor.svg", 10.3, 12.0, clear);     // and below it
    fact(VO "CloseSound_nor.svg", 15.69, 14.58, clear);   // a wave cut by the gap
    fact(VO "CloseSound_nor.svg", 12.5, 9.3, "#666667");  // the cone beyond the gap
    fact(VO "CloseSound_nor.svg", 9.2, 13.0, "#666667");
    fact(VO "CloseSound_nor.svg", 5.5, 12, "#666667");    // box
    fact(VO "CloseSound_nor.svg", 15.9, 9.75, "#666667"); // inner wave, top end
    fact(VO "CloseSound_dis.svg", 12.6, 12.9, "#CCCCCC");
    fact(VO "VolumeGroove.png", 0, 0, "#272727"); // cap, 11 px
    // The cap covers columns 0 to 10 and reaches down to row 2; column 11 and row 3 are clear at
    // its right end. Below it the groove narrows from eight pixels to four, while its left edge
    // stays on column 0.
    fact(VO "VolumeGroove.png", 10, 2, "#272727");
    fact(VO "VolumeGroove.png", 11, 1, clear);
    fact(VO "VolumeGroove.png", 10, 3, clear);
    fact(VO "VolumeGroove.png", 0, 40, "#272727"); // left edge
    fact(VO "VolumeGroove.png", 1, 40, "#2B2B2B");
    fact(VO "VolumeGroove.png", 3, 40, "#2E2E2E"); // body
    fact(VO "VolumeGroove.png", 6, 3, "#2E2E2E");  // 8 px wide under the cap
    fact(VO "VolumeGroove.png", 3, 91, "#2E2E2E"); // 4 px at the bottom
    fact(VO "VolumeGroove.png", 5, 91, clear);
    fact(VO "VolumeGrooveDis.png", 0, 0, "#545454");
    fact(VO "VolumeGrooveDis.png", 0, 40, "#545454");
    fact(VO "VolumeGrooveDis.png", 1, 40, "#7F7F7F");
    fact(VO "VolumeGrooveDis.png", 3, 40, "#959595");
    fact(VO "VolumeThumb.png", 1, 3, "#5C5C5C");
    // The thumb's left side reaches from row 3 to row 11 with the middle on row 7. It narrows to
    // the right: (12, 3) is clear while (14, 7) is still face, so a rectangular thumb would fail.
    fact(VO "VolumeThumb.png", 1, 11, "#6B6B6B");
    fact(VO "VolumeThumb.png", 2, 7, "#FFFFFF");
    fact(VO "VolumeThumb.png", 14, 7, "#C4C3C3");
    fact(VO "VolumeThumb.png", 0, 7, clear);
    fact(VO "VolumeThumb.png", 1, 2, clear);
    fact(VO "VolumeThumb.png", 12, 3, clear);
    fact(VO "VolumeThumbDis.png", 1, 3, "#646262");
    fact(VO "VolumeThumbDis.png", 15, 7, "#646262");
    fact(VO "VolumeThumbDis.png", 5, 7, "#959494");
    fact(VO "VolumeThumbPress.png", 1, 3, "#4A4949");
    fact(VO "VolumeThumbPress.png", 1, 11, "#575656");
    // The pressed thumb keeps the points of the normal one and is darker at all four of them, for
    // example AAAAAA instead of FFFFFF at (2, 7).
    fact(VO "VolumeThumbPress.png", 2, 7, "#AAAAAA");
    fact(VO "VolumeThumbPress.png", 14, 7, "#8A8989");

    // Schedule: the bar under the pencil, the ruler's bar, the title strip.
    fact(SC "Command.png", 13, 14, "#8ED463");
    // The bar runs from column 2 to column 13, twelve pixels, with columns 1 and 14 clear beside
    // it. Its ends are read on different rows, 12 and 14, so the bar has to fill its height as
    // well.
    fact(SC "Command.png", 2, 12, "#8ED463");
    fact(SC "Command.png", 1, 13, clear);
    fact(SC "Command.png", 14, 13, clear);
    fact(SC "Command.png", 10, 4, "#F7C365"); // the pencil's light half
    fact(SC "Command.png", 11, 4, "#FD7828"); // and its darker half
    fact(SC "Command.png", 0, 0, clear);
    fact(SC "ScheduleBackground.png", 8, 25, "#B7B7B7"); // edge along the top and left
    fact(SC "ScheduleBackground.png", 300, 25, "#B7B7B7");
    fact(SC "ScheduleBackground.png", 8, 40, "#B7B7B7");
    fact(SC "ScheduleBackground.png", 9, 26, "#D4D4D4"); // inner line
    fact(SC "ScheduleBackground.png", 300, 26, "#D4D4D4");
    fact(SC "ScheduleBackground.png", 9, 40, "#D4D4D4");
    fact(SC "ScheduleBackground.png", 300, 33, "#E3E3E3"); // face
    // The face runs up to column 586 without the edge and the inner line that the left side has on
    // columns 8 and 9; column 587 is clear at once. The edge therefore belongs to the top and left
    // sides alone.
    fact(SC "ScheduleBackground.png", 586, 40, "#E3E3E3");
    fact(SC "ScheduleBackground.png", 7, 30, clear);
    fact(SC "ScheduleBackground.png", 587, 30, clear);
    // Below the face follows one row of white at 76 % (193.8, held as 194), and the row after that
    // is clear. The picture goes on to the right as empty space, as the clear point at column 634
    // shows.
    factAt(SC "ScheduleBackground.png", 300, 41, "#FFFFFF", 194); // 76 %
    fact(SC "ScheduleBackground.png", 300, 42, clear);
    fact(SC "ScheduleBackground.png", 634, 0, clear);
    fact(SC "TitleBg.png", 1, 0, "#A4A4A5");
    fact(SC "TitleBg.png", 1, 16, "#D0D1D2");
    fact(SC "TitleBg.png", 1, 26, "#D7D8DA");
    fact(SC "TitleBg.png", 1, 32, "#D7D8DA");
    fact(SC "TitleBg.png", 1, 33, "#CCCDCF");
}

// The frame's handles and the empty filter, drawn at their own size.
void viewFactsAtOwnSize(PixelFactRows &rows)
{
    // SVGs as drawn at their own size, positions in pixels: small glyphs
    // whose edges must fall on the pixel grid to look sharp.
    auto fact = [&rows](const char *path, int x, int y, const char *colour, int alpha) {
        // Positions are whole pixels and the alpha must match exactly; just one step of colour is
        // allowed for the rendering. That strictness is the purpose here: a glyph edge off the
        // pixel grid gives blended pixels, which these rows refuse.
        rows.add(path, x, y, colour, alpha, 0, 1);
    };
    const char *any = "";
    // The handles' triangle: its flat side a solid column of three pixels
    // and one solid pixel before the point (mirrored on the collapse handle).
    for (int row : {28, 29, 30}) {
        fact(FRAME "expand_nor.svg", 3, row, "#787878", 255);
        // Pixel columns mirror by x to 8 - x, so column 3 becomes column 5 and column 4 stays. In
        // canvas units the same handles mirror by 9 - x, as a pixel's number is that of its left
        // edge; don't carry positions over from viewFacts() without allowing for this.
        fact(FRAME "shrink_nor.svg", 5, row, "#787878", 255);
    }
    fact(FRAME "expand_nor.svg", 4, 29, "#787878", 255);
    fact(FRAME "shrink_nor.svg", 4, 29, "#787878", 255);
    // The hover pictures are checked on the middle row alone: the flat side and the pixel before
    // the point. The full height of the flat side is checked on the normal pictures.
    fact(FRAME "expand_hov.svg", 3, 29, "#333333", 255);
    fact(FRAME "expand_hov.svg", 4, 29, "#333333", 255);
    fact(FRAME "shrink_hov.svg", 5, 29, "#333333", 255);
    fact(FRAME "shrink_hov.svg", 4, 29, "#333333", 255);
    // The funnel's mouth: one solid row, nothing on the row above.
    fact(TREE "NoFilter.svg", 5, 5, "#CCCCCC", 255);
    // Three columns across the mouth must be solid on row 5 with nothing on rows 4 and 6. A line
    // that straddled two rows would leave both of them partly covered and fail twice, although it
    // might look right in the large rendering.
    fact(TREE "NoFilter.svg", 12, 5, "#CCCCCC", 255);
    fact(TREE "NoFilter.svg", 18, 5, "#CCCCCC", 255);
    fact(TREE "NoFilter.svg", 12, 4, any, 0);
    fact(TREE "NoFilter.svg", 12, 6, any, 0);
}

// The layouts' raster buttons: an exact alpha, and the colour where one is
// given.
void layoutButtonFacts(PixelFactRows &rows)
{
    auto fact = [&rows](const char *name, QPoint at, const char *colour, int alpha) {
        // The joined path is a temporary that lives until the end of this statement, so the
        // pointer from constData() is good for the duration of the add() call. Don't split the
        // line into one that stores the pointer and one that uses it.
        rows.add((LAYOUT + QByteArray(name)).constData(), at.x(), at.y(), colour, alpha, 0, 0);
    };
    // Four windows of 7 x 6: borders on columns 2, 10, 18 and rows 2, 9, 16.
    fact("Cut_2_4.png", QPoint(10, 9), "#FFFFFF", 48); // the crossing
    fact("Cut_2_4.png", QPoint(10, 2), "#FFFFFF", 48); // a border meeting the frame
    // Windows of 7 x 6 with one-pixel borders give the positions: columns 2, 2 + 8 = 10 and 18,
    // rows 2, 2 + 7 = 9 and 16. A border is clear along its length but has alpha 48 where it meets
    // another one or the frame, except at the frame's own corner.
    fact("Cut_2_4.png", QPoint(6, 9), "", 0);          // a border line
    fact("Cut_2_4.png", QPoint(2, 2), "", 0);          // the frame's corner
    fact("Cut_2_4.png", QPoint(6, 3), "#3B3B3B", 255); // a window's top row
    fact("Cut_2_4.png", QPoint(1, 9), "", 255);        // the face beside the frame
    // The 4:3 buttons' windows end in a white alpha-128 row.
    fact("Cut_3_4_12.png", QPoint(4, 3), "#3B3B3B", 255);
    // The window starts on row 3, its light bottom row is row 6, and the border on row 7 is clear.
    // The white row is half transparent, so it must not be taken for the border.
    fact("Cut_3_4_12.png", QPoint(4, 6), "#FFFFFF", 128);
    fact("Cut_3_4_12.png", QPoint(4, 7), "", 0);
    // Five rows of windows in 15 rows: the middle one 2 px high (rows 9
    // and 10), the 1 px one at the bottom (row 15).
    fact("Cut_5_25.png", QPoint(3, 9), "#3B3B3B", 255);
    // The second row of the middle window is darker than the first, 1D1D1D after 3B3B3B, and row
    // 11 is clear. The window on row 15 has just the first colour before the clear row 16, which
    // shows that it is one pixel high.
    fact("Cut_5_25.png", QPoint(3, 10), "#1D1D1D", 255);
    fact("Cut_5_25.png", QPoint(3, 11), "", 0);
    fact("Cut_5_25.png", QPoint(3, 15), "#3B3B3B", 255);
    fact("Cut_5_25.png", QPoint(3, 16), "", 0);
    // The single cells in the right two columns are 2 px wide (x 17 to 18
    // and 20 to 21).
    fact("Cut_6_8_16.png", QPoint(17, 5), "#3B3B3B", 255);
    // Column 19 is the border between the two narrow cells and column 22 the one after them. With
    // ink at 17, 20 and 21 this leaves no room for a third pixel in a cell.
    fact("Cut_6_8_16.png", QPoint(19, 5), "", 0);
    fact("Cut_6_8_16.png", QPoint(20, 5), "#3B3B3B", 255);
    fact("Cut_6_8_16.png", QPoint(21, 6), "#1D1D1D", 255);
    fact("Cut_6_8_16.png", QPoint(22, 6), "", 0);
}

// The layout editor's glyphs, the rows drawn at `scale` (svgScale or 1):
// solid ink of the stated colour, or clear.
void layoutGlyphFacts(PixelFactRows &rows, int scale)
{
    // Probes in canvas units on renderings at 8 times the size (or at the
    // picture's own size, where a glyph must be sharp): ink of the stated
    // colour, or clear.
    auto fact = [&rows, scale](const char *name, QPointF at, const char *colour, int atScale = svgScale) {
        // One list serves both tables: a row is added only if its own scale is the one asked for.
        // Rows without a fourth argument belong to svgScale, and those that pass 1 give pixel
        // positions at the picture's own size. A position written for one scale would point to
        // another place at the other.
        if (atScale == scale)
            rows.add((LAYOUT + QByteArray(name)).constData(), at.x(), at.y(), colour, *colour ? 255 : 0, 0, 0);
    };
    // The plus: arms from x 5 to 20 and y 4 to 19 crossing at (12.5, 11.5).
    fact("Add.svg", QPointF(12.5, 11.5), "#666667");
    // The probes mirror about the crossing: 5.1 and 19.9 add up to 25, 4.1 and 18.9 to 23. They
    // sit a tenth of a unit inside the ends of the arms, and the clear ones sit 1.2 units outside,
    // so the length of each arm is held between narrow limits.
    fact("Add.svg", QPointF(5.1, 11.5), "#666667");
    fact("Add.svg", QPointF(19.9, 11.5), "#666667");
    fact("Add.svg", QPointF(12.5, 4.1), "#666667");
    fact("Add.svg", QPointF(12.5, 18.9), "#666667");
    fact("Add.svg", QPointF(3.8, 11.5), "");
    fact("Add.svg", QPointF(21.2, 11.5), "");
    fact("Add.svg", QPointF(12.5, 2.8), "");
    fact("Add.svg", QPointF(12.5, 20.2), "");
    fact("Add.svg", QPointF(8, 8), "");
    fact("Add_dis.svg", QPointF(12.5, 11.5), "#CCCCCC");
    // The edit glyph: a square outline, open at its upper right corner, and
    // a pencil from (9.4, 14.6) to (18, 5) across the gap.
    fact("Edit.svg", QPointF(5.5, 12), "#666667");
    fact("Edit.svg", QPointF(12, 18.5), "#666667");
    fact("Edit.svg", QPointF(18.5, 15), "#666667");
    // These two clear points are on the outline's top and right sides, close to the corner. They
    // prove the gap that the pencil passes through; a closed square would have ink at both.
    fact("Edit.svg", QPointF(14.2, 5.5), "");
    fact("Edit.svg", QPointF(18.5, 9.8), "");
    fact("Edit.svg", QPointF(9.6, 14.4), "#666667");
    fact("Edit.svg", QPointF(17.9, 5.1), "#666667");
    // The space before "_dis" is part of the picture's name and has to stay: the name is joined to
    // the path as it is. For this state a single point suffices to check the colour.
    fact("Edit _dis.svg", QPointF(5.5, 12), "#CCCCCC");
    // Joined view: the outline, the filled square in the middle, its arms.
    fact("JoinView.svg", QPointF(4.5, 11.5), "#666667");
    fact("JoinView.svg", QPointF(11.5, 11.5), "#666667");
    // The arm is read at (6.5, 11.5), on the middle line, and the clear point at (6.5, 6.5) is in
    // the same column but off that line. The pair tells a thin arm from a filled area.
    fact("JoinView.svg", QPointF(6.5, 11.5), "#666667");
    fact("JoinView.svg", QPointF(11.5, 16.8), "#666667");
    fact("JoinView.svg", QPointF(6.5, 6.5), "");
    fact("JoinView.svg", QPointF(2.5, 11.5), "");
    // Notice: a ring of radius 7 around (12, 12) and a letter i.
    fact("Notice.svg", QPointF(12, 5), "#666667");
    // With radius 7 around (12, 12) the ring passes y 5 at the top and x 19 at the right. The
    // clear points at (12, 9.7), between dot and bar, and at (9, 12), beside the bar, show that
    // neither the letter nor the ring is filled in.
    fact("Notice.svg", QPointF(19, 12), "#666667");
    fact("Notice.svg", QPointF(12, 8.5), "#666667");
    fact("Notice.svg", QPointF(12, 13.5), "#666667");
    fact("Notice.svg", QPointF(12, 9.7), "");
    fact("Notice.svg", QPointF(9, 12), "");
    // At its own size the letter stands on pixel column 12: a solid dot on
    // row 8 and a solid bar on rows 11 to 15, nothing beside the bar.
    fact("Notice.svg", QPointF(12, 8), "#666667", 1);
    // The loop covers the whole bar, rows 11 to 15, five pixels. They must be fully opaque and in
    // the exact colour, so a bar between two pixel columns, half on each, would fail on every one
    // of these rows.
    for (int row = 11; row <= 15; ++row)
        fact("Notice.svg", QPointF(12, row), "#666667", 1);
    fact("Notice.svg", QPointF(11, 13), "", 1);
    fact("Notice.svg", QPointF(13, 13), "", 1);
    // Row 10 lies between the dot and the bar. If the drawing's gap shrank, the letter would turn
    // into a plain stroke at this size even though the enlarged rendering might still show a gap.
    fact("Notice.svg", QPointF(12, 10), "", 1);
    // Undo merge: the same outline holding four small grey squares.
    fact("UndoMerge.svg", QPointF(4.5, 11.5), "#666667");
    // The two loops give the four squares, at x 6.5 and 16.5 and y 8.5 and 14.5. The middle point
    // (11.5, 11.5) must be clear here while JoinView.svg has ink there, and that tells the two
    // glyphs apart.
    for (double x : {6.5, 16.5})
        for (double y : {8.5, 14.5})
            fact("UndoMerge.svg", QPointF(x, y), "#B3B3B3");
    fact("UndoMerge.svg", QPointF(8.5, 8.5), "");
    fact("UndoMerge.svg", QPointF(11.5, 11.5), "");
    // The user-defined tile: outline, full tile, head and shoulders.
    fact("UserDefined.svg", QPointF(0.5, 20), "#CCCCCC");
    fact("UserDefined.svg", QPointF(2, 20), "");
    fact("UserDefined.svg", QPointF(5, 5), "#EAEAEA");
    fact("UserDefined.svg", QPointF(19.5, 16), "#B3B3B3");
    fact("UserDefined.svg", QPointF(19.5, 28), "#B3B3B3");
    // The shoulders are read at both lower corners, x 10.3 and 28.7, which lie equally far from
    // the middle line at 19.5. Below them and above the head the tile's EAEAEA has to show, which
    // limits the figure at the top and the bottom.
    fact("UserDefined.svg", QPointF(10.3, 29.5), "#B3B3B3");
    fact("UserDefined.svg", QPointF(28.7, 29.5), "#B3B3B3");
    fact("UserDefined.svg", QPointF(19.5, 32), "#EAEAEA");
    fact("UserDefined.svg", QPointF(19.5, 9.5), "#EAEAEA");
}

} // namespace

// Qt Test runs the private slots as test functions and pairs them by name: a slot ending in
// "_data" fills the table for the slot without that ending, which then runs once per row. Renaming
// one of a pair without the other would leave the test without its rows. The split into two tests
// follows the scale at which vectors are drawn.
class tst_PixelFacts : public CollectionTest
{
    Q_OBJECT
private Q_SLOTS:
    void pixelFacts_data();
    void pixelFacts();
    void pixelFactsAtOwnSize_data();
    void pixelFactsAtOwnSize();
};

void tst_PixelFacts::pixelFacts_data()
{
    PixelFactRows rows;
    // The helpers write to the one table through the reference, so a new group of pictures needs a
    // helper of its own and a call here. A helper that isn't called adds no rows, and its pictures
    // then go unchecked without a failure.
    inputControlFacts(rows);
    viewFacts(rows);
    timelineFacts(rows);
    layoutButtonFacts(rows);
    // Asks for the glyph rows meant for the enlarged rendering; the rows with scale 1 go to the
    // other table. The scale has to be the one used by the test that reads this table.
    layoutGlyphFacts(rows, svgScale);
}

void tst_PixelFacts::pixelFacts()
{
    // Checks the current row. No scale is passed, so the helper's default applies; positions of
    // vectors in this table are canvas units.
    verifyPixelFact();
}

void tst_PixelFacts::pixelFactsAtOwnSize_data()
{
    PixelFactRows rows;
    viewFactsAtOwnSize(rows);
    // Adds just the Notice.svg rows marked with scale 1. The 1 has to agree with the one passed to
    // verifyPixelFact() in the slot of the same name, otherwise pixel positions would be looked up
    // in a picture of another size.
    layoutGlyphFacts(rows, 1);
}

void tst_PixelFacts::pixelFactsAtOwnSize()
{
    // Draws at the picture's own size, where one canvas unit is one pixel. This is the check that
    // can notice strokes lying across two pixels; enlarged, the same strokes cover whole pixels
    // and look solid.
    verifyPixelFact(1);
}

// Supplies main(): it creates the application object, runs the test slots and returns a code that
// tells whether they passed. The moc include after it is needed because the class with Q_OBJECT is
// defined in a source file and not in a header; without it the class's meta-object code would be
// missing at link time.
QTEST_MAIN(tst_PixelFacts)
#include "tst_pixelfacts.moc"

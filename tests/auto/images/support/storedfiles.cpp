/*
 * Holds the expected contents of the image collection as constant tables and turns them into the
 * lists that tests compare with the real files. storedFiles() joins the tables of single files
 * with two files derived from each standard layout; entriesBelow() then works out from that list
 * what a directory should hold, and wholeDirectories() names the directories to ask about. The
 * layout table feeds both storedFiles() and standardLayouts(), while windowsOf() and isWide() read
 * facts from the spelling of a layout's stem. A file added to the collection therefore needs a row
 * here, and a new directory needs one in the directory table too.
 */
#include "storedfiles.h"

#include "collectionpaths.h"

namespace artworktest {

namespace {

// One row of the file tables. It holds only a pointer, two numbers and an enum value, so the
// tables are plain constants that need no code to run at start-up; the Qt types are made from them
// when storedFiles() is first called. The rows rely on the order of the fields, since they are
// filled by position.
struct Entry
{
    // Relative to the collection's root, with no leading slash, because entriesBelow() compares it
    // from its first character with directory names written the same way. It points to a string
    // literal, so nothing has to be freed.
    const char *path;
    // The expected size in pixels for a PNG or GIF and in the units of the root element for an
    // SVG. Width comes first: swapping the two in a row such as the 9 by 60 expand_nor.svg would
    // describe a lying picture instead of a standing one.
    int width, height;
    // States how the file is stored, not how it looks: a PNG with an alpha channel whose pixels
    // are all opaque is RgbaOpaque, not Rgb. Saving a picture again with or without its alpha
    // channel thus calls for a change here even if it looks the same.
    Form form;
};

// The buttons, combo and spin boxes, line edits, check boxes, radio
// buttons, switches, the menu's tick and expand arrow, the calendar.
const Entry inputControls[] = {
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
    {"SpinBox/Images/SpinBox/SpinBoxDown.png", 17, 11, RgbaOpaque},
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

// The item views, the paged table view, the scroll, progress and tool
// bars, the tabs and tool boxes, the dialogs and the application frame.
const Entry views[] = {
    {FRAME "Title_nor.png", 28, 28, Rgba},
    {FRAME "Title_hov.png", 28, 28, Rgba},
    {FRAME "expand_nor.svg", 9, 60, Svg},
    {FRAME "expand_hov.svg", 9, 60, Svg},
    {FRAME "shrink_nor.svg", 9, 60, Svg},
    {FRAME "shrink_hov.svg", 9, 60, Svg},
    {FRAME "APPFrame/ic_down.svg", 24, 24, Svg},
    {FRAME "APPFrame/ic_up.svg", 24, 24, Svg},

    {TREE "HeaderArrowDown.png", 9, 8, Rgba},
    {TREE "HeaderArrowDown.svg", 24, 24, Svg},
    {TREE "HeaderArrowUp.png", 9, 8, Rgba},
    {TREE "HeaderArrowUp.svg", 24, 24, Svg},
    {TREE "HeaderViewBg.png", 2, 31, Rgb},
    {TREE "HeaderViewLine.png", 6, 30, Rgb},
    {TREE "NoData.svg", 64, 64, Svg},
    {TREE "NoFilter.svg", 24, 24, Svg},
    {TREE "NoPicture.svg", 64, 64, Svg},
    {TREE "TabViewItemHover.png", 2, 31, Rgb},
    {TREE "TabViewItemSelected.png", 2, 31, Rgb},
    {TREE "TableBg.png", 446, 332, RgbaOpaque},
    {TREE "TreeBg.png", 277, 348, Rgb},
    {TREE "TreeFold.png", 16, 16, Rgba},
    {TREE "TreeFold.svg", 16, 16, Svg},
    {TREE "TreeHover.png", 131, 30, Rgba},
    {TREE "TreeSelected.png", 204, 31, Rgb},
    {TREE "TreeUnfold.png", 16, 16, Rgba},
    {TREE "TreeUnfold.svg", 16, 16, Svg},
    {TREE "filter.svg", 24, 24, Svg},

    {PAGING "Drop_down.svg", 24, 24, Svg},
    {PAGING "Page_01home.svg", 24, 24, Svg},
    {PAGING "Page_01home_dis.svg", 24, 24, Svg},
    {PAGING "Page_02prev.svg", 24, 24, Svg},
    {PAGING "Page_02prev_dis.svg", 24, 24, Svg},
    {PAGING "Page_03next.svg", 24, 24, Svg},
    {PAGING "Page_03next_dis.svg", 24, 24, Svg},
    {PAGING "Page_04end.svg", 24, 24, Svg},
    {PAGING "Page_04end_dis.svg", 24, 24, Svg},

    {SCROLL "up.svg", 16, 15, Svg},
    {SCROLL "down.svg", 16, 15, Svg},
    {SCROLL "left.svg", 16, 15, Svg},
    {SCROLL "right.svg", 16, 15, Svg},
    {SCROLL "up_dis.svg", 16, 15, Svg},
    {SCROLL "down_dis.svg", 16, 15, Svg},
    {SCROLL "left_dis.svg", 16, 15, Svg},
    {SCROLL "right_dis.svg", 16, 15, Svg},

    {"ProgressBar/Images/ProgressBar/ProgressBar.png", 15, 8, Rgba},

    {TOOLBAR "Backward.png", 12, 9, Rgba},
    {TOOLBAR "Forward.png", 12, 9, Rgba},
    {TOOLBAR "MoreTool.png", 16, 16, Rgba},
    {TOOLBAR "PlayerToolbarBg.png", 3, 26, Rgb},
    {TOOLBAR "ToolBtnHover.png", 28, 26, Rgba},

    {TAB "SideTab.png", 27, 104, Rgb},
    {TAB "SideTabSel.png", 27, 104, Rgba},
    {TAB "Tab.png", 108, 29, Rgb},
    {TAB "TabBg.png", 6, 45, Rgb},
    {TAB "TabClose.png", 12, 12, Rgba},
    {TAB "TabCloseHover.png", 12, 12, Rgba},
    {TAB "TabHover.png", 108, 29, Rgba},
    {TAB "TabLine.png", 2, 23, RgbaOpaque},
    {TAB "TabMoreButton.png", 16, 40, Rgb},
    {TAB "TabMoreButtonHover.png", 16, 40, Rgb},
    {TAB "TabMoreButtonSelected.png", 16, 40, Rgb},
    {TAB "TabSel.png", 108, 29, Rgba},
    {TAB "TabSelected.png", 9, 40, Rgb},
    {"Timeslider/Images/Tab/SideTab.png", 27, 104, Rgb},
    {"Timeslider/Images/Tab/SideTabSel.png", 27, 104, Rgba},

    {TOOLBOX "ToolBox.png", 222, 27, Rgb},
    {TOOLBOX "ToolBoxCollapse.png", 222, 27, Rgb},
    {TOOLBOX "ToolBoxExpand.png", 222, 27, Rgb},
    {TOOLBOX "ToolBoxSub.png", 230, 27, Rgb},

    {DIALOG "Clear.svg", 24, 24, Svg},
    {DIALOG "DialogBg.png", 15, 92, Rgba},
    {DIALOG "DialogBg2.png", 15, 54, Rgba},
    {DIALOG "DialogBtnHover.png", 24, 23, Rgba},
    {DIALOG "DialogClose.png", 24, 23, Rgba},
    {DIALOG "HomePage.png", 24, 24, Rgba},
    {DIALOG "HomePageDisabled.png", 24, 24, Rgba},
    {DIALOG "Info.png", 54, 54, Rgba},
    {DIALOG "LastPage.png", 24, 24, Rgba},
    {DIALOG "LastPageDisabled.png", 24, 24, Rgba},
    {DIALOG "Loading.gif", 216, 216, Gif},
    {DIALOG "NextPage.png", 24, 24, Rgba},
    {DIALOG "NextPageDisabled.png", 24, 24, Rgba},
    {DIALOG "PreviousPage.png", 24, 24, Rgba},
    {DIALOG "PreviousPageDisabled.png", 24, 24, Rgba},
    {DIALOG "WarnClientUpdate.png", 32, 32, Rgba},
    {DIALOG "picError.svg", 40, 40, Svg},
    {DIALOG "picInfo.svg", 40, 40, Svg},
    {DIALOG "picNotice.svg", 41, 34, Svg},
    {DIALOG "picQuestion.svg", 40, 40, Svg},
    {DIALOG "picSuccess.svg", 40, 40, Svg},
};

// The time slider charts, the sliders, the volume control and the schedule
// editor.
const Entry timeline[] = {
    {TS "Add.png", 17, 16, Rgba},
    {TS "AddSel.png", 17, 16, Rgba},
    {TS "Calendar.png", 14, 14, Rgba},
    {TS "Filter.png", 13, 12, Rgba},
    {TS "FilterHover.png", 13, 12, Rgba},
    {TS "FilterSelected.png", 13, 12, Rgba},
    {TS "IconAlarm.png", 12, 3, RgbaOpaque},
    {TS "IconAlarm.svg", 24, 24, Svg},
    {TS "IconAlarmAndMotion.png", 12, 3, Rgb},
    {TS "IconAlarmOrMotion.png", 12, 3, Rgb},
    {TS "IconCommand.png", 12, 3, RgbaOpaque},
    {TS "IconCommand.svg", 24, 24, Svg},
    {TS "IconContinuous.png", 12, 3, RgbaOpaque},
    {TS "IconContinuous.svg", 24, 24, Svg},
    {TS "IconEvent.png", 12, 3, RgbaOpaque},
    {TS "IconManual.png", 12, 3, RgbaOpaque},
    {TS "IconManual.svg", 24, 24, Svg},
    {TS "IconMind.png", 12, 3, Rgb},
    {TS "IconMotion.png", 12, 3, RgbaOpaque},
    {TS "IconTag.svg", 24, 24, Svg},
    {TS "Increase.png", 17, 16, Rgba},
    {TS "IncreaseSel.png", 17, 16, Rgba},
    {TS "Min.png", 17, 16, Rgba},
    {TS "MinSel.png", 17, 16, Rgba},
    {TS "MoveLeft.png", 24, 23, Rgb},
    {TS "MoveRight.png", 24, 23, Rgb},
    {TS "MultiMoveLeft.png", 16, 16, Rgba},
    {TS "MultiMoveRight.png", 16, 16, Rgba},
    {TS "MultiZoomin.png", 40, 12, Rgba},
    {TS "MultiZoominHover.png", 40, 12, Rgba},
    {TS "MultiZoominSelected.png", 40, 12, Rgba},
    {TS "MultiZoomout.png", 40, 12, Rgba},
    {TS "MultiZoomoutHover.png", 40, 12, Rgba},
    {TS "MultiZoomoutSelected.png", 40, 12, Rgba},
    {TS "Reduce.png", 17, 16, Rgba},
    {TS "ReduceSel.png", 17, 16, Rgba},
    {TS "SliderBar.png", 2, 11, Rgb},
    {TS "Tag.png", 18, 18, Rgba},
    {TS "TimeBg.png", 165, 20, Rgba},
    {TS "TimeBgHover.png", 165, 20, Rgba},
    {TS "TimeBgSel.png", 165, 20, Rgba},
    {TS "TimeSliderBg.png", 5, 124, RgbaOpaque},
    {TS "Zoomin.png", 32, 26, Rgba},
    {TS "Zoomout.png", 32, 26, Rgba},

    {SL "SliderBarDis.png", 88, 6, Rgba},
    {SL "SliderBarNormal.png", 88, 6, Rgba},
    {SL "SliderHorizontalThumb.png", 10, 13, Rgba},
    {SL "SliderHorizontalThumbDis.png", 10, 13, Rgba},
    {SL "SliderHorizontalThumbHover.png", 10, 13, Rgba},
    {SL "SliderVertical.png", 6, 183, Rgba},
    {SL "SliderVerticalDis.png", 6, 183, Rgba},
    {SL "SliderVerticalThumb.png", 13, 10, Rgba},
    {SL "SliderVerticalThumbDis.png", 13, 10, Rgba},
    {SL "SliderVerticalThumbHover.png", 13, 10, Rgba},
    {SL "slider_dis.svg", 24, 24, Svg},
    {SL "slider_hov.svg", 24, 24, Svg},
    {SL "slider_nor.svg", 24, 24, Svg},

    {VO "BigCloseSound.png", 32, 33, Rgba},
    {VO "BigOpenSound.png", 32, 33, Rgba},
    {VO "CloseSound.png", 16, 16, Rgba},
    {VO "CloseSound_dis.svg", 24, 24, Svg},
    {VO "CloseSound_nor.svg", 24, 24, Svg},
    {VO "OpenSound.png", 16, 16, Rgba},
    {VO "OpenSound_dis.svg", 24, 24, Svg},
    {VO "OpenSound_nor.svg", 24, 24, Svg},
    {VO "VolumeGroove.png", 12, 92, Rgba},
    {VO "VolumeGrooveDis.png", 12, 92, Rgba},
    {VO "VolumeThumb.png", 16, 16, Rgba},
    {VO "VolumeThumbDis.png", 16, 16, Rgba},
    {VO "VolumeThumbPress.png", 16, 16, Rgba},

    {SC "Command.png", 16, 16, Rgba},
    {SC "Continuous.png", 16, 16, Rgba},
    {SC "Event.png", 16, 16, Rgba},
    {SC "EventCommand.png", 16, 16, Rgba},
    {SC "ScheduleBackground.png", 635, 44, Rgba},
    {SC "ScheduleBackgroundScene.png", 576, 14, Rgb},
    {SC "ScheduleFrameNoBorderBg.png", 178, 104, RgbaOpaque},
    {SC "TitleBg.png", 3, 34, Rgb},
};

// The small action icons and the larger pictures that host code loads by
// path (busy indicator frames, file-type pages, placeholders).
const Entry hostPictures[] = {
    {"Icon/Images/Icon/Add.png", 16, 16, Rgba},
    {"Icon/Images/Icon/Copy.png", 16, 16, Rgba},
    {"Icon/Images/Icon/Delete.png", 16, 16, Rgba},
    {"Icon/Images/Icon/DeletePlan.png", 16, 16, Rgba},
    {"Icon/Images/Icon/Email.png", 16, 16, Rgba},
    {"Icon/Images/Icon/Preview.png", 16, 16, Rgba},
    {"Icon/Images/Icon/Remove.png", 16, 16, Rgba},

    {"Picture/Images/Picture/Animation1.png", 44, 44, Rgba},
    {"Picture/Images/Picture/Animation2.png", 44, 44, Rgba},
    {"Picture/Images/Picture/Animation3.png", 44, 44, Rgba},
    {"Picture/Images/Picture/Animation4.png", 44, 44, Rgba},
    {"Picture/Images/Picture/Animation5.png", 44, 44, Rgba},
    {"Picture/Images/Picture/Animation6.png", 44, 44, Rgba},
    {"Picture/Images/Picture/Animation7.png", 44, 44, Rgba},
    {"Picture/Images/Picture/Animation8.png", 44, 44, Rgba},
    {"Picture/Images/Picture/Audio_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/CSV_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/Doc_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/Excel_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/Html_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/Pdf_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/Ppt_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/Video_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/Pic_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/PicsPath_64.svg", 64, 64, Svg},
    {"Picture/Images/Picture/NoPicture.svg", 120, 90, Svg},
    {"Picture/Images/Picture/ImportStream.png", 120, 93, Rgb},
};

// The layout editor's glyphs beside the standard layouts' pictures.
const Entry layoutGlyphs[] = {
    {LAYOUT "Add.svg", 24, 24, Svg},         {LAYOUT "Add_dis.svg", 24, 24, Svg},
    {LAYOUT "Edit.svg", 24, 24, Svg},        {LAYOUT "Edit _dis.svg", 24, 24, Svg},
    {LAYOUT "JoinView.svg", 24, 24, Svg},    {LAYOUT "Merge.png", 16, 16, Rgba},
    {LAYOUT "Notice.svg", 24, 24, Svg},      {LAYOUT "Separate.png", 16, 16, Rgba},
    {LAYOUT "UndoMerge.svg", 24, 24, Svg},   {LAYOUT "UserDefined.png", 21, 19, Rgba},
    {LAYOUT "UserDefined.svg", 40, 40, Svg}, {LAYOUT "UserDefinedList.png", 55, 45, RgbaOpaque},
    {LAYOUT "UserEdit.png", 21, 19, Rgba},
};

// The stems of the layout pictures, without directory or ending. Each row stands for two files, an
// SVG and a PNG, so the 20 rows here give 40 entries in storedFiles(). The spelling carries
// meaning: windowsOf() takes the number after the last underscore, and isWide() counts the
// underscores, which decides the expected size of the PNG. Cut_3_9 has two underscores and ends in
// 9; Cut_3_4_9 has three and also ends in 9. Renaming a stem can therefore change the expected
// size as well as the path.
const StandardLayout standards[] = {
    {"Cut_1_1", 1, false},    {"Cut_2_4", 4, false},   {"Cut_3_6", 6, false},    {"Cut_3_9", 9, false},
    {"Cut_4_8", 8, false},    {"Cut_4_13", 1, false},  {"Cut_4_16", 1, false},   {"Cut_5_25", 1, false},
    {"Cut_6_36", 1, true},    {"Cut_7_32", 1, true},   {"Cut_8_64", 1, true},    {"Cut_3_4_4", 4, false},
    {"Cut_3_4_6", 6, false},  {"Cut_3_4_9", 9, false}, {"Cut_3_4_12", 1, false}, {"Cut_6_8_7", 7, false},
    {"Cut_6_8_16", 1, false}, {"Cut_6_8_24", 1, true}, {"Cut_6_8_36", 1, true},  {"Cut_6_8_48", 1, true},
};

// The frame's directory also holds its APPFrame subdirectory.
const char *const directories[] = {
    "Button/Images/Button",
    "ComboBox/Images/ComboBox",
    "SpinBox/Images/SpinBox",
    "Calendar/Images/Calendar",
    "LineEdit/Images/LineEdit",
    "CheckBox/Images/CheckBox",
    "Radio/Images/Radio",
    "SwitchButton/Images/SwitchButton",
    "Menu/Images/Menu",
    "V3.0Frame/APPFrame/Images/V3.0Frame",
    "V3.0Frame/APPFrame/Images/V3.0Frame/APPFrame",
    "Tree/Images/Tree",
    "MultiPageTableView/Images/MultiPageTableView",
    "Scrollbar/Images/Scrollbar",
    "ProgressBar/Images/ProgressBar",
    "Toolbar/Images/Toolbar",
    "Tab/Images/Tab",
    "Timeslider/Images/Tab",
    "ToolBox/Images/ToolBox",
    "Dialog/Images/Dialog",
    "Timeslider/Images/Timeslider",
    "Slider/Images/Slider",
    "Volume/Images/Volume",
    "Schedule/Images/Schedule",
    "Icon/Images/Icon",
    "Picture/Images/Picture",
    "CutWnd/Images/CutWnd",
};

} // namespace

// The list is built once, on the first call, and later calls return the same object, so references
// to its elements stay good for the rest of the test run. The order is that of the tables:
// controls, views, timeline, host pictures, then the layout pairs and the layout glyphs. Nothing
// removes duplicates: a file entered in two tables would appear twice here, although
// entriesBelow() would name it once.
const QVector<StoredFile> &storedFiles()
{
    // The lambda is called on the spot, which lets the finished list be const. It must not call
    // entriesBelow(), directly or through a helper, because that asks for storedFiles() again
    // while this variable is still being initialised. isWide() is fine to use, as it looks at
    // nothing but its argument.
    static const QVector<StoredFile> files = [] {
        QVector<StoredFile> all;
        // Turns a table row into the public type. The path is copied into a QByteArray and the two
        // numbers become a QSize, so users of the list never see Entry, which is private to this
        // source.
        auto add = [&all](const Entry &e) {
            all.append(StoredFile{QByteArray(e.path), QSize(e.width, e.height), e.form});
        };
        // Each table needs its own loop, as they are separate arrays. A new table has no effect on
        // the checks until a loop for it is added here.
        for (const Entry &e : inputControls)
            add(e);
        for (const Entry &e : views)
            add(e);
        for (const Entry &e : timeline)
            add(e);
        for (const Entry &e : hostPictures)
            add(e);
        // The layout files are derived rather than listed because their sizes and forms follow a
        // rule. Cut_2_4 adds Cut_2_4.svg at 40 by 40 and Cut_2_4.png at 21 by 19; Cut_3_4_6 adds
        // an SVG of the same 40 by 40 but a PNG of 25 by 20.
        for (const StandardLayout &l : standards) {
            // LAYOUT is a string literal, which the compiler can join only to other literals.
            // Wrapping it in a QByteArray makes the + a joining of strings at run time.
            const QByteArray stem = QByteArray(LAYOUT) + l.stem;
            all.append(StoredFile{stem + ".svg", QSize(40, 40), Svg});
            // Only the PNG depends on the shape of the stem; the SVG of every layout has one size.
            // A layout PNG that breaks the rule, or is stored without transparent pixels, cannot
            // be described by the table of stems and would need a row of its own outside it.
            all.append(StoredFile{stem + ".png", isWide(QLatin1String(l.stem)) ? QSize(25, 20) : QSize(21, 19), Rgba});
        }
        // These share the directory of the layout pictures but follow no naming rule, so they are
        // listed singly. Both groups together make up what entriesBelow() reports for that
        // directory.
        for (const Entry &e : layoutGlyphs)
            add(e);
        return all;
    }();
    return files;
}

// Gives the directories in table order, relative to the root and without a closing slash, which
// entriesBelow() adds itself. The list is not worked out from storedFiles(): a file in a directory
// that is missing from the table is still in storedFiles(), but its directory is not named here.
// Unlike the other lists it is built anew on each call, so the caller may change its copy freely.
QStringList wholeDirectories()
{
    QStringList list;
    for (const char *d : directories)
        list << QLatin1String(d);
    return list;
}

// Works out the names directly inside a directory from the paths of storedFiles(), without looking
// at the resource system. Files deeper down count through the subdirectory that holds them. The
// directory is given relative to the root, with or without a closing slash. An unknown directory
// gives an empty list, and so does an empty string, which becomes "/" and begins none of the
// relative paths.
QStringList entriesBelow(const QString &directory)
{
    // The slash makes the prefix end at a whole name. Without it, Tab/Images/Tab would also match
    // a neighbour whose name merely begins with Tab, and the rest of each path would start with a
    // slash, so that the first section taken below would be empty.
    const QString dir = directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
    QStringList entries;
    for (const StoredFile &f : storedFiles()) {
        const QString path = QString::fromLatin1(f.path);
        if (!path.startsWith(dir))
            continue;
        // Cuts the prefix and keeps the part up to the next slash. For Button/Images/Button/ the
        // prefix is 21 characters long and leaves Button.png. Where the rest is
        // APPFrame/ic_down.svg, only APPFrame remains, as a directory listing would show it. Other
        // characters do not split a name, so the space in "Edit _dis.svg" is kept.
        const QString entry = path.mid(dir.size()).section(QLatin1Char('/'), 0, 0);
        // Several files can lie in one subdirectory: ic_down.svg and ic_up.svg both yield
        // APPFrame, which a listing names once.
        if (!entries.contains(entry))
            entries << entry;
    }
    // Replaces table order by the order of character codes, in which capitals come before small
    // letters: ScheduleBox.png stands before down_arrow.svg. A list compared with this one must be
    // sorted the same way, or equal contents would seem to differ.
    entries.sort();
    return entries;
}

// Offers the layout table to tests that deal with layouts rather than files. storedFiles() reads
// the same array, so the two cannot disagree on which layouts exist. As there, the vector is
// filled on the first call and shared afterwards, and it keeps the order of the table.
const QVector<StandardLayout> &standardLayouts()
{
    static const QVector<StandardLayout> layouts = [] {
        QVector<StandardLayout> all;
        // Copies whole rows, so a field added to StandardLayout reaches the callers without a
        // change here.
        for (const StandardLayout &l : standards)
            all.append(l);
        return all;
    }();
    return layouts;
}

int windowsOf(const QString &stem)
{
    // Section -1 counts from the right, which makes the same line work for stems with two numbers
    // and with three.
    return stem.section(QLatin1Char('_'), -1).toInt();
}

// Tells stems with three numbers from those with two by their underscores: Cut_3_4_6 has three and
// is wide, Cut_3_6 has two and is not. storedFiles() uses the answer to choose between 25 by 20
// and 21 by 19 for the PNG. It needs the bare stem, since an underscore in a directory name or
// suffix would be counted too.
bool isWide(const QString &stem)
{
    return stem.count(QLatin1Char('_')) == 3;
}

} // namespace artworktest

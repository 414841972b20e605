// The image directories of the collection, below root, as string literals
// that tables join with a file name ("Tree/Images/Tree/" "TreeBg.png").
#ifndef ARTWORK_TEST_COLLECTIONPATHS_H
#define ARTWORK_TEST_COLLECTIONPATHS_H

#define FRAME "V3.0Frame/APPFrame/Images/V3.0Frame/"
#define TREE "Tree/Images/Tree/"
#define PAGING "MultiPageTableView/Images/MultiPageTableView/"
#define SCROLL "Scrollbar/Images/Scrollbar/"
#define TOOLBAR "Toolbar/Images/Toolbar/"
#define TAB "Tab/Images/Tab/"
#define TOOLBOX "ToolBox/Images/ToolBox/"
#define DIALOG "Dialog/Images/Dialog/"
#define TS "Timeslider/Images/Timeslider/"
#define SL "Slider/Images/Slider/"
#define VO "Volume/Images/Volume/"
#define SC "Schedule/Images/Schedule/"
#define ICON "Icon/Images/Icon/"
#define PICTURE "Picture/Images/Picture/"
#define LAYOUT "CutWnd/Images/CutWnd/"

#endif

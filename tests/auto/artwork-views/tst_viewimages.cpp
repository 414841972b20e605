// The images of the item views, the paged table view, the scroll, progress
// and tool bars, the tabs and tool boxes, the dialogs and the application
// frame, as the built plugin's image collection holds them: every file at
// its path with its size and format, the pairs that must match, and pixel
// facts that the picture descriptions state exactly.
#include "filechecks.h"
#include "imagecollection.h"
#include "pixelchecks.h"

#include <QtTest>

using namespace artworktest;

namespace {

// Each prefix is a bare string literal ending in a slash, so the compiler joins it to the literal
// that follows: TREE "TreeBg.png" becomes "Tree/Images/Tree/TreeBg.png". That works only between
// literals, not with a variable. The prefixes leave out root, which has to be put in front
// wherever a full path is needed.
#define FRAME "V3.0Frame/APPFrame/Images/V3.0Frame/"
#define TREE "Tree/Images/Tree/"
#define PAGING "MultiPageTableView/Images/MultiPageTableView/"
#define SCROLL "Scrollbar/Images/Scrollbar/"
#define TOOLBAR "Toolbar/Images/Toolbar/"
#define TAB "Tab/Images/Tab/"
#define TOOLBOX "ToolBox/Images/ToolBox/"
#define DIALOG "Dialog/Images/Dialog/"

// The path is relative to root, followed by width, height and stored format. Two tests draw on
// this table: one checks each file's size and format, the other builds the expected directory
// listings from it. A picture added to or dropped from one of the directories below therefore
// needs its row changed here too, or the directory test fails.
const StoredFile expectedFiles[] = {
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

// The directories whose every entry is listed above (the frame's
// directory also holds its APPFrame subdirectory).
const char *const wholeDirectories[] = {
    "V3.0Frame/APPFrame/Images/V3.0Frame", "V3.0Frame/APPFrame/Images/V3.0Frame/APPFrame",
    "Tree/Images/Tree", "MultiPageTableView/Images/MultiPageTableView",
    "Scrollbar/Images/Scrollbar", "ProgressBar/Images/ProgressBar", "Toolbar/Images/Toolbar",
    "Tab/Images/Tab", "Timeslider/Images/Tab", "ToolBox/Images/ToolBox", "Dialog/Images/Dialog",
};

} // namespace

// Qt Test finds the private slots by name and runs them in the order declared. A slot with the
// suffix _data fills a table first, and its partner then runs once for each row, fetching the
// columns by name, so column names and types must agree within each pair. The tests share only the
// loaded plugin: initTestCase loads it, the tests look pictures up by path under root, and
// cleanupTestCase unloads it. If initTestCase fails, Qt Test runs none of the tests.
class tst_ViewImages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void fileHasItsSizeAndFormat_data();
    void fileHasItsSizeAndFormat();
    void directoriesHoldExactlyTheirFiles_data();
    void directoriesHoldExactlyTheirFiles();
    void identicalFiles_data();
    void identicalFiles();
    void vectorTwinsDifferOnlyInStatedValues_data();
    void vectorTwinsDifferOnlyInStatedValues();
    void rasterTwinsDifferOnlyInColour_data();
    void rasterTwinsDifferOnlyInColour();
    void mirrorImages_data();
    void mirrorImages();
    void variantsDifferOnlyInTheirMark_data();
    void variantsDifferOnlyInTheirMark();
    void arrowItemTriangles_data();
    void arrowItemTriangles();
    void pixelFacts_data();
    void pixelFacts();
    void pixelFactsAtOwnSize_data();
    void pixelFactsAtOwnSize();
    void shapeExtents_data();
    void shapeExtents();

private:
    // A member rather than a local of initTestCase, because the same object has to load the plugin
    // before the first test and unload it after the last.
    SkinPlugin m_plugin;
};

void tst_ViewImages::initTestCase()
{
    // Must come before the load. If the path already existed here, the pictures would be coming
    // from somewhere other than the plugin, and the later tests would prove nothing about it. One
    // file is enough as a probe. QVERIFY returns on failure, so the load is then not attempted.
    QVERIFY(!QFile::exists(root + QLatin1String(TREE "TreeBg.png")));
    // The load is evaluated before the error text is read, so the message belongs to this attempt.
    QVERIFY2(m_plugin.load(), qPrintable(m_plugin.errorString()));
}

// Runs after the last test function. The images the tests work on are locals of those functions,
// so this class holds no picture when the plugin goes.
void tst_ViewImages::cleanupTestCase()
{
    m_plugin.unload();
}

void tst_ViewImages::fileHasItsSizeAndFormat_data()
{
    // One table drives the rows, so a new picture needs no new test code. The rows must carry the
    // columns path, size and form, with form as an int, because the test fetches them in just that
    // way.
    addFileRows(expectedFiles);
}

void tst_ViewImages::fileHasItsSizeAndFormat()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, form);
    // The format travels through the data table as a plain int, which spares the enum a metatype
    // registration, and is cast back here. SVG rows go on to the transparency check, where a
    // single pixel of alpha 0 is enough but one of alpha 1 does not count. For the other formats
    // the row ends here.
    VERIFY_HELPER(verifyStoredForm(path, size, Form(form)));
    // A transparent ground: the picture leaves some of its canvas clear.
    if (form == Svg)
        QVERIFY(countOf(picture(path), [](QRgb c) { return qAlpha(c) == 0; }) > 0);
}

void tst_ViewImages::directoriesHoldExactlyTheirFiles_data()
{
    // The expected entries are worked out from the two tables together, so the listing is not
    // written down a second time. A directory may be named in wholeDirectories only if
    // expectedFiles covers everything in it.
    addDirectoryRows(wholeDirectories, expectedFiles);
}

void tst_ViewImages::directoriesHoldExactlyTheirFiles()
{
    QFETCH(QString, directory);
    QFETCH(QStringList, entries);
    // The whole lists are compared, so a missing file, an extra file and a different order all
    // fail. Both sides therefore have to arrive sorted in the same way.
    QCOMPARE(listedEntries(directory), entries);
}

void tst_ViewImages::identicalFiles_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // Both paths end in the same file name, which serves as the row name. The two directories each
    // hold their own copy, so a change to one side tab picture has to be made to the other as
    // well.
    QTest::newRow("SideTab.png") << root + QLatin1String(TAB "SideTab.png")
                                 << root + QLatin1String("Timeslider/Images/Tab/SideTab.png");
    QTest::newRow("SideTabSel.png") << root + QLatin1String(TAB "SideTabSel.png")
                                    << root + QLatin1String("Timeslider/Images/Tab/SideTabSel.png");
}

void tst_ViewImages::identicalFiles()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    verifyIdentical(a, b);
}

void tst_ViewImages::vectorTwinsDifferOnlyInStatedValues_data()
{
    // "As the normal file, #CCCCCC" or "at opacity 0.4": the twin is the
    // same document with those values exchanged.
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("twin");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    // The twin's path names the row, because it is the twin that a failure is about and each twin
    // occurs once. The values are byte arrays, since they are searched for in the text of the SVG
    // document and not in a drawn picture.
    auto row = [](const char *n, const char *t, const char *from, const char *to) {
        QTest::newRow(t) << root + QLatin1String(n) << root + QLatin1String(t)
                         << QByteArray(from) << QByteArray(to);
    };
    row(PAGING "Page_01home.svg", PAGING "Page_01home_dis.svg", "#666667", "#CCCCCC");
    row(PAGING "Page_02prev.svg", PAGING "Page_02prev_dis.svg", "#666667", "#CCCCCC");
    row(PAGING "Page_03next.svg", PAGING "Page_03next_dis.svg", "#666667", "#CCCCCC");
    row(PAGING "Page_04end.svg", PAGING "Page_04end_dis.svg", "#666667", "#CCCCCC");
    // The attribute name and quotes are part of the search text. A bare 0.7 could also match
    // inside a coordinate or another attribute, and the exchange would then alter more than the
    // opacity.
    row(SCROLL "up.svg", SCROLL "up_dis.svg", "fill-opacity=\"0.7\"", "fill-opacity=\"0.4\"");
    row(SCROLL "down.svg", SCROLL "down_dis.svg", "fill-opacity=\"0.7\"", "fill-opacity=\"0.4\"");
    row(SCROLL "left.svg", SCROLL "left_dis.svg", "fill-opacity=\"0.7\"", "fill-opacity=\"0.4\"");
    row(SCROLL "right.svg", SCROLL "right_dis.svg", "fill-opacity=\"0.7\"", "fill-opacity=\"0.4\"");
    // The two sort glyphs exchange their dark and light triangles.
    row(TREE "HeaderArrowDown.svg", TREE "HeaderArrowUp.svg", "#666667\n#CCCCCC", "#CCCCCC\n#666667");
}

void tst_ViewImages::vectorTwinsDifferOnlyInStatedValues()
{
    QFETCH(QString, normal);
    QFETCH(QString, twin);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    // Both from and to can hold several values, one to a line, paired by position. The sort glyphs
    // need this because they swap two colours: line one turns #666667 into #CCCCCC and line two
    // does the reverse. Such a swap cannot be done as two replacements in a row, since the second
    // would also catch the results of the first and leave both triangles #666667.
    verifyExchangedTwin(normal, twin, from, to);
}

void tst_ViewImages::rasterTwinsDifferOnlyInColour_data()
{
    // The same shape in another colour: equal alpha everywhere, and every
    // visible pixel of each in its one colour.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QColor>("colourA");
    QTest::addColumn<QColor>("colourB");
    // The colours are passed as "#RRGGBB" text and become QColor values here, matching the column
    // type. The twin's path names the row.
    auto row = [](const char *a, const char *b, const char *ca, const char *cb) {
        QTest::newRow(b) << root + QLatin1String(a) << root + QLatin1String(b)
                         << QColor(QLatin1String(ca)) << QColor(QLatin1String(cb));
    };
    row(DIALOG "HomePage.png", DIALOG "HomePageDisabled.png", "#B3B3B3", "#666666");
    row(DIALOG "LastPage.png", DIALOG "LastPageDisabled.png", "#B3B3B3", "#666666");
    row(DIALOG "NextPage.png", DIALOG "NextPageDisabled.png", "#B3B3B3", "#666666");
    row(DIALOG "PreviousPage.png", DIALOG "PreviousPageDisabled.png", "#B3B3B3", "#666666");
}

void tst_ViewImages::rasterTwinsDifferOnlyInColour()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QColor, colourA);
    QFETCH(QColor, colourB);
    const QImage first = picture(a);
    const QImage second = picture(b);
    // The loops below take their bounds from the first picture and use the same coordinates in the
    // second, so the sizes have to agree before any pixel is read.
    QCOMPARE(second.size(), first.size());
    int ink = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y), q = second.pixel(x, y);
            // Alpha is compared for every pixel, including the clear ones, which pins the shape
            // and its soft edges. After this line p and q have the same alpha, so testing p alone
            // below covers both.
            QVERIFY2(qAlpha(p) == qAlpha(q), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            // A fully transparent pixel shows no colour, so whatever RGB value it stores is left
            // out of the comparison.
            if (qAlpha(p) == 0)
                continue;
            ++ink;
            // Building a QColor from a QRgb ignores the alpha, and name() gives only "#rrggbb". A
            // soft edge pixel with alpha 210 must therefore still carry exactly #b3b3b3, as a
            // solid one does. Both sides go through name(), so the upper case letters in the table
            // make no difference.
            QCOMPARE(QColor(p).name(), colourA.name());
            QCOMPARE(QColor(q).name(), colourB.name());
        }
    // Guards against an empty success. Two null pictures have equal sizes and give the loops
    // nothing to do, and two wholly transparent ones skip every pixel, so without this line both
    // cases would pass.
    QVERIFY(ink > 0);
}

void tst_ViewImages::mirrorImages_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // Only the normal pictures are paired. The disabled paging pictures follow from them: the
    // colour test ties each to its normal twin with equal alpha and one colour, so if the normal
    // pair mirrors, the visible pixels of the disabled pair do too.
    addPathPair(TOOLBAR "Backward.png", TOOLBAR "Forward.png");
    addPathPair(DIALOG "HomePage.png", DIALOG "LastPage.png");
    addPathPair(DIALOG "PreviousPage.png", DIALOG "NextPage.png");
}

void tst_ViewImages::mirrorImages()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    const QImage left = picture(a);
    // Two null images compare equal, and mirroring a null image gives a null image. Without this
    // check a pair of pictures that both failed to load would pass.
    QVERIFY(!left.isNull());
    // The flip is horizontal only, so column x lands on width - 1 - x and rows stay put. In the 12
    // px wide arrow the tip at (0, 4) of Backward.png has to appear at (11, 4) in Forward.png.
    QCOMPARE(picture(b), left.mirrored(true, false));
}

void tst_ViewImages::variantsDifferOnlyInTheirMark_data()
{
    // A picture that is another one with something added: they match
    // everywhere except inside the box of the addition.
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QRect>("changed");
    // The box is compared for equality and not for containment, so it has to be the tight box of
    // all changes. For ToolBoxExpand.png that is the union of two places: row 0 across all 222
    // columns, and the chevron on rows 11 to 16. Together they span rows 0 to 16, hence a height
    // of 17.
    auto row = [](const char *base, const char *variant, const QRect &changed) {
        QTest::newRow(variant) << root + QLatin1String(base) << root + QLatin1String(variant) << changed;
    };
    // The vertical arm of the plus: columns 7 and 8, rows 5 to 10.
    row(TREE "TreeUnfold.png", TREE "TreeFold.png", QRect(7, 5, 2, 6));
    // The chevrons, 8 x 6 at columns 202 to 209 and rows 11 to 16.
    row(TOOLBOX "ToolBox.png", TOOLBOX "ToolBoxCollapse.png", QRect(202, 11, 8, 6));
    // The folded header also lacks the top line.
    row(TOOLBOX "ToolBox.png", TOOLBOX "ToolBoxExpand.png", QRect(0, 0, 222, 17));
}

void tst_ViewImages::variantsDifferOnlyInTheirMark()
{
    QFETCH(QString, base);
    QFETCH(QString, variant);
    QFETCH(QRect, changed);
    const QImage a = picture(base);
    const QImage b = picture(variant);
    // Checked first, because a pixel by pixel difference only has a meaning between pictures of
    // one size.
    QCOMPARE(b.size(), a.size());
    QCOMPARE(differences(a, b), changed);
    // The box of this variant spans the full width from row 0 to 16, so the check above would miss
    // a stray change on rows 1 to 10 or beside the chevron. Cutting off row 0 leaves 26 of the 27
    // rows and moves everything up by one, which puts the chevron's top at 10 here instead of 11.
    if (variant.endsWith(QLatin1String("ToolBoxExpand.png"))) {
        // Below the top line only the chevron differs.
        QCOMPARE(differences(a.copy(0, 1, 222, 26), b.copy(0, 1, 222, 26)), QRect(202, 10, 8, 6));
    }
}

void tst_ViewImages::arrowItemTriangles_data()
{
    // The arrow items of the dark tab strip: a triangle 7, 5, 3 and 1 px
    // wide on rows 17 to 20, centred on column 8, over a vertical gradient.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("triangle");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("bottom");
    QTest::newRow("TabMoreButton.png") << root + QLatin1String(TAB "TabMoreButton.png")
        << QColor(0x96, 0x96, 0x96) << QColor(0x34, 0x33, 0x33) << QColor(0x0B, 0x0B, 0x0B);
    QTest::newRow("TabMoreButtonHover.png") << root + QLatin1String(TAB "TabMoreButtonHover.png")
        << QColor(0xF2, 0xF2, 0xF2) << QColor(0x3B, 0x3A, 0x3A) << QColor(0x17, 0x17, 0x17);
    // The selected item runs from #8F3939 to #7C2525, the same end colours that the pixel facts
    // below expect of TabSelected.png and TreeSelected.png.
    QTest::newRow("TabMoreButtonSelected.png") << root + QLatin1String(TAB "TabMoreButtonSelected.png")
        << QColor(0xFF, 0xFF, 0xFF) << QColor(0x8F, 0x39, 0x39) << QColor(0x7C, 0x25, 0x25);
}

void tst_ViewImages::arrowItemTriangles()
{
    QFETCH(QString, path);
    QFETCH(QColor, triangle);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);
    const QImage image = picture(path);
    // The two ends of the gradient are read at opposite corners. Position (15, 39) is the last
    // pixel of the 16 x 40 size that the file table lists for these pictures.
    QCOMPARE(QColor(image.pixel(0, 0)), top);
    QCOMPARE(QColor(image.pixel(15, 39)), bottom);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Half the width of the triangle on this row, without the centre column. Row 17 gives
            // 3, so columns 5 to 11, which are 7 pixels; row 20 gives 0, so column 8 alone. Above
            // row 17 the value goes on growing, to 10 on row 10 for instance, which is why the row
            // has to be tested as well as the distance.
            const int half = 20 - y;
            const bool inTriangle = y >= 17 && y <= 20 && qAbs(x - 8) <= half;
            // Comparing the two truth values checks both directions at once: each pixel inside
            // must have the triangle's colour, and no pixel outside may have it. A gradient that
            // reached the triangle's colour anywhere would fail too.
            QVERIFY2((QColor(image.pixel(x, y)) == triangle) == inTriangle,
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
}

void tst_ViewImages::pixelFacts_data()
{
    // PNG positions are pixels, SVG positions canvas units. The colour is
    // "#RRGGBB", or empty where only the opacity is stated; the tolerances
    // apply to the alpha and to each colour channel (translucent SVG shapes
    // always get a little on the colour).
    PixelFactRows rows;
    // Captures the row collector by reference, so that all the calls below add to the same one.
    // Left at their defaults, the tolerances are 0 and a PNG fact states its alpha exactly.
    auto fact = [&rows](const char *path, double x, double y, const char *colour, int alpha,
                        int tolerance = 0, int colourTolerance = 0) {
        // The larger of the two colour tolerances applies. A tolerance given in the call is thus
        // never narrowed by the slack for translucent drawing, and the slack still applies where
        // the call gives none.
        rows.add(path, x, y, colour, alpha, tolerance,
                 qMax(colourTolerance, premultipliedColourSlack(QLatin1String(path), alpha)));
    };
    const char *any = "";       // where only the opacity is stated
    // Being neither 2 below nor 254 above, a wholly clear and a wholly solid pixel both fail, so
    // this tolerance demands a soft edge without fixing its strength.
    const int partly = 126;     // with alpha 128: anything from 2 to 254

    // The menu glyph: lines on rows 9, 14 and 19 from column 7, 14, 14 and
    // 9 px long, white at 60 % with their end pixels at 51 %; opaque under
    // the mouse with end pixels at 85 %.
    fact(FRAME "Title_nor.png", 8, 9, "#FFFFFF", 153);
    // The alphas are the stated percentages of 255: 60 % is 153, 51 % is 130 and 85 % is 217. A 14
    // px line that starts in column 7 ends in column 20, and the 9 px line ends in column 15, so
    // columns 21 and 16 are the first clear ones after them.
    fact(FRAME "Title_nor.png", 7, 9, "#FFFFFF", 130);
    fact(FRAME "Title_nor.png", 20, 14, "#FFFFFF", 130);
    fact(FRAME "Title_nor.png", 21, 14, any, 0);
    fact(FRAME "Title_nor.png", 15, 19, "#FFFFFF", 130);
    fact(FRAME "Title_nor.png", 16, 19, any, 0);
    fact(FRAME "Title_nor.png", 10, 11, any, 0);
    fact(FRAME "Title_hov.png", 12, 14, "#FFFFFF", 255);
    fact(FRAME "Title_hov.png", 7, 19, "#FFFFFF", 217);
    fact(FRAME "Title_hov.png", 20, 9, "#FFFFFF", 217);
    // The panel handles: translucent face, outline on the rounded side only.
    fact(FRAME "expand_nor.svg", 0.2, 30, "#CCCCCC", 128, 2);      // straight side, no outline
    // Half opacity is 127.5 on the scale of 255, which no whole alpha can meet, so the tolerance
    // lets either rounding pass.
    fact(FRAME "expand_nor.svg", 2, 10, "#CCCCCC", 128, 2);
    fact(FRAME "expand_nor.svg", 4.2, 29.5, "#787878", 255);        // triangle
    fact(FRAME "expand_nor.svg", 8.7, 0.5, any, 0);               // outside the rounded corner
    fact(FRAME "expand_hov.svg", 2, 10, "#8C8C8C", 128, 2);
    fact(FRAME "expand_hov.svg", 4.2, 29.5, "#333333", 255);
    // The shrink handle mirrors the expand handle across the 9 unit canvas, so these probes sit at
    // 9 - x: 0.2 becomes 8.8, the triangle at 4.2 becomes 4.8 and the corner at 8.7 becomes 0.3.
    fact(FRAME "shrink_nor.svg", 8.8, 30, "#CCCCCC", 128, 2);
    fact(FRAME "shrink_nor.svg", 4.8, 29.5, "#787878", 255);
    fact(FRAME "shrink_nor.svg", 0.3, 0.5, any, 0);
    fact(FRAME "shrink_hov.svg", 4.8, 29.5, "#333333", 255);
    fact(FRAME "APPFrame/ic_down.svg", 12, 11, "#666667", 255);
    fact(FRAME "APPFrame/ic_down.svg", 12, 15, any, 0);
    fact(FRAME "APPFrame/ic_down.svg", 9, 14, any, 0);            // beside the tip
    // The up arrow is probed at 24.5 - y of the down arrow's positions: 11 becomes 13.5, 15
    // becomes 9.5 and 14 becomes 10.5. If one arrow is moved, both sets of probes need another
    // look.
    fact(FRAME "APPFrame/ic_up.svg", 12, 13.5, "#666667", 255);
    fact(FRAME "APPFrame/ic_up.svg", 12, 9.5, any, 0);
    fact(FRAME "APPFrame/ic_up.svg", 9, 10.5, any, 0);

    // Item views.
    fact(TREE "HeaderArrowDown.png", 0, 2, "#807F83", 255);
    // The triangle fills columns 0 to 8 on row 2 and narrows to column 4 alone on row 6. The clear
    // probes at rows 1 and 7 lie directly above and below it, so a shift by one row in either
    // direction is caught.
    fact(TREE "HeaderArrowDown.png", 8, 2, "#807F83", 255);
    fact(TREE "HeaderArrowDown.png", 4, 6, "#807F83", 255);
    fact(TREE "HeaderArrowDown.png", 3, 6, any, 0);
    fact(TREE "HeaderArrowDown.png", 4, 1, any, 0);
    fact(TREE "HeaderArrowDown.png", 4, 7, any, 0);
    // Only the down glyph is probed. The up glyph is held to be the same document with the two
    // colours swapped, so its facts follow from these.
    fact(TREE "HeaderArrowDown.svg", 12, 6, "#666667", 255);        // upper, dark
    fact(TREE "HeaderArrowDown.svg", 12, 18, "#CCCCCC", 255);       // lower, light
    fact(TREE "HeaderArrowDown.svg", 12, 12, any, 0);
    fact(TREE "HeaderArrowDown.svg", 12, 2.5, any, 0);
    fact(TREE "HeaderArrowDown.svg", 12, 21.5, any, 0);
    fact(TREE "HeaderViewBg.png", 0, 0, "#F5F6F8", 255);
    fact(TREE "HeaderViewBg.png", 1, 0, "#F6F6F8", 255);
    fact(TREE "HeaderViewBg.png", 0, 1, "#F6F6F6", 255);
    fact(TREE "HeaderViewBg.png", 1, 29, "#F6F6F6", 255);
    fact(TREE "HeaderViewBg.png", 0, 30, "#B6B6B6", 255);
    // The separator covers rows 11 to 22 of the last column. Each end is probed together with the
    // neighbour beyond it, rows 10 and 23, which fixes its length exactly, and column 4 shows that
    // it is one pixel wide.
    fact(TREE "HeaderViewLine.png", 5, 11, "#B6B6B6", 255);
    fact(TREE "HeaderViewLine.png", 5, 22, "#B6B6B6", 255);
    fact(TREE "HeaderViewLine.png", 5, 10, "#F6F6F6", 255);
    fact(TREE "HeaderViewLine.png", 5, 23, "#F6F6F6", 255);
    fact(TREE "HeaderViewLine.png", 4, 16, "#F6F6F6", 255);
    fact(TREE "NoData.svg", 32, 14, "#B3B3B3", 255);                // the tray's mouth
    fact(TREE "NoData.svg", 32, 22, any, 0);                      // open inside it
    fact(TREE "NoData.svg", 32, 46, "#B3B3B3", 255);                // the box
    fact(TREE "NoData.svg", 32, 41, any, 0);                      // the slot
    fact(TREE "NoData.svg", 2.5, 40, any, 0);
    fact(TREE "NoData.svg", 32, 52, any, 0);
    fact(TREE "NoFilter.svg", 12, 5, "#CCCCCC", 255);               // the mouth's edge
    fact(TREE "NoFilter.svg", 10.5, 15, "#CCCCCC", 255);            // the stem's side
    fact(TREE "NoFilter.svg", 12, 8, any, 0);                     // hollow
    fact(TREE "NoFilter.svg", 12, 15, any, 0);
    fact(TREE "NoPicture.svg", 14, 30, "#B3B3B3", 255);             // rim
    fact(TREE "NoPicture.svg", 16, 30, any, 0);                   // gap
    fact(TREE "NoPicture.svg", 18, 35, "#B3B3B3", 255);             // panel
    fact(TREE "NoPicture.svg", 23.5, 25.5, any, 0);               // sun
    fact(TREE "NoPicture.svg", 36, 35, any, 0);                   // hill
    fact(TREE "NoPicture.svg", 12, 30, any, 0);
    fact(TREE "TabViewItemHover.png", 0, 0, "#D8D8D8", 255);
    fact(TREE "TabViewItemHover.png", 1, 30, "#D8D8D8", 255);
    fact(TREE "TabViewItemSelected.png", 0, 0, "#DBD7D0", 255);
    fact(TREE "TabViewItemSelected.png", 1, 1, "#DAD6CF", 255);
    fact(TREE "TabViewItemSelected.png", 0, 30, "#DAD6CF", 255);
    fact(TREE "TableBg.png", 0, 0, "#C4C4C4", 255);
    // Column 445 and row 331 are the last of the 446 x 332 picture, so these read the right and
    // bottom border. The face probes at (1, 1) and (444, 330) sit one pixel inside, which keeps
    // the border to one pixel.
    fact(TREE "TableBg.png", 445, 200, "#C4C4C4", 255);
    fact(TREE "TableBg.png", 200, 331, "#C4C4C4", 255);
    fact(TREE "TableBg.png", 1, 1, "#F6F6F6", 255);
    fact(TREE "TableBg.png", 444, 330, "#F6F6F6", 255);
    fact(TREE "TreeBg.png", 0, 100, "#BABABA", 255);
    fact(TREE "TreeBg.png", 276, 347, "#BABABA", 255);
    fact(TREE "TreeBg.png", 1, 1, "#F0EFEF", 255);
    fact(TREE "TreeBg.png", 275, 346, "#F0EFEF", 255);
    fact(TREE "TreeFold.png", 8, 1, "#BCBCBC", 128);                // rim, top
    fact(TREE "TreeFold.png", 8, 14, "#8D8D8D", 128);               // rim, bottom
    fact(TREE "TreeFold.png", 8, 2, "#FFFFFF", 255);                // face, top
    fact(TREE "TreeFold.png", 4, 13, "#DFDFDF", 255);               // face, bottom
    // A tolerance of 15 around 20 accepts alphas from 5 to 35: the shadow must be there, but may
    // only be faint.
    fact(TREE "TreeFold.png", 8, 15, "#000000", 20, 15);            // faint shadow row
    fact(TREE "TreeFold.png", 7, 5, "#6C6C6C", 255);                // plus, top
    fact(TREE "TreeFold.png", 8, 10, "#9C9C9C", 255);               // plus, bottom
    fact(TREE "TreeFold.png", 5, 7, any, 255);
    fact(TREE "TreeFold.png", 10, 8, any, 255);
    fact(TREE "TreeFold.png", 0, 8, any, 0);
    fact(TREE "TreeUnfold.png", 5, 7, any, 255);                    // minus, rows 7 and 8
    fact(TREE "TreeUnfold.png", 10, 8, any, 255);
    fact(TREE "TreeFold.svg", 7, 8, "#666667", 255);
    fact(TREE "TreeFold.svg", 4.5, 8, any, 0);
    fact(TREE "TreeFold.svg", 11.5, 8, any, 0);
    // The unfolded arrow is probed at the folded one's positions with x and y exchanged: (7, 8)
    // becomes (8, 7), and the clear points at 4.5 and 11.5 move from the horizontal axis to the
    // vertical one.
    fact(TREE "TreeUnfold.svg", 8, 7, "#666667", 255);
    fact(TREE "TreeUnfold.svg", 8, 4.5, any, 0);
    fact(TREE "TreeUnfold.svg", 8, 11.5, any, 0);
    fact(TREE "TreeHover.png", 0, 0, "#A9AAAB", 255);
    fact(TREE "TreeHover.png", 130, 15, "#DDDDDE", 255);
    fact(TREE "TreeHover.png", 65, 27, "#ECECED", 255);
    fact(TREE "TreeHover.png", 65, 28, "#DCDDDD", 255);
    fact(TREE "TreeHover.png", 65, 29, "#FFFFFF", 191);
    fact(TREE "TreeSelected.png", 0, 0, "#8F3939", 255);
    fact(TREE "TreeSelected.png", 203, 30, "#7C2525", 255);
    fact(TREE "filter.svg", 12, 7, "#666667", 255);                 // mouth
    fact(TREE "filter.svg", 8, 7, "#666667", 255);
    fact(TREE "filter.svg", 12, 15, "#666667", 255);                // stem
    fact(TREE "filter.svg", 12, 5.5, any, 0);
    fact(TREE "filter.svg", 12, 18.5, any, 0);
    fact(TREE "filter.svg", 9.5, 14, any, 0);                     // beside the stem

    // Paging bar: 1-unit strokes, bars at x 7 to 8 and 16 to 17.
    fact(PAGING "Drop_down.svg", 12, 11, "#666667", 255);
    fact(PAGING "Drop_down.svg", 12, 9.5, any, 0);
    fact(PAGING "Drop_down.svg", 12, 15, any, 0);
    fact(PAGING "Page_01home.svg", 7.5, 11.5, "#666667", 255);      // bar
    fact(PAGING "Page_01home.svg", 10.4, 11.5, "#666667", 255);     // apex
    fact(PAGING "Page_01home.svg", 13.5, 8.25, "#666667", 255);     // upper arm
    fact(PAGING "Page_01home.svg", 8.6, 11.5, any, 0);            // between bar and apex
    fact(PAGING "Page_01home.svg", 14, 11.5, any, 0);             // inside the chevron
    // One probe suffices for the disabled file, because the twin test already holds it to the
    // normal document with only the colour exchanged.
    fact(PAGING "Page_01home_dis.svg", 7.5, 11.5, "#CCCCCC", 255);
    fact(PAGING "Page_02prev.svg", 8.4, 11.5, "#666667", 255);
    fact(PAGING "Page_02prev.svg", 11.5, 14.75, "#666667", 255);
    fact(PAGING "Page_02prev.svg", 12, 11.5, any, 0);
    fact(PAGING "Page_02prev.svg", 7, 11.5, any, 0);
    // The next chevron mirrors the previous one at 24 - x, so 8.4 becomes 15.6 and 11.5 becomes
    // 12.5. The arm is read at 8.25 here and at 14.75 there, which are equally far from the centre
    // line at 11.5, so between them both arms are touched.
    fact(PAGING "Page_03next.svg", 15.6, 11.5, "#666667", 255);
    fact(PAGING "Page_03next.svg", 12.5, 8.25, "#666667", 255);
    fact(PAGING "Page_03next.svg", 12, 11.5, any, 0);
    // The end glyph repeats the home glyph at 24 - x: the bar at 7.5 moves to 16.5, the apex at
    // 10.4 to 13.6, and the gap at 8.6 to 15.4. These SVG pairs are not in the mirror test, so the
    // probes alone tie them together.
    fact(PAGING "Page_04end.svg", 16.5, 11.5, "#666667", 255);
    fact(PAGING "Page_04end.svg", 13.6, 11.5, "#666667", 255);
    fact(PAGING "Page_04end.svg", 15.4, 11.5, any, 0);
    fact(PAGING "Page_04end.svg", 10, 11.5, any, 0);

    // Scroll bar chevrons: white at 0.7, or 0.4 when disabled.
    fact(SCROLL "up.svg", 8.5, 6.3, "#FFFFFF", 178, 2);             // apex
    // An opacity of 0.7 is 178.5 on the scale of 255, so 178 and 179 both have to pass; 0.4 gives
    // exactly 102.
    fact(SCROLL "up.svg", 6.5, 8.5, "#FFFFFF", 178, 2);             // arm
    fact(SCROLL "up.svg", 8.5, 8.5, any, 0);                      // open side
    fact(SCROLL "up.svg", 8.5, 5.5, any, 0);
    fact(SCROLL "up.svg", 4.7, 9.5, any, 0);
    fact(SCROLL "up_dis.svg", 6.5, 8.5, "#FFFFFF", 102, 2);
    // Down is up turned over about y = 8, so 6.3 becomes 9.7. Left and right likewise mirror each
    // other about x = 8.5, where 6.3 becomes 10.7.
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
    fact("ProgressBar/Images/ProgressBar/ProgressBar.png", 0, 6, "#6F6F6F", 128, partly);
    fact("ProgressBar/Images/ProgressBar/ProgressBar.png", 7, 1, "#A6A6A6", 255);
    fact("ProgressBar/Images/ProgressBar/ProgressBar.png", 7, 3, "#DEDEDE", 255);
    fact("ProgressBar/Images/ProgressBar/ProgressBar.png", 2, 5, "#DEDEDE", 255);
    fact("ProgressBar/Images/ProgressBar/ProgressBar.png", 7, 6, "#DBDBDB", 255);
    fact("ProgressBar/Images/ProgressBar/ProgressBar.png", 7, 7, "#C4C4C4", 128);

    // Tool bar.
    fact(TOOLBAR "Backward.png", 0, 4, "#797979", 255);             // the tip
    // Forward.png has no facts of its own, since the mirror test requires it to be this picture
    // flipped.
    fact(TOOLBAR "Backward.png", 4, 0, "#797979", 255);             // the head's back edge
    fact(TOOLBAR "Backward.png", 4, 8, "#797979", 255);
    fact(TOOLBAR "Backward.png", 11, 4, "#797979", 255);            // the shaft, rows 3 to 5
    fact(TOOLBAR "Backward.png", 8, 2, any, 0);
    fact(TOOLBAR "Backward.png", 8, 3, "#797979", 255);
    fact(TOOLBAR "Backward.png", 8, 6, "#FFFFFF", 128);             // highlight under the shaft
    fact(TOOLBAR "Backward.png", 1, 6, "#FFFFFF", 128);             // and under the head
    fact(TOOLBAR "Backward.png", 0, 3, any, 0);                   // none along the upper edges
    fact(TOOLBAR "MoreTool.png", 7, 5, "#36373A", 255);
    // Columns 4 and 11 are the first ones outside the glyph and row 4 is the one above it, in line
    // with the box of columns 5 to 10 and rows 5 to 9 that the extent test expects.
    fact(TOOLBAR "MoreTool.png", 4, 5, any, 0);
    fact(TOOLBAR "MoreTool.png", 11, 5, any, 0);
    fact(TOOLBAR "MoreTool.png", 7, 4, any, 0);
    fact(TOOLBAR "MoreTool.png", 7, 9, "#FFFFFF", 46, 20);          // the glow beneath
    fact(TOOLBAR "MoreTool.png", 7, 10, any, 0);
    fact(TOOLBAR "PlayerToolbarBg.png", 0, 0, "#444444", 255);
    fact(TOOLBAR "PlayerToolbarBg.png", 1, 3, "#262626", 255);
    fact(TOOLBAR "PlayerToolbarBg.png", 2, 11, "#1A1A1A", 255);
    fact(TOOLBAR "PlayerToolbarBg.png", 0, 16, "#151515", 255);
    fact(TOOLBAR "PlayerToolbarBg.png", 2, 25, "#0F0F0F", 255);
    fact(TOOLBAR "ToolBtnHover.png", 13, 0, any, 0);              // the transparent ring
    fact(TOOLBAR "ToolBtnHover.png", 0, 13, any, 0);
    fact(TOOLBAR "ToolBtnHover.png", 27, 13, any, 0);
    fact(TOOLBAR "ToolBtnHover.png", 13, 25, any, 0);
    fact(TOOLBAR "ToolBtnHover.png", 1, 1, any, 128, partly);     // rounded corner
    fact(TOOLBAR "ToolBtnHover.png", 13, 1, "#535252", 255);
    fact(TOOLBAR "ToolBtnHover.png", 13, 23, "#312F2F", 255);
    fact(TOOLBAR "ToolBtnHover.png", 13, 24, "#363434", 255);

    // Tabs.
    fact(TAB "SideTab.png", 13, 50, "#CFCFCF", 255);
    fact(TAB "SideTab.png", 26, 0, "#7F7F7F", 255);
    fact(TAB "SideTab.png", 26, 103, "#7F7F7F", 255);
    // The lighter line starts at column 4 on row 101 and the darker one ends at column 22 on row
    // 102. The next two facts read the plain ground one pixel beyond each end.
    fact(TAB "SideTab.png", 4, 101, "#F5F5F5", 255);
    fact(TAB "SideTab.png", 22, 102, "#838383", 255);
    fact(TAB "SideTab.png", 3, 101, "#CFCFCF", 255);
    fact(TAB "SideTab.png", 23, 102, "#CFCFCF", 255);
    fact(TAB "SideTab.png", 13, 103, "#CFCFCF", 255);
    fact(TAB "SideTabSel.png", 13, 0, "#7A7A7A", 255);
    fact(TAB "SideTabSel.png", 0, 52, "#7A7A7A", 255);
    fact(TAB "SideTabSel.png", 13, 103, "#7A7A7A", 255);
    fact(TAB "SideTabSel.png", 26, 0, "#7A7A7A", 255);              // the top line runs off the right
    fact(TAB "SideTabSel.png", 26, 52, "#F0EFEF", 255);             // open on the right
    fact(TAB "SideTabSel.png", 1, 52, "#F9F9F9", 255);
    // Antialiasing may leave a trace in the corner pixel, so alphas up to 64 are accepted. A
    // square, solid corner would still fail.
    fact(TAB "SideTabSel.png", 0, 0, any, 0, 64);                 // outside the rounded corner
    fact(TAB "SideTabSel.png", 0, 103, any, 0, 64);
    fact(TAB "Tab.png", 50, 10, "#D8D8D8", 255);
    fact(TAB "Tab.png", 0, 28, "#BBBBBB", 255);
    fact(TAB "Tab.png", 107, 28, "#BCBABB", 255);
    // The dark probes all lie where x + y is a multiple of 3: (0, 0), (3, 0), (2, 1) and (1, 44),
    // whose sum is 45. The two lighter probes, (1, 0) and (0, 44), have sums of 1 and 44, which
    // leave a remainder.
    fact(TAB "TabBg.png", 0, 0, "#202020", 255);                    // stripes every third pixel,
    fact(TAB "TabBg.png", 3, 0, "#202020", 255);
    fact(TAB "TabBg.png", 2, 1, "#202020", 255);                    // one further left each row
    fact(TAB "TabBg.png", 1, 44, "#202020", 255);
    fact(TAB "TabBg.png", 1, 0, "#4B4B4B", 255);
    fact(TAB "TabBg.png", 0, 44, "#2E2E2E", 255);
    // The cross runs over columns and rows 3 to 8, with one diagonal where x equals y and the
    // other where x + y is 11, as at (3, 8). The soft neighbours may have any alpha from 110 to
    // 190, so they can be neither clear nor solid.
    fact(TAB "TabClose.png", 5, 5, "#484848", 255);                 // the diagonals, opaque,
    fact(TAB "TabClose.png", 3, 8, "#484848", 255);
    fact(TAB "TabClose.png", 4, 3, "#484848", 150, 40);             // their neighbours partly
    fact(TAB "TabClose.png", 5, 4, "#484848", 150, 40);
    fact(TAB "TabClose.png", 5, 3, any, 0, 8);
    fact(TAB "TabClose.png", 2, 2, any, 0);
    fact(TAB "TabClose.png", 9, 9, any, 0);
    fact(TAB "TabCloseHover.png", 3, 5, "#650000", 255, 0, 4);
    fact(TAB "TabCloseHover.png", 1, 6, "#650000", 255);
    // The cross: white #FFFFFF at its core, pinkish between #C19797 and
    // #D8BEBE beside it.
    fact(TAB "TabCloseHover.png", 5, 5, "#FFFFFF", 255);
    fact(TAB "TabCloseHover.png", 3, 3, "#FFFFFF", 255);
    fact(TAB "TabCloseHover.png", 8, 8, "#FFFFFF", 255);
    // A tolerance of 11 around #CCAAAA accepts red from 193 to 215 and green and blue from 159 to
    // 181. That stays within the stated ends, which are 193 to 216 for red and 151 to 190 for the
    // others.
    fact(TAB "TabCloseHover.png", 4, 3, "#CCAAAA", 255, 0, 11);
    fact(TAB "TabCloseHover.png", 5, 4, "#CCAAAA", 255, 0, 11);
    fact(TAB "TabCloseHover.png", 0, 0, any, 0);
    // The hovered tab leaves its two top rows clear and starts at row 2, while the selected tab
    // below starts at row 0. Within the same 29 px height the selected tab therefore stands two
    // pixels taller.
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
    fact(TAB "TabSel.png", 50, 0, "#BCBABA", 255);
    fact(TAB "TabSel.png", 0, 15, "#BCBABA", 255);
    fact(TAB "TabSel.png", 107, 15, "#BCBABA", 255);
    fact(TAB "TabSel.png", 50, 5, "#F0EFEF", 255);
    fact(TAB "TabSel.png", 50, 28, "#F0EFEF", 255);                 // no bottom line
    fact(TAB "TabSel.png", 0, 0, any, 0, 64);
    fact(TAB "TabSelected.png", 0, 0, "#8F3939", 255);
    fact(TAB "TabSelected.png", 8, 39, "#7C2525", 255);

    // Tool box headers.
    fact(TOOLBOX "ToolBox.png", 100, 0, "#B3B3B3", 255);
    fact(TOOLBOX "ToolBox.png", 100, 1, "#DFDFDF", 255);
    fact(TOOLBOX "ToolBox.png", 100, 13, "#BCBCBC", 255);
    fact(TOOLBOX "ToolBox.png", 100, 14, "#B4B4B4", 255);
    fact(TOOLBOX "ToolBox.png", 100, 15, "#B3B3B3", 255);
    fact(TOOLBOX "ToolBox.png", 100, 25, "#AAAAAA", 255);
    fact(TOOLBOX "ToolBox.png", 100, 26, "#9A9A9A", 255);
    fact(TOOLBOX "ToolBox.png", 0, 5, "#BABABA", 255);
    fact(TOOLBOX "ToolBox.png", 221, 5, "#BABABA", 255);
    fact(TOOLBOX "ToolBoxCollapse.png", 205, 12, "#575757", 255);   // apex of the up chevron
    fact(TOOLBOX "ToolBoxCollapse.png", 203, 15, "#575757", 255);
    fact(TOOLBOX "ToolBoxCollapse.png", 208, 15, "#575757", 255);
    // This is the colour that the plain header has on row 15, so the probe shows the ground coming
    // through under the apex and not a filled triangle.
    fact(TOOLBOX "ToolBoxCollapse.png", 205, 15, "#B3B3B3", 255);   // open below the apex
    fact(TOOLBOX "ToolBoxExpand.png", 100, 0, "#DCDCDC", 255);
    fact(TOOLBOX "ToolBoxExpand.png", 205, 15, "#5B5B5B", 255);     // apex of the down chevron
    fact(TOOLBOX "ToolBoxExpand.png", 203, 12, "#5B5B5B", 255);
    fact(TOOLBOX "ToolBoxExpand.png", 205, 12, "#BFBFBF", 255);
    fact(TOOLBOX "ToolBoxSub.png", 0, 0, "#D6D6D6", 255);
    fact(TOOLBOX "ToolBoxSub.png", 100, 1, "#F2F2F2", 255);
    fact(TOOLBOX "ToolBoxSub.png", 100, 24, "#F2F2F2", 255);
    fact(TOOLBOX "ToolBoxSub.png", 229, 25, "#FFFFFF", 255);
    fact(TOOLBOX "ToolBoxSub.png", 0, 26, "#C7C8CC", 255);

    // Dialogs.
    fact(DIALOG "Clear.svg", 12, 12, "#666667", 255);
    fact(DIALOG "Clear.svg", 7, 7, "#666667", 255);
    fact(DIALOG "Clear.svg", 17, 7, "#666667", 255);
    fact(DIALOG "Clear.svg", 12, 7, any, 0);
    fact(DIALOG "Clear.svg", 5.5, 5.5, any, 0);
    fact(DIALOG "DialogBg.png", 7, 0, "#9B9A9A", 128);              // rim, top
    fact(DIALOG "DialogBg.png", 7, 91, "#505050", 128);             // rim, bottom
    fact(DIALOG "DialogBg.png", 0, 0, any, 64);
    fact(DIALOG "DialogBg.png", 7, 1, "#60666E", 255);              // title band
    fact(DIALOG "DialogBg.png", 7, 8, "#343C45", 255);
    fact(DIALOG "DialogBg.png", 7, 16, "#292E33", 255);
    fact(DIALOG "DialogBg.png", 7, 17, "#1F1F1F", 255);             // dark band
    fact(DIALOG "DialogBg.png", 7, 32, "#1E1E1E", 255);
    fact(DIALOG "DialogBg.png", 7, 33, "#E2E2E2", 255);             // body
    fact(DIALOG "DialogBg.png", 7, 37, "#E2E2E2", 255);
    fact(DIALOG "DialogBg.png", 7, 38, "#CDCDCD", 255);
    fact(DIALOG "DialogBg.png", 7, 89, "#CDCDCD", 255);
    fact(DIALOG "DialogBg.png", 1, 33, "#111111", 255);             // the body's enclosing line
    fact(DIALOG "DialogBg.png", 13, 90, "#101010", 255);
    fact(DIALOG "DialogBg.png", 7, 90, "#101010", 255);
    // The shorter dialog repeats the rim and the first row of the title band of DialogBg.png, so
    // these facts use the same values. The bodies differ, with #D8D8D8 here.
    fact(DIALOG "DialogBg2.png", 7, 0, "#9B9A9A", 128);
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
    // The corner alpha is exact here, unlike the soft corners of the tool button, which may have
    // any partial value.
    fact(DIALOG "DialogBtnHover.png", 0, 1, any, 128);            // corners at half strength
    fact(DIALOG "DialogBtnHover.png", 23, 21, any, 128);
    fact(DIALOG "DialogClose.png", 11, 10, "#FFFFFF", 255);
    fact(DIALOG "DialogClose.png", 12, 10, "#FFFFFF", 255);
    fact(DIALOG "DialogClose.png", 9, 7, "#FFFFFF", 255);
    fact(DIALOG "DialogClose.png", 12, 6, any, 0);
    fact(DIALOG "HomePage.png", 7, 5, "#B3B3B3", 255);              // the bar, rows 5 to 17
    fact(DIALOG "HomePage.png", 7, 17, "#B3B3B3", 255);
    fact(DIALOG "HomePage.png", 7, 4, any, 0);
    fact(DIALOG "HomePage.png", 7, 18, any, 0);
    // The antialiased strokes get a target and a tolerance that together reach nearly or exactly
    // to 255: 225 to 255 at the apex, 214 to 254 on an arm and 165 to 255 at its end. The lower
    // bound is what makes the check, as it demands a strong stroke. The colour stays exact.
    fact(DIALOG "HomePage.png", 10, 11, "#B3B3B3", 240, 15);        // apex
    fact(DIALOG "HomePage.png", 13, 8, "#B3B3B3", 234, 20);         // an arm
    fact(DIALOG "HomePage.png", 16, 17, "#B3B3B3", 210, 45);        // an arm's end
    fact(DIALOG "HomePage.png", 8, 11, any, 0);
    fact(DIALOG "HomePage.png", 13, 11, any, 0);                  // inside the chevron
    fact(DIALOG "PreviousPage.png", 8, 11, "#B3B3B3", 240, 15);
    fact(DIALOG "PreviousPage.png", 14, 5, "#B3B3B3", 210, 45);
    fact(DIALOG "PreviousPage.png", 12, 11, any, 0);
    fact(DIALOG "PreviousPage.png", 7, 11, any, 0);
    fact(DIALOG "Info.png", 27, 25, "#FFFFFF", 255);                // the exclamation bar
    fact(DIALOG "Info.png", 27, 40, "#FFFFFF", 255);                // and dot
    fact(DIALOG "Info.png", 27, 36, any, 255);                    // between them
    fact(DIALOG "Info.png", 27, 45, "#F79D0C", 255);                // lower face
    fact(DIALOG "Info.png", 27, 48, "#CD7315", 255);                // edge
    fact(DIALOG "Info.png", 2, 20, any, 0);
    fact(DIALOG "Info.png", 27, 1, any, 0);
    fact(DIALOG "WarnClientUpdate.png", 8, 16, "#CCCCCC", 255);
    fact(DIALOG "WarnClientUpdate.png", 12, 10, "#CCCCCC", 255);
    // The bar and dot are holes in the triangle and not a second colour, so they are expected to
    // be clear. The solid probe at row 20 shows that the two holes are separate.
    fact(DIALOG "WarnClientUpdate.png", 15, 10, any, 0);          // the bar, cut out
    fact(DIALOG "WarnClientUpdate.png", 16, 16, any, 0);
    fact(DIALOG "WarnClientUpdate.png", 15, 20, "#CCCCCC", 255);    // between bar and dot
    fact(DIALOG "WarnClientUpdate.png", 15, 23, any, 0);          // the dot, cut out
    fact(DIALOG "WarnClientUpdate.png", 0, 0, any, 0);
    fact(DIALOG "picError.svg", 20, 20, "#FFFFFF", 255);
    fact(DIALOG "picError.svg", 20, 10, "#F5252C", 255);
    fact(DIALOG "picError.svg", 1, 1, any, 0);
    fact(DIALOG "picInfo.svg", 20, 11.5, "#FFFFFF", 255);
    // Read between the dot and the stem, where the blue face must show through; if the two white
    // parts merged, this probe would turn white.
    fact(DIALOG "picInfo.svg", 20, 14.6, "#2196F3", 255);
    fact(DIALOG "picInfo.svg", 20, 22, "#FFFFFF", 255);
    fact(DIALOG "picInfo.svg", 10, 20, "#2196F3", 255);
    fact(DIALOG "picNotice.svg", 20.5, 15, "#000000", 255);
    fact(DIALOG "picNotice.svg", 20.5, 24.5, "#FFCC00", 255);
    fact(DIALOG "picNotice.svg", 20.5, 27.5, "#000000", 255);
    fact(DIALOG "picNotice.svg", 10, 31, "#FFCC00", 255);
    fact(DIALOG "picNotice.svg", 3, 3, any, 0);
    fact(DIALOG "picQuestion.svg", 20, 11, "#FFFFFF", 255);         // top of the hook
    fact(DIALOG "picQuestion.svg", 20, 15.5, "#FFCC00", 255);       // inside it
    fact(DIALOG "picQuestion.svg", 20, 25.9, "#FFCC00", 255);
    fact(DIALOG "picQuestion.svg", 20, 28.8, "#FFFFFF", 255);       // the dot
    fact(DIALOG "picSuccess.svg", 23, 20.5, "#FFFFFF", 255);
    fact(DIALOG "picSuccess.svg", 13, 20.5, "#FFFFFF", 255);
    fact(DIALOG "picSuccess.svg", 20, 10, "#34D14E", 255);
    fact(DIALOG "picSuccess.svg", 1, 1, any, 0);
}

void tst_ViewImages::pixelFacts()
{
    // The facts use fractional positions that whole pixels cannot tell apart. At one pixel per
    // unit, the triangle probes at 4.2 and 4.8 would both fall in pixel 4.
    verifyPixelFact();
}

void tst_ViewImages::pixelFactsAtOwnSize_data()
{
    // SVGs as drawn at their own size, positions in pixels: small glyphs
    // whose edges must fall on the pixel grid to look sharp.
    PixelFactRows rows;
    // Positions are whole numbers because they name pixels. The alpha has no tolerance, so an edge
    // that misses the grid fails, while each colour channel may be off by 1.
    auto fact = [&rows](const char *path, int x, int y, const char *colour, int alpha) {
        rows.add(path, x, y, colour, alpha, 0, 1);
    };
    const char *any = "";
    // The handles' triangle: its flat side a solid column of three pixels
    // and one solid pixel before the point (mirrored on the collapse handle).
    for (int row : {28, 29, 30}) {
        // Column 3 of one handle answers to column 5 of the other, since x mirrors to 8 - x across
        // 9 pixels. Column 4 is the middle and maps to itself, which is why both handles have
        // their solid pixel before the point there.
        fact(FRAME "expand_nor.svg", 3, row, "#787878", 255);
        fact(FRAME "shrink_nor.svg", 5, row, "#787878", 255);
    }
    fact(FRAME "expand_nor.svg", 4, 29, "#787878", 255);
    fact(FRAME "shrink_nor.svg", 4, 29, "#787878", 255);
    fact(FRAME "expand_hov.svg", 3, 29, "#333333", 255);
    fact(FRAME "expand_hov.svg", 4, 29, "#333333", 255);
    fact(FRAME "shrink_hov.svg", 5, 29, "#333333", 255);
    fact(FRAME "shrink_hov.svg", 4, 29, "#333333", 255);
    // The funnel's mouth: one solid row, nothing on the row above.
    fact(TREE "NoFilter.svg", 5, 5, "#CCCCCC", 255);
    fact(TREE "NoFilter.svg", 12, 5, "#CCCCCC", 255);
    fact(TREE "NoFilter.svg", 18, 5, "#CCCCCC", 255);
    // The clear rows 4 and 6 on either side of the solid row 5 prove the alignment. A line one
    // unit thick that lay half a pixel off would spread over two rows at about half strength and
    // fail both the solid and the clear probes.
    fact(TREE "NoFilter.svg", 12, 4, any, 0);
    fact(TREE "NoFilter.svg", 12, 6, any, 0);
}

void tst_ViewImages::pixelFactsAtOwnSize()
{
    // Drawn at a scale of 1, one pixel to a canvas unit, so that the antialiasing is that of the
    // picture at its own size.
    verifyPixelFact(1);
}

void tst_ViewImages::shapeExtents_data()
{
    // The box of all pixels that are not fully transparent.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("extent");
    auto row = [](const char *path, const QRect &r) { QTest::newRow(path) << root + QLatin1String(path) << r; };
    // The box is given as left, top, width and height. Columns 7 to 20 make 14, and rows 9 to 19
    // make 11, which agrees with the three lines in the pixel facts.
    row(FRAME "Title_nor.png", QRect(7, 9, 14, 11));
    row(FRAME "Title_hov.png", QRect(7, 9, 14, 11));
    row(TREE "HeaderArrowDown.png", QRect(0, 2, 9, 5));
    row(TREE "HeaderArrowUp.png", QRect(0, 2, 9, 5));
    // One pixel taller than wide, because the faint shadow on row 15 is not fully transparent and
    // so counts towards the box.
    row(TREE "TreeFold.png", QRect(1, 1, 14, 15));
    row(TREE "TreeUnfold.png", QRect(1, 1, 14, 15));
    row(TOOLBAR "ToolBtnHover.png", QRect(1, 1, 26, 24));
    row(TOOLBAR "MoreTool.png", QRect(5, 5, 6, 5));
    row(TAB "TabClose.png", QRect(3, 3, 6, 6));
    row(TAB "TabHover.png", QRect(0, 2, 108, 27));
    row(DIALOG "DialogBtnHover.png", QRect(0, 1, 24, 21));
    row(DIALOG "DialogClose.png", QRect(8, 6, 8, 9));
    row(DIALOG "HomePage.png", QRect(7, 5, 10, 13));
    row(DIALOG "LastPage.png", QRect(7, 5, 10, 13));
    // The boxes agree with the mirror test. Previous covers columns 8 to 14 of 24, and 23 - x
    // turns these into 9 to 15 for next. Home and last share one box, as columns 7 to 16 mirror
    // onto themselves.
    row(DIALOG "NextPage.png", QRect(9, 5, 7, 13));
    row(DIALOG "PreviousPage.png", QRect(8, 5, 7, 13));
}

void tst_ViewImages::shapeExtents()
{
    QFETCH(QString, path);
    QFETCH(QRect, extent);
    // Compared exactly, so a shape moved by one pixel or a single faint pixel outside the box
    // fails. The box says nothing about gaps within it; those are left to the pixel facts.
    QCOMPARE(inkBounds(picture(path)), extent);
}

// Supplies main(), which creates the application object and runs the class. The moc output is
// included after it because a Q_OBJECT class defined in a .cpp file needs its generated code
// compiled in the same unit, where the class definition is visible.
QTEST_MAIN(tst_ViewImages)
#include "tst_viewimages.moc"

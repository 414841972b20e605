// Every file of the built plugin's image collection as stored: its size and
// format, what each directory holds, the files that are byte-for-byte
// copies of another, and the vector twins that are another document with
// stated values exchanged.
#include "collectionpaths.h"
#include "collectiontest.h"
#include "filechecks.h"
#include "pixelchecks.h"
#include "pngfacts.h"
#include "storedfiles.h"

#include <QDirIterator>
#include <QSvgRenderer>
#include <QtTest>

using namespace artworktest;

class tst_StoredFiles : public CollectionTest
{
    Q_OBJECT
private Q_SLOTS:
    void fileHasItsSizeAndFormat_data();
    void fileHasItsSizeAndFormat();
    void directoriesHoldExactlyTheirFiles_data();
    void directoriesHoldExactlyTheirFiles();
    void identicalFiles_data();
    void identicalFiles();
    void placeholdersOfTheSameNameDiffer();
    void vectorTwinsDifferOnlyInStatedValues_data();
    void vectorTwinsDifferOnlyInStatedValues();
};

void tst_StoredFiles::fileHasItsSizeAndFormat_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("form");
    for (const StoredFile &f : storedFiles())
        QTest::newRow(f.path.constData()) << root + QString::fromLatin1(f.path) << f.size << int(f.form);
}

void tst_StoredFiles::fileHasItsSizeAndFormat()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, form);
    VERIFY_HELPER(verifyStoredForm(path, size, Form(form)));
    // Nothing an editor or a time stamp would leave.
    const QByteArray bytes = readFile(path);
    if (form == Svg)
        QVERIFY(!bytes.contains("metadata") && !bytes.contains("sodipodi") && !bytes.contains("sketch"));
    else if (form != Gif)
        QVERIFY(!readPngFacts(bytes).chunks.contains(QStringLiteral("tIME")));
    // A transparent ground: a vector picture leaves some of its canvas
    // clear (but the picture placeholder, which fills its 120 x 90), and a
    // PNG stored with alpha but not all opaque has some pixel that is not.
    if (form == Svg && !path.endsWith(QLatin1String(PICTURE "NoPicture.svg")))
        QVERIFY2(countOf(picture(path), [](QRgb c) { return qAlpha(c) == 0; }) > 0,
                 "the picture covers its whole canvas");
    if (form == Rgba)
        QVERIFY2(countOf(picture(path), [](QRgb p) { return qAlpha(p) < 255; }) > 0,
                 "drawn on a transparent ground, yet every pixel is opaque");
}

void tst_StoredFiles::directoriesHoldExactlyTheirFiles_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QStringList>("entries");
    for (const QString &d : wholeDirectories())
        QTest::newRow(qPrintable(d)) << root + d << entriesBelow(d);
}

void tst_StoredFiles::directoriesHoldExactlyTheirFiles()
{
    QFETCH(QString, directory);
    QFETCH(QStringList, entries);
    QCOMPARE(listedEntries(directory), entries);
}

void tst_StoredFiles::identicalFiles_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    addPathPair("Button/Images/Button/ButtonHover.png", "Button/Images/Button/ConfigButtonHover.png");
    addPathPair("Calendar/Images/Calendar/CalendarNextMonth.png", "Calendar/Images/Calendar/CalendarNextYear.png");
    addPathPair("Calendar/Images/Calendar/CalendarPreMonth.png", "Calendar/Images/Calendar/CalendarPreYear.png");
    addPathPair("Calendar/Images/Calendar/WeekLeft.png", "Calendar/Images/Calendar/WeekMiddle.png");
    addPathPair("Calendar/Images/Calendar/WeekLeft.png", "Calendar/Images/Calendar/WeekRight.png");
    addPathPair("ComboBox/Images/ComboBox/HeaderArrowDown.png", "Calendar/Images/Calendar/HeaderArrowDown.png");
    addPathPair("ComboBox/Images/ComboBox/HeaderArrowDown.png", "Tree/Images/Tree/HeaderArrowDown.png");
    addPathPair("Calendar/Images/Calendar/HeaderArrowUp.png", "Tree/Images/Tree/HeaderArrowUp.png");
    addPathPair(TAB "SideTab.png", "Timeslider/Images/Tab/SideTab.png");
    addPathPair(TAB "SideTabSel.png", "Timeslider/Images/Tab/SideTabSel.png");
    addPathPair(PICTURE "Pic_64.svg", PICTURE "PicsPath_64.svg");
}

void tst_StoredFiles::identicalFiles()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    verifyIdentical(a, b);
}

void tst_StoredFiles::placeholdersOfTheSameNameDiffer()
{
    // The tree's NoPicture.svg is another picture than the picture family's.
    const QByteArray tree = readFile(root + QLatin1String(TREE "NoPicture.svg"));
    QVERIFY(!tree.isEmpty());
    QVERIFY(tree != readFile(root + QLatin1String(PICTURE "NoPicture.svg")));
}

void tst_StoredFiles::vectorTwinsDifferOnlyInStatedValues_data()
{
    // The twin is the normal document with the values `from` exchanged for
    // `to` and nothing else: a disabled glyph's #666667 fill for #CCCCCC, a
    // scroll arrow's fill-opacity 0.7 for 0.4 (several values one a line).
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("twin");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    auto row = [](const char *n, const char *t, const char *from, const char *to) {
        QTest::newRow(t) << root + QLatin1String(n) << root + QLatin1String(t) << QByteArray(from) << QByteArray(to);
    };
    // Disabled glyphs: the normal glyph filled #CCCCCC.
    row("ComboBox/Images/ComboBox/Calendar.svg", "ComboBox/Images/ComboBox/Calendar_dis.svg", "#666667", "#CCCCCC");
    row("ComboBox/Images/ComboBox/down_arrow.svg", "ComboBox/Images/ComboBox/down_arrow_dis.svg", "#666667", "#CCCCCC");
    row("ComboBox/Images/ComboBox/pathBtn_nor.svg", "ComboBox/Images/ComboBox/pathBtn_dis.svg", "#666667", "#CCCCCC");
    row("Calendar/Images/Calendar/AddYear.svg", "Calendar/Images/Calendar/AddYear_dis.svg", "#666667", "#CCCCCC");
    row("Calendar/Images/Calendar/DelYear.svg", "Calendar/Images/Calendar/DelYear_dis.svg", "#666667", "#CCCCCC");
    row("LineEdit/Images/LineEdit/Search.svg", "LineEdit/Images/LineEdit/Search_dis.svg", "#666667", "#CCCCCC");
    row(PAGING "Page_01home.svg", PAGING "Page_01home_dis.svg", "#666667", "#CCCCCC");
    row(PAGING "Page_02prev.svg", PAGING "Page_02prev_dis.svg", "#666667", "#CCCCCC");
    row(PAGING "Page_03next.svg", PAGING "Page_03next_dis.svg", "#666667", "#CCCCCC");
    row(PAGING "Page_04end.svg", PAGING "Page_04end_dis.svg", "#666667", "#CCCCCC");
    row(SCROLL "up.svg", SCROLL "up_dis.svg", "fill-opacity=\"0.7\"", "fill-opacity=\"0.4\"");
    row(SCROLL "down.svg", SCROLL "down_dis.svg", "fill-opacity=\"0.7\"", "fill-opacity=\"0.4\"");
    row(SCROLL "left.svg", SCROLL "left_dis.svg", "fill-opacity=\"0.7\"", "fill-opacity=\"0.4\"");
    row(SCROLL "right.svg", SCROLL "right_dis.svg", "fill-opacity=\"0.7\"", "fill-opacity=\"0.4\"");
    // The two sort glyphs exchange their dark and light triangles.
    row(TREE "HeaderArrowDown.svg", TREE "HeaderArrowUp.svg", "#666667\n#CCCCCC", "#CCCCCC\n#666667");
    // The volume glyphs, and the chart icons that are the alarm icon in
    // another colour.
    row(VO "OpenSound_nor.svg", VO "OpenSound_dis.svg", "#666667", "#CCCCCC");
    row(VO "CloseSound_nor.svg", VO "CloseSound_dis.svg", "#666667", "#CCCCCC");
    row(TS "IconAlarm.svg", TS "IconCommand.svg", "#f8477e", "#15b89b");
    row(TS "IconAlarm.svg", TS "IconContinuous.svg", "#f8477e", "#2196f3");
    row(TS "IconAlarm.svg", TS "IconManual.svg", "#f8477e", "#f7c705");
    row(TS "IconAlarm.svg", TS "IconTag.svg", "#f8477e", "#FFFFFF");
    // The layout editor writes its disabled colour in lower case.
    row(LAYOUT "Add.svg", LAYOUT "Add_dis.svg", "#666667", "#cccccc");
    row(LAYOUT "Edit.svg", LAYOUT "Edit _dis.svg", "#666667", "#cccccc");
}

void tst_StoredFiles::vectorTwinsDifferOnlyInStatedValues()
{
    QFETCH(QString, normal);
    QFETCH(QString, twin);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    verifyExchangedTwin(normal, twin, from, to);
}

QTEST_MAIN(tst_StoredFiles)
#include "tst_storedfiles.moc"

// Small skins, each broken in one way, go through the checker as source
// trees; every break must come out as a finding at its place. The unbroken
// skin must pass, or the table would prove nothing.

#include "fixturetree.h"

#include <enginecheck.h>
#include <sheetchecks.h>
#include <skinchecker.h>
#include <valuechecks.h>
#include <widgetmodel.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

using SkinCheck::CheckReport;
using SkinCheck::Finding;
using SkinCheck::Severity;

// Lets QVariant hold the type, which addColumn<Severity>() and QFETCH need. The macro has to stand
// at global scope and before the first use in a table.
Q_DECLARE_METATYPE(SkinCheck::Severity)

namespace {

// The joined-sheet tests rely on this name: they add Zeta.qss and expect the host to join it after
// this sheet.
const char sheetName[] = "Fixture.qss";

// Line numbers matter: the table below refers to them.
const char baseSheet[] = "OxelGUIToolkit--CPushButton {\n"                                  // 1
                         "  color: #333333;\n"                                              // 2
                         "  image: url(:/OxelGUIToolkit/Fixture/Images/Fixture/dot.png);\n" // 3
                         "}\n"                                                              // 4
                         "OxelGUIToolkit--CTabView {\n"                                     // 5
                         "  qproperty-m_colorTabText: #ffffff;\n"                           // 6
                         "}\n"                                                              // 7
                         "OxelGUIToolkit--TipDialog QPushButton#okBtn:hover {\n"            // 8
                         "  background-color: #F75056;\n"                                   // 9
                         "}";                                                               // 10

QString dotImage()
{
    return FixtureTree::imagePath(QStringLiteral("dot.png"));
}

// Puts one finding on each line for failure messages; an empty list gives an empty string.
QString describe(const QList<Finding> &findings)
{
    QStringList lines;
    for (const Finding &finding : findings)
        lines.append(finding.toString());
    return lines.join(QLatin1Char('\n'));
}

// One skin tree on disk: a sheet, the image it names and a second image no sheet names. The
// directory lives as long as the object, so a path taken from it must not outlive the fixture.
// Tests may write more files below path() before they call check().
class Fixture
{
public:
    // Without an image argument dot.png becomes a plain red 8 by 8 PNG, so most tests need to pass
    // only a sheet.
    explicit Fixture(const QByteArray &sheet, const QByteArray &image = QByteArray())
    {
        QMap<QString, QByteArray> files;
        files.insert(FixtureTree::sheetPath(QLatin1String(sheetName)), sheet);
        // Tests for null, not for empty: a default-constructed array selects the standard image,
        // while an empty array that is not null would be written as a file of no bytes.
        files.insert(dotImage(), image.isNull() ? FixtureTree::png(Qt::red) : image);
        // No sheet refers to this file. It has to turn up among the report's host images, and the
        // host-image tests rename it or give it a @2x sibling.
        files.insert(FixtureTree::imagePath(QStringLiteral("drawnByHost.png")), FixtureTree::png(Qt::blue));
        // A constructor cannot return a failure, so the result is kept for isValid(). Nothing is
        // written if the temporary directory could not be created.
        m_written = m_dir.isValid() && FixtureTree::write(m_dir.path(), files);
    }

    // To be verified before check(); otherwise a disk problem would look like a fault of the
    // checker.
    bool isValid() const { return m_written; }
    QString path() const { return m_dir.path(); }

    // Runs the whole checker over the tree as it is now. With an empty allowList the checker is
    // left to look for a list in the tree itself, which outsideReferencesNeedTheAllowList() relies
    // on.
    CheckReport check(const QString &allowList = QString()) const
    {
        SkinCheck::CheckOptions options;
        options.sourceDir = m_dir.path();
        options.allowList = allowList;
        return SkinCheck::runChecks(options);
    }

private:
    // Deletes the directory with everything in it when the fixture is destroyed, including files a
    // test added later.
    QTemporaryDir m_dir;
    bool m_written = false;
};

} // namespace

// Qt Test runs each slot ending in _data before the slot of the same name and then calls that slot
// once per row, so the two names must change together. The class has no members: tests pass
// nothing to one another and can run alone or in any order.
class tst_BrokenSkins : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unbrokenSkinPasses();
    void breakIsReported_data();
    void breakIsReported();
    void valueQtTakesPasses_data();
    void valueQtTakesPasses();
    void unpairedBraceIsOneError_data();
    void unpairedBraceIsOneError();
    void joinedSheetsOfThisPlatform_data();
    void joinedSheetsOfThisPlatform();
    void hostImageList_data();
    void hostImageList();
    void neutralSkinListsItsHostImages();
    void outsideReferencesNeedTheAllowList();
    void unusableInputIsAnError();
    void sheetTooLargeForTheEngine();
};

// The control for the tables below: with any finding in the unbroken skin, a row could match
// something its own change did not cause.
void tst_BrokenSkins::unbrokenSkinPasses()
{
    Fixture fixture(baseSheet);
    QVERIFY(fixture.isValid());
    const CheckReport report = fixture.check();
    // Demands no findings at all, so a warning fails this as well as an error.
    QVERIFY2(report.findings.isEmpty(), qPrintable(describe(report.findings)));
    // The push button, the tab view and the hover rule of the dialog's button.
    QCOMPARE(report.ruleCount, 3);
    QCOMPARE(report.namedImages, QStringList(FixtureTree::imageName(QStringLiteral("dot.png"))));
    // The unnamed image is only listed in the report. With no host-image list in the tree it
    // causes no finding, as the check above has shown.
    QCOMPARE(report.hostImages, QStringList(FixtureTree::imageName(QStringLiteral("drawnByHost.png"))));
}

// A row replaces one piece of the base sheet, or the bytes of dot.png, and describes the finding
// that must result. Values have to follow the order and types of the columns. Replacements that
// keep the number of lines leave the later lines of the sheet where baseSheet numbers them.
void tst_BrokenSkins::breakIsReported_data()
{
    // Text to look for in the base sheet; when empty, the sheet stays as it is and the break lies
    // in the image.
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QByteArray>("image"); // replaces dot.png unless null
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("file");
    // 0 is expected where a finding concerns a whole sheet or an image and not one line of it.
    QTest::addColumn<int>("line");
    // More than a field to compare: for a warning row breakIsReported() also demands that the
    // report has no error.
    QTest::addColumn<Severity>("severity");
    // Part of the message is enough, so the wording around it may change without breaking the row.
    QTest::addColumn<QString>("fragment");

    const QString sheet = QLatin1String(sheetName);
    // A null array, which makes Fixture write its own dot.png.
    const QByteArray none;
    const QByteArray validPng = FixtureTree::png(Qt::red);

    QTest::newRow("misspelt class")
        << QByteArray("OxelGUIToolkit--CPushButton {") << QByteArray("OxelGUIToolkit--CPushButon {") << none
        << "selector" << sheet << 1 << Severity::Error
        << "no class OxelGUIToolkit--CPushButon in the toolkit or in Qt (did you mean 'OxelGUIToolkit--CPushButton'?)";
    // Qt style sheets write the :: of a C++ namespace as --, because :: introduces a sub-control.
    // The text still parses, so the selector check has to catch it.
    QTest::newRow("namespace written with colons")
        << QByteArray("OxelGUIToolkit--CPushButton {") << QByteArray("OxelGUIToolkit::CPushButton {") << none
        << "selector" << sheet << 1 << Severity::Error << "write OxelGUIToolkit--CPushButton";
    QTest::newRow("missing image") << QByteArray("dot.png);") << QByteArray("missing.png);") << none << "reference"
                                   << sheet << 3 << Severity::Error << "names no file of the skin";
    // The tree holds that file, but no resource path can climb out of its
    // root: the library would never resolve it.
    QTest::newRow("image path leaving its root")
        << QByteArray("url(:/OxelGUIToolkit/") << QByteArray("url(:/OxelGUIToolkit/../../images/OxelGUIToolkit/")
        << none << "reference" << sheet << 3 << Severity::Error << "climbs above the resource root with '..'";
    // Only the k of the first folder differs. A case-insensitive file system would open the file,
    // but resource paths are compared exactly, so the finding offers the right spelling.
    QTest::newRow("image root in the other case")
        << QByteArray("url(:/OxelGUIToolkit/") << QByteArray("url(:/OxelGUIToolKit/") << none << "reference" << sheet
        << 3 << Severity::Error << "case-sensitive: there is :/OxelGUIToolkit/Fixture/Images/Fixture/dot.png";
    // The image exists, so the reference itself is in order and only the type of the value can be
    // at fault.
    QTest::newRow("qproperty of the wrong type")
        << QByteArray("m_colorTabText: #ffffff;")
        << QByteArray("m_colorTabText: url(:/OxelGUIToolkit/Fixture/Images/Fixture/dot.png);") << none << "qproperty"
        << sheet << 6 << Severity::Error << "m_colorTabText: a QColor property cannot take an image";
    QTest::newRow("qproperty the class lacks")
        << QByteArray("m_colorTabText") << QByteArray("m_colourTabText") << none << "qproperty" << sheet << 6
        << Severity::Error << "declares no property m_colourTabText (did you mean 'm_colorTabText'?)";
    QTest::newRow("qproperty in a rule with a state")
        << QByteArray("OxelGUIToolkit--CTabView {") << QByteArray("OxelGUIToolkit--CTabView:disabled {") << none
        << "qproperty" << sheet << 6 << Severity::Warning << "qproperty-m_colorTabText has no effect";
    QTest::newRow("qproperty in a rule with a sub-control")
        << QByteArray("OxelGUIToolkit--CTabView {") << QByteArray("OxelGUIToolkit--CTabView::tab {") << none
        << "qproperty" << sheet << 6 << Severity::Warning << "qproperty-m_colorTabText has no effect";
    QTest::newRow("parse error") << QByteArray("color: #333333;") << QByteArray("color: rgba(51, 51, 51;") << none
                                 << "engine" << sheet << 1 << Severity::Error << "cannot parse this rule";
    // A single blank after the semicolon is already an error, reported by the form check and not
    // by the engine.
    QTest::newRow("trailing blank") << QByteArray("color: #333333;") << QByteArray("color: #333333; ") << none << "form"
                                    << sheet << 2 << Severity::Error << "trailing blank";
    QTest::newRow("sheet swallows what follows")
        << QByteArray("#F75056;\n}") << QByteArray("#F75056;\n}\nQLabel") << none << "engine" << sheet << 0
        << Severity::Error << "silently loses what follows";
    QTest::newRow("unknown pseudo-state") << QByteArray("#okBtn:hover") << QByteArray("#okBtn:hovr") << none
                                          << "selector" << sheet << 8 << Severity::Error << "no pseudo-state :hovr";
    // The same misspelling as in the row above, but behind a sub-control, so that part of a
    // selector is shown to be checked too.
    QTest::newRow("unknown pseudo-state after a sub-control")
        << QByteArray("#okBtn:hover") << QByteArray("#okBtn::indicator:hovr") << none << "selector" << sheet << 8
        << Severity::Error << "no pseudo-state :hovr";
    QTest::newRow("unknown sub-control") << QByteArray("#okBtn:hover") << QByteArray("#okBtn::indicatr") << none
                                         << "selector" << sheet << 8 << Severity::Error
                                         << "no sub-control ::indicatr (did you mean 'indicator'?)";
    // Two letters are swapped. The parsed selector is valid for Qt and would simply match nothing,
    // so only knowledge of the object names can reveal it.
    QTest::newRow("object name no stand-in creates")
        << QByteArray("#okBtn") << QByteArray("#okBnt") << none << "selector" << sheet << 8 << Severity::Error
        << "no stand-in creates an object named okBnt (did you mean 'okBtn'?)";
    // okBtn is accepted inside TipDialog in the base sheet; here just the surrounding class
    // changes, so the nesting alone must be what is reported.
    QTest::newRow("object name outside its context")
        << QByteArray("OxelGUIToolkit--TipDialog QPushButton") << QByteArray("OxelGUIToolkit--CSideMenu QPushButton")
        << none << "selector" << sheet << 8 << Severity::Error
        << "no stand-in creates QPushButton#okBtn inside OxelGUIToolkit--CSideMenu";
    // The fragment is the end of the message, starting at its comma; what the message says before
    // that is left open.
    QTest::newRow("object name of another class")
        << QByteArray("QPushButton#okBtn") << QByteArray("QLabel#okBtn") << none << "selector" << sheet << 8
        << Severity::Error << ", not QLabel";
    QTest::newRow("condition on a property no class sets")
        << QByteArray("OxelGUIToolkit--CTabView {") << QByteArray("OxelGUIToolkit--CTabView[Status=\"1\"] {") << none
        << "selector" << sheet << 5 << Severity::Error << "no class sets the property Status";
    // Qt drops a declaration whose property it does not know, so the colour would be lost without
    // a word. That is why this counts as an error.
    QTest::newRow("unknown property") << QByteArray("  color: #333333;") << QByteArray("  colour: #333333;") << none
                                      << "property" << sheet << 2 << Severity::Error
                                      << "knows no property colour and ignores the declaration (did you mean 'color'?)";
    // Values, as Qt's engine reads them. Line 2 is "  color: #333333;" of
    // a plain rule, line 9 a background in a rule with a state.
    const auto value = [&](const char *row, const char *from, const char *to, int line, Severity severity,
                           const char *fragment) {
        // Fixes the columns these rows have in common: the standard image, the value check and the
        // fixture's sheet. Rows then differ only in the replaced text, the line, the severity and
        // the fragment.
        QTest::newRow(row) << QByteArray(from) << QByteArray(to) << none << "value" << sheet << line << severity
                           << QString::fromUtf8(fragment);
    };
    const char colour[] = "  color: #333333;";
    // The declaration inside the :hover rule. The gradient rows use it, so values are also checked
    // in a rule with a state.
    const char ground[] = "  background-color: #F75056;";
    // An unknown word makes the engine paint black, which is visibly wrong and hence an error. In
    // the next row it merely ignores the declaration, hence a warning.
    value("colour name unknown", colour, "  color: redd;", 2, Severity::Error,
          "no colour named redd (did you mean 'red'?); the engine paints black");
    value("colour written as a word of the engine", colour, "  color: none;", 2, Severity::Warning,
          "none is not a colour; the engine ignores the declaration (for no colour write transparent)");
    value("palette role without palette()", colour, "  color: highlight;", 2, Severity::Warning,
          "write palette(highlight)");
    value("colour in quotes", colour, "  color: \"red\";", 2, Severity::Error, "without quotes");
    value("hex colour of five digits", colour, "  color: #33333;", 2, Severity::Error, "#33333 is not a colour");
    // Qt reads eight digits as #AARRGGBB, where CSS puts alpha last: here alpha is hex 80, or 128
    // of 255, and the colour is #333333. The value is legal, so it only earns a warning.
    value("hex colour of eight digits", colour, "  color: #80333333;", 2, Severity::Warning, "alpha first");
    // 300 is out of range as well, but the finding asked for is the one about the number of
    // components.
    value("rgb with two components", colour, "  color: rgb(300, 0);", 2, Severity::Error,
          "rgb() takes 3 components, not 2; the engine ignores the declaration");
    // The end of the fragment quotes the text Qt itself prints, so this row also depends on Qt's
    // wording.
    value(
        "rgb out of range, with Qt's message", colour, "  color: rgb(300, 0, 0);", 2, Severity::Error,
        "out of range (red, green and blue 0 to 255 or 0% to 100%, alpha 0 to 1 or 0 to 255); the engine paints black "
        "(Qt says: QColor::fromRgb: RGB parameters out of range)");
    value("rgb percentage over 100", colour, "  color: rgb(120%, 0, 0);", 2, Severity::Error, "out of range");
    value("rgba alpha over 255", colour, "  color: rgba(0, 0, 0, 300);", 2, Severity::Error, "out of range");
    // Up to 1 an alpha is a fraction, above it a step on the scale to 255. So 1.7 is not clipped
    // to opaque but rounded to 2 of 255, which is almost transparent.
    value("rgba fractional alpha above 1", colour, "  color: rgba(0, 0, 0, 1.7);", 2, Severity::Warning,
          "alpha 1.7 is above 1, so Qt reads it on the 0 to 255 scale as 2 of 255");
    value("rgb given an alpha", colour, "  color: rgb(0, 0, 0, 0.5);", 2, Severity::Error, "write rgba()");
    value("rgba without its alpha", colour, "  color: rgba(0, 0, 0);", 2, Severity::Error, "without its alpha");
    // The last component is the letter O, not a zero.
    value("rgb component not a number", colour, "  color: rgb(0, 0, O);", 2, Severity::Error,
          "component O is not a number");
    // One above the highest hue; the table of accepted values has 359, so the two rows hold the
    // limit from both sides.
    value("hsv hue out of range", colour, "  color: hsv(360, 255, 255);", 2, Severity::Error, "hue 0 to 359");
    // Saturation 256 is one above the limit; hue, lightness and alpha are all in range.
    value("hsl saturation out of range", colour, "  color: hsla(10, 256, 0, 1);", 2, Severity::Error, "out of range");
    value("colour function unknown", colour, "  color: rgbb(0, 0, 0);", 2, Severity::Error,
          "no colour function rgbb (did you mean 'rgb'?)");
    // Capitals are refused for functions only: colour names and property names written in capitals
    // pass in valueQtTakesPasses().
    value("colour function in capitals", colour, "  color: RGB(0, 0, 0);", 2, Severity::Error, "only in lower case");
    value("palette role unknown", colour, "  color: palette(hilight);", 2, Severity::Error,
          "no palette role hilight (did you mean 'highlight'?)");
    // Qt keeps stops from 0 to 1 and drops this one, so the gradient would be left with its red
    // stop alone.
    value("gradient stop outside 0 to 1", ground,
          "  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 red, stop:1.5 blue);", 9, Severity::Error,
          "stop 1.5: a stop's position is 0 to 1; Qt drops this stop");
    // The message names the stop by its position, so "stop 1" is the one at 1 and not the first in
    // the list.
    value("gradient stop colour unknown", ground,
          "  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 red, stop:1 blu);", 9, Severity::Error,
          "stop 1: no colour named blu (did you mean 'blue'?)");
    // A second stop at 0.5 replaces the first, so red at 0.5 is lost. What remains is red at 0 and
    // blue from 0.5 on, which gives a fade over the first half where the sheet suggests an edge in
    // the middle.
    value("gradient stops at one position", ground,
          "  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 red, stop:0.5 red, stop:0.5 blue, stop:1 "
          "blue);",
          9, Severity::Warning,
          "replaces its colour (red); the engine fades into blue instead of drawing a sharp edge");
    // y1 and y2 are equally close to y3; the row expects the first of them as the suggestion.
    value("gradient attribute unknown", ground,
          "  background-color: qlineargradient(x1:0, y1:0, x2:0, y3:1, stop:0 red, stop:1 blue);", 9, Severity::Warning,
          "qlineargradient has no attribute y3 (did you mean 'y1'?)");
    value("gradient without stops", ground, "  background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1);", 9,
          Severity::Error, "has no stop");
    value("gradient unknown", ground, "  background-color: qlineargradiant(x1:0, y1:0, x2:0, y2:1, stop:0 red);", 9,
          Severity::Error, "no gradient qlineargradiant (did you mean 'qlineargradient'?)");
    // The unknown unit costs the number too: the engine reads 0 and not 2, so the padding
    // disappears.
    value("length unit misspelt", colour, "  padding: 2xp;", 2, Severity::Error,
          "2xp: unknown unit xp (did you mean 'px'?); the engine reads 0");
    value("length in pt", colour, "  min-width: 20pt;", 2, Severity::Error, "pt only in font sizes; here it reads 0");
    value("length not a number", colour, "  width: wide;", 2, Severity::Error, "wide is not a length");
    // The percent sign is dropped and the number kept, so 50% turns into 50 pixels whatever the
    // size of the parent.
    value("length in percent", colour, "  min-width: 50%;", 2, Severity::Warning,
          "no percentages in lengths and reads 50px");
    // 2.375 goes to the nearest whole pixel, 2. The result is close to what was written, so this
    // is a warning.
    value("length with a fraction", colour, "  padding: 2.375px;", 2, Severity::Warning,
          "rounds lengths to whole pixels and draws 2px");
    value("too many lengths", colour, "  margin: 1px 2px 3px 4px 5px;", 2, Severity::Error,
          "margin takes 1 to 4 values, not 5");
    value("two colours for one", colour, "  color: #333333 #444444;", 2, Severity::Error, "color takes 1 value, not 2");
    value(
        "border style misspelt", colour, "  border: 1px sollid #CCCCCC;", 2, Severity::Error,
        "sollid is no border style (none, solid, dashed, dotted, double, dot-dash, dot-dot-dash, groove, ridge, inset, "
        "outset, native) (did you mean 'solid'?); the engine draws no border");
    // Width and colour are fine, yet without a style nothing is drawn. The reverse, a style
    // without a colour, is accepted in the other table.
    value("border without a style", colour, "  border: 1px #CCCCCC;", 2, Severity::Warning,
          "names no border style: the engine draws no border");
    // The same three parts in the order width, style, colour would pass.
    value("border written out of order", colour, "  border: solid 1px #CCCCCC;", 2, Severity::Error,
          "width, style, colour in this order");
    // The first word is valid, so the row shows that the later entries of a list are checked too.
    value("border style list misspelt", colour, "  border-style: solid dashd;", 2, Severity::Error,
          "(did you mean 'dashed'?)");
    value("alignment misspelt", colour, "  subcontrol-position: rigth;", 2, Severity::Error, "rigth is no alignment");
    value("repeat misspelt", colour, "  background-repeat: no-repat;", 2, Severity::Error,
          "(did you mean 'no-repeat'?)");
    value("origin misspelt", colour, "  subcontrol-origin: margn;", 2, Severity::Error, "margn is no origin");
    value("attachment misspelt", colour, "  background-attachment: scrol;", 2, Severity::Error,
          "(did you mean 'scroll'?)");
    // position is a property of its own, so the name is not reported as unknown; the value
    // suggests that subcontrol-position was meant.
    value("position given an alignment", colour, "  position: right;", 2, Severity::Warning,
          "did you mean 'subcontrol-position: right'?");
    value("font weight unknown", colour, "  font-weight: bolder;", 2, Severity::Error, "bolder is no font weight");
    // Qt accepts the number but puts it on its own scale, where 700 becomes 88, so the row expects
    // a warning and not an error.
    value("font weight as a number", colour, "  font-weight: 700;", 2, Severity::Warning, "takes weight 88");
    value("font size without unit", colour, "  font-size: 12;", 2, Severity::Error, "needs its unit");
    // Only pixel sizes must be whole: 9.5pt passes in valueQtTakesPasses().
    value("font size with a fraction of a pixel", colour, "  font-size: 12.5px;", 2, Severity::Error, "whole pixels");
    // Shows that the size is also checked inside the shorthand, where it has to be told apart from
    // the family name.
    value("font size in the font shorthand", colour, "  font: 12xp \"Microsoft YaHei\";", 2, Severity::Error,
          "unknown unit xp for a font size");
    value("font style misspelt", colour, "  font-style: italc;", 2, Severity::Error, "(did you mean 'italic'?)");
    value("text decoration misspelt", colour, "  text-decoration: underlined;", 2, Severity::Error,
          "(did you mean 'underline'?)");
    // The same value passes in the other table, where the selector is QToolTip. In this push
    // button rule the declaration merely does nothing.
    value("opacity beside tool tips", colour, "  opacity: 245;", 2, Severity::Warning, "opacity 245 has no effect");
    value("opacity of a tool tip as a fraction", "OxelGUIToolkit--CPushButton {\n  color: #333333;",
          "QToolTip {\n  opacity: 0.9;", 2, Severity::Error, "whole number from 0 (transparent) to 255 (opaque)");
    value("image without url()", "  image: url(:/OxelGUIToolkit/Fixture/Images/Fixture/dot.png);",
          "  image: :/OxelGUIToolkit/Fixture/Images/Fixture/dot.png;", 3, Severity::Error, "takes url(...) or none");
    value("border image given a colour", colour, "  border-image: red;", 2, Severity::Error,
          "border-image takes url(...) or none, not red");
    QTest::newRow("undecodable image") << QByteArray() << QByteArray() << validPng.left(validPng.size() - 20) << "image"
                                       << FixtureTree::imageName(QStringLiteral("dot.png")) << 0 << Severity::Error
                                       << "cannot be decoded";
    // The content is well-formed SVG, so what is wrong is only that it disagrees with the ending
    // of the file name.
    QTest::newRow("image in another format than its name says")
        << QByteArray() << QByteArray()
        << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8px\" height=\"8px\" viewBox=\"0 0 8 8\"/>")
        << "image" << FixtureTree::imageName(QStringLiteral("dot.png")) << 0 << Severity::Error
        << "is a svg file named .png";
}

// Applies one row to the base sheet and looks for the finding it describes. Further findings are
// allowed, because one break may disturb several checks.
void tst_BrokenSkins::breakIsReported()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QByteArray, image);
    QFETCH(QString, check);
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(Severity, severity);
    QFETCH(QString, fragment);

    QByteArray sheet(baseSheet);
    if (!from.isEmpty()) {
        // Without this guard a row whose text no longer occurs would replace nothing and test the
        // unbroken skin.
        QVERIFY2(sheet.contains(from), "the case no longer fits the fixture");
        // Replaces every occurrence, so a row's text must be specific enough to hit only the place
        // it means.
        sheet.replace(from, to);
    }
    Fixture fixture(sheet, image);
    QVERIFY(fixture.isValid());
    const CheckReport report = fixture.check();

    bool found = false;
    for (const Finding &finding : report.findings) {
        // One finding has to match in all five respects; a right line in one and a right message
        // in another do not add up to a match.
        found = found
            || (finding.check == check && finding.file == file && finding.line == line && finding.severity == severity
                && finding.message.contains(fragment));
    }
    // The last three texts go in through a single arg() call, so a percent sign followed by a
    // digit in a message is not taken for another placeholder.
    QVERIFY2(found,
             qPrintable(QStringLiteral("expected %1:%2 [%3] \"%4\"; found:\n%5")
                            .arg(file)
                            .arg(line)
                            .arg(check, fragment, describe(report.findings))));
    // An error row may bring more errors with it. A warning row must bring none, or a harmless
    // remark would make the skin fail.
    if (severity == Severity::Error)
        QVERIFY(report.errorCount() > 0);
    else
        QCOMPARE(report.errorCount(), 0);
}

// The counterpart to the value rows above: legal spellings near the limits, which must give
// neither an error nor a warning. Together the two tables keep the value check from becoming too
// lax or too strict.
void tst_BrokenSkins::valueQtTakesPasses_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("value");

    QTest::newRow("named colour in capitals") << "color"
                                              << "DarkRed";
    QTest::newRow("transparent") << "background"
                                 << "transparent";
    QTest::newRow("#rgb") << "color"
                          << "#abc";
    QTest::newRow("rgb percentages") << "color"
                                     << "rgb(50%, 0%, 100%)";
    QTest::newRow("rgba fraction") << "color"
                                   << "rgba(0, 0, 0, 0.04)";
    QTest::newRow("rgba 0 to 255") << "color"
                                   << "rgba(160, 160, 160, 255)";
    // The limit between the two scales: 1 is still a fraction and means opaque, not 1 of 255.
    QTest::newRow("rgba alpha 1 is opaque") << "color"
                                            << "rgba(0, 0, 0, 1)";
    QTest::newRow("hsva") << "color"
                          << "hsva(359, 255, 255, 0.5)";
    QTest::newRow("hsl") << "color"
                         << "hsl(120, 100, 50)";
    QTest::newRow("palette role") << "selection-color"
                                  << "palette(highlighted-text)";
    QTest::newRow("gradient")
        << "background-color"
        << "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #EDEEEF, stop:0.35 #cccccc, stop:1 transparent)";
    QTest::newRow("radial gradient")
        << "background"
        << "qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 white, stop:1 black)";
    QTest::newRow("border shorthand") << "border-bottom"
                                      << "2px solid rgba(0, 0, 0, 0.16)";
    // A border may leave out its colour, since the text colour is used; it is a missing style that
    // brings the warning.
    QTest::newRow("border in the text colour") << "border"
                                               << "1px solid";
    QTest::newRow("border none") << "border"
                                 << "none";
    // The style comes before the width here, which is refused for "solid 1px #CCCCCC". After none
    // there is no border whose parts could be out of order.
    QTest::newRow("border none with a width") << "border"
                                              << "none 0";
    // A single colour passes although it names no style, unlike a width with a colour.
    QTest::newRow("border colour only") << "border"
                                        << "transparent";
    // Zero needs no unit in a length.
    QTest::newRow("unitless zero") << "height"
                                   << "0";
    QTest::newRow("negative margins") << "margin"
                                      << "-10px -14px";
    QTest::newRow("em") << "min-width"
                        << "2em";
    QTest::newRow("property in capitals") << "Margin"
                                          << "0px";
    QTest::newRow("two alignments") << "subcontrol-position"
                                    << "top right";
    QTest::newRow("font shorthand") << "font"
                                    << "bold 12px \"Microsoft YaHei\"";
    QTest::newRow("font size in points") << "font-size"
                                         << "9.5pt";
    // No such image exists. That does not matter, because checkValue() is given only the
    // declaration and no skin tree to look in.
    QTest::newRow("background shorthand") << "background"
                                          << "#FFFFFF url(:/a.png) no-repeat right center";
    QTest::newRow("border image with slices") << "border-image"
                                              << "url(:/a.png) 4 4 4 4 stretch repeat";
    QTest::newRow("image none") << "image"
                                << "none";
    // The quotes keep the blank inside the path from splitting the value.
    QTest::newRow("quoted url") << "image"
                                << "url(\"a b.png\")";
    QTest::newRow("tool tip opacity") << "opacity"
                                      << "245";
}

// Calls the value check directly, without a tree on disk and without the other checks, so a
// finding here can only come from the value.
void tst_BrokenSkins::valueQtTakesPasses()
{
    QFETCH(QString, property);
    QFETCH(QString, value);
    SkinCheck::ValueDeclaration declaration;
    declaration.property = property;
    declaration.value = value;
    declaration.file = QLatin1String(sheetName);
    declaration.line = 1;
    // Needed for the opacity row, as opacity is accepted for tool tips only; one selector serves
    // all the rows.
    declaration.selectors = QStringList(QStringLiteral("QToolTip"));
    const QList<Finding> findings = SkinCheck::checkValue(declaration);
    QVERIFY2(findings.isEmpty(), qPrintable(describe(findings)));
}

// A missing brace is reported where its rule opens, an extra one where it stands.
void tst_BrokenSkins::unpairedBraceIsOneError_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("fragment");

    QTest::newRow("closing brace missing") << QByteArray("dot.png);\n}\n") << QByteArray("dot.png);\n") << 1
                                           << "its '}' is missing before line 4, where the next rule begins";
    QTest::newRow("closing brace missing at the end")
        << QByteArray("#F75056;\n}") << QByteArray("#F75056;") << 8 << "the file ends before its '}'";
    QTest::newRow("brace that closes nothing")
        << QByteArray("#ffffff;\n}\n") << QByteArray("#ffffff;\n}\n}\n") << 8 << "this '}' closes no rule";
}

// A missing or extra brace makes the form, selector, property and engine
// checks stumble at once; only the cause is reported, saying what is lost.
void tst_BrokenSkins::unpairedBraceIsOneError()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(int, line);
    QFETCH(QString, fragment);

    QByteArray sheet(baseSheet);
    QVERIFY2(sheet.contains(from), "the case no longer fits the fixture");
    sheet.replace(from, to);
    Fixture fixture(sheet);
    QVERIFY(fixture.isValid());
    // A second sheet the host joins after it loses its rules as well.
    QMap<QString, QByteArray> later;
    // Sound in itself: it is there so that the message has a later sheet to name, and it must add
    // no error of its own.
    later.insert(FixtureTree::sheetPath(QStringLiteral("Zeta.qss")), "QLabel {\n  color: #333333;\n}");
    QVERIFY(FixtureTree::write(fixture.path(), later));

    const CheckReport report = fixture.check();
    // Exactly one error: a second would be a consequence of the same brace reported again.
    QVERIFY2(report.errorCount() == 1, qPrintable(describe(report.findings)));
    // Taking the first finding also requires that no warning is listed before the cause.
    const Finding &cause = report.findings.first();
    QCOMPARE(cause.check, QStringLiteral("brace"));
    QCOMPARE(cause.file, QLatin1String(sheetName));
    QCOMPARE(cause.line, line);
    QVERIFY2(cause.message.contains(fragment), qPrintable(cause.message));
    QVERIFY2(
        cause.message.contains(QLatin1String(", in this sheet and in the sheet the host joins after it (Zeta.qss)")),
        qPrintable(cause.message));
}

// The rows depend on the platform the test is built for, because the set of joined sheets does. A
// row gives text the message must contain and text it must not.
void tst_BrokenSkins::joinedSheetsOfThisPlatform_data()
{
    QTest::addColumn<QString>("broken"); // the sheet whose last '}' is missing
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("absent");

#if defined(Q_OS_MACOS) || defined(Q_OS_OSX)
    // MacSpecial.qss comes last in the message, so the order of joining is not that of the names.
    QTest::newRow("a sheet before MacSpecial.qss")
        << QString::fromLatin1(sheetName) << "in the 2 sheets the host joins after it (Zeta.qss, MacSpecial.qss)"
        << "";
#else
    // The message must leave MacSpecial.qss out, although the file is in the tree and without its
    // brace this sheet would swallow it if they were joined.
    QTest::newRow("a sheet before MacSpecial.qss")
        << QString::fromLatin1(sheetName) << "in the sheet the host joins after it (Zeta.qss)"
        << "MacSpecial.qss";
    // Only the single rule of this sheet is lost, so the message must not speak of sheets joined
    // after it.
    QTest::newRow("MacSpecial.qss itself") << "MacSpecial.qss"
                                           << "(1 rule); the host joins this sheet on another platform only"
                                           << "joins after it";
#endif
}

// The host joins MacSpecial.qss on macOS only: elsewhere nothing is lost
// with it, and a fault in it costs only its own rules.
void tst_BrokenSkins::joinedSheetsOfThisPlatform()
{
    QFETCH(QString, broken);
    QFETCH(QString, fragment);
    QFETCH(QString, absent);

    Fixture fixture(baseSheet);
    QVERIFY(fixture.isValid());
    QMap<QString, QByteArray> sheets;
    sheets.insert(QStringLiteral("Zeta.qss"), "QLabel {\n  color: #333333;\n}");
    sheets.insert(QStringLiteral("MacSpecial.qss"), "OxelGUIToolkit--CPushButton {\n  outline: none;\n}");
    sheets.insert(QLatin1String(sheetName), baseSheet);
    // A reference into the map, so the change below reaches the sheet that gets written.
    // operator[] would add an empty sheet for a name not in the map; the rows use only names
    // inserted above.
    QByteArray &faulty = sheets[broken];
    // Removes the closing brace, which works because each of the three texts ends in '}' without a
    // newline.
    faulty.chop(1);
    QMap<QString, QByteArray> files;
    for (auto it = sheets.cbegin(); it != sheets.cend(); ++it)
        files.insert(FixtureTree::sheetPath(it.key()), it.value());
    // write() truncates existing files, so the fixture's own sheet is replaced by the copy from
    // the map, broken or not.
    QVERIFY(FixtureTree::write(fixture.path(), files));

    const CheckReport report = fixture.check();
    QVERIFY2(report.errorCount() == 1, qPrintable(describe(report.findings)));
    const Finding &cause = report.findings.first();
    QCOMPARE(cause.check, QStringLiteral("brace"));
    QCOMPARE(cause.file, broken);
    QVERIFY2(cause.message.contains(fragment), qPrintable(cause.message));
    // An empty text is contained in every string, so a row that forbids nothing has to skip this.
    if (!absent.isEmpty())
        QVERIFY2(!cause.message.contains(absent), qPrintable(cause.message));
}

// A row combines a host-image list with at most one change to the images. Where file is empty the
// list and the images agree, and the remaining expectations go unused.
void tst_BrokenSkins::hostImageList_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("renameTo"); // drawnByHost.png gets this name unless empty
    QTest::addColumn<QString>("newImage"); // an image added unless empty
    QTest::addColumn<int>("newSize");      // its width and height; drawnByHost.png is 8 by 8
    QTest::addColumn<QString>("file");     // of the expected finding; empty: no host-image finding at all
    QTest::addColumn<int>("line");
    QTest::addColumn<Severity>("severity");
    QTest::addColumn<QString>("fragment");

    const QByteArray listed = "# drawn by host code\n:/"
        + FixtureTree::imageName(QStringLiteral("drawnByHost.png")).toUtf8() + "\n";
    const QString list = QStringLiteral("skin.host-images");
    QTest::newRow("list up to date") << listed << QString() << QString() << 8 << QString() << 0 << Severity::Error
                                     << QString();
    QTest::newRow("listed image deleted")
        << QByteArray(listed + ":/" + FixtureTree::imageName(QStringLiteral("deleted.png")).toUtf8() + "\n")
        << QString() << QString() << 8 << list << 3 << Severity::Error
        << "host code draws :/OxelGUIToolkit/Fixture/Images/Fixture/deleted.png by path, and the skin has no such "
           "image";
    QTest::newRow("listed image renamed")
        << listed << QStringLiteral("drawnByHostt.png") << QString() << 8 << list << 2 << Severity::Error
        << "(renamed? there is :/OxelGUIToolkit/Fixture/Images/Fixture/drawnByHostt.png)";
    // A warning only: an image nobody names wastes space, while a listed image that is gone leaves
    // host code with nothing to draw.
    QTest::newRow("new image nothing names")
        << listed << QString() << QStringLiteral("unnamed.png") << 8
        << FixtureTree::imageName(QStringLiteral("unnamed.png")) << 0 << Severity::Warning
        << "no sheet names this image and skin.host-images does not list it";
    // The leading ":/" is missing.
    QTest::newRow("entry that is no resource path")
        << QByteArray(listed + "OxelGUIToolkit/x.png\n") << QString() << QString() << 8 << list << 3 << Severity::Error
        << "is no resource path";
    // Qt takes name@2x.png in place of name.png at a device pixel ratio of 2.
    QTest::newRow("@2x sibling twice the size") << listed << QString() << QStringLiteral("drawnByHost@2x.png") << 16
                                                << QString() << 0 << Severity::Error << QString();
    // Twice 8 is 16, so 12 by 12 does not fit; the row before uses 16 and passes.
    QTest::newRow("@2x sibling of the wrong size") << listed << QString() << QStringLiteral("drawnByHost@2x.png") << 12
                                                   << FixtureTree::imageName(QStringLiteral("drawnByHost@2x.png")) << 0
                                                   << Severity::Error << "12x12, not twice the 8x8 of drawnByHost.png";
    // The size cannot be judged here, as there is no image to compare it with; the lone @2x file
    // is the fault.
    QTest::newRow("@2x sibling without its image")
        << listed << QString() << QStringLiteral("gone@2x.png") << 16
        << FixtureTree::imageName(QStringLiteral("gone@2x.png")) << 0 << Severity::Error << "no gone.png beside it";
}

void tst_BrokenSkins::hostImageList()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, renameTo);
    QFETCH(QString, newImage);
    QFETCH(int, newSize);
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(Severity, severity);
    QFETCH(QString, fragment);

    Fixture fixture(baseSheet);
    QVERIFY(fixture.isValid());
    const QDir tree(fixture.path());
    // Done after the fixture is complete, so the list still carries the former name while the tree
    // has the new one.
    if (!renameTo.isEmpty())
        QVERIFY(QFile::rename(tree.filePath(FixtureTree::imagePath(QStringLiteral("drawnByHost.png"))),
                              tree.filePath(FixtureTree::imagePath(renameTo))));
    QMap<QString, QByteArray> files;
    if (!newImage.isEmpty())
        files.insert(FixtureTree::imagePath(newImage), FixtureTree::png(Qt::green, newSize, newSize));
    // Beside an allow-list of the same name, where the checker looks.
    files.insert(QStringLiteral("lists/skin.host-images"), list);
    // The list's path is never handed to the checker. It is found through the allow-list:
    // lists/skin.allow leads to lists/skin.host-images in the same folder, which the comparison of
    // hostImageList below confirms.
    files.insert(QStringLiteral("lists/skin.allow"), QByteArray("# nothing outside\n"));
    QVERIFY(FixtureTree::write(fixture.path(), files));

    const CheckReport report = fixture.check(tree.filePath(QStringLiteral("lists/skin.allow")));
    QCOMPARE(report.hostImageList, tree.filePath(QStringLiteral("lists/skin.host-images")));
    QList<Finding> hostFindings;
    for (const Finding &finding : report.findings) {
        // Both checks are gathered, since the rows cover the list itself as well as images and
        // their @2x siblings.
        if (finding.check == QLatin1String("host-image") || finding.check == QLatin1String("image"))
            hostFindings.append(finding);
    }
    // An up-to-date list must give no finding from either check; the search below would have
    // nothing to look for.
    if (file.isEmpty()) {
        QVERIFY2(hostFindings.isEmpty(), qPrintable(describe(hostFindings)));
        return;
    }
    bool found = false;
    for (const Finding &finding : hostFindings) {
        // Compares bare file names, because the table has only the list's name while a finding may
        // give it with its folder.
        found = found
            || (QFileInfo(finding.file).fileName() == QFileInfo(file).fileName() && finding.line == line
                && finding.severity == severity && finding.message.contains(fragment));
    }
    QVERIFY2(found, qPrintable(describe(report.findings)));
    // Works in both directions: an expected error must be counted, and an expected warning must
    // not come with an error.
    QCOMPARE(report.errorCount() > 0, severity == Severity::Error);
}

// The list kept in the source tree names every image no sheet names, and
// only images the collection has.
void tst_BrokenSkins::neutralSkinListsItsHostImages()
{
    SkinCheck::CheckOptions options;
    // Both paths are macros that the build must define as string literals. This test reads the
    // real skin and writes nothing.
    options.sourceDir = QStringLiteral(SKIN_RESOURCES_DIR);
    options.allowList = QStringLiteral(SKINCHECK_ALLOW_LIST);
    const CheckReport report = SkinCheck::runChecks(options);
    // This and the next check keep the test from passing emptily: with no list found or no host
    // images there would be nothing to compare.
    QVERIFY2(!report.hostImageList.isEmpty(), "no host-image list beside the allow-list");
    QVERIFY(!report.hostImages.isEmpty());
    QList<Finding> hostFindings;
    for (const Finding &finding : report.findings) {
        // Other findings in the skin are left aside, so a failure here means that the list and the
        // images disagree.
        if (finding.check == QLatin1String("host-image"))
            hostFindings.append(finding);
    }
    QVERIFY2(
        hostFindings.isEmpty(),
        qPrintable(describe(hostFindings) + QStringLiteral("\n(skin-check --write-host-images writes the list anew)")));
}

void tst_BrokenSkins::outsideReferencesNeedTheAllowList()
{
    QByteArray sheet(baseSheet);
    sheet += "\nQLabel {\n"
             "  image: url(:/Host/Supplied.svg);\n"          // 12
             "  border-image: url(res/Host/relative.png);\n" // 13
             "}";
    Fixture fixture(sheet);
    QVERIFY(fixture.isValid());

    // Without an allow-list both are errors.
    const CheckReport strict = fixture.check();
    QCOMPARE(strict.errorCount(), 2);
    // A refused reference is reported as an error only and is not also listed as external.
    QVERIFY(strict.externalReferences.isEmpty());

    // Outside the fixture's tree, so this list takes effect only when its path is passed and
    // cannot be found by the checker alone.
    QTemporaryDir elsewhere;
    const QString allow = QDir(elsewhere.path()).filePath(QStringLiteral("skin.allow"));
    QMap<QString, QByteArray> files;
    // Includes a comment and an empty line, which must be skipped, and a third entry that the
    // sheet does not use.
    files.insert(QStringLiteral("skin.allow"),
                 "# supplied by the host\n:/Host/Supplied.svg\n\nres/Host/relative.png\n:/Host/Forgotten.svg\n");
    QVERIFY(FixtureTree::write(elsewhere.path(), files));

    const CheckReport allowed = fixture.check(allow);
    QCOMPARE(allowed.errorCount(), 0);
    QCOMPARE(allowed.externalReferences.size(), 2);
    // The references come in the order of the sheet, which the fixed indexes below depend on.
    QCOMPARE(allowed.externalReferences.at(0).reference, QStringLiteral(":/Host/Supplied.svg"));
    QCOMPARE(allowed.externalReferences.at(0).line, 12);
    QCOMPARE(allowed.externalReferences.at(1).reference, QStringLiteral("res/Host/relative.png"));
    QCOMPARE(allowed.externalReferences.at(1).line, 13);
    // The entry no sheet uses is a leftover worth a warning.
    QCOMPARE(allowed.warningCount(), 1);
    // With no errors and one warning, the first finding has to be that warning.
    QVERIFY(allowed.findings.first().message.contains(QLatin1String(":/Host/Forgotten.svg")));

    // The file beside the collections is found without being named.
    QMap<QString, QByteArray> beside;
    // The same list, now at the root of the tree under the name the checker looks for. The check
    // that follows is given no path.
    beside.insert(QLatin1String(SkinCheck::allowListName), files.value(QStringLiteral("skin.allow")));
    QVERIFY(FixtureTree::write(fixture.path(), beside));
    const CheckReport found = fixture.check();
    QCOMPARE(found.errorCount(), 0);
    QCOMPARE(found.externalReferences.size(), 2);
}

// Goes through inputs that cannot be checked. Each must end in exactly one error that names the
// reason, and not in an empty report that would look like a pass. The options are reused, so the
// order of the steps matters.
void tst_BrokenSkins::unusableInputIsAnError()
{
    QTemporaryDir empty;
    SkinCheck::CheckOptions options;
    options.sourceDir = empty.path();
    CheckReport report = SkinCheck::runChecks(options);
    QCOMPARE(report.errorCount(), 1);
    QVERIFY(report.findings.first().message.contains(QLatin1String("is not a source tree")));

    // An images folder is enough for the directory to count as a source tree, so the checker gets
    // one step further and misses the style sheets.
    QVERIFY(QDir(empty.path()).mkpath(QStringLiteral("images")));
    report = SkinCheck::runChecks(options);
    QCOMPARE(report.errorCount(), 1);
    QVERIFY(report.findings.first().message.startsWith(QLatin1String("no style sheets")));

    options.sourceDir = QDir(empty.path()).filePath(QStringLiteral("missing"));
    report = SkinCheck::runChecks(options);
    QCOMPARE(report.errorCount(), 1);
    QVERIFY(report.findings.first().message.contains(QLatin1String("is not a directory")));

    // sourceDir still names the missing directory, yet the only error is about giving both inputs:
    // the conflict is reported instead of a complaint about either path.
    options.plugin = QStringLiteral("skin.so");
    report = SkinCheck::runChecks(options);
    QCOMPARE(report.errorCount(), 1);
    QVERIFY(report.findings.first().message.contains(QLatin1String("not both")));
}

// Calls the engine check directly, because only there can the limit be set low enough for small
// sheets to exceed it.
void tst_BrokenSkins::sheetTooLargeForTheEngine()
{
    // With a limit of 100 bytes: the base sheet (about 300) alone, and so
    // joined, is not given to Qt; the small one is, alone.
    SkinCheck::WidgetModel model;
    QList<SkinCheck::SheetText> sheets;
    // The small sheet has an unclosed rgba() on purpose: the parse error it brings is the proof
    // that Qt was really given it.
    sheets << SkinCheck::SheetText::fromBytes(QStringLiteral("Big.qss"), baseSheet)
           << SkinCheck::SheetText::fromBytes(QStringLiteral("Small.qss"), "QLabel {\n  color: rgba(1, 2, 3;\n}");
    // The function hands the text back unchanged, so the engine would see the sheets as written;
    // 100 is the size limit in bytes.
    const QList<Finding> findings = SkinCheck::checkEngine(
        sheets, model, [](const QString &text) { return text; }, 100);
    QStringList places;
    for (const Finding &finding : findings)
        places.append(QStringLiteral("%1:%2").arg(finding.file).arg(finding.line));
    QCOMPARE(places,
             QStringList() << QStringLiteral("Big.qss:0") << QStringLiteral("Small.qss:1")
                           << QStringLiteral("joined sheets:0"));
    QVERIFY(findings.at(0).message.contains(QLatin1String("Qt's engine has not checked it")));
    QVERIFY(findings.at(1).message.contains(QLatin1String("cannot parse this rule")));
    QVERIFY(findings.at(2).message.contains(QLatin1String("Qt's engine has not checked them joined")));
}

// Supplies main() with an application object. The moc output is included below it because a class
// with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(tst_BrokenSkins)
#include "tst_brokenskins.moc"

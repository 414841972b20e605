// The review report, `skin-gallery --report DIR [--compare OTHER]`, run as a
// process and read the way a reviewer reads it: in Chromium, which the test
// starts headless to dump the page's DOM and to take a screenshot of it.

#include "programrun.h"
#include "skintree.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <unistd.h>
#endif

namespace {

// Starts the gallery binary whose path the build passes in as SKIN_GALLERY. The Run it returns
// carries `finished`, the exit code and both output streams. The tests check `finished` first, so
// that a run that did not end is told as such and not as a wrong exit code.
Run runReport(const QStringList &arguments)
{
    return runProgram(QStringLiteral(SKIN_GALLERY), arguments);
}

// Looks on the PATH under both names, the first hit winning, and returns an empty string if
// neither is there. runChromium() calls this again without checking, so a test has to skip on an
// empty result before it starts the browser.
QString chromium()
{
    for (const char *name : {"chromium", "chromium-browser"}) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(name));
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

// Chromium headless on a fresh profile, nothing fetched in the background.
Run runChromium(const QStringList &arguments, const QString &profile)
{
    // The scale factor of 1 makes one CSS pixel one pixel of the screenshot, which the pixel boxes
    // in oneRuleChange() depend on, and hidden scroll bars keep the page at the full window width.
    // The profile directory belongs to the caller and must outlive the run.
    QStringList all{QStringLiteral("--headless"),
                    QStringLiteral("--disable-gpu"),
                    QStringLiteral("--no-first-run"),
                    QStringLiteral("--disable-background-networking"),
                    QStringLiteral("--disable-component-update"),
                    QStringLiteral("--disable-sync"),
                    QStringLiteral("--disable-dev-shm-usage"),
                    QStringLiteral("--user-data-dir=") + profile,
                    QStringLiteral("--force-device-scale-factor=1"),
                    QStringLiteral("--hide-scrollbars")};
#ifdef Q_OS_UNIX
    // Chromium's sandbox refuses to run as root.
    if (geteuid() == 0)
        all << QStringLiteral("--no-sandbox");
#endif
    // The caller's switches and the page URL come after the common ones, so a test passes only
    // what differs, such as --dump-dom or --screenshot.
    return runProgram(chromium(), all + arguments);
}

QString pageUrl(const QString &directory)
{
    // The path is made absolute first, since a file URL has no working directory to resolve a
    // relative one against.
    return QUrl::fromLocalFile(QDir(directory).absoluteFilePath(QStringLiteral("index.html"))).toString();
}

// One changed cell as it stands in the markup. The strings are raw captures: entities are not
// decoded and `text` still holds its tags, so the tests look for pieces such as "<code>...</code>"
// in it. `changedArea` is a comma-separated list that oneRuleChange() takes apart.
struct Article
{
    QString className, state, changedArea, text;
};

// The changed cells of a dumped page, with their text.
QList<Article> changedCells(const QString &dom)
{
    QList<Article> cells;
    // The class attribute has to come first and read exactly "cell changed", both in the written
    // file and in Chromium's dump, or a cell goes uncounted. A cell spans several lines, hence the
    // option that lets '.' match line ends; the lazy match ends at the first closing tag, so
    // articles must not be nested.
    static const QRegularExpression article(QStringLiteral("<article class=\"cell changed\"([^>]*)>(.*?)</article>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QRegularExpressionMatchIterator it = article.globalMatch(dom);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Searches only the attributes of the opening tag, captured(1), and not the cell's
        // content. An attribute that is absent gives an empty string, which then fails the
        // comparison in the test.
        auto attribute = [&match](const char *name) {
            const QRegularExpression pattern(QStringLiteral("%1=\"([^\"]*)\"").arg(QLatin1String(name)));
            return pattern.match(match.captured(1)).captured(1);
        };
        cells.append(Article{attribute("data-class"), attribute("data-state"), attribute("data-changed-area"),
                             match.captured(2)});
    }
    return cells;
}

// The bounding box of the pixels of exactly one colour.
QRect boxOf(const QImage &image, QRgb colour)
{
    // Format_RGB32 stores each pixel as one QRgb, which is what allows a scan line to be read
    // through a QRgb pointer below, whatever format the image was loaded in.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Starts as a null rectangle, which a union ignores, so the first hit sets the box. Hits at
    // (3,5) and (7,6) give x 3, y 5, width 5, height 2. Without a hit the box stays empty, which
    // the caller has to test for.
    QRect box;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // The mask leaves the alpha byte out of the comparison. The match is exact otherwise:
            // a smoothed edge, blended with its background, does not count.
            if ((line[x] & 0xffffff) == (colour & 0xffffff))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Every file the page names is in the report directory, by a relative path.
void verifyRelativeFiles(const QString &directory)
{
    // A failed QVERIFY returns from this helper only. The test is marked as failed, but the body
    // of the calling test runs on.
    QFile page(QDir(directory).filePath(QStringLiteral("index.html")));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // Values that start with '#' are links within the page and are not captured. A '#' further on
    // is captured with the rest, so that the check below can refuse it.
    static const QRegularExpression reference(QStringLiteral("(?:src|href)=\"([^\"#][^\"]*)\""));
    QRegularExpressionMatchIterator it = reference.globalMatch(html);
    int files = 0;
    while (it.hasNext()) {
        const QString target = it.next().captured(1);
        // A colon would mean a scheme such as http: or file:, and a leading slash a path from the
        // root. Either would tie the report to one machine or to the network, and it could not be
        // moved or passed on as a folder.
        QVERIFY2(!target.contains(QLatin1Char(':')) && !target.startsWith(QLatin1Char('/')), qPrintable(target));
        // A URL's path: '#' and '?' would end it, so names carry them encoded.
        QVERIFY2(!target.contains(QLatin1Char('#')) && !target.contains(QLatin1Char('?')), qPrintable(target));
        // The target is decoded before the lookup on disk: "Hash%23part.png" in the page stands
        // for the file "Hash#part.png".
        const QString file = QUrl::fromPercentEncoding(target.toUtf8());
        QVERIFY2(QFileInfo(QDir(directory).filePath(file)).isFile(), qPrintable(target));
        ++files;
    }
    // Keeps the check from passing on a page where the expression finds little or nothing.
    // References are counted, not distinct files.
    QVERIFY(files > 100);
}

// A copy of the skin's source tree in `temporary`, to edit; empty if it fails.
QString copiedSkinTree(const QTemporaryDir &temporary)
{
    // The copy lives in the caller's temporary directory and goes with it, so that object has to
    // stay in scope for the whole test. SKIN_RESOURCES_DIR itself is not edited, as the tests use
    // it as the unchanged side of the comparison.
    const QString tree = temporary.filePath(QStringLiteral("skin"));
    return temporary.isValid() && copySkinTree(QStringLiteral(SKIN_RESOURCES_DIR), tree) ? tree : QString();
}

} // namespace

// The tests share no state: each makes its own temporary directory, runs the gallery as a process
// and judges the exit code, the output and the written page. The codes they expect are 0 for a
// style guide or equal skins, 1 for differences or errors in the skin, 2 for unusable input or a
// worker that died, and 3 for a report directory that cannot be created.
class tst_GalleryReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneRuleChange();
    void oneImageChange();
    void errorsOpenTheSummary_data();
    void errorsOpenTheSummary();
    void identicalSkins_data();
    void identicalSkins();
    void styleGuide();
    void badInput_data();
    void badInput();
    void earlierReportReplaced();
    void hostileNames();
    void manyChangedRules();
    void workerKilled();
};

// Follows one edited declaration through the whole chain: summary line, written files, the DOM
// after Chromium has loaded the page, and finally the pixels of a screenshot. The checks on the
// gallery alone come first, so they also run where no browser is installed.
void tst_GalleryReport::oneRuleChange()
{
    QTemporaryDir temporary;
    const QString tree = copiedSkinTree(temporary);
    QVERIFY(!tree.isEmpty());
    // The text of a disabled push button turns pure green.
    const QString button = skinSheet(tree, QStringLiteral("Button.qss"));
    // The text searched for includes the selector, because the colour alone might stand in other
    // rules as well. It has to match the sheet to the letter, with its line end and its indent of
    // two spaces. The last argument, false, saves the file in place and not by rename.
    QVERIFY(editFile(button, QStringLiteral("OxelGUIToolkit--CPushButton:disabled {\n  color: #CCCCCC;"),
                     QStringLiteral("OxelGUIToolkit--CPushButton:disabled {\n  color: #00FF00;"), false));
    // The edit replaces one colour by another and moves no line, so this one number holds for the
    // edited sheet and for the original. It is used for both sides further down.
    const int line = lineOf(button, QStringLiteral("color: #00FF00;"));
    const QString report = temporary.filePath(QStringLiteral("report"));

    const Run run = runReport({QStringLiteral("--skin-dir"), tree, QStringLiteral("--compare"),
                               QStringLiteral(SKIN_RESOURCES_DIR), QStringLiteral("--report"), report});
    QVERIFY2(run.finished, "the report did not finish");
    // Code 1 means that the comparison found differences; the report itself was written in full,
    // as the checks below show.
    QCOMPARE(run.exitCode, 1);
    // Standard output is a single line, so a script can take it as the result. Everything else,
    // such as the "drawing" message checked below, goes to standard error.
    QCOMPARE(run.output.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.output.startsWith(QStringLiteral("1 of ")) && run.output.contains(QStringLiteral("(Buttons)")),
             qPrintable(run.output));
    QVERIFY2(run.errors.contains(QStringLiteral("drawing")), qPrintable(run.errors));
    verifyRelativeFiles(report);

    if (chromium().isEmpty())
        QSKIP("Chromium is not installed (Debian: apt-get install chromium); the page was not opened in a browser.");
    // One profile serves both browser runs of this test and is declared here so that it outlives
    // them.
    QTemporaryDir profile;
    const Run dom = runChromium({QStringLiteral("--dump-dom"), pageUrl(report)}, profile.path());
    QVERIFY2(dom.finished && dom.exitCode == 0, qPrintable(dom.errors));
    const QList<Article> cells = changedCells(dom.output);
    QCOMPARE(cells.size(), 1);
    QCOMPARE(cells.first().className, QStringLiteral("OxelGUIToolkit::CPushButton"));
    QCOMPARE(cells.first().state, QStringLiteral("disabled"));
    // The changed rule is named beside the cell, with its line on both sides.
    QVERIFY2(cells.first().text.contains(QStringLiteral("Button.qss:%1: color: #00FF00").arg(line)),
             qPrintable(cells.first().text));
    // The unedited side is named with the same line number but the old colour, which shows that
    // the cell quotes both skins and not the edited one twice.
    QVERIFY2(cells.first().text.contains(QStringLiteral("Button.qss:%1: color: #CCCCCC").arg(line)),
             qPrintable(cells.first().text));
    // Without the dot-matches-everything option '.' stops at a line end, so the row of the Buttons
    // family and its count of 1 have to be on the same line of the dump.
    QVERIFY(QRegularExpression(QStringLiteral("<tr class=\"changed\" data-family=\"Buttons\">.*?"
                                              "<td class=\"count changed-count\">1</td>"))
                .match(dom.output)
                .hasMatch());

    // On the screen: the difference picture marks where the after picture
    // shows the new colour (the glyphs, with their smoothed edges), at the
    // same height and scale, and nothing else.
    const QString shot = temporary.filePath(QStringLiteral("page.png"));
    // The screenshot covers the window only, so the changed cell has to lie within the first 1600
    // pixels of the page for its pictures to be found.
    const Run screenshot = runChromium(
        {QStringLiteral("--window-size=1280,1600"), QStringLiteral("--screenshot=") + shot, pageUrl(report)},
        profile.path());
    QVERIFY2(screenshot.finished && screenshot.exitCode == 0, qPrintable(screenshot.errors));
    const QImage page(shot);
    QVERIFY(!page.isNull());
    // Both boxes are taken over the whole screenshot. Pure green or pure magenta anywhere else on
    // the page would stretch a box and fail the comparisons below, which is how "nothing else" is
    // tested.
    const QRect green = boxOf(page, qRgb(0x00, 0xff, 0x00));
    const QRect marked = boxOf(page, qRgb(0xff, 0x00, 0xff));
    QVERIFY2(!green.isEmpty() && !marked.isEmpty(), "the pictures are not on the screen");
    // The lowest x of the magenta pixels must be beyond the highest x of the green ones. That
    // proves the order of the two pictures and also that their boxes do not overlap.
    QVERIFY2(marked.left() > green.right(), "the difference picture is not beside the after picture");
    const int slack = 4; // smoothed glyph edges are changed pixels too
    // Top and bottom may each be off by 4 pixels and the width by 8, as both its ends can shift.
    // With green 40 pixels wide, a marked box from 32 to 48 passes. The left edges are not
    // compared, since the pictures stand side by side.
    QVERIFY2(qAbs(marked.top() - green.top()) <= slack && qAbs(marked.bottom() - green.bottom()) <= slack
                 && qAbs(marked.width() - green.width()) <= 2 * slack,
             qPrintable(QStringLiteral("marked %1,%2 %3x%4, new colour %5,%6 %7x%8")
                            .arg(marked.x())
                            .arg(marked.y())
                            .arg(marked.width())
                            .arg(marked.height())
                            .arg(green.x())
                            .arg(green.y())
                            .arg(green.width())
                            .arg(green.height())));
    // The text, not the whole button: the button is wider than its label.
    const QStringList area = cells.first().changedArea.split(QLatin1Char(','));
    // The size is checked before at() is used, as that needs valid indexes. The first two numbers
    // above 0 place the changed area away from the button's top and left edges; toInt() gives 0
    // for text that is no number, so that fails too.
    QCOMPARE(area.size(), 4);
    QVERIFY(area.at(0).toInt() > 0 && area.at(1).toInt() > 0);
}

// The counterpart of oneRuleChange() for an image: no sheet is touched, so the summary has to
// count 0 rules and 1 image. The page is read straight from disk, and the test needs no browser.
void tst_GalleryReport::oneImageChange()
{
    QTemporaryDir temporary;
    const QString tree = copiedSkinTree(temporary);
    QVERIFY(!tree.isEmpty());
    // The tab's close button under the pointer, filled green.
    const QString image = QStringLiteral(":/OxelGUIToolkit/Tab/Images/Tab/TabCloseHover.png");
    // Turns the resource path, as the sheets write it, into the file in the copied tree. The
    // resource path itself is kept for the check of the page's text.
    const QString imageFile = SkinSourceTree::filePath(tree, image);
    QImage picture(imageFile);
    QVERIFY(!picture.isNull());
    // Filling keeps the picture's size, so the layout around it does not move and only the cell
    // that draws this image can differ.
    picture.fill(qRgb(0x00, 0xff, 0x00));
    QVERIFY(picture.save(imageFile));
    const QString report = temporary.filePath(QStringLiteral("report"));

    const Run run = runReport({QStringLiteral("--skin-dir"), tree, QStringLiteral("--compare"),
                               QStringLiteral(SKIN_RESOURCES_DIR), QStringLiteral("--report"), report});
    QVERIFY2(run.finished, "the report did not finish");
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.output.contains(QStringLiteral("0 rules and 1 image differ")), qPrintable(run.output));
    QFile page(QDir(report).filePath(QStringLiteral("index.html")));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QList<Article> cells = changedCells(QString::fromUtf8(page.readAll()));
    QCOMPARE(cells.size(), 1);
    QCOMPARE(cells.first().className, QStringLiteral("OxelGUIToolkit::CTabView"));
    QCOMPARE(cells.first().state, QStringLiteral("close hover"));
    // The image is named beside the cell, through the rule that uses it.
    QVERIFY2(cells.first().text.contains(QStringLiteral("<code>%1</code> changed").arg(image)),
             qPrintable(cells.first().text));
}

// Each error text holds a %1 for the line number, which the test looks up when it runs, so that
// edits to the sheets or to the image list do not break the rows. An empty `sheet` selects the
// deletion of an image instead of an edit.
void tst_GalleryReport::errorsOpenTheSummary_data()
{
    QTest::addColumn<QString>("sheet");  // the sheet to edit, or empty
    QTest::addColumn<QString>("edited"); // the text in it made wrong, or the image to delete
    QTest::addColumn<QString>("error");  // the error, as the summary names it
    QTest::newRow("declaration without its semicolon")
        << QStringLiteral("Button.qss") << QStringLiteral("  background: #F5252C;")
        << QStringLiteral("Button.qss:%1: error: declaration does not end with ';'; Qt's engine cannot parse the "
                          "joined sheets and drops them all");
    QTest::newRow("host-drawn image deleted")
        << QString() << QStringLiteral(":/OxelGUIToolkit/Button/Images/Button/Button.png")
        << QStringLiteral("neutral-skin.host-images:%1: error: host code draws "
                          ":/OxelGUIToolkit/Button/Images/Button/Button.png by path, and the skin has no such image");
}

// What breaks the skin heads the summary, counted, whatever the pixels say.
void tst_GalleryReport::errorsOpenTheSummary()
{
    QFETCH(QString, sheet);
    QFETCH(QString, edited);
    QFETCH(QString, error);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString tree = temporary.filePath(QStringLiteral("skin"));
    QVERIFY(copySkinTree(QStringLiteral(SKIN_RESOURCES_DIR), tree));
    int line = 0;
    if (!sheet.isEmpty()) {
        const QString file = skinSheet(tree, sheet);
        // The line is looked up before the edit, because the text searched for no longer exists
        // afterwards.
        line = lineOf(file, edited);
        QVERIFY(line > 0);
        // Takes the semicolon out of a copy of the text: "  background: #F5252C;" is replaced by "
        // background: #F5252C". `edited` itself stays as it was.
        QVERIFY(editFile(file, edited, QString(edited).remove(QLatin1Char(';')), false));
    } else {
        QVERIFY(QFile::remove(SkinSourceTree::filePath(tree, edited)));
        QFile list(QStringLiteral(SKIN_HOST_IMAGE_LIST));
        QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'));
        // An entry counts only if it fills its line in the list. The index starts at 0 and lines
        // at 1, hence the + 1; a missing entry gives -1 and so 0, which the next check refuses.
        line = lines.indexOf(edited) + 1;
        QVERIFY(line > 0);
    }
    const QString expected = error.arg(line);
    const QString report = temporary.filePath(QStringLiteral("report"));

    const Run run = runReport({QStringLiteral("--skin-dir"), tree, QStringLiteral("--compare"),
                               QStringLiteral(SKIN_RESOURCES_DIR), QStringLiteral("--report"), report});
    QVERIFY2(run.finished, "the report did not finish");
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.output.startsWith(QStringLiteral("1 error applying source tree ")), qPrintable(run.output));
    // The console gets the message as plain text, while the page is searched for its HTML-escaped
    // form below.
    QVERIFY2(run.output.contains(expected), qPrintable(run.output));
    QFile page(QDir(report).filePath(QStringLiteral("index.html")));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    const int errors = html.indexOf(QLatin1String("id=\"errors\""));
    // indexOf() gives -1 for text that is not there. The check therefore fails if the error block
    // is missing, if the page has no "<details" at all, or if one comes before the errors.
    QVERIFY2(errors > 0 && html.indexOf(QLatin1String("<details")) > errors, qPrintable(html.left(3000)));
    QVERIFY2(html.contains(QStringLiteral("<b>1 error applying source tree ")), qPrintable(html.left(3000)));
    QVERIFY2(html.contains(expected.toHtmlEscaped()), qPrintable(html.left(3000)));
}

void tst_GalleryReport::identicalSkins_data()
{
    QTest::addColumn<bool>("sourceTree"); // the skin compared with is a source tree, else the built plug-in tree
    QTest::newRow("plug-in tree") << false;
    QTest::newRow("source tree") << true;
}

// Neither --skin-dir nor --plugins is given, so the gallery's default skin is compared with the
// same skin in one of two forms. Any difference would come from the way the skin is loaded or
// drawn.
void tst_GalleryReport::identicalSkins()
{
    QFETCH(bool, sourceTree);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString report = temporary.filePath(QStringLiteral("report"));
    const QString other = sourceTree ? QStringLiteral(SKIN_RESOURCES_DIR) : QStringLiteral(SKIN_PLUGIN_TREE);
    const Run run = runReport({QStringLiteral("--compare"), other, QStringLiteral("--report"), report});
    QVERIFY2(run.finished, "the report did not finish");
    QVERIFY2(run.exitCode == 0, qPrintable(run.output + run.errors));
    QVERIFY2(run.output.startsWith(QStringLiteral("No differences")), qPrintable(run.output));
    // Equal skins still give a complete report: this helper asks for more than 100 references,
    // even though no cell has changed.
    verifyRelativeFiles(report);

    if (chromium().isEmpty())
        QSKIP("Chromium is not installed (Debian: apt-get install chromium); the page was not opened in a browser.");
    QTemporaryDir profile;
    const Run dom = runChromium({QStringLiteral("--dump-dom"), pageUrl(report)}, profile.path());
    QVERIFY2(dom.finished && dom.exitCode == 0, qPrintable(dom.errors));
    QVERIFY2(dom.output.contains(QStringLiteral("id=\"summary\">No differences")), qPrintable(dom.output.left(2000)));
    QCOMPARE(changedCells(dom.output).size(), 0);
    QVERIFY(dom.output.contains(
        QStringLiteral("The rules of the style sheets and the images are the same in both skins.")));
}

// Without --compare the same switch writes a style guide, a catalogue of one skin. The expected
// line number and picture size are read from the source tree and not written down here, so the
// test follows changes to the skin.
void tst_GalleryReport::styleGuide()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString report = temporary.filePath(QStringLiteral("guide"));
    const Run run = runReport({QStringLiteral("--report"), report});
    QVERIFY2(run.finished, "the report did not finish");
    QVERIFY2(run.exitCode == 0, qPrintable(run.output + run.errors));
    QVERIFY2(run.output.startsWith(QStringLiteral("Style guide: ")), qPrintable(run.output));
    verifyRelativeFiles(report);
    QFile page(QDir(report).filePath(QStringLiteral("index.html")));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // The pressed command button's red, with the rule and line that use it.
    const QString button = skinSheet(QStringLiteral(SKIN_RESOURCES_DIR), QStringLiteral("Button.qss"));
    const int line = lineOf(button, QStringLiteral("background: #DC2127;"));
    QVERIFY(
        QRegularExpression(
            QStringLiteral(
                "<code>#DC2127</code>.*?<code>Button.qss:%1  OxelGUIToolkit--CCommandButton:pressed  background</code>")
                .arg(line))
            .match(html)
            .hasMatch());
    // An image with its path, size and the rule that names it.
    const QString image = QStringLiteral(":/OxelGUIToolkit/Tab/Images/Tab/TabCloseHover.png");
    const QImage file(SkinSourceTree::filePath(QStringLiteral(SKIN_RESOURCES_DIR), image));
    QVERIFY(!file.isNull());
    QVERIFY2(html.contains(QStringLiteral("<code>%1</code></h3><p class=\"meta\">%2\u00d7%3 px")
                               .arg(image)
                               .arg(file.width())
                               .arg(file.height())),
             "the image catalogue lacks TabCloseHover.png with its size");
    // The catalogue shows the picture at four times its size: a file of 16 by 16 pixels would
    // appear with width="64" and height="64".
    QVERIFY(html.contains(QStringLiteral("width=\"%1\" height=\"%2\"").arg(file.width() * 4).arg(file.height() * 4)));
    // Every state of a widget.
    QCOMPARE(html.count(QStringLiteral("data-class=\"OxelGUIToolkit::CCommandButton\"")), 5);
}

// Each row is a command line that the gallery has to refuse, with the exit code and a part of the
// message. The paths are relative because the temporary directory does not exist yet when the rows
// are made.
void tst_GalleryReport::badInput_data()
{
    QTest::addColumn<QString>("other");   // --compare, relative to a temporary directory; empty: none
    QTest::addColumn<QString>("report");  // --report, relative to the temporary directory
    QTest::addColumn<QString>("plugins"); // --plugins, relative to the temporary directory; empty: the build's
    QTest::addColumn<QString>("skinDir"); // --skin-dir, relative to the temporary directory; empty: none
    // What is made in the temporary directory first, items split by '|':
    // "dir/" a folder, "<file" a truncated library, "=file" an earlier
    // report's page, "link>target" a link, else a file of text.
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("mentioned");

    QTest::newRow("missing skin") << QStringLiteral("no-such-skin") << QStringLiteral("report") << QString()
                                  << QString() << QString() << 2 << QStringLiteral("does not exist");
    QTest::newRow("neither kind of tree")
        << QStringLiteral("empty") << QStringLiteral("report") << QString() << QString() << QStringLiteral("empty/")
        << 2 << QStringLiteral("neither a plug-in tree");
    QTest::newRow("not a library") << QStringLiteral("tree") << QStringLiteral("report") << QString() << QString()
                                   << QStringLiteral("tree/skins/neutral/libOxelGUIToolKitNeutralSkin.so") << 2
                                   << QStringLiteral("holds no usable skin");
    QTest::newRow("truncated library") << QStringLiteral("tree") << QStringLiteral("report") << QString() << QString()
                                       << QStringLiteral("<tree/skins/neutral/libOxelGUIToolKitNeutralSkin.so") << 2
                                       << QStringLiteral("is truncated");
    QTest::newRow("this skin unusable") << QString() << QStringLiteral("report") << QStringLiteral("tree") << QString()
                                        << QStringLiteral("<tree/skins/neutral/libOxelGUIToolKitNeutralSkin.so") << 2
                                        << QStringLiteral("is truncated");
    QTest::newRow("this source tree empty")
        << QStringLiteral("empty") << QStringLiteral("report") << QString() << QStringLiteral("empty")
        << QStringLiteral("empty/") << 2 << QStringLiteral("Cannot take the style sheets from --skin-dir");
    QTest::newRow("report is a file") << QString() << QStringLiteral("file") << QString() << QString()
                                      << QStringLiteral("file") << 2 << QStringLiteral("is not a directory");
    // The parent of the report directory is a plain file here, so the arguments look fine and only
    // creating the folder fails. That is why the code is 3 and not 2.
    QTest::newRow("report folder cannot be made")
        << QString() << QStringLiteral("file/report") << QString() << QString() << QStringLiteral("file") << 3
        << QStringLiteral("Cannot create the report directory");
    QTest::newRow("folder with other files")
        << QString() << QStringLiteral("notes") << QString() << QString() << QStringLiteral("notes/todo.txt") << 2
        << QStringLiteral("holds no earlier report");
    // Links planted in an earlier report: nothing they name is deleted or
    // written (the files of victim/ are checked below).
    const QString earlier = QStringLiteral("=report/index.html|victim/kept.txt|victim/kept.css|");
    // The row for "images" sets up
    // "=report/index.html|victim/kept.txt|victim/kept.css|report/images>victim". The marked
    // index.html is needed so that the folder passes as an earlier report; otherwise the run would
    // stop at "holds no earlier report" and never come to the link.
    for (const char *name : {"images", "cells", "report.css"}) {
        const QString target = QLatin1String(name) == QLatin1String("report.css") ? QStringLiteral("victim/kept.css")
                                                                                  : QStringLiteral("victim");
        QTest::newRow(qPrintable(QStringLiteral("earlier report's %1 a link").arg(QLatin1String(name))))
            << QString() << QStringLiteral("report") << QString() << QString()
            << earlier + QStringLiteral("report/%1>%2").arg(QLatin1String(name), target) << 2
            << QStringLiteral("is a link");
    }
    // The link leads to a page with the right marker, so looking at the content alone would accept
    // it. The link itself has to be the reason for the refusal.
    QTest::newRow("index.html a link to an earlier report")
        << QString() << QStringLiteral("report") << QString() << QString()
        << QStringLiteral("=victim/index.html|report/index.html>victim/index.html") << 2 << QStringLiteral("is a link");
    QTest::newRow("report in a source tree")
        << QString() << QStringLiteral("tree/images/report") << QString() << QString()
        << QStringLiteral("tree/images/|tree/stylesheets/") << 2 << QStringLiteral("lies in the skin source tree");
    // Read as text, out/report lies outside the tree. Only after the link is resolved does it turn
    // out to be in tree/stylesheets.
    QTest::newRow("report through a link into a source tree")
        << QString() << QStringLiteral("out/report") << QString() << QString()
        << QStringLiteral("tree/images/|tree/stylesheets/|out>tree/stylesheets") << 2
        << QStringLiteral("lies in the skin source tree");
}

void tst_GalleryReport::badInput()
{
    QFETCH(QString, other);
    QFETCH(QString, report);
    QFETCH(QString, plugins);
    QFETCH(QString, skinDir);
    QFETCH(QString, setUp);
    QFETCH(int, exitCode);
    QFETCH(QString, mentioned);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    // The items are made from left to right, and the first test that fits decides the kind.
    // Missing parent folders are created along the way, so an item can name a nested path
    // directly.
    for (const QString &item : setUp.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        if (item.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(temporary.filePath(item)));
        } else if (item.contains(QLatin1Char('>'))) {
            const QString link = temporary.filePath(item.section(QLatin1Char('>'), 0, 0));
            QVERIFY(QDir().mkpath(QFileInfo(link).path()));
            QVERIFY(QFile::link(temporary.filePath(item.section(QLatin1Char('>'), 1)), link));
        } else if (item.startsWith(QLatin1Char('<'))) {
            QFile library(QStringLiteral(SKIN_PLUGIN_TREE "/skins/neutral/libOxelGUIToolKitNeutralSkin.so"));
            QVERIFY(library.open(QIODevice::ReadOnly));
            QVERIFY(QDir().mkpath(QFileInfo(temporary.filePath(item.mid(1))).path()));
            QFile file(temporary.filePath(item.mid(1)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The first 5000 bytes of the real library: it starts as a proper library does and
            // then breaks off, unlike the text file of the "not a library" row.
            file.write(library.read(5000));
        } else {
            const bool page = item.startsWith(QLatin1Char('='));
            const QString path = temporary.filePath(page ? item.mid(1) : item);
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The generator line is what marks a page as an earlier report of the gallery; the
            // rows with '=' depend on this exact text.
            file.write(page ? "<!DOCTYPE html>\n<meta name=\"generator\" content=\"skin-gallery review report\">\n"
                            : "not a skin, not a report\n");
        }
    }
    const QStringList before = QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Empty in rows that make no victim folder; the loop at the end then has nothing to check.
    const QStringList victims = QDir(temporary.filePath(QStringLiteral("victim"))).entryList(QDir::Files);

    QStringList arguments{QStringLiteral("--report"), temporary.filePath(report)};
    if (!other.isEmpty())
        arguments << QStringLiteral("--compare") << temporary.filePath(other);
    if (!plugins.isEmpty())
        arguments << QStringLiteral("--plugins") << temporary.filePath(plugins);
    if (!skinDir.isEmpty())
        arguments << QStringLiteral("--skin-dir") << temporary.filePath(skinDir);
    const Run run = runReport(arguments);
    QVERIFY2(run.finished, "the report did not finish");
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.errors.contains(mentioned), qPrintable(run.errors));
    // Refused input leaves standard output empty, so the message cannot be mistaken for a result
    // line.
    QVERIFY(run.output.isEmpty());
    // Nothing was written, and nothing a link names was deleted.
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QCOMPARE(QDir(temporary.filePath(QStringLiteral("victim"))).entryList(QDir::Files), victims);
    for (const QString &victim : victims) {
        QFile file(temporary.filePath(QStringLiteral("victim/") + victim));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The planted files are 25 or 77 bytes long, so a size of 200 or more means that something
        // else was written into them.
        QVERIFY2(file.size() < 200, qPrintable(victim + QStringLiteral(" was overwritten")));
    }
}

void tst_GalleryReport::earlierReportReplaced()
{
    // A report written over an earlier one deletes the earlier report's
    // files, and only those: a file someone put among them stays.
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString report = temporary.filePath(QStringLiteral("guide"));
    const Run first = runReport({QStringLiteral("--report"), report});
    QVERIFY2(first.finished && first.exitCode == 0, qPrintable(first.errors));
    const QStringList pictures = QDir(report + QStringLiteral("/cells")).entryList(QDir::Files);
    QVERIFY(!pictures.isEmpty());
    // One of the report's own pictures is emptied, so that its size after the second run tells
    // whether it was written anew or left lying.
    QFile stale(report + QStringLiteral("/cells/") + pictures.last());
    QVERIFY(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stale.close();
    QFile mine(report + QStringLiteral("/cells/mine.txt"));
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("my notes\n");
    mine.close();

    const Run second = runReport({QStringLiteral("--report"), report});
    QVERIFY2(second.finished && second.exitCode == 0, qPrintable(second.errors));
    QVERIFY(QFileInfo(stale.fileName()).size() > 0);
    // The same pictures as before and nothing more, which also shows that names do not change
    // between runs. The listing is sorted by name, and the comparison relies on mine.txt sorting
    // after the pictures.
    QCOMPARE(QDir(report + QStringLiteral("/cells")).entryList(QDir::Files),
             QStringList(pictures) << QStringLiteral("mine.txt"));
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("my notes\n"));
}

void tst_GalleryReport::hostileNames()
{
    // Image names with "%1", '#', '?' and a line break: the page shows them
    // as they are, and every picture it names is there.
    QTemporaryDir temporary;
    const QString tree = copiedSkinTree(temporary);
    QVERIFY(!tree.isEmpty());
    const QString folder = QStringLiteral(":/OxelGUIToolkit/Tab/Images/Tab/");
    const QString original = SkinSourceTree::filePath(tree, folder + QStringLiteral("TabCloseHover.png"));
    // Each name aims at one step: "%1" would be filled in by a later QString::arg(), '#' and '?'
    // would end the path of a URL, '&' needs escaping in HTML, and the line break must survive in
    // both text and attribute.
    const QStringList names{QStringLiteral("Odd%1%2 %9 name.png"), QStringLiteral("Hash#part.png"),
                            QStringLiteral("Query?x=1&y.png"), QStringLiteral("Line\nbreak.png")};
    for (const QString &name : names)
        QVERIFY(QFile::copy(original, QFileInfo(original).path() + QLatin1Char('/') + name));
    const QString report = temporary.filePath(QStringLiteral("guide"));

    const Run run = runReport({QStringLiteral("--skin-dir"), tree, QStringLiteral("--report"), report});
    QVERIFY2(run.finished, "the report did not finish");
    QVERIFY2(run.exitCode == 0, qPrintable(run.output + run.errors));
    verifyRelativeFiles(report);
    QFile page(QDir(report).filePath(QStringLiteral("index.html")));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    for (const QString &name : names) {
        // Escaping turns "Query?x=1&y.png" into "Query?x=1&amp;y.png"; percent signs and the line
        // break stay as they are. The heading and the alt text are both searched for this form.
        const QString escaped = (folder + name).toHtmlEscaped();
        QVERIFY2(html.contains(QStringLiteral("<h3><code>") + escaped + QStringLiteral("</code></h3>")),
                 qPrintable(name));
        QVERIFY2(html.contains(QStringLiteral("alt=\"") + escaped + QLatin1Char('"')), qPrintable(name));
    }
}

void tst_GalleryReport::manyChangedRules()
{
    // A thousand added rules that reach every widget: the page lists a
    // bounded number of them, in all and beside each cell, and says how
    // many it left out.
    QTemporaryDir temporary;
    const QString tree = copiedSkinTree(temporary);
    QVERIFY(!tree.isEmpty());
    QFile sheet(skinSheet(tree, QStringLiteral("Button.qss")));
    QVERIFY(sheet.open(QIODevice::Append));
    const int rules = 1000;
    // In the sheets' own form: no blank line between rules, no line end after the last.
    for (int i = 0; i < rules; ++i)
        sheet.write(i % 2 ? "\nQWidget {\n  color: #00FF00;\n}" : "\nQWidget {\n  color: #0000FF;\n}");
    sheet.close();
    const QString report = temporary.filePath(QStringLiteral("report"));

    const Run run = runReport({QStringLiteral("--skin-dir"), tree, QStringLiteral("--compare"),
                               QStringLiteral(SKIN_RESOURCES_DIR), QStringLiteral("--report"), report});
    QVERIFY2(run.finished, "the report did not finish");
    QVERIFY2(run.exitCode == 1, qPrintable(run.output + run.errors));
    QVERIFY2(run.output.contains(QStringLiteral("%1 rules").arg(rules)), qPrintable(run.output));
    QFile page(QDir(report).filePath(QStringLiteral("index.html")));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // Only entries of the overall list carry an id starting with "rule-". The lists beside the
    // cells use a bare "<li>", which is counted separately below.
    const int listed = html.count(QStringLiteral("<li id=\"rule-"));
    QVERIFY2(listed > 0 && listed < rules, qPrintable(QString::number(listed)));
    // Listed and left out have to add up to all the rules: with 200 listed, the page must speak of
    // 800 further ones.
    QVERIFY(html.contains(QStringLiteral("\u2026 and %1 further changed rules not listed here.").arg(rules - listed)));
    const QList<Article> cells = changedCells(html);
    QVERIFY(cells.size() > 10);
    for (const Article &cell : cells) {
        QVERIFY2(cell.text.count(QStringLiteral("<li>")) < 50,
                 qPrintable(cell.className + QLatin1Char(' ') + cell.state));
        QVERIFY2(cell.text.contains(QStringLiteral("further rules not listed here.")), qPrintable(cell.className));
    }
    // Bounded by the cells, not by the rules times the cells.
    QVERIFY2(page.size() < 200 * 1024 + 20 * 1024 * qint64(cells.size()), qPrintable(QString::number(page.size())));
}

void tst_GalleryReport::workerKilled()
{
#ifndef Q_OS_LINUX
    QSKIP("Finds the worker through /proc.");
#else
    // A worker killed without a word (as the kernel's out-of-memory killer
    // does) is told as such, with its signal.
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    QProcess gallery;
    // Started directly and not through runReport(), because the test has to act while the gallery
    // is still running.
    gallery.start(QStringLiteral(SKIN_GALLERY), {QStringLiteral("--report"), temporary.filePath(QStringLiteral("r"))});
    QVERIFY(gallery.waitForStarted());
    const QByteArray parent = QByteArray::number(qint64(gallery.processId()));
    pid_t worker = 0;
    QElapsedTimer timer;
    timer.start();
    // Looks through the process table until a child of the gallery turns up, for at most 60
    // seconds.
    while (!worker && timer.elapsed() < 60000 && gallery.state() == QProcess::Running) {
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
            // "pid (name) state ppid ...", the name in parentheses.
            if (entry.toInt() > 0 && stat.open(QIODevice::ReadOnly)) {
                // For "1234 (name) S 1200 ..." the part after the parenthesis is "S 1200 ...", so
                // field 1 is the parent's id. Splitting at ')' first keeps a space in the name
                // from shifting the fields. value() gives an empty result where at() would need a
                // valid index.
                const QList<QByteArray> fields = stat.readAll().split(')').value(1).trimmed().split(' ');
                if (fields.value(1) == parent)
                    worker = pid_t(entry.toInt());
            }
        }
        QThread::msleep(20);
    }
    QVERIFY2(worker > 0, "no worker started");
    // SIGKILL cannot be caught, so the worker has no chance to say anything. The gallery can learn
    // of the death only from the way its child ended.
    QCOMPARE(::kill(worker, SIGKILL), 0);
    QVERIFY(gallery.waitForFinished(300000));
    const QString errors = QString::fromLocal8Bit(gallery.readAllStandardError());
    QVERIFY2(errors.contains(QStringLiteral("the worker died of signal 9")), qPrintable(errors));
    QCOMPARE(gallery.exitCode(), 2);
    // After a dead worker no report folder is left that could pass for a finished report.
    QVERIFY(!QFileInfo::exists(temporary.filePath(QStringLiteral("r"))));
#endif
}

// A QCoreApplication is enough: the widgets are drawn in the gallery's process, and QImage works
// without a GUI application. The test itself needs no display.
QTEST_GUILESS_MAIN(tst_GalleryReport)
#include "tst_galleryreport.moc"

// The gallery as scripts/run-gallery.sh runs it: `skin-gallery --screenshot
// DIR` without a display, also on a skin's source tree (--skin-dir), and
// what it does with bad input.

#include "imageprobes.h"
#include "programrun.h"
#include "skinnames.h"
#include "skintree.h"

#include <OxelGUIToolkit/catalogue.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using imageprobes::containsColour;

// Runs the gallery on the offscreen platform, or, with `offscreen` false, as
// on a machine without any display and without a platform chosen.
// Where a plug-in tree holds the neutral skin's library.
QString neutralLibraryPath()
{
    return QStringLiteral("skins/") + QLatin1String(SkinNames::neutral.name) + QLatin1Char('/')
        + QFileInfo(QString::fromUtf8(SkinNames::neutral.pluginFile)).fileName();
}

// Runs the gallery on the offscreen platform, or, with `offscreen` false, as
// on a machine without any display and without a platform chosen.
Run runGallery(const QStringList &arguments, bool offscreen = true)
{
    // Starts from the full system environment because setProcessEnvironment() in runProgram
    // replaces everything the child would inherit: PATH, HOME and library paths must be carried
    // over by hand.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (offscreen) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        // All three have to go: a leftover QT_QPA_PLATFORM would choose a platform, and either
        // display variable would let the gallery find a screen on a developer's desktop. Removing
        // a variable that is not set does nothing.
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QLatin1String(name));
    }
    // SKIN_GALLERY has to be a string literal, since QStringLiteral builds its data at compile
    // time.
    return runProgram(QStringLiteral(SKIN_GALLERY), arguments, environment);
}

// One screenshot per family page, the images page and the about page.
QStringList expectedScreenshots()
{
    // Sorted because the tests sort their directory listing the same way and compare the two lists
    // entry by entry, so a surplus picture fails just as a missing one does.
    QStringList files;
    for (const QString &family : widgetFamilies())
        files << family + QStringLiteral(".png");
    files << QStringLiteral("Images.png") << QStringLiteral("About.png");
    files.sort();
    return files;
}

// Counts distinct colours up to `limit`: a page that rendered nothing is
// one colour.
int distinctColours(const QImage &image, int limit)
{
    // Looks at every third pixel of every third row: a 1280 x 200 picture gives at most 427 x 67 =
    // 28609 samples. Both loops test the limit before each insert, so the result never exceeds it
    // and a colourful page stops early. A null image has no rows and counts 0.
    QSet<QRgb> colours;
    // In RGB32 each pixel is one 32-bit value, which the cast of the scan line to QRgb below
    // depends on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height() && colours.size() < limit; y += 3) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width() && colours.size() < limit; x += 3)
            colours.insert(line[x]);
    }
    return colours.size();
}

// The same colour as the #F5252C in Button.qss that screenshotsOfSourceTree() replaces; the two
// have to change together.
const QRgb kAccent = qRgb(0xF5, 0x25, 0x2C); // the commanding buttons' ground

} // namespace

class tst_GalleryCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenshots_data();
    void screenshots();
    void screenshotsOfSourceTree();
    void badPluginTree_data();
    void badPluginTree();
    void unknownKey();
    void badArguments_data();
    void badArguments();
    void withoutDisplay_data();
    void withoutDisplay();
};

void tst_GalleryCommandLine::screenshots_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("skinned");
    QTest::newRow("skin applied") << QStringList() << true;
    QTest::newRow("skin off") << QStringList{QStringLiteral("--skin"), QStringLiteral("off")} << false;
    QTest::newRow("right to left") << QStringList{QStringLiteral("--rtl")} << true;
    QTest::newRow("English") << QStringList{QStringLiteral("--lang"), QStringLiteral("en")} << true;
    QTest::newRow("neutral by key") << QStringList{QStringLiteral("--key"), QLatin1String(SkinNames::neutral.key)}
                                    << true;
}

void tst_GalleryCommandLine::screenshots()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, skinned);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    // A directory that does not exist yet is made.
    const QString shots = temporary.filePath(QStringLiteral("shots/new"));

    // The fetched list is a local copy, so appending the target here leaves the data row as it
    // was.
    const Run run = runGallery(arguments << QStringLiteral("--screenshot") << shots);
    QVERIFY2(run.finished, "the gallery did not finish");
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));

    // Only pictures are listed, so a text file written beside them would not upset the comparison.
    QStringList written = QDir(shots).entryList({QStringLiteral("*.png")}, QDir::Files);
    written.sort();
    QCOMPARE(written, expectedScreenshots());
    for (const QString &file : written) {
        const QImage image(QDir(shots).filePath(file));
        QVERIFY2(!image.isNull(), qPrintable(file));
        QVERIFY2(image.width() >= 1280 && image.height() >= 200, qPrintable(file));
        // Limit and threshold are the same 16: counting stops as soon as the page has proved
        // itself.
        QVERIFY2(distinctColours(image, 16) >= 16, qPrintable(file + QStringLiteral(" looks blank")));
    }
    // The commanding buttons are red only with the skin's style sheets on.
    const QImage buttons(QDir(shots).filePath(QStringLiteral("Buttons.png")));
    // Compared with the flag rather than just verified, so the "skin off" row fails if the red
    // still appears.
    QCOMPARE(containsColour(buttons, kAccent), skinned);
}

void tst_GalleryCommandLine::screenshotsOfSourceTree()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString tree = temporary.filePath(QStringLiteral("resources"));
    // The test edits the copy, never the real resources. The target must be new, since
    // QFile::copy() does not overwrite.
    QVERIFY(copySkinTree(QStringLiteral(SKIN_RESOURCES_DIR), tree));
    // The indentation and the semicolon are part of the searched text, and editFile() wants it
    // exactly once. If the sheet is reformatted, the test stops here, before the gallery is
    // started.
    QVERIFY(editFile(skinSheet(tree, QStringLiteral("Button.qss")), QStringLiteral("  background: #F5252C;"),
                     QStringLiteral("  background: #00FF00;"), false));
    const QString sheet = skinSheet(tree, QStringLiteral("CheckBox.qss"));
    // Looked up before the edit, because afterwards the text is gone and lineOf() would return 0.
    // The replacement holds no line break, so the number stays right for the finding expected
    // below.
    const int line = lineOf(sheet, QStringLiteral("/CheckBox/select_nor.svg)"));
    QVERIFY(line > 0);
    QVERIFY(editFile(sheet, QStringLiteral("/CheckBox/select_nor.svg)"), QStringLiteral("/CheckBox/select_gone.svg)"),
                     false));
    const QString shots = temporary.filePath(QStringLiteral("shots"));

    const Run run = runGallery({QStringLiteral("--skin-dir"), tree, QStringLiteral("--screenshot"), shots});
    QVERIFY2(run.finished, "the gallery did not finish");
    // The broken reference is an error: the pictures are written, the exit
    // status says the skin is broken.
    QVERIFY2(run.exitCode == 1, qPrintable(run.errors));

    QStringList written = QDir(shots).entryList({QStringLiteral("*.png")}, QDir::Files);
    written.sort();
    QCOMPARE(written, expectedScreenshots());
    // The tree's sheets, not the library's.
    const QImage buttons(QDir(shots).filePath(QStringLiteral("Buttons.png")));
    QVERIFY(containsColour(buttons, qRgb(0x00, 0xFF, 0x00)));
    // Green alone would not rule out that the library's sheets are applied as well; the missing
    // red does.
    QVERIFY(!containsColour(buttons, kAccent));

    QFile findings(QDir(shots).filePath(QStringLiteral("findings.txt")));
    QVERIFY(findings.open(QIODevice::ReadOnly | QIODevice::Text));
    // Splitting "a\nb\n" gives "a", "b" and an empty last entry. Taking that entry off proves the
    // final line break and keeps it out of the checks below.
    QStringList lines = QString::fromUtf8(findings.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.takeLast(), QString()); // every line ends
    QVERIFY(lines.contains(QStringLiteral("CheckBox.qss:%1: error: url(:/OxelGUIToolkit/CheckBox/Images/CheckBox/"
                                          "select_gone.svg) names no file [reference]")
                               .arg(line)));
    // The neutral skin's allow-list is found in the source tree: the host's
    // own images are notes, not errors.
    bool allowed = false;
    // One entry must hold both the image name and the note marker; the two found on different
    // lines do not count.
    for (const QString &entry : lines)
        allowed = allowed
            || (entry.contains(QLatin1String("More_nor.svg")) && entry.contains(QLatin1String(": note: ")));
    QVERIFY2(allowed, qPrintable(lines.join(QLatin1Char('\n'))));
    // The one error is the reference asserted above, so neither the recoloured button nor the
    // host's images may add another.
    QCOMPARE(lines.filter(QStringLiteral(": error: ")).size(), 1);
}

void tst_GalleryCommandLine::badPluginTree_data()
{
    QTest::addColumn<QString>("tree");  // relative to a temporary directory
    QTest::addColumn<QString>("setUp"); // what the tree holds
    QTest::newRow("missing tree") << QStringLiteral("no-such-tree") << QString();
    QTest::newRow("no skins folder") << QStringLiteral("empty") << QStringLiteral("empty");
    QTest::newRow("skin not found") << QStringLiteral("other") << QStringLiteral("skins/other");
    QTest::newRow("not a library") << QStringLiteral("broken") << neutralLibraryPath();
    // The skin's key on a library whose static initialiser crashes: vetted
    // in a child process, never loaded by the gallery.
    QTest::newRow("crashes while loading") << QStringLiteral("crashing") << QStringLiteral("crashing");
}

void tst_GalleryCommandLine::badPluginTree()
{
    QFETCH(QString, tree);
    QFETCH(QString, setUp);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString treePath = temporary.filePath(tree);
    if (setUp == QLatin1String("crashing")) {
        QVERIFY(QDir().mkpath(QFileInfo(temporary.filePath(tree + QLatin1Char('/') + neutralLibraryPath())).path()));
        QVERIFY(QFile::copy(QStringLiteral(CRASHING_NEUTRAL_SKIN),
                            temporary.filePath(tree + QLatin1Char('/') + neutralLibraryPath())));
    } else if (setUp.endsWith(QLatin1String(".so"))) {
        QVERIFY(QDir().mkpath(QFileInfo(temporary.filePath(tree + QLatin1Char('/') + setUp)).path()));
        QFile fake(temporary.filePath(tree + QLatin1Char('/') + setUp));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("this is not a shared library\n");
    } else if (!setUp.isEmpty()) {
        QVERIFY(QDir().mkpath(temporary.filePath(tree + QLatin1Char('/') + setUp)));
    }
    const QString shots = temporary.filePath(QStringLiteral("shots"));

    const Run run = runGallery({QStringLiteral("--plugins"), treePath, QStringLiteral("--screenshot"), shots});
    QVERIFY2(run.finished, "the gallery did not finish");
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(QStringLiteral("Cannot load skin ") + QLatin1String(SkinNames::neutral.key)),
             qPrintable(run.errors));
    QVERIFY2(run.errors.contains(QDir::toNativeSeparators(treePath)), qPrintable(run.errors));
    if (setUp == QLatin1String("crashing"))
        QVERIFY2(run.errors.contains(QStringLiteral("crashed while loading (signal")), qPrintable(run.errors));
    // Nothing was written.
    QVERIFY(!QFileInfo::exists(shots));
}

void tst_GalleryCommandLine::unknownKey()
{
    // The built tree holds the neutral skin, not the one asked for.
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString shots = temporary.filePath(QStringLiteral("shots"));
    const Run run = runGallery(
        {QStringLiteral("--key"), QStringLiteral("NoSuchSkin"), QStringLiteral("--screenshot"), shots});
    QVERIFY2(run.finished, "the gallery did not finish");
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(QStringLiteral("Cannot load skin NoSuchSkin")), qPrintable(run.errors));
    QVERIFY(!QFileInfo::exists(shots));
}

void tst_GalleryCommandLine::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("mentioned"); // what the message must name
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--colour"), QStringLiteral("red")}
                                    << QStringLiteral("colour");
    QTest::newRow("bad skin switch") << QStringList{QStringLiteral("--skin"), QStringLiteral("maybe")}
                                     << QStringLiteral("maybe");
    QTest::newRow("unknown language") << QStringList{QStringLiteral("--lang"), QStringLiteral("fr")}
                                      << QStringLiteral("'fr'");
    QTest::newRow("empty key") << QStringList{QStringLiteral("--key"), QString()} << QStringLiteral("--key needs");
    QTest::newRow("stray argument") << QStringList{QStringLiteral("Buttons")} << QStringLiteral("Buttons");
    QTest::newRow("screenshots onto a file")
        << QStringList{QStringLiteral("--screenshot"), QStringLiteral("@file")} << QStringLiteral("not a directory");
    QTest::newRow("missing skin dir") << QStringList{QStringLiteral("--skin-dir"), QStringLiteral("@dir/none")}
                                      << QStringLiteral("/none' does not exist");
    QTest::newRow("skin dir is a file") << QStringList{QStringLiteral("--skin-dir"), QStringLiteral("@file")}
                                        << QStringLiteral("is not a directory");
    QTest::newRow("skin dir not a source tree")
        << QStringList{QStringLiteral("--skin-dir"), QStringLiteral("@dir"), QStringLiteral("--screenshot"),
                       QStringLiteral("@dir/shots")}
        << QStringLiteral("is not a source tree");
    QTest::newRow("skin dir without sheets")
        << QStringList{QStringLiteral("--skin-dir"), QStringLiteral("@tree"), QStringLiteral("--screenshot"),
                       QStringLiteral("@dir/shots")}
        << QStringLiteral("holds no style sheet");
    QTest::newRow("allow-list without skin dir")
        << QStringList{QStringLiteral("--allow"), QStringLiteral("@file")} << QStringLiteral("only with --skin-dir");
    QTest::newRow("missing allow-list") << QStringList{QStringLiteral("--skin-dir"), QStringLiteral("@dir"),
                                                       QStringLiteral("--allow"), QStringLiteral("@dir/none.allow")}
                                        << QStringLiteral("none.allow' is not a file");
    QTest::newRow("compare without report")
        << QStringList{QStringLiteral("--compare"), QStringLiteral("@dir")} << QStringLiteral("only with --report");
    QTest::newRow("report and screenshots") << QStringList{QStringLiteral("--report"), QStringLiteral("@dir/report"),
                                                           QStringLiteral("--screenshot"), QStringLiteral("@dir/shots")}
                                            << QStringLiteral("cannot be used together");
}

void tst_GalleryCommandLine::badArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, mentioned);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    // Stands in for @file, and its content is compared at the end to prove that a refused run did
    // not overwrite it.
    const QString filePath = temporary.filePath(QStringLiteral("notes.txt"));
    const QByteArray notes("keep me\n");
    {
        // The inner scope closes the file, so the text is on disk before the gallery runs.
        QFile file(filePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(notes);
    }
    // A source tree with an images folder and no sheet.
    const QString tree = temporary.filePath(QStringLiteral("tree"));
    QVERIFY(QDir().mkpath(tree + QStringLiteral("/images")));
    // Replaces inside each string, so "@dir/shots" becomes a path in the temporary directory;
    // arguments without a placeholder stay as they are.
    arguments.replaceInStrings(QStringLiteral("@file"), filePath);
    arguments.replaceInStrings(QStringLiteral("@tree"), tree);
    arguments.replaceInStrings(QStringLiteral("@dir"), temporary.path());

    const Run run = runGallery(arguments);
    QVERIFY2(run.finished, "the gallery did not finish");
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains(mentioned), qPrintable(run.errors));
    // This is what @dir/shots expands to: a refused command line must not even create the folder.
    QVERIFY(!QFileInfo::exists(temporary.filePath(QStringLiteral("shots"))));
    QFile file(filePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), notes);
}

// Help, version and screenshots have to work without a display; only the interactive start, with
// no arguments, is refused, and its message must point to --screenshot.
void tst_GalleryCommandLine::withoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("mentioned"); // in what the gallery prints
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("--screenshot <dir>");
    // Only the major number is fixed, so a new minor version does not break the row.
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0 << QStringLiteral("skin-gallery 1.");
    QTest::newRow("interactive") << QStringList() << 2 << QStringLiteral("Use --screenshot DIR");
    QTest::newRow("screenshots") << QStringList{QStringLiteral("--screenshot"), QStringLiteral("@shots")} << 0
                                 << QStringLiteral("screenshots to");
}

void tst_GalleryCommandLine::withoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, mentioned);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    arguments.replaceInStrings(QStringLiteral("@shots"), temporary.filePath(QStringLiteral("shots")));

    const Run run = runGallery(arguments, false);
    QVERIFY2(run.finished, "the gallery did not finish");
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.errors));
    // Both streams are searched, as the rows cover ordinary output as well as an error message.
    QVERIFY2((run.output + run.errors).contains(mentioned), qPrintable(run.output + run.errors));
}

// Creates only a QCoreApplication, so the test program itself runs without a display too; QImage
// needs no GUI application to load and compare the pictures.
QTEST_GUILESS_MAIN(tst_GalleryCommandLine)
#include "tst_gallerycommandline.moc"

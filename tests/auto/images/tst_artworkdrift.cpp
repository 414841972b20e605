// The committed images must be exactly what the generator draws: a fresh run
// into a temporary folder is compared with skins/neutral/images/ (SVG and GIF
// byte for byte, PNG by decoded pixels and by its format chunks). Images the
// skin's hand-made.list names are a designer's own and are not compared.
#include "handmade.h"
#include "imagecollection.h"
#include "pngfacts.h"

#include <skinsourcetree.h>

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using artworktest::PngFacts;
using artworktest::readFile;
using artworktest::readPngFacts;

namespace {

// Generated and committed files are both listed below this one folder name, so a path from either
// side can be compared with the other as a plain string.
const QString imageRoot = SkinSourceTree::rootName(SkinSourceTree::Images);

// Returns the folder that holds the image root, not the root itself, because filesBelow appends
// the root's name. The location is fixed at build time by the SKIN_RESOURCES_DIR macro.
QString committedImages()
{
    return SkinSourceTree::collectionDirectory(QStringLiteral(SKIN_RESOURCES_DIR), SkinSourceTree::Images);
}

// Paths come back relative to `root` and still begin with the image root, as in
// OxelGUIToolkit/Radio/..., so lists taken from different folders can be compared. Files lying
// beside the image root are not listed, and a folder that does not exist gives an empty list.
QStringList filesBelow(const QString &root)
{
    QStringList files;
    QDirIterator it(root + QLatin1Char('/') + imageRoot, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    // QDirIterator promises no order, while the tests compare whole lists and take the first entry
    // as a sample.
    files.sort();
    return files;
}

// Every file and folder below `dir`, to see that a refused run wrote nothing.
QStringList entriesBelow(const QString &dir)
{
    QStringList entries;
    // Hidden entries count too, otherwise a dot file left behind by a refused run would go
    // unnoticed.
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    entries.sort();
    return entries;
}

// Runs the generator to its end and returns its exit code, or -1 when it could not start, crashed
// or took too long. `errors` and `output` are optional, and both stay untouched when the wait
// fails, so a caller may see -1 with an empty error text.
int runGenerator(const QStringList &arguments, QByteArray *errors = nullptr,
                 const QString &workingDirectory = QString(), QByteArray *output = nullptr)
{
    QProcess p;
    // Warnings must stay out of standard output, which familyOptionSelects compares character by
    // character.
    p.setProcessChannelMode(QProcess::SeparateChannels);
    if (!workingDirectory.isEmpty())
        p.setWorkingDirectory(workingDirectory);
    // Every run draws with the neutral skin's palette unless it names one.
    QStringList withPalette = arguments;
    // Whole arguments are compared, so an option and its value have to be passed as two separate
    // list entries.
    if (!arguments.contains(QStringLiteral("--skin")) && !arguments.contains(QStringLiteral("--palette")))
        withPalette << QStringLiteral("--palette") << QStringLiteral(SKIN_RESOURCES_DIR "/palette.json");
    p.start(QStringLiteral(SKIN_ARTWORK_EXECUTABLE), withPalette);
    // The limit is five minutes. The wait also returns false at once if the executable could not
    // be started.
    if (!p.waitForFinished(300000))
        return -1;
    if (errors)
        *errors = p.readAllStandardError();
    if (output)
        *output = p.readAllStandardOutput();
    // The exit code means nothing after a crash. Returning -1 keeps a crash apart from 2, the code
    // the tests expect for a refused run.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

// One full run in initTestCase supplies the reference list, and the other tests either compare it
// with the committed images or take their expected file names from it. Tests that need other
// options or a prepared folder start the generator again in a temporary folder of their own, so
// the reference files are never written to twice.
class tst_ArtworkDrift : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyCommittedImageIsGenerated();
    void committedMatchesGenerated_data();
    void committedMatchesGenerated();
    void familyOptionSelects();
    void outFolderIsChecked_data();
    void outFolderIsChecked();
    void handMadeImagesAreLeftAlone_data();
    void handMadeImagesAreLeftAlone();

private:
    // Must live as long as the test object: committedMatchesGenerated reads the fresh files from
    // here, and the folder is deleted with this member.
    QTemporaryDir m_out;
    // Sorted relative paths from the full run. Filled in initTestCase, before any data function
    // reads it.
    QStringList m_generated;
    // Paths from the neutral skin's list, left out of the comparison in both directions.
    QStringList m_handMade;
};

void tst_ArtworkDrift::initTestCase()
{
    QVERIFY(m_out.isValid());
    QByteArray errors;
    // No --family is given, so this list can serve as the superset from which the family tests
    // pick.
    const int status = runGenerator({QStringLiteral("--out"), m_out.path()}, &errors);
    QVERIFY2(status == 0, errors.constData());
    m_generated = filesBelow(m_out.path());
    // With an empty list committedMatchesGenerated would have no rows and nothing would be
    // compared.
    QVERIFY(!m_generated.isEmpty());

    const HandMade::List handMade = HandMade::read(QStringLiteral(SKIN_RESOURCES_DIR));
    QStringList problems;
    for (const SkinCheck::Finding &problem : handMade.problems)
        problems << problem.toString();
    // Any problem fails here, not just errors, so the neutral skin's list is held to a stricter
    // standard than a generator run, which still exits with 0 after a warning.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    m_handMade = handMade.paths;
}

// Covers only one direction, committed but not generated. The opposite case, generated but not
// committed, fails in committedMatchesGenerated.
void tst_ArtworkDrift::everyCommittedImageIsGenerated()
{
    // A committed image that no code draws would be lost at the next run.
    QStringList orphans;
    for (const QString &f : filesBelow(committedImages()))
        if (!m_generated.contains(f) && !m_handMade.contains(f))
            orphans << f;
    QVERIFY2(orphans.isEmpty(), qPrintable(orphans.join(QLatin1Char('\n'))));
}

void tst_ArtworkDrift::committedMatchesGenerated_data()
{
    QTest::addColumn<QString>("file");
    // One row per image, so a failure names its file and the remaining images are still checked.
    for (const QString &f : m_generated)
        if (!m_handMade.contains(f))
            QTest::newRow(qPrintable(f)) << f;
}

void tst_ArtworkDrift::committedMatchesGenerated()
{
    QFETCH(QString, file);
    const QByteArray fresh = readFile(m_out.filePath(file));
    const QByteArray committed = readFile(committedImages() + QLatin1Char('/') + file);
    // An empty result stands for a missing file, so a committed file of zero bytes fails here as
    // well.
    QVERIFY2(!committed.isEmpty(), "not committed; run skin-artwork --skin skins/neutral");

    // PNG is excepted because the same pixels can be compressed into different bytes, for example
    // by another zlib release.
    if (!file.endsWith(QLatin1String(".png"))) {
        QVERIFY2(fresh == committed, "differs from the generator's output");
        return;
    }
    const PngFacts freshFacts = readPngFacts(fresh);
    const PngFacts committedFacts = readPngFacts(committed);
    QVERIFY(freshFacts.valid);
    // The conversion to ARGB32 below hides how the pixels were stored, so a palette image and a
    // true colour one could look equal there. Format differences have to be caught here.
    QVERIFY2(committedFacts == freshFacts,
             QByteArray("committed " + committedFacts.describe() + "\ngenerated " + freshFacts.describe()).constData());
    const QImage a = QImage::fromData(committed, "PNG").convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage::fromData(fresh, "PNG").convertToFormat(QImage::Format_ARGB32);
    // The loop runs over the bounds of `a` only, so equal sizes are needed before `b` is read at
    // the same positions.
    QCOMPARE(a.size(), b.size());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): committed %3, generated %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(a.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(b.pixel(x, y), 8, 16, QLatin1Char('0'))));
}

void tst_ArtworkDrift::familyOptionSelects()
{
    QTemporaryDir some;
    QByteArray output;
    QCOMPARE(
        runGenerator({QStringLiteral("--out"), some.path(), QStringLiteral("--family"), QStringLiteral("Button,Radio")},
                     nullptr, QString(), &output),
        0);
    const QStringList files = filesBelow(some.path());
    // Filtering the sorted full list keeps its order, so the result can be compared directly with
    // the sorted listing of the partial run.
    QStringList expected;
    for (const QString &f : m_generated)
        if (f.startsWith(QLatin1String("OxelGUIToolkit/Button/"))
            || f.startsWith(QLatin1String("OxelGUIToolkit/Radio/")))
            expected << f;
    QVERIFY(!expected.isEmpty());
    QCOMPARE(files, expected);
    // One line says what was written where.
    QCOMPARE(QString::fromUtf8(output),
             QStringLiteral("skin-artwork: %1 images written to %2\n")
                 .arg(expected.size())
                 .arg(QDir::toNativeSeparators(some.path())));

    // An unknown family is refused with the same exit code as a bad --out.
    QCOMPARE(runGenerator(
                 {QStringLiteral("--out"), some.path(), QStringLiteral("--family"), QStringLiteral("NoSuchFamily")}),
             2);

    // The contact sheet is a picture holding the selected pictures.
    const QString sheet = some.filePath(QStringLiteral("sheet.png"));
    QCOMPARE(
        runGenerator({QStringLiteral("--contact-sheet"), sheet, QStringLiteral("--family"), QStringLiteral("Button")}),
        0);
    const QImage image(sheet);
    QVERIFY(!image.isNull());
    // A lower bound of 290 x 70 pixels; a larger sheet passes too.
    QVERIFY(image.width() >= 145 * 2 && image.height() >= 35 * 2);
}

void tst_ArtworkDrift::outFolderIsChecked_data()
{
    // Paths relative to a scratch folder holding a source tree, tree/ with
    // images/OxelGUIToolkit/ and stylesheets/. The run starts in the scratch
    // folder, so a relative or empty --out would write there.
    QTest::addColumn<QString>("out");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blank") << QStringLiteral(" ") << false;
    QTest::newRow("the image root") << QStringLiteral("tree/images/OxelGUIToolkit") << false;
    QTest::newRow("inside the image root") << QStringLiteral("tree/images/OxelGUIToolkit/Tab") << false;
    // No folder "elsewhere" exists in the scratch tree, so this and the next row must be refused
    // for the last folder name alone, whatever surrounds it.
    QTest::newRow("the image root in other case") << QStringLiteral("elsewhere/oxelguitoolkit") << false;
    QTest::newRow("the style sheet root") << QStringLiteral("elsewhere/OxelGUIToolKit") << false;
    QTest::newRow("the source tree") << QStringLiteral("tree") << false;
    QTest::newRow("the style sheet folder") << QStringLiteral("tree/stylesheets") << false;
    // A sibling of the image root is refused although its parent, in the next row, is accepted:
    // the generator adds the root folder itself below --out.
    QTest::newRow("beside the root in images") << QStringLiteral("tree/images/Extra") << false;
    QTest::newRow("the images folder") << QStringLiteral("tree/images") << true;
    QTest::newRow("a new folder") << QStringLiteral("fresh") << true;
}

void tst_ArtworkDrift::outFolderIsChecked()
{
    QFETCH(QString, out);
    QFETCH(bool, accepted);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir top(scratch.path());
    QVERIFY(top.mkpath(QStringLiteral("tree/images/OxelGUIToolkit")));
    QVERIFY(top.mkpath(QStringLiteral("tree/stylesheets")));
    // Taken after the tree is built, so any difference later comes from the run.
    const QStringList before = entriesBelow(scratch.path());

    QByteArray errors;
    const int status = runGenerator({QStringLiteral("--out"), out, QStringLiteral("--family"), QStringLiteral("Radio")},
                                    &errors, scratch.path());
    // A refusal has three parts: exit code 2, a message naming the option, and an unchanged
    // folder.
    if (!accepted) {
        QCOMPARE(status, 2);
        QVERIFY2(errors.contains("--out"), errors.constData());
        QCOMPARE(entriesBelow(scratch.path()), before);
        return;
    }
    QVERIFY2(status == 0, errors.constData());
    const QStringList written = filesBelow(top.filePath(out));
    QVERIFY(!written.isEmpty());
    for (const QString &file : written)
        QVERIFY2(file.startsWith(QStringLiteral("OxelGUIToolkit/Radio/")), qPrintable(file));
}

void tst_ArtworkDrift::handMadeImagesAreLeftAlone_data()
{
    // The skin folder's list; %1 is a Radio picture that holds a designer's
    // own bytes before the run.
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("leftAlone");
    QTest::addColumn<QString>("message");
    QTest::newRow("resource path") << QStringLiteral(":/%1\n") << 0 << true << QString();
    QTest::newRow("resource path without :/") << QStringLiteral("%1") << 0 << true << QString();
    QTest::newRow("file path, comments") << QStringLiteral("# exported from the design tool\n\n  images/%1  \n") << 0
                                         << true << QString();
    // Here the picture is not protected, so the designer's bytes must be overwritten.
    QTest::newRow("commented out") << QStringLiteral("# %1\n") << 0 << false << QString();
    QTest::newRow("listed twice") << QStringLiteral("%1\n:/%1\n") << 0 << true
                                  << QStringLiteral("hand-made.list:2: warning:");
    QTest::newRow("a file that does not exist")
        << QStringLiteral("%1\nOxelGUIToolkit/Radio/NoSuchImage.png\n") << 2 << true
        << QStringLiteral("hand-made.list:2: error: OxelGUIToolkit/Radio/NoSuchImage.png names no file");
    QTest::newRow("a style sheet") << QStringLiteral("stylesheets/OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/Radio.qss") << 2
                                   << false << QStringLiteral("hand-made.list:1: error:");
    // Taken from images/, this path leads to the list file itself, which does exist. The refusal
    // must therefore come from leaving the image root, not from a missing file.
    QTest::newRow("climbing out") << QStringLiteral("OxelGUIToolkit/../../hand-made.list") << 2 << false
                                  << QStringLiteral("hand-made.list:1: error:");
}

void tst_ArtworkDrift::handMadeImagesAreLeftAlone()
{
    QFETCH(QString, list);
    QFETCH(int, status);
    QFETCH(bool, leftAlone);
    QFETCH(QString, message);

    QStringList radio;
    for (const QString &f : m_generated)
        if (f.startsWith(QLatin1String("OxelGUIToolkit/Radio/")))
            radio << f;
    // With one picture left alone, at least one other must remain for the run to draw.
    QVERIFY(radio.size() > 1);
    const QString picture = radio.first();

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir tree(scratch.filePath(QStringLiteral("tree")));
    QVERIFY(tree.mkpath(QStringLiteral("stylesheets")));
    QVERIFY(tree.mkpath(QFileInfo(QStringLiteral("images/") + picture).path()));
    // These bytes are no PNG, so the generator cannot produce them by chance and any overwriting
    // shows.
    const QByteArray own("exported from a design tool");
    QFile planted(tree.filePath(QStringLiteral("images/") + picture));
    QVERIFY(planted.open(QIODevice::WriteOnly) && planted.write(own) == own.size());
    // Closing flushes the bytes to disk before the generator, a separate process, looks at them.
    planted.close();
    QFile listFile(tree.filePath(HandMade::listName()));
    QVERIFY(listFile.open(QIODevice::WriteOnly));
    // Every %1 in the row is replaced by the same path. Rows without one skip arg(), which would
    // otherwise print a warning.
    listFile.write((list.contains(QLatin1String("%1")) ? list.arg(picture) : list).toUtf8());
    listFile.close();

    QByteArray errors, output;
    // No option names the list: the generator has to find it in the folder above --out.
    QCOMPARE(runGenerator({QStringLiteral("--out"), tree.filePath(QStringLiteral("images")), QStringLiteral("--family"),
                           QStringLiteral("Radio")},
                          &errors, QString(), &output),
             status);
    if (!message.isEmpty())
        QVERIFY2(errors.contains(message.toUtf8()), errors.constData());
    const QStringList written = filesBelow(tree.filePath(QStringLiteral("images")));
    const HandMade::List read = HandMade::read(tree.path());
    if (status != 0) {
        // A list in error stops the run before anything is written.
        QVERIFY(read.hasErrors());
        QCOMPARE(written, QStringList{picture});
        QCOMPARE(readFile(planted.fileName()), own);
        return;
    }
    // A row that expects no message must leave standard error empty, so an unexpected warning
    // fails the test.
    QVERIFY2(errors.isEmpty() || !message.isEmpty(), errors.constData());
    // The full set is expected even when one picture was left alone, because the planted file is
    // already in place and is listed too.
    QCOMPARE(written, radio);
    // The drift test skips what this reader returns.
    QCOMPARE(read.paths, leftAlone ? QStringList{picture} : QStringList());
    // Checks both ways: the bytes survive when the picture is listed and are replaced when it is
    // not.
    QCOMPARE(readFile(planted.fileName()) == own, leftAlone);
    const QString said = QStringLiteral("skin-artwork: 1 hand-made image left untouched (hand-made.list)\n");
    QCOMPARE(QString::fromUtf8(output).count(said), leftAlone ? 1 : 0);
    // The count covers only pictures actually drawn: with 5 Radio pictures and one left alone, the
    // line must say 4.
    QVERIFY(QString::fromUtf8(output).contains(
        QStringLiteral("skin-artwork: %1 images written").arg(radio.size() - (leftAlone ? 1 : 0))));
}

QTEST_GUILESS_MAIN(tst_ArtworkDrift)
#include "tst_artworkdrift.moc"

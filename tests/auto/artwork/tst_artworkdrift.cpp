// The committed images must be exactly what the generator draws: a fresh run
// into a temporary folder is compared with resources/ (SVG and GIF byte for
// byte, PNG by decoded pixels and by its format chunks).
#include "imagecollection.h"
#include "pngfacts.h"

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using artworktest::PngFacts;
using artworktest::readFile;
using artworktest::readPngFacts;

namespace {

// Joined behind either root, so generated and committed files end up with equal relative paths,
// such as OxelGUIToolkit/Button/...
const QString imageRoot = QStringLiteral("OxelGUIToolkit");

// The paths are relative to root and sorted, because QDirIterator promises no order; lists taken
// from two roots can therefore be compared directly. A missing directory gives an empty list.
QStringList filesBelow(const QString &root)
{
    QStringList files;
    QDirIterator it(root + QLatin1Char('/') + imageRoot, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Returns the exit code, or -1 when the process did not start, crashed or ran longer than five
// minutes. On a timeout or failed start, errors stays untouched.
int runGenerator(const QStringList &arguments, QByteArray *errors = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QStringLiteral(SKIN_ARTWORK_EXECUTABLE), arguments);
    if (!p.waitForFinished(300000))
        return -1;
    if (errors)
        *errors = p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

class tst_ArtworkDrift : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyCommittedImageIsGenerated();
    void committedMatchesGenerated_data();
    void committedMatchesGenerated();
    void familyOptionSelects();

private:
    QTemporaryDir m_out;
    QStringList m_generated;
};

// Runs before the data functions, which build their rows from m_generated. A failure here makes Qt
// Test skip the test functions.
void tst_ArtworkDrift::initTestCase()
{
    QVERIFY(m_out.isValid());
    QByteArray errors;
    const int status = runGenerator({QStringLiteral("--out"), m_out.path()}, &errors);
    QVERIFY2(status == 0, errors.constData());
    m_generated = filesBelow(m_out.path());
    QVERIFY(!m_generated.isEmpty());
}

void tst_ArtworkDrift::everyCommittedImageIsGenerated()
{
    // A committed image that no code draws would be lost at the next run.
    QStringList orphans;
    // Covers the direction from committed to generated; the opposite one is the emptiness check in
    // committedMatchesGenerated().
    for (const QString &f : filesBelow(QStringLiteral(SKIN_RESOURCES_DIR)))
        if (!m_generated.contains(f))
            orphans << f;
    QVERIFY2(orphans.isEmpty(), qPrintable(orphans.join(QLatin1Char('\n'))));
}

void tst_ArtworkDrift::committedMatchesGenerated_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &f : m_generated)
        QTest::newRow(qPrintable(f)) << f;
}

void tst_ArtworkDrift::committedMatchesGenerated()
{
    QFETCH(QString, file);
    const QByteArray fresh = readFile(m_out.filePath(file));
    const QByteArray committed = readFile(QStringLiteral(SKIN_RESOURCES_DIR "/") + file);
    QVERIFY2(!committed.isEmpty(), "not committed; run skin-artwork --out resources");

    // Equal pixels may be compressed into different bytes, so PNG files skip the byte comparison
    // and go on to the checks below.
    if (!file.endsWith(QLatin1String(".png"))) {
        QVERIFY2(fresh == committed, "differs from the generator's output");
        return;
    }
    const PngFacts freshFacts = readPngFacts(fresh);
    const PngFacts committedFacts = readPngFacts(committed);
    QVERIFY(freshFacts.valid);
    // Must come before the conversion to ARGB32, which would make an RGB file and an opaque RGBA
    // file look alike.
    QVERIFY2(committedFacts == freshFacts,
             QByteArray("committed " + committedFacts.describe() + "\ngenerated " + freshFacts.describe())
                 .constData());
    const QImage a = QImage::fromData(committed, "PNG").convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage::fromData(fresh, "PNG").convertToFormat(QImage::Format_ARGB32);
    // Equal sizes keep b.pixel() within range in the loops bounded by a.
    QCOMPARE(a.size(), b.size());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): committed %3, generated %4")
                                     .arg(x).arg(y).arg(a.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(b.pixel(x, y), 8, 16, QLatin1Char('0'))));
}

void tst_ArtworkDrift::familyOptionSelects()
{
    QTemporaryDir some;
    QCOMPARE(runGenerator({QStringLiteral("--out"), some.path(), QStringLiteral("--family"),
                           QStringLiteral("Button,Radio")}), 0);
    const QStringList files = filesBelow(some.path());
    QStringList expected;
    // Filtering keeps the sorted order of m_generated, so the list can be compared with
    // filesBelow() as it is. An extra file from an unselected family fails too.
    for (const QString &f : m_generated)
        if (f.startsWith(QLatin1String("OxelGUIToolkit/Button/")) || f.startsWith(QLatin1String("OxelGUIToolkit/Radio/")))
            expected << f;
    QVERIFY(!expected.isEmpty());
    QCOMPARE(files, expected);

    // An unknown family must end with exit code 2, distinct from the helper's own -1.
    QCOMPARE(runGenerator({QStringLiteral("--out"), some.path(), QStringLiteral("--family"),
                           QStringLiteral("NoSuchFamily")}), 2);

    // The contact sheet is a picture holding the selected pictures.
    const QString sheet = some.filePath(QStringLiteral("sheet.png"));
    QCOMPARE(runGenerator({QStringLiteral("--contact-sheet"), sheet, QStringLiteral("--family"),
                           QStringLiteral("Button")}), 0);
    const QImage image(sheet);
    QVERIFY(!image.isNull());
    // Button pictures measure up to 145 x 35, so the sheet must be at least 290 x 70, more than
    // one of them could fill.
    QVERIFY(image.width() >= 145 * 2 && image.height() >= 35 * 2);
}

// Decoding and comparing images needs no window system, so a core application is enough.
QTEST_GUILESS_MAIN(tst_ArtworkDrift)
#include "tst_artworkdrift.moc"

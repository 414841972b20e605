// The generator with palettes other than the neutral one: a brand colour
// swap (only the accent changed) and an inverted palette (dark surface,
// light text), both giving base colours only, so every role is derived.
// Each run draws the whole collection anew; the pictures must be readable
// at their committed sizes, take the new accent where the accent is drawn,
// and keep raised faces raised and pressed faces pressed.
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Both roots are fixed at build time by macros. The first holds the committed pictures, which
// serve here as the reference for file names, sizes and neutral colours.
const QString images = QStringLiteral(SKIN_RESOURCES_DIR "/images");
const QString fixtures = QStringLiteral(FIXTURES_DIR);

// Paths are relative to root, so listings of two different trees can be compared directly. Sorting
// is needed because QDirIterator promises no order. A root that does not exist gives an empty
// list.
QStringList filesBelow(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// An invalid QSize stands for an unreadable picture. An SVG reports its default size; any other
// file is decoded in full, so damaged pixel data can be noticed, not only a bad header.
QSize sizeOf(const QString &path)
{
    if (path.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(path);
        return renderer.isValid() ? renderer.defaultSize() : QSize();
    }
    QImageReader reader(path);
    const QImage image = reader.read();
    return image.isNull() ? QSize() : image.size();
}

// Gives an invalid colour when the image cannot be loaded. The point must lie inside the image, as
// it is not checked here. fromRgba keeps the alpha, which the plain QColor(QRgb) constructor would
// drop.
QColor pixel(const QString &path, int x, int y)
{
    const QImage image(path);
    return image.isNull() ? QColor() : QColor::fromRgba(image.pixel(x, y));
}

} // namespace

// initTestCase runs the generator once for each palette, and the later tests only read its output.
// QtTest calls it before the _data functions, which lets them build rows from m_committed, and
// skips the tests if it fails.
class tst_OtherPalettes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyPictureIsReadableAtItsSize_data();
    void everyPictureIsReadableAtItsSize();
    void accentFollowsThePalette_data();
    void accentFollowsThePalette();
    void bevelsKeepTheirDirection_data();
    void bevelsKeepTheirDirection();
    void unresolvablePaletteIsRefused();

private:
    QString out(const QString &palette) const { return m_out.filePath(palette); }
    // Holds one output directory for each palette and is deleted with its contents when the test
    // object goes.
    QTemporaryDir m_out;
    QStringList m_committed;
};

void tst_OtherPalettes::initTestCase()
{
    QVERIFY(m_out.isValid());
    m_committed = filesBelow(images);
    QVERIFY(!m_committed.isEmpty());
    // The palette name picks both the input and the output: "brand" reads brand-palette.json from
    // the fixtures and draws into the directory brand below m_out.
    for (const QString &palette : {QStringLiteral("brand"), QStringLiteral("inverted")}) {
        QProcess p;
        p.start(QStringLiteral(SKIN_ARTWORK_EXECUTABLE),
                {QStringLiteral("--palette"), fixtures + QLatin1Char('/') + palette + QStringLiteral("-palette.json"),
                 QStringLiteral("--out"), out(palette)});
        // Waits up to five minutes. The result is also false if the program could not be started.
        QVERIFY(p.waitForFinished(300000));
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAllStandardError().constData());
        // A missing or an extra file fails here, so later tests can look up each committed name in
        // either output.
        QCOMPARE(filesBelow(out(palette)), m_committed);
    }
}

void tst_OtherPalettes::everyPictureIsReadableAtItsSize_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("file");
    for (const QString &palette : {QStringLiteral("brand"), QStringLiteral("inverted")})
        for (const QString &file : m_committed)
            QTest::newRow(qPrintable(palette + QLatin1Char(' ') + file)) << palette << file;
}

void tst_OtherPalettes::everyPictureIsReadableAtItsSize()
{
    QFETCH(QString, palette);
    QFETCH(QString, file);
    const QSize size = sizeOf(out(palette) + QLatin1Char('/') + file);
    // Checked before the comparison, because two unreadable files would both give QSize() and
    // compare equal.
    QVERIFY2(size.isValid(), "not readable");
    QCOMPARE(size, sizeOf(images + QLatin1Char('/') + file));
}

void tst_OtherPalettes::accentFollowsThePalette_data()
{
    // A point where the accent (or a shade derived from it) is drawn. The
    // brand palette's accent is #0A7CFF: blue there, red in neutral.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QPoint>("at");
    const QString checkBox = QStringLiteral("OxelGUIToolkit/CheckBox/Images/CheckBox/");
    const QString radio = QStringLiteral("OxelGUIToolkit/Radio/Images/Radio/");
    QTest::newRow("checked box") << checkBox + QStringLiteral("CheckBoxChecked.png") << QPoint(11, 5);
    QTest::newRow("checked box hover frame") << checkBox + QStringLiteral("CheckBoxCheckedHover.png") << QPoint(2, 8);
    QTest::newRow("switch on") << checkBox + QStringLiteral("AutoEmailCheck.png") << QPoint(10, 9);
    QTest::newRow("radio dot") << radio + QStringLiteral("RadioboxSelectHover.png") << QPoint(8, 8);
    QTest::newRow("selected button") << QStringLiteral("OxelGUIToolkit/Button/Images/Button/ConfigButtonSelected.png")
                                     << QPoint(40, 16);
}

void tst_OtherPalettes::accentFollowsThePalette()
{
    QFETCH(QString, file);
    QFETCH(QPoint, at);
    // The committed picture is the control: it must be reddish at this point, which shows that the
    // probe really hits the accent and not something that is blue under any palette.
    const QColor neutral = pixel(images + QLatin1Char('/') + file, at.x(), at.y());
    const QColor brand = pixel(out(QStringLiteral("brand")) + QLatin1Char('/') + file, at.x(), at.y());
    QVERIFY(neutral.isValid() && brand.isValid());
    QVERIFY2(neutral.red() > neutral.blue() + 40, qPrintable(neutral.name(QColor::HexArgb)));
    // The margin of 40 rules out near-greys. The pure brand accent passes easily, with blue 255
    // against red 10 + 40 = 50.
    QVERIFY2(brand.blue() > brand.red() + 40, qPrintable(brand.name(QColor::HexArgb)));
    QVERIFY2(brand.alpha() > 0, "the accent must stay drawn");
}

void tst_OtherPalettes::bevelsKeepTheirDirection_data()
{
    // A column through a face and two rows of it, the upper one first.
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<bool>("raised");
    const QString button = QStringLiteral("OxelGUIToolkit/Button/Images/Button/");
    const QString spin = QStringLiteral("OxelGUIToolkit/SpinBox/Images/SpinBox/");
    for (const QString &palette : {QStringLiteral("brand"), QStringLiteral("inverted")}) {
        // The prefix keeps row names distinct, since both palettes use the same pictures and
        // points.
        const QByteArray p = palette.toLatin1() + ' ';
        QTest::newRow(p + "raised button") << palette << button + QStringLiteral("Button.png") << 40 << 6 << 21 << true;
        QTest::newRow(p + "hover button")
            << palette << button + QStringLiteral("ButtonHover.png") << 70 << 3 << 30 << true;
        QTest::newRow(p + "pressed button")
            << palette << button + QStringLiteral("ButtonSelected.png") << 40 << 6 << 24 << false;
        QTest::newRow(p + "raised step") << palette << spin + QStringLiteral("SpinBoxUp.png") << 4 << 1 << 10 << true;
        QTest::newRow(p + "pressed step")
            << palette << spin + QStringLiteral("SpinBoxUpSelected.png") << 4 << 1 << 10 << false;
    }
}

void tst_OtherPalettes::bevelsKeepTheirDirection()
{
    QFETCH(QString, palette);
    QFETCH(QString, file);
    QFETCH(int, x);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(bool, raised);
    const QString path = out(palette) + QLatin1Char('/') + file;
    // An unreadable file gives black for both rows. The two greys are then equal, and both strict
    // comparisons below fail, as they also do for a flat face.
    const int upper = qGray(pixel(path, x, top).rgb());
    const int lower = qGray(pixel(path, x, bottom).rgb());
    const QString seen = QStringLiteral("grey %1 at row %2, %3 at row %4").arg(upper).arg(top).arg(lower).arg(bottom);
    if (raised)
        QVERIFY2(upper > lower, qPrintable(seen));
    else
        QVERIFY2(upper < lower, qPrintable(seen));
}

void tst_OtherPalettes::unresolvablePaletteIsRefused()
{
    // A palette without the base colours the derivations need draws
    // nothing and names a role that cannot be made.
    QTemporaryDir scratch;
    const QString palette = scratch.filePath(QStringLiteral("palette.json"));
    QFile file(palette);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Well-formed JSON with an accent alone, so the refusal comes from the missing colours and not
    // from parsing.
    file.write("{ \"base\": { \"accent\": \"#0A7CFF\" } }\n");
    // Closing flushes the buffered text to disk before the generator reads it.
    file.close();
    QProcess p;
    p.start(QStringLiteral(SKIN_ARTWORK_EXECUTABLE),
            {QStringLiteral("--palette"), palette, QStringLiteral("--out"), scratch.filePath(QStringLiteral("out"))});
    QVERIFY(p.waitForFinished(300000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(p.readAllStandardError().contains("cannot be resolved"));
    // The test never creates this directory, so its existence would mean that the generator had
    // begun to write.
    QVERIFY(!QDir(scratch.filePath(QStringLiteral("out"))).exists());
}

// Decoding images and asking an SVG for its default size need no window system, so the test runs
// without a GUI application.
QTEST_GUILESS_MAIN(tst_OtherPalettes)
#include "tst_otherpalettes.moc"

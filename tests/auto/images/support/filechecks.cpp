/*
 * Checks how image files are stored, from their raw bytes and header fields to the decoded size,
 * and compares files with each other. verifyStoredForm reads a file and passes the bytes to the
 * SVG or PNG check that suits the expected form. A failed Qt Test macro returns only from the
 * function it stands in, so a caller goes on after a helper has failed.
 */
#include "filechecks.h"

#include "pngfacts.h"

#include <QDir>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace artworktest {

namespace {

void verifySvgForm(const QByteArray &bytes, const QString &path, const QSize &size)
{
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\""));
    QXmlStreamReader xml(bytes);
    // Skips the declaration and comments before the root element. Broken XML also ends the loop,
    // and the name check then fails.
    while (!xml.isStartElement() && !xml.atEnd())
        xml.readNext();
    QCOMPARE(xml.name().toString(), QStringLiteral("svg"));
    const QXmlStreamAttributes a = xml.attributes();
    QCOMPARE(a.value(QLatin1String("version")).toString(), QStringLiteral("1.1"));
    QCOMPARE(a.value(QLatin1String("width")).toString(), QStringLiteral("%1px").arg(size.width()));
    QCOMPARE(a.value(QLatin1String("height")).toString(), QStringLiteral("%1px").arg(size.height()));
    QCOMPARE(a.value(QLatin1String("viewBox")).toString(),
             QStringLiteral("0 0 %1 %2").arg(size.width()).arg(size.height()));
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), size);
}

void verifyPngForm(const QByteArray &bytes, const QSize &size, Form form)
{
    const PngFacts facts = readPngFacts(bytes);
    QVERIFY(facts.valid);
    QCOMPARE(QSize(int(facts.width), int(facts.height)), size);
    QCOMPARE(facts.bitDepth, 8);
    // In PNG, colour type 2 is RGB without alpha and 6 is RGB with alpha.
    QCOMPARE(facts.colourType, form == Rgb ? 2 : 6);
    QCOMPARE(facts.interlace, 0);
    QCOMPARE(facts.paletteEntries, 0);
    QCOMPARE(facts.transparencyEntries, -1);
    const QImage image = QImage::fromData(bytes, "PNG");
    QCOMPARE(image.size(), size);
    // The header is the same for Rgba and RgbaOpaque, so only the pixels can show that the alpha
    // is 255 throughout.
    if (form == RgbaOpaque) {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                QVERIFY2(qAlpha(argb.pixel(x, y)) == 255, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }
}

} // namespace

void verifyStoredForm(const QString &path, const QSize &size, Form form)
{
    const QByteArray bytes = readFile(path);
    QVERIFY2(!bytes.isEmpty(), "missing from the image collection");
    switch (form) {
    case Gif:
        QVERIFY(bytes.startsWith("GIF89a"));
        QCOMPARE(QImage::fromData(bytes, "GIF").size(), size);
        break;
    case Svg:
        verifySvgForm(bytes, path, size);
        break;
    case Rgba:
    case RgbaOpaque:
    case Rgb:
        verifyPngForm(bytes, size, form);
        break;
    }
}

QStringList listedEntries(const QString &directory)
{
    QStringList listed = QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Sorted, so that callers can compare with a fixed list.
    listed.sort();
    return listed;
}

void addPathPair(const char *first, const char *second)
{
    QTest::newRow(second) << root + QLatin1String(first) << root + QLatin1String(second);
}

void verifyIdentical(const QString &a, const QString &b)
{
    const QByteArray first = readFile(a);
    // Two files that cannot be read would otherwise count as identical.
    QVERIFY(!first.isEmpty());
    QCOMPARE(readFile(b), first);
}

void verifyExchangedTwin(const QString &normal, const QString &twin, const QByteArray &from, const QByteArray &to)
{
    // Each occurrence goes through a marker, so that exchanges do not undo
    // one another.
    const QList<QByteArray> froms = from.split('\n'), tos = to.split('\n');
    QCOMPARE(tos.size(), froms.size());
    QByteArray expected = readFile(normal);
    for (int i = 0; i < froms.size(); ++i) {
        QVERIFY2(expected.contains(froms.at(i)), froms.at(i).constData());
        // To exchange red and blue, both first become numbered markers and then the new texts.
        // Replacing directly would turn red into blue and then all blue into red.
        expected.replace(froms.at(i), "\x01" + QByteArray::number(i) + "\x01");
    }
    for (int i = 0; i < tos.size(); ++i)
        expected.replace("\x01" + QByteArray::number(i) + "\x01", tos.at(i));
    QCOMPARE(readFile(twin), expected);
}

} // namespace artworktest

/*
 * Measures pictures pixel by pixel and runs the data-driven checks of single points. boundsOf()
 * and countOf() scan a whole image with a caller's test, and inkBounds() is built on the first.
 * For the tables, constructing PixelFactRows declares the columns, add() fills rows, and
 * verifyPixelFact() fetches the current row by the same names and types, so the three must change
 * together.
 */
#include "pixelchecks.h"

#include "imagecollection.h"

namespace artworktest {

QByteArray describe(QRgb c)
{
    return QStringLiteral("#%1 alpha %2")
        .arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'))
        .toUpper()
        .arg(qAlpha(c))
        .toLatin1();
}

QRgb opaque(const char *colour)
{
    return QColor(QLatin1String(colour)).rgba();
}

bool sameColour(QRgb c, const QColor &expected, int tolerance)
{
    return qAbs(qRed(c) - expected.red()) <= tolerance && qAbs(qGreen(c) - expected.green()) <= tolerance
        && qAbs(qBlue(c) - expected.blue()) <= tolerance;
}

// Uniting with a null rectangle gives the other one, so the first hit starts the box; with no hit
// the result stays null.
QRect boundsOf(const QImage &image, const PixelTest &test)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y)))
                r |= QRect(x, y, 1, 1);
    return r;
}

int countOf(const QImage &image, const PixelTest &test)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

QRect inkBounds(const QImage &image)
{
    return boundsOf(image, [](QRgb c) { return qAlpha(c) > 0; });
}

// Walks the size of a only, so b must be at least as large.
QRect differences(const QImage &a, const QImage &b)
{
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

// The translucent marker, -1, is also below 255 and gets the slack of 4 in an SVG.
int premultipliedColourSlack(const QString &path, int alpha)
{
    return isVector(path) && alpha < 255 ? 4 : 0;
}

PixelFactRows::PixelFactRows()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("alphaTolerance");
    QTest::addColumn<int>("colourTolerance");
}

// The values must follow the column order of the constructor. The running number keeps row names
// distinct when a point is stated twice.
void PixelFactRows::add(const char *path, double x, double y, const char *colour, int alpha, int alphaTolerance,
                        int colourTolerance)
{
    QTest::newRow(qPrintable(QStringLiteral("%1 (%2, %3) #%4").arg(QLatin1String(path)).arg(x).arg(y).arg(++m_rows)))
        << root + QLatin1String(path) << x << y << QString::fromLatin1(colour) << alpha << alphaTolerance
        << colourTolerance;
}

void verifyPixelFact(int vectorScale)
{
    QFETCH(QString, path);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, colour);
    QFETCH(int, alpha);
    QFETCH(int, alphaTolerance);
    QFETCH(int, colourTolerance);
    const bool vector = isVector(path);
    const QImage image = vector ? rendered(path, vectorScale) : raster(path);
    QVERIFY(!image.isNull());
    const QPoint at = vector ? QPoint(int(x * vectorScale), int(y * vectorScale)) : QPoint(int(x), int(y));
    // Comes before pixel(), which must not be asked for a point outside the image.
    QVERIFY(image.rect().contains(at));
    const QRgb found = image.pixel(at);
    const QByteArray seen = "found " + describe(found);
    // The marker names a range, 1 to 254, so alphaTolerance plays no part here.
    if (alpha == PixelFactRows::translucent)
        QVERIFY2(qAlpha(found) > 0 && qAlpha(found) < 255, seen.constData());
    else
        QVERIFY2(qAbs(qAlpha(found) - alpha) <= alphaTolerance, seen.constData());
    if (!colour.isEmpty())
        QVERIFY2(sameColour(found, QColor(colour), colourTolerance), seen.constData());
}

} // namespace artworktest

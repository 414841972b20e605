// The built plugin's animations. The busy spinner
// Dialog/Images/Dialog/Loading.gif: its blocks as stored (frames, timing,
// looping, the placement and disposal of each frame) and its frames as Qt's
// GIF reader plays them (eight discs whose shades turn clockwise). The busy
// indicator Picture/Images/Picture/Animation1.png to Animation8.png: one
// yellow dot that moves anticlockwise from frame to frame.
#include "collectionpaths.h"
#include "collectiontest.h"
#include "imagecollection.h"
#include "pictureparts.h"
#include "pixelchecks.h"

#include <QBuffer>
#include <QImageReader>
#include <QMovie>
#include <QtTest>

#include <cmath>

using namespace artworktest;

namespace {

const QString spinnerPath = root + QLatin1String("Dialog/Images/Dialog/Loading.gif");

// The eight shades, lightest first.
const char *const shades[] = {"#F2F2F2", "#E6E6E6", "#D9D9D9", "#CCCCCC", "#BFBFBF", "#B3B3B3", "#A6A6A6", "#999999"};

// The disc centres: on a circle of radius 80 about the centre of pixel
// (108, 107), 45 degrees apart, counted anticlockwise from the top.
QPoint discCentre(int position)
{
    const double angle = position * 3.14159265358979323846 / 4;
    return QPoint(int(std::floor(108.5 - 80 * std::sin(angle))), int(std::floor(107.5 - 80 * std::cos(angle))));
}

// What a GIF file stores, block by block.
struct GifBlocks
{
    bool valid = false;
    QByteArray signature;
    QSize screen;
    int loopCount = -1; // from a NETSCAPE2.0 block; -1 when there is none
    struct Frame
    {
        QRect rect;       // where the frame's pixels go on the canvas
        int disposal = 0; // of its graphic control block
        int delay = -1;   // centiseconds
        bool transparent = false;
    };
    QVector<Frame> frames;
};

int littleEndian(const QByteArray &b, int at)
{
    return uchar(b.at(at)) | (uchar(b.at(at + 1)) << 8);
}

// Skips a run of data sub-blocks starting at `at`; -1 when it runs past
// the end.
int skipSubBlocks(const QByteArray &b, int at)
{
    while (at < b.size()) {
        const int length = uchar(b.at(at));
        at += 1 + length;
        if (length == 0)
            return at;
    }
    return -1;
}

GifBlocks readGifBlocks(const QByteArray &b)
{
    GifBlocks g;
    if (b.size() < 13)
        return g;
    g.signature = b.left(6);
    g.screen = QSize(littleEndian(b, 6), littleEndian(b, 8));
    int at = 13;
    if (uchar(b.at(10)) & 0x80)
        at += 3 << ((uchar(b.at(10)) & 7) + 1);
    GifBlocks::Frame pending;
    while (at < b.size()) {
        const uchar introducer = uchar(b.at(at));
        if (introducer == 0x3B) { // trailer
            g.valid = at + 1 == b.size();
            return g;
        }
        if (introducer == 0x21 && at + 2 < b.size()) { // extension
            const uchar label = uchar(b.at(at + 1));
            const int body = at + 2;
            if (label == 0xF9 && body + 5 < b.size() && uchar(b.at(body)) == 4) {
                const uchar packed = uchar(b.at(body + 1));
                pending.disposal = (packed >> 2) & 7;
                pending.transparent = packed & 1;
                pending.delay = littleEndian(b, body + 2);
            } else if (label == 0xFF && b.mid(body, 12) == QByteArray("\x0bNETSCAPE2.0", 12) && body + 16 < b.size()
                       && uchar(b.at(body + 12)) == 3) {
                g.loopCount = littleEndian(b, body + 14);
            }
            at = skipSubBlocks(b, body);
        } else if (introducer == 0x2C && at + 10 < b.size()) { // image
            pending.rect = QRect(littleEndian(b, at + 1), littleEndian(b, at + 3), littleEndian(b, at + 5),
                                 littleEndian(b, at + 7));
            const uchar packed = uchar(b.at(at + 9));
            at += 10;
            if (packed & 0x80)
                at += 3 << ((packed & 7) + 1);
            at = skipSubBlocks(b, at + 1); // past the LZW code size
            g.frames.append(pending);
            pending = GifBlocks::Frame();
        } else {
            return g;
        }
        if (at < 0)
            return g;
    }
    return g;
}

QString pictureFile(const QString &name)
{
    return root + QLatin1String(PICTURE) + name;
}

bool yellow(QRgb c)
{
    return qAlpha(c) > 128 && qRed(c) > 200 && qGreen(c) > 160 && qBlue(c) < 100;
}

} // namespace

class tst_Animations : public CollectionTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void storedForm();
    void framePlacement();
    void timingAndLooping();
    void topDiscShade_data();
    void topDiscShade();
    void shadesDarkenAnticlockwise();
    void discsOnAClearGround();
    void framesChangeOnlyInsideThePatch();
    void busyIndicatorMovesOneYellowDotAnticlockwise();

private:
    QImage frame(int index);

    QByteArray m_bytes;
    QVector<QImage> m_frames; // as QMovie composes them
};

void tst_Animations::initTestCase()
{
    VERIFY_HELPER(CollectionTest::initTestCase());
    m_bytes = readFile(spinnerPath);
    QVERIFY2(!m_bytes.isEmpty(), "missing from the image collection");

    QBuffer buffer(&m_bytes);
    QMovie movie(&buffer, "GIF");
    QVERIFY(movie.isValid());
    for (int i = 0; i < movie.frameCount(); ++i) {
        QVERIFY(movie.jumpToFrame(i));
        m_frames.append(movie.currentImage().convertToFormat(QImage::Format_ARGB32));
    }
    QCOMPARE(m_frames.size(), 8);
}

QImage tst_Animations::frame(int index)
{
    return m_frames.value(index);
}

void tst_Animations::storedForm()
{
    const GifBlocks g = readGifBlocks(m_bytes);
    QVERIFY(g.valid);
    QCOMPARE(g.signature, QByteArray("GIF89a"));
    QCOMPARE(g.screen, QSize(216, 216));
    QCOMPARE(g.loopCount, 0); // NETSCAPE2.0 with 0: forever
    QCOMPARE(g.frames.size(), 8);
    for (const GifBlocks::Frame &f : g.frames) {
        QCOMPARE(f.delay, 10); // centiseconds
        QVERIFY(f.transparent);
    }
}

void tst_Animations::framePlacement()
{
    // The first frame covers the canvas; each later one is a 195 x 195
    // patch at (11, 10) drawn over its predecessor, which stays ("do not
    // dispose", 1).
    const GifBlocks g = readGifBlocks(m_bytes);
    QVERIFY(g.valid);
    QStringList placed, expected;
    for (int i = 0; i < g.frames.size(); ++i) {
        const GifBlocks::Frame &f = g.frames.at(i);
        placed << QStringLiteral("%1,%2 %3x%4 disposal %5")
                      .arg(f.rect.x())
                      .arg(f.rect.y())
                      .arg(f.rect.width())
                      .arg(f.rect.height())
                      .arg(f.disposal);
        expected << (i == 0 ? QStringLiteral("0,0 216x216 disposal 1") : QStringLiteral("11,10 195x195 disposal 1"));
    }
    QCOMPARE(placed, expected);
}

void tst_Animations::timingAndLooping()
{
    QBuffer buffer(&m_bytes);
    QImageReader reader(&buffer, "GIF");
    QVERIFY(reader.supportsAnimation());
    QCOMPARE(reader.imageCount(), 8);
    QCOMPARE(reader.loopCount(), -1); // Qt's word for forever
    int total = 0;
    for (int i = 0; i < 8; ++i) {
        QVERIFY(!reader.read().isNull());
        QCOMPARE(reader.nextImageDelay(), 100);
        total += reader.nextImageDelay();
    }
    QCOMPARE(total, 800); // one full turn
}

void tst_Animations::topDiscShade_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shade");
    // Each frame gives every disc the next darker shade, #999999 wrapping
    // to #F2F2F2.
    for (int i = 0; i < 8; ++i)
        QTest::newRow(qPrintable(QStringLiteral("frame %1").arg(i + 1))) << i << QString::fromLatin1(shades[i]);
}

void tst_Animations::topDiscShade()
{
    QFETCH(int, index);
    QFETCH(QString, shade);
    const QRgb top = frame(index).pixel(discCentre(0));
    QCOMPARE(qAlpha(top), 255);
    QCOMPARE(QColor(top).name(QColor::HexRgb).toUpper(), shade);
}

void tst_Animations::shadesDarkenAnticlockwise()
{
    // First frame: top #F2F2F2, top-left #E6E6E6, left #D9D9D9 ... top-right
    // #999999; so from frame to frame the pattern turns clockwise.
    const QImage first = frame(0);
    for (int p = 0; p < 8; ++p)
        QCOMPARE(QColor(first.pixel(discCentre(p))).name(QColor::HexRgb).toUpper(), QString::fromLatin1(shades[p]));
    const QImage second = frame(1);
    QCOMPARE(QColor(second.pixel(discCentre(7))).name(QColor::HexRgb).toUpper(),
             QString::fromLatin1(shades[0])); // the lightest has moved to the top-right
}

void tst_Animations::discsOnAClearGround()
{
    const QImage first = frame(0);
    QCOMPARE(first.size(), QSize(216, 216));
    QCOMPARE(qAlpha(first.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(first.pixel(215, 215)), 0);
    QCOMPARE(qAlpha(first.pixel(108, 107)), 0); // the middle of the ring
    // Each disc is flat, 36 px across: from its centre pixel, 17 px along an
    // axis is still the disc, 18 px is clear.
    for (int p = 0; p < 8; p += 2) {
        const QPoint c = discCentre(p);
        const QRgb shade = first.pixel(c);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            QCOMPARE(first.pixel(c + step * 17), shade);
            QCOMPARE(qAlpha(first.pixel(c + step * 18)), 0);
        }
    }
}

void tst_Animations::framesChangeOnlyInsideThePatch()
{
    // Whatever way the frames are stored, everything that changes from one
    // frame to the next lies in the 195 x 195 area at (11, 10), and fills it.
    for (int i = 1; i < 8; ++i)
        QCOMPARE(differences(frame(i - 1), frame(i)), QRect(11, 10, 195, 195));
    QCOMPARE(differences(frame(7), frame(0)), QRect(11, 10, 195, 195));
}

void tst_Animations::busyIndicatorMovesOneYellowDotAnticlockwise()
{
    const double pi = 3.14159265358979323846;
    const QPointF centre(21.5, 21);
    const QImage first = raster(pictureFile("Animation1.png"));
    QVector<double> angles;
    for (int frame = 1; frame <= 8; ++frame) {
        const QImage image = raster(pictureFile(QStringLiteral("Animation%1.png").arg(frame)));
        QCOMPARE(image.size(), QSize(44, 44));

        // The eight dots stand in the same places in every frame.
        QCOMPARE(regionsOf(
                     image, [](QRgb c) { return qAlpha(c) > 0; }, true)
                     .size(),
                 8);
        for (int y = 0; y < 44; ++y)
            for (int x = 0; x < 44; ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), qAlpha(first.pixel(x, y)));
        // Light grey dots in a #999999 rim, all at 98 %.
        QCOMPARE(countOf(image, [](QRgb c) { return qAlpha(c) > 250; }), 0);
        QVERIFY(countOf(image, [](QRgb c) { return qAlpha(c) == 250 && sameColour(c, QColor("#CFCDCD")); }) > 0);
        QVERIFY(countOf(image, [](QRgb c) { return qAlpha(c) > 0 && sameColour(c, QColor("#999999")); }) > 0);

        const QVector<QVector<QPoint>> lit = regionsOf(image, yellow, true);
        QCOMPARE(lit.size(), 1);
        QVERIFY(countOf(image, [](QRgb c) { return qAlpha(c) == 250 && sameColour(c, QColor("#FFD905")); }) > 0);
        QPointF sum;
        for (const QPoint &p : lit.first())
            sum += QPointF(p.x() + 0.5, p.y() + 0.5);
        const QPointF at = sum / lit.first().size() - centre;
        QVERIFY2(qAbs(std::hypot(at.x(), at.y()) - 16.5) < 1.5, "the yellow dot is off the ring");
        double angle = std::atan2(-at.y(), at.x()) * 180 / pi; // degrees, y up, anticlockwise
        angles.append(angle < 0 ? angle + 360 : angle);
    }
    // Upper left first, then 45 degrees further anticlockwise each frame.
    for (int i = 0; i < 8; ++i) {
        const double expected = std::fmod(135.0 + 45.0 * i, 360.0);
        double off = std::fabs(angles[i] - expected);
        off = qMin(off, 360 - off);
        QVERIFY2(off < 5, qPrintable(QStringLiteral("frame %1 at %2 degrees").arg(i + 1).arg(angles[i])));
    }
}

QTEST_MAIN(tst_Animations)
#include "tst_animations.moc"

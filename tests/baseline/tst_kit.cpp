// The rendering kit itself: that the set-up is what the goldens assume, that
// the golden comparison catches a one-pixel change, and that the pixel
// readers find what a picture shows.

#include "golden.h"
#include "renderkit.h"
#include "skintestcase.h"

#include <OxelGUIToolkit/checkboxes.h>

#include <QtCore/QDir>
#include <QtGui/QFontInfo>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QStyle>

using namespace baseline;

namespace {

// Runs a comparison as a normal test run would, even while the goldens are
// being rewritten, so that no altered picture is ever recorded.
class ComparingForReal
{
public:
    ComparingForReal() : m_saved(qgetenv("BASELINE_UPDATE_GOLDENS")) { qunsetenv("BASELINE_UPDATE_GOLDENS"); }
    ~ComparingForReal()
    {
        if (!m_saved.isEmpty())
            qputenv("BASELINE_UPDATE_GOLDENS", m_saved);
    }

private:
    QByteArray m_saved;
};

} // namespace

class tst_Kit : public SkinTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void renderingIsPinnedDown();
    void goldenCatchesOnePixel();
    void goldenToleranceIsStated();
    void missingGoldenSaysHowToRecord();
    void pixelReadersFindWhatIsPainted();
    void glyphIsFoundAndTold();

private:
    QImage skinnedIndicator();
};

// A checked CCheckBox's 24 x 24 indicator, grabbed from a stage.
QImage tst_Kit::skinnedIndicator()
{
    Stage stage;
    auto *box = stage.add(new OxelGUIToolkit::CCheckBox(QStringLiteral("Label")));
    box->setChecked(true);
    if (!stage.show())
        return QImage();
    return stage.grab(box).copy(0, qMax(0, (box->height() - 24) / 2), 24, 24);
}

void tst_Kit::renderingIsPinnedDown()
{
    // Every family the sheets name is drawn with the shipped font.
    QCOMPARE(testFontFamily(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Microsoft YaHei"))).family(), testFontFamily());
    QCOMPARE(QFontInfo(QApplication::font()).family(), testFontFamily());
    QCOMPARE(QApplication::font().pixelSize(), 12);
    QCOMPARE(QApplication::cursorFlashTime(), 0);
    QVERIFY(!QApplication::isEffectEnabled(Qt::UI_AnimateCombo));
    m_skin.unapply(); // the sheet's style wraps the base style
    QCOMPARE(QApplication::style()->objectName().toLower(), QStringLiteral("fusion"));

    Stage stage;
    QWidget *w = stage.add(new QWidget, QRect(0, 0, 10, 10));
    QVERIFY(stage.show());
    QCOMPARE(stage.window()->devicePixelRatioF(), 1.0);
    const QImage grab = stage.grab(w);
    QCOMPARE(grab.size(), QSize(10, 10));
    QCOMPARE(grab.devicePixelRatioF(), 1.0);
}

void tst_Kit::goldenCatchesOnePixel()
{
    const QImage indicator = skinnedIndicator();
    QVERIFY(!indicator.isNull());
    BASELINE_COMPARE_GOLDEN(indicator, QStringLiteral("kit/checked-indicator"));

    ComparingForReal forReal;
    QString message;
    QImage changed = indicator;
    const QRgb was = changed.pixel(12, 12);
    changed.setPixel(12, 12, qRgb(255 - qRed(was), 255 - qGreen(was), 255 - qBlue(was)));
    QVERIFY(!matchesGolden(changed, QStringLiteral("kit/checked-indicator"), &message));
    QVERIFY2(message.contains(QStringLiteral("1 pixels beyond")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("(12,12)")), qPrintable(message));

    // The failure left the three pictures behind, the diff marking the pixel.
    const QString stem = QDir(failureDirectory()).filePath(QStringLiteral("kit_checked-indicator"));
    const QImage diff(stem + QStringLiteral("-diff.png"));
    QCOMPARE(QImage(stem + QStringLiteral("-actual.png")).pixel(12, 12), changed.pixel(12, 12));
    QCOMPARE(QImage(stem + QStringLiteral("-expected.png")).pixel(12, 12), indicator.pixel(12, 12));
    QCOMPARE(diff.pixel(12, 12), qRgb(255, 0, 0));
    QCOMPARE(diff.pixel(2, 2) == qRgb(255, 0, 0), false);

    // A picture of another size fails too.
    QVERIFY(!matchesGolden(indicator.copy(0, 0, 23, 24), QStringLiteral("kit/checked-indicator"), &message));
    QVERIFY2(message.contains(QStringLiteral("23x24")), qPrintable(message));
}

void tst_Kit::goldenToleranceIsStated()
{
    const QImage indicator = skinnedIndicator();
    QVERIFY(!indicator.isNull());
    ComparingForReal forReal;

    auto shifted = [&indicator](int by) {
        QImage image = indicator;
        const QRgb c = image.pixel(12, 12);
        image.setPixel(12, 12, qRgba(qRed(c) > 127 ? qRed(c) - by : qRed(c) + by, qGreen(c), qBlue(c), qAlpha(c)));
        return image;
    };
    const Tolerance standard = Tolerance::standard();
    QString message;
    QVERIFY2(matchesGolden(shifted(standard.channel), QStringLiteral("kit/checked-indicator"), &message),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("within tolerance")), qPrintable(message));
    QVERIFY(!matchesGolden(shifted(standard.channel + 1), QStringLiteral("kit/checked-indicator"), &message));
    // Held to exactness, the smallest change fails.
    QVERIFY(!matchesGolden(shifted(1), QStringLiteral("kit/checked-indicator"), &message, Tolerance::exact()));
}

void tst_Kit::missingGoldenSaysHowToRecord()
{
    ComparingForReal forReal;
    QString message;
    QVERIFY(!matchesGolden(QImage(4, 4, QImage::Format_ARGB32), QStringLiteral("kit/never-recorded"), &message));
    QVERIFY2(message.contains(QStringLiteral("BASELINE_UPDATE_GOLDENS=1")), qPrintable(message));
    QVERIFY2(message.contains(goldenQtKey()), qPrintable(message));
    QVERIFY(!QFileInfo::exists(goldenPath(QStringLiteral("kit/never-recorded"))));
    QCOMPARE(goldenQtKey(), QStringLiteral("%1.%2").arg(QT_VERSION_MAJOR).arg(QT_VERSION_MINOR));
}

void tst_Kit::pixelReadersFindWhatIsPainted()
{
    // A white field, a 1 px frame, a block of "text" in two shades.
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setPen(QColor(0x66, 0x66, 0x66));
        p.drawRect(0, 0, 39, 19);
        p.fillRect(10, 5, 6, 8, QColor(0x99, 0x99, 0x99));
        p.fillRect(12, 7, 2, 4, QColor(0x33, 0x33, 0x33));
    }
    const QRect field = inside(image.rect(), 1);
    QCOMPARE(countNear(image, image.rect(), QColor(0x66, 0x66, 0x66), 0), 2 * 40 + 2 * 18);
    QCOMPARE(fractionNear(image, field, Qt::white), double(38 * 18 - 48) / (38 * 18));
    QCOMPARE(inkColour(image, field, Qt::white), QColor(0x33, 0x33, 0x33));
    QCOMPARE(over(QColor(0, 0, 0, 20)), QColor(0xEB, 0xEB, 0xEB));
    QVERIFY2(describeRegion(image, field, 1).startsWith(QStringLiteral("#ffffff")),
             qPrintable(describeRegion(image, field)));
}

void tst_Kit::glyphIsFoundAndTold()
{
    // The decoded glyph painted at a known place is found there, and told
    // apart from its hover picture.
    const QString dir = QStringLiteral(":/OxelGUIToolkit/CheckBox/Images/CheckBox/");
    const QImage glyph = skinImage(dir + QStringLiteral("select_nor.svg"));
    QCOMPARE(glyph.size(), QSize(24, 24));
    QImage canvas(60, 40, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter p(&canvas);
        p.drawImage(17, 9, glyph);
    }
    const GlyphMatch m = findGlyph(canvas, canvas.rect(), glyph, Qt::white);
    QVERIFY(m.found());
    QCOMPARE(m.position, QPoint(17, 9));
    const QStringList candidates = {dir + QStringLiteral("select_hov.svg"), dir + QStringLiteral("select_nor.svg"),
                                    dir + QStringLiteral("select_down.svg")};
    QCOMPARE(whichGlyph(canvas, canvas.rect(), candidates, QSize(24, 24), Qt::white), candidates.at(1));
    QCOMPARE(whichGlyph(canvas, canvas.rect(), QStringList{candidates.at(0)}, QSize(24, 24), Qt::white), QString());
}

BASELINE_TEST_MAIN(tst_Kit)
#include "tst_kit.moc"

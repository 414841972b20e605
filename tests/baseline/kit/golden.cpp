/*
 * Compares rendered pictures with stored PNG files, or records them when the environment asks for
 * it. matchesGolden() drives the rest: it finds the file for the running Qt version, then either
 * writes it or compares pixel by pixel, and on a mismatch leaves the two pictures and a coloured
 * difference on disk. The returned bool decides the outcome, while the message may be filled on
 * success too. Nothing is kept between calls, and the environment is read anew each time.
 */
#include "golden.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLibraryInfo>
#include <QtCore/QVersionNumber>

#include <algorithm>
#include <cstdlib>

namespace baseline {

namespace {

// The largest difference in any one channel, alpha included, not a sum: red off by 3 and blue off
// by 6 gives 6.
int channelDelta(QRgb a, QRgb b)
{
    return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Brings both pictures to one 32-bit layout without premultiplied alpha, so that scan lines can be
// read as QRgb and channels compared directly.
QImage normalised(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

QString recordHint()
{
    return QStringLiteral("Record them with BASELINE_UPDATE_GOLDENS=1 (for example "
                          "'BASELINE_UPDATE_GOLDENS=1 ctest -L baseline' in the build directory), "
                          "look at every new picture, then commit tests/baseline/goldens/%1.")
        .arg(goldenQtKey());
}

} // namespace

ImageDifference compareImages(const QImage &actualIn, const QImage &expectedIn, const Tolerance &tolerance)
{
    ImageDifference d;
    const QImage actual = normalised(actualIn);
    const QImage expected = normalised(expectedIn);
    d.sameSize = actual.size() == expected.size();
    // No pixels have been counted at this point, so callers must look at sameSize before they
    // trust the counts.
    if (!d.sameSize)
        return d;
    for (int y = 0; y < actual.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        const QRgb *e = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            if (a[x] == e[x])
                continue;
            const int delta = channelDelta(a[x], e[x]);
            ++d.differingPixels;
            d.worstChannel = std::max(d.worstChannel, delta);
            // A difference equal to the tolerance is still within it: with a channel tolerance of
            // 2, a delta of 2 counts as differing but not as beyond.
            if (delta > tolerance.channel) {
                // Tested before the increment, so it holds the first such pixel in reading order,
                // top row first.
                if (d.beyondTolerance == 0)
                    d.firstBeyond = QPoint(x, y);
                ++d.beyondTolerance;
            }
        }
    }
    return d;
}

QImage differenceImage(const QImage &actualIn, const QImage &expectedIn, const Tolerance &tolerance)
{
    const QImage actual = normalised(actualIn);
    const QImage expected = normalised(expectedIn);
    // Large enough for both pictures, so a size mismatch shows up as a band in the fill colour.
    const QSize size = actual.size().expandedTo(expected.size());
    QImage diff(size, QImage::Format_ARGB32);
    diff.fill(qRgb(255, 0, 255)); // where only one of the two has pixels
    for (int y = 0; y < std::min(actual.height(), expected.height()); ++y) {
        for (int x = 0; x < std::min(actual.width(), expected.width()); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            const int delta = channelDelta(a, e);
            // Red marks pixels beyond the tolerance, orange those that differ within it.
            if (delta > tolerance.channel) {
                diff.setPixel(x, y, qRgb(255, 0, 0));
            } else if (delta > 0) {
                diff.setPixel(x, y, qRgb(255, 160, 0));
            } else {
                // Equal pixels become a pale grey ghost of the picture, from 192 for black to 255
                // for white, so the marked ones stand out.
                const int g = 192 + qGray(e) / 4;
                diff.setPixel(x, y, qRgb(g, g, g));
            }
        }
    }
    return diff;
}

QString goldenQtKey()
{
    // The version of the Qt library at run time. The patch number is left out, so 5.15.2 and
    // 5.15.9 share the directory 5.15.
    const QVersionNumber v = QLibraryInfo::version();
    return QStringLiteral("%1.%2").arg(v.majorVersion()).arg(v.minorVersion());
}

QString goldenDirectory()
{
    return QString::fromLocal8Bit(BASELINE_GOLDEN_ROOT) + QLatin1Char('/') + goldenQtKey();
}

QString goldenPath(const QString &name)
{
    return goldenDirectory() + QLatin1Char('/') + name + QStringLiteral(".png");
}

QString failureDirectory()
{
    // The environment overrides the built-in directory; an empty variable counts as unset.
    const QByteArray env = qgetenv("BASELINE_FAILURE_DIR");
    return env.isEmpty() ? QString::fromLocal8Bit(BASELINE_FAILURE_DIR) : QString::fromLocal8Bit(env);
}

bool updatingGoldens()
{
    const QByteArray env = qgetenv("BASELINE_UPDATE_GOLDENS");
    // Anything but an empty value or exactly "0" switches recording on, even "no".
    return !env.isEmpty() && env != "0";
}

bool matchesGolden(const QImage &actual, const QString &name, QString *message, const Tolerance &tolerance)
{
    const QString path = goldenPath(name);
    // `message` must not be null. It is cleared first, so a caller can tell a silent exact match
    // from one with something to report.
    message->clear();
    if (actual.isNull()) {
        *message = QStringLiteral("nothing was grabbed for golden '%1'").arg(name);
        return false;
    }
    // Stands ahead of the directory check, so the first recording for a Qt version can create its
    // directory. The path's own directory is made because a name may contain slashes.
    if (updatingGoldens()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QImage previous(path);
        // The size has to be checked as well, because pictures of different sizes also report no
        // differing pixels.
        if (!previous.isNull() && compareImages(actual, previous, Tolerance::exact()).differingPixels == 0
            && previous.size() == actual.size())
            return true; // unchanged: leave the file (and its bytes) alone
        if (!normalised(actual).save(path, "PNG")) {
            *message = QStringLiteral("cannot write golden %1").arg(path);
            return false;
        }
        *message = QStringLiteral("recorded golden %1").arg(path);
        return true;
    }
    if (!QFileInfo(goldenDirectory()).isDir()) {
        *message = QStringLiteral("There are no golden images for Qt %1 (looked in %2). %3")
                       .arg(goldenQtKey(), goldenDirectory(), recordHint());
        return false;
    }
    const QImage expected(path);
    if (expected.isNull()) {
        *message = QStringLiteral("Golden %1 is missing for Qt %2. %3").arg(path, goldenQtKey(), recordHint());
        return false;
    }
    const ImageDifference d = compareImages(actual, expected, tolerance);
    if (d.sameSize && d.differingPixels == 0)
        return true;
    // The two limits work together: up to tolerance.pixels pixels may exceed the channel limit,
    // and smaller differences are not limited in number. The match is still reported.
    if (d.sameSize && d.beyondTolerance <= tolerance.pixels) {
        *message = QStringLiteral("golden '%1' matched within tolerance: %2 pixels differ, by at most %3")
                       .arg(name)
                       .arg(d.differingPixels)
                       .arg(d.worstChannel);
        return true;
    }

    const QString dir = failureDirectory();
    QDir().mkpath(dir);
    // Slashes in the name become underscores, so "dialogs/login" is written as
    // dialogs_login-actual.png directly in the failure directory.
    const QString stem = dir + QLatin1Char('/') + QString(name).replace(QLatin1Char('/'), QLatin1Char('_'));
    normalised(actual).save(stem + QStringLiteral("-actual.png"), "PNG");
    normalised(expected).save(stem + QStringLiteral("-expected.png"), "PNG");
    differenceImage(actual, expected, tolerance).save(stem + QStringLiteral("-diff.png"), "PNG");
    if (!d.sameSize) {
        *message = QStringLiteral("golden '%1' is %2x%3, the grab %4x%5; images written to %6-*.png")
                       .arg(name)
                       .arg(expected.width())
                       .arg(expected.height())
                       .arg(actual.width())
                       .arg(actual.height())
                       .arg(stem);
    } else {
        *message = QStringLiteral("golden '%1' differs: %2 pixels beyond the tolerance (channel %3, %4 pixels "
                                  "allowed), worst channel difference %5, first at (%6,%7); images written to %8-*.png")
                       .arg(name)
                       .arg(d.beyondTolerance)
                       .arg(tolerance.channel)
                       .arg(tolerance.pixels)
                       .arg(d.worstChannel)
                       .arg(d.firstBeyond.x())
                       .arg(d.firstBeyond.y())
                       .arg(stem);
    }
    return false;
}

} // namespace baseline

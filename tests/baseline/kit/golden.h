#ifndef BASELINE_GOLDEN_H
#define BASELINE_GOLDEN_H

// Golden images: pictures of glyphs, borders and sub-controls kept in the
// repository under goldens/<Qt major.minor>/<name>.png and compared with a
// fresh grab, exactly first and then within a tolerance.
//
//   BASELINE_UPDATE_GOLDENS=1   rewrite the goldens from the current
//                               rendering instead of comparing (then review
//                               the pictures before committing them)
//   BASELINE_FAILURE_DIR=<dir>  where actual, expected and diff images of a
//                               failed comparison go (default: the build's
//                               tests/baseline/failures)

#include <QtCore/QString>
#include <QtGui/QImage>

namespace baseline {

// A pixel matches when none of its channels (A, R, G, B) differs by more
// than `channel`; a comparison passes when at most `pixels` pixels don't.
struct Tolerance
{
    int channel;
    int pixels;
    static Tolerance exact() { return Tolerance{0, 0}; }
    // What the goldens are held to: anti-aliasing may round a channel by 2
    // on another build of the same Qt; no pixel may move or change more.
    static Tolerance standard() { return Tolerance{2, 0}; }
};

struct ImageDifference
{
    bool sameSize = false;
    int differingPixels = 0; // pixels that differ at all
    int beyondTolerance = 0; // pixels that differ by more than the tolerance
    int worstChannel = 0;
    QPoint firstBeyond = QPoint(-1, -1);
};

ImageDifference compareImages(const QImage &actual, const QImage &expected, const Tolerance &tolerance);

// Red where the images differ beyond the tolerance, orange within it, the
// expected picture faded elsewhere.
QImage differenceImage(const QImage &actual, const QImage &expected, const Tolerance &tolerance);

// "5.15": the key of the running Qt's goldens.
QString goldenQtKey();
// <source>/tests/baseline/goldens/<key>
QString goldenDirectory();
QString goldenPath(const QString &name);
bool updatingGoldens();
// Where a failed comparison writes <name>-actual.png, -expected.png, -diff.png
// (slashes of the name become underscores).
QString failureDirectory();

// Compares `actual` with the golden `name` (such as "buttons/command-pressed").
// True when it matches (exactly, or within `tolerance`), or when goldens are
// being rewritten. False with a message that says what differs, where the
// failure images were written, or how to record missing goldens.
bool matchesGolden(const QImage &actual, const QString &name, QString *message,
                   const Tolerance &tolerance = Tolerance::standard());

} // namespace baseline

#define BASELINE_COMPARE_GOLDEN(image, name)                                                                           \
    do {                                                                                                               \
        QString goldenMessage_;                                                                                        \
        const bool goldenOk_ = baseline::matchesGolden((image), (name), &goldenMessage_);                              \
        if (goldenOk_ && !goldenMessage_.isEmpty())                                                                    \
            qInfo("%s", qPrintable(goldenMessage_));                                                                   \
        QVERIFY2(goldenOk_, qPrintable(goldenMessage_));                                                               \
    } while (false)

#endif

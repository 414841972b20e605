// Decoding every image of the skin at its natural size, the way the host's
// widgets do: PNG with Qt's image reader, SVG with QSvgRenderer, every frame
// of the GIF with QMovie. And our PNGs against optipng -o7.

#include "benchcommon.h"
#include "benchmarks.h"
#include "goals.h"
#include "ratioreport.h"

#include <benchmark/benchmark.h>

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QResource>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QMovie>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

#include <algorithm>
#include <cstdio>

namespace skinbench {
namespace {

// Times the decoding of the skin's images and turns the measured times into a report. decodeAll()
// takes its paths from filesOf() and sends each through decodeFile(), whose pixel count doubles as
// the success signal: 0 means nothing was decoded. The comparison runs take their bytes from
// pngComparison(), which reads both sets from disk once and shares them with the summary.
// Registration and summary meet through the benchmark names, so both sides take them from the same
// function and constants.
enum class Format { Png, Svg, Gif, All };

const char *formatName(Format format)
{
    switch (format) {
    case Format::Png:
        return "PNG";
    case Format::Svg:
        return "SVG";
    case Format::Gif:
        return "GIF";
    case Format::All:
        break;
    }
    return "all";
}

std::string decodeName(Format format)
{
    return std::string("Decode/") + formatName(format);
}

// Used to register the runs, to note their failures and to look up their times in the summary; a
// name spelled differently in one of these places would lose its result.
const char *const memoryPngOurs = "Decode/PNG-from-memory/ours";
const char *const memoryPngOptipng = "Decode/PNG-from-memory/optipng";

// Decodes one file; returns the number of pixels produced (0 on failure).
qint64 decodePng(const QString &path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    // A failed read gives a null image, whose width and height are 0, so failure needs no branch
    // of its own. The product is widened first so that it is computed in 64 bits.
    return qint64(image.width()) * image.height();
}

// Parsing and rasterising both count as decoding here: the renderer is built anew on each call, so
// no parsed document is reused between passes.
qint64 decodeSvg(const QString &path)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return 0;
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    // A file without a usable default size gives a null image, which cannot be painted on.
    if (image.isNull())
        return 0;
    // QImage leaves its pixels uninitialised, and the drawing need not cover all of them.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return qint64(image.width()) * image.height();
}

// Adds up the pixels of all frames: 10 frames of 16 x 16 give 2560. *frames is overwritten, not
// added to, and stays untouched when a frame cannot be reached.
qint64 decodeGif(const QString &path, int *frames)
{
    QMovie movie(path);
    // Without a cache the movie keeps no decoded frames, so stepping through them is real decoding
    // work.
    movie.setCacheMode(QMovie::CacheNone);
    const int count = movie.frameCount();
    qint64 pixels = 0;
    for (int i = 0; i < count; ++i) {
        if (!movie.jumpToFrame(i))
            return 0;
        const QImage frame = movie.currentImage();
        pixels += qint64(frame.width()) * frame.height();
    }
    *frames = count;
    return pixels;
}

// Chooses the decoder by the suffix, which is case-sensitive. An unknown suffix returns 0, which
// decodeAll() reports as a file that cannot be decoded.
qint64 decodeFile(const QString &path, int *gifFrames)
{
    if (path.endsWith(QLatin1String(".png")))
        return decodePng(path);
    if (path.endsWith(QLatin1String(".svg")))
        return decodeSvg(path);
    if (path.endsWith(QLatin1String(".gif")))
        return decodeGif(path, gifFrames);
    return 0;
}

// Turns the skin's relative paths into resource paths: "a/b.png" becomes ":/a/b.png". These open
// only while the skin's resources are registered, hence holdSkin() in decodeAll().
QStringList filesOf(Format format)
{
    const SkinFiles &files = skinFiles();
    QStringList relative;
    switch (format) {
    case Format::Png:
        relative = files.imagesWithSuffix(QStringLiteral(".png"));
        break;
    case Format::Svg:
        relative = files.imagesWithSuffix(QStringLiteral(".svg"));
        break;
    case Format::Gif:
        relative = files.imagesWithSuffix(QStringLiteral(".gif"));
        break;
    case Format::All:
        relative = files.images;
        break;
    }
    QStringList paths;
    for (const QString &r : relative)
        paths.append(QStringLiteral(":/") + r);
    return paths;
}

// Loading the skin and building the path list happen before the loop over state, so they are not
// part of the measured time.
void decodeAll(benchmark::State &state, Format format)
{
    const std::string name = decodeName(format);
    QString error;
    if (!initSkinFiles(&error) || !holdSkin(&error)) {
        noteFailure(state, name, error.toStdString());
        return;
    }
    const QStringList paths = filesOf(format);
    qint64 pixels = 0;
    int frames = 0;
    bool verified = false;
    for (auto _ : state) {
        pixels = 0;
        for (const QString &path : paths) {
            const qint64 produced = decodeFile(path, &frames);
            // Checked during the first pass only; a file that decoded once is taken to decode
            // again in later passes of the same call.
            if (!verified && produced == 0) {
                noteFailure(state, name, "cannot decode " + path.toStdString());
                return;
            }
            pixels += produced;
        }
        verified = true;
        benchmark::DoNotOptimize(pixels);
    }
    state.counters["files"] = paths.size();
    state.counters["pixels"] = double(pixels);
    if (format == Format::Gif || format == Format::All)
        state.counters["gif_frames"] = frames;
}

// --- PNG bytes: ours against optipng -o7

struct PngComparison
{
    // Stays false until every PNG has been read from both places, so the other fields may be
    // partly filled and must not be used before this is true.
    bool available = false;
    int files = 0;
    int shrunk = 0;          // files optipng made smaller
    int pixelMismatches = 0; // files whose decoded pixels differ
    qint64 oursBytes = 0;
    qint64 optipngBytes = 0;
    // Filled in step, so the same index is the same image in both lists.
    QList<QByteArray> ours, optimised;
    QList<QPair<qint64, QString>> savings; // bytes optipng saved, file
};

// Needs the skin's file lists. The first call does the reading and comparing; later calls return
// the same object.
const PngComparison &pngComparison()
{
    static PngComparison c;
    static bool done = false;
    if (done)
        return c;
    // Set before the work starts, so an early return is remembered too and the files are not tried
    // again.
    done = true;
    if (BenchPaths::optipngDir().isEmpty())
        return c;
    for (const QString &relative : skinFiles().imagesWithSuffix(QStringLiteral(".png"))) {
        QFile original(BenchPaths::sourceFile(relative));
        QFile optimised(BenchPaths::optipngDir() + QLatin1Char('/') + relative);
        if (!original.open(QIODevice::ReadOnly) || !optimised.open(QIODevice::ReadOnly))
            return c;
        const QByteArray a = original.readAll();
        const QByteArray b = optimised.readAll();
        ++c.files;
        c.oursBytes += a.size();
        c.optipngBytes += b.size();
        if (b.size() < a.size()) {
            ++c.shrunk;
            c.savings.append(qMakePair(qint64(a.size() - b.size()), relative));
        }
        // QImage's comparison also looks at the format, so both sides are brought to one format;
        // otherwise equal pixels stored as palette and as RGB would count as different.
        const QImage ia = QImage::fromData(a, "PNG").convertToFormat(QImage::Format_ARGB32);
        const QImage ib = QImage::fromData(b, "PNG").convertToFormat(QImage::Format_ARGB32);
        // Two null images compare equal, so the null check is what makes a pair that fails to
        // decode on both sides count as a mismatch.
        if (ia.isNull() || ia != ib)
            ++c.pixelMismatches;
        c.ours.append(a);
        c.optimised.append(b);
    }
    // Largest saving first, because the summary prints only the head of this list.
    std::sort(c.savings.begin(), c.savings.end(),
              [](const QPair<qint64, QString> &x, const QPair<qint64, QString> &y) { return x.first > y.first; });
    c.available = c.files > 0;
    return c;
}

// Times decoding without file access, so the two sets differ only in their PNG bytes. The skin
// need not be held, as the bytes come from files on disk.
void decodePngFromMemory(benchmark::State &state, bool optimised)
{
    const std::string name = optimised ? memoryPngOptipng : memoryPngOurs;
    QString error;
    if (!initSkinFiles(&error)) {
        noteFailure(state, name, error.toStdString());
        return;
    }
    // Fetched before the loop, so that the first call's reading and comparing stays out of the
    // measured time.
    const PngComparison &c = pngComparison();
    if (!c.available) {
        noteFailure(state, name, "optipng output not built");
        return;
    }
    const QList<QByteArray> &files = optimised ? c.optimised : c.ours;
    qint64 pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        for (const QByteArray &bytes : files) {
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, "png");
            const QImage image = reader.read();
            pixels += qint64(image.width()) * image.height();
        }
        benchmark::DoNotOptimize(pixels);
    }
    state.counters["files"] = files.size();
    state.counters["pixels"] = double(pixels);
}

} // namespace

void registerDecodeBenchmarks()
{
    const Format formats[] = {Format::Png, Format::Svg, Format::Gif, Format::All};
    for (Format format : formats) {
        // The format is captured by value because the function runs later, when the loop variable
        // is gone.
        benchmark::RegisterBenchmark(decodeName(format).c_str(), [format](benchmark::State &state) {
            decodeAll(state, format);
        })->Unit(benchmark::kMillisecond);
    }
    // Without optipng at build time there is nothing to compare against; the
    // summary says so.
    if (BenchPaths::optipngDir().isEmpty())
        return;
    benchmark::RegisterBenchmark(memoryPngOurs, [](benchmark::State &state) {
        decodePngFromMemory(state, false);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(memoryPngOptipng, [](benchmark::State &state) {
        decodePngFromMemory(state, true);
    })->Unit(benchmark::kMillisecond);
}

// A time that is not above 0 is treated as not measured: it is left out of the sum, and the
// figures derived from it are passed to the formatters as -1.
void printDecodeSummary(const RatioReporter &results)
{
    std::printf("\n## Decoding every image at its natural size (from the loaded skin)\n\n"
                "| Format | Files | Time | Per file | Share of total |\n|---|---|---|---|---|\n");
    const double total = results.seconds(decodeName(Format::All));
    double sum = 0;
    const Format formats[] = {Format::Png, Format::Svg, Format::Gif, Format::All};
    for (Format format : formats) {
        const double t = results.seconds(decodeName(format));
        const int files = filesOf(format).size();
        // The combined run repeats the work of the other three, so adding it would count every
        // image twice.
        if (format != Format::All && t > 0)
            sum += t;
        // The share is measured against the combined run, not the sum: 30 ms for a format and 120
        // ms for all give 0.25.
        std::printf("| %s | %d | %s | %s | %s |\n", formatName(format), files, formatSeconds(t).c_str(),
                    formatSeconds(t > 0 && files > 0 ? t / files : -1).c_str(),
                    format == Format::All ? "-" : formatRatio(t > 0 && total > 0 ? t / total : -1).c_str());
    }
    std::printf("\nSum of the formats run one by one: %s.\n", formatSeconds(sum).c_str());

    const PngComparison &c = pngComparison();
    if (!c.available) {
        std::printf("\nPNG size against optipng -o7: skipped, optipng was not found when skin-bench was "
                    "configured (install optipng and configure again).\n");
        addGoal(GoalKind::Guard, "PNG bytes vs optipng -o7 -nx (formats kept)", -1, 1.03, "optipng not found: skipped");
        return;
    }
    // Above 1 means ours are larger: 1050 bytes against 1000 give 1.05, printed as +5.00 % and
    // "missed", since the limit is 1.03.
    const double ratio = double(c.oursBytes) / double(c.optipngBytes);
    addGoal(GoalKind::Guard, "PNG bytes vs optipng -o7 -nx (formats kept)", ratio, 1.03,
            std::to_string(c.oursBytes) + " B vs " + std::to_string(c.optipngBytes) + " B");
    std::printf("\n## PNG bytes against optipng -o7\n\n"
                "| | Bytes | Ratio |\n|---|---|---|\n"
                "| our %d PNGs | %lld | %s |\n| the same after optipng -o7 | %lld | 1.00x |\n\n"
                "Ours are %+.2f %% against optipng (goal within 3 %%: %s); optipng shrank %d of %d files; "
                "decoded pixels differ in %d files.\n",
                c.files, static_cast<long long>(c.oursBytes), formatRatio(ratio).c_str(),
                static_cast<long long>(c.optipngBytes), (ratio - 1) * 100, ratio <= 1.03 ? "met" : "missed", c.shrunk,
                c.files, c.pixelMismatches);
    if (!c.savings.isEmpty()) {
        std::printf("Largest savings:");
        for (int i = 0; i < c.savings.size() && i < 5; ++i)
            std::printf("%s %s (%lld B)", i ? "," : "", c.savings[i].second.toLocal8Bit().constData(),
                        static_cast<long long>(c.savings[i].first));
        std::printf(".\n");
    }
    const double oursDecode = results.seconds(memoryPngOurs);
    const double optDecode = results.seconds(memoryPngOptipng);
    // Both times are needed for the ratio, so the line is dropped when either run has none, for
    // example because it was not selected.
    if (oursDecode > 0 && optDecode > 0)
        std::printf("Decoding from memory: ours %s, optipng's %s (ours %s of optipng's).\n",
                    formatSeconds(oursDecode).c_str(), formatSeconds(optDecode).c_str(),
                    formatRatio(oursDecode / optDecode).c_str());
}

} // namespace skinbench

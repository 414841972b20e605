// Image work: how many times each image is decoded (through Qt's image
// reader) or parsed (SVG, by QSvgRenderer from a file name, as QIcon's SVG
// engine does) while the catalogue window is built, polished, shown and
// first painted; for the sheet on the application and for each family's
// sheet on each widget. Counts, not times: each mode runs once, in a fresh
// process.

#include "benchcommon.h"
#include "benchmarks.h"
#include "freshprocess.h"
#include "ratioreport.h"
#include "svgparsecount.h"

#include "catalogue.h"
#include "stylesheetset.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QPluginLoader>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QVariantMap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace skinbench {
namespace {

// Counts image decodes and SVG parses while the catalogue window comes up, and prints them as a
// table. runImageWork() starts a child per mode with --image-work and keeps the figures it gets
// back in workResults(), which printImageWorkSummary() reads after the run. In the child,
// runImageWorkProbe() takes snapshots of the running counts before the build, after polishing and
// after the first frame, and prints the differences. The printed names have the form
// kind:phase:file, which tally() takes apart again, so printCounts() and tally() must change
// together.
const char *const modes[] = {"application", "per-widget"};
// In the order of modes, since the summary indexes both arrays with the same number.
const char *const modeLabels[] = {"sheet on the application", "each family's sheet on each widget"};

// Keyed by the mode's name; filled by runImageWork() and read by the summary.
QMap<QString, ChildFigures> &workResults()
{
    static QMap<QString, ChildFigures> results;
    return results;
}

QString countingPlugin()
{
    return QStringLiteral(SKIN_BENCH_COUNTING_IMAGE_PLUGIN);
}

// A failed child ends the run at once. The mode before it may already be stored, which is why the
// summary asks for both results before it prints a table.
void runImageWork(benchmark::State &state)
{
    for (auto _ : state) {
        for (const char *mode : modes) {
            QString error;
            ChildFigures figures;
            if (!runChild(QStringList() << QStringLiteral("--image-work=%1").arg(QLatin1String(mode)), &figures,
                          &error)) {
                noteFailure(state, "ImageWork/counts", error.toStdString());
                return;
            }
            workResults().insert(QLatin1String(mode), figures);
        }
    }
}

// Calls the plugin's counts() by name through the meta-object, so the name and the return type
// must match its Q_INVOKABLE declaration. A null plugin or a failed call gives an empty map, just
// as if nothing had been decoded.
QMap<QString, int> decodeCounts(QObject *plugin)
{
    QVariantMap counts;
    QMap<QString, int> result;
    if (plugin && QMetaObject::invokeMethod(plugin, "counts", Q_RETURN_ARG(QVariantMap, counts))) {
        for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
            result.insert(it.key(), it.value().toInt());
    }
    return result;
}

// Prints "<kind>:<phase>:<file> <n>" for what was added since `before`.
void printCounts(const char *kind, const char *phase, const QMap<QString, int> &now, const QMap<QString, int> &before)
{
    for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
        // A file missing from `before` reads as 0. With 3 before and 5 now, 2 is printed; an
        // unchanged file prints no line.
        const int added = it.value() - before.value(it.key());
        if (added > 0)
            std::printf("%s:%s:%s %d\n", kind, phase, it.key().toUtf8().constData(), added);
    }
}

// The SVG files that `image:` rules name (not border-image or
// background-image), as resource paths.
QSet<QString> imageRuleSvgs()
{
    QString sheet;
    QString error;
    QSet<QString> files;
    LoadedSkin skin;
    if (!skin.load(BenchPaths::skinPlugin(), &error) || clientframework::StyleSheetSet().join(&sheet).isError())
        return files;
    // The lookbehind rejects a word character or hyphen before "image", which keeps border-image
    // and background-image out. From image: url(":/a/b.svg") the capture takes :/a/b.svg, without
    // the quotes.
    static const QRegularExpression rule(QStringLiteral("(?<![-\\w])image\\s*:\\s*url\\(\\s*\"?([^\")]+\\.svg)"));
    QRegularExpressionMatchIterator it = rule.globalMatch(sheet);
    while (it.hasNext())
        files.insert(it.next().captured(1).trimmed());
    return files;
}

// Totals of one kind of event, with the two phases of a file added together.
struct Tally
{
    int files = 0;
    int events = 0;
    // The part of `events` that fell into the "build" phase.
    int beforeShow = 0;
    int most = 0;
    QString mostFile;
};

// Sums the counts of one kind ("decode", "svg-parse") over both phases.
Tally tally(const ChildFigures &figures, const QString &kind, const QSet<QString> &only = QSet<QString>())
{
    // A file can have one key per phase; they meet here, so that it counts as one file.
    QMap<QString, int> perFile;
    Tally t;
    for (auto it = figures.constBegin(); it != figures.constEnd(); ++it) {
        const QString key = it.key();
        // The colon is part of the test, so the flag "svg-parse-counted" is not taken for a parse.
        if (!key.startsWith(kind + QLatin1Char(':')))
            continue;
        // For "decode:build::/a.png" the kind has 6 characters and the second colon is at 12, so
        // the phase is "build" and the file ":/a.png". Later colons stay in the file name.
        const int second = key.indexOf(QLatin1Char(':'), kind.size() + 1);
        const QString phase = key.mid(kind.size() + 1, second - kind.size() - 1);
        const QString file = key.mid(second + 1);
        // An empty `only` lets every file through.
        if (!only.isEmpty() && !only.contains(file))
            continue;
        perFile[file] += int(it.value());
        t.events += int(it.value());
        if (phase == QLatin1String("build"))
            t.beforeShow += int(it.value());
    }
    t.files = perFile.size();
    for (auto it = perFile.constBegin(); it != perFile.constEnd(); ++it) {
        // On a tie the file that sorts first keeps its place.
        if (it.value() > t.most) {
            t.most = it.value();
            t.mostFile = it.key();
        }
    }
    return t;
}

} // namespace

int runImageWorkProbe(const QString &mode)
{
    if (mode != QLatin1String("application") && mode != QLatin1String("per-widget")) {
        std::fprintf(stderr, "skin-bench: --image-work=<application|per-widget>, not %s\n",
                     mode.toLocal8Bit().constData());
        // 2 reports a wrong argument; the failures further down return 1.
        return 2;
    }
    // Our counting plugin's folder first, so that it is asked first.
    QCoreApplication::addLibraryPath(QFileInfo(countingPlugin()).absolutePath() + QStringLiteral("/.."));
    // The counts are globals of the plugin library, so this instance sees what handlers created by
    // Qt's own loader have counted.
    QPluginLoader counter(countingPlugin());
    QObject *plugin = counter.instance();
    if (!plugin) {
        std::fprintf(stderr, "skin-bench: %s\n", counter.errorString().toLocal8Bit().constData());
        return 1;
    }
    // Images read by this call come before the first snapshot and so stay out of the figures.
    widgetCatalogue();
    QString error, sheet;
    QHash<QString, QString> familySheets;
    LoadedSkin skin;
    if (!skin.load(BenchPaths::skinPlugin(), &error))
        return 1;
    // Either arm is true on failure. Just one of familySheets and sheet gets filled, and the code
    // below tests which is empty instead of asking for the mode again.
    if (mode == QLatin1String("per-widget") ? !readFamilySheets(&familySheets, &error)
                                            : clientframework::StyleSheetSet().join(&sheet).isError())
        return 1;

    // Starts after the sheets are read, so that only the window's work counts. The plugin has
    // counted since it was loaded, hence the snapshot to subtract.
    startCountingSvgParses();
    const QMap<QString, int> decodesAtStart = decodeCounts(plugin);
    // Set before any widget of the window exists, so that the cost of applying it falls into the
    // build phase.
    if (!sheet.isEmpty())
        qApp->setStyleSheet(sheet);
    std::unique_ptr<QWidget> window(
        buildCatalogueWindow(WindowBuild::AsHost, [&](QWidget *widget, const WidgetEntry &entry) {
            if (!familySheets.isEmpty())
                widget->setStyleSheet(familySheets.value(QString::fromLatin1(entry.family)));
        }));
    // Polishing would otherwise happen inside show() and its image work would land in the paint
    // phase.
    window->ensurePolished();
    const QMap<QString, int> decodesBuilt = decodeCounts(plugin);
    const QMap<QString, int> parsesBuilt = svgParses();
    // The watch has to be in place before show(), or the first frame could be missed.
    watchFirstFrame(window.get());
    window->show();
    if (!waitForFirstFrames())
        return 1;
    const QMap<QString, int> decodesPainted = decodeCounts(plugin);
    const QMap<QString, int> parsesPainted = svgParses();
    stopCountingSvgParses();

    if (decodesPainted.isEmpty()) {
        // Every catalogue window shows images; none counted means Qt asked
        // another plugin first, and the counts would say nothing.
        std::fprintf(stderr, "skin-bench: the counting image plugin was not used\n");
        return 1;
    }
    // Each phase is measured against the snapshot before it, so no event is counted in both.
    printCounts("decode", "build", decodesBuilt, decodesAtStart);
    printCounts("decode", "paint", decodesPainted, decodesBuilt);
    printCounts("svg-parse", "build", parsesBuilt, QMap<QString, int>());
    printCounts("svg-parse", "paint", parsesPainted, parsesBuilt);
    // Lets the parent tell "no SVG parsed" from "parses cannot be counted here".
    printFigure("svg-parse-counted", svgParseCountAvailable() ? 1 : 0);
    return 0;
}

void registerImageWorkBenchmarks()
{
    benchmark::RegisterBenchmark("ImageWork/counts", [](benchmark::State &state) { runImageWork(state); })
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
}

void printImageWorkSummary()
{
    std::printf("\n## Image work while the catalogue window is built and first painted (one fresh process "
                "each)\n\n");
    // One entry for each mode; with fewer there is nothing to compare.
    if (workResults().size() != 2) {
        std::printf("Not measured.\n");
        return;
    }
    const QSet<QString> named = imageRuleSvgs();
    const bool parsesCounted = workResults().first().value(QStringLiteral("svg-parse-counted")) > 0;
    std::printf("| Sheets | Images decoded by the image reader | Decodes | of them before show() | "
                "Most decoded | SVGs parsed by QSvgRenderer | Parses | of them before show() | "
                "Parses per SVG of an image: rule |\n|---|---|---|---|---|---|---|---|---|\n");
    for (int m = 0; m < 2; ++m) {
        // value() returns a temporary, which the reference keeps alive for the round.
        const ChildFigures &figures = workResults().value(QLatin1String(modes[m]));
        const Tally decodes = tally(figures, QStringLiteral("decode"));
        const Tally parses = tally(figures, QStringLiteral("svg-parse"));
        // Divides by the named files that were parsed, not by all that are named: 12 parses of 4
        // files give 3. Without any such file the column shows n/a.
        const Tally ruled = tally(figures, QStringLiteral("svg-parse"), named);
        std::printf("| %s | %d | %d | %d | %s (%d x) | %s | %s | %s | %s |\n", modeLabels[m], decodes.files,
                    decodes.events, decodes.beforeShow, decodes.mostFile.toUtf8().constData(), decodes.most,
                    parsesCounted ? std::to_string(parses.files).c_str() : "n/a",
                    parsesCounted ? std::to_string(parses.events).c_str() : "n/a",
                    parsesCounted ? std::to_string(parses.beforeShow).c_str() : "n/a",
                    parsesCounted && ruled.files > 0 ? formatRatio(double(ruled.events) / ruled.files).c_str() : "n/a");
    }
    std::printf("\n%d SVG files are named by image: rules (not border-image or background-image). Decodes go "
                "through Qt's image reader (PNG, GIF, and SVG read as pixmaps); parses are QSvgRenderer loading a "
                "file by name, which QIcon's SVG engine does.\n",
                named.size());
    if (!parsesCounted)
        std::printf("SVG parses by QSvgRenderer are not counted on this platform.\n");
}

} // namespace skinbench

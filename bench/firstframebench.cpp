// First frame: from loading the skin library to the first painted frame of
// a window holding every catalogue entry in a scroll area, each case in a
// fresh process the way a host starts, the cases interleaved round by
// round. Also the split of the time into load, read, apply, build and
// polish, show, and paint.

#include "benchcommon.h"
#include "benchmarks.h"
#include "freshprocess.h"
#include "goals.h"
#include "ratioreport.h"

#include "catalogue.h"
#include "stylesheetset.h"

#include <benchmark/benchmark.h>

#include <QtCore/QResource>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>
#include <cstring>
#include <memory>

namespace skinbench {
namespace {

enum class Library { None, Skin, Empty };
enum class Sheets { None, Application, PerWidget, ApplicationAfterBuild };
// Only cases that load a library and set a sheet on the application look at this; the first two
// rows of the table carry Library merely to fill the field.
enum class Source { Library, LooseFiles, ExternalRcc };

struct FrameCase
{
    const char *key;
    const char *label;
    Library library;
    Sheets sheets;
    Source source;
};

// The index of a row is also the index of its results in frameResults(), and its key is both the
// child's argument and what the summary looks up through caseIndex(). Renaming a key here without
// changing the summary makes that lookup give -1, and the figures then read as not measured.
const FrameCase frameCases[] = {
    {"unskinned", "unskinned: no library, no sheet", Library::None, Sheets::None, Source::Library},
    {"library-only", "skin library loaded, no sheet", Library::Skin, Sheets::None, Source::Library},
    {"application", "ours: skin library, sheet on the application", Library::Skin, Sheets::Application,
     Source::Library},
    {"per-widget", "skin library, each family's sheet on each widget", Library::Skin, Sheets::PerWidget,
     Source::Library},
    {"loose-files", "empty plugin, sheet and images as files on disk", Library::Empty, Sheets::Application,
     Source::LooseFiles},
    {"external-rcc", "empty plugin, external .rcc files mapped", Library::Empty, Sheets::Application,
     Source::ExternalRcc},
    {"application-after-build", "skin library, sheet set after the widgets are built", Library::Skin,
     Sheets::ApplicationAfterBuild, Source::Library},
};
const int caseCount = int(sizeof frameCases / sizeof frameCases[0]);
// An odd number makes the median a real sample instead of a mean of two. As 21 is three times the
// seven cases, the rotation puts each case at each position of a round three times.
const int rounds = 21;

// The order is shared by three places: these keys, the labels below and the split array in
// runFirstFrameProbe(). A phase added to one must be added at the same position in the others, and
// the loops that count to 6 must follow.
const char *const phases[] = {"load", "read", "apply", "build", "show", "paint"};
const char *const phaseLabels[] = {
    "load the library", "read the sheets", "apply the sheet", "build and polish", "show", "paint the first frame"};

const FrameCase *findCase(const QString &key)
{
    for (const FrameCase &c : frameCases) {
        if (key == QLatin1String(c.key))
            return &c;
    }
    return nullptr;
}

// Filled by runFirstFrames() and read by printFirstFrameSummary(), so the benchmark has to run
// before the summary. Empty means that nothing was measured.
QVector<QMap<QString, Samples>> &frameResults()
{
    static QVector<QMap<QString, Samples>> results;
    return results;
}

void runFirstFrames(benchmark::State &state)
{
    for (auto _ : state) {
        QString error;
        // Each child gets one argument, such as --first-frame=per-widget, built from the key of
        // its row.
        if (!runInterleaved(
                caseCount, rounds,
                [](int i) {
                    return QStringList() << QStringLiteral("--first-frame=%1").arg(QLatin1String(frameCases[i].key));
                },
                &frameResults(), &error)) {
            // runInterleaved() leaves the samples of the children that had finished when it fails.
            // Dropping them makes the summary say "Not measured" instead of comparing cases with
            // unequal numbers of samples.
            frameResults().clear();
            noteFailure(state, "FirstFrame/interleaved", error.toStdString());
            return;
        }
    }
    state.counters["processes"] = caseCount * rounds;
}

double median(int i, const char *key)
{
    // value() yields an empty map for an index out of range and empty Samples for an unknown key,
    // so a missing figure comes out as -1 instead of failing.
    const QMap<QString, Samples> &r = frameResults().value(i);
    return r.value(QLatin1String(key)).median();
}

double minimum(int i, const char *key)
{
    const QMap<QString, Samples> &r = frameResults().value(i);
    return r.value(QLatin1String(key)).min();
}

int caseIndex(const char *key)
{
    for (int i = 0; i < caseCount; ++i) {
        if (std::strcmp(frameCases[i].key, key) == 0)
            return i;
    }
    return -1;
}

// The sheets as a host with loose files would ship them: read from the
// folder, naming the images there instead of in the resource system.
QString looseSheet(QString *error)
{
    // mid(2) drops the first two characters of the skin's directory, so that the rest can be
    // resolved as a path below the source folder.
    const clientframework::StyleSheetSet set(
        BenchPaths::sourceFile(clientframework::StyleSheetSet::skinDirectory().mid(2)));
    QString text;
    const clientframework::SkinError joined = set.join(&text);
    if (joined.isError()) {
        *error = joined.errorString();
        return QString();
    }
    // Without this the images would still be looked up in the resource system, which the empty
    // plugin does not fill. The slash is put back because the searched text includes it:
    // url(:/OxelGUIToolkit/a.png) becomes url(<source folder>/OxelGUIToolkit/a.png).
    text.replace(QLatin1String("url(:/OxelGUIToolkit/"),
                 QLatin1String("url(") + BenchPaths::sourceFile(QStringLiteral("OxelGUIToolkit")) + QLatin1Char('/'));
    return text;
}

} // namespace

// Builds the window but neither shows nor polishes it, so that callers can time or count those
// steps apart. The caller owns the result. The callback may be empty; otherwise it runs for each
// widget right after its creation, before the widget enters the grid.
QWidget *buildCatalogueWindow(const std::function<void(QWidget *, const WidgetEntry &)> &each)
{
    QWidget *window = new QWidget;
    window->resize(1600, 1000);
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(window);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto *content = new QWidget;
    auto *grid = new QGridLayout(content);
    const int columns = 4;
    int i = 0;
    for (const WidgetEntry &entry : widgetCatalogue()) {
        QWidget *widget = entry.create(content);
        if (each)
            each(widget, entry);
        // Fills row by row: with 4 columns, entry 5 lands in row 1, column 1.
        grid->addWidget(widget, i / columns, i % columns);
        ++i;
    }
    // Handed over once the layout is filled; from here on the scroll area owns the content, which
    // was created without a parent.
    scroll->setWidget(content);
    return window;
}

// Runs in the child process. It prints its figures only at the end, when every phase has
// succeeded, and returns 0; an unknown key gives 2 and a failed step 1, and runChild() takes
// either as a failed child.
int runFirstFrameProbe(const QString &key)
{
    const FrameCase *c = findCase(key);
    if (!c) {
        std::fprintf(stderr, "skin-bench: no first-frame case %s\n", key.toLocal8Bit().constData());
        return 2;
    }
    // Called ahead of t[0], so that whatever the first call costs stays out of the timed phases.
    widgetCatalogue();
    QString error;
    // Declared before the window and therefore destroyed after it: the widgets are gone before the
    // skin library's holder is.
    LoadedSkin library;
    QString sheet;
    QHash<QString, QString> familySheets;
    double t[7];

    t[0] = elapsedSeconds();
    if (c->library != Library::None) {
        if (!library.load(c->library == Library::Skin ? BenchPaths::skinPlugin() : BenchPaths::emptySkinPlugin(),
                          &error))
            return 1;
        // Both files have to register; mapping them counts as part of the load phase, like the
        // loading of the plugin itself.
        if (c->source == Source::ExternalRcc
            && !(QResource::registerResource(BenchPaths::externalImages())
                 && QResource::registerResource(BenchPaths::externalStyleSheets())))
            return 1;
    }
    t[1] = elapsedSeconds();
    if (c->sheets == Sheets::PerWidget) {
        if (!readFamilySheets(&familySheets, &error))
            return 1;
    } else if (c->sheets != Sheets::None) {
        if (c->source == Source::LooseFiles) {
            sheet = looseSheet(&error);
        } else {
            const clientframework::SkinError joined = clientframework::StyleSheetSet().join(&sheet);
            if (joined.isError())
                error = joined.errorString();
        }
        if (!error.isEmpty())
            return 1;
    }
    t[2] = elapsedSeconds();
    // For the per-widget and after-build cases nothing happens between t[2] and t[3]; their apply
    // time is gathered during the build and added below.
    if (c->sheets == Sheets::Application)
        qApp->setStyleSheet(sheet);
    t[3] = elapsedSeconds();

    double perWidgetApply = 0;
    std::unique_ptr<QWidget> window(buildCatalogueWindow([&](QWidget *widget, const WidgetEntry &entry) {
        if (c->sheets != Sheets::PerWidget)
            return;
        // Timed apart because this runs inside the build span, from t[3] to t[4], yet belongs to
        // the apply phase.
        const double start = elapsedSeconds();
        widget->setStyleSheet(familySheets.value(QString::fromLatin1(entry.family)));
        perWidgetApply += elapsedSeconds() - start;
    }));
    double lateApply = 0;
    if (c->sheets == Sheets::ApplicationAfterBuild) {
        const double start = elapsedSeconds();
        qApp->setStyleSheet(sheet);
        lateApply = elapsedSeconds() - start;
    }
    // Polishes the window and its children now, so that this styling work falls into the build
    // phase and not into show.
    window->ensurePolished();
    t[4] = elapsedSeconds();
    // The watch must be in place before show(), or a paint event delivered during show() would be
    // missed.
    watchFirstFrame(window.get());
    window->show();
    t[5] = elapsedSeconds();
    if (!waitForFirstFrames()) {
        std::fprintf(stderr, "skin-bench: the catalogue window was not painted\n");
        return 1;
    }
    t[6] = elapsedSeconds();

    // Moves the sheet-setting time out of the build span and into apply. If t[4] - t[3] is 0.30 s
    // and 0.10 s of it went into setStyleSheet(), apply gains 0.10 s and build keeps 0.20 s. The
    // six parts therefore still add up to t[6] - t[0].
    const double apply = t[3] - t[2] + perWidgetApply + lateApply;
    const double split[6] = {t[1] - t[0], t[2] - t[1], apply, t[4] - t[3] - perWidgetApply - lateApply,
                             t[5] - t[4], t[6] - t[5]};
    for (int i = 0; i < 6; ++i)
        printFigure(phases[i], split[i]);
    printFigure("total", t[6] - t[0]);
    // Load, read and apply together, printed as a figure of its own because the median of a sum is
    // in general not the sum of the medians.
    printFigure("ours", split[0] + split[1] + split[2]);
    return 0;
}

void registerFirstFrameBenchmarks()
{
    // One iteration is already a full set of rounds in child processes, so the library must not
    // choose a count or repeat it.
    benchmark::RegisterBenchmark("FirstFrame/interleaved", [](benchmark::State &state) { runFirstFrames(state); })
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
}

void printFirstFrameSummary()
{
    std::printf("\n## First frame: a fresh process from loading the library to the first painted frame of "
                "all %d catalogue entries in a scroll area\n\n",
                widgetCatalogue().size());
    if (frameResults().isEmpty()) {
        std::printf("Not measured.\n");
        return;
    }
    const int unskinned = caseIndex("unskinned");
    const int ours = caseIndex("application");
    const int perWidget = caseIndex("per-widget");
    const double oursTotal = median(ours, "total");
    std::printf("%d rounds, the cases interleaved; min and median of each.\n\n"
                "| Case | Min | Median | vs unskinned | vs ours |\n|---|---|---|---|---|\n",
                rounds);
    for (int i = 0; i < caseCount; ++i) {
        // Ratios are only formed when both medians are positive; otherwise -1 is passed on. A
        // median of 0.50 s against 0.40 s unskinned gives 1.25.
        const double m = median(i, "total");
        const double u = median(unskinned, "total");
        std::printf("| %s | %s | %s | %s | %s |\n", frameCases[i].label, formatSeconds(minimum(i, "total")).c_str(),
                    formatSeconds(m).c_str(), formatRatio(m > 0 && u > 0 ? m / u : -1).c_str(),
                    formatRatio(m > 0 && oursTotal > 0 ? m / oursTotal : -1).c_str());
    }

    // Each cell is a median taken for its phase alone, so a column need not add up to the median
    // total of its case.
    std::printf("\nWhere the time goes (medians of each phase):\n\n| Phase |");
    for (int i = 0; i < caseCount; ++i)
        std::printf(" %s |", frameCases[i].key);
    std::printf("\n|---|");
    for (int i = 0; i < caseCount; ++i)
        std::printf("---|");
    std::printf("\n");
    for (int p = 0; p < 6; ++p) {
        std::printf("| %s |", phaseLabels[p]);
        for (int i = 0; i < caseCount; ++i)
            std::printf(" %s |", formatSeconds(median(i, phases[p])).c_str());
        std::printf("\n");
    }

    const double oursPart = median(ours, "ours");
    const double share = oursPart > 0 && oursTotal > 0 ? oursPart / oursTotal : -1;
    std::printf("\nOurs (load + read + apply) takes %s of %s: %.2f %% of the time to the first frame.\n",
                formatSeconds(oursPart).c_str(), formatSeconds(oursTotal).c_str(), share * 100);
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.2f %%: ", share * 100);
    // The bar of 0.01 asks that load, read and apply stay within one percent of the median total:
    // 4 ms of 500 ms is 0.008 and meets it.
    addGoal("load + read + apply of the time to the first frame", share, 0.01,
            percent + formatSeconds(oursPart) + " of " + formatSeconds(oursTotal));
    const double pw = median(perWidget, "total");
    const double oursMin = minimum(ours, "total"), pwMin = minimum(perWidget, "total");
    if (oursMin > 0 && pwMin > 0)
        std::printf("The application sheet against per-widget sheets: %s of the median, %s of the minimum.\n",
                    formatRatio(oursTotal / pw).c_str(), formatRatio(oursMin / pwMin).c_str());
    // A ratio of -1 marks the goal as not measured. The bar of 0.9 asks for at least a tenth less
    // time than per-widget sheets take.
    addGoal("first frame, application sheet vs per-widget sheets", oursTotal > 0 && pw > 0 ? oursTotal / pw : -1, 0.9,
            formatSeconds(oursTotal) + " vs " + formatSeconds(pw));
    const double late = median(caseIndex("application-after-build"), "total");
    if (late > 0 && oursTotal > 0)
        std::printf("Setting the sheet after the widgets are built takes %s of setting it first (%s against %s).\n",
                    formatRatio(late / oursTotal).c_str(), formatSeconds(late).c_str(),
                    formatSeconds(oursTotal).c_str());
}

} // namespace skinbench

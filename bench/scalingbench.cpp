// Scaling: N catalogue widgets the way a host holds many, each run in a
// fresh process: in one window's scroll area filled in batches, or in pages
// of 100 widgets, each page a window of its own. The skin's added cost per
// widget (skinned minus unskinned, over N) should stay flat as N grows. The
// goals take it from the minimums of the rounds of one group that
// interleaves both sizes: a median of a few processes on a shared machine
// moves with every busy spell, and so does a minimum taken minutes apart.

#include "benchcommon.h"
#include "benchmarks.h"
#include "freshprocess.h"
#include "goals.h"
#include "ratioreport.h"

#include "catalogue.h"
#include "stylesheetset.h"

#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace skinbench {
namespace {

const int batch = 100; // widgets added between event loops; widgets per page
const int counts[] = {100, 1000, 3000, 10000};
const int countCount = int(sizeof counts / sizeof counts[0]);
const char *const containers[] = {"scroll-area", "pages"};

struct ScalingCase
{
    const char *container;
    int count;
    bool skinned;
};

// A group of cases run interleaved, round by round. A goal compares N = 10 000
// with N = 1 000 of one container, so both sizes, skinned and unskinned, are
// one group: a change of the machine's load between groups minutes apart
// would otherwise land in the ratio. N = 100 and 3 000 only show the shape of
// the curve and take fewer rounds.
struct ScalingGroup
{
    std::string name;
    std::vector<ScalingCase> cases;
    int rounds;
    QVector<QMap<QString, Samples>> results; // per case
};

std::vector<ScalingGroup> makeGroups()
{
    std::vector<ScalingGroup> groups;
    for (const char *container : containers) {
        ScalingGroup g{std::string("Scaling/") + container, {}, 7, {}};
        for (int count : {1000, 10000})
            for (bool skinned : {false, true})
                g.cases.push_back(ScalingCase{container, count, skinned});
        groups.push_back(g);
    }
    ScalingGroup shape{"Scaling/shape", {}, 3, {}};
    for (const char *container : containers)
        for (int count : {100, 3000})
            for (bool skinned : {false, true})
                shape.cases.push_back(ScalingCase{container, count, skinned});
    groups.push_back(shape);
    return groups;
}

std::vector<ScalingGroup> &scalingGroups()
{
    static std::vector<ScalingGroup> groups = makeGroups();
    return groups;
}

const char *containerLabel(const QString &container)
{
    return container == QLatin1String("pages") ? "pages of 100, a window each" : "one scroll area, batches of 100";
}

QStringList childArguments(const ScalingCase &c)
{
    return QStringList() << QStringLiteral("--scaling=%1:%2:%3")
                                .arg(QLatin1String(c.container),
                                     c.skinned ? QStringLiteral("skinned") : QStringLiteral("unskinned"))
                                .arg(c.count);
}

void runScaling(benchmark::State &state, ScalingGroup *group)
{
    for (auto _ : state) {
        QString error;
        if (!runInterleaved(
                int(group->cases.size()), group->rounds,
                [group](int i) { return childArguments(group->cases[size_t(i)]); }, &group->results, &error)) {
            group->results.clear();
            noteFailure(state, group->name, error.toStdString());
            return;
        }
    }
    state.counters["processes"] = double(group->cases.size()) * group->rounds;
}

// The times of one case, with the rounds of its group; empty if not run.
Samples caseTimes(const char *container, int count, bool skinned, int *rounds)
{
    for (const ScalingGroup &g : scalingGroups()) {
        for (size_t i = 0; i < g.cases.size(); ++i) {
            const ScalingCase &c = g.cases[i];
            if (int(i) < g.results.size() && qstrcmp(c.container, container) == 0 && c.count == count
                && c.skinned == skinned) {
                *rounds = g.rounds;
                return g.results[int(i)].value(QStringLiteral("time"));
            }
        }
    }
    return Samples();
}

// A window with a scroll area whose content takes widgets in sections, one
// section (a grid of its own) per batch, stacked: each batch is laid out
// once, the way a host fills a long list.
struct ScrollWindow
{
    QWidget *window = nullptr;
    QWidget *content = nullptr;
    QVBoxLayout *sections = nullptr;

    // Builds the window empty. The struct has no destructor and owns nothing: the caller must take
    // `window`, whose deletion takes the rest along through Qt's parent chain, and the struct
    // itself may go before the window does.
    ScrollWindow()
    {
        window = new QWidget;
        window->resize(1600, 1000);
        auto *outer = new QVBoxLayout(window);
        outer->setContentsMargins(0, 0, 0, 0);
        auto *scroll = new QScrollArea(window);
        // Lets the scroll area resize the content as sections are added to it.
        scroll->setWidgetResizable(true);
        outer->addWidget(scroll);
        content = new QWidget;
        sections = new QVBoxLayout(content);
        // The stretch stays the last item and takes the spare height, so the sections keep to the
        // top; add() relies on it being there.
        sections->addStretch();
        scroll->setWidget(content);
    }

    // `next` runs on across calls, so a batch continues in the catalogue where the last one
    // stopped: with 30 entries, the second batch of 100 would begin at entry 100 % 30 = 10. In a
    // full batch the last widget, index 99, lands in row 12, column 3.
    void add(int widgets, int *next)
    {
        const QVector<WidgetEntry> &catalogue = widgetCatalogue();
        const int columns = 8;
        auto *section = new QWidget(content);
        auto *grid = new QGridLayout(section);
        for (int i = 0; i < widgets; ++i) {
            QWidget *widget = catalogue[(*next)++ % catalogue.size()].create(section);
            grid->addWidget(widget, i / columns, i % columns);
        }
        // The section goes in already filled, just before the stretch at the end.
        sections->insertWidget(sections->count() - 1, section);
    }
};

} // namespace

// The child's side of a measurement. Returns 2 for a malformed probe and 1 when loading or
// painting fails; on success it prints the figure and ends the process without returning.
int runScalingProbe(const QString &probe)
{
    const QStringList parts = probe.split(QLatin1Char(':'));
    // value(2) yields an empty string for a short list, and so a count of 0, which makes this safe
    // to read ahead of the size check.
    const int count = parts.value(2).toInt();
    if (parts.size() != 3 || count <= 0
        || (parts[0] != QLatin1String("scroll-area") && parts[0] != QLatin1String("pages"))
        || (parts[1] != QLatin1String("skinned") && parts[1] != QLatin1String("unskinned"))) {
        std::fprintf(stderr, "skin-bench: --scaling=<scroll-area|pages>:<skinned|unskinned>:<N>, not %s\n",
                     probe.toLocal8Bit().constData());
        return 2;
    }
    // The result is dropped: calling it here puts whatever a first call costs ahead of the clock.
    widgetCatalogue();
    // Declared outside the branch so that the skin stays loaded while the windows are built and
    // painted.
    LoadedSkin skin;
    if (parts[1] == QLatin1String("skinned")) {
        QString error, sheet;
        if (!skin.load(BenchPaths::skinPlugin(), &error) || clientframework::StyleSheetSet().join(&sheet).isError())
            return 1;
        // Applied while none of the measured widgets exist yet, so the time includes styling them
        // as they appear but not loading the library or joining the sheets.
        qApp->setStyleSheet(sheet);
    }

    // Declared after `skin`, so an early return destroys the windows before the skin they may be
    // using.
    std::vector<std::unique_ptr<QWidget>> windows;
    int next = 0;
    const double start = elapsedSeconds();
    if (parts[0] == QLatin1String("scroll-area")) {
        // Shown first, then filled batch by batch, events processed between.
        ScrollWindow w;
        windows.emplace_back(w.window);
        watchFirstFrame(w.window);
        w.window->show();
        // The empty window's first frame falls within the measured time, and it must be there
        // before the filling starts.
        if (!waitForFirstFrames())
            return 1;
        for (int added = 0; added < count; added += batch) {
            w.add(qMin(batch, count - added), &next);
            // Widgets that a layout adds to a visible parent are shown through a queued call, so
            // the batch appears here and not together with the next.
            QCoreApplication::processEvents();
        }
        // The earlier wait was met by the empty window; watching again and asking for a repaint
        // makes the final wait concern the filled one.
        watchFirstFrame(w.window);
        w.window->update();
    } else {
        for (int added = 0; added < count; added += batch) {
            ScrollWindow w;
            windows.emplace_back(w.window);
            // Unlike the scroll area case, a page is filled before it is shown.
            w.add(qMin(batch, count - added), &next);
            watchFirstFrame(w.window);
            w.window->show();
            QCoreApplication::processEvents();
        }
    }
    if (!waitForFirstFrames()) {
        std::fprintf(stderr, "skin-bench: not every window was painted\n");
        return 1;
    }
    printFigure("time", elapsedSeconds() - start);
    // Tearing down 10 000 widgets takes seconds and is not measured.
    std::fflush(stdout);
    // _Exit runs no destructors and need not flush stdio, hence the flush before it; without that
    // the printed figure could be lost.
    std::_Exit(0);
}

void registerScalingBenchmarks()
{
    for (ScalingGroup &g : scalingGroups()) {
        ScalingGroup *group = &g;
        benchmark::RegisterBenchmark(g.name.c_str(), [group](benchmark::State &state) { runScaling(state, group); })
            ->Iterations(1)
            ->Repetitions(1)
            ->Unit(benchmark::kMillisecond);
    }
}

void printScalingSummary()
{
    std::printf("\n## Scaling: N catalogue widgets in fresh processes, built and painted\n\n"
                "One group per container runs N = 1000 and N = 10000, skinned and unskinned, interleaved round "
                "by round (%d rounds); N = 100 and 3000 are a group of their own (%d rounds), for the shape of "
                "the curve only. Min and median of the rounds. The skin's added cost per widget is (skinned - "
                "unskinned) / N, of the minimums (of the medians in brackets).\n\n"
                "| Container | N | Rounds | Unskinned min / median | Skinned min / median | Unskinned per widget | "
                "Added by the skin per widget | Added per widget vs N = 1000 |\n|---|---|---|---|---|---|---|---|\n",
                scalingGroups().front().rounds, scalingGroups().back().rounds);
    for (const char *container : containers) {
        double addedAt1000 = -1, addedAt10000 = -1, medianAt1000 = -1, medianAt10000 = -1;
        int goalRounds = 0;
        for (int count : counts) {
            int rounds = 0;
            const Samples plain = caseTimes(container, count, false, &rounds);
            const Samples skinned = caseTimes(container, count, true, &rounds);
            if (plain.isEmpty() || skinned.isEmpty())
                continue;
            const double added = (skinned.min() - plain.min()) / count;
            const double addedMedian = (skinned.median() - plain.median()) / count;
            if (count == 1000) {
                addedAt1000 = added;
                medianAt1000 = addedMedian;
            }
            if (count == 10000) {
                addedAt10000 = added;
                medianAt10000 = addedMedian;
                goalRounds = rounds;
            }
            std::printf("| %s | %d | %d | %s / %s | %s / %s | %s | %s (%s) | %s (%s) |\n", containerLabel(container),
                        count, rounds, formatSeconds(plain.min()).c_str(), formatSeconds(plain.median()).c_str(),
                        formatSeconds(skinned.min()).c_str(), formatSeconds(skinned.median()).c_str(),
                        formatSeconds(plain.min() / count).c_str(), formatSeconds(added).c_str(),
                        formatSeconds(addedMedian).c_str(),
                        formatRatio(added > 0 && addedAt1000 > 0 ? added / addedAt1000 : -1).c_str(),
                        formatRatio(addedMedian > 0 && medianAt1000 > 0 ? addedMedian / medianAt1000 : -1).c_str());
        }
        addGoal(GoalKind::Headline,
                std::string("skin's added cost per widget at N = 10000 vs 1000, ") + containerLabel(container),
                addedAt1000 > 0 && addedAt10000 > 0 ? addedAt10000 / addedAt1000 : -1, 1.2,
                formatSeconds(addedAt10000) + " vs " + formatSeconds(addedAt1000) + " (minimums of "
                    + std::to_string(goalRounds) + " interleaved rounds; medians " + formatSeconds(medianAt10000)
                    + " vs " + formatSeconds(medianAt1000) + ")");
    }
}

} // namespace skinbench

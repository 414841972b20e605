// Scaling: N catalogue widgets the way a host holds many, each run in a
// fresh process: in one window's scroll area filled in batches, or in pages
// of 100 widgets, each page a window of its own. The skin's added cost per
// widget (skinned minus unskinned, over N) should stay flat as N grows. The
// goals take it from the minimums of the rounds: a median of a few
// processes on a shared machine moves with every busy spell.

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
#include <vector>

namespace skinbench {
namespace {

const int batch = 100; // widgets added between event loops; widgets per page
const int counts[] = {100, 1000, 3000, 10000};
const int countCount = int(sizeof counts / sizeof counts[0]);

// The goals compare N = 10 000 with N = 1 000: those take enough rounds for
// their minimums to hold from one run to the next. N = 3 000 only shows the
// shape of the curve.
int roundsFor(int count)
{
    return count == 3000 ? 3 : 7;
}

struct ScalingCase
{
    const char *container;
    bool skinned;
};

const ScalingCase scalingCases[] = {{"scroll-area", false}, {"scroll-area", true}, {"pages", false}, {"pages", true}};
const int caseCount = int(sizeof scalingCases / sizeof scalingCases[0]);

const char *containerLabel(const QString &container)
{
    return container == QLatin1String("pages") ? "pages of 100, a window each" : "one scroll area, batches of 100";
}

// results[count index][case]
QVector<QVector<QMap<QString, Samples>>> &scalingResults()
{
    static QVector<QVector<QMap<QString, Samples>>> results(countCount);
    return results;
}

QStringList childArguments(int count, const ScalingCase &c)
{
    return QStringList() << QStringLiteral("--scaling=%1:%2:%3")
                                .arg(QLatin1String(c.container),
                                     c.skinned ? QStringLiteral("skinned") : QStringLiteral("unskinned"))
                                .arg(count);
}

void runScaling(benchmark::State &state, int countIndex)
{
    const int count = counts[countIndex];
    const std::string name = "Scaling/interleaved/" + std::to_string(count);
    for (auto _ : state) {
        QString error;
        if (!runInterleaved(
                caseCount, roundsFor(count), [count](int i) { return childArguments(count, scalingCases[i]); },
                &scalingResults()[countIndex], &error)) {
            scalingResults()[countIndex].clear();
            noteFailure(state, name, error.toStdString());
            return;
        }
    }
    state.counters["widgets"] = count;
}

// A window with a scroll area whose content takes widgets in sections, one
// section (a grid of its own) per batch, stacked: each batch is laid out
// once, the way a host fills a long list.
struct ScrollWindow
{
    QWidget *window = nullptr;
    QWidget *content = nullptr;
    QVBoxLayout *sections = nullptr;

    ScrollWindow()
    {
        window = new QWidget;
        window->resize(1600, 1000);
        auto *outer = new QVBoxLayout(window);
        outer->setContentsMargins(0, 0, 0, 0);
        auto *scroll = new QScrollArea(window);
        scroll->setWidgetResizable(true);
        outer->addWidget(scroll);
        content = new QWidget;
        sections = new QVBoxLayout(content);
        sections->addStretch();
        scroll->setWidget(content);
    }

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
        sections->insertWidget(sections->count() - 1, section);
    }
};

} // namespace

int runScalingProbe(const QString &probe)
{
    const QStringList parts = probe.split(QLatin1Char(':'));
    const int count = parts.value(2).toInt();
    if (parts.size() != 3 || count <= 0
        || (parts[0] != QLatin1String("scroll-area") && parts[0] != QLatin1String("pages"))
        || (parts[1] != QLatin1String("skinned") && parts[1] != QLatin1String("unskinned"))) {
        std::fprintf(stderr, "skin-bench: --scaling=<scroll-area|pages>:<skinned|unskinned>:<N>, not %s\n",
                     probe.toLocal8Bit().constData());
        return 2;
    }
    widgetCatalogue();
    LoadedSkin skin;
    if (parts[1] == QLatin1String("skinned")) {
        QString error, sheet;
        if (!skin.load(BenchPaths::skinPlugin(), &error) || clientframework::StyleSheetSet().join(&sheet).isError())
            return 1;
        qApp->setStyleSheet(sheet);
    }

    std::vector<std::unique_ptr<QWidget>> windows;
    int next = 0;
    const double start = elapsedSeconds();
    if (parts[0] == QLatin1String("scroll-area")) {
        // Shown first, then filled batch by batch, events processed between.
        ScrollWindow w;
        windows.emplace_back(w.window);
        watchFirstFrame(w.window);
        w.window->show();
        if (!waitForFirstFrames())
            return 1;
        for (int added = 0; added < count; added += batch) {
            w.add(qMin(batch, count - added), &next);
            QCoreApplication::processEvents();
        }
        watchFirstFrame(w.window);
        w.window->update();
    } else {
        for (int added = 0; added < count; added += batch) {
            ScrollWindow w;
            windows.emplace_back(w.window);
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
    std::_Exit(0);
}

void registerScalingBenchmarks()
{
    for (int i = 0; i < countCount; ++i) {
        benchmark::RegisterBenchmark(("Scaling/interleaved/" + std::to_string(counts[i])).c_str(),
                                     [i](benchmark::State &state) { runScaling(state, i); })
            ->Iterations(1)
            ->Repetitions(1)
            ->Unit(benchmark::kMillisecond);
    }
}

void printScalingSummary()
{
    std::printf("\n## Scaling: N catalogue widgets in fresh processes, built and painted\n\n"
                "Min and median of %d rounds (%d at N = 3000, which no goal uses); the cases of each N "
                "interleaved. The skin's added cost per widget is (skinned - unskinned) / N, of the minimums "
                "(of the medians in brackets).\n\n"
                "| Container | N | Unskinned min / median | Skinned min / median | Unskinned per widget | "
                "Added by the skin per widget | Added per widget vs N = 1000 |\n|---|---|---|---|---|---|---|\n",
                roundsFor(100), roundsFor(3000));
    for (int c = 0; c < caseCount; c += 2) {
        const QString container = QLatin1String(scalingCases[c].container);
        double addedAt1000 = -1, addedAt10000 = -1, medianAt1000 = -1, medianAt10000 = -1;
        for (int n = 0; n < countCount; ++n) {
            const QVector<QMap<QString, Samples>> &r = scalingResults()[n];
            if (r.size() != caseCount)
                continue;
            const Samples plain = r[c].value(QStringLiteral("time"));
            const Samples skinned = r[c + 1].value(QStringLiteral("time"));
            const int count = counts[n];
            const bool measured = !plain.isEmpty() && !skinned.isEmpty();
            const double added = measured ? (skinned.min() - plain.min()) / count : -1;
            const double addedMedian = measured ? (skinned.median() - plain.median()) / count : -1;
            if (count == 1000) {
                addedAt1000 = added;
                medianAt1000 = addedMedian;
            }
            if (count == 10000) {
                addedAt10000 = added;
                medianAt10000 = addedMedian;
            }
            std::printf("| %s | %d | %s / %s | %s / %s | %s | %s (%s) | %s (%s) |\n", containerLabel(container), count,
                        formatSeconds(plain.min()).c_str(), formatSeconds(plain.median()).c_str(),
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
                    + std::to_string(roundsFor(10000)) + "; medians " + formatSeconds(medianAt10000) + " vs "
                    + formatSeconds(medianAt1000) + ")");
    }
}

} // namespace skinbench

// What handing out the style sheets as copies costs: the host copies each
// sheet out of the library, so that the text survives an unload; against
// referring to the library's bytes in place, and against the join that
// applying needs anyway.

#include "benchcommon.h"
#include "benchmarks.h"
#include "ratioreport.h"

#include "stylesheetset.h"

#include <benchmark/benchmark.h>

#include <QtCore/QResource>

#include <cstdio>

namespace skinbench {
namespace {

// Each name serves three times: to register the benchmark, to note its failure and to look up its
// result. A differing spelling would make the summary miss the figures or the failure.
const char copiedName[] = "SheetText/copied";
const char inPlaceName[] = "SheetText/in-place";
const char joinedName[] = "SheetText/joined";

// Holding the skin and setting up the sheet set happen before the loop and are not timed; each
// iteration reads all the sheets once.
void readCopies(benchmark::State &state)
{
    QString error;
    if (!holdSkin(&error)) {
        noteFailure(state, copiedName, error.toStdString());
        return;
    }
    const clientframework::StyleSheetSet sheets;
    qint64 bytes = 0;
    for (auto _ : state) {
        // Starts again in each iteration, so the counter holds the size of one pass and does not
        // grow with the iteration count.
        bytes = 0;
        for (const QString &name : sheets.order()) {
            QByteArray text;
            sheets.read(name, &text);
            bytes += text.size();
            benchmark::DoNotOptimize(text.constData());
        }
    }
    state.counters["bytes"] = double(bytes);
}

// The baseline for readCopies(): the same walk over the sheets, but each is looked up as a
// resource by its path.
void referInPlace(benchmark::State &state)
{
    QString error;
    if (!holdSkin(&error)) {
        noteFailure(state, inPlaceName, error.toStdString());
        return;
    }
    const clientframework::StyleSheetSet sheets;
    for (auto _ : state) {
        for (const QString &name : sheets.order()) {
            const QResource resource(sheets.directory() + QLatin1Char('/') + name);
            // fromRawData copies nothing; the array points into the resource's own bytes and is
            // valid only while these stay in memory.
            const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                                            int(resource.size()));
            benchmark::DoNotOptimize(text.constData());
        }
    }
}

void join(benchmark::State &state)
{
    QString error;
    if (!holdSkin(&error)) {
        noteFailure(state, joinedName, error.toStdString());
        return;
    }
    const clientframework::StyleSheetSet sheets;
    for (auto _ : state) {
        // Created anew in each pass, so no pass profits from a buffer the previous one allocated.
        QString sheet;
        sheets.join(&sheet);
        benchmark::DoNotOptimize(sheet.constData());
    }
}

} // namespace

// The unit affects the console output only; RatioReporter converts the times back to seconds.
void registerSheetBenchmarks()
{
    benchmark::RegisterBenchmark(copiedName, readCopies)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(inPlaceName, referInPlace)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(joinedName, join)->Unit(benchmark::kMicrosecond);
}

void printSheetSummary(const RatioReporter &results)
{
    const double copied = results.seconds(copiedName);
    const double inPlace = results.seconds(inPlaceName);
    const double joined = results.seconds(joinedName);
    // The sentence compares all three figures, so one that failed or was filtered out drops the
    // whole section.
    if (copied < 0 || inPlace < 0 || joined < 0)
        return;
    std::printf("\n## Style sheet text handed out as copies\n\n");
    std::printf("Copying all %.0f bytes of the sheets: %s; referring to them in place: %s; "
                "joining them into the applied sheet: %s.\n",
                results.counter(copiedName, "bytes"), formatSeconds(copied).c_str(), formatSeconds(inPlace).c_str(),
                formatSeconds(joined).c_str());
}

} // namespace skinbench

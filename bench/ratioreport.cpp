/*
 * Gathers the figures of each run while the console output goes on as usual, and answers questions
 * about them by registered name. ReportRuns adds to two maps, one of times and one of counters;
 * seconds() and counter() take the median of what has arrived so far, so they are meant for after
 * the runs. Failures sit apart in one list shared by the whole process, and an entry there makes
 * both getters answer -1 even where samples exist.
 */
#include "ratioreport.h"

#include <algorithm>

namespace skinbench {
namespace {

// Google Benchmark appends settings to the registered name
// ("Load/ours/manual_time", ".../iterations:1"); the summary looks runs up
// by the registered name.
std::string registeredName(std::string name)
{
    static const char *const tails[] = {
        "/manual_time", "/real_time", "/iterations:", "/repeats:", "/min_time:", "/threads:"};
    // Cuts from the tail to the end of the name, so the order of the tails does not matter:
    // "Load/ours/iterations:1/manual_time" becomes "Load/ours" either way.
    for (const char *tail : tails) {
        const std::string::size_type at = name.find(tail);
        if (at != std::string::npos)
            name.erase(at);
    }
    return name;
}

std::vector<std::string> &failureList()
{
    static std::vector<std::string> list;
    return list;
}

} // namespace

RatioReporter::RatioReporter(bool color) : ConsoleReporter(color ? OO_ColorTabular : OO_Tabular) { }

void RatioReporter::ReportRuns(const std::vector<Run> &reports)
{
    ConsoleReporter::ReportRuns(reports);
    for (const Run &run : reports) {
        // With repetitions the library also reports aggregates such as mean and stddev; taken as
        // samples they would distort the median.
        if (run.run_type != Run::RT_Iteration || run.iterations <= 0)
            continue;
        // The adjusted time is per iteration in the run's own unit: 2.5 at kMillisecond, divided
        // by 1000, is stored as 0.0025 s.
        const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        const std::string name = registeredName(run.benchmark_name());
        m_samples[name].push_back(seconds);
        for (const auto &c : run.counters)
            m_counters[name + "#" + c.first].push_back(c.second.value);
    }
}

namespace {

// Sorts its own copy, so the samples keep their order. Needs at least one value, which both
// callers check first; {1, 2, 4, 10} gives 3.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

bool RatioReporter::failed(const std::string &name) const
{
    for (const std::string &failure : failureList()) {
        // Comparing the ": " as well keeps a name from matching the entry of a longer name that
        // begins with it.
        if (failure.compare(0, name.size() + 2, name + ": ") == 0)
            return true;
    }
    return false;
}

double RatioReporter::seconds(const std::string &name) const
{
    const auto found = m_samples.find(name);
    if (found == m_samples.end() || found->second.empty() || failed(name))
        return -1;
    return median(found->second);
}

double RatioReporter::counter(const std::string &name, const std::string &counter) const
{
    const auto found = m_counters.find(name + "#" + counter);
    if (found == m_counters.end() || found->second.empty() || failed(name))
        return -1;
    return median(found->second);
}

void noteFailure(benchmark::State &state, const std::string &name, const std::string &why)
{
    const std::string entry = name + ": " + why;
    // A benchmark function can be entered several times for one result, so the same reason is
    // listed once.
    if (std::find(failureList().begin(), failureList().end(), entry) == failureList().end())
        failureList().push_back(entry);
    state.SkipWithError(why.c_str());
}

const std::vector<std::string> &failures()
{
    return failureList();
}

} // namespace skinbench

#ifndef SKINBENCH_RATIOREPORT_H
#define SKINBENCH_RATIOREPORT_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace skinbench {

// Prints every run like Google Benchmark's console output and remembers the
// time per iteration of each benchmark, so that the summary can set our way
// beside its alternatives. With repetitions the median is kept: absolute
// times on a shared machine are noisy, the ratios much less so.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    explicit RatioReporter(bool color);

    void ReportRuns(const std::vector<Run> &reports) override;

    // Median seconds per iteration of the benchmark registered under `name`,
    // or a negative number if it did not run.
    double seconds(const std::string &name) const;
    // Median of a user counter of that benchmark, or a negative number.
    double counter(const std::string &name, const std::string &counter) const;

private:
    bool failed(const std::string &name) const;

    std::map<std::string, std::vector<double>> m_samples;
    std::map<std::string, std::vector<double>> m_counters; // "<name>#<counter>"
};

// Benchmarks that could not measure (a library that does not load, say)
// say so here; the summary lists them instead of inventing figures.
void noteFailure(benchmark::State &state, const std::string &name, const std::string &why);
const std::vector<std::string> &failures();

} // namespace skinbench

#endif

/*
 * Collects ratios with their bars during the run and prints them as one table at the end. The
 * entries live in a single static list, so they appear in the order in which addGoal() was called,
 * and printGoals() has to follow the last of them.
 */
#include "goals.h"

#include "benchcommon.h"

#include <cstdio>
#include <vector>

namespace skinbench {
namespace {

struct Goal
{
    std::string goal;
    double ratio;
    double bar;
    std::string measured;
};

std::vector<Goal> &goals()
{
    static std::vector<Goal> list;
    return list;
}

} // namespace

void addGoal(const std::string &goal, double ratio, double bar, const std::string &measured)
{
    goals().push_back(Goal{goal, ratio, bar, measured});
}

void printGoals()
{
    if (goals().empty())
        return;
    std::printf("\n## Goals (each a ratio measured in this run)\n\n"
                "| Goal | Bar | Ratio | Measured | Met |\n|---|---|---|---|---|\n");
    int met = 0, missed = 0;
    for (const Goal &g : goals()) {
        const bool measured = g.ratio >= 0;
        // Lower is better and equality passes: against a bar of 0.9, ratios of 0.85 and 0.9 are
        // met and 0.95 is missed.
        const bool ok = measured && g.ratio <= g.bar;
        met += ok;
        missed += measured && !ok;
        char ratio[32] = "n/a";
        if (measured)
            std::snprintf(ratio, sizeof ratio, "%.3gx", g.ratio);
        std::printf("| %s | <= %.3gx | %s | %s | %s |\n", g.goal.c_str(), g.bar, ratio, g.measured.c_str(),
                    !measured ? "not measured"
                        : ok  ? "met"
                              : "missed");
    }
    std::printf("\n%d met, %d missed, %d not measured.\n", met, missed, int(goals().size()) - met - missed);
}

} // namespace skinbench

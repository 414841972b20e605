/*
 * Collects ratios during the summaries and prints them at the end as one table per kind, each
 * judged against its bar. addGoal() only appends to a list shared within the process, so every
 * call must come before printGoals().
 */
#include "goals.h"

#include "benchcommon.h"

#include <cstdio>
#include <vector>

namespace skinbench {
namespace {

struct Goal
{
    GoalKind kind;
    std::string goal;
    // Smaller is better; a negative value means not measured.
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

void addGoal(GoalKind kind, const std::string &goal, double ratio, double bar, const std::string &measured)
{
    goals().push_back(Goal{kind, goal, ratio, bar, measured});
}

void printGoals()
{
    if (goals().empty())
        return;
    static const struct
    {
        GoalKind kind;
        const char *title;
    } tables[] = {
        {GoalKind::Headline, "Goals (each a ratio measured in this run)"},
        {GoalKind::Guard, "Regression guards (each a ratio measured in this run)"},
        {GoalKind::Tool, "The designers' tools against the least work they must do"},
    };
    for (const auto &table : tables) {
        int met = 0, missed = 0, count = 0;
        for (const Goal &g : goals()) {
            if (g.kind != table.kind)
                continue;
            // The heading waits for the first goal of its kind, so a kind without goals prints
            // nothing.
            if (count++ == 0)
                std::printf("\n## %s\n\n| Goal | Bar | Ratio | Measured | Met |\n|---|---|---|---|---|\n", table.title);
            // An unmeasured goal counts as neither met nor missed. A ratio equal to the bar is
            // met.
            const bool measured = g.ratio >= 0;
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
        if (count > 0)
            std::printf("\n%d met, %d missed, %d not measured.\n", met, missed, count - met - missed);
    }
}

} // namespace skinbench

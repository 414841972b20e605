#ifndef SKINBENCH_GOALS_H
#define SKINBENCH_GOALS_H

#include <string>

namespace skinbench {

// The goals of the run, each a ratio against a bar measured in this run.
// The summaries add them as they compute them; the table comes last.
// A negative ratio means the figure was not measured.
void addGoal(const std::string &goal, double ratio, double bar, const std::string &measured);
// Prints the table of goals with met / missed / not measured.
void printGoals();

} // namespace skinbench

#endif

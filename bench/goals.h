#ifndef SKINBENCH_GOALS_H
#define SKINBENCH_GOALS_H

#include <string>

namespace skinbench {

// What a goal is for: a headline goal says what a user of the skin gets; a
// regression guard keeps a figure that is fine today from slipping; a tool
// goal is one of the designers' tools against the least work it must do.
enum class GoalKind { Headline, Guard, Tool };

// The goals of the run, each a ratio against a bar measured in this run.
// The summaries add them as they compute them; the tables come last.
// A negative ratio means the figure was not measured.
void addGoal(GoalKind kind, const std::string &goal, double ratio, double bar, const std::string &measured);
// Prints the tables of goals with met / missed / not measured.
void printGoals();

} // namespace skinbench

#endif

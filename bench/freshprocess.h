#ifndef SKINBENCH_FRESHPROCESS_H
#define SKINBENCH_FRESHPROCESS_H

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace skinbench {

// --- The parent side: cases measured each in a fresh process of this
// executable, the way a host starts.

// What a child printed: lines "<key> <number>"; other lines are ignored.
typedef QMap<QString, double> ChildFigures;

// Path of this executable, set once by main().
void setSelfPath(const QString &path);

// Runs this executable with `arguments` and reads its figures. Returns false
// (and says why in `error`) when the child fails or prints nothing.
bool runChild(const QStringList &arguments, ChildFigures *figures, QString *error);

// The samples of one figure across rounds.
struct Samples
{
    QVector<double> values;
    double min() const;
    double median() const;
    bool isEmpty() const { return values.isEmpty(); }
};

// Runs every case `rounds` times, interleaved: round r runs the cases in an
// order rotated by r, so that a busy spell of the machine hits every case
// alike. `argumentsOf(i)` gives the child's arguments for case i. The figures
// of each case are gathered by key. Stops at the first failing child.
bool runInterleaved(int cases, int rounds, const std::function<QStringList(int)> &argumentsOf,
                    QVector<QMap<QString, Samples>> *results, QString *error);

// --- The child side.

// Seconds since the first call in this process (a monotonic clock).
double elapsedSeconds();

// Prints "<key> <value>" for the parent.
void printFigure(const char *key, double value);

// Watches a window, before it is shown, for its first painted frame.
void watchFirstFrame(QWidget *window);
// Processes events until every watched window has painted its first frame
// (its top-level widget has received a paint event and the event
// processing that painted it has returned), or 30 s have passed. Returns
// whether all were painted, and forgets them.
bool waitForFirstFrames();

} // namespace skinbench

#endif

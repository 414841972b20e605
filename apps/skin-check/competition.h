#ifndef SKINCHECK_COMPETITION_H
#define SKINCHECK_COMPETITION_H

#include <QtCore/QList>
#include <QtCore/QtGlobal>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace SkinCheck {

struct SheetText;
class WidgetModel;

struct CompetingSide
{
    QString file;
    int line = 0; // of the selector
    QString selector;
    QStringList declarations; // "property: value", those that differ from the other side's
};

// Two selectors of different files with the same weight that can reach the
// same widget (or sub-control) in the same state. Where they set the same
// property, the order in which the host applies the files decides; where
// they set none in common, their declarations simply merge.
struct Competition
{
    CompetingSide first; // from the file earlier by name
    CompetingSide second;
    int weight = 0;
    // Properties of first that meet one of second with another value.
    QStringList properties;
    // Where the selectors are written differently: the classes of the
    // stand-in widgets both reach (through a base class, say).
    QStringList sharedClasses;
    bool conflicts() const { return !properties.isEmpty(); }
};

// Bounds on the search, so that a huge sheet is answered in bounded time
// and memory: at most `listed` pairs are kept, and at most `comparisons`
// pairs of selectors or rules are looked at.
struct CompetitionLimits
{
    int listed = 10000;
    qint64 comparisons = 20000000;
};

// Rules of different files that compete with equal weight. Pairs without a
// common property are included only when the two selectors are written
// alike (the same selector styled in two files). When a limit stops the
// search, `incomplete` (if given) says so; it is left empty otherwise.
QList<Competition> findCompetitions(const QList<SheetText> &sheets, const WidgetModel &model,
                                    const CompetitionLimits &limits = CompetitionLimits(),
                                    QString *incomplete = nullptr);

} // namespace SkinCheck

#endif

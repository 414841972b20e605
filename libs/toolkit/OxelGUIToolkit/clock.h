#ifndef OXELGUITOOLKIT_CLOCK_H
#define OXELGUITOOLKIT_CLOCK_H

#include <QtCore/QDateTime>

namespace OxelGUIToolkit {

// The moment the toolkit's widgets start from (a date edit shows today, the
// time slider's axis is centred on now): the wall clock, unless a moment was
// held, so that two drawings of the same widgets show the same time.
QDateTime currentDateTime();

// Holds the clock at `moment` for every widget made afterwards; an invalid
// moment lets it run again.
void holdClock(const QDateTime &moment);

} // namespace OxelGUIToolkit

#endif

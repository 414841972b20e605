#include "clock.h"

namespace OxelGUIToolkit {
namespace {

// Widgets are made on the GUI thread only.
QDateTime &heldMoment()
{
    static QDateTime moment;
    return moment;
}

} // namespace

QDateTime currentDateTime()
{
    const QDateTime &held = heldMoment();
    return held.isValid() ? held : QDateTime::currentDateTime();
}

void holdClock(const QDateTime &moment)
{
    heldMoment() = moment;
}

} // namespace OxelGUIToolkit

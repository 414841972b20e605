#ifndef GALLERY_FAMILYPAGE_H
#define GALLERY_FAMILYPAGE_H

#include <QString>

class QWidget;
class StateStage;

// The page of one widget family: every class of the family in each of the
// states the family's style sheets name. States set on the widget itself
// are live widgets; hover, focus, mouse presses and open pop-ups are
// snapshots taken on the stage.
QWidget *createFamilyPage(const QString &family, StateStage *stage);

#endif

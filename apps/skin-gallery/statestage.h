#ifndef GALLERY_STATESTAGE_H
#define GALLERY_STATESTAGE_H

#include "widgetstates.h"

#include <QPixmap>
#include <QPointer>

class QVBoxLayout;
class QWidget;
struct WidgetEntry;

// Brings widgets into the states that need the pointer, keyboard focus or
// an open pop-up, and renders them into pixmaps. Only one widget can be
// under the pointer or have focus at a time, so each state gets a fresh
// widget on a stage: a frameless window placed outside the screen, shown
// while the snapshots are taken. The pointer is driven with QTest's window
// events, which Qt dispatches as real enter, leave and hover events.
class StateStage
{
public:
    StateStage();
    ~StateStage();

    // Whether the state is shown by a live widget instead of a snapshot.
    static bool isLive(const WidgetState &state);

    // Creates the entry's widget in a live state, as a child of `parent`.
    // Returns nullptr and sets `error` when the state cannot be made.
    static QWidget *createLive(const WidgetEntry &entry, const WidgetState &state, QWidget *parent, QString *error);

    // Renders the entry in the state. Returns a null pixmap and sets `error`
    // when the state cannot be made (a part is missing, no pop-up opened).
    QPixmap snapshot(const WidgetEntry &entry, const WidgetState &state, QString *error);

    // Hides the stage and gives activation back to the window that had it.
    void finish();

private:
    void show();
    void movePointer(const QPoint &stagePos);
    void restPointer();
    void pressPointer(const QPoint &stagePos, bool press);

    QWidget *m_stage;
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_previousActive;
};

#endif

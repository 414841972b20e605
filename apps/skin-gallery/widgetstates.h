#ifndef GALLERY_WIDGETSTATES_H
#define GALLERY_WIDGETSTATES_H

#include <QPoint>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

class QWidget;
struct WidgetEntry;

// How a state is brought about.
enum class Interaction {
    None,  // set on the widget itself (disabled, checked, status, setDown); shown live
    Hover, // the pointer is moved over a part; shown as a snapshot
    Focus, // a part gets keyboard focus; shown as a snapshot
    Press, // the mouse button is held on a part; shown as a snapshot
    Popup  // a pop-up window is opened; shown as a snapshot with the pop-up
};

// A pop-up opened for a snapshot and where it is drawn, relative to the
// widget's top-left corner.
struct OpenedPopup
{
    QWidget *popup = nullptr;
    QPoint offset;
};

// One state of a widget as the gallery shows it.
struct WidgetState
{
    QString name;
    Interaction interaction = Interaction::None;
    // Changes made to a fresh widget before it is shown (may be empty).
    std::function<void(QWidget *)> prepare;
    // The part the pointer or focus goes to; empty: the widget itself. A part
    // that cannot be found (nullptr) is reported, not skipped.
    std::function<QWidget *(QWidget *)> part;
    // Where on the part the pointer goes, in the part's coordinates; empty:
    // its centre.
    std::function<QPoint(QWidget *part)> point;
    // Popup: opens the pop-up of the widget.
    std::function<OpenedPopup(QWidget *)> openPopup;
    // The part (a button) is held down with setDown(true) once shown.
    bool holdDown = false;
    // Snapshots show only the part (a button of a dialog), not the widget.
    bool partOnly = false;
    // Time for animations (fading buttons) to finish before a snapshot.
    int settleMs = 0;
    // What the state shows, for the cell's tool tip.
    QString description;
};

// The size the gallery gives the entry's widget at least, where the
// catalogue's sample would be too small to read (empty: its size hint).
QSize displaySize(const WidgetEntry &entry);

// The states the gallery shows for one catalogue entry, normal first: those
// of the state plan the entry names. An entry of an unknown family or class,
// or one naming no plan or a plan the gallery lacks, gets none, and the
// error says why.
QVector<WidgetState> widgetStates(const WidgetEntry &entry, QString *error = nullptr);

// What the entry shows that may look wrong but is the skin's own look: what
// the style sheets ask for, as Qt's style sheet engine draws it (empty:
// nothing to say). Shown under the entry's heading.
QString lookNote(const WidgetEntry &entry);

// Extra rows of a family page for plain Qt widgets that the family's style
// sheets style too (radio buttons, tool tips, group boxes).
QVector<WidgetEntry> extraEntries(const QString &family);

#endif

#ifndef OXELGUITOOLKIT_CATALOGUE_H
#define OXELGUITOOLKIT_CATALOGUE_H

#include <QStringList>
#include <QVector>

#include <functional>

class QWidget;

// The stand-in classes of the host toolkit, family by family, for code that
// shows, checks or measures all of them (gallery, skin checker, benchmarks).
struct WidgetEntry
{
    const char *family;    // "Buttons", "Frames", ... (see widgetFamilies())
    const char *className; // without the namespace: "CPushButton"
    // Creates the widget with sample content, as a child of the parent, at
    // a size that shows the content (its size hint, or a minimum size where
    // the hint would not). Windows (dialogs, menus, pop-ups) come back as
    // embedded widgets.
    std::function<QWidget *(QWidget *parent)> create;
    // nullptr, or what sets this entry apart from another of the same class
    // (an object-name variant such as "SimplifyMultiChartView").
    const char *variant;
    // The states a viewer shows of it, by the name of a plan the gallery
    // has ("button", "comboBox", "still" for none of its own).
    const char *statePlan;
};

// Every entry, grouped by family in the order of widgetFamilies().
const QVector<WidgetEntry> &widgetCatalogue();

// The families in catalogue order.
QStringList widgetFamilies();

// The entries of one family.
QVector<WidgetEntry> widgetEntries(const QString &family);

// The entry of a class (its first, or the one of the given variant), or
// nullptr.
const WidgetEntry *findWidgetEntry(const QString &className, const QString &variant = QString());

// The catalogue belongs to the stand-in, not to the host's namespace; it is
// reachable from there too.
namespace OxelGUIToolkit {
using ::findWidgetEntry;
using ::widgetCatalogue;
using ::widgetEntries;
using ::WidgetEntry;
using ::widgetFamilies;
} // namespace OxelGUIToolkit

#endif

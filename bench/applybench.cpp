// Applying the skin: the joined sheet set on the application, then N toolkit
// widgets of every family built and shown; against the same widgets without
// a sheet, and against each widget carrying its own family's sheet.

#include "benchcommon.h"
#include "benchmarks.h"
#include "ratioreport.h"

#include "catalogue.h"
#include "stylesheetset.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <chrono>
#include <cstdio>
#include <memory>

namespace skinbench {
namespace {

// Registration and the summary both walk this list, so the table rows follow the order in which
// the cases were registered.
const SheetMode sheetModes[] = {SheetMode::Application, SheetMode::None, SheetMode::PerWidget};
// In one window, in this process. How the cost grows with N is measured in
// fresh processes and realistic containers (scalingbench.cpp).
const int widgetCounts[] = {100, 1000};

// The key becomes part of the benchmark name. PerWidget leaves the switch and takes the final
// return, so there is no default branch and a compiler can warn when a new mode is not handled.
const char *modeKey(SheetMode mode)
{
    switch (mode) {
    case SheetMode::None:
        return "no-sheet";
    case SheetMode::Application:
        return "application-sheet";
    case SheetMode::PerWidget:
        break;
    }
    return "family-sheet-per-widget";
}

const char *modeLabel(SheetMode mode)
{
    switch (mode) {
    case SheetMode::None:
        return "no sheet";
    case SheetMode::Application:
        return "ours: joined sheet on the application";
    case SheetMode::PerWidget:
        break;
    }
    return "family's sheet set on each widget";
}

// Registration, failure notes and the summary build the name here, because the summary finds a
// measured time by this string. SheetMode::None with 100 widgets gives "ApplySkin/no-sheet/100".
std::string applyName(SheetMode mode, int count)
{
    return std::string("ApplySkin/") + modeKey(mode) + "/" + std::to_string(count);
}

// The style sheet files that style each family of the catalogue.
QStringList familySheetFiles(const QString &family)
{
    // File names are separated by a single space, since the lookup below splits on it:
    // "CheckBoxes" gives the two names CheckBox.qss and Radio.qss, in that order.
    static const struct
    {
        const char *family;
        const char *files;
    } table[] = {
        {"Buttons", "Button.qss"},
        {"Frames", "Widget.qss"},
        {"ComboBoxes", "ComboBox.qss"},
        {"Edits", "Edit.qss"},
        {"CheckBoxes", "CheckBox.qss Radio.qss"},
        {"Menus", "Menu.qss"},
        {"ItemViews", "Tree.qss"},
        {"PagedTable", "MultiPageTableView.qss"},
        {"Bars", "Bar.qss ProgressBar.qss"},
        {"Tabs", "Tab.qss ToolBox.qss"},
        {"Dialogs", "Dialog.qss"},
        {"Calendar", "Calendar.qss"},
        {"TimeSlider", "TimeSlider.qss"},
        {"Sliders", "Slider.qss VolumeWidget.qss"},
        {"Schedule", "ScheduleWidget.qss"},
    };
    for (const auto &row : table) {
        if (family == QLatin1String(row.family))
            return QString::fromLatin1(row.files).split(QLatin1Char(' '));
    }
    // An empty list is not an error: it tells the callers that the family has to take the joined
    // sheet.
    return QStringList();
}

// Sheet texts kept for the life of the process, filled by prepareSheets() and read by
// showGallery() and the summary.
struct Sheets
{
    bool ready = false;
    QString joined;
    QHash<QString, QString> perFamily;
    QStringList unmappedFamilies; // get the joined sheet instead
};

// Makes sure on each call that the skin is held, but reads the texts once. After a failure `ready`
// is still false, so the next call tries again.
bool prepareSheets(Sheets *sheets, QString *error)
{
    // The sheets name images by resource path, so the skin must be loaded
    // whenever they are applied, also after a load benchmark released it.
    if (!holdSkin(error))
        return false;
    if (sheets->ready)
        return true;
    const clientframework::SkinError joined = clientframework::StyleSheetSet().join(&sheets->joined);
    if (joined.isError()) {
        *error = joined.errorString();
        return false;
    }
    if (!readFamilySheets(&sheets->perFamily, error))
        return false;
    // Runs after the steps that can fail, so a repeated attempt does not list a family twice.
    for (const QString &family : widgetFamilies()) {
        if (familySheetFiles(family).isEmpty())
            sheets->unmappedFamilies.append(family);
    }
    sheets->ready = true;
    return true;
}

Sheets &sheets()
{
    static Sheets s;
    return s;
}

// Deletions requested with deleteLater() are sent explicitly, because processEvents() alone does
// not deliver those posted at the current event loop level. Without this, leftovers of one
// iteration could be destroyed during the timed part of the next.
void removeDeleted()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

// Joins the files of each family into one text. On failure the map keeps the families read so far,
// so the caller must not use it.
bool readFamilySheets(QHash<QString, QString> *perFamily, QString *error)
{
    perFamily->clear();
    for (const QString &family : widgetFamilies()) {
        // Families without files of their own get the joined sheet.
        const QStringList files = familySheetFiles(family);
        clientframework::StyleSheetSet familySet;
        // Without files, setOrder() is skipped and the set keeps its default order, so join()
        // below yields the same text as the joined sheet.
        const clientframework::SkinError ordered = files.isEmpty() ? clientframework::SkinError()
                                                                   : familySet.setOrder(files);
        QString text;
        // An error from setOrder() is passed on instead of joining, so one check covers both
        // steps.
        const clientframework::SkinError read = ordered.isError() ? ordered : familySet.join(&text);
        if (read.isError()) {
            *error = read.errorString();
            return false;
        }
        perFamily->insert(family, text);
    }
    return true;
}

bool prepareGallery(QString *error)
{
    return prepareSheets(&sheets(), error);
}

// For the Application and PerWidget modes prepareGallery() must have succeeded first; otherwise
// the texts used here are empty and the gallery is shown unstyled.
QWidget *showGallery(int count, SheetMode mode)
{
    const QVector<WidgetEntry> &catalogue = widgetCatalogue();
    const Sheets &s = sheets();
    // Set before the window exists, so the widgets are polished with the sheet from the start
    // rather than being restyled afterwards.
    if (mode == SheetMode::Application)
        qApp->setStyleSheet(s.joined);
    // Tiles of a 1920 x 1080 window, eight to a row; the rows below the
    // window are built, polished and shown but, as in a scrolled page, not
    // painted.
    const int columns = 8, cellWidth = 240, cellHeight = 120;
    QWidget *window = new QWidget;
    window->resize(1920, 1080);
    // The catalogue is reused in a cycle: with 40 entries, widget 45 would come from entry 5. The
    // isEmpty() test keeps the modulo from dividing by zero.
    for (int i = 0; i < count && !catalogue.isEmpty(); ++i) {
        const WidgetEntry &entry = catalogue[i % catalogue.size()];
        QWidget *widget = entry.create(window);
        if (mode == SheetMode::PerWidget)
            widget->setStyleSheet(s.perFamily.value(QString::fromLatin1(entry.family)));
        // Comes after the widget's own sheet, because padding, borders and fonts from a sheet
        // change the size hint.
        widget->adjustSize();
        // Widget 10 lands in column 2, row 1, at (480, 120). Nine rows of eight fill the window's
        // height, so from widget 72 on the tiles lie below its edge.
        widget->move((i % columns) * cellWidth, (i / columns) * cellHeight);
    }
    window->show();
    // Handles the events queued by show(), so that their work counts in the caller's timing.
    QCoreApplication::processEvents();
    return window;
}

namespace {

// Times showGallery() alone. Reading the sheets happens before the loop, and the teardown after
// the second clock reading, so neither is part of the result.
void applySkin(benchmark::State &state, SheetMode mode, int count)
{
    const std::string name = applyName(mode, count);
    QString error;
    if (!prepareSheets(&sheets(), &error)) {
        noteFailure(state, name, error.toStdString());
        return;
    }
    if (widgetCatalogue().isEmpty()) {
        noteFailure(state, name, "the widget catalogue is empty");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<QWidget> window(showGallery(count, mode));
        const auto stop = std::chrono::steady_clock::now();
        // Takes seconds. The value counts because the benchmark is registered with
        // UseManualTime().
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());

        // The window goes before the application sheet is taken off; in the other order Qt would
        // restyle the widgets just to have them deleted. Clearing the sheet lets the next
        // iteration pay the full cost of setting it again.
        window.reset();
        if (mode == SheetMode::Application)
            qApp->setStyleSheet(QString());
        removeDeleted();
    }
    state.counters["widgets"] = count;
}

} // namespace

void registerApplyBenchmarks()
{
    for (int count : widgetCounts) {
        for (SheetMode mode : sheetModes) {
            // The lambda copies mode and count, since it runs long after these loop variables are
            // gone.
            benchmark::internal::Benchmark *b = benchmark::RegisterBenchmark(
                applyName(mode, count).c_str(),
                [mode, count](benchmark::State &state) { applySkin(state, mode, count); });
            b->UseManualTime()->Unit(benchmark::kMillisecond);
        }
    }
}

void printApplySummary(const RatioReporter &results)
{
    std::printf("\n## Applying the skin: build and show N widgets of all %d catalogue entries\n\n"
                "| N | Mode | Time | Per widget | vs no sheet | vs per-widget sheets |\n"
                "|---|---|---|---|---|---|\n",
                widgetCatalogue().size());
    for (int count : widgetCounts) {
        // The two baselines for this N. Their own rows compare them with themselves and so show
        // 1.00x.
        const double none = results.seconds(applyName(SheetMode::None, count));
        const double perWidget = results.seconds(applyName(SheetMode::PerWidget, count));
        for (SheetMode mode : sheetModes) {
            // Where a time is not above zero, the derived cells get -1, which the formatters print
            // as "n/a"; this also avoids dividing by zero. With 0.5 s for 100 widgets the
            // per-widget cell is 5.00 ms, and against a baseline of 0.2 s the ratio is 2.50x.
            const double t = results.seconds(applyName(mode, count));
            std::printf("| %d | %s | %s | %s | %s | %s |\n", count, modeLabel(mode), formatSeconds(t).c_str(),
                        formatSeconds(t > 0 ? t / count : -1).c_str(),
                        formatRatio(t > 0 && none > 0 ? t / none : -1).c_str(),
                        formatRatio(t > 0 && perWidget > 0 ? t / perWidget : -1).c_str());
        }
    }

    // The list is filled by prepareSheets(), so the line is left out when nothing in this process
    // has prepared the sheets.
    if (!sheets().unmappedFamilies.isEmpty())
        std::printf("Families without a sheet of their own (given the joined sheet): %s.\n",
                    sheets().unmappedFamilies.join(QStringLiteral(", ")).toLocal8Bit().constData());
}

} // namespace skinbench

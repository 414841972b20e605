#ifndef SKINBENCH_BENCHMARKS_H
#define SKINBENCH_BENCHMARKS_H

#include <QtCore/QHash>
#include <QtCore/QString>

#include <functional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

struct WidgetEntry;

namespace skinbench {

class RatioReporter;

// Each group registers its benchmarks in the order they should run and
// prints its part of the summary from the measured times.

// Load to ready: the library loaded, the text of every style sheet and the
// bytes of every image in hand; against a folder on disk, external resource
// files, a compressed build of the skin, and an empty plugin (the floor).
void registerLoadBenchmarks();
void printLoadSummary(const RatioReporter &results);

// Decoding every image at its natural size, per format; our PNGs against
// the same pixels recompressed by optipng.
void registerDecodeBenchmarks();
void printDecodeSummary(const RatioReporter &results);

// The joined sheet on the application, then N widgets of every family built
// and shown; against no sheet and against each family's sheet per widget.
void registerApplyBenchmarks();
void printApplySummary(const RatioReporter &results);

// The style sheets read as copies (the host's way), in place, and joined.
void registerSheetBenchmarks();
void printSheetSummary(const RatioReporter &results);

// How a gallery of catalogue widgets gets its look.
enum class SheetMode {
    None,        // no style sheet
    Application, // the joined sheet on the application
    PerWidget    // each widget carries its own family's sheet
};
// The sheet text for each catalogue family, read from the loaded skin: the
// family's own files, or the joined sheet for a family that has none.
bool readFamilySheets(QHash<QString, QString> *perFamily, QString *error);
// Loads the skin (kept loaded) and reads its sheets; once.
bool prepareGallery(QString *error);
// Builds `count` catalogue widgets in a shown 1920 x 1080 window, after
// setting the application sheet if asked; the caller deletes the window
// and takes the application sheet off again.
QWidget *showGallery(int count, SheetMode mode);

// Resident memory around loading and applying, measured in fresh processes
// of this executable; library file size against its resources.
void registerMemoryBenchmarks(const QString &selfPath);
void printMemorySummary(const RatioReporter &results);

// The child side of the memory measurement: "--memory-probe=<mode>".
int runMemoryProbe(const QString &mode);

// How the window's content is put together.
enum class WindowBuild {
    AsHost,    // the content in its scroll area first, every widget made with its parent
    Reparented // the content built without a parent, then put in the scroll area
};
// The joined sheet of the source tree, its url()s naming the tree's files:
// the sheet as a host with loose files would ship it.
QString looseFilesSheet(QString *error);

// The window a host opens first: every catalogue entry in a scroll area,
// 1600 x 1000; `each` (may be empty) sees every widget as it is made.
QWidget *buildCatalogueWindow(WindowBuild build, const std::function<void(QWidget *, const WidgetEntry &)> &each);

// From loading the library to the first painted frame of that window, each
// case in fresh processes, interleaved; the child: "--first-frame=<case>".
void registerFirstFrameBenchmarks();
void printFirstFrameSummary();
int runFirstFrameProbe(const QString &caseKey);

// N widgets in realistic containers, in fresh processes; the child:
// "--scaling=<container>:<skinned|unskinned>:<N>".
void registerScalingBenchmarks();
void printScalingSummary();
int runScalingProbe(const QString &probe);

// How often each image is decoded or parsed for the first frame; the
// child: "--image-work=<application|per-widget>".
void registerImageWorkBenchmarks();
void printImageWorkSummary();
int runImageWorkProbe(const QString &mode);

// The designers' tools (skin-check, --screenshot, hot reload, the review
// report), each in fresh processes against the least work it must do; the
// children of the cases measured in skin-bench itself: "--tool-probe=<case>".
void registerToolBenchmarks();
void printToolSummary();
int runToolProbe(const QString &probe);

} // namespace skinbench

#endif

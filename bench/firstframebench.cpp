// First frame: from loading the skin library to the first painted frame of
// a window holding every catalogue entry in a scroll area, each case in a
// fresh process the way a host starts, the cases interleaved round by
// round. Also the split of the time into load, read, apply, Qt's parse of
// the sheet, build and polish, show, and paint. The window is built as a
// host builds it, every widget made inside it; the content built apart and
// moved in afterwards is a case of its own.

#include "benchcommon.h"
#include "benchmarks.h"
#include "freshprocess.h"
#include "goals.h"
#include "ratioreport.h"

#include "catalogue.h"
#include "stylesheetset.h"

#include <benchmark/benchmark.h>

#include <QtCore/QResource>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>

#ifdef SKIN_BENCH_CALLGRIND
#include <valgrind/callgrind.h>
#endif

namespace skinbench {
namespace {

// What the probe loads before its first mark of work: nothing, the real skin, or the plugin
// without resources. The three enums are separate axes of a case, and runFirstFrameProbe() tests
// each on its own.
enum class Library { None, Skin, Empty };
// Where the sheet goes. PerWidget sets family sheets while the window is built, and
// ApplicationAfterBuild sets the joined sheet once the widgets exist. With None the read phase is
// an empty stretch between two marks.
enum class Sheets { None, Application, PerWidget, ApplicationAfterBuild };
// Where the joined sheet comes from. Library and ExternalRcc both go through
// StyleSheetSet().join(); ExternalRcc differs only in registering its resource files first.
// LooseFiles reads the source tree through looseFilesSheet().
enum class Source { Library, LooseFiles, ExternalRcc };

struct FrameCase
{
    // Ties parent and child together: the parent passes it in --first-frame=, and the child finds
    // its row by it. It also names the callgrind output files and the columns of the phase table,
    // so it must be unique; findCase() takes the first match.
    const char *key;
    const char *label;
    Library library;
    Sheets sheets;
    Source source;
    WindowBuild build;
    const char *scaleFactor; // nullptr: Qt's default, no scaling
};

// The position of a row is its index in frameResults(). Some keys are repeated as literals in
// countedCases and in printFirstFrameSummary(), so a renamed key has to be changed there too.
const FrameCase frameCases[] = {
    {"unskinned", "unskinned: no library, no sheet", Library::None, Sheets::None, Source::Library, WindowBuild::AsHost,
     nullptr},
    {"library-only", "skin library loaded, no sheet", Library::Skin, Sheets::None, Source::Library, WindowBuild::AsHost,
     nullptr},
    {"application", "ours: skin library, sheet on the application", Library::Skin, Sheets::Application, Source::Library,
     WindowBuild::AsHost, nullptr},
    {"application-reparented", "ours, the content built without a parent and then put in the scroll area",
     Library::Skin, Sheets::Application, Source::Library, WindowBuild::Reparented, nullptr},
    {"application-2x", "ours at 200 % (QT_SCALE_FACTOR=2)", Library::Skin, Sheets::Application, Source::Library,
     WindowBuild::AsHost, "2"},
    {"per-widget", "skin library, each family's sheet on each widget", Library::Skin, Sheets::PerWidget,
     Source::Library, WindowBuild::AsHost, nullptr},
    {"loose-files", "empty plugin, sheet and images as files on disk", Library::Empty, Sheets::Application,
     Source::LooseFiles, WindowBuild::AsHost, nullptr},
    {"external-rcc", "empty plugin, external .rcc files mapped", Library::Empty, Sheets::Application,
     Source::ExternalRcc, WindowBuild::AsHost, nullptr},
    {"application-after-build", "skin library, sheet set after the widgets are built", Library::Skin,
     Sheets::ApplicationAfterBuild, Source::Library, WindowBuild::AsHost, nullptr},
};
// Taken from the table, so a new row is measured and printed without further change. Nine rows
// over 21 rounds make 189 child processes.
const int caseCount = int(sizeof frameCases / sizeof frameCases[0]);
const int rounds = 21;

// Phase k lies between marks k and k + 1, so eight phases need the nine marks of
// runFirstFrameProbe(). The names, the labels and the split computed there must keep the same
// order.
const int phaseCount = 8;
const char *const phases[phaseCount] = {"load", "read", "first-widget", "apply", "parse", "build", "show", "paint"};
const char *const phaseLabels[phaseCount] = {"load the library",
                                             "read the sheets",
                                             "Qt's first widget, no sheet yet",
                                             "apply the sheet",
                                             "Qt parses the sheet",
                                             "build and polish",
                                             "show",
                                             "paint the first frame"};

const FrameCase *findCase(const QString &key);

// The clock at the start of phase `k` (0: before loading). Under callgrind
// each phase's instructions are also dumped, named after the phase, so
// that a busy machine cannot blur the split.
double phaseMark(int k)
{
#ifdef SKIN_BENCH_CALLGRIND
    if (RUNNING_ON_VALGRIND) {
        // Mark 0 drops everything counted during startup. Each later mark k dumps the phase that
        // has just ended, phases[k - 1], and a dump resets the counters, so every file holds one
        // phase alone.
        if (k == 0)
            CALLGRIND_ZERO_STATS;
        else
            CALLGRIND_DUMP_STATS_AT(phases[k - 1]);
    }
#endif
    // Read after the dump, so under callgrind the time of writing it falls into the phase that
    // ends here. countFirstFrames() discards the printed times and uses the dumps alone.
    return elapsedSeconds();
}

// The same cases counted in instructions: each under callgrind, the cases
// of a round side by side (instruction counts do not mind), 7 rounds.
const char *const countedCases[] = {"library-only", "application", "application-reparented", "application-2x"};
const int countedCount = int(sizeof countedCases / sizeof countedCases[0]);
const int countedRounds = 7;

// Instruction counts, indexed by position in countedCases and then by figure key. Empty means not
// measured. The static keeps them from the benchmark run until the summary is printed.
QVector<QMap<QString, Samples>> &countResults()
{
    static QVector<QMap<QString, Samples>> results;
    return results;
}

// The instructions of each phase in callgrind's dumps of one process:
// "<out>.<n>" files, each with its trigger ("desc: Trigger: Client Request:
// <phase>") and its total ("summary:" or "totals:").
bool readDumps(const QString &out, ChildFigures *figures)
{
    const QFileInfo base(out);
    // The pattern asks for one more dotted suffix: for "application.3" it finds "application.3.1",
    // but neither "application-2x.3.1" nor the dumps of another round.
    QDirIterator it(base.path(), QStringList(base.fileName() + QStringLiteral(".*")), QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QString phase;
        // Stays -1 when the file has no total line. A file without a total, or one not triggered
        // by a client request, adds no figure below.
        double count = -1;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            // sizeof counts the terminating NUL of the literal, hence the - 1 to land on the first
            // letter of the phase name.
            if (line.startsWith("desc: Trigger: Client Request: "))
                phase = QString::fromLatin1(line.mid(int(sizeof "desc: Trigger: Client Request: ") - 1));
            else if (line.startsWith("summary: ") || line.startsWith("totals: "))
                count = line.mid(line.indexOf(' ') + 1).toDouble();
        }
        if (!phase.isEmpty() && count >= 0)
            figures->insert(phase, count);
    }
    // All eight phases must have been dumped. A lost dump fails the run here, since otherwise the
    // total would come out too small and look like a faster frame.
    double total = 0;
    for (const char *phase : phases) {
        if (!figures->contains(QLatin1String(phase)))
            return false;
        total += figures->value(QLatin1String(phase));
    }
    figures->insert(QStringLiteral("total"), total);
    // The same sums that runFirstFrameProbe() prints for times, under the same keys, so that the
    // summary can ask for either kind of figure by one name.
    figures->insert(QStringLiteral("ours"),
                    figures->value(QStringLiteral("load")) + figures->value(QStringLiteral("read"))
                        + figures->value(QStringLiteral("apply")));
    figures->insert(QStringLiteral("ours-with-parse"),
                    figures->value(QStringLiteral("ours")) + figures->value(QStringLiteral("parse")));
    return true;
}

// Runs this executable under valgrind for each counted case and gathers the figures of
// readDumps(). The four children of a round run at the same time, then are awaited in order. Any
// failure clears all results, so the summary falls back to times rather than using part of a run.
void countFirstFrames(benchmark::State &state)
{
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    for (auto _ : state) {
        countResults().clear();
        if (valgrind.isEmpty()) {
            noteFailure(state, "FirstFrame/instructions", "valgrind is not installed");
            return;
        }
        // Holds the dumps and is removed on leaving the scope. The children are declared further
        // in, so on an early return they are destroyed, and those still running killed, before
        // their directory goes.
        QTemporaryDir work;
        countResults().resize(countedCount);
        for (int round = 0; round < countedRounds; ++round) {
            std::vector<std::unique_ptr<QProcess>> children;
            for (int i = 0; i < countedCount; ++i) {
                const FrameCase *c = findCase(QLatin1String(countedCases[i]));
                // The output file name is built from the same work path, key and round when the
                // dumps are read below; the two must stay alike. For round 3 of "application" it
                // ends in "application.3".
                QStringList arguments{
                    QStringLiteral("--tool=callgrind"),
                    QStringLiteral("--callgrind-out-file=%1/%2.%3").arg(work.path(), QLatin1String(c->key)).arg(round),
                    QCoreApplication::applicationFilePath(),
                    QStringLiteral("--first-frame=%1").arg(QLatin1String(c->key))};
                if (c->scaleFactor)
                    arguments << QStringLiteral("--scale-factor=%1").arg(QLatin1String(c->scaleFactor));
                children.emplace_back(new QProcess);
                children.back()->setStandardOutputFile(QProcess::nullDevice());
                children.back()->setStandardErrorFile(QProcess::nullDevice());
                children.back()->start(valgrind, arguments);
            }
            for (int i = 0; i < countedCount; ++i) {
                QProcess &child = *children[std::size_t(i)];
                ChildFigures figures;
                const QString out =
                    QStringLiteral("%1/%2.%3").arg(work.path(), QLatin1String(countedCases[i])).arg(round);
                // The order of the tests matters: the dumps are complete only once the child has
                // ended, so readDumps() comes last. Each wait is bounded at ten minutes.
                if (!child.waitForFinished(10 * 60 * 1000) || child.exitStatus() != QProcess::NormalExit
                    || child.exitCode() != 0 || !readDumps(out, &figures)) {
                    countResults().clear();
                    noteFailure(state, "FirstFrame/instructions",
                                std::string("the callgrind run of ") + countedCases[i] + " failed");
                    return;
                }
                // Index i follows countedCases, and each round appends one value per figure, seven
                // in the end.
                for (auto it = figures.constBegin(); it != figures.constEnd(); ++it)
                    countResults()[i][it.key()].values.append(it.value());
            }
        }
    }
    state.counters["processes"] = countedCount * countedRounds;
}

// The child's way from the key on its command line back to the row. An unknown key gives nullptr,
// which the probe turns into exit code 2.
const FrameCase *findCase(const QString &key)
{
    for (const FrameCase &c : frameCases) {
        if (key == QLatin1String(c.key))
            return &c;
    }
    return nullptr;
}

// Wall times in seconds, indexed as frameCases and then by figure key. printFirstFrameSummary()
// reads an empty vector as not measured.
QVector<QMap<QString, Samples>> &frameResults()
{
    static QVector<QMap<QString, Samples>> results;
    return results;
}

// The timed benchmark: runInterleaved() starts the children, and the figures they print end up in
// frameResults(). The benchmark library's own timing of this loop plays no part in the summary.
void runFirstFrames(benchmark::State &state)
{
    for (auto _ : state) {
        QString error;
        if (!runInterleaved(
                caseCount, rounds,
                [](int i) {
                    QStringList arguments(QStringLiteral("--first-frame=%1").arg(QLatin1String(frameCases[i].key)));
                    if (frameCases[i].scaleFactor)
                        arguments << QStringLiteral("--scale-factor=%1").arg(QLatin1String(frameCases[i].scaleFactor));
                    return arguments;
                },
                &frameResults(), &error)) {
            // Drops the rounds gathered before the failure, so that no ratio is formed from cases
            // with unequal numbers of samples.
            frameResults().clear();
            noteFailure(state, "FirstFrame/interleaved", error.toStdString());
            return;
        }
    }
    state.counters["processes"] = caseCount * rounds;
}

// value() returns a copy, kept alive by the const reference, and gives an empty map for an index
// out of range. So an index of -1 from caseIndex() or a missing key ends in an empty Samples, not
// in a bad access.
double median(int i, const char *key)
{
    const QMap<QString, Samples> &r = frameResults().value(i);
    return r.value(QLatin1String(key)).median();
}

double minimum(int i, const char *key)
{
    const QMap<QString, Samples> &r = frameResults().value(i);
    return r.value(QLatin1String(key)).min();
}

// Finds a row by key for the summary. It returns -1 when there is none, an index that median() and
// minimum() accept.
int caseIndex(const char *key)
{
    for (int i = 0; i < caseCount; ++i) {
        if (std::strcmp(frameCases[i].key, key) == 0)
            return i;
    }
    return -1;
}

} // namespace

// Joins the same sheet from the files in the source tree. On failure it fills `error` and returns
// an empty text, so callers have to look at `error`.
QString looseFilesSheet(QString *error)
{
    // mid(2) drops two characters, the length of the ":/" that starts a resource path, leaving a
    // path relative to the source directory.
    const clientframework::StyleSheetSet set(
        BenchPaths::sourceFile(clientframework::StyleSheetSet::skinDirectory().mid(2)));
    QString text;
    const clientframework::SkinError joined = set.join(&text);
    if (joined.isError()) {
        *error = joined.errorString();
        return QString();
    }
    // The sheet still names its images as resources, and the empty plugin brings none. This turns
    // "url(:/OxelGUIToolkit/a.png)" into "url(<source>/OxelGUIToolkit/a.png)", so Qt reads them
    // from disk.
    text.replace(QLatin1String("url(:/OxelGUIToolkit/"),
                 QLatin1String("url(") + BenchPaths::sourceFile(QStringLiteral("OxelGUIToolkit")) + QLatin1Char('/'));
    return text;
}

// Returns a window without a parent, not yet shown, which the caller owns. `each` may be empty;
// otherwise it gets every widget right after it is made, when it already has its parent but is not
// in the grid yet.
QWidget *buildCatalogueWindow(WindowBuild build, const std::function<void(QWidget *, const WidgetEntry &)> &each)
{
    QWidget *window = new QWidget;
    window->resize(1600, 1000);
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(window);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto *content = new QWidget;
    // A host puts the content in its place first, so that every widget is
    // made inside the window it will be shown in. Built apart and moved in
    // afterwards, every widget is polished a second time under an
    // application sheet.
    if (build == WindowBuild::AsHost)
        scroll->setWidget(content);
    auto *grid = new QGridLayout(content);
    const int columns = 4;
    int i = 0;
    for (const WidgetEntry &entry : widgetCatalogue()) {
        QWidget *widget = entry.create(content);
        if (each)
            each(widget, entry);
        // Fills row by row: with four columns, entry 5 goes to row 1, column 1, counting from
        // zero.
        grid->addWidget(widget, i / columns, i % columns);
        ++i;
    }
    // Only now does the content get a parent, with all its widgets in it. setWidget() hands it to
    // the scroll area, which deletes it along with the window.
    if (build == WindowBuild::Reparented)
        scroll->setWidget(content);
    return window;
}

// The child's side of a case: walks through the eight phases with a mark at each border, then
// prints the figures for the parent. Returns 0 when the frame was painted, 1 when a step failed
// and 2 for an unknown key. Printing waits until after the last mark, so it is not timed.
int runFirstFrameProbe(const QString &key)
{
    const FrameCase *c = findCase(key);
    if (!c) {
        std::fprintf(stderr, "skin-bench: no first-frame case %s\n", key.toLocal8Bit().constData());
        return 2;
    }
    // Called ahead of mark 0, so that whatever the first call costs is not charged to the build
    // phase.
    widgetCatalogue();
    QString error;
    // Declared before the window and therefore destroyed after it, so the widgets never outlive
    // this object.
    LoadedSkin library;
    QString sheet;
    QHash<QString, QString> familySheets;
    double t[9];

    t[0] = phaseMark(0);
    if (c->library != Library::None) {
        if (!library.load(c->library == Library::Skin ? BenchPaths::skinPlugin() : BenchPaths::emptySkinPlugin(),
                          &error))
            return 1;
        // Registering the two files takes the place of the resources a skin library brings, so it
        // counts as loading. It must come before the sheets are read, as join() finds them there.
        if (c->source == Source::ExternalRcc
            && !(QResource::registerResource(BenchPaths::externalImages())
                 && QResource::registerResource(BenchPaths::externalStyleSheets())))
            return 1;
    }
    t[1] = phaseMark(1);
    if (c->sheets == Sheets::PerWidget) {
        if (!readFamilySheets(&familySheets, &error))
            return 1;
    } else if (c->sheets != Sheets::None) {
        if (c->source == Source::LooseFiles) {
            sheet = looseFilesSheet(&error);
        } else {
            const clientframework::SkinError joined = clientframework::StyleSheetSet().join(&sheet);
            if (joined.isError())
                error = joined.errorString();
        }
        // Catches a failed join from either source, as both report through `error`.
        if (!error.isEmpty())
            return 1;
    }
    t[2] = phaseMark(2);
    // The first widget of a process costs Qt more than any other (fonts,
    // style, platform): paid here by every case alike, and gone before the
    // sheet is set, so that setting it repolishes nothing.
    {
        QWidget first;
        first.ensurePolished();
    }
    t[3] = phaseMark(3);
    if (c->sheets == Sheets::Application)
        qApp->setStyleSheet(sheet);
    t[4] = phaseMark(4);
    // With no widget, setStyleSheet() only keeps the text: Qt parses an
    // application sheet when it next polishes a widget. A hidden widget
    // polished here takes that parse out of building the window.
    if (c->sheets == Sheets::Application) {
        QWidget parsing;
        parsing.ensurePolished();
    }
    t[5] = phaseMark(5);

    // Per-widget sheets are set in the middle of the build, so their time is summed here and later
    // moved from the build phase to the apply phase.
    double perWidgetApply = 0;
    std::unique_ptr<QWidget> window(buildCatalogueWindow(c->build, [&](QWidget *widget, const WidgetEntry &entry) {
        if (c->sheets != Sheets::PerWidget)
            return;
        const double start = elapsedSeconds();
        widget->setStyleSheet(familySheets.value(QString::fromLatin1(entry.family)));
        perWidgetApply += elapsedSeconds() - start;
    }));
    double lateApply = 0;
    // The widgets exist by now, so setStyleSheet() itself parses the sheet and polishes them
    // again. For this case that work shows up under apply, and the parse phase stays close to
    // nothing.
    if (c->sheets == Sheets::ApplicationAfterBuild) {
        const double start = elapsedSeconds();
        qApp->setStyleSheet(sheet);
        lateApply = elapsedSeconds() - start;
    }
    // Polishes the window and its children now. Without it show() would do this and the cost would
    // move from build to show.
    window->ensurePolished();
    t[6] = phaseMark(6);
    // Has to come before show(), or the first paint could pass unseen.
    watchFirstFrame(window.get());
    window->show();
    t[7] = phaseMark(7);
    if (!waitForFirstFrames()) {
        std::fprintf(stderr, "skin-bench: the catalogue window was not painted\n");
        return 1;
    }
    t[8] = phaseMark(8);

    // Time spent on sheets during the build is added here and taken off the build below: a build
    // stretch of 300 ms with 40 ms of setStyleSheet() gives 40 to apply and 260 to build. The
    // phases still add up to t[8] - t[0]. Callgrind's dumps cannot be shifted this way, but no
    // case in countedCases sets a sheet during the build.
    const double apply = t[4] - t[3] + perWidgetApply + lateApply;
    const double split[phaseCount] = {t[1] - t[0], t[2] - t[1], t[3] - t[2],
                                      apply,       t[5] - t[4], t[6] - t[5] - perWidgetApply - lateApply,
                                      t[7] - t[6], t[8] - t[7]};
    for (int i = 0; i < phaseCount; ++i)
        printFigure(phases[i], split[i]);
    // Load, read and apply, by their positions in phases[]. The parse, split[4], is Qt's work and
    // goes only into the second figure.
    const double ours = split[0] + split[1] + split[3];
    printFigure("total", t[8] - t[0]);
    printFigure("ours", ours);
    printFigure("ours-with-parse", ours + split[4]);
    return 0;
}

// One iteration and one repetition, because each benchmark already does its own rounds in fresh
// processes; its wall time is only the length of the whole run.
void registerFirstFrameBenchmarks()
{
    benchmark::RegisterBenchmark("FirstFrame/interleaved", [](benchmark::State &state) { runFirstFrames(state); })
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
#ifdef SKIN_BENCH_CALLGRIND
    benchmark::RegisterBenchmark("FirstFrame/instructions", [](benchmark::State &state) { countFirstFrames(state); })
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
#endif
}

namespace {

// "min-ratio (medians ratio)": the first is what the goals judge.
std::string ratioFromMinimums(int a, int b, const char *key, const char *keyOfB = "total")
{
    // The second key defaults to "total", so a phase of one case can be set against a whole frame.
    // A missing or zero figure gives -1 instead of a division by zero. Minimums of 0.30 s and 0.20
    // s give a ratio of 1.5.
    const double minA = minimum(a, key), minB = minimum(b, keyOfB);
    const double medA = median(a, key), medB = median(b, keyOfB);
    return formatRatio(minA > 0 && minB > 0 ? minA / minB : -1) + " (medians "
        + formatRatio(medA > 0 && medB > 0 ? medA / medB : -1) + ")";
}

// The bare number for addGoal(), by the same rule as the text above. Its -1 is what printGoals()
// shows as not measured.
double minimumRatio(int a, int b, const char *key = "total", const char *keyOfB = "total")
{
    const double minA = minimum(a, key), minB = minimum(b, keyOfB);
    return minA > 0 && minB > 0 ? minA / minB : -1;
}

std::string minAgainst(int a, int b)
{
    return formatSeconds(minimum(a, "total")) + " vs " + formatSeconds(minimum(b, "total")) + " (min of "
        + std::to_string(rounds) + "; medians " + formatSeconds(median(a, "total")) + " vs "
        + formatSeconds(median(b, "total")) + ")";
}

} // namespace

// Prints the tables from the stored results and hands the goals to addGoal(), so it has to run
// after the benchmarks and before printGoals().
void printFirstFrameSummary()
{
    std::printf("\n## First frame: a fresh process from loading the library to the first painted frame of "
                "all %d catalogue entries in a scroll area\n\n",
                widgetCatalogue().size());
    // Without times nothing else is printed and no goal is added, even if instructions were
    // counted.
    if (frameResults().isEmpty()) {
        std::printf("Not measured.\n");
        return;
    }
    const int unskinned = caseIndex("unskinned");
    const int libraryOnly = caseIndex("library-only");
    const int ours = caseIndex("application");
    const int reparented = caseIndex("application-reparented");
    const int doubled = caseIndex("application-2x");
    const int perWidget = caseIndex("per-widget");
    const int late = caseIndex("application-after-build");
    std::printf("%d rounds, the cases interleaved; wall time, min and median of each. Ratios are of the "
                "minimums (of the medians in brackets).\n\n"
                "| Case | Min | Median | vs library only | vs ours |\n|---|---|---|---|---|\n",
                rounds);
    for (int i = 0; i < caseCount; ++i) {
        std::printf("| %s | %s | %s | %s | %s |\n", frameCases[i].label, formatSeconds(minimum(i, "total")).c_str(),
                    formatSeconds(median(i, "total")).c_str(), ratioFromMinimums(i, libraryOnly, "total").c_str(),
                    ratioFromMinimums(i, ours, "total").c_str());
    }

    std::printf("\nWhere the time goes (min / median of each phase):\n\n| Phase |");
    for (int i = 0; i < caseCount; ++i)
        std::printf(" %s |", frameCases[i].key);
    std::printf("\n|---|");
    for (int i = 0; i < caseCount; ++i)
        std::printf("---|");
    std::printf("\n");
    for (int p = 0; p < phaseCount; ++p) {
        std::printf("| %s |", phaseLabels[p]);
        for (int i = 0; i < caseCount; ++i)
            std::printf(" %s / %s |", formatSeconds(minimum(i, phases[p])).c_str(),
                        formatSeconds(median(i, phases[p])).c_str());
        std::printf("\n");
    }

    // The two minimums are taken separately and may stem from different rounds, so this is not the
    // share within any one process. The medians are given beside it for comparison.
    const double share = minimumRatio(ours, ours, "ours-with-parse");
    const double shareMedian = median(ours, "ours-with-parse") / median(ours, "total");
    const double shareWithoutParse = minimumRatio(ours, ours, "ours");
    std::printf("\nThe skin's share of the first frame (load + read + apply + Qt's parse of the sheet): %s of %s, "
                "%.2f %% from the minimums (%.2f %% from the medians); without the parse %.2f %%.\n",
                formatSeconds(minimum(ours, "ours-with-parse")).c_str(), formatSeconds(minimum(ours, "total")).c_str(),
                share * 100, shareMedian * 100, shareWithoutParse * 100);
    std::printf("The skinned frame against the library loaded without a sheet: %s; at 200 %% against 100 %%: %s.\n",
                ratioFromMinimums(ours, libraryOnly, "total").c_str(),
                ratioFromMinimums(doubled, ours, "total").c_str());

    // The goals in instructions where callgrind counted them: on a machine
    // shared with other builds, time shifts by more than the margins.
    const QVector<QMap<QString, Samples>> &counted = countResults();
    // Looks up a counted figure by case key, as the minimum or the median. -1 stands for a case
    // that is not in countedCases or has no results.
    const auto count = [&counted](const char *key, const char *figure, bool least) {
        for (int i = 0; i < countedCount; ++i) {
            if (std::strcmp(countedCases[i], key) == 0 && i < counted.size()) {
                const Samples s = counted[i].value(QLatin1String(figure));
                return least ? s.min() : s.median();
            }
        }
        return -1.0;
    };
    const auto millions = [](double n) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f M", n / 1e6);
        return std::string(text);
    };
    // Ratio of the minimums, or -1 when either is missing, as minimumRatio() does for times.
    const auto countRatio = [&count](const char *a, const char *fa, const char *b, const char *fb) {
        const double x = count(a, fa, true), y = count(b, fb, true);
        return x > 0 && y > 0 ? x / y : -1;
    };
    const auto countAgainst = [&](const char *a, const char *fa, const char *b, const char *fb) {
        return millions(count(a, fa, true)) + " vs " + millions(count(b, fb, true)) + " instructions (min of "
            + std::to_string(countedRounds) + "; medians " + millions(count(a, fa, false)) + " vs "
            + millions(count(b, fb, false)) + ")";
    };
    // Picks the unit for the first two goals: instructions if they were counted, else time. Both
    // branches add the same two goals with the same bars, so a run always judges each of them
    // once.
    if (!counted.isEmpty()) {
        std::printf("\nThe same frames in instructions (callgrind, %d rounds; min / median, millions):\n\n| Phase |",
                    countedRounds);
        for (const char *key : countedCases)
            std::printf(" %s |", key);
        std::printf("\n|---|");
        for (int i = 0; i < countedCount; ++i)
            std::printf("---|");
        std::printf("\n");
        // Goes one step past the phases, to add a last row for the whole frame.
        for (int p = 0; p <= phaseCount; ++p) {
            const char *figure = p < phaseCount ? phases[p] : "total";
            std::printf("| %s |", p < phaseCount ? phaseLabels[p] : "the whole frame");
            for (const char *key : countedCases)
                std::printf(" %.2f / %.2f |", count(key, figure, true) / 1e6, count(key, figure, false) / 1e6);
            std::printf("\n");
        }
        const double shareCounted = countRatio("application", "ours-with-parse", "application", "total");
        std::printf(
            "\nIn instructions the skin's share is %.2f %% (Qt's parse %.2f %%, load + read + apply %.2f %%); "
            "the skinned frame %s the library-only frame; moving the content in afterwards adds %s "
            "(%s of the frame built in place); 200 %% is %s of 100 %%.\n",
            shareCounted * 100, countRatio("application", "parse", "application", "total") * 100,
            countRatio("application", "ours", "application", "total") * 100,
            formatRatio(countRatio("application", "total", "library-only", "total")).c_str(),
            millions(count("application-reparented", "total", true) - count("application", "total", true)).c_str(),
            formatRatio(countRatio("application-reparented", "total", "application", "total")).c_str(),
            formatRatio(countRatio("application-2x", "total", "application", "total")).c_str());
        char percent[48];
        std::snprintf(percent, sizeof percent, "%.2f %%: ", shareCounted * 100);
        // Share and bar are fractions: 0.03 is 3 %, so a share of 0.025 is printed as "2.50 %" and
        // meets the goal.
        addGoal(GoalKind::Headline, "skin's share of the first frame, Qt's parse of the sheet included (instructions)",
                shareCounted, 0.03, percent + countAgainst("application", "ours-with-parse", "application", "total"));
        addGoal(GoalKind::Headline,
                "first frame skinned vs the library loaded without a sheet (instructions; built as hosts do)",
                countRatio("application", "total", "library-only", "total"), 2.0,
                countAgainst("application", "total", "library-only", "total"));
    } else {
        char percent[48];
        std::snprintf(percent, sizeof percent, "%.2f %%: ", share * 100);
        addGoal(GoalKind::Headline, "skin's share of the first frame, Qt's parse of the sheet included (time)", share,
                0.03,
                percent + formatSeconds(minimum(ours, "ours-with-parse")) + " of "
                    + formatSeconds(minimum(ours, "total")) + " (min of " + std::to_string(rounds) + ")");
        addGoal(GoalKind::Headline,
                "first frame skinned vs the library loaded without a sheet (time; built as hosts do)",
                minimumRatio(ours, libraryOnly), 2.0, minAgainst(ours, libraryOnly));
    }
    // In time: four times the pixels are memory traffic and page faults
    // more than instructions, which callgrind counts one per vector.
    addGoal(GoalKind::Headline, "first frame at 200 % vs the same at 100 % (time)", minimumRatio(doubled, ours), 1.2,
            minAgainst(doubled, ours));
    // Below 1 on purpose: the application sheet has to be faster by a tenth, not merely as fast.
    // 450 ms against 500 ms is exactly 0.9 and just meets it.
    addGoal(GoalKind::Guard, "first frame, application sheet vs per-widget sheets", minimumRatio(ours, perWidget), 0.9,
            minAgainst(ours, perWidget));

    std::printf("Against the unskinned frame (no library): %s.\n", ratioFromMinimums(ours, unskinned, "total").c_str());
    // The difference is in seconds, hence the factor 1000. The sign is always printed: 0.520 s
    // against 0.480 s reads "+40.0 ms".
    std::printf("Building the content apart and moving it into the scroll area afterwards: %s of building it in "
                "place, %+.1f ms of the minimums.\n",
                ratioFromMinimums(reparented, ours, "total").c_str(),
                (minimum(reparented, "total") - minimum(ours, "total")) * 1000);
    std::printf("The application sheet against per-widget sheets: %s.\n",
                ratioFromMinimums(ours, perWidget, "total").c_str());
    std::printf("Setting the sheet after the widgets are built: %s of setting it first.\n",
                ratioFromMinimums(late, ours, "total").c_str());
}

} // namespace skinbench

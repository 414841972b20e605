// The designers' tools, each run as a designer runs it, in fresh
// processes, against the least work the tool must do, the cases
// interleaved round by round:
// - skin-check on the source tree against the joined sheet alone put on the
//   application while one widget of every catalogue entry is polished and
//   drawn (the engine check it cannot do without);
// - skin-gallery --screenshot against building and grabbing the same pages
//   without writing them;
// - the review report of two source trees against one worker drawing the
//   cells of one tree;
// - a hot reload of the Calendar page, from saving a sheet to the settled
//   repaint, against starting the gallery on that page.
// A skin switch against a first apply of the same skin belongs here once
// the skin host can switch skins.

#include "benchcommon.h"
#include "benchmarks.h"
#include "freshprocess.h"
#include "goals.h"
#include "ratioreport.h"

#include "catalogue.h"
#include "stylesheetset.h"

#include <gallery.h>
#include <galleryoptions.h>
#include <gallerywindow.h>
#include <skindirectorywatcher.h>

#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace skinbench {
namespace {

// Every round runs each case once, so a minimum or median rests on 7 samples, and a whole
// measurement starts 8 x 7 = 56 processes.
const int rounds = 7;
const char *const reloadPage = "Calendar";
// Relative to the stylesheets folder of a resource tree. Trees::make() and hotReloadProbe() both
// edit this sheet, so it has to exist there and write a #rrggbb colour; otherwise toggleColour()
// fails and the whole measurement is dropped.
const char *const reloadSheet = "OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/Calendar.qss";

// Chooses the executable in runCase(). Self is this benchmark program started again with
// --tool-probe, so those cases pay for a fresh process too.
enum class Program { SkinCheck, Gallery, Self };

struct ToolCase
{
    // The key ties the parts together: argumentsOf() picks the command line by it, runToolProbe()
    // the work of a Self child, and printToolSummary() looks cases up by it. A renamed key has to
    // change in these places as well.
    const char *key;
    const char *label;
    Program program;
    // The figure compared: "wall" (the parent's clock from start to exit)
    // or one the child prints.
    const char *figure;
    // Exit status 1 is an answer too: skin-check's findings, the report's
    // differences.
    bool answersWithOne;
};

// A case's position here is also its index in toolResults().
const ToolCase toolCases[] = {
    {"skin-check", "skin-check --source on the tree", Program::SkinCheck, "wall", true},
    {"joined-sheet", "the joined sheet alone on every catalogue widget, polished and drawn", Program::Self, "wall",
     false},
    {"screenshot", "skin-gallery --screenshot", Program::Gallery, "wall", false},
    {"render-pages", "every gallery page built and grabbed, nothing written", Program::Self, "wall", false},
    {"report", "skin-gallery --report of two source trees (one colour differs)", Program::Gallery, "wall", true},
    {"render-cells", "one report worker drawing the cells of one tree", Program::Gallery, "wall", false},
    {"hot-reload", "hot reload of the Calendar page: save to settled repaint", Program::Self, "settled", false},
    {"gallery-start", "the gallery started on the Calendar page: start to settled repaint", Program::Self, "settled",
     false},
};
const int caseCount = int(sizeof toolCases / sizeof toolCases[0]);

struct ToolPaths
{
    QString skinCheck = QStringLiteral(SKIN_BENCH_SKIN_CHECK);
    QString gallery = QStringLiteral(SKIN_BENCH_GALLERY);
    QString allowList = QStringLiteral(SKIN_BENCH_ALLOW_LIST);
};

// Indexed like toolCases, then by figure name: "wall", "cpu" or one that a child printed. It holds
// caseCount entries after a complete run and none before a run or after a failure, which is how
// printToolSummary() tells whether there is anything to show.
QVector<QMap<QString, Samples>> &toolResults()
{
    static QVector<QMap<QString, Samples>> results;
    return results;
}

// On Linux the steady clock has one origin for all processes, so a reading taken by the parent can
// be subtracted from one taken by a child. The gallery-start case depends on that.
qint64 monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A child enters this total only once it has ended and been waited for, and the total keeps
// growing over the run. runCase() therefore subtracts a reading taken before the child from one
// taken after it. Example: 3 s + 600000 us of user time and 1 s + 700000 us of system time give
// 5.3 s.
double childCpuSeconds()
{
    struct rusage usage;
    if (getrusage(RUSAGE_CHILDREN, &usage) != 0)
        return -1;
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Creates folders only as files need them, so empty folders are not reproduced. It stops at the
// first file that fails and leaves what was copied so far; QFile::copy() does not overwrite, so
// the target should be a new folder.
bool copyTree(const QString &from, const QString &to, QString *error)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The part cut off keeps its leading slash as long as `from` has no trailing one: with
        // from "/r" and source "/r/a/b.qss", the target is to + "/a/b.qss".
        const QString target = to + source.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target)) {
            *error = QStringLiteral("cannot copy %1 to %2").arg(source, target);
            return false;
        }
    }
    return true;
}

// A one-rule change a designer makes: the first colour the sheet writes as
// #rrggbb moves by a quarter of the range in each channel. Made twice, it is undone.
bool toggleColour(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QByteArray text = file.readAll();
    file.close();
    // The word boundary keeps the pattern from taking the first six digits of a longer hexadecimal
    // run such as #11223344.
    static const QRegularExpression colour(QStringLiteral("#[0-9a-fA-F]{6}\\b"));
    // Latin-1 turns each byte into exactly one character, so the match position is also the byte
    // offset used in the replacement below, even when the sheet holds UTF-8 text.
    const QRegularExpressionMatch first = colour.match(QString::fromLatin1(text));
    if (!first.hasMatch()) {
        *error = QStringLiteral("%1 writes no #rrggbb colour").arg(path);
        return false;
    }
    // Flipping bit 0x40 of a channel moves it by 64 up or down without leaving 0 to 255, and
    // flipping it again restores it. Example: #2f80c0 becomes #6fc080, then #2f80c0 again.
    const uint rgb = first.captured(0).mid(1).toUInt(nullptr, 16) ^ 0x404040u;
    // The padding keeps six digits when the red channel becomes small: 400000 turns into 004040,
    // which number() alone would write as 4040. The text thus keeps its length and the colour
    // stays valid.
    text.replace(first.capturedStart() + 1, 6, QByteArray::number(rgb, 16).rightJustified(6, '0'));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

// The trees the tools work on, made once per run: the report compares the
// source tree with a copy that differs in one colour of the Calendar
// sheet; the hot reload edits a copy of its own.
struct Trees
{
    // Deletes both copies when Trees is destroyed, so the object has to outlive every child that
    // works on them; runTools() keeps it over all rounds.
    QTemporaryDir work;
    QString changed, reloaded;

    bool make(QString *error)
    {
        if (!work.isValid()) {
            *error = QStringLiteral("no temporary folder");
            return false;
        }
        changed = work.filePath(QStringLiteral("changed"));
        reloaded = work.filePath(QStringLiteral("reloaded"));
        const QString source = BenchPaths::resourcesDir();
        // The chain stops at the first failure, so the message in `error` belongs to the step that
        // failed. Only `changed` is edited here; `reloaded` starts out equal to the source tree.
        return copyTree(source, changed, error) && copyTree(source, reloaded, error)
            && toggleColour(changed + QStringLiteral("/stylesheets/") + QLatin1String(reloadSheet), error);
    }
};

// Keys without a branch of their own fall through to the last line and become a plain
// --tool-probe, which runToolProbe() must then know by that name. `output` is a path inside the
// caller's temporary folder, used by the cases that write something.
QStringList argumentsOf(const ToolCase &c, const Trees &trees, const ToolPaths &paths, const QString &output)
{
    const QString key = QLatin1String(c.key);
    const QString tree = BenchPaths::resourcesDir();
    if (key == QLatin1String("skin-check"))
        return {QStringLiteral("--source"), tree, QStringLiteral("--allow"), paths.allowList};
    if (key == QLatin1String("screenshot"))
        return {QStringLiteral("--screenshot"), output};
    if (key == QLatin1String("report"))
        return {QStringLiteral("--skin-dir"), trees.changed, QStringLiteral("--compare"), tree,
                QStringLiteral("--report"),   output};
    if (key == QLatin1String("render-cells"))
        return {QStringLiteral("--render-cells"), QDir(output).filePath(QStringLiteral("after.cells")),
                QStringLiteral("--skin-dir"), trees.changed};
    if (key == QLatin1String("hot-reload"))
        return {QStringLiteral("--tool-probe=hot-reload:") + trees.reloaded};
    // The start time is read while the arguments are built, just before runCase() launches the
    // child, so it reaches the child as text and the measured span includes the creation of the
    // process.
    if (key == QLatin1String("gallery-start"))
        return {QStringLiteral("--tool-probe=gallery-start:%1:%2").arg(trees.reloaded).arg(monotonicNanoseconds())};
    return {QStringLiteral("--tool-probe=") + key};
}

// Runs one case; the wall and CPU time of the process (and every process it
// waited for) come with the figures the child printed.
bool runCase(const ToolCase &c, const Trees &trees, const ToolPaths &paths, ChildFigures *figures, QString *error)
{
    // Each run gets an empty folder that disappears on return, so no run finds the files of an
    // earlier one.
    QTemporaryDir output;
    const QString program = c.program == Program::SkinCheck ? paths.skinCheck
        : c.program == Program::Gallery                     ? paths.gallery
                                                            : QCoreApplication::applicationFilePath();
    const QStringList arguments = argumentsOf(c, trees, paths, output.path());
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets the children create and paint widgets without a display. Worker processes that inherit
    // the child's environment get the same platform.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    // Read before the child starts and again after waitForFinished() has collected it; in between,
    // no other child of this process may end, or its CPU time would be counted here.
    const double cpuBefore = childCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    child.start(program, arguments);
    // False after ten minutes, and also when the program could not be started; both end in the
    // failure message below.
    const bool finished = child.waitForFinished(10 * 60 * 1000);
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    const double cpu = childCpuSeconds() - cpuBefore;
    const int code = child.exitCode();
    // A crash is a failure whatever its code. Exit status 1 passes only for cases that mark it as
    // an answer, so a Self probe that returns 1 after an error stops the measurement.
    if (!finished || child.exitStatus() != QProcess::NormalExit || !(code == 0 || (c.answersWithOne && code == 1))) {
        *error = QStringLiteral("\"%1 %2\" failed: %3")
                     .arg(program, arguments.join(QLatin1Char(' ')),
                          QString::fromLocal8Bit(child.readAllStandardError()).trimmed().right(400));
        return false;
    }
    figures->clear();
    // The measured figures go in before the child's output is read, under the same keys a printed
    // line would use. A child must therefore not print a figure called "wall" or "cpu".
    figures->insert(QStringLiteral("wall"), seconds);
    figures->insert(QStringLiteral("cpu"), cpu);
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        bool ok = false;
        // Only lines of exactly two fields with a number in the second count: "settled 0.42" is
        // taken, while "3 files checked" is passed over. The tools' ordinary output can thus share
        // the stream with the figures.
        const double value = fields.size() == 2 ? fields[1].toDouble(&ok) : 0;
        if (ok)
            figures->insert(QString::fromLatin1(fields[0]), value);
    }
    if (QLatin1String(c.figure) != QLatin1String("wall") && !figures->contains(QLatin1String(c.figure))) {
        *error = QStringLiteral("\"%1\" printed no %2").arg(QLatin1String(c.key), QLatin1String(c.figure));
        return false;
    }
    return true;
}

void runTools(benchmark::State &state)
{
    for (auto _ : state) {
        QString error;
        Trees trees;
        const ToolPaths paths;
        toolResults().clear();
        toolResults().resize(caseCount);
        bool ok = trees.make(&error);
        for (int round = 0; ok && round < rounds; ++round) {
            for (int k = 0; ok && k < caseCount; ++k) {
                // Each round starts one case later, so slow drift of the machine and the effect of
                // the preceding case do not always fall on the same one. Round 3, for example,
                // runs cases 3 to 7 and then 0 to 2.
                const int i = (k + round) % caseCount;
                ChildFigures figures;
                ok = runCase(toolCases[i], trees, paths, &figures, &error);
                for (auto it = figures.constBegin(); it != figures.constEnd(); ++it)
                    toolResults()[i][it.key()].values.append(it.value());
            }
        }
        if (!ok) {
            // One failed process discards the samples of every case, since ratios between cases
            // with different numbers of rounds would not be comparable.
            toolResults().clear();
            noteFailure(state, "Tools/interleaved", error.toStdString());
            return;
        }
    }
    state.counters["processes"] = caseCount * rounds;
}

// --- The children.

// Notes when anything in the application is painted; settled() waits
// until nothing has been painted for a while and gives the time of the
// last paint.
class PaintClock : public QObject
{
public:
    // A filter on the application sees the events of every widget in the main thread, so windows
    // created later need no registration. The clock has to exist before the window whose first
    // paint matters.
    PaintClock() { qApp->installEventFilter(this); }
    ~PaintClock() override { qApp->removeEventFilter(this); }

    // Processes events until a paint later than `after` has come and no
    // other for `quiet` seconds; returns the time (elapsedSeconds()) of the
    // last paint, or a negative number after 60 s without that.
    double settled(double after, double quiet = 0.3)
    {
        const double start = elapsedSeconds();
        while (elapsedSeconds() - start < 60) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // The quiet period is waited out but not counted: with paints at 1.20 and 1.35 s, the
            // loop ends at about 1.65 s and returns 1.35.
            if (m_last > after && elapsedSeconds() - m_last >= quiet)
                return m_last;
        }
        return -1;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The filter runs before the widget handles the event, so this is the time at which the
        // last paint begins. Returning false below lets the event go on to the widget.
        if (event->type() == QEvent::Paint)
            m_last = elapsedSeconds();
        return false;
    }

private:
    // Negative until the first paint, so settled(0) cannot succeed before something was painted.
    double m_last = -1;
};

int joinedSheetProbe()
{
    QString error;
    const QString sheet = looseFilesSheet(&error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "skin-bench: %s\n", qPrintable(error));
        return 1;
    }
    // Set before any widget exists, so each one is polished with the joined sheet from the start
    // and not styled twice.
    qApp->setStyleSheet(sheet);
    QWidget holder;
    auto *layout = new QVBoxLayout(&holder);
    quint64 drawn = 0;
    for (const WidgetEntry &entry : widgetCatalogue()) {
        QWidget *widget = entry.create(&holder);
        layout->addWidget(widget);
        // Polishing comes before sizeHint() because the sheet's padding, borders and fonts change
        // the hint.
        widget->ensurePolished();
        // A widget without a usable hint reports -1 x -1; the lower bound of 16 x 16 still gives
        // it an image that can be painted.
        widget->resize(widget->sizeHint().expandedTo(QSize(16, 16)));
        QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        widget->render(&image);
        drawn += quint64(image.width()) * quint64(image.height());
    }
    printFigure("pixels", double(drawn));
    return 0;
}

// The gallery as skin-gallery sets it up from its command line.
std::unique_ptr<Gallery> startGallery(const QStringList &arguments)
{
    GalleryOptions options;
    QString error;
    // The parser is given a program name as first entry, as on a real command line. A null result
    // from this function means the reason has already gone to stderr.
    if (parseGalleryOptions(QStringList(QStringLiteral("skin-gallery")) + arguments, &options, &error)
        != GalleryParse::Ok) {
        std::fprintf(stderr, "skin-bench: %s\n", qPrintable(error));
        return nullptr;
    }
    QApplication::setApplicationName(QStringLiteral("skin-gallery"));
    std::unique_ptr<Gallery> gallery(new Gallery(options));
    if (gallery->setUp(&error) != ExitOk) {
        std::fprintf(stderr, "skin-bench: %s\n", qPrintable(error));
        return nullptr;
    }
    return gallery;
}

int renderPagesProbe()
{
    // Passing --screenshot puts the gallery into the same mode as the tool's run.
    // writeScreenshots() is never called, so the folder only satisfies the option.
    QTemporaryDir unused;
    std::unique_ptr<Gallery> gallery = startGallery({QStringLiteral("--screenshot"), unused.path()});
    if (!gallery)
        return 1;
    GalleryWindow &window = *gallery->window();
    window.show();
    quint64 drawn = 0;
    for (const QString &name : window.pageNames()) {
        QWidget *content = window.page(name);
        if (!content)
            return 1;
        QCoreApplication::processEvents();
        QScrollArea *area = nullptr;
        for (QWidget *w = content->parentWidget(); w && !area; w = w->parentWidget())
            area = qobject_cast<QScrollArea *>(w);
        // A resizable scroll area would fit the page to its viewport and undo the resize below.
        // The setting is restored after the grab.
        if (area)
            area->setWidgetResizable(false);
        // Pages are at least 1280 wide, and wider if their contents need it: a minimum hint of
        // 1400 gives 1400. The height is worked out from this width, because wrapped text grows
        // taller as it narrows.
        const int width = qMax(1280, content->minimumSizeHint().width());
        const int height = content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height();
        content->resize(width, qMax(height, content->minimumSizeHint().height()));
        const QImage image = content->grab().toImage();
        if (area)
            area->setWidgetResizable(true);
        drawn += quint64(image.width()) * quint64(image.height());
    }
    printFigure("pixels", double(drawn));
    return 0;
}

// The gallery on the Calendar page of a source tree, shown and painted.
std::unique_ptr<Gallery> galleryOnPage(const QString &tree, PaintClock *clock, double *painted)
{
    std::unique_ptr<Gallery> gallery = startGallery({QStringLiteral("--skin-dir"), tree});
    if (!gallery)
        return nullptr;
    GalleryWindow &window = *gallery->window();
    const int index = window.pageNames().indexOf(QLatin1String(reloadPage));
    QListWidget *navigation = window.findChild<QListWidget *>();
    if (index < 0 || !navigation) {
        std::fprintf(stderr, "skin-bench: the gallery has no page %s\n", reloadPage);
        return nullptr;
    }
    // The row is chosen before the window is shown, so the first paint is already the wanted page.
    // This relies on the navigation list having its rows in the order of pageNames().
    navigation->setCurrentRow(index);
    window.show();
    *painted = clock->settled(0);
    if (*painted < 0) {
        std::fprintf(stderr, "skin-bench: the gallery did not settle\n");
        return nullptr;
    }
    return gallery;
}

int galleryStartProbe(const QString &tree, qint64 startedAt)
{
    // The printed sum needs elapsedSeconds() to read about zero here: sinceStart covers the time
    // up to this point and `painted` the time from it. Example: 0.18 s to get here and a last
    // paint at 0.42 s give 0.60 s.
    elapsedSeconds();
    const double sinceStart = double(monotonicNanoseconds() - startedAt) / 1e9;
    PaintClock clock;
    double painted = -1;
    const std::unique_ptr<Gallery> gallery = galleryOnPage(tree, &clock, &painted);
    if (!gallery)
        return 1;
    printFigure("settled", sinceStart + painted);
    // _Exit() runs no destructors and does not flush stdio, so without this the figure could stay
    // in the buffer and never reach the parent. Leaving that way keeps the gallery's teardown out
    // of the process.
    std::fflush(stdout);
    std::_Exit(0);
}

// Each run flips the colour in the shared copy, so the file really changes every time: one round
// writes the altered colour, the next restores the first.
int hotReloadProbe(const QString &tree)
{
    PaintClock clock;
    double painted = -1;
    const std::unique_ptr<Gallery> gallery = galleryOnPage(tree, &clock, &painted);
    if (!gallery || !gallery->watcher())
        return 1;
    int reloads = 0;
    QObject::connect(gallery->watcher(), &SkinCheck::SkinDirectoryWatcher::reloaded, [&reloads] { ++reloads; });
    QString error;
    // Read before the file is written, so the save itself is part of the measured time.
    const double saved = elapsedSeconds();
    if (!toggleColour(tree + QStringLiteral("/stylesheets/") + QLatin1String(reloadSheet), &error)) {
        std::fprintf(stderr, "skin-bench: %s\n", qPrintable(error));
        return 1;
    }
    QElapsedTimer timeout;
    timeout.start();
    // Waiting for the signal first keeps an unrelated repaint after the save, followed by a quiet
    // spell, from passing as the reload. The handler was connected before the save, so a quick
    // reload is not missed.
    while (reloads == 0 && timeout.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const double repainted = reloads > 0 ? clock.settled(saved) : -1;
    if (repainted < 0) {
        std::fprintf(stderr, "skin-bench: the reload did not repaint\n");
        return 1;
    }
    printFigure("settled", repainted - saved);
    printFigure("applied", double(gallery->watcher()->lastLatency()) / 1000);
    std::fflush(stdout);
    std::_Exit(0);
}

// value() returns an empty entry for an unknown index or figure and, unlike operator[], does not
// add one to the results.
double minimumOf(int i, const char *figure)
{
    return toolResults().value(i).value(QLatin1String(figure)).min();
}

double medianOf(int i, const char *figure)
{
    return toolResults().value(i).value(QLatin1String(figure)).median();
}

// Returns -1 for an unknown key. The summary uses the result directly as an index into toolCases,
// so the keys it asks for must be in that table.
int indexOf(const char *key)
{
    for (int i = 0; i < caseCount; ++i) {
        if (QLatin1String(toolCases[i].key) == QLatin1String(key))
            return i;
    }
    return -1;
}

} // namespace

// The counterpart of argumentsOf() in the child. A probe returns 0 after printing its figures and
// 1 on failure; an unknown name gives 2, and runCase() rejects both.
int runToolProbe(const QString &probe)
{
    widgetCatalogue();
    if (probe == QLatin1String("joined-sheet"))
        return joinedSheetProbe();
    if (probe == QLatin1String("render-pages"))
        return renderPagesProbe();
    if (probe.startsWith(QLatin1String("hot-reload:")))
        return hotReloadProbe(probe.mid(int(sizeof "hot-reload:") - 1));
    if (probe.startsWith(QLatin1String("gallery-start:"))) {
        // The last colon separates the time, since the path may hold colons itself:
        // "gallery-start:/tmp/a:b:123" gives the tree "/tmp/a:b" and the time 123.
        const int colon = probe.lastIndexOf(QLatin1Char(':'));
        // sizeof counts the terminating zero of the literal, hence the -1: the prefix is 14
        // characters long.
        const int from = int(sizeof "gallery-start:") - 1;
        const QString tree = probe.mid(from, colon - from);
        return galleryStartProbe(tree, probe.mid(colon + 1).toLongLong());
    }
    std::fprintf(stderr, "skin-bench: no tool probe %s\n", qPrintable(probe));
    return 2;
}

void registerToolBenchmarks()
{
    // One iteration is already the full set of rounds, so the library must not repeat it to reach
    // a minimum running time.
    benchmark::RegisterBenchmark("Tools/interleaved", [](benchmark::State &state) { runTools(state); })
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
}

void printToolSummary()
{
    std::printf("\n## The designers' tools: fresh processes, %d rounds, the cases interleaved\n\n", rounds);
    if (toolResults().size() != caseCount) {
        std::printf("Not measured.\n");
        return;
    }
    std::printf("Wall time from start to exit (for the Calendar page, to the settled repaint: the last paint "
                "before 0.3 s without one); CPU time of the process and the workers it waited for. Min / median.\n\n"
                "| Case | Time | CPU time |\n|---|---|---|\n");
    for (int i = 0; i < caseCount; ++i) {
        const char *figure = toolCases[i].figure;
        // CPU time is shown only beside wall time, because it covers the process up to its exit,
        // whereas "settled" ends at the last paint.
        const bool wall = QLatin1String(figure) == QLatin1String("wall");
        std::printf("| %s | %s / %s | %s |\n", toolCases[i].label, formatSeconds(minimumOf(i, figure)).c_str(),
                    formatSeconds(medianOf(i, figure)).c_str(),
                    wall ? (formatSeconds(minimumOf(i, "cpu")) + " / " + formatSeconds(medianOf(i, "cpu"))).c_str()
                         : "-");
    }
    const int reload = indexOf("hot-reload");
    std::printf("\nThe watcher applied the changed sheets %s (min) after the save; the rest of the reload is "
                "building the page again and painting it.\n",
                formatSeconds(minimumOf(reload, "applied")).c_str());

    // `tool` and `floor` are keys of toolCases. A null `goal` marks a pair that is printed for
    // information and held to no bar.
    struct Pair
    {
        const char *tool, *floor, *goal;
        double bar;
    };
    // The bars are the designers' (skin-check and --screenshot within 1.5x of
    // the least work, a reload at most 0.6x of a restart); the report has none.
    static const Pair pairs[] = {
        {"skin-check", "joined-sheet", "skin-check on the tree vs the joined sheet alone (time)", 1.5},
        {"screenshot", "render-pages", "--screenshot vs rendering the pages alone (time)", 1.5},
        {"hot-reload", "gallery-start", "Calendar-page hot reload vs a gallery restart on that page (time)", 0.6},
        {"report", "render-cells", nullptr, 0},
    };
    for (const Pair &p : pairs) {
        const int a = indexOf(p.tool), b = indexOf(p.floor);
        const char *fa = toolCases[a].figure, *fb = toolCases[b].figure;
        // Minimums are compared because disturbances from other processes only add time. Without
        // two positive times the ratio is -1, which avoids a division by zero. Example: 2.4 s
        // against 2.0 s gives 1.2, within a bar of 1.5.
        const double ratio = minimumOf(a, fa) > 0 && minimumOf(b, fb) > 0 ? minimumOf(a, fa) / minimumOf(b, fb) : -1;
        const std::string measured = formatSeconds(minimumOf(a, fa)) + " vs " + formatSeconds(minimumOf(b, fb))
            + " (min of " + std::to_string(rounds) + "; medians " + formatSeconds(medianOf(a, fa)) + " vs "
            + formatSeconds(medianOf(b, fb)) + ")";
        if (p.goal) {
            addGoal(GoalKind::Tool, p.goal, ratio, p.bar, measured);
        } else {
            std::printf("The review report of two source trees against one worker drawing one tree: %s, %s; "
                        "CPU time %s.\n",
                        formatRatio(ratio).c_str(), measured.c_str(),
                        formatRatio(minimumOf(a, "cpu") / minimumOf(b, "cpu")).c_str());
        }
    }
}

} // namespace skinbench

// Memory: resident memory before and after loading the skin, after reading
// its bytes and after applying it to a 1 000-widget gallery, each measured
// in a fresh process of this executable; and the library's file size
// against the resources it carries.

#include "benchcommon.h"
#include "benchmarks.h"
#include "freshprocess.h"
#include "goals.h"
#include "ratioreport.h"

#include "catalogue.h"
#include "stylesheetset.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QResource>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QWidget>

#include <cstdio>
#include <memory>
#include <vector>

namespace skinbench {
namespace {

// Passed to showGallery for each gallery probe. The summary's step labels and closing sentence
// spell out 1000 as text, so a change here has to be repeated there.
const int galleryWidgets = 1000;

// The mode does three jobs: it follows --memory-probe= on the child's command line, ends the
// benchmark's name and keys the result in probeResults(). The label is only printed.
struct Probe
{
    const char *mode;
    const char *label;
};

// The order here is the order of the table's rows. Each mode needs its handling in runMemoryProbe:
// a string it does not know is not refused there but falls through to the gallery with the sheet
// on the application.
const Probe probes[] = {
    {"skin", "neutral skin: load, read every byte mapped, apply to the gallery"},
    {"skin-copying", "neutral skin: load, copy every file"},
    {"empty", "empty plugin: load"},
    {"plain", "no skin: the gallery without a sheet"},
    {"per-widget", "neutral skin: the gallery with each family's sheet per widget"},
};

// What every gallery page adds to resident memory, each case in fresh
// processes, interleaved round by round: the baseline is the skin library
// loaded without a sheet, since the host draws its images either way.
struct PagesCase
{
    const char *mode;
    const char *label;
};
// printMemorySummary takes cases by position, 2 as skinned and 1 as library only, for the headline
// goal. A new case therefore belongs at the end, unless those indices change too.
const PagesCase pagesCases[] = {
    {"pages-unskinned", "no library, no sheet"},
    {"pages-library-only", "skin library loaded, no sheet"},
    {"pages-skinned", "skin library, sheet on the application"},
};
const int pagesCaseCount = int(sizeof pagesCases / sizeof pagesCases[0]);
const int pagesRounds = 7;

// One entry per case, in the order of pagesCases, each mapping a figure's name to its samples over
// the rounds. It stays empty if the benchmark was filtered out and is emptied if it failed, and
// the summary tells a usable run by the size alone.
QVector<QMap<QString, Samples>> &pagesResults()
{
    static QVector<QMap<QString, Samples>> results;
    return results;
}

void runPages(benchmark::State &state)
{
    for (auto _ : state) {
        QString error;
        if (!runInterleaved(
                pagesCaseCount, pagesRounds,
                [](int i) {
                    return QStringList(QStringLiteral("--memory-probe=%1").arg(QLatin1String(pagesCases[i].mode)));
                },
                &pagesResults(), &error)) {
            // Rounds gathered before the failure are dropped, so that a partial set cannot pass
            // the summary's size check.
            pagesResults().clear();
            noteFailure(state, "Memory/pages/interleaved", error.toStdString());
            return;
        }
    }
    // 3 cases over 7 rounds make 21 child processes.
    state.counters["processes"] = pagesCaseCount * pagesRounds;
}

typedef QMap<QString, qint64> ProbeResult; // step -> resident bytes
// Keyed by probe mode. A mode that failed or was filtered out has no entry, and the summary prints
// it as not measured.
QMap<QString, ProbeResult> &probeResults()
{
    static QMap<QString, ProbeResult> results;
    return results;
}

// Writes one line of four fields separated by spaces, the form runProbe parses: "loaded 300 100
// 200" becomes loaded = 300, loaded.anon = 100 and loaded.file = 200. A step name must hold no
// space, which would change the field count, and no dot, which would keep it out of the
// benchmark's counters. Memory is read before anything is printed.
void print(const char *step)
{
    const ResidentMemory m = residentMemory();
    std::printf("%s %lld %lld %lld\n", step, static_cast<long long>(m.total), static_cast<long long>(m.anonymous),
                static_cast<long long>(m.file));
}

// Starts this executable again with the probe's mode, waits for it to end and turns its standard
// output into a ProbeResult. A fresh process keeps memory left over from one case out of the next.
void runProbe(benchmark::State &state, const QString &self, const Probe &probe)
{
    const std::string name = std::string("Memory/") + probe.mode;
    for (auto _ : state) {
        QProcess child;
        // Only standard error passes through to the terminal; standard output stays captured for
        // the parsing below.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(self, QStringList() << QStringLiteral("--memory-probe=%1").arg(QLatin1String(probe.mode)));
        // The wait is ten minutes, in milliseconds. A child that never started also fails here,
        // and one still running at the limit is killed when the QProcess is destroyed on return.
        if (!child.waitForFinished(10 * 60 * 1000) || child.exitStatus() != QProcess::NormalExit
            || child.exitCode() != 0) {
            noteFailure(state, name, "the probe process failed");
            return;
        }
        ProbeResult result;
        const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
        for (const QByteArray &line : lines) {
            const QList<QByteArray> fields = line.split(' ');
            // Skips whatever is not a measurement, including the empty piece that split leaves
            // after the last newline.
            if (fields.size() != 4)
                continue;
            const QString step = QString::fromLatin1(fields[0]);
            result.insert(step, fields[1].toLongLong());
            result.insert(step + QStringLiteral(".anon"), fields[2].toLongLong());
            result.insert(step + QStringLiteral(".file"), fields[3].toLongLong());
        }
        // The default of -1 makes a missing "before" line and a negative reading fail alike.
        if (result.value(QStringLiteral("before"), -1) < 0) {
            noteFailure(state, name, "resident memory is not readable on this system");
            return;
        }
        // Stored only after the checks, so the summary never sees the steps of a child that
        // failed.
        probeResults().insert(QLatin1String(probe.mode), result);
        for (auto it = result.constBegin(); it != result.constEnd(); ++it) {
            // The .anon and .file parts are left out; only totals become counters, 2097152 bytes
            // as 2048 KiB.
            if (!it.key().contains(QLatin1Char('.')))
                state.counters[it.key().toStdString() + "_KiB"] = double(it.value()) / 1024;
        }
    }
}

// The three blocks of a binary resource file: "qres", version, then the
// offsets of tree, data and names (big-endian); rcc writes data, names, tree.
struct CollectionBlocks
{
    qint64 data = 0, names = 0, tree = 0;
};

// Each block's size is the distance from its offset to the next block's, which holds only for the
// order data, names, tree. With data at 20, names at 1020, tree at 1100 and a file of 1200 bytes,
// the sizes are 1000, 80 and 100. A file that cannot be opened, is too short or lacks the magic
// gives three zeros.
CollectionBlocks collectionBlocks(const QString &path)
{
    CollectionBlocks blocks;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return blocks;
    const QByteArray bytes = file.readAll();
    // Magic, version and three offsets of four bytes each take 20 bytes, so the last read, at(16),
    // stays inside the array.
    if (bytes.size() < 20 || !bytes.startsWith("qres"))
        return blocks;
    const auto at = [&bytes](int offset) {
        const uchar *p = reinterpret_cast<const uchar *>(bytes.constData()) + offset;
        // Each byte is widened before the shift, so a top byte of 0x80 or more cannot reach a sign
        // bit. The bytes 00 00 04 14 give 1044.
        return (qint64(p[0]) << 24) | (qint64(p[1]) << 16) | (qint64(p[2]) << 8) | qint64(p[3]);
    };
    const qint64 tree = at(8), data = at(12), names = at(16);
    blocks.data = names - data;
    blocks.names = tree - names;
    blocks.tree = bytes.size() - tree;
    return blocks;
}

// Adds up the files in the source tree, not the embedded resources, so the names and tree that rcc
// adds are not in the sum.
qint64 sumOfFiles(const QStringList &relative)
{
    qint64 sum = 0;
    for (const QString &path : relative)
        sum += fileSize(BenchPaths::sourceFile(path));
    return sum;
}

// One window per family, as the gallery has a page per family: the
// family's catalogue entries in a grid, shown and painted, all kept open.
int showEveryPage(std::vector<std::unique_ptr<QWidget>> *pages)
{
    for (const QString &family : widgetFamilies()) {
        QWidget *page = new QWidget;
        // The vector owns the page from here on, also when a later step fails. The caller keeps
        // the vector until its second reading, since closing pages early would take their memory
        // out of the figure.
        pages->emplace_back(page);
        auto *grid = new QGridLayout(page);
        int i = 0;
        for (const WidgetEntry &entry : widgetEntries(family)) {
            // Four columns, filled row by row: entry 5 lands in row 1, column 1.
            grid->addWidget(entry.create(page), i / 4, i % 4);
            ++i;
        }
        watchFirstFrame(page);
        page->show();
        // Waiting inside the loop has each page painted before the next one is built.
        if (!waitForFirstFrames())
            return 1;
    }
    return 0;
}

} // namespace

void registerMemoryBenchmarks(const QString &selfPath)
{
    for (const Probe &probe : probes) {
        // The lambda runs long after this loop, so it keeps a pointer into the static array, and
        // its own copy of selfPath.
        const Probe *p = &probe;
        benchmark::RegisterBenchmark((std::string("Memory/") + probe.mode).c_str(),
                                     [selfPath, p](benchmark::State &state) { runProbe(state, selfPath, *p); })
            ->Iterations(1)
            ->Repetitions(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("Memory/pages/interleaved", [](benchmark::State &state) { runPages(state); })
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
}

// Runs in the child; the return value becomes its exit code, and anything but 0 makes the parent
// record a failure. The pages modes report through printFigure for runInterleaved, the others
// through print for runProbe, so the two forms must not be swapped.
int runMemoryProbe(const QString &mode)
{
    QString error;
    // Called for its effect alone: what the catalogue sets up on first use then belongs to the
    // baseline, not to the widgets.
    widgetCatalogue();
    if (mode.startsWith(QLatin1String("pages-"))) {
        // Declared before the pages, so it is destroyed after them and the library outlives the
        // widgets that may use its images.
        LoadedSkin skin;
        if (mode != QLatin1String("pages-unskinned") && !skin.load(BenchPaths::skinPlugin(), &error))
            return 1;
        if (mode == QLatin1String("pages-skinned")) {
            QString sheet;
            if (clientframework::StyleSheetSet().join(&sheet).isError())
                return 1;
            qApp->setStyleSheet(sheet);
        }
        // Taken with the library loaded and the sheet already set, so "added" is the cost of the
        // pages and not of loading or of setting the sheet.
        const ResidentMemory before = residentMemory();
        std::vector<std::unique_ptr<QWidget>> pages;
        if (showEveryPage(&pages) != 0)
            return 1;
        const ResidentMemory after = residentMemory();
        if (before.total < 0 || after.total < 0)
            return 1;
        // Figures are printed only after both readings. The names are the keys the summary looks
        // up.
        printFigure("before", double(before.total));
        printFigure("pages", double(after.total));
        printFigure("added", double(after.total - before.total));
        printFigure("added.anon", double(after.anonymous - before.anonymous));
        return 0;
    }
    if (mode == QLatin1String("plain")) {
        print("before");
        std::unique_ptr<QWidget> gallery(showGallery(galleryWidgets, SheetMode::None));
        print("gallery");
        return 0;
    }
    if (mode == QLatin1String("empty")) {
        // Once before measuring, so that the Qt code of loading a plugin is
        // already resident, as it is for the skin after listing its files.
        LoadedSkin warmUp;
        if (!warmUp.load(BenchPaths::emptySkinPlugin(), &error))
            return 1;
        // Unloaded again so that the load after "before" is a real one.
        warmUp.unload();
        print("before");
        LoadedSkin empty;
        if (!empty.load(BenchPaths::emptySkinPlugin(), &error))
            return 1;
        print("loaded");
        return 0;
    }
    if (!initSkinFiles(&error))
        return 1;
    // The file lists are made first: listing them loads and unloads the skin.
    print("before");
    if (!holdSkin(&error))
        return 1;
    print("loaded");
    // Two zeros fill the line up to the four fields runProbe expects; only the first number has a
    // meaning.
    std::printf("library-resident %lld 0 0\n", static_cast<long long>(residentOfMappedFile(BenchPaths::skinPlugin())));
    if (mode == QLatin1String("skin-copying")) {
        // The list holds every copy until "bytes" is printed; freed one by one, the copies would
        // hardly show.
        QList<QByteArray> copies;
        for (const QString &path : skinFiles().styleSheets + skinFiles().images) {
            QFile file(QStringLiteral(":/") + path);
            if (file.open(QIODevice::ReadOnly))
                copies.append(file.readAll());
        }
        print("bytes");
        return 0;
    }
    if (mode == QLatin1String("skin")) {
        // Reading the bytes through the resource's own pointer brings their pages into memory
        // without a copy. The sum goes to DoNotOptimize so that the compiler cannot drop the
        // reads.
        quint64 sum = 0;
        for (const QString &path : skinFiles().styleSheets + skinFiles().images) {
            const QResource resource(QStringLiteral(":/") + path);
            sum += touchBytes(reinterpret_cast<const char *>(resource.data()), std::size_t(resource.size()));
        }
        benchmark::DoNotOptimize(sum);
        print("bytes");
        std::printf("library-resident-read %lld 0 0\n",
                    static_cast<long long>(residentOfMappedFile(BenchPaths::skinPlugin())));
    }
    // Only "skin" and "per-widget" get this far. The first has a "bytes" step before the gallery,
    // the second goes there straight from "loaded".
    if (!prepareGallery(&error))
        return 1;
    std::unique_ptr<QWidget> gallery(showGallery(
        galleryWidgets, mode == QLatin1String("per-widget") ? SheetMode::PerWidget : SheetMode::Application));
    print("gallery");
    return 0;
}

// The reporter is not used: the figures come from the child processes, through probeResults() and
// pagesResults(), and the file sizes from disk.
void printMemorySummary(const RatioReporter &)
{
    const QMap<QString, ProbeResult> &results = probeResults();
    std::printf("\n## Resident memory (each line a fresh process)\n\n"
                "| Process | Step | Resident | Added by the step | of which heap | of which mapped files |\n"
                "|---|---|---|---|---|---|\n");
    // In the order the steps happen, paired by index with stepLabels; the strings must equal those
    // given to print.
    const char *const steps[] = {"before", "loaded", "bytes", "gallery"};
    const char *const stepLabels[] = {"before", "library loaded", "every file read", "1000-widget gallery shown"};
    for (const Probe &probe : probes) {
        const ProbeResult r = results.value(QLatin1String(probe.mode));
        if (r.isEmpty()) {
            std::printf("| %s | not measured | | | | |\n", probe.label);
            continue;
        }
        QString previous;
        for (int i = 0; i < 4; ++i) {
            const QString step = QLatin1String(steps[i]);
            // A step the mode lacks is passed over, so the next is compared with the last one
            // present: for "plain", gallery against before.
            if (!r.contains(step))
                continue;
            // Reads `previous` by reference, so that must move on only after the row is printed.
            // The sign is written apart and formatBytes gets the magnitude.
            const auto delta = [&](const QString &suffix) -> std::string {
                if (previous.isEmpty())
                    return "-";
                const qint64 d = r.value(step + suffix) - r.value(previous + suffix);
                return (d < 0 ? "-" : "+") + formatBytes(d < 0 ? -d : d);
            };
            std::printf("| %s | %s | %s | %s | %s | %s |\n", previous.isEmpty() ? probe.label : "", stepLabels[i],
                        formatBytes(r.value(step)).c_str(), delta(QString()).c_str(),
                        delta(QStringLiteral(".anon")).c_str(), delta(QStringLiteral(".file")).c_str());
            previous = step;
        }
    }

    const qint64 library = fileSize(BenchPaths::skinPlugin());
    const qint64 compressed = fileSize(BenchPaths::compressedSkinPlugin());
    const qint64 compressedAll = fileSize(BenchPaths::compressedAllSkinPlugin());
    const qint64 empty = fileSize(BenchPaths::emptySkinPlugin());
    const qint64 sheets = sumOfFiles(skinFiles().styleSheets);
    const qint64 images = sumOfFiles(skinFiles().images);
    const qint64 resources = sheets + images;
    const qint64 collections = fileSize(BenchPaths::externalImages()) + fileSize(BenchPaths::externalStyleSheets());

    const ProbeResult skin = results.value(QStringLiteral("skin"));
    if (skin.contains(QStringLiteral("loaded")) && library > 0) {
        const QString before = QStringLiteral("before"), loaded = QStringLiteral("loaded");
        const qint64 added = skin.value(loaded) - skin.value(before);
        const qint64 addedPrivate = skin.value(loaded + QStringLiteral(".anon"))
            - skin.value(before + QStringLiteral(".anon"));
        std::printf("\nLoading the skin adds %s resident, %.0f %% of the library's %s; %s of it private memory "
                    "(%.0f %%), the rest pages of the library file shared with the page cache.\n",
                    formatBytes(added).c_str(), 100.0 * added / library, formatBytes(library).c_str(),
                    formatBytes(addedPrivate).c_str(), 100.0 * addedPrivate / library);
        // Within this block `empty` means the probe's steps and hides the file size of the same
        // name.
        const ProbeResult empty = results.value(QStringLiteral("empty"));
        if (empty.contains(loaded)) {
            const qint64 emptyPrivate = empty.value(loaded + QStringLiteral(".anon"))
                - empty.value(before + QStringLiteral(".anon"));
            // Both are whole pages; equal counts are a ratio of 1.
            const double ratio = emptyPrivate > 0 ? double(addedPrivate) / double(emptyPrivate)
                : addedPrivate <= 0               ? 1.0
                                                  : 1e9;
            std::printf("The empty plugin adds %s of private memory.\n", formatBytes(emptyPrivate).c_str());
            addGoal(GoalKind::Guard, "private memory added by loading vs the empty plugin's", ratio, 1.0,
                    formatBytes(addedPrivate) + " vs " + formatBytes(emptyPrivate));
        }
        const qint64 mappedLoaded = skin.value(QStringLiteral("library-resident"), -1);
        const qint64 mappedRead = skin.value(QStringLiteral("library-resident-read"), -1);
        if (mappedLoaded >= 0)
            std::printf("Resident part of the library's own mapping: %s after loading, %s after reading every file.\n",
                        formatBytes(mappedLoaded).c_str(), formatBytes(mappedRead).c_str());
    }
    const ProbeResult copying = results.value(QStringLiteral("skin-copying"));
    if (skin.contains(QStringLiteral("bytes")) && copying.contains(QStringLiteral("bytes"))) {
        // Measured from "loaded", so the cost of loading itself is in neither figure.
        const auto privateAdded = [](const ProbeResult &r) {
            return r.value(QStringLiteral("bytes.anon")) - r.value(QStringLiteral("loaded.anon"));
        };
        std::printf("Holding every file adds %s of private memory with mapped bytes, %s with copies.\n",
                    formatBytes(privateAdded(skin)).c_str(), formatBytes(privateAdded(copying)).c_str());
    }
    const ProbeResult plain = results.value(QStringLiteral("plain"));
    if (skin.contains(QStringLiteral("gallery")) && plain.contains(QStringLiteral("gallery")))
        std::printf("The skinned 1000-widget gallery process is %s resident against %s without a sheet.\n",
                    formatBytes(skin.value(QStringLiteral("gallery"))).c_str(),
                    formatBytes(plain.value(QStringLiteral("gallery"))).c_str());

    if (pagesResults().size() == pagesCaseCount) {
        std::printf("\nWhat every gallery page (%d families, one window each, all kept open) adds to resident memory "
                    "once built and painted; %d rounds, the cases interleaved, min / median:\n\n"
                    "| Process | Before the pages | Added by the pages | of which private |\n|---|---|---|---|\n",
                    widgetFamilies().size(), pagesRounds);
        for (int i = 0; i < pagesCaseCount; ++i) {
            const QMap<QString, Samples> &r = pagesResults()[i];
            const auto both = [&r](const char *key) {
                const Samples s = r.value(QLatin1String(key));
                return formatBytes(qint64(s.min())) + " / " + formatBytes(qint64(s.median()));
            };
            std::printf("| %s | %s | %s | %s |\n", pagesCases[i].label, both("before").c_str(), both("added").c_str(),
                        both("added.anon").c_str());
        }
    }
    // Gives -1 without a full set of results, which the goal's ratio below tests for before
    // dividing.
    const auto pagesAdded = [](int i, bool least) {
        if (pagesResults().size() != pagesCaseCount)
            return -1.0;
        const Samples s = pagesResults()[i].value(QStringLiteral("added"));
        return least ? s.min() : s.median();
    };
    const double skinnedAdded = pagesAdded(2, true), libraryAdded = pagesAdded(1, true);
    // Added even if the pages were not run, then with a ratio of -1. At the limit of 1.1, pages
    // that add 60 MiB with the library alone may add 66 MiB skinned.
    addGoal(GoalKind::Headline, "memory the gallery pages add, skinned vs the library loaded without a sheet",
            skinnedAdded > 0 && libraryAdded > 0 ? skinnedAdded / libraryAdded : -1, 1.1,
            formatBytes(qint64(skinnedAdded)) + " vs " + formatBytes(qint64(libraryAdded)) + " (min of "
                + std::to_string(pagesRounds) + "; medians " + formatBytes(qint64(pagesAdded(2, false))) + " vs "
                + formatBytes(qint64(pagesAdded(1, false))) + ")");

    std::printf("\n## Library file size\n\n| File | Bytes |\n|---|---|\n"
                "| skin library | %lld |\n| its %d style sheets + %d images, sum of the files | %lld |\n"
                "| the same as rcc collections (files + names + tree) | %lld |\n"
                "| empty plugin (the code and metadata of a skin) | %lld |\n"
                "| skin built with rcc compression, rcc's defaults | %lld |\n"
                "| skin built with rcc compression, every file that shrinks | %lld |\n\n",
                static_cast<long long>(library), skinFiles().styleSheets.size(), skinFiles().images.size(),
                static_cast<long long>(resources), static_cast<long long>(collections), static_cast<long long>(empty),
                static_cast<long long>(compressed), static_cast<long long>(compressedAll));
    // Keeps zero or negative sizes out of the divisions below.
    if (library > 0 && resources > 0 && empty > 0) {
        // A share above the sum, where overCollections stays a plain ratio because the goal takes
        // one. A library of 1050000 bytes against 900000 of files and 100000 of empty plugin gives
        // 0.05, printed as +5.0 %.
        const double overFiles = double(library) / double(resources + empty) - 1;
        const double overCollections = double(library) / double(collections + empty);
        std::printf("The library is %+.1f %% against its resource files plus the empty plugin, %+.1f %% against "
                    "the rcc collections plus the empty plugin; rcc's names and tree add %s (%.1f %% of the files).\n",
                    overFiles * 100, (overCollections - 1) * 100, formatBytes(collections - resources).c_str(),
                    100.0 * (collections - resources) / resources);
        addGoal(GoalKind::Guard, "library size vs rcc's output plus the empty plugin", overCollections, 1.02,
                std::to_string(library) + " B vs " + std::to_string(collections) + " + " + std::to_string(empty)
                    + " B");
        const CollectionBlocks a = collectionBlocks(BenchPaths::externalImages());
        const CollectionBlocks b = collectionBlocks(BenchPaths::externalStyleSheets());
        // Headers are what remains of both collections once the six blocks are taken off: 40 bytes
        // if the data starts at byte 20 in each. A collection whose blocks came back as zeros
        // would count here in full.
        std::printf("Of the collections: file contents with their lengths %s, names (UTF-16 with hashes) %s, "
                    "tree %s, headers %s.\n",
                    formatBytes(a.data + b.data).c_str(), formatBytes(a.names + b.names).c_str(),
                    formatBytes(a.tree + b.tree).c_str(),
                    formatBytes(collections - (a.data + b.data + a.names + b.names + a.tree + b.tree)).c_str());
    }
}

} // namespace skinbench

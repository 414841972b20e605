// Load to ready: from loading a skin library to holding the text of every
// style sheet and the bytes of every image.

#include "benchcommon.h"
#include "benchmarks.h"
#include "goals.h"
#include "ratioreport.h"

#include "stylesheetset.h"

#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QResource>
#include <QtCore/QVector>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace skinbench {
namespace {

// Times how long it takes to load a skin library and get hold of its sheets and images, for the
// host's own way and for the alternatives to it. Each row of loadVariants joins a library with a
// way of reading; loadOnce() times one round of it and then unloads everything, so that the next
// round starts afresh. loadToReady() repeats one variant, while loadPaired() alternates two and
// keeps the ratio of their times. Both call prepareLoad() first, which releases the skin and fills
// the file lists. printLoadSummary() finds the results by the names used at registration, so both
// sides build them with the same functions.
enum class Library { Skin, CompressedSkin, CompressedAllSkin, Empty };

// How loadOnce() fills its arrays once the library is loaded. Nothing also means that there are no
// bytes to read or check, so such a variant is registered in one touch mode only.
enum class Source {
    Nothing,         // the library alone
    MappedResources, // the host's way: QResource::data() where stored plain
    CopiedResources, // QFile::readAll() on every resource path
    DiskFolder       // QFile::readAll() on every file of a folder
};

struct LoadVariant
{
    // Becomes part of the benchmark's name and is what variantOf() searches for, so it must be
    // unique.
    const char *key;
    const char *label;
    Library library;
    bool externalResources; // registers the two external resource files
    Source source;
};

// The first row must stay ours: registration uses it as the base of the pairs and leaves it out as
// an alternative. The registered lambdas keep pointers to the rows, which works because the array
// lives as long as the program.
const LoadVariant loadVariants[] = {
    {"ours", "ours: skin library, sheets copied, images handed out mapped", Library::Skin, false,
     Source::MappedResources},
    {"ours-copying", "skin library, bytes copied (QFile::readAll)", Library::Skin, false, Source::CopiedResources},
    {"disk-folder", "(a) empty plugin + files in a folder on disk", Library::Empty, false, Source::DiskFolder},
    {"external-rcc", "(b) empty plugin + external .rcc files, mapped", Library::Empty, true, Source::MappedResources},
    {"external-rcc-copying", "(b) empty plugin + external .rcc files, copied", Library::Empty, true,
     Source::CopiedResources},
    {"compressed", "(c) skin library, resources compressed by rcc's defaults", Library::CompressedSkin, false,
     Source::MappedResources},
    {"compressed-all", "(c) skin library, every file compressed that shrinks", Library::CompressedAllSkin, false,
     Source::MappedResources},
    {"floor", "(d) floor: empty plugin, nothing read", Library::Empty, false, Source::Nothing},
    {"skin-library-only", "for reference: skin library, nothing read", Library::Skin, false, Source::Nothing},
};

// Index 0 goes with touch = true and index 1 with touch = false; the loops over touchMode rely on
// this order.
const char *const touchModes[] = {"every-byte-read", "held-only"};

// Returns the row itself, not a copy, because the summary compares addresses to recognise ours. An
// unknown key gives the first row.
const LoadVariant &variantOf(const char *key)
{
    for (const LoadVariant &variant : loadVariants) {
        if (std::strcmp(variant.key, key) == 0)
            return variant;
    }
    return loadVariants[0];
}

QString libraryFile(Library library)
{
    switch (library) {
    case Library::Skin:
        return BenchPaths::skinPlugin();
    case Library::CompressedSkin:
        return BenchPaths::compressedSkinPlugin();
    case Library::CompressedAllSkin:
        return BenchPaths::compressedAllSkinPlugin();
    case Library::Empty:
        break;
    }
    return BenchPaths::emptySkinPlugin();
}

// Gives "LoadToReady/ours/every-byte-read" or "LoadToReady/ours/held-only", but plain
// "LoadToReady/floor" for a variant that reads nothing, whatever the touch mode.
std::string benchmarkName(const LoadVariant &variant, int touchMode)
{
    std::string name = std::string("LoadToReady/") + variant.key;
    if (variant.source != Source::Nothing)
        name += std::string("/") + touchModes[touchMode];
    return name;
}

// The host's way of taking an image: the stored bytes themselves when the
// resource is plain, a decompressed copy otherwise.
QByteArray mappedOrRead(const QString &path)
{
    // fromRawData() does not copy: the array points at the resource's own bytes and must be gone
    // before the library is unloaded or the resource file unregistered. The QResource object
    // itself may go, as it does not own them.
    const QResource resource(path);
    if (resource.isValid() && isStoredPlain(resource))
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), int(resource.size()));
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes resource paths as well as paths on disk. A file that cannot be opened gives an empty
// array, which is noticed only when loadOnce() verifies the bytes.
QByteArray copied(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Plain sums over all files, so the order in which a variant reads them does not matter.
struct Expected
{
    int files = 0;
    qint64 bytes = 0;
    quint64 checksum = 0;
};

// What every variant must end up holding: the files of the folder on disk.
const Expected &expected()
{
    static Expected e;
    // No files means not computed yet. The lists of skinFiles() must be filled by then, which
    // prepareLoad() sees to; later calls return the stored sums.
    if (e.files == 0) {
        const SkinFiles &files = skinFiles();
        for (const QString &path : files.styleSheets + files.images) {
            const QByteArray bytes = copied(BenchPaths::sourceFile(path));
            ++e.files;
            e.bytes += bytes.size();
            e.checksum += touchBytes(bytes);
        }
    }
    return e;
}

// Everything a host knows before it starts: the file names, in each form.
struct LoadInputs
{
    clientframework::StyleSheetSet resourceSheets;
    clientframework::StyleSheetSet diskSheets;
    QStringList sheetNames, resourceSheetPaths, resourceImages, diskImages;

    // mid(2) cuts off as many characters as the ":/" prefix has, which turns the resource
    // directory into a path below the source folder. The lists come from skinFiles(), so this too
    // has to run after prepareLoad().
    LoadInputs()
        : diskSheets(BenchPaths::sourceFile(clientframework::StyleSheetSet::skinDirectory().mid(2))),
          sheetNames(clientframework::StyleSheetSet::skinFileNames())
    {
        // An image a/b.png is listed as :/a/b.png and as its path on disk, so both lists have the
        // same length and order.
        for (const QString &image : skinFiles().images) {
            resourceImages.append(QStringLiteral(":/") + image);
            diskImages.append(BenchPaths::sourceFile(image));
        }
        for (const QString &sheet : skinFiles().styleSheets)
            resourceSheetPaths.append(QStringLiteral(":/") + sheet);
    }
};

// One load to ready and back. Returns the seconds from loading the library
// to holding everything; `verify` checks, untimed, that the bytes held are
// those of the files on disk, and sets `problem` if not.
double loadOnce(const LoadVariant &variant, const LoadInputs &in, bool touch, bool verify, std::string *problem)
{
    // Everything up to the start of the clock is preparation: with the path known and the room
    // reserved, neither counts as load time.
    const QString library = libraryFile(variant.library);
    QVector<QByteArray> sheets, images;
    sheets.reserve(in.sheetNames.size());
    images.reserve(in.resourceImages.size());
    LoadedSkin skin;
    QString error;
    // Stays true for variants without external files, so that the check below passes for them.
    bool registered = true;
    quint64 sum = 0;

    const auto start = std::chrono::steady_clock::now();
    const bool loaded = skin.load(library, &error);
    // Registering is part of getting ready and so is timed. If the images fail to register, the
    // sheets are not tried.
    if (loaded && variant.externalResources) {
        registered = QResource::registerResource(BenchPaths::externalImages())
            && QResource::registerResource(BenchPaths::externalStyleSheets());
    }
    // Runs even when loading failed; the failure is reported under `verify`.
    switch (variant.source) {
    case Source::Nothing:
        break;
    case Source::MappedResources:
        // The sheets are read by name through StyleSheetSet; just the images can be handed out
        // without a copy.
        for (const QString &sheet : in.sheetNames) {
            QByteArray text;
            in.resourceSheets.read(sheet, &text);
            sheets.append(text);
        }
        for (const QString &image : in.resourceImages)
            images.append(mappedOrRead(image));
        break;
    case Source::CopiedResources:
        // Full resource paths here, because QFile opens them directly and StyleSheetSet is not
        // involved.
        for (const QString &sheet : in.resourceSheetPaths)
            sheets.append(copied(sheet));
        for (const QString &image : in.resourceImages)
            images.append(copied(image));
        break;
    case Source::DiskFolder:
        // The empty plugin has still been loaded above, so this time too includes the cost of
        // loading a library.
        for (const QString &sheet : in.sheetNames) {
            QByteArray text;
            in.diskSheets.read(sheet, &text);
            sheets.append(text);
        }
        for (const QString &image : in.diskImages)
            images.append(copied(image));
        break;
    }
    // Inside the timed part on purpose: mapped bytes may not come into memory until they are read,
    // a cost that the held-only mode leaves out.
    if (touch) {
        for (const QByteArray &bytes : sheets)
            sum += touchBytes(bytes);
        for (const QByteArray &bytes : images)
            sum += touchBytes(bytes);
    }
    const auto stop = std::chrono::steady_clock::now();
    // Keeps the compiler from dropping the reads, as the sum is not used otherwise.
    benchmark::DoNotOptimize(sum);

    if (verify) {
        if (!loaded)
            *problem = "cannot load " + library.toStdString() + ": " + error.toStdString();
        else if (!registered)
            *problem = "external resource files not registered";
        // A problem already noted, be it from the other variant of a pair, skips the comparison. A
        // variant that reads nothing has only its loading checked.
        if (problem->empty() && variant.source != Source::Nothing) {
            qint64 bytes = 0;
            quint64 checksum = 0;
            for (const QByteArray &b : sheets + images) {
                bytes += b.size();
                checksum += touchBytes(b);
            }
            // The first call reads the whole folder from disk, which is why it comes after the
            // clock has stopped.
            const Expected &e = expected();
            if (sheets.size() + images.size() != e.files || bytes != e.bytes || checksum != e.checksum)
                *problem = "holds other bytes than the files on disk";
        }
    }

    // The held bytes may point into the library: drop them before unloading.
    sheets.clear();
    images.clear();
    // Comes after the arrays are dropped, since they may point into these files too. The next
    // round then has to register them again and pays the full cost.
    if (variant.externalResources) {
        QResource::unregisterResource(BenchPaths::externalStyleSheets());
        QResource::unregisterResource(BenchPaths::externalImages());
    }
    // Without this the next load would find the library still in the process and measure next to
    // nothing.
    skin.unload();
    return std::chrono::duration<double>(stop - start).count();
}

bool prepareLoad(benchmark::State &state, const std::string &name)
{
    // A library held loaded elsewhere would only gain a reference.
    releaseSkin();
    QString error;
    // LoadInputs and expected() take their file lists from here, so callers must stop when this
    // fails.
    if (!initSkinFiles(&error)) {
        noteFailure(state, name, error.toStdString());
        return false;
    }
    return true;
}

void loadToReady(benchmark::State &state, const LoadVariant &variant, bool touch)
{
    const std::string name = benchmarkName(variant, touch ? 0 : 1);
    if (!prepareLoad(state, name))
        return;
    // Built once, outside the loop, since a host knows the names before it starts.
    const LoadInputs inputs;
    bool verified = false;
    for (auto _ : state) {
        std::string problem;
        // Only the seconds returned count as the iteration's time, so unloading and verifying stay
        // out. The bytes are verified in the first round alone.
        state.SetIterationTime(loadOnce(variant, inputs, touch, !verified, &problem));
        verified = true;
        if (!problem.empty()) {
            noteFailure(state, name, problem);
            break;
        }
    }
    state.counters["files"] = double(variant.source == Source::Nothing ? 0 : expected().files);
}

// Ours and one alternative in turn within the same loop, so that a slower
// or faster spell of the machine hits both alike; the ratio is a counter.
std::string pairedName(const LoadVariant &alternative)
{
    return std::string("LoadToReady/paired/") + alternative.key;
}

// Needs a name of its own: pairedName() names just the alternative and implies ours as the base,
// while here the base is the empty plugin.
const char *const libraryPairName = "LoadToReady/paired/skin-library-vs-empty-plugin";

// `ours` and `alternative` in turn; the counter is the alternative's time
// over ours.
void loadPaired(benchmark::State &state, const std::string &name, const LoadVariant &ours,
                const LoadVariant &alternative)
{
    if (!prepareLoad(state, name))
        return;
    const LoadInputs inputs;
    // The ratio is taken from the totals, not averaged over the rounds: 2 + 4 for ours and 3 + 9
    // for the alternative give 12 / 6 = 2.
    double oursTotal = 0, alternativeTotal = 0;
    bool verified = false, oursFirst = true;
    for (auto _ : state) {
        std::string problem;
        double a, b;
        // The order changes every round, so that neither variant always profits from what the
        // other left in the caches. The first round is in ours-first order, so verification is
        // needed in this branch only.
        if (oursFirst) {
            a = loadOnce(ours, inputs, true, !verified, &problem);
            b = loadOnce(alternative, inputs, true, !verified, &problem);
        } else {
            b = loadOnce(alternative, inputs, true, false, &problem);
            a = loadOnce(ours, inputs, true, false, &problem);
        }
        oursFirst = !oursFirst;
        verified = true;
        if (!problem.empty()) {
            // Leaves before the totals are touched, so a failed round does not enter the ratio.
            noteFailure(state, name, problem);
            break;
        }
        oursTotal += a;
        alternativeTotal += b;
        // The time reported is that of both loads together; the comparison is in the counter
        // alone.
        state.SetIterationTime(a + b);
    }
    // Without a completed round there is no counter, rather than a division by zero.
    if (oursTotal > 0)
        state.counters["vs_ours"] = alternativeTotal / oursTotal;
}

} // namespace

void registerLoadBenchmarks()
{
    for (int touchMode = 0; touchMode < 2; ++touchMode) {
        for (const LoadVariant &variant : loadVariants) {
            // The name of such a variant has no touch mode in it, so a second round would register
            // the same name twice.
            if (variant.source == Source::Nothing && touchMode != 0)
                continue;
            const bool touch = touchMode == 0;
            // The lambda runs long after this loop, so it captures a pointer to the row by value.
            const LoadVariant *v = &variant;
            benchmark::RegisterBenchmark(benchmarkName(variant, touchMode).c_str(),
                                         [v, touch](benchmark::State &state) { loadToReady(state, *v, touch); })
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
    }
    for (const LoadVariant &variant : loadVariants) {
        // Leaves out ours against itself, and the skin library with nothing read, which gets its
        // own pair below. The floor stays in, because the summary looks up its pair.
        if (&variant == &loadVariants[0] || (variant.library == Library::Skin && variant.source == Source::Nothing))
            continue;
        const LoadVariant *v = &variant;
        benchmark::RegisterBenchmark(
            pairedName(variant).c_str(),
            [v](benchmark::State &state) { loadPaired(state, pairedName(*v), loadVariants[0], *v); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    // The library alone against the empty plugin: what our code and
    // collections cost to load, before anything is read.
    benchmark::RegisterBenchmark(libraryPairName,
                                 [](benchmark::State &state) {
                                     // The floor takes the place of `ours` here, so "vs_ours"
                                     // holds the skin library's time over the empty plugin's.
                                     loadPaired(state, libraryPairName, variantOf("floor"),
                                                variantOf("skin-library-only"));
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

void printLoadSummary(const RatioReporter &results)
{
    const LoadVariant &ours = variantOf("ours");
    const LoadVariant &floor = variantOf("floor");
    // The floor reads nothing and has a single result, which serves both tables.
    const double floorTime = results.seconds(benchmarkName(floor, 0));
    std::printf("\n## Load to ready (library loaded, 21 sheets and every image in hand)\n");
    for (int touchMode = 0; touchMode < 2; ++touchMode) {
        const double oursTime = results.seconds(benchmarkName(ours, touchMode));
        std::printf("\n%s\n\n| Variant | Time | vs ours | vs floor |\n|---|---|---|---|\n",
                    touchMode == 0 ? "Each variant on its own, ready = every byte read once:"
                                   : "Each variant on its own, ready = every file held, bytes not read:");
        for (const LoadVariant &variant : loadVariants) {
            if (variant.source == Source::Nothing && touchMode != 0)
                continue;
            const double t = results.seconds(benchmarkName(variant, variant.source == Source::Nothing ? 0 : touchMode));
            std::printf("| %s | %s | %s | %s |\n", variant.label, formatSeconds(t).c_str(),
                        formatRatio(oursTime > 0 && t > 0 ? t / oursTime : -1).c_str(),
                        formatRatio(floorTime > 0 && t > 0 ? t / floorTime : -1).c_str());
        }
    }

    std::printf("\nOurs and each alternative in turn in one loop (every byte read), the alternative's time "
                "over ours:\n\n| Alternative | Alternative / ours |\n|---|---|\n");
    // Negative until a ratio has been found. With 1.8, 1.3 and 2.1 it ends at 1.3.
    double fastestAlternative = -1; // smallest ratio among (a) to (c)
    for (const LoadVariant &variant : loadVariants) {
        // The same condition as at registration, so that every name looked up belongs to a
        // registered pair.
        if (&variant == &ours || (variant.library == Library::Skin && variant.source == Source::Nothing))
            continue;
        const double ratio = results.counter(pairedName(variant), "vs_ours");
        std::printf("| %s | %s |\n", variant.label, formatRatio(ratio).c_str());
        // Leaves out the copying variant, which uses our own library, and the floor, which reads
        // nothing.
        const bool alternative = variant.library != Library::Skin && variant.source != Source::Nothing;
        if (alternative && ratio > 0 && (fastestAlternative < 0 || ratio < fastestAlternative))
            fastestAlternative = ratio;
    }
    // The counters have ours as the divisor, so "ours against the other" is the reciprocal: a
    // floor at 0.25 of ours means that ours takes 4 times the floor.
    const double floorRatio = results.counter(pairedName(floor), "vs_ours");
    const double copyingRatio = results.counter(pairedName(variantOf("ours-copying")), "vs_ours");
    const double externalRatio = results.counter(pairedName(variantOf("external-rcc")), "vs_ours");
    const double libraryRatio = results.counter(libraryPairName, "vs_ours");
    if (fastestAlternative > 0)
        std::printf("\nThe fastest alternative of (a) to (c) takes %s of ours.\n",
                    formatRatio(fastestAlternative).c_str());
    if (floorRatio > 0)
        std::printf("Ours takes %s of the floor (loading the empty plugin and reading nothing); the floor reads "
                    "none of the files.\n",
                    formatRatio(1 / floorRatio).c_str());
    if (libraryRatio > 0)
        std::printf("Loading the skin library, reading nothing, takes %s of loading the empty plugin.\n",
                    formatRatio(libraryRatio).c_str());
    // This ratio already has the skin library on top and goes in as it is. The external one below
    // has to be inverted, so 0.8 becomes 1.25, and -1 marks it as not measured.
    addGoal(GoalKind::Guard, "library load vs the empty plugin's (paired)", libraryRatio, 1.25, "in turn in one loop");
    addGoal(GoalKind::Guard, "load to ready vs the same files in external .rcc mapped (paired)",
            externalRatio > 0 ? 1 / externalRatio : -1, 1.05, "every byte read");
    if (copyingRatio > 0)
        std::printf("Handing out mapped bytes instead of copies: copying takes %s of ours.\n",
                    formatRatio(copyingRatio).c_str());

    // What each (c) build compressed; rcc leaves a file plain when it
    // shrinks by less than the threshold.
    const LoadVariant *const builds[] = {&variantOf("compressed"), &variantOf("compressed-all")};
    // Loads each build in turn, because its resources can be looked up only while its library is
    // loaded. A build that does not load is passed over.
    for (const LoadVariant *build : builds) {
        LoadedSkin compressed;
        if (!compressed.load(libraryFile(build->library)))
            continue;
        const LoadInputs inputs;
        int count = 0, stored = 0;
        for (const QString &path : inputs.resourceSheetPaths + inputs.resourceImages) {
            ++count;
            // `stored` counts the files that are not stored plain, that is, the compressed ones.
            if (!isStoredPlain(QResource(path)))
                ++stored;
        }
        std::printf("%s: %d of the %d files compressed.\n", build->label, stored, count);
    }
}

} // namespace skinbench

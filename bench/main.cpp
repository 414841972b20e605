// skin-bench: the neutral skin's speed and memory, each beside the
// alternatives, in one run. Google Benchmark prints every run as it goes;
// the summary at the end sets them side by side as ratios.
//
//   skin-bench [Google Benchmark options, e.g. --benchmark_filter=Load]

#include "benchcommon.h"
#include "benchmarks.h"
#include "freshprocess.h"
#include "goals.h"
#include "ratioreport.h"

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(_WIN32)
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace {

// Qt's messages are counted, not printed while benchmarks run: writing
// hundreds of lines (a sheet naming a file the host did not supply, say)
// would be timed with the widgets. The tally is printed at the end.
QMutex messageMutex;
QMap<QString, int> messages;

void countMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        std::abort();
    }
    QMutexLocker lock(&messageMutex);
    ++messages[text];
}

void printMessages()
{
    QMutexLocker lock(&messageMutex);
    if (messages.isEmpty())
        return;
    std::printf("\n## Qt messages during the run (not printed as they came)\n\n");
    for (auto it = messages.constBegin(); it != messages.constEnd(); ++it)
        std::printf("- %d x %s\n", it.value(), it.key().toLocal8Bit().constData());
}

} // namespace

int main(int argc, char **argv)
{
    // Widgets are built and shown without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // The child processes of the fresh-process measurements.
    static const struct
    {
        const char *option;
        int (*run)(const QString &);
    } probes[] = {
        {"--memory-probe=", skinbench::runMemoryProbe}, {"--first-frame=", skinbench::runFirstFrameProbe},
        {"--scaling=", skinbench::runScalingProbe},     {"--image-work=", skinbench::runImageWorkProbe},
        {"--tool-probe=", skinbench::runToolProbe},
    };
    // A child measured at another scale: Qt reads the factor when the
    // application starts.
    static const char scaleOption[] = "--scale-factor=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], scaleOption, sizeof scaleOption - 1) == 0)
            qputenv("QT_SCALE_FACTOR", argv[i] + sizeof scaleOption - 1);
    }
    for (int i = 1; i < argc; ++i) {
        for (const auto &probe : probes) {
            const std::size_t length = std::strlen(probe.option);
            if (std::strncmp(argv[i], probe.option, length) != 0)
                continue;
            qInstallMessageHandler(countMessage);
            int qtArgc = 1;
            QApplication app(qtArgc, argv);
            return probe.run(QString::fromLocal8Bit(argv[i] + length));
        }
    }

    // Our reporter replaces Google Benchmark's console reporter, so it reads
    // the colour option itself: colour on a terminal unless turned off.
    bool color = isatty(fileno(stdout));
    for (int i = 1; i < argc; ++i) {
        const QByteArray option(argv[i]);
        if (option.startsWith("--benchmark_color="))
            color = option.endsWith("=true") || option.endsWith("=yes") || option.endsWith("=always")
                || (option.endsWith("=auto") && color);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qInstallMessageHandler(countMessage);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    QString error;
    if (!skinbench::initSkinFiles(&error)) {
        std::fprintf(stderr, "skin-bench: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    const skinbench::SkinFiles &files = skinbench::skinFiles();
    std::printf("skin-bench: Qt %s, %d style sheets, %d images; skin %s\n", qVersion(), files.styleSheets.size(),
                files.images.size(), skinbench::BenchPaths::skinPlugin().toLocal8Bit().constData());
    std::fflush(stdout);

    skinbench::setSelfPath(QCoreApplication::applicationFilePath());
    skinbench::registerFirstFrameBenchmarks();
    skinbench::registerLoadBenchmarks();
    skinbench::registerDecodeBenchmarks();
    skinbench::registerApplyBenchmarks();
    skinbench::registerSheetBenchmarks();
    skinbench::registerScalingBenchmarks();
    skinbench::registerImageWorkBenchmarks();
    skinbench::registerMemoryBenchmarks(QCoreApplication::applicationFilePath());
    skinbench::registerToolBenchmarks();

    skinbench::RatioReporter reporter(color);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    skinbench::releaseSkin();

    std::printf("\n# Summary (medians of the repetitions; ratios are what to read)\n");
    skinbench::printFirstFrameSummary();
    skinbench::printLoadSummary(reporter);
    skinbench::printDecodeSummary(reporter);
    skinbench::printApplySummary(reporter);
    skinbench::printSheetSummary(reporter);
    skinbench::printScalingSummary();
    skinbench::printImageWorkSummary();
    skinbench::printMemorySummary(reporter);
    skinbench::printToolSummary();
    skinbench::printGoals();
    printMessages();
    if (!skinbench::failures().empty()) {
        std::printf("\n## Not measured\n\n");
        for (const std::string &failure : skinbench::failures())
            std::printf("- %s\n", failure.c_str());
    }
    std::fflush(stdout);
    return skinbench::failures().empty() ? 0 : 1;
}

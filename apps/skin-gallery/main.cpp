// skin-gallery: every widget of the host toolkit with the neutral skin.
//
//   skin-gallery [--plugins DIR] [--skin on|off] [--rtl] [--lang zh|en]
//                [--screenshot DIR] [--skin-dir DIR [--allow FILE]]
//                [--report DIR [--compare OTHER]]

#include "gallery.h"
#include "galleryoptions.h"
#include "gallerywindow.h"
#include "report/reportmain.h"
#include "skinsession.h"

#include <skindirectorywatcher.h>
#include <toolsupport.h>

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QMutex>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler g_defaultHandler = nullptr;
QMutex g_repeatsLock;
QHash<QString, int> g_repeats; // message -> times held back

// The offscreen platform says for every pop-up that it cannot raise or
// grab; that is expected without a display and drowns real messages. Qt's
// style sheet engine says the same of every widget it polishes: each
// message is shown once, and at the end how often the repeats were held
// back.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (type != QtFatalMsg) {
        QMutexLocker locker(&g_repeatsLock);
        const auto seen = g_repeats.find(message);
        if (seen != g_repeats.end()) {
            ++seen.value();
            return;
        }
        g_repeats.insert(message, 0);
    }
    g_defaultHandler(type, context, message);
}

void sayHeldBackRepeats()
{
    QMutexLocker locker(&g_repeatsLock);
    int messages = 0, repeats = 0;
    for (auto it = g_repeats.cbegin(); it != g_repeats.cend(); ++it) {
        messages += it.value() > 0 ? 1 : 0;
        repeats += it.value();
    }
    if (repeats > 0)
        std::fprintf(stderr, "skin-gallery: %d repeat%s of %d message%s above not shown again\n", repeats,
                     repeats == 1 ? "" : "s", messages, messages == 1 ? "" : "s");
}

// Whether Qt's -platform option is on the command line.
bool choosesPlatform(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1String("-platform")) || argument.startsWith(QLatin1String("--platform")))
            return true;
    }
    return false;
}

void printError(const QString &message)
{
    std::fprintf(stderr, "skin-gallery: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char **argv)
{
    // The command line is read before QApplication exists, so that --help
    // and mistakes are answered without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    GalleryOptions options;
    QString error;
    switch (parseGalleryOptions(arguments, &options, &error)) {
    case GalleryParse::Ok:
        SkinSession::setSkinKey(options.skinKey);
        break;
    case GalleryParse::Help: {
        const QCoreApplication core(argc, argv);
        std::fputs(qPrintable(galleryHelpText()), stdout);
        return ExitOk;
    }
    case GalleryParse::Version:
        std::printf("%s\n", qPrintable(ToolSupport::versionLine(QStringLiteral("skin-gallery"))));
        return ExitOk;
    case GalleryParse::Error:
        printError(error + QStringLiteral(" See --help."));
        return ExitUsage;
    }

    // Screenshots need no display: without a platform chosen, render offscreen.
    if (options.offscreenMode() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!options.offscreenMode() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !choosesPlatform(arguments)) {
        printError(QStringLiteral("No display to show the gallery on. Use --screenshot DIR to write its pages "
                                  "as pictures instead."));
        return ExitUsage;
    }
#endif
    g_defaultHandler = qInstallMessageHandler(messageHandler);
    std::atexit(sayHeldBackRepeats);
    ToolSupport::usePrivateRuntimeDirectory();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("skin-gallery"));
    if (options.reportMode() || options.rendersCells())
        return runReportMode(options);

    Gallery gallery(options);
    const GalleryExit setUp = gallery.setUp(&error);
    if (setUp != ExitOk) {
        printError(error);
        return setUp;
    }
    if (!gallery.warning().isEmpty())
        printError(gallery.warning());
    GalleryWindow &window = *gallery.window();
    window.show();

    if (options.screenshotMode()) {
        const GalleryExit written = gallery.writeScreenshots(&error);
        if (written != ExitOk) {
            printError(error);
            return written;
        }
        std::printf("Wrote %d screenshots to %s\n", window.pageNames().size(),
                    qPrintable(QDir::toNativeSeparators(options.screenshotDir)));
        if (gallery.watcher() && gallery.watcher()->isActive()) {
            const int findings = window.findingLines().size();
            const int errors = SkinCheck::countOf(gallery.watcher()->issues(), SkinCheck::Severity::Error);
            std::printf("The style sheets of %s: %d finding%s (%d error%s), in %s\n",
                        qPrintable(QDir::toNativeSeparators(gallery.watcher()->skinDirectory())), findings,
                        findings == 1 ? "" : "s", errors, errors == 1 ? "" : "s",
                        qPrintable(QDir::toNativeSeparators(
                            QDir(options.screenshotDir).filePath(GalleryWindow::findingsFileName()))));
        }
        // The pictures are written, but the skin is broken.
        return gallery.skinStatus();
    }
    return app.exec();
}

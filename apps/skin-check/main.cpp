// skin-check: checks a skin library or a skin's source tree the way the
// host will use it, and says where it falls short. Exit status 0 when no
// error was found, 1 when one was, 2 for a bad command line.

#include "hostimages.h"
#include "reportformat.h"
#include "skinchecker.h"

#include <safeoutput.h>
#include <skinsourcetree.h>
#include <toolsupport.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTextStream>
#include <QtWidgets/QApplication>

#include <cstdio>

namespace {

// ExitUsage also covers input that is not there and output that may not or cannot be written, so 1
// is left for a check that ran and found something.
enum ExitCode { ExitClean = 0, ExitFindings = 1, ExitUsage = 2 };

// Prints the help after the message and returns the status, so that main() can end with a plain
// return.
int usageError(const QString &message, const QString &help)
{
    QTextStream err(stderr);
    err << "skin-check: " << message << "\n\n" << help;
    return ExitUsage;
}

// A command line of the right form naming something that is not there.
int inputError(const QString &message)
{
    QTextStream(stderr) << "skin-check: " << message << '\n';
    return ExitUsage;
}

// Why a file skin-check writes may not go to `path`: it is a file the check
// read (the library, the allow-list; for the report also the host-image
// list), or it lies in what was checked (for the report the whole source
// tree, for a host-image list the tree's collection folders).
QString outputProblem(const QString &path, bool report, const SkinCheck::CheckOptions &options,
                      const SkinCheck::CheckReport &checked)
{
    // Both sides of the comparison below go through resolvedPath(), so it compares resolved
    // locations and not the spelling the user typed.
    const QString target = SafeOutput::resolvedPath(path);
    // The allow-list comes from the report and not from the options: the check may have picked a
    // default one that no option names.
    QStringList readFiles{options.plugin, checked.allowList};
    // A host-image list may replace the one that was read, which lets it be brought up to date in
    // place; a report may not.
    if (report)
        readFiles << checked.hostImageList;
    for (const QString &file : readFiles) {
        // An empty name stands for a file this run did not use, such as the library in a
        // source-tree run.
        if (!file.isEmpty() && SafeOutput::resolvedPath(file) == target)
            return QStringLiteral("%1 is the checked %2; it is not overwritten")
                .arg(path, file == options.plugin ? QStringLiteral("library") : QStringLiteral("list"));
    }
    if (options.sourceDir.isEmpty())
        return QString();
    // A host-image list may lie in the source tree itself, for example beside the allow-list, as
    // long as it stays out of the collection folders. A report is barred from the whole tree.
    QStringList trees;
    if (report)
        trees << options.sourceDir;
    else
        for (SkinSourceTree::Collection collection : SkinSourceTree::collections())
            trees << SkinSourceTree::collectionDirectory(options.sourceDir, collection);
    for (const QString &tree : trees) {
        if (SafeOutput::liesIn(path, tree))
            return QStringLiteral("%1 lies in the checked %2; write it elsewhere").arg(path, tree);
    }
    return QString();
}

} // namespace

// Parses the command line, runs the check, then writes one result: the report or a host-image
// list. Arguments are judged in two rounds, first their form (usageError, with the help) and then
// whether the named paths exist (inputError). runChecks() starts only when both rounds have
// passed.
int main(int argc, char **argv)
{
    // The checks polish and draw widgets but never show one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ToolSupport::usePrivateRuntimeDirectory();
    // QApplication picks its platform plugin while it is constructed, so QT_QPA_PLATFORM has to be
    // set before this line. A value the user set is kept.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("skin-check"));
    QApplication::setApplicationVersion(QStringLiteral(SKIN_TOOLS_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Checks a skin library (its plugin contract, sheets and images) or a skin's source tree."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("library"), QStringLiteral("The skin library file to check."),
                                 QStringLiteral("[library]"));
    const QCommandLineOption source(QStringLiteral("source"),
                                    QStringLiteral("Check the source tree <dir> (holding images/ and stylesheets/, "
                                                   "like skins/neutral/) instead of a library."),
                                    QStringLiteral("dir"));
    const QCommandLineOption allow(
        QStringLiteral("allow"),
        QStringLiteral("Allow-list of references outside the skin (default: skin-check.allow "
                       "in the source tree, or beside the library)."),
        QStringLiteral("file"));
    const QCommandLineOption key(QStringLiteral("key"),
                                 QStringLiteral("The skin key the library must carry (default: its file name)."),
                                 QStringLiteral("key"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Write the report as JSON."));
    const QCommandLineOption output(QStringList() << QStringLiteral("o") << QStringLiteral("output"),
                                    QStringLiteral("Write the report to <file> instead of the standard output."),
                                    QStringLiteral("file"));
    const QCommandLineOption hostImages(QStringLiteral("list-host-images"),
                                        QStringLiteral("List every image no sheet names."));
    const QCommandLineOption strict(QStringLiteral("strict"), QStringLiteral("Count warnings as errors."));
    const QCommandLineOption errorsOnly(QStringLiteral("errors-only"),
                                        QStringLiteral("Show the errors alone, without warnings, notes and lists."));
    const QCommandLineOption hostImageList(
        QStringLiteral("host-images"),
        QStringLiteral("List of the images host code draws by path (default: the allow-list's "
                       "name with the suffix .host-images, if there is one)."),
        QStringLiteral("file"));
    const QCommandLineOption writeHostImages(
        QStringLiteral("write-host-images"),
        QStringLiteral("Write the images no sheet names, as a host-image list, to <file>."), QStringLiteral("file"));
    const QCommandLineOption compare(
        QStringLiteral("compare"),
        QStringLiteral("Compare every file of the library's collections, byte for byte, with a source tree <path> "
                       "or another build of the library."),
        QStringLiteral("path"));
    const QCommandLineOption hostQt(
        QStringLiteral("host-qt"),
        QStringLiteral("The host's Qt version (default: 5.9.6 for a Windows DLL, the field host's; else this Qt)."),
        QStringLiteral("version"));
    const QCommandLineOption hostToolchain(
        QStringLiteral("host-toolchain"),
        QStringLiteral("The compiler the host's Qt is built with: msvc, mingw or gnu (default: msvc for a Windows "
                       "DLL)."),
        QStringLiteral("name"));
    const QCommandLineOption noLoad(QStringLiteral("no-load"),
                                    QStringLiteral("Check the library file only, never load it (always so for a "
                                                   "library of another system, such as a DLL on Linux)."));
    // parse() rejects an option that was not added as unknown, so a new option needs an entry here
    // as well as its declaration.
    parser.addOptions(QList<QCommandLineOption>()
                      << source << allow << key << json << output << hostImages << strict << errorsOnly << hostImageList
                      << writeHostImages << compare << hostQt << hostToolchain << noLoad);

    // parse() and not process(): process() ends the program by itself, with status 1 on a bad
    // command line, which here means that errors were found. Help and version are therefore
    // answered by hand below.
    if (!parser.parse(QApplication::arguments()))
        return usageError(parser.errorText(), parser.helpText());
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return ExitClean;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << ToolSupport::versionLine(QStringLiteral("skin-check")) << '\n';
        return ExitClean;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return usageError(QStringLiteral("one library at a time, got %1").arg(positional.join(QLatin1Char(' '))),
                          parser.helpText());
    // True when both or neither are given. With no library and no --source it compares true with
    // true, with both it compares false with false; either one alone passes.
    if (positional.isEmpty() == !parser.isSet(source))
        return usageError(positional.isEmpty() ? QStringLiteral("name a skin library or --source <dir>")
                                               : QStringLiteral("name a skin library or --source <dir>, not both"),
                          parser.helpText());
    // The message can take names().first() because these options have one name each; for --output
    // it would give the short "o".
    for (const QCommandLineOption &libraryOnly : {key, compare, hostQt, hostToolchain, noLoad}) {
        if (parser.isSet(libraryOnly) && parser.isSet(source))
            return usageError(QStringLiteral("--%1 applies to a library only").arg(libraryOnly.names().first()),
                              parser.helpText());
    }
    // Serves only to try the two values: a setter that returns false refuses its value. The check
    // options below carry the strings as typed.
    SkinBinary::HostProfile host;
    if (parser.isSet(hostQt) && !host.setQtVersion(parser.value(hostQt)))
        return usageError(QStringLiteral("--host-qt takes a version such as 5.9.6, not %1").arg(parser.value(hostQt)),
                          parser.helpText());
    if (parser.isSet(hostToolchain) && !host.setToolchain(parser.value(hostToolchain)))
        return usageError(
            QStringLiteral("--host-toolchain takes msvc, mingw or gnu, not %1").arg(parser.value(hostToolchain)),
            parser.helpText());

    if (!positional.isEmpty() && !QFileInfo(positional.first()).isFile())
        return inputError(QStringLiteral("no such file: %1").arg(positional.first()));
    if (parser.isSet(source) && !QFileInfo(parser.value(source)).isDir())
        return inputError(QStringLiteral("not a directory: %1").arg(parser.value(source)));
    // Existence is enough here, since the path may be a source tree (a directory) or another
    // library (a file).
    if (parser.isSet(compare) && !QFileInfo::exists(parser.value(compare)))
        return inputError(QStringLiteral("nothing to compare with at %1").arg(parser.value(compare)));
    // Only a list named on the command line has to exist; without the option nothing is tested.
    if (parser.isSet(allow) && !QFileInfo(parser.value(allow)).isFile())
        return inputError(QStringLiteral("no such allow-list: %1").arg(parser.value(allow)));
    if (parser.isSet(hostImageList) && !QFileInfo(parser.value(hostImageList)).isFile())
        return inputError(QStringLiteral("no such host-image list: %1").arg(parser.value(hostImageList)));

    SkinCheck::CheckOptions options;
    // value(0) gives an empty string when there is no library. After the tests above, exactly one
    // of plugin and sourceDir is filled, and that tells the two kinds of run apart.
    options.plugin = positional.value(0);
    options.sourceDir = parser.value(source);
    options.allowList = parser.value(allow);
    options.expectedKey = parser.value(key);
    options.hostImageList = parser.value(hostImageList);
    options.compareWith = parser.value(compare);
    options.hostQt = parser.value(hostQt);
    options.hostToolchain = parser.value(hostToolchain);
    options.loadLibrary = !parser.isSet(noLoad);

    // Has to come before the test of the output path, which needs to know the lists the check
    // really used.
    const SkinCheck::CheckReport report = SkinCheck::runChecks(options);
    // When both are set, --write-host-images wins over --output. With neither, the name is empty
    // and the report goes to the standard output.
    const QString outputFile = parser.value(parser.isSet(writeHostImages) ? writeHostImages : output);
    if (!outputFile.isEmpty()) {
        const QString problem = outputProblem(outputFile, !parser.isSet(writeHostImages), options, report);
        if (!problem.isEmpty())
            return inputError(problem);
    }
    QString writeError;
    if (parser.isSet(writeHostImages)) {
        if (!SafeOutput::writeFile(outputFile, SkinCheck::hostImageListText(report.hostImages), &writeError)) {
            QTextStream(stderr) << "skin-check: " << writeError << '\n';
            return ExitUsage;
        }
        QTextStream(stdout) << "skin-check: " << report.hostImages.size() << " host images written to " << outputFile
                            << '\n';
        // This mode gives 0 once the list is written, whatever the report found, and prints no
        // report.
        return ExitClean;
    }
    // --list-host-images and --errors-only shape the text form only; formatJson() gets the report
    // alone.
    const QByteArray text = parser.isSet(json)
        ? SkinCheck::formatJson(report)
        : SkinCheck::formatText(report, parser.isSet(hostImages), parser.isSet(errorsOnly)).toUtf8();
    if (parser.isSet(output)) {
        if (!SafeOutput::writeFile(outputFile, text, &writeError)) {
            QTextStream(stderr) << "skin-check: " << writeError << '\n';
            return ExitUsage;
        }
    } else {
        // The bytes are already encoded, so they go out unchanged; QTextStream would convert text
        // with a codec of its own.
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    }

    // --strict changes only the status: a report with no error and two warnings gives 0 without it
    // and 1 with it. --errors-only thins the text but leaves warningCount() as it is.
    const bool failed = report.errorCount() > 0 || (parser.isSet(strict) && report.warningCount() > 0);
    return failed ? ExitFindings : ExitClean;
}

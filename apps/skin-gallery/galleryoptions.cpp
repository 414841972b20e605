/*
 * Turns the argument list into GalleryOptions, or into a message for the user. One description of
 * the options feeds both the parser and the help text, so the two cannot drift apart.
 * parseGalleryOptions() first settles syntax, help, version and stray arguments, then reads the
 * options one after another and stops at the first error. Modes are not stored as flags: a
 * directory or file name that is not empty switches its mode on, which is why empty values are
 * refused for most options. The checks that join two options run after both have been read.
 */
#include "galleryoptions.h"

#include "skinnames.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <toolsupport.h>

namespace {

// The skin the gallery shows by default: the one installed beside it
// (<prefix>/bin/../plugins) where there is one, else the build tree's for a
// program of the build tree; an installed gallery never falls back to it.
QString defaultPluginTree()
{
    const QString directory = ToolSupport::programDirectory();
    // Without a known program directory there is no place to look beside, so the tree fixed at
    // build time is used.
    if (directory.isEmpty())
        return QStringLiteral(SKIN_GALLERY_PLUGIN_TREE);
    const QString installed = ToolSupport::installedPluginTree(directory);
    // A program outside the build tree gets the installed path even where no skins folder exists
    // there; loading then fails with that path instead of quietly showing another tree.
    if (QFileInfo(installed + QStringLiteral("/skins")).isDir() || !ToolSupport::runsFromBuildTree(directory))
        return installed;
    return QStringLiteral(SKIN_GALLERY_PLUGIN_TREE);
}

// The gallery's options on a parser; every option is added by name, so it
// can be read back by name.
void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Shows every widget of the host toolkit with the neutral skin, family by family."));
    parser.addHelpOption();
    parser.addVersionOption();
    // The default is given twice, once for the help text and once as the value that parser.value()
    // returns when the option is absent. The second is what lets the code below read the value
    // without asking isSet() first.
    const QCommandLineOption pluginsOption(
        QStringLiteral("plugins"),
        QStringLiteral("Plug-in tree to load the skin from (holds skins/<name>/); default %1.")
            .arg(defaultPluginTree()),
        QStringLiteral("dir"), defaultPluginTree());
    const QCommandLineOption keyOption(
        QStringLiteral("key"),
        QStringLiteral("The skin to load from the plug-in tree, by its key; default %1 (the neutral skin).")
            .arg(QLatin1String(SkinNames::neutral.key)),
        QStringLiteral("key"), QLatin1String(SkinNames::neutral.key));
    const QCommandLineOption skinOption(
        QStringLiteral("skin"),
        QStringLiteral("Start with the skin's style sheets applied (on) or not (off); default on."),
        QStringLiteral("on|off"), QStringLiteral("on"));
    const QCommandLineOption rtlOption(QStringLiteral("rtl"), QStringLiteral("Lay the widgets out right to left."));
    const QCommandLineOption langOption(
        QStringLiteral("lang"),
        QStringLiteral("Language of the widgets' sample texts: zh (Chinese, as the host's users read them) or "
                       "en (English); default zh."),
        QStringLiteral("zh|en"), QStringLiteral("zh"));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"), QStringLiteral("Write one PNG per page into dir and exit, without a display."),
        QStringLiteral("dir"));
    const QCommandLineOption skinDirOption(
        QStringLiteral("skin-dir"),
        QStringLiteral("Take the style sheets and the images they name from this source tree (a folder "
                       "holding images/ and stylesheets/, like skins/neutral/) instead of the plug-in, and apply them "
                       "again whenever they change."),
        QStringLiteral("dir"));
    const QCommandLineOption allowOption(
        QStringLiteral("allow"),
        QStringLiteral("With --skin-dir: the allow-list of references the host may supply; default the "
                       "tree's skin-check.allow, else the source tree's apps/skin-check/neutral-skin.allow."),
        QStringLiteral("file"));
    const QCommandLineOption reportOption(
        QStringLiteral("report"),
        QStringLiteral("Write a static HTML report of every widget in every state into dir and exit, without a "
                       "display: the style guide of the skin, or with --compare what differs."),
        QStringLiteral("dir"));
    const QCommandLineOption compareOption(
        QStringLiteral("compare"),
        QStringLiteral("With --report: compare the skin with another one, a plug-in tree (holds skins/<name>/) or "
                       "a source tree (as for --skin-dir). Exit status 0: no differences, 1: differences."),
        QStringLiteral("other"));
    // Takes a file name and stays out of the help text: it is meant for the worker process of a
    // report, not for users.
    QCommandLineOption renderCellsOption(QStringLiteral("render-cells"), QString(), QStringLiteral("file"));
    renderCellsOption.setFlags(QCommandLineOption::HiddenFromHelp);
    // The help text lists the options in the order they are added here.
    parser.addOption(pluginsOption);
    parser.addOption(keyOption);
    parser.addOption(reportOption);
    parser.addOption(compareOption);
    parser.addOption(renderCellsOption);
    parser.addOption(skinDirOption);
    parser.addOption(allowOption);
    parser.addOption(skinOption);
    parser.addOption(rtlOption);
    parser.addOption(langOption);
    parser.addOption(screenshotOption);
    // Qt's own options, which QApplication takes; the arguments are read
    // before it exists, so they are known here and left alone.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const char *const qtValueOptions[] = {"platform", "platformpluginpath", "platformtheme",  "style", "stylesheet",
                                          "display",  "geometry",           "qwindowgeometry"};
    // Each of these is declared with a value, so that in "-platform offscreen" the word offscreen
    // belongs to the option. Otherwise it would count as a positional argument and be refused as
    // unexpected.
    for (const char *name : qtValueOptions) {
        QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // A plain switch, so it stands apart from the list above: declared with a value it would
    // swallow the argument after it.
    QCommandLineOption reverse(QStringLiteral("reverse"));
    reverse.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(reverse);
}

// Reads the report options and checks how they combine. It has to run after --screenshot has been
// read, because the last check asks screenshotMode().
bool parseReportOptions(const QCommandLineParser &parser, GalleryOptions *options, QString *error)
{
    options->reportDir = parser.value(QStringLiteral("report"));
    options->compareWith = parser.value(QStringLiteral("compare"));
    options->renderCellsTo = parser.value(QStringLiteral("render-cells"));
    // An empty value, as in --report=, would leave reportMode() false and open the window as if
    // the option had not been given. The same reasoning holds for --compare below.
    if (parser.isSet(QStringLiteral("report")) && options->reportDir.isEmpty()) {
        *error = QStringLiteral("--report needs a directory.");
        return false;
    }
    if (parser.isSet(QStringLiteral("compare")) && options->compareWith.isEmpty()) {
        *error = QStringLiteral("--compare needs a plug-in tree or a source tree.");
        return false;
    }
    if (!options->compareWith.isEmpty() && !options->reportMode()) {
        *error = QStringLiteral("--compare is used only with --report.");
        return false;
    }
    if (options->reportMode() && options->screenshotMode()) {
        *error = QStringLiteral("--report and --screenshot cannot be used together.");
        return false;
    }
    return true;
}

} // namespace

QString galleryHelpText()
{
    QCommandLineParser parser;
    describeOptions(parser);
    return parser.helpText();
}

// On Error the options may be partly filled, since fields read before the failing one keep their
// new values. For Help and Version they are left untouched.
GalleryParse parseGalleryOptions(const QStringList &arguments, GalleryOptions *options, QString *error)
{
    QCommandLineParser parser;
    describeOptions(parser);

    // parse() only reports a failure, where process() would print it and end the program, and that
    // needs an application object.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return GalleryParse::Error;
    }
    // --help-all is Qt's own from 5.13 on, listing Qt's options too.
    if (parser.isSet(QStringLiteral("help")) || parser.optionNames().contains(QStringLiteral("help-all")))
        return GalleryParse::Help;
    if (parser.isSet(QStringLiteral("version")))
        return GalleryParse::Version;
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
        return GalleryParse::Error;
    }

    // An absent --skin arrives here as "on", the default. The comparison is exact, so "ON" is
    // refused.
    const QString skin = parser.value(QStringLiteral("skin"));
    if (skin == QLatin1String("on")) {
        options->skinApplied = true;
    } else if (skin == QLatin1String("off")) {
        options->skinApplied = false;
    } else {
        *error = QStringLiteral("--skin takes 'on' or 'off', not '%1'.").arg(skin);
        return GalleryParse::Error;
    }

    options->pluginTree = parser.value(QStringLiteral("plugins"));
    if (options->pluginTree.isEmpty()) {
        *error = QStringLiteral("--plugins needs a directory.");
        return GalleryParse::Error;
    }
    options->skinKey = parser.value(QStringLiteral("key"));
    if (options->skinKey.isEmpty()) {
        *error = QStringLiteral("--key needs a skin key.");
        return GalleryParse::Error;
    }
    options->rightToLeft = parser.isSet(QStringLiteral("rtl"));
    const QString lang = parser.value(QStringLiteral("lang"));
    if (!parseSampleLanguage(lang, &options->language)) {
        *error = QStringLiteral("--lang takes 'zh' or 'en', not '%1'.").arg(lang);
        return GalleryParse::Error;
    }

    if (parser.isSet(QStringLiteral("screenshot"))) {
        options->screenshotDir = parser.value(QStringLiteral("screenshot"));
        if (options->screenshotDir.isEmpty()) {
            *error = QStringLiteral("--screenshot needs a directory.");
            return GalleryParse::Error;
        }
        // A path that does not exist yet is accepted, since writeScreenshots() creates the
        // directory. Only something else of that name, such as a plain file, is refused here,
        // before any skin is loaded.
        const QFileInfo target(options->screenshotDir);
        if (target.exists() && !target.isDir()) {
            *error =
                QStringLiteral("Screenshot directory '%1' exists and is not a directory.").arg(options->screenshotDir);
            return GalleryParse::Error;
        }
    }

    if (parser.isSet(QStringLiteral("skin-dir"))) {
        options->skinDir = parser.value(QStringLiteral("skin-dir"));
        const QFileInfo tree(options->skinDir);
        // Tested before exists(), which is false for an empty path too and would report a missing
        // directory with no name.
        if (options->skinDir.isEmpty()) {
            *error = QStringLiteral("--skin-dir needs a directory.");
            return GalleryParse::Error;
        }
        if (!tree.exists()) {
            *error = QStringLiteral("Skin directory '%1' does not exist.").arg(options->skinDir);
            return GalleryParse::Error;
        }
        if (!tree.isDir()) {
            *error = QStringLiteral("Skin directory '%1' is not a directory.").arg(options->skinDir);
            return GalleryParse::Error;
        }
    }
    // Read after --skin-dir, because watchesSkinDir() depends on it. Without --allow the field
    // stays empty, which leaves the choice to Gallery::allowList().
    if (parser.isSet(QStringLiteral("allow"))) {
        options->allowList = parser.value(QStringLiteral("allow"));
        if (!options->watchesSkinDir()) {
            *error = QStringLiteral("--allow is used only with --skin-dir.");
            return GalleryParse::Error;
        }
        // Also catches an empty value, which names no file.
        if (!QFileInfo(options->allowList).isFile()) {
            *error = QStringLiteral("Allow-list '%1' is not a file.").arg(options->allowList);
            return GalleryParse::Error;
        }
    }
    return parseReportOptions(parser, options, error) ? GalleryParse::Ok : GalleryParse::Error;
}

#ifndef GALLERY_GALLERYOPTIONS_H
#define GALLERY_GALLERYOPTIONS_H

#include "samplelanguage.h"

#include <QString>
#include <QStringList>

// What the command line asked for.
struct GalleryOptions
{
    QString pluginTree;      // the host's plug-in tree, holding skins/<name>/
    QString skinKey;         // --key: the skin to load from it
    bool skinApplied = true; // --skin on|off
    bool rightToLeft = false;
    SampleLanguage language = SampleLanguage::Chinese; // --lang zh|en
    QString screenshotDir;                             // empty: interactive
    // --skin-dir: the style sheets come from this source tree (images/ and
    // stylesheets/, as in skins/neutral/), watched and applied again when they change; empty: from
    // the loaded plug-in.
    QString skinDir;
    QString allowList; // --allow: references the host may supply
    // --report DIR: a static HTML report of every state cell; with
    // --compare OTHER (a plug-in tree or a source tree) what differs.
    QString reportDir;
    QString compareWith;
    QString renderCellsTo; // hidden: a report's worker writes its cells here

    bool screenshotMode() const { return !screenshotDir.isEmpty(); }
    bool reportMode() const { return !reportDir.isEmpty(); }
    bool rendersCells() const { return !renderCellsTo.isEmpty(); }
    // Without a window: screenshots, a report or a report's worker.
    bool offscreenMode() const { return screenshotMode() || reportMode() || rendersCells(); }
    bool watchesSkinDir() const { return !skinDir.isEmpty(); }
};

// Exit codes of the gallery.
enum GalleryExit {
    ExitOk = 0,
    ExitSkinError = 1, // plug-in tree or skin unusable
    ExitUsage = 2,     // bad command line
    ExitWriteError = 3 // a screenshot could not be written
};

enum class GalleryParse { Ok, Help, Version, Error };

// Reads the arguments (argv[0] first); needs no application object. On
// Error, `error` says what is wrong for the user.
GalleryParse parseGalleryOptions(const QStringList &arguments, GalleryOptions *options, QString *error);

// The text of --help; needs a QCoreApplication (for the program's name).
QString galleryHelpText();

#endif

#ifndef SKINCHECK_SKINCHECKER_H
#define SKINCHECK_SKINCHECKER_H

#include "competition.h"
#include "filechecks.h"
#include "finding.h"
#include "plugincontract.h"

#include <libraryfilecheck.h>

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace SkinCheck {

// The file beside a source tree's collections that lists the allowed
// outside references; it lies outside every collection.
extern const char allowListName[];

struct CheckOptions
{
    QString plugin;          // a skin library, or
    QString sourceDir;       // a source tree in the skins/neutral/ layout (skinsourcetree.h)
    QString allowList;       // empty: beside the source tree or the library
    QString expectedKey;     // empty: the library's file name
    QString hostImageList;   // empty: beside the allow-list (hostimages.h)
    QString compareWith;     // a source tree or another build to compare the library's files with
    QString hostQt;          // the host's Qt ("5.9.6"); empty: the field's for a DLL, else this Qt
    QString hostToolchain;   // "msvc", "mingw" or "gnu"; empty: as for hostQt
    bool loadLibrary = true; // false: check the file only (always so for a library of another system)
};

struct SheetSummary
{
    QString file;
    int rules = 0;
};

struct CheckReport
{
    QString input; // the library or source tree checked
    bool fromPlugin = false;
    QString allowList;                // the allow-list used, or empty
    QString hostImageList;            // the host-image list used, or empty
    QList<ContractStep> contract;     // plugin checks only
    SkinBinary::FileCheckReport file; // plugin checks only: the file read without loading it
    bool loaded = false;              // the library was loaded for the contract and collection checks
    PluginFacts plugin;
    QList<SheetSummary> sheets;
    int ruleCount = 0;
    int imageCount = 0;
    int referenceCount = 0;
    QStringList namedImages; // display names
    QStringList hostImages;  // images no sheet names
    QList<ExternalReference> externalReferences;
    QList<Competition> competitions; // conflicting and merging pairs
    QList<Finding> findings;

    int errorCount() const { return countOf(findings, Severity::Error); }
    int warningCount() const { return countOf(findings, Severity::Warning); }
    int conflictCount() const;
    int mergeCount() const { return competitions.size() - conflictCount(); }
};

// Runs every check; needs a QApplication (the stand-ins are widgets). Bad
// input (no such file, a directory without sheets) comes back as errors in
// the report.
CheckReport runChecks(const CheckOptions &options);

// The sheet's text with every resource reference url(:/...) that has a
// file in `directory` pointed at that file, so that Qt loads the source
// tree's images instead of a collection's.
QString redirectResourceUrls(const QString &sheet, const QString &directory);

} // namespace SkinCheck

#endif

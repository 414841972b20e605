#ifndef SKINCHECK_FILECHECKS_H
#define SKINCHECK_FILECHECKS_H

#include "finding.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace SkinCheck {

class SkinFiles;
struct SheetText;

// References the sheets may make to files that are in neither collection,
// because the host may supply them: one url(...) target per line, exactly
// as the sheet writes it; lines starting with '#' and blank lines are
// comments.
struct AllowList
{
    QString path; // empty: no allow-list
    QStringList entries;
    QList<Finding> problems;

    static AllowList read(const QString &path);
    bool contains(const QString &reference) const { return entries.contains(reference); }
};

struct ExternalReference
{
    QString file;
    int line = 0;
    QString reference;
};

struct ReferenceResult
{
    QList<Finding> findings;
    QList<ExternalReference> external; // not in the skin, allowed
    QSet<QString> namedFiles;          // files of the skin some sheet names
    int referenceCount = 0;
};

// Every url(...) of every sheet names a file of the skin or an allowed
// outside file; allow-list entries that no sheet uses are reported.
ReferenceResult checkReferences(const QList<SheetText> &sheets, const SkinFiles &files, const AllowList &allow);

// The image decodes, in its format's reader, to the size its header (or an
// SVG's width and height) declares; every frame of an animation decodes.
QList<Finding> checkImage(const QString &path, const QString &displayName);

// Whether the file is a high-resolution sibling ("name@2x.png" beside
// "name.png"), which Qt takes in place of the image at a device pixel
// ratio of 2 and no sheet names.
bool isHighResolutionSibling(const QString &path);

// A sibling is fine beside an image of the same name, format and half its
// size; anything else is an error, since Qt draws it at the wrong size.
QList<Finding> checkHighResolutionSibling(const QString &path, const QString &displayName);

} // namespace SkinCheck

#endif

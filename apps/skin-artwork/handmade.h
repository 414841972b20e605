#ifndef SKINARTWORK_HANDMADE_H
#define SKINARTWORK_HANDMADE_H

#include <finding.h>

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace HandMade {

// The list in a skin folder naming the images a designer made with another
// tool: the generator leaves them alone and the drift test skips them.
inline QString listName()
{
    return QStringLiteral("hand-made.list");
}

struct List
{
    QStringList paths; // resource paths without ":/", "OxelGUIToolkit/Tab/..."
    QList<SkinCheck::Finding> problems;
    bool hasErrors() const;
};

// Reads <skinFolder>/hand-made.list; a skin without one has no hand-made
// images. An entry is a resource path (":/OxelGUIToolkit/..." or
// "OxelGUIToolkit/...") or the file's path in the skin folder
// ("images/OxelGUIToolkit/..."). An entry outside the image collection, or
// naming no file in it, is an error.
List read(const QString &skinFolder);

} // namespace HandMade

#endif

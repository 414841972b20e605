#ifndef SKINCHECK_SKINFILEREADING_H
#define SKINCHECK_SKINFILEREADING_H

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace SkinCheck {

// Why a path cannot be read as a file of a skin, or empty when it can: once
// links are followed it must be a regular file that may be read. A named
// pipe, a device or a socket would keep a reader waiting for ever, and a
// dangling link or a loop of links names nothing. Resource paths (":/...")
// are regular files of the loaded collections.
QString notARegularFile(const QString &path);

// Reads a regular file whole. The file is opened so that a pipe or device
// put in its place after the check cannot block the read.
bool readRegularFile(const QString &path, QByteArray *bytes, QString *error);

// What keeps a url(...) target from being handed to Qt, which opens it
// itself, or empty. Resource paths and paths naming nothing are harmless;
// anything else must be a regular, non-empty file (files under /proc are
// empty and may block).
QString unreadableUrlTarget(const QString &target);

// The sheet's text with every url(...) whose target unreadableUrlTarget()
// refuses pointed at a resource path that names nothing, so that Qt's image
// loading cannot block on it. Everything that hands sheet text to Qt passes
// it through this first. `withheld` gets the targets so treated.
QString withholdUnreadableUrls(const QString &sheet, QStringList *withheld = nullptr);

} // namespace SkinCheck

#endif

#ifndef SHEETKIT_SHEETURLS_H
#define SHEETKIT_SHEETURLS_H

// The url(...) references of a sheet, and the sheet redirected into a
// source tree (see skinsourcetree.h) so that Qt's engine loads the tree's
// files instead of the compiled-in resources.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace SheetKit {

// The text between the parentheses of every url(...) in a declaration
// value, in order, as written.
QStringList urlsIn(const QString &value);

// The same without blanks around and without the quotes ('...' or "...").
QStringList urlTargets(const QString &value);

// The sheet with every url() of a resource path (":/...", "qrc:/...")
// whose file the tree at `top` holds replaced by url("<that file>"); other
// references stay as written.
QString redirectUrls(const QString &sheet, const QString &top);

// The same with the file of a resource path (given without ":/") found by
// `fileFor`, which answers empty for a path to leave as written.
QString redirectUrls(const QString &sheet, const std::function<QString(const QString &resourcePath)> &fileFor);

} // namespace SheetKit

#endif

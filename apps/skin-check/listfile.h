#ifndef SKINCHECK_LISTFILE_H
#define SKINCHECK_LISTFILE_H

#include "finding.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace SkinCheck {

// A list kept beside a skin (the allow-list, the host-image list): one entry
// a line, blank lines and lines starting with '#' ignored.
struct ListFile
{
    QStringList entries;
    QList<int> lines; // of each entry
    QList<Finding> problems;
};

// Reads the list at `path`, reporting under `check`. `what` names the list in
// messages ("allow-list"). An entry listed twice is a warning and kept once;
// `refuse`, when given, returns why an entry is not taken (an error), or an
// empty string.
ListFile readListFile(const QString &path, const QString &check, const QString &what,
                      const std::function<QString(const QString &)> &refuse = {});

} // namespace SkinCheck

#endif

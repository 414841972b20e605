#ifndef SAFEOUTPUT_H
#define SAFEOUTPUT_H

// How the tools write their output without touching what they did not
// make: no write through a link (at the file or at a folder on its way
// below the output folder), every file written whole under a new name and
// renamed into place, an output folder that remembers its files so that a
// later run deletes those and nothing else, and no output inside a skin's
// source tree, where the library's build would take it for the skin's own.

#include <QtCore/QByteArray>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace SafeOutput {

// The absolute path with every link resolved, for a path whose end does not
// exist yet as well: the deepest existing folder is resolved, the rest kept.
QString resolvedPath(const QString &path);

// Whether `path` is `folder` or lies below it, links resolved.
bool liesIn(const QString &path, const QString &folder);

// The skin source tree (a folder holding both images/ and stylesheets/)
// that `path` is or lies in, links resolved; empty when there is none.
QString enclosingSourceTree(const QString &path);

// Why `relative` cannot be written below `root`: it climbs out, a link or
// a file stands where a folder belongs, or a link or something else than a
// regular file stands at its end. Empty when it can be written.
QString pathProblem(const QString &root, const QString &relative);

// Writes `bytes` to `root`/`relative`, making the folders on the way, as a
// new file renamed over the old one. Refuses what pathProblem() names.
bool writeFile(const QString &root, const QString &relative, const QByteArray &bytes, QString *error);

// Writes a file the user named, the same way; refuses a link at `path`.
bool writeFile(const QString &path, const QByteArray &bytes, QString *error);

// An output folder that lists the files and folders it writes in a manifest
// of its own, so that the next run into it deletes exactly those (regular
// files and empty folders, reached without a link) and nothing else.
// write() may be called from several threads at once, once plan() is done.
class OutputFolder
{
public:
    OutputFolder(const QString &root, const QString &manifestName);

    bool holdsManifest() const;
    // Deletes what the manifest of an earlier run lists.
    bool removeEarlier(QString *error);
    // Lists the files about to be written (relative to the root) and the
    // folders that will be made for them, before any is written.
    bool plan(const QStringList &files, QString *error);
    bool write(const QString &relative, const QByteArray &bytes, QString *error);

    QString root() const { return m_root; }

private:
    QString manifestPath() const;

    QString m_root;
    QString m_manifestName;
    QSet<QString> m_planned;
};

} // namespace SafeOutput

#endif

#ifndef GALLERY_TESTS_SKINTREE_H
#define GALLERY_TESTS_SKINTREE_H

// A copy of the skin's source tree to edit on disk, and edits made the two
// ways editors save: in place, or by writing a new file renamed over the old.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <skinsourcetree.h>

inline bool copySkinTree(const QString &from, const QString &to)
{
    const QDir source(from);
    if (!source.exists() || !QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(path, target))
            return false;
    }
    return true;
}

inline QString skinSheet(const QString &tree, const QString &name)
{
    return SkinSourceTree::styleSheetDirectory(tree) + QLatin1Char('/') + name;
}

// Replaces the one occurrence of `before` in the file; false when it is not
// there exactly once or the file cannot be written.
inline bool editFile(const QString &path, const QString &before, const QString &after, bool byRename)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(in.readAll());
    in.close();
    if (text.count(before) != 1)
        return false;
    text.replace(before, after);
    if (byRename) {
        QSaveFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) >= 0 && out.commit();
    }
    QFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(text.toUtf8()) >= 0;
}

// The 1-based line of the first occurrence of `text` in the file, 0 if none.
inline int lineOf(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(text))
            return i + 1;
    }
    return 0;
}

#endif

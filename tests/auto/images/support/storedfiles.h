// Every file of the image collection with its size and the form it is
// stored in, the directories that hold nothing else, and the standard
// window-division layouts whose pictures the layout directory holds.
#ifndef ARTWORK_TEST_STOREDFILES_H
#define ARTWORK_TEST_STOREDFILES_H

#include "filechecks.h"

#include <QByteArray>
#include <QSize>
#include <QStringList>
#include <QVector>

namespace artworktest {

struct StoredFile
{
    QByteArray path; // below root
    QSize size;
    Form form;
};

const QVector<StoredFile> &storedFiles();

// The directories (below root) that hold exactly the entries storedFiles()
// implies: its files and the subdirectories they lie in.
QStringList wholeDirectories();

// The names of the entries directly below `directory` (below root) that
// storedFiles() implies, sorted.
QStringList entriesBelow(const QString &directory);

// A standard layout: its name stem, how many tiles the vector picture has
// (1: a single tile filling the area, with the count only) and whether the
// raster button shows the count instead of the windows. Each has
// <stem>.svg (40 x 40) and <stem>.png (25 x 20 when 4:3, else 21 x 19).
struct StandardLayout
{
    const char *stem;
    int tiles;
    bool buttonShowsCount;
};

const QVector<StandardLayout> &standardLayouts();

// The window count: the stem's last number.
int windowsOf(const QString &stem);

// Two numbers: a square layout; three: a 4:3 one.
bool isWide(const QString &stem);

} // namespace artworktest

#endif

#ifndef GALLERY_IMAGEPAGE_H
#define GALLERY_IMAGEPAGE_H

#include <QString>

class QWidget;

#include <QStringList>

// Where the skin's two collections appear in the resource file system:
// images, then style sheets.
QStringList collectionRoots();

// The zooms the images page offers.
const int kImageZooms[] = {1, 2, 4, 8};

// Every image of the skin's collections, directory by directory, each on a
// checkerboard with its path, at its natural size or enlarged pixel for
// pixel (buttons galleryZoom1 ... galleryZoom8); images that the style sheets name (found in
// `joinedStyleSheet`) are marked, and references to files that no collection
// holds are listed.
QWidget *createImagePage(const QString &joinedStyleSheet);

#endif

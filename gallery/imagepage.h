#ifndef GALLERY_IMAGEPAGE_H
#define GALLERY_IMAGEPAGE_H

#include <QString>

class QWidget;

#include <QStringList>

// Where the skin's two collections appear in the resource file system:
// images, then style sheets.
QStringList collectionRoots();

// Every image of the skin's collections, directory by directory, each at its
// natural size with its path; images that the style sheets name (found in
// `joinedStyleSheet`) are marked, and references to files that no collection
// holds are listed.
QWidget *createImagePage(const QString &joinedStyleSheet);

#endif

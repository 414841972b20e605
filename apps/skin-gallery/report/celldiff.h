#ifndef GALLERY_REPORT_CELLDIFF_H
#define GALLERY_REPORT_CELLDIFF_H

#include <QImage>
#include <QRect>

// How the pictures of one cell differ between two skins.
struct CellDifference
{
    bool differs = false;
    int changedPixels = 0; // over the canvas both pictures share
    QRect changedArea;     // bounding box of the changed pixels, top-left aligned canvas
    QImage picture;        // the after picture faded to grey, changed pixels in the mark colour
};

// The colour that marks changed pixels in difference pictures.
QRgb differenceMark();

// Compares two pictures pixel by pixel, both placed at the top left of a
// canvas that holds either; a pixel only one of them covers counts as
// changed. A null picture covers nothing.
CellDifference compareCellPictures(const QImage &before, const QImage &after);

#endif

#ifndef GALLERY_GALLERYFONTS_H
#define GALLERY_GALLERYFONTS_H

#include <QFont>
#include <QString>
#include <QStringList>

// The families the skin's style sheets and pictures name.
QStringList skinFontFamilies();

// Where the skin's families are not installed, points them at an installed
// CJK family (the first of skinFontFamilies() that is, else a Debian one:
// WenQuanYi Micro Hei, Noto Sans CJK SC, ...), so Chinese text has metrics
// close to the field's. Returns that family; empty when none is installed
// (the families are then left to the platform's fallback).
QString substituteSkinFonts();

// The gallery's default font: the sheets' family at the sheets' size
// (12 px). A pixel size is the same on every platform and every screen
// resolution, so screenshots taken offscreen and the window agree.
QFont galleryDefaultFont();

// `font` made `factor` times larger, whether its size is in points or pixels.
QFont scaledFont(QFont font, qreal factor);

#endif

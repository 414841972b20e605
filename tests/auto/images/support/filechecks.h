// Checks on whole files of the image collection: the stored form of each
// file, what a directory holds, and the files that must match another one
// exactly or but for stated values.
#ifndef ARTWORK_TEST_FILECHECKS_H
#define ARTWORK_TEST_FILECHECKS_H

#include "imagecollection.h"

#include <QByteArray>
#include <QSize>
#include <QStringList>
#include <QTest>

namespace artworktest {

// PNG with an alpha channel; PNG with an alpha channel whose pixels are
// all opaque; PNG without alpha; SVG; GIF.
enum Form { Rgba, RgbaOpaque, Rgb, Svg, Gif };

// Checks the form every file of the collection is stored in:
//   SVG: an XML document with an svg 1.1 root of `size` px and the view box
//        0 0 width height, that Qt SVG reads at `size`;
//   PNG: 8 bits a channel, RGB or RGBA as `form` says, not interlaced, no
//        palette or tRNS chunk, decoded at `size`; all opaque for RgbaOpaque;
//   GIF: GIF89a, decoded at `size`.
void verifyStoredForm(const QString &path, const QSize &size, Form form);

// The names of the entries a directory holds, sorted.
QStringList listedEntries(const QString &directory);

// A row of two paths below root, named by the second.
void addPathPair(const char *first, const char *second);

// `b` holds the same bytes as `a`, which is not empty.
void verifyIdentical(const QString &a, const QString &b);

// `twin` is the document `normal` with each of the values `from` exchanged
// for the one of `to` at the same place (several values one a line); each
// value of `from` occurs in `normal`.
void verifyExchangedTwin(const QString &normal, const QString &twin, const QByteArray &from, const QByteArray &to);

} // namespace artworktest

#endif

// The skin's image collection as the built plugin registers it: loading the
// plugin, reading a file, and a picture as the probes of the tests see it.
#ifndef ARTWORK_TEST_IMAGECOLLECTION_H
#define ARTWORK_TEST_IMAGECOLLECTION_H

#include <QByteArray>
#include <QImage>
#include <QLibrary>
#include <QString>
#include <QTest>

// Runs a checking helper (one that uses QVERIFY and QCOMPARE) and, as a
// failed QVERIFY would, ends the calling test function when it failed.
#define VERIFY_HELPER(call)                                                                                            \
    do {                                                                                                               \
        call;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

namespace artworktest {

// Where the plugin's images appear in the resource system.
const QString root = QStringLiteral(":/OxelGUIToolkit/");

// The skin plugin built beside the tests. Loading it registers its image
// collection below `root`; unloading it takes the collection away again.
class SkinPlugin
{
public:
    bool load(); // false when it cannot, errorString() saying why
    void unload();
    QString errorString() const;

private:
    QLibrary m_library;
};

// The bytes of a file (in the resource system or on disk); empty when it
// cannot be read.
QByteArray readFile(const QString &path);

bool isVector(const QString &path); // an SVG file

// A PNG or GIF as stored (ARGB32, not premultiplied).
QImage raster(const QString &path);

// An SVG rendered by Qt SVG at `scale` times its size (ARGB32).
QImage rendered(const QString &path, int scale);

// PNGs as stored; SVGs rendered at `svgScale` times their size, so that
// points in canvas units can be probed inside shapes.
const int svgScale = 8;
QImage picture(const QString &path);

// picture() of a file given below root.
QImage collectionPicture(const char *pathBelowRoot);

} // namespace artworktest

#endif
